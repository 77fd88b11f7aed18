/*
 * Keeps the sickness and benefit entries of one person in a grid with day counts per code, and
 * starts editing, deletion, the card printouts and the period statement. Of the two menu functions
 * at the end, one picks a person, filters the shared sickness table to that number and shows the
 * window in a loop; the other passes a kind through the program state and runs the statement
 * without showing the window. Grid, edit form and card printouts share the table in BazyLista, so
 * its current row, edit state and filter carry over from one step to the next. Print titles travel
 * the same way, in parametrOkna of the program state.
 */
#include "absences/lZ_gZasi.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "absences/lZ_dZasi.h"
#include "absences/lZ_eZasi.h"
#include "absences/obliczanie_zasilku.h"
#include "absences/wpisy_zasilku.h"
#include "absences/zestawienie_zasilkow.h"
#include "app/xD_sData.h"
#include "app/zrzuty_arkusza.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/GBazyZus.h"
#include "data/arkusz.h"
#include "data/otwarta_tabela.h"
#include "data/pola_wiersza.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/ustawienia_wydruku.h"
#include "kits/urzadzenia_wydruku.h"
#include "personnel/lP_sPrac.h"
#include "platform/core/files.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/dbase/query.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/reports/printout.h"

namespace {

// Looks the table up through BazyLista at each call, so BazyLista must already exist; both menu
// functions return early when it does not.
db::Table& zasilkiGZasi() {
  return BazyLista->bZasilki;
}

// A field that cannot be read yields a default-constructed date instead of an exception, so a loop
// over the rows goes on past it.
core::Date dataPolaGZasi(db::DataSet& d, const std::string& pole) {
  try {
    return d.fieldByName(pole).asDate();
  } catch (const std::exception&) {
    // Sound fallback: the grid's shown date only.
    return {};
  }
}

ui::GridFormDescription opisGZasi() {
  ui::GridFormDescription d;
  d.caption = " ::..  Tabela z informacjami o chorobie i wypłaconych zasiłkach ..::";
  d.source = &BazyLista->dsZasilki;
  d.columns = {{"KodPrzerwy", "Kod", 50},      {"DataOdDnia", "Od dnia", 100},
               {"DataDoDnia", "Do dnia", 100}, {"JedenDzien", "Za dzień", 100},
               {"DniZasWypl", "Dni  ZLA", 70}, {"KL4Wyplaty", "Wynagrodzenie", 130}};
  d.searchKind = ui::SearchKind::None;
  return d;
}

// The tables the edit form needs besides the sickness file, opened for its time.
class TabeleEdycji {
 public:
  // Each table opened goes into tabele_ at once. If a later one throws, the guards already stored
  // are destroyed with the member, and the caller gets the exception with no half-built set to
  // tidy up.
  TabeleEdycji() {
    TBazyLista& b = *BazyLista;
    otworz(b.bDawca);
    // The ZUS code tables and the contributions table belong to objects that may be absent; they
    // are then skipped, and the edit form opens without them.
    if (BazyZus)
      for (db::Table* t : {&BazyZus->bZusKod01, &BazyZus->bZusKod02, &BazyZus->bZusKod03,
                           &BazyZus->bZusKod04, &BazyZus->bZusKod06})
        otworz(*t);
    otworz(b.bMinimalna);
    if (BazyKsiega) otworz(BazyKsiega->bUbSkladki);
  }

