#pragma once
// frmPeople: the People book. Everyone the user reads for, found as the search is typed;
// adding, changing and removing a person; reading any of the four readings for the chosen
// person; and that person's journal of readings, newest first, each with a note that is
// kept as soon as the focus leaves it, and shown again on request.
#include <QPointer>
#include <memory>
#include <optional>

#include "app/common/reading_window.h"
#include "store/people.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace sefirune::store {
class PeopleBook;
}

namespace sefirune::app {

class JournalModel;
class JournalView;
class PeopleModel;
class PeopleSearch;

class frmPeople final : public ReadingWindow {
    Q_OBJECT
  public:
    static constexpr char kFormName[] = "frmPeople";

    frmPeople(ReadingHost& host, store::PeopleBook& book);
    ~frmPeople() override;

    // Opens the book, lists everyone and places the window. A damaged book is said at once,
    // with the offer to start a new one; the rest of the suite works on without it.
    void Load() override;

    // The person chosen in the table, if any.
    std::optional<qint64> SelectedPerson() const;
    // Chooses the person in the table (clearing the search if it hides them).
    void SelectPerson(qint64 id);

    // The buttons' actions.
    void AddPerson();
    void EditPerson();
    void DeletePerson();
    // Opens the reading's input window with the person's names, date and hour, runs its
    // get-reading action, and records the reading in the journal when it is shown.
    void ReadForPerson(Reading reading);
    // Opens the result window of the journal's chosen reading, from its stored input.
    void ShowReading();
    // The chosen person's four readings in one report, in this window's place.
    void ReportForPerson();

    // Lists the book again (another window recorded a reading), keeping the chosen person.
    void Refresh();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void ListPeople();
    void ShowJournal();
    void SaveNote(qint64 readingId, const QString& note);
    void UpdateButtons();
    // Says a failed call of the book; false then.
    template <typename Result>
    bool Succeeded(const Result& result);
    // Keeps a note being typed in the journal.
    void CommitNote();

    store::PeopleBook& book_;
    PeopleModel* people_;
    PeopleSearch* search_;
    JournalModel* journal_;
    QLineEdit* searchBox_;
    QTableView* peopleTable_;
    JournalView* journalTable_;
    QLabel* journalCaption_;
    QLabel* bookState_;
    QPushButton* addButton_;
    QPushButton* editButton_;
    QPushButton* deleteButton_;
    QPushButton* readButton_;
    QPushButton* reportButton_;
    QPushButton* showButton_;
    QPushButton* closeButton_;
    bool writable_ = true;
};

}  // namespace sefirune::app
