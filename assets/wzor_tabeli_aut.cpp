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

namespace {

constexpr int kStrona = 19;

ui::GridFormDescription opisSiatki(const TabelaAut::Opis& o) {
  ui::GridFormDescription d;
  d.caption = o.tytul;
  d.source = o.zrodlo;
  d.columns = o.kolumny;
  d.searchKind = ui::SearchKind::None;
  d.fullWorkArea = false;
  return d;
}

}  // namespace

TabelaAut::TabelaAut(Opis opis, QWidget* rodzic)
    : ui::GridForm(opisSiatki(opis), rodzic), opis_(std::move(opis)) {
  DBGrid1 = grid();
  stronaWierszy(*this, kStrona);
  nowy_.makeForm = opis_.edycja;
  nowy_.formFailureText = opis_.bladFormularza;
  nowy_.fillNewRow = opis_.wypelnijNowy;
  nowy_.afterPost = opis_.poZapisieNowego;
  popraw_.makeForm = opis_.edycja;
  popraw_.formFailureText = opis_.bladFormularza;
  addCommand(
      "KlawNowy", "&Nowy", ui::icons::kNew, [this] { KlawNowyClick(); }, 0, false)
      ->setToolTip(qs("  Wprowadzanie nowej pozycji do tabeli  "));
  addCommand("KlawPopraw", "&Popraw", ui::icons::kEdit, [this] {
    KlawPoprawClick();
  })->setToolTip(qs("  Poprawianie pozycji zaznaczonej w tabeli  "));
  addCommand("KlawUsun", "Usuń", ui::icons::kDelete, [this] {
    KlawUsunClick();
  })->setToolTip(qs("  Usunięcie pozycji zaznaczonej w tabeli  "));
  addExitCommand()->setToolTip(qs("  Wyjście do planszy głównej programu  -  klawisz [ Esc ]  "));
  DBGrid1->addKey(Qt::Key_Escape, [this] { setModalResult(ui::mrCancel); });
  resize(900, 560);
}

void TabelaAut::KlawNowyClick() {
  runNew(nowy_);
  DBGrid1->setFocus();
}

void TabelaAut::KlawPoprawClick() {
  if (opis_.tabela->isEmpty()) return;
  runEdit(popraw_);
  DBGrid1->setFocus();
}

void TabelaAut::KlawUsunClick() {
  if (opis_.tabela->isEmpty()) return;
  runDelete("Czy usunąć bieżący rekord?", ui::mrYes);
  DBGrid1->setFocus();
}

void TabelaAut::formActivate() {
  if (opis_.tytulAktywny) setWindowTitle(qs(opis_.tytulAktywny()));
  ui::GridForm::formActivate();
  db::Table& t = *opis_.tabela;
  if (t.active() && !t.isEmpty()) {
    if (opis_.start == Start::Pierwszy) t.first();
    if (opis_.start == Start::Ostatni) t.last();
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
  e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QString(std::max(dlugosc, 6) + 2, '0')));
  auto* j = new QLabel(&formularz);
  if (podniesionaTrojka) {
    j->setTextFormat(Qt::RichText);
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
      const db::Bookmark wiersz = tabela.bookmark();
      tabela.refresh();
      tabela.gotoBookmark(wiersz);
    } else {
      tabela.cancel();
      tabela.refresh();
    }
  } catch (const db::Error& e) {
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
  ui::GridForm::formActivate();
  grid()->setFocus();
}
