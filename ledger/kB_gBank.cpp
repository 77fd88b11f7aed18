/*
 * Lists the company's bank accounts in a grid with a detail panel and starts the edit form for new
 * and changed rows. The grid passes the mode to the form as a preset modal result, and the form,
 * not the grid, appends the row or puts it into edit state.
 */
#include "ledger/kB_gBank.h"

#include "data/GBazy.h"
#include "kits/kartoteki_formularze.h"
#include "ledger/kB_eBank.h"

namespace {

ui::GridFormDescription opis() {
  ui::GridFormDescription d;
  d.caption = " ::..  Tabela kont bankowych używanych przez firmę  ..::";
  d.source = &BazyKsiega->dsBazaBank;
  d.columns = {{"NAZWABANKU", "Nazwa banku", 260},
               {"KONTO0", "", 50},
               {"KONTO1", "", 80},
               {"KONTO2", "", 200},
               {"TYP_DOWODU", " Kod", 60},
               {"DLUZNIK1", "Właściciel rachunku bankowego", 220},
               {"DLUZNIK2", "", 200}};
  d.searchKind = ui::SearchKind::None;
  return d;
}

// tryb has to be 6 or 7, the two values the form acts on: edycja(6, ...) leads to t.append()
// there, edycja(7, ...) to t.edit(). formStartsRow has to agree with that division of work.
ui::EditFlow edycja(int tryb, const char* bladFormularza) {
  ui::EditFlow f;
  f.makeForm = [] { return std::make_unique<TFirmoweKontaBankowe_Edycja>(); };
  f.presetResult = tryb;
  f.formStartsRow = true;
  f.formFailureText = bladFormularza;
  return f;
}

}  // namespace

TFirmoweKontaBankowe_Tabela::TFirmoweKontaBankowe_Tabela(QWidget* parent)
    : ui::GridForm(opis(), parent) {
  db::DataSource* ds = &BazyKsiega->dsBazaBank;
  PanelSzczegolow panel(this);
  // Each inner list is a group of fields: the holder has four groups of one field, the account
  // number below has one group of three.
  panel.dodaj("Właściciel rachunku bankowego", ds,
              {{"DLUZNIK1"}, {"DLUZNIK2"}, {"DLUZNIK3"}, {"DLUZNIK4"}});
  panel.dodaj("Bank", ds, {{"NAZWABANKU"}});
  panel.dodaj("Numer konta bankowego", ds, {{"KONTO0", "KONTO1", "KONTO2"}});
  panel.dodaj("Kod ", ds, {{"TYP_DOWODU"}});
  panel.zakoncz();
  setDetailPanel(panel.widget());
  addNewCommand(edycja(6, "Błąd: - wprowadzanie \"BANK\""));
  addEditCommand(edycja(7, "Błąd: - poprawianie \"BANK\""));
  addDeleteCommand(
      [](db::DataSet& t) {
        return "Czy usunąć rachunek \"" + t.fieldByName("NAZWABANKU").asString() + "\" ?";
      },
      "Usuń", ui::mrNo);
  addExitCommand();
}
