/*
 * Turns readings and their explanations into QJsonObject values. Every reading object carries a
 * "reading" tag and an "input" object. Most field keys repeat the member names of the reading
 * structures. Astrology and tarot share TreeReadingJson, and tarot then adds one object for each
 * of its three cards. WorkingJson maps each step's inputs, rule and result in the same way.
 */
#include "json_output.h"

#include <QJsonArray>
#include <QString>

#include "platform/qtcore/text.h"

namespace sefirune::cli {
namespace {

QJsonObject InputJson(const ReadingInput& input) {
    return {{"name", ToQString(input.name)},
            {"day", input.day},
            {"month", ToQString(input.month)},
            {"year", input.year}};
}

QJsonObject SphereJson(const treeoflife::Sephirah& sphere) {
    return {{"Number", sphere.Number},
            {"SphereName", ToQString(sphere.SphereName)},
            {"PositionInTreeOfLife", ToQString(sphere.PositionInTreeOfLife)},
            {"PlanetaryRuler", ToQString(sphere.PlanetaryRuler)},
            {"Archangel", ToQString(sphere.Archangel)},
            {"LuckyDay", ToQString(sphere.LuckyDay)},
            {"SphereColor", ToQString(sphere.SphereColor)},
            {"Wood", ToQString(sphere.Wood)},
            {"Keyword", ToQString(sphere.Keyword)},
            {"Metal", ToQString(sphere.Metal)},
            {"SphereDesc", ToQString(sphere.SphereDesc)},
            {"AngelDesc", ToQString(sphere.AngelDesc)},
            {"DiagramIndex", sphere.DiagramIndex}};
}

QJsonObject PathJson(const treeoflife::TreePath& path) {
    return {{"PathName", ToQString(path.PathName)},
            {"PathLabel", ToQString(path.PathLabel)},
            {"HebrewLetter", ToQString(path.HebrewLetter)},
            {"Location", ToQString(path.Location)},
            {"TarotCorrespondence", ToQString(path.TarotCorrespondence)},
            {"CorrespondingPlanet", ToQString(path.CorrespondingPlanet)},
            {"YetsiraticAttribution", ToQString(path.YetsiraticAttribution)},
            {"PathColor", ToQString(path.PathColor)},
            {"Element", ToQString(path.Element)},
            {"PathDesc", ToQString(path.PathDesc)},
            {"LineName", ToQString(path.LineName)}};
}

QJsonObject CardJson(const tarot::TarotCard& card, std::string_view meaningShown) {
    return {{"CardName", ToQString(card.CardName)},
            {"PictureIndex", card.PictureIndex},
            {"Meaning", ToQString(meaningShown)}};
}

// The parts astrology and tarot share.
QJsonObject TreeReadingJson(const char* reading, const ReadingInput& input,
                            const astrology::AstrologyReading& tree) {
    return {{"reading", reading},
            {"input", InputJson(input)},
            {"sign", QJsonObject{{"SignName", ToQString(tree.sign->SignName)},
                                 {"SignDesc", ToQString(tree.sign->SignDesc)}}},
            {"path", PathJson(*tree.path)},
            {"firstSphere", SphereJson(*tree.firstSphere)},
            {"secondSphere", SphereJson(*tree.secondSphere)}};
}

QJsonObject WorkingValueJson(const WorkingValue& value) {
    return {{"name", ToQString(value.name)},
            {"value", ToQString(value.text)},
            {"number", value.number ? QJsonValue(*value.number) : QJsonValue(QJsonValue::Null)}};
}

QJsonObject WorkingStepJson(const WorkingStep& step) {
    QJsonArray inputs;
    for (const WorkingValue& input : step.inputs) inputs.append(WorkingValueJson(input));
    QJsonValue table(QJsonValue::Null);
    // The table object is filled only when the rule points at a table cell; otherwise "table" is
    // null.
    if (const auto& cell = step.rule.cell) {
        table = QJsonObject{{"name", ToQString(cell->table)},
                            {"row", ToQString(cell->row)},
                            {"column", ToQString(cell->column)}};
    }
    return {{"about", ToQString(step.about)},
            {"inputs", inputs},
            {"rule", QJsonObject{{"operation", ToQString(OperationName(step.rule.operation))},
                                 {"text", ToQString(step.rule.text)},
                                 {"table", table}}},
            {"result", WorkingValueJson(step.result)}};
}

}  // namespace

QJsonObject WorkingJson(const Working& working) {
    QJsonArray steps;
    for (const WorkingStep& step : working.steps) steps.append(WorkingStepJson(step));
    return {{"title", ToQString(working.title)}, {"steps", steps}};
}

QJsonObject NumerologyJson(const numerology::NumerologyInput& input,
                           const numerology::NumerologyResult& result,
                           const numerology::Descriptions& descriptions) {
    using numerology::Page;
    // The position of each key must match its Page value, because index i is cast to Page and also
    // indexes descriptions.
    static constexpr std::array<const char*, numerology::kPageCount> keys = {
        "LuckyNumber",           "LuckyColor",           "MoneyNumber",
        "FirstHealthIndication", "FirstHealthInfluence", "SecondHealthIndication"};
    QJsonObject values;
    QJsonObject pages;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto page = static_cast<Page>(i);
        // A page with a number stores that number. Any page without one stores the LuckyColor text
        // instead, so the color appears under its key as a string.
        if (const auto number = PageNumber(result, page)) {
            values[keys[i]] = *number;
        } else {
            values[keys[i]] = ToQString(result.LuckyColor);
        }
        // A page's text without the line break it opens with.
        std::string_view text = descriptions[i];
        // Exactly one leading "\r\n" is removed: "\r\nText" becomes "Text", while a text opening
        // with a bare "\n" is kept as it is.
        if (text.substr(0, 2) == "\r\n") text.remove_prefix(2);
        pages[keys[i]] = ToQString(text);
    }
    return {{"reading", "numerology"},
            {"input", QJsonObject{{"firstName", ToQString(input.firstName)},
                                  {"middleName", ToQString(input.middleName)},
                                  {"lastName", ToQString(input.lastName)},
                                  {"day", input.day},
                                  {"month", ToQString(input.month)},
                                  {"year", input.year},
                                  {"hour", input.hour}}},
            {"result", values},
            {"descriptions", pages}};
}

