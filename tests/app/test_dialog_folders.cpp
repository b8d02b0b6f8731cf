// Where the file dialogs start: the documents folder the first time, then the folder where the
// user last chose a file of the same kind (saving or opening), kept when the program starts
// again, whatever letters the folder's name has, and passed over once the folder is gone.
// And the file a report offers when it is printed to a file.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "app/astrology/frm_kabbalah_astrology_display.h"
#include "app/astrology/frm_kabbalah_astrology_main.h"
#include "app/astrology/frm_kabbalah_astrology_save.h"
#include "app/common/file_dialogs.h"
#include "app/numerology/frm_kabbalah_numerology_display.h"
#include "app/numerology/frm_kabbalah_numerology_main.h"
#include "app/numerology/frm_kabbalah_numerology_save.h"
#include "app/tarot/frm_kabbalah_tarot_display.h"
#include "app/tarot/frm_kabbalah_tarot_main.h"
#include "app/tarot/frm_kabbalah_tarot_save.h"
#include "common/saved_reading.h"
#include "test_support.h"

using namespace sefirune::test;
using sefirune::app::frmKabbalahAstrologyDisplay;
using sefirune::app::frmKabbalahAstrologyMain;
using sefirune::app::frmKabbalahAstrologySave;
using sefirune::app::frmKabbalahNumerologyDisplay;
using sefirune::app::frmKabbalahNumerologyMain;
using sefirune::app::frmKabbalahNumerologySave;
using sefirune::app::frmKabbalahTarotDisplay;
using sefirune::app::frmKabbalahTarotMain;
using sefirune::app::frmKabbalahTarotSave;
using sefirune::app::ReportWindow;

namespace {

// Every dialog of the suite that asks for a file.
enum class Dialog {
    OpenAstrology,        // the astrology input window's Open (.kab)
    SaveAstrology,        // the astrology report's Save (.kab)
    OpenTarot,            // the tarot input window's Open (.kat)
    SaveTarot,            // the tarot report's Save (.kat)
    SaveNumerology,       // the numerology report's Save (.rtf)
    ExportPdf,            // a report's Export as PDF...
    PrintToFile,          // a report's Print, printed to a file
    SavePicture,          // a result window's Save Picture...
    SavePictureForPrint,  // a result window's Save Picture for Print...
};

}  // namespace

Q_DECLARE_METATYPE(Dialog)

