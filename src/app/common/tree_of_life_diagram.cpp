#include "app/common/tree_of_life_diagram.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/common/accessibility.h"
#include "app/common/focus_ring.h"
#include "app/common/geometry.h"
#include "app/common/reading_order.h"
#include "app/pictures/pictures.h"
#include "platform/qtcore/text.h"

namespace sefirune::app {
namespace {

namespace tree = treeoflife;
using tree::SunSign;

struct Box {
    int left, top, width, height;
};

// Where the astrology window writes the sign's name beside its path.
constexpr std::array<Box, tree::kSignCount> kSignLabelBoxes = {{
    {2280, 2040, 510, 195},   // Aries
    {2880, 2040, 675, 195},   // Taurus
    {960, 2040, 675, 195},    // Gemini
    {240, 1920, 675, 195},    // Cancer
    {1800, 2640, 345, 195},   // Leo
    {2400, 3000, 510, 195},   // Virgo
    {1080, 3120, 495, 195},   // Libra
    {2160, 4320, 735, 195},   // Scorpio
    {1440, 5040, 1065, 195},  // Sagittarius
    {960, 4320, 945, 195},    // Capricorn
    {2040, 5280, 870, 195},   // Aquarius
    {2160, 6120, 615, 195},   // Pisces
}};

// Where the tarot window writes the path's card name instead.
constexpr std::array<Box, tree::kSignCount> kCardLabelBoxes = {{
    {2040, 2280, 1260, 195},  // Aries: The Emperor
    {2880, 1920, 1500, 195},  // Taurus: The Hierophant
    {720, 2280, 1080, 195},   // Gemini: The Lovers
    {0, 2040, 1125, 195},     // Cancer: The Chariot
    {1800, 2640, 840, 195},   // Leo: Strength
    {2280, 3120, 1080, 195},  // Virgo: The Hermit
    {960, 3120, 675, 195},    // Libra: Justice
    {2160, 4320, 570, 195},   // Scorpio: Death
    {1320, 5040, 1215, 195},  // Sagittarius: Temperance
    {840, 4320, 915, 195},    // Capricorn: The Devil
    {2040, 5280, 825, 195},   // Aquarius: The Star
    {2040, 6240, 930, 195},   // Pisces: The Moon
}};

// The column of path labels: each label's top left and its connector, which starts on the
// path's line and ends just before the label.
// The caption is the path's own label (TreePath::PathLabel) of the row's sign.
struct PathLabelPlace {
    SunSign sign;
    tree::Point label;
    tree::Point connectorFrom;
    tree::Point connectorTo;
};
constexpr std::array<PathLabelPlace, tree::kSignCount> kPathLabelPlaces = {{
    {SunSign::Aries, {4160, 1680}, {2880, 1800}, {4080, 1800}},        // Hé
    {SunSign::Taurus, {4160, 2400}, {3240, 2520}, {4080, 2520}},       // Vau
    {SunSign::Gemini, {2880, 360}, {1080, 2040}, {2760, 600}},         // Zain, alone at the top
    {SunSign::Cancer, {4160, 2160}, {600, 2280}, {4080, 2280}},        // Cheth
    {SunSign::Leo, {4160, 3720}, {1560, 2760}, {4080, 3840}},          // Teth
    {SunSign::Virgo, {4155, 3240}, {2400, 3360}, {4080, 3360}},        // Yod
    {SunSign::Libra, {4155, 3480}, {1680, 3600}, {4080, 3600}},        // Lamed
    {SunSign::Scorpio, {4160, 4440}, {2640, 4560}, {4080, 4560}},      // Nun
    {SunSign::Sagittarius, {4160, 5160}, {1920, 5280}, {4080, 5280}},  // Samekh
    {SunSign::Capricorn, {4160, 4080}, {1560, 4200}, {4080, 4200}},    // Ayin
    {SunSign::Aquarius, {4160, 5400}, {2280, 5520}, {4080, 5520}},     // Tzaddi
    {SunSign::Pisces, {4160, 6000}, {2520, 6120}, {4080, 6120}},       // Qoph
}};
constexpr bool PlacesInSignOrder() {
    for (std::size_t i = 0; i < kPathLabelPlaces.size(); ++i)
        if (static_cast<std::size_t>(kPathLabelPlaces[i].sign) != i) return false;
    return true;
}
static_assert(PlacesInSignOrder(), "a path label would stand at another path's place");
// The tarot window's column stands further left: labels at 3720, connectors ending at 3600.
// "Path of Zain" keeps its place at the top.
constexpr int kTarotPathLabelLeft = 3720;
constexpr int kTarotConnectorEndX = 3600;
// A path label is one line high, its connector meeting it half-way down, and reaches to the
// right edge of the drawing area less a small margin.
constexpr int kPathLabelHeight = 240;
constexpr int kRightMargin = 60;

// Narrow enough to wrap clear of the Hod-Malkhuth line beside it.
constexpr Box kHintTextBox = {0, 5640, 1080, 720};
constexpr Box kHintPictureBox = {240, 5160, 480, 480};  // the 32-pixel hand at 96 dpi

constexpr int kConnectorWidthPixels = 2;
constexpr Rgb kConnectorColor = {139, 193, 119};
constexpr Rgb kSignLabelColor = {255, 255, 255};
constexpr Rgb kPathLabelColor = {0, 255, 0};
constexpr Rgb kHintColor = {255, 255, 0};

// Captions shrink in half points until they all fit; below this they would not be readable.
constexpr qreal kSmallestCaptionPoints = 5.0;
constexpr qreal kCaptionStepPoints = 0.5;

QColor ToQColor(const Rgb& rgb) {
    return QColor(rgb.r, rgb.g, rgb.b);
}

int SignIndex(SunSign sign) {
    return static_cast<int>(sign);
}

QLabel* DiagramLabel(QWidget* parent, const QString& objectName, const QString& text,
                     const Rgb& color) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ToQColor(color));
    label->setPalette(palette);
    return label;
}

