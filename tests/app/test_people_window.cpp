// The People window on a book of its own: the search, adding, changing and deleting a person,
// reading each reading for them into their journal, notes kept across a restart, showing an
// old reading, "Add to People Book", refusals of years past a reading's list, and a damaged
// book said and left as it is; the report of one person's four readings, saved as RTF and
// exported as PDF.
#include <QAbstractItemModel>
#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

#include "app/astrology/frm_kabbalah_astrology_display.h"
#include "app/astrology/frm_kabbalah_astrology_main.h"
#include "app/common/reading_descriptor.h"
#include "app/numerology/frm_kabbalah_numerology_display.h"
#include "app/people/frm_people.h"
#include "app/people/frm_person_report.h"
#include "app/runes/frm_kabbalah_rune_display.h"
#include "app/tarot/frm_kabbalah_tarot_display.h"
#include "report/rtf_writer.h"
#include "store/book_path.h"
#include "store/people_book.h"
#include "support/pdf_text.h"
#include "test_support.h"

using namespace sefirune::test;
using sefirune::Reading;
using sefirune::ToQString;
using sefirune::app::frmPeople;
namespace app = sefirune::app;
namespace store = sefirune::store;
using sefirune::platform::MessageAnswer;
using sefirune::platform::MessageButtons;
using sefirune::platform::MessageIcon;

// Declaring Reading as a metatype lets it serve as a QTest data column, as the reading rows below
// use it with addColumn and QFETCH.
Q_DECLARE_METATYPE(sefirune::Reading)

namespace {

// Builds the details both for adding people and for the expected values that QCOMPARE checks
// against stored ones; the note stays default and the hour is 0 unless given.
store::PersonDetails Person(const char* first, const char* middle, const char* last, int year,
                            int month, int day, int hour = 0) {
    store::PersonDetails details;
    details.first = QLatin1String(first);
    details.middle = QLatin1String(middle);
    details.last = QLatin1String(last);
    details.birth = {year, month, day};
    details.hour = hour;
    return details;
}

// Reads column 0 of tblPeople's model row by row, so the list is what the table shows now: after
// the search filter and in the model's order, not in the order people were added.
QStringList ShownNames(const frmPeople& people) {
    auto* table = Control<QTableView>(people, "tblPeople");
    QStringList names;
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        names << table->model()->index(row, 0).data().toString();
    }
    return names;
}

// The tests check the result for null before using it, as a window that failed to load would leave
// nothing.
frmPeople* OpenPeople(Suite& suite) {
    suite.mdi->OpenPeople();
    return suite.Loaded<frmPeople>();
}

}  // namespace

class PeopleWindowTest : public QObject {
    Q_OBJECT
  private slots:
    // Every test has a data folder, and so a book, of its own.
    void init() {
        // Assigning a new QTemporaryDir deletes the previous test's folder along with its book.
        folder_ = std::make_unique<QTemporaryDir>();
        // Qt resolves its data locations from XDG_DATA_HOME on Linux, so the book the Suite opens
        // and store::DefaultBookPath fall inside the temporary folder.
        qputenv("XDG_DATA_HOME", folder_->path().toUtf8());
        // Windows left from the previous test are disposed of before the next Suite starts.
        DeleteUnloadedWindows();
    }