 private:
  // Guards are held by pointer, so the vector can grow without moving them; they live exactly as
  // long as this object.
  void otworz(db::Table& t) { tabele_.push_back(std::make_unique<OtwartaTabela>(t)); }
  std::vector<std::unique_ptr<OtwartaTabela>> tabele_;
};

// What the payer's card form and the person's card setting say about the writers.
bool pelnaKartaOsoby() {
  TBazyLista& b = *BazyLista;
  // Any setting other than "T" answers no before the payer's table is touched, so that table is
  // opened only for persons whose setting allows a card.
  if (tekstPrzyciety(b.bBiorca, "Czas_Pracy") != "T") return false;
  try {
    OtwartaTabela dawca(b.bDawca);
    return !b.bDawca.isEmpty() && pelnaKartaCzasu(b.bBiorca, b.bDawca);
  } catch (const db::Error&) {
    // Sound fallback: the time card is not offered; the benefit's own tables say their failure.
    return false;
  }
}

// Copies parametrOkna as it stands at the call, so a command with its own title has to store it
// before building the header.
NaglowekWydrukuZasilkow naglowek(db::DataSet& konfig) {
  const StanProgramu& s = MKsiega();
  return {tekstPrzyciety(konfig, "FIRMADRUK"), tekstPrzyciety(konfig, "MIASTODRUK"),
          s.dataPodpowiadana.toString(), s.parametrOkna};
}

// Serves the different printout classes; each must offer a QuickRep1. The printer settings are
// worked on as a copy and stored in the program state only when printAsSettings reports success.
template <class Wydruk>
void drukujGZasi(Wydruk& w, const std::string& blad, QWidget* rodzic) {
  StanProgramu& stan = MKsiega();
  rep::UserPrintSettings u = ustawieniaWydruku(stan);
  if (rep::printAsSettings(w.QuickRep1, u, blad, rodzic, urzadzeniaWydruku()))
    zapamietajDrukarke(u, stan);
}

}  // namespace

