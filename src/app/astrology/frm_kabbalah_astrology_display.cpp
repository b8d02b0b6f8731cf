/*
 * Shows an astrology reading in two frames placed in twips on a canvas of fixed size: the Tree of
 * Life diagram on the left, and a Detailed Reading frame on the right holding three collapsible
 * panels over a hover area. ShowAstrologyReading stores the reading, marks the diagram and fills
 * the sphere, path and sun-sign fields; printing, the shown working and the share picture all read
 * that stored reading later. Each panel has a down and an up arrow and a grow and a shrink timer.
 * Each timer tick changes one panel's height by a step and moves the panels below it by the same
 * step, then PlacePanels lays all three out again from panels_. Expanding one panel collapses the
 * other two.
 */
#include "app/astrology/frm_kabbalah_astrology_display.h"
#include "astrology/astrology_working.h"

#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/astrology/frm_kabbalah_astrology_main.h"
#include "app/astrology/frm_kabbalah_astrology_save.h"
#include "app/common/accessibility.h"
#include "app/common/controls.h"
#include "app/common/description_box.h"
#include "app/common/geometry.h"
#include "app/common/tree_of_life_diagram.h"
#include "app/common/tree_views.h"
#include "app/pictures/pictures.h"
#include "platform/qtcore/text.h"

namespace sefirune::app {
namespace {

namespace tree = treeoflife;
using Panel = frmKabbalahAstrologyDisplay::Panel;

// The two frames side by side, in twips.
constexpr int kTreeFrameLeft = 120;
constexpr int kTreeFrameWidth = 5895;
// The reading frame starts just right of the tree frame, which ends at 120 + 5895 = 6015.
constexpr int kReadingFrameLeft = 6120;
constexpr int kReadingFrameWidth = 7740;
// Both frames share this height, which is also the canvas height.
constexpr int kFrameHeight = 8415;
// The diagram's top-left corner inside the tree frame; the diagram keeps its own size.
constexpr int kDrawingLeft = 60;
constexpr int kDrawingTop = 480;

// The panels in the "Detailed Reading" frame.
constexpr int kPanelLeft = 120;
constexpr int kPanelWidth = 7515;
// The tops of the collapsed panels at the start. GrowTick and ShrinkTick move the tops of the
// panels below the one that changes.
constexpr std::array<int, frmKabbalahAstrologyDisplay::kPanelCount> kPanelTops = {285, 735, 1200};
// A growing panel goes on while it is lower than this: panels 1 and 2 end at 7140 (28 steps),
// panel 3 at 4500 (17 steps).
constexpr std::array<int, frmKabbalahAstrologyDisplay::kPanelCount> kGrowWhileBelow = {7020, 7020,
                                                                                       4500};
// Each panel's body is sized once to this height less the header strip, so a growing panel only
// uncovers a body already laid out at full size.
constexpr std::array<int, frmKabbalahAstrologyDisplay::kPanelCount> kExpandedHeight = {7140, 7140,
                                                                                       4500};

// A sphere's attributes in three columns, in the order they are read.
constexpr SphereCell kSphereCells[] = {
    {tree::SphereAttribute::SphereSign, 0, 0},
    {tree::SphereAttribute::PositionInTreeOfLife, 0, 1},
    {tree::SphereAttribute::PlanetaryRuler, 0, 2},
    {tree::SphereAttribute::Archangel, 1, 0},
    {tree::SphereAttribute::LuckyDay, 1, 1},
    {tree::SphereAttribute::Color, 1, 2},
    {tree::SphereAttribute::Wood, 2, 0},
    {tree::SphereAttribute::Keyword, 2, 1},
    {tree::SphereAttribute::Metal, 2, 2},
};

// The hover area, in the frame beneath the panels.
constexpr QRect kSphereNameBox(3480, 1920, 4140, 240);
// Like the other boxes, this is given in twips and converted with Twips in the constructor.
constexpr QRect kSphereDescBox(240, 2160, 7335, 2655);

// The reading frame's colours: a dark blue ground, with magenta sphere names and pale yellow
// descriptions in the hover area.
constexpr QColor kReadingBackground(0, 0, 64);
constexpr QColor kHeaderBackground(72, 44, 110);
constexpr QColor kPanelBackground(18, 18, 92);
constexpr QColor kPanelCaption(255, 255, 160);
constexpr QColor kSphereNameColor(255, 0, 255);
constexpr QColor kSphereDescColor(255, 255, 128);

// Panel values index panels_ and the per-panel arrays directly. The names fraPanel1 to fraPanel3
// and the kOthers table in ExpandPanel depend on the same order.
int Index(Panel panel) {
    return static_cast<int>(panel);
}

// Sets the background and text colours through the palette. autoFillBackground makes the widget
// paint its Window colour itself; without it, a plain QWidget shows its parent through.
void Paint(QWidget* widget, const QColor& background, const QColor& text) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// The panels' captions stand out in their own colour.
QLabel* PanelCaption(const QString& objectName, const QString& text, QWidget* parent) {
    return CaptionLabel(objectName, text, parent, kPanelCaption);
}

// Every value label in this window wraps.
QLabel* ValueLabel(const QString& objectName, QWidget* parent) {
    return app::ValueLabel(objectName, parent, ValueWrap::Wrapped);
}

// The name over each panel's texts.
QLabel* NameHeading(const QString& objectName, QWidget* parent) {
    return HeadingLabel(objectName, parent, ValueWrap::Wrapped, 1.0, kSphereNameColor);
}

// A one-pixel white rule: it has no frame to draw, so Paint fills it.
QFrame* WhiteLine(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::NoFrame);
    line->setFixedHeight(1);
    Paint(line, Qt::white, Qt::white);
    return line;
}

}  // namespace

