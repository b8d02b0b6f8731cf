#include "app/tarot/frm_kabbalah_tarot_display.h"
#include "tarot/tarot_working.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <optional>

#include "app/common/controls.h"
#include "app/common/description_box.h"
#include "app/common/tree_of_life_diagram.h"
#include "app/common/tree_views.h"
#include "app/pictures/pictures.h"
#include "app/tarot/frm_kabbalah_tarot_main.h"
#include "app/tarot/frm_kabbalah_tarot_save.h"
#include "platform/qtcore/text.h"

namespace sefirune::app {
namespace {

namespace tree = treeoflife;

constexpr int kFormWidth = 1180;
constexpr QSize kCardSize(114, 150);
// The width of each of the three tabs above the pages.
constexpr int kTabWidth = 236;
// The attribute columns of a sphere are wider than any of their values, so that both spheres
// lay out alike and their cards stand one above the other.
constexpr int kAttributeColumnWidths[] = {105, 160, 110};
// The hovered sphere's name stands out from the texts around it.
const QColor kSphereNameColor(128, 0, 128);

// The window's value labels stay on one line, to keep its first paint fast.
QLabel* ValueLabel(const QString& objectName, QWidget* parent) {
    return app::ValueLabel(objectName, parent, ValueWrap::OneLine);
}

// A sphere's attributes, caption over value.
constexpr SphereCell kSphereCells[] = {
    {tree::SphereAttribute::SphereSign, 0, 0},
    {tree::SphereAttribute::PositionInTreeOfLife, 0, 1},
    {tree::SphereAttribute::Color, 0, 2},
    {tree::SphereAttribute::Archangel, 1, 0},
    {tree::SphereAttribute::LuckyDay, 1, 1},
    {tree::SphereAttribute::Wood, 2, 0},
    {tree::SphereAttribute::Metal, 2, 1},
    {tree::SphereAttribute::PlanetaryRuler, 3, 0},
    // The keyword, the longest, has two columns.
    {tree::SphereAttribute::Keyword, 3, 1, 2},
};

// The path's attributes but its tarot correspondence, whose card the page shows instead.
constexpr tree::PathAttribute kPathRows[] = {
    tree::PathAttribute::HebrewLetter,
    tree::PathAttribute::Location,
    tree::PathAttribute::YetsiraticAttribution,
    tree::PathAttribute::CorrespondingPlanet,
    tree::PathAttribute::Color,
    tree::PathAttribute::Element,
};

// A label for a long text: it wraps the text in a box of a fixed size instead of measuring
// the text whenever a layout asks for its size, which would cost the window's first paint
// several layouts of a whole paragraph.
class ParagraphLabel final : public QLabel {
  public:
    ParagraphLabel(const QString& objectName, int lines, QWidget* parent) : QLabel(parent) {
        setObjectName(objectName);
        setTextFormat(Qt::PlainText);
        setWordWrap(true);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        setFixedHeight(lines * fontMetrics().lineSpacing());
    }
    QSize sizeHint() const override { return {kWidth, height()}; }
    QSize minimumSizeHint() const override { return {kWidth, height()}; }
    bool hasHeightForWidth() const override { return false; }

