/*
 * Edits one person's record on five tab pages. The page builders create the boxes and enter them
 * in pola_, which pairs a field name with a widget and a kind; loading, change detection and
 * saving all walk this list. On first show przygotuj fills the code lists, loads an existing
 * person and takes a snapshot of the boxes. On OK validate checks the first page, puts bBiorca
 * into append or edit, lets zapiszPolaPracownika write the fields and posts the row. Handlers run
 * on leaving a box check or reshape its text and may fill its neighbours.
 */
#include "personnel/lP_ePrac.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>

#include "app/numery.h"
#include "app/xK_sKale.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/GBazyZus.h"
#include "data/pomocnicze.h"
#include "data/znaki.h"
#include "kits/kartoteki_formularze.h"
#include "ledger/kU_sUrza.h"
#include "personnel/lZ_sKody.h"
#include "personnel/pracownicy.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/forms/grid_form_kit.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

using ui::qs;
using ui::ss;

namespace {

db::Table& biorcyEPrac() {
  return BazyLista->bBiorca;
}

// The pay components of page 5 in screen order: group, left or right column, name, and which
// of the rate, hours and percent boxes it has.
struct Skladnik {
  // Index into kGrupySkladnikow and into the four grids of strona5, so it must stay within 0 to 3.
  int grupa;
  bool prawa;
  const char* nazwa;
  // Adds the M7 and M8 boxes (rate and hours) before the amount; procent adds the M9 box. The
  // amount box M4 is made for every component.
  bool stawkaIGodziny = false;
  bool procent = false;
};
// The order here is the order on screen, counted apart for the left and right side of a group:
// LISTA001 to LISTA005 fill rows 0 to 4 on the left, LISTA007 to LISTA011 rows 0 to 4 on the
// right. It also fixes the order in which the boxes enter pola_.
const Skladnik kSkladniki[] = {
    {0, false, "LISTA001", true}, {0, false, "LISTA002", true},
    {0, false, "LISTA003", true}, {0, false, "LISTA004", false, true},
    {0, false, "LISTA005"},       {0, true, "LISTA007"},
    {0, true, "LISTA008"},        {0, true, "LISTA009"},
    {0, true, "LISTA010"},        {0, true, "LISTA011"},
    {1, false, "ROZNE005"},       {1, false, "ROZNE006"},
    {1, true, "ROZNE013"},        {1, true, "ROZNE014"},
    {2, false, "ROZNE009"},       {2, false, "ROZNE010"},
    {2, true, "ROZNE011"},        {2, true, "ROZNE012"},
    {3, false, "POTRO001"},       {3, false, "POTRO002"},
    {3, true, "POTRO003"},        {3, true, "POTRO004"},
    {3, true, "POTRO005"},
};
const char* const kGrupySkladnikow[] = {
    "  Elementy Listy Płac od których nalicza się :  UBEZPIECZENIE SPOŁECZNE,  UBEZPIECZENIE "
    "ZDROWOTNE,  PODATEK DOCHODOWY  ",
    "  Elementy Listy Płac od których nalicza się :  PODATEK DOCHODOWY  ",
    "  Dodatkowe elementy Listy Płac, od których nie nalicza się ubezpieczeń i podatku  ",
    "  Dodatkowe składniki Listy Płac, które w zależności od konfiguracji mogą być dodatkiem "
    "lub potrąceniem  "};

// The suffix picks the column of a component. In the payer's table M1 and M2 make the caption and
// M3 tells whether the component is used; in the person's table M4 is the amount, M7 the rate, M8
// the hours and M9 the percent.
std::string nazwaPolaSkladnika(const char* skladnik, const char* przyrostek) {
  // "LISTA001" + "M4" -> "Lista001M4" (field names are matched without regard to case).
  return std::string(skladnik) + przyrostek;
}

// The caption with the letters a to z upper-cased, other characters as they are.
std::string wielkieLacinskie(std::string t) {
  // Only bytes from a to z are changed, so the bytes of a Polish letter are never altered: "Łoś"
  // becomes "ŁOś".
  for (char& c : t)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return t;
}

}  // namespace

// The rows of a page: pairs of caption and control in two columns, wide rows across both.
struct TEdycja_Pracownikow::Uklad {
  QWidget* strona;
  QGridLayout* siatka;
  // Row and column pair of the next free place. The column is 0 or 1 and counts pairs of caption
  // and control, so the grid itself has four columns.
  int wiersz = 0;
  int kolumna = 0;
  explicit Uklad(QWidget* s) : strona(s), siatka(new QGridLayout(s)) {
    siatka->setVerticalSpacing(2);
    siatka->setHorizontalSpacing(6);
    siatka->setContentsMargins(6, 4, 6, 4);
  }
  // Puts the pair into grid columns 0 and 1 or 2 and 3 and moves on. The first call on a page
  // fills row 0 on the left, the second row 0 on the right, and the third starts row 1.
  void dodaj(const std::string& napis, QWidget* w) {
    auto* l = new QLabel(qs(napis), strona);
    l->setWordWrap(true);
    l->setMaximumWidth(260);
    // A long caption keeps a column wide enough for its wrapped lines to fit beside the box.
    l->setMinimumWidth(std::min(200, l->fontMetrics().horizontalAdvance(l->text())));
    // The buddy makes an & shortcut in the caption lead to the control.
    l->setBuddy(w);
    siatka->addWidget(l, wiersz, kolumna * 2);
    siatka->addWidget(w, wiersz, kolumna * 2 + 1);
    if (++kolumna == 2) nowyWiersz();
  }
  // A half-filled row is closed first, since a widget spanning the four columns would otherwise
  // cover the pair already standing on the left.
  void szeroko(QWidget* w) {
    if (kolumna != 0) nowyWiersz();
    siatka->addWidget(w, wiersz, 0, 1, 4);
    nowyWiersz();
  }
  void nowyWiersz() {
    kolumna = 0;
    ++wiersz;
  }
  // Called last on a page: the stretch goes to a row below the last used one, so spare height
  // collects at the bottom, while spare width goes to the two control columns.
  void koniec() {
    siatka->setRowStretch(wiersz + 1, 1);
    siatka->setColumnStretch(1, 1);
    siatka->setColumnStretch(3, 1);
  }
};

// Returns the empty widget on which the page builder lays out its boxes. It is also kept in
// strony_, through which tylkoPodglad can disable the whole content at once.
QWidget* TEdycja_Pracownikow::nowaStrona(const std::string& napis) {
  QWidget* strona = addPage(napis);
  auto* tresc = new QWidget(strona);
  addWide(tresc);
  strony_.push_back(tresc);
  return tresc;
}

TEdycja_Pracownikow::TEdycja_Pracownikow(QWidget* rodzic) : ui::EditForm("Wprowadź :", rodzic) {
  KlawDobrze = KlawZatwierdz;
  KlawDobrze->setToolTip(qs("Zatwierdzenie wprowadzonych informacji "));
  // The order of these calls is the order of the tabs and of the entries in pola_, and so also the
  // order of loading and saving.
  strona1();
  strona2();
  strona3();
  strona4();
  strona5();
  // The insurance rate boxes start closed. This has to follow strona4, which creates them and
  // collects them in EditStawkiZus.
  coMaBycWidoczne(0);
  resize(1020, 700);
}

// Makes a plain text box and ties it to the field named in pole. szerokosc limits what can be
// typed; on saving the text is cut once more to the width of the field itself.
QLineEdit* TEdycja_Pracownikow::tekst(Uklad& u, const std::string& napis, const std::string& pole,
                                      int szerokosc) {
  auto* e = new QLineEdit(u.strona);
  e->setMaxLength(szerokosc);
  pola_.push_back({Rodzaj::Tekst, pole, napis, e});
  u.dodaj(napis, e);
  return e;
}

// Makes a date box with a calendar button. przycisk becomes the button's object name. The text
// stays free while it is typed; DataExit reads and normalises it when the box is left.
QLineEdit* TEdycja_Pracownikow::data(Uklad& u, const std::string& napis, const std::string& pole,
                                     const std::string& przycisk) {
  auto* kontener = new QWidget(u.strona);
  auto* rzad = new QHBoxLayout(kontener);
  rzad->setContentsMargins(0, 0, 0, 0);
  auto* e = new QLineEdit(kontener);
  e->setMaxLength(10);
  e->setFixedWidth(e->fontMetrics().horizontalAdvance("00-00-00000") + 12);
  auto* b = new QToolButton(kontener);
  b->setObjectName(qs(przycisk));
  b->setText("...");
  b->setToolTip(qs("Kalendarz"));
  // The button takes no focus, so a click on it does not count as leaving the date box and does
  // not start DataExit on a half-typed date.
  b->setFocusPolicy(Qt::NoFocus);
  rzad->addWidget(e);
  rzad->addWidget(b);
  rzad->addStretch();
  pola_.push_back({Rodzaj::Data, pole, napis, e});
  przyWyjsciu(e, [this, e] { DataExit(e); });
  connect(b, &QToolButton::clicked, this, [this, e] {
    // The dialog opens at the box's date when it holds a whole one, else where it was last.
    core::Date poczatek = Szukaj_Kalendarz ? Szukaj_Kalendarz->podajDate() : core::Date::today();
    const std::string t = core::trim(ss(e->text()));
    // Only a text of ten characters is tried as a date; a shorter one keeps the starting date
    // chosen above.
    if (core::length(t) == 10) {
      try {
        poczatek = core::Date::parse(t);
      } catch (const core::DateError&) {
        // Sound fallback: only where the calendar opens.
        poczatek = core::Date::today();
      }
    }
    core::Date wybrana;
    if (pokazKalendarz(poczatek, wybrana, this) == ui::mrOk) e->setText(qs(wybrana.toString()));
    // The focus goes back to the box even after a cancelled choice, so DataExit runs when the user
    // then moves on. For the date of employment that is the step that fills the dependent dates.
    e->setFocus();
  });
  u.dodaj(napis, kontener);
  return e;
}

