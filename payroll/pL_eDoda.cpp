/*
 * Edits one row of the payroll list through controls bound to the current record of bListaPlac,
 * which the handlers read and write directly. The constructor lays out two columns and registers
 * each amount or date box by field name in pola_; formActivate then disables boxes according to
 * the operator and the payer's settings. Typing in an entry box blocks the confirm button until
 * KlawObliczClick has run a computation that reports success. On confirmation validate derives the
 * payout year and month from the payout date. Changes to the row are made only while it is in edit
 * or insert state.
 */
#include "payroll/pL_eDoda.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "app/xK_sKale.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/tworzenie_place.h"
#include "payroll/listy_dodatkowe.h"
#include "payroll/pL_eList.h"
#include "payroll/poprawianie_listy.h"
#include "payroll/tabele_listy_plac.h"
#include "platform/core/text.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

using ui::qs;

namespace {

db::Table& lista() {
  return BazyLista->bListaPlac;
}

// Gives an empty text when the payer table is closed, has no row or lacks the field. An unknown
// setting therefore differs from "N", and the box it governs stays enabled.
std::string ustawienieEDoda(const std::string& pole) {
  db::Table& d = BazyLista->bDawca;
  if (!d.active() || d.isEmpty() || !d.fieldExists(pole)) return {};
  return core::trim(d.fieldByName(pole).asString());
}

// The form may also be opened on a row that is only browsed, so the handlers ask this before they
// write to it.
bool czyEdytowany() {
  return lista().state() == db::DataSetState::Edit || lista().state() == db::DataSetState::Insert;
}

}  // namespace

// Makes the box for field p and registers it in pola_, where pole finds it later. Names beginning
// with DATA, and DATPODATEK, are dates with 10 characters; the others are amounts with 15
// characters, aligned right. DATPODATEK needs its own test because it begins with DATP and misses
// the prefix.
ui::DBEdit* TEdycja_Dodatkowej_ListyPlac::kwota(const std::string& p, bool zmienia) {
  auto* e = new ui::DBEdit(this);
  e->bind(&BazyLista->dsListaPlac, p);
  e->setMaxLength(p.rfind("DATA", 0) == 0 || p == "DATPODATEK" ? 10 : 15);
  e->setFixedWidth(110);
  if (p.rfind("DATA", 0) != 0 && p != "DATPODATEK") e->setAlignment(Qt::AlignRight);
  pola_[p] = e;
  // Qt emits textEdited for the user's typing but not for setText, so text set by the program does
  // not block the confirm button.
  if (zmienia)
    connect(e, &QLineEdit::textEdited, this, [this] {
      if (czyEdytowany()) KlawDobrze->setEnabled(false);
    });
  return e;
}

// Gives nullptr for a name that has no box. The constructor uses some results unchecked, which
// holds only because kwota has made those boxes earlier.
ui::DBEdit* TEdycja_Dodatkowej_ListyPlac::pole(const std::string& nazwa) const {
  auto it = pola_.find(nazwa);
  return it == pola_.end() ? nullptr : it->second;
}