// The mouse passes through to the drawing area, whose movement rule covers these labels.
void LetMousePass(QLabel* label) {
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// A sphere's hover label. Its text keeps the blanks the caption is written with; it is drawn
// as its words, each on a line of its own (the number over the name), centred in the sphere
// itself, so that it neither runs past the sphere nor touches Da'at's outline. The label may be
// wider than the sphere: all of it is where the mouse hovers the sphere.
class SphereCaption final : public QLabel {
  public:
    using QLabel::QLabel;

    static QString Shown(const QString& text) { return text.simplified().replace(u' ', u'\n'); }
    void SetSphere(const QRect& sphere) { sphere_ = sphere; }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(sphere_.translated(-pos()), Qt::AlignCenter, Shown(text()));
    }

  private:
    QRect sphere_;  // in the diagram's pixels, set as the diagram lays itself out
};

// Whether the label's text fits its box, wrapped as the label wraps it, in the given font.
bool Fits(const QLabel* label, const QFont& font) {
    const QRect box = label->contentsRect();
    int flags = static_cast<int>(label->alignment());
    if (label->wordWrap()) flags |= Qt::TextWordWrap;
    const QRect needed = QFontMetrics(font, label).boundingRect(box, flags, label->text());
    return needed.width() <= box.width() && needed.height() <= box.height();
}

constexpr char kLitPrefix[] = "Lit in your reading. ";

}  // namespace

TreeOfLifeDiagram::TreeOfLifeDiagram(Variant variant, QWidget* parent)
    : QWidget(parent), variant_(variant) {
    setObjectName(QStringLiteral("picTreeOfLife"));
    setAccessibleName(QLatin1String(kCaption));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    Build();
    // The diagram and its spheres speak as a list and its items from now on, whatever a
    // screen reader was told of them as they were made.
    UseSuiteAccessibleInterface(this);
    for (QLabel* sphere : lblClick_) UseSuiteAccessibleInterface(sphere);
    Layout();
    DescribeReading();
}

