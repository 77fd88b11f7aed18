#pragma once
// The run of every benchmark in one program: the reporter keeps each result, and the summary a
// file registers (its ratios against the baselines measured in the same run) is printed from
// those results once the run is over. A summary prints only what its benchmarks measured, so a
// run narrowed by --benchmark_filter= prints the lines of the benchmarks it ran.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

// The console reporter that keeps every result of the run.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Real time per iteration in nanoseconds by run name (the median when repeated).
  std::map<std::string, double> times;
  std::map<std::string, Run> runs;  // every result by its name with its aggregate

  void ReportRuns(const std::vector<Run>& r) override {
    for (const Run& run : r) {
      runs[run.benchmark_name()] = run;
      if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
        times[run.run_name.str()] = nanoseconds(run);
    }
    ConsoleReporter::ReportRuns(r);
  }

  // The first result whose name starts with `prefix`, or null when none ran.
  const Run* find(const std::string& prefix) const {
    for (const auto& [name, run] : runs)
      if (name.rfind(prefix, 0) == 0) return &run;
    return nullptr;
  }

  // The median real time in nanoseconds of the repeated benchmark `function`; 0 when it did not
  // run.
  double median(const std::string& function) const {
    for (const auto& [name, run] : runs)
      if (run.aggregate_name == "median" && run.run_name.function_name == function)
        return nanoseconds(run);
    return 0;
  }

  // Prints `text` with the ratio of the times of `a` and `b` when both ran.
  void ratio(const char* text, const std::string& a, const std::string& b) const {
    auto x = times.find(a), y = times.find(b);
    if (x != times.end() && y != times.end() && y->second > 0)
      std::printf("%-58s %6.2f\n", text, x->second / y->second);
  }

  static double nanoseconds(const Run& run) {
    return run.GetAdjustedRealTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
  }
};

// What the benchmark files register with the program, by name, as their static objects are
// made: a list for each kind of entry.
template <class Fn>
std::vector<std::pair<std::string, Fn>>& wpisyBench() {
  static std::vector<std::pair<std::string, Fn>> lista;
  return lista;
}

template <class Fn>
struct WpisBench {
  WpisBench(const char* nazwa, Fn f) { wpisyBench<Fn>().emplace_back(nazwa, f); }
};

// Registers the summary of a benchmark file, printed after the run; declared once a file as
//   const PodsumowanieBench kPodsumowanie("nazwa_pliku", [](const RatioReporter& r) { ... });
// The summaries print in the order of their files' names.
using PodsumowanieFn = void (*)(const RatioReporter&);
using PodsumowanieBench = WpisBench<PodsumowanieFn>;
inline std::vector<std::pair<std::string, PodsumowanieFn>>& podsumowaniaBench() {
  return wpisyBench<PodsumowanieFn>();
}

// Registers what this program does when a benchmark starts it again as a process of its own
// (to time the first of its kind in a fresh process): started with `argument` and one
// parameter, it runs `wejscie(parametr)` instead of the benchmarks and exits with its result.
using WejscieProcesuFn = int (*)(const std::string& parametr);
using WejscieProcesuBench = WpisBench<WejscieProcesuFn>;
inline std::vector<std::pair<std::string, WejscieProcesuFn>>& wejsciaProcesuBench() {
  return wpisyBench<WejscieProcesuFn>();
}
