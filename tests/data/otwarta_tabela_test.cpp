// The scope guard of a table: open for the scope in the mode asked for, the pending row
// posted only when asked, and closed with its former mode on every way out.
#include "data/otwarta_tabela.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "fixtures/temp_folder.h"
#include "platform/dbase/error.h"
#include "platform/dbase/schema.h"

namespace {

class OtwartaTabelaTest : public ::testing::Test {
 protected:
  fixtures::TempFolder folder{"otwarta"};
  db::Table tabela{"bProba"};

  void SetUp() override {
    db::createTable(folder.file("PROBA.DBF"), {db::FieldDef::character("NAZWA", 10)});
    tabela.setFolder(folder.path());
    tabela.setTableName("PROBA.DBF");
  }

  int wierszy() {
    db::Table t;
    t.setFolder(folder.path());
    t.setTableName("PROBA.DBF");
    t.open();
    const int n = t.recordCount();
    t.close();
    return n;
  }

  // Appends one row through the guard; posts it when `zapisz`, then throws when `blad`.
  void dopisz(Dostep dostep, bool zapisz, bool blad) {
    OtwartaTabela otwarta(tabela, dostep);
    EXPECT_TRUE(tabela.active());
    EXPECT_EQ(tabela.exclusive(), dostep == Dostep::Wylaczny);
    otwarta->append();
    (*otwarta).fieldByName("NAZWA").setAsString("Łódź");
    if (zapisz) otwarta.zapisz();
    if (blad) throw std::runtime_error("przerwane");
  }
};

TEST_F(OtwartaTabelaTest, ZapisujeTylkoGdyKazanoIZamykaZawsze) {
  struct Przypadek {
    const char* opis;
    Dostep dostep;
    bool zapisz, blad;
    int przybylo;
  } przypadki[] = {
      {"posted, shared", Dostep::Wspolny, true, false, 1},
      {"posted, exclusive", Dostep::Wylaczny, true, false, 1},
      {"left pending: cancelled", Dostep::Wspolny, false, false, 0},
      {"failure before posting: cancelled", Dostep::Wylaczny, false, true, 0},
      {"failure after posting: the row stays", Dostep::Wspolny, true, true, 1},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    const int przed = wierszy();
    if (p.blad)
      EXPECT_THROW(dopisz(p.dostep, p.zapisz, p.blad), std::runtime_error);
    else
      dopisz(p.dostep, p.zapisz, p.blad);
    EXPECT_FALSE(tabela.active());
    EXPECT_FALSE(tabela.exclusive());
    EXPECT_EQ(wierszy(), przed + p.przybylo);
  }
}

TEST_F(OtwartaTabelaTest, TrybWracaDoPoprzedniego) {
  // Set exclusive by its owner, opened shared for a while: exclusive again afterwards.
  tabela.setExclusive(true);
  {
    const OtwartaTabela otwarta(tabela);
    EXPECT_FALSE(tabela.exclusive());
  }
  EXPECT_TRUE(tabela.exclusive());
  tabela.setExclusive(false);

  // An open shared table asked for exclusively is opened again in that mode.
  tabela.open();
  {
    const OtwartaTabela otwarta(tabela, Dostep::Wylaczny);
    EXPECT_TRUE(tabela.active());
    EXPECT_TRUE(tabela.exclusive());
  }
  EXPECT_FALSE(tabela.active());
  EXPECT_FALSE(tabela.exclusive());
}

// Opened for reading only: a table that is a link to another folder's file is read, a write
// through it is refused, and the table is left to write afterwards.
TEST_F(OtwartaTabelaTest, DoOdczytuCzytaDowiazanaINiczegoNiePisze) {
  fixtures::TempFolder inna{"inna"};
  db::createTable(inna.file("OBCA.DBF"), {db::FieldDef::character("NAZWA", 10)});
  std::filesystem::create_symlink(inna.file("OBCA.DBF"), folder.file("OBCA.DBF"));
  tabela.setTableName("OBCA.DBF");
  EXPECT_THROW(OtwartaTabela(tabela, Dostep::Wspolny), db::Error);
  {
    OtwartaTabela otwarta(tabela, Dostep::DoOdczytu);
    EXPECT_TRUE(tabela.active());
    EXPECT_TRUE(tabela.readOnly());
    EXPECT_TRUE(otwarta->eof());
    EXPECT_THROW(otwarta->append(), db::Error);
  }
  EXPECT_FALSE(tabela.active());
  EXPECT_FALSE(tabela.readOnly());
  tabela.setTableName("PROBA.DBF");
  dopisz(Dostep::Wspolny, true, false);
  EXPECT_EQ(wierszy(), 1);
}

TEST_F(OtwartaTabelaTest, NieudaneOtwarcieZostawiaTabeleJakByla) {
  tabela.setTableName("BRAK.DBF");
  EXPECT_THROW(OtwartaTabela(tabela, Dostep::Wylaczny), db::Error);
  EXPECT_FALSE(tabela.active());
  EXPECT_FALSE(tabela.exclusive());
}

TEST_F(OtwartaTabelaTest, ZamknijTerazIPotemNicWiecej) {
  OtwartaTabela otwarta(tabela, Dostep::Wylaczny);
  otwarta->append();
  otwarta.zamknij();
  EXPECT_FALSE(tabela.active());
  EXPECT_FALSE(tabela.exclusive());
  // Reopened by someone else within the scope: the guard has let go of it.
  tabela.open();
  otwarta.zamknij();
  EXPECT_TRUE(tabela.active());
  tabela.close();
  EXPECT_EQ(wierszy(), 0);
}

}  // namespace
