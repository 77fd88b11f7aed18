/*
 * Runs the grid of contracts and bills: new documents, corrections, viewing, deletion, marking,
 * sorting and printing. A command finds the kind of document from the pressed button's name or
 * from the current row, settles the contractor in bBiorca, and opens an edit form in mode 6 (new),
 * 7 (correct) or 9 (view). The forms work on the current row of bUmowy, and the code here posts or
 * cancels that row after they close. The next hand number must be set before a form opens in mode
 * 6, because it is written into the row on acceptance. After a save or deletion the bills of that
 * person and year are checked.
 */
#include "contracts/zU_gUmow.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "contracts/dokumenty_umow.h"
#include "contracts/drukowanie_umow.h"
#include "contracts/rachunek_w_tabeli.h"
#include "contracts/zU_eRach.h"
#include "contracts/zU_eUmRa.h"
#include "contracts/zU_eUmow.h"
#include "contracts/zapis_umowy.h"
#include "data/GBazyLis.h"
#include "data/GBazyUmo.h"
#include "data/stan.h"
#include "data/znaki.h"
#include "personnel/lP_sPrac.h"
#include "platform/dbase/error.h"
#include "platform/dbase/table.h"
#include "platform/dbase/value.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_guard.h"

using ui::qs;

namespace umowy {

namespace {

// Strips spaces only, from both ends; text made of nothing but spaces gives an empty result. For "
// U1 " the first kept position is 2 and the last is 3, so 3 - 2 + 1 = 2 characters are taken.
std::string przytnij(const std::string& t) {
  const auto a = t.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  return t.substr(a, t.find_last_not_of(' ') - a + 1);
}

// Writes one field of the current row; a row that cannot be written is cancelled and false
// returned.
template <class Zapis>
bool zapiszWiersz(db::DataSet& t, Zapis zapis) {
  try {
    t.edit();
    // The field is set between edit and post, so the callback must neither post the row nor move
    // the cursor.
    zapis();
    t.post();
    return true;
  } catch (const db::Error&) {
    // Sound fallback: only the grid's mark is written here; a row left unmarked is seen.
    if (t.state() != db::DataSetState::Browse) t.cancel();
    return false;
  }
}

// Runs a walk over the rows shown with the grid not repainting, in every case.
template <class Krok>
void przejdzWiersze(db::DataSet& t, Krok krok) {
  t.disableControls();
  try {
    for (t.first(); !t.eof(); t.next()) krok();
    // The walk ends on the first row; the row the user stood on before is not restored.
    t.first();
  } catch (...) {
    // Every disableControls needs its enableControls, so the exception path releases the grid
    // before passing the error on.
    t.enableControls();
    throw;
  }
  t.enableControls();
}

}  // namespace

// Flips the mark of the current row between "#" and a space. The mark lives in the table, not in
// the grid, so it is a write to the row and can fail, in which case the old mark stays.
void przelaczZnak(db::DataSet& t) {
  if (!t.active() || t.isEmpty()) return;
  const bool znak = przytnij(t.fieldByName("ZnakPomoc").asString()) == "#";
  if (!zapiszWiersz(t, [&] { t.fieldByName("ZnakPomoc").setAsString(znak ? " " : "#"); })) return;
}

// Only rows that carry "#" are written. A row that cannot be written keeps its mark and the walk
// goes on to the next one.
void odznaczWszystkie(db::DataSet& t) {
  if (!t.active() || t.isEmpty()) return;
  przejdzWiersze(t, [&] {
    if (przytnij(t.fieldByName("ZnakPomoc").asString()) == "#")
      zapiszWiersz(t, [&] { t.fieldByName("ZnakPomoc").setAsString(" "); });
  });
}

// Rebuilds the stored sort key of each row from its kind, contract date, bill date, number text
// and number. The result counts the rows actually written, so it is lower than the number of rows
// when some could not be saved; those keep their old key.
int odswiezIndeksOtawa(db::DataSet& t) {
  if (!t.active() || t.isEmpty()) return 0;
  int zapisane = 0;
  przejdzWiersze(t, [&] {
    const std::string klucz =
        indeksOtawa(przytnij(t.fieldByName("LpTypListy").asString()),
                    t.fieldByName("DataUmowy").asDate(), t.fieldByName("DataRachun").asDate(),
                    t.fieldByName("UmNrUmOpis").asString(), t.fieldByName("UmNrUmowy").asInteger());
    if (zapiszWiersz(t, [&] { t.fieldByName("IndexOtawa").setAsString(klucz); })) ++zapisane;
  });
  return zapisane;
}

// The names form a ring: no index, IDataUmowy, INazwisko, INowyOtawa, then no index again. A name
// outside the ring also leads back to no index, so the button works whatever index was set before.
std::string nastepnyIndeks(const std::string& indeks) {
  if (indeks.empty()) return "IDataUmowy";
  if (indeks == "IDataUmowy") return "INazwisko";
  if (indeks == "INazwisko") return "INowyOtawa";
  return "";
}

}  // namespace umowy

