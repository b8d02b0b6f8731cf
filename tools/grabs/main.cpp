// sefirune-grabs: pictures of the suite's windows, taken to show that a change to the code
// leaves everything a user sees as it was.
//
//   sefirune-grabs OUTDIR        every window in every state the window tests reach, one PNG
//                                per state, named for the state
//   sefirune-grabs --same A B    exit 0 when the two pictures have the same size and pixels,
//                                1 (and why, on stdout) when not, 2 when one cannot be read
//
// The windows run offscreen on the scripted platform, on a 1920x1080 screen at 96 dpi, with
// the clock and the settings the scripted platform fixes, so the same build makes the same
// pictures byte for byte. Each state is reached as the window tests reach it: through the
// windows' own actions, the mouse only where the state is the mouse's (a hovered sphere).
#include <QAbstractButton>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QPixmap>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <stdexcept>

#include "app/about/frm_about.h"
#include "app/astrology/frm_kabbalah_astrology_display.h"
#include "app/astrology/frm_kabbalah_astrology_main.h"
#include "app/astrology/frm_kabbalah_astrology_save.h"
#include "app/common/report_preview.h"
#include "app/common/report_window.h"
#include "app/common/tree_of_life_diagram.h"
#include "app/numerology/frm_kabbalah_numerology_display.h"
#include "app/numerology/frm_kabbalah_numerology_main.h"
#include "app/numerology/frm_kabbalah_numerology_save.h"
#include "app/shell/start_application.h"
#include "app/tarot/frm_kabbalah_tarot_display.h"
#include "app/tarot/frm_kabbalah_tarot_main.h"
#include "app/tarot/frm_kabbalah_tarot_save.h"
#include "test_support.h"

namespace {

using namespace sefirune::app;
using sefirune::platform::FakePlatform;
using sefirune::test::Control;
using sefirune::test::DeleteUnloadedWindows;
using sefirune::test::EnterNameAndDate;
using sefirune::test::WhenModalOpens;
using Panel = frmKabbalahAstrologyDisplay::Panel;

constexpr QSize kScreen(1920, 1080);
// The longest panel run is 28 ticks of 30 ms; a panel still moving after this is a fault.
constexpr int kPanelSettleMs = 5000;

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class T>
T* Must(T* window, const char* what) {
    if (!window) throw Failure(std::string(what) + " did not open");
    return window;
}

// The person a reading is of. The one-name readings take the first name.
struct Person {
    QString key;  // the pictures' names carry it
    QString first, middle, last;
    int day;
    QString month;
    int year;
    int hour;
};

// Three signs, so that different spheres, paths, cards and stones show; one numerology
// reading has a middle name, and the hours differ.
const Person kPeople[] = {
    {"anna-aries", "ANNA", "", "LEE", 19, "April", 1985, 0},
    {"zoe-capricorn", "ZOE", "MARIE", "QUINN", 1, "January", 1900, 13},
    {"pia-pisces", "PIA", "", "NOOR", 5, "March", 1990, 23},
};

// The main window as the user has it: 1920x1080 on a screen of that size. Made afresh for
// each reading, so that one reading's pictures do not hang on what another left behind.
// (The start panel lays itself out for the screen as the window is made, so the screen is
// set before, which the tests' Suite does not allow.)
struct Session {
    FakePlatform platform;
    std::unique_ptr<frmMDI> mdi;

    Session() {
        platform.screen = {kScreen, 96.0};
        mdi = std::make_unique<frmMDI>(platform);
        mdi->resize(kScreen);
        mdi->show();
        QApplication::setActiveWindow(mdi.get());
        if (!QTest::qWaitForWindowActive(mdi.get())) throw Failure("the main window is not active");
        ParkTheMouse();
    }
    ~Session() {
        mdi.reset();
        DeleteUnloadedWindows();
    }

    template <class W>
    W* Loaded() const {
        return sefirune::app::Loaded<W>(*mdi);
    }
    template <class W>
    W* Open() {
        ParkTheMouse();
        mdi->OpenReading(W::kReading);
        return Must(Loaded<W>(), W::staticMetaObject.className());
    }

