/*
 * Edits the contribution payer's record, the current row of BazyLista->bDawca, through data-bound
 * boxes on two pages. The constructor builds the boxes and sorts those that concern only a natural
 * person or only an organisation into lists, which coMaBycWidoczne opens or closes by the kind of
 * payer. The first activation puts the record into edit state, fills an empty one from the owners'
 * table and sets the boxes to match. After that, handlers run on leaving a box or picking from a
 * list: they check numbers and copy dictionary values into the record, calling doEdycji before
 * they write.
 */
#include "payroll/pK_Platn.h"

#include <QLabel>
#include <QPalette>
#include <QToolButton>

#include "app/numery.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/GBazyZus.h"
#include "data/pomocnicze.h"
#include "kits/kartoteki_formularze.h"
#include "ledger/kU_sUrza.h"
#include "ledger/kartoteki_firmy.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/forms/focus_rules.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

using ui::qs;
using ui::ss;

namespace {

db::Table& dawca() { return BazyLista->bDawca; }

// Call this before writing a field of the record. Only an open table in Browse state is switched;
// one already being edited or inserted is left as it is, so pending changes stay, and a closed
// table is passed over.
void doEdycji() {
  db::Table& t = dawca();
  if (t.active() && t.state() == db::DataSetState::Browse) t.edit();
}

// Each text begins with its code. terminDlaSiebie compares the stored field with "3" and writes
// "2", so these leading digits must stay in step with it.
const std::vector<std::string> kTerminy = {
    "1 - dla dek.składanych do 5 dnia następnego miesiąca za miesiąc poprzedni",
    "2 - dla dek.składanych do 10 dnia następnego miesiąca za miesiąc poprzedni",
    "3 - dla dek.składanych do 15 dnia następnego miesiąca za miesiąc poprzedni (kodu nie "
    "stosują płatnicy, dla których ma zastosowanie kod 4)",
    "4 - dla dek.składanych do 15 dnia następnego miesiąca za miesiąc poprzedni przez "
    "wspólników spółek (jednoosobowych z o.o., s.c., s.j., s.k., s.p.), którzy opłacają "
    "składki wyłącznie za siebie, natomiast spółka zatrudnia pracowników lub inne osoby, "
    "podlegające z tego tytułu ubezpieczeniom, oraz przez osoby podlegające dobrowolnie "
    "ubezpieczeniu zdrowotnemu",
    "5 - dla dek.składanych za sędziów i prokuratorów, żołnierzy lub funkcjonariuszy za których "
    "jest obowiązek opłacenia składek na ubezpieczenia społeczne po rozwiązaniu lub wygaśnięciu "
    "stosunku służbowego"};

// The stored values are derived from these same texts when the box is built, so texts and values
// keep one order and need no second table.
const std::vector<std::string> kPfron = {
    "0 - płatnik składek nieuprawniony lub nie wnioskujący o dofinansowanie składek na podstawie "
    "art. 25 ust. 2, 3 lub 3a ustawy o rehabilitacji zawodowej i społecznej oraz zatrudnieniu "
    "osób niepełnosprawnych",
    "1 - wniosek płatnika składek o dofinansowanie składek za osoby niepełnosprawne ze środków "
    "PFRON i BP, przysługujące na podstawie art. 25 ust.2 ustawy o rehabilitacji zawodowej i "
    "społecznej oraz zatrudnieniu osób niepełnosprawnych",
    "2 - wniosek płatnika składek o dofinansowanie składek za osoby niepełnosprawne ze środków "
    "PFRON i BP, przysługujące na podstawie art. 25 ust.3 ustawy o rehabilitacji zawodowej i "
    "społecznej oraz zatrudnieniu osób niepełnosprawnych",
    "3 - wniosek płatnika składek o dofinansowanie składek za osoby niepełnosprawne ze środków "
    "PFRON przysługujące na podstawie art. 25 ust. 3a ustawy o rehabilitacji zawodowej i "
    "społecznej oraz zatrudnieniu osób niepełnosprawnych"};

}  // namespace

