// The Qt platform: settings that keep every byte and text settings that keep any text, the
// single-instance lock (including one left behind by a killed process), the message box it
// shows, the folder and file its dialogs start with and the user's documents folder.
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <iostream>
#include <thread>

#include "platform/qt_platform.h"
#include "test_support.h"

using sefirune::platform::MessageAnswer;
using sefirune::platform::MessageButtons;
using sefirune::platform::MessageIcon;
using sefirune::platform::QtPlatform;

// These declarations let the enums and QMessageBox's button type serve as QTest data columns.
Q_DECLARE_METATYPE(MessageButtons)
Q_DECLARE_METATYPE(MessageIcon)
Q_DECLARE_METATYPE(MessageAnswer)
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

namespace {

// When given this switch and a lock path, main() runs the process as a lock-holding helper instead
// of as the tests.
constexpr char kHoldLockArgument[] = "--hold-instance-lock";

// Bytes 0 to 255, in order.
QByteArray EveryByte() {
    QByteArray bytes;
    for (int b = 0; b < 256; ++b) bytes.append(static_cast<char>(b));
    return bytes;
}

// The helper process: takes the instance lock at the given path, says so, and waits to be
// killed.
// Sets an environment variable for as long as it lives.
class EnvironmentVariable {
  public:
    // Records whether the variable existed and its old value before overwriting it, so the
    // destructor can restore either state.
    EnvironmentVariable(const char* name, const QString& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value.toUtf8());
    }
    // Restores the old value, or removes the variable if it did not exist before.
    ~EnvironmentVariable() {
        if (had_) {
            qputenv(name_, old_);
        } else {
            qunsetenv(name_);
        }
    }
    // Copying is deleted so the restore happens once.
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

  private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

// The platform is given no settings file, only the lock path. It prints "locked" or "refused", and
// endl flushes the line so the parent's waitForReadyRead sees it. The two-minute sleep keeps the
// platform, and so the lock, alive until the parent kills the process.
int HoldLock(const QString& lockFile) {
    QtPlatform platform({QString(), lockFile});
    std::cout << (platform.IsAnotherInstanceRunning() ? "refused" : "locked") << std::endl;
    std::this_thread::sleep_for(std::chrono::minutes(2));
    return 0;
}

}  // namespace

class PlatformTest : public QObject {
    Q_OBJECT
  private:
    // One folder for the whole test object, so every test function shares the same settings and
    // lock files.
    QTemporaryDir dir_;
    // Settings file first, lock file second.
    QtPlatform::Paths Paths() const {
        return {dir_.filePath(QStringLiteral("settings.ini")),
                dir_.filePath(QStringLiteral("instance.lock"))};
    }