namespace {

ui::GridFormDescription opisGUmow() {
  ui::GridFormDescription d;
  d.caption = " ::..  Tabela wszystkich wystawionych w danym roku Umów Zlecenia, o Dzieło  ..::";
  d.source = &BazyUmowy->dsUmowy;
  // The headings "Numer" and "umowy" belong to two adjacent columns and read as one, so these
  // columns should stay side by side.
  d.columns = {{"ZNAKPOMOC", " ", 18},
               {"LPTYPLISTY", "Typ", 30},
               {"DATAUMOWY", "Data umowy", 80},
               {"UMNRUMOWY", "Numer", 50},
               {"UMNRUMOPIS", "umowy", 100},
               {"DATAWYPLA", "Data wypłaty", 80},
               {"WYPLA001M4", "Do wypłaty", 90},
               {"NAZWISKOIM", "Nazwisko", 200},
               {"NRPRACOWNI", "Nr prac.", 55},
               {"KOMORKAORG", "Komórka", 55},
               {"DATARACHUN", "Data rachunku", 85},
               {"OD_KIEDYUM", "Początek umowy", 90},
               {"DO_KIEDYUM", "Koniec umowy", 90},
               {"KWOTAUMOWY", "Kwota umowy", 90},
               {"INDEXOTAWA", "Nowy indeks", 120}};
  d.searchCaption = " Wprowadź fragment nazwiska pracownika : ";
  d.searchFields = {"Nazwisko"};
  d.searchLength = 20;
  return d;
}

}  // namespace

TUmowyZleceniaDzielo_Tabela::TUmowyZleceniaDzielo_Tabela(QWidget* rodzic)
    : ui::GridForm(opisGUmow(), rodzic) {
  setObjectName("TUmowyZleceniaDzielo_Tabela");
  // A row matches by a fragment of the surname or by the contractor's number.
  pattern().setMatcher([](db::DataSet& t, const std::string& tekst) {
    // The contractor's number must match in full, unlike the surname: typing 12 finds contractor
    // 12 but not 112. Spaces around the typed text are dropped for this comparison only.
    const std::string szukany = umowy::przytnij(tekst);
    return zawieraTekst(tekst, t.fieldByName("Nazwisko").asString()) ||
           std::to_string(t.fieldByName("NrPracowni").asInteger()) == szukany;
  });
  setDetailPanel(panelSzczegolow());
  addBar(paskiRodzin());
  addCommand(
      "KlawPokaz", "Pokaż", "", [this] { KlawPokazClick(); }, Qt::Key_F3);
  addCommand(
      "KlawPopraw", "-Popraw", "", [this] { KlawPoprawClick(); }, Qt::Key_F5);
  addDeleteCommand([this](db::DataSet& t) {
    // The person and year are remembered while the question is being built, because the row can no
    // longer be read once it is deleted. The step after deletion takes them from usuwany_.
    usuwany_ = rachunekOsoby(t);
    return "Czy usunąć dokument dla  \"" + umowy::przytnij(t.fieldByName("NazwiskoIm").asString()) +
           "\" ?";
  });
  afterDelete = [this](db::DataSet& t) {
    t.refresh();
    sprawdzLimityRachunkow(usuwany_);
  };
  addCommand(
      "KlawIndeks", "Indeks", "", [this] { KlawIndeksClick(); }, 0, false);
  addCommand(
      "KlawSortuj", "Sortuj", "", [this] { KlawSortujClick(); }, 0, false);
  addCommand("KlawZaznacz", "Zaznacz / & Odznacz ", "", [this] { KlawZaznaczClick(); });
  addCommand("KlawOdznacz", "Odznacz", "", [this] { KlawOdznaczClick(); });
  addCommand("KlawRachunekDoUmowy", "Rachunek do wskazanej Umowy", "",
             [this] { KlawRachunekDoUmowyClick(); });
  addExitCommand();
  grid()->addKey(Qt::Key_Escape, [this] { setModalResult(ui::mrCancel); });
}

