#include "app/runes/frm_kabbalah_rune_display.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/controls.h"
#include "app/pictures/pictures.h"
#include "app/runes/frm_kabbalah_rune_main.h"
#include "app/runes/rune_reading.h"
#include "platform/qtcore/text.h"
#include "runes/runes.h"

namespace sefirune::app {
namespace {

constexpr QSize kStoneSize(113, 151);

}  // namespace

frmKabbalahRuneDisplay::frmKabbalahRuneDisplay(ReadingHost& host)
    : ResultWindow(host, QLatin1String(kFormName)) {
    setWindowTitle(QLatin1String(RuneReading().windowTitle));
    QVBoxLayout* content = SetBandedForm(700);
    content->setSpacing(8);
    QWidget* form = Form();

    auto* grid = new AttributeGrid;
    lblCorrespondingRuneStone =
        grid->AddRow("lblCorrespondingRuneStone", ToQString(runes::kNameCaption), form);
    lblAlternativeName =
        grid->AddRow("lblAlternativeName", ToQString(runes::kAlternativeNamesCaption), form);
    lblFavorableColor =
        grid->AddRow("lblFavorableColor", ToQString(runes::kFavorableColorCaption), form);
    lblNordicGod = grid->AddRow("lblNordicGod", ToQString(runes::kNordicGodCaption), form);
    lblKeywards = grid->AddRow("lblKeywards", ToQString(runes::kKeywordsCaption), form);
    lblKeywards->setWordWrap(true);
    lblKeywards->setMinimumHeight(3 * lblKeywards->fontMetrics().lineSpacing());

    picStone = new QLabel(form);
    NameControl(picStone, QStringLiteral("picStone"), QStringLiteral("Rune Stone"));
    picStone->setFixedSize(kStoneSize);
    const int rows = grid->rowCount();
    grid->addWidget(picStone, 0, 2, rows, 1, Qt::AlignRight | Qt::AlignTop);
    grid->setRowStretch(rows - 1, 1);

    QLabel* lblAboutCaption = AttributeGrid::CaptionLabel(
        QStringLiteral("txtAboutYourRuneStoneCaption"), ToQString(runes::kMeaningCaption), form);
    txtAboutYourRuneStone = new DescriptionBox(QStringLiteral("txtAboutYourRuneStone"), 7, form);
    LabelField(lblAboutCaption, txtAboutYourRuneStone);

    cmdBack = Button("cmdBack", QStringLiteral("&Back"), form, [this] { Back(); });
    AddBottomButton(cmdBack);

    content->addLayout(grid);
    content->addSpacing(6);
    content->addWidget(lblAboutCaption);
    content->addWidget(txtAboutYourRuneStone);

    mnuFileBack = SetMenus({{"mnuFileBack", QStringLiteral("&Back"), [this] { Back(); }}},
                           UpdateItemCaption::AccessKeyC)[0];

    form->setFocusProxy(cmdBack);
}

void frmKabbalahRuneDisplay::Back() {
    ReturnTo(LoadedOrNew<frmKabbalahRuneMain>(Host()));
}

void frmKabbalahRuneDisplay::ShowRuneReading(const runes::RuneReadingValue& value) {
    shown_ = value;
    const runes::RuneStone& stone = *value.stone;
    AttributeGrid::SetValue(lblCorrespondingRuneStone, stone.Name);
    AttributeGrid::SetValue(lblKeywards, stone.Keywords);
    AttributeGrid::SetValue(lblAlternativeName, stone.AlternativeNames);
    txtAboutYourRuneStone->SetText(stone.Meaning);
    AttributeGrid::SetValue(lblFavorableColor, stone.FavorableColor);
    AttributeGrid::SetValue(lblNordicGod, stone.NordicGod);
    picStone->setPixmap(
        Picture(PictureList::Stone, stone.PictureIndex, picStone->devicePixelRatio()));
    picStone->setAccessibleDescription(PictureName(PictureList::Stone, stone.PictureIndex));
}

}  // namespace sefirune::app
