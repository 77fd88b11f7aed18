/*
 * Gathers one month's depreciation and sale rows into a scratch table and prints them with a sum
 * per group. drukujDekretyAmortyzacyjne runs the steps in order: create the table, open it, fill
 * it from the operation table while the register is open, then build the report on it and print.
 * The index chosen at creation sorts the rows, and the report starts a new group when the key
 * changes, so both must be given the same wgKst.
 */
#include "assets/dekrety_amortyzacyjne.h"

#include <map>

#include "assets/informacja_srodkow.h"
#include "assets/wydruki_srodkow.h"
#include "data/GBazy.h"
#include "data/GBazySro.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/dbase/table.h"
#include "platform/forms/messages.h"
#include "platform/forms/table_guard.h"

// Numer_KST is one character wide because zbierzDekrety stores only the start of the symbol: "491"
// becomes "4", and that character is the group key.
std::vector<db::FieldDef> polaDekretow() {
  using F = db::FieldDef;
  return {
      F::word("System_Sro"),         F::character("NrEwidency", 20), F::character("Rodzaj_Sro", 1),
      F::date("DataOperac"),         F::floating("Stawka_Amo"),      F::floating("ZmUmorzen"),
      F::floating("AktWartosc"),     F::character("Status", 1),      F::character("Nazwa_Sro", 100),
      F::character("Kod_Lokali", 5), F::character("Numer_KST", 1),   F::floating("WARTOSCAMO"),
      F::floating("ZmUmorzen0")};
}

// Used both to create the file and to describe it to the component; the two names must stay those
// that utworzTabeleDekretow selects.
std::vector<db::IndexDef> indeksyDekretow() {
  return {{"ISystemKod", "Kod_Lokali"}, {"ISystemKST", "Numer_KST"}};
}

void utworzTabeleDekretow(db::Table& pomoc, const std::string& folder, bool wgKst) {
  // The helper component is shared, so a table still open in it is closed before the folder and
  // name change.
  if (pomoc.active()) pomoc.close();
  pomoc.setFolder(folder);
  pomoc.setTableName("SrTr_Pom.dBF");
  // path() is asked only after the folder and name are set, so the new file is created where pomoc
  // will open it.
  db::createTable(pomoc.path(), polaDekretow(), indeksyDekretow());
  pomoc.setIndexDefs(indeksyDekretow());
  // The active index puts rows with the same key next to each other, which the grouping of the
  // printout depends on.
  pomoc.setIndexName(wgKst ? "ISystemKST" : "ISystemKod");
}

// Makes one pass over the register to index the assets, then one over the operations. WARTOSCAMO
// undoes the row's own change of value: a sale row with AktWartosc 0 and ZmWartosc -10 000 gives 0
// - (-10 000) = 10 000, while an instalment, with no change of value, gives its AktWartosc.
int zbierzDekrety(db::DataSet& amortyzacja, db::DataSet& ewidencja, core::Period miesiac,
                  db::Table& pomoc) {
  struct Srodek {
    std::string nazwa, lokalizacja, kst;
  };
  // Keyed by System_Sro; emplace keeps the first record should a number repeat.
  std::map<long long, Srodek> srodki;
  for (ewidencja.first(); !ewidencja.eof(); ewidencja.next())
    srodki.emplace(ewidencja.fieldByName("System_Sro").asInteger(),
                   Srodek{ewidencja.fieldByName("Nazwa_Sro").asString(),
                          ewidencja.fieldByName("Kod_Lokali").asString(),
                          core::left(ewidencja.fieldByName("Numer_KST").asString(), 1)});
  // The period is compared as text, so the stored month and year must have exactly the form these
  // two calls return.
  const std::string mc = miesiac.monthText(), rok = miesiac.yearText();
  int zapisane = 0;
  for (amortyzacja.first(); !amortyzacja.eof(); amortyzacja.next()) {
    // Opening rows ("Z") and corrections ("K") are passed over here.
    const std::string status = amortyzacja.fieldByName("Status").asString();
    if (amortyzacja.fieldByName("MiesiacSro").asString() != mc ||
        amortyzacja.fieldByName("RokSro").asString() != rok || (status != "A" && status != "S"))
      continue;
    const auto s = srodki.find(amortyzacja.fieldByName("System_Sro").asInteger());
    // An operation whose asset is not in the register is still written, with empty name, location
    // and group, so its amounts stay in the totals under an empty key.
    const Srodek srodek = s == srodki.end() ? Srodek{} : s->second;
    try {
      pomoc.append();
      pomoc.fieldByName("NrEwidency").setAsString(amortyzacja.fieldByName("NrEwidency").asString());
      pomoc.fieldByName("Rodzaj_Sro").setAsString(amortyzacja.fieldByName("Rodzaj_Sro").asString());
      pomoc.fieldByName("DataOperac").setAsDate(amortyzacja.fieldByName("DataOperac").asDate());
      pomoc.fieldByName("Stawka_Amo").setAsFloat(amortyzacja.fieldByName("Stawka_Amo").asFloat());
      pomoc.fieldByName("ZmUmorzen")
          .setAsCurrency(amortyzacja.fieldByName("ZmUmorzen").asCurrency());
      // Net value after the operation: AktWartosc 10 000 less AktUmorzen 2 500 gives 7 500.
      pomoc.fieldByName("AktWartosc")
          .setAsCurrency(amortyzacja.fieldByName("AktWartosc").asCurrency() -
                         amortyzacja.fieldByName("AktUmorzen").asCurrency());
      pomoc.fieldByName("Nazwa_Sro").setAsString(srodek.nazwa);
      pomoc.fieldByName("Kod_Lokali").setAsString(srodek.lokalizacja);
      pomoc.fieldByName("Numer_KST").setAsString(srodek.kst);
      // The initial value in force for the row, with the improvements made up to it (the
      // register keeps the value at acceptance); a sale row shows the value it takes out.
      pomoc.fieldByName("WARTOSCAMO")
          .setAsCurrency(amortyzacja.fieldByName("AktWartosc").asCurrency() -
                         amortyzacja.fieldByName("ZmWartosc").asCurrency());
      pomoc.fieldByName("ZmUmorzen0")
          .setAsCurrency(amortyzacja.fieldByName("ZmUmorzen0").asCurrency());
      pomoc.post();
      ++zapisane;
    } catch (const db::Error&) {
      // Drops the half-filled record before the error goes on, so the component is not left in the
      // middle of an append; rows posted earlier stay.
      if (pomoc.state() != db::DataSetState::Browse) pomoc.cancel();
      throw;
    }
  }
  return zapisane;
}

