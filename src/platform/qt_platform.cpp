#include "platform/qt_platform.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLockFile>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>

namespace sefirune::platform {
namespace {

// Setting names are arbitrary bytes (they are stored scrambled). Percent-encoding turns them
// into plain ASCII that QSettings neither splits at '/' or backslash nor alters.
QString SettingKey(const QString& section, const QByteArray& name) {
    return section + QLatin1Char('/') + QString::fromLatin1(name.toPercentEncoding());
}

// Text settings are stored as QString values, which the INI file keeps as UTF-8 text.
QString TextSettingKey(const QString& group, const QString& name) {
    return SettingKey(group, name.toUtf8());
}

// Message texts may break lines with a lone carriage return; the label wants line feeds.
QString DisplayText(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// A dialog on the heap: its owner may go while it is open, and a dialog on the stack would
// then be deleted twice.
template <class Dialog>
class HeapDialog {
  public:
    explicit HeapDialog(Dialog* dialog) : dialog_(dialog) {}
    ~HeapDialog() { delete dialog_.data(); }
    HeapDialog(const HeapDialog&) = delete;
    HeapDialog& operator=(const HeapDialog&) = delete;

    Dialog* operator->() const { return dialog_.data(); }
    // The dialog's result, or nothing when it went with its owner while it was open.
    std::optional<int> Exec() {
        const int result = dialog_->exec();
        if (!dialog_) return std::nullopt;
        return result;
    }

  private:
    QPointer<Dialog> dialog_;
};

std::optional<QString> RunFileDialog(QWidget* owner, const FileDialogRequest& request,
                                     QFileDialog::AcceptMode mode) {
    HeapDialog dialog(new QFileDialog(owner, request.title, request.folder, request.filter));
    dialog->setAcceptMode(mode);
    dialog->setDefaultSuffix(request.defaultExtension);
    if (mode == QFileDialog::AcceptOpen) {
        dialog->setFileMode(request.options.testFlag(FileDialogOption::FileMustExist)
                                ? QFileDialog::ExistingFile
                                : QFileDialog::AnyFile);
        dialog->setOption(QFileDialog::ReadOnly, false);
    } else {
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->setOption(QFileDialog::DontConfirmOverwrite,
                          !request.options.testFlag(FileDialogOption::OverwritePrompt));
        if (!request.fileName.isEmpty()) dialog->selectFile(request.fileName);
    }
    if (dialog.Exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog->selectedFiles().constFirst();
}

}  // namespace

QtPlatform::Paths QtPlatform::DefaultPaths() {
    const QSettings userSettings(QSettings::IniFormat, QSettings::UserScope,
                                 QLatin1String(kApplicationName), QLatin1String(kApplicationName));
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty()) runtime = QDir::tempPath();
    return {userSettings.fileName(),
            runtime + QLatin1Char('/') + QLatin1String(kApplicationName) + QLatin1String(".lock")};
}

QtPlatform::QtPlatform() : QtPlatform(DefaultPaths()) {}

QtPlatform::QtPlatform(Paths paths) : paths_(std::move(paths)) {}

QtPlatform::~QtPlatform() = default;

MessageAnswer QtPlatform::DoShowMessage(QWidget* owner, const QString& text, MessageIcon icon,
                                        MessageButtons buttons) {
    HeapDialog box(new QMessageBox(
        icon == MessageIcon::Critical ? QMessageBox::Critical : QMessageBox::Information,
        QLatin1String(kApplicationTitle), DisplayText(text),
        buttons == MessageButtons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
        owner));
    box->setObjectName(QStringLiteral("MessageBox"));
    box->setTextFormat(Qt::PlainText);
    const auto pressed = box.Exec();
    if (buttons == MessageButtons::Ok) return MessageAnswer::Ok;
    return pressed == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

std::optional<QString> QtPlatform::DoChooseOpenFile(QWidget* owner,
                                                    const FileDialogRequest& request) {
    return RunFileDialog(owner, request, QFileDialog::AcceptOpen);
}

std::optional<QString> QtPlatform::DoChooseSaveFile(QWidget* owner,
                                                    const FileDialogRequest& request) {
    return RunFileDialog(owner, request, QFileDialog::AcceptSave);
}

bool QtPlatform::DoChoosePrinter(QWidget* owner, QPrinter& printer, bool hasSelection,
                                 const QString& outputFile) {
    HeapDialog dialog(new QPrintDialog(&printer, owner));
    dialog->setOption(QAbstractPrintDialog::PrintSelection, hasSelection);
    dialog->setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog->setPrintRange(hasSelection ? QAbstractPrintDialog::Selection
                                       : QAbstractPrintDialog::AllPages);
    // Giving the printer the file would make printing to a file the preset choice; the
    // dialog's own file box takes the name instead, and the user's default printer stays
    // chosen. (Without that box the dialog names the file after the printer's document.)
    if (!outputFile.isEmpty()) {
        if (auto* fileBox = dialog->findChild<QLineEdit*>(QStringLiteral("filename"))) {
            fileBox->setText(QDir::toNativeSeparators(outputFile));
        }
    }
    return dialog.Exec() == QDialog::Accepted;
}

std::optional<QByteArray> QtPlatform::ReadSetting(const QString& section, const QByteArray& name) {
    const QSettings settings(paths_.settingsFile, QSettings::IniFormat);
    const QVariant value = settings.value(SettingKey(section, name));
    if (!value.isValid()) return std::nullopt;
    return value.toByteArray();
}

void QtPlatform::WriteSetting(const QString& section, const QByteArray& name,
                              const QByteArray& value) {
    QSettings settings(paths_.settingsFile, QSettings::IniFormat);
    settings.setValue(SettingKey(section, name), value);
}

std::optional<QString> QtPlatform::ReadTextSetting(const QString& group, const QString& name) {
    const QSettings settings(paths_.settingsFile, QSettings::IniFormat);
    const QVariant value = settings.value(TextSettingKey(group, name));
    if (!value.isValid()) return std::nullopt;
    return value.toString();
}

void QtPlatform::WriteTextSetting(const QString& group, const QString& name, const QString& value) {
    QSettings settings(paths_.settingsFile, QSettings::IniFormat);
    settings.setValue(TextSettingKey(group, name), value);
}

QString QtPlatform::DocumentsFolder() const {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
    return QDir::homePath();
}

bool QtPlatform::OpenWebAddress(const QUrl& address) {
    return QDesktopServices::openUrl(address);
}

bool QtPlatform::IsAnotherInstanceRunning() {
    if (instanceLock_) return anotherInstance_;
    instanceLock_ = std::make_unique<QLockFile>(paths_.lockFile);
    // The lock is held for the whole run, however long; only a holder that has died
    // (QLockFile checks its process id) gives the lock up to the next start.
    instanceLock_->setStaleLockTime(0);
    if (!instanceLock_->tryLock(0)) {
        // A lock that cannot even be created (no runtime folder, no rights) proves
        // nothing about other instances, so it does not keep the user out.
        anotherInstance_ = instanceLock_->error() == QLockFile::LockFailedError;
    }
    return anotherInstance_;
}

ScreenMetrics QtPlatform::Screen() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    return {screen->geometry().size(), screen->logicalDotsPerInchX()};
}

QDateTime QtPlatform::Now() const {
    return QDateTime::currentDateTime();
}

}  // namespace sefirune::platform
