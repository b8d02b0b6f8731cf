/*
 * Shows a numerology reading: a heading, a tab bar with one tab per caption in
 * numerology::kTabCaptions, a bold value line, and six description boxes stacked in one grid cell.
 * ShowNumerologyReading keeps the reading in shown_ and fills each box. SelectTab shows the box of
 * the chosen page and rebuilds the value line from shown_.result, so it must run again after each
 * new reading. Back, Print, ShownInput and ShownWorking all work from shown_.
 */
#include "app/numerology/frm_kabbalah_numerology_display.h"
#include "numerology/numerology_working.h"

#include "common/calendar.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>

#include "app/common/controls.h"
#include "app/numerology/frm_kabbalah_numerology_main.h"
#include "app/numerology/frm_kabbalah_numerology_save.h"
#include "platform/qtcore/text.h"

namespace sefirune::app {
namespace {

// The description boxes' names, in page order.
constexpr const char* kDescriptionNames[numerology::kPageCount] = {
    "txtDescriptionLuckyNo",      "txtDescriptionLuckyColor",  "txtDescriptionMoneyNo",
    "txtDescriptionFHIndication", "txtDescriptionFHInfluence", "txtDescriptionSHIndication"};

}  // namespace

frmKabbalahNumerologyDisplay::frmKabbalahNumerologyDisplay(ReadingHost& host)
    : ResultWindow(host, Reading::Numerology) {
    QVBoxLayout* content = SetBandedForm(700, "Label2");
    QWidget* form = Form();

    heading_ = new QLabel(QStringLiteral("Zorvane Vidozedu Voravidozu Interpretation"), form);
    NameControl(heading_, QStringLiteral("lblHeading"), heading_->text());
    QFont headingFont = heading_->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.15);
    heading_->setFont(headingFont);
    heading_->setAlignment(Qt::AlignCenter);

    tabs_ = new QTabBar(form);
    tabs_->setObjectName(QStringLiteral("TScript"));
    tabs_->setAccessibleName(heading_->text());
    tabs_->setExpanding(false);
    tabs_->setUsesScrollButtons(false);
    // The tab index is later cast to numerology::Page, so the captions must stand in page order,
    // the same order as kDescriptionNames.
    for (const std::string_view caption : numerology::kTabCaptions) {
        tabs_->addTab(ToQString(caption));
    }

    valueLine_ = new QLabel(form);
    valueLine_->setObjectName(QStringLiteral("lblCaption"));
    valueLine_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont captionFont = valueLine_->font();
    captionFont.setBold(true);
    valueLine_->setFont(captionFont);

    for (std::size_t page = 0; page < numerology::kPageCount; ++page) {
        descriptions_[page] = new DescriptionBox(QLatin1String(kDescriptionNames[page]), 11, form);
    }
    // The six boxes lie at one place; the chosen tab's box is the one shown.
    auto* boxes = new QGridLayout;
    for (std::size_t page = 0; page < numerology::kPageCount; ++page) {
        DescriptionBox* box = descriptions_[page];
        // Named apart from the tab that shows it, which a screen reader names by its caption.
        box->setAccessibleName(ToQString(numerology::kTabCaptions[page]) +
                               QStringLiteral(" interpretation"));
        // Every box goes into cell 0, 0, so they overlap and SelectTab's visibility switch decides
        // which one shows.
        boxes->addWidget(box, 0, 0);
    }

    SetReportingControls(
        {ReportingButton::Back, ReportingButton::Print}, [this] { Print(); }, [this] { Back(); },
        UpdateItemCaption::AccessKeyC);

    content->addWidget(heading_);
    content->addWidget(tabs_);
    content->addWidget(valueLine_);
    content->addLayout(boxes);

    // Wide enough for the whole tab strip in the font in use.
    form->setFixedWidth(std::max(form->width(), tabs_->sizeHint().width() + 40));

    connect(tabs_, &QTabBar::currentChanged, this, &frmKabbalahNumerologyDisplay::SelectTab);
    // Runs before any reading is shown, so the value line first comes from a default shown_.
    SelectTab(0);
    form->setFocusProxy(tabs_);
}

void frmKabbalahNumerologyDisplay::ShowNumerologyReading(
    const numerology::NumerologyReadingValue& value) {
    shown_ = value;
    for (std::size_t page = 0; page < numerology::kPageCount; ++page) {
        // The boxes break lines on LF alone; the report keeps the reading's CR LF.
        QString text = ToQString(shown_.descriptions[page]);
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        descriptions_[page]->SetText(text);
    }
    // setCurrentIndex(0) on a bar already at 0 emits no currentChanged, so SelectTab is called
    // directly to refresh the value line; on any other tab the signal calls it.
    if (tabs_->currentIndex() == 0) {
        SelectTab(0);
    } else {
        tabs_->setCurrentIndex(0);
    }
}

void frmKabbalahNumerologyDisplay::SelectTab(int index) {
    // QTabBar reports -1 when it has no current tab, and this guard also keeps any index past the
    // last page from reaching the cast to Page.
    if (index < 0 || index >= static_cast<int>(numerology::kPageCount)) return;
    for (std::size_t page = 0; page < descriptions_.size(); ++page) {
        descriptions_[page]->setVisible(static_cast<int>(page) == index);
    }
    const QString line =
        ToQString(numerology::ValueLine(shown_.result, static_cast<numerology::Page>(index)));
    valueLine_->setText(line);
    valueLine_->setAccessibleName(line);
}

void frmKabbalahNumerologyDisplay::Back() {
    // The input form's names are cleared before it is shown again, so going back starts an empty
    // entry.
    auto& input = LoadedOrNew<frmKabbalahNumerologyMain>(Host());
    input.ClearNames();
    ReturnTo(input);
}

void frmKabbalahNumerologyDisplay::Print() {
    OpenReport(new frmKabbalahNumerologySave(Host(), *this, shown_));
}

store::RecordedInput frmKabbalahNumerologyDisplay::ShownInput() const {
    const numerology::NumerologyInput& input = shown_.input;
    // A month name MonthIndexFromName cannot find is recorded as 0, and the day is recorded one
    // lower, so day 15 is stored as 14.
    const int month = MonthIndexFromName(input.month).value_or(0);
    return store::RecordedInput::Numerology({input.firstName,
                                             input.middleName,
                                             input.lastName,
                                             {input.day - 1, month, input.year},
                                             input.hour});
}

Working frmKabbalahNumerologyDisplay::ShownWorking() const {
    return numerology::ExplainNumerology(shown_);
}

}  // namespace sefirune::app
