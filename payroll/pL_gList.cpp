/*
 * Shows the month's basic payroll list and supplies the parts that other list grids reuse: the
 * grid description, the side panel and the bar of dates. The correcting commands check the payer
 * table and the tax scale, put the current row of BazyLista->bListaPlac into edit state and hand
 * it to edytuj, which saves or cancels it. The bar works separately: the form passes it the keys
 * of its boxes, and on confirmation it calls the function the form gave it, which writes the dates
 * to the list.
 */
#include "payroll/pL_gList.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <algorithm>

#include "app/xK_sKale.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/otwarta_tabela.h"
#include "data/podatek_wg_skali.h"
#include "data/pomocnicze.h"
#include "data/tworzenie_place.h"
#include "data/znaki.h"
#include "payroll/pL_eList.h"
#include "payroll/poprawianie_listy.h"
#include "payroll/tabele_listy_plac.h"
#include "payroll/tworzenie_listy.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_guard.h"

using ui::qs;
using ui::ss;

namespace {

db::Table& listaGList() {
  return BazyLista->bListaPlac;
}

// Looks through the tax scale table row by row for the year. The comparison is between texts, so
// the caller must give the year as the field holds it, in four digits; rokWyplaty does that.
bool jestRokSkali(const std::string& rok) {
  OtwartaTabela p(BazyKsiega->bDochodowy);
  for (p->first(); !p->eof(); p->next())
    if (core::trim(p->fieldByName("ROK").asString()) == rok) return true;
  return false;
}

// The year comes from the payout date, not from the month worked. A December 2024 list paid on 10
// January 2025 gives "2025", and so needs the scale of 2025.
std::string rokWyplaty() {
  return liczbaZZerami(listaGList().fieldByName("DataWypla").asDate().year(), 4);
}

// A captioned box of the bar: `dlugosc` characters (10 a date, 100 pixels wide, otherwise 180),
// its keys seen by `filtr`; with `kalendarz`, a "..." button beside it opens the calendar at the
// box's date (today when it holds none) and writes the date chosen.
QLineEdit* poleBelki(QWidget* panel, QBoxLayout* rzad, QObject* filtr, const std::string& tytul,
                     int dlugosc, bool kalendarz) {
  rzad->addWidget(new QLabel(qs(tytul), panel));
  auto* e = new QLineEdit(panel);
  e->setMaxLength(dlugosc);
  e->setFixedWidth(dlugosc == 10 ? 100 : 180);
  // The filter is the grid form, not the bar, so keys reach klawisz only through the form's
  // eventFilter.
  e->installEventFilter(filtr);
  rzad->addWidget(e);
  if (kalendarz) {
    auto* b = new QToolButton(panel);
    b->setText("...");
    b->setToolTip(qs("Kalendarz"));
    // The panel is the connection's context and the parent of the box, so the handler cannot run
    // after the captured pointers have gone.
    QObject::connect(b, &QToolButton::clicked, panel, [panel, e] {
      core::Date od, wybrana;
      try {
        od = core::Date::parse(core::trim(ss(e->text())));
      } catch (const std::exception&) {
        // Sound fallback: a date not yet whole opens the calendar on today.
        od = core::Date::today();
      }
      // Only the text of the box changes here; the list is written when the bar is confirmed.
      // Leaving the calendar in another way keeps the text as it was.
      if (pokazKalendarz(od, wybrana, panel->window()) == ui::mrOk)
        e->setText(qs(wybrana.toString()));
      // The focus returns to the box in both cases, because the bar's Enter and Esc work only from
      // its boxes.
      e->setFocus();
    });
    rzad->addWidget(b);
  }
  return e;
}

}  // namespace

ui::GridFormDescription opisSiatkiListy(const std::string& tytul) {
  ui::GridFormDescription d;
  d.caption = tytul;
  d.source = &BazyLista->dsListaPlac;
  d.columns = kolumnyListyPlac();
  d.searchCaption = " Wprowadź fragment nazwiska pracownika : ";
  d.searchFields = {"NAZWISKO", "NRPRACOWNI"};
  // A value also matches when it equals the typed text apart from outer blanks, so "17" finds a
  // number stored as "  17".
  d.contains = [](const std::string& tekst, const std::string& wartosc) {
    return zawieraTekst(tekst, wartosc) || core::trim(wartosc) == core::trim(tekst);
  };
  return d;
}

