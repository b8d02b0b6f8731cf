#pragma once
// Naming helpers that give every control the name its window's definition uses, and the
// caption a screen reader announces.
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

namespace sefirune::app {

// The caption of the main window and of the About window: "Zorvane Sefirune v" and the
// suite's version.
QString SuiteCaption();

// The font family of every caption in the suite.
inline constexpr char kCaptionFontFamily[] = "Verdana";

// The caption font at a size: kCaptionFontFamily where it is installed, otherwise the
// desktop's own font. Asking for a family the machine lacks would make every window that
// shows text search all installed fonts for a stand-in, and land on the desktop's font anyway.
QFont CaptionFont(int pointSize);

// A caption as a screen reader speaks it: "E&xit" -> "Exit", "&&" -> "&".
QString WithoutAccessKey(const QString& caption);

// Sets the control's objectName and, from its caption, its accessible name.
void NameControl(QWidget* control, const QString& objectName, const QString& caption);

// Makes caption the label of field: the buddy that takes its access key and the accessible
// name a screen reader announces for the field.
void LabelField(QLabel* caption, QWidget* field);

}  // namespace sefirune::app