void TreeOfLifeDiagram::Build() {
    for (int sign = 0; sign < kSignCount; ++sign) {
        const tree::TreePath& path = tree::PathFor(static_cast<SunSign>(sign));
        const tree::SunSignInfo& info = tree::SignInfo(static_cast<SunSign>(sign));
        const QString signName = ToQString(info.SignName);
        const QString caption =
            variant_ == Variant::Astrology ? signName : ToQString(path.TarotCorrespondence);
        QLabel* label =
            DiagramLabel(this, QStringLiteral("lbl") + signName, caption, kSignLabelColor);
        LetMousePass(label);
        label->hide();
        signLabels_[static_cast<std::size_t>(sign)] = label;

        QLabel* pathLabel = DiagramLabel(this, QStringLiteral("lblPath") + signName,
                                         ToQString(path.PathLabel), kPathLabelColor);
        LetMousePass(pathLabel);
        pathLabels_[static_cast<std::size_t>(sign)] = pathLabel;
    }

    lblMoveMouseButton_ = DiagramLabel(this, QStringLiteral("lblMoveMouseButton"),
                                       QStringLiteral("Move Your Mouse Button"), kHintColor);
    lblMoveMouseButton_->setWordWrap(true);
    lblMoveMouseButton_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LetMousePass(lblMoveMouseButton_);
    ImgMoveMouseButton_ = new QLabel(this);
    ImgMoveMouseButton_->setObjectName(QStringLiteral("ImgMoveMouseButton"));
    ImgMoveMouseButton_->setAccessibleName(QStringLiteral("Pointing hand"));
    ImgMoveMouseButton_->setPixmap(PointingHandPixmap(devicePixelRatio()));
    ImgMoveMouseButton_->setScaledContents(true);
    LetMousePass(ImgMoveMouseButton_);
    // It points at the caption beside it and has nothing to say of its own.
    HideFromScreenReaders(ImgMoveMouseButton_);

    // The sphere labels come last: they lie over everything else and take the mouse. The
    // keyboard reaches them through the diagram, which holds the focus for them.
    const QCursor hand = PointingHandCursor();
    for (const tree::SphereLayout& layout : tree::kSphereLayouts) {
        const tree::Sephirah& sphere = *tree::SephirahByDiagramIndex(layout.DiagramIndex);
        const QString caption = ToQString(layout.labelCaption);
        QLabel* label = new SphereCaption(this);
        // Known as a sphere before anything asks how a screen reader sees it.
        lblClick_[static_cast<std::size_t>(layout.DiagramIndex)] = label;
        label->setObjectName(QStringLiteral("lblClick%1").arg(layout.DiagramIndex));
        label->setTextFormat(Qt::PlainText);
        label->setText(caption);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, ToQColor(tree::kSphereLabelColor));
        label->setPalette(palette);
        label->setAlignment(Qt::AlignCenter);
        label->setCursor(hand);
        label->setMouseTracking(true);
        label->setFocusPolicy(Qt::NoFocus);
        label->setAccessibleName(caption.simplified());
        label->setAccessibleDescription(ToQString(sphere.SphereDesc));
        label->installEventFilter(this);
    }
}

QRect TreeOfLifeDiagram::TwipsToPixels(const QRect& twips) const {
    return app::TwipsToPixels(twips, *this);
}

QPoint TreeOfLifeDiagram::TwipsToPixels(const QPoint& twips) const {
    return app::TwipsToPixels(twips, *this);
}

QSize TreeOfLifeDiagram::sizeHint() const {
    return TwipsToPixels(QRect(0, 0, kWidthTwips, kHeightTwips)).size();
}

QRect TreeOfLifeDiagram::SphereRect(int diagramIndex) const {
    if (diagramIndex < 0 || diagramIndex >= kSphereCount) return {};
    const tree::SphereLayout& layout = tree::kSphereLayouts[static_cast<std::size_t>(diagramIndex)];
    return TwipsToPixels(QRect(layout.sphereBox.x, layout.sphereBox.y, tree::kSphereBoxWidth,
                               tree::kSphereBoxHeight));
}

