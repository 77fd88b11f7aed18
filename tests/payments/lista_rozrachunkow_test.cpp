// The open-item lists without their windows: which items each list shows, the toggle of
// settled items, the index cycle, the rules of the edit form and the own number with the
// ledger entry number.
#include "payments/lista_rozrachunkow.h"

#include <gtest/gtest.h>

#include "data/tworzenie_ksiegowosc.h"
#include "ledger/tabele_ksiegi.h"
#include "payments/rozrachunki.h"

namespace lista_rozrachunkow_test {

namespace {

using ksiega_test::zl;

class ListaRozrachunkow : public ::testing::Test {
 protected:
  ksiega_test::TabeleKsiegi t;
  db::Table& r = t.bRozrachunki;

  void SetUp() override { r.open(); }
  void pozycja(long long nr, int kontrahent, const char* strona, const char* kwota,
               const char* otwarta, core::Date wystawiono, core::Date platnosc) {
    r.append();
    r.fieldByName("SYSTEM_NR").setAsInteger(nr);
    r.fieldByName("NRKONTRAH").setAsInteger(kontrahent);
    r.fieldByName("REJESTR_SZ").setAsString(strona);
    r.fieldByName("NR_FAKTURY").setAsString("F " + std::to_string(nr));
    r.fieldByName("PLATNOSC_K").setAsCurrency(zl(kwota));
    r.fieldByName(std::string(strona) == "S" ? "KWOTA_WN" : "KWOTA_MA").setAsCurrency(zl(otwarta));
    r.fieldByName("WYSTAWIONO").setAsDate(wystawiono);
    r.fieldByName("PLATNOSC").setAsDate(platnosc);
    r.post();
  }
  std::vector<long long> widoczne(const std::string& filtr) {
    r.setFiltered(false);
    r.setFilter(filtr);
    if (!filtr.empty()) r.setFiltered(true);
    std::vector<long long> w;
    for (r.first(); !r.eof(); r.next()) w.push_back(r.fieldByName("SYSTEM_NR").asInteger());
    return w;
  }
};

core::Date maj(int dzien) {
  return core::Date::fromYmd(2012, 5, dzien);
}

TEST_F(ListaRozrachunkow, KazdaListaPokazujeSwojeNieuregulowane) {
  pozycja(1, 7, "S", "100", "100", maj(1), maj(31));  // due on the last day of the range
  pozycja(2, 7, "S", "100", "0", maj(2), maj(15));    // settled
  pozycja(3, 8, "S", "100", "-20", maj(3), maj(20));  // overpaid: still listed
  pozycja(4, 7, "Z", "130", "130", maj(4), maj(1));   // payable due on the first day
  pozycja(5, 8, "S", "50", "50", core::Date::fromYmd(2012, 4, 30), core::Date::fromYmd(2012, 6, 1));
  oznaczNieuregulowaneRozrachunki(r);
  struct Przypadek {
    const char* nazwa;
    std::string warunek;
    std::vector<long long> pokazane;
  } przypadki[] = {
      {"wszystkie", "", {1, 3, 4, 5}},
      {"należności", warunekStrony("S"), {1, 3, 5}},
      {"zobowiązania", warunekStrony("Z"), {4}},
      {"należności wg terminu 1-31 maja", warunekStrony("S", "PLATNOSC", maj(1), maj(31)), {1, 3}},
      {"zobowiązania wg terminu 1-31 maja", warunekStrony("Z", "PLATNOSC", maj(1), maj(31)), {4}},
      {"należności wg wystawienia 1-3 maja",
       warunekStrony("S", "WYSTAWIONO", maj(1), maj(3)),
       {1, 3}},
      {"kontrahent 8", warunekKontrahenta(8), {3, 5}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    EXPECT_EQ(widoczne(filtrNieuregulowanych(p.warunek)), p.pokazane);
    // The toggle shows the settled ones of the same list and hides them again.
    std::vector<long long> wszystkie = widoczne(filtrPrzelacznika(p.warunek, true));
    EXPECT_GE(wszystkie.size(), p.pokazane.size());
    EXPECT_EQ(widoczne(filtrPrzelacznika(p.warunek, false)), p.pokazane);
  }
  EXPECT_EQ(widoczne(filtrPrzelacznika(warunekKontrahenta(7), true)),
            (std::vector<long long>{1, 2, 4}));
}

TEST(ListaRozrachunkowFiltry, TekstyWarunkow) {
  EXPECT_EQ(filtrNieuregulowanych(""), "( ZnakWyboru ='N')");
  EXPECT_EQ(filtrNieuregulowanych(warunekStrony("S")), "(REJESTR_SZ='S') and ( ZnakWyboru ='N')");
  EXPECT_EQ(filtrPrzelacznika("", false), "(ZNAKWYBORU='N')");
  EXPECT_EQ(filtrPrzelacznika("", true), "");
  EXPECT_EQ(filtrPrzelacznika("(NRKONTRAH=5)", false), "(NRKONTRAH=5) AND (ZNAKWYBORU='N')");
  // A quote in a side letter cannot leave its literal.
  EXPECT_EQ(warunekStrony("S') or ('1'='1"), "(REJESTR_SZ='S'') or (''1''=''1')");
}

TEST(ListaRozrachunkowIndeks, CyklIndeksow) {
  const char* przypadki[][3] = {{"INazwa0", "IPlatnosc", "Termin płatności"},
                                {"IPlatnosc", "IRozrachun", "Nazwa kontrahenta"},
                                {"IRozrachun", "INazwa0", "Symbol"},
                                {"", "INazwa0", "Symbol"},
                                {"Wystawiono", "INazwa0", "Symbol"}};
  for (auto* p : przypadki) {
    EXPECT_EQ(nastepnyIndeksRozrachunkow(p[0]), p[1]) << p[0];
    EXPECT_EQ(tytulKolumnyIndeksu(p[1]), p[2]) << p[1];
  }
}

TEST_F(ListaRozrachunkow, UsunacMoznaTylkoNiezaplacony) {
  struct Przypadek {
    const char *strona, *kwota, *otwarta;
    bool mozna;
  } przypadki[] = {{"S", "100", "100", true},
                   {"S", "100", "40", false},    // partly paid
                   {"S", "100", "0", false},     // fully paid
                   {"Z", "0", "0", true},        // nothing to pay
                   {"Z", "250", "300", false}};  // more open than the document
  long long nr = 1;
  for (const Przypadek& p : przypadki) {
    pozycja(nr++, 1, p.strona, p.kwota, p.otwarta, maj(1), maj(1));
    EXPECT_EQ(moznaUsunacRozrachunek(r), p.mozna) << p.kwota << " / " << p.otwarta;
  }
  EXPECT_EQ(pytanieUsunieciaRozrachunku(r), "Czy usunąć dokument numer F 5 ?");
}

TEST_F(ListaRozrachunkow, FormularzPozycji) {
  // A new receivable typed by hand: the amount becomes its open amount on leaving the field.
  r.append();
  nowyRozrachunek(r, maj(10));
  EXPECT_EQ(r.fieldByName("REJESTR_SZ").asString(), "Z");
  EXPECT_EQ(r.fieldByName("PLATNOSC_T").asString(), "P");
  EXPECT_EQ(r.fieldByName("PLATNOSC").asDate(), maj(10));
  r.fieldByName("REJESTR_SZ").setAsString("S");
  zmienStroneRozrachunku(r, "S");
  r.fieldByName("PLATNOSC_K").setAsCurrency(zl("1230"));
  kwotaDokumentuRozrachunku(r);
  EXPECT_EQ(r.fieldByName("KWOTA_WN").asCurrency(), zl("1230"));
  EXPECT_EQ(r.fieldByName("KWOTA_MA").asCurrency(), zl("0"));
  // A number of blanks only is no number.
  r.fieldByName("NR_FAKTURY").setAsString("   ");
  EXPECT_FALSE(zatwierdzRozrachunek(r));
  r.fieldByName("NR_FAKTURY").setAsString("FV 1");
  EXPECT_TRUE(zatwierdzRozrachunek(r));
  EXPECT_EQ(r.fieldByName("ZNAKWYBORU").asString(), "N");
  r.fieldByName("SYSTEM_NR").setAsInteger(40);
  r.post();

  // A stored item: its side switch moves the open amount unchanged, a new amount of the
  // document leaves the open amount alone.
  r.edit();
  r.fieldByName("KWOTA_WN").setAsCurrency(zl("700"));
  r.fieldByName("REJESTR_SZ").setAsString("Z");
  zmienStroneRozrachunku(r, "Z");
  EXPECT_EQ(r.fieldByName("KWOTA_MA").asCurrency(), zl("700"));
  EXPECT_EQ(r.fieldByName("KWOTA_WN").asCurrency(), zl("0"));
  r.fieldByName("PLATNOSC_K").setAsCurrency(zl("2000"));
  kwotaDokumentuRozrachunku(r);
  EXPECT_EQ(r.fieldByName("KWOTA_MA").asCurrency(), zl("700"));
  EXPECT_EQ(r.fieldByName("PLATNOSC_K").asCurrency(), zl("2000"));
  r.fieldByName("KWOTA_MA").setAsCurrency(zl("0"));
  ASSERT_TRUE(zatwierdzRozrachunek(r));
  EXPECT_EQ(r.fieldByName("ZNAKWYBORU").asString(), "T");
  r.cancel();
}

TEST_F(ListaRozrachunkow, NumerZKsiegiTylkoDlaZnalezionychDokumentow) {
  EXPECT_EQ(numerZKsiegi(12, 3, 2006), "12 / 3 / 2006");
  // March 2012 holds document 21 (ledger entry 12); document 22 is not there and April's table
  // does not exist.
  t.dokument({{"SYSTEM_NR", "21"}, {"SYSTEM_KPR", "12"}});
  t.dokument({{"SYSTEM_NR", "23"}, {"SYSTEM_KPR", "13"}});
  pozycja(21, 1, "S", "10", "10", core::Date::fromYmd(2012, 3, 5), maj(1));
  pozycja(22, 1, "S", "10", "10", core::Date::fromYmd(2012, 3, 6), maj(1));
  pozycja(23, 1, "S", "10", "10", core::Date::fromYmd(2012, 4, 7), maj(1));
  for (r.first(); !r.eof(); r.next()) {
    r.edit();
    r.fieldByName("NR_WLASNY").setAsString("wlasny");
    r.post();
  }
  EXPECT_EQ(uzupelnijNumeryZKsiegi(r, t.folder), 1);
  std::vector<std::string> numery;
  for (r.first(); !r.eof(); r.next()) numery.push_back(r.fieldByName("NR_WLASNY").asString());
  EXPECT_EQ(numery, (std::vector<std::string>{"12 / 3 / 2012", "wlasny", "wlasny"}));
}

}  // namespace

}  // namespace lista_rozrachunkow_test