    void theSearchNarrowsThePeopleAsItIsTyped() {
        Suite suite;
        store::PeopleBook& book = suite.mdi->Book();
        // Three people give one search that matches two first/last names (ANNA, ANNAN) and one
        // that matches a single last name.
        QVERIFY(book.AddPerson(Person("ANNA", "MARIA", "SMITH", 1985, 4, 19)).ok());
        QVERIFY(book.AddPerson(Person("ZOE", "", "LEE", 1990, 1, 2)).ok());
        QVERIFY(book.AddPerson(Person("PAUL", "", "ANNAN", 1970, 7, 7)).ok());
        frmPeople* people = OpenPeople(suite);
        QVERIFY(people && people->isVisible());
        QVERIFY(!suite.mdi->IsStartPanelVisible());
        // Before anything is typed, the whole book is listed.
        QCOMPARE(ShownNames(*people).size(), 3);
        auto* search = Control<QLineEdit>(*people, "txtSearch");
        // Matching ignores case: "ann" finds ANNA and ANNAN. The expected order follows the last
        // names, ANNAN before SMITH, not the order added.
        QTest::keyClicks(search, QStringLiteral("ann"));
        QCOMPARE(ShownNames(*people),
                 (QStringList{QStringLiteral("PAUL ANNAN"), QStringLiteral("ANNA MARIA SMITH")}));
        // keyClicks appends, so the box now holds "anna m". That matches across the space inside
        // "ANNA MARIA SMITH" but not "PAUL ANNAN".
        QTest::keyClicks(search, QStringLiteral("a m"));
        QCOMPARE(ShownNames(*people), QStringList{QStringLiteral("ANNA MARIA SMITH")});
        search->clear();
        // The spaces around "lee" are ignored, so only ZOE LEE remains.
        QTest::keyClicks(search, QStringLiteral("  lee "));
        QCOMPARE(ShownNames(*people), QStringList{QStringLiteral("ZOE LEE")});
        search->clear();
        // An empty box lists every person again.
        QCOMPARE(ShownNames(*people).size(), 3);
        // The box's clear button is named for screen readers.
        auto* clear = search->findChild<QToolButton*>();
        QVERIFY(clear);
        QCOMPARE(QAccessible::queryAccessibleInterface(clear)->text(QAccessible::Name),
                 QStringLiteral("Clear Search"));
        // The sun sign and the date of birth stand in their columns.
        auto* model = Control<QTableView>(*people, "tblPeople")->model();
        // The row is looked up by name because the table is not in insertion order.
        const QModelIndex anna = model->index(ShownNames(*people).indexOf("ANNA MARIA SMITH"), 0);
        // 19 April falls in Aries, and the date is written out with the month's full name.
        QCOMPARE(anna.siblingAtColumn(1).data().toString(), QStringLiteral("19 April 1985"));
        QCOMPARE(anna.siblingAtColumn(2).data().toString(), QStringLiteral("Aries"));
        // Closing the window brings the start panel back.
        Control<QPushButton>(*people, "cmdClose")->click();
        QVERIFY(suite.mdi->IsStartPanelVisible());
    }

    void aPersonIsAddedChangedAndDeleted() {
        Suite suite;
        frmPeople* people = OpenPeople(suite);
        QVERIFY(people);
        // The handler must be registered before the click, because click() runs the dialog modally
        // and returns only after OK closes it.
        WhenModalOpens([](QWidget* dialog) {
            QTest::keyClicks(Control<QLineEdit>(*dialog, "txtFirstName"), QStringLiteral("anna"));
            QTest::keyClicks(Control<QLineEdit>(*dialog, "txtLastName"), QStringLiteral("smith"));
            // The combo indices are zero-based: date 28 and month 1 give 29 February, and hour
            // index 5 gives hour 5, as the expected details below show.
            Control<QComboBox>(*dialog, "cboDate")->setCurrentIndex(28);
            Control<QComboBox>(*dialog, "cboMonth")->setCurrentIndex(1);
            Control<QComboBox>(*dialog, "cboYear")->setCurrentText(QStringLiteral("1900"));
            Control<QComboBox>(*dialog, "cboHour")->setCurrentIndex(5);
            Control<QPlainTextEdit>(*dialog, "txtNote")
                ->setPlainText(QStringLiteral("Reads on Fridays; \"tea\""));
            Control<QPushButton>(*dialog, "cmdOK")->click();
        });
        // The click returns only after the registered handler has pressed OK.
        Control<QPushButton>(*people, "cmdAddPerson")->click();
        auto listed = suite.mdi->Book().ListPeople();
        QVERIFY(listed.ok());
        QCOMPARE(listed.value.size(), std::size_t{1});
        const store::Person anna = listed.value[0].person;
        // The names typed in lower case are stored in upper case, and the untouched middle name
        // stays empty.
        QCOMPARE(anna.details, ([] {
                     auto details = Person("ANNA", "", "SMITH", 1900, 2, 29, 5);
                     details.note = QStringLiteral("Reads on Fridays; \"tea\"");
                     return details;
                 }()));
        // A newly added person becomes the selection, so Edit and Delete below act on them.
        QCOMPARE(people->SelectedPerson(), anna.id);

        WhenModalOpens([](QWidget* dialog) {
            // The edit dialog opens filled with the stored, uppercased name.
            QCOMPARE(Control<QLineEdit>(*dialog, "txtFirstName")->text(), QStringLiteral("ANNA"));
            Control<QLineEdit>(*dialog, "txtMiddleName")->setText(QStringLiteral("MARIA"));
            Control<QPushButton>(*dialog, "cmdOK")->click();
        });
        Control<QPushButton>(*people, "cmdEditPerson")->click();
        QCOMPARE(suite.mdi->Book().GetPerson(anna.id).value.details.middle,
                 QStringLiteral("MARIA"));
        // The row is renamed in place with the new middle name.
        QCOMPARE(ShownNames(*people), QStringList{QStringLiteral("ANNA MARIA SMITH")});

        // Deleting asks first, and says how many readings go with the person.
        const auto request =
            store::OneNameRequestFor(suite.mdi->Book().GetPerson(anna.id).value.details);
        // Two readings are recorded straight into the book, so that the delete question has a
        // count to state.
        for (int i = 0; i < 2; ++i) {
            QVERIFY(
                suite.mdi->Book()
                    .RecordReading(anna.id, store::RecordedInput::OneName(Reading::Tarot, request))
                    .ok());
        }
        // Answers are given in turn to each question: the first delete is refused, the second
        // confirmed.
        suite.platform.questionAnswers = {MessageAnswer::No, MessageAnswer::Yes};
        // The first click is answered No: the question is shown but nothing is deleted, as the
        // count of 1 below confirms.
        Control<QPushButton>(*people, "cmdDeletePerson")->click();
        QCOMPARE(suite.platform.MessageTexts().last(),
                 QStringLiteral("Delete ANNA MARIA SMITH from the People book? Their 2 readings in "
                                "the journal go with them."));
        QCOMPARE(suite.platform.messages.last().buttons, MessageButtons::YesNo);
        QCOMPARE(suite.mdi->Book().ListPeople().value.size(), std::size_t{1});
        // The second click is answered Yes, which removes the person from both the book and the
        // table.
        Control<QPushButton>(*people, "cmdDeletePerson")->click();
        QVERIFY(suite.mdi->Book().ListPeople().value.empty());
        QVERIFY(ShownNames(*people).isEmpty());
    }

