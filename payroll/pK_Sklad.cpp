/*
 * Builds the settings form for pay components from tables of component descriptions and binds its
 * boxes straight to the shared payer row. The constructor creates the pages, registers each bound
 * box in pola under its field name and then wires the exit tests and the two payout-day switches.
 * On activation the stored values decide which payout-day boxes are open, and the row goes into
 * edit state. Later checks find the box through pola and its limits through kZakresy, so the field
 * name ties box, limit and column together.
 */
#include "payroll/pK_Sklad.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <cstdlib>
#include <vector>

#include "data/GBazyLis.h"
#include "data/kwota_pola.h"
#include "data/pomocnicze.h"
#include "kits/kartoteki_formularze.h"
#include "platform/core/text.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

using ui::qs;
using ui::ss;

namespace {

db::Table& dawcaSklad() {
  return BazyLista->bDawca;
}

// Only an open table in Browse state is switched to editing; a closed table is left alone, and a
// row already being edited keeps its pending changes.
void doEdycjiSklad() {
  db::Table& t = dawcaSklad();
  if (t.active() && t.state() == db::DataSetState::Browse) t.edit();
}

const char* kDruk = "  Zaznacz,  jeżeli element wynagrodzenia ma być widoczny na wydruku listy płac.  ";
const char* kNieWyplacany =
    "  Zaznacz,  jeżeli dodatek nie jest wypłacany pracownikowi bezpośrednio na liście płac.  ";
const char* kDodatek = "   Zaznacz,  jeżeli składnik wynagrodzenia ma być dodatkiem,  odznacz,  "
                       "jeżeli składnik ma być potrąceniem.  ";
const char* kUrlop =
    "Konfiguracja urlopów.\nW kol.1 należy zaznaczyć składniki, które wchodzą do wyliczenia "
    "urlopu.\nW kol.2 należy zaznaczyć składniki, które są pomniejszane.";
const char* kChoroba =
    "Konfiguracja wynagrodzenia i zasiłków chorobowych.\nW kol.1 należy zaznaczyć składniki, na "
    "podstawie których liczone jest wynagrodzenie , zasiłek chorobowy.\nW kol.2 należy zaznaczyć "
    "składniki wynagrodzenia, które mają być pomniejszone w liście płac.";

// A switch of a component: none, changeable, or fixed (shows the value, cannot be changed).
enum Przel { brak, tak, stale };

// One row of the form, filled by position, so the order of the switches must stay as it is. Those
// left out at the end take their defaults: {"Rozne009", "Delegacja :"} gets a changeable M3 and
// nothing else, while Potro001 with tak, brak, tak gets M3 and M6.
struct Skladnik {
  const char* nazwa;
  const char* opis;
  Przel m3 = tak, m5 = brak, m6 = brak, u1 = brak, u2 = brak, z1 = brak, z2 = brak;
};

// Both limits are inclusive. The reset value replaces a rejected entry, so it has to lie between
// od and doo, or the correction would fail the next test.
struct Zakres {
  int od, doo, reset;
  const char* komunikat;
};

// Each key must also be a key of pola whose box is a DBEdit: the constructor looks it up with
// at(), and sprawdzZakres() casts the box without a check.
const std::map<std::string, Zakres> kZakresy = {
    {"MCEURLOP",
     {3, 12, 3, "Wprowadź zakres od 3 do 12 miesięcy w celu liczenia wynagrodzenia urlopowego."}},
    {"MCEZASILEK",
     {6, 12, 6,
      "Wprowadź zakres od 6 do 12 miesięcy w celu liczenia wynagrodzenia (zasiłku) chorobowego."}},
    {"KTORYDZIEN", {0, 21, 5, "Wprowadź od 0 do 21 dni."}},
    {"KTORYUMOWA", {0, 21, 0, "Wprowadź od 0 do 21 dni."}},
    {"DNIL4PRACO", {0, 35, 33, "Wprowadź od 0 do 35 dni."}},
    // The over-50 sick days are tested by themselves, in the same range, reset to the seed.
    {"DNIL4PRA50", {0, 35, 14, "Wprowadź od 0 do 35 dni."}},
};

// A long caption broken at a blank after about 95 characters, so the page fits a small screen.
std::string zawin(const std::string& tekst) {
  std::string wynik;
  std::size_t linia = 0;
  for (std::size_t i = 0; i < tekst.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(tekst[i]);
    // Counts characters, not bytes: UTF-8 continuation bytes have the form 10xxxxxx and are
    // skipped, so the two-byte "ż" adds one.
    if ((c & 0xC0) != 0x80) ++linia;
    // The blank itself is already counted, so the first blank at position 96 or later becomes the
    // line break and no word is cut.
    if (c == ' ' && linia > 95) {
      wynik += '\n';
      linia = 0;
      continue;
    }
    wynik += tekst[i];
  }
  return wynik;
}

}  // namespace

