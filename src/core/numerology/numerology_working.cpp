/*
 * Builds a Working, an ordered list of explained steps, that retraces how a finished reading
 * reached each of its numbers and its colour. Steps wraps the Working: Add appends a step, and
 * Reduce records the kept-or-digit-summed rule. MonthCodeSteps and NameSteps add the month code's
 * steps and each name's steps, and NameSteps writes its per-character steps straight into
 * working.steps. ExplainNumerology calls them in reading order: date, month code, weekday, lucky
 * number, the three names, then the first-name numbers, money number and health numbers. Final
 * values are taken from the stored result, so the explanation ends on the numbers the pages show.
 */
#include "numerology/numerology_working.h"

#include <utility>

#include "common/calendar.h"
#include "common/cp1252.h"
#include "numerology/numerology_tables.h"

namespace sefirune::numerology {
namespace {

std::string Str(int n) {
    return std::to_string(n);
}

// "10 + 16 + 8 + 14"
std::string Sum(const std::vector<int>& parts) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += " + ";
        text += Str(parts[i]);
    }
    return text;
}

// The digits of a number as a sum: 599 gives "5 + 9 + 9".
std::string DigitsOf(int n) {
    std::string text;
    for (const char c : Str(n)) {
        if (!text.empty()) text += " + ";
        text += c;
    }
    return text;
}

std::string WeekdayText(int weekday) {
    // weekday must be 1..7. The text is the number, a comma and the weekday's name from
    // kWeekdayNames[weekday - 1].
    return Concat({Str(weekday), ", ", kWeekdayNames[weekday - 1]});
}

constexpr std::string_view kLetterRule =
    "Each capital letter counts its value in the letter table.";
constexpr std::string_view kBlankRule = "A blank is not in the letter table: it counts 0.";
// This is completed where it is used, with the character and " counts 0.".
constexpr std::string_view kOtherCharacterRule =
    "Only the capital letters A to Z are in the letter table: ";

// Steps holds a reference to the Working, so it must not outlive it. Steps appear in the order
// they are added.
class Steps {
  public:
    explicit Steps(Working& working) : working_(working) {}

    // The strings and values are moved on to AppendStep. A cell is given only when the step reads
    // a table.
    void Add(std::string about, std::vector<WorkingValue> inputs, Operation operation,
             std::string rule, WorkingValue result, std::optional<TableCell> cell = {}) {
        AppendStep(working_, std::move(about), std::move(inputs), operation, std::move(rule),
                   std::move(result), std::move(cell));
    }

    // A sum reduced as the suite reduces it: kept when 22 or less, else its digits added once.
    // Gives the number it reduced to.
    int Reduce(std::string about, const WorkingValue& sum, std::string resultName,
               std::string_view ruleOpening = {}) {
        // Precondition: sum carries a number.
        const int n = *sum.number;
        std::string rule(ruleOpening);
        // The threshold is the same as Reduce in numerology.cpp, so the recorded step ends on the
        // number the result used.
        if (n <= kLargestKeptNumber) {
            rule += Str(n);
            rule += " is 22 or less, so it is kept as it is.";
            Add(std::move(about), Inputs(sum), Operation::Keep, std::move(rule),
                NumberValue(std::move(resultName), n));
            return n;
        }
        // One digit sum only: 599 is written "5 + 9 + 9 = 23".
        const int reduced = DigitSum(n);
        const std::string result = Str(reduced);
        rule += Concat(
            {Str(n), " is above 22, so its digits are added: ", DigitsOf(n), " = ", result, "."});
        // This notes when one pass leaves more than 22, as 599 giving 23 does, so the reader sees
        // why it is not reduced again.
        if (reduced > kLargestKeptNumber) {
            rule += Concat({" The digits are added once only, so ", result, " stays."});
        }
        Add(std::move(about), Inputs(sum), Operation::DigitSum, std::move(rule),
            NumberValue(std::move(resultName), reduced));
        return reduced;
    }

  private:
    Working& working_;
};