// The canvas is 6120 + 7740 + 120 = 13980 twips wide: the reading frame's right edge plus a margin
// equal to the tree frame's left. The banded form is that width in pixels plus 32.
frmKabbalahAstrologyDisplay::frmKabbalahAstrologyDisplay(ReadingHost& host)
    : ResultWindow(host, Reading::Astrology) {
    const int canvasWidth = kReadingFrameLeft + kReadingFrameWidth + kTreeFrameLeft;
    QVBoxLayout* content = SetBandedForm(Twips(0, 0, canvasWidth, 0).width() + 32);
    QWidget* banded = Form();

    // The two frames stand at their places on a canvas of their own.
    auto* canvas = new QWidget(banded);
    canvas->setObjectName(QStringLiteral("picCanvas"));
    // The canvas has a fixed size and no layout, so the frames are placed at exact positions with
    // setGeometry.
    canvas->setFixedSize(Twips(0, 0, canvasWidth, kFrameHeight).size());
    content->addWidget(canvas);

    treeFrame_ = new QGroupBox(QLatin1String(TreeOfLifeDiagram::kCaption), canvas);
    NameControl(treeFrame_, QStringLiteral("fraTreeOfLife"), treeFrame_->title());
    treeFrame_->setGeometry(Twips(kTreeFrameLeft, 0, kTreeFrameWidth, kFrameHeight));
    treeDiagram_ = new TreeOfLifeDiagram(TreeOfLifeDiagram::Variant::Astrology, treeFrame_);
    treeDiagram_->move(Twips(kDrawingLeft, kDrawingTop, 0, 0).topLeft());

    readingFrame_ = new QGroupBox(QStringLiteral("Detailed Reading"), canvas);
    NameControl(readingFrame_, QStringLiteral("fraDetailedReading"), readingFrame_->title());
    readingFrame_->setGeometry(Twips(kReadingFrameLeft, 0, kReadingFrameWidth, kFrameHeight));
    Paint(readingFrame_, kReadingBackground, Qt::white);

    // The hover area first, so that the panels lie over it.
    hoveredSphereName_ = new QLabel(readingFrame_);
    hoveredSphereName_->setObjectName(QStringLiteral("lblSphereName"));
    hoveredSphereName_->setTextFormat(Qt::PlainText);
    hoveredSphereName_->setFont(Bold(hoveredSphereName_->font()));
    hoveredSphereName_->setAccessibleName(QStringLiteral("Sphere under the mouse"));
    hoveredSphereName_->setGeometry(Twips(kSphereNameBox.x(), kSphereNameBox.y(),
                                          kSphereNameBox.width(), kSphereNameBox.height()));
    Paint(hoveredSphereName_, kReadingBackground, kSphereNameColor);
    hoveredSphereDescription_ = new QLabel(readingFrame_);
    hoveredSphereDescription_->setObjectName(QStringLiteral("lblSphereDesc"));
    hoveredSphereDescription_->setTextFormat(Qt::PlainText);
    hoveredSphereDescription_->setWordWrap(true);
    hoveredSphereDescription_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    hoveredSphereDescription_->setAccessibleName(QStringLiteral("Sphere description"));
    hoveredSphereDescription_->setGeometry(Twips(kSphereDescBox.x(), kSphereDescBox.y(),
                                                 kSphereDescBox.width(), kSphereDescBox.height()));
    Paint(hoveredSphereDescription_, kReadingBackground, kSphereDescColor);

    // Each BuildPanel call creates one panel's widgets and timers and records its top and
    // collapsed height; PlacePanels then puts all three in place at once.
    BuildPanel(SpherePanel, ToQString(astrology::kSpheresHeading), "picDown", "picup",
               BuildSpherePanelBody());
    BuildPanel(PathPanel, QStringLiteral("Characteristics Of Path And Its Attributes"),
               "picDownTwo", "picUpTwo", BuildPathPanelBody());
    BuildPanel(SunSignPanel, ToQString(astrology::kSunSignHeading), "picDownThree", "picUpThree",
               BuildSunSignPanelBody());
    PlacePanels();

    QPushButton* backButton = SetReportingControls(
        {ReportingButton::Back, ReportingButton::Print, ReportingButton::Exit}, [this] { Print(); },
        [this] { Back(); }, UpdateItemCaption::AccessKeyU);

    // The diagram reports the hovered sphere by its index, and the two hover labels show that
    // sphere's name and description.
    connect(treeDiagram_, &TreeOfLifeDiagram::sphereHovered, this, [this](int diagramIndex) {
        ShowHoveredSphere(hoveredSphereName_, hoveredSphereDescription_, diagramIndex);
    });
    // Focus given to the form passes on to the Back button.
    banded->setFocusProxy(backButton);
}

