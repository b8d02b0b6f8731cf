#pragma once
// Helpers shared by the GUI tests: a main window on the scripted platform, any reading's
// windows it holds, and a way to answer a modal window from inside its event loop.
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/runes/frm_kabbalah_rune_display.h"
#include "app/runes/frm_kabbalah_rune_main.h"
#include "app/shell/frm_mdi.h"
#include "common/saved_reading.h"
#include "common/validation.h"
#include "platform/fake/fake_platform.h"
#include "platform/qtcore/text.h"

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

    Suite() {
        mdi = std::make_unique<frmMDI>(platform);
        mdi->resize(1024, 760);
        mdi->show();
        QApplication::setActiveWindow(mdi.get());
        (void)QTest::qWaitForWindowActive(mdi.get());
    }

    template <class W>
    W* Loaded() const {
        return qobject_cast<W*>(mdi->LoadedWindow(QLatin1String(W::kFormName)));
    }

    // Opens the reading of input window W from the main window; W's window, or null.
    template <class W>
    W* Open() {
        mdi->OpenReading(W::kReading);
        return Loaded<W>();
    }

    frmKabbalahRuneMain* OpenRunes() { return Open<frmKabbalahRuneMain>(); }

    QStringList MenuBarTexts() const {
        QStringList texts;
        for (const QAction* action : mdi->menuBar()->actions()) texts << action->text();
        return texts;
    }
};

// Menu entries' texts, a separator as "-".
inline QStringList ActionTexts(const QList<QAction*>& actions) {
    QStringList texts;
    for (const QAction* action : actions) texts << (action->isSeparator() ? "-" : action->text());
    return texts;
}

// Types a name and picks a date in an input window of one name and a date of birth.
template <class W>
void EnterNameAndDate(W& input, const QString& name, int day, const QString& month, int year) {
    input.txtName->setText(name);
    input.cboDate->setCurrentIndex(day - 1);
    input.cboMonth->setCurrentText(month);
    input.cboYear->setCurrentText(QString::number(year));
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
