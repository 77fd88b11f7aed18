// Number masks and code-page conversion against plain C formatting in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "platform/core/codepage.h"
#include "platform/core/numfmt.h"

namespace {

// The baseline: the C library's fixed format of the same values.
void Baseline_snprintf(benchmark::State& state) {
  double value = 1234567.891;
  char buffer[64];
  for (auto _ : state) {
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    // Without this the compiler could drop the formatting, as nothing else reads the buffer.
    benchmark::DoNotOptimize(buffer);
    // The value moves by one hundredth so that the printed digits change: 1234567.89, then
    // 1234567.90.
    value += 0.01;
  }
}
BENCHMARK(Baseline_snprintf);

void FormatFloat_GroupedDouble(benchmark::State& state) {
  double value = 1234567.891;
  for (auto _ : state) {
    benchmark::DoNotOptimize(core::formatFloat(",0.00;", value));
    value += 0.01;
  }
}
BENCHMARK(FormatFloat_GroupedDouble);

void FormatFloat_PrintoutCurrency(benchmark::State& state) {
  // Currency counts ten-thousandths, so this is 1 234 567.8912, and adding 100 raises it by 0.01,
  // the same step as in the double benchmarks.
  std::int64_t raw = 12345678912;
  for (auto _ : state) {
    benchmark::DoNotOptimize(core::formatFloat("### ### ##0.00", core::Currency::fromRaw(raw)));
    raw += 100;
  }
}
BENCHMARK(FormatFloat_PrintoutCurrency);

void CodePage_RoundTrip1250(benchmark::State& state) {
  const std::string text = "Zakład Usług Różnych \"Łącz\" sp. z o.o., ul. Źródlana 5, Gdańsk";
  for (auto _ : state)
    benchmark::DoNotOptimize(core::toUtf8(core::fromUtf8(text, core::CodePage::Windows1250),
                                          core::CodePage::Windows1250));
  // The size is that of the UTF-8 text, where a Polish letter takes two bytes, and it is counted
  // once per iteration although the text is converted both ways.
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(CodePage_RoundTrip1250);

}  // namespace
