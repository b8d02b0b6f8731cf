/*
 * Turns the People book's summaries and journal entries into Qt table models. PeopleModel keeps
 * the summaries beside a parallel vector of display rows: the name and its sort key are built when
 * the people are set, the date, sign and last reading on first access. PeopleSearch sits over
 * PeopleModel, keeping the rows store::MatchesSearch accepts and sorting on kSortRole without
 * regard to case. JournalModel holds the entries; a note edited in place is not written into an
 * entry but emitted as noteEdited, and the row changes only when NoteStored is called with the
 * stored note.
 */
#include "app/people/people_models.h"

#include <QLocale>

#include "common/calendar.h"
#include "platform/qtcore/text.h"
#include "treeoflife/tree_of_life.h"

namespace sefirune::app {

QString BirthDateText(const store::BirthDate& date) {
    // A month of 0 wraps to the largest size_t, so this one comparison refuses months below 1 as
    // well as those past the list; either gives empty text.
    const auto month = static_cast<std::size_t>(date.month - 1);
    if (month >= kMonthNames.size()) return {};
    // Day and year are not padded: day 5, month 3, year 1990 gives "5", the third month name, then
    // "1990".
    return QStringLiteral("%1 %2 %3")
        .arg(date.day)
        .arg(ToQString(kMonthNames[month]))
        .arg(date.year);
}

QString SunSignText(const store::BirthDate& date) {
    // SunSignForDate takes a zero-based month and day, hence the -1 on both; a date with no sign
    // gives empty text.
    const auto sign = treeoflife::SunSignForDate(static_cast<std::int16_t>(date.month - 1),
                                                 static_cast<std::int16_t>(date.day - 1));
    return sign ? ToQString(treeoflife::SignInfo(*sign).SignName) : QString();
}

QString LocalTimeText(const QDateTime& utc) {
    // An invalid time gives empty text rather than a formatted placeholder.
    if (!utc.isValid()) return {};
    return QLocale().toString(utc.toLocalTime(), QLocale::ShortFormat);
}

void PeopleModel::SetPeople(std::vector<store::PersonSummary> people) {
    // One reset spans both vectors, so a view never sees rows_ and people_ differ in size; a row's
    // index is the same in both.
    beginResetModel();
    people_ = std::move(people);
    rows_.clear();
    rows_.reserve(people_.size());
    for (const store::PersonSummary& summary : people_) {
        const store::PersonDetails& details = summary.person.details;
        Row& row = rows_.emplace_back();
        row.name = store::FullName(details);
        // Tab-separated last, first, middle, so sorting on the Name column orders by last name,
        // then first, then middle; the tab sorts before any letter, so a shorter last name comes
        // before a longer one that begins with it.
        row.nameKey = details.last + QLatin1Char('\t') + details.first + QLatin1Char('\t') +
                      details.middle;
    }
    endResetModel();
}

const PeopleModel::Row& PeopleModel::Formatted(std::size_t row) const {
    // rows_ is mutable because data() is const. The row must be in range; data() checks it through
    // At first.
    Row& shown = rows_[row];
    if (!shown.formatted) {
        const store::PersonSummary& summary = people_[row];
        shown.birth = BirthDateText(summary.person.details.birth);
        shown.sign = SunSignText(summary.person.details.birth);
        shown.last = LocalTimeText(summary.lastReading);
        shown.formatted = true;
    }
    return shown;
}

const store::PersonSummary* PeopleModel::At(int row) const {
    // Out-of-range rows give nullptr, which data() answers with an empty value and
    // filterAcceptsRow with a refusal.
    if (row < 0 || row >= static_cast<int>(people_.size())) return nullptr;
    return &people_[static_cast<std::size_t>(row)];
}

int PeopleModel::RowOf(qint64 id) const {
    // A linear scan over the people; the first person with the id wins.
    for (std::size_t row = 0; row < people_.size(); ++row) {
        if (people_[row].person.id == id) return static_cast<int>(row);
    }
    return -1;
}

int PeopleModel::rowCount(const QModelIndex& parent) const {
    // A flat table: a valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(people_.size());
}

int PeopleModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PeopleModel::data(const QModelIndex& index, int role) const {
    const store::PersonSummary* summary = At(index.row());
    if (!summary) return {};
    // Asking for any column formats the whole row at once.
    const Row& row = Formatted(static_cast<std::size_t>(index.row()));
    const store::BirthDate& birth = summary->person.details.birth;
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        switch (index.column()) {
            case Name:
                return row.name;
            case DateOfBirth:
                return row.birth;
            case SunSign:
                return row.sign;
            case Readings:
                return summary->readingCount;
            case LastReading:
                return row.last;
            default:
                return {};
        }
    }
    if (role == kSortRole) {
        switch (index.column()) {
            case Name:
                return row.nameKey;
            case DateOfBirth:
                // The date packed as yyyymmdd: 5 March 1990 gives 19900305, so numeric order is
                // date order.
                return birth.year * 10000 + birth.month * 100 + birth.day;
            case SunSign:
                // Signs sort by their name text, not by their order in the year.
                return row.sign;
            case Readings:
                return summary->readingCount;
            case LastReading:
                // The raw time, so the column sorts by the instant and not by the formatted local
                // text.
                return summary->lastReading;
            default:
                return {};
        }
    }
    if (role == Qt::TextAlignmentRole && index.column() == Readings) {
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
}

QVariant PeopleModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
        case Name:
            return QStringLiteral("Name");
        case DateOfBirth:
            return QStringLiteral("Date of Birth");
        case SunSign:
            return QStringLiteral("Sun Sign");
        case Readings:
            return QStringLiteral("Readings");
        case LastReading:
            return QStringLiteral("Last Reading");
        default:
            return {};
    }
}

