/*
 * Records the opening steps of a sun-sign reading's working, each one an AppendStep with a title,
 * its inputs, an operation kind, a reason text, a result value and, for look-ups, the table cell
 * read. The steps always run in one order: the birth date as given, a remainder step only for 29
 * February, the sign, its first and last days, why the date falls between them, the path, then its
 * two spheres. Values made for one step (the day and month, the sign, the path) are passed as
 * inputs to later steps, which chains the steps together. DayAndMonth and SphereText format the
 * days and spheres those steps show.
 */
#include "treeoflife/sign_working.h"

#include <utility>

#include "common/calendar.h"

namespace sefirune::treeoflife {

// The month is 1-based, so one is subtracted to index the names; at() throws std::out_of_range for
// a month of 0 or past the list. For example, {21, 3} gives "21 " followed by the third name.
std::string DayAndMonth(MonthDay day) {
    return Concat(
        {std::to_string(day.day), " ", kMonthNames.at(static_cast<std::size_t>(day.month - 1))});
}

std::string SphereText(const Sephirah& sphere) {
    return Concat({sphere.SphereName, ", sphere ", std::to_string(sphere.Number)});
}

// The sign, path and spheres arrive already resolved, and this only records them; nothing here
// checks that they match the input's date.
void AppendSignSteps(Working& working, const ReadingInput& input, const SunSignInfo& sign,
                     const TreePath& path, const Sephirah& firstSphere,
                     const Sephirah& secondSphere) {
    const std::string name(sign.SignName);
    const WorkingValue day = NumberValue("day", input.day);
    const WorkingValue month = TextValue("month", input.month);
    const WorkingValue year = NumberValue("year", input.year);
    // Built from the month text as entered, not from DayAndMonth, so the steps show the month the
    // way the input holds it.
    const std::string dayAndMonth = Concat({std::to_string(input.day), " ", input.month});
    const std::string yearText = std::to_string(input.year);
    AppendStep(working, "Birth date", Inputs(day, month, year), Operation::Given,
               "The date of birth as entered.",
               TextValue("birth date", Concat({dayAndMonth, " ", yearText})));

    // An empty optional compares unequal to kFebruary, so a month name not found gives no leap-day
    // step.
    const std::optional<int> monthIndex = MonthIndexFromName(input.month);
    const bool leapDay = monthIndex == kFebruary && input.day == 29;
    if (leapDay) {
        // Records the remainder but does not refuse the date. For a year of 1984 the reason ends
        // "1984 / 4 leaves 0." and the value is 0.
        AppendStep(working, Concat({"29 February is a day of ", yearText}),
                   Inputs(year, NumberValue("divisor", 4)), Operation::Remainder,
                   Concat({"29 February is a day of a leap year only. Every year that 4 divides "
                           "is a leap year here, 1900 included: ",
                           yearText, " / 4 leaves ", std::to_string(input.year % 4), "."}),
                   NumberValue("remainder of the year divided by 4", input.year % 4));
    }

    const WorkingValue dayMonth = TextValue("day and month of birth", dayAndMonth);
    const WorkingValue signValue = TextValue("sun sign", name);
    AppendStep(working, "Sun sign", Inputs(dayMonth), Operation::LookUp,
               "The sun sign is the row of the sun-sign table whose days, from its first to its "
               "last, hold the day and month of birth; the year does not enter.",
               signValue, TableCell{std::string(kSunSignsTable), name, "first day to last day"});
    const std::string firstDay = DayAndMonth(sign.firstDay);
    const std::string lastDay = DayAndMonth(sign.lastDay);
    const WorkingValue firstValue = TextValue(Concat({"first day of ", name}), firstDay);
    const WorkingValue lastValue = TextValue(Concat({"last day of ", name}), lastDay);
    AppendStep(working, Concat({"First day of ", name}), Inputs(signValue), Operation::LookUp,
               "The sun-sign table gives the first day of each sign.", firstValue,
               TableCell{std::string(kSunSignsTable), name, "first day"});
    AppendStep(working, Concat({"Last day of ", name}), Inputs(signValue), Operation::LookUp,
               "The sun-sign table gives the last day of each sign.", lastValue,
               TableCell{std::string(kSunSignsTable), name, "last day"});

    std::string why;
    // When the first month is not after the last, the sign lies within one calendar year.
    // Otherwise the range wraps past December, for example from month 12 to month 1.
    if (sign.firstDay.month <= sign.lastDay.month) {
        why = Concat({dayAndMonth, " is on or after ", firstDay, ", the first day of ", name,
                      ", and on or before ", lastDay, ", its last day."});
    } else {
        // The one sign that runs over the end of the year: the date is in its December part
        // or in its January part.
        const bool december = monthIndex && *monthIndex + 1 == sign.firstDay.month;
        why = Concat({name, " runs over the end of the year: from ", firstDay,
                      " to 31 December, then from 1 January to ", lastDay, ". ", dayAndMonth,
                      december ? " is on or after " : " is on or before ",
                      december ? firstDay : lastDay, "."});
    }
    // Added after the range reason, so the 29 February note always comes last.
    if (leapDay) why += Concat({" 29 February falls in ", name, " in every leap year alike."});
    AppendStep(working, Concat({dayAndMonth, " falls in ", name}),
               Inputs(dayMonth, firstValue, lastValue), Operation::Within, std::move(why),
               TextValue(Concat({"sun sign of ", dayAndMonth}), name));

    const WorkingValue pathValue = TextValue("path", std::string(path.PathName));
    AppendStep(working, "Path", Inputs(signValue), Operation::LookUp,
               "Each sun sign has its own path on the Tree of Life, in the path table.", pathValue,
               TableCell{std::string(kPathsTable), name, "path"});
    // The cell is built from valueName before valueName is moved into the value. Building it after
    // the move would leave the cell's column moved-from.
    const auto sphereStep = [&](std::string about, std::string valueName, const Sephirah& sphere) {
        TableCell cell{std::string(kPathsTable), name, valueName};
        AppendStep(working, std::move(about), Inputs(pathValue), Operation::LookUp,
                   "A path joins two spheres of the Tree; the path table gives each by its number, "
                   "and the sphere table gives the sphere of that number.",
                   NumberWithText(std::move(valueName), sphere.Number, SphereText(sphere)),
                   std::move(cell));
    };
    // The first sphere is appended before the second, and the working keeps them in that order.
    sphereStep("First sphere", "first sphere", firstSphere);
    sphereStep("Second sphere", "second sphere", secondSphere);
}

}  // namespace sefirune::treeoflife
