#pragma once
// The Tree of Life reading as the astrology and tarot result windows show it: a view of each
// of the two spheres (its name as a heading, its description and its archangel's, its nine
// attributes) and a view of the path (its name and attributes), built and filled here from
// the core's table of attributes, each attribute under the caption both windows give it. Each
// window gives its order and its layout.
#include <QColor>
#include <QFont>
#include <QString>
#include <functional>
#include <optional>
#include <span>

#include "treeoflife/tree_attributes.h"

class QGridLayout;
class QLabel;
class QWidget;

namespace sefirune::app {

class DescriptionBox;

QFont Bold(QFont font, qreal scale = 1.0);

// A caption in bold, in the window text colour or in its own.
QLabel* CaptionLabel(const QString& objectName, const QString& text, QWidget* parent,
                     const std::optional<QColor>& color = std::nullopt);

enum class ValueWrap {
    // Wraps its text and lets the mouse select it.
    Wrapped,
    // Neither wrapped nor selectable: such a label measures its text as a document at every
    // size question, which a window's first paint would pay for dozens of times over.
    OneLine,
};
// A value label in plain text, at the top left of its cell.
QLabel* ValueLabel(const QString& objectName, QWidget* parent, ValueWrap wrap);

// The name over a view: a value label in bold, its font scaled, in its own colour if given.
QLabel* HeadingLabel(const QString& objectName, QWidget* parent, ValueWrap wrap, qreal scale = 1.0,
                     const std::optional<QColor>& color = std::nullopt);

// Sets the colour a widget writes its text in.
void SetTextColor(QWidget* widget, const QColor& color);

struct SphereView {
    QLabel* head;
    DescriptionBox* desc;
    DescriptionBox* angelDesc;
    QLabel* sphereSign;
    QLabel* position;
    QLabel* planetaryRuler;
    QLabel* archangel;
    QLabel* luckyDay;
    QLabel* color;
    QLabel* wood;
    QLabel* keyword;
    QLabel* metal;

    QLabel*& Value(treeoflife::SphereAttribute attribute);
    QLabel* Value(treeoflife::SphereAttribute attribute) const;
};

// A sphere attribute's cell: its caption at grid row 2 * row, its value in the row beneath.
struct SphereCell {
    treeoflife::SphereAttribute attribute;
    int row;
    int column;
    int columnSpan = 1;
};

struct CellStyle {
    ValueWrap wrap;
    std::optional<QColor> captionColor;
    // Whether each value label is made before its caption rather than after it: the order
    // the window's controls stand in for screen readers.
    bool valueFirst;
};

// Makes the cells of a sphere's attributes in the grid, named "lbl" + which + the
// attribute's name, the captions with "Caption" after it.
void AddSphereAttributes(SphereView& view, QGridLayout* grid, std::span<const SphereCell> cells,
                         const QString& which, QWidget* parent, const CellStyle& style);

// Writes the sphere into its view; an attribute the sphere lacks leaves its field empty.
void ShowSphere(const SphereView& view, const treeoflife::Sephirah& sphere);

// The path's name and attributes; an attribute a window leaves out has no label.
struct PathView {
    QLabel* lblPathName = nullptr;
    QLabel* lblHebrewLetter = nullptr;
    QLabel* lblLocation = nullptr;
    QLabel* lblTarotCorrespondence = nullptr;
    QLabel* lblCorrespondingPlanet = nullptr;
    QLabel* lblYetsiraticAttribution = nullptr;
    QLabel* lblColor = nullptr;
    QLabel* lblElement = nullptr;

    QLabel*& Value(treeoflife::PathAttribute attribute);
    QLabel* Value(treeoflife::PathAttribute attribute) const;
};

// Makes the path's attribute rows in the order given, each by the window's own row maker,
// which is handed the value's object name ("lbl" + the attribute's name) and its caption.
using PathRowMaker = std::function<QLabel*(const QString& objectName, const QString& caption)>;
void AddPathAttributes(PathView& view, std::span<const treeoflife::PathAttribute> rows,
                       const PathRowMaker& addRow);
// The same with every attribute, in the order of the core's table.
void AddPathAttributes(PathView& view, const PathRowMaker& addRow);

// Writes the path's name and attributes into its view.
void ShowPath(const PathView& view, const treeoflife::TreePath& path);

// The sun sign's name and description and the name of its path.
void ShowSunSign(QLabel* name, QLabel* desc, QLabel* pathName, const treeoflife::SunSignInfo& sign,
                 const treeoflife::TreePath& path);

// Writes the name and description of the sphere at the Tree of Life diagram's index into the
// two fields that describe the sphere under the mouse; an index of no sphere changes nothing.
void ShowHoveredSphere(QLabel* name, QLabel* desc, int diagramIndex);

}  // namespace sefirune::app