// Makes a check box that stores tak when ticked and nie when not. On loading only a value equal to
// tak ticks it, so any other content of the field shows as not ticked. domyslnie matters for a new
// person, since loading an existing one sets the box again.
QCheckBox* TEdycja_Pracownikow::znacznik(Uklad& u, const std::string& napis,
                                         const std::string& pole, const std::string& tak,
                                         const std::string& nie, bool domyslnie) {
  // A long caption wraps beside its box.
  auto* kontener = new QWidget(u.strona);
  auto* rzad = new QHBoxLayout(kontener);
  rzad->setContentsMargins(0, 0, 0, 0);
  auto* c = new QCheckBox(kontener);
  c->setChecked(domyslnie);
  auto* l = new QLabel(qs(core::trim(napis)), kontener);
  l->setWordWrap(true);
  l->setBuddy(c);
  rzad->addWidget(c);
  rzad->addWidget(l, 1);
  Pole p{Rodzaj::Znacznik, pole, napis, c};
  p.tak = tak;
  p.nie = nie;
  pola_.push_back(p);
  u.szeroko(kontener);
  return c;
}

namespace {

// A list of one-character codes: a key typed replaces the whole text, so "M" typed over "M"
// gives "M - Mężczyzna" and never "MM". The list with the focus hands its keys to its box
// directly, past the box's filters, so the list is watched as well as its box.
class KodJednegoZnaku : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      // Only printable keys select the text. Backspace, arrows and Tab carry no printable
      // character, so editing and moving inside the text work as usual.
      const QString t = static_cast<QKeyEvent*>(event)->text();
      auto* box = qobject_cast<QLineEdit*>(watched);
      if (auto* list = qobject_cast<QComboBox*>(watched)) box = list->lineEdit();
      if (box && !t.isEmpty() && t.at(0).isPrint()) box->selectAll();
    }
    // The event is never consumed: the box receives the key afterwards and replaces the selection
    // by it.
    return false;
  }
};

// Whatever way a code comes into the box (a key, the input method, the caret left inside the
// text by a click or by the return from a question), a code typed over a shown item gives the
// item of that code: "K" typed into "K - Kobieta" is "K - Kobieta", never "KK - Kobieta", and
// a small letter whose capital is a code gives that item.
void kodWpisanyWPozycje(QComboBox* lista, const QString& t) {
  QLineEdit* e = lista->lineEdit();
  const auto pozycja = [lista](const QString& tekst) {
    for (int i = 0; i < lista->count(); ++i)
      if (lista->itemText(i) == tekst) return i;
    return -1;
  };
  const auto pozycjaKodu = [lista](QChar z) {
    for (int i = 0; i < lista->count(); ++i)
      if (lista->itemText(i).startsWith(z)) return i;
    return -1;
  };
  // An emptied box, or a text that already is an item of the list, needs no correction.
  if (t.isEmpty() || pozycja(t) >= 0) return;
  QChar kod;
  const int p = e->cursorPosition();
  if (t.size() == 1) {
    kod = t.at(0);
  } else if (p >= 1 && p <= t.size()) {
    // Undoes the last typed character to see what stood there before. With the caret after the K
    // of "K - Kobieta", typing M gives "KM - Kobieta" with the caret at 2; without the character
    // at index 1 the text is an item again, so M is taken as the new code. If the rest is no item,
    // the user is editing freely and nothing is changed.
    QString bez = t;
    bez.remove(p - 1, 1);
    if (pozycja(bez) < 0) return;
    kod = t.at(p - 1);
  } else {
    return;
  }
  // The character is tried as typed first and as a capital second, so "m" finds "M - Mężczyzna"
  // when no item starts with the small letter.
  int i = pozycjaKodu(kod);
  if (i < 0) i = pozycjaKodu(kod.toUpper());
  if (i < 0) {
    // A character that is no code is left standing alone; the check run on leaving the box then
    // judges it. setText does not emit textEdited, so this function is not entered again.
    e->setText(QString(kod));
    return;
  }
  e->setText(lista->itemText(i));
}

}  // namespace

// Makes a box that takes typed text as well as list items. It is entered as Rodzaj::Tekst, so its
// text is saved and not an index; an item still showing its description is cut to the field's
// width on saving. Lists passed as {} are filled later by wypelnijListy.
QComboBox* TEdycja_Pracownikow::lista(Uklad& u, const std::string& napis, const std::string& pole,
                                      int szerokosc, const std::vector<std::string>& pozycje) {
  auto* c = new QComboBox(u.strona);
  c->setEditable(true);
  if (szerokosc == 1) {
    auto* kod = new KodJednegoZnaku(c);
    // Both objects are watched by the same filter, which belongs to the list and goes with it.
    c->installEventFilter(kod);
    c->lineEdit()->installEventFilter(kod);
    connect(c->lineEdit(), &QLineEdit::textEdited, c,
            [c](const QString& t) { kodWpisanyWPozycje(c, t); });
  }
  // An item chosen from the open list by the mouse is the box's text, as one chosen by the keys.
  connect(c, &QComboBox::activated, c, [c](int i) {
    if (i >= 0) c->setEditText(c->itemText(i));
  });
  // Enter in the box must not add the typed text to the list of codes.
  c->setInsertPolicy(QComboBox::NoInsert);
  for (const auto& p : pozycje) c->addItem(qs(p));
  // The first item added to an empty list becomes current, so the choice and the text are cleared
  // again. Without this a new person would start with the first code.
  c->setCurrentIndex(-1);
  c->setEditText({});
  // The width grows with the field up to a limit: length 1 gives 23 * 4 = 92, length 3 gives 29 *
  // 4 = 116, and length 26 is capped at 60 * 4 = 240.
  c->setMinimumWidth(std::min(60, szerokosc * 3 + 20) * 4);
  pola_.push_back({Rodzaj::Tekst, pole, napis, c});
  if (!napis.empty()) u.dodaj(napis, c);
  return c;
}

// Makes a group whose button number is the index into wartosci, so pozycje and wartosci must be
// parallel. inna is the button shown when the stored value matches none of them; domyslna is the
// one ticked at the start, with -1 for none.
QButtonGroup* TEdycja_Pracownikow::radio(Uklad& u, const std::string& napis,
                                         const std::string& pole,
                                         const std::vector<std::string>& pozycje,
                                         const std::vector<std::string>& wartosci, int inna,
                                         int domyslna) {
  auto* ramka = new QGroupBox(qs(napis), u.strona);
  auto* rzad = new QHBoxLayout(ramka);
  rzad->setContentsMargins(6, 2, 6, 2);
  auto* g = new QButtonGroup(ramka);
  for (std::size_t i = 0; i < pozycje.size(); ++i) {
    auto* r = new QRadioButton(qs(pozycje[i]), ramka);
    g->addButton(r, static_cast<int>(i));
    rzad->addWidget(r);
  }
  rzad->addStretch();
  if (domyslna >= 0) g->button(domyslna)->setChecked(true);
  Pole p{Rodzaj::Radio, pole, napis, ramka};
  p.grupa = g;
  p.wartosci = wartosci;
  p.inna = inna;
  pola_.push_back(p);
  u.szeroko(ramka);
  return g;
}

// Makes a right-aligned number box for the pay page, starting at a formatted zero. The field name
// also serves as its object name and its caption in pola_. Placing it is left to the caller.
QLineEdit* TEdycja_Pracownikow::liczba(QWidget* rodzic, const std::string& pole, Rodzaj rodzaj) {
  auto* e = new QLineEdit(rodzic);
  e->setAlignment(Qt::AlignRight);
  e->setObjectName(qs(pole));
  const bool kwota = rodzaj == Rodzaj::Kwota;
  e->setFixedWidth(e->fontMetrics().horizontalAdvance(kwota ? " 000 000 000,00" : "0000,000") + 14);
  e->setText(qs(kwota ? tekstKwoty({}) : tekstStawki({})));
  pola_.push_back({rodzaj, pole, pole, e});
  przyWejsciu(e, [e] {
    // The number without its separators, selected so typing replaces it.
    e->setText(qs(tekstEdycjiLiczby(ss(e->text()))));
    e->selectAll();
  });
  przyWyjsciu(e, [e, kwota] {
    // A readable number is put back into its display form. A text that cannot be read stays as
    // typed, and zapiszPolaPracownika refuses it later by the same wartoscPola.
    if (auto w = wartoscPola(ss(e->text()), kwota))
      e->setText(qs(kwota ? tekstKwoty(*w) : tekstStawki(*w)));
  });
  return e;
}