std::vector<ui::GridColumn> kolumnyListyPlac() {
  std::vector<ui::GridColumn> k = {
      {"NAZWISKO", "Nazwisko", 190},    {"PIERWSZEIM", "Imię ", 100},
      {"NRPRACOWNI", "Numer", 50},      {"KOMORKAORG", "Komórka", 60},
      {"KOD_STANOW", "Stanowisko", 70}, {"DATAWYPLA", "Data wypłaty", 85},
      {"LPTYPLISTY", "  ", 25},         {"LPNRSYSTEM", "nr listy", 55},
  };
  // The amounts are listed as pairs of field and caption and appended after the text columns, all
  // with width 0. The side panel has its own table of fields and captions, so an amount meant for
  // both places must be entered in both.
  const std::pair<const char*, const char*> kwoty[] = {
      {"LPKOSZTY", "Koszty u.przych."},    {"LPULGA", "Ulga podatkowa"},
      {"LISTA001M4", "Płaca podstawowa"},  {"LISTA002M4", "G.nadliczbowe"},
      {"LISTA003M4", "G.nadliczbowe"},     {"LISTA004M4", "Premia procentowa"},
      {"LISTA005M4", "Premia kwotowa"},    {"LISTA006M4", "Urlop"},
      {"LISTA007M4", "Dodatek ( 1 )"},     {"LISTA008M4", "Dodatek ( 2 )"},
      {"LISTA009M4", "Dodatek ( 3 )"},     {"LISTA010M4", "Dodatek ( 4 )"},
      {"LISTA011M4", "Dodatek ( 5 )"},     {"LISTA012M4", "Płaca BRUTTO"},
      {"UBEZP001M4", "Ub. emerytalne"},    {"UBEZP002M4", "Ub. rentowe"},
      {"UBEZP003M4", "Ub. chorobowe"},     {"ROZNE001M4", "Wyn.chorobowe"},
      {"ROZNE003M4", "Zas.chorobowy"},     {"ROZNE004M4", "Zas.macierzyński"},
      {"ROZNE005M4", "Dodatek 1,bez Zus"}, {"ROZNE006M4", "Dodatek 2,bez Zus"},
      {"ROZNE013M4", "Dodatek 3,bez Zus"}, {"ROZNE014M4", "Dodatek 4,bez Zus"},
      {"ROZNE007M4", "Składka zdrowotna"}, {"ROZNE008M4", "Podatek dochodowy"},
      {"ROZNE009M4", "Delegacja"},         {"ROZNE010M4", "Ekwiwalent"},
      {"ROZNE011M4", "Dodatek ( 1 )"},     {"ROZNE012M4", "Dodatek ( 2 )"},
      {"POTRO001M4", "Składnik ( 1 )"},    {"POTRO002M4", "Składnik ( 2 )"},
      {"POTRO003M4", "Składnik ( 3 )"},    {"POTRO004M4", "Składnik ( 4 )"},
      {"POTRO005M4", "Składnik ( 5 )"},    {"WYPLA001M4", "Wypłata gotówka"},
      {"WYPLA002M4", "Wypłata ROR"},       {"PRACODAWCA", "Koszt pracodawcy"},
  };
  for (const auto& [pole, tytul] : kwoty) k.push_back({pole, tytul, 0});
  return k;
}

// The boxes are built in the order in which Enter visits them, and pola_ keeps that order for
// klawisz. The body reads opis_ because the parameter has already been moved from.
BelkaDatListy::BelkaDatListy(ui::GridForm& formularz, Opis opis)
    : QWidget(&formularz), formularz_(formularz), opis_(std::move(opis)) {
  auto* rzad = new QHBoxLayout(this);
  MaskEdit1 = poleBelki(this, rzad, &formularz_, opis_.napisWyplaty, 10, true);
  MaskEdit2 = poleBelki(this, rzad, &formularz_, opis_.napisPodatku, 10, true);
  pola_ = {MaskEdit1, MaskEdit2};
  // Without a name caption Edit1 stays null, and pokaz and zatwierdz test it before use. The
  // second date is then the last box, where Enter confirms.
  if (!opis_.napisNazwy.empty()) {
    Edit1 = poleBelki(this, rzad, &formularz_, opis_.napisNazwy, 20, false);
    pola_.push_back(Edit1);
  }
  rzad->addStretch();
  formularz_.addBar(this);
  hide();
}

