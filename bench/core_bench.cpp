// The cost of each reading's computation, of building each report and of writing its RTF.
#include <benchmark/benchmark.h>

#include "astrology/astrology.h"
#include "numerology/numerology.h"
#include "report/reading_reports.h"
#include "report/rtf_writer.h"
#include "runes/runes.h"
#include "tarot/tarot.h"

namespace {

using namespace sefirune;

const numerology::NumerologyInput kNumerologyInput{"JOHN", "PAUL", "SMITH", 21, "March", 1975, 14};
const ReadingInput kReadingInput{"ANNA", 12, "March", 1980};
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
    for (auto _ : state) benchmark::DoNotOptimize(runes::RuneForBirthDate(kMarch, kDay12));
}
BENCHMARK(RuneReading);

void NumerologyReport(benchmark::State& state) {
    const auto result = numerology::ComputeNumerology(kNumerologyInput);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            report::BuildNumerologyReport(result, numerology::DescribeResult(result)));
    }
}
BENCHMARK(NumerologyReport);

void AstrologyReport(benchmark::State& state) {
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

}  // namespace

BENCHMARK_MAIN();
