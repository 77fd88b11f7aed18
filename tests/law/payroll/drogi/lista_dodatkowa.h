#pragma once
// A row of an additional ("LD") or special ("LS") list entered as the list's table and edit form
// enter it: "- Nowy" for the person (the row's sums of the year, its default treatment of the
// kind), the payment typed, " &Oblicz" and "Zatwierdź".
#include <rapidcheck.h>

#include <functional>
#include <string>
#include <vector>

#include "data/GBazyLis.h"
#include "data/otwarta_tabela.h"
#include "data/rekord.h"
#include "payroll/listy_dodatkowe.h"
#include "payroll/poprawianie_listy.h"
#include "payroll/tabele_listy_plac.h"
#include "platform/core/date.h"
#include "platform/core/period.h"
#include "porownanie.h"

namespace law::payroll::drogi {

// The row of list `parametr` (number and name) of kind `typ` of month `okres` paying person `nr`
// `kwota` on `wyplata`, computed and saved; gives the computation's messages. `przedZapisem`
// sees the new row before the payment is typed (what the user leaves of its treatment).
inline std::vector<std::string> wpiszWierszDodatkowy(
    const std::string& typ, const std::string& parametr, int nr, core::Period okres,
    core::Date wyplata, Grosze kwota, const std::string& folder,
    const std::function<void(const Rekord&)>& przedZapisem = {}) {
  OtwartaTabela lista(BazyLista->bListaPlac);
  Rekord dawca, osoba;
  {
    OtwartaTabela d(BazyLista->bDawca), b(BazyLista->bBiorca);
    d->first();
    dawca = Rekord::zBiezacego(*d);
    RC_ASSERT(b->locate("NrPracowni", {db::Value(static_cast<long long>(nr))}));
    osoba = Rekord::zBiezacego(*b);
  }
  Rekord w = nowyWierszDodatkowy(typ, parametr, okres, wyplata, osoba, dawca, folder);
  if (przedZapisem) przedZapisem(w);
  w.ustawKwote("Dodat001M4", naWalute(kwota));
  rozlozWyplateDodatkowa(w);
  lista->append();
  w.zapisz(*lista);
  bool policzono = false;
  const std::vector<std::string> k = obliczWierszListy(tabeleListyPlac(), *lista, policzono, false);
  RC_ASSERT(policzono);
  zapiszWierszListy(*lista, BazyLista->bZasilki);
  return k;
}

}  // namespace law::payroll::drogi
