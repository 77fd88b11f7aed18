#pragma once
// Registering an invoice, given as the value its form built, into the tables it is given: one
// sales row in the working month's table, its amounts added to the month's row of the year
// table, its open item, its copy in the year's archive, the two counters of KONFIG raised, and
// the working invoice emptied in place: one unit of work, all of it written or none, also when
// the program is killed on the way.
#include <optional>
#include <string>

#include "data/okres_vat.h"
#include "invoicing/faktura_tabele.h"
#include "platform/core/currency.h"
#include "platform/core/date.h"
#include "platform/dbase/table.h"

namespace db {
class DataSet;
}

// --- The mapping, without tables ---

// The factor from the invoice's currency to złoty: KursWaluty / DzieWaluty to four decimals
// (a tie to the even digit) for a three-letter currency, 1 otherwise.
struct CzynnikWaluty {
  bool waluta = false;   // the symbol has three characters
  bool poprawny = true;  // false: a currency invoice without rate or divisor
  core::Currency czynnik = core::Currency::fromUnits(1);
};
// `kurs` empty (std::nullopt) when the rate field is blank.
CzynnikWaluty czynnikWaluty(const std::string& symbol, std::optional<core::Currency> kurs,
                            long long dzielnik);
// An amount times the factor, kept to four decimals with ties to even.
core::Currency przeliczNaZlote(core::Currency kwota, core::Currency czynnik);
// The factor of an invoice header (SymbWaluty, KursWaluty, DzieWaluty), as the posting takes
// it.
CzynnikWaluty czynnikWalutyFaktury(db::DataSet& naglowek);
CzynnikWaluty czynnikWalutyFaktury(const WierszFaktury& naglowek);
// The factor every conversion of a registered invoice uses: a currency invoice without a
// usable rate counts at 1.
core::Currency czynnikFaktury(db::DataSet& naglowek);
core::Currency czynnikFaktury(const WierszFaktury& naglowek);
// A header amount in złoty, converted as the month row holds it.
core::Currency kwotaWZlotych(db::DataSet& naglowek, const char* pole);
// The currency of an invoice's amounts: its three-letter symbol, or "zł".
std::string walutaFaktury(db::DataSet& naglowek);
// The month-table rate column of a slot rate: 0 Kwota_N22/V22 (r >= 22), 1 Kwota_N7/V7
// (7 <= r < 22), 2 Kwota_N12/V12 (3 <= r < 7), 3 Kwota_N2/V2 (0 < r < 3), -1 none.
int kolumnaStawki(core::Currency stawka);
// Writes an invoice header's rate-slot amounts, converted by `czynnik`, into the rate columns
// of a month row in edit state, with the 0 % K, 0 % E, exempt and outside-VAT amounts.
void zapiszKwotyStawekWMiesiacu(db::DataSet& mies, const WierszFaktury& nag,
                                core::Currency czynnik);
// The register kind of an invoice: the intra-EU register "D" when the buyer's country (KodKraju
// of the header) is another EU state, no amount is at a rate, it holds an amount at 0 % (an
// intra-EU supply, art. 13 ust. 1, art. 42 of the VAT act) or not taxed in the country (a
// service of art. 28b ust. 1, listed in the VAT-UE, art. 100 ust. 1 pkt 4), and the header
// names the buyer's VAT number (art. 42 ust. 1 pkt 1, art. 28b with art. 97); otherwise a
// domestic sale "S".
std::string rodzajSprzedazyFaktury(const WierszFaktury& naglowek);
// Where the invoice goes by the rule of the tax point (okresDokumentu): its ledger date and the
// date of its VAT, a correction by its issue date, goods of an intra-EU supply by the invoice
// (art. 20 ust. 1), an advance by the form's "Data zaliczki" (art. 19a ust. 8).
OkresDokumentu okresFaktury(const WierszFaktury& naglowek);
// The invoice number as the month row, the open item and the file names write it.
std::string numerFaktury(long long numer, const std::string& opisNumeru);

// --- The registration ---

// What the user chose for the registration.
struct UstawieniaRejestracji {
  bool rozrachunek = true;    // open item wanted
  bool ksiega = true;         // revenue ledger wanted
  core::Period okresRoboczy;  // the working month
};

