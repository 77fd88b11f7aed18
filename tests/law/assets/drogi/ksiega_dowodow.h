#pragma once
// The ledger of the fixture company for the voucher roads: a voucher of any month posted into
// that month's table (made on first use, with its year's table) as the working month's voucher
// is posted, and what its row and the year's row took into "Wydatki3".
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "data/GBazy.h"
#include "data/pomocnicze.h"
#include "data/tworzenie_ksiegowosc.h"
#include "ledger/dowod_wewnetrzny.h"
#include "ledger/tabele_dowodu_wewnetrznego.h"
#include "platform/core/period.h"
#include "wartosci_programu.h"

class KsiegaDowodow {
 public:
  // Posts `dowod` into month `okres`; returns the amount of its row and the change of the year's
  // row. The row is taken out again, so that the next case posts its own voucher of the same
  // number.
  std::pair<long long, long long> zaksieguj(core::Period okres, const DowodWewnetrzny& dowod) {
    const std::string folder = BazyKsiega->bKonfig.folder(), rr = okres.yearText();
    const std::string plikMiesiaca = nazwaMiesiaca(1, okres), plikRoku = "ROK" + rr + ".dBF";
    db::Table rok("bRok"), miesiac("bMiesiac");
    for (db::Table* t : {&rok, &miesiac}) t->setFolder(folder);
    if (lata_.insert(okres.year()).second) {
      utworzBazeMiesiaca(rok, plikRoku);
      rok.open();
      for (int i = 1; i <= 13; ++i) {
        rok.append();
        rok.fieldByName("SYSTEM_NR").setAsInteger(i);
        rok.post();
      }
      rok.close();
    }
    if (miesiace_.insert(plikMiesiaca).second) utworzBazeMiesiaca(miesiac, plikMiesiaca);
    rok.setTableName(plikRoku);
    miesiac.setTableName(plikMiesiaca);
    const auto wydatkiRoku = [&] {
      rok.open();
      rok.setRecNo(okres.month());
      const long long g = law::amortyzacja::grosze(rok.fieldByName("WYDATKI3").asCurrency());
      rok.close();
      return g;
    };
    const long long przed = wydatkiRoku();
    const TabeleDowodu w = tabeleDowoduWewnetrznego();
    const TabeleDowodu t{w.bKonfig, rok, miesiac, w.bRozrachunki, w.bKasa, w.bKontrahent};
    const WynikDowodu wynik = zaksiegujDowodWewnetrzny(t, dowod);
    if (wynik.stan != StanDowodu::Zaksiegowany)
      throw std::runtime_error("dowód " + dowod.numer + " nie zaksięgowany: " + wynik.komunikat);
    miesiac.open();
    miesiac.last();
    const long long wiersz = law::amortyzacja::grosze(miesiac.fieldByName("WYDATKI3").asCurrency());
    miesiac.remove();
    miesiac.close();
    return {wiersz, wydatkiRoku() - przed};
  }

 private:
  std::set<int> lata_;
  std::set<std::string> miesiace_;
};
