/*
 * Shows the leave entries of one person in a grid with a totals panel, and runs the edits,
 * deletions and printouts on them. The commands of the open grid work on the current row of the
 * shared table `bUrlopy`, so its cursor, filter and edit state are common to the grid, the editor
 * and the reports. `formShow` loads the code dictionary and then the totals; saving or deleting an
 * entry repeats just the totals. Lookup tables are held by `OtwartaTabela` objects whose scope
 * sets how long they are needed. The static printout by kind needs no grid and reads through the
 * query `bQueryPomoc`.
 */
#include "absences/lU_gUrlo.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "absences/lU_dUrlo.h"
#include "absences/lU_dZest.h"
#include "app/xD_sData.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/GBazyZus.h"
#include "data/arkusz.h"
#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/ustawienia_wydruku.h"
#include "kits/urzadzenia_wydruku.h"
#include "platform/core/files.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/dbase/query.h"
#include "platform/dbase/value.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/reports/printout.h"

namespace {

// Dereferences the global pointer without a test, so it has to be set before the form is used.
// `KlawDrukujWgRodzaju`, which can run with no form, tests it before its first call here.
TBazyLista& bazy() {
  return *BazyLista;
}
db::Table& urlopyGUrlo() {
  return bazy().bUrlopy;
}

// The year comes from the program's working period and not from the clock, so the totals panel and
// the yearly printout speak of the same year.
int rokRoboczy() {
  return MKsiega().okresRoboczy.year();
}

// A free function, because the base class needs the description before this form's own members
// exist. The caption set here is a general one; `formShow` replaces it once a person is known.
ui::GridFormDescription opisGUrlo() {
  ui::GridFormDescription d;
  d.caption =
      "Tabela z informacjami o wymiarze urlopu, jego wykorzystaniu oraz o innych "
      "przerwach w pracy.";
  d.source = &bazy().dsUrlopy;
  d.columns = {{"KODURLOPU", "Kod", 40},
               {"DATAODDNIA", "Od dnia", 90},
               {"DATADODNIA", "Do dnia", 90},
               {"COWPISANO", "+/-", 40},
               {"LISTA006M8", "Liczba dni", 80},
               {"LISTA006MG", "Liczba godzin", 90},
               {"LISTA006M4", "Wynagrodzenie", 110}};
  d.searchKind = ui::SearchKind::None;
  return d;
}

// Prints as the user's settings say; the printer chosen in a preview is kept.
void drukuj(rep::Report& r, const std::string& blad) {
  StanProgramu& stan = MKsiega();
  rep::UserPrintSettings ustawienia = ustawieniaWydruku(stan);
  // The settings are a local copy: they go back into the program state only when the print call
  // returns true, so otherwise the stored printer stays as it was.
  if (rep::printAsSettings(r, ustawienia, blad, nullptr, urzadzeniaWydruku()))
    zapamietajDrukarke(ustawienia, stan);
}

// Guards the commands that act on an existing row. The table must be open before it can be asked
// whether it is empty, hence the order of the two tests.
bool jestWiersz() {
  db::Table& u = urlopyGUrlo();
  return u.active() && !u.isEmpty();
}

}  // namespace

// Only trailing spaces are cut, so "AB  " and "C " give "AB C" followed by the fixed text, which
// begins with three spaces of its own.
std::string podpisKartotekiUrlopow(const std::string& nazwisko, const std::string& imie) {
  return core::trimRight(nazwisko) + " " + core::trimRight(imie) +
         "   Tabela z informacjami o wymiarze urlopu, jego wykorzystaniu oraz o innych "
         "przerwach w pracy.";
}