// Only builds and binds the boxes. Which group is open depends on the record, so that is settled
// in formActivate and not here.
TKonfiguracja_PlatnikaSkladek::TKonfiguracja_PlatnikaSkladek(QWidget* parent)
    : ui::EditForm("Wprowadź informacje o płatniku składek ZUS oraz pozostałe dane konfiguracyjne "
                   "do modułu płacowego :",
                   parent) {
  setObjectName("Konfiguracja_PlatnikaSkladek");
  db::DataSource* d = &BazyLista->dsDawca;

  addPage("  Dane identyfikacyjne, ewidencyjne  ");
  addEdit("Nazwa / Firma  ( zgodnie z aktem prawnym )", d, "NAZWAPELNA");
  addEdit("Nazwa skrócona ", d, "NAZWASKROT");
  DBEdit2 = new ui::DBEdit(this);
  DBEdit2->bind(d, "DAWCANIP");
  DBEdit3 = new ui::DBEdit(this);
  DBEdit3->bind(d, "DAWCAREGON");
  addRow("NIP ", {DBEdit2, new QLabel(qs("REGON "), this), DBEdit3});
  // The buttons at positions 0, 1 and 2 store "P", "F" and "S". DBRadioGroup3Click receives the
  // position, not the letter, so reordering the buttons means changing that method too.
  DBRadioGroup3 = addRadio(
      " Zaznacz,  rodzaj płatnika składek  ( podatnika Pit-4, Pit-11 )  ", d, "OSOBAFIZPR",
      {"OSOBA PRAWNA", "OSOBA FIZYCZNA", "SPÓŁKA JAWNA"}, {"P", "F", "S"}, 3);
  // Qt emits clicked for the user's clicks, not when a button is checked from code. Setting
  // OSOBAFIZPR in code therefore does not run this handler, and formActivate has to call
  // coMaBycWidoczne itself.
  for (int i = 0; i < 3; ++i)
    connect(DBRadioGroup3->item(i), &QAbstractButton::clicked, this,
            [this, i] { DBRadioGroup3Click(i); });
  addSection();
  // Boxes put in zestawOrganizacji are open for a legal person or partnership, those in
  // zestawOsobowy for a natural person. A new box that fits only one kind of payer must be added
  // to one of them, or it stays open for both.
  zestawOrganizacji.push_back(addEdit("Nazwa organu założycielskiego ", d, "ORGANZALOZ"));
  CzyBudzet =
      addCheck(" Zaznacz, jeżeli płatnik jest jednostką budżetową.", d, "CZYBUDZET", "X", "_");
  CzyRejestr = addCheck(" Zaznacz, jeżeli płatnik podlega wpisowi do rejestru / ewidencji. ", d,
                        "CZYREJESTR", "X", "_");
  zestawOrganizacji.push_back(
      addEdit("Nazwa organu rejestrowego /\n ewidencyjnego ", d, "NAZREJESTR"));
  auto* datRejestr = addDate("Data wpisu do rejestru / ewidencji ", d, "DATREJESTR");
  // A date has two parts that are treated differently: the edit box is greyed with its group,
  // while the button goes to a separate list because it is hidden instead.
  zestawOrganizacji.push_back(datRejestr->edit());
  przyciskiOrganizacji.push_back(datRejestr->button());
  zestawOrganizacji.push_back(addEdit("Numer wpisu do rejestru / ewidencji ", d, "NRREJESTR"));
  addSection();
  DBEdit10 = addEdit("PESEL ", d, "DAWCAPESEL");
  zestawOsobowy.push_back(DBEdit10);
  // Names, and birthplace with citizenship, share a row each: the page fits a small screen.
  auto pola = [&](std::vector<std::pair<const char*, const char*>> opisy) {
    std::vector<QWidget*> w;
    for (auto [opis, pole] : opisy) {
      auto* e = new ui::DBEdit(this);
      e->bind(d, pole);
      // Only the second and later boxes get a label here, as addRow supplies the first one's text.
      // Three fields therefore give five widgets, w[0] to w[4], and two fields give three.
      if (!w.empty()) w.push_back(new QLabel(qs(opis), this));
      w.push_back(e);
      zestawOsobowy.push_back(e);
    }
    return w;
  };
  {
    const auto w = pola({{"Nazwisko ", "NAZWISKO"},
                         {"Pierwsze imię ", "PIERWSZEIM"},
                         {"Drugie imię ", "DRUGIEIMIE"}});
    addRow("Nazwisko ", {w[0], w[1], w[2], w[3], w[4]});
  }
  {
    const std::vector<std::string> dok = {"1 - dowód osobisty", "2 - paszport"};
    auto* lista = new DBListaWartosci(dok, pierwszeZnaki(dok), this);
    lista->bind(d, "RODZAJDOKU");
    addRow("Rodzaj dokumentu ", lista);
    zestawOsobowy.push_back(lista);
  }
  zestawOsobowy.push_back(addEdit("Seria i nr dokumentu ", d, "SERIANUMER"));
  auto* datUrodz = addDate("Data urodzenia ", d, "DATAURODZE");
  zestawOsobowy.push_back(datUrodz->edit());
  przyciskiOsobowe.push_back(datUrodz->button());
  {
    const auto w = pola({{"Miejsce urodzenia ", "MIEJSCEURO"}, {"Obywatelstwo ", "OBYWATELST"}});
    addRow("Miejsce urodzenia ", {w[0], w[1], w[2]});
  }
  {
    const std::vector<std::string> kody = {
        "11 - wpis do ewidencji, na listę lub do rejestru", "31 - koncesja", "32 - zezwolenie",
        "34 - decyzja", "40 - uprawnienie inne niż wymienione wyżej"};
    // These codes have two characters, so the values come from ucieteDo with length 2, where the
    // lists with one-digit codes use pierwszeZnaki.
    auto* lista = new DBListaWartosci(kody, ucieteDo(kody, 2), this);
    lista->bind(d, "KODUPRAWNI");
    addRow("Kod rodzaju uprawnienia do prowadzenia działalności gospodarczej  (2 znaki)", lista);
    zestawOsobowy.push_back(lista);
  }
  zestawOsobowy.push_back(addEdit("Nazwa organu wydającego uprawnienie ", d, "NAZUPRAWNI"));
  auto* datUpr = addDate("Data wydania uprawnienia ", d, "DATUPRAWNI");
  zestawOsobowy.push_back(datUpr->edit());
  przyciskiOsobowe.push_back(datUpr->button());
  zestawOsobowy.push_back(addEdit("Numer uprawnienia ", d, "NRUPRAWNI"));
  // Belongs to neither group, so the starting date of the activity can be entered for every kind
  // of payer.
  addDate("Data rozpoczęcia wykonywania działalności ", d, "ROZPOCECIE");

  addPage("  Dane adresowe, Konfiguracja Płatnika, NFZ  ");
  naglowekSekcji(*this, "  Adres siedziby, miejsce prowadzenia działalności ");
  auto* kraj = new ui::DBEdit(this);
  kraj->bind(d, "DAWCAKRAJ");
  DBLookupComboBox2 = new ui::DBLookupComboBox(this);
  // The box offers country codes only. The name in the box beside it is a separate field, filled
  // by DBLookupComboBox2CloseUp and open to typing.
  DBLookupComboBox2->setListSource(&BazyKsiega->dsKodSwiat, "KODKRAJU", "KODKRAJU");
  DBLookupComboBox2->bind(d, "P_KRAJ_NR");
  addRow("Kraj ", {kraj, DBLookupComboBox2});
  // Qt emits activated on each choice by the user, even of the item already selected, so picking
  // the same country again restores its name.
  connect(DBLookupComboBox2, qOverload<int>(&QComboBox::activated), this,
          [this] { DBLookupComboBox2CloseUp(); });
  addEdit("Województwo ", d, "DAWCAWOJEW");
  DBLookupComboBox8 =
      addLookup("Gmina", d, "DAWCAGMINA", &BazyLista->dsGminaKod, "NAZWAGMINY", "NAZWAGMINY");
  connect(DBLookupComboBox8, qOverload<int>(&QComboBox::activated), this,
          [this] { DBLookupComboBox8CloseUp(); });
  // The same handler runs on leaving the box as on picking, so a commune that was not picked from
  // the list also brings its code and county. Leaving the box with a known commune writes both
  // fields again.
  przyWyjsciu(DBLookupComboBox8, [this] { DBLookupComboBox8CloseUp(); });
  addEdit("Kod gminy", d, "KODGMINY");
  addEdit("Powiat ", d, "DAWCPOWIAT");
  addEdit("Kod pocztowy ", d, "DAWCAKODPO");
  addEdit("Miejscowość ", d, "DAWCMIEJSC");
  addEdit("Poczta ", d, "DAWCPOCZTA");
  addEdit("Ulica ", d, "DAWCAULICA");
  addEdit("Nr domu ", d, "DAWCNRDOMU");
  addEdit("Nr lokalu ", d, "DAWCALOKAL");
  addSection();
  addEdit("Symbol płatnika  (do 20 znaków w opisie pliku) ", d, "SYMBOLPLAT");
  addEdit("Jednostka ZUS ", d, "JEDNOSTZUS");
  {
    auto* e = new ui::DBEdit(this);
    e->bind(d, "SCIEZKAPP");
    BitBtn1 = new QPushButton(qs("Folder"), this);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    addRow("Nazwa folderu ( katalogu ) wraz ze ścieżką dostępu do dokumentów,\nprzygotowanych "
           "do importu przez program PŁATNIK ",
           {e, BitBtn1});
  }
  {
    auto* c = new DBListaWartosci(kTerminy, pierwszeZnaki(kTerminy), this);
    c->bind(d, "TERMINSKLA");
    // The texts are whole sentences; sizing the box by 50 characters instead of its longest entry
    // keeps it from widening the form.
    c->setMinimumContentsLength(50);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    addRow("Termin składania deklaracji i raportów ", c);
  }
  addCheck(" Zaznacz,  jeżeli zestawienie obniżonych składek na ubezpieczenie zdrowotne ma być w "
           "postaci pliku elektronicznego,  odznacz,  jeżeli w postaci wydruku. ",
           d, "CZYPLIKNFZ", "P", "W");
  {
    DBLookupComboBox1 = new ui::DBLookupComboBox(this);
    DBLookupComboBox1->setListSource(&BazyZus->dsZusKod05, "KODKASYNFZ", "KODKASYNFZ");
    DBLookupComboBox1->bind(d, "KODKASYNFZ");
    auto* nazwa = new ui::DBEdit(this);
    nazwa->bind(d, "NAZKASYNFZ");
    addRow("Kod oddziału NFZ , gdzie przekazywane jest zestawienie ", {DBLookupComboBox1, nazwa});
    connect(DBLookupComboBox1, qOverload<int>(&QComboBox::activated), this,
            [this] { DBLookupComboBox1Exit(); });
    // As with the commune, the name is looked up both on picking a code and on leaving the box.
    przyWyjsciu(DBLookupComboBox1, [this] { DBLookupComboBox1Exit(); });
  }
  {
    auto* e = new ui::DBEdit(this);
    e->bind(d, "SCIEZKANFZ");
    BitBtn2 = new QPushButton(qs("Folder"), this);
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    addRow("Ścieżka do pliku elektronicznego ", {e, BitBtn2});
  }
  {
    auto* c = new DBListaWartosci(kPfron, pierwszeZnaki(kPfron), this);
    c->bind(d, "CZYSTZPCHR");
    c->setMinimumContentsLength(50);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    addRow("Wniosek pracodawcy o dofinansowanie składek za osoby niepełnosprawne\nze środków "
           "PFRON i budżetu państwa",
           c);
  }
  {
    auto* kod = new ui::DBEdit(this);
    kod->bind(d, "KODURZEDU");
    // The office code and the number shown last are not typed: this box is disabled and US_NAZWANR
    // is read-only. Both are filled by KlawSzukajClick, while the office name between them can
    // still be edited.
    kod->setEnabled(false);
    auto* nazwa = new ui::DBEdit(this);
    nazwa->bind(d, "NAZURZEDU");
    auto* nr = new ui::DBEdit(this);
    nr->bind(d, "US_NAZWANR");
    nr->setReadOnly(true);
    KlawSzukaj = new QPushButton(qs("&Szukaj"), this);
    connect(KlawSzukaj, &QPushButton::clicked, this, [this] { KlawSzukajClick(); });
    ui::markPickerButton(KlawSzukaj);
    addRow("Urząd skarbowy  ( do PIT-4, ... )", {kod, nazwa, nr, KlawSzukaj});
  }

  KlawZatwierdz->setToolTip(qs("Zatwierdzenie wprowadzonych informacji "));
  przyWyjsciu(DBEdit2, [this] { DBEdit2Exit(); });
  przyWyjsciu(DBEdit3, [this] { DBEdit3Exit(); });
  przyWyjsciu(DBEdit10, [this] { DBEdit10Exit(); });
}