TKonfiguracja_SkladnikowWynagrodzenia::TKonfiguracja_SkladnikowWynagrodzenia(QWidget* parent)
    : ui::EditForm(
          "Wprowadź nazwy oraz sposób wyliczenia poszczególnych składników wynagrodzenia :",
          parent) {
  setObjectName("Konfiguracja_SkladnikowWynagrodzenia");
  db::DataSource* d = &BazyLista->dsDawca;

  auto przelacznik = [&](std::vector<QWidget*>& w, const std::string& pole, Przel p,
                         const char* podpis, const char* podpowiedz) {
    // A missing switch of a pair still takes its place as an empty label, so its neighbour does
    // not slide into the wrong column. It gets no entry in pola.
    if (p == brak) {
      w.push_back(new QLabel(this));
      return;
    }
    auto* c = new ui::DBCheckBox(podpis, this);
    c->setValues("T", "N");
    c->bind(d, pole);
    c->setToolTip(qs(podpowiedz));
    if (p == stale) c->setEnabled(false);
    pola[pole] = c;
    w.push_back(c);
  };
  // Turns each description into one row: two caption boxes, then the switches. Field names are the
  // component name plus a suffix, so Lista001 yields Lista001M1, Lista001M2, Lista001M3 and so on;
  // the suffixes have to match the column names.
  auto grupa = [&](const char* naglowek, const std::vector<Skladnik>& skladniki) {
    naglowekSekcji(*this, naglowek);
    for (const Skladnik& s : skladniki) {
      const std::string n = s.nazwa;
      std::vector<QWidget*> w;
      for (const char* m : {"M1", "M2"}) {
        auto* e = new ui::DBEdit(this);
        e->bind(d, n + m);
        e->setFixedWidth(100);
        pola[n + m] = e;
        w.push_back(e);
      }
      przelacznik(w, n + "M3", s.m3, "wydruk", kDruk);
      if (s.m5 != brak) przelacznik(w, n + "M5", s.m5, "poza listą", kNieWyplacany);
      if (s.m6 != brak) przelacznik(w, n + "M6", s.m6, "dodatek", kDodatek);
      // M5 and M6 are left out altogether when absent, but U and Z come in pairs, and one present
      // switch creates both places. Rozne010 has only u2, so its U1 place is an empty label;
      // Lista006 has neither and goes straight to the Z pair.
      if (s.u1 != brak || s.u2 != brak) {
        przelacznik(w, n + "U1", s.u1, "urlop 1", kUrlop);
        przelacznik(w, n + "U2", s.u2, "urlop 2", kUrlop);
      }
      if (s.z1 != brak || s.z2 != brak) {
        przelacznik(w, n + "Z1", s.z1, "choroba 1", kChoroba);
        przelacznik(w, n + "Z2", s.z2, "choroba 2", kChoroba);
      }
      auto* wiersz = new QWidget(this);
      auto* l = new QHBoxLayout(wiersz);
      l->setContentsMargins(0, 0, 0, 0);
      for (QWidget* x : w) l->addWidget(x);
      l->addStretch();
      addRow(s.opis, wiersz);
    }
  };

  addPage("  Podstawowa Lista Płac  ");
  grupa("  Elementy Listy Płac od których nalicza się :  UBEZP.SPOŁECZNE,  UBEZP.ZDROWOTNE,  "
        "PODATEK DOCHODOWY  ",
        {{"Lista001", "Płaca podstawowa :", stale, brak, brak, tak, tak, stale, stale},
         {"Lista002", "Godz.nadliczbowe (1) :", tak, brak, brak, tak, stale, tak, stale},
         {"Lista003", "Godz.nadliczbowe (2) :", tak, brak, brak, tak, stale, tak, stale},
         {"Lista004", "Premia procentowa :", tak, brak, brak, tak, tak, tak, tak},
         {"Lista005", "Premia kwotowa :", tak, brak, brak, tak, tak, tak, tak},
         {"Lista006", "Urlop : ", stale, brak, brak, brak, brak, tak, stale},
         {"Lista007", "Dodatek (1) :", tak, brak, brak, tak, tak, tak, tak},
         {"Lista008", "Dodatek (2) :", tak, brak, brak, tak, tak, tak, tak},
         {"Lista009", "Dodatek (3) :", tak, brak, brak, tak, tak, tak, tak},
         {"Lista010", "Dodatek (4) :", tak, tak, brak, tak, tak, tak, tak},
         {"Lista011", "Dodatek (5) :", tak, tak, brak, tak, tak, tak, tak},
         {"Lista012", "Płaca brutto :", stale}});
  addSection();
  grupa("  Elementy Listy Płac od których nalicza się :  UBEZP.ZDROWOTNE,  PODATEK DOCHODOWY  ",
        {{"Rozne001", "Wynagrodz.chorobowe :", stale},
         {"Rozne002", "Podstawa składki na u.zdrowotne :", stale}});
  addSection();
  grupa("  Elementy Listy Płac od których nalicza się :  PODATEK DOCHODOWY  ",
        {{"Rozne003", "Zasiłek chorobowy :", stale},
         {"Rozne004", "Zasiłek macierzyński :"},
         {"Rozne005", "Dodatek (1) :", tak, tak},
         {"Rozne006", "Dodatek (2) :", tak, tak},
         {"Rozne013", "Dodatek (3) :", tak, tak},
         {"Rozne014", "Dodatek (4) :", tak, tak}});

  addPage("  Podstawowa Lista Płac (cd.)  ");
  grupa("  Dodatkowe elementy Listy Płac, od których nie nalicza się ubezpieczeń i podatku ",
        {{"Rozne009", "Delegacja :"},
         {"Rozne010", "Ekwiwalent :", tak, brak, brak, brak, tak},
         {"Rozne011", "Dodatek (1) :"},
         {"Rozne012", "Dodatek (2) :"}});
  addSection();
  grupa("  Dodatkowe składniki Listy Płac, które mogą być dodatkiem lub potrąceniem ",
        {{"Potro001", "Składnik  (1) :", tak, brak, tak},
         {"Potro002", "Składnik  (2) :", tak, brak, tak},
         {"Potro003", "Składnik  (3) :", tak, brak, tak},
         {"Potro004", "Składnik  (4) :", tak, brak, tak},
         {"Potro005", "Składnik  (5) :", tak, brak, tak}});

  addPage("  Dodatkowa Lista Płac , Konfiguracja  ");
  grupa(" Elementy Dodatkowej Listy Płac, od których, w zależności od konfiguracji nalicza się :  "
        "U.SPOŁECZNE,  U.ZDROWOTNE,  PODATEK  ",
        {{"Dodat001", "Wynagrodz.dodatkowe :", stale, brak, brak, brak, brak, tak, stale},
         {"Dodat002", "Wynagrodz.dodatkowe :"}});
  grupa(" Nazwa kolumny na zestawieniach zbiorczych z Umów zlecenia, o dzieło, ...",
        {{"Umowa001", "Wynagrodz. z Umowy :", stale}});
  addSection();
  // The box made here tests nothing itself; limits apply only to fields listed in kZakresy, wired
  // after the pages are built.
  auto liczba = [&](const std::string& caption, const std::string& pole, const char* jednostka) {
    auto* e = new ui::DBEdit(this);
    e->bind(d, pole);
    e->setFixedWidth(60);
    pola[pole] = e;
    addRow(caption, {e, new QLabel(qs(jednostka), this)});
    return e;
  };
  // The last two arguments are the values stored for checked and unchecked. They are not always T
  // and N, so code reading the row has to compare with the pair given at the call.
  auto przel = [&](const std::string& caption, const std::string& pole, const char* zazn,
                   const char* odzn) {
    auto* c = addCheck(zawin(caption), d, pole, zazn, odzn);
    pola[pole] = c;
    return c;
  };
  przel(" Zaznacz,  jeżeli \"System TOLMAR\" ma automatycznie pobierać kwoty potrąceń z kartoteki "
        "pracownika i wpisywać je na rachunki do Umów Zlecenia.",
        "PARAMETR_3", "T", "N");
  // Checked stores N and unchecked A, so N means the switch is on; formActivate() and the payroll
  // dialog both test for N.
  DBCheckBox31 = przel(" Zaznacz,  jeżeli Lista Płac za bieżący miesiąc jest wypłacana w miesiącu "
                       "następnym  ( nie na koniec bieżącego miesiąca ).",
                       "KIEDYLISTA", "N", "A");
  liczba("Wprowadź, w którym dniu po zakończeniu miesiąca jest wypłacana Lista Płac \n(tylko, "
         "jeżeli zaznaczono powyższy warunek)",
         "KTORYDZIEN", "liczba dni");
  DBCheckBox90 = przel(" Zaznacz,  jeżeli na Rachunkach do Umów zlecenia, o dzieło, . . .   ma być "
                       "automatycznie podpowiadana data wypłaty rachunku.",
                       "KIEDYUMOWA", "T", "N");
  liczba("Wprowadź, w którym dniu od daty wystawienia następuje wypłata rachunku \n(tylko, jeżeli "
         "zaznaczono powyższy warunek)",
         "KTORYUMOWA", "liczba dni");
  przel(" Zaznacz,  jeżeli na wydrukach list płac, pasków wynagrodzeń,  przy nazwisku pracownika "
        "ma się pojawiać informacja o wymiarze etatu.",
        "PARAMETR_0", "T", "N");
  przel(" Zaznacz,  jeżeli przy wynagrodzeniu mniejszym od kosztów uzykania przychodu, koszty "
        "mają być zmniejszane do wysokości uzyskanego przychodu.",
        "PARAMETR_1", "T", "N");
  przel(" Zaznacz,  jeżeli dla pracownika \"godzinowego\" stawka za godzinę pracy  ( podstawowa, "
        "nadgodziny )  ma być wyliczona w następujący sposób :",
        "Parametr_4", "T", "N");
  addNote("wynagrodzenie podstawowe z \"Umowy o pracę\" podzielone przez liczbę godzin roboczych "
          "w miesiącu, za który liczona jest lista płac.");
  przel(" Zaznacz,  jeżeli dla pracownika \"etatowego\" stawka za godzinę pracy w nadgodzinach ma "
        "być wyliczona w sposób opisany powyżej.",
        "Parametr_5", "T", "N");
  przel(" Zaznacz,  jeżeli dla pracowników z \"indywidualną kartą czasu pracy\" , karta ma być w "
        "postaci UPROSZCZONEJ,  odznacz,  jeżeli w postaci PEŁNEJ.",
        "PARAMETR_6", "U", "P");
  przel(" Zaznacz,  jeżeli kwota za godziny nocne w tabeli z \"indywidualną kartą czasu pracy\" , "
        "ma być pokazywana tylko jako dodatek,  odznacz,  jeżeli w postaci godzina + dodatek.",
        "NOCDODATEK", "T", "N");

  addPage("  Wynagrodzenie za czas choroby, urlopu  ");
  liczba(" Wprowadź liczbę dni zwolnienia L4, za które płaci pracodawca (wynagrodzenie "
         "chorobowe),\n powyżej płaci ZUS (zasiłek chorobowy) ",
         "DNIL4PRACO", "liczba dni");
  liczba(" Wprowadź liczbę dni zwolnienia L4 dla osób, które ukończyły 50 rok życia, za które "
         "płaci\n pracodawca (w.ch.), powyżej płaci ZUS ",
         "DNIL4PRA50", "liczba dni");
  przel(" Zaznacz,  jeżeli firma zatrudnia powyżej 20 pracowników i wypłaca świadczenia ZUS np. "
        "zasiłek chorobowy.",
        "CZYWYPLACA", "T", "N");
  {
    // This is an amount, not a whole number, so it is not made by liczba() and has no entry in
    // kZakresy; leaving it runs DBEdit3Exit() instead of a range test.
    auto* e = new ui::DBEdit(this);
    e->bind(d, "SWIADCENIE");
    e->setFixedWidth(100);
    pola["SWIADCENIE"] = e;
    addRow(" Urlop wychowawczy. Podstawę składek na ub.emerytalne i rentowe należy wprowadzić w "
           "tabeli zas.chorobowych.\n Podstawa składek na ub.zdrowotne : ",
           {e, new QLabel(qs("zł "), this)});
    przyWyjsciu(e, [this] { DBEdit3Exit(); });
  }
  liczba("Wprowadź,  z ilu miesięcy liczyć średnią do wynagrodzenia , zasiłku chorobowego\n  ( "
         "wartość od 6 do 12 miesięcy ) ",
         "MCEZASILEK", "miesięcy");
  przel(" Zaznacz,  jeżeli wynagrodzenie za czas pracy dla pracownika etatowego ma być liczone na "
        "podstawie liczby przepracowanych godzin.",
        "PARAMETR_7", "R", "_");
  liczba("Wprowadź,  z ilu miesięcy liczyć średnią do wynagrodzenia za urlop wypoczynkowy\n  ( "
         "wartość od 3 do 12 miesięcy ) ",
         "MCEURLOP", "miesięcy");
  przel(" Zaznacz,  jeżeli płaca podstawowa ma być pomiejszona, wynagrodzenie urlopowe "
        "powiększone,   odznacz,  jeżeli ma pozostać stała.",
        "JAKURLOP", "W", "Z");
  addNote("( warunek jest sprawdzany,  jeżeli w konfiguracji wybrano,  że płaca podstawowa nie "
          "wchodzi do wyliczenia wynagrodzenia za czas urlopu ) ");
  przel(" Zaznacz,  jeżeli wynagrodzenie urlopowe ma być liczone zgodnie z datą wypłaty ",
        "PARAMETR_2", "2", "1");
  addNote("( do średniej brane są Listy Płac z miesięcy, których data wypłaty poprzedza miesiąc, "
          "w którym pracownik bierze urlop )");

  // Has to follow the pages, because at() throws for a field whose box has not been made yet. The
  // name is copied into the lambda, as the handler outlives the loop variables.
  for (const auto& [pole, zakres] : kZakresy)
    przyWyjsciu(pola.at(pole), [this, p = pole] { sprawdzZakres(p); });
  // The payout-day boxes follow their switch as soon as it is clicked or toggled by the keys.
  connect(DBCheckBox31, &QCheckBox::toggled, this,
          [this](bool zaznaczony) { coMaBycWidoczne(zaznaczony ? 1 : 0); });
  connect(DBCheckBox90, &QCheckBox::toggled, this,
          [this](bool zaznaczony) { coMaBycWidoczneUmowa(zaznaczony ? 1 : 0); });
  KlawZatwierdz->setToolTip(qs("Zatwierdzenie wprowadzonych informacji "));
}

