/*
 * Holds the rules a person's details and a recorded reading's input must follow, and converts
 * between the two. NormalizeName reduces names to capitals and single blanks. NormalizePerson
 * applies that together with the date, hour and note rules, and returns the first refusal's text.
 * The code treats a RecordedInput as either a one-name request or a numerology request. It is
 * written as compact JSON for storage and comparison, read back by InputFromJson with strict key
 * and range checks, and FlowRefusal runs the matching reading flow to learn whether it would
 * refuse. Person dates are 1-based; request dates are 0-based indexes.
 */
#include "store/people.h"

#include <QJsonDocument>
#include <QJsonValue>
#include <QStringList>
#include <cmath>

#include "astrology/astrology_flow.h"
#include "common/calendar.h"
#include "common/name_filter.h"
#include "numerology/numerology.h"
#include "platform/qtcore/text.h"
#include "runes/runes_flow.h"
#include "tarot/tarot_flow.h"

namespace sefirune::store {
namespace {

// ReadingFromKindName tries the names in this order.
constexpr Reading kReadings[] = {Reading::Astrology, Reading::Numerology, Reading::Tarot,
                                 Reading::Runes};

QString Message(std::string_view text) {
    return ToQString(text);
}

// The text with its blanks before and after gone and each run of blanks inside made one.
QString OneBlankApart(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u' ' && (out.isEmpty() || out.endsWith(u' '))) continue;
        out.append(c);
    }
    if (out.endsWith(u' ')) out.chop(1);
    return out;
}

// What a name box holds: capitals and blanks only (its key filter makes letters capitals).
bool IsNameBoxText(QStringView text) {
    for (const QChar c : text) {
        if (c != u' ' && (c < u'A' || c > u'Z')) return false;
    }
    return true;
}

// BirthDate keeps a 1-based month and day, while DateSelection holds 0-based indexes, so 7 March
// becomes day index 6 and month index 2.
DateSelection Selection(const BirthDate& date) {
    return {date.day - 1, date.month - 1, date.year};
}

BirthDate DateOf(const DateSelection& date) {
    return {date.year, date.monthIndex + 1, date.dayIndex + 1};
}

// Numerology readings have their own last year; the other kinds share one.
int LastYearOf(Reading kind) {
    return kind == Reading::Numerology ? kLastNumerologyYear : kLastReadingYear;
}

// A whole number from lo to hi, or nothing for any other JSON value.
std::optional<int> WholeNumber(const QJsonValue& value, int lo, int hi) {
    // Refuses values that are not numbers and fractions such as 3.5. The range check runs before
    // the cast, which keeps the cast within int.
    if (!value.isDouble()) return std::nullopt;
    const double number = value.toDouble();
    if (std::floor(number) != number || number < lo || number > hi) return std::nullopt;
    return static_cast<int>(number);
}

}  // namespace

// Takes ASCII letters only: a lowercase letter is raised by subtracting 32, a space is kept, and
// any other character, such as a digit, a hyphen or an accented letter, refuses the whole name. "
// mary  ann" gives "MARY ANN". An empty or all-blank text gives an empty name, not a refusal.
std::optional<QString> NormalizeName(QStringView typed) {
    QString name;
    name.reserve(typed.size());
    for (const QChar c : typed) {
        if (c >= u'a' && c <= u'z') {
            name.append(QChar(c.unicode() - 32));
        } else if ((c >= u'A' && c <= u'Z') || c == u' ') {
            name.append(c);
        } else {
            return std::nullopt;
        }
    }
    return OneBlankApart(name);
}

// DaysInMonth takes the 0-based month, so February 29 passes only in a year that DaysInMonth
// counts as leap.
bool IsBirthDate(const BirthDate& date) {
    if (date.year < kFirstBirthYear || date.year > kLastBirthYear) return false;
    if (date.month < 1 || date.month > 12) return false;
    return date.day >= 1 && date.day <= DaysInMonth(date.month - 1, date.year);
}