// The month code of the reading's month: the table's cell up to 2050, the Gregorian count of
// the month's first day after.
WorkingValue MonthCodeSteps(Steps& steps, const NumerologyInput& input, const WorkingValue& year,
                            const WorkingValue& month) {
    const std::optional<int> monthIndex = MonthIndexFromName(input.month);
    // This is the same fallback as WeekdayNumber: an unknown month counts code 0, and that 0 flows
    // into the weekday count.
    if (!monthIndex) {
        WorkingValue code = NumberValue("month code", 0);
        steps.Add("Month code", Inputs(month), Operation::Choose,
                  "The month is not one of the twelve, so its code counts 0.", code);
        return code;
    }
    // The code comes from MonthCode itself, so the steps below explain the value the reading used
    // rather than recompute it.
    const int code = MonthCode(input.year, *monthIndex);
    if (input.year >= kMonthCodeFirstYear && input.year <= kMonthCodeLastYear) {
        const std::size_t row = MonthCodeRowIndexFor(input.year);
        // The row by its place and the years that share it: "6 of 14, for 1924, ... and 2036".
        std::vector<int> years;
        for (const auto y : kMonthCodeRows[row].years) {
            // Zero slots are padding and are skipped.
            if (y != 0) years.push_back(y);
        }
        // The row's place counts from 1 and is set against the row count, e.g. "6 of 14, for ".
        std::string rowLabel = Concat({Str(static_cast<int>(row) + 1), " of ",
                                       Str(static_cast<int>(kMonthCodeRows.size())), ", for "});
        for (std::size_t i = 0; i < years.size(); ++i) {
            // Years are joined by commas, with " and " before the last. 1924, 1952 and 1980 give
            // "1924, 1952 and 1980", and a single year gets no separator.
            if (i > 0) rowLabel += i + 1 == years.size() ? " and " : ", ";
            rowLabel += Str(years[i]);
        }
        WorkingValue result = NumberValue("month code", code);
        steps.Add("Month code", Inputs(year, month), Operation::LookUp,
                  "The month-code table gives, for each year from 1900 to 2050, the weekday of "
                  "each month's first day, counted from Sunday = 0; years with the same calendar "
                  "share a row.",
                  result,
                  TableCell{std::string(kMonthCodesTable), std::move(rowLabel), input.month});
        return result;
    }

    // Past the table: the weekday of the month's first day by the Gregorian count.
    const int month1 = *monthIndex + 1;
    // This mirrors GregorianWeekday's shift of January and February to the year before. The two
    // branches below only word that shift differently.
    const int counted = month1 < 3 ? input.year - 1 : input.year;
    const WorkingValue countedYear = NumberValue("counted year", counted);
    if (month1 < 3) {
        steps.Add("Year the count starts from", Inputs(year, NumberValue("one year", 1)),
                  Operation::Subtract,
                  Concat({"The month-code table ends with 2050; later years count the days of "
                          "the Gregorian calendar, in which January and February count with the "
                          "year before: ",
                          Str(input.year), " - 1 = ", Str(counted), "."}),
                  countedYear);
    } else {
        steps.Add("Year the count starts from", Inputs(year), Operation::Keep,
                  "The month-code table ends with 2050; later years count the days of the "
                  "Gregorian calendar, in which a month from March on counts with its own year.",
                  countedYear);
    }
    // Each division adds a step with the whole quotient. A counted year of 2060 gives 515, 20 and
    // 5 for 4, 100 and 400.
    const auto divide = [&](int by, std::string about, std::string_view rule) {
        WorkingValue quotient =
            NumberValue(Concat({"counted year divided by ", Str(by)}), counted / by);
        steps.Add(std::move(about), Inputs(countedYear, NumberValue("divisor", by)),
                  Operation::Divide,
                  Concat({rule, " ", Str(counted), " / ", Str(by), " = ", Str(counted / by),
                          ", the whole part only."}),
                  quotient);
        return quotient;
    };
    const WorkingValue by4 = divide(4, "Leap years", "Every fourth year is a leap year:");
    const WorkingValue by100 = divide(100, "Century years", "A century year is not a leap year:");
    const WorkingValue by400 =
        divide(400, "Every fourth century", "Every fourth century year is a leap year again:");
    // The offset is indexed by the zero-based month, matching GregorianWeekday's month1 - 1.
    const int offset = kGregorianMonthOffsets[static_cast<std::size_t>(*monthIndex)];
    const WorkingValue monthOffset = NumberValue("month offset", offset);
    steps.Add("Month offset", Inputs(month), Operation::LookUp,
              "Each month has its offset in the Gregorian count of days.", monthOffset,
              TableCell{std::string(kGregorianOffsetsTable), input.month, "offset"});
    // The day is 1 because the code is the weekday of the month's first day.
    const WorkingValue firstDay = NumberValue("first day of the month", 1);
    // The century quotient is left out here and taken away in the next step, so the two steps
    // together equal GregorianWeekday's sum with day 1. For March 2060 that is 2060 + 515 + 5 +
    // offset + 1 = 2581 + offset.
    const int added = counted + counted / 4 + counted / 400 + offset + 1;
    const WorkingValue withLeapDays = NumberValue("days counted with the leap years", added);
    steps.Add(
        "Days counted with the leap years", Inputs(countedYear, by4, by400, monthOffset, firstDay),
        Operation::Add,
        Concat({"The counted year, its leap years, the month's offset and the month's first "
                "day are added: ",
                Sum({counted, counted / 4, counted / 400, offset, 1}), " = ", Str(added), "."}),
        withLeapDays);
    // For March 2060 this is 2581 + offset − 20 = 2561 + offset.
    const int days = added - counted / 100;
    const WorkingValue dayCount = NumberValue("day count of the month's first day", days);
    steps.Add("Day count of the month's first day", Inputs(withLeapDays, by100),
              Operation::Subtract,
              Concat({"The century years, which are not leap years, are taken away: ", Str(added),
                      " - ", Str(counted / 100), " = ", Str(days), "."}),
              dayCount);
    // For years past 2050, MonthCode returns this same count mod 7, so the remainder the rule
    // states matches the day count above.
    WorkingValue result = NumberValue("month code", code);
    steps.Add("Month code", Inputs(dayCount, NumberValue("divisor", 7)), Operation::Remainder,
              Concat({"What is left of ", Str(days),
                      " / 7 is the weekday of the month's first day, counted from Sunday = 0: ",
                      Str(code), "."}),
              result);
    return result;
}

