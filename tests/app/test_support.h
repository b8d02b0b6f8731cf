#pragma once
// Helpers shared by the GUI tests: a main window on the scripted platform, any reading's
// windows it holds, and a way to answer a modal window from inside its event loop.
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>
#include <source_location>

#include "app/numerology/frm_kabbalah_numerology_display.h"
#include "app/numerology/frm_kabbalah_numerology_main.h"
#include "app/numerology/frm_kabbalah_numerology_save.h"
#include "app/runes/frm_kabbalah_rune_display.h"
#include "app/runes/frm_kabbalah_rune_main.h"
#include "app/shell/frm_mdi.h"
#include "common/saved_reading.h"
#include "common/validation.h"
#include "platform/fake/fake_platform.h"
#include "platform/qtcore/text.h"
#include "support/window_controls.h"

namespace sefirune::test {

using app::frmKabbalahRuneDisplay;
using app::frmKabbalahRuneMain;
using app::frmMDI;
using platform::FakePlatform;

// The input windows' messages, as the checks give them. (The core's and the tool's tests hold
// their texts to the letter.)
inline const QString kEmptyName = ToQString(kEmptyNameMessage);
inline const QString kDateOfBirth = ToQString(kDateOfBirthMessage);
inline const QString kDateOrMonth = ToQString(kDateOrMonthMessage);
inline const QString kDateOrMonthSpaced = ToQString(kDateOrMonthSpacedMessage);
inline const QString kCheckFile = ToQString(kCheckFileMessage);

// The Tree of Life diagram's colours: a sphere or line the reading lights, and the others.
inline const QColor kHighlight(236, 28, 210);
inline const QColor kBase(64, 64, 64);

// Windows go with deleteLater; this lets them go now.
inline void DeleteUnloadedWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct Suite {
    FakePlatform platform;
    std::unique_ptr<frmMDI> mdi;

    Suite() { Start(); }

    // Closes the program and starts it again over the same settings store.
    void Restart() {
        mdi.reset();
        DeleteUnloadedWindows();
        Start();
    }

    template <class W>
    W* Loaded() const {
        return app::Loaded<W>(*mdi);
    }

    // Opens the reading of input window W from the main window; W's window, or null.
    template <class W>
    W* Open() {
        mdi->OpenReading(W::kReading);
        return Loaded<W>();
    }

    frmKabbalahRuneMain* OpenRunes() { return Open<frmKabbalahRuneMain>(); }

    // The main window's client area, which holds the reading windows.
    QMdiArea* Area() const { return Control<QMdiArea>(*mdi, "mdiArea"); }

    QStringList MenuBarTexts() const {
        QStringList texts;
        for (const QAction* action : mdi->menuBar()->actions()) texts << action->text();
        return texts;
    }

  private:
    void Start() {
        mdi = std::make_unique<frmMDI>(platform);
        mdi->resize(1024, 760);
        mdi->show();
        QApplication::setActiveWindow(mdi.get());
        (void)QTest::qWaitForWindowActive(mdi.get());
    }
};

// The start panel's caption i (0 to 7, the readings' names at 3 to 6) and the button that
// opens reading i.
inline QLabel* StartCaption(const frmMDI& mdi, int i,
                            const std::source_location& caller = std::source_location::current()) {
    return Control<QLabel>(mdi, QStringLiteral("lblCaption(%1)").arg(i), caller);
}
inline QPushButton* ReadingButton(
    const frmMDI& mdi, int i,
    const std::source_location& caller = std::source_location::current()) {
    return Control<QPushButton>(mdi, QStringLiteral("cmdSelectOption(%1)").arg(i), caller);
}

// Menu entries' texts, a separator as "-".
inline QStringList ActionTexts(const QList<QAction*>& actions) {
    QStringList texts;
    for (const QAction* action : actions) texts << (action->isSeparator() ? "-" : action->text());
    return texts;
}

// The fields of "Your Details" in an input window of one name and a date of birth.
struct DetailFields {
    QLineEdit* name;   // txtName
    QComboBox* day;    // cboDate
    QComboBox* month;  // cboMonth
    QComboBox* year;   // cboYear
};
inline DetailFields YourDetails(const QWidget& input) {
    return {Control<QLineEdit>(input, "txtName"), Control<QComboBox>(input, "cboDate"),
            Control<QComboBox>(input, "cboMonth"), Control<QComboBox>(input, "cboYear")};
}

// Types a name and picks a date in an input window of one name and a date of birth.
inline void EnterNameAndDate(const QWidget& input, const QString& name, int day,
                             const QString& month, int year) {
    const DetailFields details = YourDetails(input);
    details.name->setText(name);
    details.day->setCurrentIndex(day - 1);
    details.month->setCurrentText(month);
    details.year->setCurrentText(QString::number(year));
}

// The numerology report of JOHN SMITH, from the input window through Print.
inline app::frmKabbalahNumerologySave* OpenNumerologyReport(Suite& suite) {
    auto* input = suite.Open<app::frmKabbalahNumerologyMain>();
    Control<QLineEdit>(*input, "txtFirstName")->setText(QStringLiteral("JOHN"));
    Control<QLineEdit>(*input, "txtLastName")->setText(QStringLiteral("SMITH"));
    input->GetInterpretation();
    suite.Loaded<app::frmKabbalahNumerologyDisplay>()->Print();
    return suite.Loaded<app::frmKabbalahNumerologySave>();
}

// Runs answer on the next modal window that opens (About, a message box), from inside its
// own event loop. Gives up after two seconds, so a window that never opens fails the test's
// own checks instead of hanging it.
inline void WhenModalOpens(std::function<void(QWidget*)> answer) {
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll,
                     [poll, answer = std::move(answer), tries = 0]() mutable {
                         QWidget* modal = QApplication::activeModalWidget();
                         if (!modal && ++tries < 400) return;
                         poll->stop();
                         poll->deleteLater();
                         if (modal) answer(modal);
                     });
    poll->start();
}

}  // namespace sefirune::test