// Creates one panel: a coloured frame, a header strip holding the caption and both arrows, the
// body under the strip, and the grow and shrink timers. All of them are recorded in panels_, with
// the panel collapsed at its starting top. The frame is not positioned here; PlacePanels does
// that.
QWidget* frmKabbalahAstrologyDisplay::BuildPanel(Panel panel, const QString& header,
                                                 const char* downName, const char* upName,
                                                 QWidget* body) {
    PanelState& state = panels_[static_cast<std::size_t>(Index(panel))];
    state.top = kPanelTops[static_cast<std::size_t>(Index(panel))];
    state.height = kCollapsedHeight;

    auto* frame = new QWidget(readingFrame_);
    frame->setObjectName(QStringLiteral("fraPanel%1").arg(Index(panel) + 1));
    frame->setAccessibleName(header);
    Paint(frame, kPanelBackground, Qt::white);
    state.panel = frame;

    auto* strip = new QWidget(frame);
    strip->setObjectName(frame->objectName() + QStringLiteral("Header"));
    Paint(strip, kHeaderBackground, Qt::white);
    // The strip is as tall as a collapsed panel, so a collapsed panel shows only its header.
    strip->setGeometry(Twips(0, 0, kPanelWidth, kCollapsedHeight));
    auto* title = new QLabel(header, strip);
    title->setObjectName(frame->objectName() + QStringLiteral("Caption"));
    title->setFont(Bold(title->font()));

    // The accessible name joins the verb and the header, for example "Expand" followed by the
    // panel's heading; the tooltip holds only the verb.
    const auto arrow = [&](const char* name, UiPicture picture, const QString& verb) {
        auto* button = new QToolButton(strip);
        button->setIcon(UiPixmap(picture, button->devicePixelRatio()));
        button->setIconSize(QSize(20, 20));
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::StrongFocus);
        NameControl(button, QLatin1String(name), verb + QLatin1Char(' ') + header);
        button->setToolTip(verb);
        return button;
    };
    state.down = arrow(downName, UiPicture::ArrowDown, QStringLiteral("Expand"));
    state.up = arrow(upName, UiPicture::ArrowUp, QStringLiteral("Collapse"));
    // While the panel is collapsed, only the down arrow shows.
    state.up->hide();
    for (QToolButton* button : {state.down, state.up}) SetPanelArrowExpanded(button, false);
    OnClicked(state.down, [this, panel] { ExpandPanel(panel); });
    OnClicked(state.up, [this, panel] { CollapsePanel(panel); });

    auto* stripLayout = new QHBoxLayout(strip);
    stripLayout->setContentsMargins(8, 0, 4, 0);
    stripLayout->addWidget(title, 1);
    stripLayout->addWidget(state.down);
    stripLayout->addWidget(state.up);

    // The body was built without a parent. Here it becomes the frame's child, so the frame clips
    // it to the panel's current height.
    body->setParent(frame);
    state.body = body;
    body->setGeometry(
        Twips(0, kCollapsedHeight, kPanelWidth,
              kExpandedHeight[static_cast<std::size_t>(Index(panel))] - kCollapsedHeight));

    // The timers are children of the window, so they are deleted with it.
    state.grow = new QTimer(this);
    state.shrink = new QTimer(this);
    for (QTimer* timer : {state.grow, state.shrink}) timer->setInterval(kTimerInterval);
    state.grow->setObjectName(QStringLiteral("tmrGrow%1").arg(Index(panel) + 1));
    state.shrink->setObjectName(QStringLiteral("tmrShrink%1").arg(Index(panel) + 1));
    connect(state.grow, &QTimer::timeout, this, [this, panel] { GrowTick(panel); });
    connect(state.shrink, &QTimer::timeout, this, [this, panel] { ShrinkTick(panel); });
    return frame;
}