// Each character of a name with its value, the name's sum and the name's number; gives the
// name's number. A name is the longest part of a working, so its steps are made in place.
WorkingValue NameSteps(Working& working, Steps& steps, std::string_view field,
                       std::string_view name) {
    std::vector<WorkingValue> values;
    values.reserve(name.size());
    std::string sumText;
    int total = 0;
    std::size_t pos = 0;
    // i counts characters from 1 while pos counts bytes. NextCodePoint moves pos past one code
    // point each pass.
    for (int i = 1; pos < name.size(); ++i) {
        const char32_t cp = NextCodePoint(name, pos);
        const std::string index = Str(i);
        // The step is written in place rather than through Steps::Add. The reference must not be
        // kept past this pass, since the next emplace_back may move the vector's elements.
        WorkingStep& step = working.steps.emplace_back();
        std::string character;
        AppendUtf8(character, cp);
        // Only ASCII capitals are looked up, and the cast stays within char range.
        if (cp >= U'A' && cp <= U'Z') {
            const int v = LetterValue(static_cast<char>(cp));
            step.about = Concat({"Letter ", index, " of the ", field});
            step.rule = {Operation::LookUp, std::string(kLetterRule),
                         TableCell{std::string(kLetterValuesTable), character, "value"}};
            step.inputs.push_back(
                TextValue(Concat({"letter ", index, " of the ", field}), std::move(character)));
            step.result = NumberValue(Concat({"value of letter ", index, " of the ", field}), v);
        } else {
            step.about = Concat({"Character ", index, " of the ", field});
            // A blank and any other character both count 0, each with its own rule text.
            step.rule = {Operation::Choose,
                         cp == U' ' ? std::string(kBlankRule)
                                    : Concat({kOtherCharacterRule, character, " counts 0."}),
                         std::nullopt};
            step.inputs.push_back(
                TextValue(Concat({"character ", index, " of the ", field}), std::move(character)));
            step.result = NumberValue(Concat({"value of character ", index, " of the ", field}), 0);
        }
        // This reads back the value just stored, either 0 or the letter's value.
        const int value = *step.result.number;
        if (i > 1) sumText += " + ";
        sumText += Str(value);
        total += value;
        // The value is copied, since the step itself stays in the working.
        values.push_back(step.result);
    }

    std::string rule;
    // An empty name, such as a missing middle name, still gets a sum step of 0, which Reduce keeps
    // as 0.
    if (values.empty()) {
        rule = Concat({"The ", field, " is empty, so its sum is 0."});
    } else if (values.size() == 1) {
        rule = Concat({"The ", field, " has one value, so its sum is ", Str(total), "."});
    } else {
        rule =
            Concat({"The values of the ", field, " are added: ", sumText, " = ", Str(total), "."});
    }
    const WorkingValue sum = NumberValue(Concat({"sum of the ", field}), total);
    steps.Add(Concat({"Sum of the ", field}), std::move(values), Operation::Add, std::move(rule),
              sum);

    std::string numberName = Concat({"number of the ", field});
    // This adds the number step. The result is the kept sum or its single digit sum.
    const int number = steps.Reduce(Concat({"Number of the ", field}), sum, numberName);
    return NumberValue(std::move(numberName), number);
}

