/*
 * Shows the register of assets as a grid with a details panel and runs the commands that change,
 * order or print it. The grid, the panel and the commands share the one register table held by
 * BazySrodki, so its current row, filter and index are common state. New and corrected assets go
 * through two edit flows prepared in the constructor, whose post steps write the register and the
 * depreciation table together. Deletion and repeat open the depreciation table themselves, then
 * close it and refresh the grid. The kind filter is lifted before a row is added.
 */
#include "assets/tE_gEwid.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "assets/eksport_ewidencji.h"
#include "assets/karta_srodka.h"
#include "assets/operacje_srodka.h"
#include "assets/tE_dEwLT.h"
#include "assets/tE_dEwOT.h"
#include "assets/tE_dEwid.h"
#include "assets/tE_eEwid.h"
#include "data/GBazy.h"
#include "data/GBazySro.h"
#include "data/znaki.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_guard.h"

using ui::qs;

namespace {

db::Table& ewidencjaGEwid() {
  return BazySrodki->bSrTrEwidencja;
}
db::Table& amortyzacjaGEwid() {
  return BazySrodki->bSrTrAmortyzacja;
}

// Shown when dopiszSrodek or powtorzSrodek returns 0 instead of the new asset's number.
const char* const kBrakNumeru =
    "Brak wolnego numeru dla nowego środka trwałego (numery do 65535 są zajęte)!  Środek "
    "trwały nie został dopisany ...";

// The column order matters beyond looks: formShow widens columns 2 and 3 by position, which are
// NrEwidency and Nazwa_Sro here.
ui::GridFormDescription opis() {
  ui::GridFormDescription d;
  d.caption = " ::..  Ewidencja środków trwałych  ..::";
  d.source = &BazySrodki->dsSrTrEwidencja;
  d.columns = {{"Rodzaj_Sro", " ", 24},
               {"Metoda_Amo", " ", 24},
               {"NrEwidency", "Numer ewidencyjny", 130},
               {"Nazwa_Sro", "Nazwa środka trwałego", 260},
               {"DatPrzyjec", "Data przyjęcia", 100},
               {"WartoscAmo", "Wartość początkowa", 130},
               {"DokPrzyjec", "Numer dokumentu OT", 140},
               {"Stawka_Amo", "Stawka amortyzacji", 130}};
  d.searchCaption = " Wprowadź fragment numeru lub nazwy : ";
  d.searchFields = {"NrEwidency", "Nazwa_Sro"};
  // What counts as a match for the typed fragment is decided by zawieraTekst, given the fragment
  // first and the field's value second.
  d.contains = [](const std::string& tekst, const std::string& wartosc) {
    return zawieraTekst(tekst, wartosc);
  };
  return d;
}

// Mode 6 builds the flow for a new asset and any other value the flow for a correction. The mode
// is also the result preset on the card, which tells the card what it was opened for.
ui::EditFlow przeplyw(int tryb) {
  ui::EditFlow f;
  f.makeForm = [] { return std::unique_ptr<ui::Form>(new TEwidencjaSrodkowTrwalych_Edycja); };
  f.presetResult = tryb;
  f.tables = {{&amortyzacjaGEwid()}};
  if (tryb == 6) {
    f.fillNewRow = nowaKartaSrodka;
    // The data set passed in is ignored, because the step needs both tables. On 0 the appended row
    // is still pending, so it is cancelled before the message appears.
    f.post = [](db::DataSet&) {
      if (dopiszSrodek(ewidencjaGEwid(), amortyzacjaGEwid()) == 0) {
        ewidencjaGEwid().cancel();
        ui::info(kBrakNumeru);
      }
    };
  } else {
    f.post = [](db::DataSet&) { zapiszPoprawkeSrodka(ewidencjaGEwid(), amortyzacjaGEwid()); };
  }
  return f;
}

}  // namespace

// Names are compared without regard to case. INazwaSro, an empty name and an unknown one share the
// last return, so "INUMEREWI" gives INazwaSro and "" gives IDataPrzy.
std::string nastepnyIndeksEwidencji(const std::string& indeks) {
  if (core::equalsIgnoreCase(indeks, "IDataPrzy")) return "INumerEwi";
  if (core::equalsIgnoreCase(indeks, "INumerEwi")) return "INazwaSro";
  return "IDataPrzy";
}

