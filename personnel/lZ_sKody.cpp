/*
 * Offers pickers for the insurance code, the organisational unit and the job position. The
 * insurance picker shows four linked grids: moving in the first one filters the second, and the
 * boxes below repeat the code parts of the current rows. The pickers return just a modal result;
 * the choice itself stays as the current row of the shared tables, where the caller reads it.
 */
#include "personnel/lZ_sKody.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/GBazyLis.h"
#include "data/GBazyZus.h"
#include "platform/core/text.h"
#include "platform/dbase/value.h"
#include "platform/forms/confirm_row.h"
#include "platform/forms/db_grid.h"
#include "platform/forms/icons.h"
#include "platform/forms/qt_text.h"

using ui::qs;

// Spaces around the code are dropped, so " 01 " filters KODTYTULU1 by the quoted text 01. An empty
// code switches to a filter on NAZWA with a fixed text instead of comparing with an empty code.
std::string filtrRozszerzenKodu(const std::string& kodTytulu1) {
  const std::string kod = core::trim(kodTytulu1);
  if (kod.empty()) return "NAZWA=" + db::quote("b r a k   k o d u");
  return "KODTYTULU1=" + db::quote(kod);
}

namespace {

// Watches the first grid: entered, left, clicked or moved with a key.
class ObserwatorTabeli : public QObject {
 public:
  // The parent passed to QObject owns the observer, so the form deletes it and the callback cannot
  // outlive the form it captures.
  ObserwatorTabeli(QObject* rodzic, std::function<void()> f) : QObject(rodzic), f_(std::move(f)) {}
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::FocusIn:
      case QEvent::FocusOut:
      case QEvent::MouseButtonRelease:
      // The release is watched rather than the press, because by then the grid has already moved
      // its cursor.
      case QEvent::KeyRelease:
        f_();
        break;
      default:
        break;
    }
    // Returning false lets the grid go on to handle the event itself.
    return false;
  }

 private:
  std::function<void()> f_;
};

}  // namespace

TKodyUbezpieczeniaZus_Szukaj::TKodyUbezpieczeniaZus_Szukaj(QWidget* rodzic) : ui::Form(rodzic) {
  setWindowTitle(qs(" Wybierz kod ubezpieczenia pracownika :"));
  TBazyZus& z = *BazyZus;
  db::DataSource* zrodla[4] = {&z.dsZusKod01, &z.dsZusKod02, &z.dsZusKod03, &z.dsZusKod04};
  const char* kody[4] = {"KODTYTULU1", "KODTYTULU2", "KODTYTULU3", "KODTYTULU4"};
  const char* nazwy[4] = {" Nazwa podmiotu podstawowego ", " Nazwa podmiotu podstawowego ",
                          " Ustalone prawo do emerytury i renty", " Stopień niepełnosprawności"};
  auto* uklad = new QVBoxLayout(this);
  for (int i = 0; i < 4; ++i) {
    Tabela[i] = new ui::DBGrid(this);
    Tabela[i]->setDataSource(zrodla[i]);
    Tabela[i]->setColumns({{kody[i], "", 40}, {"NAZWA", nazwy[i], 640}});
    Tabela[i]->setMinimumHeight(110);
    uklad->addWidget(Tabela[i], i == 0 ? 2 : 1);
    connect(&Tabela[i]->gridModel(), &ui::DataSetModel::cursorMoved, this, [this] { pokazKody(); });
  }
  // Keys and focus reach the grid widget, but mouse events go to its viewport, so each needs an
  // observer of its own.
  Tabela[0]->installEventFilter(new ObserwatorTabeli(this, [this] { filtrujRozszerzenia(); }));
  Tabela[0]->viewport()->installEventFilter(
      new ObserwatorTabeli(this, [this] { filtrujRozszerzenia(); }));
  auto* rzad = new QHBoxLayout;
  rzad->addWidget(new QLabel(qs("KOD UBEZPIECZENIA : "), this));
  const int szerokosci[4] = {2, 2, 1, 1};
  for (int i = 0; i < 4; ++i) {
    EditKod[i] = new QLineEdit(this);
    EditKod[i]->setReadOnly(true);
    EditKod[i]->setFocusPolicy(Qt::NoFocus);
    // A two-character box gets the full width of "WW" and a one-character box half of it, each
    // with 24 pixels added for the frame.
    EditKod[i]->setFixedWidth(
        EditKod[i]->fontMetrics().horizontalAdvance("WW") * szerokosci[i] / 2 + 24);
    rzad->addWidget(EditKod[i]);
  }
  rzad->addStretch();
  uklad->addLayout(rzad);
  uklad->addLayout(ui::confirmCancelRow(
      this, KlawZatwierdz, KlawRezygnuj, [this] { setModalResult(ui::mrOk); }, "&Zatwierdź",
      "&Rezygnuj"));
  resize(760, 700);
}