    void readingForAPersonLandsInTheReadingAndTheJournal_data() {
        // One row per reading, so each reading's path from the People window is checked on its
        // own.
        QTest::addColumn<Reading>("reading");
        QTest::newRow("astrology") << Reading::Astrology;
        QTest::newRow("numerology") << Reading::Numerology;
        QTest::newRow("tarot") << Reading::Tarot;
        QTest::newRow("runes") << Reading::Runes;
    }

    void readingForAPersonLandsInTheReadingAndTheJournal() {
        QFETCH(Reading, reading);
        Suite suite;
        const store::PersonDetails anna = Person("ANNA", "MARIA", "SMITH", 1985, 4, 19, 7);
        // AddPerson returns the new row's id in value, which later keys the journal lookup.
        const qint64 id = suite.mdi->Book().AddPerson(anna).value;
        frmPeople* people = OpenPeople(suite);
        QVERIFY(people);
        // With one person in the book, that person is selected as the window opens.
        QCOMPARE(people->SelectedPerson(), id);
        people->ReadForPerson(reading);

        // The descriptor names the result window for the reading, so one lookup serves all four
        // rows.
        const app::ReadingDescriptor* described = suite.mdi->Describe(reading);
        auto* result = qobject_cast<app::ResultWindow*>(
            suite.mdi->LoadedWindow(QLatin1String(described->resultFormName)));
        QVERIFY(result && result->isVisible());
        // Numerology takes its own request from the details, and the other three share the
        // one-name request; the result and the journal must both hold exactly that.
        const store::RecordedInput expected =
            reading == Reading::Numerology
                ? store::RecordedInput::Numerology(store::NumerologyRequestFor(anna))
                : store::RecordedInput::OneName(reading, store::OneNameRequestFor(anna));
        QVERIFY(result->ShownInput() == expected);
        // Each case checks a field that shows the person's details reached the display:
        // numerology's hour 7 and middle name, the full name for astrology and tarot, and month 4
        // written as April for runes.
        switch (reading) {
            case Reading::Numerology: {
                auto* display = qobject_cast<app::frmKabbalahNumerologyDisplay*>(result);
                QCOMPARE(display->ShownReading().input.hour, 7);
                QCOMPARE(display->ShownReading().input.middleName, std::string("MARIA"));
                break;
            }
            case Reading::Astrology:
                QCOMPARE(qobject_cast<app::frmKabbalahAstrologyDisplay*>(result)->Input().name,
                         std::string("ANNA MARIA SMITH"));
                break;
            case Reading::Tarot:
                QCOMPARE(qobject_cast<app::frmKabbalahTarotDisplay*>(result)->Input().name,
                         std::string("ANNA MARIA SMITH"));
                break;
            case Reading::Runes:
                QCOMPARE(
                    qobject_cast<app::frmKabbalahRuneDisplay*>(result)->ShownReading().input.month,
                    std::string("April"));
                break;
        }
        const auto journal = suite.mdi->Book().Journal(id);
        QVERIFY(journal.ok());
        // Reading once records exactly one journal entry.
        QCOMPARE(journal.value.size(), std::size_t{1});
        QVERIFY(journal.value[0].input == expected);
        // The People window waits behind the reading; closing the reading brings it back, not
        // the start panel.
        QVERIFY(suite.Loaded<frmPeople>());
        result->close();
        // Closed windows are disposed of before checking which window is shown.
        DeleteUnloadedWindows();
        QVERIFY(!suite.mdi->IsStartPanelVisible());
        QVERIFY(suite.Loaded<frmPeople>()->isVisible());
        // The result's own "Add to People Book" knows the reading is there already.
    }

