/*
 * Enters or corrects one classification group on the shared table's current row. The caller
 * presets the mode as the modal result; formShow sets a flag, and the first activation turns the
 * mode into an append or an edit. nowaKlasyfikacja wraps the form for new groups and finishes the
 * row itself.
 */
#include "assets/tK_eKart.h"

#include "assets/slowniki_srodkow.h"
#include "data/GBazySro.h"

TKlasyfikacjaSrodkowTrwalych_Edycja::TKlasyfikacjaSrodkowTrwalych_Edycja(QWidget* rodzic)
    : ui::EditForm(" Wprowadź informację o środku trwałym : ", rodzic) {
  db::DataSource* ds = &BazySrodki->dsSrTrKartoteka;
  addPage("  Podstawowe informacje o środku trwałym  ");
  DBEdit1 = addEdit(" Symbol grupy wg wykazu : ", ds, "Numer_KST", 20);
  DBEdit2 = addEdit(" Nazwa :", ds, "Nazwa_KST", 100);
  DBEdit3 = addEdit(" Roczna stawka amortyzacyjna w [%] : ", ds, "Stawka_KST", 6);
  DBEdit2->setMinimumWidth(DBEdit2->fontMetrics().horizontalAdvance(QString(60, 'n')));
  setEnterMovesFocus(true);
  setFirstFocus(DBEdit1);
  resize(720, 240);
}

// The flag limits this to the first activation after showing, so coming back from another window
// does not append a second row.
void TKlasyfikacjaSrodkowTrwalych_Edycja::formActivate() {
  if (pokazany_) {
    pokazany_ = false;
    // The preset mode is read before it is cleared, since the same value later carries the form's
    // result.
    const int tryb = modalResult();
    setModalResult(ui::mrNone);
    db::Table& t = BazySrodki->bSrTrKartoteka;
    if (tryb == 6) {
      t.append();
      t.fieldByName("Stawka_KST").setAsFloat(0);
    } else if (t.state() == db::DataSetState::Browse) {
      t.edit();
    }
  }
  ui::EditForm::formActivate();
}

bool TKlasyfikacjaSrodkowTrwalych_Edycja::validate() {
  switch (sprawdzKlasyfikacje(BazySrodki->bSrTrKartoteka)) {
    case BladKlasyfikacji::BrakSymbolu:
      return refuse("Brak  symbolu  grupy  środka  trwałego!  Wprowadź ...", DBEdit1);
    case BladKlasyfikacji::BrakNazwy:
      return refuse("Brak  nazwy  środka  trwałego!  Wprowadź ...", DBEdit2);
    case BladKlasyfikacji::BlednaStawka:
      // No field is named here, unlike for the symbol and the name.
      return refuse("Brak  stawki  amortyzacyjnej  lub  jest  błędna!  Sprawdź ...");
    case BladKlasyfikacji::Poprawny:
      break;
  }
  return true;
}

bool nowaKlasyfikacja() {
  db::Table& t = BazySrodki->bSrTrKartoteka;
  int wynik = ui::mrNone;
  try {
    TKlasyfikacjaSrodkowTrwalych_Edycja edycja;
    edycja.setModalResult(6);
    wynik = edycja.showModal();
    if (wynik == ui::mrOk && t.state() != db::DataSetState::Browse) {
      t.post();
      return true;
    }
  } catch (...) {
    // The pending row is dropped before the exception goes on, so the shared table is not left in
    // insert state, even when post itself failed.
    if (t.state() != db::DataSetState::Browse) t.cancel();
    throw;
  }
  if (t.state() != db::DataSetState::Browse) t.cancel();
  return false;
}
