// The VAT-rate form's defaults and label check, and the printing settings taken over.
#include "ledger/konfiguracja_stawek.h"

#include <gtest/gtest.h>

#include "tabele_ksiegi.h"

namespace {

// Runs the helpers behind the VAT-rate settings against one settings row: filling in an empty
// second set of rates, testing the rate labels and copying print settings into the program state.
// SetUp opens the table and starts an edit, ustaw writes into that pending edit, and the helpers
// work on the same record. TearDown cancels before it closes, so the values a test has set are
// dropped, not posted.
class KonfiguracjaStawek : public ::testing::Test {
 protected:
  ksiega_test::TabeleKsiegi t;
  void SetUp() override {
    t.bKonfig.open();
    t.bKonfig.edit();
  }
  void TearDown() override {
    t.bKonfig.cancel();
    t.bKonfig.close();
  }
  void ustaw(const char* pole, const std::string& wartosc) {
    t.bKonfig.fieldByName(pole).setAsString(wartosc);
  }
};

TEST_F(KonfiguracjaStawek, RekordBezDrugiegoZestawuDostajeDomyslne) {
  for (const char* pole : {"SYMBOL22_1", "SYMBOL7_1", "SYMBOL12_1", "SYMBOL2_1", "DATANOWE_1"})
    ustaw(pole, "");
  // Rates are zeroed and not blanked, so a 0 beside an empty label has to count as not filled in.
  for (const char* pole : {"STAWKA22_1", "STAWKA7_1", "STAWKA12_1", "STAWKA2_1"}) ustaw(pole, "0");
  uzupelnijDrugiZestawStawek(t.bKonfig);
  EXPECT_EQ(t.bKonfig.fieldByName("SYMBOL22_1").asString(), "23%");
  EXPECT_EQ(t.bKonfig.fieldByName("STAWKA22_1").asFloat(), 23);
  EXPECT_EQ(t.bKonfig.fieldByName("SYMBOL7_1").asString(), "8%");
  EXPECT_EQ(t.bKonfig.fieldByName("STAWKA12_1").asFloat(), 5);
  EXPECT_EQ(t.bKonfig.fieldByName("SYMBOL2_1").asString(), "");
  EXPECT_EQ(t.bKonfig.fieldByName("DATANOWE_1").asString(), "01-01-2011");
  // A label that is there stays.
  ustaw("SYMBOL7_1", "7a");
  uzupelnijDrugiZestawStawek(t.bKonfig);
  EXPECT_EQ(t.bKonfig.fieldByName("SYMBOL7_1").asString(), "7a");
}

TEST_F(KonfiguracjaStawek, SymboleWlaczonychStawek) {
  EXPECT_TRUE(symboleStawekPoprawne(t.bKonfig));
  ustaw("TAKNIE12", "T");
  ustaw("SYMBOL12", "5");  // one character on an offered slot
  EXPECT_FALSE(symboleStawekPoprawne(t.bKonfig));
  ustaw("TAKNIE12", "F");  // not offered: not tested
  EXPECT_TRUE(symboleStawekPoprawne(t.bKonfig));
  ustaw("SYMBOL22_1", " ");  // the second set counts for slots 1..4
  EXPECT_FALSE(symboleStawekPoprawne(t.bKonfig));
  // Putting a valid label back leaves SYMBOLZW as the one reason for the next failure. No switch
  // is set for it here, yet its single character is refused.
  ustaw("SYMBOL22_1", "23%");
  ustaw("SYMBOLZW", "Z");
  EXPECT_FALSE(symboleStawekPoprawne(t.bKonfig));
}

TEST_F(KonfiguracjaStawek, UstawieniaWydrukuDlaOknaGlownego) {
  db::Table druki("bKonfigDruki");
  druki.setFolder(t.folder);
  druki.setTableName("konfDruk.dbf");
  // Nothing below writes to this table, so the L and the 0 expected at the end come from its
  // creation or from the loader's own defaults.
  utworzKonfigDruki(druki, true);
  druki.open();
  ustaw("KWOTAZERO", "0,00");
  ustaw("CZYDUPLEKS", "T");
  ustaw("EKRAN_DRUK", "F");
  StanProgramu stan;
  wczytajUstawieniaWydruku(stan, t.bKonfig, druki);
  EXPECT_EQ(stan.znakKwotyZero, "0,00");
  EXPECT_TRUE(stan.wydrukDwustronny);
  EXPECT_FALSE(stan.podgladWydruku);
  EXPECT_EQ(stan.ukladWydrukuKsiegi, "L");
  EXPECT_EQ(stan.formatPlikuGraficznego, "0");
  druki.close();
}

}  // namespace