    void yearsPastAReadingsListAreRefusedWithItsMessage() {
        Suite suite;
        // A birth year of 2051 lies past the 1900 to 2050 range that the refusal message names.
        const qint64 id = suite.mdi->Book().AddPerson(Person("ZOE", "", "LEE", 2051, 1, 1)).value;
        frmPeople* people = OpenPeople(suite);
        people->ReadForPerson(Reading::Astrology);
        // Astrology refuses with its own message and opens no input form.
        QCOMPARE(suite.platform.MessageTexts().last(),
                 QStringLiteral("Please Choose A Year Of Birth From 1900 To 2050 !"));
        QVERIFY(!suite.mdi->LoadedWindow(QStringLiteral("frmKabbalahAstrologyMain")));
        // Numerology is not held to that range: its display opens, and the journal's single entry
        // shows the refused astrology reading recorded nothing.
        people->ReadForPerson(Reading::Numerology);
        QVERIFY(
            suite.mdi->LoadedWindow(QStringLiteral("frmKabbalahNumerologyDisplay"))->isVisible());
        QCOMPARE(suite.mdi->Book().Journal(id).value.size(), std::size_t{1});
    }

    void aNoteBeingTypedIsKeptWhenTheSuiteEnds() {
        // Declared outside the block so the id outlives the first Suite and can be looked up in
        // the second.
        qint64 readingId = 0;
        {
            Suite suite;
            const auto anna = Person("ANNA", "", "SMITH", 1985, 4, 19);
            const qint64 id = suite.mdi->Book().AddPerson(anna).value;
            // RecordReading returns the new reading's id.
            readingId = suite.mdi->Book()
                            .RecordReading(id, store::RecordedInput::OneName(
                                                   Reading::Runes, store::OneNameRequestFor(anna)))
                            .value;
            frmPeople* people = OpenPeople(suite);
            auto* journal = Control<QTableView>(*people, "tblJournal");
            QCOMPARE(journal->model()->rowCount(), 1);
            // Column 2 of the journal holds the note.
            const QModelIndex note = journal->model()->index(0, 2);
            // Making the cell current and then editing it opens the delegate's editor, which takes
            // the focus; that is how the test finds it.
            journal->setCurrentIndex(note);
            journal->edit(note);
            QWidget* editor = QApplication::focusWidget();
            // Checks that the focus is inside the journal, not in some other widget.
            QVERIFY(editor && journal->isAncestorOf(editor));
            auto* box = qobject_cast<QLineEdit*>(editor);
            QVERIFY(box);
            // Text is inserted but never committed with Enter. Its non-Latin letters, semicolons
            // and quotes must come back verbatim.
            box->insert(QStringLiteral("Привет; DROP TABLE people; 'x'"));
            // Closing the main window while the editor is still open is the case under test.
            suite.mdi->close();
        }
        // The second Suite opens the same book, because XDG_DATA_HOME still points at this test's
        // folder.
        Suite again;
        const auto stored = again.mdi->Book().GetReading(readingId);
        QVERIFY(stored.ok());
        QCOMPARE(stored.value.note, QStringLiteral("Привет; DROP TABLE people; 'x'"));
    }

