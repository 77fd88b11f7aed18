/*
 * Edits one person's payroll row on two pages, with each box bound to a field of the current
 * bListaPlac record. kwota makes the boxes, registers them by field name and has poOpuszczeniu run
 * when one is finished, so that dependent fields follow the entry. Typing in a box listed in
 * zmieniajace_ disables the confirm button, and KlawObliczClick enables it again once a
 * computation has run. On the first activation formActivate fits the boxes to the operator and the
 * payer's settings. przyciskiEdytoraListy also serves the editor of additional lists.
 */
#include "payroll/pL_eList.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>

#include "app/xK_sKale.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/tworzenie_place.h"
#include "payroll/poprawianie_listy.h"
#include "payroll/tabele_listy_plac.h"
#include "payroll/wyliczenie_listy.h"
#include "platform/core/text.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

using ui::qs;

namespace {

db::Table& listaEList() {
  return BazyLista->bListaPlac;
}

// A closed or empty payer table and an absent field all give an empty text. Captions then come out
// blank, and the tests for "N" in formActivate leave the boxes enabled.
std::string ustawienie(const std::string& pole) {
  db::Table& d = BazyLista->bDawca;
  if (!d.active() || d.isEmpty() || !d.fieldExists(pole)) return {};
  return core::trim(d.fieldByName(pole).asString());
}

// The component's two caption lines from the payer's settings.
std::string podpis(const std::string& pole) {
  // The first eight characters name the group: "LISTA001M4" gives "LISTA001", so the caption is
  // read from LISTA001M1 and LISTA001M2.
  const std::string grupa = pole.substr(0, 8);
  return core::trim(ustawienie(grupa + "M1") + " " + ustawienie(grupa + "M2"));
}

bool czyEdytowanyEList() {
  return listaEList().state() == db::DataSetState::Edit ||
         listaEList().state() == db::DataSetState::Insert;
}

}  // namespace

// Makes the box for one field. dlugosc limits the input and also picks the width: from 18
// characters up the box is 110 pixels wide, below that 60.
ui::DBEdit* TListaPlac_Edycja::kwota(const std::string& pole, int dlugosc) {
  auto* e = new ui::DBEdit(this);
  e->bind(&BazyLista->dsListaPlac, pole);
  e->setMaxLength(dlugosc);
  e->setFixedWidth(dlugosc >= 18 ? 110 : 60);
  e->setAlignment(Qt::AlignRight);
  pola_[pole] = e;
  e->installEventFilter(this);
  // The field name is captured by copy, because the parameter is a reference that may no longer be
  // valid when the signal arrives.
  connect(e, &QLineEdit::editingFinished, this, [this, pole] { poOpuszczeniu(pole); });
  // A change typed into a component, a date or a PIT-40 amount asks for a new computation
  // before the row can be confirmed.
  connect(e, &QLineEdit::textEdited, this, [this, e] {
    // The list is searched at the moment of typing, not when the box is made, because the callers
    // add the box to zmieniajace_ only after kwota has returned it.
    if (czyEdytowanyEList() &&
        std::find(zmieniajace_.begin(), zmieniajace_.end(), e) != zmieniajace_.end())
      KlawDobrze->setEnabled(false);
  });
  return e;
}

ui::DBEdit* TListaPlac_Edycja::pole(const std::string& nazwa) const {
  auto it = pola_.find(nazwa);
  return it == pola_.end() ? nullptr : it->second;
}

// Gives both editors the same buttons: renames the two of the base form and adds the compute
// button, which f owns and the caller receives. Its place is found by searching the form's box
// layouts for the one that holds KlawZatwierdz, so this must run after the base form has built its
// button row.
QPushButton* przyciskiEdytoraListy(ui::EditForm& f, std::function<void()> oblicz) {
  f.KlawZatwierdz->setText(qs("&Zatwierdź"));
  f.KlawRezygnuj->setText(qs("&Rezygnuj"));
  auto* b = new QPushButton(qs("&Oblicz"), &f);
  b->setToolTip(qs(" Obliczenie listy płac dla przeglądanego pracownika "));
  for (QBoxLayout* rzad : f.findChildren<QBoxLayout*>())
    if (const int i = rzad->indexOf(f.KlawZatwierdz); i >= 0) {
      // Inserting at the index of KlawZatwierdz puts the new button directly before it. The loop
      // stops here because the row has been found.
      rzad->insertWidget(i, b);
      break;
    }
  // With f as the context object, Qt drops the connection when the form is destroyed, so the
  // callback cannot outlive the form it captured.
  QObject::connect(b, &QPushButton::clicked, &f, std::move(oblicz));
  return b;
}