QWidget* TUmowyZleceniaDzielo_Tabela::panelSzczegolow() {
  auto* panel = new QWidget(this);
  panel->setObjectName("Panel2");
  auto* uklad = new QFormLayout(panel);
  // Makes a label bound to one field of the current row. An empty caption puts the label across
  // the whole width of the form layout instead of beside a caption.
  auto pole = [&](const char* podpis, const char* nazwa, const char* pole) {
    auto* l = new ui::DBLabel(panel);
    l->setObjectName(nazwa);
    l->setWordWrap(true);
    l->bind(&BazyUmowy->dsUmowy, pole);
    if (*podpis)
      uklad->addRow(qs(podpis), l);
    else
      uklad->addRow(l);
    return l;
  };
  pole("", "DBTextNazwisko", "NazwiskoIm");
  pole("", "DBTextAdres", "AdresMiesz");
  auto* numer = new ui::DBLabel(panel);
  numer->setObjectName("DBTextNumer");
  // The label is bound to one field but shows two: number 15 with the description "/Z" appears as
  // "15 /Z".
  numer->textOf = [](db::DataSet& t) {
    return umowy::przytnij(t.fieldByName("UmNrUmowy").asString()) + " " +
           umowy::przytnij(t.fieldByName("UmNrUmOpis").asString());
  };
  numer->bind(&BazyUmowy->dsUmowy, "UmNrUmowy");
  uklad->addRow(qs("Numer umowy  "), numer);
  pole("Data wystawienia rachunku ", "DBTextDataRachunku", "DataRachun");
  pole("Data wypłaty rachunku ", "DBTextDataWyplaty", "DataWypla");
  pole("Do wypłaty zleceniobiorcy ", "DBTextDoWyplaty", "Wypla001M4");
  pole("Kwota brutto z umowy ", "DBTextKwota", "KwotaUmowy");
  panel->setMinimumWidth(260);
  return panel;
}

void TUmowyZleceniaDzielo_Tabela::KlawWydrukClick() {
  // Button id 1 is the "p.graficzny" choice given in ramkaWydruku; id 0, the printer, passes
  // false.
  umowy::wydrukujDokumentUmowy(BazyUmowy->bUmowy, drukCzyGrafika->checkedId() == 1, this);
  grid()->setFocus();
}

void TUmowyZleceniaDzielo_Tabela::KlawDlaZaznaczonychClick() {
  umowy::wydrukujZaznaczoneUmowy(BazyUmowy->bUmowy, this);
  grid()->setFocus();
}

void TUmowyZleceniaDzielo_Tabela::KlawZaznaczClick() {
  umowy::przelaczZnak(dataSet());
  grid()->setFocus();
}

void TUmowyZleceniaDzielo_Tabela::KlawOdznaczClick() {
  umowy::odznaczWszystkie(dataSet());
  grid()->setFocus();
}

void TUmowyZleceniaDzielo_Tabela::KlawIndeksClick() {
  db::Table& t = BazyUmowy->bUmowy;
  t.setIndexName(umowy::nastepnyIndeks(t.indexName()));
  grid()->setFocus();
}

void TUmowyZleceniaDzielo_Tabela::KlawSortujClick() {
  // Any answer other than Yes leaves the keys alone, and No is the default, since the refresh
  // rewrites the rows one by one.
  if (ui::ask("Czy wykonać odświeżenie złożonego indeksu [ data, opis, numer ] ?", ui::mrNo,
              "System zarządzania \"TOLMAR\"") != ui::mrYes)
    return;
  if (dataSet().isEmpty()) return;
  umowy::odswiezIndeksOtawa(dataSet());
  ui::info("Operacja odświeżania indeksu  została zakończona !");
  grid()->setFocus();
}