// BazySrodki must exist before this form is built, since opis() and przeplyw() take addresses from
// it.
TEwidencjaSrodkowTrwalych_Tabela::TEwidencjaSrodkowTrwalych_Tabela(QWidget* rodzic)
    : ui::GridForm(opis(), rodzic), nowy_(przeplyw(6)), popraw_(przeplyw(7)) {
  auto* prawy = new QWidget(this);
  auto* uklad = new QVBoxLayout(prawy);
  uklad->setContentsMargins(0, 0, 0, 0);
  RadioGroup1 = new QGroupBox(qs("Zaznacz, jaki rodzaj ewidencji ma być widoczny w tabeli : "));
  auto* siatka = new QGridLayout(RadioGroup1);
  rodzaje_ = new QButtonGroup(this);
  const char* pozycje[] = {"wszystkie ewidencje",   "ŚRODKI TRWAŁE",          "WYPOSAŻENIE",
                           "NIEMATERIALNE, PRAWNE", "INWESTYCJA W OBCY Ś.T.", "INWESTYCJE W TOKU"};
  // The button's id is its position, which ustawRodzaj uses as an index into its letters, so both
  // lists must keep the same order. The buttons fill three rows by columns: number 4 lands in row
  // 1, column 1.
  for (int i = 0; i < 6; ++i) {
    auto* r = new QRadioButton(qs(pozycje[i]), RadioGroup1);
    rodzaje_->addButton(r, i);
    siatka->addWidget(r, i % 3, i / 3);
  }
  // idClicked comes from the user's clicks and not from setChecked, so ustawRodzaj can mark a
  // button without calling itself again.
  connect(rodzaje_, &QButtonGroup::idClicked, this, [this](int i) {
    ui::runHandler([&] { ustawRodzaj(i); });
    grid()->setFocus();
  });
  uklad->addWidget(RadioGroup1);
  // The highlighted asset's details, one caption and value a line.
  auto* szczegoly = new QFormLayout;
  szczegoly->setVerticalSpacing(3);
  db::DataSource* ds = &BazySrodki->dsSrTrEwidencja;
  const std::pair<const char*, const char*> pola[] = {
      {"Symbol KŚT ", "Numer_KST"},          {"", "Nazwa_Sro"},
      {"Data zakupu", "DatNabycia"},         {"Numer dokumentu ", "DokNabycia"},
      {"Numer ewidencyjny ", "NrEwidency"},  {"Numer seryjny ", "NrSeryjny"},
      {"Data przyjęcia", "DatPrzyjec"},      {"Numer dokumentu OT ", "DokPrzyjec"},
      {"Wartość początkowa ", "WartoscAmo"}, {"Wartość stawki amortyzacyjnej ", "Stawka_Amo"},
      {"Użytkownik", "Uzytkownik"},          {"Miejsce lokalizacji ", "Lokalizaca"},
      {"Data likwidacji ", "DatLikwida"},    {"Numer dokumentu LT ", "DokLikwida"}};
  for (const auto& [napis, pole] : pola) {
    auto* l = new ui::DBLabel(prawy);
    l->bind(ds, pole);
    l->setObjectName(qs(std::string("l") + pole));
    l->setWordWrap(true);
    // The comparison goes through std::string because == on two char pointers would compare
    // addresses. The rate alone shares its line with a percent sign.
    if (std::string(pole) == "Stawka_Amo") {
      auto* wiersz = new QHBoxLayout;
      wiersz->addWidget(l);
      wiersz->addWidget(new QLabel(qs(" % "), prawy));
      wiersz->addStretch(1);
      szczegoly->addRow(qs(napis), wiersz);
    } else {
      szczegoly->addRow(qs(napis), l);
    }
  }
  uklad->addLayout(szczegoly);
  uklad->addStretch(1);
  // The register's printouts and its spreadsheet export.
  auto* wydruki = new QGridLayout;
  // This list, the commands and the tooltips below are matched by position, so a button added or
  // moved in one must be added or moved in all three.
  const std::pair<const char*, const char*> przyciski[] = {{"KlawWydruk", "Wydruk"},
                                                           {"KlawExcel", "Wstaw do Excela"},
                                                           {"KlawWydrukOT", "Wydruk OT"},
                                                           {"KlawWydrukLT", "Wydruk LT"},
                                                           {"KlawLokalizacja", "wg lokalizacji"},
                                                           {"KlawUzytkownik", "wg użytkownika"}};
  const std::function<void()> polecenia[] = {
      [this] { KlawWydrukClick(); },      [this] { KlawExcelClick(); },
      [] { drukujDokumentOT(); },         [] { drukujDokumentLT(); },
      [this] { KlawLokalizacjaClick(); }, [this] { KlawUzytkownikClick(); }};
  const char* const podpowiedzi[] = {"  Wydruk  ewidencji środków trwałych wg aktywnego indeksu  ",
                                     "",
                                     "",
                                     "",
                                     "  Wydruk środków trwałych  wg miejsca lokalizacji  ",
                                     "  Wydruk środków trwałych  dla wybranego użytkownka  "};
  int n = 0;
  for (const auto& [nazwa, napis] : przyciski) {
    auto* b = new QPushButton(qs(napis), prawy);
    b->setObjectName(nazwa);
    b->setAutoDefault(false);
    if (*podpowiedzi[n]) b->setToolTip(qs(podpowiedzi[n]));
    // The command is copied into the click handler, as the array and the counter are gone once the
    // constructor returns.
    const std::function<void()> polecenie = polecenia[n];
    connect(b, &QPushButton::clicked, this, [this, polecenie] {
      ui::runHandler(polecenie);
      grid()->setFocus();
    });
    wydruki->addWidget(b, n / 2, n % 2);
    ++n;
  }
  uklad->addLayout(wydruki);
  prawy->setFixedWidth(380);
  setDetailPanel(prawy);

  // New is a plain command rather than a flow command because KlawNowyClick has to lift the kind
  // filter before the flow starts.
  addCommand(
      "KlawNowy", "-Nowy", ui::icons::kNew, [this] { KlawNowyClick(); }, Qt::Key_F4, false);
  addEditCommand(popraw_, "-Popraw");
  addCommand("KlawUsun", "Usuń", ui::icons::kDelete, [this] { KlawUsunClick(); });
  addCommand("KlawPowtorz", "Powtórz", ui::icons::kNew, [this] { KlawPowtorzClick(); })
      ->setToolTip(qs("  Dopisanie nowego środka trwałego, na podstawie pozycji zaznaczonej w "
                      "tabeli  "));
  addCommand(
      "KlawIndeks", "Indeks", "view-sort-ascending", [this] { KlawIndeksClick(); }, 0, false)
      ->setToolTip(qs("  Zmiana uporządkowania tabeli:  data przyjęcia,  numer ewidencyjny,  "
                      "nazwa środka trwałego  "));
  addExitCommand();
  grid()->addKey(Qt::Key_Escape, [this] { setModalResult(ui::mrCancel); });
}

