#include "app/logowanie.h"

#include <gtest/gtest.h>

#include "data/katalog.h"
#include "data/pomocnicze.h"
#include "data/tworzenie_ksiegowosc.h"
#include "fixtures/temp_folder.h"
#include "platform/core/files.h"

namespace {

class LogowanieTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ustawLiczbeIteracjiHasla(2);
    for (db::Table* t : {&druk, &oper}) t->setFolder(dodajUkosnik(folder.path()));
    druk.setTableName("konfDruk.dbf");
    oper.setTableName("operator.dbf");
    utworzKonfigDruki(druk, true);
    utworzOperatorow(oper);
  }
  fixtures::TempFolder folder;
  db::Table druk{"bKonfigDruki"};
  db::Table oper{"bOperator"};
  MagazynHasel magazyn{dodajUkosnik(folder.path())};
};

TEST_F(LogowanieTest, NumerOperatora) {
  const std::pair<const char*, int> przypadki[] = {{"1", 1},  {"16", 16}, {"01", 0}, {" 1", 0},
                                                   {"1 ", 0}, {"17", 0},  {"0", 0},  {"", 0}};
  for (const auto& [tekst, n] : przypadki) EXPECT_EQ(numerOperatora(tekst), n) << tekst;
}

TEST_F(LogowanieTest, TylkoAktywnyOperatorPrzechodzi) {
  EXPECT_TRUE(sprawdzOperatora(druk, "1"));
  EXPECT_TRUE(sprawdzOperatora(druk, "16"));
  EXPECT_FALSE(sprawdzOperatora(druk, "2"));
  EXPECT_FALSE(sprawdzOperatora(druk, "01"));
  core::removeFile(druk.path());
  EXPECT_FALSE(sprawdzOperatora(druk, "1")) << "an unreadable KONFDRUK refuses the number";
}

TEST_F(LogowanieTest, NowaInstalacjaPustymHaslem) {
  const auto w = zaloguj(oper, magazyn, 16, "");
  ASSERT_TRUE(w.udane) << w.komunikat;
  EXPECT_EQ(w.operatorDane.uprawnienia, std::string(21, 'T'));
  EXPECT_FALSE(zaloguj(oper, magazyn, 16, "x").hasloZgodne);
  EXPECT_EQ(zaloguj(oper, magazyn, 2, "").operatorDane.uprawnienia, std::string(21, 'N'));
}

TEST_F(LogowanieTest, ZleHasloNieWczytujeOperatora) {
  magazyn.zapisz(1, RodzajHasla::Startowe, zabezpieczHaslo("tajne"));
  magazyn.zapisz(1, RodzajHasla::ZamknietychOkresow, zabezpieczHaslo("zamk"));
  auto w = zaloguj(oper, magazyn, 1, "Tajne");
  EXPECT_FALSE(w.hasloZgodne);
  EXPECT_FALSE(w.udane);
  EXPECT_TRUE(w.operatorDane.uprawnienia.empty());
  w = zaloguj(oper, magazyn, 1, " tajne ");
  ASSERT_TRUE(w.udane);
  EXPECT_TRUE(zgodneHaslo(w.hasloZamknietychOkresow, "zamk"));
}

TEST_F(LogowanieTest, StaryUkladOperatorowZachowujeNazwiskaIPrawa) {
  // The older layout: names, active mirrors and rights 1..10 only.
  OpisTabeli stary;
  stary.nazwa = "OPERATOR_STARY";
  stary.plik = "operator.dbf";
  for (int n = 1; n <= 16; ++n) {
    const std::string p = nazwaPolaOperatora(n, 0).substr(0, 8);
    stary.pola.push_back(db::FieldDef::character(p + "_A", 1));
    stary.pola.push_back(db::FieldDef::character(p + "_N", 20));
    for (int k = 0; k <= 9; ++k)
      stary.pola.push_back(db::FieldDef::character(nazwaPolaOperatora(n, k), 1));
  }
  WierszStartowy w = {
      {"Opera_03_N", "Kowalska"}, {"Opera_03_0", "T"}, {"Opera_03_4", "T"}, {"Opera_16_N", "Szef"}};
  for (int k = 0; k <= 9; ++k) {
    w.push_back({nazwaPolaOperatora(1, k), "N"});
    w.push_back({nazwaPolaOperatora(16, k), "T"});
  }
  stary.wiersze = {w};
  utworzTabele(oper, stary, "operator.dbf", true);

  const auto wynik = zaloguj(oper, magazyn, 3, "");
  ASSERT_TRUE(wynik.udane) << wynik.komunikat;
  EXPECT_TRUE(wynik.tabelaPrzeniesiona);
  EXPECT_EQ(wynik.operatorDane.nazwa, "Kowalska");
  EXPECT_EQ(wynik.operatorDane.uprawnienia, "TNNNTNNNNN" + std::string(11, 'N'));
  // Operator 1 keeps his refused rights: nothing is reset to the defaults.
  EXPECT_EQ(wczytajOperatora(oper, 1).uprawnienia.substr(0, 10), std::string(10, 'N'));
  EXPECT_EQ(wczytajOperatora(oper, 16).nazwa, "Szef");
  EXPECT_TRUE(core::fileExistsIgnoreCase(folder.path(), "operator.dba"));
  EXPECT_FALSE(zaloguj(oper, magazyn, 3, "").tabelaPrzeniesiona) << "brought over once";
}

TEST_F(LogowanieTest, NieczytelnaTabelaOperatorowOdmawiaLogowania) {
  core::writeFile(oper.path(), "to nie jest tabela");
  const auto w = zaloguj(oper, magazyn, 1, "");
  EXPECT_TRUE(w.hasloZgodne);
  EXPECT_FALSE(w.udane);
  EXPECT_EQ(w.komunikat,
            "Plik  operator.dbf  jest uszkodzony i nie może być odczytany.\nOdtwórz go z kopii "
            "bezpieczeństwa.");
  EXPECT_EQ(core::readFile(oper.path()), "to nie jest tabela") << "nothing re-created";
}

// Once the installation holds a document, a lost password table is not made again empty
// (which would let every operator in with the empty password): the login is refused.
// A damaged password store lets nobody in, not even with the empty password, and is named
// as damaged; it is not replaced by an empty one.
TEST_F(LogowanieTest, UszkodzonaTabelaHaselOdmawiaLogowania) {
  magazyn.zapisz(1, RodzajHasla::Startowe, zabezpieczHaslo("tajne"));
  const std::string hasla = folder.file(MagazynHasel::kPlik);
  core::writeFile(hasla, "to nie jest tabela");
  for (const char* haslo : {"", "tajne"}) {
    const auto w = zaloguj(oper, magazyn, 1, haslo);
    EXPECT_FALSE(w.hasloZgodne);
    EXPECT_FALSE(w.udane);
    EXPECT_EQ(w.komunikat,
              "Plik  hasla.dbf  jest uszkodzony i nie może być odczytany.\nOdtwórz go z kopii "
              "bezpieczeństwa.");
  }
  EXPECT_EQ(core::readFile(hasla), "to nie jest tabela") << "nothing re-created";
}

}  // namespace
