/*
 * Runs the grid of one additional payroll list, on which rows are added person by person,
 * corrected, looked at or given new dates. The commands, the side panel and the editor share the
 * current row of BazyLista->bListaPlac. Adding and correcting first put that table into insert or
 * edit state, then edytuj shows the editor and ends the state with a post or a cancel.
 * MKsiega().parametrOkna carries the list's number and name: formActivate refreshes it from the
 * table, and KlawNowyClick builds new rows from it.
 */
#include "payroll/pL_gDoda.h"

#include <QLabel>

#include "data/GBazyLis.h"
#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/znaki.h"
#include "payroll/listy_dodatkowe.h"
#include "payroll/pL_eDoda.h"
#include "payroll/pL_gList.h"
#include "personnel/lP_sPrac.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_guard.h"

using ui::qs;
using ui::ss;

namespace {

const std::string kBladPlatnika =
    "Baza  danych  (z informacjami o Płatniku składek)  jest  niedostępna!    Powtórz  operację  "
    "za  chwilę  ...";

db::Table& listaGDoda() {
  return BazyLista->bListaPlac;
}

// Shows the editor over the row in edit or insert state; mrOk posts, anything else cancels.
void edytuj(QWidget* rodzic, bool zatwierdzWlaczony) {
  db::Table& t = listaGDoda();
  // The editor is built inside the try as well, so a failure in its constructor also ends the
  // pending insert or edit.
  try {
    TEdycja_Dodatkowej_ListyPlac e(rodzic);
    e.KlawDobrze->setEnabled(zatwierdzWlaczony);
    if (e.showModal() == ui::mrOk)
      t.post();
    else
      t.cancel();
  } catch (const db::Error& e) {
    // The state is tested because the failure may come when the row is no longer being edited. The
    // cancel comes before the message, so no half-edited row waits behind it.
    if (t.state() != db::DataSetState::Browse) t.cancel();
    ui::showRowError(e, t);
  } catch (const std::exception& e) {
    // A new row never stays half filled in the table.
    if (t.state() != db::DataSetState::Browse) t.cancel();
    ui::error(ui::failureText(e, kBladPlatnika));
  }
  // Reached after a post, a cancel and both handled failures, so the grid shows what the table
  // really holds.
  t.refresh();
}

}  // namespace

// The caption is left empty here because formActivate composes it from the list's number, name,
// kind and month.
TTabela_Dodatkowej_ListyPlac::TTabela_Dodatkowej_ListyPlac(int tag, QWidget* rodzic)
    : ui::GridForm(opisSiatkiListy(""), rodzic), tag_(tag) {
  Tag = tag;
  setDetailPanel(panelWierszaListy(&BazyLista->dsListaPlac, this));
  addCommand("KlawPokaz", "- Pokaż", "document-preview", [this] { KlawPokazClick(); });
  addCommand(
      "KlawNowy", "- Nowy", "document-new", [this] { KlawNowyClick(); }, Qt::Key_F4, false);
  addCommand(
      "KlawPopraw", "- Popraw", "document-edit", [this] { KlawPoprawClick(); }, Qt::Key_F5);
  addDeleteCommand([](db::DataSet&) { return std::string("Czy usunąć bieżący rekord?"); });
  afterDelete = [](db::DataSet& t) { t.refresh(); };
  addCommand("KlawZmienLista", "zmień daty i nazwę", "view-calendar",
             [this] { KlawZmienListaClick(); });
  addExitCommand();
  grid()->addKey(Qt::Key_Escape, [this] { setModalResult(ui::mrCancel); });

  PanelDat =
      new BelkaDatListy(*this, {.napisWyplaty = "Wprowadź datę wypłaty listy płac :",
                                .napisPodatku = "Wprowadź datę wpłaty podat. dochod.:",
                                .napisNazwy = "Wprowadź nazwę listy płac : ",
                                .zmien = [](core::Date W, core::Date T, const std::string& nazwa) {
                                  // A db::Error is shown here and goes no further, so
                                  // BelkaDatListy::zatwierdz still closes the bar after it.
                                  try {
                                    zmienDatyINazweListy(listaGDoda(), W, T, nazwa);
                                  } catch (const db::Error& e) {
                                    ui::showRowError(e, listaGDoda());
                                  }
                                }});
  MaskEdit1 = PanelDat->MaskEdit1;
  MaskEdit2 = PanelDat->MaskEdit2;
  Edit1 = PanelDat->Edit1;
}

