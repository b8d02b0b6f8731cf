/*
 * Shows the People book: a searchable table of people above the journal of readings for the
 * selected person. Buttons add, edit and delete people, run or report a reading for the selected
 * person, and reopen a reading from the journal. PeopleModel feeds the table through the
 * PeopleSearch filter, so view rows are mapped to model rows before use. A change of selection
 * reloads the journal and the button states. Load opens the book and deals with a damaged or
 * read-only book. ListPeople sets writable_, which gates every change to the book and every note
 * edit. A note being typed is committed before the journal reloads, before a reading or report
 * opens, and before the window closes.
 */
#include "app/people/frm_people.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include "app/common/controls.h"
#include "app/common/input_window.h"
#include "app/common/reading_descriptor.h"
#include "app/common/result_window.h"
#include "app/people/frm_person_report.h"
#include "app/people/people_models.h"
#include "app/people/person_dialog.h"
#include "platform/platform.h"
#include "platform/qtcore/text.h"
#include "store/people_book.h"

namespace sefirune::app {

// The journal's table; a note still being typed can be kept before the window goes.
class JournalView final : public QTableView {
  public:
    using QTableView::QTableView;

    // Acts only while a cell is being edited, and treats the focused widget inside the viewport as
    // the editor; with focus elsewhere nothing is committed. commitData passes the typed text to
    // the model, and closeEditor with NoHint ends editing without moving to another cell.
    void CommitOpenEditor() {
        if (state() != EditingState) return;
        QWidget* editor = QApplication::focusWidget();
        if (!editor || !viewport()->isAncestorOf(editor)) return;
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
};

namespace {

// Window title.
constexpr char kTitle[] = "People";

// Setup shared by both tables: whole rows, one at a time, no row numbers, rows one font line plus
// 8 pixels high, and Tab leaving the table instead of moving between cells. It returns its
// argument so it can wrap a new table.
QTableView* Table(QTableView* table, const char* objectName, const QString& name) {
    table->setObjectName(QLatin1String(objectName));
    table->setAccessibleName(name);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setAlternatingRowColors(true);
    table->setTabKeyNavigation(false);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    table->horizontalHeader()->setHighlightSections(false);
    table->setWordWrap(false);
    return table;
}

}  // namespace

frmPeople::frmPeople(ReadingHost& host, store::PeopleBook& book)
    : ReadingWindow(host, QLatin1String(kFormName), Role::Standalone), book_(book) {
    setWindowTitle(QLatin1String(kTitle));
    auto* form = new QWidget;
    form->setObjectName(QStringLiteral("frmPeopleBody"));

    searchBox_ = new QLineEdit(form);
    searchBox_->setObjectName(QStringLiteral("txtSearch"));
    searchBox_->setPlaceholderText(QStringLiteral("Any part of any name"));
    searchBox_->setClearButtonEnabled(true);
    // The box's clear button is read out by its action's name.
    if (auto* clear = searchBox_->findChild<QAction*>(QStringLiteral("_q_qlineeditclearaction"))) {
        clear->setText(QStringLiteral("Clear Search"));
    }
    auto* searchCaption = new QLabel(QStringLiteral("Se&arch:"), form);
    LabelField(searchCaption, searchBox_);

    // people_ holds every person and search_ filters it for the table, so the table's row numbers
    // are search_ rows.
    people_ = new PeopleModel(this);
    search_ = new PeopleSearch(this);
    search_->setSourceModel(people_);
    peopleTable_ = Table(new QTableView(form), "tblPeople", QStringLiteral("People"));
    peopleTable_->setModel(search_);
    peopleTable_->setSortingEnabled(true);
    // In Qt, column -1 means no sorting, so the model's own order stands until a header is
    // clicked.
    peopleTable_->sortByColumn(-1, Qt::AscendingOrder);
    // People are not edited in the cells; a double-click opens the edit dialog instead.
    peopleTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QHeaderView* header = peopleTable_->horizontalHeader();
    header->setSortIndicatorShown(true);
    header->setSortIndicator(-1, Qt::AscendingOrder);
    // The name column takes the spare width, and the other four start at fixed widths the user can
    // drag.
    header->setSectionResizeMode(PeopleModel::Name, QHeaderView::Stretch);
    for (const int column : {PeopleModel::DateOfBirth, PeopleModel::SunSign, PeopleModel::Readings,
                             PeopleModel::LastReading}) {
        header->setSectionResizeMode(column, QHeaderView::Interactive);
    }
    header->resizeSection(PeopleModel::DateOfBirth, 150);
    header->resizeSection(PeopleModel::SunSign, 100);
    header->resizeSection(PeopleModel::Readings, 80);
    header->resizeSection(PeopleModel::LastReading, 150);

    addButton_ =
        Button("cmdAddPerson", QStringLiteral("&New Person..."), form, [this] { AddPerson(); });
    editButton_ =
        Button("cmdEditPerson", QStringLiteral("&Edit Person..."), form, [this] { EditPerson(); });
    deleteButton_ = Button("cmdDeletePerson", QStringLiteral("Dele&te Person..."), form,
                           [this] { DeletePerson(); });
    // The button opens a menu of the four readings under it, as a click or a key press of the
    // button (nothing while a modal window is open).
    auto* readings = new QMenu(this);
    readings->setObjectName(QStringLiteral("mnuReadForPerson"));
    // A reading the host cannot describe is left out of the menu; each item's object name carries
    // the reading's number.
    for (const Reading reading : kReadings) {
        const ReadingDescriptor* described = Host().Describe(reading);
        if (!described) continue;
        QAction* item = readings->addAction(QLatin1String(described->Name()));
        item->setObjectName(QStringLiteral("mnuRead") + QString::number(int(reading)));
        OnTriggered(item, [this, reading] { ReadForPerson(reading); });
    }
    // The menu opens at the button's lower-left corner, and exec waits until an item is chosen or
    // the menu is dismissed.
    readButton_ = Button(
        "cmdReadForPerson", QStringLiteral("&Read for This Person..."), form, [this, readings] {
            readings->exec(readButton_->mapToGlobal(QPoint(0, readButton_->height())));
        });
    reportButton_ = Button("cmdReportForPerson", QStringLiteral("Re&port for This Person"), form,
                           [this] { ReportForPerson(); });
    closeButton_ = Button("cmdClose", QStringLiteral("&Close"), form, [this] { Unload(); });

    auto* personButtons = new QVBoxLayout;
    personButtons->setSpacing(6);
    for (QPushButton* button :
         {addButton_, editButton_, deleteButton_, readButton_, reportButton_}) {
        personButtons->addWidget(button);
    }
    personButtons->addStretch();
    personButtons->addWidget(closeButton_);

    // The journal names each reading through the host, and a reading with no descriptor gets an
    // empty name.
    journal_ = new JournalModel(
        [&host](Reading reading) {
            const ReadingDescriptor* described = host.Describe(reading);
            return described ? QString(QLatin1String(described->Name())) : QString();
        },
        this);
    journalTable_ = new JournalView(form);
    Table(journalTable_, "tblJournal", QStringLiteral("Journal"));
    journalTable_->setModel(journal_);
    // UpdateButtons sets these triggers again, or none when the book cannot be written.
    journalTable_->setEditTriggers(QAbstractItemView::DoubleClicked |
                                   QAbstractItemView::EditKeyPressed |
                                   QAbstractItemView::AnyKeyPressed);
    QHeaderView* journalHeader = journalTable_->horizontalHeader();
    journalHeader->setSectionResizeMode(JournalModel::Kind, QHeaderView::Interactive);
    journalHeader->setSectionResizeMode(JournalModel::Done, QHeaderView::Interactive);
    journalHeader->setSectionResizeMode(JournalModel::Note, QHeaderView::Stretch);
    journalHeader->resizeSection(JournalModel::Kind, 200);
    journalHeader->resizeSection(JournalModel::Done, 150);
    journalCaption_ = new QLabel(QStringLiteral("&Journal"), form);
    journalCaption_->setObjectName(QStringLiteral("lblJournal"));
    LabelField(journalCaption_, journalTable_);
    auto* journalHint = new QLabel(
        QStringLiteral("Type in the Note column to write a note; it is kept when you leave it."),
        form);
    journalHint->setObjectName(QStringLiteral("lblJournalHint"));
    journalHint->setWordWrap(true);
    showButton_ =
        Button("cmdShowReading", QStringLiteral("Sho&w Reading"), form, [this] { ShowReading(); });

    // Hidden until ListPeople finds the book damaged or read-only.
    bookState_ = new QLabel(form);
    bookState_->setObjectName(QStringLiteral("lblBookState"));
    bookState_->setWordWrap(true);
    bookState_->hide();

    auto* search = new QHBoxLayout;
    search->addWidget(searchCaption);
    search->addWidget(searchBox_, 1);

    auto* peopleRow = new QHBoxLayout;
    peopleRow->addWidget(peopleTable_, 1);
    peopleRow->addLayout(personButtons);

    auto* journalHead = new QHBoxLayout;
    journalHead->addWidget(journalCaption_);
    journalHead->addWidget(journalHint, 1);
    auto* journalRow = new QHBoxLayout;
    journalRow->addWidget(journalTable_, 1);
    auto* journalButtons = new QVBoxLayout;
    journalButtons->addWidget(showButton_);
    journalButtons->addStretch();
    journalRow->addLayout(journalButtons);

    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    layout->addWidget(bookState_);
    layout->addLayout(search);
    // Extra height is split 3 to 2 between the people table and the journal.
    layout->addLayout(peopleRow, 3);
    layout->addLayout(journalHead);
    layout->addLayout(journalRow, 2);
    // The window opens with room for about fifteen people and six readings where the screen
    // allows it (1024 x 768 and up), and may be made larger or as small as this.
    form->setMinimumSize(560, 400);
    SetForm(form);
    SetMenus({{"mnuClose", QStringLiteral("&Close"), [this] { Unload(); }}},
             UpdateItemCaption::AccessKeyU);

    // Typing filters the table again. If the selected person drops out and rows remain, the first
    // row is selected, so the journal and buttons follow it.
    connect(searchBox_, &QLineEdit::textChanged, this, [this](const QString& text) {
        search_->SetSearch(text);
        if (!SelectedPerson() && search_->rowCount() > 0) peopleTable_->selectRow(0);
    });
    // ShowJournal runs first and stores any open note before the journal's entries change.
    connect(peopleTable_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        ShowJournal();
        UpdateButtons();
    });
    connect(peopleTable_, &QTableView::doubleClicked, this, [this] { EditPerson(); });
    // A finished note edit brings the reading's id and its text to SaveNote.
    connect(journal_, &JournalModel::noteEdited, this, &frmPeople::SaveNote);
    connect(journalTable_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { UpdateButtons(); });
    // Activating a row in the Note column is left to editing; any other column reopens the
    // reading.
    connect(journalTable_, &QTableView::activated, this, [this](const QModelIndex& index) {
        if (index.column() != JournalModel::Note) ShowReading();
    });
    form->setFocusProxy(searchBox_);
    // Sets the buttons before Load has filled anything.
    UpdateButtons();
}

frmPeople::~frmPeople() = default;

// Shows the reason as a critical message when the result is not ok; the Result type needs ok() and
// reason.
template <typename Result>
bool frmPeople::Succeeded(const Result& result) {
    if (result.ok()) return true;
    Tell(result.reason, platform::MessageIcon::Critical);
    return false;
}

// The window is placed at 880 by 600.
void frmPeople::Load() {
    PlaceResizable(QSize(880, 600));
    const store::BookResult<store::BookState> opened = book_.Open();
    // A damaged book is not reported here, because the branch below asks its own question about
    // it; other failures are shown, and listing still goes on.
    if (!opened.ok() && opened.error != store::BookError::Damaged) {
        Tell(opened.reason, platform::MessageIcon::Critical);
    }
    if (book_.State() == store::BookState::Damaged) {
        // The message runs while the window can be destroyed, so self is checked before anything
        // else is touched.
        const QPointer<frmPeople> self(this);
        const platform::MessageAnswer answer = Platform().ShowMessage(
            this,
            book_.StateReason() +
                QStringLiteral("\n\nThe file has been left as it is. Start a new People book? "
                               "The damaged file will be kept beside it under a new name."),
            platform::MessageIcon::Critical, platform::MessageButtons::YesNo);
        if (!self) return;
        if (answer == platform::MessageAnswer::Yes) {
            // StartAnew gives the name the damaged file is kept under, and the message shows it.
            // With No, the book stays damaged and ListPeople shows an empty table.
            const store::BookResult<QString> moved = book_.StartAnew();
            if (!Succeeded(moved)) return;
            Tell(QStringLiteral("A new People book has been started. The damaged one is kept as "
                                "%1.")
                     .arg(moved.value));
        }
    } else if (book_.State() == store::BookState::ReadOnly) {
        Tell(book_.StateReason());
    }
    ListPeople();
    if (search_->rowCount() > 0) peopleTable_->selectRow(0);
}

void frmPeople::ListPeople() {
    const store::BookState state = book_.State();
    // Only Damaged and ReadOnly block changes; every other state counts as writable.
    writable_ = state != store::BookState::Damaged && state != store::BookState::ReadOnly;
    if (state == store::BookState::Damaged) {
        bookState_->setText(QStringLiteral("The People book is damaged and is not used."));
    } else if (state == store::BookState::ReadOnly) {
        bookState_->setText(QStringLiteral("The People book can be read but not changed: ") +
                            book_.StateReason());
    }
    bookState_->setVisible(!writable_);
    // A damaged book is not read at all. If listing fails, the model keeps the people it already
    // had.
    if (state == store::BookState::Damaged) {
        people_->SetPeople({});
    } else {
        store::BookResult<std::vector<store::PersonSummary>> listed = book_.ListPeople();
        if (Succeeded(listed)) people_->SetPeople(std::move(listed.value));
    }
    ShowJournal();
    UpdateButtons();
}

// The selection is restored by id, not by row, because listing again can move rows.
void frmPeople::Refresh() {
    const std::optional<qint64> chosen = SelectedPerson();
    ListPeople();
    if (chosen) SelectPerson(*chosen);
}

// The view index is mapped through search_ to a model row. nullopt comes back when nothing is
// current or At finds no summary.
std::optional<qint64> frmPeople::SelectedPerson() const {
    const QModelIndex current = peopleTable_->selectionModel()->currentIndex();
    if (!current.isValid()) return std::nullopt;
    const store::PersonSummary* summary = people_->At(search_->mapToSource(current).row());
    if (!summary) return std::nullopt;
    return summary->person.id;
}

// An unknown id changes nothing.
void frmPeople::SelectPerson(qint64 id) {
    int row = people_->RowOf(id);
    if (row < 0) return;
    QModelIndex shown = search_->mapFromSource(people_->index(row, 0));
    // The person is hidden by the search, so the search is cleared. That triggers the textChanged
    // handler, which may select row 0 first; the lines below then move the selection to this
    // person.
    if (!shown.isValid()) {
        searchBox_->clear();
        shown = search_->mapFromSource(people_->index(row, 0));
    }
    peopleTable_->setCurrentIndex(shown);
    peopleTable_->selectRow(shown.row());
    peopleTable_->scrollTo(shown);
}

// Any open note is committed while the old entries are still in the model.
void frmPeople::ShowJournal() {
    CommitNote();
    const std::optional<qint64> person = SelectedPerson();
    if (!person) {
        journal_->SetEntries({});
        journalCaption_->setText(QStringLiteral("&Journal"));
        return;
    }
    // If the journal cannot be read, it shows empty and no message is given.
    store::BookResult<std::vector<store::JournalEntry>> entries = book_.Journal(*person);
    journal_->SetEntries(entries.ok() ? std::move(entries.value)
                                      : std::vector<store::JournalEntry>{});
    const store::PersonSummary* summary = people_->At(people_->RowOf(*person));
    journalCaption_->setText(QStringLiteral("&Journal of ") +
                             (summary ? store::FullName(summary->person.details) : QString()));
    // The first entry is selected, so Show Reading is usable at once.
    if (journal_->rowCount() > 0) journalTable_->selectRow(0);
}

// Adding needs a writable book, and editing or deleting also need a selected person.
void frmPeople::UpdateButtons() {
    const bool chosen = SelectedPerson().has_value();
    addButton_->setEnabled(writable_);
    editButton_->setEnabled(writable_ && chosen);
    deleteButton_->setEnabled(writable_ && chosen);
    // Reading and reporting only read the book, so they stay available in a read-only book.
    readButton_->setEnabled(chosen);
    reportButton_->setEnabled(chosen);
    showButton_->setEnabled(journalTable_->selectionModel()->currentIndex().isValid());
    journalTable_->setEditTriggers(writable_ ? QAbstractItemView::DoubleClicked |
                                                   QAbstractItemView::EditKeyPressed |
                                                   QAbstractItemView::AnyKeyPressed
                                             : QAbstractItemView::NoEditTriggers);
}

// ModalScope spans the dialog. The QPointer covers the dialog being deleted during exec, in which
// case empty details are read, and the dialog is deleted here explicitly. After a successful add,
// the new person is selected by the id the book returns.
void frmPeople::AddPerson() {
    if (!writable_) return;
    const platform::Platform::ModalScope modal(Platform());
    QPointer<PersonDialog> dialog =
        new PersonDialog(Platform(), QStringLiteral("Add Person"), {}, this);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    const store::PersonDetails details = dialog ? dialog->Details() : store::PersonDetails{};
    delete dialog.data();
    if (!accepted) return;
    const store::BookResult<qint64> added = book_.AddPerson(details);
    if (!Succeeded(added)) return;
    ListPeople();
    SelectPerson(added.value);
}

// The dialog starts from the person's current details, follows the same pattern as AddPerson, and
// reselects the person by id afterwards.
void frmPeople::EditPerson() {
    const std::optional<qint64> person = SelectedPerson();
    if (!writable_ || !person) return;
    const store::PersonSummary* summary = people_->At(people_->RowOf(*person));
    if (!summary) return;
    const platform::Platform::ModalScope modal(Platform());
    QPointer<PersonDialog> dialog =
        new PersonDialog(Platform(), QStringLiteral("Edit Person"), summary->person.details, this);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    const store::PersonDetails details = dialog ? dialog->Details() : store::PersonDetails{};
    delete dialog.data();
    if (!accepted) return;
    if (!Succeeded(book_.EditPerson(*person, details))) return;
    ListPeople();
    SelectPerson(*person);
}

// The reading count sets the wording: none adds nothing, 1 uses the singular, 3 gives "Their 3
// readings in the journal go with them."
void frmPeople::DeletePerson() {
    const std::optional<qint64> person = SelectedPerson();
    if (!writable_ || !person) return;
    const store::PersonSummary* summary = people_->At(people_->RowOf(*person));
    const store::BookResult<int> count = book_.CountReadings(*person);
    if (!summary || !Succeeded(count)) return;
    const QString name = store::FullName(summary->person.details);
    QString question = QStringLiteral("Delete %1 from the People book?").arg(name);
    if (count.value == 1) {
        question += QStringLiteral(" Their one reading in the journal goes with them.");
    } else if (count.value > 1) {
        question +=
            QStringLiteral(" Their %1 readings in the journal go with them.").arg(count.value);
    }
    const QPointer<frmPeople> self(this);
    const platform::MessageAnswer answer = Platform().ShowMessage(
        this, question, platform::MessageIcon::Information, platform::MessageButtons::YesNo);
    if (!self || answer != platform::MessageAnswer::Yes) return;
    // The view row is kept before removal. Afterwards the same row is selected, or the last row if
    // it is gone: deleting row 4 of 5 leaves rows 0 to 3, so min(4, 3) selects row 3.
    const int row = peopleTable_->currentIndex().row();
    if (!Succeeded(book_.RemovePerson(*person))) return;
    ListPeople();
    if (search_->rowCount() > 0) peopleTable_->selectRow(std::min(row, search_->rowCount() - 1));
}

// The request is built from the person's stored details, and it is checked before any window
// opens.
void frmPeople::ReadForPerson(Reading reading) {
    const std::optional<qint64> person = SelectedPerson();
    if (!person) return;
    const store::PersonSummary* summary = people_->At(people_->RowOf(*person));
    const ReadingDescriptor* described = Host().Describe(reading);
    if (!summary || !described) return;
    const store::PersonDetails& details = summary->person.details;
    // Numerology takes a request with all its names; every other reading takes a one-name request.
    const store::RecordedInput input =
        reading == Reading::Numerology
            ? store::RecordedInput::Numerology(store::NumerologyRequestFor(details))
            : store::RecordedInput::OneName(reading, store::OneNameRequestFor(details));
    // A date outside the reading's own years cannot be chosen in its window: the window's own
    // message says so here.
    if (const std::optional<QString> refusal = store::FlowRefusal(input)) {
        Tell(*refusal);
        return;
    }
    const qint64 personId = *person;
    auto* result = Host().ReadFor(input);
    if (!result) return;
    // The reading opens even in a read-only book, but it is recorded only when the book can be
    // written.
    if (!writable_) return;
    const store::BookResult<qint64> recorded = book_.RecordReading(personId, input);
    if (!recorded.ok()) {
        Tell(recorded.reason, platform::MessageIcon::Critical);
        return;
    }
    // The result is marked only after the book has stored the reading; Refresh then reloads the
    // people and the journal with the same person selected.
    result->MarkRecorded();
    Refresh();
}

// Reopens the selected journal entry from its stored input, after storing any note being typed.
void frmPeople::ShowReading() {
    CommitNote();
    const store::JournalEntry* entry =
        journal_->At(journalTable_->selectionModel()->currentIndex().row());
    if (!entry) return;
    const store::RecordedInput input = entry->input;
    if (const std::optional<QString> refusal = store::FlowRefusal(input)) {
        Tell(*refusal);
        return;
    }
    // A reading reopened from the journal is already in the book, so it is marked without being
    // recorded again.
    if (ResultWindow* result = Host().ReadFor(input)) result->MarkRecorded();
}

// The report window opens with the selected person's details.
void frmPeople::ReportForPerson() {
    const std::optional<qint64> person = SelectedPerson();
    if (!person) return;
    const store::PersonSummary* summary = people_->At(people_->RowOf(*person));
    if (!summary) return;
    CommitNote();
    OpenReport(new frmPersonReport(Host(), *this, summary->person.details));
}

// Notes are ignored when the book cannot be written. The model is told through NoteStored only
// after the book has accepted the note.
void frmPeople::SaveNote(qint64 readingId, const QString& note) {
    if (!writable_) return;
    if (!store::IsNoteText(note)) {
        Tell(QStringLiteral("A note cannot hold control characters."));
        return;
    }
    if (Succeeded(book_.SetReadingNote(readingId, note))) journal_->NoteStored(readingId, note);
}

void frmPeople::CommitNote() {
    journalTable_->CommitOpenEditor();
}

// While a modal window is open the note editor is left as it is; otherwise an open note is stored
// before the window closes.
void frmPeople::closeEvent(QCloseEvent* event) {
    if (!Platform().IsModalOpen()) CommitNote();
    ReadingWindow::closeEvent(event);
}

}  // namespace sefirune::app
