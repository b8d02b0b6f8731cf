#pragma once
// The attributes a reading shows of its two spheres and of its path, and where each value is
// read from. The result windows and the reports each caption and order them their own way,
// with lists of (attribute, caption); the values all come from here.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "treeoflife/tree_of_life.h"

namespace sefirune::treeoflife {

enum class SphereAttribute : std::uint8_t {
    SphereSign,
    PositionInTreeOfLife,
    PlanetaryRuler,
    Archangel,
    LuckyDay,
    Color,
    Wood,
    Keyword,
    Metal
};
inline constexpr std::size_t kSphereAttributeCount = 9;

enum class PathAttribute : std::uint8_t {
    HebrewLetter,
    Location,
    TarotCorrespondence,
    CorrespondingPlanet,
    YetsiraticAttribution,
    Color,
    Element
};
inline constexpr std::size_t kPathAttributeCount = 7;

// An attribute, the name the windows give its controls ("lbl" + name) and its field.
template <typename Attribute, typename Record>
struct AttributeField {
    Attribute attribute;
    std::string_view name;
    std::string_view Record::*field;
};

// In the order of the enums: an attribute's row is at its enum's value.
inline constexpr std::array<AttributeField<SphereAttribute, Sephirah>, kSphereAttributeCount>
    kSphereAttributes = {{
        {SphereAttribute::SphereSign, "SphereSign", &Sephirah::SphereName},
        {SphereAttribute::PositionInTreeOfLife, "PositionInTreeOfLife",
         &Sephirah::PositionInTreeOfLife},
        {SphereAttribute::PlanetaryRuler, "PlanetaryRuler", &Sephirah::PlanetaryRuler},
        {SphereAttribute::Archangel, "Archangel", &Sephirah::Archangel},
        {SphereAttribute::LuckyDay, "LuckyDay", &Sephirah::LuckyDay},
        {SphereAttribute::Color, "Color", &Sephirah::SphereColor},
        {SphereAttribute::Wood, "Wood", &Sephirah::Wood},
        {SphereAttribute::Keyword, "Keyword", &Sephirah::Keyword},
        {SphereAttribute::Metal, "Metal", &Sephirah::Metal},
    }};

inline constexpr std::array<AttributeField<PathAttribute, TreePath>, kPathAttributeCount>
    kPathAttributes = {{
        {PathAttribute::HebrewLetter, "HebrewLetter", &TreePath::HebrewLetter},
        {PathAttribute::Location, "Location", &TreePath::Location},
        {PathAttribute::TarotCorrespondence, "TarotCorrespondence", &TreePath::TarotCorrespondence},
        {PathAttribute::CorrespondingPlanet, "CorrespondingPlanet", &TreePath::CorrespondingPlanet},
        {PathAttribute::YetsiraticAttribution, "YetsiraticAttribution",
         &TreePath::YetsiraticAttribution},
        {PathAttribute::Color, "Color", &TreePath::PathColor},
        {PathAttribute::Element, "Element", &TreePath::Element},
    }};

constexpr std::size_t Index(SphereAttribute attribute) {
    return static_cast<std::size_t>(attribute);
}
constexpr std::size_t Index(PathAttribute attribute) {
    return static_cast<std::size_t>(attribute);
}

constexpr std::string_view AttributeName(SphereAttribute attribute) {
    return kSphereAttributes[Index(attribute)].name;
}
constexpr std::string_view AttributeName(PathAttribute attribute) {
    return kPathAttributes[Index(attribute)].name;
}

constexpr std::string_view Value(const Sephirah& sphere, SphereAttribute attribute) {
    return sphere.*(kSphereAttributes[Index(attribute)].field);
}
constexpr std::string_view Value(const TreePath& path, PathAttribute attribute) {
    return path.*(kPathAttributes[Index(attribute)].field);
}

// A row out of place would read one attribute's value for another.
template <typename Table>
constexpr bool RowsInEnumOrder(const Table& table) {
    for (std::size_t i = 0; i < table.size(); ++i)
        if (static_cast<std::size_t>(table[i].attribute) != i) return false;
    return true;
}
static_assert(RowsInEnumOrder(kSphereAttributes));
static_assert(RowsInEnumOrder(kPathAttributes));

// One view's caption of an attribute; a view lists these in its own order.
template <typename Attribute>
struct Captioned {
    Attribute attribute;
    std::string_view caption;  // blanks kept as shown
};
using SphereCaption = Captioned<SphereAttribute>;
using PathCaption = Captioned<PathAttribute>;

}  // namespace sefirune::treeoflife
