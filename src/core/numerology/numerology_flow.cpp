/*
 * Runs the numerology reading from request to outcome. The input window's check comes first, then
 * the year range, then capture, computation and descriptions. The result is either the failing
 * Validation or the finished NumerologyReadingValue.
 */
#include "numerology/numerology_flow.h"

#include "common/calendar.h"

namespace sefirune::numerology {

ReadingOutcome<NumerologyReadingValue> ReadNumerology(const NumerologyRequest& request) {
    if (const Validation check =
            ValidateNumerologyInput(request.firstName, request.lastName, request.date);
        !check.ok) {
        return check;
    }
    // The year range is checked only after the window's check passes, and this failure names no
    // focus field.
    if (request.date.year < kFirstYear || request.date.year > kLastNumerologyYear) {
        return Validation::Fail(kNumerologyYearsMessage);
    }
    NumerologyReadingValue value;
    value.input = CaptureNumerologyInput(request.firstName, request.middleName, request.lastName,
                                         request.date, request.hour);
    value.result = ComputeNumerology(value.input);
    value.descriptions = DescribeResult(value.result);
    return value;
}

}  // namespace sefirune::numerology