std::pair<QPoint, QPoint> TreeOfLifeDiagram::PathConnector(SunSign sign) const {
    const PathLabelPlace& place = kPathLabelPlaces[static_cast<std::size_t>(SignIndex(sign))];
    tree::Point to = place.connectorTo;
    if (variant_ == Variant::Tarot && sign != SunSign::Gemini) to.x = kTarotConnectorEndX;
    return {TwipsToPixels(QPoint(place.connectorFrom.x, place.connectorFrom.y)),
            TwipsToPixels(QPoint(to.x, to.y))};
}

void TreeOfLifeDiagram::Layout() {
    setFixedSize(sizeHint());
    const auto place = [this](QLabel* label, const Box& box) {
        label->setGeometry(TwipsToPixels(QRect(box.left, box.top, box.width, box.height)));
    };
    const auto& signBoxes = variant_ == Variant::Astrology ? kSignLabelBoxes : kCardLabelBoxes;
    for (int sign = 0; sign < kSignCount; ++sign) {
        const auto i = static_cast<std::size_t>(sign);
        place(signLabels_[i], signBoxes[i]);
        int left = kPathLabelPlaces[i].label.x;
        if (variant_ == Variant::Tarot && static_cast<SunSign>(sign) != SunSign::Gemini)
            left = kTarotPathLabelLeft;
        place(pathLabels_[i], {left, kPathLabelPlaces[i].label.y, kWidthTwips - kRightMargin - left,
                               kPathLabelHeight});
    }
    place(lblMoveMouseButton_, kHintTextBox);
    place(ImgMoveMouseButton_, kHintPictureBox);
    for (const tree::SphereLayout& layout : tree::kSphereLayouts) {
        place(lblClick_[static_cast<std::size_t>(layout.DiagramIndex)],
              {layout.labelBox.x, layout.labelBox.y, layout.labelWidth, layout.labelHeight});
    }
    for (int i = 0; i < kSphereCount; ++i)
        static_cast<SphereCaption*>(lblClick_[static_cast<std::size_t>(i)])
            ->SetSphere(SphereRect(i));
    FitCaptionFont();
    FitSphereCaptionFont();
    laidOut_ = true;
    update();
}

void TreeOfLifeDiagram::FitCaptionFont() {
    std::vector<QLabel*> captions;
    for (QLabel* label : signLabels_) captions.push_back(label);
    for (QLabel* label : pathLabels_) captions.push_back(label);
    captions.push_back(lblMoveMouseButton_);

    // Captions of one text in boxes of one size, in one font, come to one size: it is worked
    // out once for every diagram alike.
    static QHash<QString, qreal> fitted;
    QString key = font().key() + QStringLiteral("@%1x%2").arg(logicalDpiX()).arg(logicalDpiY());
    for (const QLabel* label : captions) {
        const QRect box = label->contentsRect();
        key += QStringLiteral("|%1x%2,%3,%4:")
                   .arg(box.width())
                   .arg(box.height())
                   .arg(int(label->alignment()))
                   .arg(int(label->wordWrap())) +
               label->text();
    }
    QFont candidate = font();
    if (const auto known = fitted.constFind(key); known != fitted.constEnd()) {
        candidate.setPointSizeF(*known);
    } else {
        qreal points = candidate.pointSizeF() > 0 ? candidate.pointSizeF() : 9.0;
        const auto allFit = [&captions](const QFont& f) {
            return std::all_of(captions.begin(), captions.end(),
                               [&f](const QLabel* label) { return Fits(label, f); });
        };
        candidate.setPointSizeF(points);
        while (points > kSmallestCaptionPoints && !allFit(candidate)) {
            points -= kCaptionStepPoints;
            candidate.setPointSizeF(points);
        }
        fitted.insert(key, points);
    }
    captionFont_ = candidate;
    for (QLabel* label : captions) label->setFont(captionFont_);
}