  private:
    static constexpr int kWidth = 200;  // the layout widens it to the page
};

QLabel* Heading(const QString& objectName, QWidget* parent, qreal scale = 1.15,
                const std::optional<QColor>& color = std::nullopt) {
    return HeadingLabel(objectName, parent, ValueWrap::OneLine, scale, color);
}

QLabel* CardPicture(const QString& objectName, QWidget* parent) {
    auto* picture = new QLabel(parent);
    NameControl(picture, objectName, QStringLiteral("Tarot card"));
    picture->setFixedSize(kCardSize);
    picture->setAlignment(Qt::AlignCenter);
    return picture;
}

// A caption above the box it names.
QVBoxLayout* Captioned(const QString& objectName, const QString& caption, QWidget* field,
                       QWidget* parent) {
    QLabel* label =
        AttributeGrid::CaptionLabel(objectName + QStringLiteral("Caption"), caption, parent);
    LabelField(label, field);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    column->addWidget(label);
    column->addWidget(field);
    return column;
}

// The card's picture, with its name and meaning beside it under the card heading.
QVBoxLayout* CardArea(const QString& headingName, const QString& heading, QLabel* name,
                      QLabel* picture, const QString& aboutCaption, DescriptionBox* about,
                      QWidget* parent) {
    QLabel* headingLabel = AttributeGrid::CaptionLabel(headingName, heading, parent);
    LabelField(headingLabel, name);
    name->setFont(Bold(name->font()));
    auto* beside = new QVBoxLayout;
    beside->setSpacing(4);
    beside->addWidget(name);
    beside->addLayout(Captioned(about->objectName(), aboutCaption, about, parent));
    beside->addStretch();
    auto* card = new QHBoxLayout;
    card->addWidget(picture, 0, Qt::AlignTop);
    card->addLayout(beside, 1);
    auto* area = new QVBoxLayout;
    area->setSpacing(4);
    area->addWidget(headingLabel);
    area->addLayout(card);
    return area;
}

// A tab strip whose tabs share its width and wrap their long captions onto further lines,
// so all three pages' titles stand in full above pages narrower than the titles together.
class WrappingTabBar final : public QTabBar {
  public:
    explicit WrappingTabBar(int tabWidth, QWidget* parent) : QTabBar(parent), tabWidth_(tabWidth) {
        setExpanding(false);
        setUsesScrollButtons(false);
        setElideMode(Qt::ElideNone);
    }

  protected:
    QSize tabSizeHint(int index) const override {
        // Asked again at every layout of the strip: each caption is measured once per font.
        const QString key = font().key() + QLatin1Char('|') + tabText(index);
        auto known = heights_.constFind(key);
        if (known == heights_.constEnd()) {
            const QRect text = fontMetrics().boundingRect(
                QRect(0, 0, tabWidth_ - 2 * kPadding, 1000), kTextFlags, tabText(index));
            known = heights_.insert(key, text.height() + 2 * kPadding);
        }
        return {tabWidth_, *known};
    }
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }

    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        // The chosen tab last: most styles draw it over its neighbours.
        std::vector<int> order;
        for (int i = 0; i < count(); ++i)
            if (i != currentIndex()) order.push_back(i);
        if (currentIndex() >= 0) order.push_back(currentIndex());
        for (const int i : order) {
            QStyleOptionTab tab;
            initStyleOption(&tab, i);
            const QString text = tab.text;
            tab.text.clear();
            painter.drawControl(QStyle::CE_TabBarTabShape, tab);
            const QRect textRect = tab.rect.adjusted(kPadding, kPadding, -kPadding, -kPadding);
            painter.drawItemText(textRect, kTextFlags, tab.palette, isTabEnabled(i), text,
                                 QPalette::WindowText);
            if (i == currentIndex() && hasFocus()) {
                QStyleOptionFocusRect focus;
                focus.initFrom(this);
                focus.rect = textRect.adjusted(-2, -1, 2, 1);
                painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
            }
        }
    }

  private:
    static constexpr int kPadding = 6;
    static constexpr int kTextFlags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    int tabWidth_;
    mutable QHash<QString, int> heights_;
};

// A tab control that tells, before a page shows, that it is about to: a page can then be
// built when it is first wanted.
class TabControl final : public QTabWidget {
  public:
    TabControl(int tabWidth, std::function<void(int)> pageWanted, QWidget* parent)
        : QTabWidget(parent) {
        auto* bar = new WrappingTabBar(tabWidth, this);
        // Connected before the tab control connects its own, so it runs first.
        connect(bar, &QTabBar::currentChanged, this, std::move(pageWanted));
        setTabBar(bar);
    }
};

