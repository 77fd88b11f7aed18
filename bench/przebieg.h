#pragma once
// The run of every benchmark in one program: the reporter keeps each result, and the summary a
// file registers (its ratios against the baselines measured in the same run) is printed from
// those results once the run is over. A summary prints only what its benchmarks measured, so a
// run narrowed by --benchmark_filter= prints the lines of the benchmarks it ran.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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

// The median of the figures of a benchmark's iterations (0 for none).
inline double medianaBench(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The counters `nazwa`, `nazwa`_min and `nazwa`_max of a ratio measured in every iteration.
inline void licznikiProporcjiBench(benchmark::State& state, const std::string& nazwa,
                                   const std::vector<double>& proporcje) {
  if (proporcje.empty()) return;
  state.counters[nazwa] = medianaBench(proporcje);
  state.counters[nazwa + "_min"] = *std::min_element(proporcje.begin(), proporcje.end());
  state.counters[nazwa + "_max"] = *std::max_element(proporcje.begin(), proporcje.end());
}

// The line of a summary for such a ratio: its median, then its least and greatest.
inline void wypiszProporcjeBench(const RatioReporter& r, const char* przebieg, const char* tekst,
                                 const std::string& nazwa) {
  if (const auto* run = r.find(przebieg)) {
    const auto& c = run->counters;
    std::printf("%-58s %6.2f (%.2f .. %.2f)\n", tekst, c.at(nazwa).value,
                c.at(nazwa + "_min").value, c.at(nazwa + "_max").value);
  }
}

// A temporary folder for a benchmark's files ("<prefix>-XXXXXX" in the system's temporary
// folder), removed with everything in it when it goes.
struct FolderBench {
  std::string path;
  explicit FolderBench(const char* prefix) {
    path = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (!mkdtemp(path.data())) std::abort();
  }
  ~FolderBench() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  FolderBench(const FolderBench&) = delete;
  FolderBench& operator=(const FolderBench&) = delete;
};