// Tells whose bills, and of which year, a document affects. The payout date decides and the bill
// date is used only when there is none: a bill of December 2023 paid in January 2024 belongs to
// 2024. With neither date the year is 0, which the limit check takes as nothing to check.
TUmowyZleceniaDzielo_Tabela::RachunekOsoby TUmowyZleceniaDzielo_Tabela::rachunekOsoby(
    db::DataSet& t) {
  // A contract for many bills carries no amounts.
  if (umowy::przytnij(t.fieldByName("UmCzyUmowa").asString()) == "U") return {};
  const db::Field& wyplata = t.fieldByName("DataWypla");
  const db::Field& rachunek = t.fieldByName("DataRachun");
  const core::Date d = !wyplata.isNull() && !wyplata.asDate().isEmpty()
                           ? wyplata.asDate()
                           : (rachunek.isNull() ? core::Date() : rachunek.asDate());
  return {static_cast<int>(t.fieldByName("NrPracowni").asInteger()), d.isEmpty() ? 0 : d.year()};
}

// Call it after the row has been posted or deleted, with the person and year read beforehand.
// Documents without a year are passed over. The check is given the folder and table name, not the
// open table.
void TUmowyZleceniaDzielo_Tabela::sprawdzLimityRachunkow(const RachunekOsoby& r) {
  if (r.rok > 0)
    umowy::pokazRachunkiDoPrzeliczenia(umowy::tabeleStawekRachunku(), BazyUmowy->bUmowy.folder(),
                                       r.rok, r.nrPracowni, BazyUmowy->bUmowy.tableName());
}

// Moves bBiorca to the contractor of the current document. A false result has already been
// explained to the user, by the error or by the message below, so callers just return.
bool TUmowyZleceniaDzielo_Tabela::znajdzZleceniobiorce() {
  db::Table& b = BazyLista->bBiorca;
  const long long nr = dataSet().fieldByName("NrPracowni").asInteger();
  bool jest = false;
  try {
    b.first();
    jest = b.active() && b.locate("NrPracowni", {db::Value(nr)});
  } catch (const db::Error& e) {
    ui::showError(e);
    return false;
  }
  if (!jest)
    ui::info("Brak zleceniobiorcy w tabeli pracowników! Sprawdź ustawienia \"widoczności\" ...");
  return jest;
}

// Shows the bill form on bUmowy and finishes the row. The mode is handed over as the form's modal
// result before showModal, whose return value is then the user's decision. Whatever happens, the
// row is meant to end posted or cancelled and the grid gets the focus back.
void TUmowyZleceniaDzielo_Tabela::pokazRachunek(const std::string& rodzaj, int tryb,
                                                const umowy::PrzekazanieRachunku& przekazanie) {
  db::Table& u = BazyUmowy->bUmowy;
  try {
    TOknoEdycji_Rachunek okno(rodzaj);
    okno.przekazanie = przekazanie;
    okno.setModalResult(tryb);
    const int wynik = okno.showModal();
    // In view mode the answer is ignored: even after OK an open edit is cancelled, so viewing
    // never posts.
    if (tryb == 9) {
      if (u.state() != db::DataSetState::Browse) u.cancel();
    } else if (wynik == ui::mrOk) {
      // Only a new document receives the hand number; a corrected one keeps the number it has.
      if (tryb == 6) u.fieldByName("LpNrReczny").setAsString(std::to_string(nastepnyNumerReczny));
      // Read while the cursor is still on the edited row. The steps after post run only if it
      // succeeds, as a failed post jumps to the handlers.
      const RachunekOsoby zapisany = rachunekOsoby(u);
      u.post();
      okno.ostemplujZasilki();
      sprawdzLimityRachunkow(zapisany);
    } else if (u.state() != db::DataSetState::Browse) {
      u.cancel();
    }
  } catch (const db::Error& e) {
    // The row leaves edit state before the message appears, so no half-entered row waits behind
    // the dialog.
    if (u.state() != db::DataSetState::Browse) u.cancel();
    ui::showRowError(e, u);
  } catch (const std::exception&) {
    if (u.state() != db::DataSetState::Browse) u.cancel();
    ui::info("Błąd przygotowania \"Umowa do wielu rachunków\"");
  }
  grid()->setFocus();
}

