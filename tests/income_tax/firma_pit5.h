#pragma once
// A company of 2015 for the PIT-5 tests: the data modules over a temporary program folder,
// the year's PIT-5 table, the owner card, the tax offices, the bank accounts, the owners'
// contributions, the transfer orders and the tax scale made by their creators, and helpers that
// write rows from field texts.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/GBazy.h"
#include "data/GBazyPla.h"
#include "data/GBazyRej.h"
#include "data/moduly.h"
#include "data/otwarcie.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/tworzenie_ksiegowosc.h"
#include "fixtures/konfig_firmy.h"
#include "fixtures/temp_folder.h"
#include "platform/forms/gtest_driver.h"

namespace pit5_test {

using Pola = std::vector<std::pair<std::string, std::string>>;

inline core::Currency zl(const char* tekst) {
  return core::Currency::parse(tekst);
}

struct FirmaPit5 {
  fixtures::TempFolder katalog{"pit5"};
  std::string program = katalog.subfolder("program") + "/";
  std::string poprzedni = katalogProgramu();
  std::vector<std::string> komunikaty;
  std::function<void(const std::string&)> poprzednieOkno = oknoKomunikatu;

  FirmaPit5() {
    ustawKatalogProgramu(program);
    zwolnijModulyDanych();
    MKsiega() = StanProgramu{};
    fixtures::utworzKonfigFirmy(program, "2015", "03");
    utworzModulyDanych();
    MKsiega().okresRoboczy = core::Period::month(2015, 3);
    MKsiega().okresKonfiguracji = core::Period::month(2015, 3);
    MKsiega().dataPodpowiadana = core::Date::fromYmd(2015, 4, 20);
    MKsiega().czyFirmaOtwarta = true;
    TBazyKsiega& k = *BazyKsiega;
    utworz(BazyRejestr->bDekPit5,
           [](db::Table& t) { utworzDekPit5(t, t.folder(), t.tableName()); });
    utworz(k.bPodatnik, [](db::Table& t) { utworzPodatnika(t); });
    utworz(k.bUrzad, [](db::Table& t) { utworzUrzedy(t); });
    utworz(k.bBazaBank, [](db::Table& t) { utworzBazeBank(t); });
    utworz(k.bUbDzialalnosc, [](db::Table& t) { utworzDzialalnoscUb(t, false); });
    utworz(k.bDochodowy, [](db::Table& t) { utworzSkalePodatku(t, true); });
    utworz(BazyPlatnosci->bPrzelewy,
           [](db::Table& t) { utworzDokumentyPlatnosci(t, t.tableName()); });
    oknoKomunikatu = [this](const std::string& t) { komunikaty.push_back(t); };
  }
  ~FirmaPit5() {
    oknoKomunikatu = poprzednieOkno;
    zwolnijModulyDanych();
    MKsiega() = StanProgramu{};
    ustawKatalogProgramu(poprzedni);
  }
  FirmaPit5(const FirmaPit5&) = delete;
  FirmaPit5& operator=(const FirmaPit5&) = delete;

  std::string folderFirmy() const { return BazyKsiega->bMiesiac.folder(); }

  template <class F>
  static void utworz(db::Table& t, F tworca) {
    if (t.active()) t.close();
    tworca(t);
  }
  // Appends rows of field texts to a closed table.
  static void dopisz(db::Table& t, const std::vector<Pola>& wiersze) {
    t.open();
    for (const Pola& w : wiersze) {
      t.append();
      for (const auto& [p, v] : w) t.fieldByName(p).setAsString(v);
      t.post();
    }
    t.close();
  }
  // A month table of 2015 in `folder` with the given rows.
  static void miesiac(const std::string& folder, int m, const std::vector<Pola>& wiersze) {
    db::Table t("bMies");
    t.setFolder(folder);
    t.setTableName(nazwaMiesiaca(1, m, "2015"));
    utworzBazeMiesiaca(t, t.tableName());
    dopisz(t, wiersze);
  }
};

inline const std::string kNip = "526-000-12-46";

}  // namespace pit5_test
