/*
 * Builds and renders the record of how a reading was worked out. The value helpers make the
 * values, and AppendStep packs each step onto working.steps in call order, so step numbers follow
 * append order. WorkingLines walks the steps to make the title and then one block per step: an
 * empty line, a numbered header, a Takes line per input, the Rule, an optional Table line and
 * Gives. WorkingText joins those same lines with line feeds. Shown makes empty or all-space values
 * visible in every value line.
 */
#include "common/working.h"

#include <utility>

namespace sefirune {
namespace {

// A value as a line shows it: blanks and nothing at all are named, since a screen reader
// would read neither.
std::string Shown(const std::string& text) {
    if (text.empty()) return "(empty)";
    // Only the space character counts as a blank here, so a tab or any other character makes the
    // text show as it is.
    if (text.find_first_not_of(' ') != std::string::npos) return text;
    // Here the text is spaces only: " " gives "(a blank)" and "   " gives "(3 blanks)".
    if (text.size() == 1) return "(a blank)";
    std::string shown = "(";
    shown += std::to_string(text.size());
    shown += " blanks)";
    return shown;
}

// Indented two spaces so it sits under its step header; verb "Takes", name "letter 1" and text "J"
// give "  Takes letter 1: J".
std::string ValueLine(std::string_view verb, const WorkingValue& value) {
    return Concat({"  ", verb, " ", value.name, ": ", Shown(value.text)});
}

}  // namespace

std::string_view OperationName(Operation operation) {
    switch (operation) {
        case Operation::Given:
            return "given";
        case Operation::LookUp:
            return "lookup";
        case Operation::Add:
            return "add";
        case Operation::Subtract:
            return "subtract";
        case Operation::DigitSum:
            return "digitsum";
        case Operation::Keep:
            return "keep";
        case Operation::Divide:
            return "divide";
        case Operation::Remainder:
            return "remainder";
        case Operation::Weekday:
            return "weekday";
        case Operation::Choose:
            return "choose";
        case Operation::Within:
            return "within";
    }
    // Reached only for a value outside the named operations, which then reads as "given".
    return "given";
}

// The text is always the decimal form of the number, so the two agree; -3 gives "-3".
WorkingValue NumberValue(std::string name, int number) {
    return {std::move(name), std::to_string(number), number};
}

WorkingValue TextValue(std::string name, std::string text) {
    return {std::move(name), std::move(text), std::nullopt};
}

// The text is kept as given and is not checked against the number.
WorkingValue NumberWithText(std::string name, int number, std::string text) {
    return {std::move(name), std::move(text), number};
}

// Two passes: the sizes are summed first so the text is reserved once before appending. An empty
// list gives an empty text.
std::string Concat(std::initializer_list<std::string_view> parts) {
    std::size_t size = 0;
    for (const std::string_view part : parts) size += part.size();
    std::string text;
    text.reserve(size);
    for (const std::string_view part : parts) text.append(part);
    return text;
}

std::string WorkingTitle(Reading reading) {
    return Concat({kWorkingHeading, ": ", ReadingName(reading)});
}

void AppendStep(Working& working, std::string about, std::vector<WorkingValue> inputs,
                Operation operation, std::string rule, WorkingValue result,
                std::optional<TableCell> cell) {
    working.steps.push_back({std::move(about),
                             std::move(inputs),
                             {operation, std::move(rule), std::move(cell)},
                             std::move(result)});
}

std::vector<std::string> WorkingLines(const Working& working) {
    std::vector<std::string> lines;
    // One title line plus an estimate of six per step; a step with more inputs only makes the
    // vector grow.
    lines.reserve(1 + working.steps.size() * 6);
    lines.push_back(working.title);
    const std::string count = std::to_string(working.steps.size());
    for (std::size_t i = 0; i < working.steps.size(); ++i) {
        const WorkingStep& step = working.steps[i];
        // The empty line also separates the first block from the title.
        lines.emplace_back();
        // Numbers start at one: the third of twelve steps reads "Step 3 of 12: ...".
        lines.push_back(Concat({"Step ", std::to_string(i + 1), " of ", count, ": ", step.about}));
        for (const WorkingValue& input : step.inputs) lines.push_back(ValueLine("Takes", input));
        lines.push_back(Concat({"  Rule: ", step.rule.text}));
        // The Table line follows whether a cell was passed to AppendStep, not the step's
        // operation.
        if (step.rule.cell) {
            const TableCell& cell = *step.rule.cell;
            lines.push_back(
                Concat({"  Table: ", cell.table, "; row: ", cell.row, "; column: ", cell.column}));
        }
        lines.push_back(ValueLine("Gives", step.result));
    }
    return lines;
}

// Every line, the last one too, ends with a line feed, so a working with no steps gives its title
// and one line feed.
std::string WorkingText(const Working& working) {
    std::string text;
    for (const std::string& line : WorkingLines(working)) {
        text += line;
        text += '\n';
    }
    return text;
}

}  // namespace sefirune
