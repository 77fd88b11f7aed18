#pragma once
// A company of March 2015 made through the system's own start-up, with helpers that write
// and read rows of its declarations table. The state and program folder that were there
// before are put back afterwards.
#include <string>
#include <utility>
#include <vector>

#include "data/GBazy.h"
#include "data/GBazyRej.h"
#include "data/moduly.h"
#include "data/otwarcie.h"
#include "data/stan.h"
#include "fixtures/konfig_firmy.h"
#include "fixtures/temp_folder.h"

namespace vat7_test {

using Pola = std::vector<std::pair<const char*, std::string>>;

// A company of March 2015 with its declarations table.
struct FirmaVat7 {
  fixtures::TempFolder katalog{"deklaracje-vat7"};
  std::string program = katalog.subfolder("program") + "/";
  std::string poprzedni = katalogProgramu();

  FirmaVat7() {
    ustawKatalogProgramu(program);
    zwolnijModulyDanych();
    MKsiega() = StanProgramu{};
    fixtures::utworzKonfigFirmy(program, "2015", "03");
    utworzModulyDanych();
    MKsiega().okresRoboczy = core::Period::month(2015, 3);
    MKsiega().okresKonfiguracji = core::Period::month(2015, 3);
    MKsiega().dataPodpowiadana = core::Date::fromYmd(2015, 4, 20);
    MKsiega().czyFirmaOtwarta = true;
  }
  ~FirmaVat7() {
    zwolnijModulyDanych();
    MKsiega() = StanProgramu{};
    ustawKatalogProgramu(poprzedni);
  }
  void deklaracje(const std::vector<Pola>& wiersze) {
    db::Table& t = BazyRejestr->bDekVat7;
    t.open();
    for (const Pola& w : wiersze) {
      t.append();
      for (const auto& [pole, wartosc] : w) t.fieldByName(pole).setAsString(wartosc);
      t.post();
    }
    t.close();
  }
  std::vector<Pola> wiersze(const std::vector<const char*>& pola) {
    db::Table& t = BazyRejestr->bDekVat7;
    t.open();
    std::vector<Pola> w;
    for (t.first(); !t.eof(); t.next()) {
      Pola p;
      for (const char* n : pola) p.push_back({n, t.fieldByName(n).asString()});
      w.push_back(p);
    }
    t.close();
    return w;
  }
};

inline Pola miesieczna(const char* rok, const char* mc) {
  return {{"D_ROK", rok}, {"D_MIESIAC", mc}, {"DeklaVat7K", "M"}, {"P_NIP", "5260001246"}};
}

}  // namespace vat7_test