void TreeOfLifeDiagram::FitSphereCaptionFont() {
    // Every diagram of one font at one resolution comes to the same size: it is worked out once
    // (measuring the captions at each size costs a window's first paint several milliseconds).
    static QHash<QString, qreal> fitted;
    const QString key =
        captionFont_.key() + QStringLiteral("@%1x%2").arg(logicalDpiX()).arg(logicalDpiY());
    QFont candidate = captionFont_;
    if (const auto known = fitted.constFind(key); known != fitted.constEnd()) {
        candidate.setPointSizeF(*known);
    } else {
        qreal points = candidate.pointSizeF();
        const auto allFit = [this](const QFont& f) {
            for (int i = 0; i < kSphereCount; ++i) {
                if (!InsideSphere(SphereCaptionRect(i, f), SphereRect(i))) return false;
            }
            return true;
        };
        // A caption's box grows with the font's size, so one measuring tells about where the
        // size must come down to; the steps below then start from there.
        qreal reach = 0;  // how far the largest caption reaches out of its ellipse, squared
        for (int i = 0; i < kSphereCount; ++i) {
            const QRect text = SphereCaptionRect(i, candidate);
            const QRect sphere = SphereRect(i);
            const qreal x = text.width() / (sphere.width() - 2.0);
            const qreal y = text.height() / (sphere.height() - 2.0);
            reach = std::max(reach, x * x + y * y);
        }
        if (reach > 1) {
            const qreal estimate = points / std::sqrt(reach);
            points = std::max(kSmallestCaptionPoints,
                              std::ceil(estimate / kCaptionStepPoints) * kCaptionStepPoints);
            candidate.setPointSizeF(points);
        }
        while (points > kSmallestCaptionPoints && !allFit(candidate)) {
            points -= kCaptionStepPoints;
            candidate.setPointSizeF(points);
        }
        fitted.insert(key, candidate.pointSizeF());
    }
    sphereCaptionFont_ = candidate;
    for (QLabel* label : lblClick_) label->setFont(sphereCaptionFont_);
}

QRect TreeOfLifeDiagram::SphereCaptionRect(int diagramIndex, const QFont& font) const {
    const QLabel* label = SphereLabel(diagramIndex);
    if (!label) return {};
    return QFontMetrics(font, label)
        .boundingRect(SphereRect(diagramIndex), Qt::AlignCenter,
                      SphereCaption::Shown(label->text()));
}

bool TreeOfLifeDiagram::InsideSphere(const QRect& text, const QRect& sphere) {
    // Every corner of the text, with a pixel to spare, within the ellipse.
    const QPointF centre = QRectF(sphere).center();
    const qreal a = sphere.width() / 2.0 - 1;
    const qreal b = sphere.height() / 2.0 - 1;
    for (const QPointF corner :
         {QPointF(text.left(), text.top()), QPointF(text.right() + 1, text.top()),
          QPointF(text.left(), text.bottom() + 1), QPointF(text.right() + 1, text.bottom() + 1)}) {
        const qreal x = (corner.x() - centre.x()) / a;
        const qreal y = (corner.y() - centre.y()) / b;
        if (x * x + y * y > 1.0) return false;
    }
    return true;
}

void TreeOfLifeDiagram::MarkReading(SunSign sign) {
    for (QLabel* label : signLabels_) label->hide();
    marked_ = sign;
    signLabels_[static_cast<std::size_t>(SignIndex(sign))]->show();
    DescribeReading();
    update();
}

void TreeOfLifeDiagram::ClearReading() {
    marked_.reset();
    for (QLabel* label : signLabels_) label->hide();
    DescribeReading();
    update();
}

bool TreeOfLifeDiagram::IsLit(int diagramIndex) const {
    if (!marked_) return false;
    const tree::TreePath& path = tree::PathFor(*marked_);
    return tree::UpperSphere(path).DiagramIndex == diagramIndex ||
           tree::LowerSphere(path).DiagramIndex == diagramIndex;
}

int TreeOfLifeDiagram::SphereIndexOf(const QObject* label) const {
    const auto found = std::find(lblClick_.begin(), lblClick_.end(), label);
    return found == lblClick_.end() ? -1 : static_cast<int>(found - lblClick_.begin());
}

