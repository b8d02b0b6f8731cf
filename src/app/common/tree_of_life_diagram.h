#pragma once
// The Tree of Life diagram of the astrology and tarot result windows: the drawing area with the
// eleven spheres, the 22 lines, the sphere hover labels, the twelve sign (or card) labels, the
// column of path labels with their connectors and the hint. It knows nothing of the windows
// that hold it: they listen to its hover signals and ask it to mark a reading.
//
// Every position is kept in twips and converted with the widget's logical resolution, so the
// drawing keeps its proportions at any scale factor; line widths are logical pixels. All
// captions share one font, the largest (no larger than the widget's own) at which every caption
// fits its box.
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>
#include <array>
#include <optional>
#include <utility>

#include "treeoflife/tree_of_life.h"

class QLabel;

namespace sefirune::app {

class TreeOfLifeDiagram final : public QWidget {
    Q_OBJECT

  public:
    // The astrology window shows the signs' names on the paths and its column of path labels
    // on the right; the tarot window shows the paths' card names and its column further left.
    enum class Variant { Astrology, Tarot };

    // The diagram's name, which the frame around it shows too.
    static constexpr char kCaption[] = "Kabbalah Tree Of Life";
    static constexpr int kWidthTwips = 5680;
    static constexpr int kHeightTwips = 7455;
    static constexpr int kSphereCount = static_cast<int>(treeoflife::kSephirahCount);
    static constexpr int kSignCount = static_cast<int>(treeoflife::kSignCount);

    explicit TreeOfLifeDiagram(Variant variant, QWidget* parent = nullptr);

    // Marks a reading: the path's two spheres filled and its line drawn in HighlightColor, and
    // the sign's label shown. Whatever an earlier reading marked is cleared first.
    void MarkReading(treeoflife::SunSign sign);
    // Every sphere and line back in its base colour and every sign label hidden.
    void ClearReading();
    std::optional<treeoflife::SunSign> MarkedSign() const { return marked_; }

    // The colours the diagram draws with now.
    QColor SphereFill(int diagramIndex) const;
    QColor LineColor(const QString& lineName) const;  // invalid for an unknown name

    // The hint ("Move Your Mouse Button" and the pointing hand) shows until the first hover
    // over a sphere, by mouse or by keyboard focus, and never comes back.
    bool HintShown() const { return hintShown_; }

    // The keyboard's sphere. The diagram is one stop of the Tab key; while it has the focus,
    // the arrow keys move from sphere to sphere in number order, Da'at last, and the sphere
    // they reach counts as hovered. A click on a sphere makes it the keyboard's sphere too.
    int CurrentSphere() const { return current_; }
    // Whether the sphere at the index is lit by the marked reading.
    bool IsLit(int diagramIndex) const;
    // The index of the sphere label, or -1.
    int SphereIndexOf(const QObject* label) const;

    // The controls, for the windows' own needs and for tests. Their positions are in this
    // widget's pixels.
    QLabel* SphereLabel(int diagramIndex) const;        // lblClick(i); nullptr outside 0..10
    QLabel* SignLabel(treeoflife::SunSign sign) const;  // lblAries .. lblPisces
    QLabel* PathLabel(treeoflife::SunSign sign) const;  // the column's label of the sign's path
    QLabel* HintText() const { return lblMoveMouseButton_; }
    QLabel* HintPicture() const { return ImgMoveMouseButton_; }

    // A box or point of the diagram in this widget's pixels.
    QRect TwipsToPixels(const QRect& twips) const;
    QPoint TwipsToPixels(const QPoint& twips) const;
    QRect SphereRect(int diagramIndex) const;  // the ellipse's box; empty outside 0..10
    // The connector of the sign's path label: from its start on the path to the label.
    std::pair<QPoint, QPoint> PathConnector(treeoflife::SunSign sign) const;

    // The font every caption of the diagram is drawn with, but the spheres' own.
    QFont CaptionFont() const { return captionFont_; }
    // The font of the spheres' captions: the largest, no larger than the other captions', at
    // which each caption stands wholly inside its sphere.
    QFont SphereCaptionFont() const { return sphereCaptionFont_; }
    // Where the sphere's caption is drawn in that font, and whether a box lies inside a sphere.
    QRect SphereCaptionRect(int diagramIndex, const QFont& font) const;
    static bool InsideSphere(const QRect& box, const QRect& sphere);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

  signals:
    // The mouse entered or moved over sphere label i, or the label took the keyboard focus.
    void sphereHovered(int diagramIndex);
    // The mouse moved over the drawing area outside every sphere label (the sign, card and
    // path labels and the hint count as the drawing area).
    void hoveredOutsideSpheres();

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void Build();
    void Layout();
    void FitCaptionFont();
    void FitSphereCaptionFont();
    void OnSphereHovered(int diagramIndex);
    // Makes the sphere the keyboard's, hovers it and tells screen readers.
    void MoveToSphere(int diagramIndex);
    // What a screen reader hears of the diagram and of each sphere, for the marked reading.
    void DescribeReading();

    Variant variant_;
    std::optional<treeoflife::SunSign> marked_;
    bool hintShown_ = true;
    bool laidOut_ = false;
    int current_ = 0;
    QFont captionFont_;
    QFont sphereCaptionFont_;
    std::array<QLabel*, treeoflife::kSephirahCount> lblClick_{};
    std::array<QLabel*, treeoflife::kSignCount> signLabels_{};
    std::array<QLabel*, treeoflife::kSignCount> pathLabels_{};
    QLabel* lblMoveMouseButton_ = nullptr;
    QLabel* ImgMoveMouseButton_ = nullptr;
};

}  // namespace sefirune::app