  private slots:
    void settingsKeepEveryByte_data() {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("value");
        // Covers every byte value as a value, name characters that settings files treat specially,
        // high bytes as a name, and an empty value.
        QTest::newRow("every byte value") << "Settings" << QByteArray("LastDate") << EveryByte();
        QTest::newRow("scrambled name and value")
            << "Settings" << QByteArray("\xa1\xb6\xc8\xc9\xa7\xb6\xc2\xbe\xc3\xb9\xba\xc7")
            << QByteArray("\x87\x85\x87\x89\x82\x85\x8b\x82\x85\x86\xa9\x86\x87\x8f\x85\x85");
        QTest::newRow("name with separators and escapes")
            << "Settings" << QByteArray("a/b\\c=d;e%f g\n#h") << QByteArray("x=y;z\r\n");
        QTest::newRow("name of every high byte")
            << "Settings" << EveryByte().mid(128) << QByteArray("v");
        QTest::newRow("empty value") << "Settings" << QByteArray("Empty") << QByteArray();
    }
    void settingsKeepEveryByte() {
        QFETCH(QString, section);
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, value);
        // Written by one instance and read by another.
        QtPlatform(Paths()).WriteSetting(section, name, value);
        // A fresh instance reads what the file holds, not a cache.
        const auto read = QtPlatform(Paths()).ReadSetting(section, name);
        // An empty value must still read back as present, not as missing.
        QVERIFY(read.has_value());
        QCOMPARE(*read, value);
    }

    void missingSettingIsNothing() {
        // A name never written in the shared file reads as nothing.
        QVERIFY(!QtPlatform(Paths()).ReadSetting(QStringLiteral("Settings"), "Absent"));
    }

    void settingsOfOneNameDoNotLeakIntoAnother() {
        QtPlatform platform(Paths());
        // QSettings treats a slash as a group separator, so "a/b" must not land on or overwrite
        // the key "a".
        platform.WriteSetting(QStringLiteral("Settings"), "a/b", "first");
        platform.WriteSetting(QStringLiteral("Settings"), "a", "second");
        QCOMPARE(platform.ReadSetting(QStringLiteral("Settings"), "a/b").value(), "first");
        QCOMPARE(platform.ReadSetting(QStringLiteral("Settings"), "a").value(), "second");
    }

    void secondHolderIsRefusedUntilTheFirstEnds() {
        // The first instance holds the lock for as long as it lives; destroying it with reset()
        // must release the lock.
        auto first = std::make_unique<QtPlatform>(Paths());
        QVERIFY(!first->IsAnotherInstanceRunning());
        QVERIFY(QtPlatform(Paths()).IsAnotherInstanceRunning());
        first.reset();
        QVERIFY(!QtPlatform(Paths()).IsAnotherInstanceRunning());
    }

    void lockOfAKilledProcessDoesNotBlock() {
        QProcess holder;
        // Starts this same test binary with the switch, so its main() runs HoldLock in a separate
        // process.
        holder.start(QCoreApplication::applicationFilePath(),
                     {QLatin1String(kHoldLockArgument), Paths().lockFile});
        QVERIFY(holder.waitForStarted());
        // Waits up to 10 seconds for the helper's first line.
        QVERIFY(holder.waitForReadyRead(10000));
        QCOMPARE(holder.readLine().trimmed(), QByteArray("locked"));

        // While the helper lives, its lock blocks this process.
        QVERIFY(QtPlatform(Paths()).IsAnotherInstanceRunning());

        holder.kill();  // SIGKILL: the lock file stays behind
        QVERIFY(holder.waitForFinished());
        // The file is still there but does not count as a running instance, so the lock is judged
        // by more than the file's existence.
        QVERIFY(QFile::exists(Paths().lockFile));
        QVERIFY(!QtPlatform(Paths()).IsAnotherInstanceRunning());
    }

    void unusableLockFolderDoesNotKeepTheUserOut() {
        // A lock file that cannot be created is not taken for another running instance.
        QtPlatform platform({QString(), QStringLiteral("/proc/no-such-folder/instance.lock")});
        QVERIFY(!platform.IsAnotherInstanceRunning());
    }

    void messageBoxShowsCaptionIconTextAndReturnsTheButton_data() {
        QTest::addColumn<MessageIcon>("icon");
        QTest::addColumn<MessageButtons>("buttons");
        QTest::addColumn<QMessageBox::StandardButton>("press");
        QTest::addColumn<MessageAnswer>("answer");
        QTest::newRow("information OK") << MessageIcon::Information << MessageButtons::Ok
                                        << QMessageBox::Ok << MessageAnswer::Ok;
        QTest::newRow("critical OK")
            << MessageIcon::Critical << MessageButtons::Ok << QMessageBox::Ok << MessageAnswer::Ok;
        // Yes/No questions use the Information icon, as the icon check below expects.
        QTest::newRow("question Yes") << MessageIcon::Information << MessageButtons::YesNo
                                      << QMessageBox::Yes << MessageAnswer::Yes;
        QTest::newRow("question No") << MessageIcon::Information << MessageButtons::YesNo
                                     << QMessageBox::No << MessageAnswer::No;
    }
    void messageBoxShowsCaptionIconTextAndReturnsTheButton() {
        QFETCH(MessageIcon, icon);
        QFETCH(MessageButtons, buttons);
        QFETCH(QMessageBox::StandardButton, press);
        QFETCH(MessageAnswer, answer);
        QString caption;
        QString shownText;
        QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons shownButtons;
        // The handler ignores any modal other than a message box; it records what the box shows
        // and presses the row's button.
        sefirune::test::WhenModalOpens([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box) return;
            caption = box->windowTitle();
            shownText = box->text();
            shownIcon = box->icon();
            shownButtons = box->standardButtons();
            box->button(press)->click();
        });
        // A carriage return in the text is shown as a newline.
        const auto result = QtPlatform(Paths()).ShowMessage(
            nullptr, QStringLiteral("first line\rsecond line"), icon, buttons);
        QCOMPARE(result, answer);
        QCOMPARE(caption, QStringLiteral("Zorvane Sefirune"));
        QCOMPARE(shownText, QStringLiteral("first line\nsecond line"));
        // Only Critical maps to the critical icon; every other case shows Information.
        QCOMPARE(shownIcon,
                 icon == MessageIcon::Critical ? QMessageBox::Critical : QMessageBox::Information);
        QCOMPARE(shownButtons, buttons == MessageButtons::Ok
                                   ? QMessageBox::StandardButtons(QMessageBox::Ok)
                                   : QMessageBox::Yes | QMessageBox::No);
    }

    // Folder names of any language come back as they went, and stay readable in the file.
    void textSettingsKeepAnyTextAsPlainText() {
        // A folder name with accented and CJK letters.
        const QString folder = QStringLiteral("/home/zoë/Lesungen für Zoë/日本");
        const QString group = QStringLiteral("Folders");
        QtPlatform(Paths()).WriteTextSetting(group, QStringLiteral("kat"), folder);
        // A byte setting goes into the same file, to check that both kinds can share it.
        QtPlatform(Paths()).WriteSetting(QStringLiteral("Settings"), "LastDate", EveryByte());
        QCOMPARE(QtPlatform(Paths()).ReadTextSetting(group, QStringLiteral("kat")).value_or(""),
                 folder);
        // A missing text key reads as nothing.
        QVERIFY(!QtPlatform(Paths()).ReadTextSetting(group, QStringLiteral("kab")));
        QCOMPARE(
            QtPlatform(Paths()).ReadSetting(QStringLiteral("Settings"), "LastDate").value_or(""),
            EveryByte());
        QFile file(Paths().settingsFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Read as UTF-8, the file must show the folder verbatim after "kat=" under [Folders], not
        // escaped.
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY2(text.contains(QStringLiteral("[Folders]\nkat=") + folder), qPrintable(text));
    }

    // The documents folder the desktop names, or the home folder once it is gone.
    void documentsFolderIsTheDesktopsOrHome() {
        // A temporary config home holds a user-dirs.dirs that names the documents folder.
        QTemporaryDir config;
        const QString documents = config.filePath(QStringLiteral("MyDocuments"));
        QVERIFY(QDir().mkpath(documents));
        QFile dirs(config.filePath(QStringLiteral("user-dirs.dirs")));
        QVERIFY(dirs.open(QIODevice::WriteOnly));
        // The line uses the desktop's XDG user-dirs format, with the path in quotes.
        dirs.write("XDG_DOCUMENTS_DIR=\"" + documents.toUtf8() + "\"\n");
        dirs.close();
        // Set only for this test; the destructor restores the variable when the test returns.
        const EnvironmentVariable configHome("XDG_CONFIG_HOME", config.path());
        QCOMPARE(QtPlatform(Paths()).DocumentsFolder(), documents);
        // Once the named folder is gone, the home folder is used instead.
        QVERIFY(QDir(documents).removeRecursively());
        QCOMPARE(QtPlatform(Paths()).DocumentsFolder(), QDir::homePath());
    }

    // The file dialog starts in the folder asked for.
    void fileDialogStartsInTheFolderAsked() {
        QTemporaryDir folder;
        // A folder name with a non-ASCII letter.
        const QString start = QDir(folder.path()).filePath(QStringLiteral("zoë"));
        QVERIFY(QDir().mkpath(start));
        QString shown;
        sefirune::test::WhenModalOpens([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (!dialog) return;
            // Records the folder the dialog opened in, then cancels, so ChooseSaveFile returns
            // nothing.
            shown = dialog->directory().absolutePath();
            dialog->reject();
        });
        const sefirune::platform::FileDialogRequest request{QStringLiteral("Save Picture"),
                                                            QStringLiteral("PNG Picture (*.png)"),
                                                            QStringLiteral("png"),
                                                            {},
                                                            start,
                                                            {}};
        QVERIFY(!QtPlatform(Paths()).ChooseSaveFile(nullptr, request));
        QCOMPARE(shown, start);
    }

    // The printer dialog offers the file asked for, and prints to it when the user picks
    // printing to a file.
    void printerDialogOffersTheFileAsked() {
        // The offered file name contains a non-ASCII letter.
        const QString offered = dir_.filePath(QStringLiteral("Report - ZOË.pdf"));
        QString shown;
        sefirune::test::WhenModalOpens([&](QWidget* modal) {
            auto* dialog = qobject_cast<QDialog*>(modal);
            // The print dialog's file box and printer list are found by their object names; other
            // modals are left alone.
            auto* fileBox = modal->findChild<QLineEdit*>(QStringLiteral("filename"));
            auto* printers = modal->findChild<QComboBox*>(QStringLiteral("printers"));
            if (!dialog || !fileBox || !printers) return;
            shown = fileBox->text();
            printers->setCurrentIndex(printers->count() - 1);  // print to a file
            dialog->accept();
        });
        QPrinter printer;
        QVERIFY(QtPlatform(Paths()).ChoosePrinter(nullptr, printer, false, offered));
        QCOMPARE(shown, offered);
        // Printing to a .pdf file switches the printer to PDF output.
        QCOMPARE(printer.outputFormat(), QPrinter::PdfFormat);
        QCOMPARE(printer.outputFileName(), offered);
    }
};

int main(int argc, char* argv[]) {
    // Exactly two arguments, with the switch first, run the helper; QCoreApplication suffices
    // because it shows no widgets.
    if (argc == 3 && qstrcmp(argv[1], kHoldLockArgument) == 0) {
        QCoreApplication application(argc, argv);
        return HoldLock(QString::fromLocal8Bit(argv[2]));
    }
    // The tests need QApplication, since they show message boxes and file and print dialogs.
    QApplication application(argc, argv);
    PlatformTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_platform.moc"
