// The margin of a sale under the VAT margin scheme and the filter of one goods item.
#include "ledger/marza.h"

#include <gtest/gtest.h>

#include "data/tworzenie_ksiegowosc.h"
#include "fixtures/temp_folder.h"
#include "platform/dbase/table.h"
#include "tabele_ksiegi.h"

namespace marza_test {

namespace {

using ksiega_test::zl;

// Puts sales and a purchase through obliczMarze to see which of five rate slots gets the margin,
// then filters a table by goods symbol. These are the slots' labels: 8% stands in slots 1 and 3 to
// test the choice between equal labels, and slot 4 has a net but no tax entry.
const std::array<std::string, 5> kEtykiety = {"23%", "8%", "5%", "8%", "0%"};

TEST(Marza, PrzypadkiSprzedazyIZakupu) {
  struct Przypadek {
    const char* nazwa;
    bool sprzedaz;
    const char *kwota, *zakupy;
    double stawka;
    const char* symbol;
    int slot;  // -1: no slot gets the margin
    const char *netto, *vat, *niePodlega;
  };
  const Przypadek przypadki[] = {
      {"marża 230 przy 23%", true, "1230", "1000", 23, "23%", 0, "186,99", "43,01", "1000"},
      {"sprzedaż równa zakupom", true, "1000", "1000", 23, "23%", 0, "0", "0", "1000"},
      {"strata", true, "900", "1000", 23, "23%", -1, "0", "0", "900"},
      {"symbol w dwóch slotach: wcześniejszy", true, "1108", "1000", 8, "8%", 1, "100", "8",
       "1000"},
      {"0% bez podatku", true, "1100", "1000", 0, "0%", 4, "100", "0", "1000"},
      {"symbol spoza slotów", true, "1230", "1000", 23, "7%", -1, "0", "0", "1000"},
      {"zakup: całość poza VAT", false, "500", "0", 23, "23%", -1, "0", "0", "500"},
  };
  // For 1230 against purchases of 1000 the margin of 230 is gross: 230 / 1.23 = 186.99 net and
  // 43.01 VAT, with 1000 outside VAT. At a loss the whole 900 stays outside.
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    const MarzaDokumentu m =
        obliczMarze(p.sprzedaz, zl(p.kwota), zl(p.zakupy), p.stawka, p.symbol, kEtykiety);
    EXPECT_EQ(m.niePodlega, zl(p.niePodlega));
    for (int i = 0; i < 5; ++i) {
      // A slot of -1 equals no index, so such a case expects zero in every slot.
      EXPECT_EQ(m.netto[i], i == p.slot ? zl(p.netto) : zl("0")) << i;
      if (i < 4) {
        EXPECT_EQ(m.podatek[i], i == p.slot ? zl(p.vat) : zl("0")) << i;
      }
    }
  }
}

TEST(Marza, CudzyslowWSymboluNieZmieniaFiltra) {
  fixtures::TempFolder katalog("marza");
  db::Table t("bMarzaRejestr");
  utworzMarzaRejestr(t, katalog.path() + "/", "MARZAREJ.DBF");
  t.setFolder(katalog.path() + "/");
  t.setTableName("MARZAREJ.DBF");
  t.open();
  for (const char* s : {"AB", "X' OR 'A'='A"}) {
    t.append();
    t.fieldByName("INDEXMARZA").setAsString(s);
    t.post();
  }
  t.close();
  // Each quote in the symbol has to be doubled. Left single, the text would end the literal early
  // and its OR 'A'='A' would let both rows through.
  t.setFilter(filtrTowaruMarzy("X' OR 'A'='A"));
  t.setFiltered(true);
  t.open();
  EXPECT_EQ(t.recordCount(), 0);  // the field holds 5 characters: no row has the whole text
  t.close();
  t.setFilter(filtrTowaruMarzy("AB"));
  t.open();
  ASSERT_EQ(t.recordCount(), 1);
  EXPECT_EQ(t.fieldByName("INDEXMARZA").asString(), "AB");
  EXPECT_EQ(filtrTowaruMarzy("O'K"), "INDEXMARZA='O''K'");
}

}  // namespace

}  // namespace marza_test