TEdycja_Dodatkowej_ListyPlac::TEdycja_Dodatkowej_ListyPlac(QWidget* rodzic)
    : ui::EditForm({}, rodzic) {
  db::DataSource* ds = &BazyLista->dsListaPlac;
  addPage(" Informacje o wynagrodzeniu, ubezpieczeniach i podatkach ");
  Panel1 = new QWidget(this);
  auto* kolumny = new QHBoxLayout(Panel1);
  kolumny->setContentsMargins(0, 0, 0, 0);
  auto* lewa = new QGridLayout;
  auto* prawa = new QGridLayout;
  kolumny->addLayout(lewa);
  kolumny->addSpacing(16);
  kolumny->addLayout(prawa);
  // Appends one line: the caption in column 0 and the widgets of w from column 1 on. The row
  // number is read once, before anything is added, because adding the label would raise rowCount
  // and push the widgets one row down.
  auto wiersz = [this](QGridLayout* s, const std::string& tytul, std::vector<QWidget*> w) {
    const int r = s->rowCount();
    auto* l = new QLabel(qs(tytul), Panel1);
    l->setWordWrap(true);
    l->setMaximumWidth(280);
    s->addWidget(l, r, 0);
    int c = 1;
    for (QWidget* x : w) s->addWidget(x, r, c++);
  };
  // Captions and stored values are matched by position, so both lists must keep the same length
  // and order: choosing "zdrowotne" in the first group stands for "Z" in DODAT001M7.
  auto grupa = [&](const std::string& tytul, const std::string& p, std::vector<std::string> pozycje,
                   std::vector<std::string> wartosci) {
    auto* g = new ui::DBRadioGroup(tytul, Panel1);
    g->setItems(pozycje, wartosci, static_cast<int>(pozycje.size()));
    g->bind(ds, p);
    lewa->addWidget(g, lewa->rowCount(), 0, 1, 3);
    return g;
  };
  GrupaSkladek =
      grupa(" Wprowadź sposób wyliczenia składek na \"Ubezpieczenia ZUS\" ", "DODAT001M7",
            {"społeczne,zdrowotne", "zdrowotne", "nie nalicza się"}, {"T", "Z", "N"});
  GrupaPodatku = grupa(" Zaznacz,  czy od wynagrodzenia nalicza się \"podatek dochodowy\" ",
                       "DODAT001M8", {"tak", "nie"}, {"T", "N"});
  GrupaZasilku = grupa(" Zaznacz, czy wynagrodzenie wchodzi do podstawy zasiłku chorobowego ",
                       "DODAT001M5", {"tak", "nie"}, {"T", "N"});
  GrupaOkresu = grupa(" Wprowadź,  jakiego okresu dotyczy wypłacane  wynagrodzenie ", "DODAT001M6",
                      {"miesiąc", "kwartał", "półrocze", "rok"}, {"M", "K", "P", "R"});
  // The outer trim removes the joining blank when one of the two caption settings is empty.
  auto podpis = [](const char* grupa) {
    return core::trim(ustawienieEDoda(std::string(grupa) + "M1") + " " +
                      ustawienieEDoda(std::string(grupa) + "M2"));
  };
  // The second part of the payment takes its caption from group DODAT002, but its amount lives in
  // DODAT001M9. formActivate follows the same pairing when it reads DODAT002M3.
  wiersz(lewa, podpis("DODAT001"), {kwota("DODAT001M4", true)});
  wiersz(lewa, podpis("DODAT002"), {kwota("DODAT001M9", true)});
  lewa->addWidget(new QLabel(qs("  Potrącenia  ( w zależności od konfiguracji )  "), Panel1),
                  lewa->rowCount(), 0, 1, 3);
  for (int n = 1; n <= 4; ++n) {
    const std::string g = "POTRO00" + std::to_string(n);
    wiersz(lewa, podpis(g.c_str()), {kwota(g + "M4", true)});
  }
  // The calendar opens at the date held in the row, and only when the row is being edited. The
  // field is written only on mrOk, while the focus goes to the date box even after a cancel.
  auto przycisk = [this](const std::string& p) {
    auto* b = new QToolButton(this);
    b->setText("...");
    b->setToolTip(qs("Kalendarz"));
    connect(b, &QToolButton::clicked, this, [this, p] {
      core::Date wybrana;
      if (czyEdytowany() &&
          pokazKalendarz(lista().fieldByName(p).asDate(), wybrana, this) == ui::mrOk)
        lista().fieldByName(p).setAsDate(wybrana);
      if (ui::DBEdit* e = pole(p)) e->setFocus();
    });
    return b;
  };
  wiersz(lewa, "Data wypłaty \"Listy dodatkowej\" ",
         {kwota("DATAWYPLA", true), przycisk("DATAWYPLA")});
  wiersz(lewa, "Data wpłaty pod.dochodowego  ",
         {kwota("DATPODATEK", true), przycisk("DATPODATEK")});
  // These boxes pass false for zmienia, so typing in them does not block the confirm button. The
  // list administratora_ lets formActivate enable or disable them together.
  auto admin = [&](const std::string& p) {
    ui::DBEdit* e = kwota(p, false);
    administratora_.push_back(e);
    return e;
  };
  for (auto [t, p] : std::vector<std::pair<const char*, const char*>>{
           {"Ubezpieczenie emerytalne pracownika ", "UBEZP001M4"},
           {"Ubezpieczenie rentowe pracownika ", "UBEZP002M4"},
           {"Ubezpieczenie chorobowe pracownika ", "UBEZP003M4"},
           {"Podstawa ubezpieczenia zdrowotnego ", "ROZNE002M4"},
           {"Koszty uzyskania przychodu ", "LPKOSZTY"},
           {"Ulga podatkowa ", "LPULGA"},
           {"Podatek dochodowy w pełnej wysokości ", "LPPODATEK"},
           {"Składka na ubezp.zdrowotne (do odliczenia) ", "PRACZDROWO"},
           {"Kwota składki zdrow. potrącana pracownikowi ", "LPROZNICA"}})
    wiersz(prawa, t, {admin(p)});
  prawa->addWidget(new QLabel(qs("  Ubezpieczenia i fundusze  "), Panel1), prawa->rowCount(), 0, 1,
                   2);
  for (auto [t, p] : std::vector<std::pair<const char*, const char*>>{
           {"społeczne ( konto 51 ) ", "UBEZPZUS51"},
           {"zdrowotne ( konto 52 ) ", "ROZNE007M4"},
           {"FP i FGŚP ( konto 53 ) ", "UBEZPZUS53"},
           {"Podatek dochodowy do wpłaty ", "ROZNE008M4"}})
    wiersz(prawa, t, {admin(p)});
  KlawZamien = new QPushButton(qs("<->"), this);
  KlawZamien->setToolTip(qs(" Zmiana sposobu wypłaty wynagrodzenia "));
  KlawZamien->setFixedWidth(40);
  connect(KlawZamien, &QPushButton::clicked, this, [this] { KlawZamienClick(); });
  wiersz(prawa, "Wynagrodzenie do wypłaty  ( gotówka )", {admin("WYPLA001M4"), KlawZamien});
  wiersz(prawa, "Wynagrodzenie do wypłaty ( ROR ) ", {admin("WYPLA002M4")});
  wiersz(prawa, "Całkowity koszt pracodawcy ", {admin("PRACODAWCA")});
  lewa->setRowStretch(lewa->rowCount(), 1);
  prawa->setRowStretch(prawa->rowCount(), 1);
  addWide(Panel1);

  // The amount is rounded when the box is finished, not on each keystroke, so half-typed numbers
  // are left alone. The captured p points to a string literal and stays valid after the loop.
  for (const char* p : {"DODAT001M4", "DODAT001M9"})
    connect(pole(p), &QLineEdit::editingFinished, this, [p] {
      if (czyEdytowany())
        lista().fieldByName(p).setAsCurrency(
            zaokraglijDoGroszy(lista().fieldByName(p).asCurrency()));
    });
  // The tax date follows the payout date: finishing the payout box overwrites DATPODATEK. A
  // different tax date must therefore be entered after the payout date, or it is replaced.
  connect(pole("DATAWYPLA"), &QLineEdit::editingFinished, this, [] {
    if (czyEdytowany())
      lista()
          .fieldByName("DATPODATEK")
          .setAsDate(terminDo20Dnia(lista().fieldByName("DATAWYPLA").asDate()));
  });

  KlawDobrze = KlawZatwierdz;
  KlawOblicz = przyciskiEdytoraListy(*this, [this] { KlawObliczClick(); });
  setFirstFocus(pole("DODAT001M4"));
  resize(1000, 640);
}

