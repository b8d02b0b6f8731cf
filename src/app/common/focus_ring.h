#pragma once
// The focus ring: how every control that holds the keyboard focus shows it. It is two rings of
// two pixels each, drawn just inside the control's edge: a gold one outside and a dark one
// inside. Whatever surrounds a control, light window ground or the night-blue start panel,
// one of the two stands out from it by far more than 3:1, and the dark one from the light face
// of the control within.
//
// FocusRingStyle draws it for the suite's controls through the style, so that no control has
// to ask for it: buttons, tool buttons, tabs and links through the style's focus frame, and the
// text boxes and lists, whose frames the base style leaves unmarked, over their content.
#include <QColor>
#include <QHash>
#include <QIcon>
#include <QProxyStyle>

class QPainter;
class QRectF;

namespace sefirune::app {

inline constexpr QColor kFocusRingOuter(0xff, 0xd7, 0x6a);  // gold
inline constexpr QColor kFocusRingInner(0x10, 0x10, 0x40);  // ink
inline constexpr int kFocusRingWidth = 2;                   // each of the two rings

// Paints the two rings inside box: as a rectangle, or as an ellipse round a sphere.
void PaintFocusRing(QPainter& painter, const QRectF& box, bool ellipse = false);

class FocusRingStyle final : public QProxyStyle {
    Q_OBJECT
  public:
    FocusRingStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
    // A text box or list gets a ring of its own over its content, which covers its frame.
    void polish(QWidget* widget) override;
    using QProxyStyle::polish;

    // The style's own icons (the title bar menu of every child window: restore, move, size,
    // minimize, maximize, close) are made once and shared: the base style makes each anew,
    // from files of several sizes, for every window that is built.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

  private:
    QObject* ringMaker_ = nullptr;  // makes a field's ring when it first takes the focus
    mutable QHash<int, QIcon> icons_;
};

// Makes FocusRingStyle the application's style, once; later calls change nothing.
void InstallFocusRingStyle();

}  // namespace sefirune::app