TTabela_UrlopowaKartoteka::TTabela_UrlopowaKartoteka(QWidget* rodzic)
    : ui::GridForm(opisGUrlo(), rodzic) {
  KlawNowy = addCommand(
      "KlawNowy", "- Nowy", "document-new", [this] { KlawNowyClick(); }, Qt::Key_F4, false);
  KlawWymiar = addCommand(
      "KlawWymiar", "Wymiar", "list-add", [this] { KlawWymiarClick(); }, 0, false);
  KlawPopraw = addCommand(
      "KlawPopraw", "-Popraw", "document-edit", [this] { KlawPoprawClick(); }, Qt::Key_F5);
  KlawUsun = addCommand("KlawUsun", "Usuń", "edit-delete", [this] { KlawUsunClick(); });
  KlawWydruk = addCommand("KlawWydruk", "Wydruk", "document-print", [this] { KlawWydrukClick(); });
  // The card and the request share one method; the flag picks which of the two is built.
  KlawKarta = addCommand("KlawKarta", "  Karta urlopowa", "document-print",
                         [this] { drukujKarteLubWniosek(true); });
  KlawWniosek = addCommand("KlawWniosek", "Wniosek urlopowy", "document-print",
                           [this] { drukujKarteLubWniosek(false); });
  addExitCommand();
  // Escape pressed in the grid closes the form with `mrCancel`.
  grid()->addKey(Qt::Key_Escape, [this] { setModalResult(ui::mrCancel); });

  // The labels are children of this panel, so Qt deletes them with it; the member pointers only
  // refer to them and must not be deleted separately.
  auto* panel = new QWidget(this);
  auto* pion = new QVBoxLayout(panel);
  nazwiskoOsoby = new QLabel(panel);
  QFont gruby = nazwiskoOsoby->font();
  gruby.setBold(true);
  nazwiskoOsoby->setFont(gruby);
  pion->addWidget(nazwiskoOsoby);
  auto* tytul =
      new QLabel(ui::qs("Urlop wypoczynkowy oraz inne dni wolne do wykorzystania :"), panel);
  tytul->setWordWrap(true);
  pion->addWidget(tytul);
  auto* siatka = new QGridLayout();
  // Ten rows are made with empty labels. Row numbers are not leave codes: `obliczUrlopyWgKodow`
  // decides which code a row shows.
  for (int i = 0; i < 10; ++i) {
    nazwyKodow[std::size_t(i)] = new QLabel(panel);
    dniKodow[std::size_t(i)] = new QLabel(panel);
    godzinKodow[std::size_t(i)] = new QLabel(panel);
    dniKodow[std::size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    godzinKodow[std::size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    siatka->addWidget(nazwyKodow[std::size_t(i)], i, 0);
    siatka->addWidget(dniKodow[std::size_t(i)], i, 1);
    siatka->addWidget(godzinKodow[std::size_t(i)], i, 2);
  }
  pion->addLayout(siatka);
  auto* razem = new QLabel(ui::qs("Urlop wypoczynkowy do wykorzystania :"), panel);
  razem->setFont(gruby);
  pion->addWidget(razem);
  auto* wiersz = new QGridLayout();
  wiersz->addWidget(new QLabel(ui::qs("razem"), panel), 0, 0);
  dniRazem = new QLabel(panel);
  godzinRazem = new QLabel(panel);
  dniRazem->setFont(gruby);
  godzinRazem->setFont(gruby);
  dniRazem->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  godzinRazem->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  wiersz->addWidget(dniRazem, 0, 1);
  wiersz->addWidget(godzinRazem, 0, 2);
  pion->addLayout(wiersz);
  // Used after a new leave is saved, for the result of the check against the sickness entries. It
  // is emptied at each showing and before the next new leave.
  cKomunikat = new QLabel(panel);
  cKomunikat->setWordWrap(true);
  cKomunikat->setStyleSheet("color: #b00000;");
  pion->addWidget(cKomunikat);
  // The stretch takes the spare height at the bottom, so the rows stay together at the top.
  pion->addStretch(1);
  panel->setMinimumWidth(380);
  setDetailPanel(panel);
}

void TTabela_UrlopowaKartoteka::formShow() {
  db::Table& b = bazy().bBiorca;
  // With the person table closed or empty the caption and the name stay as they were, while the
  // rest of the method still runs.
  if (b.active() && !b.isEmpty()) {
    setCaption(podpisKartotekiUrlopow(b.fieldByName("Nazwisko").asString(),
                                      b.fieldByName("PierwszeIm").asString()));
    nazwiskoOsoby->setText(ui::qs(core::trimRight(b.fieldByName("Nazwisko").asString()) + " " +
                                  core::trimRight(b.fieldByName("PierwszeIm").asString())));
  }
  // Step 1 has to come first, because step 2 counts with the dictionary it leaves in
  // `kodyUrlopow`. A failure in either is reported, and the form still opens.
  try {
    obliczUrlopyWgKodow(1);
    obliczUrlopyWgKodow(2);
  } catch (const std::exception& e) {
    ui::showFailure(e, "Brak dostępu do bazy z kodami urlopów!  Powtórz za chwilę ...");
  }
  // Step 2 puts the cursor back where it found it, so the move to the last entry is a separate
  // step.
  if (urlopyGUrlo().active()) urlopyGUrlo().last();
  cKomunikat->clear();
}

void TTabela_UrlopowaKartoteka::obliczUrlopyWgKodow(int krok) {
  if (krok == 1) {
    db::Table& kody = bazy().bUrlopKod;
    OtwartaTabela otwarte(kody);
    // The dictionary is copied into a member, so the code table need not stay open for later runs
    // of step 2.
    kodyUrlopow = czytajKodyUrlopow(kody);
    // Rows 0 to 8 take codes 1 to 9 and the last row takes code 0: i = 0 reads element 1, i = 8
    // reads element 9 and i = 9 reads element 0.
    for (int i = 0; i < 10; ++i)
      nazwyKodow[std::size_t(i)]->setText(
          ui::qs(kodyUrlopow[std::size_t(i == 9 ? 0 : i + 1)].nazwa));
    return;
  }
  db::Table& u = urlopyGUrlo();
  if (!u.active()) return;
  // The place is remembered before the entries are read, since reading them all may move the
  // cursor the user sees.
  const db::Bookmark gdzie = u.bookmark();
  // Controls are switched off during the reading, so the grid does not follow each move of the
  // cursor.
  u.disableControls();
  const std::vector<WpisUrlopuSuma> wpisy = czytajWpisyUrlopu(u);
  // An empty table has no row to return to, so the bookmark is used only when there are entries.
  if (!u.isEmpty()) u.gotoBookmark(gdzie);
  u.enableControls();
  // The leading `::` picks the free function. Without it the member of the same name, which takes
  // a single int, would hide it and the call would not compile.
  const PanelUrlopowWgKodow p =
      panelUrlopowWgKodow(::obliczUrlopyWgKodow(wpisy, kodyUrlopow, rokRoboczy()), kodyUrlopow);
  // The rows of the result are already in panel order, so here the index is used directly, unlike
  // in step 1.
  for (std::size_t i = 0; i < 10; ++i) {
    nazwyKodow[i]->setText(ui::qs(p.wiersze[i].nazwa));
    dniKodow[i]->setText(ui::qs(p.wiersze[i].dni));
    godzinKodow[i]->setText(ui::qs(p.wiersze[i].godziny));
  }
  dniRazem->setText(ui::qs(p.dniRazem));
  godzinRazem->setText(ui::qs(p.godzinRazem));
}

// The common path of a new leave, a new entitlement and a correction. The editor works on the
// current row of the leave table and leaves it pending; posting or cancelling is done here after
// the dialog ends.
void TTabela_UrlopowaKartoteka::edytuj(TEdycja_UrlopowaKartoteka::Tryb tryb) {
  using Tryb = TEdycja_UrlopowaKartoteka::Tryb;
  db::Table& u = urlopyGUrlo();
  if (!u.active()) return;
  if (tryb == Tryb::NowyUrlop) cKomunikat->clear();
  // A new entitlement is entered without the payer table and the ZUS codes, so those two are
  // opened only for the other modes.
  const bool zDawca = tryb != Tryb::NowyWymiar;
  // Declared outside the `try`, so that both tables stay held while the editor is open and until
  // this method returns.
  std::unique_ptr<OtwartaTabela> dawca, przerwy;
  try {
    if (zDawca) {
      dawca = std::make_unique<OtwartaTabela>(bazy().bDawca);
      przerwy = std::make_unique<OtwartaTabela>(BazyZus->bZusKod06);
    }
  } catch (const db::Error& e) {
    ui::showFailure(
        e, "Błąd otwarcia  :" + BazyZus->bZusKod06.tableName() + "  Spróbuj za chwilę ...");
    return;
  }
  bool zapisany = false;
  try {
    OtwartaTabela kody(bazy().bUrlopKod);
    TEdycja_UrlopowaKartoteka edytor(this);
    edytor.trybWpisu = tryb;
    if (edytor.showModal() == ui::mrOk) {
      u.post();
      u.flush();
      // Set only after both the post and the flush have passed, so an exception from either skips
      // the recount and the sickness check below.
      zapisany = true;
    } else if (u.state() != db::DataSetState::Browse) {
      // Cancel is called only when a change is still pending; in the Browse state there is nothing
      // to undo.
      u.cancel();
    }
  } catch (const std::exception&) {
    if (u.state() != db::DataSetState::Browse) u.cancel();
    ui::info(tryb == Tryb::Edycja ? "Błąd: - poprawianie \"Urlop\""
                                  : "Błąd: - wprowadzanie \"Urlop\"");
  }
  if (zapisany) {
    // The dictionary has not changed, so step 2 alone is enough.
    obliczUrlopyWgKodow(2);
    if (tryb == Tryb::NowyUrlop) {
      // The number and dates are taken from the leave just saved, on which the table still stands,
      // and passed on as plain values.
      const long long numer = u.fieldByName("NrPracowni").asInteger();
      const core::Date od = u.fieldByName("DataOdDnia").asDate();
      const core::Date doDnia = u.fieldByName("DataDoDnia").asDate();
      cKomunikat->setText(ui::qs("P r o s z ę   c z e k a ć   . . . "));
      db::Table& zasilki = bazy().bZasilki;
      try {
        const bool otwarte = zasilki.active();
        std::unique_ptr<OtwartaTabela> z;
        // The table is opened here only if nobody has it open yet; otherwise the open one is used
        // in place.
        if (!otwarte) z = std::make_unique<OtwartaTabela>(zasilki);
        const bool filtr = zasilki.filtered();
        // With the filter off, the check also sees entries that the filter would hide. The earlier
        // setting is kept in `filtr`.
        zasilki.setFiltered(false);
        cKomunikat->setText(ui::qs(sprawdzZasilkiUrlopu(zasilki, numer, od, doDnia)));
        zasilki.setFiltered(filtr);
      } catch (const db::Error& e) {
        cKomunikat->clear();
        ui::showFailure(e, "Błąd otwarcia:  " + zasilki.tableName());
      }
    }
  }
  // Done after a cancelled dialog too, so the grid shows what the table really holds.
  u.refresh();
  grid()->setFocus();
}

// No row is required here, since a first entry can be added to an empty table; `KlawPoprawClick`
// does require one.
void TTabela_UrlopowaKartoteka::KlawNowyClick() {
  edytuj(TEdycja_UrlopowaKartoteka::Tryb::NowyUrlop);
}

void TTabela_UrlopowaKartoteka::KlawWymiarClick() {
  edytuj(TEdycja_UrlopowaKartoteka::Tryb::NowyWymiar);
}

void TTabela_UrlopowaKartoteka::KlawPoprawClick() {
  if (!jestWiersz()) return;
  edytuj(TEdycja_UrlopowaKartoteka::Tryb::Edycja);
}

void TTabela_UrlopowaKartoteka::KlawUsunClick() {
  if (!jestWiersz()) return;
  if (!ui::askYes("Czy usunąć bieżący rekord?", ui::mrYes)) return;
  db::Table& u = urlopyGUrlo();
  try {
    std::string parametr6;
    {
      // The payer table is needed for one value only, so its holder ends with this block. If the
      // table has no rows, the text stays blank.
      OtwartaTabela dawca(bazy().bDawca);
      if (!dawca->isEmpty()) parametr6 = dawca->fieldByName("Parametr_6").asString();
    }
    // A simplified card (payer "U") keeps no leave days, so nothing is to be taken out of it.
    db::Table& b = bazy().bBiorca;
    // The time card is corrected while the entry still exists, because the dates come from the
    // row. If this call throws, the entry is not removed.
    if (kartaCzasuZUrlopami(b.fieldByName("Czas_Pracy").asString(), parametr6))
      zmienKarteCzasuUrlopu(u, false, u.fieldByName("DataOdDnia").asDate(),
                            u.fieldByName("DataDoDnia").asDate());
    u.remove();
    u.flush();
    u.refresh();
  } catch (const std::exception&) {
    if (u.state() != db::DataSetState::Browse) u.cancel();
    ui::info("Błąd usunięcia pozycji z tabeli!  Sprawdź ...");
  }
  // The recount also follows a failed deletion, so the panel agrees with whatever is left in the
  // table.
  obliczUrlopyWgKodow(2);
  grid()->setFocus();
}

void TTabela_UrlopowaKartoteka::KlawWydrukClick() {
  if (!jestWiersz()) return;
  const int rok = rokRoboczy();
  // The year is checked before it goes into `fromYmd`, and an unusable one ends the command with
  // no message.
  if (!core::Date::isValid(rok, 1, 1)) return;
  const core::Date od = core::Date::fromYmd(rok, 1, 1), doDnia = core::Date::fromYmd(rok, 12, 31);
  StanProgramu& s = MKsiega();
  // The title is kept in the shared program state and read back from there for the page header
  // below.
  s.parametrOkna = tytulZestawieniaUrlopow(od, doDnia);
  db::Table& u = urlopyGUrlo();
  db::Table& b = bazy().bBiorca;
  // The printout narrows this same table to one year, so the grid's filter is kept to be put back
  // afterwards.
  const std::string filtr = u.filter();
  const bool filtrowana = u.filtered();
  try {
    OtwartaTabela konfig(BazyKsiega->bKonfig);
    OtwartaTabela kody(bazy().bUrlopKod);
    u.disableControls();
    // The sums are taken before the filter is changed. Later they would see only entries that
    // start within the year.
    const SumyKartotekiUrlopow sumy = sumyKartotekiUrlopow(czytajWpisyUrlopu(u), rok);
    const std::string numer = std::to_string(b.fieldByName("NrPracowni").asInteger());
    // An entry belongs to the year in which it starts. For 2024 a leave from 28 December 2023 to 3
    // January 2024 is left out, while one starting on 30 December 2024 is printed whole.
    u.setFilter("(NrPracowni=" + numer + ") and (DATAODDNIA>=" + db::quoteDate(od) +
                ") and (DATAODDNIA<=" + db::quoteDate(doDnia) + ")");
    u.setFiltered(true);
    u.enableControls();
    TWydruk_UrlopowaKartoteka wydruk(u, b, *kody, naglowekWydrukuUrlopow(*konfig, s.parametrOkna),
                                     sumy.dniZalegle, sumy.godzinZalegle, sumy.dniDoWykorzystania(),
                                     sumy.godzinDoWykorzystania());
    drukuj(wydruk.QuickRep1, rep::kPrintFailed);
  } catch (const db::Error& e) {
    ui::showFailure(
        e, "Baza  danych  (z konfiguracją Systemu)  jest  niedostępna !    Powtórz za chwilę  ...");
  }
  // Placed after the `catch`, so a database error also gives the grid its earlier filter back;
  // otherwise it would go on showing a single year.
  u.setFilter(filtr);
  u.setFiltered(filtrowana);
  u.enableControls();
  if (u.active()) u.last();
  grid()->setFocus();
}

void TTabela_UrlopowaKartoteka::drukujKarteLubWniosek(bool karta) {
  if (!jestWiersz()) return;
  db::Table& u = urlopyGUrlo();
  // Only an entry marked "-" gets a card or a request; with any other mark the command ends with
  // no message.
  if (core::trim(u.fieldByName("CoWpisano").asString()) != "-") return;
  db::Table& konfig = BazyKsiega->bKonfig;
  try {
    OtwartaTabela k(konfig);
    std::string nazwa;
    {
      OtwartaTabela kody(bazy().bUrlopKod);
      // The name is copied into a string, so the code table can be released before the printout is
      // built.
      nazwa = nazwaKoduUrlopu(*kody, u.fieldByName("KodUrlopu").asString());
    }
    // This inner block names the document that failed, while the outer one reports tables that
    // could not be opened.
    try {
      if (karta) {
        // A date that has not been set is printed as blank.
        const core::Date d = MKsiega().dataPodpowiadana;
        TWydruk_UrlopowaKarta wydruk(u, *k, nazwa, d == core::Date{} ? "" : d.toString());
        drukuj(wydruk.QuickRep1, "Błąd w przygotowaniu wydruku \"KARTA\"");
      } else {
        // The position comes from the person table; when that is closed the request is still
        // printed, with the position left blank.
        db::Table& b = bazy().bBiorca;
        TWydruk_UrlopowyWniosek wydruk(u, *k, nazwa,
                                       b.active() ? b.fieldByName("Stanowisko").asString() : "");
        drukuj(wydruk.QuickRep1, "Błąd w przygotowaniu wydruku \"WNIOSEK\"");
      }
    } catch (const std::exception& e) {
      ui::showFailure(e, karta ? "Błąd w przygotowaniu wydruku \"KARTA\""
                               : "Błąd w przygotowaniu wydruku \"WNIOSEK\"");
    }
  } catch (const db::Error& e) {
    ui::showFailure(e, "Błąd otwarcia:  " + konfig.tableName() + "   Powtórz za chwilę  ...");
  }
  grid()->setFocus();
}

void TTabela_UrlopowaKartoteka::KlawDrukujWgRodzaju() {
  StanProgramu& s = MKsiega();
  if (!BazyLista || !BazyKsiega) return;
  // The kind arrives as a number in the program state. Rounding keeps 2.9999 as 3, where a plain
  // cast would cut it to 2.
  const RodzajZestawieniaUrlopow rodzaj =
      rodzajZestawieniaUrlopow(static_cast<int>(std::lround(s.wartoscPrzekazana.toDouble())));
  // Only an explicit yes orders by date; every other way of leaving the question orders by
  // surname.
  const bool wgDaty =
      ui::ask(
          "Wybierz sposób uporządkowania wydruku (zrzutu do arkusza Excel):\n\n\"TAK\" - "
          "według daty początku urlopu\n\"NIE\" - według nazwiska pracownika",
          ui::mrNo, "Zestawienia urlopów i przerw w pracy") == ui::mrYes;
  core::Date od, doDnia;
  try {
    const int rok = rokRoboczy();
    const int mies = s.okresRoboczy.month();
    if (!core::Date::isValid(rok, mies, 1)) return;
    TSzukaj_ZakresDaty zakres;
    // The range offered is the working month: for February 2024 it runs from 1 to 29 February. The
    // user may change it before accepting.
    const core::Date pierwszy = core::Date::fromYmd(rok, mies, 1);
    zakres.ustawDateOd(pierwszy);
    zakres.ustawDateDo(ostatniDzienMiesiaca(pierwszy));
    if (zakres.showModal() != ui::mrOk) return;
    od = zakres.podajDateOd();
    doDnia = zakres.podajDateDo();
  } catch (const std::exception&) {
    ui::info("Błąd \"Szukaj daty\".");
    return;
  }
  s.parametrOkna = tytulZestawieniaUrlopow(od, doDnia);
  db::Query& q = bazy().bQueryPomoc;
  // Closes the shared query on every way out from here on, early returns and exceptions included,
  // so the next user does not find it open.
  struct Zamknij {
    db::Query& q;
    ~Zamknij() { q.close(); }
  } zamknij{q};
  try {
    // The table is given to the query by its resolved path, built from the folder and the name of
    // the open leave table.
    przygotujZapytanieUrlopow(
        q, core::resolveFile(bazy().bUrlopy.folder(), bazy().bUrlopy.tableName()), rodzaj.kod,
        wgDaty, od, doDnia);
    q.open();
  } catch (const db::Error& e) {
    ui::showFailure(e, "Błąd otwarcia:  \"SQL-urlopy\".");
    return;
  }
  if (q.isEmpty()) return;
  db::Table& konfig = BazyKsiega->bKonfig;
  try {
    OtwartaTabela k(konfig);
    // The kind decides between paper and a file: a printout ends with the `return` below, so only
    // a spreadsheet gets past this block.
    if (!rodzaj.arkusz) {
      try {
        TWydruk_UrlopoweZestawienie wydruk(q, naglowekWydrukuUrlopow(*k, s.parametrOkna));
        drukuj(wydruk.QuickRep1, "Błąd wydruku \"Urlopy\".");
      } catch (const std::exception&) {
        ui::info("Błąd wydruku \"Urlopy\".");
      }
      return;
    }
    // The file name is made from the export folder, a fixed base name and the current moment.
    const std::string plik = nazwaPlikuXls(folderEksportu(k->fieldByName("Path4").asString()),
                                           "KartotekaUrlopow", core::DateTime::now());
    // A file error is reported with the file's name and ends the command, so that the message of
    // success below is not shown.
    try {
      zapiszArkuszUrlopow(q, plik, s.parametrOkna, core::Date::today());
    } catch (const core::FileError&) {
      ui::info("Błąd otwarcia:  " + plik);
      return;
    }
    ui::info("\"Kartoteka urlopów\" została zapisana w pliku:\n\"" + plik + "\"");
  } catch (const db::Error& e) {
    ui::showFailure(e, "Błąd otwarcia:  " + konfig.tableName());
  }
}