// The computed boxes open only for operator 16, and only while Panel1 is enabled, so a form
// switched to viewing by tylkoPokaz keeps them closed. The settings come afterwards and only ever
// disable boxes.
void TEdycja_Dodatkowej_ListyPlac::formActivate() {
  const bool administrator = MKsiega().operatorZalogowany == 16;
  for (ui::DBEdit* e : administratora_) e->setEnabled(administrator && Panel1->isEnabled());
  auto wylacz = [this](const std::string& p) {
    if (ui::DBEdit* e = pole(p)) {
      e->setEnabled(false);
      e->setFocusPolicy(Qt::NoFocus);
    }
  };
  if (ustawienieEDoda("DODAT002M3") == "N") wylacz("DODAT001M9");
  for (int n = 1; n <= 4; ++n)
    if (ustawienieEDoda("POTRO00" + std::to_string(n) + "M3") == "N")
      wylacz("POTRO00" + std::to_string(n) + "M4");
  db::Table& t = lista();
  // A row still being inserted may sit in a table that counts as empty, so the isEmpty test
  // decides only in browse state.
  if (t.active() && (t.state() != db::DataSetState::Browse || !t.isEmpty())) {
    setWindowTitle(qs("Lista płac za  " + core::trim(t.fieldByName("LpMiesiac").asString()) + "/" +
                      core::trim(t.fieldByName("LpRok").asString()) + "  dla  " +
                      core::trim(t.fieldByName("Nazwisko").asString()) + " " +
                      core::trim(t.fieldByName("PierwszeIm").asString())));
    // The sickness-benefit and period choices are shown for lists of type "LD" and hidden for the
    // other types.
    const std::string typ = core::trim(t.fieldByName("LpTypListy").asString());
    GrupaZasilku->setVisible(typ == "LD");
    GrupaOkresu->setVisible(typ == "LD");
  }
  ui::EditForm::formActivate();
}