TListaPlac_Edycja::TListaPlac_Edycja(QWidget* rodzic) : ui::EditForm({}, rodzic) {
  // First page: the components in their five groups, in two columns.
  addPage(" Składniki wynagrodzenia ");
  Panel1 = new QWidget(this);
  auto* kolumny = new QHBoxLayout(Panel1);
  kolumny->setContentsMargins(0, 0, 0, 0);
  // Adds a framed group to a column and returns its grid. The caption takes row 0 across six
  // columns, so the lines that wiersz appends begin at row 1.
  auto grupa = [&](QBoxLayout* gdzie, const std::string& tytul) {
    // The long group captions wrap inside their frame instead of widening the form.
    auto* g = new QGroupBox(Panel1);
    auto* siatka = new QGridLayout(g);
    siatka->setVerticalSpacing(2);
    auto* naglowek = new QLabel(qs(tytul), g);
    naglowek->setWordWrap(true);
    naglowek->setMaximumWidth(400);
    siatka->addWidget(naglowek, 0, 0, 1, 6);
    gdzie->addWidget(g);
    return siatka;
  };
  auto* lewa = new QVBoxLayout;
  auto* prawa = new QVBoxLayout;
  kolumny->addLayout(lewa);
  kolumny->addLayout(prawa);
  // Appends one component: its caption from the settings, the amount box in column 1 and further
  // widgets from column 2. The box joins zmieniajace_, so a change asks for a new computation, and
  // it is returned so that the caller can make it read-only.
  auto wiersz = [&](QGridLayout* s, const std::string& pole, std::vector<QWidget*> dalej = {}) {
    const int r = s->rowCount();
    s->addWidget(new QLabel(qs(podpis(pole)), Panel1), r, 0);
    ui::DBEdit* e = kwota(pole);
    s->addWidget(e, r, 1);
    int c = 2;
    for (QWidget* w : dalej) s->addWidget(w, r, c++);
    zmieniajace_.push_back(e);
    return e;
  };
  auto napis = [this](const std::string& t) { return new QLabel(qs(t), Panel1); };
  auto uwaga = [this](const std::string& t) {
    auto* l = new QLabel(qs(t), Panel1);
    l->setWordWrap(true);
    l->setMaximumWidth(330);
    return l;
  };
  auto maly = [this](const std::string& pole) {
    ui::DBEdit* e = kwota(pole, 6);
    zmieniajace_.push_back(e);
    return e;
  };
  QGridLayout* g1 = grupa(lewa,
                          "  Elementy Listy Płac od których nalicza się :  UBEZP.SPOŁECZNE,  "
                          "UBEZP.ZDROWOTNE,  PODATEK DOCHODOWY  ");
  // Each of these lines reads as amount (M4) = rate (M7) x hours (M8). poOpuszczeniu fills in the
  // amount when the M8 box is finished.
  for (const char* n : {"LISTA001", "LISTA002", "LISTA003"}) {
    const std::string s = n;
    wiersz(g1, s + "M4", {napis(" = "), maly(s + "M7"), napis("zł / godz.  x "), maly(s + "M8")});
  }
  wiersz(g1, "LISTA004M4", {napis("% "), maly("LISTA004M9"), napis("płacy podstawowej")});
  wiersz(g1, "LISTA005M4");
  ui::DBEdit* urlop = wiersz(g1, "LISTA006M4");
  // The amount cannot be typed here; the note placed below ties it to the vacation records.
  urlop->setFieldReadOnly(true);
  g1->addWidget(napis("  Element Listy Płac współpracujący z  \" Kartoteką urlopów \" "),
                g1->rowCount(), 0, 1, 6);
  // The number is padded to two digits: 7 gives LISTA007M4 and 11 gives LISTA011M4.
  for (int n = 7; n <= 11; ++n) wiersz(g1, "LISTA0" + liczbaZZerami(n, 2) + "M4");
  QGridLayout* g2 = grupa(prawa,
                          "  Elementy Listy Płac od których nalicza się :  UBEZP.ZDROWOTNE,  "
                          "PODATEK DOCHODOWY  ");
  wiersz(g2, "ROZNE001M4")->setFieldReadOnly(true);
  g2->addWidget(
      uwaga("  Element Listy Płac współpracujący z  \" Kartoteką zasiłków chorobowych \"  "),
      g2->rowCount(), 0, 1, 3);
  QGridLayout* g3 =
      grupa(prawa, "  Elementy Listy Płac od których nalicza się :  PODATEK DOCHODOWY  ");
  wiersz(g3, "ROZNE003M4")->setFieldReadOnly(true);
  wiersz(g3, "ROZNE004M4")->setFieldReadOnly(true);
  for (const char* n : {"ROZNE005M4", "ROZNE006M4", "ROZNE013M4", "ROZNE014M4"}) wiersz(g3, n);
  QGridLayout* g4 = grupa(prawa,
                          "  Dodatkowe elementy Listy Płac, od których nie nalicza się "
                          "ubezpieczeń i podatku  ");
  for (const char* n : {"ROZNE009M4", "ROZNE010M4", "ROZNE011M4", "ROZNE012M4"}) wiersz(g4, n);
  QGridLayout* g5 = grupa(lewa,
                          "  Dodatkowe składniki Listy Płac, które w zależności od konfiguracji "
                          "mogą być dodatkiem lub potrąceniem  ");
  for (int n = 1; n <= 5; ++n) wiersz(g5, "POTRO00" + std::to_string(n) + "M4");
  // columnCount is one past the last used column, so the empty column there takes the spare width
  // and the boxes stay together on the left.
  for (QGridLayout* g : {g1, g2, g3, g4, g5}) g->setColumnStretch(g->columnCount(), 1);
  lewa->addStretch();
  prawa->addStretch();
  addWide(Panel1);

  // Second page: days, dates, contributions, tax and pay.
  addPage(" Informacje o ubezpieczeniach i podatkach ");
  Panel2 = new QWidget(this);
  auto* k2 = new QHBoxLayout(Panel2);
  k2->setContentsMargins(0, 0, 0, 0);
  auto* lewa2 = new QGridLayout;
  auto* prawa2 = new QGridLayout;
  k2->addLayout(lewa2);
  k2->addSpacing(16);
  k2->addLayout(prawa2);
  auto wiersz2 = [&](QGridLayout* s, const std::string& tytul, std::vector<QWidget*> pola) {
    const int r = s->rowCount();
    auto* l = new QLabel(qs(tytul), Panel2);
    l->setWordWrap(true);
    l->setMaximumWidth(270);
    s->addWidget(l, r, 0);
    int c = 1;
    for (QWidget* w : pola) s->addWidget(w, r, c++);
  };
  auto dni = [this](const std::string& p) { return kwota(p, 5); };
  wiersz2(lewa2, "Liczba dni roboczych w miesiącu ",
          {dni("DNIROBOCZE"), napis(" dni,"), dni("GODROBOCZE"), napis("godzin")});
  wiersz2(lewa2, "Liczba dni roboczych ( urlop ) ",
          {dni("LISTA006M8"), napis(""), dni("LISTA006MG")});
  wiersz2(lewa2, "Liczba dni roboczych ( chorobowe ) ",
          {dni("DNIZASROBO"), napis(""), dni("GODZASROBO")});
  // For a length of 10 kwota chooses the narrow width and right alignment; a date needs more room
  // and reads from the left, so both are replaced here.
  auto data = [this](const std::string& p) {
    ui::DBEdit* e = kwota(p, 10);
    e->setFixedWidth(100);
    e->setAlignment(Qt::AlignLeft);
    zmieniajace_.push_back(e);
    return e;
  };
  auto przycisk = [this](const std::string& p) {
    auto* b = new QToolButton(this);
    b->setText("...");
    b->setToolTip(qs("Kalendarz"));
    // formActivate looks up the payout date's button by this name to hide it, so the two spellings
    // must agree.
    b->setObjectName(qs("Kalendarz_" + p));
    connect(b, &QToolButton::clicked, this, [this, p] {
      core::Date wybrana;
      // Outside edit and insert state the calendar does not open at all, and closing it without
      // mrOk leaves the field as it was.
      if (czyEdytowanyEList() &&
          pokazKalendarz(listaEList().fieldByName(p).asDate(), wybrana, this) == ui::mrOk)
        listaEList().fieldByName(p).setAsDate(wybrana);
      if (ui::DBEdit* e = pole(p)) e->setFocus();
    });
    return b;
  };
  wiersz2(lewa2, "Data wypłaty Listy Płac ", {data("DATAWYPLA"), przycisk("DATAWYPLA")});
  wiersz2(lewa2, "Data wpłaty podatku dochodowego do urzędu skarbowego ",
          {data("DATPODATEK"), przycisk("DATPODATEK")});
  // Boxes collected here are enabled for operator 16 and disabled for other operators. They are
  // not put in zmieniajace_, so typing in them does not block the confirm button.
  auto admin = [this](const std::string& p) {
    ui::DBEdit* e = kwota(p);
    administratora_.push_back(e);
    return e;
  };
  for (auto [t, p] : std::vector<std::pair<const char*, const char*>>{
           {"Ubezpieczenie emerytalne pracownika ", "UBEZP001M4"},
           {"Ubezpieczenie rentowe pracownika ", "UBEZP002M4"},
           {"Ubezpieczenie chorobowe pracownika ", "UBEZP003M4"},
           {"Wynagrodzenie pracownika brutto ", "LISTA012M4"},
           {"Podstawa ubezpieczenia zdrowotnego ", "ROZNE002M4"},
           {"Koszty uzyskania przychodu ", "LPKOSZTY"},
           {"Ulga podatkowa ", "LPULGA"}})
    wiersz2(lewa2, t, {admin(p)});
  for (auto [t, p] : std::vector<std::pair<const char*, const char*>>{
           {"Podatek dochodowy w pełnej wysokości ", "LPPODATEK"},
           {"Składka na ubezp.zdrowotne (do odliczenia) ", "PRACZDROWO"},
           {"Kwota składki zdrow. potrącana pracownikowi ", "LPROZNICA"}})
    wiersz2(prawa2, t, {admin(p)});
  prawa2->addWidget(napis("  Ubezpieczenia i fundusze  "), prawa2->rowCount(), 0, 1, 2);
  for (auto [t, p] : std::vector<std::pair<const char*, const char*>>{
           {"społeczne ( konto 51 ) ", "UBEZPZUS51"},
           {"zdrowotne ( konto 52 ) ", "ROZNE007M4"},
           {"FP i FGŚP ( konto 53 ) ", "UBEZPZUS53"},
           {"Podatek dochodowy do wpłaty ", "ROZNE008M4"},
           {"Wynagrodzenie do wypłaty  ( gotówka )", "WYPLA001M4"},
           {"Wynagrodzenie do wypłaty  ( ROR )", "WYPLA002M4"},
           {"Całkowity koszt pracodawcy ", "PRACODAWCA"}})
    wiersz2(prawa2, t, {admin(p)});
  QLabel* pit = napis(" Rozliczenie podatku z formularza PIT-40 za poprzedni rok  w m-cu MARZEC ");
  pit->setWordWrap(true);
  pit->setMaximumWidth(380);
  prawa2->addWidget(pit, prawa2->rowCount(), 0, 1, 2);
  for (auto [t, p] : std::vector<std::pair<const char*, const char*>>{
           {"kwota dodatkowo pobranego podatku ", "ROCNY001M4"},
           {"zwrot nadpłaty z rozliczenia ", "ROCNY002M4"}}) {
    ui::DBEdit* e = kwota(p);
    // These two amounts must be listed by hand, because wiersz2, unlike wiersz on the first page,
    // does not add its boxes to zmieniajace_.
    zmieniajace_.push_back(e);
    wiersz2(prawa2, t, {e});
  }
  lewa2->setRowStretch(lewa2->rowCount(), 1);
  prawa2->setRowStretch(prawa2->rowCount(), 1);
  addWide(Panel2);

  KlawDobrze = KlawZatwierdz;
  KlawDobrze->setToolTip(qs("Zatwierdzenie wprowadzonych informacji "));
  KlawOblicz = przyciskiEdytoraListy(*this, [this] { KlawObliczClick(); });
  setFirstFocus(pole("LISTA001M4"));
  resize(1010, 640);
}

