// Thousands of seeded random user actions on the whole suite, from the main window: buttons
// and menu entries pressed (some straight through click() and trigger(), as a screen reader
// or an automation tool presses them, even while a modal window is open), keys and pastes in
// the name boxes, list entries, tabs, hovers, Enter and Escape, and the close boxes. Every
// dialog is answered at random. After each action the suite must still hold together.
//
// SEFIRUNE_RANDOM_SEED=<n> repeats a run; SEFIRUNE_RANDOM_ACTIONS=<n> changes its length.
#include <sys/stat.h>
#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QRandomGenerator>
#include <QTabBar>
#include <QTemporaryDir>
#include <QtTest>
#include <map>

#include "test_support.h"

using namespace sefirune::test;
namespace app = sefirune::app;
namespace platform = sefirune::platform;

namespace {

// Number of actions a run takes when SEFIRUNE_RANDOM_ACTIONS does not give another.
constexpr int kDefaultActions = 5000;

// Reads a whole number from the environment. When the variable is unset or not a number,
// qEnvironmentVariableIntValue leaves ok false and the fallback is returned. So "abc" gives the
// fallback, while "0" gives 0.
int EnvironmentNumber(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// A simulated user whose every choice comes from one QRandomGenerator, so a seed replays the same
// actions and dialog answers as long as the suite reacts the same way. It answers the fake
// platform's message, file and printer dialogs through callbacks, and a 2 ms timer deals with real
// popups and modal dialogs.
class RandomUser {
  public:
    // The odd open paths all live in the temporary folder, except one device path: a named pipe, a
    // file that does not exist, an upper-case extension, and a file of random bytes.
    RandomUser(Suite& suite, quint32 seed) : suite_(suite), random_(seed) {
        const QString fifo = dir_.filePath(QStringLiteral("pipe.kab"));
        ::mkfifo(QFile::encodeName(fifo).constData(), 0600);
        // The pipe's path is listed even when mkfifo fails; then it is just one more missing file.
        openPaths_ << fifo << dir_.filePath(QStringLiteral("missing.kat"))
                   << dir_.filePath(QStringLiteral("UPPER.KAB")) << QStringLiteral("/dev/zero.kat");
        QFile junk(dir_.filePath(QStringLiteral("junk.kat")));
        // The junk file's 9000 bytes come from random_, so they follow the seed too. It joins the
        // open paths only when it could be written.
        if (junk.open(QIODevice::WriteOnly)) {
            for (int i = 0; i < 9000; ++i) junk.putChar(static_cast<char>(random_.bounded(256)));
            openPaths_ << junk.fileName();
        }

        platform::FakePlatform& fake = suite_.platform;
        // Each callback runs while the fake platform shows its dialog: it first presses things
        // behind the dialog, then queues the answer the platform hands back. Only Yes/No messages
        // get an answer queued.
        fake.duringMessage = [this](const platform::RecordedMessage& message) {
            PressBehind();
            if (message.buttons == platform::MessageButtons::YesNo) {
                suite_.platform.questionAnswers.push_back(random_.bounded(2)
                                                              ? platform::MessageAnswer::Yes
                                                              : platform::MessageAnswer::No);
            }
        };
        // FileMustExist tells an open request from a save. The answer goes onto the queue of that
        // kind.
        fake.duringFileDialog = [this](const platform::FileDialogRequest& request) {
            PressBehind();
            const bool open = request.options.testFlag(platform::FileDialogOption::FileMustExist);
            (open ? suite_.platform.openFileAnswers : suite_.platform.saveFileAnswers)
                .push_back(FileAnswer(open, request.defaultExtension));
        };
        // Three outcomes, equally likely: cancelled (nullopt), all pages to out.pdf, or the
        // selection to part.pdf.
        fake.duringPrinterDialog = [this] {
            PressBehind();
            using Choice = platform::FakePlatform::PrinterChoice;
            switch (random_.bounded(3)) {
                case 0:
                    suite_.platform.printerAnswers.push_back(std::nullopt);
                    break;
                case 1:
                    suite_.platform.printerAnswers.push_back(
                        Choice{QPrinter::AllPages, dir_.filePath(QStringLiteral("out.pdf"))});
                    break;
                default:
                    suite_.platform.printerAnswers.push_back(
                        Choice{QPrinter::Selection, dir_.filePath(QStringLiteral("part.pdf"))});
            }
        };
        // About and the People window's dialogs run their own modal loops: press things behind
        // them, then close them. A button's menu of choices runs one too; it is left unchosen.
        modalWatch_.setInterval(2);
        // A popup is handled first. Half the time, when it is a QMenu with actions, one of them is
        // triggered; otherwise the popup is closed unchosen. With no popup, the active modal
        // QDialog, if any, is counted under its object name, pressed behind, then rejected.
        QObject::connect(&modalWatch_, &QTimer::timeout, [this] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                if (random_.bounded(2)) {
                    if (auto* menu = qobject_cast<QMenu*>(popup)) {
                        if (QAction* item = Pick(menu->actions())) {
                            lastAction = QStringLiteral("choose ") + item->objectName();
                            // The menu is closed before trigger(), so the popup is gone by the
                            // time the item's slot runs.
                            menu->close();
                            item->trigger();
                            return;
                        }
                    }
                }
                popup->close();
                return;
            }
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            ++dialogsOpened[dialog->objectName()];
            PressBehind();
            dialog->reject();
        });
        modalWatch_.start();
    }