void TKonfiguracja_PlatnikaSkladek::formActivate() {
  // Activated again when a picker or a message closes: the page and the boxes stay as the
  // user left them.
  if (reactivating()) {
    ui::EditForm::formActivate();
    return;
  }
  pages()->setCurrentIndex(0);
  db::Table& t = dawca();
  // Has to come before uzupelnijZWlasciciela, which does nothing while the record is in Browse
  // state.
  doEdycji();
  const char* uzupelniono = uzupelnijZWlasciciela();
  // This compares pointers, not texts, which works because uzupelnijZWlasciciela returns this very
  // constant. A copy of the message would not match. A partnership keeps its proposed term.
  if (uzupelniono == kPlatnikZWlasciciela) terminDlaSiebie();
  // Read after the filling above, so a kind just set to "F" already opens the personal boxes. Any
  // other value, an empty one included, opens the organisation's.
  coMaBycWidoczne(core::trim(t.fieldByName("OSOBAFIZPR").asString()) == "F" ? 1 : 0);
  ui::EditForm::formActivate();
  if (uzupelniono) ui::info(uzupelniono);
}

// Fills a still empty payer record from the owners' table in the same folder. Returns the message
// to show the user, or nullptr when nothing was filled; formActivate also uses the result to tell
// a sole owner from a partnership.
const char* TKonfiguracja_PlatnikaSkladek::uzupelnijZWlasciciela() {
  db::Table& t = dawca();
  if (!t.active() || t.state() == db::DataSetState::Browse) return nullptr;
  // Who the payer is was said already once any of these holds a value.
  for (const char* pole : {"DAWCANIP", "DAWCAPESEL", "NAZWISKO", "NAZWAPELNA"})
    if (!core::trim(t.fieldByName(pole).asString()).empty()) return nullptr;
  try {
    if (!core::fileExistsIgnoreCase(t.folder(), "PODATNIK.DBF")) return nullptr;
    db::Table wlasciciele;
    wlasciciele.setFolder(t.folder());
    wlasciciele.setTableName("PODATNIK.DBF");
    wlasciciele.open();
    const char* uzupelniono = nullptr;
    // The sole owner is tried first and the partnership only when that fails. If neither applies,
    // the record is not touched and the result stays nullptr.
    if (naJedynymWlascicielu(wlasciciele)) {
      t.fieldByName("OSOBAFIZPR").setAsString("F");
      przepiszPuste(t, wlasciciele, polaPlatnikaZWlasciciela());
      uzupelniono = kPlatnikZWlasciciela;
    } else if (naWspolnikuZDanymiSpolki(wlasciciele)) {
      // Several owners of one business: the payer is their partnership.
      t.fieldByName("OSOBAFIZPR").setAsString("S");
      przepiszPuste(t, wlasciciele, polaPlatnikaZeSpolki());
      uzupelniono = kPlatnikZeSpolki;
    }
    wlasciciele.close();
    return uzupelniono;
  } catch (const db::Error&) {
    // Sound fallback: the owner card cannot be read now; the record stays as it was, to be typed.
    return nullptr;
  }
}