void TUmowyZleceniaDzielo_Tabela::KlawRachunekDoUmowyClick() {
  db::Table& u = BazyUmowy->bUmowy;
  try {
    // One above the largest hand number in the table: with 41 as the largest, the new document
    // gets 42. It is settled here, before the form opens, and stored on acceptance.
    nastepnyNumerReczny = umowy::najwiekszyNumerReczny(u) + 1;
  } catch (const db::Error& e) {
    ui::showError(e);
    return;
  }
  if (u.isEmpty()) return;
  const std::string rodzaj = umowy::przytnij(u.fieldByName("LpTypListy").asString());
  // Only a contract meant for many bills can have a bill added; on other rows the command does
  // nothing.
  if (umowy::klasaRodzaju(rodzaj) != "U") return;
  // The contract's data is copied out while the cursor is on its row, because the bill becomes a
  // new row of the same table.
  const umowy::PrzekazanieRachunku przekazanie = umowy::przekazanieZUmowy(u, "R");
  if (!znajdzZleceniobiorce()) return;
  pokazRachunek(umowy::rodzinaRodzaju(rodzaj)->rachunek, 6, przekazanie);
}

void TUmowyZleceniaDzielo_Tabela::KlawPoprawClick() {
  db::Table& u = BazyUmowy->bUmowy;
  if (u.isEmpty()) return;
  const std::string rodzaj = umowy::przytnij(u.fieldByName("LpTypListy").asString());
  const std::string klasa = umowy::klasaRodzaju(rodzaj);
  // Correction requires the contractor to be found. The class is tested first, so a row of another
  // kind ends quietly without a search message.
  if ((klasa != "R" && klasa != "U" && klasa != "S") || !znajdzZleceniobiorce()) return;
  // Classes U and S need a wording template opened with them and take the pokazUmowe path; a bill,
  // class R, is edited without one.
  if (klasa != "R")
    pokazUmowe(rodzaj, 7);
  else
    pokazRachunek(rodzaj, 7);
}

void TUmowyZleceniaDzielo_Tabela::KlawPokazClick() {
  db::Table& u = BazyUmowy->bUmowy;
  if (u.isEmpty()) return;
  const std::string rodzaj = umowy::przytnij(u.fieldByName("LpTypListy").asString());
  const std::string klasa = umowy::klasaRodzaju(rodzaj);
  if (klasa != "R" && klasa != "U" && klasa != "S") return;
  // Viewing does not search for the contractor, so a document is not turned away when its person
  // is missing from the visible rows.
  BazyLista->bBiorca.first();
  if (klasa != "R")
    pokazUmowe(rodzaj, 9);
  else
    pokazRachunek(rodzaj, 9);
}

QWidget* TUmowyZleceniaDzielo_Tabela::ramkaWydruku(QWidget* rodzic) {
  auto* ramka = new QGroupBox(qs(" Wydruk dokumentu "), rodzic);
  auto* uklad = new QGridLayout(ramka);
  uklad->setContentsMargins(4, 2, 4, 2);
  auto przycisk = [&](const char* nazwa, const char* napis,
                      void (TUmowyZleceniaDzielo_Tabela::*akcja)()) {
    auto* k = new QPushButton(qs(napis), ramka);
    k->setObjectName(nazwa);
    connect(k, &QPushButton::clicked, this, [this, akcja] { (this->*akcja)(); });
    return k;
  };
  uklad->addWidget(przycisk("KlawWydruk", "Wydruk", &TUmowyZleceniaDzielo_Tabela::KlawWydrukClick),
                   0, 0);
  uklad->addWidget(przycisk("KlawDlaZaznaczonych", " dla zaznaczonych",
                            &TUmowyZleceniaDzielo_Tabela::KlawDlaZaznaczonychClick),
                   2, 0, 1, 2);
  // Where "Wydruk" sends the document: the printer or a picture of its page.
  drukCzyGrafika = new QButtonGroup(ramka);
  const char* const cele[] = {"drukarka", "p.graficzny"};
  for (int i = 0; i < 2; ++i) {
    auto* r = new QRadioButton(qs(cele[i]), ramka);
    // The ids follow the order of the captions, and KlawWydrukClick relies on 1 being the picture;
    // reordering the captions requires changing that test too.
    drukCzyGrafika->addButton(r, i);
    uklad->addWidget(r, i, 1);
  }
  drukCzyGrafika->button(0)->setChecked(true);
  return ramka;
}