    // Description of the latest top-level action, quoted in a failure message. Presses made behind
    // a modal leave it unchanged.
    QString lastAction;
    // Incremented once for each timer tick that found the dialog active and rejected it.
    std::map<QString, int> dialogsOpened;  // About, a person's details

    // One step. With the main window hidden, the only action is to show it again. Otherwise one of
    // fourteen equal outcomes picks the kind of action: buttons 3/14, menus 2/14, typing 2/14,
    // filling names 2/14, and one each for list, tab, hover, key and close box (11 falls to
    // default). Then one step in twenty waits 0 to 39 ms, so timers and queued events get to run.
    void Act() {
        if (!suite_.mdi->isVisible()) {
            // The suite was ended; the user starts it again.
            lastAction = QStringLiteral("start the suite again");
            suite_.mdi->show();
            return;
        }
        switch (random_.bounded(14)) {
            case 12:
            case 13:
                FillNames();
                break;
            case 0:
            case 1:
            case 2:
                ClickButton(false);
                break;
            case 3:
            case 4:
                TriggerMenuItem();
                break;
            case 5:
            case 6:
                TypeIntoNameBox();
                break;
            case 7:
                PickListEntry();
                break;
            case 8:
                SwitchTab();
                break;
            case 9:
                Hover();
                break;
            case 10:
                PressKey();
                break;
            default:
                CloseAWindow();
                break;
        }
        if (random_.bounded(20) == 0) QTest::qWait(static_cast<int>(random_.bounded(40)));
    }

  private:
    // Visible and enabled widgets of type W anywhere under the main window. findChildren searches
    // recursively, so the subwindows' controls are included.
    template <class W>
    QList<W*> Visible() const {
        QList<W*> found;
        for (W* widget : suite_.mdi->findChildren<W*>()) {
            if (widget->isVisible() && widget->isEnabled()) found << widget;
        }
        return found;
    }

    // Uniform pick from the list. It returns nullptr on an empty list, which every caller checks.
    template <class T>
    T* Pick(const QList<T*>& items) {
        return items.isEmpty() ? nullptr
                               : items[static_cast<qsizetype>(random_.bounded(items.size()))];
    }

    // A control pressed while a modal window is open: nothing may come of it.
    void PressBehind() {
        // nesting_ stops recursion: a press may open another fake dialog whose callback comes back
        // here, and that inner call returns at once.
        if (nesting_ > 0) return;
        ++nesting_;
        // Zero to two presses, each a button click or a menu item, with even odds.
        const int presses = static_cast<int>(random_.bounded(3));
        for (int i = 0; i < presses; ++i) {
            if (random_.bounded(2)) {
                ClickButton(true);
            } else {
                TriggerMenuItem();
            }
        }
        // One time in four the user closes a reading window, if one is shown, and then the main
        // window, as if ending the suite under the dialog.
        if (random_.bounded(4) == 0) {
            if (auto* window = Pick(Visible<app::ReadingWindow>())) window->close();
            suite_.mdi->close();
        }
        // A real modal window runs an event loop, which deletes what was unloaded meanwhile.
        DeleteUnloadedWindows();
        --nesting_;
    }

    // With behindModal true, lastAction keeps naming the top-level action that opened the modal.
    void ClickButton(bool behindModal) {
        auto* button = Pick(Visible<QAbstractButton>());
        if (!button) return;
        if (!behindModal) lastAction = QStringLiteral("click ") + button->objectName();
        button->click();
    }

    // Takes menu bar entries that have no submenu as they stand, plus the non-separator items one
    // level down in each submenu. Picking a disabled item ends the step with nothing done, so
    // disabled items lower the chance of a trigger.
    void TriggerMenuItem() {
        QList<QAction*> items;
        for (QAction* entry : suite_.mdi->menuBar()->actions()) {
            if (!entry->menu()) {
                items << entry;
                continue;
            }
            for (QAction* item : entry->menu()->actions()) {
                if (!item->isSeparator()) items << item;
            }
        }
        QAction* item = Pick(items);
        if (!item || !item->isEnabled()) return;
        // Inside PressBehind nesting_ is positive, so lastAction is left alone.
        if (nesting_ == 0) lastAction = QStringLiteral("trigger ") + item->objectName();
        item->trigger();
    }