// Closing a box also takes it out of the focus order and gives it the window's background. The
// colours are read from the form's palette, not the box's, so reopening brings back the normal
// background after any number of changes.
void TKonfiguracja_PlatnikaSkladek::otworz(const std::vector<QWidget*>& boxes, bool otwarte) {
  for (QWidget* w : boxes) {
    w->setEnabled(otwarte);
    w->setFocusPolicy(otwarte ? Qt::StrongFocus : Qt::NoFocus);
    QPalette p = w->palette();
    p.setColor(QPalette::Base, palette().color(otwarte ? QPalette::Base : QPalette::Window));
    w->setPalette(p);
  }
}

// Flag 1 opens the natural person's boxes and 0 the organisation's; any other value changes
// nothing. Only the widgets are switched: values already entered in the closed group stay in the
// record.
void TKonfiguracja_PlatnikaSkladek::coMaBycWidoczne(int flaga) {
  if (flaga != 0 && flaga != 1) return;
  const bool osoba = flaga == 1;
  otworz(zestawOsobowy, osoba);
  otworz(zestawOrganizacji, !osoba);
  CzyBudzet->setEnabled(!osoba);
  CzyRejestr->setEnabled(!osoba);
  for (QWidget* b : przyciskiOsobowe) b->setVisible(osoba);
  for (QWidget* b : przyciskiOrganizacji) b->setVisible(!osoba);
}

