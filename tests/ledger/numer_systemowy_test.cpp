// The system number of new documents from the configuration's counter.
#include "ledger/numer_systemowy.h"

#include <gtest/gtest.h>

#include "tabele_ksiegi.h"

namespace {

TEST(NumerSystemowy, KolejneNumeryIPodniesionyLicznik) {
  ksiega_test::TabeleKsiegi t;
  t.bKonfig.open();
  EXPECT_EQ(nastepnyNumerSystemowy(t.bKonfig), 1);
  EXPECT_EQ(nastepnyNumerSystemowy(t.bKonfig), 2);
  EXPECT_EQ(nastepnyNumerSystemowy(t.bKonfig), 3);
  t.bKonfig.close();
  db::Table odczyt;
  odczyt.setFolder(t.folder);
  odczyt.setTableName("KONFIG.dBF");
  odczyt.open();
  EXPECT_EQ(odczyt.fieldByName("SYSTEM_NR").asInteger(), 4);
  odczyt.close();
}

TEST(NumerSystemowy, WyczerpanyLicznikZostajeNieruszony) {
  ksiega_test::TabeleKsiegi t;
  t.bKonfig.open();
  t.bKonfig.edit();
  t.bKonfig.fieldByName("SYSTEM_NR").setAsInteger(65535);
  t.bKonfig.post();
  EXPECT_THROW(nastepnyNumerSystemowy(t.bKonfig), std::overflow_error);
  EXPECT_EQ(t.bKonfig.state(), db::DataSetState::Browse);
  EXPECT_EQ(t.bKonfig.fieldByName("SYSTEM_NR").asInteger(), 65535);
  t.bKonfig.close();
}

}  // namespace