void ShowCard(QLabel* name, QLabel* picture, DescriptionBox* about, const tarot::TarotCard& card,
              PictureList list, std::string_view meaning) {
    picture->setPixmap(Picture(list, card.PictureIndex, picture->devicePixelRatio()));
    // The picture shows one card; a sephirah's reading names the card's whole group.
    const QString shown = PictureName(list, card.PictureIndex);
    picture->setAccessibleName(shown);
    picture->setAccessibleDescription(shown);
    about->SetSubject(shown);
    about->SetText(meaning);
    AttributeGrid::SetValue(name, card.CardName);
}

}  // namespace

frmKabbalahTarotDisplay::frmKabbalahTarotDisplay(ReadingHost& host)
    : ResultWindow(host, Reading::Tarot) {
    QVBoxLayout* content = SetBandedForm(kFormWidth);
    QWidget* form = Form();

    auto* fraTreeOfLife = new QGroupBox(QLatin1String(TreeOfLifeDiagram::kCaption), form);
    NameControl(fraTreeOfLife, QStringLiteral("fraTreeOfLife"), fraTreeOfLife->title());
    treeDiagram_ = new TreeOfLifeDiagram(TreeOfLifeDiagram::Variant::Tarot, fraTreeOfLife);
    auto* treeLayout = new QVBoxLayout(fraTreeOfLife);
    treeLayout->addWidget(treeDiagram_, 0, Qt::AlignHCenter | Qt::AlignTop);
    treeLayout->addStretch();

    tabs_ = new TabControl(
        kTabWidth, [this](int page) { BuildPage(page); }, form);
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    tabs_->setAccessibleName(QStringLiteral("Dazavaru Dizez Reading"));
    // Each page joins the tab control before its controls are made, so that they are made
    // in their final place once rather than moved there with it. The first page is made
    // now; the path's and the sun sign's when they are first wanted, which spares the
    // window's first paint their making and measuring (the first page is the larger, so the
    // tab control's size does not change when they come).
    const auto addPage = [this](const char* objectName, const QString& title) {
        auto* page = new QWidget;
        page->setObjectName(QLatin1String(objectName));
        tabs_->addTab(page, title);
        return page;
    };
    pages_[0] = addPage("pageSephiroths", ToQString(tarot::kSpheresHeading));
    pages_[1] = addPage("pagePath", ToQString(tarot::kPathHeading));
    pages_[2] = addPage("pageSunSign", ToQString(tarot::kSunSignHeading));
    sunSignPage_ = pages_[2];
    BuildPage(0);

    auto* sides = new QHBoxLayout;
    sides->setSpacing(10);
    sides->addWidget(fraTreeOfLife, 0);
    sides->addWidget(tabs_, 1);
    content->addLayout(sides);

    SetReportingControls(
        {ReportingButton::Print, ReportingButton::Back, ReportingButton::Exit}, [this] { Print(); },
        [this] { Back(); }, UpdateItemCaption::AccessKeyC);

    // Ctrl+Tab and Ctrl+Shift+Tab turn the pages wherever the focus is in this window; the
    // main window would otherwise take them to switch between its child windows.
    const auto turnPage = [this](int step) {
        const int count = tabs_->count();
        tabs_->setCurrentIndex((tabs_->currentIndex() + step + count) % count);
    };
    auto* nextPage = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    nextPage->setContext(Qt::WidgetWithChildrenShortcut);
    connect(nextPage, &QShortcut::activated, this, [turnPage] { turnPage(1); });
    auto* previousPage = new QShortcut(this);
    previousPage->setKeys({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)});
    previousPage->setContext(Qt::WidgetWithChildrenShortcut);
    connect(previousPage, &QShortcut::activated, this, [turnPage] { turnPage(-1); });

    // The sphere under the mouse is described on the third page; moving over the rest of the
    // drawing, the tab control, its first two pages or the two long texts of the third
    // empties the description again.
    connect(treeDiagram_, &TreeOfLifeDiagram::sphereHovered, this, [this](int diagramIndex) {
        BuildPage(kSunSignPage);
        ShowHoveredSphere(hoveredSphereName_, hoveredSphereText_, diagramIndex);
    });
    connect(treeDiagram_, &TreeOfLifeDiagram::hoveredOutsideSpheres, this,
            &frmKabbalahTarotDisplay::ClearHoveredSphere);
    EmptyDescriptionOnMove({tabs_, tabs_->tabBar()});

    form->setFocusProxy(tabs_);
}

