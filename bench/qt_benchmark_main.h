/*
 * Supplies main() for the widget benchmarks: the macro expands to it in the file that uses it.
 */
#pragma once
// main() of the benchmarks that build widgets: a QApplication (offscreen when there is no
// display), then Google Benchmark.
#include <benchmark/benchmark.h>

#include <QApplication>

// An offscreen platform is chosen only when none of DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM
// is set, so a platform the user names wins. QApplication is made before benchmark::Initialize so
// that Qt takes its own arguments first; any argument left that neither knows makes main return 1.
#define SEFIRUNE_QT_BENCHMARK_MAIN()                                                           \
    int main(int argc, char** argv) {                                                          \
        if (qEnvironmentVariableIsEmpty("DISPLAY") &&                                          \
            qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&                                  \
            qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {                                  \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                           \
        }                                                                                      \
        QApplication application(argc, argv);                                                  \
        benchmark::Initialize(&argc, argv);                                                    \
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;                      \
        benchmark::RunSpecifiedBenchmarks();                                                   \
        benchmark::Shutdown();                                                                 \
        return 0;                                                                              \
    }
