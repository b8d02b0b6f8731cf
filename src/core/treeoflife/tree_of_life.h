#pragma once
// The Tree of Life reference data shared by astrology, tarot and runes: the sun signs, the
// eleven spheres, the twelve zodiac paths and the diagram the result windows draw.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "common/rgb.h"

namespace sefirune::treeoflife {

enum class SunSign : std::uint8_t {
    Aries,
    Taurus,
    Gemini,
    Cancer,
    Leo,
    Virgo,
    Libra,
    Scorpio,
    Sagittarius,
    Capricorn,
    Aquarius,
    Pisces
};
inline constexpr std::size_t kSignCount = 12;

using sefirune::Rgb;

struct MonthDay {
    int month;  // 1..12
    int day;
};

struct SunSignInfo {
    SunSign sign;
    std::string_view SignName;
    MonthDay firstDay;
    MonthDay lastDay;
    std::string_view SignDesc;
};

struct Sephirah {
    int Number;  // 1..10; 0 for Da'at, which has none
    std::string_view SphereName;
    std::string_view PositionInTreeOfLife;
    std::string_view PlanetaryRuler;
    std::string_view Archangel;
    std::string_view LuckyDay;
    std::string_view SphereColor;
    std::string_view Wood;
    std::string_view Keyword;
    std::string_view Metal;
    std::string_view SphereDesc;
    std::string_view AngelDesc;
    int DiagramIndex;  // 0..10
};
inline constexpr std::size_t kSephirahCount = 11;

struct TreePath {
    SunSign sign;
    std::string_view PathName;
    std::string_view PathLabel;
    std::string_view HebrewLetter;
    std::string_view Location;
    std::string_view TarotCorrespondence;
    std::string_view CorrespondingPlanet;
    std::string_view YetsiraticAttribution;
    std::string_view PathColor;
    std::string_view Element;
    std::string_view PathDesc;
    int upperSphere;  // Number of the first sphere of a reading
    int lowerSphere;  // Number of the second sphere
    std::string_view LineName;
};

struct Point {
    int x, y;  // twips, origin at the top left of the drawing area
    bool operator==(const Point&) const = default;
};

struct TreeLine {
    std::string_view LineName;
    int fromSphere;  // sphere numbers it joins
    int toSphere;
    Point from;
    Point to;
};
inline constexpr std::size_t kLineCount = 22;

// Where the diagram draws a sphere and its hover label, in twips.
struct SphereLayout {
    int DiagramIndex;
    Point sphereBox;  // top left of the 735 x 615 ellipse box
    Point labelBox;   // top left of the hover label
    int labelWidth;
    int labelHeight;
    std::string_view labelCaption;  // blanks kept as shown
};

inline constexpr int kSphereBoxWidth = 735;
inline constexpr int kSphereBoxHeight = 615;
inline constexpr int kLineWidthPixels = 6;
inline constexpr Rgb kDiagramBackground = {0, 0, 64};
inline constexpr Rgb kSphereFill = {64, 64, 64};
inline constexpr Rgb kLineColor = {64, 64, 64};
inline constexpr Rgb kSphereLabelColor = {0, 255, 255};
inline constexpr Rgb kDaatOutline = {0, 255, 255};  // dotted; Da'at alone has an outline
inline constexpr Rgb HighlightColor = {236, 28, 210};
inline constexpr int kDaatDiagramIndex = 10;

// The tables, constant for the life of the process.
extern const std::array<SunSignInfo, kSignCount> kSunSigns;    // Aries .. Pisces
extern const std::array<Sephirah, kSephirahCount> kSephiroth;  // in diagram order
extern const std::array<TreePath, kSignCount> kTreePaths;      // in sun-sign order
extern const std::array<TreeLine, kLineCount> kTreeLines;
extern const std::array<SphereLayout, kSephirahCount> kSphereLayouts;  // in diagram order

// The sign of a month position (0..11) and a day position (day - 1); the year never enters.
// A day the month does not have gives nothing; a month outside 0..10 counts as December.
std::optional<SunSign> SunSignForDate(std::int16_t monthIndex, std::int16_t dayIndex);

const SunSignInfo& SignInfo(SunSign sign);
const TreePath& PathFor(SunSign sign);
const Sephirah* SephirahByNumber(int number);  // nullptr outside 1..10
const Sephirah* SephirahByName(std::string_view name);
const Sephirah* SephirahByDiagramIndex(int index);  // nullptr outside 0..10
const TreeLine* LineByName(std::string_view name);

// The first and second sphere of a path.
const Sephirah& UpperSphere(const TreePath& path);
const Sephirah& LowerSphere(const TreePath& path);

}  // namespace sefirune::treeoflife
