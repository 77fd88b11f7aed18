// The system number of new documents from the configuration's counter.
#include "ledger/numer_systemowy.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/dbase/process_fixture.h"
#include "tabele_ksiegi.h"

namespace {

TEST(NumerSystemowy, KolejneNumeryIPodniesionyLicznik) {
  ksiega_test::TabeleKsiegi t;
  t.bKonfig.open();
  EXPECT_EQ(nastepnyNumerSystemowy(t.bKonfig), 1);
  EXPECT_EQ(nastepnyNumerSystemowy(t.bKonfig), 2);
  EXPECT_EQ(nastepnyNumerSystemowy(t.bKonfig), 3);
  // Closing first and reading through a separate table object checks the counter as stored in
  // KONFIG.dBF, not a value held only by the open table.
  t.bKonfig.close();
  db::Table odczyt;
  odczyt.setFolder(t.folder);
  odczyt.setTableName("KONFIG.dBF");
  odczyt.open();
  // The counter holds the next number to give, not the last one given: after 1, 2 and 3 it stands
  // at 4.
  EXPECT_EQ(odczyt.fieldByName("SYSTEM_NR").asInteger(), 4);
  odczyt.close();
}

TEST(NumerSystemowy, WyczerpanyLicznikZostajeNieruszony) {
  ksiega_test::TabeleKsiegi t;
  t.bKonfig.open();
  t.bKonfig.edit();
  t.bKonfig.fieldByName("SYSTEM_NR").setAsInteger(65535);
  t.bKonfig.post();
  EXPECT_THROW(nastepnyNumerSystemowy(t.bKonfig), LicznikWyczerpany);
  // The refusal must not leave the configuration row in edit, or a later post could write a
  // half-made change.
  EXPECT_EQ(t.bKonfig.state(), db::DataSetState::Browse);
  EXPECT_EQ(t.bKonfig.fieldByName("SYSTEM_NR").asInteger(), 65535);
  t.bKonfig.close();
}

}  // namespace

namespace {

// Two workstations saving at once never give two documents one number.
TEST(NumerSystemowy, DwaProcesyNieDostajaTegoSamegoNumeru) {
  ksiega_test::TabeleKsiegi t;
  constexpr int kIle = 150;
  std::vector<pid_t> procesy;
  for (int p = 0; p < 2; ++p)
    procesy.push_back(dbtest::spawn([&, p] {
      // Each process opens its own table on the shared file, so the two compete only through that
      // file.
      db::Table konfig;
      konfig.setFolder(t.folder);
      konfig.setTableName("KONFIG.dBF");
      konfig.open();
      std::string numery;
      for (int i = 0; i < kIle; ++i)
        numery += std::to_string(nastepnyNumerSystemowy(konfig)) + "\n";
      konfig.close();
      // Processes share no memory, so the numbers return to the parent in one file per process.
      core::writeFile(t.katalog.file("numery" + std::to_string(p)), numery);
    }));
  for (pid_t p : procesy) EXPECT_EQ(dbtest::exitCode(p), 0);
  std::set<int> wszystkie;
  for (int p = 0; p < 2; ++p)
    for (const std::string& n :
         core::split(core::readFile(t.katalog.file("numery" + std::to_string(p))), '\n'))
      if (!n.empty()) {
        EXPECT_TRUE(wszystkie.insert(std::stoi(n)).second) << n;
      }
  EXPECT_EQ(wszystkie.size(), 2u * kIle);
  EXPECT_EQ(*wszystkie.begin(), 1);
  // With 300 distinct numbers, a lowest of 1 and a highest of 300 also prove that none was
  // skipped.
  EXPECT_EQ(*wszystkie.rbegin(), 2 * kIle);
}

}  // namespace