// Positions 0 (legal person) and 2 (partnership) share one set of boxes. Only the natural person
// at position 1 may also have the filing term changed.
void TKonfiguracja_PlatnikaSkladek::DBRadioGroup3Click(int pozycja) {
  if (pozycja == 0 || pozycja == 2) coMaBycWidoczne(0);
  if (pozycja == 1) {
    coMaBycWidoczne(1);
    terminDlaSiebie();
  }
}

void TKonfiguracja_PlatnikaSkladek::terminDlaSiebie() {
  // A natural person paying contributions for himself alone files by the 10th (code 2), not by
  // the 15th the new payer record proposes: so while the company's person file is empty.
  db::Table& t = dawca();
  // Only the code "3" is replaced, so any other term already in the record is kept. In Browse
  // state the field cannot be written, hence the early return.
  if (t.state() == db::DataSetState::Browse ||
      core::trim(t.fieldByName("TERMINSKLA").asString()) != "3")
    return;
  try {
    // A missing person file counts the same as an empty one, and the term becomes "2". A single
    // row in it is enough to keep "3".
    if (core::fileExistsIgnoreCase(t.folder(), "LPBIORCA.dBF")) {
      db::Table osoby;
      osoby.setFolder(t.folder());
      osoby.setTableName("LPBIORCA.dBF");
      osoby.open();
      const bool ktos = !osoby.isEmpty();
      osoby.close();
      if (ktos) return;
    }
  } catch (const db::Error&) {
    // Sound fallback: the proposed term stays as the form shows it, for the user to change.
    return;
  }
  t.fieldByName("TERMINSKLA").setAsString("2");
}