// Tab, line feed and carriage return are kept. Any other C0 control, DEL, or C1 control from 0x80
// to 0x9F refuses the note.
bool IsNoteText(QStringView note) {
    for (const QChar c : note) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || (u >= 0x7F && u <= 0x9F)) {
            return false;
        }
    }
    return true;
}

// Changes the names in place and returns the message of the first rule that fails, or nothing. All
// three names are normalized before the first-name check, and lengths are checked on the
// normalized names. The year range gets its own message before IsBirthDate's general one. A
// refusal may leave some names already changed.
std::optional<QString> NormalizePerson(PersonDetails& details) {
    for (QString* name : {&details.first, &details.middle, &details.last}) {
        const auto normal = NormalizeName(*name);
        if (!normal) return Message(kNumerologyNameRefusal);
        *name = *normal;
    }
    if (details.first.isEmpty()) return Message(numerology::kFirstNameMessage);
    for (const QString* name : {&details.first, &details.middle, &details.last}) {
        if (name->size() > static_cast<qsizetype>(kMaxNameLength)) {
            return QStringLiteral("A name can be at most %1 characters long.").arg(kMaxNameLength);
        }
    }
    if (details.birth.year < kFirstBirthYear || details.birth.year > kLastBirthYear) {
        return QStringLiteral("The year of birth must be from %1 to %2.")
            .arg(kFirstBirthYear)
            .arg(kLastBirthYear);
    }
    if (!IsBirthDate(details.birth)) return Message(kDateOfBirthMessage);
    if (details.hour < 0 || details.hour > 23) {
        return QStringLiteral("The hour of birth must be from 0 to 23.");
    }
    if (!IsNoteText(details.note)) {
        return QStringLiteral("A note cannot hold control characters.");
    }
    return std::nullopt;
}

// Empty names are skipped, so no double blank appears: ANN, an empty middle name and LEE give "ANN
// LEE".
QString FullName(const PersonDetails& details) {
    QStringList names;
    for (const QString* name : {&details.first, &details.middle, &details.last}) {
        if (!name->isEmpty()) names << *name;
    }
    return names.join(u' ');
}

// Two words give first and last names with an empty middle. More words give every inner word as
// the middle, so "A B C D" gives A, "B C" and D. No words give empty names.
PersonNames SplitName(QStringView name) {
    const QStringList words = OneBlankApart(name).split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty()) return {};
    if (words.size() == 1) return {words.first(), {}, {}};
    return {words.first(), words.mid(1, words.size() - 2).join(u' '), words.last()};
}

// An empty or blank search matches everyone. Otherwise each name is tried on its own, ignoring
// case.
bool MatchesSearch(const PersonDetails& person, QStringView text) {
    const QStringView wanted = text.trimmed();
    if (wanted.isEmpty()) return true;
    for (const QString* name : {&person.first, &person.middle, &person.last}) {
        if (name->contains(wanted, Qt::CaseInsensitive)) return true;
    }
    // "JOHN SM" is a part of the names as they are read together.
    return FullName(person).contains(wanted, Qt::CaseInsensitive);
}

QString ReadingKindName(Reading kind) {
    switch (kind) {
        case Reading::Astrology:
            return QStringLiteral("astrology");
        case Reading::Numerology:
            return QStringLiteral("numerology");
        case Reading::Tarot:
            return QStringLiteral("tarot");
        case Reading::Runes:
            return QStringLiteral("runes");
    }
    // Reached only for a value outside the enum, and gives an empty name.
    return {};
}

std::optional<Reading> ReadingFromKindName(QStringView name) {
    for (const Reading kind : kReadings) {
        if (ReadingKindName(kind) == name) return kind;
    }
    return std::nullopt;
}

RecordedInput RecordedInput::OneName(Reading kind, const treeoflife::SunSignRequest& request) {
    return {kind, request};
}

