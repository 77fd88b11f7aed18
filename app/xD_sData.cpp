/*
 * Lets the user enter a date range as two mirrored sides, each with an edit, a calendar, year
 * arrows and twelve month buttons. The edits hold the values: calendars and buttons write into
 * them, and podajDateOd and podajDateDo parse them on demand. Typing doesn't move the calendar;
 * that happens when ustawDateOd or ustawDateDo runs. Arrows and month buttons share przesun, which
 * reads one side, applies a change and writes it back. Confirming closes the form only when
 * sprawdzZakresDat returns no message.
 */
#include "app/xD_sData.h"

#include <QCalendarWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/daty_dialogow.h"
#include "platform/core/text.h"
#include "platform/forms/confirm_row.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

using ui::qs;
using ui::ss;

namespace {
const char* kMiesiace[12] = {"Styczeń",  "Luty",        "Marzec",   "Kwiecień",
                             "Maj",      "Czerwiec",    "Lipiec",   "Sierpień",
                             "Wrzesień", "Październik", "Listopad", "Grudzień"};
}  // namespace

TSzukaj_ZakresDaty::TSzukaj_ZakresDaty(QWidget* parent) : ui::Form(parent) {
  setCaption(" Wprowadź datę początku i końca żądanego okresu :");
  auto* uklad = new QVBoxLayout(this);
  auto* strony = new QHBoxLayout;
  // Builds one side and is run once for each. The handlers capture poczatek, m and the widget
  // pointers by value, since they run long after this lambda has returned; the members are filled
  // in at its end.
  auto strona = [&](bool poczatek) {
    auto* kolumna = new QVBoxLayout;
    auto* wiersz = new QHBoxLayout;
    wiersz->addWidget(
        new QLabel(poczatek ? QStringLiteral("OD DNIA") : QStringLiteral("DO DNIA"), this));
    auto* edycja = new QLineEdit(this);
    edycja->setMaxLength(10);
    wiersz->addWidget(edycja);
    auto* dalej = new QToolButton(this);
    dalej->setIcon(ui::themeIcon(ui::icons::kNext));
    dalej->setToolTip(qs(" Następny "));
    auto* wstecz = new QToolButton(this);
    wstecz->setIcon(ui::themeIcon(ui::icons::kPrior));
    wstecz->setToolTip(qs(" Poprzedni "));
    wiersz->addWidget(wstecz);
    wiersz->addWidget(dalej);
    kolumna->addLayout(wiersz);
    auto* kalendarz = new QCalendarWidget(this);
    kalendarz->setFirstDayOfWeek(Qt::Sunday);
    kolumna->addWidget(kalendarz);
    auto* siatka = new QGridLayout;
    auto& przyciski = poczatek ? OdMiesiac : DoMiesiac;
    for (int m = 1; m <= 12; ++m) {
      auto* b = new QToolButton(this);
      b->setText(QString::number(m));
      b->setToolTip(qs(std::string("  ") + kMiesiace[m - 1] + "  "));
      // Three rows of four: month 7 lands in row 6 / 4 = 1, column 6 % 4 = 2.
      siatka->addWidget(b, (m - 1) / 4, (m - 1) % 4);
      przyciski[std::size_t(m - 1)] = b;
      connect(b, &QToolButton::clicked, this, [this, m, poczatek] {
        if (poczatek)
          Od_Miesiac(m);
        else
          Do_Miesiac(m);
      });
    }
    kolumna->addLayout(siatka);
    strony->addLayout(kolumna);
    connect(kalendarz, &QCalendarWidget::selectionChanged, this, [edycja, kalendarz] {
      const QDate d = kalendarz->selectedDate();
      // Goes through core::Date so that a picked day gets the same text form as one written by
      // ustawDateOd or ustawDateDo.
      edycja->setText(qs(core::Date::fromYmd(d.year(), d.month(), d.day()).toString()));
    });
    connect(dalej, &QToolButton::clicked, this, [this, poczatek] {
      przesun(poczatek, [](core::Date d) { return rokDalejLubBezZmian(d, 1); });
    });
    connect(wstecz, &QToolButton::clicked, this, [this, poczatek] {
      przesun(poczatek, [](core::Date d) { return rokDalejLubBezZmian(d, -1); });
    });
    if (poczatek) {
      OdDataZakres = edycja;
      Od_Kalendarz = kalendarz;
      SpeedButton13 = dalej;
      SpeedButton14 = wstecz;
    } else {
      DoDataZakres = edycja;
      Do_Kalendarz = kalendarz;
      SpeedButton15 = dalej;
      SpeedButton16 = wstecz;
    }
  };
  strona(true);
  strona(false);
  uklad->addLayout(strony);
  Ostrzezenie = new QLabel(this);
  Ostrzezenie->setStyleSheet(QStringLiteral("color: red"));
  uklad->addWidget(Ostrzezenie);
  uklad->addLayout(
      ui::confirmCancelRow(this, KlawZatwierdz, KlawRezygnuj, [this] { KlawZatwierdzClick(); }));
  setEnterMovesFocus(true);
  // Has to wait until both sides exist, because the setters write to the edit and calendar
  // members.
  ustawDateOd(core::Date::today());
  ustawDateDo(core::Date::today());
  Ostrzezenie->clear();
}