// The boxes are filled from the current row alone, though the confirmed dates are meant for the
// whole list.
void BelkaDatListy::pokaz(db::DataSet& t) {
  if (t.isEmpty()) return;
  MaskEdit1->setText(qs(t.fieldByName("DataWypla").asDate().toString()));
  MaskEdit2->setText(qs(t.fieldByName("DatPodatek").asDate().toString()));
  if (Edit1) Edit1->setText(qs(core::trim(t.fieldByName("LpNrReczny").asString())));
  // With the grid disabled the user cannot move to another row or start a grid key while the bar
  // is open. zamknij undoes this and brings the exit button back.
  formularz_.grid()->setEnabled(false);
  if (QPushButton* b = formularz_.command("KlawExit")) b->hide();
  show();
  MaskEdit1->setFocus();
}

// There are three outcomes. A missing date keeps the bar open for another try, a text that is no
// date closes it with nothing written, and two good dates go to zmien.
void BelkaDatListy::zatwierdz() {
  const std::string w = core::trim(ss(MaskEdit1->text())), p = core::trim(ss(MaskEdit2->text()));
  if (w.empty() || p.empty()) {
    // A list is never given a date that is none.
    ui::error("Wprowadź obie daty: wypłaty listy płac i wpłaty podatku dochodowego.");
    MaskEdit1->setFocus();
    return;
  }
  core::Date W, T;
  try {
    // Both texts are parsed before zmien is called, so a wrong tax date cannot leave the list with
    // only its payout date changed.
    W = core::Date::parse(w);
    T = core::Date::parse(p);
  } catch (const core::DateError&) {
    ui::error("Wprowadzony tekst  \"" + w + "\"  nie jest prawidłową datą!  Powtórz ...");
    zamknij();
    return;
  }
  // zmien shows its own failures, so the bar closes whether or not the change succeeded. The name
  // is an empty text when the bar has no name box.
  opis_.zmien(W, T, Edit1 ? ss(Edit1->text()) : std::string());
  zamknij();
}

void BelkaDatListy::zamknij() {
  hide();
  // The grid must be enabled before it is given the focus, since Qt ignores setFocus on a disabled
  // widget.
  formularz_.grid()->setEnabled(true);
  if (QPushButton* b = formularz_.command("KlawExit")) b->show();
  formularz_.grid()->setFocus();
}

// Decides by the box's place in pola_. With two boxes and escPrzechodzi, Esc in the first moves to
// the second and Esc there closes the bar. With three boxes and no escPrzechodzi, Esc in the first
// is not used here and goes on to the form.
bool BelkaDatListy::klawisz(QObject* obiekt, QEvent* zdarzenie) {
  // The type is tested first because the cast to QKeyEvent below is valid only for key events.
  if (zdarzenie->type() != QEvent::KeyPress) return false;
  const auto pole = std::find(pola_.begin(), pola_.end(), obiekt);
  if (pole == pola_.end()) return false;
  const int k = static_cast<QKeyEvent*>(zdarzenie)->key();
  const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;
  const bool ostatnie = pole + 1 == pola_.end();
  if (!ostatnie && (enter || (opis_.escPrzechodzi && k == Qt::Key_Escape))) {
    (*(pole + 1))->setFocus();
    return true;
  }
  // The last box has no next one, so Enter applies the dates instead of moving on.
  if (ostatnie && enter) {
    zatwierdz();
    return true;
  }
  if (ostatnie && k == Qt::Key_Escape) {
    zamknij();
    return true;
  }
  // Other keys are left unused, so that typing still reaches the box.
  return false;
}

