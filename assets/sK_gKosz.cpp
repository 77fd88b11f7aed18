/*
 * Configures the shared table window `TabelaAut` for the running costs of one car. The description
 * passed to the base names the table, columns, editor and callbacks; the callbacks carry the date
 * from one new cost to the next through `dataNowegoWpisu`.
 */
#include "assets/sK_gKosz.h"

#include "assets/sK_eKosz.h"
#include "assets/sP_gPrze.h"
#include "data/GBazyAut.h"
#include "data/stan.h"

TTabelaAutoKoszty::TTabelaAutoKoszty(QWidget* rodzic)
    : TabelaAut(
          {.tytul = "Tabela kosztów eksploatacji",
           .tabela = &BazyAuto->bAutoKoszty,
           .zrodlo = &BazyAuto->dsAutoKoszty,
           .kolumny = {{"DATAWYJAZD", "Data wyjazdu", 90},
                       {"NRRACHUNEK", "Nr faktury (rachunku)", 160},
                       {"CELEWYJAZD", "Opis wydatku", 240},
                       {"WARTOSC", "Wartość", 100},
                       {"UWAGI", "Uwagi", 200},
                       {"AUTONUMER", "Rejestracja", 90}},
           .start = Start::Ostatni,
           .edycja =
               [] { return std::unique_ptr<ui::Form>(std::make_unique<TOknoEdycjiAutoKoszty>()); },
           .bladFormularza = {},
           .wypelnijNowy =
               [this](db::DataSet& k) {
                 // This callback and the next one use members that are initialised only after the
                 // base constructor returns, so the base may keep them but must not call them
                 // while it is being built.
                 k.fieldByName("DataWyjazd").setAsDate(core::Date::parse(dataNowegoWpisu));
               },
           .poZapisieNowego =
               [this](db::DataSet& k) {
                 // With the flag set, saving a cost of 15 March makes the next new one start on 15
                 // March. Without it, each new cost starts with the date set in the constructor.
                 if (przenosDate) dataNowegoWpisu = k.fieldByName("DataWyjazd").asDate().toString();
               },
           .tytulAktywny =
               [] {
                 return "Tabela kosztów eksploatacji dla pojazdu o numerze rejestracyjnym  " +
                        MKsiega().parametrOkna;
               }},
          rodzic) {
  dataNowegoWpisu = MKsiega().dataPodpowiadana.toString();
  przenosDate = przenoszenieDaty();
  resize(1016, 600);
}
