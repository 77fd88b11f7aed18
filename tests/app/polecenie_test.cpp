// The command pattern every menu command follows.
#include "app/polecenie.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "data/katalog.h"
#include "platform/core/files.h"
#include "data/stan.h"
#include "fixtures/temp_folder.h"
#include "platform/forms/gtest_driver.h"

namespace {

// Holds an open company and one real table on disk with the single record "stara", so that a test
// has to upset just the condition it is about. The driver answers the messages and records them
// for the checks.
class PolecenieTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The state is registered by pointer, so TearDown takes it back before the member is
    // destroyed.
    ustawStanProgramu(&stan);
    stan.czyFirmaOtwarta = true;
    OpisTabeli opis;
    opis.nazwa = "PROBA";
    opis.plik = "proba.dbf";
    opis.pola = polaTabeli("NAZWA:C10");
    opis.wiersze = {{{"NAZWA", "stara"}}};
    tabela.setFolder(folder.path() + "/");
    utworzTabele(tabela, opis, "proba.dbf", true);
  }
  void TearDown() override { ustawStanProgramu(nullptr); }
  // Opens the table anew, so the value comes from what was stored and not from an edit left
  // pending, and leaves it closed for the next command.
  std::string nazwa() {
    tabela.open();
    const std::string n = tabela.fieldByName("NAZWA").asString();
    tabela.close();
    return n;
  }

  StanProgramu stan;
  fixtures::TempFolder folder;
  db::Table tabela{"bProba"};
  ui::GTestDriver driver;
};

TEST_F(PolecenieTest, BezFirmyNicNieRobi) {
  stan.czyFirmaOtwarta = false;
  bool pokazany = false;
  Polecenie p;
  p.tabele = {{&tabela}};
  // The form would return mrOk, so mrNone can only mean that the command never showed it.
  EXPECT_EQ(wykonajPolecenie(p, [&] { return pokazany = true, ui::mrOk; }), ui::mrNone);
  EXPECT_FALSE(pokazany);
  EXPECT_TRUE(driver.messages().empty());
}

TEST_F(PolecenieTest, BrakTabeliKonczyKomunikatem) {
  db::Table brak("bBrak");
  brak.setFolder(folder.path() + "/");
  brak.setTableName("BRAK.dbf");
  driver.onMessage("Brak pliku  BRAK.dbf  w folderze danych.\nOdtwórz go z kopii bezpieczeństwa.",
                   ui::mrOk);
  Polecenie p;
  // The good table stands before the missing one, so the last check would catch it being left open
  // after the failure.
  p.tabele = {{&tabela}, {&brak}};
  bool pokazany = false;
  EXPECT_EQ(wykonajPolecenie(p, [&] { return pokazany = true, ui::mrOk; }), ui::mrNone);
  EXPECT_FALSE(pokazany);
  EXPECT_EQ(driver.messages().size(), 1u);
  EXPECT_FALSE(tabela.active()) << "closed again in every case";
}

// A damaged table is said as damage, whatever fixed text the command gives its failures: at the
// opening of its tables and when the form meets it.
TEST_F(PolecenieTest, UszkodzonaTabelaJestNazwanaUszkodzona) {
  const std::string uszkodzony =
      "Plik  proba.dbf  jest uszkodzony i nie może być odczytany.\nOdtwórz go z kopii "
      "bezpieczeństwa.";
  const std::string bajty = core::readFile(tabela.path());
  // The file still exists but is cut to 20 bytes, which must give the text of damage and not the
  // one of a missing file.
  core::writeFile(tabela.path(), bajty.substr(0, 20));
  driver.onMessage("", ui::mrOk);
  Polecenie p = Polecenie::zKomunikatem("Błąd w przygotowaniu tabeli \"Próba\"!");
  p.tabele = {{&tabela, ui::databaseUnavailableText("próbami")}};
  bool pokazany = false;
  EXPECT_EQ(wykonajPolecenie(p, [&] { return pokazany = true, ui::mrOk; }), ui::mrNone);
  EXPECT_FALSE(pokazany);

  // With no tables in the command, the opening fails inside the form's callback, and the same text
  // is expected a second time.
  p.tabele.clear();
  EXPECT_EQ(wykonajPolecenie(p, [&]() -> int { tabela.open(); return ui::mrOk; }), ui::mrNone);
  EXPECT_EQ(driver.messageTexts(), (std::vector<std::string>{uszkodzony, uszkodzony}));
}

// A fault of the program in the form reads as one, not as the command's text of a failed table.
TEST_F(PolecenieTest, BladFormularzaIZapisRekordu) {
  driver.onMessage("Nieoczekiwany błąd programu.", ui::mrOk);
  Polecenie p = Polecenie::zKomunikatem("Błąd w przygotowaniu tabeli \"Próba\"!");
  // The third value asks for exclusive access, which the callback below sees as set and which must
  // be gone after a failure.
  p.tabele = {{&tabela, {}, true}};
  p.edytowaneRekordy = {&tabela};
  EXPECT_EQ(wykonajPolecenie(p, []() -> int { throw std::runtime_error("form"); }), ui::mrNone);
  EXPECT_EQ(driver.messages().size(), 1u);
  EXPECT_FALSE(tabela.active());
  EXPECT_FALSE(tabela.exclusive());

  // The callback leaves its edit unposted, so the result alone decides: mrCancel keeps "stara",
  // mrOk stores "nowa". Cancel has to come first, since once "nowa" is stored a cancelled edit
  // would look the same as a saved one.
  for (auto [wynik, oczekiwana] : {std::pair{ui::mrCancel, "stara"}, {ui::mrOk, "nowa"}}) {
    // Before C++20 a lambda cannot capture a structured binding, hence the plain copy.
    const int w = wynik;
    EXPECT_EQ(wykonajPolecenie(p,
                               [&] {
                                 EXPECT_TRUE(tabela.exclusive());
                                 tabela.edit();
                                 tabela.fieldByName("NAZWA").setAsString("nowa");
                                 return w;
                               }),
              wynik);
    EXPECT_EQ(nazwa(), oczekiwana);
  }
}

}  // namespace