    void TypeIntoNameBox() {
        auto* box = Pick(Visible<QLineEdit>());
        if (!box) return;
        lastAction = QStringLiteral("type into ") + box->objectName();
        // The focus moves to the box, so a later PressKey, which targets the focus widget, can
        // land there.
        box->setFocus();
        static const char kKeys[] = "abcxyzABCXYZ 019-'_[`{";
        const int count = 1 + static_cast<int>(random_.bounded(6));
        // Typing stops once the box is hidden, since a key may have closed its window.
        for (int i = 0; i < count && box->isVisible(); ++i) {
            switch (random_.bounded(8)) {
                case 0:
                    QTest::keyClick(box, Qt::Key_Backspace);
                    break;
                case 1:
                    QTest::keyClick(box, Qt::Key_Delete);
                    break;
                case 2: {
                    QString pasted;
                    // 0x20 + bounded(0x5f) gives codes 0x20 to 0x7e, so the paste is eight
                    // printable ASCII characters.
                    for (int j = 0; j < 8; ++j) pasted += QChar(0x20 + random_.bounded(0x5f));
                    QGuiApplication::clipboard()->setText(pasted);
                    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
                    break;
                }
                default:
                    // sizeof kKeys - 1 leaves out the terminating NUL, so the index runs over the
                    // 22 characters only.
                    QTest::keyClick(box,
                                    kKeys[random_.bounded(static_cast<quint32>(sizeof kKeys - 1))]);
            }
        }
    }

    // A user who types a proper name into every name box in sight.
    void FillNames() {
        // The list is taken once, up front. The loop stops at the first box that went hidden while
        // earlier boxes were being filled.
        const QList<QLineEdit*> boxes = Visible<QLineEdit>();
        if (boxes.isEmpty()) return;
        lastAction = QStringLiteral("fill the names");
        static const char* const kNames[] = {"anna", "john", "theo", "  mary"};
        for (QLineEdit* box : boxes) {
            if (!box->isVisible()) break;
            box->clear();
            QTest::keyClicks(box, QLatin1String(kNames[random_.bounded(4)]));
        }
    }

    void PickListEntry() {
        auto* list = Pick(Visible<QComboBox>());
        // QRandomGenerator::bounded needs a positive bound, hence the check for an empty list.
        if (!list || list->count() == 0) return;
        lastAction = QStringLiteral("pick in ") + list->objectName();
        list->setCurrentIndex(static_cast<int>(random_.bounded(list->count())));
    }

    void SwitchTab() {
        auto* tabs = Pick(Visible<QTabBar>());
        if (!tabs || tabs->count() == 0) return;
        lastAction = QStringLiteral("tab in ") + tabs->objectName();
        tabs->setCurrentIndex(static_cast<int>(random_.bounded(tabs->count())));
    }

    void Hover() {
        auto* widget = Pick(Visible<QWidget>());
        // Zero-size widgets are skipped for the same reason: bounded(0) is not a valid range.
        if (!widget || widget->width() <= 0 || widget->height() <= 0) return;
        lastAction = QStringLiteral("hover ") + widget->objectName();
        QTest::mouseMove(widget, QPoint(static_cast<int>(random_.bounded(widget->width())),
                                        static_cast<int>(random_.bounded(widget->height()))));
    }

    void PressKey() {
        // The key goes to whatever has focus. Without a visible focus widget the step does
        // nothing.
        QWidget* target = QApplication::focusWidget();
        if (!target || !target->isVisible()) return;
        static const Qt::Key kKeys[] = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Space};
        const Qt::Key key = kKeys[random_.bounded(4)];
        // %1 is the numeric value of the Qt::Key.
        lastAction = QStringLiteral("key %1 on ").arg(key) + target->objectName();
        QTest::keyClick(target, key);
    }

    void CloseAWindow() {
        auto* window = Pick(Visible<app::ReadingWindow>());
        if (!window) return;
        lastAction = QStringLiteral("close box of ") + window->objectName();
        // close() runs the window's close event, just as its close box would.
        window->close();
    }

    // Open dialogs draw from four outcomes and save dialogs from three: cancel; a bad path (an odd
    // open path, or a save into a folder that does not exist); saved0 to saved3 with the requested
    // extension, recorded when saving; and, for open only, a path saved earlier, or the last odd
    // path when nothing has been saved yet. Example: a save with extension "kab" and bounded(4)
    // giving 2 returns saved2.kab in the temporary folder.
    std::optional<QString> FileAnswer(bool open, const QString& extension) {
        switch (random_.bounded(open ? 4 : 3)) {
            case 0:
                return std::nullopt;
            case 1:
                return open ? openPaths_[static_cast<qsizetype>(random_.bounded(openPaths_.size()))]
                            : dir_.filePath(QStringLiteral("no/such/folder/x.") + extension);
            case 2: {
                const QString path =
                    dir_.filePath(QStringLiteral("saved%1.").arg(random_.bounded(4)) + extension);
                if (!open) savedPaths_ << path;
                return path;
            }
            default:
                return savedPaths_.isEmpty() ? openPaths_.constLast()
                                             : savedPaths_[static_cast<qsizetype>(
                                                   random_.bounded(savedPaths_.size()))];
        }
    }

    Suite& suite_;
    QRandomGenerator random_;
    QTemporaryDir dir_;
    QStringList openPaths_;
    QStringList savedPaths_;
    QTimer modalWatch_;
    // Depth of PressBehind calls; zero at top level.
    int nesting_ = 0;
};