void frmKabbalahTarotDisplay::EmptyDescriptionOnMove(const QList<QWidget*>& areas) {
    for (QWidget* area : areas) {
        area->setMouseTracking(true);
        area->installEventFilter(this);
    }
}

void frmKabbalahTarotDisplay::BuildPage(int index) {
    // (The first page's tab becomes current as it is added, before the page is known here.)
    if (index < 0 || index >= kPageCount || built_[index] || !pages_[index]) return;
    built_[index] = true;
    QWidget* page = pages_[index];
    switch (index) {
        case kSpheresPage:
            FillSpheresPage(page);
            break;
        case kPathPage:
            FillPathPage(page);
            break;
        default:
            FillSunSignPage(page);
            break;
    }
    if (index == kSunSignPage) {
        // On the third page the two long texts and the page's bare ground empty the
        // description; the rest of it is the description's own.
        EmptyDescriptionOnMove({page, hoveredSphereText_, signText_});
    } else {
        // Everything on the first two pages, their boxes and selectable labels included.
        EmptyDescriptionOnMove(QList<QWidget*>{page} << page->findChildren<QWidget*>());
    }
    if (shown_.reading.path) ShowPage(index);
}

void frmKabbalahTarotDisplay::ShowPage(int index) {
    const tarot::TarotReading& reading = shown_.reading;
    const tree::TreePath& path = *reading.path;
    switch (index) {
        case kSpheresPage:
            ShowSphere(sphereOne_, *reading.firstSphere);
            ShowSphere(sphereTwo_, *reading.secondSphere);
            ShowCard(sphereOne_.cardName, sphereOne_.cardPicture, sphereOne_.cardDesc,
                     *reading.firstCard, PictureList::SephirothsOneCard, reading.firstCardMeaning);
            ShowCard(sphereTwo_.cardName, sphereTwo_.cardPicture, sphereTwo_.cardDesc,
                     *reading.secondCard, PictureList::SephirothsTwoCard,
                     reading.secondCardMeaning);
            break;
        case kPathPage:
            ShowPath(path_, path);
            pathText_->SetText(path.PathDesc);
            ShowCard(pathCardName_, pathCardPicture_, pathCardText_, *reading.pathCard,
                     PictureList::PathsCard, reading.pathCard->Meaning);
            break;
        default:
            ShowSunSign(signName_, signText_, signPathName_, *reading.sign, path);
            break;
    }
}

