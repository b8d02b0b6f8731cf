#pragma once
// Platform: every side effect a window of the suite may cause (message boxes, file and
// printer dialogs, the per-user settings store, the browser, the single-instance lock, the
// screen and the clock) behind one small interface. Windows receive it through their
// constructor; the program passes QtPlatform, the tests pass FakePlatform.
#include <QByteArray>
#include <QDateTime>
#include <QFlags>
#include <QSize>
#include <QString>
#include <QUrl>
#include <optional>

class QPrinter;
class QWidget;

namespace sefirune::platform {

// The caption of every message box.
inline constexpr char kApplicationTitle[] = "Zorvane Sefirune";
// The application name under which the per-user settings are stored.
inline constexpr char kApplicationName[] = "zorvane-sefirune";

enum class MessageIcon { Information, Critical };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

enum class FileDialogOption {
    OverwritePrompt = 0x1,  // ask before replacing an existing file (save)
    FileMustExist = 0x2,    // only existing files may be chosen (open)
    HideReadOnly = 0x4,     // no "open read-only" choice
};
Q_DECLARE_FLAGS(FileDialogOptions, FileDialogOption)

struct FileDialogRequest {
    QString title;
    QString filter;            // as the dialog shows it, e.g. "Rich Text Format (*.rtf)"
    QString defaultExtension;  // without the dot, e.g. "kab"
    FileDialogOptions options;
    // The folder the dialog starts in; empty leaves it to the desktop.
    QString folder;
    // The name a save dialog offers, in that folder; empty offers none.
    QString fileName;
};

// Size of the whole screen and its logical resolution, from which twips are worked out.
struct ScreenMetrics {
    QSize pixels;
    double logicalDpi = 96.0;
};

class Platform {
  public:
    virtual ~Platform() = default;

    // Holds the suite's "a modal window is open" state for as long as it lives: a message box,
    // a file or printer dialog, or a modal window of the suite's own (About).
    class ModalScope {
      public:
        explicit ModalScope(Platform& platform) : platform_(platform) { ++platform_.modalDepth_; }
        ~ModalScope() { --platform_.modalDepth_; }
        ModalScope(const ModalScope&) = delete;
        ModalScope& operator=(const ModalScope&) = delete;

      private:
        Platform& platform_;
    };

    // True while a modal window is open. Windows behind it ignore every action that reaches
    // them anyway (a screen reader or an automation tool can press their controls), so
    // nothing is unloaded or opened under a modal window's feet.
    bool IsModalOpen() const { return modalDepth_ > 0; }

    // A modal message box titled kApplicationTitle; returns the button pressed.
    MessageAnswer ShowMessage(QWidget* owner, const QString& text, MessageIcon icon,
                              MessageButtons buttons) {
        const ModalScope modal(*this);
        return DoShowMessage(owner, text, icon, buttons);
    }

    // File dialogs: the chosen path, or nothing when cancelled.
    std::optional<QString> ChooseOpenFile(QWidget* owner, const FileDialogRequest& request) {
        const ModalScope modal(*this);
        return DoChooseOpenFile(owner, request);
    }
    std::optional<QString> ChooseSaveFile(QWidget* owner, const FileDialogRequest& request) {
        const ModalScope modal(*this);
        return DoChooseSaveFile(owner, request);
    }

    // The printer dialog: sets up the printer (device, print range) and returns true, or
    // returns false when cancelled. It offers no page range; the selection is offered, and
    // preset, only when hasSelection; otherwise everything is preset. outputFile is the file
    // offered for printing to a file (the printer itself stays the user's default).
    bool ChoosePrinter(QWidget* owner, QPrinter& printer, bool hasSelection,
                       const QString& outputFile) {
        const ModalScope modal(*this);
        return DoChoosePrinter(owner, printer, hasSelection, outputFile);
    }

    // The user's documents folder, or the home folder when there is no documents folder.
    virtual QString DocumentsFolder() const = 0;

    // The per-user settings store of kApplicationName: raw bytes, all 256 values kept.
    virtual std::optional<QByteArray> ReadSetting(const QString& section,
                                                  const QByteArray& name) = 0;
    virtual void WriteSetting(const QString& section, const QByteArray& name,
                              const QByteArray& value) = 0;
    // The same store, for settings kept as readable text (any Unicode text) in a group of
    // their own: the folders the file dialogs start in.
    virtual std::optional<QString> ReadTextSetting(const QString& group, const QString& name) = 0;
    virtual void WriteTextSetting(const QString& group, const QString& name,
                                  const QString& value) = 0;

    // Hands the address to the user's browser; false when the desktop could not.
    virtual bool OpenWebAddress(const QUrl& address) = 0;

    // True while an earlier instance of the program runs for this user. The first call
    // takes the instance lock, which this process then holds until it ends.
    virtual bool IsAnotherInstanceRunning() = 0;

    virtual ScreenMetrics Screen() const = 0;
    virtual QDateTime Now() const = 0;

  protected:
    virtual MessageAnswer DoShowMessage(QWidget* owner, const QString& text, MessageIcon icon,
                                        MessageButtons buttons) = 0;
    virtual std::optional<QString> DoChooseOpenFile(QWidget* owner,
                                                    const FileDialogRequest& request) = 0;
    virtual std::optional<QString> DoChooseSaveFile(QWidget* owner,
                                                    const FileDialogRequest& request) = 0;
    virtual bool DoChoosePrinter(QWidget* owner, QPrinter& printer, bool hasSelection,
                                 const QString& outputFile) = 0;

  private:
    int modalDepth_ = 0;
};

}  // namespace sefirune::platform

Q_DECLARE_OPERATORS_FOR_FLAGS(sefirune::platform::FileDialogOptions)
