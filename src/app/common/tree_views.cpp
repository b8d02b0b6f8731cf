/*
 * Builds the sphere and path views and fills them from the core's attribute tables. Two tables of
 * member pointers map each attribute enum to the view's label field, so Value(attribute) reaches
 * the right label without a switch. AddSphereAttributes makes each caption and value pair in a
 * grid and stores the value label through that map, while AddPathAttributes lets each window make
 * its own rows and stores what the row maker returns. ShowSphere, ShowPath and ShowSunSign then
 * write the core's values into the stored labels through AttributeGrid::SetValue. The caption
 * tables are read by tree::Index(attribute), so their rows must follow enum order, which is
 * checked at compile time.
 */
#include "app/common/tree_views.h"

#include <QGridLayout>
#include <QLabel>
#include <QPalette>
#include <array>

#include "app/common/controls.h"
#include "app/common/description_box.h"
#include "app/common/one_line_label.h"
#include "app/common/result_window.h"
#include "platform/qtcore/text.h"

namespace sefirune::app {
namespace {

namespace tree = treeoflife;

// The view's label of each attribute, in the order of the attribute enums.
constexpr std::array<QLabel * SphereView::*, tree::kSphereAttributeCount> kSphereLabels = {
    &SphereView::sphereSign, &SphereView::position, &SphereView::planetaryRuler,
    &SphereView::archangel,  &SphereView::luckyDay, &SphereView::color,
    &SphereView::wood,       &SphereView::keyword,  &SphereView::metal,
};
// Read by tree::Index(attribute), so the entries must stand in PathAttribute's enum order; a
// swapped pair would send one attribute's value into another attribute's label, and no
// static_assert checks this table.
constexpr std::array<QLabel * PathView::*, tree::kPathAttributeCount> kPathLabels = {
    &PathView::lblHebrewLetter,
    &PathView::lblLocation,
    &PathView::lblTarotCorrespondence,
    &PathView::lblCorrespondingPlanet,
    &PathView::lblYetsiraticAttribution,
    &PathView::lblColor,
    &PathView::lblElement,
};

// The result windows' captions of the attributes, in the order of the enums; blanks kept as
// shown.
constexpr std::array<tree::SphereCaption, tree::kSphereAttributeCount> kSphereCaptions = {{
    {tree::SphereAttribute::SphereSign, "Sphere Sign"},
    {tree::SphereAttribute::PositionInTreeOfLife, "Position In Tree Of Life"},
    {tree::SphereAttribute::PlanetaryRuler, "Planetary Ruler"},
    {tree::SphereAttribute::Archangel, "Archangel"},
    {tree::SphereAttribute::LuckyDay, "Lucky Day"},
    {tree::SphereAttribute::Color, "Color "},
    {tree::SphereAttribute::Wood, "Wood"},
    {tree::SphereAttribute::Keyword, "Keyword"},
    {tree::SphereAttribute::Metal, "Metal"},
}};
// Unlike the sphere table, the path's "Color" caption has no trailing blank.
constexpr std::array<tree::PathCaption, tree::kPathAttributeCount> kPathCaptions = {{
    {tree::PathAttribute::HebrewLetter, "Hebrew Letter"},
    {tree::PathAttribute::Location, "Location"},
    {tree::PathAttribute::TarotCorrespondence, "Tarot Correspondence"},
    {tree::PathAttribute::CorrespondingPlanet, "Corresponding Planet"},
    {tree::PathAttribute::YetsiraticAttribution, "Yetsiratic Attribution"},
    {tree::PathAttribute::Color, "Color"},
    {tree::PathAttribute::Element, "Element"},
}};
// Both lookups of a caption index these tables by tree::Index, so the build stops here if
// RowsInEnumOrder rejects either table's row order.
static_assert(tree::RowsInEnumOrder(kSphereCaptions));
static_assert(tree::RowsInEnumOrder(kPathCaptions));

// Joins the three parts with nothing between them: which "X" and an attribute name "Y" give
// "lblXY", and an empty which gives "lblY".
QString ControlName(const QString& which, std::string_view attributeName) {
    return QStringLiteral("lbl") + which + ToQString(attributeName);
}

// Passes an empty which, so each path value is named "lbl" plus the attribute's name; the label
// the maker returns goes into the view's field, which is the only way ShowPath later finds it.
void AddPathRow(PathView& view, tree::PathAttribute attribute, const PathRowMaker& addRow) {
    view.Value(attribute) = addRow(ControlName(QString(), tree::AttributeName(attribute)),
                                   ToQString(kPathCaptions[tree::Index(attribute)].caption));
}

}  // namespace

// A scale of exactly 1.0 leaves the size untouched; otherwise the point size is multiplied, so 10
// pt at 1.15 becomes 11.5 pt.
QFont Bold(QFont font, qreal scale) {
    font.setBold(true);
    if (scale != 1.0) font.setPointSizeF(font.pointSizeF() * scale);
    return font;
}

QLabel* CaptionLabel(const QString& objectName, const QString& text, QWidget* parent,
                     const std::optional<QColor>& color) {
    // The colour is set only when one is given, so without it the caption keeps the window text
    // colour it was made with.
    QLabel* caption = AttributeGrid::CaptionLabel(objectName, text, parent);
    if (color) SetTextColor(caption, *color);
    return caption;
}

// Changes only the WindowText role on a copy of the widget's palette, so every other role keeps
// its colour.
void SetTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

QLabel* HeadingLabel(const QString& objectName, QWidget* parent, ValueWrap wrap, qreal scale,
                     const std::optional<QColor>& color) {
    QLabel* heading = ValueLabel(objectName, parent, wrap);
    heading->setFont(Bold(heading->font(), scale));
    if (color) SetTextColor(heading, *color);
    return heading;
}

QLabel* ValueLabel(const QString& objectName, QWidget* parent, ValueWrap wrap) {
    // OneLine picks OneLineLabel, which neither wraps nor is made selectable here; Wrapped gets a
    // plain QLabel with word wrap and mouse selection.
    QLabel* value = wrap == ValueWrap::OneLine ? new OneLineLabel(parent) : new QLabel(parent);
    value->setObjectName(objectName);
    // Plain text, so a value from the core's tables is shown as written and never read as rich
    // text.
    value->setTextFormat(Qt::PlainText);
    if (wrap == ValueWrap::Wrapped) value->setWordWrap(true);
    value->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (wrap == ValueWrap::Wrapped) value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return value;
}

// Returns a reference so the builders can assign the new label straight into the field the member
// pointer names.
QLabel*& SphereView::Value(tree::SphereAttribute attribute) {
    return this->*kSphereLabels[tree::Index(attribute)];
}

QLabel* SphereView::Value(tree::SphereAttribute attribute) const {
    return this->*kSphereLabels[tree::Index(attribute)];
}

QLabel*& PathView::Value(tree::PathAttribute attribute) {
    return this->*kPathLabels[tree::Index(attribute)];
}

QLabel* PathView::Value(tree::PathAttribute attribute) const {
    return this->*kPathLabels[tree::Index(attribute)];
}

// Each cell takes two grid rows: row 3 puts its caption at grid row 6 and its value at row 7, both
// spanning columnSpan columns. valueFirst only changes which label is made first, which sets the
// order the two stand in among the parent's children.
void AddSphereAttributes(SphereView& view, QGridLayout* grid, std::span<const SphereCell> cells,
                         const QString& which, QWidget* parent, const CellStyle& style) {
    for (const SphereCell& cell : cells) {
        const QString name = ControlName(which, tree::AttributeName(cell.attribute));
        const QString captionName = name + QStringLiteral("Caption");
        const QString captionText = ToQString(kSphereCaptions[tree::Index(cell.attribute)].caption);
        QLabel* value = nullptr;
        QLabel* caption = nullptr;
        if (style.valueFirst) {
            value = ValueLabel(name, parent, style.wrap);
            caption = CaptionLabel(captionName, captionText, parent, style.captionColor);
        } else {
            caption = CaptionLabel(captionName, captionText, parent, style.captionColor);
            value = ValueLabel(name, parent, style.wrap);
        }
        LabelField(caption, value);
        view.Value(cell.attribute) = value;
        grid->addWidget(caption, 2 * cell.row, cell.column, 1, cell.columnSpan);
        grid->addWidget(value, 2 * cell.row + 1, cell.column, 1, cell.columnSpan);
    }
}

// Fills the heading, both descriptions and every attribute in kSphereAttributes; the view's labels
// and boxes must all have been made first.
void ShowSphere(const SphereView& view, const tree::Sephirah& sphere) {
    // A reading shows two spheres in fields of the same captions; a screen reader tells their
    // boxes apart by the sphere's name.
    for (DescriptionBox* box : {view.desc, view.angelDesc}) {
        box->SetSubject(ToQString(sphere.SphereName));
    }
    AttributeGrid::SetValue(view.head, sphere.SphereName);
    view.desc->SetText(sphere.SphereDesc);
    view.angelDesc->SetText(sphere.AngelDesc);
    for (const auto& row : tree::kSphereAttributes)
        AttributeGrid::SetValue(view.Value(row.attribute), tree::Value(sphere, row.attribute));
}

void AddPathAttributes(PathView& view, std::span<const tree::PathAttribute> rows,
                       const PathRowMaker& addRow) {
    // Makes only the attributes listed, in that order; any attribute left out keeps a null field
    // in the view.
    for (const tree::PathAttribute attribute : rows) AddPathRow(view, attribute, addRow);
}

void AddPathAttributes(PathView& view, const PathRowMaker& addRow) {
    for (const auto& row : tree::kPathAttributes) AddPathRow(view, row.attribute, addRow);
}

// An attribute a window left out has a null label and is skipped, so a view built from a partial
// list can still be shown.
void ShowPath(const PathView& view, const tree::TreePath& path) {
    AttributeGrid::SetValue(view.lblPathName, path.PathName);
    for (const auto& row : tree::kPathAttributes) {
        if (QLabel* value = view.Value(row.attribute))
            AttributeGrid::SetValue(value, tree::Value(path, row.attribute));
    }
}

void ShowSunSign(QLabel* name, QLabel* desc, QLabel* pathName, const tree::SunSignInfo& sign,
                 const tree::TreePath& path) {
    AttributeGrid::SetValue(desc, sign.SignDesc);
    AttributeGrid::SetValue(name, sign.SignName);
    AttributeGrid::SetValue(pathName, path.PathName);
}

// An index that names no sphere, such as -1, returns before either label is touched, so the fields
// keep what they showed.
void ShowHoveredSphere(QLabel* name, QLabel* desc, int diagramIndex) {
    const tree::Sephirah* sphere = tree::SephirahByDiagramIndex(diagramIndex);
    if (!sphere) return;
    AttributeGrid::SetValue(name, sphere->SphereName);
    AttributeGrid::SetValue(desc, sphere->SphereDesc);
}

}  // namespace sefirune::app