    // The mouse in the main window's bottom right corner, where no reading window reaches,
    // so that no control shows itself hovered by chance.
    void ParkTheMouse() {
        QTest::mouseMove(mdi.get(), QPoint(kScreen.width() - 2, kScreen.height() - 2));
    }
};

// Lets whatever the last action queued run: layouts, deferred deletes, posted paints.
void Settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents();
        DeleteUnloadedWindows();
    }
}

class Grabber {
  public:
    explicit Grabber(QDir out) : out_(std::move(out)) {}

    void Take(QWidget* widget, const QString& name) {
        if (!taken_.insert(name).second) throw Failure("two states named " + name.toStdString());
        Settle();
        const QImage picture = widget->grab().toImage();
        if (picture.isNull()) throw Failure("nothing grabbed for " + name.toStdString());
        const QString path = out_.filePath(name + QStringLiteral(".png"));
        if (!picture.save(path, "PNG")) throw Failure("could not write " + path.toStdString());
    }

    // A state of the main window with whatever reading window stands in it.
    void TakeMain(const Session& session, const QString& name) { Take(session.mdi.get(), name); }

    // A report window, its preview scrolled a page at a time from the top to the end, so
    // that the whole report is seen: name-page1, name-page2, ...
    void TakeReport(const Session& session, ReportWindow& report, const QString& name) {
        QScrollBar* bar = Control<ReportPreview>(report, "RTB")->verticalScrollBar();
        Settle();
        int page = 1;
        for (int value = 0;; value += bar->pageStep(), ++page) {
            bar->setValue(value);
            TakeMain(session, name + "-page" + QString::number(page));
            if (bar->value() >= bar->maximum()) break;
        }
        bar->setValue(0);
    }

    int Count() const { return static_cast<int>(taken_.size()); }

  private:
    QDir out_;
    std::set<QString> taken_;
};

// The input window's fields as the person would fill them.
void Fill(OneNameInputWindow& input, const Person& person) {
    EnterNameAndDate(input, person.first, person.day, person.month, person.year);
}

// The ways back, seen for the first person of each reading: the result window again once its
// report closes, the input window once the result window goes Back, and the start panel once
// the input window exits.
template <class Display>
void WaysBack(Grabber& grabber, Session& session, const QString& reading, const QString& name,
              ReportWindow* report, Display& display, ReadingWindow& input) {
    if (report) {
        report->close();
        grabber.TakeMain(session, name + "-result-after-report");
    }
    display.Back();
    grabber.TakeMain(session, name + "-input-after-back");
    input.Unload();
    grabber.TakeMain(session, "start-panel-after-" + reading);
}

void StartPanelAndAbout(Grabber& grabber) {
    Session session;
    // The window icon comes once the first window has been painted; every picture has it.
    if (!QTest::qWaitFor([] { return !QApplication::windowIcon().isNull(); }, 5000)) {
        throw Failure("the window icon never came");
    }
    grabber.TakeMain(session, "start-panel");
    bool grabbed = false;
    WhenModalOpens([&](QWidget* modal) {
        if (auto* about = qobject_cast<frmAbout*>(modal)) {
            grabber.Take(about, "about");
            grabbed = true;
        }
        static_cast<QDialog*>(modal)->reject();
    });
    session.mdi->ShowAbout();
    if (!grabbed) throw Failure("About did not open");
    // The start panel once About has gone: the focus back where it was.
    grabber.TakeMain(session, "start-panel-after-about");
}