void TEdycja_Dodatkowej_ListyPlac::tylkoPokaz() {
  Panel1->setEnabled(false);
  KlawOblicz->setEnabled(false);
  KlawDobrze->setEnabled(false);
}

// The payment is first placed in w, a record taken from the current row, and written back. Only
// then does obliczWierszListy run, because it is given the table and not w; in the reverse order
// it would compute from the old placement.
void TEdycja_Dodatkowej_ListyPlac::KlawObliczClick() {
  if (!czyEdytowany()) return;
  setCursor(Qt::WaitCursor);
  bool policzono = false;
  std::vector<std::string> komunikaty;
  try {
    Rekord w = Rekord::zBiezacego(lista());
    rozlozWyplateDodatkowa(w);
    w.zapisz(lista());
    komunikaty = obliczWierszListy(tabeleListyPlac(), lista(), policzono, false);
  } catch (const std::exception& e) {
    komunikaty = {
        ui::failureText(e,
                        "Baza  danych  (z informacjami o pracownikach)  jest  niedostępna!    "
                        "Powtórz  operację  za  chwilę  ...")};
  }
  unsetCursor();
  for (const std::string& k : komunikaty) ui::error(k);
  // policzono starts as false, so an exception raised before the computation leaves the row
  // unconfirmable, even if the button was enabled before the click.
  KlawDobrze->setEnabled(policzono);
}

// Switches the payment between cash (WYPLA001M4) and ROR (WYPLA002M4). With 1500 in cash and 0 in
// ROR, one click gives 0 and 1500, and the next click turns it back. Amounts are replaced, not
// added, which suits a payment held wholly on one side.
void TEdycja_Dodatkowej_ListyPlac::KlawZamienClick() {
  if (!czyEdytowany()) return;
  db::Table& t = lista();
  const core::Currency gotowka = t.fieldByName("WYPLA001M4").asCurrency();
  const core::Currency ror = t.fieldByName("WYPLA002M4").asCurrency();
  if (!gotowka.isZero()) {
    t.fieldByName("WYPLA002M4").setAsCurrency(gotowka);
    t.fieldByName("WYPLA001M4").setAsCurrency({});
  } else {
    t.fieldByName("WYPLA001M4").setAsCurrency(ror);
    t.fieldByName("WYPLA002M4").setAsCurrency({});
  }
}

bool TEdycja_Dodatkowej_ListyPlac::validate() {
  db::Table& t = lista();
  if (czyEdytowany()) {
    // Year and month are stored as zero-padded text: a payout on 5 March 2024 gives "2024" and
    // "03".
    const core::Date W = t.fieldByName("DATAWYPLA").asDate();
    t.fieldByName("LpRkWypla").setAsString(liczbaZZerami(W.year(), 4));
    t.fieldByName("LpMcWypla").setAsString(liczbaZZerami(W.month(), 2));
  }
  const StanProgramu& s = MKsiega();
  // The question appears only when the working period differs from the configured one. Any answer
  // other than mrYes makes validate fail.
  if (s.okresRoboczy != s.okresKonfiguracji) {
    const std::string pytanie =
        "UWAGA!\r" + nazwaMiesiaca(2, s.okresRoboczy) +
        "  nie jest bieżącym miesiącem !\rCzy zapamiętać wprowadzone informacje ?";
    if (ui::ask(pytanie, ui::mrNo) != ui::mrYes) return false;
  }
  return true;
}
