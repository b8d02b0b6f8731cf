#pragma once
// The People book's values: a person, a recorded reading's input, and the rules they keep.
// Shared by the book, its import and export, the People window and the tool.
#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringView>
#include <optional>
#include <variant>
#include <vector>

#include "common/readings.h"
#include "numerology/numerology_flow.h"
#include "report/person_report.h"
#include "treeoflife/sun_sign_flow.h"

namespace sefirune::store {

// A date of birth as the suite counts it: 29 February 1900 is one.
struct BirthDate {
    int year = 1900;
    int month = 1;  // 1..12
    int day = 1;    // 1..31

    bool operator==(const BirthDate&) const = default;
};

// Birth years the book keeps: those of the widest year list, numerology's.
inline constexpr int kFirstBirthYear = 1900;
inline constexpr int kLastBirthYear = 2999;

// What is entered for a person.
struct PersonDetails {
    QString first;   // required
    QString middle;  // may be empty
    QString last;    // may be empty
    BirthDate birth;
    int hour = 0;  // 0..23; 0 also when it is not known
    QString note;

    bool operator==(const PersonDetails&) const = default;
};

struct Person {
    qint64 id = 0;
    PersonDetails details;
    QDateTime created;  // UTC
    QDateTime changed;  // UTC
};

// A person as the list of people shows them.
struct PersonSummary {
    Person person;
    int readingCount = 0;
    QDateTime lastReading;  // null when there is none
};

// The names as a name box leaves them (capitals; each name's words one blank apart; no blank
// before or after) and checked against the name boxes' rules and the calendar. Gives the
// message that refuses them, or nothing when they pass.
std::optional<QString> NormalizePerson(PersonDetails& details);

// One name as the name boxes leave it, or nothing when it holds a character no name box
// takes. Not cut: a name longer than kMaxNameLength is the caller's to refuse.
std::optional<QString> NormalizeName(QStringView typed);

// The date is one the suite's calendar has, in the book's years.
bool IsBirthDate(const BirthDate& date);

// The person's names joined by single blanks, as a one-name reading takes them.
QString FullName(const PersonDetails& details);

// A saved reading's name split into a person's names: the first word is the first name, the
// last word the last name, and the words between the middle name. One word is a first name.
struct PersonNames {
    QString first;
    QString middle;
    QString last;
};
PersonNames SplitName(QStringView name);

// The search of the list of people: the text, ignoring case and the blanks around it, is a
// part of any of the person's names. An empty text matches everyone.
bool MatchesSearch(const PersonDetails& person, QStringView text);

// The kind of reading as the book stores it: "astrology", "numerology", "tarot", "runes".
QString ReadingKindName(Reading kind);
std::optional<Reading> ReadingFromKindName(QStringView name);

// What a reading's flow took, kept so that showing the reading again is running the flow on
// it: the one-name request for astrology, tarot and runes, numerology's own for numerology.
using ReadingRequest = std::variant<treeoflife::SunSignRequest, numerology::NumerologyRequest>;

struct RecordedInput {
    Reading kind = Reading::Astrology;
    ReadingRequest request;

    static RecordedInput OneName(Reading kind, const treeoflife::SunSignRequest& request);
    static RecordedInput Numerology(const numerology::NumerologyRequest& request);

    const treeoflife::SunSignRequest* OneNameRequest() const {
        return std::get_if<treeoflife::SunSignRequest>(&request);
    }
    const numerology::NumerologyRequest* NumerologyRequest() const {
        return std::get_if<numerology::NumerologyRequest>(&request);
    }
};

bool operator==(const RecordedInput& a, const RecordedInput& b);

// The input as the book stores it: a JSON object whose text is the same for the same input
// ("name", "day", "month", "year"; numerology "first", "middle", "last", "day", "month",
// "year", "hour"; days and months counted from 1).
QJsonObject InputJson(const RecordedInput& input);
QString InputText(const RecordedInput& input);

// The input back from its JSON, or the reason it is not one: a kind of reading's input holds
// exactly its own keys, names as a name box holds them, a date of the reading's own years.
struct ParsedInput {
    std::optional<RecordedInput> input;
    QString problem;
};
ParsedInput InputFromJson(Reading kind, const QJsonObject& json);

// The reading's own check on the input: its flow's refusal message, or nothing when the flow
// gives the reading.
std::optional<QString> FlowRefusal(const RecordedInput& input);

// A reading recorded for a person: the reading's names and date are the person's. One-name
// readings compare their name with the person's names joined by single blanks.
bool InputIsForPerson(const RecordedInput& input, const PersonDetails& person);

// The person a reading is for, as a reading's input gives them: names, date and hour (a
// one-name reading's name split into words, with hour 0).
PersonDetails PersonFromInput(const RecordedInput& input);

// The requests that read for a person: the one-name reading's name box gets their names
// joined by single blanks; numerology's boxes get each name, and its hour list the hour.
treeoflife::SunSignRequest OneNameRequestFor(const PersonDetails& person);
numerology::NumerologyRequest NumerologyRequestFor(const PersonDetails& person);
// The person as the combined report reads them: each name, the date, and the hour.
report::ReportPerson ReportPersonFor(const PersonDetails& person);

// A reading in a person's journal.
struct JournalEntry {
    qint64 id = 0;
    qint64 personId = 0;
    RecordedInput input;
    QDateTime doneAt;  // UTC
    QString suiteVersion;
    QString note;
};

// A free note may hold any text but control characters other than tab and line ends.
bool IsNoteText(QStringView note);

}  // namespace sefirune::store
