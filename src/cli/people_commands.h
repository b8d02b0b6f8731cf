#pragma once
// The tool's commands on the People book: people, journal, and the reading commands' --record.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "store/people.h"

namespace sefirune::store {
class PeopleBook;
}

namespace sefirune::cli {

class CommandParser;

// `sefirune people SUBCOMMAND ...` (the arguments after "people").
int People(const QStringList& arguments);
// `sefirune journal ID`.
int Journal(const QStringList& arguments);

// The steps every command on one person of the book starts with: the person's number from
// idText (idName names it in a usage error), the book --db names (or the suite's own) and
// the person read from it; then use, on the book and the person, gives the status. A book
// that fails or has no such person ends the command with status 1, its reason on stderr.
int WithPerson(const CommandParser& cmd, const QString& idName, const QString& idText,
               const std::function<int(store::PeopleBook&, const store::Person&)>& use);

// Where a reading command records its reading: the person, in the book --db names (or the
// suite's own).
struct RecordTarget {
    std::optional<qint64> person;
    std::optional<QString> db;
};

// Records the reading in the person's journal when --record was given. kExitOk to go on and
// print the reading; otherwise the status to end with, the reason on stderr.
int RecordIfAsked(const RecordTarget& target, const store::RecordedInput& input);

}  // namespace sefirune::cli