// What must hold after every action; empty when it does.
QString BrokenRule(Suite& suite) {
    // The rules: no modal window left open; each subwindow name appears at most once; the main
    // window knows every subwindow by name; and while the main window is shown, the start panel is
    // up exactly when no subwindow is visible.
    if (suite.platform.IsModalOpen() || QApplication::activeModalWidget()) {
        return QStringLiteral("a modal window was left open");
    }
    std::map<QString, int> loaded;
    bool anyVisible = false;
    for (QMdiSubWindow* window : suite.Area()->subWindowList()) {
        // A name seen for the first time counts 1; a second subwindow with the same name counts 2
        // and fails.
        if (++loaded[window->objectName()] > 1) {
            return QStringLiteral("two windows ") + window->objectName();
        }
        if (!suite.mdi->LoadedWindow(window->objectName())) {
            return QStringLiteral("a window the main window does not know: ") +
                   window->objectName();
        }
        anyVisible = anyVisible || window->isVisible();
    }
    // Equal values are the broken cases: the panel and a window are both shown, or neither is.
    if (suite.mdi->isVisible() && suite.mdi->IsStartPanelVisible() == anyVisible) {
        return anyVisible ? QStringLiteral("the start panel covers an open window")
                          : QStringLiteral("no window and no start panel");
    }
    return {};
}

}  // namespace

class RandomActionsTest : public QObject {
    Q_OBJECT
  private slots:
    void thousandsOfRandomActionsKeepTheSuiteWhole() {
        // Without the variable, a random seed below 2^30 is drawn, so it fits the int that
        // EnvironmentNumber returns.
        const quint32 seed = static_cast<quint32>(
            EnvironmentNumber("SEFIRUNE_RANDOM_SEED",
                              static_cast<int>(QRandomGenerator::global()->bounded(1 << 30))));
        const int actions = EnvironmentNumber("SEFIRUNE_RANDOM_ACTIONS", kDefaultActions);
        // Said first, so that even a crash leaves the seed in the log.
        qInfo("seed %u (repeat with SEFIRUNE_RANDOM_SEED=%u)", seed, seed);
        Suite suite;
        RandomUser user(suite, seed);
        std::map<QString, int> shown;  // how often each window was up after an action
        for (int i = 0; i < actions; ++i) {
            user.Act();
            // Windows the action unloaded are deleted before the subwindow list is counted and
            // checked.
            DeleteUnloadedWindows();
            for (QMdiSubWindow* window : suite.Area()->subWindowList()) {
                if (window->isVisible()) ++shown[window->objectName()];
            }
            const QString broken = BrokenRule(suite);
            // The failure names the seed, the step index and the last action, so the run can be
            // repeated up to the failing step.
            QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("seed %1, action %2 (%3): %4")
                                                      .arg(seed)
                                                      .arg(i)
                                                      .arg(user.lastAction, broken)));
        }
        // Summary of the run: counts of fake dialogs, how often each window was up, and the real
        // dialogs rejected.
        qInfo("seed %u: %d actions, %lld messages, %lld file dialogs, %lld printer dialogs", seed,
              actions, static_cast<long long>(suite.platform.messages.size()),
              static_cast<long long>(suite.platform.fileRequests.size()),
              static_cast<long long>(suite.platform.printerSelectionOffered.size()));
        for (const auto& [name, count] : shown)
            qInfo("  %s up after %d actions", qPrintable(name), count);
        for (const auto& [name, count] : user.dialogsOpened) {
            qInfo("  dialog %s opened %d times", qPrintable(name), count);
        }
    }
};

QTEST_MAIN(RandomActionsTest)
#include "test_random_actions.moc"