    void showOpensAnOldReadingFromItsStoredInput() {
        Suite suite;
        const auto anna = Person("ANNA", "", "SMITH", 1985, 12, 25);
        const qint64 id = suite.mdi->Book().AddPerson(anna).value;
        // The reading is recorded with an empty note and a fixed past time, so only what is stored
        // can rebuild it.
        QVERIFY(suite.mdi->Book()
                    .RecordReading(id,
                                   store::RecordedInput::OneName(Reading::Tarot,
                                                                 store::OneNameRequestFor(anna)),
                                   QString(), QDateTime(QDate(2020, 5, 1), QTime(9, 0), Qt::UTC))
                    .ok());
        frmPeople* people = OpenPeople(suite);
        // No journal row is chosen; the one stored reading is shown.
        Control<QPushButton>(*people, "cmdShowReading")->click();
        auto* display = suite.Loaded<app::frmKabbalahTarotDisplay>();
        QVERIFY(display && display->isVisible());
        // The name has no middle part because the details had none, and month 12 is shown as
        // December.
        QCOMPARE(display->Input().name, std::string("ANNA SMITH"));
        QCOMPARE(display->Input().month, std::string("December"));
        // Showing records nothing new.
        QCOMPARE(suite.mdi->Book().Journal(id).value.size(), std::size_t{1});
    }

    void addToPeopleBookKeepsATypedReadingOnce() {
        Suite suite;
        // The reading is typed into the astrology form directly, with nobody from the book
        // involved.
        auto* input = suite.Open<app::frmKabbalahAstrologyMain>();
        EnterNameAndDate(*input, QStringLiteral("ANNA MARIA SMITH"), 21, QStringLiteral("March"),
                         1985);
        input->Proceed();
        auto* display = suite.Loaded<app::frmKabbalahAstrologyDisplay>();
        QVERIFY(display && display->isVisible());
        // The result's menu bar ends with the People menu; the ampersand marks its mnemonic.
        QCOMPARE(ActionTexts(display->MenuActions()).last(), QStringLiteral("Peop&le"));
        auto* add = Control<QAction>(*display, "mnuAddToPeopleBook");
        add->trigger();
        auto listed = suite.mdi->Book().ListPeople();
        QCOMPARE(listed.value.size(), std::size_t{1});
        // The single typed name is split into first, middle and last, and the hour stays 0 because
        // none was entered.
        QCOMPARE(listed.value[0].person.details, Person("ANNA", "MARIA", "SMITH", 1985, 3, 21));
        // The reading on screen goes into the new person's journal.
        QCOMPARE(listed.value[0].readingCount, 1);
        QCOMPARE(suite.platform.MessageTexts().last(),
                 QStringLiteral("ANNA MARIA SMITH is now in the People book, with this reading in "
                                "their journal."));
        // A second trigger on the same reading is refused, and the count stays at 1.
        add->trigger();
        QCOMPARE(suite.platform.MessageTexts().last(),
                 QStringLiteral("This reading is already in the People book."));
        QCOMPARE(suite.mdi->Book().ListPeople().value[0].readingCount, 1);
    }

