/*
 * Builds and runs a wage calculator form: a pay amount taken as gross or net, a grid of employee
 * and employer contribution rates, and a column of results. Each edit box is tied by number to an
 * amount inside the form's data or one supplied by the caller; leaving a box parses its text into
 * that amount and writes it back formatted. The Oblicz button passes the collected data to the
 * calculation and spreads the outcome over the labels. Option groups are added after construction,
 * and zakonczUklad has to follow the last of them, because it fixes the tab order from what was
 * added so far.
 */
#include "payroll/kalkulator_formularz.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <stdexcept>

#include "data/GBazy.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "kits/postep_glowny.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_guard.h"

using core::Currency;
using ui::qs;
using ui::ss;

namespace {

// The rate boxes that cannot be edited (their amounts are not shown either): the employer's
// sickness and health rates, the employee's accident and fund rates.
bool stawkaStala(int wiersz, bool pracodawca) {
  if (pracodawca) return wiersz == Chorobowe || wiersz == Zdrowotne || wiersz == ZdrowotneOdliczane;
  return wiersz == Wypadkowe || wiersz == FunduszPracy || wiersz == FunduszGSP;
}

// The label has no parent yet; the layout it is put into hands it to the widget carrying that
// layout, which then deletes it.
QLabel* kwotaKalkulatorFormularz() {
  auto* l = new QLabel;
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setMinimumWidth(84);
  return l;
}

QLabel* pogrubiona(QLabel* l) {
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

QLabel* pogrubiona(const std::string& tekst) {
  return pogrubiona(new QLabel(qs(tekst)));
}

std::string pokazKwote(Currency c) {
  return core::currencyToStr(c);
}

}  // namespace

// Lays out everything except the option groups, which dodajGrupe adds later. Only the pay box is
// filled here; the rate boxes stay blank until pokazStawki runs, normally through wczytajStawki.
TKalkulatorWynagrodzenia::TKalkulatorWynagrodzenia(const Ustawienia& u, QWidget* parent)
    : ui::Form(parent) {
  setWindowTitle(qs(u.tytul));
  setEnterMovesFocus(true);
  setEscapeCloses(true);
  const StanProgramu& s = MKsiega();
  dane_.rok = s.okresRoboczy.yearText();

  auto* glowny = new QVBoxLayout(this);
  auto* kolumny = new QHBoxLayout;
  // Kept as a member because dodajGrupe goes on adding to this column; the closing stretch is left
  // to zakonczUklad for the same reason.
  lewa_ = new QVBoxLayout;
  kolumny->addLayout(lewa_);

  auto* uwagi = new QFrame;
  uwagi->setFrameShape(QFrame::StyledPanel);
  auto* ulozenieUwag = new QVBoxLayout(uwagi);
  ulozenieUwag->setSpacing(1);
  ulozenieUwag->addWidget(pogrubiona("Uwaga!"));
  for (const std::string& linia : u.uwagi) ulozenieUwag->addWidget(new QLabel(qs(linia)));
  glowny->addWidget(uwagi);
  glowny->addLayout(kolumny);
  Label1 = pogrubiona("Wynagrodzenie w roku:");
  lewa_->addWidget(Label1);

  MaskEdit1 = new QLineEdit;
  MaskEdit1->setMaxLength(u.dlugoscKwoty);
  MaskEdit1->setFixedWidth(130);
  MaskEdit1->setAlignment(Qt::AlignRight);
  // The box is paired with the address of its amount, so MaskEditExit and pokazWartosc can serve
  // every box by number alone.
  pola_[1] = {MaskEdit1, &dane_.kwota};
  kolejnosc_.push_back(MaskEdit1);
  RadioGroup1 = new QButtonGroup(this);
  {
    auto* g = new QGroupBox(qs("  Wynagrodzenie  [zł]  "));
    auto* l = new QHBoxLayout(g);
    l->addWidget(MaskEdit1);
    // The button ids follow the order of the captions: 0 is brutto, 1 is netto. KlawObliczClick
    // tests for id 1, so swapping the captions would reverse the calculation.
    int i = 0;
    for (const char* p : {"brutto", "netto"}) {
      auto* b = new QRadioButton(qs(p));
      RadioGroup1->addButton(b, i++);
      l->addWidget(b);
      kolejnosc_.push_back(b);
    }
    l->addStretch();
    RadioGroup1->button(0)->setChecked(true);
    lewa_->addWidget(g);
  }

  // The contribution grid.
  auto* siatka = new QGridLayout;
  siatka->setHorizontalSpacing(6);
  siatka->setVerticalSpacing(3);
  siatka->addWidget(pogrubiona("Ubezpieczenie"), 0, 0);
  siatka->addWidget(pogrubiona("Pracownik"), 0, 1, 1, 3, Qt::AlignHCenter);
  siatka->addWidget(pogrubiona("Pracodawca"), 0, 4, 1, 3, Qt::AlignHCenter);
  siatka->addWidget(pogrubiona("Razem"), 0, 7, Qt::AlignRight);
  for (int r = 0; r < kLiczbaWierszySkladek; ++r) {
    siatka->addWidget(new QLabel(qs(wierszeSkladek()[r].podpis)), r + 1, 0);
    for (bool pracodawca : {false, true}) {
      auto* e = new QLineEdit;
      e->setMaxLength(u.dlugoscStawki);
      e->setFixedWidth(64);
      e->setAlignment(Qt::AlignRight);
      QLabel* k = kwotaKalkulatorFormularz();
      // Employee rates take numbers from 5 and employer rates from 13, so row 2 gives boxes 7 and
      // 15. The gap of 8 means a ninth row would overwrite the first employer box, and pokazStawki
      // stops at 20.
      const int numer = (pracodawca ? 13 : 5) + r;
      pola_[numer] = {e, pracodawca ? &dane_.stawki.pracodawca[r] : &dane_.stawki.pracownik[r]};
      if (stawkaStala(r, pracodawca)) {
        // Being read-only also makes eventFilter skip the box, so its rate is never parsed back
        // from the text. The amount label is hidden but still created, since pokazWynik writes to
        // every row without checking.
        e->setReadOnly(true);
        e->setEnabled(false);
        k->setVisible(false);
      }
      (pracodawca ? stawkaPracodawcy : stawkaPracownika)[r] = e;
      (pracodawca ? kwotaPracodawcy : kwotaPracownika)[r] = k;
      // Each side takes three columns, for the rate, the percent sign and the amount: 1 to 3 for
      // the employee, 4 to 6 for the employer. Column 7 is left for the row total.
      const int kolumna = pracodawca ? 4 : 1;
      siatka->addWidget(e, r + 1, kolumna);
      siatka->addWidget(new QLabel(qs(" % ")), r + 1, kolumna + 1);
      siatka->addWidget(k, r + 1, kolumna + 2);
    }
    kwotaRazem[r] = kwotaKalkulatorFormularz();
    siatka->addWidget(kwotaRazem[r], r + 1, 7);
  }
  // Row 0 holds the headings and the contributions start at row 1, so the totals go one past the
  // last of them, under the amount columns 3, 6 and 7.
  const int ostatni = kLiczbaWierszySkladek + 1;
  siatka->addWidget(pogrubiona("Razem"), ostatni, 0);
  sumaPracownika = kwotaKalkulatorFormularz();
  sumaPracodawcy = kwotaKalkulatorFormularz();
  suma = kwotaKalkulatorFormularz();
  siatka->addWidget(sumaPracownika, ostatni, 3);
  siatka->addWidget(sumaPracodawcy, ostatni, 6);
  siatka->addWidget(suma, ostatni, 7);
  auto* ramkaSiatki = new QGroupBox;
  ramkaSiatki->setLayout(siatka);

  auto* ulozenieWynikow = new QGridLayout;
  ulozenieWynikow->setVerticalSpacing(3);
  // The order must match the array of values in pokazWynik, which fills these labels by position.
  const std::string podpisy[] = {"Suma składek na ubezpieczenia społeczne  ( 51 )",
                                 "Suma składek na ubezpieczenia zdrowotne  ( 52 )",
                                 "Suma składek na fundusze FP i FGŚP  ( 53 )",
                                 "Wynagrodzenie brutto",
                                 "Podstawa ubezp.zdrowotnego ",
                                 u.podpisPodatku,
                                 "Ub.zdrowotne (nieodliczane) ",
                                 "Podatek dochodowy do wpłaty ",
                                 "Ubezpieczenia ZUS do wpłaty ",
                                 "Wynagrodzenie do wypłaty",
                                 "Całkowity koszt pracodawcy "};
  int wiersz = 0;
  for (const std::string& p : podpisy) {
    // Compared with the whole caption, including the trailing blank of the second one; changing a
    // caption above without changing it here loses the bold type.
    const bool wazny = p == "Wynagrodzenie do wypłaty" || p == "Całkowity koszt pracodawcy ";
    QLabel* w = kwotaKalkulatorFormularz();
    if (wazny) pogrubiona(w);
    ulozenieWynikow->addWidget(wazny ? pogrubiona(p) : new QLabel(qs(p)), wiersz, 0);
    ulozenieWynikow->addWidget(w, wiersz++, 1);
    wyniki.emplace_back(p, w);
    // After the three contribution sums, grid row 3 is left empty as a gap, so the gross pay lands
    // in row 4. Its position in wyniki is still 3, as the gap adds no entry there.
    if (wiersz == 3) ulozenieWynikow->setRowMinimumHeight(wiersz++, 8);
  }
  auto* ramkaWynikow = new QGroupBox;
  ramkaWynikow->setLayout(ulozenieWynikow);

  auto* prawa = new QVBoxLayout;
  prawa->addWidget(ramkaSiatki);
  prawa->addWidget(ramkaWynikow);
  prawa->addStretch();
  kolumny->addLayout(prawa, 1);

  KlawOblicz = new QPushButton(qs(" Oblicz"));
  KlawExit = new QPushButton(qs(" Wyjście"));
  KlawExit->setToolTip(qs("  Wyjście do planszy głównej programu  -  klawisz [ Esc ]  "));
  auto* przyciski = new QHBoxLayout;
  przyciski->addStretch();
  przyciski->addWidget(KlawOblicz);
  przyciski->addWidget(KlawExit);
  glowny->addLayout(przyciski);

  connect(KlawOblicz, &QPushButton::clicked, this, [this] { KlawObliczClick(); });
  connect(KlawExit, &QPushButton::clicked, this, [this] { setModalResult(ui::mrCancel); });
  // Covers the boxes made so far; dodajGrupe installs the filter on its own box.
  for (const Pole& p : pola_)
    if (p.edycja) p.edycja->installEventFilter(this);

  Label1->setText(qs(u.miesiac + nazwaMiesiaca(2, s.okresRoboczy)));
  pokazWartosc(1);
}

// A nonzero numer adds an edit box tied to wartosc, which must stay valid as long as the form uses
// the box; the number must be free, as 1 and the rate numbers are taken. With numer 0 there are
// only radio buttons and wartosc is not used. At least one item is required, because button 0 is
// checked at the end. The ids in the returned group are the items' positions from 0.
QButtonGroup* TKalkulatorWynagrodzenia::dodajGrupe(const std::string& podpis, int numer,
                                                   Currency* wartosc,
                                                   const std::vector<std::string>& pozycje) {
  auto* g = new QGroupBox(qs(podpis));
  auto* l = new QGridLayout(g);
  l->setVerticalSpacing(2);
  auto* grupa = new QButtonGroup(this);
  int wiersz = 0;
  if (numer) {
    auto* e = new QLineEdit;
    e->setMaxLength(10);
    e->setFixedWidth(130);
    e->setAlignment(Qt::AlignRight);
    e->installEventFilter(this);
    pola_[numer] = {e, wartosc};
    l->addWidget(e, 0, 0, Qt::AlignTop);
    kolejnosc_.push_back(e);
  }
  // Items beside a box stand under each other, items alone in one line.
  for (const std::string& p : pozycje) {
    auto* b = new QRadioButton(qs(p));
    grupa->addButton(b, wiersz);
    kolejnosc_.push_back(b);
    if (numer)
      l->addWidget(b, wiersz, 1);
    else
      l->addWidget(b, 0, wiersz);
    ++wiersz;
  }
  // The stretch goes to the first unused column: 2 beside a box, or 3 for three items in a line,
  // so the items stay packed to the left.
  l->setColumnStretch(numer ? 2 : wiersz, 1);
  grupa->button(0)->setChecked(true);
  lewa_->addWidget(g);
  if (numer) pokazWartosc(numer);
  return grupa;
}

QButtonGroup* TKalkulatorWynagrodzenia::dodajGrupe(const std::string& podpis,
                                                   const std::vector<std::string>& pozycje) {
  return dodajGrupe(podpis, 0, nullptr, pozycje);
}

// Call it once, after the last dodajGrupe: groups added later would stand below the stretch and be
// missing from the tab order. The focus goes through the left column, then the rates row by row,
// employee before employer, then the two buttons.
void TKalkulatorWynagrodzenia::zakonczUklad() {
  lewa_->addStretch();
  std::vector<QWidget*> kolejnosc = kolejnosc_;
  for (int r = 0; r < kLiczbaWierszySkladek; ++r)
    for (QLineEdit* e : {stawkaPracownika[r], stawkaPracodawcy[r]}) kolejnosc.push_back(e);
  kolejnosc.push_back(KlawOblicz);
  kolejnosc.push_back(KlawExit);
  for (std::size_t i = 1; i < kolejnosc.size(); ++i) setTabOrder(kolejnosc[i - 1], kolejnosc[i]);
}

// Gives nullptr for a number outside 1 to 20, so callers must check the result.
QLineEdit* TKalkulatorWynagrodzenia::MaskEdit(int numer) const {
  return numer >= 1 && numer <= 20 ? pola_[numer].edycja : nullptr;
}

// Trailing blanks are ignored on both sides, because some captions are stored with one: "Całkowity
// koszt pracodawcy" finds its label either way. The result is nullptr when no caption matches.
QLabel* TKalkulatorWynagrodzenia::wynik(const std::string& podpis) const {
  for (const auto& [p, l] : wyniki)
    if (core::trimRight(p) == core::trimRight(podpis)) return l;
  return nullptr;
}

void TKalkulatorWynagrodzenia::pokazWartosc(int numer) {
  const Pole& p = pola_[numer];
  if (p.edycja) p.edycja->setText(qs(core::floatToStrF(p.wartosc->toDouble(), 2)));
}

void TKalkulatorWynagrodzenia::pokazStawki() {
  for (int n = 5; n <= 20; ++n) pokazWartosc(n);
}

// Stores the box's text in its amount, rounded to grosze; an empty box resets the amount to its
// default. Returns false when the text is not a number.
bool TKalkulatorWynagrodzenia::MaskEditExit(int numer) {
  const Pole& p = pola_[numer];
  if (!p.edycja) return true;
  const std::string tekst = core::trim(ss(p.edycja->text()));
  bool dobrze = true;
  if (tekst.empty()) {
    *p.wartosc = {};
  } else {
    // Parsing throws before the assignment, so a bad entry leaves the earlier amount untouched.
    try {
      *p.wartosc = zaokraglijDoGroszy(Currency::parse(tekst));
    } catch (const std::exception&) {
      ui::info("Wprowadzony tekst nie jest liczbą rzeczywistą!  Powtórz ...");
      dobrze = false;
    }
  }
  // Done in both cases: a good entry is shown with two decimals, a bad one is replaced by the
  // amount still stored.
  pokazWartosc(numer);
  if (!dobrze) p.edycja->setFocus();
  return dobrze;
}

// An empty result means the user has already been told, whether the year has no row or the table
// failed, so the caller only has to stop.
std::optional<Rekord> TKalkulatorWynagrodzenia::rokPodatkowy() const {
  try {
    std::optional<Rekord> r =
        wierszSkaliPodatku(BazyKsiega->bDochodowy, MKsiega().okresRoboczy.yearText());
    if (!r) ui::info("Brak tabeli z podatkiem dochodowym dla przeglądanego roku!");
    return r;
  } catch (const std::exception&) {
    ui::error("Błąd tabeli z podatkiem dochodowym dla przeglądanego roku!");
    return std::nullopt;
  }
}

std::optional<StawkiKalkulatora> TKalkulatorWynagrodzenia::stawkiMiesiaca() const {
  const StanProgramu& s = MKsiega();
  try {
    return stawkiWaznePierwszegoDnia(BazyKsiega->bUbSkladki, s.okresRoboczy.firstDay());
  } catch (const std::exception& e) {
    ui::showFailure(e, ui::openFailedText(ui::tableFileName(BazyKsiega->bUbSkladki)));
    return std::nullopt;
  }
}

// When no rates are found, the previous ones stay and are shown again. The results are reset in
// either case, since they may have been computed with other rates.
void TKalkulatorWynagrodzenia::wczytajStawki() {
  PostepGlowny postep(10);
  if (std::optional<StawkiKalkulatora> s = stawkiMiesiaca()) dane_.stawki = *s;
  for (int i = 0; i < 10; ++i) postep.krok();
  pokazStawki();
  pokazWynik(WynikKalkulatora{});
}

void TKalkulatorWynagrodzenia::pokazWynik(const WynikKalkulatora& w) {
  for (int r = 0; r < kLiczbaWierszySkladek; ++r) {
    kwotaPracownika[r]->setText(qs(pokazKwote(w.pracownik[r])));
    kwotaPracodawcy[r]->setText(qs(pokazKwote(w.pracodawca[r])));
    kwotaRazem[r]->setText(qs(pokazKwote(w.razem[r])));
  }
  sumaPracownika->setText(qs(pokazKwote(w.sumaPracownika)));
  sumaPracodawcy->setText(qs(pokazKwote(w.sumaPracodawcy)));
  suma->setText(qs(pokazKwote(w.suma)));
  // Matched by position with the captions in the constructor, so a new result needs an entry at
  // the same place in both lists. The grid's grand total appears here again as the ZUS amount to
  // pay.
  const Currency wartosci[] = {
      w.spoleczne51,    w.zdrowotne52,           w.fundusze53,      w.brutto, w.podstawaZdrowotna,
      w.podatek,        w.zdrowotneNieodliczane, w.podatekDoWplaty, w.suma,   w.wyplata,
      w.kosztPracodawcy};
  for (std::size_t i = 0; i < wyniki.size(); ++i)
    wyniki[i].second->setText(qs(pokazKwote(wartosci[i])));
}

// Works from dane_, not from the boxes; typed text gets there through MaskEditExit when a box
// loses focus. If the calculation is refused, its message is shown and the earlier results stay on
// screen.
void TKalkulatorWynagrodzenia::KlawObliczClick() {
  dane_.zNetto = RadioGroup1->checkedId() == 1;
  const WynikKalkulatora w = oblicz(dane_);
  if (!w.policzone) {
    ui::info(w.komunikat);
    return;
  }
  pokazWynik(w);
}

// Only the first activation puts the focus in the pay box; later ones leave it where the user was
// working.
void TKalkulatorWynagrodzenia::formActivate() {
  if (aktywowany_) return;
  aktywowany_ = true;
  MaskEdit1->setFocus();
}

// Only reacts to the loss of focus and does not consume the event, which goes on to the base form.
bool TKalkulatorWynagrodzenia::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  if (zdarzenie->type() == QEvent::FocusOut)
    for (int n = 1; n <= 20; ++n)
      if (pola_[n].edycja == obiekt && !pola_[n].edycja->isReadOnly()) MaskEditExit(n);
  return ui::Form::eventFilter(obiekt, zdarzenie);
}
