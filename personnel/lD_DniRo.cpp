/*
 * Shows a table with one row per day beside a month calendar and keeps both on the same day. A
 * cursor move in the grid runs kalendarzZTabeli, which sets the calendar; a day selected in the
 * calendar runs KalendarzChange, which looks that day up in the table. The flag ustawiany_ keeps
 * the first direction from setting off the second. Values typed into cells stay pending until
 * zapiszWiersz posts them, so the navigation buttons and the calendar lookup call it before they
 * move the cursor.
 */
#include "personnel/lD_DniRo.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "data/GBazyLis.h"
#include "data/stan.h"
#include "personnel/slowniki_kadr.h"
#include "platform/forms/db_grid.h"
#include "platform/forms/grid_form.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

using ui::qs;

namespace {

constexpr int kStrona = 20;

db::Table& dni() {
  return BazyLista->bRobocze;
}

ui::GridFormDescription opis() {
  ui::GridFormDescription d;
  d.caption =
      " ::..  Kalendarz dni roboczych w firmie  ( kolumny ozn. cyframi od 1 do 9  umożliwiają "
      "zdefiniowanie innych planów czasu pracy )  ..::";
  d.source = &BazyLista->dsRobocze;
  d.columns = {{"DZIENWROKU", "Dzień", 90, true},
               {"LICZBAGODZ", "Godziny", 60},
               {"NAZWADNIA", " Opis dnia", 190}};
  // The digit takes the place of the final Z of LICZBAGODZ, giving LICZBAGOD1 to LICZBAGOD9. These
  // names already fill the 10 characters a dBase field name can hold, so a plan number of two
  // digits would not fit this pattern.
  for (int i = 1; i <= 9; ++i)
    d.columns.push_back({"LICZBAGOD" + std::to_string(i), "Nr " + std::to_string(i), 44});
  d.searchKind = ui::SearchKind::None;
  d.fullWorkArea = false;
  return d;
}

// An empty date means there is no current day, because the table is closed or has no rows;
// kalendarzZTabeli tests for it before it builds a QDate.
core::Date dzienWiersza() {
  db::Table& t = dni();
  if (!t.active() || t.isEmpty()) return {};
  return t.fieldByName("DZIENWROKU").asDate();
}

void zapiszWiersz() {
  db::Table& t = dni();
  // Browse state means nothing is pending, so callers can run this before a move without checking
  // the state themselves.
  if (!t.active() || t.state() == db::DataSetState::Browse) return;
  try {
    t.post();
  } catch (const db::Error&) {
    // A failed write gives up the typed values and ends in a message. The error does not reach the
    // caller, which goes on to move the cursor.
    t.cancel();
    ui::info(ui::writeFailedText(ui::tableFileName(t)));
  }
}

}  // namespace