std::string tytulDekretow(core::Period miesiac) {
  return "Zestawienie dekretów amortyzacyjnych za miesiąc " + nazwaMiesiaca(2, miesiac);
}

// The print callbacks set here capture this, so the object must stay at its address and live until
// printing ends.
TWydrukSrodkiTrwale_AmortyzacjaMiesieczna::TWydrukSrodkiTrwale_AmortyzacjaMiesieczna(
    db::DataSet& dekrety, bool wgKst, const std::string& firma, const std::string& miasto,
    const std::string& tytul, const std::string& dataDruku) {
  rep::Report& r = QuickRep2;
  r.title = "Dekrety amortyzacyjne ŚT";
  r.page.orientation = rep::Orientation::Portrait;
  r.setDataSet(dekrety);
  naglowekWydrukuSrodkow(r, firma, miasto, tytul, dataDruku);
  const auto kolumna = [](const std::string& naglowek, const char* pole, double szerokosc) {
    rep::Column c;
    c.caption = naglowek;
    c.field = pole;
    c.width = szerokosc;
    return c;
  };
  // Builds an amount column: right-aligned, masked, added into the group and grand totals, with
  // the second half of its heading on a line below.
  const auto kwota = [&](const std::string& naglowek, const std::string& pod, const char* pole) {
    rep::Column c = kolumna(naglowek, pole, 74);
    c.mask = "### ### ##0.00";
    c.alignment = rep::Alignment::Right;
    c.summed = true;
    c.under = rep::CellLine{pod};
    // The lower line is there for its caption only; the empty text leaves it blank under the
    // amounts.
    c.under->text = [](rep::Rows&) { return std::string(); };
    return c;
  };
  rep::Column data = kolumna("Data operacji ", "DataOperac", 66);
  rep::Column rodzaj = kolumna("", "Rodzaj_Sro", 14);
  rep::Column stawka = kolumna(" Stawka [%] ", "Stawka_Amo", 56);
  rep::Column kolumnaNazwy = kolumna("Nazwa", "Nazwa_Sro", 144);
  kolumnaNazwy.fit = true;
  stawka.mask = "##0.00";
  stawka.alignment = rep::Alignment::Right;
  kolumny_ = std::make_unique<rep::ColumnPrintout>(
      r, std::vector<rep::Column>{data, rodzaj, stawka, kolumna("Nr ewidencyjny", "NrEwidency", 90),
                                  kolumnaNazwy, kwota("Wartość ", "początkowa ", "WARTOSCAMO"),
                                  kwota("Aktualna ", "wartość ", "AktWartosc"),
                                  kwota("Kwota ", "umorzenia k.u.p. ", "ZmUmorzen"),
                                  kwota("Kwota ", "umorzenia n.k.u.p. ", "ZmUmorzen0")});
  // Must be the field the active index sorts by, or one key would come up in several groups.
  const std::string pole = wgKst ? "NUMER_KST" : "KOD_LOKALI";
  rep::Band& grupa = kolumny_->addGroup(pole, "");
  // The group footer names the group of the rows printed last.
  const std::string nazwa = wgKst ? "Grupa KŚT  \"" : "Lokalizacja  \"";
  // The key is saved while its row is current, because the rows may already stand on the next
  // group when the footer is printed.
  kolumny_->detail().afterPrint = [this, pole](rep::Band& b) {
    ostatniKlucz_ = core::trimRight(b.report().rows()->text(pole));
  };
  rep::Label& opis =
      grupa.footer->addLabel("QRLabel7", 0, 2, "", kolumny_->style().sumCaption, 330);
  // Composed at print time, as no key is known while the constructor runs. Key "4" gives: Grupa
  // KŚT  "4".  Razem :
  opis.onPrint = [this, nazwa](rep::Printable&, rep::PrintState& s) {
    s.text = nazwa + ostatniKlucz_ + "\".  Razem : ";
  };
  kolumny_->addTotals("Razem : ");
  stopkaWydrukuSrodkow(r);
}

