#include "app/runes/frm_kabbalah_rune_display.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/common/controls.h"
#include "app/common/help_menus.h"
#include "app/common/link_label.h"
#include "app/pictures/pictures.h"
#include "app/runes/frm_kabbalah_rune_main.h"
#include "runes/runes.h"

namespace sefirune::app {
namespace {

constexpr char kCaption[] = "Zorvane Dadidedo Duvud";
constexpr QSize kStoneSize(113, 151);

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QLabel* CaptionLabel(const QString& objectName, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    NameControl(label, objectName, text);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLabel* ValueLabel(const char* objectName, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(objectName));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// The value shows as the label's text; a screen reader gets it as the description of the
// field its caption names.
void SetValue(QLabel* field, std::string_view value) {
    field->setText(Text(value));
    field->setAccessibleDescription(field->text());
}

}  // namespace

frmKabbalahRuneDisplay::frmKabbalahRuneDisplay(ReadingHost& host)
    : ReadingWindow(host, QLatin1String(kFormName), Role::Result) {
    setWindowTitle(QLatin1String(kCaption));
    auto* form = new QWidget;
    form->setObjectName(QStringLiteral("frmKabbalahRuneDisplayBody"));
    platform::Platform& platform = host.Platform();

    lblCorrespondingRuneStone = ValueLabel("lblCorrespondingRuneStone", form);
    lblAlternativeName = ValueLabel("lblAlternativeName", form);
    lblFavorableColor = ValueLabel("lblFavorableColor", form);
    lblNordicGod = ValueLabel("lblNordicGod", form);
    lblKeywards = ValueLabel("lblKeywards", form);
    lblKeywards->setWordWrap(true);
    lblKeywards->setMinimumHeight(3 * lblKeywards->fontMetrics().lineSpacing());

    picStone = new QLabel(form);
    NameControl(picStone, QStringLiteral("picStone"), QStringLiteral("Rune Stone"));
    picStone->setFixedSize(kStoneSize);

    const std::pair<const char*, QLabel*> rows[] = {
        {"Corresponding Rune Stone", lblCorrespondingRuneStone},
        {"Alternative Names", lblAlternativeName},
        {"Favorable Color", lblFavorableColor},
        {"Nordic God", lblNordicGod},
        {"Keywords", lblKeywards},
    };
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(10);
    int row = 0;
    for (const auto& [caption, field] : rows) {
        auto* label = CaptionLabel(field->objectName() + QStringLiteral("Caption"),
                                   QLatin1String(caption), form);
        LabelField(label, field);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
        ++row;
    }
    grid->addWidget(picStone, 0, 2, row, 1, Qt::AlignRight | Qt::AlignTop);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(row - 1, 1);

    auto* lblAboutCaption = CaptionLabel(QStringLiteral("txtAboutYourRuneStoneCaption"),
                                         QStringLiteral("About Your Rune Stone"), form);
    txtAboutYourRuneStone = new QPlainTextEdit(form);
    txtAboutYourRuneStone->setObjectName(QStringLiteral("txtAboutYourRuneStone"));
    txtAboutYourRuneStone->setReadOnly(true);
    txtAboutYourRuneStone->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtAboutYourRuneStone->setFixedHeight(8 * txtAboutYourRuneStone->fontMetrics().lineSpacing());
    LabelField(lblAboutCaption, txtAboutYourRuneStone);

    cmdBack = new QPushButton(QStringLiteral("&Back"), form);
    NameControl(cmdBack, QStringLiteral("cmdBack"), cmdBack->text());
    cmdBack->setAutoDefault(true);
    connect(cmdBack, &QPushButton::clicked, this, &frmKabbalahRuneDisplay::Back);

    auto* content = new QVBoxLayout;
    content->setContentsMargins(16, 12, 16, 12);
    content->setSpacing(8);
    content->addLayout(grid);
    content->addSpacing(6);
    content->addWidget(lblAboutCaption);
    content->addWidget(txtAboutYourRuneStone);

    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(0, 0, 8, 0);
    bottom->addWidget(HomeBusinessBand(platform, form), 1);
    bottom->addWidget(cmdBack, 0, Qt::AlignVCenter);

    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(DiscussionBoardBand(platform, form));
    layout->addLayout(content);
    layout->addLayout(bottom);
    form->setFixedWidth(700);
    setWidget(form);

    auto* file = new QMenu(QStringLiteral("&File"), this);
    file->setObjectName(QStringLiteral("mnuFile"));
    mnuFileBack = file->addAction(QStringLiteral("&Back"));
    mnuFileBack->setObjectName(QStringLiteral("mnuFileBack"));
    connect(mnuFileBack, &QAction::triggered, this, &frmKabbalahRuneDisplay::Back);
    SetMenuActions(QList<QAction*>{file->menuAction()} +
                   HelpMenuEntries(this, host, UpdateItemCaption::AccessKeyC));

    form->setFocusProxy(cmdBack);
    PlaceOnLoad();
}

void frmKabbalahRuneDisplay::Back() {
    Host().ShowWindow(&LoadedOrNew<frmKabbalahRuneMain>(Host()));
    Unload();
    Host().SetStartPanelVisible(false);
}

void ShowRuneReading(frmKabbalahRuneDisplay& display, int monthIndex, int dayIndex) {
    const runes::RuneStone* stone = runes::RuneForBirthDate(static_cast<std::int16_t>(monthIndex),
                                                            static_cast<std::int16_t>(dayIndex));
    if (!stone) return;
    SetValue(display.lblCorrespondingRuneStone, stone->Name);
    SetValue(display.lblKeywards, stone->Keywords);
    SetValue(display.lblAlternativeName, stone->AlternativeNames);
    display.txtAboutYourRuneStone->setPlainText(Text(stone->Meaning));
    SetValue(display.lblFavorableColor, stone->FavorableColor);
    SetValue(display.lblNordicGod, stone->NordicGod);
    display.picStone->setPixmap(Picture(PictureList::Stone, stone->PictureIndex));
}

}  // namespace sefirune::app
