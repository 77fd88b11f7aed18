/*
 * Checks the closing of a month: how a pair of periods is judged, which date is suggested
 * afterwards, and what a close does to KONFIG.DBF and to the program state. The fixture creates a
 * real table in a temporary folder and sets the shared state to March 2014. Its tests call
 * zamknijMiesiac, then compare the returned result, the state and the month read back from disk.
 * Further table objects over the same file play the part of other workstations.
 */
#include "app/zamkniecie_miesiaca.h"

#include <gtest/gtest.h>

#include "data/stan.h"
#include "data/tworzenie_ksiegowosc.h"
#include "fixtures/temp_folder.h"

namespace {

TEST(ZamkniecieMiesiaca, OcenaOkresu) {
  // The working period must equal the configured one to be closable, with December answered
  // separately even when both match. Month 13 forms no period and is treated like empty texts.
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
    EXPECT_EQ(
        ocenZamkniecieMiesiaca(core::Period::fromTexts(p.rokRoboczy, p.miesiacRoboczy),
                               core::Period::fromTexts(p.rokKonfiguracji, p.miesiacKonfiguracji)),
        p.wynik)
        << p.rokRoboczy << "/" << p.miesiacRoboczy;
}

// Gives each test a fresh configuration table with March 2014 open, and keeps the program state,
// which is shared by the whole process, from leaking between tests.
class ZamkniecieMiesiacaKonfig : public testing::Test {
 protected:
  void SetUp() override {
    // The state is saved before anything is changed, so that TearDown can put it back.
    stan_ = MKsiega();
    MKsiega().okresRoboczy = MKsiega().okresKonfiguracji = core::Period::month(2014, 3);
    bKonfig.setFolder(folder.path() + "/");
    bKonfig.setTableName("KONFIG.dBF");
    utworzKonfig(bKonfig, true);
    bKonfig.setTableName("KONFIG.dBF");
  }
  // The cast limits the assignment to the StanProgramu part of the object, which is the part SetUp
  // saved.
  void TearDown() override { static_cast<StanProgramu&>(MKsiega()) = stan_; }

