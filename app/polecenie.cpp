/*
 * Runs one menu command from its description: tables are opened, the form is shown, and edited
 * records are settled by its result.
 */
#include "app/polecenie.h"

#include "data/stan.h"
#include "platform/forms/messages.h"

int wykonajPolecenie(const Polecenie& polecenie, const std::function<int()>& formularz) {
  if (polecenie.wymagaFirmy && !MKsiega().czyFirmaOtwarta) return ui::mrNone;
  // Declared before the form runs, so the tables stay open until the records below are posted or
  // cancelled.
  ui::TableGuard tabele;
  for (const auto& t : polecenie.tabele)
    if (!tabele.open(*t.table, t.failureText, t.exclusive)) return ui::mrNone;
  int wynik = ui::mrNone;
  try {
    wynik = formularz();
  } catch (const std::exception& e) {
    ui::showFailure(e, polecenie.bladPrzygotowania);
    wynik = ui::mrNone;
  }
  for (db::DataSet* r : polecenie.edytowaneRekordy) {
    if (!r->active() || r->state() == db::DataSetState::Browse) continue;
    try {
      if (wynik == ui::mrOk)
        r->post();
      else
        r->cancel();
    } catch (const std::exception& e) {
      // A failed post is undone, so the record doesn't stay in edit state.
      r->cancel();
      ui::showFailure(e, ui::writeFailedText(ui::tableFileName(*r)));
    }
  }
  return wynik;
}