void TreeOfLifeDiagram::DescribeReading() {
    QString description;
    if (marked_) {
        const tree::TreePath& path = tree::PathFor(*marked_);
        const QString upper = SphereLabel(tree::UpperSphere(path).DiagramIndex)->accessibleName();
        const QString lower = SphereLabel(tree::LowerSphere(path).DiagramIndex)->accessibleName();
        description =
            QStringLiteral(
                "Your sun sign %1 is lit on its path, the %2 (%3), and so "
                "are the two spheres it joins: %4 and %5.")
                .arg(ToQString(tree::SignInfo(*marked_).SignName), ToQString(path.PathName),
                     ToQString(path.TarotCorrespondence), upper, lower);
    } else {
        description = QStringLiteral("No reading is lit.");
    }
    if (accessibleDescription() != description) setAccessibleDescription(description);
    for (int i = 0; i < kSphereCount; ++i) {
        const QString sphere = ToQString(tree::SephirahByDiagramIndex(i)->SphereDesc);
        QLabel* label = SphereLabel(i);
        const QString said = IsLit(i) ? QLatin1String(kLitPrefix) + sphere : sphere;
        if (label->accessibleDescription() != said) label->setAccessibleDescription(said);
    }
}

void TreeOfLifeDiagram::MoveToSphere(int diagramIndex) {
    const int before = current_;
    current_ = diagramIndex;
    OnSphereHovered(diagramIndex);
    ScrollIntoView(SphereLabel(diagramIndex));
    update();
    if (!QAccessible::isActive()) return;
    if (before != current_) {
        QAccessible::State changed;
        changed.selected = true;
        QAccessibleStateChangeEvent left(SphereLabel(before), changed);
        QAccessible::updateAccessibility(&left);
        QAccessibleStateChangeEvent reached(SphereLabel(current_), changed);
        QAccessible::updateAccessibility(&reached);
    }
    QAccessibleEvent focus(SphereLabel(current_), QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

QColor TreeOfLifeDiagram::SphereFill(int diagramIndex) const {
    return ToQColor(IsLit(diagramIndex) ? tree::HighlightColor : tree::kSphereFill);
}

QColor TreeOfLifeDiagram::LineColor(const QString& lineName) const {
    if (!tree::LineByName(lineName.toStdString())) return {};
    if (marked_ && ToQString(tree::PathFor(*marked_).LineName) == lineName)
        return ToQColor(tree::HighlightColor);
    return ToQColor(tree::kLineColor);
}

QLabel* TreeOfLifeDiagram::SphereLabel(int diagramIndex) const {
    if (diagramIndex < 0 || diagramIndex >= kSphereCount) return nullptr;
    return lblClick_[static_cast<std::size_t>(diagramIndex)];
}

QLabel* TreeOfLifeDiagram::SignLabel(SunSign sign) const {
    return signLabels_[static_cast<std::size_t>(SignIndex(sign))];
}

QLabel* TreeOfLifeDiagram::PathLabel(SunSign sign) const {
    return pathLabels_[static_cast<std::size_t>(SignIndex(sign))];
}

void TreeOfLifeDiagram::OnSphereHovered(int diagramIndex) {
    if (hintShown_) {
        hintShown_ = false;
        lblMoveMouseButton_->hide();
        ImgMoveMouseButton_->hide();
    }
    emit sphereHovered(diagramIndex);
}

bool TreeOfLifeDiagram::event(QEvent* event) {
    switch (event->type()) {
        // A new screen may bring a new logical resolution, a new font new caption sizes.
        case QEvent::ScreenChangeInternal:
        case QEvent::FontChange:
            if (laidOut_) Layout();
            break;
        default:
            break;
    }
    return QWidget::event(event);
}

bool TreeOfLifeDiagram::eventFilter(QObject* watched, QEvent* event) {
    const int index = SphereIndexOf(watched);
    if (index < 0) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::Enter:
            OnSphereHovered(index);
            break;
        case QEvent::MouseButtonPress:
            // A click makes the sphere the keyboard's, as a click on a list's item does.
            current_ = index;
            if (hasFocus()) {
                MoveToSphere(index);
            } else {
                setFocus(Qt::MouseFocusReason);
            }
            break;
        case QEvent::MouseMove:
            OnSphereHovered(index);
            // Taken here, so the move does not reach the drawing area beneath as a move
            // outside the spheres.
            event->accept();
            return true;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

void TreeOfLifeDiagram::focusInEvent(QFocusEvent* event) {
    // The diagram takes the focus first, so that a screen reader hears it before the sphere
    // within it.
    QWidget::focusInEvent(event);
    // Focus the user moves here (Tab, a click, a screen reader) hovers; focus a window hands
    // back on activation or after a menu closes does not.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
        MoveToSphere(current_);
    } else {
        update();
    }
}

void TreeOfLifeDiagram::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

void TreeOfLifeDiagram::keyPressEvent(QKeyEvent* event) {
    int to = -1;
    switch (event->key()) {
        case Qt::Key_Right:
        case Qt::Key_Down:
            to = (current_ + 1) % kSphereCount;
            break;
        case Qt::Key_Left:
        case Qt::Key_Up:
            to = (current_ + kSphereCount - 1) % kSphereCount;
            break;
        case Qt::Key_Home:
            to = 0;
            break;
        case Qt::Key_End:
            to = kSphereCount - 1;
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
    MoveToSphere(to);
}

void TreeOfLifeDiagram::mouseMoveEvent(QMouseEvent* event) {
    emit hoveredOutsideSpheres();
    event->accept();
}

void TreeOfLifeDiagram::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(tree::kDiagramBackground));
    painter.setRenderHint(QPainter::Antialiasing);

    // The lines, a lit path last so that no crossing line cuts it.
    const QString litLine = marked_ ? ToQString(tree::PathFor(*marked_).LineName) : QString();
    const auto drawLine = [&](const tree::TreeLine& line, const QColor& color) {
        painter.setPen(QPen(color, tree::kLineWidthPixels, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(TwipsToPixels(QPoint(line.from.x, line.from.y)),
                         TwipsToPixels(QPoint(line.to.x, line.to.y)));
    };
    const tree::TreeLine* lit = nullptr;
    for (const tree::TreeLine& line : tree::kTreeLines) {
        if (ToQString(line.LineName) == litLine) {
            lit = &line;
            continue;
        }
        drawLine(line, ToQColor(tree::kLineColor));
    }
    if (lit) drawLine(*lit, ToQColor(tree::HighlightColor));

    painter.setPen(
        QPen(ToQColor(kConnectorColor), kConnectorWidthPixels, Qt::SolidLine, Qt::FlatCap));
    for (int sign = 0; sign < kSignCount; ++sign) {
        const auto [from, to] = PathConnector(static_cast<SunSign>(sign));
        painter.drawLine(from, to);
    }

    // A shown sign label sits on its path: the line gives way under its text so the text
    // stays readable (the spheres, drawn next, are not cut).
    for (const QLabel* label : signLabels_) {
        if (label->isHidden()) continue;
        const QRect text = QFontMetrics(captionFont_, this)
                               .boundingRect(label->geometry(),
                                             static_cast<int>(label->alignment()), label->text());
        painter.fillRect(text.adjusted(-1, 0, 1, 0), ToQColor(tree::kDiagramBackground));
    }

    for (int i = 0; i < kSphereCount; ++i) {
        if (i == tree::kDaatDiagramIndex) {
            painter.setPen(QPen(ToQColor(tree::kDaatOutline), 1, Qt::DotLine));
        } else {
            painter.setPen(Qt::NoPen);
        }
        painter.setBrush(SphereFill(i));
        // Inset by half a pixel so the outline lies inside the box, as the shape's does.
        painter.drawEllipse(QRectF(SphereRect(i)).adjusted(0.5, 0.5, -0.5, -0.5));
    }

    // While the diagram has the focus, the keyboard's sphere wears the focus ring, clear of
    // its own edge.
    if (hasFocus()) {
        const int gap = 1 + 2 * kFocusRingWidth;
        PaintFocusRing(painter, QRectF(SphereRect(current_)).adjusted(-gap, -gap, gap, gap), true);
    }
}

}  // namespace sefirune::app
