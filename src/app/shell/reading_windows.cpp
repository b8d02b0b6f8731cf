#include "app/shell/reading_windows.h"

#include "app/astrology/frm_kabbalah_astrology_main.h"
#include "app/numerology/frm_kabbalah_numerology_main.h"
#include "app/runes/frm_kabbalah_rune_main.h"
#include "app/shell/frm_mdi.h"
#include "app/tarot/frm_kabbalah_tarot_main.h"

namespace sefirune::app {

void InstallReadingWindows(frmMDI& mainWindow) {
    mainWindow.SetInputWindowFactory(Reading::Astrology, [](ReadingHost& host) {
        return new frmKabbalahAstrologyMain(host);
    });
    mainWindow.SetInputWindowFactory(Reading::Numerology, [](ReadingHost& host) {
        return new frmKabbalahNumerologyMain(host);
    });
    mainWindow.SetInputWindowFactory(
        Reading::Runes, [](ReadingHost& host) { return new frmKabbalahRuneMain(host); });
    mainWindow.SetInputWindowFactory(
        Reading::Tarot, [](ReadingHost& host) { return new frmKabbalahTarotMain(host); });
}

}  // namespace sefirune::app
