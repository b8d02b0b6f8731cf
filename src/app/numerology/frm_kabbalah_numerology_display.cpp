#include "app/numerology/frm_kabbalah_numerology_display.h"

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
#include "app/numerology/numerology_reading.h"
#include "platform/qtcore/text.h"

namespace sefirune::app {

frmKabbalahNumerologyDisplay::frmKabbalahNumerologyDisplay(ReadingHost& host)
    : ResultWindow(host, QLatin1String(kFormName)) {
    setWindowTitle(QLatin1String(NumerologyReading().windowTitle));
    QVBoxLayout* content = SetBandedForm(700, "Label2");
    QWidget* form = Form();

    lblHeading = new QLabel(QStringLiteral("Zorvane Vidozedu Voravidozu Interpretation"), form);
    NameControl(lblHeading, QStringLiteral("lblHeading"), lblHeading->text());
    QFont headingFont = lblHeading->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.15);
    lblHeading->setFont(headingFont);
    lblHeading->setAlignment(Qt::AlignCenter);

    TScript = new QTabBar(form);
    TScript->setObjectName(QStringLiteral("TScript"));
    TScript->setAccessibleName(lblHeading->text());
    TScript->setExpanding(false);
    TScript->setUsesScrollButtons(false);
    for (const std::string_view caption : numerology::kTabCaptions) {
        TScript->addTab(ToQString(caption));
    }

    lblCaption = new QLabel(form);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    lblCaption->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont captionFont = lblCaption->font();
    captionFont.setBold(true);
    lblCaption->setFont(captionFont);

    txtDescriptionLuckyNo = new DescriptionBox(QStringLiteral("txtDescriptionLuckyNo"), 11, form);
    txtDescriptionLuckyColor =
        new DescriptionBox(QStringLiteral("txtDescriptionLuckyColor"), 11, form);
    txtDescriptionMoneyNo = new DescriptionBox(QStringLiteral("txtDescriptionMoneyNo"), 11, form);
    txtDescriptionFHIndication =
        new DescriptionBox(QStringLiteral("txtDescriptionFHIndication"), 11, form);
    txtDescriptionFHInfluence =
        new DescriptionBox(QStringLiteral("txtDescriptionFHInfluence"), 11, form);
    txtDescriptionSHIndication =
        new DescriptionBox(QStringLiteral("txtDescriptionSHIndication"), 11, form);
    // The six boxes lie at one place; the chosen tab's box is the one shown.
    auto* boxes = new QGridLayout;
    for (std::size_t page = 0; page < numerology::kPageCount; ++page) {
        DescriptionBox* box = DescriptionBoxes()[page];
        // Named apart from the tab that shows it, which a screen reader names by its caption.
        box->setAccessibleName(ToQString(numerology::kTabCaptions[page]) +
                               QStringLiteral(" interpretation"));
        boxes->addWidget(box, 0, 0);
    }

    cmdBack = Button("cmdBack", QStringLiteral("&Back"), form, [this] { Back(); });
    cmdPrint = Button("cmdPrint", QStringLiteral("&Print"), form, [this] { Print(); });
    AddBottomButton(cmdBack);
    AddBottomButton(cmdPrint);

    content->addWidget(lblHeading);
    content->addWidget(TScript);
    content->addWidget(lblCaption);
    content->addLayout(boxes);

    const ReportingFileMenu file =
        SetReportingMenus([this] { Print(); }, [this] { Back(); }, UpdateItemCaption::AccessKeyC);
    mnuFilePrint = file.print;
    mnuFileBack = file.back;
    mnuFileExit = file.exit;

    // Wide enough for the whole tab strip in the font in use.
    form->setFixedWidth(std::max(form->width(), TScript->sizeHint().width() + 40));

    connect(TScript, &QTabBar::currentChanged, this, &frmKabbalahNumerologyDisplay::SelectTab);
    SelectTab(0);
    form->setFocusProxy(TScript);
}

std::array<DescriptionBox*, numerology::kPageCount> frmKabbalahNumerologyDisplay::DescriptionBoxes()
    const {
    return {txtDescriptionLuckyNo,      txtDescriptionLuckyColor,  txtDescriptionMoneyNo,
            txtDescriptionFHIndication, txtDescriptionFHInfluence, txtDescriptionSHIndication};
}

void frmKabbalahNumerologyDisplay::ShowNumerologyReading(
    const numerology::NumerologyReadingValue& value) {
    shown_ = value;
    for (std::size_t page = 0; page < numerology::kPageCount; ++page) {
        // The boxes break lines on LF alone; the report keeps the reading's CR LF.
        QString text = ToQString(shown_.descriptions[page]);
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        DescriptionBoxes()[page]->SetText(text);
    }
    if (TScript->currentIndex() == 0) {
        SelectTab(0);
    } else {
        TScript->setCurrentIndex(0);
    }
}

void frmKabbalahNumerologyDisplay::SelectTab(int index) {
    if (index < 0 || index >= static_cast<int>(numerology::kPageCount)) return;
    const auto boxes = DescriptionBoxes();
    for (std::size_t page = 0; page < boxes.size(); ++page) {
        boxes[page]->setVisible(static_cast<int>(page) == index);
    }
    const QString line =
        ToQString(numerology::ValueLine(shown_.result, static_cast<numerology::Page>(index)));
    lblCaption->setText(line);
    lblCaption->setAccessibleName(line);
}

void frmKabbalahNumerologyDisplay::Back() {
    auto& input = LoadedOrNew<frmKabbalahNumerologyMain>(Host());
    input.ClearNames();
    ReturnTo(input);
}

void frmKabbalahNumerologyDisplay::Print() {
    OpenReport(new frmKabbalahNumerologySave(Host(), *this, shown_));
}

}  // namespace sefirune::app