void TEwidencjaSrodkowTrwalych_Tabela::formShow() {
  // A wide screen gives the inventory number and the name their room.
  if (QScreen* ekran = screen(); ekran && ekran->geometry().width() > 1400) {
    grid()->setColumnWidth(2, 200);
    // With the number column at 200 the other columns take 748, so the name gets what is left
    // after 770, but at least 260: a grid 1200 wide gives it 430, one 900 wide gives 260.
    grid()->setColumnWidth(3, std::max(260, grid()->width() - 770));
  }
  rodzaje_->button(0)->setChecked(true);
  // The filter belongs to the shared table and could remain from earlier use, so the form starts
  // by clearing it.
  ustawRodzaj(0);
  grid()->setFocus();
}

// A position outside 0..5 is ignored and leaves button and filter as they were. Position 2 gives
// the filter RODZAJ_SRO='W'; position 0 switches filtering off before the text is emptied.
void TEwidencjaSrodkowTrwalych_Tabela::ustawRodzaj(int pozycja) {
  static const char* const litery[] = {"", "S", "W", "N", "O", "T"};
  if (pozycja < 0 || pozycja > 5) return;
  rodzaje_->button(pozycja)->setChecked(true);
  db::Table& e = ewidencjaGEwid();
  if (pozycja == 0) {
    e.setFiltered(false);
    e.setFilter("");
  } else {
    e.setFilter(std::string("RODZAJ_SRO='") + litery[pozycja] + "'");
    e.setFiltered(true);
  }
}

