/*
 * Connects the car items of the main menu to the windows they open. The dictionary commands hand
 * one table, a window factory and an error text to wykonajPolecenie. The commands for a single car
 * first have a vehicle picked, then narrow the year's tables to it and take the filter off once
 * the window is gone. podlaczPoleceniaSamochodow ties each handler to its menu path.
 */
#include "assets/polecenia_samochodow.h"

#include <functional>
#include <vector>

#include "app/aMKsiega.h"
#include "app/polecenie.h"
#include "assets/sA_gAuto.h"
#include "assets/sC_gCele.h"
#include "assets/sI_iAuto.h"
#include "assets/sK_dKosz.h"
#include "assets/sK_gKosz.h"
#include "assets/sP_dPrze.h"
#include "assets/sP_gPrze.h"
#include "assets/sR_gRycz.h"
#include "assets/sT_gTras.h"
#include "assets/samochody.h"
#include "assets/wydruki_aut.h"
#include "data/GBazyAut.h"
#include "platform/forms/table_guard.h"

namespace {

// A picker leaves its filter by mark on the table: the dictionary's grid shows every entry.
Polecenie polecenie(db::Table& tabela, const std::string& blad) {
  // Only a closed table loses its filter here; on an open one the change would alter the rows
  // under the window already using it.
  if (!tabela.active()) {
    tabela.setFiltered(false);
    tabela.setFilter("");
  }
  Polecenie p = Polecenie::zKomunikatem(blad);
  p.tabele = {{&tabela}};
  return p;
}

// The year's tables of one car: filtered to the car from the picker while the form is open,
// then closed with the filter removed.
struct TabeleJednegoPojazdu {
  std::vector<db::Table*> tabele;
  // Runs on each way out once the object exists, exceptions included. The table is closed before
  // its filter goes, so an open table never briefly shows the rows of all cars.
  ~TabeleJednegoPojazdu() {
    for (db::Table* t : tabele) {
      if (t->active()) t->close();
      t->setFiltered(false);
      t->setFilter("");
    }
  }
};

void poleceniePojazdu(std::vector<db::Table*> tabele, const std::string& blad,
                      const std::function<int()>& formularz) {
  if (!MKsiega().czyFirmaOtwarta) return;
  // Declared ahead of poZamknieciu, so it is destroyed after it: the vehicle table stays open
  // until the year's tables are closed and unfiltered.
  ui::TableGuard tabelaPojazdow;
  if (!tabelaPojazdow.open(BazyAuto->bPojazd)) return;
  // A false result ends the command before any of the year's tables is closed or filtered.
  if (!wybierzPojazd()) return;
  TabeleJednegoPojazdu poZamknieciu{tabele};
  Polecenie p = Polecenie::zKomunikatem(blad);
  for (db::Table* t : tabele) {
    // An open table is closed first, so it reaches wykonajPolecenie closed and with the car's
    // filter already set.
    if (t->active()) t->close();
    t->setFilter(filtrPojazdu(MKsiega().parametrOkna));
    t->setFiltered(true);
    p.tabele.push_back({t});
  }
  wykonajPolecenie(p, formularz);
}

}  // namespace

void MEwidencjaPrzejazdowClick() {
  poleceniePojazdu({&BazyAuto->bAutoPrzejazdy}, "Błąd w przygotowaniu tabeli \"Przejazdy\"!",
                   formularz<TTabelaAutoPrzejazdy>());
}

void MKosztyEksploatacjiClick() {
  poleceniePojazdu({&BazyAuto->bAutoKoszty}, "Błąd w przygotowaniu tabeli \"Koszty\"!",
                   formularz<TTabelaAutoKoszty>());
}

void MRozliczenieMiesicaClick() {
  // The settlement needs costs and trips together; both get the same car filter and both are
  // closed afterwards.
  poleceniePojazdu({&BazyAuto->bAutoKoszty, &BazyAuto->bAutoPrzejazdy},
                   "Błąd w przygotowaniu tabeli \"Rozliczenie pojazdu\"!",
                   formularz<TOknoInformacjiAuto>());
}

void MRyczaltClick() {
  wykonajPolecenie(polecenie(BazyAuto->bRyczalt, "Błąd w przygotowaniu tabeli \"Ryczałt auto\"!"),
                   formularz<TTabelaRyczalt>());
}

void MPojazdyClick() {
  wykonajPolecenie(polecenie(BazyAuto->bPojazd, "Błąd w przygotowaniu tabeli \"Pojazd w firmie\"!"),
                   formularz<TSamochody_Tabela>());
}

void MTrasyWyjazdowClick() {
  wykonajPolecenie(polecenie(BazyAuto->bTrasa, "Błąd w przygotowaniu tabeli \"Trasy przejazdów\"!"),
                   formularz<TTrasyPrzejazdow_Tabela>());
}

void MCeleWyjazdowClick() {
  wykonajPolecenie(polecenie(BazyAuto->bCele, "Błąd w przygotowaniu tabeli \"Cele przejazdów\"!"),
                   formularz<TCelePrzejazu_Tabela>());
}

void podlaczPoleceniaSamochodow(TMKsiega& okno) {
  using S = TMKsiega::Sciezka;
  // The spaces at the end of a caption are part of the path, so trimming one here gives a
  // different path.
  okno.ustawPolecenie(S{"MPojazd", "Ewidencja przebiegu pojazdów "},
                      [](int) { MEwidencjaPrzejazdowClick(); });
  okno.ustawPolecenie(S{"MPojazd", "Koszty eksploatacji pojazdów "},
                      [](int) { MKosztyEksploatacjiClick(); });
  okno.ustawPolecenie(S{"MPojazd", "Informacja - rozliczenie miesięczne "},
                      [](int) { MRozliczenieMiesicaClick(); });
  // The last caption also occurs directly under MPojazd; the middle element tells the printout
  // from the window.
  okno.ustawPolecenie(S{"MPojazd", "Wydruk zestawień  ", "Ewidencja przebiegu pojazdów "},
                      [](int) { MZEwidencjaClick(); });
  okno.ustawPolecenie(S{"MPojazd", "Wydruk zestawień  ", "Koszty eksploatacji pojazdów "},
                      [](int) { MZKosztyClick(); });
  okno.ustawPolecenie(S{"MPojazd", "Tabela ryczałtu dla samochodu osobowego"},
                      [](int) { MRyczaltClick(); });
  okno.ustawPolecenie(S{"MPojazd", "Tabela pojazdów używanych w firmie  "},
                      [](int) { MPojazdyClick(); });
  okno.ustawPolecenie(S{"MPojazd", "Trasy przejazdów"}, [](int) { MTrasyWyjazdowClick(); });
  okno.ustawPolecenie(S{"MPojazd", "Tabela podpowiedzi do ewidencji "},
                      [](int) { MCeleWyjazdowClick(); });
}