void Numerology(Grabber& grabber, const Person& person, bool first) {
    static const QString kTabs[] = {"1-lucky-number",           "2-lucky-color",
                                    "3-money-number",           "4-first-health-indication",
                                    "5-first-health-influence", "6-second-health-indication"};
    Session session;
    const QString name = "numerology-" + person.key;
    auto* input = session.Open<frmKabbalahNumerologyMain>();
    if (first) grabber.TakeMain(session, "numerology-input-empty");
    Control<QLineEdit>(*input, "txtFirstName")->setText(person.first);
    Control<QLineEdit>(*input, "txtMiddleName")->setText(person.middle);
    Control<QLineEdit>(*input, "txtLastName")->setText(person.last);
    Control<QComboBox>(*input, "cmbDate")->setCurrentIndex(person.day - 1);
    Control<QComboBox>(*input, "cmbMonth")->setCurrentText(person.month);
    Control<QComboBox>(*input, "cmbYear")->setCurrentText(QString::number(person.year));
    Control<QComboBox>(*input, "cboMHH")->setCurrentIndex(person.hour);
    grabber.TakeMain(session, name + "-input-filled");

    input->GetInterpretation();
    auto* display = Must(session.Loaded<frmKabbalahNumerologyDisplay>(), "numerology result");
    auto* tabs = Control<QTabBar>(*display, "TScript");
    if (tabs->count() != 6) throw Failure("numerology result without its six tabs");
    for (int tab = 0; tab < 6; ++tab) {
        tabs->setCurrentIndex(tab);
        grabber.TakeMain(session, name + "-result-tab" + kTabs[tab]);
    }
    tabs->setCurrentIndex(0);
    display->Print();
    auto* report = Must(session.Loaded<frmKabbalahNumerologySave>(), "numerology report");
    grabber.TakeReport(session, *report, name + "-report");
    if (first) WaysBack(grabber, session, "numerology", name, report, *display, *input);
}

void WaitForPanels(frmKabbalahAstrologyDisplay& display) {
    const auto settled = [&display] {
        for (const Panel panel : {Panel::SpherePanel, Panel::PathPanel, Panel::SunSignPanel}) {
            if (display.GrowTimer(panel)->isActive() || display.ShrinkTimer(panel)->isActive())
                return false;
        }
        return true;
    };
    if (!QTest::qWaitFor(settled, kPanelSettleMs)) throw Failure("astrology panels still moving");
}

void HoverSphere(TreeOfLifeDiagram& diagram, int sphere) {
    QTest::mouseMove(&diagram, diagram.SphereLabel(sphere)->geometry().center());
}

void Astrology(Grabber& grabber, const Person& person, bool first) {
    static const std::pair<Panel, const char*> kPanels[] = {{Panel::SpherePanel, "spheres"},
                                                            {Panel::PathPanel, "path"},
                                                            {Panel::SunSignPanel, "sun-sign"}};
    Session session;
    const QString name = "astrology-" + person.key;
    auto* input = session.Open<frmKabbalahAstrologyMain>();
    if (first) grabber.TakeMain(session, "astrology-input-empty");
    Fill(*input, person);
    grabber.TakeMain(session, name + "-input-filled");

    input->Proceed();
    auto* display = Must(session.Loaded<frmKabbalahAstrologyDisplay>(), "astrology result");
    grabber.TakeMain(session, name + "-result");
    for (const auto& [panel, panelName] : kPanels) {
        display->ExpandPanel(panel);
        WaitForPanels(*display);
        grabber.TakeMain(session, name + "-result-panel-" + panelName + "-open");
    }
    display->CollapsePanel(Panel::SunSignPanel);
    WaitForPanels(*display);
    HoverSphere(display->Diagram(), 5);
    grabber.TakeMain(session, name + "-result-hover-sphere5");

    session.ParkTheMouse();
    display->Print();
    auto* report = Must(session.Loaded<frmKabbalahAstrologySave>(), "astrology report");
    grabber.TakeReport(session, *report, name + "-report");
    if (first) WaysBack(grabber, session, "astrology", name, report, *display, *input);
}

void Tarot(Grabber& grabber, const Person& person, bool first) {
    static const char* const kTabs[] = {"1-spheres", "2-path", "3-sun-sign"};
    Session session;
    const QString name = "tarot-" + person.key;
    auto* input = session.Open<frmKabbalahTarotMain>();
    if (first) grabber.TakeMain(session, "tarot-input-empty");
    Fill(*input, person);
    grabber.TakeMain(session, name + "-input-filled");

    input->Proceed();
    auto* display = Must(session.Loaded<frmKabbalahTarotDisplay>(), "tarot result");
    if (Control<QTabWidget>(*display, "SSTab1")->count() != 3)
        throw Failure("tarot result without its three pages");
    for (int page = 0; page < 3; ++page) {
        Control<QTabWidget>(*display, "SSTab1")->setCurrentIndex(page);
        grabber.TakeMain(session, name + "-result-tab" + kTabs[page]);
    }
    // The third page is where the hovered sphere is described.
    HoverSphere(*(&display->Diagram()), 5);
    grabber.TakeMain(session, name + "-result-tab3-sun-sign-hover-sphere5");

    session.ParkTheMouse();
    Control<QTabWidget>(*display, "SSTab1")->setCurrentIndex(0);
    display->Print();
    auto* report = Must(session.Loaded<frmKabbalahTarotSave>(), "tarot report");
    grabber.TakeReport(session, *report, name + "-report");
    if (first) WaysBack(grabber, session, "tarot", name, report, *display, *input);
}