// Runs the given check when the box is left and brings the focus back if it fails. The check may
// also rewrite the text, as those for sex and document kind do, so it is more than a test.
void TEdycja_Pracownikow::sprawdzWyjscie(QWidget* box, std::function<bool()> dobrze) {
  przyWyjsciu(box, [box, dobrze] {
    if (dobrze()) return;
    ui::refuseLeave(box);
    box->setFocus();
  });
}

void TEdycja_Pracownikow::strona1() {
  Uklad u(nowaStrona(" Podstawowe informacje "));
  EditNazwisko = tekst(u, "Nazwisko", "Nazwisko", 31);
  EditImie = tekst(u, "Pierwsze imię", "PierwszeIm", 22);
  tekst(u, "Drugie imię ", "DrugieImie", 22);
  tekst(u, "Nazwisko rodowe", "NazwiskoRo", 31);
  Edit5 = tekst(u, "PESEL", "BiorcPESEL", 11);
  Edit6 = tekst(u, "NIP", "BiorcaNIP", 13);
  // PESEL and NIP are checked on leaving the box, and an empty one is accepted by both handlers. A
  // valid PESEL also fills the date of birth, which is made further down.
  przyWyjsciu(Edit5, [this] { Edit5Exit(); });
  przyWyjsciu(Edit6, [this] { Edit6Exit(); });
  CB_PESEL_NIP =
      znacznik(u,
               " Zaznacz,  jeżeli na informacji PIT-11, PIT-2  identyfikatorem "
               "podatnika ma być NIP (np. prowadzi działalność, ...),   pozostaw puste,  "
               "jeżeli identyfikatorem ma być PESEL",
               "PESEL_NIP", "N", "P", false);
  tekst(u, "Miejsce urodzenia ", "MiejsceUro", 26);
  DataUrodzenia = data(u, "Data urodzenia ", "DataUrodze", "Kalendarz1");
  ComboRodzajDoku = lista(u, "Rodzaj dokumentu  ", "RodzajDoku", 1,
                          {"   - pole puste", "1 - dowód osobisty", "2 - paszport"});
  sprawdzWyjscie(ComboRodzajDoku, [this] {
    const std::string t = ss(ComboRodzajDoku->currentText());
    const std::string c = core::left(t, 1);
    // The item "   - pole puste" begins with a blank, so choosing it leads here and empties the
    // box; the field then holds no code.
    if (c.empty() || c == " ") {
      ComboRodzajDoku->setEditText({});
      return true;
    }
    return c == "1" || c == "2";
  });
  tekst(u, "Seria i nr dokumentu ", "SeriaNumer", 9);
  tekst(u, "Obywatelstwo ", "Obywatelst", 22);
  ComboPlec = lista(u, "Płeć ", "BiorcaPlec", 1, {"K - Kobieta", "M - Mężczyzna"});
  sprawdzWyjscie(ComboPlec, [this] {
    std::string t = ss(ComboPlec->currentText());
    if (!t.empty()) {
      // Only the first character is raised, so "k" becomes "K" and passes, while the rest of an
      // item keeps its letters.
      t = core::upper(core::left(t, 1)) + core::copy(t, 2);
      ComboPlec->setEditText(qs(t));
    }
    const std::string c = core::left(t, 1);
    return c.empty() || c == "K" || c == "M";
  });
  tekst(u, "Imię ojca", "ImieOjca", 22);
  tekst(u, "Imię matki", "ImieMatki", 22);
  tekst(u, "Stan cywilny ", "StanCywiln", 10);
  DataPrzyjecia = data(u, "Data przyjęcia pracownika ", "Przyjecie", "SpeedButton1");
  data(u, "Data aneksu, zmiany warunków umowy  ( sprawdzana przy liczeniu L4 )", "ZmianUmowy",
       "SpeedButton6");
  {
    auto* kontener = new QWidget(u.strona);
    auto* rzad = new QHBoxLayout(kontener);
    rzad->setContentsMargins(0, 0, 0, 0);
    // The four parts of the insurance code are four fields under one caption. They allow 2, 2, 1
    // and 1 characters and are entered in pola_ one by one, which is why the loop does not use
    // tekst.
    const char* polaKodu[4] = {"KodTytulu1", "KodTytulu2", "KodTytulu3", "KodTytulu4"};
    const int szer[4] = {2, 2, 1, 1};
    for (int i = 0; i < 4; ++i) {
      EditKodTytulu[i] = new QLineEdit(kontener);
      EditKodTytulu[i]->setMaxLength(szer[i]);
      EditKodTytulu[i]->setFixedWidth(szer[i] == 2 ? 34 : 24);
      rzad->addWidget(EditKodTytulu[i]);
      pola_.push_back({Rodzaj::Tekst, polaKodu[i], "Kod tytułu ubezpieczenia", EditKodTytulu[i]});
    }
    KlawKodyZus = new QToolButton(kontener);
    KlawKodyZus->setText("...");
    KlawKodyZus->setFocusPolicy(Qt::NoFocus);
    connect(KlawKodyZus, &QToolButton::clicked, this, [this] { KlawKodyZusClick(); });
    rzad->addWidget(KlawKodyZus);
    rzad->addStretch();
    u.dodaj("Kod tytułu ubezpieczenia", kontener);
  }
  tekst(u, "Wymiar czasu pracy", "WymPracyC1", 3)->setFixedWidth(40);
  tekst(u, " / ", "WymPracyC2", 3)->setFixedWidth(40);
  {
    auto* ramka = new QGroupBox(
        qs("Pracownik podlega ubezpieczeniom :   ( informacja do wypełnienia druku ZUS ZUA )   "
           "( uwzględniana przy wystawianiu UZ )"),
        u.strona);
    auto* rzad = new QHBoxLayout(ramka);
    rzad->setContentsMargins(6, 2, 6, 2);
    for (auto [napis, pole] : {std::pair{"Emerytalne ", "Emerytalne"},
                               {"Rentowe", "Rentowe"},
                               {"Chorobowe", "Chorobowe"},
                               {"Wypadkowe", "Wypadkowe"}}) {
      auto* c = new QCheckBox(qs(napis), ramka);
      c->setChecked(true);
      rzad->addWidget(c);
      // No tak and nie are given here, so these four boxes use the default values of Pole. They
      // start ticked for a new person.
      pola_.push_back({Rodzaj::Znacznik, pole, napis, c});
    }
    rzad->addStretch();
    u.szeroko(ramka);
  }
  DataSpoleczne =
      data(u, "Data powstania obowiązku ubezpieczeń społecznych", "DSpoleczne", "Kalendarz2");
  DataZdrowotne =
      data(u, "Data powstania obowiązku ubezpieczenia zdrowotnego", "DZdrowotne", "Kalendarz3");
  tekst(u, "Kod wykonywanego zawodu ", "KodZawodu", 7);
  tekst(u, "Kod pracy w szczególnych warunkach / charakterze", "KodPracySW", 9);
  data(u, "Od dnia", "PoczatekSW", "Kalendarz4");
  data(u, "do dnia", "KoniecSW", "Kalendarz5");
  ComboPrzekrocze =
      lista(u,
            " Informacje o przekroczeniu rocznej podstawy składek przekazał  "
            "(ubezpieczony, płatnik, ZUS)",
            "Przekrocze", 3, {"1  - ubezpieczony", "2  - płatnik składek", "3  - ZUS"});
  sprawdzWyjscie(ComboPrzekrocze, [this] {
    const std::string c = core::left(ss(ComboPrzekrocze->currentText()), 1);
    if (c.empty() || c == " ") {
      ComboPrzekrocze->setEditText({});
      return true;
    }
    return c == "1" || c == "2" || c == "3";
  });
  ComboNfz = lista(u, "Kod oddziału NFZ", "KodKasyNfz", 3, {});
  EditNazwaNfz = tekst(u, "Nazwa oddziału NFZ", "NazKasyNfz", 37);
  connect(ComboNfz, &QComboBox::currentTextChanged, this, [this](const QString& t) {
    // An item is the code, " - " and the branch's name, whatever the code's length.
    const int znak = t.indexOf(" - ");
    // The name is copied when the user is in the box or an item is current. For an item "07 - X"
    // the separator is at 2, so the name starts at 2 + 3 = 5; a bare code has no separator and
    // leaves the name alone.
    if (ComboNfz->hasFocus() || ComboNfz->currentIndex() >= 0)
      if (znak > 0) EditNazwaNfz->setText(t.mid(znak + 3, 37).trimmed());
  });
  // On leaving, only the first three characters stay. The name box already has its text by then,
  // and so short a text cannot pass the test above and overwrite it.
  przyWyjsciu(ComboNfz, [this] { ComboNfz->setEditText(ComboNfz->currentText().left(3)); });
  DataNfz = data(u, "Data przystąpienia do NFZ", "DatKasyNfz", "Kalendarz6");
  Label57 =
      new QLabel(qs("Proszę czekać.  Sprawdzam, czy nr PESEL nie jest powtórzony ... "), u.strona);
  // Shown by Edit5Exit while it searches for a repeated PESEL.
  Label57->hide();
  u.szeroko(Label57);
  u.koniec();
}