void drukujDekretyAmortyzacyjne(int miesiac, bool wgKst) {
  const StanProgramu& s = MKsiega();
  // Only the month comes from the caller; the year is that of the working period.
  const core::Period okres = core::Period::month(s.okresRoboczy.year(), miesiac);
  db::Table& pomoc = BazyKsiega->bBazaPomoc;
  db::Table& amortyzacja = BazySrodki->bSrTrAmortyzacja;
  db::Table& ewidencja = BazySrodki->bSrTrEwidencja;
  db::Table& konfig = BazyKsiega->bKonfig;
  // The auxiliary component is left closed and without the work table's indexes.
  struct Zamknij {
    db::Table& t;
    // Runs on every way out of the function. The guard object is declared before wydruk, so the
    // report is destroyed before its table is closed. Exceptions stop here because one leaving a
    // destructor would end the program.
    ~Zamknij() {
      try {
        if (t.active()) t.close();
        t.setIndexName("");
        t.setIndexDefs({});
      } catch (const std::exception&) {
        // Sound fallback: closing the helper table after its use; nothing of it is kept.
      }
    }
  } zamknijPomoc{pomoc};
  try {
    utworzTabeleDekretow(pomoc, konfig.folder(), wgKst);
    pomoc.open();
  } catch (const std::exception&) {
    ui::info("Błąd przygotowania bazy:  SRTR_POM.DBF");
    return;
  }
  {
    // The inner block ends this guard's life before the register's index is changed below.
    ui::TableGuard rejestr;
    if (rejestr.open(ewidencja, "Baza danych:  " + ui::tableFileName(ewidencja) +
                                    " jest niedostępna!    Powtórz za chwilę  ...")) {
      try {
        zbierzDekrety(amortyzacja, ewidencja, okres, pomoc);
      } catch (const std::exception& e) {
        ui::showFailure(e, "Baza danych:  " + ui::tableFileName(ewidencja) +
                               " jest niedostępna!    Powtórz za chwilę  ...");
      }
    }
  }
  // Sets the order of the shared register for later users; the printout is unaffected, its asset
  // data being already copied into the work table.
  ewidencja.setIndexName("IDataPrzy");
  ui::TableGuard tabele;
  if (!tabele.open(konfig,
                   "Baza  danych  (z konfiguracją Systemu)  jest  niedostępna!    "
                   "Powtórz  operację  za  chwilę  ..."))
    return;
  const std::string blad = "Błąd w przygotowaniu wydruku \"Dekrety amortyzacyjne ŚT\"!";
  // Declared outside the try so that the report built inside it is still alive for printing.
  std::unique_ptr<TWydrukSrodkiTrwale_AmortyzacjaMiesieczna> wydruk;
  try {
    konfig.first();
    wydruk = std::make_unique<TWydrukSrodkiTrwale_AmortyzacjaMiesieczna>(
        pomoc, wgKst, konfig.fieldByName("FIRMADRUK").asString(),
        konfig.fieldByName("MIASTODRUK").asString(), tytulDekretow(okres),
        s.dataPodpowiadana.toString());
  } catch (const std::exception& e) {
    ui::showFailure(e, blad);
    return;
  }
  drukujWgUstawien(wydruk->QuickRep2, blad);
}
