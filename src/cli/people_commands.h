#pragma once
// The tool's commands on the People book: people, journal, and the reading commands' --record.
#include <QString>
#include <QStringList>
#include <optional>

#include "store/people.h"

namespace sefirune::cli {

// `sefirune people SUBCOMMAND ...` (the arguments after "people").
int People(const QStringList& arguments);
// `sefirune journal ID`.
int Journal(const QStringList& arguments);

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