  // Reads through a table object of its own, so the answer comes from the file and not from the
  // record held by bKonfig. It can open the file only when nobody holds it exclusively.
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
  EXPECT_TRUE(zamknijMiesiac(bKonfig).zamkniety);
  EXPECT_EQ(miesiacWPliku(), "04");
  EXPECT_EQ(MKsiega().okresKonfiguracji.monthText(), "04");
  EXPECT_EQ(MKsiega().okresRoboczy.monthText(), "04");
  EXPECT_EQ(MKsiega().okresKonfiguracji.yearText(), "2014");
  // The table has to be left closed and no longer exclusive, or the next user of the file would be
  // kept out.
  EXPECT_FALSE(bKonfig.active());
  EXPECT_FALSE(bKonfig.exclusive());
}

// The month a close opens gets a suggested date of its own: the one of the closed month would
// date new documents in a month already closed.
TEST_F(ZamkniecieMiesiacaKonfig, DataPodpowiadanaPrzechodziDoOtwartegoMiesiaca) {
  MKsiega().dataPodpowiadana = core::Date::fromYmd(2014, 3, 31);
  EXPECT_TRUE(zamknijMiesiac(bKonfig).zamkniety);
  const core::Date d = MKsiega().dataPodpowiadana;
  // Only the year and month are fixed here. April has no 31st, so the day cannot simply be carried
  // over from 31 March.
  EXPECT_EQ(d.year(), 2014);
  EXPECT_EQ(d.month(), 4);
}

// The suggested date kept in the working month (books of January 2016 kept in December 2026,
// and the reverse).
TEST(DataPodpowiadana, WMiesiacuRoboczym) {
  const auto dzien = [](int r, int m, int d) { return core::Date::fromYmd(r, m, d); };
  // A suggested date already in the month is kept, and without a period it is returned as it is.
  // Otherwise today is taken if it lies in the month, and if not, the month's day nearest to
  // today: today in December 2026 gives 29 February 2016, while 31 March gives 1 May.
  struct {
    core::Date podpowiadana, dzis;
    const char *rok, *miesiac;
    core::Date wynik;
  } przypadki[] = {
      {dzien(2026, 12, 16), dzien(2026, 12, 16), "2016", "01", dzien(2016, 1, 31)},
      {dzien(2016, 1, 12), dzien(2026, 12, 16), "2016", "01", dzien(2016, 1, 12)},
      {dzien(2016, 1, 31), dzien(2026, 12, 16), "2016", "02", dzien(2016, 2, 29)},
      {dzien(2016, 3, 31), dzien(2016, 4, 7), "2016", "04", dzien(2016, 4, 7)},
      {dzien(2016, 3, 31), dzien(2016, 3, 31), "2016", "05", dzien(2016, 5, 1)},
      {core::Date{}, dzien(2016, 12, 1), "2016", "12", dzien(2016, 12, 1)},
      {dzien(2016, 3, 31), dzien(2016, 4, 7), "", "", dzien(2016, 3, 31)},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(
        dataWMiesiacuRoboczym(p.podpowiadana, p.dzis, core::Period::fromTexts(p.rok, p.miesiac)),
        p.wynik)
        << p.rok << "/" << p.miesiac << " " << p.podpowiadana.toString();
}

// Two workstations on one company: each has its own component over KONFIG.DBF and remembers
// the open month it read at start. The second closes from its stale memory.
TEST_F(ZamkniecieMiesiacaKonfig, DrugieStanowiskoZNieaktualnymStanemNieCofaMiesiaca) {
  const WynikZamkniecia pierwsze = zamknijMiesiac(bKonfig);
  EXPECT_TRUE(pierwsze.zamkniety);
  ASSERT_EQ(miesiacWPliku(), "04");

  // The other workstation still believes March is open.
  MKsiega().okresRoboczy = MKsiega().okresKonfiguracji = core::Period::month(2014, 3);
  // A separate object over the same file stands for the second workstation; MKsiega() has just
  // been set back to March to play its stale memory.
  db::Table drugie("bKonfig");
  drugie.setFolder(bKonfig.folder());
  drugie.setTableName("KONFIG.dBF");
  const WynikZamkniecia wynik = zamknijMiesiac(drugie);
  EXPECT_FALSE(wynik.zamkniety);
  // A refused close returns the period found in the file, here April, which the message below then
  // names.
  EXPECT_EQ(wynik.okres, core::Period::month(2014, 4));
  EXPECT_EQ(miesiacWPliku(), "04") << "neither written back to 03 nor moved on to 05";
  EXPECT_EQ(MKsiega().okresKonfiguracji.monthText(), "04") << "the state learns the open month";
  EXPECT_EQ(MKsiega().okresRoboczy.monthText(), "03") << "the working period is left alone";
  EXPECT_FALSE(drugie.active());
  EXPECT_FALSE(drugie.exclusive());
  EXPECT_NE(komunikatZamknieciaGdzieIndziej(wynik.okres).find("KWIECIEŃ 2014"), std::string::npos);

  // Once it knows the open month, that workstation closes April normally.
  MKsiega().okresRoboczy = core::Period::month(MKsiega().okresRoboczy.year(), 4);
  EXPECT_TRUE(zamknijMiesiac(drugie).zamkniety);
  EXPECT_EQ(miesiacWPliku(), "05");
}

// Another table object moves the file to January 2015 while the state still says March 2014. The
// close must refuse, leave the file as found and take over its year.
TEST_F(ZamkniecieMiesiacaKonfig, RokZamknietyGdzieIndziejOdmowiony) {
  db::Table inna("inna");
  inna.setFolder(bKonfig.folder());
  inna.setTableName("KONFIG.dBF");
  inna.open();
  inna.edit();
  inna.fieldByName("ROK").setAsString("2015");
  inna.fieldByName("MIESIAC").setAsString("01");
  inna.post();
  // Closed before the call below, so the other object does not stand in the way of the close.
  inna.close();
  const WynikZamkniecia wynik = zamknijMiesiac(bKonfig);
  EXPECT_FALSE(wynik.zamkniety);
  EXPECT_EQ(miesiacWPliku(), "01");
  EXPECT_EQ(MKsiega().okresKonfiguracji.yearText(), "2015");
}

TEST_F(ZamkniecieMiesiacaKonfig, TabelaZajetaGdzieIndziejNicNieZmienia) {
  db::Table inna("inna");
  inna.setFolder(bKonfig.folder());
  inna.setTableName("KONFIG.dBF");
  // Exclusive use is set before opening, and holding the file this way makes the close throw.
  inna.setExclusive(true);
  inna.open();
  EXPECT_THROW(zamknijMiesiac(bKonfig), db::Error);
  // The holder must let go first, because miesiacWPliku opens the same file.
  inna.close();
  EXPECT_EQ(miesiacWPliku(), "03");
  EXPECT_EQ(MKsiega().okresKonfiguracji.monthText(), "03");
  // The exception path must also leave the caller's table closed and not exclusive.
  EXPECT_FALSE(bKonfig.active());
  EXPECT_FALSE(bKonfig.exclusive());
}

}  // namespace
