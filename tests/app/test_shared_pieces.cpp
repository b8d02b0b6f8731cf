// The pieces every input window shares: the name box, the date lists, web links, the update
// reminder and the placement rule.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include "app/common/controls.h"
#include "app/common/date_lists.h"
#include "app/common/description_box.h"
#include "app/common/geometry.h"
#include "app/common/link_label.h"
#include "app/common/name_box.h"
#include "app/common/one_line_label.h"
#include "app/common/tree_views.h"
#include "app/common/web_links.h"
#include "common/scramble.h"
#include "platform/fake/fake_platform.h"

using sefirune::WebPage;
using sefirune::platform::FakePlatform;
using sefirune::platform::MessageAnswer;
using sefirune::platform::MessageButtons;
using sefirune::platform::MessageIcon;
namespace app = sefirune::app;

// Registers WebPage and ValueWrap with Qt's meta-type system, which QTest::addColumn and QFETCH
// need before the enum types can be used as data columns.
Q_DECLARE_METATYPE(WebPage)
Q_DECLARE_METATYPE(sefirune::app::ValueWrap)

namespace {

// Handed to NameBoxFilter::Install; the name box tests check that every recorded message carries
// exactly this text, so the filter passes it through unchanged.
const QString kRefusal = QStringLiteral("Please Enter Only Alphabet !");

// Converts through std::string to sefirune::ScrambleText and wraps the result as bytes, giving the
// form the settings store holds; both the setting's name and the expected stored values are built
// with it.
QByteArray Scrambled(const QString& text) {
    return QByteArray::fromStdString(sefirune::ScrambleText(text.toStdString()));
}

// Key under which the reminder tests plant and read the reminder setting;
// reminderStoresNameAndDateScrambled checks that UpdateReminder writes under this same scrambled
// name.
const QByteArray kReminderName = Scrambled(QLatin1String(app::kReminderValueName));
const QString kSection = QStringLiteral("Settings");

QString StoredReminder(FakePlatform& platform) {
    const auto stored = platform.ReadSetting(kSection, kReminderName);
    if (!stored) return QStringLiteral("<none>");
    return QString::fromStdString(sefirune::UnscrambleText(stored->toStdString()));
}

// Types text key by key as a keyboard would, any character included (QTest::keyClicks only
// knows ASCII).
void Type(QWidget* box, const QString& text) {
    // The key code is the upper-cased character's code point and the event text is the character
    // itself, so the filter sees both; typing 'a' sends the key of 'A' with text "a", and a
    // non-ASCII character sends its own upper-case code point.
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, box, static_cast<Qt::Key>(c.toUpper().unicode()),
                            QString(c), Qt::NoModifier);
    }
}

// A window with a button, then the control under test, made in the window as the suite's
// windows make their controls: Tab from the button reaches it.
struct TabbedWindow {
    // Declared first because the button and layout below are built with &window as parent; members
    // are initialised in declaration order, and the window then owns both.
    QWidget window;
    QPushButton* before = new QPushButton(QStringLiteral("Before"), &window);
    QVBoxLayout* layout = new QVBoxLayout(&window);

    // The button is created before any control passed to Add, so the default focus chain, which
    // follows creation order, leads from the button to that control.
    TabbedWindow() { layout->addWidget(before); }
    template <class W>
    W* Add(W* control) {
        layout->addWidget(control);
        return control;
    }
    // Focus goes to the button only after the window is active, so the first Tab starts there; a
    // false result lets each test fail with QVERIFY rather than test keys against an inactive
    // window.
    bool Show() {
        window.show();
        QApplication::setActiveWindow(&window);
        if (!QTest::qWaitForWindowActive(&window)) return false;
        before->setFocus(Qt::OtherFocusReason);
        return true;
    }
};