// The boxes are filled on activation because they otherwise change only when a cursor moves or the
// filter is renewed.
void TKodyUbezpieczeniaZus_Szukaj::formActivate() {
  pokazKody();
  KlawZatwierdz->setFocus();
}

void TKodyUbezpieczeniaZus_Szukaj::filtrujRozszerzenia() {
  TBazyZus& z = *BazyZus;
  if (!z.bZusKod01.active() || !z.bZusKod02.active()) return;
  const std::string filtr = filtrRozszerzenKodu(z.bZusKod01.fieldByName("KodTytulu1").asString());
  // The observers fire on every click, key release and change of focus. Without this test, leaving
  // the first grid to work in the second would filter again and throw the second grid's cursor
  // back to its first row.
  if (z.bZusKod02.filtered() && z.bZusKod02.filter() == filtr) return;
  z.bZusKod02.setFilter(filtr);
  z.bZusKod02.setFiltered(true);
  z.bZusKod02.first();
  pokazKody();
}

void TKodyUbezpieczeniaZus_Szukaj::pokazKody() {
  TBazyZus& z = *BazyZus;
  db::Table* t[4] = {&z.bZusKod01, &z.bZusKod02, &z.bZusKod03, &z.bZusKod04};
  const char* pola[4] = {"KodTytulu1", "KodTytulu2", "KodTytulu3", "KodTytulu4"};
  for (int i = 0; i < 4; ++i) {
    // A closed or empty table has no row to read, so its box is cleared instead of keeping an
    // earlier code.
    const bool jest = t[i]->active() && !t[i]->isEmpty();
    EditKod[i]->setText(jest ? qs(t[i]->fieldByName(pola[i]).asString()) : QString());
  }
}

// Searches by KODKOMORKA, so the typed fragment is matched against the code, whereas the position
// picker below searches by name.
TKomorkaOrganizacyjna_Szukaj::TKomorkaOrganizacyjna_Szukaj(QWidget* rodzic)
    : WyborZKartoteki(" Wybierz z tabeli : ", &BazyLista->dsKomorka,
                      {{"KODKOMORKA", "Kod", 60}, {"NAZWA", "Nazwa komórki organizacyjnej", 300}},
                      " Wprowadź początkowy fragment :", "KODKOMORKA", rodzic) {
  dodajWybor("KlawZatwierdz", " Zatwierdź", ui::mrOk);
  dodajRezygnacje();
  resize(560, 480);
}

TStanowiskaWFirmie_Szukaj::TStanowiskaWFirmie_Szukaj(QWidget* rodzic)
    : WyborZKartoteki(" Wybierz z tabeli : ", &BazyLista->dsStanowisko,
                      {{"KOD_STANOW", "Kod", 60}, {"STANOWISKO", "Nazwa stanowiska w firmie", 400}},
                      " Wprowadź początkowy fragment :", "STANOWISKO", rodzic) {
  // Unlike the unit picker, it confirms even an empty table (the caller reads an empty row).
  addCommand(
      "KlawZatwierdz", " Zatwierdź", ui::icons::kOk, [this] { setModalResult(ui::mrOk); }, 0,
      false);
  // Enter in the grid is tied to the same result as the button, since this command is added
  // directly and not through dodajWybor.
  grid()->onEnter = [this] { setModalResult(ui::mrOk); };
  dodajRezygnacje();
  resize(660, 480);
}
