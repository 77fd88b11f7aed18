/*
 * Shows and extends the trip list of one car. The constructor hands TabelaAut the columns, the
 * editor factory and the callbacks for a new row; those callbacks share `dataNowegoWpisu` and
 * `przenosDate`, which are seeded from the program state and KONFIG. The repeat button leaves the
 * copying to powtorzPrzejazd and then reloads the table.
 */
#include "assets/sP_gPrze.h"

#include <QPushButton>

#include "assets/sP_ePrze.h"
#include "assets/samochody.h"
#include "data/GBazy.h"
#include "data/GBazyAut.h"
#include "data/stan.h"
#include "platform/core/text.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_guard.h"

// Only the first row of KONFIG counts, and the comparison is exact after trimming, so "p" gives
// false. A KONFIG that cannot be opened also gives false, and dates are then not carried over.
bool przenoszenieDaty() {
  db::Table& konfig = BazyKsiega->bKonfig;
  ui::TableGuard tabele;
  if (!tabele.open(konfig)) return false;
  konfig.first();
  return core::trim(konfig.fieldByName("USTAW_DATE").asString()) == "P";
}

TTabelaAutoPrzejazdy::TTabelaAutoPrzejazdy(QWidget* rodzic)
    : TabelaAut(
          {.tytul = "Tabela przejazdów",
           .tabela = &BazyAuto->bAutoPrzejazdy,
           .zrodlo = &BazyAuto->dsAutoPrzejazdy,
           .kolumny = {{"DATAWYJAZD", "Data", 90},
                       {"TRASA", "Trasa przejazdu ", 300},
                       {"CELEWYJAZD", "Cel wyjazdu", 200},
                       {"KILOMETRY", "[ km ]", 80},
                       {"STAWKARYCZ", "Stawka", 70},
                       {"WARTOSC", "Wartość", 90},
                       {"UWAGI", "Uwagi", 160},
                       {"AUTONUMER", "Rejestracja", 90}},
           .start = Start::Ostatni,
           .edycja =
               [] {
                 return std::unique_ptr<ui::Form>(std::make_unique<TOknoEdycjiAutoPrzejazdy>());
               },
           .bladFormularza = {},
           .wypelnijNowy =
               [this](db::DataSet& p) {
                 p.fieldByName("DataWyjazd").setAsDate(core::Date::parse(dataNowegoWpisu));
               },
           .poZapisieNowego =
               [this](db::DataSet& p) {
                 // With "P" set, a new trip saved with 5 March makes 5 March the date offered for
                 // the next one; otherwise the date set in the constructor stays.
                 if (przenosDate) dataNowegoWpisu = p.fieldByName("DataWyjazd").asDate().toString();
               },
           .tytulAktywny =
               [] {
                 return "Tabela przejazdów dla pojazdu o numerze rejestracyjnym  " +
                        MKsiega().parametrOkna;
               }},
          rodzic) {
  // The lambdas above read these two members through `this` when they run, so they must not be
  // called before this point.
  dataNowegoWpisu = MKsiega().dataPodpowiadana.toString();
  przenosDate = przenoszenieDaty();
  addCommand("KlawPowtorz", "Powtórz", ui::icons::kNew, [this] { KlawPowtorzClick(); })
      ->setToolTip(ui::qs("  Dopisanie nowego przejazdu, na podstawie pozycji zaznaczonej w "
                          "tabeli  ( ze zmianą daty o jeden dzień )   "));
  resize(1016, 600);
}

void TTabelaAutoPrzejazdy::KlawPowtorzClick() {
  db::Table& p = BazyAuto->bAutoPrzejazdy;
  if (p.isEmpty()) return;
  try {
    if (!powtorzPrzejazd(p, MKsiega().okresRoboczy.yearText())) {
      // On refusal nothing was appended, so the cursor is still on the source trip and the refused
      // date can be computed again: 31 December gives 1 January of the next year.
      ui::info(powtorzenieSpozaRoku(p.fieldByName("DataWyjazd").asDate().addDays(1),
                                    MKsiega().okresRoboczy.yearText()));
      DBGrid1->setFocus();
      return;
    }
    // The copy is the current row here; its bookmark is taken before the refresh so that the
    // cursor can return to it afterwards.
    const db::Bookmark wiersz = p.bookmark();
    p.refresh();
    p.gotoBookmark(wiersz);
  } catch (const db::Error& e) {
    ui::showRowError(e, p);
  }
  DBGrid1->setFocus();
}