// The first two characters of a name, as written.
std::string Opening(std::string_view name) {
    std::size_t pos = 0;
    // Stepping over up to two code points keeps a multi-byte first character whole. For ASCII
    // openings it yields the same two bytes HealthIndicationNumber compares.
    for (int i = 0; i < 2 && pos < name.size(); ++i) NextCodePoint(name, pos);
    return std::string(name.substr(0, pos));
}

}  // namespace

Working ExplainNumerology(const NumerologyReadingValue& value) {
    const NumerologyInput& input = value.input;
    const NumerologyResult& result = value.result;
    Working working;
    working.title = WorkingTitle(Reading::Numerology);
    // This leaves room for one step per name byte, at least one per character, on top of the fixed
    // steps.
    working.steps.reserve(40 + input.firstName.size() + input.middleName.size() +
                          input.lastName.size());
    Steps steps(working);

    // The date and hour of birth, and the lucky number they give.
    const WorkingValue day = NumberValue("day", input.day);
    const WorkingValue month = TextValue("month", input.month);
    const WorkingValue year = NumberValue("year", input.year);
    const WorkingValue hour = NumberValue("hour", input.hour);
    steps.Add(
        "Birth date", Inputs(day, month, year), Operation::Given, "The date of birth as entered.",
        TextValue("birth date", Concat({Str(input.day), " ", input.month, " ", Str(input.year)})));
    const WorkingValue code = MonthCodeSteps(steps, input, year, month);
    // This is the same sum WeekdayNumber forms: month code plus day.
    const int count = *code.number + input.day;
    const WorkingValue weekdayCount = NumberValue("weekday count", count);
    steps.Add("Weekday count", Inputs(code, day), Operation::Add,
              Concat({"The day of the month is added to the month code: ", Str(*code.number), " + ",
                      Str(input.day), " = ", Str(count), "."}),
              weekdayCount);
    // The formula is the same as WeekdayNumber's. Code 3 and day 15 give count 18 and weekday 4.
    const int weekday = ((count - 1) % 7 + 7) % 7 + 1;
    const WorkingValue weekdayValue = NumberWithText("weekday", weekday, WeekdayText(weekday));
    steps.Add(
        "Weekday of the birth date", Inputs(weekdayCount), Operation::Weekday,
        Concat({"Counted round the week from Sunday = 1: ((", Str(count),
                " - 1) mod 7) + 1 = ", Str(weekday), ", a ", kWeekdayNames[weekday - 1], "."}),
        weekdayValue);
    // The value shown is the stored lucky number. The cell names the hour row and weekday column
    // it came from.
    steps.Add(std::string(kLuckyNumberValue), Inputs(hour, weekdayValue), Operation::LookUp,
              "The lucky-number grid has a row for each hour of birth, 0 to 23, and a column "
              "for each weekday, Sunday to Saturday.",
              NumberValue(std::string(kLuckyNumberValue), result.LuckyNumber),
              TableCell{std::string(kLuckyNumberTable), Concat({"hour ", Str(input.hour)}),
                        WeekdayText(weekday)});

    // The three names, letter by letter.
    const WorkingValue firstNumber = NameSteps(working, steps, "first name", input.firstName);
    // Names are explained in the order first, middle, last, and each name's number feeds the
    // three-name sum below.
    const WorkingValue middleNumber = NameSteps(working, steps, "middle name", input.middleName);
    const WorkingValue lastNumber = NameSteps(working, steps, "last name", input.lastName);

    // The numbers of the first name.
    const WorkingValue influence =
        NumberValue(std::string(kFirstHealthInfluenceValue), result.FirstHealthInfluence);
    // This is recorded as Keep because the influence is the first-name number unchanged.
    steps.Add(std::string(kFirstHealthInfluenceValue), Inputs(firstNumber), Operation::Keep,
              "The First Health Influence is the number of the first name.", influence);
    const std::string colorRow = Str(result.FirstHealthInfluence);
    const WorkingValue color =
        TextValue(std::string(kLuckyColorValue), std::string(result.LuckyColor));
    bool colorListed = false;
    // This is the same search LuckyColorFor makes, used here to tell a table lookup from the
    // fallback colour.
    for (const auto& entry : kLuckyColors) colorListed |= entry.key == result.FirstHealthInfluence;
    if (colorListed) {
        steps.Add(std::string(kLuckyColorValue), Inputs(influence), Operation::LookUp,
                  "The lucky-color table gives a color for each First Health Influence from 1 "
                  "to 21.",
                  color, TableCell{std::string(kLuckyColorsTable), colorRow, "color"});
    } else {
        steps.Add(std::string(kLuckyColorValue), Inputs(influence), Operation::Choose,
                  Concat({"The lucky-color table has colors for 1 to 21 only; ", colorRow,
                          " has none, so the color is ", kFallbackLuckyColor, "."}),
                  color);
    }

    // The three names together: the money number and the second health indication.
    const int total = *firstNumber.number + *middleNumber.number + *lastNumber.number;
    const WorkingValue totalValue = NumberValue("sum of the three name numbers", total);
    steps.Add("Sum of the three name numbers", Inputs(firstNumber, middleNumber, lastNumber),
              Operation::Add,
              Concat({"The numbers of the three names are added: ",
                      Sum({*firstNumber.number, *middleNumber.number, *lastNumber.number}), " = ",
                      Str(total), "."}),
              totalValue);
    const std::string reducedName = "sum of the three name numbers, reduced";
    // This is the first pass of ComputeNumerology's Reduce(Reduce(total)). A total of 69 gives 15.
    const int reduced = steps.Reduce("Sum of the three name numbers, reduced", totalValue,
                                     reducedName, "The sum is reduced by the names' rule: ");
    // The second pass takes the first pass's number. Its result equals result.MoneyNumber, so the
    // return value is not needed.
    steps.Reduce(std::string(kMoneyNumberValue), NumberValue(reducedName, reduced),
                 std::string(kMoneyNumberValue),
                 "The Money Number takes that number through the same rule a second time: ");

    // The opening is compared case-sensitively against the same openings, in the same order, as
    // HealthIndicationNumber.
    const std::string opening = Opening(input.firstName);
    const WorkingValue indication =
        NumberValue(std::string(kFirstHealthIndicationValue), result.FirstHealthIndication);
    const WorkingValue openingValue = TextValue("first two letters of the first name", opening);
    if (opening == "TS" || opening == "TZ") {
        steps.Add(std::string(kFirstHealthIndicationValue), Inputs(openingValue), Operation::Choose,
                  "A first name that opens with TS or TZ gives 18, whatever its letters add up "
                  "to.",
                  indication);
    } else if (opening == "TH") {
        steps.Add(std::string(kFirstHealthIndicationValue), Inputs(openingValue), Operation::Choose,
                  "A first name that opens with TH gives 9, whatever its letters add up to.",
                  indication);
    } else {
        steps.Add(std::string(kFirstHealthIndicationValue), Inputs(openingValue, firstNumber),
                  Operation::Keep,
                  "A first name that opens with neither TS, TZ nor TH gives the number of the "
                  "first name.",
                  indication);
    }
    // The input is the money number, since ComputeNumerology sets both fields from the same value.
    steps.Add(
        std::string(kSecondHealthIndicationValue),
        Inputs(NumberValue(std::string(kMoneyNumberValue), result.MoneyNumber)), Operation::Keep,
        "The Second Health Indication is the Money Number.",
        NumberValue(std::string(kSecondHealthIndicationValue), result.SecondHealthIndication));
    return working;
}

}  // namespace sefirune::numerology
