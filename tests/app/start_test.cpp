// The start-up as the program entry sees it: which failures end it, and what they name.
#include <gtest/gtest.h>

#include "data/moduly.h"
#include "data/otwarcie.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/tworzenie_ksiegowosc.h"
#include "fixtures/temp_folder.h"
#include "platform/core/files.h"
#include "platform/forms/gtest_driver.h"

namespace {

class StartPowloki : public ::testing::Test {
 protected:
  void SetUp() override { ustawKatalogProgramu(dodajUkosnik(folder.path())); }
  void TearDown() override {
    zwolnijModulyDanych();
    dostepBazDanych = 1;
  }
  fixtures::TempFolder folder;
  ui::GTestDriver driver;
};

// A client-firm table that cannot be read is never "upgraded" from a guessed record length:
// the single company, which does not use it, starts; the office layout ends naming it.
TEST_F(StartPowloki, NieczytelneBiuroBezPrzebudowy) {
  const std::string biuro = folder.file("biuro.dbf");
  core::writeFile(biuro, "uszkodzona");
  // An installation in use: its operators and print settings are there.
  db::Table operatorzy, druki;
  for (db::Table* t : {&operatorzy, &druki}) t->setFolder(dodajUkosnik(folder.path()));
  operatorzy.setTableName("operator.dbf");
  druki.setTableName("konfDruk.dbf");
  utworzOperatorow(operatorzy);
  utworzKonfigDruki(druki, true);
  utworzModulyDanych();
  EXPECT_TRUE(bazyGlowneDostepne());
  EXPECT_EQ(dostepBazDanych, 1);
  EXPECT_FALSE(core::fileExistsIgnoreCase(folder.path(), "biuro.dba"));
  EXPECT_EQ(core::readFile(biuro), "uszkodzona");
  EXPECT_TRUE(driver.messages().empty());

  zwolnijModulyDanych();
  ustawTrybBiura(true);
  utworzModulyDanych();
  EXPECT_FALSE(bazyGlowneDostepne());
  EXPECT_NE(tekstBleduBazy().find("biuro.dbf"), std::string::npos) << tekstBleduBazy();
  EXPECT_FALSE(core::fileExistsIgnoreCase(folder.path(), "biuro.dba"));
  EXPECT_EQ(core::readFile(biuro), "uszkodzona");
}

// The program ends only when the main module's tables could not be used.
TEST_F(StartPowloki, DostepnoscBazGlownych) {
  utworzModulyDanych();
  EXPECT_TRUE(bazyGlowneDostepne());
  zwolnijModulyDanych();
  core::writeFile(folder.file("INSTALAC.DBF"), "uszkodzona");
  utworzModulyDanych();
  EXPECT_FALSE(bazyGlowneDostepne());
  EXPECT_NE(tekstBleduBazy().find("INSTALAC.DBF"), std::string::npos);
}

}  // namespace
