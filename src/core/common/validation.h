#pragma once
// The outcome of an input window's check: either fine, or one message and the field that
// takes the focus after it.
#include <string_view>

namespace sefirune {

enum class FocusField { Unchanged, Name, FirstName, LastName };

struct Validation {
    bool ok = true;
    std::string_view message;  // the message box text when not ok
    FocusField focus = FocusField::Unchanged;

    static constexpr Validation Pass() { return {}; }
    static constexpr Validation Fail(std::string_view text,
                                     FocusField field = FocusField::Unchanged) {
        return {false, text, field};
    }
};

// A date as the three lists of an input window give it.
struct DateSelection {
    int dayIndex = 0;    // position in "1".."31"
    int monthIndex = 0;  // position in "January".."December"
    int year = 1900;     // value of the year list's text
};

inline constexpr std::string_view kEmptyNameMessage = "Please Enter  Your Name !";
inline constexpr std::string_view kDateOrMonthMessage = "Please Enter Correct Date Or Month!";
inline constexpr std::string_view kDateOrMonthSpacedMessage =
    "Please Enter Correct Date Or Month !";
inline constexpr std::string_view kDateOfBirthMessage = "Please Enter Correct Date of Birth !";
// A year past its year list cannot be chosen in a reading's window; asked for another way (a
// person of the People book, the combined report), the reading refuses it with these.
inline constexpr std::string_view kReadingYearsMessage =
    "Please Choose A Year Of Birth From 1900 To 2050 !";
inline constexpr std::string_view kNumerologyYearsMessage =
    "Please Choose A Year Of Birth From 1900 To 2999 !";

// The check shared by astrology and runes: the name, then impossible days of February and of
// the 30-day months, then 29 February outside a leap year.
Validation ValidateNameAndBirthDate(std::string_view name, const DateSelection& date);

// The check shared by numerology and tarot for the date alone: February, then the 31st of a
// 30-day month with its own spacing of the message.
Validation ValidateDateOrMonth(const DateSelection& date);

}  // namespace sefirune
