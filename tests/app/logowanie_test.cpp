/*
 * Covers the login from the typed operator number to the loaded rights. numerOperatora() turns the
 * text into a number, sprawdzOperatora() asks konfDruk.dbf whether that operator is active, and
 * zaloguj() checks the password against the store before it loads the operator's data, so
 * hasloZgodne and udane can differ. The tests work in a temporary folder, where the fixture
 * creates konfDruk.dbf and operator.dbf. The later tests remove or damage files there and expect a
 * refusal without anything being created anew.
 */
#include "app/logowanie.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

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
  // Declared first because magazyn's initialiser calls folder.path(); members are constructed in
  // declaration order and destroyed in reverse, so the folder outlives the tables and the store.
  fixtures::TempFolder folder;
  db::Table druk{"bKonfigDruki"};
  db::Table oper{"bOperator"};
  MagazynHasel magazyn{dodajUkosnik(folder.path())};
};

TEST_F(LogowanieTest, NumerOperatora) {
  // A number counts only in its plain form from 1 to 16; a leading zero, a blank on either side or
  // an empty text gives 0, the value for no operator.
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
  // With no password saved, the empty one matches. Operator 16 starts with all 21 rights granted,
  // operator 2 with all 21 refused.
  const auto w = zaloguj(oper, magazyn, 16, "");
  ASSERT_TRUE(w.udane) << w.komunikat;
  EXPECT_EQ(w.operatorDane.uprawnienia, std::string(21, 'T'));
  EXPECT_FALSE(zaloguj(oper, magazyn, 16, "x").hasloZgodne);
  EXPECT_EQ(zaloguj(oper, magazyn, 2, "").operatorDane.uprawnienia, std::string(21, 'N'));
}

TEST_F(LogowanieTest, ZleHasloNieWczytujeOperatora) {
  magazyn.zapisz(1, RodzajHasla::Startowe, zabezpieczHaslo("tajne"));
  magazyn.zapisz(1, RodzajHasla::ZamknietychOkresow, zabezpieczHaslo("zamk"));
  // Only the case of the first letter differs, which is enough to refuse; the refused result
  // carries no rights.
  auto w = zaloguj(oper, magazyn, 1, "Tajne");
  EXPECT_FALSE(w.hasloZgodne);
  EXPECT_FALSE(w.udane);
  EXPECT_TRUE(w.operatorDane.uprawnienia.empty());
  // Blanks round the typed password are trimmed, and a successful login also hands over the
  // closed-period password record.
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
    // nazwaPolaOperatora(3, 0) is "Opera_03_0", so its first 8 characters, "Opera_03", are the
    // prefix of that operator's columns.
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
  // Rights 0 and 4 were set in the old row; rights 10 to 20 had no column there and come over as
  // refused, giving 10 + 11 = 21 characters.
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
  // The password matches because its store is separate; the login fails afterwards, on reading the
  // operator table.
  EXPECT_TRUE(w.hasloZgodne);
  EXPECT_FALSE(w.udane);
  EXPECT_EQ(w.komunikat,
            "Plik  operator.dbf  jest uszkodzony i nie może być odczytany.\nOdtwórz go z kopii "
            "bezpieczeństwa.");
  EXPECT_EQ(core::readFile(oper.path()), "to nie jest tabela") << "nothing re-created";
}

// Once the installation holds data (a document in its ledger, a client firm in its list), a
// lost password table is not made again empty (which would let every operator in with the
// empty password and every right): every login is refused, saying what to restore. The
// take-over of an earlier installation's passwords still fills a new one.
TEST_F(LogowanieTest, UtraconaTabelaHaselOdmawiaLogowania) {
  const std::string program = dodajUkosnik(folder.path());
  const std::string komunikat =
      "Brak pliku haseł operatorów  hasla.dbf  w folderze programu.\nLogowanie nie jest "
      "możliwe: odtwórz ten plik z kopii bezpieczeństwa.";
  // Makes a table with a single filled field, enough to count as data of an installation in use.
  auto wiersz = [&](const char* klucz, const char* plik, const char* pole, const char* wartosc) {
    db::Table t("bTest");
    t.setFolder(program);
    t.setTableName(plik);
    utworzTabele(t, opisTabeli(klucz), plik, false);
    t.open();
    t.append();
    t.fieldByName(pole).setAsString(wartosc);
    t.post();
    t.close();
  };
  const std::pair<const char*, std::function<void()>> uzycia[] = {
      {"a document in the ledger", [&] { wiersz("MIESIAC", "MAR2014.dBF", "NR_FAKTURY", "FV 1"); }},
      {"a client firm listed", [&] { wiersz("BIURO", "biuro.dbf", "Klient1", "Firma A"); }},
  };
  for (const auto& [opis, uzycie] : uzycia) {
    SCOPED_TRACE(opis);
    // Clearing the traces of the previous case leaves just one kind of use to cause the refusal.
    // std::filesystem::remove() returns false for a missing file and does not throw, so the first
    // pass needs no check.
    for (const char* plik : {"MAR2014.dBF", "biuro.dbf", MagazynHasel::kPlik})
      std::filesystem::remove(program + plik);
    uzycie();
    for (int n : {1, 16}) {
      const auto w = zaloguj(oper, magazyn, n, "");
      EXPECT_FALSE(w.hasloZgodne);
      EXPECT_FALSE(w.udane);
      EXPECT_EQ(w.komunikat, komunikat);
    }
    EXPECT_FALSE(magazyn.dostepny());
    EXPECT_FALSE(core::fileExists(program + MagazynHasel::kPlik)) << "made again empty";
  }

  // KONFDRUK still holds operator 1's old password "ab": its take-over makes the store.
  druk.open();
  druk.edit();
  // Operator 1 owns index 0 of each column, so 'a' in P1_MarSpr and 'b' in P2_MarSpr spell "ab".
  for (int k = 1; k <= 2; ++k) {
    auto& pole = druk.fieldByName("P" + std::to_string(k) + "_MarSpr");
    std::string t = pole.asString();
    t[0] = k == 1 ? 'a' : 'b';
    pole.setAsString(t);
  }
  druk.post();
  druk.close();
  EXPECT_TRUE(przejmijStareHasla(druk, magazyn));
  EXPECT_TRUE(zaloguj(oper, magazyn, 1, "ab").udane);
  EXPECT_FALSE(zaloguj(oper, magazyn, 1, "").hasloZgodne);
}

// A damaged password store lets nobody in, not even with the empty password, and is named
// as damaged; it is not replaced by an empty one.
TEST_F(LogowanieTest, UszkodzonaTabelaHaselOdmawiaLogowania) {
  magazyn.zapisz(1, RodzajHasla::Startowe, zabezpieczHaslo("tajne"));
  const std::string hasla = folder.file(MagazynHasel::kPlik);
  core::writeFile(hasla, "to nie jest tabela");
  // The empty and the correct password fail alike, as a store that cannot be read confirms
  // neither.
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