// Under a kind filter a new asset of another kind would drop out of the grid once posted, so the
// whole register is shown first.
void TEwidencjaSrodkowTrwalych_Tabela::KlawNowyClick() {
  ustawRodzaj(0);
  runNew(nowy_);
}

// Deletion needs status "Z"; another status, a blank one included, is refused before the question
// is asked or the depreciation table opened.
void TEwidencjaSrodkowTrwalych_Tabela::KlawUsunClick() {
  db::Table& e = ewidencjaGEwid();
  const std::string nazwa = core::trimRight(e.fieldByName("Nazwa_Sro").asString());
  if (core::trim(e.fieldByName("Status").asString()) != "Z") {
    ui::info("Uwaga!\n" + nazwa + "   ma naliczone raty amortyzacyjne.   Działanie niedozwolone!");
    return;
  }
  if (!ui::askYes("Czy usunąć:  " + nazwa + " ?")) return;
  ui::TableGuard otwarta;
  if (otwarta.open(amortyzacjaGEwid())) {
    try {
      usunSrodek(e, amortyzacjaGEwid());
    } catch (const db::Error&) {
      // Neither the asset nor its opening row is gone.
      ui::info("Błąd usunięcia:  " + ui::tableFileName(e));
    }
  }
  // Runs after success and after a caught failure alike, so the grid shows what the table really
  // holds.
  otwarta.closeAll();
  e.refresh();
  grid()->setFocus();
}

void TEwidencjaSrodkowTrwalych_Tabela::KlawPowtorzClick() {
  if (!ui::askYes("Czy dopisać do tabeli nowy środek trwały na podstawie podświetlonego środka "
                  "trwałego?\nPamiętaj, że po dopisaniu należy poprawić numer ewidencyjny!"))
    return;
  db::Table& e = ewidencjaGEwid();
  ui::TableGuard otwarta;
  if (otwarta.open(amortyzacjaGEwid())) {
    try {
      // Lifting the filter can move the current row, so the source asset is bookmarked first and
      // returned to before it is copied. Without this another asset could be repeated.
      const db::Bookmark zrodlo = e.bookmark();
      ustawRodzaj(0);
      e.gotoBookmark(zrodlo);
      if (powtorzSrodek(e, amortyzacjaGEwid()) == 0) ui::info(kBrakNumeru);
    } catch (const std::exception&) {
      ui::info(
          "Błąd dodania nowego środka trwałego korzystając z funkcji \"POWTÓRZ\".   "
          "Sprawdź ...");
    }
  }
  otwarta.closeAll();
  e.refresh();
  grid()->setFocus();
}

void TEwidencjaSrodkowTrwalych_Tabela::KlawIndeksClick() {
  db::Table& e = ewidencjaGEwid();
  // The new order is set on the shared table itself, not just on this grid.
  e.setIndexName(nastepnyIndeksEwidencji(e.indexName()));
  grid()->setFocus();
}

void TEwidencjaSrodkowTrwalych_Tabela::KlawWydrukClick() {
  drukujEwidencjeSrodkow();
}

void TEwidencjaSrodkowTrwalych_Tabela::KlawUzytkownikClick() {
  drukujEwidencjeUzytkownika();
  // The grid goes back to showing the whole register after the printout; a kind chosen earlier is
  // not restored.
  ustawRodzaj(0);
}

void TEwidencjaSrodkowTrwalych_Tabela::KlawLokalizacjaClick() {
  drukujEwidencjeLokalizacji();
  ustawRodzaj(0);
}

void TEwidencjaSrodkowTrwalych_Tabela::KlawExcelClick() {
  if (!ui::askYes("Czy wykonać zrzut do arkusza Excel \" Ewidencję środków trwałych \"  ?",
                  ui::mrNo))
    return;
  db::Table& konfig = BazyKsiega->bKonfig;
  ui::TableGuard tabele;
  if (!tabele.open(konfig)) return;
  konfig.first();
  // The path is built before the try block because the failure message and the closing one both
  // quote it. Its folder comes from Path4 in the first configuration row.
  const std::string plik =
      plikEksportuEwidencji(konfig.fieldByName("Path4").asString(), core::DateTime::now());
  try {
    zapiszEwidencjeXls(ewidencjaGEwid(), plik, core::Date::today());
  } catch (const std::exception&) {
    ui::info("Błąd otwarcia:  " + plik);
    return;
  }
  ui::info(komunikatEksportuEwidencji(plik));
}