void frmKabbalahTarotDisplay::FillSpheresPage(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    layout->setSpacing(6);
    sphereOne_ = SphereBlock(QStringLiteral("One"),
                             QStringLiteral("Tarot Cards Associated With Sephiroths"), page);
    auto* line = new QFrame(page);
    line->setObjectName(QStringLiteral("linSpheres"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    sphereTwo_ = SphereBlock(QStringLiteral("Two"),
                             QStringLiteral("Tarot Cards Associated With The Sephiroths"), page);
    layout->addStretch();
}

frmKabbalahTarotDisplay::SpherePage frmKabbalahTarotDisplay::SphereBlock(const QString& which,
                                                                         const QString& cardHeading,
                                                                         QWidget* page) {
    const auto name = [&which](const char* before, const char* after) {
        return QLatin1String(before) + which + QLatin1String(after);
    };
    SpherePage f{};
    f.head = Heading(name("lbl", "SphereHead"), page);
    f.desc = new DescriptionBox(name("txt", "SphereDesc"), 4, page);
    f.desc->setAccessibleName(QStringLiteral("Sphere description"));
    f.angelDesc = new DescriptionBox(name("txt", "AngelDesc"), 4, page);

    auto* texts = new QHBoxLayout;
    texts->addWidget(f.desc, 3, Qt::AlignBottom);
    texts->addLayout(Captioned(f.angelDesc->objectName(), QStringLiteral("About Your Archangel"),
                               f.angelDesc, page),
                     2);

    auto* attributes = new QGridLayout;
    attributes->setHorizontalSpacing(12);
    attributes->setVerticalSpacing(1);
    AddSphereAttributes(f, attributes, kSphereCells, which, page,
                        {ValueWrap::OneLine, std::nullopt, /*valueFirst=*/false});
    for (int column = 0; column < 3; ++column) {
        attributes->setColumnStretch(column, 1);
        attributes->setColumnMinimumWidth(column, kAttributeColumnWidths[column]);
    }
    attributes->setRowStretch(8, 1);

    f.cardName = ValueLabel(name("lbSephirothS", "CardName"), page);
    f.cardPicture = CardPicture(name("Pic", "SephirothsCard"), page);
    f.cardDesc = new DescriptionBox(name("txt", "SephriothCardDesc"), 5, page);

    auto* details = new QHBoxLayout;
    details->setSpacing(14);
    details->addLayout(attributes, 1);
    details->addLayout(CardArea(name("lbl", "SephirothsCardHead"), cardHeading, f.cardName,
                                f.cardPicture, QStringLiteral("More About Card"), f.cardDesc, page),
                       1);

    auto* layout = static_cast<QVBoxLayout*>(page->layout());
    layout->addWidget(f.head);
    layout->addLayout(texts);
    layout->addLayout(details);
    return f;
}

void frmKabbalahTarotDisplay::FillPathPage(QWidget* page) {
    path_.lblPathName = Heading(QStringLiteral("lblPathName"), page);
    pathText_ = new DescriptionBox(QStringLiteral("txtPathDecs"), 6, page);
    pathText_->setAccessibleName(QStringLiteral("Path description"));

    auto* attributes = new AttributeGrid;
    AddPathAttributes(path_, kPathRows, [&](const QString& objectName, const QString& caption) {
        QLabel* value = attributes->AddRow(objectName, caption, page);
        value->setWordWrap(true);
        value->setTextInteractionFlags(Qt::NoTextInteraction);  // plain, as the other values
        return value;
    });
    attributes->setRowStretch(attributes->rowCount(), 1);

    pathCardName_ = ValueLabel(QStringLiteral("lblPathsCardName"), page);
    pathCardPicture_ = CardPicture(QStringLiteral("picPathsCard"), page);
    pathCardText_ = new DescriptionBox(QStringLiteral("txtAboutYourPathsCards"), 8, page);

    auto* details = new QHBoxLayout;
    details->setSpacing(14);
    details->addLayout(attributes, 1);
    details->addLayout(
        CardArea(QStringLiteral("lblPathsCardHead"),
                 QStringLiteral("Tarot Cards Associated With The Path"), pathCardName_,
                 pathCardPicture_, QStringLiteral("More About Tarot Card"), pathCardText_, page),
        1);

    auto* layout = new QVBoxLayout(page);
    layout->setSpacing(8);
    layout->addWidget(path_.lblPathName);
    layout->addWidget(pathText_);
    layout->addSpacing(6);
    layout->addLayout(details);
    layout->addStretch();
}

void frmKabbalahTarotDisplay::FillSunSignPage(QWidget* page) {
    QLabel* lblMoveMouse = AttributeGrid::CaptionLabel(
        QStringLiteral("lblMoveMouse"),
        QStringLiteral("Move Your Mouse Over The Sephiroths To Know More About Sephiroths"), page);
    lblMoveMouse->setWordWrap(true);

    hoveredSphereName_ = Heading(QStringLiteral("lblSphereName"), page, 1.1, kSphereNameColor);
    hoveredSphereName_->setAccessibleName(QStringLiteral("Sphere under the mouse"));
    // Room for the longest description, so the page does not jump as the mouse moves.
    hoveredSphereText_ = new ParagraphLabel(QStringLiteral("lblSphereDesc"), 10, page);
    hoveredSphereText_->setAccessibleName(QStringLiteral("Sphere description"));

    QLabel* lblPathAssociated =
        AttributeGrid::CaptionLabel(QStringLiteral("lblPathAssociated"),
                                    QStringLiteral("Path Associated With Your Sun Sign"), page);
    signPathName_ = ValueLabel(QStringLiteral("lblLiesPathName"), page);
    LabelField(lblPathAssociated, signPathName_);
    auto* path = new QHBoxLayout;
    path->setSpacing(12);
    path->addWidget(lblPathAssociated);
    path->addWidget(signPathName_, 1);

    signName_ = Heading(QStringLiteral("lblSunSignName"), page);
    signName_->setAccessibleName(QStringLiteral("Your Sun Sign"));
    signText_ = new ParagraphLabel(QStringLiteral("lblSunSignDesc"), 11, page);
    signText_->setAccessibleName(QStringLiteral("About your sun sign"));

    auto* layout = new QVBoxLayout(page);
    layout->setSpacing(8);
    layout->addWidget(lblMoveMouse);
    layout->addWidget(hoveredSphereName_);
    layout->addWidget(hoveredSphereText_);
    layout->addSpacing(8);
    layout->addLayout(path);
    layout->addSpacing(8);
    layout->addWidget(signName_);
    layout->addWidget(signText_);
    layout->addStretch();
}

void frmKabbalahTarotDisplay::Load() {
    PlaceOnLoad();
    tabs_->setCurrentIndex(0);
}

void frmKabbalahTarotDisplay::ShowTarotReading(const tarot::TarotReadingValue& value) {
    shown_ = value;
    treeDiagram_->MarkReading(shown_.Sign());
    for (int page = 0; page < kPageCount; ++page) {
        if (built_[page]) ShowPage(page);
    }
}

void frmKabbalahTarotDisplay::ClearHoveredSphere() {
    if (!built_[kSunSignPage]) return;
    AttributeGrid::SetValue(hoveredSphereName_, QString());
    AttributeGrid::SetValue(hoveredSphereText_, QString());
}

bool frmKabbalahTarotDisplay::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseMove) return ResultWindow::eventFilter(watched, event);
    if (watched == sunSignPage_) {
        // On the third page only its bare ground empties the description (the two long texts
        // do so themselves); the move stops here, so it does not reach the tab control.
        const auto* move = static_cast<QMouseEvent*>(event);
        if (!sunSignPage_->childAt(move->position().toPoint())) ClearHoveredSphere();
        return true;
    }
    ClearHoveredSphere();
    if (watched == hoveredSphereText_ || watched == signText_) return true;
    return ResultWindow::eventFilter(watched, event);
}

