#pragma once
// The fixture company of the card-file tests: a single-company program folder of its own with
// KONFIG.DBF for March 2012, the nine data modules created over it (every table of the company
// made by its creator), the company marked open and the forms test driver in place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GBazy.h"
#include "data/moduly.h"
#include "data/otwarcie.h"
#include "data/stan.h"
#include "data/tworzenie_ksiegowosc.h"
#include "fixtures/temp_folder.h"
#include "platform/dbase/table.h"
#include "platform/forms/gtest_driver.h"

namespace kartoteki_test {

class FirmaTestowa : public ::testing::Test {
 protected:
  fixtures::TempFolder katalog{"kartoteki"};
  std::string program;
  ui::GTestDriver driver;

  void SetUp() override {
    zapamietanyProgram_ = katalogProgramu();
    program = katalog.subfolder("program") + "/";
    ustawKatalogProgramu(program);
    zwolnijModulyDanych();
    MKsiega() = StanProgramu{};
    MKsiega().okresRoboczy = core::Period::month(2012, 3);
    {
      db::Table konfig("bKonfig");
      konfig.setFolder(program);
      konfig.setTableName("KONFIG.dBF");
      utworzKonfig(konfig, true);
    }
    utworzModulyDanych();
    ASSERT_EQ(dostepBazDanych, 1);
    MKsiega().czyFirmaOtwarta = true;
  }
  void TearDown() override {
    zwolnijModulyDanych();
    MKsiega() = StanProgramu{};
    ustawKatalogProgramu(zapamietanyProgram_);
  }

  // Appends counterparties (short name, NIP, number) to KONTRAH through the data module's
  // component, which is left open.
  struct Kontrahent {
    std::string nazwa0, nip;
    int numer;
    std::string nazwa1 = {};
  };
  void dodajKontrahentow(const std::vector<Kontrahent>& lista) {
    db::Table& k = BazyKsiega->bKontrahent;
    if (!k.active()) k.open();
    for (const auto& w : lista) {
      k.append();
      k.fieldByName("NAZWA0").setAsString(w.nazwa0);
      k.fieldByName("NRNIP").setAsString(w.nip);
      k.fieldByName("NRKONTRAH").setAsInteger(w.numer);
      k.fieldByName("NAZWA1").setAsString(w.nazwa1.empty() ? "Firma " + w.nazwa0 : w.nazwa1);
      k.post();
    }
    k.first();
  }

  // The value of a field in every row of a company table, read by a component of its own.
  std::vector<std::string> kolumna(const std::string& plik, const std::string& pole) {
    db::Table t;
    t.setFolder(program);
    t.setTableName(plik);
    t.open();
    std::vector<std::string> w;
    for (t.first(); !t.eof(); t.next()) w.push_back(t.fieldByName(pole).asString());
    t.close();
    return w;
  }

 private:
  std::string zapamietanyProgram_;
};

}  // namespace kartoteki_test
