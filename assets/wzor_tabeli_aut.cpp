/*
 * Sets up the car grids on the shared dictionary kit and supplies the helpers for their editors
 * and pickers. TabelaAut passes its description to the base and keeps only what activation and
 * deletion need. In the pickers " Nowy" runs the wrapped handler, which raises poNowym_ before the
 * row is entered, and the next formActivate reads and lowers that flag.
 */
#include "assets/wzor_tabeli_aut.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "kits/wzor_slownika.h"
#include "platform/forms/edit_form.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

using ui::qs;

// The moves into the base empty only the columns and the callbacks named there, so o.tabela,
// o.start and o.tytulAktywny are still intact for the members below.
TabelaAut::TabelaAut(Opis o, QWidget* rodzic)
    : TabelaSlownika({.tytul = o.tytul,
                      .tabela = o.tabela,
                      .zrodlo = o.zrodlo,
                      .kolumny = std::move(o.kolumny),
                      .edycja = std::move(o.edycja),
                      .poleSymbolu = {},
                      .bladFormularza = o.bladFormularza,
                      .formularzZaczynaWiersz = false,
                      .pytanieUsuniecia = "Czy usunąć bieżący rekord?",
                      .domyslnaOdpowiedz = ui::mrYes,
                      .wypelnijNowy = std::move(o.wypelnijNowy),
                      .poZapisieNowego = std::move(o.poZapisieNowego),
                      .trybWWyniku = false},
                     rodzic),
      tabela_(o.tabela),
      start_(o.start),
      tytulAktywny_(std::move(o.tytulAktywny)) {
  command("KlawNowy")->setToolTip(qs("  Wprowadzanie nowej pozycji do tabeli  "));
  command("KlawPopraw")->setToolTip(qs("  Poprawianie pozycji zaznaczonej w tabeli  "));
  command("KlawUsun")->setToolTip(qs("  Usunięcie pozycji zaznaczonej w tabeli  "));
  command("KlawExit")
      ->setToolTip(qs("  Wyjście do planszy głównej programu  -  klawisz [ Esc ]  "));
  resize(900, 560);
}

void TabelaAut::KlawUsunClick() {
  if (tabela_->isEmpty()) return;
  runDelete("Czy usunąć bieżący rekord?", ui::mrYes);
  DBGrid1->setFocus();
}

void TabelaAut::formActivate() {
  if (tytulAktywny_) setWindowTitle(qs(tytulAktywny_()));
  TabelaSlownika::formActivate();
  // The cursor moves after the base's activation, so the chosen row is the one left current;
  // BezRuchu matches neither test and keeps the position.
  db::Table& t = *tabela_;
  if (t.active() && !t.isEmpty()) {
    if (start_ == Start::Pierwszy) t.first();
    if (start_ == Start::Ostatni) t.last();
  }
  DBGrid1->setFocus();
}

void edytujBiezacyWiersz(db::DataSet& tabela) {
  if (tabela.active() && tabela.state() == db::DataSetState::Browse) tabela.edit();
}

ui::DBEdit* dodajPoleZJednostka(ui::EditForm& formularz, const std::string& napis,
                                db::DataSource* zrodlo, const std::string& pole, int dlugosc,
                                const std::string& jednostka, bool podniesionaTrojka) {
  auto* e = new ui::DBEdit(&formularz);
  e->bind(zrodlo, pole);
  if (dlugosc > 0) e->setMaxLength(dlugosc);
  // The box is at least eight zeros wide: dlugosc 10 gives 12, while 0 gives 8 and also sets no
  // length limit above.
  e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QString(std::max(dlugosc, 6) + 2, '0')));
  auto* j = new QLabel(&formularz);
  if (podniesionaTrojka) {
    j->setTextFormat(Qt::RichText);
    // The unit is escaped before the tag is added, so its own "<" or "&" shows as text and only
    // the 3 is markup.
    j->setText(qs(jednostka).toHtmlEscaped() + "<sup>3</sup>");
  } else {
    j->setText(qs(jednostka));
  }
  formularz.addRow(napis, {e, j});
  return e;
}

void dopiszWierszZEdycja(db::Table& tabela, ui::Form& edycja, const std::string& blad) {
  try {
    tabela.append();
    if (edycja.showModal() == ui::mrOk) {
      tabela.post();
      // Taken after the post, when the new row is stored, and before the refresh, which may move
      // the cursor.
      const db::Bookmark wiersz = tabela.bookmark();
      tabela.refresh();
      tabela.gotoBookmark(wiersz);
    } else {
      tabela.cancel();
      tabela.refresh();
    }
  } catch (const db::Error& e) {
    // Only a row still being entered is dropped; a failure after the post finds the table in
    // Browse and leaves the posted row in place.
    if (tabela.state() != db::DataSetState::Browse) tabela.cancel();
    ui::showError(e);
  } catch (const std::exception&) {
    if (tabela.state() != db::DataSetState::Browse) tabela.cancel();
    ui::info(blad);
  }
}

WyborTekstuAut::WyborTekstuAut(Opis opis, std::function<void()> nowy, QWidget* rodzic)
    : WyborSlownikaSrodkow(
          [&] {
            // this is only stored here. poNowym_ gets its initial false after the base constructor
            // ends, so the handler must not run during construction.
            opis.nowy = [this, nowy = std::move(nowy)] {
              poNowym_ = true;
              nowy();
            };
            return std::move(opis);
          }(),
          rodzic) {
  grid()->setToolTip(qs("Wybór z tabeli przez podwójne kliknięcie myszką."));
}

void WyborTekstuAut::formActivate() {
  if (!poNowym_) {
    WyborSlownikaSrodkow::formActivate();
    return;
  }
  poNowym_ = false;
  // Calls the grandparent directly, passing over the filter clearing and the focus on the filter
  // box in WyborSlownikaSrodkow.
  WyborZKartoteki::formActivate();
  grid()->setFocus();
}