void TKonfiguracja_SkladnikowWynagrodzenia::formActivate() {
  pages()->setCurrentIndex(0);
  db::Table& t = dawcaSklad();
  // The check boxes emit toggled only when their state changes, so a stored value equal to the
  // initial state would leave the day box as built. Both day boxes are therefore set from the row
  // itself; a blank KIEDYLISTA closes its box.
  coMaBycWidoczne(core::trim(t.fieldByName("KIEDYLISTA").asString()) == "N" ? 1 : 0);
  coMaBycWidoczneUmowa(core::trim(t.fieldByName("KIEDYUMOWA").asString()) == "T" ? 1 : 0);
  doEdycjiSklad();
  // Rows written before the additional list's sickness switches existed.
  if (core::trim(t.fieldByName("Dodat001Z1").asString()).empty()) {
    // A blank Z1 alone decides, and Z2 is then set as well, whatever it holds. The user could not
    // fill Z2 by hand, because its switch is fixed.
    t.fieldByName("Dodat001Z1").setAsString("N");
    t.fieldByName("Dodat001Z2").setAsString("N");
  }
  ui::EditForm::formActivate();
}

// Closing disables the box, takes it out of the tab order and paints it in the window colour,
// without touching its value.
void TKonfiguracja_SkladnikowWynagrodzenia::otworz(QWidget* box, bool otwarte) {
  box->setEnabled(otwarte);
  box->setFocusPolicy(otwarte ? Qt::StrongFocus : Qt::NoFocus);
  QPalette p = box->palette();
  // The colour comes from the form's palette, not the box's: after one closing the box's own Base
  // is already the window colour and could not restore the open look.
  p.setColor(QPalette::Base, palette().color(otwarte ? QPalette::Base : QPalette::Window));
  box->setPalette(p);
}

