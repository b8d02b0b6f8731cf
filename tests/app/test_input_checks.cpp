// The checks of the input windows of one name and a date of birth (astrology, tarot, runes), in
// their order: the name first, then each reading's own date checks. A refused input keeps its
// window and its fields and moves the focus as the check says; an accepted one shows the
// reading.
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <functional>

#include "app/astrology/frm_kabbalah_astrology_display.h"
#include "app/astrology/frm_kabbalah_astrology_main.h"
#include "app/tarot/frm_kabbalah_tarot_display.h"
#include "app/tarot/frm_kabbalah_tarot_main.h"
#include "test_support.h"

using namespace sefirune::test;
using sefirune::Reading;
using sefirune::ToQString;
using sefirune::app::frmKabbalahAstrologyDisplay;
using sefirune::app::frmKabbalahAstrologyMain;
using sefirune::app::frmKabbalahTarotDisplay;
using sefirune::app::frmKabbalahTarotMain;
using sefirune::platform::MessageButtons;
using sefirune::platform::MessageIcon;

Q_DECLARE_METATYPE(Reading)

namespace {

struct Entry {
    QString name;
    int day;
    QString month;
    int year;
    QString message;  // empty: the reading is shown
    QString shown;    // what the result window's first field then shows
};

const char* ReadingLabel(Reading reading) {
    switch (reading) {
        case Reading::Astrology:
            return "astrology";
        case Reading::Numerology:
            return "numerology";
        case Reading::Tarot:
            return "tarot";
        case Reading::Runes:
            return "runes";
    }
    return "";
}

// The result window's field that shows what the reading found, by its name or by its member.
template <class Result>
QLabel* FirstField(Result& display, const char* name) {
    return Control<QLabel>(display, name);
}
template <class Result>
QLabel* FirstField(Result& display, QLabel* Result::*field) {
    return display.*field;
}

// Enters the row into input window Input, presses its proceed button (named proceed), and
// checks what follows. turnTo brings the result window's field into view, as a user would,
// where it needs that.
template <class Input, class Result, class Field>
void ExpectCheckOutcome(const Entry& entry, const char* proceed, Field firstField,
                        const std::function<void(Result&)>& turnTo = {}) {
    Suite suite;
    auto* input = suite.Open<Input>();
    QVERIFY(input);
    EnterNameAndDate(*input, entry.name, entry.day, entry.month, entry.year);
    auto* yearList = Control<QComboBox>(*input, "cboYear");
    yearList->setFocus();

    Control<QPushButton>(*input, proceed)->click();

    auto* display = suite.Loaded<Result>();
    if (entry.message.isEmpty()) {
        QVERIFY(suite.platform.messages.isEmpty());
        QVERIFY(display);
        QVERIFY(display->isVisible());
        QVERIFY(!input->isVisible());
        if (turnTo) turnTo(*display);
        QCOMPARE(FirstField(*display, firstField)->text(), entry.shown);
        if constexpr (requires { display->Input(); }) {
            QCOMPARE(ToQString(display->Input().name), entry.name.trimmed());
        }
        return;
    }
    QCOMPARE(suite.platform.MessageTexts(), QStringList{entry.message});
    QCOMPARE(suite.platform.messages[0].icon, MessageIcon::Information);
    QCOMPARE(suite.platform.messages[0].buttons, MessageButtons::Ok);
    QVERIFY(!display);
    QVERIFY(input->isVisible());
    auto* nameBox = Control<QLineEdit>(*input, "txtName");
    QCOMPARE(nameBox->text(), entry.name);
    QCOMPARE(Control<QComboBox>(*input, "cboDate")->currentText(), QString::number(entry.day));
    QCOMPARE(QApplication::focusWidget(),
             entry.message == kEmptyName ? static_cast<QWidget*>(nameBox) : yearList);
}

}  // namespace

class InputChecksTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { DeleteUnloadedWindows(); }

    void checksComeInTheirOrder_data() {
        QTest::addColumn<Reading>("reading");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");  // the sign, the path's card, the rune stone
        const auto row = [](const char* label, Reading reading, const char* name, int day,
                            const char* month, int year, const QString& message,
                            const char* shown = "") {
            QTest::addRow("%s: %s", ReadingLabel(reading), label)
                << reading << QString(name) << day << QString(month) << year << message
                << QString(shown);
        };
        const Reading A = Reading::Astrology, T = Reading::Tarot, R = Reading::Runes;

        // Astrology and runes alike: the name, then impossible days ("Date of Birth"), then
        // 29 February of a common year ("Date Or Month!").
        for (const Reading reading : {A, R}) {
            row("empty name", reading, "", 21, "March", 1975, kEmptyName);
            row("empty name before a bad date", reading, "", 30, "February", 1975, kEmptyName);
            row("30 February", reading, "ANNA", 30, "February", 1976, kDateOfBirth);
            row("31 February", reading, "ANNA", 31, "February", 1976, kDateOfBirth);
            row("31 April", reading, "ANNA", 31, "April", 1975, kDateOfBirth);
            row("31 June", reading, "ANNA", 31, "June", 1975, kDateOfBirth);
            row("31 September", reading, "ANNA", 31, "September", 1975, kDateOfBirth);
            row("31 November", reading, "ANNA", 31, "November", 1975, kDateOfBirth);
            row("29 February 1999", reading, "ANNA", 29, "February", 1999, kDateOrMonth);
        }
        // The sign each accepted date shows.
        row("29 February 2000", A, "ANNA", 29, "February", 2000, "", "Pisces");
        row("29 February 1900, a leap year here", A, "ANNA", 29, "February", 1900, "", "Pisces");
        row("a name of blanks passes", A, "   ", 31, "December", 2050, "", "Capricorn");

        // Tarot: the name, then February by the leap rule ("Date Or Month!"), then the 31st of a
        // 30-day month ("Date Or Month !").
        row("empty name", T, "", 12, "March", 1980, kEmptyName);
        row("empty name before a bad date", T, "", 31, "April", 1980, kEmptyName);
        row("29 February 1900, 1900 counts as a leap year", T, "ANNA", 29, "February", 1900, "",
            "The Moon");
        row("29 February 1901", T, "ANNA", 29, "February", 1901, kDateOrMonth);
        row("30 February 2000", T, "ANNA", 30, "February", 2000, kDateOrMonth);
        row("31 April", T, "ANNA", 31, "April", 1980, kDateOrMonthSpaced);
        row("31 November", T, "ANNA", 31, "November", 1980, kDateOrMonthSpaced);
        row("a name of blanks passes", T, "   ", 30, "April", 2050, "", "The Hierophant");

        // The stone each accepted date shows.
        row("29 February 1985", R, "ANNA", 29, "February", 1985, kDateOrMonth);
        row("29 February 1984", R, "ANNA", 29, "February", 1984, "", "Othala");
        row("29 February 1900, a leap year here", R, "ANNA", 29, "February", 1900, "", "Othala");
        row("a name of blanks passes", R, "   ", 30, "April", 2050, "", "Raidho");
        row("31 December", R, "ANNA", 31, "December", 1900, "", "Nauthiz");
        row("20 January", R, "ANNA", 20, "January", 1985, "", "Laguz");
    }
    void checksComeInTheirOrder() {
        QFETCH(Reading, reading);
        QFETCH(QString, name);
        QFETCH(int, day);
        QFETCH(QString, month);
        QFETCH(int, year);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        const Entry entry{name, day, month, year, message, shown};
        switch (reading) {
            case Reading::Astrology:
                ExpectCheckOutcome<frmKabbalahAstrologyMain, frmKabbalahAstrologyDisplay>(
                    entry, "cmdProceed", "lblSunSignName");
                break;
            case Reading::Tarot:
                ExpectCheckOutcome<frmKabbalahTarotMain, frmKabbalahTarotDisplay>(
                    entry, "cmdProceed", "lblPathsCardName", [](frmKabbalahTarotDisplay& display) {
                        Control<QTabWidget>(display, "SSTab1")->setCurrentIndex(1);
                    });
                break;
            case Reading::Runes:
                ExpectCheckOutcome<frmKabbalahRuneMain, frmKabbalahRuneDisplay>(
                    entry, "cmdKabbalahRunes", "lblCorrespondingRuneStone");
                break;
            case Reading::Numerology:
                QFAIL("numerology takes three names");
        }
    }
};

QTEST_MAIN(InputChecksTest)
#include "test_input_checks.moc"