// The tables of a registration. KONFIG is open (its counters are raised in the unit); DOKUMENT
// gives the kind's letter when open; the card file is read (opened for it when closed) for the
// open item's short name and, on the cash method, whether the buyer pays VAT. The month, year,
// archive, open-item and cash-method tables are closed and pointed at the working period: the
// registration opens them shared. The working invoice's tables, when given, are emptied in
// place in the same unit (their rows locked with the others); without them the invoice is
// posted from its value alone.
struct TabeleRejestracji {
  db::Table& bMiesiac;
  db::Table& bRok;
  db::Table& bFakNagArch;
  db::Table& bFakPozArch;
  db::Table& bRozrachunki;
  db::Table& bMetodaKasowa;
  db::Table& bKonfig;
  db::Table& bDokument;
  db::Table& bKontrahent;
  db::Table* bFakNaglowek = nullptr;
  db::Table* bFakPozycje = nullptr;
};

struct WynikRejestracji {
  bool zarejestrowano = false;
  // The message for the user when nothing was registered (or the working invoice could
  // not be emptied afterwards).
  std::string komunikat;
  long long systemNr = 0;
};

// Why the invoice cannot be registered as it stands ("" when it can): a currency invoice
// without rate or divisor, a fifth VAT rate, no seller in the invoice header lines of KONFIG,
// 0 % to a buyer of another EU state without his VAT number (art. 42 ust. 1 pkt 1), a margin
// invoice with an amount at a rate told by its kind's text.
std::string przeszkodaRejestracji(const Faktura& faktura, db::Table& konfig);

// A margin invoice: its kind's text begins "FAKTURA VAT MARŻA", or the kind has the letter "V"
// in DOKUMENT (read when open).
bool fakturaMarzy(const WierszFaktury& naglowek, db::Table* bDokument);
// A margin invoice with an amount at a rate would book its whole price as a taxed sale, while the
// tax is the margin's (art. 120 ust. 4), which needs the purchase price the invoice does not hold:
// it is refused and registered through the margin register. One wholly outside the rates (its
// price "NIE") is the record of the price and stays out of the declaration's boxes.
bool fakturaMarzyZeStawka(const WierszFaktury& naglowek, db::Table* bDokument);
inline const std::string kKomunikatFakturaMarzy =
    "Faktura VAT marża ze stawką podatku nie zostanie zarejestrowana z fakturowania: podatek od "
    "sprzedaży towarów używanych liczy się od marży (art. 120 ust. 4 ustawy o VAT), a faktura nie "
    "zna ceny ich zakupu, więc cała cena byłaby sprzedażą opodatkowaną.\nZarejestruj sprzedaż w  "
    "Księga przychodów → \"Rejestr Vat marża dla towarów handlowych\" → \"Rejestracja  i  "
    "rozliczenie towarów wg marży\", a potem przenieś ją do księgi poleceniem \"Przeglądanie, "
    "przeniesienie i wydruk "
    "sprzedaży\".";

// Whether KONFIG's invoice header lines NAFAKTURA1..6 name the seller (one of them not blank).
bool maSprzedawce(db::Table& konfig);
inline const std::string kKomunikatBrakSprzedawcy =
    "Faktura nie ma sprzedawcy: nagłówek faktury (nazwa, adres, NIP) jest pusty.\n"
    "Wpisz go w  Faktura → \"Konfiguracja wystawiania faktur\", a potem zarejestruj fakturę.";

// Registers the invoice as one unit of work into the tables `t`: the year's month row, KONFIG's
// row and the working invoice's rows are locked for the unit (waiting, bounded, for another
// workstation's posting), the counters raised, the rows written and the working invoice
// emptied in place. On any failure, and after a kill at the next opening of the company, none
// of it stays, and the message says which table could not be had. A system number the header
// already carries is used again, and an invoice already in the archive under it is refused.
WynikRejestracji zarejestrujFakture(const Faktura& faktura, const UstawieniaRejestracji& ustawienia,
                                    const TabeleRejestracji& t);

// The registration as the user is told of it when it was undone ("rejestracja faktury numer
// ...").
std::string opisRejestracjiFaktury(const std::string& numer);

// Takes the counter's current value for use and leaves it raised by one in KONFIG, under the
// record's lock held only for the increment.
long long pobierzNumer(db::Table& konfig, const std::string& pole);
