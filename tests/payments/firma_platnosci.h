/*
 * Builds a company in a temporary folder and points the program's global state at it, then offers
 * functions that fill its tables with fixed rows. A FirmaPlatnosci object has to be alive before a
 * filler is called, because the fillers reach their tables through the global modules that its
 * constructor creates. The fillers open their table through otworz and add rows only to an empty
 * one. They don't call one another: the rows agree only through repeated literals, such as
 * counterparty numbers 1 and 2 and the invoice numbers, so a change in one filler may need the
 * same change in another.
 */
#pragma once
// The sample company of the settlement tests and screenshots: a single-company program folder
// with KONFIG.DBF for March 2012, the nine data modules over it, the company marked open; with
// a few counterparties, open items and cash and bank documents put in by the fillers.
#include <filesystem>
#include <string>

#include "data/GBazy.h"
#include "data/GBazyFak.h"
#include "data/GBazyPla.h"
#include "data/moduly.h"
#include "data/otwarcie.h"
#include "data/stan.h"
#include "data/tworzenie_ksiegowosc.h"
#include "fixtures/temp_folder.h"
#include "platform/core/currency.h"
#include "platform/dbase/table.h"

namespace platnosci_test {

inline core::Currency zl(const char* tekst) {
  return core::Currency::parse(tekst);
}

struct FirmaPlatnosci {
  // Declared first and so destroyed last: the destructor body has already released the modules
  // working on this folder when the member goes.
  fixtures::TempFolder katalog{"platnosci"};
  std::string program;
  // Member initializers run before the constructor body, so this keeps the folder that was set
  // before ustawKatalogProgramu replaces it.
  std::string poprzedniKatalog = katalogProgramu();