TTabelaDniRobocze::TTabelaDniRobocze(QWidget* rodzic) : ui::GridForm(opis(), rodzic) {
  TabelaDokument = grid();
  TabelaDokument->setGridReadOnly(false);
  // Page moves are 20 rows here, and every move sets the calendar to the row's day.
  const std::pair<ui::Navigation, int> kroki[] = {{ui::Navigation::First, 0},
                                                  {ui::Navigation::PageBack, -kStrona},
                                                  {ui::Navigation::Prior, -1},
                                                  {ui::Navigation::Next, 1},
                                                  {ui::Navigation::PageForward, kStrona},
                                                  {ui::Navigation::Last, 0}};
  for (auto [kierunek, krok] : kroki) {
    QToolButton* b = pattern().navigationButton(kierunek);
    // Without arguments, disconnect() drops every connection made from this button's signals, so a
    // handler attached earlier does not run next to the one below.
    b->disconnect();
    // The init captures copy the structured bindings into the closure, as C++17 does not let a
    // lambda capture a binding by its name.
    connect(b, &QToolButton::clicked, this, [this, kierunek = kierunek, krok = krok] {
      db::Table& t = dni();
      if (t.active() && !t.isEmpty()) {
        zapiszWiersz();
        // First has step 0, so it must be named here to count as backward. PageBack (-20) is
        // stopped at bof(), while Last, also with step 0, counts as forward and is stopped at
        // eof().
        const bool wstecz = kierunek == ui::Navigation::First || krok < 0;
        if (wstecz ? !t.bof() : !t.eof()) {
          if (kierunek == ui::Navigation::First)
            t.first();
          else if (kierunek == ui::Navigation::Last)
            t.last();
          else
            t.moveBy(krok);
        }
      }
      // Runs even when the cursor did not move, which brings back a calendar left on a day the
      // table lacks.
      kalendarzZTabeli();
      TabelaDokument->setFocus();
    });
  }
  addExitCommand();

  auto* prawy = new QWidget(this);
  auto* kolumna = new QVBoxLayout(prawy);
  Label1 = new QLabel(prawy);
  Label1->setAlignment(Qt::AlignCenter);
  QFont f = Label1->font();
  f.setBold(true);
  Label1->setFont(f);
  kolumna->addWidget(Label1);
  Kalendarz = new QCalendarWidget(prawy);
  Kalendarz->setFirstDayOfWeek(Qt::Sunday);
  Kalendarz->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  // With the built-in bar hidden, the buttons below change the month, and they move the selected
  // day along with the page.
  Kalendarz->setNavigationBarVisible(false);
  kolumna->addWidget(Kalendarz);
  auto przycisk = [&](const char* napis, int miesiace) {
    auto* b = new QPushButton(qs(napis), prawy);
    connect(b, &QPushButton::clicked, this, [this, miesiace] { przesunKalendarz(miesiace); });
    return b;
  };
  auto* rzad1 = new QHBoxLayout;
  PoprzedniMiesiac = przycisk("poprzedni miesiąc", -1);
  NastepnyMiesiac = przycisk("następny  miesiąc", 1);
  rzad1->addWidget(PoprzedniMiesiac);
  rzad1->addWidget(NastepnyMiesiac);
  kolumna->addLayout(rzad1);
  auto* rzad2 = new QHBoxLayout;
  PoprzedniRok = przycisk("poprzedni rok", -12);
  NastepnyRok = przycisk("następny  rok", 12);
  rzad2->addWidget(PoprzedniRok);
  rzad2->addWidget(NastepnyRok);
  kolumna->addLayout(rzad2);
  for (const char* linia : {"Uwaga!    Edycja liczby godzin następuje przez ",
                            "zaznaczenie odpowiedniego pola i wpisanie nowej",
                            "liczby godzin. Zapamiętanie zmian następuje po ",
                            "przesunięciu się w tabeli na dowolne inne pole."})
    kolumna->addWidget(new QLabel(qs(linia), prawy));
  kolumna->addStretch();
  setDetailPanel(prawy);

  connect(Kalendarz, &QCalendarWidget::selectionChanged, this, [this] { KalendarzChange(); });
  connect(&TabelaDokument->gridModel(), &ui::DataSetModel::cursorMoved, this,
          [this](int) { kalendarzZTabeli(); });
  // Leaving a column posts the row being edited, as Enter does.
  connect(TabelaDokument->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [](const QModelIndex& teraz, const QModelIndex& przedtem) {
            if (teraz.row() == przedtem.row() && teraz.column() != przedtem.column())
              zapiszWiersz();
          });
  TabelaDokument->onEnter = [] { zapiszWiersz(); };
  resize(1180, 640);
}

void TTabelaDniRobocze::formActivate() {
  ui::GridForm::formActivate();
  db::Table& t = dni();
  if (t.active() && !t.isEmpty()) {
    // When the suggested date has no row, the last day in the table is shown.
    if (!t.locate("DZIENWROKU", {db::Value(MKsiega().dataPodpowiadana)})) t.last();
  }
  kalendarzZTabeli();
  TabelaDokument->setFocus();
}

void TTabelaDniRobocze::kalendarzZTabeli() {
  const core::Date d = dzienWiersza();
  if (d.isEmpty()) {
    KalendarzChange();
    return;
  }
  const QDate q(d.year(), d.month(), d.day());
  if (Kalendarz->selectedDate() != q) {
    // setSelectedDate emits selectionChanged at once, so KalendarzChange runs inside this call;
    // the flag limits it to refreshing the label.
    ustawiany_ = true;
    Kalendarz->setSelectedDate(q);
    Kalendarz->setCurrentPage(q.year(), q.month());
    ustawiany_ = false;
  }
  KalendarzChange();
}

// Selecting the new day fires KalendarzChange, and that moves the table. From 31 January a step of
// 1 gives the last day of February, and a further step of 1 then starts from that day, not from
// the 31st.
void TTabelaDniRobocze::przesunKalendarz(int miesiace) {
  const QDate q = Kalendarz->selectedDate();
  const core::Date d = core::Date::fromYmd(q.year(), q.month(), q.day()).addMonths(miesiace);
  const QDate nowa(d.year(), d.month(), d.day());
  Kalendarz->setSelectedDate(nowa);
  Kalendarz->setCurrentPage(nowa.year(), nowa.month());
}

void TTabelaDniRobocze::KalendarzChange() {
  const QDate q = Kalendarz->selectedDate();
  const core::Date d = core::Date::fromYmd(q.year(), q.month(), q.day());
  Label1->setText(qs(napisDatyKalendarza(d)));
  if (ustawiany_) return;
  db::Table& t = dni();
  // Also ends the call made by kalendarzZTabeli: the row already holds the calendar's day, so
  // nothing is posted or searched.
  if (!t.active() || t.isEmpty() || dzienWiersza() == d) return;
  zapiszWiersz();
  // A day the table does not hold (a year never filled) leaves the cursor where it was.
  t.locate("DZIENWROKU", {db::Value(d)});
}
