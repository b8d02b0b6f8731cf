#pragma once
// The one rule that keeps a modal window's caller alive: while a message box, a file or
// printer dialog or About is open, an action that reaches a control behind it (a screen
// reader or an automation tool can press any control) is ignored, as it is for a mouse or
// keyboard user. Nothing is unloaded, opened or closed under a modal window's feet.
class QWidget;

namespace sefirune::platform {
class Platform;
}

namespace sefirune::app {

// True when a modal window is open and the control is not on it.
bool IsBehindModalWindow(const QWidget* control, const platform::Platform& platform);

}  // namespace sefirune::app