// Records the focus frames the style is asked to draw, and for which widget.
class FocusFrameRecorder final : public QProxyStyle {
  public:
    // Filled inside drawPrimitive, which is const, hence the const_cast there; each entry pairs
    // the widget being painted with the rectangle asked for.
    QList<std::pair<const QWidget*, QRect>> frames;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        // Only focus-rectangle requests are recorded; every primitive still reaches the base
        // style, so painting itself is unchanged.
        if (element == PE_FrameFocusRect) {
            const_cast<FocusFrameRecorder*>(this)->frames.append({widget, option->rect});
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

// The value a fake platform's openedAddresses must equal after exactly one open of page: a
// one-element list holding the configured address as a URL.
QList<QUrl> Opened(WebPage page) {
    return {QUrl(QString::fromStdString(sefirune::WebPageAddress(page)))};
}

}  // namespace

// Each private slot is a test; a slot named X_data supplies the rows for X, which reads them with
// QFETCH, and QTEST_MAIN at the end runs them all.
class SharedPiecesTest : public QObject {
    Q_OBJECT
  private slots:
    // ---- the name box ----
    void typedKeysPassTheFilter_data() {
        // Per row: the text typed key by key, the text the box must then hold, and how many
        // refusal messages the platform must have recorded.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("boxText");
        QTest::addColumn<int>("refusals");
        // Lower case is turned into capitals, not refused, so no message is counted.
        QTest::newRow("lower case becomes capitals") << "anna"
                                                     << "ANNA" << 0;
        QTest::newRow("capitals stay") << "ZOE"
                                       << "ZOE" << 0;
        QTest::newRow("mixed case") << "aZbY"
                                    << "AZBY" << 0;
        // A blank is let through unchanged alongside letters.
        QTest::newRow("blank passes") << "ann marie"
                                      << "ANN MARIE" << 0;
        QTest::newRow("digit refused") << "a1"
                                       << "A" << 1;
        QTest::newRow("hyphen refused") << "jean-luc"
                                        << "JEANLUC" << 1;
        QTest::newRow("apostrophe refused") << "o'neil"
                                            << "ONEIL" << 1;
        // The six characters lying between 'Z' and 'a' in ASCII are each refused separately,
        // giving six messages and an empty box, so the filter checks two letter ranges rather than
        // one span from 'A' to 'z'.
        QTest::newRow("codes between the letter ranges") << "[\\]^_`"
                                                         << "" << 6;
        // '@' sits just below 'A' and '{' just above 'z'; both are refused while the four edge
        // letters pass, giving "AZAZ" and two messages.
        QTest::newRow("letters around the ranges' edges") << "@AZaz{"
                                                          << "AZAZ" << 2;
        // The last character lies outside both plain letter ranges, so only the first three
        // letters remain, capitalised, with one refusal.
        QTest::newRow("accented letter refused") << QString::fromUtf8("jos\xc3\xa9") << "JOS" << 1;
    }
    // Every row builds its own FakePlatform and box, so the message count holds only what this
    // row's typing caused.
    void typedKeysPassTheFilter() {
        QFETCH(QString, typed);
        QFETCH(QString, boxText);
        QFETCH(int, refusals);
        FakePlatform platform;
        QLineEdit box;
        app::NameBoxFilter::Install(&box, platform, kRefusal);
        Type(&box, typed);
        QCOMPARE(box.text(), boxText);
        QCOMPARE(platform.messages.size(), refusals);
        // Each refusal must be an Information box with only an Ok button.
        for (const auto& message : platform.messages) {
            QCOMPARE(message.text, kRefusal);
            QCOMPARE(message.icon, MessageIcon::Information);
            QCOMPARE(message.buttons, MessageButtons::Ok);
        }
    }

    // Trace: "abc" gives "ABC"; Backspace leaves "AB"; Left puts the caret between A and B; Delete
    // leaves "A"; Home moves to the start; "z" gives "ZA". Return must still emit returnPressed
    // once, and no editing key may be refused.
    void backspaceEnterAndEditingKeysWork() {
        FakePlatform platform;
        QLineEdit box;
        app::NameBoxFilter::Install(&box, platform, kRefusal);
        QSignalSpy enter(&box, &QLineEdit::returnPressed);
        QTest::keyClicks(&box, QStringLiteral("abc"));
        QTest::keyClick(&box, Qt::Key_Backspace);
        QTest::keyClick(&box, Qt::Key_Left);
        QTest::keyClick(&box, Qt::Key_Delete);
        QTest::keyClick(&box, Qt::Key_Home);
        QTest::keyClicks(&box, QStringLiteral("z"));
        QTest::keyClick(&box, Qt::Key_Return);
        QCOMPARE(box.text(), QStringLiteral("ZA"));
        QCOMPARE(enter.count(), 1);
        QVERIFY(platform.messages.isEmpty());
    }

    // With the whole text selected, a typed letter replaces the selection just as an ordinary
    // insert would, and still arrives as a capital.
    void capitalReplacesTheSelection() {
        FakePlatform platform;
        QLineEdit box;
        app::NameBoxFilter::Install(&box, platform, kRefusal);
        box.setText(QStringLiteral("OLD"));
        box.selectAll();
        QTest::keyClicks(&box, QStringLiteral("n"));
        QCOMPARE(box.text(), QStringLiteral("N"));
    }

    // Both Ctrl+V and paste() skip the key filter: lower case and punctuation arrive unchanged
    // with no message, yet the length cap still holds, so 70 pasted characters leave 60.
    void pastingBypassesTheFilterButNotTheCap() {
        FakePlatform platform;
        QLineEdit box;
        app::NameBoxFilter::Install(&box, platform, kRefusal);
        QGuiApplication::clipboard()->setText(QStringLiteral("o'neil-2"));
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box.text(), QStringLiteral("o'neil-2"));
        QVERIFY(platform.messages.isEmpty());

        box.clear();
        QGuiApplication::clipboard()->setText(QString(70, u'x'));
        box.paste();
        QCOMPARE(box.text(), QString(60, u'x'));
    }

    // Of 65 keys typed, the last five are dropped silently: the box stops at 60 capitals and no
    // refusal is shown for the overflow.
    void typingStopsAtSixtyCharacters() {
        FakePlatform platform;
        QLineEdit box;
        app::NameBoxFilter::Install(&box, platform, kRefusal);
        QTest::keyClicks(&box, QString(65, u'a'));
        QCOMPARE(box.text(), QString(60, u'A'));
        QVERIFY(platform.messages.isEmpty());
    }