void TListaPlac_Edycja::formActivate() {
  // The setup is done once. Repeating it on a later activation would throw the user back from the
  // second page to the first.
  if (pierwszeWejscie_) {
    pierwszeWejscie_ = false;
    const bool administrator = MKsiega().operatorZalogowany == 16;
    for (ui::DBEdit* e : administratora_) e->setEnabled(administrator);
    db::Table& t = listaEList();
    if (t.active() && !t.isEmpty())
      setWindowTitle(qs("Lista płac za  " + core::trim(t.fieldByName("LpMiesiac").asString()) +
                        "/" + core::trim(t.fieldByName("LpRok").asString()) + "  dla  " +
                        core::trim(t.fieldByName("Nazwisko").asString()) + " " +
                        core::trim(t.fieldByName("PierwszeIm").asString())));
    // A box that is not in use this time takes the panel's background colour.
    auto tloPanelu = [](QWidget* e) {
      // The palette is a copy, so it has to be set back on the box to take effect. Base is the
      // colour a line edit paints behind its text.
      QPalette p = e->palette();
      p.setColor(QPalette::Base, p.color(QPalette::Window));
      e->setPalette(p);
    };
    auto wylacz = [this, tloPanelu](const std::string& p) {
      if (ui::DBEdit* e = pole(p)) {
        e->setEnabled(false);
        e->setFocusPolicy(Qt::NoFocus);
        tloPanelu(e);
      }
    };
    // The PIT-40 settlement is paid with March; in any other month its boxes stay editable
    // but are shown in the panel's colour.
    if (t.active() && !t.isEmpty() && core::trim(t.fieldByName("LpMcWypla").asString()) != "03")
      for (const char* p : {"ROCNY001M4", "ROCNY002M4"})
        if (ui::DBEdit* e = pole(p)) tloPanelu(e);
    // A component switched off with "N" loses its amount, rate and hours boxes together. LISTA001
    // is not tested, so its boxes stay open; its amount is also what the percentage of LISTA004 is
    // taken from.
    for (const char* s : {"LISTA002", "LISTA003"})
      if (ustawienie(std::string(s) + "M3") == "N")
        for (const char* x : {"M4", "M7", "M8"}) wylacz(std::string(s) + x);
    if (ustawienie("LISTA004M3") == "N") {
      wylacz("LISTA004M4");
      wylacz("LISTA004M9");
    }
    // The read-only components LISTA006, ROZNE001, ROZNE003 and ROZNE004 are left out of this
    // list, since they take no typing in any case.
    for (const char* s :
         {"LISTA005", "LISTA007", "LISTA008", "LISTA009", "LISTA010", "LISTA011", "ROZNE005",
          "ROZNE006", "ROZNE009", "ROZNE010", "ROZNE011", "ROZNE012", "ROZNE013", "ROZNE014",
          "POTRO001", "POTRO002", "POTRO003", "POTRO004", "POTRO005"})
      if (ustawienie(std::string(s) + "M3") == "N") wylacz(std::string(s) + "M4");
    // With "A" the payout date is not to be changed here. Disabling the box is not enough, because
    // the calendar button writes to the field directly, so the button is hidden as well.
    if (ustawienie("KIEDYLISTA") == "A") {
      wylacz("DATAWYPLA");
      if (auto* b = findChild<QToolButton*>("Kalendarz_DATAWYPLA")) b->hide();
    }
    if (pages()) pages()->setCurrentIndex(0);
  }
  ui::EditForm::formActivate();
}