void TEdycja_Pracownikow::strona2() {
  Uklad u(nowaStrona(" Dane adresowe "));
  u.szeroko(new QLabel(qs("  Adres zameldowania na stałe miejsce pobytu  "), u.strona));
  ComboKraj = lista(u, "Kraj ", "P_Kraj_Nr", 2, {});
  EditKraj = tekst(u, "", "BiorcaKraj", 26);
  connect(ComboKraj, &QComboBox::currentTextChanged, this, [this](const QString& t) {
    if (t.size() > 5) EditKraj->setText(t.mid(5, 30));
  });
  przyWyjsciu(ComboKraj, [this] { ComboKraj->setEditText(ComboKraj->currentText().left(2)); });
  tekst(u, "Województwo ", "BiorcWojew", 26);
  ComboGmina = lista(u, "Gmina", "BiorcGmina", 26, {});
  EditKodGminy = tekst(u, "Kod gminy", "KodGminy", 7);
  EditPowiat = tekst(u, "Powiat ", "BiorPowiat", 26);
  // An item is "name - code - county"; it is split from the right, so a name with a hyphen
  // (also one written with blanks around it) stays whole.
  connect(ComboGmina, &QComboBox::currentTextChanged, this, [this](const QString& t) {
    // A text that cannot be split, such as a bare name, leaves the code and the county as they
    // are. That is why the box can be cut down to the name on leaving without losing them.
    if (auto g = rozbijPozycjeGminy(ss(t))) {
      EditKodGminy->setText(qs(core::left(g->kod, 7)));
      EditPowiat->setText(qs(core::left(g->powiat, 26)));
    }
  });
  przyWyjsciu(ComboGmina, [this] {
    if (auto g = rozbijPozycjeGminy(ss(ComboGmina->currentText())))
      ComboGmina->setEditText(qs(g->nazwa));
  });
  tekst(u, "Kod pocztowy ", "BiorKodPoc", 6);
  tekst(u, "Miejscowość ", "BiorMiejsc", 26);
  tekst(u, "Poczta ", "BiorPoczta", 26);
  tekst(u, "Ulica ", "BiorcUlica", 30);
  tekst(u, "Nr domu ", "BiorNrDomu", 7);
  tekst(u, "Nr lokalu ", "BiorcLokal", 7);
  tekst(u, "Numer telefonu", "BioTelefon", 12);
  tekst(u, "Numer faksu ", "BioNrFaksu", 12);
  u.szeroko(new QLabel(qs("  Adres zamieszkania ( wpisać, jeżeli adres zamieszkania jest różny "
                          "niż adres zameldowania ) "),
                       u.strona));
  tekst(u, "Kod pocztowy ", "Bio2KodPoc", 6);
  tekst(u, "Miejscowość ", "Bio2Miejsc", 26);
  tekst(u, "Gmina", "Bior2Gmina", 26);
  tekst(u, "Ulica ", "Bior2Ulica", 30);
  tekst(u, "Nr domu ", "Bio2NrDomu", 7);
  tekst(u, "Nr lokalu ", "Bior2Lokal", 7);
  tekst(u, "Numer telefonu", "Bi2Telefon", 12);
  tekst(u, "Województwo ", "Bior2Wojew", 26);
  tekst(u, "Numer faksu ", "Bi2NrFaksu", 12);
  tekst(u, "Powiat ", "Bio2Powiat", 26);
  tekst(u, "Poczta ", "Bio2Poczta", 26);
  tekst(u, "Adres poczty elektronicznej ", "AdresEmail", 30);
  u.szeroko(new QLabel(qs("UWAGA !  W przypadku uzupełnienia danych o adresie zamieszkania, "
                          "powyższe dane zostaną umieszczone na \"INFORMACJI  PIT-11\". "),
                       u.strona));
  {
    auto* kontener = new QWidget(u.strona);
    auto* rzad = new QHBoxLayout(kontener);
    rzad->setContentsMargins(0, 0, 0, 0);
    EditKodUrzedu = new QLineEdit(kontener);
    // The office's code and number cannot be typed, only taken over from the list by
    // KlawSzukajClick; the name between them stays open to editing.
    EditKodUrzedu->setReadOnly(true);
    EditKodUrzedu->setFocusPolicy(Qt::NoFocus);
    EditKodUrzedu->setFixedWidth(50);
    EditNazwaUrzedu = new QLineEdit(kontener);
    EditNazwaUrzedu->setMaxLength(60);
    EditUsNazwaNr = new QLineEdit(kontener);
    EditUsNazwaNr->setReadOnly(true);
    EditUsNazwaNr->setFocusPolicy(Qt::NoFocus);
    EditUsNazwaNr->setFixedWidth(50);
    KlawSzukaj = new QPushButton(qs("&Szukaj"), kontener);
    connect(KlawSzukaj, &QPushButton::clicked, this, [this] { KlawSzukajClick(); });
    rzad->addWidget(EditKodUrzedu);
    rzad->addWidget(EditNazwaUrzedu, 1);
    rzad->addWidget(EditUsNazwaNr);
    rzad->addWidget(KlawSzukaj);
    pola_.push_back({Rodzaj::Liczba, "KodUrzedu", "Urząd skarbowy", EditKodUrzedu});
    pola_.push_back({Rodzaj::Tekst, "NazUrzedu", "Urząd skarbowy", EditNazwaUrzedu});
    pola_.push_back({Rodzaj::Tekst, "US_NazwaNr", "Urząd skarbowy", EditUsNazwaNr});
    // This row is placed by hand because its control spans three grid columns. A half-filled row
    // is therefore closed here, as szeroko does it.
    if (u.kolumna != 0) u.nowyWiersz();
    auto* l = new QLabel(qs("Urząd skarbowy,  PIT-11"), u.strona);
    u.siatka->addWidget(l, u.wiersz, 0);
    u.siatka->addWidget(kontener, u.wiersz, 1, 1, 3);
    u.nowyWiersz();
  }
  tekst(u, "Informacja, jaka ma zostać zapamiętana o pracowniku", "InforTresc", 30);
  data(u, "Data przypomnienia ", "InformData", "SpeedButton5");
  tekst(u, "", "Info2Tresc", 30);
  data(u, "Data przypomnienia ", "Infor2Data", "SpeedButton8");
  u.nowyWiersz();
  tekst(u, "Uwagi", "InfoUwagi", 90);
  tekst(u, "", "Info2Uwagi", 90);
  u.koniec();
}