    // ---- the date lists ----
    void dateListsHoldTheirItemsWithTheFirstSelected_data() {
        // Years run from 1900 to lastYear inclusive, so the count is lastYear - 1900 + 1: 2050
        // gives 151 and 2999 gives 1100.
        QTest::addColumn<int>("lastYear");
        QTest::addColumn<int>("years");
        QTest::newRow("astrology, tarot, runes") << 2050 << 151;
        QTest::newRow("numerology") << 2999 << 1100;
    }
    // Days are numbered 1 to 31 for every month, months use their English names, and each list
    // starts with its first item selected.
    void dateListsHoldTheirItemsWithTheFirstSelected() {
        QFETCH(int, lastYear);
        QFETCH(int, years);
        QComboBox day, month, year;
        app::FillDateLists(&day, &month, &year, lastYear);
        QCOMPARE(day.count(), 31);
        QCOMPARE(day.itemText(0), QStringLiteral("1"));
        QCOMPARE(day.itemText(8), QStringLiteral("9"));
        QCOMPARE(day.itemText(30), QStringLiteral("31"));
        QCOMPARE(month.count(), 12);
        QCOMPARE(month.itemText(0), QStringLiteral("January"));
        QCOMPARE(month.itemText(1), QStringLiteral("February"));
        QCOMPARE(month.itemText(11), QStringLiteral("December"));
        QCOMPARE(year.count(), years);
        QCOMPARE(year.itemText(0), QStringLiteral("1900"));
        QCOMPARE(year.itemText(years - 1), QString::number(lastYear));
        QCOMPARE(day.currentText(), QStringLiteral("1"));
        QCOMPARE(month.currentText(), QStringLiteral("January"));
        QCOMPARE(year.currentText(), QStringLiteral("1900"));

        // Items are chosen by their text; SelectedDate then returns zero-based indexes for day and
        // month but the year as the number its text reads, so day "29" gives 28 and "February"
        // gives 1.
        day.setCurrentText(QStringLiteral("29"));
        month.setCurrentText(QStringLiteral("February"));
        year.setCurrentText(QStringLiteral("1984"));
        const auto date = app::SelectedDate(&day, &month, &year);
        QCOMPARE(date.dayIndex, 28);
        QCOMPARE(date.monthIndex, 1);
        QCOMPARE(date.year, 1984);
    }

    // ---- web links ----
    void onlyWebAddressesReachTheBrowser_data() {
        // Per row: the address handed to OpenWebPage and whether the fake platform must then have
        // recorded it.
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        QTest::newRow("http") << "http://www.harlowen.example/" << true;
        QTest::newRow("https with path") << "https://help.harlowen.example/donate.html" << true;
        // The scheme is matched regardless of case.
        QTest::newRow("scheme in capitals") << "HTTPS://help.harlowen.example/" << true;
        // Any scheme other than http or https is refused and nothing reaches the platform.
        QTest::newRow("local file") << "file:///etc/passwd" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("mail") << "mailto:someone@harlowen.example" << false;
        QTest::newRow("program path") << "/usr/bin/xterm" << false;
        // An http address without a host, an empty string, and a string QUrl cannot parse are
        // refused as well.
        QTest::newRow("no host") << "http://" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("malformed") << "http://exa mple.com/" << false;
    }
    // When accepted, the recorded URL must equal QUrl(address), so the address is opened as given
    // and not rewritten.
    void onlyWebAddressesReachTheBrowser() {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        FakePlatform platform;
        app::OpenWebPage(platform, address.toStdString());
        QCOMPARE(platform.openedAddresses.size(), opened ? 1 : 0);
        if (opened) QCOMPARE(platform.openedAddresses[0], QUrl(address));
    }

    void pagesOpenTheirConfiguredAddresses_data() {
        // One row per WebPage value, so every configured page is covered.
        QTest::addColumn<WebPage>("page");
        QTest::newRow("home") << WebPage::Home;
        QTest::newRow("online help") << WebPage::OnlineHelp;
        QTest::newRow("download") << WebPage::Download;
        QTest::newRow("donation") << WebPage::Donation;
        QTest::newRow("branding offer") << WebPage::BrandingOffer;
    }
    void pagesOpenTheirConfiguredAddresses() {
        QFETCH(WebPage, page);
        FakePlatform platform;
        // The fake now reports the open as failed; the test still expects the address recorded
        // once and no message, so a failure is silent.
        platform.webAddressesOpen = false;  // a browser that fails is not reported
        app::OpenWebPage(platform, page);
        QCOMPARE(platform.openedAddresses.size(), 1);
        // Compared as a string against WebPageAddress(page), so each page opens its configured
        // address and nothing else.
        QCOMPARE(platform.openedAddresses[0].toString(),
                 QString::fromStdString(sefirune::WebPageAddress(page)));
        QVERIFY(platform.messages.isEmpty());
    }

    // ---- links ----
    void aLinkIsAnnouncedAsALinkToItsAddress() {
        FakePlatform platform;
        QWidget window;
        // Built with an object name, the visible text, the page it opens, the platform that opens
        // it and a parent.
        auto* link = new app::LinkLabel(QStringLiteral("Label1"), QStringLiteral("Visit us"),
                                        WebPage::OnlineHelp, platform, &window);
        // A screen reader must hear a link named by its text, described by its address, focusable,
        // with a press action.
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(link);
        QVERIFY(spoken);
        QCOMPARE(spoken->role(), QAccessible::Link);
        QCOMPARE(spoken->text(QAccessible::Name), QStringLiteral("Visit us"));
        QCOMPARE(spoken->text(QAccessible::Description),
                 QString::fromStdString(sefirune::WebPageAddress(WebPage::OnlineHelp)));
        QVERIFY(spoken->state().focusable);
        QAccessibleActionInterface* actions = spoken->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // Nothing opens on creation; only the press action opens the page, and exactly once.
        QVERIFY(platform.openedAddresses.isEmpty());
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(platform.openedAddresses, Opened(WebPage::OnlineHelp));
    }

