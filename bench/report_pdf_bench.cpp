// The combined report of one person as `sefirune report --pdf` and the report window's Export
// as PDF make it: built from the four readings, laid out as the preview shows it, and written
// as PDF bytes. The whole is to take under 100 ms; its parts show where the time goes. Runs
// offscreen when there is no display.
#include <QTextDocument>

#include "platform/qtcore/text.h"
#include "platform/qtgui/pdf_export.h"
#include "platform/qtgui/report_document.h"
#include "qt_benchmark_main.h"
#include "report/person_report.h"

namespace {

namespace report = sefirune::report;

const report::ReportPerson kAnna{"ANNA", "MARIA", "SMITH", 1985, 4, 19, 7};

sefirune::PdfInfo Info() {
    const QString name = sefirune::ToQString(report::FullName(kAnna));
    return {sefirune::PdfTitle(sefirune::ToQString(report::kPersonReportCaption), name), name};
}

void BuildReport(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(report::BuildPersonReport(kAnna));
}
BENCHMARK(BuildReport)->Unit(benchmark::kMicrosecond);

void LayOutAsDocument(benchmark::State& state) {
    const report::Report runs = report::BuildPersonReport(kAnna);
    for (auto _ : state) benchmark::DoNotOptimize(sefirune::ReportDocument(runs));
}
BENCHMARK(LayOutAsDocument)->Unit(benchmark::kMillisecond);

void WritePdf(benchmark::State& state) {
    const auto document = sefirune::ReportDocument(report::BuildPersonReport(kAnna));
    for (auto _ : state) benchmark::DoNotOptimize(sefirune::ReportPdf(*document, Info()));
}
BENCHMARK(WritePdf)->Unit(benchmark::kMillisecond);

// The whole: what the tool does for --pdf once it has the person.
void BuildAndWritePdf(benchmark::State& state) {
    for (auto _ : state) {
        const QByteArray pdf = sefirune::ReportPdf(
            *sefirune::ReportDocument(report::BuildPersonReport(kAnna)), Info());
        benchmark::DoNotOptimize(pdf.constData());
    }
}
BENCHMARK(BuildAndWritePdf)->Unit(benchmark::kMillisecond);

}  // namespace

SEFIRUNE_QT_BENCHMARK_MAIN()
