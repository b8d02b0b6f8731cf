#pragma once
// The file dialogs of the readings: their filters as the readings give them ("Rich Text Format
// | *.rtf ", a description and a pattern parted by a bar), turned into requests shown the way
// Qt's dialogs show filters; and the folders they start in.
//
// Each kind of file has a folder of its own, named by its extension: saved readings (.kab and
// .kat apart: a tarot reading is opened where tarot readings were saved), reports (.rtf),
// PDFs (.pdf, exported or printed to a file) and pictures (.png). A dialog starts in the
// folder where the user last chose a file of its kind, saving or opening, while that folder
// is still there, and in the documents folder otherwise. The folders are kept in the
// settings as plain text in a group of their own, so any folder name survives.
#include <QString>
#include <optional>

#include "platform/platform.h"

class QWidget;

namespace sefirune::app {

// Save: asks before replacing a file, offers no read-only choice.
platform::FileDialogRequest SaveDialogRequest(const QString& title, const QString& filter,
                                              const QString& defaultExtension);
// Open: only an existing file, no read-only choice.
platform::FileDialogRequest OpenDialogRequest(const QString& title, const QString& filter,
                                              const QString& defaultExtension);

// The settings group of the folders; each folder is named by its kind's extension.
inline constexpr char kFoldersGroup[] = "Folders";

// The folder a dialog for files with the extension starts in.
QString StartFolder(platform::Platform& platform, const QString& extension);
// Remembers the folder of file for the dialogs of files with the extension.
void RememberFolder(platform::Platform& platform, const QString& extension, const QString& file);

// The dialogs themselves: request starts in the folder of its default extension, and the
// folder of the file chosen is remembered for it, whatever then becomes of the file (a save
// that fails still went to the folder the user chose). Cancel remembers nothing.
std::optional<QString> ChooseOpenFile(platform::Platform& platform, QWidget* owner,
                                      platform::FileDialogRequest request);
std::optional<QString> ChooseSaveFile(platform::Platform& platform, QWidget* owner,
                                      platform::FileDialogRequest request);

// title as the name of a file, without extension: no character a desktop refuses in a file
// name (slashes, colons, control characters...), no leading or trailing dots or spaces, not
// longer than a file system takes with an extension added; "Report" when nothing is left.
QString FileNameFromTitle(const QString& title);

}  // namespace sefirune::app
