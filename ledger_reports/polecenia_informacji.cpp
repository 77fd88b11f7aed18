#include "ledger_reports/polecenia_informacji.h"

#include <memory>

#include "app/aMKsiega.h"
#include "app/polecenie.h"
#include "data/GBazy.h"
#include "data/stan.h"
#include "ledger_reports/eM_iMies.h"
#include "platform/forms/main_window_parts.h"

namespace {

// Creates the form F while the main window's progress group is shown (the form computes while
// it is built), hides the group again, shows the form and frees it.
template <class F, class... A>
int zPostepem(TMKsiega& okno, A&&... argumenty) {
  okno.czyWidocznyProgressBar(true);
  std::unique_ptr<F> f;
  try {
    f = std::make_unique<F>(
        [&okno](int n) { okno.ProgressBar0->setMaximum(n); },
        [&okno](int n) { okno.ProgressBar0->setPosition(n); }, std::forward<A>(argumenty)...);
  } catch (...) {
    okno.czyWidocznyProgressBar(false);
    throw;
  }
  okno.czyWidocznyProgressBar(false);
  return f->showModal();
}

}  // namespace

void MInformacjaClick(TMKsiega& okno) {
  wykonajPolecenie(
      Polecenie::zKomunikatem("Błąd w przygotowaniu tabeli \"Informacja miesięczna\"!"),
      [&okno] { return zPostepem<TBazaMiesiac_Informacja>(okno); });
}

void podlaczPoleceniaInformacji(TMKsiega& okno) {
  using S = TMKsiega::Sciezka;
  okno.ustawPolecenie(S{"MRejestracja", "Informacja  &miesięczna o sprzedaży, zakupach, dochodzie"},
                      [&okno](int) { MInformacjaClick(okno); });
}
