/*
 * Builds the rune result window: a grid of attribute labels with the stone's picture beside it,
 * the meaning box below, and a Back button and menu item. ShowRuneReading fills every control from
 * the reading's stone and keeps the reading in shown_. ShownWorking and SharePicture read only
 * that kept reading, so both give empty results until a reading has been shown.
 */
#include "app/runes/frm_kabbalah_rune_display.h"
#include "runes/runes_working.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/controls.h"
#include "app/pictures/pictures.h"
#include "app/runes/frm_kabbalah_rune_main.h"
#include "platform/qtcore/text.h"
#include "runes/runes.h"

namespace sefirune::app {
namespace {

// The picture label's fixed size, so the grid's picture column keeps its width whatever pixmap is
// set.
constexpr QSize kStoneSize(113, 151);

}  // namespace

frmKabbalahRuneDisplay::frmKabbalahRuneDisplay(ReadingHost& host)
    : ResultWindow(host, Reading::Runes) {
    QVBoxLayout* content = SetBandedForm(700);
    content->setSpacing(8);
    QWidget* form = Form();

    auto* grid = new AttributeGrid;
    stoneName_ = grid->AddRow("lblCorrespondingRuneStone", ToQString(runes::kNameCaption), form);
    alternativeNames_ =
        grid->AddRow("lblAlternativeName", ToQString(runes::kAlternativeNamesCaption), form);
    favorableColor_ =
        grid->AddRow("lblFavorableColor", ToQString(runes::kFavorableColorCaption), form);
    nordicGod_ = grid->AddRow("lblNordicGod", ToQString(runes::kNordicGodCaption), form);
    keywords_ = grid->AddRow("lblKeywards", ToQString(runes::kKeywordsCaption), form);
    keywords_->setWordWrap(true);
    // Keeps room for three lines of keywords even when the text is shorter, so the layout does not
    // jump between stones.
    keywords_->setMinimumHeight(3 * keywords_->fontMetrics().lineSpacing());

    stonePicture_ = new QLabel(form);
    NameControl(stonePicture_, QStringLiteral("picStone"), QStringLiteral("Rune Stone"));
    stonePicture_->setFixedSize(kStoneSize);
    const int rows = grid->rowCount();
    // The span covers only rows that already exist, so every AddRow must come before this. With
    // five rows, the picture spans rows 0 to 4 of column 2.
    grid->addWidget(stonePicture_, 0, 2, rows, 1, Qt::AlignRight | Qt::AlignTop);
    // The last row takes any extra height, so the rows above stay packed at the top when the
    // picture is taller than they are.
    grid->setRowStretch(rows - 1, 1);

    QLabel* lblAboutCaption = AttributeGrid::CaptionLabel(
        QStringLiteral("txtAboutYourRuneStoneCaption"), ToQString(runes::kMeaningCaption), form);
    meaning_ = new DescriptionBox(QStringLiteral("txtAboutYourRuneStone"), 7, form);
    LabelField(lblAboutCaption, meaning_);

    backButton_ = Button("cmdBack", QStringLiteral("&Back"), form, [this] { Back(); });
    AddBottomButton(backButton_);

    content->addLayout(grid);
    content->addSpacing(6);
    content->addWidget(lblAboutCaption);
    content->addWidget(meaning_);

    backAction_ = SetMenus({{"mnuFileBack", QStringLiteral("&Back"), [this] { Back(); }}},
                           UpdateItemCaption::AccessKeyC)[0];

    // Focus given to the form passes on to Back.
    form->setFocusProxy(backButton_);
}

void frmKabbalahRuneDisplay::Back() {
    ReturnTo(LoadedOrNew<frmKabbalahRuneMain>(Host()));
}

void frmKabbalahRuneDisplay::ShowRuneReading(const runes::RuneReadingValue& value) {
    shown_ = value;
    // The reading must carry a stone; unlike ShownWorking, this line does not check for null.
    const runes::RuneStone& stone = *value.stone;
    AttributeGrid::SetValue(stoneName_, stone.Name);
    AttributeGrid::SetValue(keywords_, stone.Keywords);
    AttributeGrid::SetValue(alternativeNames_, stone.AlternativeNames);
    meaning_->SetText(stone.Meaning);
    AttributeGrid::SetValue(favorableColor_, stone.FavorableColor);
    AttributeGrid::SetValue(nordicGod_, stone.NordicGod);
    // PictureIndex is the 1-based position in the stone list. Outside 1..12 it gives a null pixmap
    // and an empty description. The label's ratio selects the double-size twin on high-density
    // screens.
    stonePicture_->setPixmap(
        Picture(PictureList::Stone, stone.PictureIndex, stonePicture_->devicePixelRatio()));
    stonePicture_->setAccessibleDescription(PictureName(PictureList::Stone, stone.PictureIndex));
}

Working frmKabbalahRuneDisplay::ShownWorking() const {
    return shown_.stone ? runes::ExplainRunes(shown_) : Working{};
}

QImage frmKabbalahRuneDisplay::SharePicture(PictureSize size) const {
    if (!shown_.stone) return {};
    return StonePicture(shown_.stone->PictureIndex,
                        QString::fromStdString(std::string(shown_.stone->Name)),
                        QString::fromStdString(shown_.input.name), size);
}

}  // namespace sefirune::app
