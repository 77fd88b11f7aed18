#pragma once
// The pattern every menu command follows: nothing while no company is open, open the tables
// the function needs (exclusively where it rewrites them), create its form, show it modally,
// free it, post or cancel the record a settings form edits, and close the tables in every
// case. Failures end in the command's fixed message and the program goes on.
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/table_guard.h"

struct Polecenie {
  bool wymagaFirmy = true;
  // Opened in this order; the first that fails shows its message and ends the command.
  std::vector<ui::TableGuard::Entry> tabele;
  // Shown when the form cannot be created or shown: "Błąd w przygotowaniu tabeli \"...\"!".
  std::string bladPrzygotowania;
  // A single record the form edits: posted when the form returns OK, cancelled otherwise.
  std::vector<db::DataSet*> edytowaneRekordy;

  // A command over no tables with its preparation message.
  static Polecenie zKomunikatem(const std::string& blad, bool wymagaFirmy = true) {
    Polecenie p;
    p.bladPrzygotowania = blad;
    p.wymagaFirmy = wymagaFirmy;
    return p;
  }
};

// Runs the command; `formularz` creates the form, shows it modally and returns its result
// (the form is freed when it returns). Returns that result, or ui::mrNone when the command
// did not get as far as the form.
int wykonajPolecenie(const Polecenie& polecenie, const std::function<int()>& formularz);

// The usual `formularz`: a form of class F created, shown modally and freed.
template <class F, class... A>
std::function<int()> formularz(A... argumenty) {
  return [=] {
    F f(argumenty...);
    return f.showModal();
  };
}
