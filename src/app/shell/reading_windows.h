#pragma once
// The readings whose windows this build carries, installed into the main window.

namespace sefirune::app {

class frmMDI;

void InstallReadingWindows(frmMDI& mainWindow);

}  // namespace sefirune::app
