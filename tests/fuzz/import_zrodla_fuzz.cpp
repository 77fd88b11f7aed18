// Fuzz target of the readers of the other vendors' text sources (EDI++, Symfonia, CDN Klasyka,
// Super Apteka 2000): any bytes must be read or refused with BladZrodla, never crash, hang or
// read out of bounds.
//
// Build and run (from the repository root, after the regular build in build/):
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -I.
//     tests/fuzz/import_zrodla_fuzz.cpp maintenance/import_zrodla.cpp
//     build/libtolmar_data.a build/libtolmar_forms.a build/libtolmar_dbase.a
//     build/libtolmar_platform_core.a $(pkg-config --libs Qt6Widgets Qt6PrintSupport)
//     -o /tmp/import_fuzz
//   mkdir -p /tmp/import_corpus && cp tests/fuzz/import_corpus/* /tmp/import_corpus/
//   /tmp/import_fuzz -max_total_time=120 -max_len=8192 /tmp/import_corpus
// The seeds in tests/fuzz/import_corpus/ are small sources of each format.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "maintenance/import_zrodla.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bajty(reinterpret_cast<const char*>(data), size);
  try {
    const ZrodloEdi e = czytajEdi(bajty);
    for (const DokumentEdi& d : e.dokumenty) (void)poleEdi(d, 51);
  } catch (const BladZrodla&) {
  }
  try {
    (void)czytajSymfonie(bajty);
  } catch (const BladZrodla&) {
  }
  try {
    const ZrodloCdn c = czytajCdn(bajty);
    for (const DokumentCdn& d : c.dokumenty) (void)poleCdn(d, 53);
  } catch (const BladZrodla&) {
  }
  try {
    (void)czytajApteke(bajty);
  } catch (const BladZrodla&) {
  }
  return 0;
}
