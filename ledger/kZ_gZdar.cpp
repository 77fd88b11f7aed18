/*
 * Builds the window in which typical entries are browsed, searched, added, changed and deleted,
 * all wired up in the constructor. A description function gives the base form its columns and
 * search, and two edit flows hand the work on a row to TEdycja_ZdarzenGospodarczych. BazyKsiega
 * must exist before the window is constructed, because the addresses of its tables and data source
 * are taken at that moment.
 */
#include "ledger/kZ_gZdar.h"

#include "data/GBazy.h"
#include "data/znaki.h"
#include "ledger/kZ_eZdar.h"
#include "ledger/kZ_sZdar.h"
#include "platform/forms/icons.h"

namespace {

ui::GridFormDescription opisZdarzen() {
  ui::GridFormDescription d;
  d.caption = " ::..  Tabela opisów zdarzeń gospodarczych  ..::";
  d.source = &BazyKsiega->dsZdarzenia;
  d.columns = kolumnyZdarzen("Opis zdarzenia gospodarczego");
  d.searchCaption = " Wprowadź fragment opisu zdarzenia :";
  d.searchFields = {"ZDARZENIE"};
  d.contains = zawieraTekst;
  d.fullWorkArea = false;
  return d;
}

// The edit form's three dictionaries, opened for it and closed after it.
std::vector<ui::TableGuard::Entry> slownikiZdarzenia() {
  return {
      {&BazyKsiega->bDokument,
       "Baza  danych  (z tabelą nazw dokumentów)  jest  niedostępna !    Powtórz za chwilę  ..."},
      {&BazyKsiega->bRejestr,
       "Baza  danych  (z tabelą nazw Rejestrów)  jest  niedostępna !    Powtórz za chwilę  ..."},
      {&BazyKsiega->bPomocVat,
       "Baza  danych  (z tabelą do rozliczenia Vat)  jest  niedostępna !    Powtórz za chwilę  "
       "..."}};
}

}  // namespace

TTabela_ZdarzenGospodarczych::TTabela_ZdarzenGospodarczych(QWidget* rodzic)
    : ui::GridForm(opisZdarzen(), rodzic) {
  DBGrid1 = grid();
  wzor = &pattern();
  ui::EditFlow nowy;
  nowy.makeForm = [] { return std::make_unique<TEdycja_ZdarzenGospodarczych>(); };
  nowy.tables = slownikiZdarzenia();
  nowy.presetResult = 6;
  // The edit form inserts or edits the row itself, choosing by the result preset on it, 6 or 7.
  nowy.formStartsRow = true;
  nowy.formFailureText = "Błąd: - wprowadzanie \"ZDARZENIA\"";
  // Copied after the form factory, dictionaries and row setting are filled in, so both flows share
  // them and differ just in preset result and failure text.
  ui::EditFlow popraw = nowy;
  popraw.presetResult = 7;
  popraw.formFailureText = "Błąd: - poprawianie \"ZDARZENIA\"";
  addNewCommand(nowy);
  addEditCommand(popraw);
  addDeleteCommand(
      [](db::DataSet& z) {
        return "Czy usunąć zdarzenie \"" + z.fieldByName("ZDARZENIE").asString() + "\" ?";
      },
      "Usuń", ui::mrNo);
  afterDelete = [](db::DataSet& z) { z.refresh(); };
  addExitCommand();
  clearSearchAfterEdit = true;
  DBGrid1->addKey(Qt::Key_Escape, [this] { setModalResult(ui::mrCancel); });
  resize(860, 600);
}
