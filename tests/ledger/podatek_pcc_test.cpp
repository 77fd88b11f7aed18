// The tax on civil-law transactions: its amount, the documents of the month written into the
// ledger once, and the ledger numbers sent back.
#include "ledger/podatek_pcc.h"

#include <gtest/gtest.h>

#include "tabele_ksiegi.h"

namespace podatek_pcc_test {

namespace {

using ksiega_test::zl;

TEST(PodatekPcc, KwotaPodatku) {
  EXPECT_EQ(podatekPcc(zl("1234,56"), 2), zl("24,69"));
  EXPECT_EQ(podatekPcc(zl("1000"), 0.5), zl("5"));
  EXPECT_EQ(podatekPcc(zl("100"), 0), zl("0"));
}

// Past 10^12 zł a double holds an amount to about a thousandth of a złoty, and a tax at a tie
// lost its grosz: 8 451 362 591 713,75 x 2 % = 169 027 251 834,275, half away from zero ,28.
TEST(PodatekPcc, DuzeKwotyLiczoneDokladnie) {
  EXPECT_EQ(podatekPcc(zl("8451362591713,75"), 2), zl("169027251834,28"));
  EXPECT_EQ(podatekPcc(zl("-8451362591713,75"), 2), zl("-169027251834,28"));
  // 8 000 000 000 000,01 x 1 % = 80 000 000 000,0001.
  EXPECT_EQ(podatekPcc(zl("8000000000000,01"), 1), zl("80000000000"));
  // The largest amount at 100 % is itself, rounded to the grosz.
  EXPECT_EQ(podatekPcc(zl("922337203685477,5807"), 100), zl("922337203685477,58"));
}

struct TabelePcc : ::testing::Test {
  ksiega_test::TabeleKsiegi t;
  db::Table bRejPcc{"bRejPcc"};
  TabelePcc() {
    utworzRejestrPcc(bRejPcc, t.folder, "RPCC2012.dBF");
    bRejPcc.setFolder(t.folder);
    bRejPcc.setTableName("RPCC2012.dBF");
    bRejPcc.open();
  }
  void dokument(int nr, const char* data, const char* kwota, const char* ksiega = "K") {
    bRejPcc.append();
    bRejPcc.fieldByName("SYSTEM_NR").setAsInteger(nr);
    bRejPcc.fieldByName("REJESTR_KP").setAsString(ksiega);
    bRejPcc.fieldByName("NR_FAKTURY").setAsString("UM " + std::to_string(nr));
    bRejPcc.fieldByName("KONTRAHENT").setAsString("Jan Nowak");
    bRejPcc.fieldByName("KSIEGOWANO").setAsString(data);
    bRejPcc.fieldByName("ZAKUP1").setAsString(kwota);
    bRejPcc.post();
  }
};

TEST_F(TabelePcc, DokumentyMiesiacaRazDoKsiegiINumeryZPowrotem) {
  dokument(11, "01-03-2012", "1000");
  dokument(12, "29-02-2012", "500");  // another month
  dokument(13, "31-03-2012", "250,5");
  const core::Date od = core::Date::fromYmd(2012, 3, 1), do_ = core::Date::fromYmd(2012, 3, 31);
  EXPECT_EQ(przeniesDokumentyPcc(bRejPcc, t.bMiesiac, t.bRok, od, do_), 2);
  EXPECT_EQ(przeniesDokumentyPcc(bRejPcc, t.bMiesiac, t.bRok, od, do_), 0);  // the guard
  ASSERT_EQ(t.bMiesiac.recordCount(), 2);
  EXPECT_EQ(t.rok("ZAKUP1"), zl("1250,5"));
  t.bMiesiac.first();
  EXPECT_EQ(t.bMiesiac.fieldByName("REJESTR_SZ").asString(), "_");
  EXPECT_EQ(t.bMiesiac.fieldByName("REJESTR_KP").asString(), "K");
  EXPECT_EQ(t.bMiesiac.fieldByName("PLATNOSC_T").asString(), "_");
  EXPECT_EQ(t.bMiesiac.fieldByName("SYSTEM_KPR").asInteger(), 0);

  // The ledger's renumbering gives the rows their numbers; they go back into the register.
  int kpr = 7;
  for (t.bMiesiac.first(); !t.bMiesiac.eof(); t.bMiesiac.next()) {
    t.bMiesiac.edit();
    t.bMiesiac.fieldByName("SYSTEM_KPR").setAsInteger(kpr++);
    t.bMiesiac.post();
  }
  EXPECT_EQ(uzupelnijPozycjeKwitu(t.bMiesiac, bRejPcc), 2);
  const std::pair<int, const char*> oczekiwane[] = {{7, "7"}, {0, ""}, {8, "8"}};
  int i = 0;
  for (bRejPcc.first(); !bRejPcc.eof(); bRejPcc.next(), ++i) {
    EXPECT_EQ(bRejPcc.fieldByName("SYSTEM_KPR").asInteger(), oczekiwane[i].first) << i;
    EXPECT_EQ(bRejPcc.fieldByName("POZYCKWITU").asString(), oczekiwane[i].second) << i;
  }
}

// A register document outside the ledger (Rejestr_KP "_", as an older register may hold) is
// written into the month as such, and by the year-row rule its amount stays out of the year
// row, as the rebuild of the year row from the month leaves it out.
TEST_F(TabelePcc, DokumentPozaKsiegaNieZmieniaWierszaRoku) {
  dokument(21, "05-03-2012", "400");
  dokument(22, "06-03-2012", "90", "_");
  const core::Date od = core::Date::fromYmd(2012, 3, 1), do_ = core::Date::fromYmd(2012, 3, 31);
  EXPECT_EQ(przeniesDokumentyPcc(bRejPcc, t.bMiesiac, t.bRok, od, do_), 2);
  EXPECT_EQ(t.rok("ZAKUP1"), zl("400"));
  t.bMiesiac.last();
  EXPECT_EQ(t.bMiesiac.fieldByName("REJESTR_KP").asString(), "_");
  EXPECT_EQ(t.bMiesiac.fieldByName("ZAKUP1").asCurrency(), zl("90"));
}

}  // namespace

}  // namespace podatek_pcc_test
