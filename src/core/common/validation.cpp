/*
 * Implements the two date checks the input windows use; each returns the first failure it finds,
 * or a pass.
 */
#include "common/validation.h"

#include "common/calendar.h"

namespace sefirune {

Validation ValidateNameAndBirthDate(std::string_view name, const DateSelection& date) {
    if (name.empty()) return Validation::Fail(kEmptyNameMessage, FocusField::Name);
    const int day = date.dayIndex + 1;
    // February's 30th and 31st fail here with the birth-date message, so the leap-year test below
    // only ever sees day 29.
    if (date.monthIndex == kFebruary && day >= 30) return Validation::Fail(kDateOfBirthMessage);
    if (IsThirtyDayMonth(date.monthIndex) && day == 31) {
        return Validation::Fail(kDateOfBirthMessage);
    }
    if (date.monthIndex == kFebruary && day == 29 && !IsLeapYear(date.year)) {
        return Validation::Fail(kDateOrMonthMessage);
    }
    return Validation::Pass();
}

Validation ValidateDateOrMonth(const DateSelection& date) {
    const int day = date.dayIndex + 1;
    // This uses DaysInMonth, so 29 February 1900 passes because 1900 % 4 == 0, while 2001 allows
    // 28 days and fails.
    if (date.monthIndex == kFebruary && day > DaysInMonth(kFebruary, date.year)) {
        return Validation::Fail(kDateOrMonthMessage);
    }
    if (IsThirtyDayMonth(date.monthIndex) && day == 31) {
        return Validation::Fail(kDateOrMonthSpacedMessage);
    }
    return Validation::Pass();
}

}  // namespace sefirune