// Builds one sphere's widgets under the given prefix and adds them to into as a block: the
// heading, then the description beside the archangel caption and text, then the attribute grid.
// Names are formed as lbl or txt, then the prefix, then the field; with prefix "One" the heading
// is lblOneSphereHead.
SphereView frmKabbalahAstrologyDisplay::BuildSphereSection(const char* prefix, QWidget* parent,
                                                           QVBoxLayout* into) {
    const QString one = QLatin1String(prefix);
    const auto name = [&one](const char* field) {
        return QStringLiteral("lbl") + one + QLatin1String(field);
    };
    SphereView section{};
    section.head = NameHeading(name("SphereHead"), parent);

    section.desc =
        new DescriptionBox(QStringLiteral("txt") + one + QStringLiteral("SphereDesc"), 0, parent);
    // The two description boxes get fixed widths of 4815 and 2295 twips and stand side by side in
    // the text grid.
    section.desc->setFixedWidth(Twips(0, 0, 4815, 0).width());
    section.desc->setAccessibleName(QStringLiteral("Sphere description"));
    QLabel* angelCaption =
        PanelCaption(QStringLiteral("lbl") + one + QStringLiteral("AngelCaption"),
                     QStringLiteral("About Your Archangel"), parent);
    section.angelDesc =
        new DescriptionBox(QStringLiteral("txt") + one + QStringLiteral("AngelDesc"), 0, parent);
    section.angelDesc->setFixedWidth(Twips(0, 0, 2295, 0).width());
    LabelField(angelCaption, section.angelDesc);

    auto* texts = new QGridLayout;
    texts->setHorizontalSpacing(8);
    texts->setVerticalSpacing(2);
    // The description spans both rows, so it stands beside both the caption and the archangel
    // text.
    texts->addWidget(section.desc, 0, 0, 2, 1);
    texts->addWidget(angelCaption, 0, 1);
    texts->addWidget(section.angelDesc, 1, 1);
    texts->setRowStretch(1, 1);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(0);
    AddSphereAttributes(section, grid, kSphereCells, one, parent,
                        {ValueWrap::Wrapped, kPanelCaption, /*valueFirst=*/true});
    // Each attribute takes two grid rows. The odd row 2 * row + 1 is kept at least one line of its
    // value's font tall, whatever it holds.
    for (const SphereCell& cell : kSphereCells) {
        grid->setRowMinimumHeight(2 * cell.row + 1,
                                  section.Value(cell.attribute)->fontMetrics().lineSpacing());
    }
    // The middle column holds the longest values: every sphere's keywords fit on one line.
    int keywordWidth = 0;
    const QFontMetrics metrics(parent->font());
    // The minimum width of the middle column is the widest keyword of any sphere in the parent's
    // font, plus 4 pixels.
    for (const tree::Sephirah& sphere : tree::kSephiroth)
        keywordWidth = std::max(keywordWidth, metrics.horizontalAdvance(ToQString(sphere.Keyword)));
    grid->setColumnMinimumWidth(1, keywordWidth + 4);
    // Spare width is shared 2:3:3 among the three columns.
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(2, 3);

    auto* layout = new QVBoxLayout;
    layout->setSpacing(3);
    layout->addWidget(section.head);
    layout->addLayout(texts, 1);
    layout->addLayout(grid);
    into->addLayout(layout, 1);
    return section;
}