namespace {

// The report window of a reading asked for in a fresh input window.
ReportWindow* AstrologyReport(Suite& suite) {
    auto* input = suite.Open<frmKabbalahAstrologyMain>();
    EnterNameAndDate(*input, QStringLiteral("ANNA"), 21, QStringLiteral("March"), 1985);
    input->Proceed();
    suite.Loaded<frmKabbalahAstrologyDisplay>()->Print();
    return suite.Loaded<frmKabbalahAstrologySave>();
}

ReportWindow* TarotReport(Suite& suite) {
    auto* input = suite.Open<frmKabbalahTarotMain>();
    EnterNameAndDate(*input, QStringLiteral("ANNA"), 12, QStringLiteral("March"), 1980);
    input->Proceed();
    suite.Loaded<frmKabbalahTarotDisplay>()->Print();
    return suite.Loaded<frmKabbalahTarotSave>();
}

const QString kNoDialog = QStringLiteral("(no dialog came up)");

// A saved reading at path, for an Open to find.
void WriteSavedReading(const QString& path) {
    QFile file(path);
    if (file.exists() || !file.open(QIODevice::WriteOnly)) return;
    file.write(QByteArray::fromStdString(sefirune::SavedReadingBytes({"ANNA", 5, "May", 1980})));
}

// Brings up dialog in a freshly opened reading and answers it with answer (nothing: the user
// cancels). Returns the folder the dialog started in.
QString StartedIn(Suite& suite, Dialog dialog, const std::optional<QString>& answer) {
    auto& platform = suite.platform;
    const qsizetype asked = platform.fileRequests.size();
    switch (dialog) {
        case Dialog::OpenAstrology:
        case Dialog::OpenTarot: {
            if (answer) WriteSavedReading(*answer);
            QWidget* input = dialog == Dialog::OpenAstrology
                                 ? static_cast<QWidget*>(suite.Open<frmKabbalahAstrologyMain>())
                                 : suite.Open<frmKabbalahTarotMain>();
            platform.openFileAnswers = {answer};
            Control<QPushButton>(*input, "cmdOpen")->click();
            break;
        }
        case Dialog::SaveAstrology:
        case Dialog::SaveTarot:
        case Dialog::SaveNumerology:
        case Dialog::ExportPdf:
        case Dialog::PrintToFile: {
            ReportWindow* report = dialog == Dialog::SaveAstrology ? AstrologyReport(suite)
                                   : dialog == Dialog::SaveTarot   ? TarotReport(suite)
                                                                   : OpenNumerologyReport(suite);
            if (dialog == Dialog::PrintToFile) {
                const qsizetype offered = platform.printerFilesOffered.size();
                using Choice = sefirune::platform::FakePlatform::PrinterChoice;
                platform.printerAnswers = {
                    answer ? std::optional(Choice{QPrinter::AllPages, *answer}) : std::nullopt};
                Control<QPushButton>(*report, "cmdPrint")->click();
                if (platform.printerFilesOffered.size() == offered) return kNoDialog;
                return QFileInfo(platform.printerFilesOffered.last()).path();
            }
            platform.saveFileAnswers = {answer};
            Control<QPushButton>(*report, dialog == Dialog::ExportPdf ? "cmdExportPdf" : "cmdSave")
                ->click();
            break;
        }
        case Dialog::SavePicture:
        case Dialog::SavePictureForPrint: {
            auto* input = suite.OpenRunes();
            EnterNameAndDate(*input, QStringLiteral("ANNA"), 19, QStringLiteral("January"), 1985);
            input->Proceed();
            platform.saveFileAnswers = {answer};
            Control<QAction>(*suite.Loaded<frmKabbalahRuneDisplay>(), dialog == Dialog::SavePicture
                                                                          ? "mnuSavePicture"
                                                                          : "mnuSavePicturePrint")
                ->trigger();
            break;
        }
    }
    if (platform.fileRequests.size() == asked) return kNoDialog;
    return platform.fileRequests.last().folder;
}

// The folders of a test, made in a temporary folder that goes with it.
struct Folders {
    QTemporaryDir root;
    QString Make(const QString& name) const {
        QDir(root.path()).mkpath(name);
        return QDir(root.path()).filePath(name);
    }
};

}  // namespace

class DialogFoldersTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { DeleteUnloadedWindows(); }

    // Each dialog on its own: documents first; the folder of the file chosen next, also once
    // the program has started again; cancelling changes nothing; a folder that went is
    // passed over for documents.
    void eachDialogStartsWhereTheUserLastWent_data() {
        QTest::addColumn<Dialog>("dialog");
        QTest::addColumn<QString>("file");
        QTest::newRow("open astrology") << Dialog::OpenAstrology << "anna.kab";
        QTest::newRow("save astrology") << Dialog::SaveAstrology << "anna.kab";
        QTest::newRow("open tarot") << Dialog::OpenTarot << "anna.kat";
        QTest::newRow("save tarot") << Dialog::SaveTarot << "anna.kat";
        QTest::newRow("save numerology report") << Dialog::SaveNumerology << "john.rtf";
        QTest::newRow("export as PDF") << Dialog::ExportPdf << "john.pdf";
        QTest::newRow("print to file") << Dialog::PrintToFile << "john.pdf";
        QTest::newRow("save picture") << Dialog::SavePicture << "stone.png";
        QTest::newRow("save picture for print") << Dialog::SavePictureForPrint << "stone.png";
    }
    void eachDialogStartsWhereTheUserLastWent() {
        QFETCH(Dialog, dialog);
        QFETCH(QString, file);
        Folders folders;
        const QString chosen = folders.Make(QStringLiteral("zoë/Lesungen für Zoë"));
        Suite suite;
        const QString documents = suite.platform.DocumentsFolder();

        QCOMPARE(StartedIn(suite, dialog, std::nullopt), documents);
        QCOMPARE(StartedIn(suite, dialog, QDir(chosen).filePath(file)), documents);
        QVERIFY(QFile::exists(QDir(chosen).filePath(file)));
        QCOMPARE(StartedIn(suite, dialog, std::nullopt), chosen);
        QCOMPARE(StartedIn(suite, dialog, std::nullopt), chosen);

        suite.Restart();
        QCOMPARE(StartedIn(suite, dialog, std::nullopt), chosen);

        QVERIFY(QDir(chosen).removeRecursively());
        QCOMPARE(StartedIn(suite, dialog, std::nullopt), documents);
        suite.Restart();
        QCOMPARE(StartedIn(suite, dialog, std::nullopt), documents);
    }

    // Each kind of file keeps its own folder: a tarot reading opens where tarot readings were
    // saved, not where astrology readings were; a PDF printed to a file and one exported share
    // theirs.
    void eachKindOfFileKeepsItsOwnFolder() {
        Folders folders;
        const QString tarot = folders.Make(QStringLiteral("tarot"));
        const QString astrology = folders.Make(QStringLiteral("astrology"));
        const QString exported = folders.Make(QStringLiteral("exported"));
        const QString printed = folders.Make(QStringLiteral("printed"));
        Suite suite;
        const QString documents = suite.platform.DocumentsFolder();

        StartedIn(suite, Dialog::SaveTarot, QDir(tarot).filePath(QStringLiteral("anna.kat")));
        StartedIn(suite, Dialog::OpenAstrology,
                  QDir(astrology).filePath(QStringLiteral("anna.kab")));
        QCOMPARE(StartedIn(suite, Dialog::OpenTarot, std::nullopt), tarot);
        QCOMPARE(StartedIn(suite, Dialog::SaveAstrology, std::nullopt), astrology);
        for (const Dialog other : {Dialog::SaveNumerology, Dialog::ExportPdf, Dialog::PrintToFile,
                                   Dialog::SavePicture}) {
            QCOMPARE(StartedIn(suite, other, std::nullopt), documents);
        }

        StartedIn(suite, Dialog::ExportPdf, QDir(exported).filePath(QStringLiteral("a.pdf")));
        QCOMPARE(StartedIn(suite, Dialog::PrintToFile, std::nullopt), exported);
        StartedIn(suite, Dialog::PrintToFile, QDir(printed).filePath(QStringLiteral("b.pdf")));
        QCOMPARE(StartedIn(suite, Dialog::ExportPdf, std::nullopt), printed);
        QCOMPARE(StartedIn(suite, Dialog::SaveTarot, std::nullopt), tarot);
        QVERIFY(suite.platform.messages.isEmpty());
    }

    // A save that fails (here a file the user may not replace) still went to the folder the
    // user chose, and the next save starts there.
    void aFailedSaveKeepsTheFolderTheUserChose() {
        Folders folders;
        const QString chosen = folders.Make(QStringLiteral("reports"));
        const QString locked = QDir(chosen).filePath(QStringLiteral("locked.rtf"));
        {
            QFile file(locked);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner));
        Suite suite;
        StartedIn(suite, Dialog::SaveNumerology, locked);
        QCOMPARE(suite.platform.messages.size(), 1);
        QCOMPARE(suite.platform.messages[0].icon, sefirune::platform::MessageIcon::Critical);
        QCOMPARE(StartedIn(suite, Dialog::SaveNumerology, std::nullopt), chosen);
    }

    // Printing to a file offers the report's title (the title the exported PDF carries) as
    // the file's name, in the folder of the PDFs.
    void printingToAFileOffersTheReportsTitle_data() {
        QTest::addColumn<Dialog>("reading");  // the Save of the reading's report
        QTest::addColumn<QString>("person");
        QTest::newRow("numerology") << Dialog::SaveNumerology << "JOHN SMITH";
        QTest::newRow("astrology") << Dialog::SaveAstrology << "ANNA";
        QTest::newRow("tarot") << Dialog::SaveTarot << "ANNA";
    }
    void printingToAFileOffersTheReportsTitle() {
        QFETCH(Dialog, reading);
        QFETCH(QString, person);
        Folders folders;
        const QString pdfs = folders.Make(QStringLiteral("PDFs von Zoë"));
        Suite suite;
        ReportWindow* report = reading == Dialog::SaveNumerology  ? OpenNumerologyReport(suite)
                               : reading == Dialog::SaveAstrology ? AstrologyReport(suite)
                                                                  : TarotReport(suite);
        QVERIFY(report);
        const QString title = report->windowTitle() + QStringLiteral(" - ") + person;
        auto& platform = suite.platform;
        platform.printerAnswers = {std::nullopt};
        Control<QPushButton>(*report, "cmdPrint")->click();
        QCOMPARE(platform.printerFilesOffered,
                 QStringList{QDir(platform.DocumentsFolder()).filePath(title + ".pdf")});

        const QString exported = QDir(pdfs).filePath(QStringLiteral("exported.pdf"));
        platform.saveFileAnswers = {exported};
        Control<QPushButton>(*report, "cmdExportPdf")->click();
        QVERIFY(QFile::exists(exported));
        platform.printerAnswers = {std::nullopt};
        Control<QPushButton>(*report, "cmdPrint")->click();
        QCOMPARE(platform.printerFilesOffered.last(), QDir(pdfs).filePath(title + ".pdf"));
        QVERIFY(platform.messages.isEmpty());
    }

    void titlesBecomeFileNamesADesktopTakes_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        QTest::newRow("a plain title") << "Readings - ANNA SMITH"
                                       << "Readings - ANNA SMITH";
        QTest::newRow("letters of any language") << "Lesung – Zoë 日本"
                                                 << "Lesung – Zoë 日本";
        QTest::newRow("slashes") << "AC/DC\\X"
                                 << "AC_DC_X";
        QTest::newRow("refused punctuation") << "a:b*c?d\"e<f>g|h"
                                             << "a_b_c_d_e_f_g_h";
        QTest::newRow("control characters") << "a\x01"
                                               "b\x7f"
                                               "c"
                                            << "a_b_c";
        QTest::newRow("white space runs") << "  a \t\n b  "
                                          << "a b";
        QTest::newRow("leading dots hide a file") << ". .hidden"
                                                  << "hidden";
        QTest::newRow("trailing dots and spaces") << "Report. . "
                                                  << "Report";
        QTest::newRow("nothing left") << " . "
                                      << "Report";
        QTest::newRow("empty") << ""
                               << "Report";
        QTest::newRow("a letter beyond 16 bits") << "x\U0001D11E"
                                                 << "x\U0001D11E";
    }
    void titlesBecomeFileNamesADesktopTakes() {
        QFETCH(QString, title);
        QFETCH(QString, name);
        QCOMPARE(sefirune::app::FileNameFromTitle(title), name);
    }

    // A long title is cut short enough for a file system to take it with ".pdf" added, and
    // never inside a letter.
    void aLongTitleIsCutBetweenLetters() {
        for (const QString& letter : {QStringLiteral("a"), QStringLiteral("ë"),
                                      QStringLiteral("日"), QStringLiteral("\U0001D11E")}) {
            const QString name = sefirune::app::FileNameFromTitle(letter.repeated(300));
            const QByteArray bytes = (name + QStringLiteral(".pdf")).toUtf8();
            QVERIFY2(bytes.size() <= 255, qPrintable(letter));
            QVERIFY2(bytes.size() >= 150, qPrintable(letter));
            QCOMPARE(name, letter.repeated(name.size() / letter.size()));
        }
    }
};

QTEST_MAIN(DialogFoldersTest)
#include "test_dialog_folders.moc"