// Builds a label and a bound box for each field, inside a scroll area because the list is longer
// than a usual window. The boxes follow the current row through the data source, so nothing has to
// refresh them by hand.
QWidget* panelWierszaListy(db::DataSource* zrodlo, QWidget* rodzic) {
  const std::pair<const char*, const char*> pola[] = {
      {"DATAWYPLA", "  Data wypłaty  "},
      {"LISTA001M4", "  Płaca podstawowa  "},
      {"LISTA002M4", "  Godziny nadliczbowe ( 1 )  "},
      {"LISTA003M4", "  Godziny nadliczbowe ( 2 )  "},
      {"LISTA004M4", "  Premia procentowa  "},
      {"LISTA005M4", "  Premia kwotowa  "},
      {"LISTA006M4", "  Urlop  "},
      {"LISTA007M4", "  Dodatek ( 1 )  "},
      {"LISTA008M4", "  Dodatek ( 2 )  "},
      {"LISTA009M4", "  Dodatek ( 3 )  "},
      {"LISTA010M4", "  Dodatek ( 4 )  "},
      {"LISTA011M4", "  Dodatek ( 5 )  "},
      {"LISTA012M4", "  Płaca BRUTTO  "},
      {"UBEZP001M4", "  Ubezpieczenie emerytalne  "},
      {"UBEZP002M4", "  Ubezpieczenie rentowe  "},
      {"UBEZP003M4", "  Ubezpieczenie chorobowe  "},
      {"ROZNE001M4", "  Wynagrodzenie chorobowe  "},
      {"ROZNE003M4", "  Zasiłek chorobowy  "},
      {"ROZNE004M4", "  Zasiłek macierzyński  "},
      {"ROZNE005M4", "  Dodatek ( 1 ) bez Zus  "},
      {"ROZNE006M4", "  Dodatek ( 2 ) bez Zus  "},
      {"ROZNE013M4", "  Dodatek ( 3 ) bez Zus  "},
      {"ROZNE014M4", "  Dodatek ( 4 ) bez Zus  "},
      {"ROZNE007M4", "  Ubezpieczenie zdrowotne  "},
      {"ROZNE008M4", "  Podatek dochodowy  "},
      {"ROZNE009M4", "  Delegacje  "},
      {"ROZNE010M4", "  Ekwiwalent  "},
      {"ROZNE011M4", " Dodatek ( 1 ) bez Zus, bez podatku  "},
      {"ROZNE012M4", " Dodatek ( 2 ) bez Zus, bez podatku  "},
      {"POTRO001M4", "  Składnik ( 1 )  "},
      {"POTRO002M4", "  Składnik ( 2 )  "},
      {"POTRO003M4", "  Składnik ( 3 )  "},
      {"POTRO004M4", "  Składnik ( 4 )  "},
      {"POTRO005M4", "  Składnik ( 5 )  "},
      {"WYPLA001M4", "  Wypłata w gotówce  "},
      {"WYPLA002M4", "  Wypłata ROR  "},
      {"PRACODAWCA", "  Koszt całkowity pracodawcy  "},
  };
  auto* przewijany = new QScrollArea(rodzic);
  przewijany->setWidgetResizable(true);
  przewijany->setFixedWidth(350);
  // The panel has a fixed width and its content is resized to fit, so only vertical scrolling is
  // needed.
  przewijany->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* wnetrze = new QWidget(przewijany);
  auto* siatka = new QGridLayout(wnetrze);
  siatka->setVerticalSpacing(1);
  for (const auto& [pole, podpowiedz] : pola) {
    // QGridLayout reports one row even when empty, so the first pair goes into row 1, which raises
    // the count to 2 and sends the next pair to row 2. The label and the box must both use this r,
    // as adding the label already changes the count.
    const int r = siatka->rowCount();
    auto* l = new QLabel(qs(core::trim(podpowiedz)), wnetrze);
    auto* e = new ui::DBEdit(wnetrze);
    e->bind(zrodlo, pole);
    e->setFieldReadOnly(true);
    e->setReadOnly(true);
    // Without focus the boxes are passed over by Tab and by clicks, and the keyboard stays with
    // the grid.
    e->setFocusPolicy(Qt::NoFocus);
    e->setFixedWidth(90);
    e->setAlignment(Qt::AlignRight);
    e->setToolTip(qs(podpowiedz));
    siatka->addWidget(l, r, 0);
    siatka->addWidget(e, r, 1);
  }
  // The empty row after the last pair takes up the spare height, which keeps the pairs together at
  // the top.
  siatka->setRowStretch(siatka->rowCount(), 1);
  przewijany->setWidget(wnetrze);
  return przewijany;
}