    void tabReachesALinkAndItsKeysOpenIt_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("opens");
        // Return, Enter and Space open the link; other keys such as a letter or Escape open
        // nothing.
        QTest::newRow("Return") << int(Qt::Key_Return) << true;
        QTest::newRow("Enter") << int(Qt::Key_Enter) << true;
        QTest::newRow("Space") << int(Qt::Key_Space) << true;
        QTest::newRow("a letter") << int(Qt::Key_A) << false;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
    }
    void tabReachesALinkAndItsKeysOpenIt() {
        QFETCH(int, key);
        QFETCH(bool, opens);
        FakePlatform platform;
        // TabbedWindow puts a button before the link, so one Tab must move focus onto the link,
        // and accessibility must report it focused too.
        TabbedWindow tabbed;
        auto* link =
            tabbed.Add(new app::LinkLabel(QStringLiteral("Label14"), QStringLiteral("Forum"),
                                          WebPage::Home, platform, &tabbed.window));
        QVERIFY(tabbed.Show());
        // The key goes to whichever widget holds focus, which after Show is the button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), link);
        QVERIFY(QAccessible::queryAccessibleInterface(link)->state().focused);
        QTest::keyClick(link, static_cast<Qt::Key>(key));
        QCOMPARE(platform.openedAddresses, opens ? Opened(WebPage::Home) : QList<QUrl>());
    }

    void aLinkOpensNothingWhileAModalWindowIsOpen() {
        FakePlatform platform;
        app::LinkLabel link(QStringLiteral("Label1"), QStringLiteral("Visit us"), WebPage::Home,
                            platform, nullptr);
        bool pressed = false;
        // The fake platform calls duringMessage while ShowMessage is still in progress; the keys
        // and press action sent from here must open nothing.
        platform.duringMessage = [&](const sefirune::platform::RecordedMessage&) {
            pressed = true;
            QTest::keyClick(&link, Qt::Key_Return);
            QTest::keyClick(&link, Qt::Key_Space);
            QAccessible::queryAccessibleInterface(&link)->actionInterface()->doAction(
                QAccessibleActionInterface::pressAction());
        };
        platform.ShowMessage(nullptr, QStringLiteral("Busy"), MessageIcon::Information,
                             MessageButtons::Ok);
        // Confirms the callback ran, so the empty list below comes from the link refusing and not
        // from nothing being sent.
        QVERIFY(pressed);
        QVERIFY(platform.openedAddresses.isEmpty());
        // Once the message has closed the same key opens the page, so the link is blocked only
        // while the message is up.
        QTest::keyClick(&link, Qt::Key_Return);
        QCOMPARE(platform.openedAddresses, Opened(WebPage::Home));
    }

    // The style draws the focus frame, inside the link, only while the link has the focus.
    void aFocusedLinkHasTheStylesFocusFrame() {
        FakePlatform platform;
        TabbedWindow tabbed;
        auto* link =
            tabbed.Add(new app::LinkLabel(QStringLiteral("Label1"), QStringLiteral("Visit us"),
                                          WebPage::Home, platform, &tabbed.window));
        // Set on the link alone, so every recorded frame comes from painting the link.
        FocusFrameRecorder style;
        link->setStyle(&style);
        QVERIFY(tabbed.Show());
        (void)link->grab();
        QVERIFY(style.frames.isEmpty());
        link->setFocus(Qt::TabFocusReason);
        (void)link->grab();
        QCOMPARE(style.frames.size(), 1);
        QCOMPARE(style.frames[0].first, link);
        const QRect frame = style.frames[0].second;
        QVERIFY(!frame.isEmpty());
        // The inset rectangle is one pixel smaller on every side, so the frame must lie wholly
        // inside the link and not on its border; for a 100x20 link it must fit in the 98x18 area
        // starting at (1,1).
        QVERIFY2(link->rect().adjusted(1, 1, -1, -1).contains(frame),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(frame.x())
                                .arg(frame.y())
                                .arg(frame.width())
                                .arg(frame.height())));
        // The style is a local declared after tabbed and is destroyed first; restoring the default
        // style keeps the link from holding a destroyed style while it is torn down.
        link->setStyle(nullptr);
    }

    // ---- description boxes ----
    void aDescriptionBoxIsReadOnlyTextNamedByItsCaption() {
        TabbedWindow tabbed;
        auto* box =
            tabbed.Add(new app::DescriptionBox(QStringLiteral("txtAbout"), 4, &tabbed.window));
        auto* caption = new QLabel(QStringLiteral("About &You"), &tabbed.window);
        // LabelField ties the caption to the box, whose accessible name becomes the caption
        // without its access-key ampersand: "About &You" is heard as "About You".
        app::LabelField(caption, box);
        const QString text = QStringLiteral("First paragraph.\nSecond one.");
        box->SetText(text);
        QVERIFY(tabbed.Show());

        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(box);
        QVERIFY(spoken);
        // The box is reported as editable text yet marked read-only and not editable, and
        // multi-line.
        QCOMPARE(spoken->role(), QAccessible::EditableText);
        QCOMPARE(spoken->text(QAccessible::Name), QStringLiteral("About You"));
        QVERIFY(spoken->state().readOnly);
        QVERIFY(spoken->state().multiLine);
        QVERIFY(!spoken->state().editable);
        QAccessibleTextInterface* read = spoken->textInterface();
        QVERIFY(read);
        // The text interface returns the text exactly; "First paragraph.\n" is 17 characters, so
        // offsets 17 to 23 cover "Second".
        QCOMPARE(read->characterCount(), text.size());
        QCOMPARE(read->text(0, read->characterCount()), text);
        QCOMPARE(read->text(17, 23), QStringLiteral("Second"));
        // No unnamed part of the box (its viewport, its scroll bars' frames) to land on.
        QCOMPARE(spoken->childCount(), 0);
    }

    // A box's text, given before the box shows or while it shows over a text scrolled down,
    // is read from its start: the caret stands there and the box shows its first line.
    void aDescriptionBoxShowsItsTextFromTheStart() {
        TabbedWindow tabbed;
        auto* box =
            tabbed.Add(new app::DescriptionBox(QStringLiteral("txtAbout"), 2, &tabbed.window));
        // Forty lines, more than the box shows, so the box can be scrolled down.
        const QString longText = QStringLiteral("A line of the text.\n").repeated(40);
        box->SetText(longText);
        QVERIFY(tabbed.Show());
        // The text comes back as given, newlines included.
        QCOMPARE(box->toPlainText(), longText);
        QCOMPARE(box->textCursor().position(), 0);
        QCOMPARE(box->verticalScrollBar()->value(), 0);

        box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
        // Checks the scroll really moved, so the zero checked after the next SetText is a reset
        // and not the starting value.
        QVERIFY(box->verticalScrollBar()->value() > 0);
        const QString next = QStringLiteral("Another text.\n").repeated(40);
        box->SetText(next);
        QCOMPARE(box->toPlainText(), next);
        QCOMPARE(box->textCursor().position(), 0);
        QCOMPARE(box->verticalScrollBar()->value(), 0);
    }

    void focusInADescriptionBoxLandsOnTheNamedBox_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Tab") << "tab";
        QTest::newRow("click on the text") << "click";
    }
    void focusInADescriptionBoxLandsOnTheNamedBox() {
        QFETCH(QString, how);
        TabbedWindow tabbed;
        auto* box =
            tabbed.Add(new app::DescriptionBox(QStringLiteral("txtAbout"), 4, &tabbed.window));
        app::LabelField(new QLabel(QStringLiteral("About"), &tabbed.window), box);
        box->SetText(QStringLiteral("Some text to read."));
        QVERIFY(tabbed.Show());
        if (how == QLatin1String("tab")) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        } else {
            // Clicks at (5,5) of the viewport, the area where the text is drawn.
            QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        }
        // Both ways must put focus on the box itself, not on its viewport.
        QCOMPARE(QApplication::focusWidget(), box);
        // Asks the window's accessibility tree for its focused child, as a screen reader would,
        // and expects the box under its caption's name.
        QAccessibleInterface* focus =
            QAccessible::queryAccessibleInterface(&tabbed.window)->focusChild();
        QVERIFY(focus);
        QCOMPARE(focus->object(), box);
        QCOMPARE(focus->text(QAccessible::Name), QStringLiteral("About"));
        QVERIFY(focus->state().focused);
        // Tab leaves the box rather than typing into it.
        QTest::keyClick(box, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != box);
        // The text is unchanged after Tab, so the key was not typed into the box.
        QCOMPARE(box->toPlainText(), QStringLiteral("Some text to read."));
    }

    // ---- the update reminder ----
    void reminderAsksWhenDue_data() {
        // Per row: the stored setting, whether the question is asked, the answer the fake gives,
        // whether the download page opens, and whether the stored value becomes now.
        QTest::addColumn<QByteArray>("stored");  // scrambled setting, empty = missing
        QTest::addColumn<bool>("asked");
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<bool>("downloadOpened");
        QTest::addColumn<bool>("storesNow");
        // The same moment the test function sets as platform.now. The question is asked once the
        // stored day is 15 or more days away in either direction; 14 is not enough.
        const QDateTime now(QDate(2024, 6, 1), QTime(9, 30));
        const auto at = [](const QDateTime& when) { return Scrambled(when.toString(Qt::ISODate)); };
        // First run: nothing stored, nothing asked, but the current moment is stored.
        QTest::newRow("first run") << QByteArray() << false << MessageAnswer::No << false << true;
        QTest::newRow("14 days ago")
            << at(now.addDays(-14)) << false << MessageAnswer::No << false << false;
        QTest::newRow("15 days ago, Yes")
            << at(now.addDays(-15)) << true << MessageAnswer::Yes << true << true;
        QTest::newRow("15 days ago, No")
            << at(now.addDays(-15)) << true << MessageAnswer::No << false << true;
        QTest::newRow("14 days ahead")
            << at(now.addDays(14)) << false << MessageAnswer::No << false << false;
        QTest::newRow("15 days ahead (clock turned back)")
            << at(now.addDays(15)) << true << MessageAnswer::No << false << true;
        // Midnight of the day 14 days back is more than 14 full days earlier, yet not due, since
        // only calendar days are counted.
        QTest::newRow("only dates count: 14 days and a night ago")
            << at(QDateTime(now.date().addDays(-14), QTime(0, 0))) << false << MessageAnswer::No
            << false << false;
        // A minute before the end of the day 15 days back is less than 15 full days earlier, yet
        // due, for the same reason.
        QTest::newRow("only dates count: 15 days less a morning ago")
            << at(QDateTime(now.date().addDays(-15), QTime(23, 59))) << true << MessageAnswer::No
            << false << true;
        // A stored value that does not parse as a date counts as due.
        QTest::newRow("unreadable date counts as due")
            << Scrambled(QStringLiteral("yesterday-ish")) << true << MessageAnswer::No << false
            << true;
    }
    void reminderAsksWhenDue() {
        QFETCH(QByteArray, stored);
        QFETCH(bool, asked);
        QFETCH(MessageAnswer, answer);
        QFETCH(bool, downloadOpened);
        QFETCH(bool, storesNow);
        FakePlatform platform;
        platform.now = QDateTime(QDate(2024, 6, 1), QTime(9, 30));
        // A row's empty value means no setting is written; before records what is stored so
        // unchanged rows can be compared against it.
        if (!stored.isEmpty()) platform.WriteSetting(kSection, kReminderName, stored);
        const QString before = StoredReminder(platform);
        // The answer the fake returns to the reminder's question.
        platform.questionAnswers = {answer};

        app::UpdateReminder(platform, nullptr);

        QCOMPARE(platform.messages.size(), asked ? 1 : 0);
        if (asked) {
            // The text is compared exactly, including the \r between its two sentences, with an
            // Information icon and Yes and No buttons.
            QCOMPARE(platform.messages[0].text,
                     QStringLiteral("There maybe an update to this software available\r"
                                    "Do you want to check for an update?"));
            QCOMPARE(platform.messages[0].icon, MessageIcon::Information);
            QCOMPARE(platform.messages[0].buttons, MessageButtons::YesNo);
        }
        const QList<QUrl> download{
            QUrl(QString::fromStdString(sefirune::WebPageAddress(WebPage::Download)))};
        // Yes opens the download page once; No, or no question at all, opens nothing.
        QCOMPARE(platform.openedAddresses, downloadOpened ? download : QList<QUrl>());
        // When due, or on first run, the stored value becomes now in ISO form whatever the answer;
        // otherwise it keeps what was there before.
        QCOMPARE(StoredReminder(platform), storesNow ? platform.now.toString(Qt::ISODate) : before);

        // Whatever happened, the next load the same day asks nothing.
        app::UpdateReminder(platform, nullptr);
        // The count stays where the first call left it: a second call on the same day finds a
        // stored day too close to ask again.
        QCOMPARE(platform.messages.size(), asked ? 1 : 0);
    }

    // Starting from empty settings, one call writes exactly one entry, and both its name and its
    // value are stored scrambled.
    void reminderStoresNameAndDateScrambled() {
        FakePlatform platform;
        app::UpdateReminder(platform, nullptr);
        QCOMPARE(platform.settings.size(), std::size_t{1});
        // Settings are keyed by a (section, name) pair, checked here against kSection and the
        // scrambled reminder name.
        const auto& [key, value] = *platform.settings.begin();
        QCOMPARE(key.first, kSection);
        QCOMPARE(key.second, Scrambled(QLatin1String(app::kReminderValueName)));
        QCOMPARE(value, Scrambled(platform.now.toString(Qt::ISODate)));
    }

    // ---- geometry and naming ----
    void twipsFollowTheLogicalResolution_data() {
        // Pixels are twips times dpi over 1440, the twips in an inch: 120 twips give 8 at 96 dpi,
        // 12 at 144 and 10 at 120.
        QTest::addColumn<int>("twips");
        QTest::addColumn<double>("dpi");
        QTest::addColumn<int>("pixels");
        QTest::newRow("one inch at 96") << 1440 << 96.0 << 96;
        QTest::newRow("exit margin at 96") << 120 << 96.0 << 8;
        QTest::newRow("exit margin at 144") << 120 << 144.0 << 12;
        QTest::newRow("exit margin at 120") << 120 << 120.0 << 10;
    }
    void twipsFollowTheLogicalResolution() {
        QFETCH(int, twips);
        QFETCH(double, dpi);
        QFETCH(int, pixels);
        QCOMPARE(app::TwipsToPixels(twips, dpi), pixels);
    }

    // The window sits at the top and is centred by (screen - window) / 2 rounded down, never below
    // zero: 1920 and 600 give 660, 1281 and 600 give 340, and 500 and 600 give 0.
    void loadPositionCentresOnTheScreenAtTheTop_data() {
        QTest::addColumn<int>("screenWidth");
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<QPoint>("position");
        QTest::newRow("wide screen") << 1920 << 600 << QPoint(660, 0);
        QTest::newRow("odd difference rounds down") << 1281 << 600 << QPoint(340, 0);
        QTest::newRow("window wider than the screen") << 500 << 600 << QPoint(0, 0);
    }
    void loadPositionCentresOnTheScreenAtTheTop() {
        QFETCH(int, screenWidth);
        QFETCH(int, windowWidth);
        QFETCH(QPoint, position);
        // Screen height and dpi are fixed, and every row expects y at 0, so only the widths decide
        // these results.
        QCOMPARE(app::LoadPosition({QSize(screenWidth, 800), 96.0}, windowWidth), position);
    }

    void accessKeysAreNotSpoken_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("spoken");
        // A single ampersand marks the access key and is dropped, a doubled one becomes one
        // literal ampersand, and a lone trailing one is kept.
        QTest::newRow("leading") << "&Back"
                                 << "Back";
        QTest::newRow("inside") << "E&xit"
                                << "Exit";
        QTest::newRow("doubled ampersand") << "Salt && Pepper"
                                           << "Salt & Pepper";
        QTest::newRow("none") << "Name"
                              << "Name";
        QTest::newRow("trailing lone ampersand") << "Odd&"
                                                 << "Odd&";
    }
    void accessKeysAreNotSpoken() {
        QFETCH(QString, caption);
        QFETCH(QString, spoken);
        QCOMPARE(app::WithoutAccessKey(caption), spoken);
    }

    void captionLabelNamesItsField() {
        // LabelField makes the field the caption's buddy and names the field by the caption
        // without its ampersand.
        QLabel caption(QStringLiteral("&Year"));
        QComboBox field;
        app::LabelField(&caption, &field);
        QCOMPARE(caption.buddy(), &field);
        QCOMPARE(field.accessibleName(), QStringLiteral("Year"));
    }

    // Astrology's values wrap and can be selected; tarot's stay on one line and cannot, which
    // spares its first paint the measuring of every value as a document.
    void valueLabelsWrapAndSelectOnlyWhenAsked_data() {
        QTest::addColumn<app::ValueWrap>("wrap");
        QTest::addColumn<bool>("wraps");
        QTest::addColumn<bool>("selectable");
        // Wrapped turns on word wrap and mouse selection; OneLine turns on neither.
        QTest::newRow("wrapped") << app::ValueWrap::Wrapped << true << true;
        QTest::newRow("one line") << app::ValueWrap::OneLine << false << false;
    }

    void valueLabelsWrapAndSelectOnlyWhenAsked() {
        QFETCH(app::ValueWrap, wrap);
        QFETCH(bool, wraps);
        QFETCH(bool, selectable);
        QWidget parent;
        // Whatever the wrap mode, the label keeps the given object name, shows plain text and is
        // aligned top left.
        QLabel* value = app::ValueLabel(QStringLiteral("lblValue"), &parent, wrap);
        QCOMPARE(value->objectName(), QStringLiteral("lblValue"));
        QCOMPARE(value->textFormat(), Qt::PlainText);
        QCOMPARE(value->wordWrap(), wraps);
        QCOMPARE(value->textInteractionFlags().testFlag(Qt::TextSelectableByMouse), selectable);
        QCOMPARE(value->alignment(), Qt::AlignLeft | Qt::AlignTop);
    }

    // A sphere's cells: each caption over its value in the window's place, named after the
    // sphere and the attribute, made in the window's order (which screen readers follow).
    void sphereAttributesStandCaptionOverValueInTheWindowsOrder_data() {
        QTest::addColumn<bool>("valueFirst");
        QTest::newRow("value first") << true;
        QTest::newRow("caption first") << false;
    }

    void sphereAttributesStandCaptionOverValueInTheWindowsOrder() {
        QFETCH(bool, valueFirst);
        using A = sefirune::treeoflife::SphereAttribute;
        // Each cell gives an attribute, a row, a column and, for Keyword, a span of 2. The value
        // lands on grid row 2r+1 with its caption on row 2r above it: row 0 gives rows 0 and 1,
        // row 3 gives rows 6 and 7; the column carries over, and the span is 1 when none is given.
        static constexpr app::SphereCell kCells[] = {
            {A::Color, 0, 2},
            {A::Keyword, 3, 1, 2},
        };
        QWidget parent;
        auto* grid = new QGridLayout(&parent);
        // Value-initialised so every label pointer starts null; AddSphereAttributes fills only the
        // attributes it is given, and the metal check at the end relies on this.
        app::SphereView view{};
        // valueFirst decides whether each value label is created before its caption.
        app::AddSphereAttributes(view, grid, kCells, QStringLiteral("Two"), &parent,
                                 {app::ValueWrap::OneLine, std::nullopt, valueFirst});

        const struct {
            QLabel* value;
            const char* name;
            const char* caption;
            int row, column, span;
        } expected[] = {
            {view.color, "lblTwoColor", "Color ", 1, 2, 1},
            {view.keyword, "lblTwoKeyword", "Keyword", 7, 1, 2},
        };
        for (const auto& cell : expected) {
            QVERIFY2(cell.value, cell.name);
            QCOMPARE(cell.value->objectName(), QLatin1String(cell.name));
            auto* caption =
                parent.findChild<QLabel*>(QLatin1String(cell.name) + QStringLiteral("Caption"));
            QVERIFY2(caption, cell.name);
            QCOMPARE(caption->text(), QLatin1String(cell.caption));
            QCOMPARE(cell.value->accessibleName(), QLatin1String(cell.caption));
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(grid->indexOf(cell.value), &row, &column, &rowSpan, &columnSpan);
            QCOMPARE(row, cell.row);
            QCOMPARE(column, cell.column);
            QCOMPARE(columnSpan, cell.span);
            grid->getItemPosition(grid->indexOf(caption), &row, &column, &rowSpan, &columnSpan);
            QCOMPARE(row, cell.row - 1);
            QCOMPARE(column, cell.column);
            QCOMPARE(columnSpan, cell.span);
            // A parent's children are listed in creation order, so comparing indexes tells which
            // label was made first.
            const QObjectList& made = parent.children();
            QCOMPARE(made.indexOf(cell.value) < made.indexOf(caption), valueFirst);
        }
        // The attributes the window left out have no label.
        QCOMPARE(view.metal, nullptr);
    }

    // A one-line label measures its text once, and must come to what a plain label of the
    // same text, font and margins comes to, or the windows would move by a pixel. Labels it
    // does not measure itself (wrapped, rich text, an access key, empty) are in the table
    // too: they answer as the plain label does.
    void aOneLineLabelMeasuresAsAPlainLabel_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<int>("margin");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<int>("minimumWidth");
        // Per row: the text, the scale handed to app::Bold, the margin, word wrap and minimum
        // width, all applied alike to both labels.
        QTest::newRow("caption") << QStringLiteral("Position In Tree Of Life") << 1.0 << 0 << false
                                 << 0;
        QTest::newRow("trailing blank") << QStringLiteral("Color ") << 1.0 << 0 << false << 0;
        QTest::newRow("bold heading") << QStringLiteral("Tiphereth") << 1.15 << 0 << false << 0;
        QTest::newRow("margin") << QStringLiteral("Keyword") << 1.0 << 4 << false << 0;
        QTest::newRow("wider than its text") << QStringLiteral("Wood") << 1.0 << 0 << false << 180;
        QTest::newRow("non-Latin") << QStringLiteral("Ærø Ωmega") << 1.0 << 0 << false << 0;
        QTest::newRow("empty") << QString() << 1.0 << 0 << false << 0;
        QTest::newRow("access key") << QStringLiteral("&Year") << 1.0 << 0 << false << 0;
        QTest::newRow("rich text")
            << QStringLiteral("<b>Bold</b> and plain") << 1.0 << 0 << false << 0;
        QTest::newRow("wrapped") << QStringLiteral("Move Your Mouse Over The Sephiroths To Know")
                                 << 1.0 << 0 << true << 0;
    }

    void aOneLineLabelMeasuresAsAPlainLabel() {
        QFETCH(QString, text);
        QFETCH(qreal, scale);
        QFETCH(int, margin);
        QFETCH(bool, wrap);
        QFETCH(int, minimumWidth);
        QWidget parent;
        QComboBox field(&parent);
        app::OneLineLabel measured(text, &parent);
        QLabel plain(text, &parent);
        // Both labels get the same font, margin, wrap, minimum width, alignment and buddy; with a
        // buddy set, an ampersand in the text is taken as an access key.
        for (QLabel* label : {static_cast<QLabel*>(&measured), &plain}) {
            label->setFont(app::Bold(label->font(), scale));
            label->setMargin(margin);
            label->setWordWrap(wrap);
            label->setMinimumWidth(minimumWidth);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setBuddy(&field);
        }
        // The hints must match to the pixel, or layouts made of these labels would shift.
        QCOMPARE(measured.sizeHint(), plain.sizeHint());
        QCOMPARE(measured.minimumSizeHint(), plain.minimumSizeHint());
        // A new text is measured afresh.
        for (QLabel* label : {static_cast<QLabel*>(&measured), &plain})
            label->setText(text + QStringLiteral(" and more"));
        QCOMPARE(measured.sizeHint(), plain.sizeHint());
        QCOMPARE(measured.minimumSizeHint(), plain.minimumSizeHint());
    }

    // A band takes the focus, which would have it measure its text as a document at every
    // layout question; it answers instead as a plain label of its text, font and margins,
    // and answers again when its text changes.
    void aBandAnswersItsHeightAsAPlainLabel() {
        FakePlatform platform;
        QWidget parent;
        // HomeBusinessBand returns a link label that takes focus by Tab only.
        app::LinkLabel* band = app::HomeBusinessBand(platform, &parent);
        QCOMPARE(band->focusPolicy(), Qt::TabFocus);
        // Checked first with the band's own text and then with a new one, so a measurement kept
        // from the first text would fail.
        for (const QString& text : {band->text(), QStringLiteral("Visit us")}) {
            band->setText(text);
            // The plain label copies the band's font, margin and alignment and wraps, since the
            // band reports a height for width.
            QLabel plain(text);
            plain.setFont(band->font());
            plain.setMargin(band->margin());
            plain.setAlignment(band->alignment());
            plain.setWordWrap(true);
            QVERIFY(band->hasHeightForWidth());
            // Several widths from narrow to wide, so the band's height must follow the plain
            // label's wrapping at each.
            for (const int width : {180, 320, 700, 1200}) {
                QCOMPARE(band->heightForWidth(width), plain.heightForWidth(width));
            }
            QCOMPARE(band->minimumSizeHint(), plain.minimumSizeHint());
            QCOMPARE(band->sizeHint(), plain.sizeHint());
        }
    }
};

// QTEST_MAIN creates the application object the widgets need and runs every test slot; the moc
// include is needed because SharedPiecesTest is declared with Q_OBJECT in this source file.
QTEST_MAIN(SharedPiecesTest)
#include "test_shared_pieces.moc"
