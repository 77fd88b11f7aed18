// The flat-rate revenue register (month and year) and the simplified record: the worked
// examples as tables of cases, carried totals over three pages, the rate table missing, the
// earlier months of the year and the costs that add up in every row of sums.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/otwarta_tabela.h"
#include "firma_raportow.h"
#include "ledger_reports/podsumowania_ewidencji.h"
#include "ledger_reports/polecenia_informacji.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"

namespace ewidencje_ryczaltu_test {

namespace {

using raporty::dok;
using raporty::Firma;
using raporty::Wiersz;
using C = core::Currency;

using raporty::zl;

// A name the page lacks gives "<brak>", so the comparison fails with a readable text instead of
// calling front() on an empty list.
std::string tekstNa(const rep::Page& p, const std::string& nazwa) {
  const auto i = p.itemsNamed(nazwa);
  return i.empty() ? std::string("<brak>") : core::trim(i.front()->text);
}

// The raw value of a Currency counts ten-thousandths, hence the factor 100: 988300 grosze become
// raw 98830000 and print as "9 883,00".
std::string kwota(long long grosze) {
  return core::trim(core::formatFloat("### ### ##0.00", C::fromRaw(grosze * 100)));
}

// Reuses the row of the year if there is one, so that the year does not get a second row. The
// third rate is set to 0, which the month test relies on for its "Kwota 0,0 %" heading.
void stawki(const std::string& rok, double r1, double r2) {
  db::Table& t = BazyKsiega->bDochodowy;
  OtwartaTabela o(t);
  if (!t.locate("ROK", {db::Value(rok)})) {
    t.append();
    t.fieldByName("ROK").setAsString(rok);
  } else {
    t.edit();
  }
  t.fieldByName("RYCZALT1").setAsFloat(r1);
  t.fieldByName("RYCZALT2").setAsFloat(r2);
  t.fieldByName("RYCZALT3").setAsFloat(0);
  t.post();
}

TEST(EwidencjaRyczaltu, PodatekIUdzialy) {
  struct Przypadek {
    std::array<const char*, 5> razem;
    std::array<double, 5> stawki;
    std::array<const char*, 5> podatki, udzialy;
    const char* suma;
  };
  // Case one: 8,5 % of 3 333,33 rounds to 283,33, and the shares are taken of 13 333,33. Case two
  // has no revenue, so the shares must come out as 0 and not as a division by zero. Case three:
  // 2,5 % of 1 is 0,025, rounded to 0,03 in each group before adding, hence 0,09 and not 0,08; the
  // shares stay at 33,33 and are not evened out to 100.
  const Przypadek przypadki[] = {
      {{"10000", "3333,33", "0", "0", "0"}, {3, 8.5, 5.5, 10, 20},
       {"300", "283,33", "0", "0", "0"}, {"75", "25", "0", "0", "0"}, "583,33"},
      {{"0", "0", "0", "0", "0"}, {3, 8.5, 5.5, 10, 20}, {"0", "0", "0", "0", "0"},
       {"0", "0", "0", "0", "0"}, "0"},
      {{"1", "1", "1", "0", "0"}, {2.5, 2.5, 2.5, 0, 0}, {"0,03", "0,03", "0,03", "0", "0"},
       {"33,33", "33,33", "33,33", "0", "0"}, "0,09"}};
  for (const Przypadek& p : przypadki) {
    std::array<C, 5> r{};
    for (int i = 0; i < 5; ++i) r[i] = zl(p.razem[i]);
    const PodsumowanieRyczaltu s = podsumujRyczalt(r, p.stawki);
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(s.podatki[i], zl(p.podatki[i])) << i;
      EXPECT_EQ(s.udzialy[i], zl(p.udzialy[i])) << i;
    }
    EXPECT_EQ(s.sumaPodatku, zl(p.suma));
  }
  // The group is a zero-based index, one less than the digit of the type; an empty type and the
  // unknown "V" fall into group 0.
  const std::pair<const char*, int> grupy[] = {{"3", 2}, {"", 0}, {"1", 0}, {"5", 4}, {"V", 0}};
  for (const auto& [typ, g] : grupy) EXPECT_EQ(grupaRyczaltu(typ), g) << typ;
}

TEST(EwidencjaRyczaltu, MiesiacTrzyStronyIPodsumowanie) {
  Firma f;
  stawki("2012", 3, 8.5);
  f.driver.onMessage("Czy wydrukować", ui::mrYes);
  std::vector<Wiersz> w;
  w.push_back({{"NR_FAKTURY", "R1"}, {"TYPFAKTURY", "1"}, {"PRZYCHOD1", "9883"}});
  w.push_back({{"NR_FAKTURY", "R2"}, {"TYPFAKTURY", "2"}, {"PRZYCHOD1", "3333,33"}});
  // Two revenue fields in one row: they must be added into a single amount in the column of the
  // row's rate.
  w.push_back({{"NR_FAKTURY", "R3"}, {"TYPFAKTURY", "3"}, {"PRZYCHOD1", "100"},
               {"PRZYCHOD2", "20"}});
  // Without a document type these rows land in the first group, and their number pushes the
  // register onto a third page.
  for (int i = 0; i < 117; ++i)
    w.push_back({{"NR_FAKTURY", "X" + std::to_string(i)}, {"PRZYCHOD1", "1"}});
  w.push_back({{"NR_FAKTURY", "bez przychodu"}, {"ZAKUP1", "50"}});
  f.miesiac(3, w);
  MPrzychodRyczaltClick();
  ASSERT_EQ(f.wydruki.size(), 1u);
  const rep::Document& d = f.wydruki[0];
  ASSERT_GE(d.pageCount(), 3);
  // R3 prints 120,00 in the third column and the zero sign in the other four.
  const rep::Page& p1 = d.pages.front();
  EXPECT_EQ(p1.itemsNamed("D_7")[2]->text.find("120,00") != std::string::npos, true);
  EXPECT_EQ(p1.itemsNamed("D_5")[2]->text, ".");
  EXPECT_EQ(tekstNa(p1, "H_5"), "Kwota 3,0 %");
  EXPECT_EQ(tekstNa(p1, "H_6"), "Kwota 8,5 %");
  EXPECT_EQ(tekstNa(p1, "H_7"), "Kwota 0,0 %");
  // Counted in grosze from the printed rows, so each sum is checked against what the pages show.
  // Page one carries in nothing and must still print 0,00 there.
  long long przed = 0;
  for (const rep::Page& p : d.pages) {
    SCOPED_TRACE("strona " + std::to_string(p.number));
    long long naStronie = 0;
    for (const rep::PageItem* i : p.itemsNamed("D_5")) {
      const std::string t = core::trim(i->text);
      // The "." of a zero amount is skipped, and the blanks between thousands are removed before
      // parsing.
      if (t != ".") naStronie += C::parse(core::replaceAll(t, " ", "")).raw() / 100;
    }
    EXPECT_EQ(tekstNa(p, "SP_5"), kwota(naStronie));
    EXPECT_EQ(tekstNa(p, "SC_5"), kwota(przed));
    EXPECT_EQ(tekstNa(p, "SR_5"), kwota(przed + naStronie));
    przed += naStronie;
  }
  EXPECT_EQ(przed, 1000000);  // 9 883 + 117 × 1
  std::vector<std::string> t;
  for (const rep::PageItem& i : d.pages.back().items) t.push_back(core::trim(i.text));
  // Revenue is 10 000 + 3 333,33 + 120 = 13 453,33. The 120 is taxed at 0 %, so the tax stays at
  // 583,33, but it still counts in the shares: 120 / 13 453,33 = 0,89 %.
  for (const char* s : {"300,00", "283,33", "583,33 zł", "74,33 %", "24,78 %", "0,89 %"})
    EXPECT_NE(std::find(t.begin(), t.end(), s), t.end()) << s << " " << [&] {
      std::string w;
      for (auto& x : t) w += "|" + x;
      return w;
    }();
  // No revenue, no row.
  for (const rep::Page& p : d.pages)
    for (const rep::PageItem* i : p.itemsNamed("D_4")) EXPECT_NE(i->text, "bez przychodu");
}

TEST(EwidencjaRyczaltu, RokPiecMiesiecyBezTabeliStawek) {
  Firma f("2099", 12);
  f.driver.onMessage("Czy wydrukować", ui::mrYes);
  f.driver.onMessage("Brak tabeli z podatkiem", ui::mrOk);
  // remove() returns false for a file that does not exist, so months 6 to 12 end up without a
  // table whether or not the setup made one; they must give no row.
  for (int m = 6; m <= 12; ++m) std::filesystem::remove(f.folder + nazwaMiesiaca(1, m, "2099"));
  for (int m = 1; m <= 5; ++m)
    f.miesiac(m, {{{"TYPFAKTURY", "2"}, {"PRZYCHOD1", std::to_string(100 * m)}}});
  MPrzychodRyczaltRokClick();
  ASSERT_EQ(f.wydruki.size(), 1u);
  const rep::Page& p = f.wydruki[0].pages.front();
  ASSERT_EQ(p.itemsNamed("D_4").size(), 5u);
  EXPECT_EQ(core::trim(p.itemsNamed("D_4")[4]->text), "MAJ 2099");
  EXPECT_EQ(core::trim(p.itemsNamed("D_1")[4]->text), "5");
  EXPECT_EQ(tekstNa(p, "SR_6"), "1 500,00");
  std::vector<std::string> t;
  for (const rep::PageItem& i : p.items) t.push_back(core::trim(i.text));
  EXPECT_NE(std::find(t.begin(), t.end(), "0,00 zł"), t.end());
  const auto komunikaty = f.driver.messageTexts();
  // Five months are read, but the missing rates are reported once. The register is still printed,
  // with a tax of 0,00.
  EXPECT_EQ(std::count(komunikaty.begin(), komunikaty.end(),
                       "Brak tabeli z podatkiem dochodowym dla przeglądanego roku!"),
            1);
}

TEST(UproszczonaEwidencja, KwotyWierszaIKosztyBezWydatki5) {
  Firma f("2012", 4);
  f.driver.onMessage("Czy wydrukować", ui::mrYes);
  // Wydatki5 must stay out of the earlier costs: 100 here and 40 in March give 140, where counting
  // the 30 would give 170.
  f.miesiac(1, {dok("S", "A", {{"PRZYCHOD1", "500"}, {"KWOTA_BRUT", "615"}}),
                dok("Z", "A", {{"ZAKUP1", "100"}, {"WYDATKI5", "30"}})});
  std::filesystem::remove(f.folder + nazwaMiesiaca(1, 2, "2012"));
  f.miesiac(3, {dok("Z", "A", {{"WYDATKI4", "40"}, {"KWOTA_BRUT", "49,2"}})});
  // The checks below address these four rows by index, so their order matters; the sixty sales
  // added after them carry the printout onto a second page.
  std::vector<Wiersz> kwiecien = {
      dok("S", "A", {{"PRZYCHOD1", "1000"}, {"KWOTA_BRUT", "1230"}, {"NR_FAKTURY", "FV 1"}}),
      dok("Z", "A", {{"ZAKUP1", "300"}, {"KWOTA_BRUT", "369"}}),
      dok("S", "A", {{"KWOTA_BRUT", "0"}}),
      dok("_", "", {{"WYDATKI5", "50"}})};
  for (int i = 0; i < 60; ++i) kwiecien.push_back(dok("S", "A", {{"PRZYCHOD2", "10"}, {"KWOTA_BRUT", "12,3"}}));
  f.miesiac(4, kwiecien);
  mUproszczonaEwidencjaClick();
  ASSERT_EQ(f.wydruki.size(), 1u);
  const rep::Document& d = f.wydruki[0];
  ASSERT_GE(d.pageCount(), 2);
  const rep::Page& p1 = d.pages.front();
  EXPECT_EQ(core::trim(p1.itemsNamed("D_6")[0]->text), "1 000,00");
  EXPECT_EQ(p1.itemsNamed("D_7")[0]->text, ".");
  EXPECT_EQ(core::trim(p1.itemsNamed("D_8")[0]->text), "1 230,00");
  EXPECT_EQ(p1.itemsNamed("D_8")[1]->text, "");  // a purchase: no gross
  EXPECT_EQ(p1.itemsNamed("D2_8")[0]->text, "");
  // A sale with a gross of zero prints 0,00, unlike the purchase above, whose gross stays blank.
  EXPECT_EQ(core::trim(p1.itemsNamed("D_8")[2]->text), "0,00");
  EXPECT_EQ(p1.itemsNamed("D_7")[3]->text, ".");  // Wydatki5 alone: no costs
  // Costs on every row of sums without Wydatki5: Suma = Razem on page 1.
  EXPECT_EQ(tekstNa(p1, "SP_7"), "300,00");
  EXPECT_EQ(tekstNa(p1, "SR_7"), "300,00");
  const rep::Page& p2 = d.pages[1];
  // Page one has nothing carried in, so its page sum alone is what page two must start from.
  EXPECT_EQ(tekstNa(p2, "SC_6"), tekstNa(p1, "SP_6"));
  std::vector<std::string> t;
  for (const rep::PageItem& i : d.pages.back().items) t.push_back(core::trim(i.text));
  // Month: revenue 1 600, costs 300, gross 1 230 + 738; earlier (January and March): 500, 140,
  // 615; from the year's start 2 100, 440, 2 583.
  for (const char* s : {"Razem miesiąc", "1 600,00", "1 968,00", "500,00", "140,00", "615,00",
                        "2 100,00", "440,00", "2 583,00"})
    EXPECT_NE(std::find(t.begin(), t.end(), s), t.end()) << s;
}

}  // namespace

}  // namespace ewidencje_ryczaltu_test