// Two sphere sections, One and Two, separated by a white rule.
QWidget* frmKabbalahAstrologyDisplay::BuildSpherePanelBody() {
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("fraPanel1Body"));
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(8, 4, 8, 6);
    layout->setSpacing(5);
    firstSphere_ = BuildSphereSection("One", body, layout);
    layout->addWidget(WhiteLine(body));
    secondSphere_ = BuildSphereSection("Two", body, layout);
    return body;
}

QWidget* frmKabbalahAstrologyDisplay::BuildPathPanelBody() {
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("fraPanel2Body"));
    path_.lblPathName = NameHeading(QStringLiteral("lblPathName"), body);
    pathDescription_ = ValueLabel(QStringLiteral("lblPathDecs"), body);
    pathDescription_->setAccessibleName(QStringLiteral("Path Description"));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(8);
    grid->setColumnStretch(1, 1);
    int row = 0;
    // AddPathAttributes calls back once for each path attribute. Each call puts a caption and a
    // value label on the next grid row and returns the value label for path_ to keep.
    AddPathAttributes(path_, [&](const QString& objectName, const QString& caption) {
        QLabel* value = ValueLabel(objectName, body);
        QLabel* captionLabel =
            PanelCaption(value->objectName() + QStringLiteral("Caption"), caption, body);
        LabelField(captionLabel, value);
        grid->addWidget(captionLabel, row, 0);
        grid->addWidget(value, row, 1);
        ++row;
        return value;
    });

    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(10, 8, 10, 8);
    layout->setSpacing(10);
    layout->addWidget(path_.lblPathName);
    layout->addWidget(pathDescription_);
    layout->addWidget(WhiteLine(body));
    layout->addLayout(grid);
    layout->addStretch(1);
    return body;
}

QWidget* frmKabbalahAstrologyDisplay::BuildSunSignPanelBody() {
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("fraPanel3Body"));
    sunSignName_ = NameHeading(QStringLiteral("lblSunSignName"), body);
    sunSignDescription_ = ValueLabel(QStringLiteral("lblSunSignDesc"), body);
    sunSignDescription_->setAccessibleName(ToQString(astrology::kSunSignHeading));
    sunSignDescription_->setContentsMargins(6, 4, 6, 4);
    // The sun sign's description is shown in black on white, unlike the other values.
    Paint(sunSignDescription_, Qt::white, QColor(0, 0, 0));
    QLabel* liesCaption = PanelCaption(QStringLiteral("lblLiesPathNameCaption"),
                                       QStringLiteral("Path Associated With Your Sun Sign"), body);
    sunSignPath_ = ValueLabel(QStringLiteral("lblLiesPathName"), body);
    LabelField(liesCaption, sunSignPath_);

    auto* lies = new QHBoxLayout;
    lies->setSpacing(10);
    lies->addWidget(liesCaption);
    lies->addWidget(sunSignPath_, 1);

    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(10, 8, 10, 8);
    layout->setSpacing(8);
    layout->addWidget(sunSignName_);
    layout->addWidget(sunSignDescription_);
    layout->addLayout(lies);
    layout->addStretch(1);
    return body;
}