// Builds one frame of buttons for each contract family, with the print frame in the next free
// cell. The families come from rodzinyUmow, so a new one needs no change here unless it wants
// other buttons.
QWidget* TUmowyZleceniaDzielo_Tabela::paskiRodzin() {
  auto* pasek = new QWidget(this);
  // Three families a row, so that the form fits the smallest screen.
  auto* siatka = new QGridLayout(pasek);
  siatka->setContentsMargins(0, 0, 0, 0);
  siatka->setVerticalSpacing(2);
  int n = 0;
  for (const umowy::RodzinaUmow& r : umowy::rodzinyUmow()) {
    auto* ramka = new QGroupBox(qs(r.tytul), pasek);
    auto* uklad = new QVBoxLayout(ramka);
    // The button names carry the kinds: a contract kind U1 gives "KlawNowaU1". The click handlers
    // get the name back and rodzajeZPrzycisku reads the kinds from it, so the prefixes and the
    // order of the parts must agree with that function.
    const std::string nazwa = std::string("KlawNowy") + r.umowa + r.rachunek;
    const std::string nazwaUmowy = std::string("KlawNowa") + r.umowa;
    const std::string nazwaZRachunkiem = std::string("KlawNowa") + r.zRachunkiem;
    auto* zRachunkiem = new QPushButton(qs("umowa z rachunkiem"), ramka);
    zRachunkiem->setObjectName(qs(nazwaZRachunkiem));
    // The name is captured by value, since the local string is gone by the time the button is
    // clicked.
    connect(zRachunkiem, &QPushButton::clicked, this,
            [this, nazwaZRachunkiem] { KlawNowaZRachunkiemClick(nazwaZRachunkiem); });
    auto* umowa = new QPushButton(qs("umowa dla wielu rachunków"), ramka);
    umowa->setObjectName(qs(nazwaUmowy));
    connect(umowa, &QPushButton::clicked, this,
            [this, nazwaUmowy] { KlawNowaUmowaClick(nazwaUmowy); });
    QPushButton* kilkaLat = nullptr;
    if (r.kilkuletnie) {
      const std::string nazwaKilkaLat = std::string("KlawKilkaLat") + r.umowa + r.rachunek;
      kilkaLat = new QPushButton(qs(" rachunek do umowy kilkuletniej "), ramka);
      kilkaLat->setObjectName(qs(nazwaKilkaLat));
      connect(kilkaLat, &QPushButton::clicked, this,
              [this, nazwaKilkaLat] { KlawKilkaLatClick(nazwaKilkaLat); });
    }
    auto* przycisk = new QPushButton(qs("pojedynczy rachunek"), ramka);
    przycisk->setObjectName(qs(nazwa));
    connect(przycisk, &QPushButton::clicked, this, [this, nazwa] { KlawNowyRachunekClick(nazwa); });
    uklad->setContentsMargins(4, 2, 4, 2);
    uklad->addWidget(zRachunkiem);
    if (kilkaLat) uklad->addWidget(kilkaLat);
    uklad->addWidget(umowa);
    uklad->addWidget(przycisk);
    // The counter gives row n / 3 and column n % 3. With seven families the last one, n = 6, lands
    // in row 2, column 0, and the print frame, n = 7, beside it in column 1.
    siatka->addWidget(ramka, n / 3, n % 3);
    ++n;
  }
  siatka->addWidget(ramkaWydruku(pasek), n / 3, n % 3);
  return pasek;
}

bool TUmowyZleceniaDzielo_Tabela::WybierzZleceniobiorce() {
  // Unless Tag is 1 nobody is asked, and the document is made for the person bBiorca already
  // stands on.
  if (Tag != 1) return true;
  TSzukaj_Pracownikow wybor;
  wybor.RadioGroup1Tag = 4;
  return wybor.showModal() == ui::mrOk;
}

