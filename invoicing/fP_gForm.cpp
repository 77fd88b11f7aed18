/*
 * Builds two dictionary windows, one for payment forms and one for the wording before the amount
 * to pay, from one shared template. Each grid passes its description to TabelaSlownika, and that
 * description carries a factory for the matching edit form. A grid and its edit form work on the
 * same data source of BazyFaktura, which the constructors dereference, so it must be set before
 * either is created.
 */
#include "invoicing/fP_gForm.h"

#include "data/GBazyFak.h"

namespace {

// A dictionary of one text: its grid, and the edit form F for a new or the current row.
template <class F>
TabelaSlownika::Opis opisSlownika(const std::string& tytul, db::Table& t, db::DataSource* zrodlo,
                                  const std::string& pole, const std::string& naglowek,
                                  const std::string& blad) {
  TabelaSlownika::Opis o;
  o.tytul = tytul;
  o.tabela = &t;
  o.zrodlo = zrodlo;
  o.kolumny = {{pole, naglowek, 300}};
  // The single column doubles as the symbol field, so `pole` must name a field of `t`.
  o.poleSymbolu = pole;
  o.bladUsuwaniaZNazwaPliku = true;
  o.bladFormularza = blad;
  o.formularzZaczynaWiersz = false;
  // Each call builds a new F without a parent, owned by the returned pointer, so F needs a default
  // constructor.
  o.edycja = [] { return std::unique_ptr<ui::Form>(std::make_unique<F>()); };
  return o;
}

}  // namespace

TFormaPlatnosci_Edycja::TFormaPlatnosci_Edycja(QWidget* parent)
    : EdycjaTekstuSlownika("  Sposób zapłaty faktury  ", &BazyFaktura->dsPlatnosci, "FPlatnosci",
                           parent) {}

TFormaPlatnosci_Tabela::TFormaPlatnosci_Tabela(QWidget* parent)
    : TabelaSlownika(opisSlownika<TFormaPlatnosci_Edycja>(
                         " ::..  Tabela form płatności za faktury  ..::", BazyFaktura->bPlatnosci,
                         &BazyFaktura->dsPlatnosci, "FPlatnosci", "Formy płatności",
                         "Błąd w przygotowaniu tabeli  \"Formy płatności\" !"),
                     parent) {}

TKwotaDoZaplaty_Edycja::TKwotaDoZaplaty_Edycja(QWidget* parent)
    : EdycjaTekstuSlownika("  Opis na fakturze \" Do zapłaty \"", &BazyFaktura->dsDoZaplaty,
                           "FDoZaplaty", parent) {}

TKwotaDoZaplaty_Tabela::TKwotaDoZaplaty_Tabela(QWidget* parent)
    : TabelaSlownika(opisSlownika<TKwotaDoZaplaty_Edycja>(
                         " ::..  Tabela ze wzorami opisu  \"Kwota do zapłaty\"  ..::",
                         BazyFaktura->bDoZaplaty, &BazyFaktura->dsDoZaplaty, "FDoZaplaty",
                         "Opis pola na fakturze", "Błąd w przygotowaniu tabeli  \"Do zapłaty\" !"),
                     parent) {}