// Stores the value in reading_ first, since Print, Input, ShownWorking and SharePicture read it
// later. The two spheres, the path and the sign are dereferenced without checks, so the value
// given here has to carry all four.
void frmKabbalahAstrologyDisplay::ShowAstrologyReading(
    const astrology::AstrologyReadingValue& value) {
    reading_ = value;
    const astrology::AstrologyReading& reading = value.reading;
    treeDiagram_->MarkReading(value.Sign());

    ShowSphere(firstSphere_, *reading.firstSphere);
    ShowSphere(secondSphere_, *reading.secondSphere);

    const tree::TreePath& path = *reading.path;
    ShowPath(path_, path);
    // The path's description goes to the label above the attribute grid, apart from what ShowPath
    // fills.
    AttributeGrid::SetValue(pathDescription_, path.PathDesc);
    // The sun-sign panel also shows the path tied to the sign, so it gets the same path.
    ShowSunSign(sunSignName_, sunSignDescription_, sunSignPath_, *reading.sign, path);
}

// Starting the grow timer also stops this panel's shrink timer, so a click during a collapse turns
// the panel around from its current height.
void frmKabbalahAstrologyDisplay::ExpandPanel(Panel panel) {
    StartPanelTimer(panel, true);
    ShowArrow(panel, true);
    // The two others close as if their up arrows had been clicked, nearest first.
    static constexpr Panel kOthers[kPanelCount][2] = {
        {PathPanel, SunSignPanel}, {SpherePanel, SunSignPanel}, {PathPanel, SpherePanel}};
    // Collapsing a panel that is already closed starts its shrink timer; the first tick finds it
    // at the collapsed height and stops the timer.
    for (const Panel other : kOthers[Index(panel)]) CollapsePanel(other);
}

void frmKabbalahAstrologyDisplay::CollapsePanel(Panel panel) {
    StartPanelTimer(panel, false);
    ShowArrow(panel, false);
}

// Stops the opposite timer and starts this one only if it is not already running, so repeated
// clicks neither restart the animation nor run it twice.
void frmKabbalahAstrologyDisplay::StartPanelTimer(Panel panel, bool grow) {
    PanelState& state = panels_[static_cast<std::size_t>(Index(panel))];
    QTimer* start = grow ? state.grow : state.shrink;
    QTimer* other = grow ? state.shrink : state.grow;
    other->stop();
    if (!start->isActive()) start->start();
}

void frmKabbalahAstrologyDisplay::ShowArrow(Panel panel, bool expanded) {
    PanelState& state = panels_[static_cast<std::size_t>(Index(panel))];
    QToolButton* shown = expanded ? state.up : state.down;
    QToolButton* hidden = expanded ? state.down : state.up;
    // Focus is read before anything changes, because showing and hiding the arrows can move it.
    const bool hadFocus = hidden->hasFocus();
    for (QToolButton* button : {shown, hidden}) SetPanelArrowExpanded(button, expanded);
    shown->show();
    // The keyboard stays on the panel's arrow: it moves to the arrow shown before the other
    // hides, which would otherwise send it on to the window's next control first.
    if (hadFocus) shown->setFocus(Qt::OtherFocusReason);
    hidden->hide();
}

// Each tick adds kPanelStep to this panel's height and to the tops of the panels below it. The
// test comes before the step, so the last step can carry the height past kGrowWhileBelow up to the
// expanded height. The stopping tick still calls PlacePanels, which leaves everything where it
// was.
void frmKabbalahAstrologyDisplay::GrowTick(Panel panel) {
    const auto k = static_cast<std::size_t>(Index(panel));
    PanelState& state = panels_[k];
    if (state.height < kGrowWhileBelow[k]) {
        state.height += kPanelStep;
        // Only the panels below move, so they stay directly under the growing one; the panels
        // above keep their places.
        for (std::size_t below = k + 1; below < panels_.size(); ++below)
            panels_[below].top += kPanelStep;
    } else {
        state.grow->stop();
    }
    PlacePanels();
}