RecordedInput RecordedInput::Numerology(const numerology::NumerologyRequest& request) {
    return {Reading::Numerology, request};
}

// Two inputs are equal when their kinds and their compact JSON texts match, so every field counts.
bool operator==(const RecordedInput& a, const RecordedInput& b) {
    return a.kind == b.kind && InputText(a) == InputText(b);
}

QJsonObject InputJson(const RecordedInput& input) {
    // A one-name input holds a name and a date. Any other input is read as numerology, with three
    // names and an hour. Day and month are written 1-based.
    if (const auto* one = input.OneNameRequest()) {
        return {{"name", ToQString(one->name)},
                {"day", one->date.dayIndex + 1},
                {"month", one->date.monthIndex + 1},
                {"year", one->date.year}};
    }
    const auto& n = *input.NumerologyRequest();
    return {{"first", ToQString(n.firstName)},
            {"middle", ToQString(n.middleName)},
            {"last", ToQString(n.lastName)},
            {"day", n.date.dayIndex + 1},
            {"month", n.date.monthIndex + 1},
            {"year", n.date.year},
            {"hour", n.hour}};
}

QString InputText(const RecordedInput& input) {
    // A JSON object's keys are written in one order, so one input always has one text.
    return QString::fromUtf8(QJsonDocument(InputJson(input)).toJson(QJsonDocument::Compact));
}

ParsedInput InputFromJson(Reading kind, const QJsonObject& json) {
    const bool numerology = kind == Reading::Numerology;
    // Listed in sorted order, because QJsonObject::keys() returns keys sorted.
    const QStringList keys =
        numerology ? QStringList{"day", "first", "hour", "last", "middle", "month", "year"}
                   : QStringList{"day", "month", "name", "year"};
    if (json.keys() != keys) {
        return {std::nullopt, "A reading's input must hold exactly " + keys.join(", ") + "."};
    }
    // Names must already be capitals and blanks, at most kMaxNameLength characters long. Unlike
    // NormalizeName, nothing is raised or collapsed here, and an empty string passes.
    const auto name = [&json](const char* key) -> std::optional<std::string> {
        const QJsonValue value = json.value(QLatin1String(key));
        if (!value.isString()) return std::nullopt;
        const QString text = value.toString();
        if (text.size() > static_cast<qsizetype>(kMaxNameLength) || !IsNameBoxText(text)) {
            return std::nullopt;
        }
        return text.toStdString();
    };
    // The day is checked only against 1 to 31, not against the days of its month.
    const auto day = WholeNumber(json.value("day"), 1, 31);
    const auto month = WholeNumber(json.value("month"), 1, 12);
    const auto year = WholeNumber(json.value("year"), kFirstYear, LastYearOf(kind));
    if (!day || !month || !year) {
        return {std::nullopt, QStringLiteral("A reading's date must be a day 1-31, a month "
                                             "1-12 and a year from %1 to %2.")
                                  .arg(kFirstYear)
                                  .arg(LastYearOf(kind))};
    }
    const DateSelection date{*day - 1, *month - 1, *year};
    const QString badName =
        QStringLiteral("A reading's names must be capital letters and blanks, at most %1 of them.")
            .arg(kMaxNameLength);
    if (!numerology) {
        const auto one = name("name");
        if (!one) return {std::nullopt, badName};
        return {RecordedInput::OneName(kind, {*one, date}), {}};
    }
    const auto first = name("first");
    const auto middle = name("middle");
    const auto last = name("last");
    const auto hour = WholeNumber(json.value("hour"), 0, 23);
    // When both the names and the hour are wrong, the names are reported first.
    if (!first || !middle || !last) return {std::nullopt, badName};
    if (!hour) return {std::nullopt, QStringLiteral("A reading's hour must be from 0 to 23.")};
    return {RecordedInput::Numerology({*first, *middle, *last, date, *hour}), {}};
}