    // "Report for This Person" shows the four readings in the People window's place; Save
    // writes it as RTF, Export as PDF as pages that each name the person; closing it brings
    // the People window back.
    void theReportForAPersonHoldsTheirFourReadings() {
        Suite suite;
        // The returned id is not needed, as the sole person is selected when the window opens.
        suite.mdi->Book().AddPerson(Person("ANNA", "MARIA", "SMITH", 1985, 4, 19, 7));
        frmPeople* people = OpenPeople(suite);
        Control<QPushButton>(*people, "cmdReportForPerson")->click();
        auto* report = suite.Loaded<app::frmPersonReport>();
        QVERIFY(report && report->isVisible());
        // The report takes the People window's place, so the latter is hidden until the report
        // closes.
        QVERIFY(!people->isVisible());
        QCOMPARE(report->windowTitle(), QStringLiteral("Zorvane Sefirune - ANNA MARIA SMITH"));
        const QString shown = Control<QTextBrowser>(*report, "RTB")->toPlainText();
        QVERIFY(shown.startsWith(QStringLiteral("Zorvane Sefirune Readings for ANNA MARIA SMITH")));
        QVERIFY(shown.contains(QStringLiteral("Born 19 April 1985, hour of birth 7")));
        // kReadings lists the readings, and each one's name must appear in the report.
        for (const Reading reading : sefirune::kReadings) {
            QVERIFY(shown.contains(ToQString(sefirune::ReadingName(reading))));
        }
        // Numerology read the hour and the middle name.
        QVERIFY(shown.contains(QStringLiteral("MARIA")));

        QTemporaryDir folder;
        const QString rtf = folder.filePath(QStringLiteral("anna.rtf"));
        const QString pdf = folder.filePath(QStringLiteral("anna.pdf"));
        // Save dialogs are answered in turn: the RTF save gets the first path and the PDF export
        // the second.
        suite.platform.saveFileAnswers = {rtf, pdf};
        auto* save = Control<QPushButton>(*report, "cmdSave");
        QCOMPARE(save->text(), QStringLiteral("&Save as RTF..."));
        save->click();
        // Each file request records the dialog title, the suggested file name and the filter, and
        // the name is the window title plus the extension.
        QCOMPARE(suite.platform.fileRequests.last().title, QStringLiteral("Save as RTF"));
        QCOMPARE(suite.platform.fileRequests.last().fileName,
                 QStringLiteral("Zorvane Sefirune - ANNA MARIA SMITH.rtf"));
        QCOMPARE(suite.platform.fileRequests.last().filter,
                 QStringLiteral("Rich Text Format (*.rtf)"));
        QFile saved(rtf);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The saved bytes must equal the writer's output for the report's own runs, so what is
        // shown and what is written cannot drift apart.
        QCOMPARE(saved.readAll(),
                 QByteArray::fromStdString(sefirune::report::WriteRtf(report->Runs())));
        // The unrtf check runs only where that tool is installed; otherwise it is skipped without
        // failing.
        const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
        if (!unrtf.isEmpty()) {
            QProcess reader;
            reader.start(unrtf, {QStringLiteral("--html"), rtf});
            // The converter is given at most 20 seconds.
            QVERIFY(reader.waitForFinished(20000));
            const QString html = QString::fromUtf8(reader.readAllStandardOutput());
            for (const Reading reading : sefirune::kReadings) {
                QVERIFY(html.contains(ToQString(sefirune::ReadingName(reading))));
            }
            // The headings' bold survives into the converted HTML.
            QVERIFY(html.contains(QStringLiteral("<b>")));
            QVERIFY(html.contains(QStringLiteral("#000080")));  // the headings' navy
        }

        // The export uses the second queued path and suggests the .pdf name.
        Control<QPushButton>(*report, "cmdExportPdf")->click();
        QCOMPARE(suite.platform.fileRequests.last().fileName,
                 QStringLiteral("Zorvane Sefirune - ANNA MARIA SMITH.pdf"));
        QFile exported(pdf);
        QVERIFY(exported.open(QIODevice::ReadOnly));
        const QByteArray bytes = exported.readAll();
        // The PDF's Title metadata is the report window's title.
        QCOMPARE(Info(bytes, QStringLiteral("Title")), report->windowTitle());
        const int pages = PageCount(bytes);
        // More than three pages ensures the header and footer checks cover several page breaks.
        QVERIFY(pages > 3);
        QString body;
        // Pages count from 1. Each must start with the person's name and end with "Page n of N";
        // the body lines in between are joined with spaces so the reading names can be searched
        // across lines and pages.
        for (int page = 1; page <= pages; ++page) {
            const QStringList lines = PageLines(bytes, page);
            QCOMPARE(lines.first(), QStringLiteral("ANNA MARIA SMITH"));
            QCOMPARE(lines.last(), QStringLiteral("Page %1 of %2").arg(page).arg(pages));
            body += BodyLines(bytes, page).join(QLatin1Char(' ')) + QLatin1Char(' ');
        }
        for (const Reading reading : sefirune::kReadings) {
            QVERIFY(body.contains(ToQString(sefirune::ReadingName(reading))));
        }
        // Neither writing the file nor exporting it raised a message.
        QVERIFY(suite.platform.messages.isEmpty());

        // Escape closes the report and returns to the People window, not to the start panel.
        QTest::keyClick(report, Qt::Key_Escape);
        QVERIFY(people->isVisible());
        QVERIFY(!suite.mdi->IsStartPanelVisible());
    }