// Offers the person's contracts of one kind, from the last row backwards in the table's current
// order, until the user accepts one. On acceptance the data is copied to `przekazanie` and the
// cursor stays on that contract; otherwise false is returned and `przekazanie` is untouched.
bool TUmowyZleceniaDzielo_Tabela::wybierzUmoweDoRachunku(db::DataSet& t,
                                                         const std::string& rodzajUmowy,
                                                         const std::string& klasa,
                                                         umowy::PrzekazanieRachunku& przekazanie) {
  const long long osoba = BazyLista->bBiorca.fieldByName("NrPracowni").asInteger();
  bool wybrana = false;
  t.disableControls();
  try {
    for (t.last(); !t.bof() && !t.isEmpty();) {
      // The question stands last in the condition, so it is asked only for a contract of the right
      // person and kind.
      if (t.fieldByName("NrPracowni").asInteger() == osoba &&
          umowy::przytnij(t.fieldByName("LpTypListy").asString()) == rodzajUmowy &&
          ui::ask("Czy wystawić rachunek do umowy nr :\n\n" +
                      umowy::przytnij(t.fieldByName("UmNrUmowy").asString()) +
                      umowy::przytnij(t.fieldByName("UmNrUmOpis").asString()) + "   z dnia " +
                      t.fieldByName("DataUmowy").displayText() +
                      " ?\n\n( rezygnacja spowoduje wyszukanie poprzedniej umowy )",
                  ui::mrNo, "System zarządzania \"TOLMAR\"") == ui::mrYes) {
        przekazanie = umowy::przekazanieZUmowy(t, klasa);
        wybrana = true;
        break;
      }
      // If prior leaves the record number unchanged there is no earlier row, and the loop must
      // stop or it would offer the same contract again.
      const int przed = t.recNo();
      t.prior();
      if (t.recNo() == przed) break;
    }
  } catch (...) {
    t.enableControls();
    throw;
  }
  t.enableControls();
  return wybrana;
}

void TUmowyZleceniaDzielo_Tabela::KlawNowyRachunekClick(const std::string& nazwaPrzycisku) {
  const umowy::RodzajeZPrzycisku rodzaje = umowy::rodzajeZPrzycisku(nazwaPrzycisku);
  if (!WybierzZleceniobiorce()) return;
  db::Table& u = BazyUmowy->bUmowy;
  bool wybrana = false;
  umowy::PrzekazanieRachunku przekazanie;
  try {
    nastepnyNumerReczny = umowy::najwiekszyNumerReczny(u) + 1;
    wybrana = wybierzUmoweDoRachunku(u, rodzaje.umowa, "R", przekazanie);
  } catch (const db::Error& e) {
    ui::showError(e);
    return;
  }
  // A bill cannot be started without a contract; refusing every offered contract ends here just as
  // having none does.
  if (!wybrana) {
    ui::info("Brak umowy do której można wystawić rachunek !\nWprowadź nową umowę ...");
    return;
  }
  pokazRachunek(rodzaje.rachunek, 6, przekazanie);
}

void TUmowyZleceniaDzielo_Tabela::KlawKilkaLatClick(const std::string& nazwaPrzycisku) {
  const umowy::RodzajeZPrzycisku rodzaje = umowy::rodzajeZPrzycisku(nazwaPrzycisku);
  MKsiega().parametrOkna.clear();
  if (!WybierzZleceniobiorce()) return;
  bool wybrana = false;
  // Declared outside the try block because the bill form needs it after the table guard's scope
  // has ended.
  umowy::PrzekazanieRachunku przekazanie;
  db::Table& k = BazyUmowy->bKilkaLat;
  try {
    // The hand number is counted in bUmowy, where the new bill is posted, although the contract is
    // looked for in bKilkaLat.
    nastepnyNumerReczny = umowy::najwiekszyNumerReczny(BazyUmowy->bUmowy) + 1;
    k.setIndexName("");
    ui::TableGuard tabela({{&k, "Błąd otwarcia:  " + ui::tableFileName(k)}});
    if (!tabela) return;
    wybrana = wybierzUmoweDoRachunku(k, rodzaje.umowa, "K", przekazanie);
  } catch (const db::Error& e) {
    ui::showError(e);
    return;
  }
  if (!wybrana) {
    ui::info(
        "Brak  UMOWY KILKULETNIEJ  do której można wystawić RACHUNEK !\nWprowadź nową umowę ...");
    return;
  }
  pokazRachunek(rodzaje.rachunek, 6, przekazanie);
}

