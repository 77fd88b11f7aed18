/*
 * Builds the grid over a table of interest rates, its edit form and the way into the calculator.
 * The same classes serve different tables, because the data source, texts and calculator kind all
 * come from OpisStopProcentowych. The calculator is reached only after the rates have been read
 * and their order checked.
 */
#include "app/stopy_procentowe.h"

#include "app/oK_iKalk.h"
#include "app/odsetki.h"
#include "data/stan.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

core::Date ostatniDzienStop() {
  return core::Date::fromYmd(2030, 12, 31);
}

TEdycja_StopProcentowych::TEdycja_StopProcentowych(db::DataSource* zrodlo, const std::string& tytul)
    : ui::EditForm(tytul) {
  DBEdit1 = addDate(" Ostatni dzień obowiązywania wprowadzonego procentu odsetek :", zrodlo,
                    "DATAODDNIA");
  DBEdit2 = addEdit(" Procent odsetek w stosunku rocznym : ", zrodlo, "PROODSETEK", 6);
  setFirstFocus(DBEdit1->edit());
}

bool TEdycja_StopProcentowych::validate() {
  // Blank or unreadable text counts as 0, so it is refused together with zero and negative rates.
  return core::strToFloatDef(core::trim(ui::ss(DBEdit2->text())), 0) > 0;
}

TTabela_StopProcentowych::TTabela_StopProcentowych(const OpisStopProcentowych& opis)
    : ui::GridForm([&opis] {
        ui::GridFormDescription d;
        d.caption = opis.tytulTabeli;
        d.source = opis.zrodlo;
        d.columns = {{"DATAODDNIA", "Do kiedy obowiązuje", 160},
                     {"PROODSETEK", "Wysokość odsetek [%]", 160}};
        d.searchKind = ui::SearchKind::None;
        d.fullWorkArea = false;
        return d;
      }()),
      opis_(opis) {
  resize(560, 480);
  ui::EditFlow nowy;
  // The source pointer and the title are captured by value, since the factory is used after the
  // constructor's argument may be gone.
  nowy.makeForm = [z = opis.zrodlo, t = opis.tytulEdycji] {
    return std::make_unique<TEdycja_StopProcentowych>(z, t);
  };
  nowy.fillNewRow = [](db::DataSet& t) {
    t.fieldByName("DATAODDNIA").setAsDate(ostatniDzienStop());
  };
  ui::EditFlow popraw;
  popraw.makeForm = nowy.makeForm;
  addCommand(
      "KlawOblicz", "Kalkulator", ui::icons::kCalendar, [this] { KlawObliczClick(); }, 0, false)
      ->setToolTip(ui::qs(opis.podpowiedzKalkulatora));
  addNewCommand(nowy, "&Nowy")->setToolTip(ui::qs("  Wprowadzanie nowej pozycji do tabeli  "));
  addEditCommand(popraw, "&Popraw")->setToolTip(ui::qs(opis.podpowiedzPoprawiania));
  addDeleteCommand([](db::DataSet&) {
    return std::string("Czy usunąć bieżący rekord?");
  })->setToolTip(ui::qs("  Usunięcie pozycji zaznaczonej w tabeli  "));
  addExitCommand()->setToolTip(
      ui::qs("  Wyjście do planszy głównej programu  -  klawisz [ Esc ]  "));
}

void TTabela_StopProcentowych::formActivate() {
  ui::GridForm::formActivate();
  db::DataSet& t = dataSet();
  if (t.active()) t.last();
}

void TTabela_StopProcentowych::KlawObliczClick() {
  db::DataSet& t = dataSet();
  const auto stopy = wczytajStopy(t);
  // Makes the last row current before the calculator receives the same data set, whichever row was
  // selected.
  t.last();
  // The kind goes into the shared state before the calculator is constructed; it is not among the
  // constructor's arguments.
  MKsiega().parametrOkna = opis_.parametr;
  // Rates out of order stop here with a message, and the user stays in the grid to correct them.
  if (!stopyUporzadkowane(stopy)) {
    ui::info("Rekordy w tabeli stóp procentowych nie są uporządkowane wg daty! Popraw ...");
  } else {
    TKalkulatorOdsetek kalkulator(t, this);
    kalkulator.showModal();
  }
  grid()->setFocus();
}