TListaPlac_Tabela::TListaPlac_Tabela(QWidget* rodzic)
    : ui::GridForm(opisSiatkiListy("Lista Płac"), rodzic) {
  setDetailPanel(panelWierszaListy(&BazyLista->dsListaPlac, this));
  addCommand("KlawPokaz", " -Pokaż", "document-preview", [this] { KlawPokazClick(); });
  addCommand(
      "KlawNowy", "-Pobierz i popraw", "view-refresh", [this] { KlawNowyClick(); }, Qt::Key_F4);
  addCommand(
      "KlawPopraw", "-Popraw", "document-edit", [this] { KlawPoprawClick(); }, Qt::Key_F5);
  addDeleteCommand([](db::DataSet& t) {
    return "Czy usunąć listę płac dla pracownika  \"" +
           core::trim(t.fieldByName("NAZWISKO").asString()) + "\" ?";
  });
  afterDelete = [](db::DataSet& t) { t.refresh(); };
  addCommand("KlawZmienLista", "zmień daty na liście płac", "view-calendar",
             [this] { KlawZmienListaClick(); });
  addExitCommand();
  // Esc on the grid closes the whole form. While the bar of dates is open the grid is disabled, so
  // Esc there belongs to the bar.
  grid()->addKey(Qt::Key_Escape, [this] { setModalResult(ui::mrCancel); });

  // No name caption is given, so the bar has two boxes and the name passed to zmien is unused.
  PanelDat = new BelkaDatListy(
      *this, {.napisWyplaty = "Wprowadź datę wypłaty listy płac :",
              .napisPodatku = "Wprowadź datę wpłaty pod.dochodow.:",
              .escPrzechodzi = true,
              .zmien = [](core::Date W, core::Date T, const std::string&) {
                try {
                  // The sickness benefit table is passed along with the list because the payout
                  // dates concern both. Whatever fails, one message is shown and the bar then
                  // closes.
                  zmienDatyListy(listaGList(), BazyLista->bZasilki, W, T);
                } catch (const std::exception&) {
                  ui::error(
                      "Błąd! Zmiana wypłaty listy nie została wprowadzona do bazy z zasiłkami "
                      "chorobowymi.");
                }
              }});
  MaskEdit1 = PanelDat->MaskEdit1;
  MaskEdit2 = PanelDat->MaskEdit2;
}

bool TListaPlac_Tabela::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  return PanelDat->klawisz(obiekt, zdarzenie) || ui::GridForm::eventFilter(obiekt, zdarzenie);
}

// The caller must already have put the row into edit state. This method ends that state on each
// path, so callers need no cancel of their own afterwards.
void TListaPlac_Tabela::edytuj(bool zatwierdzWlaczony) {
  db::Table& t = listaGList();
  try {
    TListaPlac_Edycja edytor(this);
    edytor.KlawDobrze->setEnabled(zatwierdzWlaczony);
    // The save is made inside the try, so its failure is handled like one in the editor: the row
    // is cancelled if still being edited, and the error shown.
    if (edytor.showModal() == ui::mrOk)
      zapiszWierszListy(t, BazyLista->bZasilki);
    else
      t.cancel();
  } catch (const db::Error& e) {
    if (t.state() != db::DataSetState::Browse) t.cancel();
    ui::showRowError(e, t);
  } catch (const std::exception&) {
    // A failed editor leaves no row half edited behind.
    if (t.state() != db::DataSetState::Browse) t.cancel();
    ui::error("Błąd: - poprawianie \"LP\"");
  }
  // Read again after a save, a cancel or a failure, so that the grid does not keep showing
  // abandoned values.
  t.refresh();
}