QJsonObject AstrologyJson(const ReadingInput& input, const astrology::AstrologyReading& reading) {
    return TreeReadingJson("astrology", input, reading);
}

QJsonObject TarotJson(const ReadingInput& input, const tarot::TarotReading& reading) {
    // The four tree parts of the tarot reading are packed into an AstrologyReading, in its field
    // order, to reuse TreeReadingJson.
    QJsonObject json = TreeReadingJson(
        "tarot", input, {reading.sign, reading.path, reading.firstSphere, reading.secondSphere});
    // The path card shows the card's own Meaning, while the two sphere cards show the meanings the
    // tarot reading chose for them.
    json["pathCard"] = CardJson(*reading.pathCard, reading.pathCard->Meaning);
    json["firstCard"] = CardJson(*reading.firstCard, reading.firstCardMeaning);
    json["secondCard"] = CardJson(*reading.secondCard, reading.secondCardMeaning);
    return json;
}

QJsonObject RunesJson(const ReadingInput& input, const treeoflife::SunSignInfo& sign,
                      const runes::RuneStone& rune) {
    return {{"reading", "runes"},
            {"input", InputJson(input)},
            {"sign", QJsonObject{{"SignName", ToQString(sign.SignName)}}},
            {"rune", QJsonObject{{"Name", ToQString(rune.Name)},
                                 {"Keywords", ToQString(rune.Keywords)},
                                 {"AlternativeNames", ToQString(rune.AlternativeNames)},
                                 {"FavorableColor", ToQString(rune.FavorableColor)},
                                 {"NordicGod", ToQString(rune.NordicGod)},
                                 {"Meaning", ToQString(rune.Meaning)},
                                 {"PictureIndex", rune.PictureIndex},
                                 {"PictureKey", ToQString(rune.PictureKey)}}}};
}

}  // namespace sefirune::cli
