#include "json_output.h"

#include <QString>

namespace sefirune::cli {
namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QJsonObject InputJson(const ReadingInput& input) {
    return {{"name", Text(input.name)},
            {"day", input.day},
            {"month", Text(input.month)},
            {"year", input.year}};
}

QJsonObject SphereJson(const treeoflife::Sephirah& sphere) {
    return {{"Number", sphere.Number},
            {"SphereName", Text(sphere.SphereName)},
            {"PositionInTreeOfLife", Text(sphere.PositionInTreeOfLife)},
            {"PlanetaryRuler", Text(sphere.PlanetaryRuler)},
            {"Archangel", Text(sphere.Archangel)},
            {"LuckyDay", Text(sphere.LuckyDay)},
            {"SphereColor", Text(sphere.SphereColor)},
            {"Wood", Text(sphere.Wood)},
            {"Keyword", Text(sphere.Keyword)},
            {"Metal", Text(sphere.Metal)},
            {"SphereDesc", Text(sphere.SphereDesc)},
            {"AngelDesc", Text(sphere.AngelDesc)},
            {"DiagramIndex", sphere.DiagramIndex}};
}

QJsonObject PathJson(const treeoflife::TreePath& path) {
    return {{"PathName", Text(path.PathName)},
            {"PathLabel", Text(path.PathLabel)},
            {"HebrewLetter", Text(path.HebrewLetter)},
            {"Location", Text(path.Location)},
            {"TarotCorrespondence", Text(path.TarotCorrespondence)},
            {"CorrespondingPlanet", Text(path.CorrespondingPlanet)},
            {"YetsiraticAttribution", Text(path.YetsiraticAttribution)},
            {"PathColor", Text(path.PathColor)},
            {"Element", Text(path.Element)},
            {"PathDesc", Text(path.PathDesc)},
            {"LineName", Text(path.LineName)}};
}

QJsonObject CardJson(const tarot::TarotCard& card, std::string_view meaningShown) {
    return {{"CardName", Text(card.CardName)},
            {"PictureIndex", card.PictureIndex},
            {"Meaning", Text(meaningShown)}};
}

// The parts astrology and tarot share.
QJsonObject TreeReadingJson(const char* reading, const ReadingInput& input,
                            const astrology::AstrologyReading& tree) {
    return {{"reading", reading},
            {"input", InputJson(input)},
            {"sign", QJsonObject{{"SignName", Text(tree.sign->SignName)},
                                 {"SignDesc", Text(tree.sign->SignDesc)}}},
            {"path", PathJson(*tree.path)},
            {"firstSphere", SphereJson(*tree.firstSphere)},
            {"secondSphere", SphereJson(*tree.secondSphere)}};
}

}  // namespace

QJsonObject NumerologyJson(const numerology::NumerologyInput& input,
                           const numerology::NumerologyResult& result,
                           const numerology::Descriptions& descriptions) {
    using numerology::Page;
    static constexpr std::array<const char*, numerology::kPageCount> keys = {
        "LuckyNumber",           "LuckyColor",           "MoneyNumber",
        "FirstHealthIndication", "FirstHealthInfluence", "SecondHealthIndication"};
    QJsonObject values;
    QJsonObject pages;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto page = static_cast<Page>(i);
        if (const auto number = PageNumber(result, page)) {
            values[keys[i]] = *number;
        } else {
            values[keys[i]] = Text(result.LuckyColor);
        }
        // A page's text without the line break it opens with.
        std::string_view text = descriptions[i];
        if (text.substr(0, 2) == "\r\n") text.remove_prefix(2);
        pages[keys[i]] = Text(text);
    }
    return {{"reading", "numerology"},
            {"input", QJsonObject{{"firstName", Text(input.firstName)},
                                  {"middleName", Text(input.middleName)},
                                  {"lastName", Text(input.lastName)},
                                  {"day", input.day},
                                  {"month", Text(input.month)},
                                  {"year", input.year},
                                  {"hour", input.hour}}},
            {"result", values},
            {"descriptions", pages}};
}

QJsonObject AstrologyJson(const ReadingInput& input, const astrology::AstrologyReading& reading) {
    return TreeReadingJson("astrology", input, reading);
}

QJsonObject TarotJson(const ReadingInput& input, const tarot::TarotReading& reading) {
    QJsonObject json = TreeReadingJson(
        "tarot", input, {reading.sign, reading.path, reading.firstSphere, reading.secondSphere});
    json["pathCard"] = CardJson(*reading.pathCard, reading.pathCard->Meaning);
    json["firstCard"] = CardJson(*reading.firstCard, reading.firstCardMeaning);
    json["secondCard"] = CardJson(*reading.secondCard, reading.secondCardMeaning);
    return json;
}

QJsonObject RunesJson(const ReadingInput& input, const treeoflife::SunSignInfo& sign,
                      const runes::RuneStone& rune) {
    return {{"reading", "runes"},
            {"input", InputJson(input)},
            {"sign", QJsonObject{{"SignName", Text(sign.SignName)}}},
            {"rune", QJsonObject{{"Name", Text(rune.Name)},
                                 {"Keywords", Text(rune.Keywords)},
                                 {"AlternativeNames", Text(rune.AlternativeNames)},
                                 {"FavorableColor", Text(rune.FavorableColor)},
                                 {"NordicGod", Text(rune.NordicGod)},
                                 {"Meaning", Text(rune.Meaning)},
                                 {"PictureIndex", rune.PictureIndex},
                                 {"PictureKey", Text(rune.PictureKey)}}}};
}

}  // namespace sefirune::cli