PeopleSearch::PeopleSearch(QObject* parent) : QSortFilterProxyModel(parent) {
    setSortRole(PeopleModel::kSortRole);
    // Case-insensitive, so the text sort keys (names, signs) ignore case.
    setSortCaseSensitivity(Qt::CaseInsensitive);
}

void PeopleSearch::SetSearch(const QString& text) {
    // The same text again does not refilter.
    if (text == search_) return;
    search_ = text;
    // Runs filterAcceptsRow again for every source row.
    invalidateRowsFilter();
}

bool PeopleSearch::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    // The source model is assumed to be a PeopleModel.
    const auto* people = static_cast<const PeopleModel*>(sourceModel());
    const store::PersonSummary* summary = people ? people->At(sourceRow) : nullptr;
    return summary && store::MatchesSearch(summary->person.details, search_);
}

void JournalModel::SetEntries(std::vector<store::JournalEntry> entries) {
    beginResetModel();
    entries_ = std::move(entries);
    endResetModel();
}

const store::JournalEntry* JournalModel::At(int row) const {
    if (row < 0 || row >= static_cast<int>(entries_.size())) return nullptr;
    return &entries_[static_cast<std::size_t>(row)];
}

void JournalModel::NoteStored(qint64 readingId, const QString& note) {
    for (std::size_t row = 0; row < entries_.size(); ++row) {
        if (entries_[row].id != readingId) continue;
        entries_[row].note = note;
        // Only the Note cell of the matching row is signalled as changed.
        const QModelIndex changed = index(static_cast<int>(row), Note);
        emit dataChanged(changed, changed);
    }
}

int JournalModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

int JournalModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant JournalModel::data(const QModelIndex& index, int role) const {
    const store::JournalEntry* entry = At(index.row());
    if (!entry) return {};
    // EditRole is included so that an editor opens with the current note.
    if (role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::AccessibleTextRole) {
        switch (index.column()) {
            case Kind:
                // The kind is named through the callback given at construction.
                return readingName_(entry->input.kind);
            case Done:
                return LocalTimeText(entry->doneAt);
            case Note:
                return entry->note;
            default:
                return {};
        }
    }
    // A tooltip is offered only when the note has text.
    if (role == Qt::ToolTipRole && index.column() == Note && !entry->note.isEmpty()) {
        return entry->note;
    }
    return {};
}

QVariant JournalModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
        case Kind:
            return QStringLiteral("Reading");
        case Done:
            return QStringLiteral("Done");
        case Note:
            return QStringLiteral("Note");
        default:
            return {};
    }
}

Qt::ItemFlags JournalModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // Only the Note column can be edited.
    if (index.column() == Note) flags |= Qt::ItemIsEditable;
    return flags;
}

bool JournalModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const store::JournalEntry* entry = At(index.row());
    if (!entry || role != Qt::EditRole || index.column() != Note) return false;
    const QString note = value.toString();
    // An unchanged note returns false and emits nothing, so leaving the editor without a change
    // writes nothing.
    if (note == entry->note) return false;
    // The entry itself is left as it was; it shows the new note only once NoteStored is called.
    emit noteEdited(entry->id, note);
    return true;
}

}  // namespace sefirune::app