// Checks a number when its box is left. An empty box is accepted, so the number may be filled in
// later. The digits taken from the text are tested, not the text itself: for a NIP there must be
// 10 of them. The length is compared first, so `test` only receives a string of the expected
// length. On failure the message comes first and the focus then returns to the box.
void TKonfiguracja_PlatnikaSkladek::sprawdzNumer(ui::DBEdit* box, std::size_t cyfr,
                                                 bool (*test)(const std::string&),
                                                 const std::string& komunikat) {
  const std::string tekst = core::trim(ss(box->text()));
  if (tekst.empty()) return;
  const std::string cyfry = tylkoCyfry(tekst);
  if (cyfry.size() != cyfr || !test(cyfry)) {
    ui::info(komunikat);
    fokusZPowrotem(box);
  }
}

void TKonfiguracja_PlatnikaSkladek::DBEdit2Exit() {
  sprawdzNumer(DBEdit2, 10, &CheckNIP, "Numer NIP płatnika składek jest nieprawidłowy! Sprawdź ...");
}

void TKonfiguracja_PlatnikaSkladek::DBEdit3Exit() {
  sprawdzNumer(DBEdit3, 9, &CheckREGON,
               "Numer REGON płatnika składek jest nieprawidłowy! Sprawdź ...");
}

// Repeats the steps of sprawdzNumer instead of calling it, because a valid number has a further
// use here: the birth date is worked out from it.
void TKonfiguracja_PlatnikaSkladek::DBEdit10Exit() {
  const std::string tekst = core::trim(ss(DBEdit10->text()));
  if (tekst.empty()) return;
  const std::string cyfry = tylkoCyfry(tekst);
  if (cyfry.size() != 11 || !CheckPesel(cyfry)) {
    ui::info("Numer PESEL płatnika składek jest nieprawidłowy! Sprawdź ...");
    fokusZPowrotem(DBEdit10);
    return;
  }
  doEdycji();
  // Written each time the box is left with a valid number, so the date from the PESEL replaces one
  // typed by hand.
  dawca().fieldByName("DATAURODZE").setAsDate(dataUrodzeniaZPesel(cyfry));
}

