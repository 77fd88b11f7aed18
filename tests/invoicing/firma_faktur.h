#pragma once
// A company for the invoicing tests: its own program folder with a single company whose open
// period is January 2012, the nine data modules opened on it, a test driver, and helpers that
// fill the working invoice.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/GBazy.h"
#include "data/GBazyFak.h"
#include "data/moduly.h"
#include "data/otwarcie.h"
#include "data/stan.h"
#include "data/tworzenie_ksiegowosc.h"
#include "fixtures/temp_folder.h"
#include "platform/core/currency.h"
#include "platform/core/text.h"
#include "platform/forms/gtest_driver.h"

namespace faktury_test {

inline core::Currency c(const char* t) {
  return core::Currency::parse(t);
}

// Field names compare without regard to letter case, as the tables name them.
struct BezWielkosciLiter {
  bool operator()(const std::string& a, const std::string& b) const {
    return core::upper(a) < core::upper(b);
  }
};
using Wiersz = std::map<std::string, std::string, BezWielkosciLiter>;

// A single company with its open period January 2012 in `folder` (ending with "/"), the
// program folder pointed there and the nine data modules opened on it.
inline void otworzFirmeTestowa(const std::string& folder) {
  ustawKatalogProgramu(folder);
  zwolnijModulyDanych();
  MKsiega() = StanProgramu{};
  MKsiega().okresRoboczy = core::Period::month(2012, 1);
  {
    db::Table t("bKonfig");
    t.setFolder(folder);
    t.setTableName("KONFIG.dBF");
    utworzKonfig(t, true);
    // The seller every invoice names, as the installation fills it.
    t.open();
    t.first();
    t.edit();
    t.fieldByName("NAFAKTURA1").setAsString("Hurtownia Testowa");
    t.fieldByName("NAFAKTURA2").setAsString("00-950 Warszawa, ul. Polna 2");
    t.fieldByName("NAFAKTURA3").setAsString("NIP 525-000-00-01");
    t.post();
    t.close();
  }
  MKsiega() = StanProgramu{};
  utworzModulyDanych();
  MKsiega().czyFirmaOtwarta = true;
  MKsiega().dataPodpowiadana = core::Date::fromYmd(2012, 1, 16);
}

class FirmaFaktur : public ::testing::Test {
 protected:
  fixtures::TempFolder katalog{"faktury"};
  std::string folder;  // ends with "/"
  ui::GTestDriver driver;

  void SetUp() override {
    zapamietanyProgram_ = katalogProgramu();
    folder = katalog.subfolder("program") + "/";
    otworzFirmeTestowa(folder);
    ASSERT_EQ(dostepBazDanych, 1);
  }
  void TearDown() override {
    zwolnijModulyDanych();
    MKsiega() = StanProgramu{};
    ustawKatalogProgramu(zapamietanyProgram_);
  }

  // Sets KONFIG fields (text values as the fields show them).
  void ustawKonfig(std::initializer_list<std::pair<const char*, std::string>> pola) {
    db::Table& k = BazyKsiega->bKonfig;
    const bool otwarty = k.active();
    if (!otwarty) k.open();
    k.first();
    k.edit();
    for (const auto& [pole, wartosc] : pola) k.fieldByName(pole).setAsString(wartosc);
    k.post();
    if (!otwarty) k.close();
  }

  // Opens the tables the issuing form works on, as its command does.
  void otworzFakture() {
    BazyFaktura->bFakNaglowek.setExclusive(true);
    for (db::Table* t : {&BazyFaktura->bFakNaglowek, &BazyFaktura->bFakPozycje,
                         &BazyKsiega->bKonfig, &BazyKsiega->bDokument})
      if (!t->active()) t->open();
    BazyFaktura->bFakNaglowek.first();
  }
  void zamknijFakture() {
    for (db::Table* t : {&BazyFaktura->bFakNaglowek, &BazyFaktura->bFakPozycje,
                         &BazyKsiega->bKonfig, &BazyKsiega->bDokument})
      if (t->active()) t->close();
    BazyFaktura->bFakNaglowek.setExclusive(false);
  }

  // The working header's fields (tables of otworzFakture open).
  void ustawNaglowek(std::initializer_list<std::pair<const char*, std::string>> pola) {
    db::Table& n = BazyFaktura->bFakNaglowek;
    if (n.state() == db::DataSetState::Browse) n.edit();
    for (const auto& [pole, wartosc] : pola) n.fieldByName(pole).setAsString(wartosc);
    n.post();
  }
  void dodajPozycje(const char* towar, const char* cena, const char* ilosc, const char* stawka,
                    const char* symbol, const char* rabat = "0", int kor = 1) {
    db::Table& p = BazyFaktura->bFakPozycje;
    p.append();
    p.fieldByName("Towar").setAsString(towar);
    p.fieldByName("CenaSprz").setAsCurrency(c(cena));
    p.fieldByName("IloscTowar").setAsCurrency(c(ilosc));
    p.fieldByName("VatStawka").setAsCurrency(c(stawka));
    p.fieldByName("VatSymbol").setAsString(symbol);
    p.fieldByName("ProceRabat").setAsCurrency(c(rabat));
    p.fieldByName("FakturaKor").setAsInteger(kor);
    p.fieldByName("Jednostka").setAsString("szt.");
    p.post();
  }

  // Reads every row of a company table: field -> text, one map per row.
  std::vector<Wiersz> wiersze(db::Table& t) {
    const bool otwarty = t.active();
    if (!otwarty) t.open();
    std::vector<Wiersz> w;
    for (t.first(); !t.eof(); t.next()) {
      Wiersz r;
      for (int i = 0; i < t.fieldCount(); ++i) r[t.field(i).name()] = t.field(i).asString();
      w.push_back(std::move(r));
    }
    if (!otwarty) t.close();
    return w;
  }

 private:
  std::string zapamietanyProgram_;
};

}  // namespace faktury_test
