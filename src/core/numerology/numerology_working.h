#pragma once
// How a numerology reading was worked out: the birth date's weekday and the lucky number, each
// letter of each name with its value, the names' sums and their reductions, and the five
// numbers and the colour they give.
#include <string_view>

#include "common/working.h"
#include "numerology/numerology_flow.h"

namespace sefirune::numerology {

// The tables the working's look-ups name.
inline constexpr std::string_view kLetterValuesTable = "letter values";
inline constexpr std::string_view kMonthCodesTable = "month codes, 1900 to 2050";
inline constexpr std::string_view kGregorianOffsetsTable = "Gregorian month offsets";
inline constexpr std::string_view kLuckyNumberTable = "lucky-number grid";
inline constexpr std::string_view kLuckyColorsTable = "lucky colors";

// The names of the values the working ends at: the result pages' captions.
inline constexpr std::string_view kLuckyNumberValue = "Lucky Number";
inline constexpr std::string_view kLuckyColorValue = "Lucky Color";
inline constexpr std::string_view kMoneyNumberValue = "Money Number";
inline constexpr std::string_view kFirstHealthIndicationValue = "First Health Indication";
inline constexpr std::string_view kFirstHealthInfluenceValue = "First Health Influence";
inline constexpr std::string_view kSecondHealthIndicationValue = "Second Health Indication";

// The weekday names, Sunday (1) .. Saturday (7).
inline constexpr std::string_view kWeekdayNames[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};

// The working of a reading, from its input alone, ending at the values its result shows.
Working ExplainNumerology(const NumerologyReadingValue& value);

}  // namespace sefirune::numerology