// An empty date changes only the edit; the calendar keeps its selected day, as there is no day to
// select.
void TSzukaj_ZakresDaty::ustawDateOd(core::Date data) {
  OdDataZakres->setText(qs(data.toString()));
  if (!data.isEmpty()) Od_Kalendarz->setSelectedDate(QDate(data.year(), data.month(), data.day()));
}

void TSzukaj_ZakresDaty::ustawDateDo(core::Date data) {
  DoDataZakres->setText(qs(data.toString()));
  if (!data.isEmpty()) Do_Kalendarz->setSelectedDate(QDate(data.year(), data.month(), data.day()));
}

core::Date TSzukaj_ZakresDaty::podajDateOd() const {
  return core::Date::parse(core::trim(ss(OdDataZakres->text())));
}
core::Date TSzukaj_ZakresDaty::podajDateDo() const {
  return core::Date::parse(core::trim(ss(DoDataZakres->text())));
}

// Only the parsing sits inside the try block, so an unreadable text is reported and neither edit
// nor calendar is touched. An empty edit counts as today, which lets the arrows and month buttons
// work without any typing.
void TSzukaj_ZakresDaty::przesun(bool poczatek,
                                 const std::function<core::Date(core::Date)>& zmiana) {
  core::Date d;
  try {
    d = poczatek ? podajDateOd() : podajDateDo();
  } catch (const std::exception&) {
    const QLineEdit* edycja = poczatek ? OdDataZakres : DoDataZakres;
    ui::error("Wprowadzony tekst  \"" + ss(edycja->text()) + "\"  nie jest poprawną datą !");
    return;
  }
  if (d.isEmpty()) d = core::Date::today();
  if (poczatek)
    ustawDateOd(zmiana(d));
  else
    ustawDateDo(zmiana(d));
}

void TSzukaj_ZakresDaty::Od_Miesiac(int miesiac) {
  przesun(true, [miesiac](core::Date d) { return poczatekMiesiaca(d, miesiac); });
}
void TSzukaj_ZakresDaty::Do_Miesiac(int miesiac) {
  przesun(false, [miesiac](core::Date d) { return koniecMiesiaca(d, miesiac); });
}

// The message is shown even when empty, which wipes the warning of an earlier attempt. With a
// message the form stays open for correction.
void TSzukaj_ZakresDaty::KlawZatwierdzClick() {
  const std::string blad = sprawdzZakresDat(ss(OdDataZakres->text()), ss(DoDataZakres->text()));
  Ostrzezenie->setText(qs(blad));
  if (!blad.empty()) {
    // The focus depends on the wording of the message: if sprawdzZakresDat stops using this word,
    // the start edit is no longer focused.
    if (blad.find("większa") != std::string::npos) OdDataZakres->setFocus();
    return;
  }
  setModalResult(ui::mrOk);
}