// The checks run from the cheapest: a row exists, the payer table opens, and the tax scale has the
// year of the payout. The guard is a local of this method, so it lasts until the editor has
// closed.
void TListaPlac_Tabela::KlawPoprawClick() {
  db::Table& t = listaGList();
  if (t.isEmpty()) return;
  ui::TableGuard stoly({{&BazyLista->bDawca,
                         "Baza  danych  (z informacjami o Pracodwacy lub pod.dochodowym)  jest  "
                         "niedostępna!    Powtórz  operację  za  chwilę  ..."}});
  if (!stoly) return;
  try {
    if (!jestRokSkali(rokWyplaty())) {
      ui::error("Brak tabeli z podatkiem dochodowym !\n" + kGdzieSkalaPodatku);
      return;
    }
    // The edit state is entered last, so the refusals above leave the row in browse state with
    // nothing to cancel.
    t.edit();
  } catch (const db::Error& e) {
    ui::showRowError(e, t);
    return;
  } catch (const std::exception& e) {
    ui::error(ui::failureText(
        e,
        "Baza  danych  (z informacjami o Pracodwacy lub pod.dochodowym)  jest  niedostępna!    "
        "Powtórz  operację  za  chwilę  ..."));
    return;
  }
  edytuj(true);
  grid()->setFocus();
}

// Makes the same checks as KlawPoprawClick, then fetches the row's data again and opens the editor
// over the result. Nothing is posted before the user confirms, so leaving the editor in another
// way brings back the old row.
void TListaPlac_Tabela::KlawNowyClick() {
  db::Table& t = listaGList();
  if (t.isEmpty()) return;
  const std::string bladDawcy =
      "Błąd otwarcia:  " + BazyLista->bDawca.tableName() + "  Powtórz za chwilę  ...";
  ui::TableGuard stoly({{&BazyLista->bDawca, bladDawcy}});
  if (!stoly) return;
  try {
    if (!jestRokSkali(rokWyplaty())) {
      ui::error("Brak tabeli z podatkiem dochodowym !\n" + kGdzieSkalaPodatku);
      return;
    }
    t.edit();
  } catch (const db::Error& e) {
    ui::showRowError(e, t);
    return;
  } catch (const std::exception& e) {
    ui::error(ui::failureText(e, bladDawcy));
    return;
  }
  try {
    // The fetching works on a copy of the row. If it breaks off, zapisz is not reached and the row
    // in edit state keeps its former values.
    Rekord w = Rekord::zBiezacego(t);
    std::vector<std::string> komunikaty;
    pobierzPonownieWierszListy(tabeleListyPlac(), w, komunikaty);
    w.zapisz(t);
    // These are remarks from a fetch that went through; they are shown once the new values are in
    // the row.
    for (const std::string& k : komunikaty) ui::error(k);
  } catch (const PrzerwanieListy& e) {
    ui::error(e.what());
  } catch (const std::exception& e) {
    ui::error(ui::failureText(
        e, "Błąd otwarcia:  " + BazyLista->bBiorca.tableName() + "  Powtórz za chwilę  ..."));
  }
  // The row must be computed before it can be confirmed.
  edytuj(false);
  grid()->setFocus();
}

// Looking needs the payer table but not the tax scale, as both editor commands are disabled. The
// row is not put into edit state, so there is nothing to save or cancel.
void TListaPlac_Tabela::KlawPokazClick() {
  if (listaGList().isEmpty()) return;
  ui::TableGuard stoly({{&BazyLista->bDawca,
                         "Baza  danych  (z informacjami o pracodwacy)  jest  niedostępna!    "
                         "Powtórz  operację  za  chwilę  ..."}});
  if (!stoly) return;
  try {
    TListaPlac_Edycja edytor(this);
    edytor.tylkoPokaz();
    edytor.showModal();
  } catch (const std::exception& e) {
    ui::error(ui::failureText(
        e,
        "Baza  danych  (z informacjami o pracodwacy)  jest  niedostępna!    Powtórz  operację  "
        "za  chwilę  ..."));
  }
  grid()->setFocus();
}

void TListaPlac_Tabela::KlawZmienListaClick() {
  PanelDat->pokaz(listaGList());
}
