#pragma once
// Naming helpers that give every control the name its window's definition uses, and the
// caption a screen reader announces.
#include <QString>

#include "platform/qtgui/suite_font.h"

class QLabel;
class QWidget;

namespace sefirune::app {

// The caption of the main window and of the About window: "Zorvane Sefirune v" and the
// suite's version (kSuiteCaption).
QString SuiteCaption();

// A caption as a screen reader speaks it: "E&xit" -> "Exit", "&&" -> "&".
QString WithoutAccessKey(const QString& caption);

// Sets the control's objectName and, from its caption, its accessible name.
void NameControl(QWidget* control, const QString& objectName, const QString& caption);

// Makes caption the label of field: the buddy that takes its access key and the accessible
// name a screen reader announces for the field.
void LabelField(QLabel* caption, QWidget* field);

}  // namespace sefirune::app