void frmKabbalahTarotDisplay::Back() {
    ReturnTo(LoadedOrNew<frmKabbalahTarotMain>(Host()), /*toTop=*/true);
}

void frmKabbalahTarotDisplay::Print() {
    OpenReport(new frmKabbalahTarotSave(Host(), *this, shown_));
}

store::RecordedInput frmKabbalahTarotDisplay::ShownInput() const {
    return Recorded(shown_.input);
}

Working frmKabbalahTarotDisplay::ShownWorking() const {
    return tarot::ExplainTarot(shown_);
}

QImage frmKabbalahTarotDisplay::SharePicture(PictureSize size) const {
    const tarot::TarotReading& reading = shown_.reading;
    if (!reading.path) return {};
    const std::vector<ShownCard> cards = {
        {PictureList::PathsCard, reading.pathCard->PictureIndex,
         QString::fromStdString(std::string(reading.pathCard->CardName))},
        {PictureList::SephirothsOneCard, reading.firstCard->PictureIndex,
         QString::fromStdString(std::string(reading.firstCard->CardName))},
        {PictureList::SephirothsTwoCard, reading.secondCard->PictureIndex,
         QString::fromStdString(std::string(reading.secondCard->CardName))}};
    return TreeOfLifePicture(TreeOfLifeDiagram::Variant::Tarot, shown_.Sign(),
                             QString::fromStdString(shown_.input.name), cards, size);
}

}  // namespace sefirune::app