void Runes(Grabber& grabber, const Person& person, bool first) {
    Session session;
    const QString name = "runes-" + person.key;
    auto* input = session.Open<frmKabbalahRuneMain>();
    if (first) grabber.TakeMain(session, "runes-input-empty");
    Fill(*input, person);
    grabber.TakeMain(session, name + "-input-filled");
    input->Proceed();
    auto* display = Must(session.Loaded<frmKabbalahRuneDisplay>(), "runes result");
    grabber.TakeMain(session, name + "-result");
    if (first) WaysBack(grabber, session, "runes", name, nullptr, *display, *input);
}

int Grab(const QString& outDir) {
    if (!QDir().mkpath(outDir)) {
        std::fprintf(stderr, "sefirune-grabs: cannot make %s\n", qPrintable(outDir));
        return 2;
    }
    // A caret shown steadily, not blinking, so that no picture depends on the moment it
    // was taken.
    QApplication::setCursorFlashTime(0);
    IdentifyApplication(QStringLiteral(SEFIRUNE_APP_ID));
    Grabber grabber{QDir(outDir)};
    try {
        StartPanelAndAbout(grabber);
        bool first = true;
        for (const Person& person : kPeople) {
            Numerology(grabber, person, first);
            Astrology(grabber, person, first);
            Tarot(grabber, person, first);
            Runes(grabber, person, first);
            first = false;
        }
    } catch (const Failure& failure) {
        std::fprintf(stderr, "sefirune-grabs: %s\n", failure.what());
        return 1;
    }
    std::printf("%d grabs in %s\n", grabber.Count(), qPrintable(outDir));
    return 0;
}

// Pixels, not bytes: two encodings of one picture are the same picture.
int Same(const QString& a, const QString& b) {
    QImage first(a);
    QImage second(b);
    if (first.isNull() || second.isNull()) {
        std::printf("cannot read %s\n", qPrintable(first.isNull() ? a : b));
        return 2;
    }
    if (first.size() != second.size()) {
        std::printf("size %dx%d, was %dx%d\n", second.width(), second.height(), first.width(),
                    first.height());
        return 1;
    }
    first = first.convertToFormat(QImage::Format_ARGB32);
    second = second.convertToFormat(QImage::Format_ARGB32);
    long differing = 0;
    QRect box;
    for (int y = 0; y < first.height(); ++y) {
        const auto* one = reinterpret_cast<const QRgb*>(first.constScanLine(y));
        const auto* two = reinterpret_cast<const QRgb*>(second.constScanLine(y));
        for (int x = 0; x < first.width(); ++x) {
            if (one[x] == two[x]) continue;
            ++differing;
            box |= QRect(x, y, 1, 1);
        }
    }
    if (differing == 0) return 0;
    std::printf("%ld pixels differ, within %dx%d at %d,%d\n", differing, box.width(), box.height(),
                box.x(), box.y());
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc == 4 && std::string_view(argv[1]) == "--same") {
        return Same(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    if (argc != 2 || argv[1][0] == '-') {
        std::fprintf(stderr,
                     "Usage: sefirune-grabs OUTDIR\n       sefirune-grabs --same A.png B.png\n");
        return 2;
    }
    // Offscreen at one scale whatever the desktop says, so that two runs see one screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char* variable :
         {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
          "QT_FONT_DPI", "QT_ENABLE_HIGHDPI_SCALING", "QT_STYLE_OVERRIDE"}) {
        qunsetenv(variable);
    }
    const auto application = MakeApplication(argc, argv);
    return Grab(QString::fromLocal8Bit(argv[1]));
}