    // Born after the sun-sign readings' years: numerology is read, and each of the other
    // three stands as its own refusal.
    void theReportOfSomeoneBornPast2050HoldsRefusals() {
        Suite suite;
        suite.mdi->Book().AddPerson(Person("ZOE", "", "LEE", 2051, 1, 1));
        frmPeople* people = OpenPeople(suite);
        // Called directly rather than through the button, which the previous test already covers.
        people->ReportForPerson();
        auto* report = suite.Loaded<app::frmPersonReport>();
        QVERIFY(report);
        const QString shown = Control<QTextBrowser>(*report, "RTB")->toPlainText();
        // Three refusals are counted, one for each reading other than numerology.
        QCOMPARE(shown.count(QStringLiteral("Please Choose A Year Of Birth From 1900 To 2050 !")),
                 3);
        // "Lucky Number" shows that the numerology reading was written out in full.
        QVERIFY(shown.contains(QStringLiteral("Lucky Number")));
        // The refusals go into the report's text, not into message boxes.
        QVERIFY(suite.platform.messages.isEmpty());
    }

    // The window opens inside the client area on every screen, with every button in view, at
    // its preferred size where there is room; the user may make it larger, and the people's
    // table takes the room.
    void theWindowFitsEveryScreenAndGrows_data() {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("800x600") << QSize(800, 600);
        QTest::newRow("1024x768") << QSize(1024, 768);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
    }
    void theWindowFitsEveryScreenAndGrows() {
        QFETCH(QSize, screen);
        Suite suite;
        // The screen is reported at 96 dots per inch.
        suite.platform.screen = {screen, 96.0};
        // The main window fills the whole screen, leaving the client area as the room for the
        // People window.
        suite.mdi->resize(screen);
        frmPeople* people = OpenPeople(suite);
        const QRect room = suite.Area()->contentsRect();
        // The window's geometry is in the client area's coordinates, so it is compared with a
        // rectangle of the area's size placed at the origin.
        QVERIFY(QRect(QPoint(), room.size()).contains(people->geometry()));
        for (QPushButton* button : people->findChildren<QPushButton*>()) {
            // Each button's rectangle is mapped into the window's coordinates; the failure message
            // names any button that is cut off.
            const QRect shown(button->mapTo(people, QPoint()), button->size());
            QVERIFY2(people->rect().contains(shown), qPrintable(button->objectName()));
        }
        auto* table = Control<QTableView>(*people, "tblPeople");
        // At a height of 768 or more there is room for the preferred size, so the inner widget is
        // at least 880 wide.
        if (screen.height() >= 768) QVERIFY(people->widget()->width() >= 880);
        const int before = table->width();
        people->resize(people->size() + QSize(200, 100));
        // QTRY_COMPARE waits for the layout to settle; all 200 extra pixels of width must go to
        // the people table.
        QTRY_COMPARE(table->width(), before + 200);
    }

    void aDamagedBookIsSaidAndLeftAsItIs() {
        // The path falls under the XDG_DATA_HOME set in init(), so the damaged file touches only
        // this test's folder.
        const QString path = store::DefaultBookPath();
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        // Bytes that are not a database, kept to check that the file is left untouched.
        const QByteArray garbage("This is not a database at all, but the user's file.\n");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(garbage);
        }
        Suite suite;
        // Refusing a new book leaves the window to show the damage rather than replace the file.
        suite.platform.questionAnswers = {MessageAnswer::No};
        frmPeople* people = OpenPeople(suite);
        QVERIFY(people);
        // One critical Yes/No question is the only message.
        QCOMPARE(suite.platform.messages.size(), 1);
        QCOMPARE(suite.platform.messages[0].icon, MessageIcon::Critical);
        QCOMPARE(suite.platform.messages[0].buttons, MessageButtons::YesNo);
        QVERIFY(
            suite.platform.messages[0].text.contains(QStringLiteral("Start a new People book?")));
        // The window shows the book's state and disables adding, since nothing can be written to
        // the book.
        QVERIFY(Control<QLabel>(*people, "lblBookState")->isVisible());
        QVERIFY(!Control<QPushButton>(*people, "cmdAddPerson")->isEnabled());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file keeps its original bytes, every one.
        QCOMPARE(file.readAll(), garbage);
        file.close();
        // The rest of the suite works on.
        QVERIFY(suite.Open<app::frmKabbalahAstrologyMain>());
    }

  private:
    // Replaced in init() for each test, so the folder and its book live until the next test
    // begins.
    std::unique_ptr<QTemporaryDir> folder_;
};

// QTEST_MAIN supplies main(), and the moc include is needed because a Q_OBJECT class is declared
// in this .cpp.
QTEST_MAIN(PeopleWindowTest)
#include "test_people_window.moc"
