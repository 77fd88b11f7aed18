#pragma once
// The company folders of the roads: one per year of 2014-2016 (the payroll and contracts tables
// are the working year's), each made once per property with every table its creator seeds, and
// the data modules moved to the folder of a case's year. Each case takes a person number of its
// own, so the rows of earlier cases stay apart without emptying the tables.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "../../../payroll/firma_plac.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/kalendarz.h"
#include "data/moduly.h"
#include "data/otwarcie.h"
#include "data/stan.h"
#include "data/tworzenie_ksiegowosc.h"
#include "fixtures/temp_folder.h"
#include "platform/dbase/table.h"

namespace law::payroll::drogi {

class FirmyLat {
 public:
  FirmyLat() = default;
  // With `jednaFirma` every year's cases share one folder, the working year moved to the case's
  // year: a multi-year contract's bills stand in the tables of each year of one company.
  explicit FirmyLat(bool jednaFirma) : jednaFirma_(jednaFirma) {}
  ~FirmyLat() {
    zwolnijModulyDanych();
    MKsiega() = StanProgramu{};
    ustawKatalogProgramu(poprzedni_);
  }
  FirmyLat(const FirmyLat&) = delete;
  FirmyLat& operator=(const FirmyLat&) = delete;

  // The folder of `rok` with the data modules over it, working period January of the year.
  const std::string& firma(int rok) {
    auto& f = foldery_[jednaFirma_ ? 0 : rok];
    const bool nowa = !f.katalog;
    if (nowa) {
      f.katalog = std::make_unique<fixtures::TempFolder>("prawo_place");
      f.program = f.katalog->subfolder("program") + "/";
    }
    if (aktywny_ == rok) return f.program;
    zwolnijModulyDanych();
    ustawKatalogProgramu(f.program);
    MKsiega() = StanProgramu{};
    MKsiega().okresRoboczy = core::Period::fromTexts(std::to_string(rok), "01");
    if (nowa) {
      db::Table konfig("bKonfig");
      konfig.setFolder(f.program);
      konfig.setTableName("KONFIG.dBF");
      utworzKonfig(konfig, true);
    } else if (jednaFirma_) {
      // The shared folder opened in the case's year, as the configuration of the company holds
      // its working period.
      db::Table konfig("bKonfig");
      konfig.setFolder(f.program);
      konfig.setTableName("KONFIG.dBF");
      konfig.open();
      konfig.edit();
      konfig.fieldByName("ROK").setAsString(std::to_string(rok));
      konfig.fieldByName("MIESIAC").setAsString("01");
      konfig.post();
      konfig.close();
    }
    utworzModulyDanych();
    // The year's working days, as the closing of the year before appends them.
    if (jednaFirma_ && !nowa)
      utworzKalendarzDniRoboczych(BazyLista->bRobocze, std::to_string(rok), true);
    MKsiega().czyFirmaOtwarta = true;
    aktywny_ = rok;
    return f.program;
  }
  // A person number no earlier case used.
  int nowaOsoba() { return ++osoba_; }

  // Changes the person's row of LPBIORCA.
  static void zmienOsobe(const std::string& folder, int nr,
                         const std::function<void(db::Table&)>& zmiana) {
    db::Table t;
    t.setFolder(folder);
    t.setTableName("LPBIORCA.dBF");
    t.open();
    for (t.first(); !t.eof(); t.next())
      if (t.fieldByName("NrPracowni").asInteger() == nr) {
        t.edit();
        zmiana(t);
        t.post();
        break;
      }
    t.close();
  }
  // A person paid a monthly salary, on the payroll lists, hired in 2014, normal costs and the
  // reduction (the payroll tests' employee); `dalej` sets the rest.
  static void dodajOsobe(const std::string& folder, int nr,
                         const std::function<void(db::Table&)>& dalej) {
    place_test::FirmaPlac::dodajPracownikaDo(folder, nr, "Osoba" + std::to_string(nr), "0", dalej);
  }

 private:
  struct Folder {
    std::unique_ptr<fixtures::TempFolder> katalog;
    std::string program;
  };
  std::map<int, Folder> foldery_;
  int aktywny_ = 0, osoba_ = 0;
  bool jednaFirma_ = false;
  std::string poprzedni_ = katalogProgramu();
};

// The number of a person as the list run's choice of one person takes it.
inline std::string numerOsoby(int nr) {
  std::string s = std::to_string(nr);
  return std::string(6 - s.size(), '0') + s;
}

}  // namespace law::payroll::drogi