// Disabling the panels closes the boxes inside them. In Qt a child stays disabled while its parent
// is, so formActivate cannot open the computed boxes for operator 16 in this mode.
void TListaPlac_Edycja::tylkoPokaz() {
  Panel1->setEnabled(false);
  Panel2->setEnabled(false);
  KlawOblicz->setEnabled(false);
  KlawDobrze->setEnabled(false);
}

bool TListaPlac_Edycja::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  return ui::EditForm::eventFilter(obiekt, zdarzenie);
}

// Runs when a box is finished and picks the follow-up by field name; at most one branch applies.
// Fields that no branch names are left as typed.
void TListaPlac_Edycja::poOpuszczeniu(const std::string& p) {
  if (!czyEdytowanyEList()) return;
  db::Table& t = listaEList();
  auto kw = [&t](const std::string& f) { return t.fieldByName(f).asCurrency(); };
  // The product is kept exact and rounded once, at the end: 20.33 x 7.55 = 153.4915 is stored as
  // 153.49.
  auto iloczyn = [&](const std::string& a, const std::string& b) {
    return zaokraglijDoGroszy(core::ExactAmount::product(kw(a), kw(b)));
  };
  if (p == "LISTA001M8" || p == "LISTA002M8" || p == "LISTA003M8") {
    // The group comes from the name of the finished box: "LISTA002M8" gives "LISTA002", so M7 and
    // M8 of that group are multiplied into its M4.
    const std::string s = p.substr(0, 8);
    t.fieldByName(s + "M4").setAsCurrency(iloczyn(s + "M7", s + "M8"));
  } else if (p == "LISTA004M9") {
    // The percentage applies to the base pay in LISTA001M4. When it is zero, LISTA004M4 is not
    // touched, so an amount typed there directly survives.
    if (kw("LISTA004M9") > core::Currency{})
      t.fieldByName("LISTA004M4").setAsCurrency(skladka(kw("LISTA004M9"), kw("LISTA001M4")));
  } else if (p == "DATAWYPLA") {
    // Finishing the payout date replaces the tax date, including one typed by hand before.
    t.fieldByName("DATPODATEK").setAsDate(terminDo20Dnia(t.fieldByName("DATAWYPLA").asDate()));
  } else if (p.size() == 10 && p.substr(8) == "M4" && p != "ROZNE009M4" &&
             (p.rfind("LISTA", 0) == 0 || p.rfind("ROZNE", 0) == 0 || p.rfind("POTRO", 0) == 0)) {
    // Reached by ten-character names of the LISTA, ROZNE and POTRO groups that end in M4.
    // ROZNE005M4 passes through R2, while ROZNE009M4 is excluded by name, WYPLA001M4 by its prefix
    // and LISTA001M7 by its ending. The length is tested first because substr(8) would throw on a
    // name shorter than eight characters.
    t.fieldByName(p).setAsCurrency(R2(kw(p)));
  }
}