// Shows a contract form together with its wording template and saves both rows or neither. `Okno`
// is the form type, and the caller chooses the matching template table.
template <class Okno>
void TUmowyZleceniaDzielo_Tabela::pokazZWzorem(db::Table& wzor, int tryb, const char* bladNowego) {
  db::Table& u = BazyUmowy->bUmowy;
  try {
    // The template must be open before the form is created, because the contract forms work on
    // whichever template they find open.
    wzor.open();
  } catch (const db::Error& e) {
    ui::showFailure(e, tryb == 6 ? "Błąd otwarcia:  opisy umów!   Powtórz za chwilę ..."
                                 : "Błąd otwarcia (opisy umów)!    Powtórz za chwilę ...");
    return;
  }
  // Covers both tables, since the form may have put the document, the template or both into edit.
  // Tables that are closed or only browsing are left alone.
  auto anuluj = [&] {
    for (db::Table* t : {&u, &wzor})
      if (t->active() && t->state() != db::DataSetState::Browse) t->cancel();
  };
  try {
    Okno okno;
    okno.setModalResult(tryb);
    const int wynik = okno.showModal();
    if (tryb != 9 && wynik == ui::mrOk) {
      if (tryb == 6) u.fieldByName("LpNrReczny").setAsString(std::to_string(nastepnyNumerReczny));
      const RachunekOsoby zapisany = rachunekOsoby(u);
      try {
        // The document and its template are saved as one unit. On failure the error is passed on
        // after the refresh, so the handler below cancels what is still in edit and reports it.
        umowy::zapiszDokumentIWzory(u, {&wzor});
      } catch (...) {
        // The row the unit took back is gone from the file: the grid reads it again.
        u.refresh();
        throw;
      }
      // The call is compiled only for form types that have this method, which lets one template
      // serve forms with and without it.
      if constexpr (requires { okno.ostemplujZasilki(); }) okno.ostemplujZasilki();
      sprawdzLimityRachunkow(zapisany);
    } else {
      anuluj();
    }
  } catch (const db::Error& e) {
    anuluj();
    if (tryb != 9) ui::showRowError(e, u);
  } catch (const std::exception&) {
    anuluj();
    if (tryb != 9) ui::info(bladNowego);
  }
  // Reached after success, cancellation and the handled errors alike. A template left open could
  // be taken for the current one by the next contract form.
  wzor.close();
  grid()->setFocus();
}

// Picks the form and the template number by class: S uses the family's template for a contract
// with a bill, other classes the contract-alone one. A kind that belongs to no family is ignored.
void TUmowyZleceniaDzielo_Tabela::pokazUmowe(const std::string& rodzaj, int tryb) {
  const umowy::RodzinaUmow* rodzina = umowy::rodzinaRodzaju(rodzaj);
  if (!rodzina) return;
  if (umowy::klasaRodzaju(rodzaj) == "S")
    pokazZWzorem<TOknoEdycji_UmowaZRachunkiem>(BazyUmowy->wzorUmowy(rodzina->wzorZRachunkiem), tryb,
                                               "Błąd przygotowania \"Umowa z rachunkiem\"");
  else
    pokazZWzorem<TOknoEdycji_Umowa>(BazyUmowy->wzorUmowy(rodzina->wzorUmowy), tryb,
                                    "Błąd przygotowania \"Umowa do wielu rachunków\"");
}

void TUmowyZleceniaDzielo_Tabela::KlawNowaZRachunkiemClick(const std::string& nazwaPrzycisku) {
  // Both buttons share one path, because the kind in the button's name is enough for pokazUmowe to
  // choose the form.
  KlawNowaUmowaClick(nazwaPrzycisku);
}

void TUmowyZleceniaDzielo_Tabela::KlawNowaUmowaClick(const std::string& nazwaPrzycisku) {
  const umowy::RodzajeZPrzycisku rodzaje = umowy::rodzajeZPrzycisku(nazwaPrzycisku);
  // The contractor comes first: giving up the choice ends the command before a number is worked
  // out or a template opened.
  if (!WybierzZleceniobiorce()) return;
  try {
    nastepnyNumerReczny = umowy::najwiekszyNumerReczny(BazyUmowy->bUmowy) + 1;
  } catch (const db::Error& e) {
    ui::showError(e);
    return;
  }
  pokazUmowe(rodzaje.umowa, 6);
}
