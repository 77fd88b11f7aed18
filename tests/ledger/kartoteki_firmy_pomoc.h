#pragma once
// Shared by the tests of the company card files: a program folder that is also the company
// folder, with the main data module's bank-account, tax-office, owner, tax-scale, country and
// contribution-rate tables and the ZUS code tables created through their creators (closed).
#include <gtest/gtest.h>

#include <string>

#include "data/GBazy.h"
#include "data/GBazyZus.h"
#include "data/moduly.h"
#include "data/stan.h"
#include "data/tworzenie_ksiegowosc.h"
#include "fixtures/temp_folder.h"
#include "platform/forms/gtest_driver.h"

namespace kartoteki_test {

// The company with its card-file tables. The data modules, the program folder and the state
// that were there before are put back afterwards (another test's company may be open).
struct Firma {
  fixtures::TempFolder katalog{"kartoteki"};
  std::string folder = katalog.path() + "/";
  StanProgramu stan;

  Firma() {
    zapamietanyProgram_ = katalogProgramu();
    poprzedniStan_ = &MKsiega();
    poprzedniaKsiega_ = BazyKsiega;
    poprzedniZus_ = BazyZus;
    ustawKatalogProgramu(folder);
    ustawStanProgramu(&stan);
    stan.czyFirmaOtwarta = true;
    stan.okresKonfiguracji = stan.okresRoboczy = core::Period::month(2014, 3);
    BazyKsiega = new TBazyKsiega;
    BazyZus = new TBazyZus;
    BazyZus->ustawFolderZus(folder);
    TBazyKsiega& k = *BazyKsiega;
    wskazLubUtworz(k.bBazaBank, folder, "BAZABANK.dBF", [](db::Table& t) { utworzBazeBank(t); });
    wskazLubUtworz(k.bUrzad, folder, "urzad.dbf", [](db::Table& t) { utworzUrzedy(t); });
    wskazLubUtworz(k.bPodatnik, folder, "PODATNIK.dBF", [](db::Table& t) { utworzPodatnika(t); });
    wskazLubUtworz(k.bDochodowy, folder, "podDoch.dbf",
                   [](db::Table& t) { utworzSkalePodatku(t, true); });
    wskazLubUtworz(k.bKodSwiat, folder, "kodSwiat.dbf", [](db::Table& t) { utworzKodySwiata(t); });
    wskazLubUtworz(k.bUbSkladki, folder, "UBSKALA.dBF",
                   [](db::Table& t) { utworzSkladkiUb(t, true); });
  }
  ~Firma() {
    delete BazyZus;
    BazyZus = poprzedniZus_;
    delete BazyKsiega;
    BazyKsiega = poprzedniaKsiega_;
    ustawStanProgramu(poprzedniStan_);
    ustawKatalogProgramu(zapamietanyProgram_);
  }
  Firma(const Firma&) = delete;
  Firma& operator=(const Firma&) = delete;

  // Adds a tax office with the given number, town and street (the table must be open).
  static void dodajUrzad(int numer, const std::string& miasto, const std::string& ulica = {}) {
    db::Table& u = BazyKsiega->bUrzad;
    u.append();
    u.fieldByName("NRURZEDU").setAsInteger(numer);
    u.fieldByName("US_NAZWA0").setAsString("Urząd Skarbowy " + miasto);
    u.fieldByName("US_MIEJSCO").setAsString(miasto);
    u.fieldByName("US_ULICA").setAsString(ulica);
    u.post();
  }

 private:
  std::string zapamietanyProgram_;
  StanProgramu* poprzedniStan_ = nullptr;
  TBazyKsiega* poprzedniaKsiega_ = nullptr;
  TBazyZus* poprzedniZus_ = nullptr;
};

class FolderFirmy : public ::testing::Test, public Firma {
 protected:
  ui::GTestDriver driver;
};

}  // namespace kartoteki_test
