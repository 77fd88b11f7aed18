// The working month's year row kept in step by differences, as the grid's commands drive it.
#include "ledger/sumy_roku.h"

#include <gtest/gtest.h>

#include "tabele_ksiegi.h"

namespace sumy_roku_test {

namespace {

using ksiega_test::zl;

class SumyRoku : public ::testing::Test {
 protected:
  ksiega_test::TabeleKsiegi t;
  RoznicaSumMiesiaca r;

  // New document: mode 0, post, mode 2, mode 3.
  void nowy(std::initializer_list<std::pair<const char*, std::string>> pola) {
    r.wyczysc();
    t.dokument(pola);
    r.dodaj(t.bMiesiac);
    r.zapisz(t.bRok);
  }
  // Change of the current row: mode 0, mode 1, edit, post, mode 2, mode 3.
  void zmien(std::initializer_list<std::pair<const char*, std::string>> pola) {
    r.wyczysc();
    r.odejmij(t.bMiesiac);
    t.bMiesiac.edit();
    for (const auto& [pole, wartosc] : pola) t.bMiesiac.fieldByName(pole).setAsString(wartosc);
    t.bMiesiac.post();
    r.dodaj(t.bMiesiac);
    r.zapisz(t.bRok);
  }
};

TEST_F(SumyRoku, ZmianaZakupuOdejmujeRozniceINieDotykaInnychMiesiecy) {
  nowy({{"REJESTR_SZ", "Z"},
        {"REJESTR_KP", "K"},
        {"KWOTA_N22", "100"},
        {"KWOTA_V22", "23"},
        {"ZAKUP1", "100"}});
  EXPECT_EQ(t.rok("KWOTA_N22"), zl("-100"));
  EXPECT_EQ(t.rok("KWOTA_V22"), zl("-23"));
  EXPECT_EQ(t.rok("ZAKUP1"), zl("100"));
  zmien({{"KWOTA_N22", "150"}, {"KWOTA_V22", "34,5"}, {"ZAKUP1", "150"}});
  EXPECT_EQ(t.rok("KWOTA_N22"), zl("-150"));
  EXPECT_EQ(t.rok("KWOTA_V22"), zl("-34,5"));
  EXPECT_EQ(t.rok("ZAKUP1"), zl("150"));
  // Records of other months keep their sums.
  t.bRok.first();
  EXPECT_EQ(t.rok("KWOTA_N22"), zl("0"));
  EXPECT_EQ(t.bRok.fieldByName("SYSTEM_NR").asInteger(), 1);
}

TEST_F(SumyRoku, ZmianaRejestruZZakupuNaSprzedaz) {
  nowy({{"REJESTR_SZ", "Z"}, {"REJESTR_KP", "_"}, {"KWOTA_N22", "100"}});
  zmien({{"REJESTR_SZ", "S"}});
  EXPECT_EQ(t.rok("KWOTA_N22"), zl("100"));  // raised by 200,00
}

TEST_F(SumyRoku, KazdyRodzajDodajeSwojeZnaki) {
  struct {
    const char *rejestr, *ksiega;
    const char *netto, *podatek, *przychod;
  } przypadki[] = {
      {"N", "_", "0", "230", "0"},       // intra-EU acquisition: VAT only, with +1
      {"A", "_", "-1000", "-230", "0"},  // sale under reverse charge: like a purchase
      {"_", "K", "0", "0", "1000"},      // ledger only
      {"S", "_", "1000", "230", "0"},    // register only
      {"_", "_", "0", "0", "0"},         // neither
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.rejestr) + p.ksiega);
    ksiega_test::TabeleKsiegi tabele;
    RoznicaSumMiesiaca roznica;
    roznica.wyczysc();
    tabele.dokument({{"REJESTR_SZ", p.rejestr},
                     {"REJESTR_KP", p.ksiega},
                     {"KWOTA_N22", "1000"},
                     {"KWOTA_V22", "230"},
                     {"PRZYCHOD1", "1000"}});
    roznica.dodaj(tabele.bMiesiac);
    roznica.zapisz(tabele.bRok);
    EXPECT_EQ(tabele.rok("KWOTA_N22"), zl(p.netto));
    EXPECT_EQ(tabele.rok("KWOTA_V22"), zl(p.podatek));
    EXPECT_EQ(tabele.rok("PRZYCHOD1"), zl(p.przychod));
    // Totals and the amount to pay are never summed.
    EXPECT_EQ(tabele.rok("KWOTA_NETT"), zl("0"));
  }
}

TEST_F(SumyRoku, UsuniecieKsiegowegoPoZapisieVat) {
  nowy({{"REJESTR_SZ", "S"}, {"REJESTR_KP", "_"}, {"KWOTA_N22", "100"}, {"KWOTA_V22", "23"}});
  nowy({{"REJESTR_SZ", "_"}, {"REJESTR_KP", "K"}, {"WYDATKI3", "40"}});
  // Delete: mode 0, mode 1, delete, mode 3.
  r.wyczysc();
  r.odejmij(t.bMiesiac);
  t.bMiesiac.remove();
  r.zapisz(t.bRok);
  EXPECT_EQ(t.rok("KWOTA_N22"), zl("100"));
  EXPECT_EQ(t.rok("KWOTA_V22"), zl("23"));
  EXPECT_EQ(t.rok("WYDATKI3"), zl("0"));
}

TEST_F(SumyRoku, ZmianaKsiegiNaNieDotyczyUsuwaKwotyKsiegi) {
  nowy({{"REJESTR_SZ", "_"}, {"REJESTR_KP", "K"}, {"WYDATKI2", "500"}});
  zmien({{"REJESTR_KP", "_"}});
  EXPECT_EQ(t.rok("WYDATKI2"), zl("0"));
}

TEST_F(SumyRoku, PorzuconaZmianaNieZmieniaRoku) {
  nowy({{"REJESTR_SZ", "S"}, {"REJESTR_KP", "_"}, {"KWOTA_N22", "100"}});
  r.wyczysc();
  r.odejmij(t.bMiesiac);
  // The editor returned Cancel: mode 3 is never reached.
  EXPECT_EQ(t.rok("KWOTA_N22"), zl("100"));
  EXPECT_EQ(r.roznice()[0], zl("-100"));
}

TEST_F(SumyRoku, NieudanyZapisZostawiaWierszRoku) {
  nowy({{"REJESTR_SZ", "S"}, {"REJESTR_KP", "_"}, {"KWOTA_N22", "100"}});
  r.wyczysc();
  t.dokument({{"REJESTR_SZ", "S"}, {"REJESTR_KP", "_"}, {"KWOTA_N22", "50"}});
  r.dodaj(t.bMiesiac);
  t.bRok.close();
  EXPECT_THROW(r.zapisz(t.bRok), db::Error);
  EXPECT_EQ(r.roznice()[0], zl("50"));
}

}  // namespace

}  // namespace sumy_roku_test