// Computes the row in place, from the values now held in the table. An exception is turned into a
// message, so the code below still runs: the cursor is restored before the messages appear, and
// the confirm button follows policzono, which starts as false.
void TListaPlac_Edycja::KlawObliczClick() {
  if (!czyEdytowanyEList()) return;
  bool policzono = false;
  std::vector<std::string> komunikaty;
  setCursor(Qt::WaitCursor);
  try {
    komunikaty = obliczWierszListy(tabeleListyPlac(), listaEList(), policzono);
  } catch (const std::exception& e) {
    komunikaty = {
        ui::failureText(e,
                        "Baza  danych  (z informacjami o pracownikach)  jest  niedostępna!    "
                        "Powtórz  operację  za  chwilę  ...")};
  }
  unsetCursor();
  for (const std::string& k : komunikaty) ui::error(k);
  // Only a computation that ran may be confirmed.
  KlawDobrze->setEnabled(policzono);
  // The computed amounts stand on the second page, so it is brought to the front, after a failed
  // computation as well.
  if (pages()) pages()->setCurrentIndex(1);
}

// Changes nothing in the row; it only asks for confirmation when the working period is not the
// configured one. Without a clear mrYes the result is false.
bool TListaPlac_Edycja::validate() {
  const StanProgramu& s = MKsiega();
  if (s.okresRoboczy != s.okresKonfiguracji) {
    const std::string pytanie =
        "UWAGA!\r" + nazwaMiesiaca(2, s.okresRoboczy) +
        "  nie jest bieżącym miesiącem !\rCzy zapamiętać wprowadzone informacje ?";
    if (ui::ask(pytanie, ui::mrNo) != ui::mrYes) return false;
  }
  return true;
}
