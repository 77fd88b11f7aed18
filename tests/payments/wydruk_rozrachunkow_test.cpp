// The list of unsettled items read from its laid-out pages: the remaining amount of each line
// (payables negative), the running total in every page footer, and the own number printed
// only in the variant with the ledger number.
#include <gtest/gtest.h>

#include "ledger/tabele_ksiegi.h"
#include "payments/pR_dRozr.h"
#include "platform/core/text.h"
#include "platform/reports/page.h"

namespace wydruk_rozrachunkow_test {

namespace {

using ksiega_test::zl;

std::vector<std::string> teksty(const rep::Page& s, const std::string& nazwa) {
  std::vector<std::string> w;
  for (const rep::PageItem* p : s.itemsNamed(nazwa)) w.push_back(core::trim(p->text));
  return w;
}

class WydrukRozrachunkow : public ::testing::Test {
 protected:
  ksiega_test::TabeleKsiegi t;
  db::Table& r = t.bRozrachunki;
  void SetUp() override { r.open(); }
  void pozycja(int nr, const char* strona, const char* otwarta, const char* kwota) {
    r.append();
    r.fieldByName("SYSTEM_NR").setAsInteger(nr);
    r.fieldByName("REJESTR_SZ").setAsString(strona);
    r.fieldByName("NR_FAKTURY").setAsString("F " + std::to_string(nr));
    r.fieldByName("NR_WLASNY").setAsString(std::to_string(nr) + " / 3 / 2012");
    r.fieldByName("PLATNOSC_K").setAsCurrency(zl(kwota));
    r.fieldByName(std::string(strona) == "S" ? "KWOTA_WN" : "KWOTA_MA").setAsCurrency(zl(otwarta));
    r.post();
  }
};

TEST_F(WydrukRozrachunkow, PozostaloDoZaplatyIRazemNarastajaco) {
  pozycja(1, "S", "1000", "1000");
  pozycja(2, "Z", "250", "250");
  pozycja(3, "S", "0", "0");
  for (bool zNumerem : {false, true}) {
    SCOPED_TRACE(zNumerem);
    TRozrachunkiKontrahenci_Wydruk w(r, {"Firma", "Tarnów", "15-03-2012", "-"}, zNumerem);
    const rep::Document d = w.QuickRep1.prepare();
    ASSERT_EQ(d.pageCount(), 1);
    const rep::Page& s = d.pages[0];
    EXPECT_EQ(teksty(s, "D_6"), (std::vector<std::string>{"1 000,00", "-   250,00", "-"}));
    EXPECT_EQ(teksty(s, "D_4"), (std::vector<std::string>{"1 000,00", "250,00", "-"}));
    EXPECT_EQ(teksty(s, "D2_3").size(), zNumerem ? 3u : 0u);
    EXPECT_TRUE(teksty(s, "D2_6").empty());  // "do zapłaty" is a header line only
    EXPECT_FALSE(s.findTexts("750,00").empty());
    EXPECT_FALSE(s.findTexts("Wykaz nieuregulowanych dokumentów z  kontrahentami").empty());
  }
}

TEST_F(WydrukRozrachunkow, RazemNieZerujeSieNaKolejnejStronie) {
  for (int i = 1; i <= 80; ++i) pozycja(i, "S", "10", "10");
  TRozrachunkiKontrahenci_Wydruk w(r, {"Firma", "Tarnów", "15-03-2012", ""}, false);
  const rep::Document d = w.QuickRep1.prepare();
  ASSERT_GE(d.pageCount(), 2);
  // Each footer carries the total of every line printed so far; the last one all 80 lines.
  long long poprzednie = 0;
  for (const rep::Page& s : d.pages) {
    const long long wiersze = static_cast<long long>(teksty(s, "D_6").size());
    poprzednie += wiersze;
    EXPECT_FALSE(s.findTexts(std::to_string(10 * poprzednie) + ",00").empty())
        << "strona " << s.number;
  }
  EXPECT_EQ(poprzednie, 80);
  EXPECT_FALSE(d.pages.back().findTexts("800,00").empty());
}

}  // namespace

}  // namespace wydruk_rozrachunkow_test
