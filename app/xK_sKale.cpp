/*
 * Offers a calendar dialog for choosing one date by day, month button, year button or arrow. The
 * current choice lives in data_, and the buttons compute a new date from it and hand it to ustaw,
 * which stores it, moves the calendar and refreshes caption and colours. Changes made in the
 * calendar itself come back through its signals, whose handlers compare with data_ first so that
 * the two directions don't call each other endlessly. pokazKalendarz wraps the whole exchange in
 * one modal call.
 */
#include "app/xK_sKale.h"

#include <QCalendarWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLocale>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

#include "app/daty_dialogow.h"
#include "platform/forms/confirm_row.h"
#include "platform/forms/icons.h"
#include "platform/forms/qt_text.h"

using ui::qs;

// While this is null, pokazKalendarz makes a dialog of its own for each call.
TSzukaj_Kalendarz* Szukaj_Kalendarz = nullptr;

// Returns the modal result and writes wybrana only on mrOk, so after a cancel the caller's date is
// untouched. rodzic matters only when a temporary dialog is created; that one is destroyed on
// return, which is why the date is read before.
int pokazKalendarz(core::Date data, core::Date& wybrana, QWidget* rodzic) {
  TSzukaj_Kalendarz* k = Szukaj_Kalendarz;
  std::unique_ptr<TSzukaj_Kalendarz> wlasny;
  if (!k) {
    wlasny = std::make_unique<TSzukaj_Kalendarz>(rodzic);
    k = wlasny.get();
  }
  k->ustawDate(data);
  const int wynik = k->showModal();
  if (wynik == ui::mrOk) wybrana = k->podajDate();
  return wynik;
}

namespace {
const char* kPodpowiedziMiesiecy[12] = {" Styczeń ",
                                        " Luty ",
                                        " Marzec ",
                                        " Kwiecień ",
                                        " Maj ",
                                        " Czerwiec ",
                                        " Lipiec ",
                                        " Sierpień ",
                                        " Wrzesień ",
                                        " Październik  ( Alt + A ) ",
                                        " Listopad  ( Alt + B ) ",
                                        " Grudzień  ( Alt + C ) "};
// The "&" makes the next character the Alt shortcut. Months 10 to 12 have two digits and use A, B
// and C instead; the hints above name the same keys, so change both together.
const char* kNapisyMiesiecy[12] = {"&1", "&2", "&3", "&4",         "&5",         "&6",
                                   "&7", "&8", "&9", "    10  &A", "    11  &B", "    12  &C"};
// The year buttons: every year the program serves, in two rows.
constexpr int kLatWRzedzie = (kOstatniRokProgramu - kPierwszyRokProgramu + 2) / 2;

QToolButton* strzalka(QWidget* rodzic, const char* ikona, const char* podpowiedz) {
  auto* b = new QToolButton(rodzic);
  b->setIcon(ui::themeIcon(ikona));
  b->setToolTip(qs(podpowiedz));
  return b;
}
}  // namespace