  FirmaPlatnosci() {
    program = katalog.subfolder("program") + "/";
    ustawKatalogProgramu(program);
    zwolnijModulyDanych();
    MKsiega() = StanProgramu{};
    // Has to come after the reset above, which overwrites the whole state. The fillers date their
    // rows in this same month.
    MKsiega().okresRoboczy = core::Period::month(2012, 3);
    MKsiega().dataPodpowiadana = core::Date::fromYmd(2012, 3, 15);
    {
      db::Table konfig("bKonfig");
      konfig.setFolder(program);
      konfig.setTableName("KONFIG.dBF");
      utworzKonfig(konfig, true);
      konfig.open();
      konfig.edit();
      // The counter holds the number the next voucher takes. dodajDokumenty stores KP 16 and KW 4,
      // so 17 and 5 carry on from them without a gap or a duplicate.
      konfig.fieldByName("KPDOKUMENT").setAsInteger(17);
      konfig.fieldByName("KPOPISNR").setAsString("/KP/2012");
      konfig.fieldByName("KWDOKUMENT").setAsInteger(5);
      konfig.fieldByName("KWOPISNR").setAsString("/KW/2012");
      konfig.fieldByName("NADOKKPKW1").setAsString("Przedsiębiorstwo Handlowe");
      konfig.fieldByName("NADOKKPKW2").setAsString("\"TOLMAR\" Sp. z o.o.");
      konfig.fieldByName("NADOKKPKW3").setAsString("ul. Długa 12");
      konfig.fieldByName("NADOKKPKW4").setAsString("33-100 Tarnów");
      konfig.fieldByName("FIRMADRUK").setAsString("Przedsiębiorstwo Handlowe TOLMAR");
      konfig.fieldByName("MIASTODRUK").setAsString("Tarnów");
      konfig.post();
      konfig.close();
    }
    // Comes after the block above, so KONFIG is already filled and closed when the modules are
    // created.
    utworzModulyDanych();
    MKsiega().czyFirmaOtwarta = true;
  }
  ~FirmaPlatnosci() {
    zwolnijModulyDanych();
    MKsiega() = StanProgramu{};
    ustawKatalogProgramu(poprzedniKatalog);
  }
  // A copy would run the destructor a second time and release the global modules while the first
  // object is still in use.
  FirmaPlatnosci(const FirmaPlatnosci&) = delete;
  FirmaPlatnosci& operator=(const FirmaPlatnosci&) = delete;
};

// Leaves a table alone when it is already open in the wanted mode, keeping its current row.
// Otherwise it closes the table first and sets the mode before reopening: a table held exclusively
// and asked for with the default false ends up open and shared.
inline void otworz(db::Table& t, bool wylacznie = false) {
  if (t.active() && t.exclusive() == wylacznie) return;
  t.close();
  t.setExclusive(wylacznie);
  t.open();
}

// Two counterparties (numbers 1 and 2) in KONTRAH.
inline void dodajKontrahentow() {
  db::Table& k = BazyKsiega->bKontrahent;
  otworz(k);
  // A repeated call adds no duplicates, but it also returns before first(), so the current row is
  // then whatever it was.
  if (!k.isEmpty()) return;
  const char* dane[][6] = {
      {"1", "ZAKMET", "Łódzkie Zakłady Metalowe", "Spółka z o.o.", "ul. Piotrkowska 100", "90-001"},
      {"2", "REMONT", "Zakład Usług Remontowych", "Jan Kowalski", "ul. Floriańska 3", "30-001"}};
  for (auto* d : dane) {
    k.append();
    k.fieldByName("NRKONTRAH").setAsString(d[0]);
    k.fieldByName("NAZWA0").setAsString(d[1]);
    k.fieldByName("NAZWA1").setAsString(d[2]);
    k.fieldByName("NAZWA2").setAsString(d[3]);
    k.fieldByName("ADRES1").setAsString(d[4]);
    k.fieldByName("KODPOCZ").setAsString(d[5]);
    // The comparison goes through std::string because == on two const char* would compare
    // addresses. Any number other than "1" gets the Kraków values, so a third counterparty needs
    // more than a new line in dane.
    k.fieldByName("ADRES2").setAsString(std::string(d[0]) == "1" ? "Łódź" : "Kraków");
    k.fieldByName("NRNIP").setAsString(std::string(d[0]) == "1" ? "725-000-11-22" : "676-1-2-3");
    k.post();
  }
  k.first();
}

struct Pozycja {
  long long systemNr;
  int kontrahent;
  // "S" sends the open amount to KWOTA_WN, anything else sends it to KWOTA_MA.
  const char* strona;
  const char* numer;
  const char* kwota;
  const char* otwarta;  // the open amount now
  int dzien;            // issue day in March 2012
};

// Open items of the two counterparties; the table is left open (shared) on its first row.
inline void dodajRozrachunki() {
  db::Table& r = BazyFaktura->bRozrachunki;
  otworz(r);
  if (!r.isEmpty()) return;
  // Item 17 is the settled one: its amount is 80 and 0 is open, which matches the KP for 80 that
  // dodajDokumenty stores for FV 2/2012.
  const Pozycja pozycje[] = {{11, 1, "S", "FV 7/2012", "1000", "1000", 3},
                             {12, 1, "S", "FV 9/2012", "500", "500", 5},
                             {13, 1, "S", "FV 12/2012", "200,50", "200,50", 8},
                             {14, 1, "Z", "FZ 3/03/2012", "250", "250", 2},
                             {15, 2, "Z", "FZ 44/2012", "100", "100", 12},
                             {16, 2, "Z", "FZ 45/2012", "30", "30", 14},
                             {17, 2, "S", "FV 2/2012", "80", "0", 1}};
  for (const Pozycja& p : pozycje) {
    r.append();
    r.fieldByName("SYSTEM_NR").setAsInteger(p.systemNr);
    r.fieldByName("NRKONTRAH").setAsInteger(p.kontrahent);
    r.fieldByName("REJESTR_SZ").setAsString(p.strona);
    r.fieldByName("NR_FAKTURY").setAsString(p.numer);
    r.fieldByName("NAZWA0").setAsString(p.kontrahent == 1 ? "ZAKMET" : "REMONT");
    r.fieldByName("KONTRAHENT")
        .setAsString(p.kontrahent == 1 ? "Łódzkie Zakłady Metalowe Spółka z o.o."
                                       : "Zakład Usług Remontowych Jan Kowalski");
    r.fieldByName("ADRES").setAsString(p.kontrahent == 1 ? "90-001 Łódź ul. Piotrkowska 100"
                                                         : "30-001 Kraków ul. Floriańska 3");
    r.fieldByName("ZDARZENIE")
        .setAsString(std::string(p.strona) == "S" ? "Sprzedaż towarów" : "Zakup materiałów");
    r.fieldByName("WYSTAWIONO").setAsDate(core::Date::fromYmd(2012, 3, p.dzien));
    // Due 14 days after issue, within the same month: the latest item, day 14, falls due on the
    // 28th. An issue day above 17 would give a day past 31 March.
    r.fieldByName("PLATNOSC").setAsDate(core::Date::fromYmd(2012, 3, p.dzien + 14));
    r.fieldByName("PLATNOSC_T").setAsString("P");
    r.fieldByName("PLATNOSC_K").setAsCurrency(zl(p.kwota));
    r.fieldByName(std::string(p.strona) == "S" ? "KWOTA_WN" : "KWOTA_MA")
        .setAsCurrency(zl(p.otwarta));
    r.fieldByName("ZNAKWYBORU").setAsString("N");
    r.post();
  }
  r.first();
}

// A KP and a KW (cash) and a bank receipt of account code "PKO"; bKasa left open.
inline void dodajDokumenty() {
  db::Table& k = BazyPlatnosci->bKasa;
  otworz(k);
  if (!k.isEmpty()) return;
  struct D {
    const char* sz;
    int numer;
    const char* opis;
    const char* typ;
    int dzien;
    const char* tytul;
    const char* kwota;
  } dokumenty[] = {{"S", 16, "/KP/2012", "", 6, "FV 2/2012 z dn.01-03-2012", "80"},
                   {"Z", 4, "/KW/2012", "", 7, "Zaliczka na zakup paliwa", "150"},
                   {"S", 3, "/", "PKO", 9, "Wpłata za FV 1/2012", "1230"}};
  for (const D& d : dokumenty) {
    k.append();
    k.fieldByName("REJESTR_SZ").setAsString(d.sz);
    k.fieldByName("NRDOKUMENT").setAsInteger(d.numer);
    k.fieldByName("OPISNUMERU").setAsString(d.opis);
    k.fieldByName("TYP_DOWODU").setAsString(d.typ);
    // The three documents belong to counterparty 2, and the name and address below repeat its card
    // from dodajKontrahentow.
    k.fieldByName("NRKONTRAH").setAsInteger(2);
    k.fieldByName("NAZWA1").setAsString("Zakład Usług Remontowych");
    k.fieldByName("NAZWA2").setAsString("Jan Kowalski");
    k.fieldByName("ADRES1").setAsString("ul. Floriańska 3");
    k.fieldByName("KODPOCZ").setAsString("30-001");
    k.fieldByName("ADRES2").setAsString("Kraków");
    k.fieldByName("WYSTAWIONO").setAsDate(core::Date::fromYmd(2012, 3, d.dzien));
    k.fieldByName("PLATNOSC").setAsDate(core::Date::fromYmd(2012, 3, d.dzien));
    k.fieldByName("ZDARZENIE1").setAsString(d.tytul);
    k.fieldByName("ZAPLATA1").setAsCurrency(zl(d.kwota));
    // ZAPLATA0 is the total of the payment lines; with a single line it equals ZAPLATA1.
    k.fieldByName("ZAPLATA0").setAsCurrency(zl(d.kwota));
    k.post();
  }
  k.first();
}

}  // namespace platnosci_test
