// The cost of each reading's computation, of building each report and of writing its RTF,
// and of working out how each reading was worked out, with its lines.
#include <benchmark/benchmark.h>

#include "astrology/astrology.h"
#include "astrology/astrology_working.h"
#include "numerology/numerology.h"
#include "numerology/numerology_working.h"
#include "report/reading_reports.h"
#include "report/rtf_writer.h"
#include "runes/runes.h"
#include "runes/runes_working.h"
#include "tarot/tarot.h"
#include "tarot/tarot_working.h"

namespace {

using namespace sefirune;

// Shared by every numerology benchmark, so the computation, report and RTF figures below all come
// from the same person and can be compared with one another or subtracted.
const numerology::NumerologyInput kNumerologyInput{"JOHN", "PAUL", "SMITH", 21, "March", 1975, 14};
const ReadingInput kReadingInput{"ANNA", 12, "March", 1980};
// Day and month count from zero here: kMarch is 2 and kDay12 is 11, so {kDay12, kMarch, 1980}
// below is the 12 March 1980 of kReadingInput, and {20, kMarch, 1975} is the 21 March 1975 of
// kNumerologyInput.
constexpr std::int16_t kMarch = 2;
constexpr std::int16_t kDay12 = 11;

void NumerologyReading(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(numerology::ComputeNumerology(kNumerologyInput));
    }
}
BENCHMARK(NumerologyReading);

void AstrologyReading(benchmark::State& state) {
    for (auto _ : state) {
        // The sign is looked up inside the timed loop, so this figure and TarotReading's include
        // the date-to-sign step, unlike the report benchmarks, which start from Pisces.
        const auto sign = treeoflife::SunSignForDate(kMarch, kDay12);
        benchmark::DoNotOptimize(astrology::BuildAstrologyReading(*sign));
    }
}
BENCHMARK(AstrologyReading);

void TarotReading(benchmark::State& state) {
    for (auto _ : state) {
        const auto sign = treeoflife::SunSignForDate(kMarch, kDay12);
        benchmark::DoNotOptimize(tarot::BuildTarotReading(*sign));
    }
}
BENCHMARK(TarotReading);

void RuneReading(benchmark::State& state) {
    // Only the lookup of the birth date's rune is timed; runes have no report benchmark here.
    for (auto _ : state) benchmark::DoNotOptimize(runes::RuneForBirthDate(kMarch, kDay12));
}
BENCHMARK(RuneReading);

void NumerologyReport(benchmark::State& state) {
    // Computed once, outside the loop, so only DescribeResult and the report build are timed, and
    // both run on every iteration.
    const auto result = numerology::ComputeNumerology(kNumerologyInput);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            report::BuildNumerologyReport(result, numerology::DescribeResult(result)));
    }
}
BENCHMARK(NumerologyReport);

void AstrologyReport(benchmark::State& state) {
    // Built once for Pisces, the sign of kReadingInput's 12 March, so the loop times the report
    // alone.
    const auto reading = astrology::BuildAstrologyReading(treeoflife::SunSign::Pisces);
    for (auto _ : state) {
        benchmark::DoNotOptimize(report::BuildAstrologyReport(kReadingInput, reading));
    }
}
BENCHMARK(AstrologyReport);

void TarotReport(benchmark::State& state) {
    const auto reading = tarot::BuildTarotReading(treeoflife::SunSign::Pisces);
    for (auto _ : state) {
        benchmark::DoNotOptimize(report::BuildTarotReport(kReadingInput, reading));
    }
}
BENCHMARK(TarotReport);

// A report with its RTF, as the report window's Save produces it.
void NumerologyReportWithRtf(benchmark::State& state) {
    const auto result = numerology::ComputeNumerology(kNumerologyInput);
    for (auto _ : state) {
        // Both the build and the RTF are timed; subtracting NumerologyReport's figure leaves the
        // cost of WriteRtf alone.
        const auto built =
            report::BuildNumerologyReport(result, numerology::DescribeResult(result));
        benchmark::DoNotOptimize(report::WriteRtf(built));
    }
}
BENCHMARK(NumerologyReportWithRtf);

void AstrologyReportWithRtf(benchmark::State& state) {
    const auto reading = astrology::BuildAstrologyReading(treeoflife::SunSign::Pisces);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            report::WriteRtf(report::BuildAstrologyReport(kReadingInput, reading)));
    }
}
BENCHMARK(AstrologyReportWithRtf);

void TarotReportWithRtf(benchmark::State& state) {
    const auto reading = tarot::BuildTarotReading(treeoflife::SunSign::Pisces);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            report::WriteRtf(report::BuildTarotReport(kReadingInput, reading)));
    }
}
BENCHMARK(TarotReportWithRtf);

// Each reading's working, from its value, and the lines every view shows of it.
template <typename Value>
const Value& Accepted(const ReadingOutcome<Value>& outcome) {
    // Dereferences the accepted value without a check, so every input passed here must be one its
    // reader accepts, and the reference lives only as long as the outcome.
    return *ReadingOf(outcome);
}

void NumerologyWorking(benchmark::State& state) {
    // The outcome stays a local for the whole benchmark because value refers into it.
    const auto outcome =
        numerology::ReadNumerology({"JOHN", "PAUL", "SMITH", {20, kMarch, 1975}, 14});
    const auto& value = Accepted(outcome);
    for (auto _ : state) benchmark::DoNotOptimize(numerology::ExplainNumerology(value));
}
BENCHMARK(NumerologyWorking);

void NumerologyWorkingLines(benchmark::State& state) {
    const auto outcome =
        numerology::ReadNumerology({"JOHN", "PAUL", "SMITH", {20, kMarch, 1975}, 14});
    const auto& value = Accepted(outcome);
    for (auto _ : state) {
        // Each iteration explains the reading again, so the lines' own cost is this figure less
        // NumerologyWorking's.
        benchmark::DoNotOptimize(WorkingLines(numerology::ExplainNumerology(value)));
    }
}
BENCHMARK(NumerologyWorkingLines);

void AstrologyWorking(benchmark::State& state) {
    const auto outcome = astrology::ReadAstrology({"ANNA", {kDay12, kMarch, 1980}});
    const auto& value = Accepted(outcome);
    for (auto _ : state) benchmark::DoNotOptimize(astrology::ExplainAstrology(value));
}
BENCHMARK(AstrologyWorking);

void TarotWorking(benchmark::State& state) {
    const auto outcome = tarot::ReadTarot({"ANNA", {kDay12, kMarch, 1980}});
    const auto& value = Accepted(outcome);
    for (auto _ : state) benchmark::DoNotOptimize(tarot::ExplainTarot(value));
}
BENCHMARK(TarotWorking);

void TarotWorkingLines(benchmark::State& state) {
    const auto outcome = tarot::ReadTarot({"ANNA", {kDay12, kMarch, 1980}});
    const auto& value = Accepted(outcome);
    for (auto _ : state) benchmark::DoNotOptimize(WorkingLines(tarot::ExplainTarot(value)));
}
BENCHMARK(TarotWorkingLines);

void RuneWorking(benchmark::State& state) {
    const auto outcome = runes::ReadRunes({"ANNA", {kDay12, kMarch, 1980}});
    const auto& value = Accepted(outcome);
    for (auto _ : state) benchmark::DoNotOptimize(runes::ExplainRunes(value));
}
BENCHMARK(RuneWorking);

}  // namespace

// A plain main with no QApplication: none of these benchmarks builds a widget or draws.
BENCHMARK_MAIN();