void TKonfiguracja_SkladnikowWynagrodzenia::coMaBycWidoczne(int flaga) {
  if (flaga == 0 || flaga == 1) otworz(pola.at("KTORYDZIEN"), flaga == 1);
}

void TKonfiguracja_SkladnikowWynagrodzenia::coMaBycWidoczneUmowa(int flaga) {
  if (flaga == 0 || flaga == 1) otworz(pola.at("KTORYUMOWA"), flaga == 1);
}

// Tests the text in the box, not the stored field. For MCEURLOP (3 to 12, reset 3) "13" brings the
// range message and "12x" the not-a-number message, and both write back 3; "12" passes silently.
void TKonfiguracja_SkladnikowWynagrodzenia::sprawdzZakres(const std::string& pole) {
  const Zakres& z = kZakresy.at(pole);
  auto* e = static_cast<ui::DBEdit*>(pola.at(pole));
  const std::string tekst = core::trim(ss(e->text()));
  char* koniec = nullptr;
  // An empty text skips strtol and leaves koniec null, so the next condition must ask for empty
  // before it reads *koniec. A number too large for long comes back as LONG_MAX and fails the
  // range test.
  const long n = tekst.empty() ? 0 : std::strtol(tekst.c_str(), &koniec, 10);
  std::string komunikat;
  if (tekst.empty() || *koniec != '\0')
    komunikat = "Wprowadzony tekst nie jest liczbą całkowitą!  Powtórz ...";
  else if (n < z.od || n > z.doo)
    komunikat = z.komunikat;
  if (komunikat.empty()) return;
  ui::info(komunikat);
  // The row may be in Browse state here, so editing is switched on before the field is written.
  doEdycjiSklad();
  dawcaSklad().fieldByName(pole).setAsInteger(z.reset);
  fokusZPowrotem(e);
}

void TKonfiguracja_SkladnikowWynagrodzenia::DBEdit3Exit() {
  db::Table& t = dawcaSklad();
  // In Browse state there is no pending change to round, so the stored amount is left as it is.
  if (t.state() == db::DataSetState::Browse) return;
  zaokraglijPoleDoGroszy(t.fieldByName("SWIADCENIE"));
}
