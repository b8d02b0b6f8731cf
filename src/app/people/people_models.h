#pragma once
// The People window's tables: everyone in the book with their sun sign and readings, the
// search that narrows them as it is typed, and the selected person's journal of readings
// with its notes.
#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <functional>
#include <vector>

#include "store/people.h"

namespace sefirune::app {

// A date of birth as the suite writes it: "29 February 1900".
QString BirthDateText(const store::BirthDate& date);
// The sun sign of a date of birth ("Pisces").
QString SunSignText(const store::BirthDate& date);
// A time of the book (UTC) in the user's own time and short format.
QString LocalTimeText(const QDateTime& utc);

class PeopleModel final : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column { Name, DateOfBirth, SunSign, Readings, LastReading, ColumnCount };
    // What the columns sort by: the names last name first, the dates in their order.
    static constexpr int kSortRole = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;

    void SetPeople(std::vector<store::PersonSummary> people);
    const store::PersonSummary* At(int row) const;
    // The row of the person, or -1.
    int RowOf(qint64 id) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    // What each row shows, worked out once when the people are set: the table asks for it
    // at every paint.
    struct Row {
        QString name;
        QString nameKey;
        // Worked out when the row is first shown or sorted on: a book of thousands opens
        // without formatting a date for every person.
        bool formatted = false;
        QString birth;
        QString sign;
        QString last;
    };
    const Row& Formatted(std::size_t row) const;
    std::vector<store::PersonSummary> people_;
    mutable std::vector<Row> rows_;
};

// The people whose names hold the search text, as the tool's "people list --search" finds
// them (store::MatchesSearch).
class PeopleSearch final : public QSortFilterProxyModel {
    Q_OBJECT
  public:
    explicit PeopleSearch(QObject* parent = nullptr);
    void SetSearch(const QString& text);
    const QString& Search() const { return search_; }

  protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

  private:
    QString search_;
};

class JournalModel final : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column { Kind, Done, Note, ColumnCount };

    // readingName gives a reading's name as the start panel does ("Dazavaru Dizez").
    explicit JournalModel(std::function<QString(Reading)> readingName, QObject* parent = nullptr)
        : QAbstractTableModel(parent), readingName_(std::move(readingName)) {}

    void SetEntries(std::vector<store::JournalEntry> entries);
    const store::JournalEntry* At(int row) const;
    // Keeps a note the book has stored.
    void NoteStored(qint64 readingId, const QString& note);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A note edited in place is handed to noteEdited; the row shows it once it is stored.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

  signals:
    void noteEdited(qint64 readingId, const QString& note);

  private:
    std::function<QString(Reading)> readingName_;
    std::vector<store::JournalEntry> entries_;
};

}  // namespace sefirune::app
