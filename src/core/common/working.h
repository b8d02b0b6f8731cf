#pragma once
// How a reading was worked out, as data: a titled list of steps, each with what it is about,
// the values it takes, the rule it applies (with the table cell a look-up read) and the value
// it gives. The readings make their working from their reading value; the windows and the
// tool show it through WorkingLines, so both show the same lines.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/readings.h"

namespace sefirune {

// A value a step takes or gives. The text is the value as shown; a whole number carries its
// number too, so that anyone can redo the step's arithmetic.
struct WorkingValue {
    std::string name;
    std::string text;
    std::optional<int> number;

    bool operator==(const WorkingValue&) const = default;
};

// The one cell of a table a look-up read.
struct TableCell {
    std::string table;
    std::string row;
    std::string column;

    bool operator==(const TableCell&) const = default;
};

// What a step does with the values it takes. A reader can redo every kind from the step alone
// (a look-up against its table) except given, choose and within, whose text says why.
enum class Operation {
    Given,      // the result is what was entered, put together
    LookUp,     // the result is read from one cell of a table
    Add,        // the sum of the numbers taken
    Subtract,   // the first number taken less all the others
    DigitSum,   // the sum of the decimal digits of the one number taken
    Keep,       // the one number taken, unchanged
    Divide,     // the first number divided by the second, the whole part only
    Remainder,  // what is left of the first number divided by the second
    Weekday,    // a count of days turned into a weekday, Sunday = 1: ((count - 1) mod 7) + 1
    Choose,     // a rule of the suite picks the result; its text says which case applied
    Within      // the first value lies from the second to the third, as the rule explains
};

// The operations as the tool's JSON names them: "given", "lookup", "add", ...
std::string_view OperationName(Operation operation);

struct WorkingRule {
    Operation operation = Operation::Given;
    std::string text;               // the rule in words, with this step's own numbers
    std::optional<TableCell> cell;  // the cell a look-up read
};

struct WorkingStep {
    std::string about;  // what the step works out, in a few words
    std::vector<WorkingValue> inputs;
    WorkingRule rule;
    WorkingValue result;
};

struct Working {
    std::string title;
    std::vector<WorkingStep> steps;
};

// The heading the working's title starts with, wherever it is shown.
inline constexpr std::string_view kWorkingHeading = "How It Was Worked Out";

// A reading's working's title: the heading and the reading's name.
std::string WorkingTitle(Reading reading);

// Values of steps: a whole number, a text, or a text that stands for a number.
WorkingValue NumberValue(std::string name, int number);
WorkingValue TextValue(std::string name, std::string text);
WorkingValue NumberWithText(std::string name, int number, std::string text);

// Text made of its parts, in one allocation: the workings build many short texts.
std::string Concat(std::initializer_list<std::string_view> parts);

// The values a step takes, moved in where they can be.
template <typename... Values>
std::vector<WorkingValue> Inputs(Values&&... values) {
    std::vector<WorkingValue> inputs;
    inputs.reserve(sizeof...(values));
    (inputs.push_back(std::forward<Values>(values)), ...);
    return inputs;
}

// Appends a step to the working.
void AppendStep(Working& working, std::string about, std::vector<WorkingValue> inputs,
                Operation operation, std::string rule, WorkingValue result,
                std::optional<TableCell> cell = std::nullopt);

// The working as plain-text lines, one thing to a line so that a screen reader reads them one
// by one: the title, then each step as a block after an empty line:
//     Step 3 of 12: Letter 1 of the first name
//       Takes letter 1 of the first name: J
//       Rule: Each capital letter counts its value in the letter table.
//       Table: letter values; row: J; column: value
//       Gives value of letter 1 of the first name: 10
// An empty value is shown as "(empty)" and a value of blanks alone as "(a blank)" or
// "(N blanks)".
std::vector<std::string> WorkingLines(const Working& working);

// The same lines, each ended by a line feed.
std::string WorkingText(const Working& working);

}  // namespace sefirune
