#include "app/zamkniecie_miesiaca.h"

#include <gtest/gtest.h>

#include "data/stan.h"
#include "data/tworzenie_ksiegowosc.h"
#include "fixtures/temp_folder.h"

namespace {

TEST(ZamkniecieMiesiaca, OcenaOkresu) {
  struct {
    const char *rokRoboczy, *miesiacRoboczy, *rokKonfiguracji, *miesiacKonfiguracji;
    ZamkniecieMiesiaca wynik;
  } przypadki[] = {
      {"2014", "03", "2014", "03", ZamkniecieMiesiaca::Zamkniety},
      {"2014", "02", "2014", "03", ZamkniecieMiesiaca::InnyMiesiac},
      {"2013", "03", "2014", "03", ZamkniecieMiesiaca::InnyMiesiac},
      {"2014", "12", "2014", "12", ZamkniecieMiesiaca::Grudzien},
      {"", "", "", "", ZamkniecieMiesiaca::BrakOkresu},
      {"2014", "13", "2014", "13", ZamkniecieMiesiaca::BrakOkresu},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(ocenZamkniecieMiesiaca(p.rokRoboczy, p.miesiacRoboczy, p.rokKonfiguracji,
                                     p.miesiacKonfiguracji),
              p.wynik)
        << p.rokRoboczy << "/" << p.miesiacRoboczy;
}

class ZamkniecieMiesiacaKonfig : public testing::Test {
 protected:
  void SetUp() override {
    stan_ = MKsiega();
    MKsiega().rokRoboczy = MKsiega().rokKonfiguracji = "2014";
    MKsiega().miesiacRoboczy = MKsiega().miesiacKonfiguracji = "03";
    bKonfig.setFolder(folder.path() + "/");
    bKonfig.setTableName("KONFIG.dBF");
    utworzKonfig(bKonfig, true);
    bKonfig.setTableName("KONFIG.dBF");
  }
  void TearDown() override { static_cast<StanProgramu&>(MKsiega()) = stan_; }

  std::string miesiacWPliku() {
    db::Table t("odczyt");
    t.setFolder(bKonfig.folder());
    t.setTableName("KONFIG.dBF");
    t.open();
    std::string m = t.fieldByName("MIESIAC").asString();
    t.close();
    return m;
  }

  fixtures::TempFolder folder;
  db::Table bKonfig{"bKonfig"};
  StanProgramu stan_;
};

TEST_F(ZamkniecieMiesiacaKonfig, PrzesuwaOtwartyMiesiacIOkresRoboczy) {
  zamknijMiesiac(bKonfig);
  EXPECT_EQ(miesiacWPliku(), "04");
  EXPECT_EQ(MKsiega().miesiacKonfiguracji, "04");
  EXPECT_EQ(MKsiega().miesiacRoboczy, "04");
  EXPECT_EQ(MKsiega().rokKonfiguracji, "2014");
  EXPECT_FALSE(bKonfig.active());
  EXPECT_FALSE(bKonfig.exclusive());
}

TEST_F(ZamkniecieMiesiacaKonfig, TabelaZajetaGdzieIndziejNicNieZmienia) {
  db::Table inna("inna");
  inna.setFolder(bKonfig.folder());
  inna.setTableName("KONFIG.dBF");
  inna.setExclusive(true);
  inna.open();
  EXPECT_THROW(zamknijMiesiac(bKonfig), db::Error);
  inna.close();
  EXPECT_EQ(miesiacWPliku(), "03");
  EXPECT_EQ(MKsiega().miesiacKonfiguracji, "03");
  EXPECT_FALSE(bKonfig.active());
  EXPECT_FALSE(bKonfig.exclusive());
}

}  // namespace