// Takes one step off the height per tick and moves the panels below up by the same step. Once the
// height is no longer above the collapsed height, the timer stops and the height is set exactly to
// the collapsed height.
void frmKabbalahAstrologyDisplay::ShrinkTick(Panel panel) {
    const auto k = static_cast<std::size_t>(Index(panel));
    PanelState& state = panels_[k];
    if (state.height > kCollapsedHeight) {
        state.height -= kPanelStep;
        for (std::size_t below = k + 1; below < panels_.size(); ++below)
            panels_[below].top -= kPanelStep;
    } else {
        state.shrink->stop();
        state.height = kCollapsedHeight;
    }
    PlacePanels();
}

// raise() is called in panel order, so the last panel ends up on top. Every panel ends up above
// the hover labels, which were created before them.
void frmKabbalahAstrologyDisplay::PlacePanels() {
    for (const PanelState& state : panels_) {
        state.panel->setGeometry(Twips(kPanelLeft, state.top, kPanelWidth, state.height));
        // A closed panel's fields are out of reach of the keyboard and of screen readers.
        state.body->setVisible(state.height > kCollapsedHeight);
        state.panel->raise();
    }
}

// These accessors read panels_ by the panel's index, exposing each panel's height, top, widget,
// arrows and timers outside the class.
int frmKabbalahAstrologyDisplay::PanelHeight(Panel panel) const {
    return panels_[static_cast<std::size_t>(Index(panel))].height;
}

int frmKabbalahAstrologyDisplay::PanelTop(Panel panel) const {
    return panels_[static_cast<std::size_t>(Index(panel))].top;
}

QWidget* frmKabbalahAstrologyDisplay::PanelWidget(Panel panel) const {
    return panels_[static_cast<std::size_t>(Index(panel))].panel;
}

QToolButton* frmKabbalahAstrologyDisplay::DownArrow(Panel panel) const {
    return panels_[static_cast<std::size_t>(Index(panel))].down;
}

QToolButton* frmKabbalahAstrologyDisplay::UpArrow(Panel panel) const {
    return panels_[static_cast<std::size_t>(Index(panel))].up;
}

QTimer* frmKabbalahAstrologyDisplay::GrowTimer(Panel panel) const {
    return panels_[static_cast<std::size_t>(Index(panel))].grow;
}

QTimer* frmKabbalahAstrologyDisplay::ShrinkTimer(Panel panel) const {
    return panels_[static_cast<std::size_t>(Index(panel))].shrink;
}

// Returns to the astrology main window that LoadedOrNew gives for this host, with toTop set.
void frmKabbalahAstrologyDisplay::Back() {
    ReturnTo(LoadedOrNew<frmKabbalahAstrologyMain>(Host()), /*toTop=*/true);
}

// Does nothing while no reading is shown; otherwise opens the report window with the host, this
// window and the stored reading.
void frmKabbalahAstrologyDisplay::Print() {
    if (!reading_) return;
    OpenReport(new frmKabbalahAstrologySave(Host(), *this, *reading_));
}

const ReadingInput& frmKabbalahAstrologyDisplay::Input() const {
    // A static default input is returned while no reading is shown, so the returned reference
    // always stays valid.
    static const ReadingInput kNoReading;
    return reading_ ? reading_->input : kNoReading;
}

// Returns an empty Working while no reading is shown.
Working frmKabbalahAstrologyDisplay::ShownWorking() const {
    return reading_ ? astrology::ExplainAstrology(*reading_) : Working{};
}

// Draws the astrology diagram marked with the reading's sign and the person's name, at the
// requested size; returns a null image while no reading is shown.
QImage frmKabbalahAstrologyDisplay::SharePicture(PictureSize size) const {
    if (!reading_) return {};
    return TreeOfLifePicture(TreeOfLifeDiagram::Variant::Astrology, reading_->Sign(),
                             QString::fromStdString(reading_->input.name), {}, size);
}

}  // namespace sefirune::app
