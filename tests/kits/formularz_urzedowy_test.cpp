// The amount pictures of the official forms drawn on blank paper.
#include <gtest/gtest.h>

#include "kits/formularz_urzedowy.h"
#include "platform/core/currency.h"

namespace {

// With these patterns 1234.5 keeps its last zero under "0.00" but loses it under "0.##". Halves
// round away from zero: 1234567.5 gives 1 234 568 and -12.345 gives -12,35. The flag set to true
// makes a zero amount blank.
TEST(WydrukPit, WzoryKwot) {
  const struct {
    const char *wzor, *kwota, *tekst;
    bool pusta;
  } przypadki[] = {
      {"### ### ##0.00", "1234.5", "1 234,50", false},
      {"### ### ##0.00", "0", "", true},
      {"### ### ##0.##", "1234.5", "1 234,5", false},
      {"### ### ##0.##", "1234", "1 234", false},
      {"### ### ##0.##", "0", "0", false},
      {"### ### ###.##", "1234.5", "1 234,5", false},
      {"### ### ###.##", "0", "", false},
      {"### ### ###", "1234", "1 234", false},
      {"### ### ###", "1234567.5", "1 234 568", false},
      {"### ### ##0.00", "-12.345", "-12,35", false},
  };
  // The pattern and amount identify the failing row.
  for (const auto& p : przypadki)
    EXPECT_EQ(kwotaWgWzoru(p.wzor, core::Currency::parse(p.kwota), p.pusta), p.tekst)
        << p.wzor << " " << p.kwota;
}

}  // namespace
