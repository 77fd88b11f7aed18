#pragma once
// The VAT margin register: the filter of one goods item's documents and the margin of a sale.
#include <array>
#include <string>
#include <vector>

#include "platform/core/currency.h"
#include "platform/core/period.h"

// The filter of MARZAREJ on one goods item; the symbol goes in as a quoted literal, so a
// quote typed in it cannot change the condition.
std::string filtrTowaruMarzy(const std::string& symbol);

// The margin of one document. Slots in the order 22, 7, 12, 2, 0K; the 0K slot has no VAT.
struct MarzaDokumentu {
  std::array<core::Currency, 5> netto{};
  std::array<core::Currency, 4> podatek{};
  core::Currency niePodlega;  // Kwota_NBR
};

// A purchase: its whole gross amount is outside VAT. A sale: the item's purchases
// (`zakupy`) are outside VAT up to the sale amount; the margin above them holds VAT at
// `stawka` percent and goes into the first slot whose label equals `symbol` (none: nothing).
MarzaDokumentu obliczMarze(bool sprzedaz, core::Currency kwotaMarza, core::Currency zakupy,
                           double stawka, const std::string& symbol,
                           const std::array<std::string, 5>& etykietySlotow);

namespace db {
class DataSet;
class Table;
}  // namespace db

// The picker's filters: unsettled items only or all, and of these the ones the name filter
// marked.
std::string filtrTowarowMarzy(bool tylkoNierozliczone, bool tylkoZaznaczone);

// A new item's symbol is refused when it is blank or equals, both sides trimmed, the symbol
// of any stored item.
bool symbolTowaruMarzyWolny(db::DataSet& towary, const std::string& symbol);

// Whether MARZAREJ holds a document of the item (stored symbols compared exactly).
bool towarMaDokumentyMarzy(db::DataSet& rejestr, const std::string& symbol);

// The name filter's marks: "?" on every visible item whose name holds `tekst`
// (zawieraTekst), a blank on the others.
void zaznaczTowaryMarzy(db::Table& towary, const std::string& tekst);

// The VAT rates a margin sale may be settled at in the working period: the symbols of the
// slots in use in the order 22, 7, 12, 2, 0K with their percentages, and the labels of the
// five slots and of the column outside VAT.
struct StawkiMarzy {
  std::vector<std::string> symbole;
  std::vector<double> stawki;
  std::array<std::string, 5> etykiety;
  std::string etykietaNiePodlega;
};
StawkiMarzy stawkiMarzy(db::DataSet& bKonfig, core::Period okresRoboczy);

// Sets the computed amounts of the current MARZAREJ row (in insert or edit): a purchase gets
// its gross amount outside VAT; a sale is computed against `zakupy` at VATSTAWKA into the
// slot labelled VATSYMBOL.
void policzMarzeWiersza(db::DataSet& rejestr, core::Currency zakupy,
                        const std::array<std::string, 5>& etykiety);

// The shown margin documents written into the working month's table (trade purchases as a
// purchase or an expense, sales with their net margin and VAT) and the year row (bRok on the
// working month) raised by their ledger columns (kKolumnyRokuMarzy of the year-row rule). Documents
// marked "_" and those the month table already holds (by System_Nr) are skipped. Each document is
// one unit of work with its share of the year row: one that cannot be written whole (its month row
// or the year row) is left out of both and the walk goes on. The tables may be open shared: the
// year row is locked for each document (bounded wait) before the month is searched for it. Returns
// the documents written; `bledy` gets the failures' texts.
int przeniesDokumentyMarzy(db::DataSet& rejestr, db::Table& bMiesiac, db::Table& bRok,
                           std::vector<std::string>* bledy = nullptr);
