// The working month's year row kept in step by differences, as the grid's commands drive it.
#include "ledger/sumy_roku.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>

#include "tabele_ksiegi.h"

namespace sumy_roku_test {

namespace {

using ksiega_test::zl;

// Drives the year row through the same steps as the grid: clear the difference, subtract the row
// as it was, add the row as it is now, write the difference. A new document has nothing to
// subtract and a deleted one nothing to add.
class SumyRoku : public ::testing::Test {
 protected:
  // The constructor leaves the year table on its third row, March, and rok() reads whichever row
  // is current. A test that moves the year table therefore reads another month.
  ksiega_test::TabeleKsiegi t;
  RoznicaSumMiesiaca r;

  // New document: mode 0, post, mode 2, mode 3.
  void nowy(std::initializer_list<std::pair<const char*, std::string>> pola) {
    // The difference outlives a change that was given up, as PorzuconaZmianaNieZmieniaRoku shows.
    // Without clearing it would be written together with the next document.
    r.wyczysc();
    t.dokument(pola);
    r.dodaj(t.bMiesiac);
    r.zapisz(t.bRok);
  }
  // Change of the current row: mode 0, mode 1, edit, post, mode 2, mode 3.
  void zmien(std::initializer_list<std::pair<const char*, std::string>> pola) {
    r.wyczysc();
    // Must come before the edit: it takes the amounts and the registers from the row itself, and
    // after the post the old ones are gone.
    r.odejmij(t.bMiesiac);
    t.bMiesiac.edit();
    for (const auto& [pole, wartosc] : pola) t.bMiesiac.fieldByName(pole).setAsString(wartosc);
    t.bMiesiac.post();
    // Read after the post, so the difference is now the new row less the old one.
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
  // A purchase enters the VAT columns with a minus and the ledger with a plus. For KWOTA_N22 the
  // difference is +100 - 150 = -50, so -100 becomes -150; for ZAKUP1 it is -100 + 150 = +50, so
  // 100 becomes 150.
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
  // The amount stays and only its sign changes. Taking back the purchase gives +100 and adding the
  // sale another +100, so the year goes from -100 to 100.
  zmien({{"REJESTR_SZ", "S"}});
  EXPECT_EQ(t.rok("KWOTA_N22"), zl("100"));  // raised by 200,00
}

TEST_F(SumyRoku, KazdyRodzajDodajeSwojeZnaki) {
  // REJESTR_SZ decides the sign of the VAT columns and REJESTR_KP whether the ledger columns
  // count, each on its own: PRZYCHOD1 is 1000 in all rows, yet reaches the year only with "K".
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
    // New tables and a new difference for each case, so that the sums start from zero and not from
    // the previous case.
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
  // Subtracting must come before the removal, while the ledger document is still the current row.
  // It gives WYDATKI3 40 - 40 = 0, and with register "_" it leaves the VAT columns of the first
  // document alone.
  r.odejmij(t.bMiesiac);
  t.bMiesiac.remove();
  r.zapisz(t.bRok);
  EXPECT_EQ(t.rok("KWOTA_N22"), zl("100"));
  EXPECT_EQ(t.rok("KWOTA_V22"), zl("23"));
  EXPECT_EQ(t.rok("WYDATKI3"), zl("0"));
}

TEST_F(SumyRoku, ZmianaKsiegiNaNieDotyczyUsuwaKwotyKsiegi) {
  nowy({{"REJESTR_SZ", "_"}, {"REJESTR_KP", "K"}, {"WYDATKI2", "500"}});
  // The month row keeps its 500, but only the old version counts for the ledger: -500 under "K",
  // nothing under "_", so the year falls from 500 to 0.
  zmien({{"REJESTR_KP", "_"}});
  EXPECT_EQ(t.rok("WYDATKI2"), zl("0"));
}

TEST_F(SumyRoku, PorzuconaZmianaNieZmieniaRoku) {
  nowy({{"REJESTR_SZ", "S"}, {"REJESTR_KP", "_"}, {"KWOTA_N22", "100"}});
  r.wyczysc();
  r.odejmij(t.bMiesiac);
  // The editor returned Cancel: mode 3 is never reached.
  EXPECT_EQ(t.rok("KWOTA_N22"), zl("100"));
  // Index 0 is KWOTA_N22. The subtracted amount waits in the difference and reaches the year row
  // only through zapisz.
  EXPECT_EQ(r.roznice()[0], zl("-100"));
}

TEST_F(SumyRoku, NieudanyZapisZostawiaWierszRoku) {
  nowy({{"REJESTR_SZ", "S"}, {"REJESTR_KP", "_"}, {"KWOTA_N22", "100"}});
  r.wyczysc();
  t.dokument({{"REJESTR_SZ", "S"}, {"REJESTR_KP", "_"}, {"KWOTA_N22", "50"}});
  r.dodaj(t.bMiesiac);
  t.bRok.close();
  // A closed year table makes the write throw, and the difference of 50 is kept instead of being
  // cleared, so it is still there after the failure.
  EXPECT_THROW(r.zapisz(t.bRok), db::Error);
  EXPECT_EQ(r.roznice()[0], zl("50"));
}

// Each writer's columns of the year row: a row whose 22 amounts are 1 .. 22 added to a year
// row holding 1000 in each column; a column outside the writer's choice keeps its 1000.
TEST(KolumnyWierszaRoku, KazdyZapisujacyZmieniaTylkoSwojeKolumny) {
  // Each case gives the writer's choice of columns, the registers of the month row and the
  // expected year row. A chosen column still obeys the registers: the invoice archive changes
  // column 13 for a sale in the ledger, but leaves it at 1000 for one outside it. For PCC both "K"
  // and "N" count as the ledger, "_" does not.
  struct {
    const char* nazwa;
    KolumnyWierszaRoku kolumny;
    const char *rejestr, *ksiega;
    std::array<int, 22> rok;
  } przypadki[] = {
      {"wszystkie, zakup w księdze",
       kKolumnyRokuWszystkie,
       "Z",
       "K",
       {999,  998,  997,  996,  995,  994,  993,  992,  991,  990, 989, 988,  //
        1013, 1014, 1015, 1016, 1017, 1018, 1019, 1020, 1021, 1022}},
      {"archiwum faktur, sprzedaż w księdze",
       kKolumnyRokuArchiwumFaktur,
       "S",
       "K",
       {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012,  //
        1013, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000}},
      {"archiwum faktur, sprzedaż poza księgą",
       kKolumnyRokuArchiwumFaktur,
       "S",
       "_",
       {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012,  //
        1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000}},
      {"marża, sprzedaż w księdze", kKolumnyRokuMarzy, "S", "K", {1000, 1000, 1000, 1000, 1000,
                                                                  1000, 1000, 1000, 1000, 1000,
                                                                  1000, 1000,  //
                                                                  1013, 1014, 1000, 1016, 1017,
                                                                  1000, 1000, 1020, 1000, 1000}},
      {"PCC, w księdze", kKolumnyRokuPcc, "_", "K", {1000, 1000, 1000, 1000, 1000, 1000,
                                                     1000, 1000, 1000, 1000, 1000, 1000,  //
                                                     1000, 1000, 1000, 1016, 1000, 1000,
                                                     1000, 1000, 1000, 1000}},
      {"PCC, najem", kKolumnyRokuPcc, "_", "N", {1000, 1000, 1000, 1000, 1000, 1000,
                                                 1000, 1000, 1000, 1000, 1000, 1000,  //
                                                 1000, 1000, 1000, 1016, 1000, 1000,
                                                 1000, 1000, 1000, 1000}},
      {"PCC, poza księgą", kKolumnyRokuPcc, "_", "_", {1000, 1000, 1000, 1000, 1000, 1000,
                                                       1000, 1000, 1000, 1000, 1000, 1000,  //
                                                       1000, 1000, 1000, 1000, 1000, 1000,
                                                       1000, 1000, 1000, 1000}},
  };
  // Columns 0 to 11 are the VAT amounts and 12 to 21 the ledger amounts, the same order as in the
  // expected rows.
  const auto nazwaKolumny = [](int i) { return i < 12 ? kPolaVat[i] : kPolaKsiegi[i - 12]; };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    ksiega_test::TabeleKsiegi t;
    t.bRok.edit();
    for (int i = 0; i < 22; ++i) t.bRok.fieldByName(nazwaKolumny(i)).setAsString("1000");
    t.bRok.post();
    t.bMiesiac.append();
    t.bMiesiac.fieldByName("REJESTR_SZ").setAsString(p.rejestr);
    t.bMiesiac.fieldByName("REJESTR_KP").setAsString(p.ksiega);
    // Column i gets i + 1, so each result tells which amount was added and with what sign. In the
    // purchase case column 0 gives 1000 - 1 = 999 and column 12 gives 1000 + 13 = 1013.
    for (int i = 0; i < 22; ++i)
      t.bMiesiac.fieldByName(nazwaKolumny(i)).setAsString(std::to_string(i + 1));
    t.bMiesiac.post();
    // A new object starts with an empty difference, so it needs no clearing here.
    RoznicaSumMiesiaca roznica(p.kolumny);
    roznica.dodaj(t.bMiesiac);
    roznica.zapisz(t.bRok);
    for (int i = 0; i < 22; ++i)
      EXPECT_EQ(t.rok(nazwaKolumny(i)), core::Currency::fromUnits(p.rok[i])) << nazwaKolumny(i);
  }
  // Bit i stands for column i whatever the order of the names: KWOTA_V22 is column 1 and ZAKUP1
  // column 15, the one column that PCC changes.
  EXPECT_EQ(kolumnyWierszaRoku({"ZAKUP1", "KWOTA_V22"}), KolumnyWierszaRoku(0b1000000000000010));
  // A total is not one of the 22 summed columns; naming it is an error and is not silently left
  // out.
  EXPECT_THROW(kolumnyWierszaRoku({"KWOTA_NETT"}), std::invalid_argument);
}

}  // namespace

}  // namespace sumy_roku_test