void TTabela_Dodatkowej_ListyPlac::formActivate() {
  StanProgramu& s = MKsiega();
  db::Table& t = listaGDoda();
  // Characters 0 to 2 of parametrOkna are the list's number and the rest is its name. With rows
  // present the name is taken from the current row: "007Premia" becomes "007Nagroda" once the list
  // has been renamed to "Nagroda". An empty list keeps the name it was opened with.
  if (t.active() && !t.isEmpty())
    s.parametrOkna =
        s.parametrOkna.substr(0, 3) + core::trim(t.fieldByName("LpNrReczny").asString());
  const std::string N = s.parametrOkna.substr(0, 3);
  // The length test guards substr(3), which throws on a text shorter than three characters.
  const std::string S = s.parametrOkna.size() > 3 ? core::left(s.parametrOkna.substr(3), 20) : "";
  const std::string C = nazwaMiesiaca(2, s.okresRoboczy);
  // Each variant starts with the quotation mark that closes the name, since the title opens it
  // just before S.
  const std::string rodzaj = tag_ == 1   ? "\" (dla osób zarządzających)  za miesiąc  "
                             : tag_ == 2 ? "\" (zryczałtowany podatek dochodowy) za miesiąc  "
                                         : "\"   za miesiąc  ";
  setWindowTitle(qs(" ::..  Dodatkowa lista płac  nr " + N + " \"" + S + rodzaj + C + "  ..::"));
  ui::GridForm::formActivate();
}

bool TTabela_Dodatkowej_ListyPlac::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  // The bar sees the key first; only what it does not use goes on to the grid form.
  return PanelDat->klawisz(obiekt, zdarzenie) || ui::GridForm::eventFilter(obiekt, zdarzenie);
}

// Adds a row in three steps: a person is picked, the row is built from person, payer and period,
// and the editor opens over it. Leaving at the first step touches no payroll data.
void TTabela_Dodatkowej_ListyPlac::KlawNowyClick() {
  StanProgramu& s = MKsiega();
  db::Table& biorcy = BazyLista->bBiorca;
  ui::TableGuard osoby({{&biorcy,
                         "Baza  danych  (z informacjami o pracownikach)  jest  niedostępna!    "
                         "Powtórz  operację  za  chwilę  ..."}});
  if (!osoby) return;
  Rekord osoba;
  {
    TSzukaj_Pracownikow wybor(this);
    wybor.RadioGroup1Tag = tag_ == 0 ? 3 : 5;
    const int wynik = wybor.showModal();
    if (wynik != ui::mrOk && wynik != ui::mrYes) {
      biorcy.setFiltered(false);
      return;
    }
    // The person is copied while the picked row is still current; only then is the filter on the
    // table switched off.
    osoba = Rekord::zBiezacego(biorcy);
  }
  biorcy.setFiltered(false);
  db::Table& t = listaGDoda();
  ui::TableGuard dawca({{&BazyLista->bDawca, kBladPlatnika}});
  if (!dawca) return;
  try {
    BazyLista->bDawca.first();
    const Rekord d = Rekord::zBiezacego(BazyLista->bDawca);
    // The whole row is computed before append, so a failure here finds the table still browsing
    // and there is nothing to cancel.
    const Rekord w =
        nowyWierszDodatkowy(rodzajListyDodatkowej(tag_), s.parametrOkna, s.okresRoboczy,
                            dataWyplatyDodatkowej(s.dataPodpowiadana, s.okresRoboczy), osoba, d,
                            dodajUkosnik(t.folder()));
    t.append();
    w.zapisz(t);
  } catch (const std::exception& e) {
    if (t.state() != db::DataSetState::Browse) t.cancel();
    ui::error(ui::failureText(e, kBladPlatnika));
    return;
  }
  // The confirm button starts disabled for a new row, whereas KlawPoprawClick passes true.
  edytuj(this, false);
  grid()->setFocus();
}

void TTabela_Dodatkowej_ListyPlac::KlawPoprawClick() {
  db::Table& t = listaGDoda();
  if (t.isEmpty()) return;
  ui::TableGuard dawca({{&BazyLista->bDawca, kBladPlatnika}});
  if (!dawca) return;
  try {
    // If the row cannot be put into edit state, the error is shown and the editor is not opened.
    t.edit();
  } catch (const db::Error& e) {
    ui::showRowError(e, t);
    return;
  }
  edytuj(this, true);
  grid()->setFocus();
}

// The row stays in browse state here, so the editor needs no post, cancel or refresh after it
// closes.
void TTabela_Dodatkowej_ListyPlac::KlawPokazClick() {
  if (listaGDoda().isEmpty()) return;
  ui::TableGuard dawca({{&BazyLista->bDawca, kBladPlatnika}});
  if (!dawca) return;
  try {
    TEdycja_Dodatkowej_ListyPlac e(this);
    e.tylkoPokaz();
    e.showModal();
  } catch (const std::exception& e) {
    ui::error(ui::failureText(e, kBladPlatnika));
  }
  grid()->setFocus();
}

void TTabela_Dodatkowej_ListyPlac::KlawZmienListaClick() {
  PanelDat->pokaz(listaGDoda());
}