// Runs the matching reading flow on the input and returns its refusal message, or nothing when the
// flow would go ahead. A kind that does not fit the request's shape gets its own message.
std::optional<QString> FlowRefusal(const RecordedInput& input) {
    const Validation* refusal = nullptr;
    // Each outcome lives as long as its refusal is read.
    if (const auto* one = input.OneNameRequest()) {
        switch (input.kind) {
            case Reading::Astrology: {
                const auto outcome = astrology::ReadAstrology(*one);
                if ((refusal = RefusalOf(outcome))) return Message(refusal->message);
                return std::nullopt;
            }
            case Reading::Tarot: {
                const auto outcome = tarot::ReadTarot(*one);
                if ((refusal = RefusalOf(outcome))) return Message(refusal->message);
                return std::nullopt;
            }
            case Reading::Runes: {
                const auto outcome = runes::ReadRunes(*one);
                if ((refusal = RefusalOf(outcome))) return Message(refusal->message);
                return std::nullopt;
            }
            case Reading::Numerology:
                break;
        }
        return QStringLiteral("A numerology reading takes first, middle and last names.");
    }
    if (input.kind != Reading::Numerology) {
        return QStringLiteral("Only a numerology reading takes first, middle and last names.");
    }
    const auto outcome = numerology::ReadNumerology(*input.NumerologyRequest());
    if ((refusal = RefusalOf(outcome))) return Message(refusal->message);
    return std::nullopt;
}

bool InputIsForPerson(const RecordedInput& input, const PersonDetails& person) {
    // A typed name matches when it normalizes to the stored one. The stored details are expected
    // to be normalized already. The hour is never compared.
    const auto same = [](const std::string& typed, const QString& name) {
        const auto normal = NormalizeName(ToQString(typed));
        return normal && *normal == name;
    };
    if (const auto* one = input.OneNameRequest()) {
        const auto name = NormalizeName(ToQString(one->name));
        // A one-name input is compared with the person's names joined by FullName, so "ann  lee"
        // matches a first name ANN and a last name LEE.
        return name && *name == FullName(person) && DateOf(one->date) == person.birth;
    }
    const auto& n = *input.NumerologyRequest();
    return same(n.firstName, person.first) && same(n.middleName, person.middle) &&
           same(n.lastName, person.last) && DateOf(n.date) == person.birth;
}

PersonDetails PersonFromInput(const RecordedInput& input) {
    PersonDetails person;
    // A one-name input is split by SplitName and leaves the hour at its default. A numerology
    // input copies each name and the hour.
    if (const auto* one = input.OneNameRequest()) {
        const PersonNames names = SplitName(ToQString(one->name));
        person.first = names.first;
        person.middle = names.middle;
        person.last = names.last;
        person.birth = DateOf(one->date);
        return person;
    }
    const auto& n = *input.NumerologyRequest();
    person.first = ToQString(n.firstName);
    person.middle = ToQString(n.middleName);
    person.last = ToQString(n.lastName);
    person.birth = DateOf(n.date);
    person.hour = n.hour;
    return person;
}

// Joins the names back into one name, which undoes SplitName for normalized names.
treeoflife::SunSignRequest OneNameRequestFor(const PersonDetails& person) {
    return {FullName(person).toStdString(), Selection(person.birth)};
}

numerology::NumerologyRequest NumerologyRequestFor(const PersonDetails& person) {
    return {person.first.toStdString(), person.middle.toStdString(), person.last.toStdString(),
            Selection(person.birth), person.hour};
}

// Keeps the 1-based month and day, unlike the request builders above, which turn them into
// indexes.
report::ReportPerson ReportPersonFor(const PersonDetails& person) {
    return {person.first.toStdString(),
            person.middle.toStdString(),
            person.last.toStdString(),
            person.birth.year,
            person.birth.month,
            person.birth.day,
            person.hour};
}

}  // namespace sefirune::store
