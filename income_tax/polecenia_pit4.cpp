/*
 * Shows the payer's declarations, PIT-4 with PIT-4R in one window and PIT-8AR in another. All of
 * them lie in `bDekPit4`, and the two commands split it by opposite filters on `SymbolDruk`.
 * `pokazTabele` does the common work: it checks that a company is open, filters, places the cursor
 * and runs the form given as its template argument.
 */
#include "income_tax/polecenia_pit4.h"

#include "app/aMKsiega.h"
#include "app/polecenie.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/stan.h"
#include "income_tax/d4_gDekl.h"
#include "income_tax/d8A_gPit.h"
#include "platform/forms/table_guard.h"

namespace {

// The declaration table's filter, on for the command and cleared when it ends.
struct FiltrDekPit4 {
  // Uses `BazyLista` at once, so it may be made only after the pointer was checked.
  explicit FiltrDekPit4(const std::string& filtr) {
    BazyLista->bDekPit4.setFilter(filtr);
    BazyLista->bDekPit4.setFiltered(true);
  }
  ~FiltrDekPit4() {
    BazyLista->bDekPit4.setFiltered(false);
    BazyLista->bDekPit4.setFilter({});
  }
};

std::string bladOtwarcia(db::Table& t) {
  return "Błąd otwarcia:  " + ui::tableFileName(t) + "   Powtórz za chwilę  ...";
}

template <class F>
void pokazTabele(const std::string& filtr, const std::string& blad, db::Table& zgloszona) {
  if (!BazyLista || !BazyKsiega || !MKsiega().czyFirmaOtwarta) return;
  // Lives until the end of the function and so keeps the filter on for as long as the form is
  // shown.
  const FiltrDekPit4 f(filtr);
  Polecenie p = Polecenie::zKomunikatem(blad);
  // One text serves all three tables, so it carries the file name of `zgloszona` for each of them.
  const std::string b = bladOtwarcia(zgloszona);
  p.tabele = {{&BazyKsiega->bKodSwiat, b},
              {&BazyKsiega->bKonfigDruki, b},
              {&BazyLista->bDekPit4, b}};
  wykonajPolecenie(p, [] {
    // The cursor is placed before the form is built, so the window starts on the last row of the
    // filtered table.
    if (!BazyLista->bDekPit4.isEmpty()) BazyLista->bDekPit4.last();
    F form;
    return form.showModal();
  });
}

}  // namespace

// The filter takes in every row not marked PIT8AR, so the monthly rows and the annual row appear
// together.
void mDeklaracjaPIT4Click() {
  pokazTabele<TTabela_DekPit4>("SymbolDruk<>'PIT8AR'", "Błąd w przygotowaniu tabeli \"PIT-4\"",
                               BazyKsiega->bKonfigDruki);
}

void mDeklaracjaPIT8ARClick() {
  pokazTabele<TDeklaracja_PIT8AR_Tabela>("SymbolDruk='PIT8AR'",
                                         "Błąd w przygotowaniu tabeli \"PIT8AR\"",
                                         BazyLista->bDekPit4);
}

void podlaczPoleceniaPit4(TMKsiega& okno) {
  okno.ustawPolecenie(
      TMKsiega::Sciezka{"mInformacjaDeklaracje",
                        "PIT-4,  PIT-4R  Deklaracja na zaliczkę na podatek dochodowy "},
      [](int) { mDeklaracjaPIT4Click(); });
  okno.ustawPolecenie(
      TMKsiega::Sciezka{"mPlace", "PIT-&8AR   Deklaracja roczna o zryczałtowanym podatku "},
      [](int) { mDeklaracjaPIT8ARClick(); });
}
