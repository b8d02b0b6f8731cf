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
    QString filter;            // e.g. "Astrology Reading (*.kab)"
    QString defaultExtension;  // without the dot, e.g. "kab"
    FileDialogOptions options;
};

// Size of the whole screen and its logical resolution, from which twips are worked out.
struct ScreenMetrics {
    QSize pixels;
    double logicalDpi = 96.0;
};

class Platform {
  public:
    virtual ~Platform() = default;

    // A modal message box titled kApplicationTitle; returns the button pressed.
    virtual MessageAnswer ShowMessage(QWidget* owner, const QString& text, MessageIcon icon,
                                      MessageButtons buttons) = 0;

    // File dialogs: the chosen path, or nothing when cancelled.
    virtual std::optional<QString> ChooseOpenFile(QWidget* owner,
                                                  const FileDialogRequest& request) = 0;
    virtual std::optional<QString> ChooseSaveFile(QWidget* owner,
                                                  const FileDialogRequest& request) = 0;

    // The printer dialog: sets up the printer (device, print range) and returns true, or
    // returns false when cancelled. The selection range is offered only when hasSelection.
    virtual bool ChoosePrinter(QWidget* owner, QPrinter& printer, bool hasSelection) = 0;

    // The per-user settings store of kApplicationName: raw bytes, all 256 values kept.
    virtual std::optional<QByteArray> ReadSetting(const QString& section,
                                                  const QByteArray& name) = 0;
    virtual void WriteSetting(const QString& section, const QByteArray& name,
                              const QByteArray& value) = 0;

    // Hands the address to the user's browser; false when the desktop could not.
    virtual bool OpenWebAddress(const QUrl& address) = 0;

    // True while an earlier instance of the program runs for this user. The first call
    // takes the instance lock, which this process then holds until it ends.
    virtual bool IsAnotherInstanceRunning() = 0;

    virtual ScreenMetrics Screen() const = 0;
    virtual QDateTime Now() const = 0;
};

}  // namespace sefirune::platform

Q_DECLARE_OPERATORS_FOR_FLAGS(sefirune::platform::FileDialogOptions)
