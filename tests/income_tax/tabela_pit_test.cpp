// The declaration table's routines: the checks before a new declaration, the marks and the
// search by surname.
#include <gtest/gtest.h>

#include "data/GBazyLis.h"
#include "firma_pit.h"
#include "income_tax/tabela_pit11.h"
#include "platform/core/text.h"

namespace {

using pit_test::FirmaPit;

void wpisz(
    std::initializer_list<std::tuple<const char*, const char*, const char*, const char*>> w) {
  db::Table& t = BazyLista->bDekPit11;
  t.open();
  for (auto [symbol, rok, nazwisko, znak] : w) {
    t.append();
    t.fieldByName("SymbolDruk").setAsString(symbol);
    t.fieldByName("LpRok").setAsString(rok);
    t.fieldByName("LpMiesiac").setAsString("12");
    t.fieldByName("Nazwisko").setAsString(nazwisko);
    t.fieldByName("ZnakPomoc").setAsString(znak);
    t.post();
  }
  t.first();
}

std::string znaki() {
  db::Table& t = BazyLista->bDekPit11;
  std::string s;
  for (t.first(); !t.eof(); t.next()) s += core::padRight(t.fieldByName("ZnakPomoc").asString(), 1);
  return s;
}

TEST(TabelaPit11, NowaDeklaracjaRoku) {
  FirmaPit f;
  wpisz({{"PIT-11", "2014", "Nowak", ""}, {"PIT-40", "2015", "Nowak", ""}});
  db::Table& t = BazyLista->bDekPit11;
  // A PIT-40 of the working year blocks both kinds; earlier years block neither.
  EXPECT_TRUE(istniejeInformacjaRoku(t, "2015"));
  EXPECT_TRUE(istniejeDeklaracjaRoku(t, "2015"));
  EXPECT_FALSE(istniejeInformacjaRoku(t, "2016"));
  EXPECT_FALSE(istniejeDeklaracjaRoku(t, "2016"));
}

TEST(TabelaPit11, ZnakiIPrzelaczanie) {
  FirmaPit f;
  wpisz({{"PIT-11", "2015", "Nowak", "w"},
         {"PIT-11", "2015", "Kowal", ""},
         {"PIT-40", "2015", "Zając", "#"}});
  db::Table& t = BazyLista->bDekPit11;
  t.first();
  przelaczZnakPit11(t);  // "w" becomes blank
  EXPECT_EQ(znaki(), "  #");
  t.first();
  przelaczZnakPit11(t);  // and then "#"
  EXPECT_EQ(znaki(), "# #");
  oznaczWszystkiePit11(t, "#");
  EXPECT_EQ(znaki(), "###");
  oznaczWszystkiePit11(t, " ");
  EXPECT_EQ(znaki(), "   ");
}

TEST(TabelaPit11, SzukanieNazwiska) {
  FirmaPit f;
  wpisz({{"PIT-11", "2015", "Nowak", ""},
         {"PIT-11", "2015", "Kowalski", ""},
         {"PIT-11", "2015", "Nowakowska", ""}});
  db::Table& t = BazyLista->bDekPit11;
  ASSERT_TRUE(szukajNazwiskaPit11(t, "nowak", true));
  EXPECT_EQ(core::trim(t.fieldByName("Nazwisko").asString()), "Nowak");
  ASSERT_TRUE(szukajNazwiskaPit11(t, "nowak", false));
  EXPECT_EQ(core::trim(t.fieldByName("Nazwisko").asString()), "Nowakowska");
  EXPECT_FALSE(szukajNazwiskaPit11(t, "nowak", false));
  EXPECT_EQ(core::trim(t.fieldByName("Nazwisko").asString()), "Nowakowska");
  EXPECT_FALSE(szukajNazwiskaPit11(t, "  ", true));
}

}  // namespace