// Builds the labels and commands only. The person's name, code names and day counts stay blank
// until formShow fills them, which lets one window object serve several persons in turn.
TTabela_ZasilkowChorobowych::TTabela_ZasilkowChorobowych(QWidget* rodzic)
    : ui::GridForm(opisGZasi(), rodzic) {
  setObjectName("TTabela_ZasilkowChorobowych");
  auto* panel = new QWidget(this);
  auto* siatka = new QGridLayout(panel);
  siatka->setContentsMargins(4, 2, 4, 2);
  siatka->setVerticalSpacing(1);
  NazwiskoOsoby = new QLabel(panel);
  ImieOsoby = new QLabel(panel);
  QFont gruba = NazwiskoOsoby->font();
  gruba.setBold(true);
  NazwiskoOsoby->setFont(gruba);
  ImieOsoby->setFont(gruba);
  siatka->addWidget(NazwiskoOsoby, 0, 0, 1, 2);
  siatka->addWidget(ImieOsoby, 0, 2, 1, 2);
  NaglowekRoku = new QLabel(ui::qs("Liczba dni zwolnienia ZLA : "), panel);
  siatka->addWidget(NaglowekRoku, 1, 0, 1, 4);
  // Ten codes go in two blocks of five rows, each block taking a name column and a days column.
  // Code 7 lands in row 2 + 7 % 5 = 4, columns 2 and 3.
  for (int k = 0; k < 10; ++k) {
    NazwaKodu[static_cast<std::size_t>(k)] = new QLabel(panel);
    DniKodu[static_cast<std::size_t>(k)] = new QLabel(panel);
    DniKodu[static_cast<std::size_t>(k)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const int wiersz = 2 + k % 5, kolumna = (k / 5) * 2;
    siatka->addWidget(NazwaKodu[static_cast<std::size_t>(k)], wiersz, kolumna);
    siatka->addWidget(DniKodu[static_cast<std::size_t>(k)], wiersz, kolumna + 1);
  }
  siatka->addWidget(new QLabel(ui::qs("Liczba dni nieprzerwanego zwolnienia lekarskiego :"), panel),
                    7, 0, 1, 3);
  DniNieprzerwane = new QLabel(panel);
  DniNieprzerwane->setFont(gruba);
  siatka->addWidget(DniNieprzerwane, 7, 3);
  Komunikat = new QLabel(ui::qs("Komunikat ..."), panel);
  Komunikat->setStyleSheet(QStringLiteral("color: red;"));
  siatka->addWidget(Komunikat, 8, 0, 1, 4);
  siatka->setColumnStretch(4, 1);
  addBar(panel);

  KlawNowy = addCommand(
      "KlawNowy", "- Nowy", "document-new", [this] { KlawNowyClick(); }, Qt::Key_F4, false);
  KlawPopraw = addCommand(
      "KlawPopraw", "-Popraw", "document-edit", [this] { KlawPoprawClick(); }, Qt::Key_F5);
  KlawPokaz = addCommand("KlawPokaz", "Pokaż", "document-open", [this] { KlawPokazClick(); });
  KlawUsun = addCommand("KlawUsun", "Usuń", "edit-delete", [this] { KlawUsunClick(); });
  KlawDruk = addCommand("KlawDruk", "Wydruk Z-17", "document-print", [this] { KlawDrukClick(); });
  KlawDruk->setToolTip(ui::qs("  Wydruk  karty  zasiłkowej   Zus Z-17   "));
  KlawInfo = addCommand("KlawInfo", " Informacja", "document-print", [this] { KlawInfoClick(); });
  KlawInfo->setToolTip(ui::qs(
      "  Wydruk informacji o składnikach wynagrodzenia do wyliczenia zasiłku chorobowego  "));
  addExitCommand();
  grid()->addKey(Qt::Key_Escape, [this] { setModalResult(ui::mrCancel); });
}

// Refills everything that depends on the person, because the menu loop shows the same window again
// after the table's filter has moved to someone else.
void TTabela_ZasilkowChorobowych::formShow() {
  db::Table& o = BazyLista->bBiorca;
  const std::string nazwisko = o.active() ? tekstPrzyciety(o, "Nazwisko") : std::string();
  const std::string imie = o.active() ? tekstPrzyciety(o, "PierwszeIm") : std::string();
  setCaption(nazwisko + " " + imie + "  Tabela z informacjami o chorobie i wypłaconych zasiłkach.");
  NazwiskoOsoby->setText(ui::qs(nazwisko));
  ImieOsoby->setText(ui::qs(imie));
  Komunikat->clear();
  // Step 1 must come first, since step 2 builds its labels from the names step 1 loads. If step 1
  // fails, step 2 is not run and the one message covers both.
  if (!obliczZasilkiWgKodow(1) || !obliczZasilkiWgKodow(2))
    Komunikat->setText(ui::qs("Brak dostępu do bazy z kodami zasiłków!  Powtórz za chwilę ..."));
  NaglowekRoku->setText(
      ui::qs("Liczba dni zwolnienia ZLA  w   " + MKsiega().okresRoboczy.yearText() + " roku : "));
  if (zasilkiGZasi().active()) zasilkiGZasi().last();
  grid()->setFocus();
}

// Step 1 loads the code names; any other value counts the days from the sickness table. Step 2 can
// therefore be repeated alone after an edit or deletion. It leaves the table on its last row, so
// callers must read what they need from the current row beforehand.
bool TTabela_ZasilkowChorobowych::obliczZasilkiWgKodow(int krok) {
  try {
    if (krok == 1) {
      nazwy_ = {};
      db::Table& kody = BazyLista->bZasilkiKod;
      OtwartaTabela otwarta(kody);
      for (kody.first(); !kody.eof(); kody.next()) {
        const std::string k = tekstPrzyciety(kody, "KodZasilku");
        // Keeps the index within the ten slots: "7" gives 7, while an empty, longer or non-digit
        // code gives 0.
        const int slot = k.size() == 1 && k[0] >= '0' && k[0] <= '9' ? k[0] - '0' : 0;
        nazwy_[static_cast<std::size_t>(slot)] = tekstPrzyciety(kody, "Nazwa");
      }
      for (std::size_t s = 0; s < 10; ++s) NazwaKodu[s]->setText(ui::qs(nazwy_[s]));
      return true;
    }
    db::Table& z = zasilkiGZasi();
    // Rows are gathered first and counted afterwards. With the table closed the list stays empty
    // and the counts are worked out from no entries.
    std::vector<DniWpisuZasilku> wpisy;
    if (z.active()) {
      const db::Bookmark tu = z.bookmark();
      for (z.first(); !z.eof(); z.next())
        wpisy.push_back({tekstPrzyciety(z, "KodZasilku"), tekstPrzyciety(z, "LpRok"),
                         dataPolaGZasi(z, "DataOdDnia"), dataPolaGZasi(z, "DataDoDnia"),
                         static_cast<int>(z.fieldByName("DniZasilek").asInteger())});
      if (tu != 0) z.gotoBookmark(tu);
    }
    // The list holds every row the table's filter lets through, whatever its year; the working
    // year is passed beside it for the per-code count. The unbroken-leave count below gets the
    // same list without a year.
    const std::array<int, 10> dni = dniZasilkuWgKodow(wpisy, MKsiega().okresRoboczy.yearText());
    for (std::size_t s = 0; s < 10; ++s)
      DniKodu[s]->setText(ui::qs(etykietaDniZasilku(nazwy_[s], dni[s])));
    DniNieprzerwane->setText(ui::qs(std::to_string(dniNieprzerwanegoZwolnienia(wpisy)) + " dni"));
    if (z.active()) z.last();
    return true;
  } catch (const std::exception&) {
    // Reported: on showing, the window's message line says it; after an edit the shown day
    // counts stay as they were (a display, no figure of a document).
    return false;
  }
}

// The table is asked whether it is empty only once it is known to be open.
bool TTabela_ZasilkowChorobowych::maWpisy() {
  return zasilkiGZasi().active() && !zasilkiGZasi().isEmpty();
}

// Runs one edit from start to end: opens the helper tables, shows the form, then posts or cancels
// the row the form left in an edit state. The form only fills the row; writing it to the table is
// settled here, and so is taking the days out of the time card again when that write fails.
void TTabela_ZasilkowChorobowych::edytuj(int tryb) {
  db::Table& z = zasilkiGZasi();
  const auto t = static_cast<TrybZasilku>(tryb);
  Komunikat->clear();
  // Held by pointer so the opening can have its own error message, and so the tables can be closed
  // before the grid is refreshed.
  std::unique_ptr<TabeleEdycji> tabele;
  try {
    tabele = std::make_unique<TabeleEdycji>();
  } catch (const db::Error& e) {
    ui::showFailure(e, "Błąd otwarcia:  bazy z parametrami.");
    return;
  }
  int wynik = ui::mrCancel;
  bool kartaZapisana = false;
  core::Date od, doDnia;
  std::string kod;
  try {
    TEdycja_ZasilkowChorobowych f(this);
    f.tryb = t;
    // Hands over the label's text for code 0 as shown, so the day counts must be up to date before
    // the form opens.
    f.dniKodu0 = ui::ss(DniKodu[0]->text());
    wynik = f.showModal();
    // Read inside the block because the form is destroyed at its end, while the rollback further
    // down still needs the answer.
    kartaZapisana = f.kartaZapisana();
  } catch (const std::exception& e) {
    // An exception may leave the row half edited; it is cancelled so that the table is back in
    // browse state for the grid.
    if (z.state() != db::DataSetState::Browse) z.cancel();
    ui::showFailure(e, "Błąd w przygotowaniu edycji \"Zasiłki\"");
    return;
  }
  // A look never posts: whatever the form's result, an open edit state is dropped.
  if (t == TrybZasilku::Podglad) {
    if (z.state() != db::DataSetState::Browse) z.cancel();
    grid()->setFocus();
    return;
  }
  // Dates, code and person number are taken now, while the row still holds the accepted values.
  // Cancelling after a failed post discards them, and the recount moves to the last row; the card
  // rollback and the holiday check both rely on these copies.
  od = dataPolaGZasi(z, "DataOdDnia");
  doDnia = dataPolaGZasi(z, "DataDoDnia");
  kod = tekstPrzyciety(z, "KodZasilku");
  const int nr = static_cast<int>(z.fieldByName("NrPracowni").asInteger());
  // Both conditions are needed: an accepted form whose row is already in browse state has nothing
  // left to post, and the branch below has nothing to cancel either.
  if (wynik == ui::mrOk && z.state() != db::DataSetState::Browse) {
    try {
      z.post();
      z.flush();
    } catch (const db::Error& e) {
      if (z.state() != db::DataSetState::Browse) z.cancel();
      // An entry that could not be written takes its days out of the card again.
      if (kartaZapisana)
        indywidualneDniRoboczeWpisChoroba(BazyLista->bCzasPracy.folder(), nr, false, doDnia, od,
                                          kod, tekstPrzyciety(BazyLista->bBiorca, "Nazwisko"));
      ui::showRowError(e, z);
      // Turning the result into a cancel keeps the holiday check from running for an entry that
      // was not stored.
      wynik = ui::mrCancel;
    }
    // Runs after a failed post too, so the labels follow what the table really holds.
    obliczZasilkiWgKodow(2);
    if (wynik == ui::mrOk && t == TrybZasilku::Nowy) {
      Komunikat->setText(ui::qs("P r o s z ę   c z e k a ć   . . . "));
      // A separate table object on the same file leaves the shared holiday table's position,
      // filter and open state alone. It reads the rows of all persons, which is why the person
      // number goes along with each period and into the check.
      db::Table urlopy;
      urlopy.setFolder(BazyLista->bUrlopy.folder());
      urlopy.setTableName(BazyLista->bUrlopy.tableName());
      try {
        OtwartaTabela otwarta(urlopy);
        std::vector<OkresUrlopu> okresy;
        for (urlopy.first(); !urlopy.eof(); urlopy.next())
          okresy.push_back({static_cast<int>(urlopy.fieldByName("NrPracowni").asInteger()),
                            dataPolaGZasi(urlopy, "DataOdDnia"),
                            dataPolaGZasi(urlopy, "DataDoDnia")});
        Komunikat->setText(ui::qs(komunikatUrlopuWChorobie(okresy, nr, od, doDnia)));
      } catch (const db::Error& e) {
        Komunikat->setText(ui::qs(ui::failureText(e, "Błąd otwarcia:  " + urlopy.tableName())));
      }
    }
  } else if (z.state() != db::DataSetState::Browse) {
    // Reached when the form was not accepted; a new, unposted row disappears with this.
    z.cancel();
  }
  // The helper tables are closed first; only the sickness table is needed for the refresh.
  tabele.reset();
  if (z.active()) z.refresh();
  grid()->setFocus();
}

// Works on an empty table as well, unlike changing and looking, which need a current row.
void TTabela_ZasilkowChorobowych::KlawNowyClick() {
  edytuj(static_cast<int>(TrybZasilku::Nowy));
}

void TTabela_ZasilkowChorobowych::KlawPoprawClick() {
  if (maWpisy()) edytuj(static_cast<int>(TrybZasilku::Edycja));
}

void TTabela_ZasilkowChorobowych::KlawPokazClick() {
  if (maWpisy()) edytuj(static_cast<int>(TrybZasilku::Podglad));
}

void TTabela_ZasilkowChorobowych::KlawUsunClick() {
  if (!maWpisy()) return;
  db::Table& z = zasilkiGZasi();
  // No is the preselected answer, so confirming by habit deletes nothing.
  if (ui::askYes("Czy usunąć bieżący rekord?", ui::mrNo, "Potwierdzenie")) {
    try {
      // Only a full card holds the entry's days; a simplified card keeps its month totals.
      if (pelnaKartaOsoby()) {
        // The card is cleared before the row is removed, because dates, code and person number
        // come from that row. A text returned by the card update is shown but does not stop the
        // deletion, whereas an exception does.
        const std::string blad = indywidualneDniRoboczeWpisChoroba(
            BazyLista->bCzasPracy.folder(),
            static_cast<int>(z.fieldByName("NrPracowni").asInteger()), false,
            dataPolaGZasi(z, "DataDoDnia"), dataPolaGZasi(z, "DataOdDnia"),
            tekstPrzyciety(z, "KodZasilku"), tekstPrzyciety(BazyLista->bBiorca, "Nazwisko"));
        if (!blad.empty()) ui::info(blad);
      }
      z.remove();
      z.flush();
      z.refresh();
      // Recounts without the removed entry and leaves the grid on the last row.
      obliczZasilkiWgKodow(2);
    } catch (const std::exception&) {
      ui::info("Błąd usunięcia pozycji z tabeli!  Sprawdź ...");
    }
  }
  grid()->setFocus();
}

void TTabela_ZasilkowChorobowych::KlawDrukClick() {
  if (!maWpisy()) return;
  core::Date od, doDnia;
  {
    TSzukaj_ZakresDaty zakres(this);
    const StanProgramu& s = MKsiega();
    const int r = s.okresRoboczy.year();
    // Proposes the whole working year, for 2024 from 1 January to 31 December. With no valid
    // working year the dialog keeps its own dates.
    if (core::Date::isValid(r, 1, 1)) {
      zakres.ustawDateOd(core::Date::fromYmd(r, 1, 1));
      zakres.ustawDateDo(core::Date::fromYmd(r, 12, 31));
    }
    // Leaving here is still free of consequences: neither the title nor the filter has been
    // touched.
    if (zakres.showModal() != ui::mrOk) return;
    try {
      od = zakres.podajDateOd();
      doDnia = zakres.podajDateDo();
    } catch (const std::exception&) {
      // Sound fallback: nothing is printed over a range that is not one.
      return;
    }
  }
  StanProgramu& s = MKsiega();
  // Has to be stored before the printout is created, since naglowek copies the title from here.
  s.parametrOkna =
      "Karta zasiłkowa za okres od dnia " + od.toString() + " do dnia " + doDnia.toString() + ".";
  db::Table& z = zasilkiGZasi();
  db::Table& konfig = BazyKsiega->bKonfig;
  // The filter normally holds the person's number, so it is remembered here and put back after
  // printing.
  const std::string filtr = z.filter();
  const bool filtrowana = z.filtered();
  try {
    OtwartaTabela k(konfig);
    // Narrows the existing filter instead of replacing it: NrPracowni=15 becomes (NrPracowni=15)
    // and both date conditions. The brackets keep a filter containing "or" in one piece. Only
    // entries lying wholly within the range pass; one from 28 December to 5 January is left out of
    // a calendar-year card.
    z.setFilter((filtr.empty() ? std::string() : "(" + filtr + ") and ") +
                "(DataOdDnia>=" + db::quote(od.toString()) +
                ") and (DataDoDnia<=" + db::quote(doDnia.toString()) + ")");
    z.setFiltered(true);
    try {
      TWydrukKartyZasilkowej w(z, BazyLista->bBiorca, naglowek(konfig));
      drukujGZasi(w, "Błąd wydruku \"Zasiłki\".", this);
    } catch (const std::exception&) {
      ui::info("Błąd wydruku \"Zasiłki\".");
    }
  } catch (const db::Error& e) {
    ui::showFailure(
        e, "Baza danych (z konfiguracją Systemu) jest niedostępna!   Powtórz za chwilę ...");
  }
  // Reached after a printout and after a reported failure alike, so the grid shows all of the
  // person's entries again.
  z.setFilter(filtr);
  z.setFiltered(filtrowana);
  z.refresh();
  grid()->setFocus();
}

// Prints from the table under its current filter, without asking for a date range.
void TTabela_ZasilkowChorobowych::KlawInfoClick() {
  if (!maWpisy()) return;
  db::Table& konfig = BazyKsiega->bKonfig;
  try {
    OtwartaTabela k(konfig);
    try {
      TWydrukKartyZasilkowejInformacja w(zasilkiGZasi(), BazyLista->bBiorca, naglowek(konfig));
      drukujGZasi(w, "Błąd wydruku \"Zasiłki\".", this);
    } catch (const std::exception&) {
      ui::info("Błąd wydruku \"Zasiłki\".");
    }
  } catch (const db::Error& e) {
    ui::showFailure(
        e,
        "Baza  danych  (z konfiguracją Systemu)  jest  niedostępna !    Powtórz  operację  "
        "za  chwilę  ...");
  }
  grid()->setFocus();
}

// Makes the statement for the kind left in wartoscPrzekazana, as a printout or a spreadsheet. It
// uses no grid row, so the window need not be shown.
void TTabela_ZasilkowChorobowych::KlawDrukujWgRodzaju() {
  StanProgramu& s = MKsiega();
  // The kind travels as a currency amount; rounding to the nearest whole number keeps a tiny
  // conversion error from changing it.
  const int rodzaj = static_cast<int>(std::llround(s.wartoscPrzekazana.toDouble()));
  const int r = s.okresRoboczy.year();
  const int m = s.okresRoboczy.month();
  if (!core::Date::isValid(r, m, 1)) return;
  core::Date od = core::Date::fromYmd(r, m, 1);
  // The starting range is the whole working month, for February 2024 from the 1st to the 29th.
  core::Date doDnia = ostatniDzienMiesiaca(od);
  const bool wgDaty = ui::askYes(
      "Wybierz sposób uporządkowania wydruku (zrzutu do arkusza Excel):\n\n\"TAK\" - według daty "
      "początku choroby\n\"NIE\" - według nazwiska pracownika",
      ui::mrNo, "Zestawienie wynagrodzeń i zasiłków chorobowych");
  // Kind -2 keeps the working month without asking; the other kinds let the user change the range.
  if (rodzaj != -2) {
    try {
      TSzukaj_ZakresDaty zakres(this);
      zakres.ustawDateOd(od);
      zakres.ustawDateDo(doDnia);
      if (zakres.showModal() != ui::mrOk) return;
      od = zakres.podajDateOd();
      doDnia = zakres.podajDateDo();
    } catch (const std::exception&) {
      ui::info("Błąd \"Szukaj daty\".");
      // The first date may already have been replaced when reading the second one throws, so both
      // are set back and the statement goes on for the whole month.
      od = core::Date::fromYmd(r, m, 1);
      doDnia = ostatniDzienMiesiaca(od);
    }
  }
  // Built only now, when the range is final; header and spreadsheet both take the title from here.
  s.parametrOkna = tytulZestawieniaZasilkow(rodzaj, od, doDnia, s.okresRoboczy);
  db::Table& z = zasilkiGZasi();
  // The query is given the table's path, so the filter and position of the shared table object
  // play no part in it.
  db::Query q;
  try {
    przygotujZapytanieZasilkow(q, core::joinPath(z.folder(), z.tableName()), rodzaj, od, doDnia,
                               s.okresRoboczy, wgDaty);
    q.open();
  } catch (const std::exception& e) {
    ui::showFailure(e, "Błąd otwarcia:  \"SQL-zasiłki\".");
    return;
  }
  // A range without entries ends quietly, before any printer or file is involved.
  if (q.isEmpty()) {
    q.close();
    return;
  }
  db::Table& konfig = BazyKsiega->bKonfig;
  try {
    OtwartaTabela k(konfig);
    // The kind alone decides the output: a printout here, a spreadsheet file in the other branch.
    if (!zestawienieZasilkowDoArkusza(rodzaj)) {
      try {
        TWydrukKartyZasilkowejZestawienie w(q, naglowek(konfig));
        drukujGZasi(w, "Błąd wydruku \"Zasiłki\".", this);
      } catch (const std::exception&) {
        ui::info("Błąd wydruku \"Zasiłki\".");
      }
    } else {
      // Reads the persons through its own table object, leaving the shared one where it is. The
      // map gives the sheet each person's unit by number; if a number occurred twice, the later
      // row would count.
      db::Table osoby;
      osoby.setFolder(BazyLista->bBiorca.folder());
      osoby.setTableName(BazyLista->bBiorca.tableName());
      std::map<long long, std::string> dzialy;
      try {
        OtwartaTabela o(osoby);
        for (osoby.first(); !osoby.eof(); osoby.next())
          dzialy[osoby.fieldByName("NRPRACOWNI").asInteger()] = tekstPrzyciety(osoby, "KOMORKAORG");
      } catch (const db::Error& e) {
        ui::showFailure(e, "Błąd otwarcia:  " + osoby.tableName());
        q.close();
        return;
      }
      // One moment serves both the file name and the date in the sheet, so they agree even when
      // the export runs past midnight.
      const core::DateTime teraz = core::DateTime::now();
      const std::string plik = nazwaPlikuXls(folderEksportu(konfig.fieldByName("PATH4").asString()),
                                             "KartotekaZasilkow", teraz);
      try {
        // The success message follows the write in the same block, so it appears only if writing
        // did not throw.
        zapiszArkusz(plik, [&](std::ostream& o) {
          zapiszArkuszZasilkow(o, q, dzialy, s.parametrOkna, teraz.date());
        });
        ui::info(
            "\"Kartoteka zasiłków oraz wynagrodzeń chorobowych\" została zapisana w "
            "pliku:\n\"" +
            plik + "\"");
      } catch (const std::exception&) {
        ui::info("Błąd otwarcia:  " + plik);
      }
    }
  } catch (const db::Error& e) {
    ui::showFailure(e, "Błąd otwarcia:  " + konfig.tableName());
  }
  q.close();
}

// Lets the user pick persons one after another and shows the sickness window for each, until the
// selection is cancelled. The tables stay open for the whole loop and are closed by their guards
// on every way out.
void mKartotekaZasilkowClick() {
  const StanProgramu& s = MKsiega();
  if (!s.czyFirmaOtwarta || !BazyLista) return;
  TBazyLista& b = *BazyLista;
  db::Table& z = b.bZasilki;
  db::Table& osoby = b.bBiorca;
  const std::string bladOsob = "Błąd otwarcia:  " + osoby.folder() + osoby.tableName();
  try {
    OtwartaTabela kody(b.bZasilkiKod);
    // Set before opening, so that the selection lists persons in the order of this index.
    osoby.setIndexName("INazwisko");
    OtwartaTabela otwarteOsoby(osoby);
    std::unique_ptr<TSzukaj_Pracownikow> wybor;
    try {
      wybor = std::make_unique<TSzukaj_Pracownikow>();
      wybor->RadioGroup1Tag = 0;
    } catch (const std::exception& e) {
      ui::showFailure(e, "Błąd w przygotowaniu: \"Szukaj pracownika\"");
      return;
    }
    try {
      z.setIndexName("IodZasilek");
      OtwartaTabela wpisy(z);
      TTabela_ZasilkowChorobowych okno;
      while (true) {
        if (wybor->TekstDoSzukania) wybor->TekstDoSzukania->clear();
        if (wybor->showModal() != ui::mrOk) break;
        // The number comes from the current row of the persons table, where the selection leaves
        // it. For number 15 the filter reads NrPracowni=15, and the window then shows and counts
        // that person's entries only.
        z.setFilter("NrPracowni=" + std::to_string(osoby.fieldByName("NrPracowni").asInteger()));
        z.setFiltered(true);
        okno.showModal();
      }
    } catch (const std::exception& e) {
      ui::showFailure(e, "Błąd otwarcia:  " + z.folder() + z.tableName());
    }
  } catch (const db::Error&) {
    // Failures with the sickness table or the window are caught further in, so this message stands
    // for the codes or persons table.
    ui::info(bladOsob);
  }
  // Both tables are shared with the rest of the program, so the person's filter must not outlive
  // the loop.
  z.setFiltered(false);
  z.setFilter("");
  osoby.setFiltered(false);
  osoby.setFilter("");
}

// Stores the kind before the call because KlawDrukujWgRodzaju takes no argument and reads it from
// the program state. The window object is created only to carry that method and serve as parent of
// its dialogs.
void mWydrukKartotekiZasilkowClick(int rodzaj) {
  StanProgramu& s = MKsiega();
  if (!s.czyFirmaOtwarta || !BazyLista) return;
  s.wartoscPrzekazana = core::Currency::fromUnits(rodzaj);
  TTabela_ZasilkowChorobowych okno;
  okno.KlawDrukujWgRodzaju();
}
