// The one program of every benchmark: the Qt application some of them lay out pages with is
// made once (offscreen unless a platform is given), then the benchmarks chosen by the command
// line run and each file's summary prints the ratios of this run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <cstdio>

#include "przebieg.h"

int main(int argc, char** argv) {
  if (argc == 3)
    for (const auto& [argument, wejscie] : wejsciaProcesuBench())
      if (argument == argv[1]) return wejscie(argv[2]);
  // The flags are read before the application sets the system's locale, whose decimal comma
  // the numbers of --benchmark_min_time= would not parse under.
  benchmark::Initialize(&argc, argv);
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication aplikacja(argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  if (!reporter.runs.empty()) {
    std::printf("\nSummary of this run (ratios: lower is faster)\n");
    auto podsumowania = podsumowaniaBench();
    std::stable_sort(podsumowania.begin(), podsumowania.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& p : podsumowania) p.second(reporter);
  }
  benchmark::Shutdown();
  return 0;
}