void TKonfiguracja_PlatnikaSkladek::DBLookupComboBox8CloseUp() {
  db::Table& g = BazyLista->bGminaKod;
  const std::string klucz = DBLookupComboBox8->keyValue();
  // The order of the tests matters: the table must be open and the key not empty before locate is
  // called. A successful locate leaves the table on the found row, from which the code and county
  // are read below. An unknown name leaves the record as it was.
  if (!g.active() || klucz.empty() || !g.locate("NAZWAGMINY", {db::Value(klucz)})) return;
  doEdycji();
  dawca().fieldByName("KODGMINY").setAsString(g.fieldByName("KodGminy").asString());
  dawca().fieldByName("DAWCPOWIAT").setAsString(g.fieldByName("NazwaPowia").asString());
}

// Copies the name of the NFZ branch for the chosen code. An empty or unknown code leaves the name
// already in the record.
void TKonfiguracja_PlatnikaSkladek::DBLookupComboBox1Exit() {
  db::Table& n = BazyZus->bZusKod05;
  const std::string klucz = DBLookupComboBox1->keyValue();
  if (!n.active() || klucz.empty() || !n.locate("KODKASYNFZ", {db::Value(klucz)})) return;
  doEdycji();
  dawca().fieldByName("NAZKASYNFZ").setAsString(n.fieldByName("Nazwa").asString());
}

void TKonfiguracja_PlatnikaSkladek::DBLookupComboBox2CloseUp() {
  db::Table& k = BazyKsiega->bKodSwiat;
  const std::string klucz = DBLookupComboBox2->keyValue();
  if (!k.active() || klucz.empty() || !k.locate("KODKRAJU", {db::Value(klucz)})) return;
  doEdycji();
  // The dictionary's names begin with "- ", as in "- POLSKA".
  dawca().fieldByName("DAWCAKRAJ").setAsString(
      core::copy(k.fieldByName("NAZWAKRAJU").asString(), 3, 28));
  dawca().fieldByName("P_KRAJ_NR").setAsString(k.fieldByName("KODKRAJU").asString());
}

// The picker returns its choice through the current row of the shared table bUrzad, so the fields
// are read from there once it closes. Either of the two office results is accepted; any other
// result, or an empty table, leaves the record unchanged.
void TKonfiguracja_PlatnikaSkladek::KlawSzukajClick() {
  db::Table& urzad = BazyKsiega->bUrzad;
  try {
    TUrzadSkarbowy_Szukaj wybor(this);
    const int wynik = wybor.showModal();
    if ((wynik == kUrzadDlaDochodowego || wynik == kUrzadDlaVat) && !urzad.isEmpty()) {
      doEdycji();
      db::Table& t = dawca();
      // The field names cross over here: KODURZEDU takes the dictionary's NRURZEDU, while the
      // dictionary's KOD_URZEDU goes to US_NAZWANR.
      t.fieldByName("KODURZEDU").setAsInteger(urzad.fieldByName("NRURZEDU").asInteger());
      t.fieldByName("NAZURZEDU").setAsString(urzad.fieldByName("US_NAZWA0").asString());
      t.fieldByName("US_NAZWANR").setAsString(urzad.fieldByName("KOD_URZEDU").asString());
    }
  } catch (const std::exception& e) {
    ui::showFailure(e, "Błąd w przygotowaniu tabeli \"Urzędy\"");
  }
}

// Shared by both folder buttons, which differ only in the field they fill. An empty result from
// the folder choice keeps the path already stored and does not start an edit.
void TKonfiguracja_PlatnikaSkladek::ustawFolder(const std::string& pole) {
  const std::string folder = wybierzFolder("Wybierz folder: ");
  if (folder.empty()) return;
  doEdycji();
  dawca().fieldByName(pole).setAsString(folder);
}

void TKonfiguracja_PlatnikaSkladek::BitBtn1Click() { ustawFolder("SCIEZKAPP"); }
void TKonfiguracja_PlatnikaSkladek::BitBtn2Click() { ustawFolder("SCIEZKANFZ"); }