void TEdycja_Pracownikow::strona3() {
  Uklad u(nowaStrona(" Parametry wynagrodzenia "));
  data(u, "Data zwolnienia ", "Zwolnienie", "SpeedButton2");
  ComboWyrejestrowanie =
      lista(u, "Kod przyczyny wyrejestrowania ubezpieczonego (3 znaki)", "KodWyrejes", 3,
            {"100  -  ustanie tytułu do ubezpieczeń", "500  -  zgon osoby ubezpieczonej",
             "600  -  inna przyczyna wyrejestrowania"});
  // Only the first three characters are compared, so a typed code and a whole list item both pass.
  // An empty box is accepted, since a person still employed has no such code.
  sprawdzWyjscie(ComboWyrejestrowanie, [this] {
    const std::string t = core::trim(ss(ComboWyrejestrowanie->currentText()));
    const std::string c = core::left(t, 3);
    return t.empty() || c == "100" || c == "500" || c == "600";
  });
  data(u, "Data ostatniego badania lekarskiego ", "BaPierwsze", "SpeedButton3");
  data(u, "Data następnego badania lekarskiego ", "BaNastepne", "SpeedButton4");
  ComboStanowisko = lista(u, "Stanowisko w firmie", "Kod_Stanow", 3, {});
  EditStanowisko = tekst(u, "", "Stanowisko", 100);
  // Choosing "code - name" copies the name at once, while the code box is cut down to the code
  // when it is left. The name stays open to editing and is saved in its own field.
  connect(ComboStanowisko, &QComboBox::currentTextChanged, this, [this](const QString& t) {
    if (auto k = rozbijPozycjeKodu(ss(t))) EditStanowisko->setText(qs(k->second));
  });
  przyWyjsciu(ComboStanowisko, [this] {
    if (auto k = rozbijPozycjeKodu(ss(ComboStanowisko->currentText())))
      ComboStanowisko->setEditText(qs(k->first));
  });
  ComboKomorka = lista(u,
                       "Komórka organizacyjna  ( oznaczenie listy płac, do której przypisany "
                       "jest pracownik ) ",
                       "KomorkaOrg", 3, {});
  przyWyjsciu(ComboKomorka, [this] {
    const std::string t = core::trim(ss(ComboKomorka->currentText()));
    // A text of fewer than three characters is taken as no unit and clears the box; "A01 - Biuro"
    // is cut to "A01".
    ComboKomorka->setEditText(core::length(t) >= 3 ? qs(core::left(t, 3)) : QString());
  });
  znacznik(u,
           " Zaznacz,  jeżeli pracownik ma być widoczny w trakcie tworzenia dokumentów :  listy "
           "płac, zasiłki, urlopy, ...",
           "WidocznyLP", "X", "_", true);
  znacznik(u,
           " Zaznacz,  jeżeli pracownik ma być widoczny w trakcie tworzenia dokumentów :  umowy "
           "zlecenia, o dzieło, ...",
           "WidocznyUZ", "X", "_", true);
  znacznik(u,
           " Zaznacz,  czy rachunki do UMÓW wystawiane są za pełne miesiące kalendarzowe. "
           "Warunek konieczny do  wyliczenia zasiłków chorobowych.",
           "CzyL4Umowy", "T", "N", false);
  znacznik(u,
           " Zaznacz,  jeżeli osoba ma być widoczna w trakcie tworzenia dokumentów :  listy "
           "specjalne, za udział w posiedzeniach zarządu, ...",
           "WidocznyLS", "X", "_", false);
  znacznik(u,
           " Zaznacz,  jeżeli dla pracownika ma być prowadzona indywidualna KARTA EWIDENCYJNA "
           "CZASU PRACY.",
           "Czas_Pracy", "T", "N", false);
  ComboKalendarz = lista(u,
                         "Nr kalendarza: '0'-podstawowy, '1.. 9'-pozostałe  ( indywidualny plan "
                         "pracy w firmie )",
                         "Kalendarz", 1, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
  // Calendar 0 is the starting choice for a new person. This box may not be left empty: the check
  // below wants exactly one character.
  ComboKalendarz->setCurrentIndex(0);
  sprawdzWyjscie(ComboKalendarz, [this] {
    return core::length(core::trim(ss(ComboKalendarz->currentText()))) == 1;
  });
  // A stored "G" ticks the second button; a value other than E, G or U ticks the third, because
  // inna is 2. A new person starts with "etat".
  radio(u, " Zaznacz sposób wyliczenia wynagrodzenia pracownika ", "GodzinEtat",
        {"etat", "godziny", "umowa np.zlecenia"}, {"E", "G", "U"}, 2, 0);
  radio(u, " Koszty uzyskania przychodów ", "KosztyPrzy", {"normalne", "podwyższone", "nie ma "},
        {"_", "X", "0"}, 2, 0);
  radio(u, " Ulga podatkowa ", "UlgaTakNie", {"przysługuje", "nie przysługuje", "podwójna ulga"},
        {"X", "_", "2"}, 2, 0);
  GrupaPodatku =
      radio(u, " Zaznacz sposób wyliczenia podatku dochodowego ", "PodatSkala",
            {"wg skali podatkowej", "deklarowany, wg stopy           %"}, {"S", "D"}, 1, 0);
  EditStopaPodatku = new QLineEdit(u.strona);
  EditStopaPodatku->setMaxLength(2);
  EditStopaPodatku->setFixedWidth(40);
  // Entered as StawkaZus, so an empty or unreadable box leaves PodatKwota unchanged on saving.
  pola_.push_back({Rodzaj::StawkaZus, "PodatKwota", "deklarowany, wg stopy", EditStopaPodatku});
  // The box is moved into the frame of the radio buttons. Places 0 and 1 hold the two buttons, so
  // place 2 puts it right after the second one and before the stretch.
  static_cast<QHBoxLayout*>(GrupaPodatku->button(1)->parentWidget()->layout())
      ->insertWidget(2, EditStopaPodatku);
  auto podatek = [this] {
    const bool stopa = GrupaPodatku->checkedId() == 1;
    EditStopaPodatku->setEnabled(stopa);
  };
  // idClicked comes only from the user's clicks, not from a button set by the program, so the
  // state is set once here and again at the end of wczytaj.
  connect(GrupaPodatku, &QButtonGroup::idClicked, this, podatek);
  podatek();
  // With -1 no button is ticked for a new person, and saving without a choice stores the last
  // value, "N".
  radio(u, " Zaznacz,  jeżeli pracownik posiada ubezpieczenie na życie ", "UbeNaZycie",
        {"TAK", "NIE"}, {"T", "N"}, 1, -1);
  tekst(u, "Wprowadź kolejność pracownika na \"Liście obecności\"  ( 5 znaków, np. B0001, M0001 )",
        "KodListaOb", 5);
  u.koniec();
}

void TEdycja_Pracownikow::strona4() {
  Uklad u(nowaStrona(" Parametry ZUS "));
  CheckInneSklZus = znacznik(u,
                             " Zaznacz,  jeżeli pracownik ma indywidualnie ustalane składniki "
                             "ubezpieczenia społecznego, zdrowotnego.",
                             "InneSklZus", "X", "_", false);
  // The rate boxes below are open only while this box is ticked. They do not exist yet when the
  // connection is made; the handler reaches them through EditStawkiZus at the time of the change.
  connect(CheckInneSklZus, &QCheckBox::toggled, this,
          [this](bool on) { coMaBycWidoczne(on ? 1 : 0); });
  auto* ramka = new QWidget(u.strona);
  auto* s = new QGridLayout(ramka);
  s->addWidget(new QLabel(qs("Pracownik"), ramka), 0, 1);
  s->addWidget(new QLabel(qs("Pracodawca"), ramka), 0, 2);
  struct Wiersz {
    const char* napis;
    const char* pracownik;
    // A null name means that this side pays no such contribution, and its place in the grid stays
    // empty.
    const char* pracodawca;
  } wiersze[] = {{"Emerytalne ", "PracEmeryt", "PlatEmeryt"},
                 {"Rentowe ", "PracRentow", "PlatRentow"},
                 {"Chorobowe ", "PracChorob", nullptr},
                 {"Wypadkowe ", nullptr, "PlatWypadk"},
                 {"Zdrowotne (odliczane)", "PracZdrowo", nullptr},
                 {"Zdrowotne ", "PracZdrZus", nullptr},
                 {"Fundusz pracy ", nullptr, "PlatFunPra"},
                 {"Fundusz gw.św.prac. ", nullptr, "PlatFunGSP"}};
  // Row 0 holds the two column headings.
  int r = 1;
  for (const Wiersz& w : wiersze) {
    s->addWidget(new QLabel(qs(w.napis), ramka), r, 0);
    for (int k = 0; k < 2; ++k) {
      const char* pole = k == 0 ? w.pracownik : w.pracodawca;
      if (!pole) continue;
      auto* e = new QLineEdit(ramka);
      e->setMaxLength(5);
      e->setFixedWidth(70);
      e->setObjectName(qs(pole));
      pola_.push_back({Rodzaj::StawkaZus, pole, w.napis, e});
      // Kept a second time beside pola_, so that coMaBycWidoczne can open and close just these
      // boxes.
      EditStawkiZus.push_back(e);
      // A text that is not a number keeps the focus in the box.
      sprawdzWyjscie(e, [e] {
        return core::trim(ss(e->text())).empty() || wartoscPola(ss(e->text()), false).has_value();
      });
      s->addWidget(e, r, 1 + k);
    }
    ++r;
  }
  s->setColumnStretch(3, 1);
  u.szeroko(ramka);
  znacznik(u,
           " Zaznacz,  jeżeli pracownikowi  mają być naliczone składki na FUNDUSZ PRACY przy "
           "wynagrodzeniu niższym niż minimalne. ",
           "Czy_FPracy", "T", "N", false);
  u.szeroko(
      new QLabel(qs("Okres, za który płatnik nie opłaca składek na FUNDUSZ PRACY: "), u.strona));
  data(u, "od dnia", "FP_OdKiedy", "Kalendarz7");
  data(u, "do dnia", "FP_DoKiedy", "Kalendarz8");
  u.szeroko(new QLabel(qs("Okres, za który płatnik nie opłaca składek na F.G.Ś.P.: "), u.strona));
  data(u, "od dnia", "FG_OdKiedy", "Kalendarz9");
  data(u, "do dnia", "FG_DoKiedy", "Kalendarz10");
  u.szeroko(new QLabel(qs("UWAGA !  Powyższe pole wypełnij dla pracowników po urlopach "
                          "macierzyńskich, wychowawczych, zatrudnianych po bezrobociu, kobiet 55 "
                          "lat, mężczyzn 60 lat."),
                       u.strona));
  u.koniec();
}

void TEdycja_Pracownikow::strona5() {
  Uklad u(nowaStrona(" Stałe składniki wynagrodzenia "));
  db::Table& dawca = BazyLista->bDawca;
  // The component names come from the payer's row. Without one the captions stay blank and the
  // test of M3 below sees an empty text, which is not "N", so the components are all open.
  const bool jestDawca = dawca.active() && !dawca.isEmpty();
  auto napisDawcy = [&](const std::string& pole) {
    return jestDawca && dawca.findField(pole) ? core::trim(dawca.fieldByName(pole).asString())
                                              : std::string();
  };
  std::array<QGridLayout*, 4> siatki{};
  // Next free row for each group and side; the reference w below advances the one in use.
  std::array<std::array<int, 2>, 4> wiersze{};
  for (int g = 0; g < 4; ++g) {
    auto* ramka = new QGroupBox(qs(kGrupySkladnikow[g]), u.strona);
    siatki[g] = new QGridLayout(ramka);
    siatki[g]->setVerticalSpacing(1);
    siatki[g]->setContentsMargins(4, 2, 4, 2);
    u.szeroko(ramka);
  }
  for (const Skladnik& s : kSkladniki) {
    QGridLayout* siatka = siatki[s.grupa];
    QWidget* ramka = siatka->parentWidget();
    const int kol = s.prawa ? 4 : 0;
    int& w = wiersze[s.grupa][s.prawa ? 1 : 0];
    auto* nazwa = new QLabel(qs(napisDawcy(nazwaPolaSkladnika(s.nazwa, "M1")) + " " +
                                napisDawcy(nazwaPolaSkladnika(s.nazwa, "M2"))),
                             ramka);
    nazwa->setMinimumWidth(130);
    siatka->addWidget(nazwa, w, kol);
    auto* pudelka = new QWidget(ramka);
    auto* rzad = new QHBoxLayout(pudelka);
    rzad->setContentsMargins(0, 0, 0, 0);
    // The number boxes of this one component, gathered so that they can be closed together once it
    // is known whether the payer uses it.
    std::vector<QWidget*> wlasne;
    if (s.stawkaIGodziny) {
      wlasne.push_back(liczba(pudelka, nazwaPolaSkladnika(s.nazwa, "M7"), Rodzaj::Stawka));
      rzad->addWidget(wlasne.back());
      rzad->addWidget(new QLabel(qs("zł / godz.  x "), pudelka));
      wlasne.push_back(liczba(pudelka, nazwaPolaSkladnika(s.nazwa, "M8"), Rodzaj::Stawka));
      rzad->addWidget(wlasne.back());
      rzad->addWidget(new QLabel(qs(" = "), pudelka));
    }
    if (s.procent) {
      wlasne.push_back(liczba(pudelka, nazwaPolaSkladnika(s.nazwa, "M9"), Rodzaj::Stawka));
      rzad->addWidget(wlasne.back());
      rzad->addWidget(new QLabel(qs("% płacy podstawowej"), pudelka));
    }
    wlasne.push_back(liczba(pudelka, nazwaPolaSkladnika(s.nazwa, "M4"), Rodzaj::Kwota));
    rzad->addWidget(wlasne.back());
    rzad->addWidget(new QLabel(qs("zł "), pudelka));
    rzad->addStretch();
    siatka->addWidget(pudelka, w, kol + 1);
    ++w;
    // Components the payer does not use (base pay always open) are closed to typing.
    const bool uzywany =
        std::string(s.nazwa) == "LISTA001" || napisDawcy(nazwaPolaSkladnika(s.nazwa, "M3")) != "N";
    for (QWidget* b : wlasne) {
      // A closed box is still in pola_: its amount is loaded, compared and written back like the
      // others, so closing it does not lose a stored value.
      b->setEnabled(uzywany);
      if (!uzywany) b->setFocusPolicy(Qt::NoFocus);
    }
  }
  znacznik(u, " Zaznacz,  jeżeli wynagrodzenie pracownika ma być przelewane na konto bankowe ",
           "BiorKonto3", "X", "_", false);
  {
    auto* kontener = new QWidget(u.strona);
    auto* rzad = new QHBoxLayout(kontener);
    rzad->setContentsMargins(0, 0, 0, 0);
    // The account number is kept in three fields of 2 + 8 + 16 = 26 characters.
    for (auto [pole, szer] : {std::pair{"BiorKonto0", 2}, {"BiorKonto1", 8}, {"BiorKonto2", 16}}) {
      auto* e = new QLineEdit(kontener);
      e->setMaxLength(szer);
      e->setFixedWidth(e->fontMetrics().horizontalAdvance(QString(szer, '0')) + 14);
      rzad->addWidget(e);
      pola_.push_back({Rodzaj::Tekst, pole, "Konto bankowe", e});
    }
    rzad->addStretch();
    u.dodaj("Konto bankowe", kontener);
  }
  u.nowyWiersz();
  {
    auto* kontener = new QWidget(u.strona);
    auto* rzad = new QHBoxLayout(kontener);
    rzad->setContentsMargins(0, 0, 0, 0);
    rzad->addWidget(liczba(kontener, "KwoNaKonto", Rodzaj::Kwota));
    rzad->addWidget(new QLabel(qs("zł   ( 0 zł - cała kwota wynagrodzenia na konto, różnica "
                                  "pozostanie do wypłaty gotówką )"),
                               kontener));
    rzad->addStretch();
    u.szeroko(new QLabel(qs(" Wprowadź kwotę wynagrodzenia jaka ma być przekazana na konto "
                            "bankowe,  kwota różnicy pozostanie do wypłaty gotówką. "),
                         u.strona));
    u.szeroko(kontener);
  }
  u.koniec();
}

// Climbs from a box through its parents until one of them is a page of the tab widget and shows
// that page. Needed before the focus can go to a box on a hidden page.
void TEdycja_Pracownikow::pokazStrone(QWidget* w) {
  for (; w; w = w->parentWidget())
    if (pages()->indexOf(w) >= 0) {
      pages()->setCurrentWidget(w);
      return;
    }
}

// Looks a control up by field name, ignoring case; null when no box is tied to that field.
QWidget* TEdycja_Pracownikow::kontrolka(const std::string& nazwaPola) const {
  for (const Pole& p : pola_)
    if (core::equalsIgnoreCase(p.nazwa, nazwaPola)) return p.w;
  return nullptr;
}

// Gives null also for a field shown by a list, a check box or a radio group, so the caller has to
// test the result.
QLineEdit* TEdycja_Pracownikow::pole(const std::string& nazwaPola) const {
  return qobject_cast<QLineEdit*>(kontrolka(nazwaPola));
}

void TEdycja_Pracownikow::coMaBycWidoczne(int flaga) {
  for (QLineEdit* e : EditStawkiZus) {
    // Opens the rate boxes for flaga 1 and closes them for any other value. Their texts are kept
    // either way.
    e->setEnabled(flaga == 1);
    e->setFocusPolicy(flaga == 1 ? Qt::StrongFocus : Qt::NoFocus);
  }
}

void TEdycja_Pracownikow::tylkoPodglad() {
  // The pages are disabled, not the whole form, so the form can still be closed. The disabled OK
  // button also tells formCloseQuery to ask nothing about changes.
  for (QWidget* s : strony_) s->setEnabled(false);
  KlawDobrze->setEnabled(false);
}

void TEdycja_Pracownikow::wypelnijListy() {
  auto wypelnij = [](QComboBox* c, db::Table& t,
                     const std::function<std::string(db::Table&)>& pozycja) {
    if (!c || !t.active()) return;
    // clear() also empties the edit line, so the text is put aside and set back after the filling.
    const QString tekst = c->currentText();
    c->clear();
    // The table is shared. With its controls off, attached views do not follow the walk through
    // the rows, and the bookmark brings the cursor back to where it was; 0 stands for an empty
    // table.
    t.disableControls();
    const db::Bookmark b = t.isEmpty() ? 0 : t.bookmark();
    for (t.first(); !t.eof(); t.next()) c->addItem(qs(pozycja(t)));
    if (b) t.gotoBookmark(b);
    t.enableControls();
    c->setCurrentIndex(-1);
    c->setEditText(tekst);
  };
  auto pola = [](const char* a, const char* sep, const char* b) {
    return [=](db::Table& t) {
      return core::trimRight(t.fieldByName(a).asString()) + sep +
             core::trimRight(t.fieldByName(b).asString());
    };
  };
  // The separators must match the handlers that take these items apart again: " - " is what the
  // branch box looks for.
  wypelnij(ComboNfz, BazyZus->bZusKod05, pola("KodKasyNfz", " - ", "Nazwa"));
  wypelnij(ComboKraj, BazyKsiega->bKodSwiat, pola("KodKraju", " ", "NazwaKraju"));
  wypelnij(ComboGmina, BazyLista->bGminaKod, [](db::Table& t) {
    return core::trimRight(t.fieldByName("NazwaGminy").asString()) + " - " +
           core::trimRight(t.fieldByName("KodGminy").asString()) + " - " +
           core::trimRight(t.fieldByName("NazwaPowia").asString());
  });
  wypelnij(ComboStanowisko, BazyLista->bStanowisko, pola("Kod_Stanow", " - ", "Stanowisko"));
  wypelnij(ComboKomorka, BazyLista->bKomorka, pola("KodKomorka", " - ", "Nazwa"));
}

void TEdycja_Pracownikow::wczytaj() {
  db::Table& t = biorcyEPrac();
  // Without a current row the boxes keep their starting values.
  if (!t.active() || t.isEmpty()) return;
  // The order of pola_ matters here: setting a list's text may run its handler, which writes into
  // a neighbour such as the name of the post. That neighbour comes later in the list and so ends
  // with its own stored value.
  for (const Pole& p : pola_) {
    db::Field& f = t.fieldByName(p.nazwa);
    switch (p.rodzaj) {
      case Rodzaj::Tekst:
        if (auto* e = qobject_cast<QLineEdit*>(p.w))
          e->setText(qs(core::trimRight(f.asString())));
        else if (auto* c = qobject_cast<QComboBox*>(p.w))
          c->setEditText(qs(core::trimRight(f.asString())));
        break;
      case Rodzaj::Data:
        static_cast<QLineEdit*>(p.w)->setText(qs(f.asDate().toString()));
        break;
      case Rodzaj::Znacznik:
        static_cast<QCheckBox*>(p.w)->setChecked(f.asString() == p.tak);
        break;
      case Rodzaj::Radio: {
        // inna stays in force when no value matches, so one button is always ticked after loading,
        // even for an empty field.
        int i = p.inna;
        for (std::size_t k = 0; k < p.wartosci.size(); ++k)
          if (f.asString() == p.wartosci[k]) i = static_cast<int>(k);
        p.grupa->button(i)->setChecked(true);
        break;
      }
      case Rodzaj::StawkaZus:
        // A null rate shows as an empty box and not as zero. Saving leaves the field alone when
        // the box is empty, so null stays null.
        static_cast<QLineEdit*>(p.w)->setText(f.isNull() ? QString()
                                                         : qs(tekstEdycjiLiczby(f.asString())));
        break;
      case Rodzaj::Stawka:
        static_cast<QLineEdit*>(p.w)->setText(qs(tekstStawki(f.asCurrency())));
        break;
      case Rodzaj::Kwota:
        static_cast<QLineEdit*>(p.w)->setText(qs(tekstKwoty(f.asCurrency())));
        break;
      case Rodzaj::Liczba:
        // Zero is shown as an empty box, and saving turns an empty box back into 0.
        static_cast<QLineEdit*>(p.w)->setText(f.asInteger() ? qs(std::to_string(f.asInteger()))
                                                            : QString());
        break;
    }
  }
  // Set explicitly, because toggled is not emitted when the loaded value equals the box's present
  // state.
  coMaBycWidoczne(CheckInneSklZus->isChecked() ? 1 : 0);
  EditStopaPodatku->setEnabled(GrupaPodatku->checkedId() == 1);
}

void TEdycja_Pracownikow::ustawTytul() {
  setWindowTitle(qs("  " + wielkieLacinskie(core::trim(ss(EditNazwisko->text()))) + " " +
                    wielkieLacinskie(core::trim(ss(EditImie->text()))) +
                    "   Wprowadź podstawowe informacje :"));
}

void TEdycja_Pracownikow::formShow() {
  ui::EditForm::formShow();
  przygotuj();
}

void TEdycja_Pracownikow::przygotuj() {
  // Runs once in the life of the form; a second show must not overwrite what the user has typed.
  // formCloseQuery also uses the flag and asks nothing before the form has been filled.
  if (wczytany_) return;
  wczytany_ = true;
  // The lists come before the values: filling them changes the text of the boxes and may run
  // handlers that write into others, which would spoil a row already loaded.
  wypelnijListy();
  pages()->setCurrentIndex(0);
  if (trybEdycji == Poprawa) wczytaj();
  if (trybEdycji == Nowy) proponujOddzialNfz();
  ustawTytul();
  setFirstFocus(EditNazwisko);
  // Taken last, so that loaded values and the proposed branch do not count as the user's changes.
  stanPoczatkowy_ = stanPol();
}

void TEdycja_Pracownikow::proponujOddzialNfz() {
  std::string kod;
  try {
    kod = oddzialNfzPlatnika(biorcyEPrac().folder());
  } catch (const db::Error&) {
    // Sound fallback: without the payer record nothing is proposed; the branch is chosen.
    return;
  }
  // A payer without a branch gives no proposal, and a code already in the box is not replaced.
  if (kod.empty() || !ComboNfz->currentText().trimmed().isEmpty()) return;
  // The item of the payer's branch, so its name comes with it as when it is chosen.
  const int i = ComboNfz->findText(qs(kod + " - "), Qt::MatchStartsWith);
  // A code missing from the list still goes into the box, but then no name is filled in with it.
  if (i >= 0) ComboNfz->setCurrentIndex(i);
  // The code box holds the code, as after a choice it is left.
  ComboNfz->setEditText(qs(kod));
}

// Turns the boxes into texts in the order of pola_, so two snapshots can be compared as vectors. A
// radio group gives the number of its ticked button, -1 for none. Because whole texts are
// compared, a change that has been typed back is no change.
std::vector<std::string> TEdycja_Pracownikow::stanPol() const {
  std::vector<std::string> stan;
  for (const Pole& p : pola_) {
    if (auto* e = qobject_cast<QLineEdit*>(p.w))
      stan.push_back(ss(e->text()));
    else if (auto* c = qobject_cast<QComboBox*>(p.w))
      stan.push_back(ss(c->currentText()));
    else if (auto* z = qobject_cast<QCheckBox*>(p.w))
      stan.push_back(z->isChecked() ? "X" : "_");
    else if (p.grupa)
      stan.push_back(std::to_string(p.grupa->checkedId()));
  }
  return stan;
}

void TEdycja_Pracownikow::formCloseQuery(bool& canClose) {
  // Nothing is asked after OK, in the read-only view, before the form was filled, or when the
  // boxes equal the snapshot. In these cases canClose keeps the value it came with.
  if (modalResult() == ui::mrOk || !KlawDobrze->isEnabled() || !wczytany_ ||
      stanPol() == stanPoczatkowy_)
    return;
  canClose = ui::messageBox(
                 "Wprowadzone zmiany nie zostały zapamiętane.\nCzy zamknąć okno bez "
                 "zapamiętania zmian ?",
                 ui::kTitleConfirm, ui::Buttons::YesNo, ui::mrNo, ui::Icon::Question) == ui::mrYes;
}

void TEdycja_Pracownikow::Edit5Exit() {
  const std::string tekst = ss(Edit5->text());
  if (core::trim(tekst).empty()) return;
  const std::string cyfry = tylkoCyfry(tekst);
  // Separators are dropped before the test, so only the digits count, and there must be exactly 11
  // of them. A failed test brings the user back to the box and leaves the date of birth unchanged.
  if (!CheckPesel(cyfry) || cyfry.size() != 11) {
    ui::info("Numer PESEL pracownika jest nieprawidłowy! Sprawdź ...");
    Edit5->setFocus();
    return;
  }
  try {
    // Repeats are searched only for a new person, because an existing one would be found by its
    // own row.
    if (trybEdycji == Nowy && biorcyEPrac().active()) {
      Label57->show();
      // The destructor hides the waiting text on every way out of this block, also when the search
      // throws.
      struct Ukrycie {
        QLabel* l;
        ~Ukrycie() { l->hide(); }
      } ukrycie{Label57};
      // The search may move the cursor of the shared table, so the current row is remembered and
      // restored before any message is shown.
      const db::Bookmark b = biorcyEPrac().isEmpty() ? 0 : biorcyEPrac().bookmark();
      const bool powtorzony = peselPowtorzony(biorcyEPrac(), tekst);
      if (b) biorcyEPrac().gotoBookmark(b);
      if (powtorzony) {
        ui::info("Pracownik o tym numerze PESEL już istnieje! Sprawdź ...");
        Edit5->setFocus();
      }
    }
    DataUrodzenia->setText(qs(dataUrodzeniaZPesel(cyfry).toString()));
  } catch (const std::exception&) {
    // Sound fallback: the field keeps the focus until its PESEL reads.
    Edit5->setFocus();
  }
}

void TEdycja_Pracownikow::Edit6Exit() {
  const std::string tekst = ss(Edit6->text());
  if (core::trim(tekst).empty()) return;
  const std::string cyfry = tylkoCyfry(tekst);
  // The box takes 13 characters, enough for ten digits with three dashes; the test looks at the
  // digits alone.
  if (cyfry.size() != 10 || !CheckNIP(cyfry)) {
    ui::info("Numer NIP pracownika jest nieprawidłowy! Sprawdź ...");
    Edit6->setFocus();
  }
}

void TEdycja_Pracownikow::DataExit(QLineEdit* data) {
  const std::string t = core::trim(ss(data->text()));
  if (!t.empty()) {
    try {
      // A date that can be read is rewritten in the program's own form, so that validate can rely
      // on a length of ten.
      data->setText(qs(core::Date::parse(t).toString()));
    } catch (const core::DateError&) {
      // Sound fallback: the field keeps the focus until its date reads.
      data->setFocus();
      return;
    }
  }
  // The date of employment is proposed as the start of the social, health and NFZ dates, but only
  // where the box is still empty. A date entered earlier is not replaced, and other date boxes
  // stop here.
  if (data == DataPrzyjecia)
    for (QLineEdit* d : {DataSpoleczne, DataZdrowotne, DataNfz})
      if (core::trim(ss(d->text())).empty()) d->setText(data->text());
}

// The cursors of the four code tables carry the choice both ways: they are set to the parts now in
// the boxes, the dialog moves them, and after OK the parts are read from the current rows. A part
// that is not found starts at the first row.
void TEdycja_Pracownikow::KlawKodyZusClick() {
  TBazyZus& z = *BazyZus;
  db::Table* t[4] = {&z.bZusKod01, &z.bZusKod02, &z.bZusKod03, &z.bZusKod04};
  const char* pola[4] = {"KodTytulu1", "KodTytulu2", "KodTytulu3", "KodTytulu4"};
  auto czesc = [&](int i) { return core::trim(ss(EditKodTytulu[i]->text())); };
  try {
    TKodyUbezpieczeniaZus_Szukaj wybor(this);
    if (czesc(0).empty() || !t[0]->locate(pola[0], {db::Value(czesc(0))})) t[0]->first();
    // The second table shows only the extensions belonging to the first part. The filter has to be
    // in force before the locate below, or a row outside it could be found; a blank first part is
    // treated as "01".
    t[1]->setFilter(filtrRozszerzenKodu(czesc(0).empty() ? "01" : czesc(0)));
    t[1]->setFiltered(true);
    if (!t[1]->locate(pola[1], {db::Value(czesc(1))})) t[1]->first();
    for (int i = 2; i < 4; ++i)
      if (!t[i]->locate(pola[i], {db::Value(czesc(i))})) t[i]->first();
    if (wybor.showModal() == ui::mrOk)
      for (int i = 0; i < 4; ++i)
        EditKodTytulu[i]->setText(t[i]->isEmpty()
                                      ? QString()
                                      : qs(core::trimRight(t[i]->fieldByName(pola[i]).asString())));
  } catch (const std::exception& e) {
    ui::showFailure(e, "Błąd w przygotowaniu: \"Kody Zus\"");
  }
  // Without a first part the others make no code, so they are filled with blanks to their full
  // lengths of 2, 1 and 1. This also runs after a cancelled dialog.
  if (czesc(0).empty()) {
    EditKodTytulu[1]->setText("  ");
    EditKodTytulu[2]->setText(" ");
    EditKodTytulu[3]->setText(" ");
  }
  EditKodTytulu[0]->setFocus();
}

void TEdycja_Pracownikow::KlawSzukajClick() {
  try {
    TUrzadSkarbowy_Szukaj wybor(this);
    const int wynik = wybor.showModal();
    db::Table& u = BazyKsiega->bUrzad;
    // Both results that stand for a choice are accepted, and an empty table leaves the three boxes
    // as they were.
    if ((wynik == ui::mrOk || wynik == ui::mrYes) && u.active() && !u.isEmpty()) {
      EditKodUrzedu->setText(qs(std::to_string(u.fieldByName("NRURZEDU").asInteger())));
      EditNazwaUrzedu->setText(qs(core::trimRight(u.fieldByName("US_NAZWA0").asString())));
      EditUsNazwaNr->setText(qs(core::trimRight(u.fieldByName("KOD_URZEDU").asString())));
    }
  } catch (const std::exception& e) {
    ui::showFailure(e, "Błąd w przygotowaniu tabeli \"Urzędy\"");
  }
}

// Writes the boxes into t, which must already be in append or edit. False means that a box was
// refused; the caller then has to cancel the row.
bool TEdycja_Pracownikow::zapiszPolaPracownika(db::DataSet& t) {
  // Every value is made first, so that a box its field cannot take leaves the row untouched.
  std::vector<std::function<void()>> wartosci;
  auto tekst_ = [&](db::Field& f, std::string w) {
    // The value is copied into the stored function while the field is held by reference, so the
    // functions may run only during this call, as long as t stays open.
    wartosci.push_back([&f, w] { f.setAsString(w); });
  };
  for (const Pole& p : pola_) {
    db::Field& f = t.fieldByName(p.nazwa);
    switch (p.rodzaj) {
      case Rodzaj::Tekst: {
        std::string tekst;
        if (auto* e = qobject_cast<QLineEdit*>(p.w)) tekst = ss(e->text());
        if (auto* c = qobject_cast<QComboBox*>(p.w)) tekst = ss(c->currentText());
        // An item still showing its description is reduced to its code here: "M - Mężczyzna"
        // becomes "M" in a field one character wide.
        tekst_(f, core::left(tekst, static_cast<std::size_t>(f.width())));
        break;
      }
      case Rodzaj::Data: {
        auto* e = static_cast<QLineEdit*>(p.w);
        try {
          const core::Date d = core::Date::parse(core::trim(ss(e->text())));
          wartosci.push_back([&f, d] {
            // An empty date clears the field, so a date can also be removed by emptying its box.
            if (d.isEmpty())
              f.clear();
            else
              f.setAsDate(d);
          });
        } catch (const core::DateError&) {
          // Reported: the form refuses the record, naming the field.
          pokazStrone(e);
          return refuse("Błędna data w polu \"" + core::trim(p.napis) + "\"!  Sprawdź ...", e);
        }
        break;
      }
      case Rodzaj::Znacznik:
        tekst_(f, static_cast<QCheckBox*>(p.w)->isChecked() ? p.tak : p.nie);
        break;
      case Rodzaj::Radio: {
        const int i = p.grupa->checkedId();
        // Nothing chosen (life insurance of a new person) stores the last item's value.
        tekst_(f, p.wartosci[i < 0 ? p.wartosci.size() - 1 : static_cast<std::size_t>(i)]);
        break;
      }
      case Rodzaj::StawkaZus: {
        // A box that is empty or not a number leaves its field as it was.
        const std::string tekst = ss(static_cast<QLineEdit*>(p.w)->text());
        if (core::trim(tekst).empty()) break;
        if (auto w = wartoscPola(tekst, false))
          wartosci.push_back([&f, w = *w] { f.setAsCurrency(w); });
        break;
      }
      case Rodzaj::Stawka:
      case Rodzaj::Kwota: {
        auto* e = static_cast<QLineEdit*>(p.w);
        // The same reading as on leaving the box: amounts and rates are told apart by the second
        // argument, and no value means unreadable or too large.
        const auto w = wartoscPola(ss(e->text()), p.rodzaj == Rodzaj::Kwota);
        if (!w) {
          pokazStrone(e);
          return refuse("Wprowadzona wartość  \"" + core::trim(ss(e->text())) +
                            "\"  jest błędna lub zbyt duża!  Sprawdź ...",
                        e);
        }
        wartosci.push_back([&f, w = *w] { f.setAsCurrency(w); });
        break;
      }
      case Rodzaj::Liczba: {
        const std::string tekst = core::trim(ss(static_cast<QLineEdit*>(p.w)->text()));
        const long long n = tekst.empty() ? 0 : std::atoll(tekst.c_str());
        wartosci.push_back([&f, n] { f.setAsInteger(n); });
        break;
      }
    }
  }
  // Reached only when the loop has refused nothing, so the row receives either the whole set or
  // none of it.
  for (const auto& zapisz : wartosci) zapisz();
  // Nazwisko0 has no box: it is a sort key of at most 15 characters made from the surname, renewed
  // on every save so that it follows a changed name.
  t.fieldByName("Nazwisko0")
      .setAsString(core::left(kluczSortowania(ss(EditNazwisko->text()), false, true), 15));
  return true;
}

std::string TEdycja_Pracownikow::kodWymagany(const std::string& pole) {
  return "Pole  \"" + pole + "\"  nie może być puste!  Wybierz kod z listy ...";
}

bool TEdycja_Pracownikow::validate() {
  // Cleared first, so that a refused save does not leave an earlier OK behind, which
  // formCloseQuery would take as leave to close without asking.
  setModalResult(ui::mrNone);
  // The boxes checked directly below are all on the first page and must be visible to take the
  // focus.
  pages()->setCurrentIndex(0);
  for (QLineEdit* e : {EditNazwisko, EditImie})
    if (core::trim(ss(e->text())).empty()) {
      e->setFocus();
      return false;
    }
  // Ten characters is the length of a whole date; whether it really is one is decided when
  // zapiszPolaPracownika reads it.
  if (core::length(core::trim(ss(DataPrzyjecia->text()))) < 10) {
    DataPrzyjecia->setFocus();
    return false;
  }
  // The sex, which the ZUS registration of the person writes, cannot be left out.
  if (core::trim(ss(ComboPlec->currentText())).empty()) {
    ui::info(kodWymagany("Płeć"));
    ComboPlec->setFocus();
    return false;
  }
  TBazyZus& z = *BazyZus;
  std::array<std::string, 4> kod;
  for (int i = 0; i < 4; ++i) kod[i] = ss(EditKodTytulu[i]->text());
  SprawdzenieKodu s;
  try {
    s = sprawdzKodUbezpieczenia(z.bZusKod01, z.bZusKod02, z.bZusKod03, z.bZusKod04, kod[0], kod[1],
                                kod[2], kod[3]);
  } catch (const db::Error& e) {
    ui::showError(e);
    return false;
  }
  // The part number counts from 1, with 0 for nothing missing, hence the - 1 for the array.
  if (s.brakujacaCzesc) {
    EditKodTytulu[s.brakujacaCzesc - 1]->setFocus();
    return false;
  }
  // Blank codes are allowed after a question; any answer other than yes returns to the form with
  // nothing written.
  if (s.pustaCzesc &&
      ui::messageBox("Pracownik nie ma wprowadzonych kodów ubezpieczenia !\nCzy pomimo to "
                     "zapamiętać wprowadzane informacje ?",
                     ui::kTitleWarning, ui::Buttons::YesNo, ui::mrNo, ui::Icon::Error) != ui::mrYes)
    return false;
  db::Table& t = biorcyEPrac();
  try {
    // The row is opened only after the checks, so the refusals above have nothing to undo. From
    // here on a failure must end in cancel.
    if (trybEdycji == Nowy)
      t.append();
    else
      t.edit();
    if (!zapiszPolaPracownika(t)) {
      t.cancel();
      return false;
    }
    // The number: the highest in the whole file + 1, taken under the table's lock.
    if (trybEdycji == Nowy)
      t.postWithNextNumber("NrPracowni");
    else
      t.post();
  } catch (const db::Error& e) {
    // The row is cancelled before the message, so the shared table is not left in an unfinished
    // edit while the user reads it. The boxes keep their texts and the save can be tried again.
    if (t.active() && t.state() != db::DataSetState::Browse) t.cancel();
    ui::showRowError(e, t);
    return false;
  }
  return true;
}