TSzukaj_Kalendarz::TSzukaj_Kalendarz(QWidget* parent) : ui::Form(parent) {
  setCaption("Wybór z kalendarza ...");
  auto* uklad = new QVBoxLayout(this);
  auto* lata = new QGridLayout;
  lata->setSpacing(2);
  PoprzedniRok = strzalka(this, ui::icons::kPrior, "  Poprzedni rok  ");
  lata->addWidget(PoprzedniRok, 0, 0);
  for (int rok = kPierwszyRokProgramu; rok <= kOstatniRokProgramu; ++rok) {
    auto* b = new QToolButton(this);
    b->setText(QString::number(rok));
    connect(b, &QToolButton::clicked, this, [this, rok] { SpeedButton13Click(rok); });
    SpeedButtonRoku.push_back(b);
    const int i = rok - kPierwszyRokProgramu;
    // Column 0 is left for the arrow, hence the 1 +. With seven years kLatWRzedzie would be 4, and
    // the fifth year (i = 4) would open row 1 at column 1.
    lata->addWidget(b, i / kLatWRzedzie, 1 + i % kLatWRzedzie);
  }
  NastepnyRok = strzalka(this, ui::icons::kNext, "  Następny rok  ");
  lata->addWidget(NastepnyRok, 1, kLatWRzedzie);
  uklad->addLayout(lata);

  Kalendarz = new QCalendarWidget(this);
  Kalendarz->setFirstDayOfWeek(Qt::Sunday);
  Kalendarz->setToolTip(
      qs("  Podwójne kliknięcie dnia na planszy kalendarza  \n"
         "  powoduje zatwierdzenie wybranej daty  "));
  uklad->addWidget(Kalendarz);

  auto* miesiace = new QHBoxLayout;
  PoprzedniMiesiac = strzalka(this, ui::icons::kPrior, "  Poprzedni miesiąc  ");
  miesiace->addWidget(PoprzedniMiesiac);
  for (int m = 1; m <= 12; ++m) {
    auto* b = new QToolButton(this);
    b->setText(qs(kNapisyMiesiecy[m - 1]));
    b->setToolTip(qs(kPodpowiedziMiesiecy[m - 1]));
    connect(b, &QToolButton::clicked, this, [this, m] { SpeedButton1Click(m); });
    SpeedButtonMiesiaca[std::size_t(m - 1)] = b;
    miesiace->addWidget(b);
  }
  NastepnyMiesiac = strzalka(this, ui::icons::kNext, "  Następny miesiąc  ");
  miesiace->addWidget(NastepnyMiesiac);
  uklad->addLayout(miesiace);

  uklad->addLayout(ui::confirmCancelRow(this, KlawZatwierdz, KlawRezygnuj,
                                        [this] { setModalResult(ui::mrOk); }));

  // The arrows step from data_, so repeated clicks add up.
  connect(NastepnyRok, &QToolButton::clicked, this, [this] { ustaw(przesunDateORok(data_, 1)); });
  connect(PoprzedniRok, &QToolButton::clicked, this, [this] { ustaw(przesunDateORok(data_, -1)); });
  connect(NastepnyMiesiac, &QToolButton::clicked, this,
          [this] { ustaw(przesunDateOMiesiac(data_, 1)); });
  connect(PoprzedniMiesiac, &QToolButton::clicked, this,
          [this] { ustaw(przesunDateOMiesiac(data_, -1)); });
  // Every change of the calendar's date counts: a click, the arrow and page keys alike.
  connect(Kalendarz, &QCalendarWidget::selectionChanged, this, [this] {
    const QDate d = Kalendarz->selectedDate();
    const core::Date wybrana = core::Date::fromYmd(d.year(), d.month(), d.day());
    // ustaw stores data_ before it moves the calendar, so the signal it causes ends here and the
    // refresh isn't done twice.
    if (wybrana == data_) return;
    data_ = wybrana;
    KalendarzChange();
  });
  // A year typed into the calendar's own year box, or a month it pages to, is the date's: the
  // day stays as far as the month has it.
  connect(Kalendarz, &QCalendarWidget::currentPageChanged, this, [this](int rok, int miesiac) {
    // A date chosen in the grid brings its page along: the choice is the date then.
    const QDate wybrana = Kalendarz->selectedDate();
    if (wybrana.year() == rok && wybrana.month() == miesiac) return;
    // When ustaw itself turned the page, data_ already has this year and month, and the test keeps
    // the handler from calling ustaw again.
    if (rok != data_.year() || miesiac != data_.month())
      ustaw(ustawMiesiacDaty(ustawRokDaty(data_, rok), miesiac));
  });
  // Qt sends this on a double click and on Enter. The date is stored before the dialog closes, so
  // the caller reads the activated day.
  connect(Kalendarz, &QCalendarWidget::activated, this, [this](QDate d) {
    ustaw(core::Date::fromYmd(d.year(), d.month(), d.day()));
    setModalResult(ui::mrOk);
  });
  setEscapeCloses(true);
  // Comes last because ustaw reaches the calendar and, through KalendarzChange, all month and year
  // buttons.
  ustaw(core::Date::today());
}

// ustaw takes the date apart into year, month and day, so a date from outside passes through
// dataLubDzis first.
void TSzukaj_Kalendarz::ustawDate(core::Date data) {
  ustaw(dataLubDzis(data));
}

// The order matters: data_ must be set before setSelectedDate, whose signals are compared with it.
// KalendarzChange is called directly because those handlers then do nothing, and because Qt sends
// no signal when the day is already selected.
void TSzukaj_Kalendarz::ustaw(core::Date data) {
  data_ = data;
  Kalendarz->setSelectedDate(QDate(data.year(), data.month(), data.day()));
  KalendarzChange();
}

// Marks the chosen month and year red and the others blue. Months are matched by position, since
// their labels contain "&" and letters; years are matched by the number on the button. A year
// without a button leaves the whole year block blue.
void TSzukaj_Kalendarz::KalendarzChange() {
  setCaption(podpisKalendarza(
      data_, ui::ss(QLocale().monthName(data_.month(), QLocale::LongFormat))));
  const QString niebieski = QStringLiteral("color: blue"), czerwony = QStringLiteral("color: red");
  for (int m = 1; m <= 12; ++m)
    SpeedButtonMiesiaca[std::size_t(m - 1)]->setStyleSheet(m == data_.month() ? czerwony
                                                                              : niebieski);
  for (std::size_t i = 0; i < SpeedButtonRoku.size(); ++i)
    SpeedButtonRoku[i]->setStyleSheet(SpeedButtonRoku[i]->text().toInt() == data_.year() ? czerwony
                                                                                       : niebieski);
}

// Shared by all twelve month buttons, each passing its own number; SpeedButton13Click does the
// same for the years.
void TSzukaj_Kalendarz::SpeedButton1Click(int miesiac) {
  ustaw(ustawMiesiacDaty(data_, miesiac));
}
void TSzukaj_Kalendarz::SpeedButton13Click(int rok) {
  ustaw(ustawRokDaty(data_, rok));
}

// Reads the mark back from the style sheet, so it depends on KalendarzChange writing the colour as
// the word "red".
bool TSzukaj_Kalendarz::czerwony(const QToolButton* przycisk) {
  return przycisk->styleSheet().contains(QStringLiteral("red"));
}

void TSzukaj_Kalendarz::formActivate() {
  // Puts the keyboard in the day grid at once, so the arrow keys move the date without a click
  // first.
  Kalendarz->setFocus();
}
