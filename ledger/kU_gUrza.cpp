/*
 * Describes the grid of tax offices, fills the detail panel beside it and attaches the commands.
 * New and edit share one form but not one flow, since only a new office goes through
 * zapiszNowyUrzad before it is posted. Grid, panel and form read the same shared source, so they
 * all show the office the cursor is on.
 */
#include "ledger/kU_gUrza.h"

#include "data/GBazy.h"
#include "data/znaki.h"
#include "kits/kartoteki_formularze.h"
#include "ledger/kU_eUrza.h"
#include "ledger/kartoteki_firmy.h"
#include "platform/forms/icons.h"

namespace {

ui::GridFormDescription opisGUrza() {
  ui::GridFormDescription d;
  d.caption = " ::..  Tabela urzędów skarbowych  ..::";
  d.source = &BazyKsiega->dsUrzad;
  d.columns = {{"US_MIEJSCO", "Miejscowość", 150}, {"US_ULICA", "Ulica", 150},
               {"US_NRDOMU", "Nr domu", 60},       {"NRURZEDU", "Kod", 50},
               {"KOD_URZEDU", "Kod urzędu", 80},   {"US_NAZWA0", "Nazwa urzędu skarbowego", 300},
               {"US_TELEFON", "Telefon", 120},     {"US_UWAGI", "Notatki", 150}};
  d.searchCaption = " Wprowadź fragment nazwy lub adresu :";
  d.searchFields = {"US_MIEJSCO", "US_ULICA"};
  d.searchKind = ui::SearchKind::Contains;
  // The sought text comes first and the field's value second, and zawieraTekst decides the match
  // for both search fields.
  d.contains = [](const std::string& szukany, const std::string& wartosc) {
    return zawieraTekst(szukany, wartosc);
  };
  return d;
}

}  // namespace

TUrzadSkarbowy_Tabela::TUrzadSkarbowy_Tabela(QWidget* parent) : ui::GridForm(opisGUrza(), parent) {
  db::DataSource* ds = &BazyKsiega->dsUrzad;
  PanelSzczegolow panel(this);
  // Each inner list groups fields that belong together: the name, then postal code with town, then
  // street with house and flat number.
  panel.dodaj(
      "Pełna nazwa urzędu skarbowego", ds,
      {{"US_NAZWA0"}, {"US_KODPOCZ", "US_MIEJSCO"}, {"US_ULICA", "US_NRDOMU", "US_NRMIESZ"}});
  panel.dodaj("Telefon ", ds, {{"US_TELEFON"}});
  panel.dodaj("Notatki ", ds, {{"US_UWAGI"}});
  panel.dodaj("Konto urzędu do wpłaty podatku dochodowego", ds,
              {{"USD_KONTO0", "USD_KONTO1", "USD_KONTO2"}});
  panel.dodaj("Konto urzędu do wpłaty podatku VAT", ds,
              {{"USV_KONTO0", "USV_KONTO1", "USV_KONTO2"}});
  panel.zakoncz();
  // The builder is local to the constructor; the form goes on using only the widget it made.
  setDetailPanel(panel.widget());

  addCommand("KlawPokaz", "Pokaż", ui::icons::kView, [] {})->setEnabled(false);
  ui::EditFlow nowy;
  nowy.makeForm = [] { return std::make_unique<TUrzadSkarbowy_Edycja>(); };
  nowy.formFailureText = "Błąd: - wprowadzanie \"URZĘDY\"";
  // The number is taken when the office is written, so two workstations never share one.
  nowy.beforePost = [](db::DataSet&) { zapiszNowyUrzad(BazyKsiega->bUrzad); };
  addNewCommand(nowy);
  ui::EditFlow popraw;
  // The edit flow borrows just the form maker. It sets no beforePost, because an existing office
  // must keep the number it was given when first written.
  popraw.makeForm = nowy.makeForm;
  popraw.formFailureText = "Błąd: - poprawianie \"URZĘDY\"";
  addEditCommand(popraw);
  addDeleteCommand(
      [](db::DataSet& t) {
        // The town is read from the row when the question is put, so the text names the office
        // about to be deleted.
        return "Czy usunąć urząd skarbowy \"" + t.fieldByName("US_MIEJSCO").asString() + "\" ?";
      },
      "Usuń", ui::mrNo);
  addExitCommand();
}
