#pragma once
// Which documents of the month tables belong to a VAT period, the one rule of the VAT-7 and
// VAT-27 fetches, the VAT-UE summary, the registers, the monthly information, the sales
// structure and the document browse. A document's VAT falls in its own month ("A", or blank in
// rows written elsewhere) or in the next month ("N"), whatever its register kind. No Qt.
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/date.h"
#include "platform/core/period.h"
#include "platform/dbase/table.h"

// The dates of a document that decide where it goes: its issue date and, for a sale, the date
// of the supply (empty when the document gives none) and of an advance received (empty when
// none). A correction has its own period.
struct DatyObowiazku {
  core::Date wystawiono, sprzedano;
  bool zakup = false;
  bool korekta = false;
  bool wdt = false;  // an intra-EU supply
  core::Date zaliczka{};
};

// Where a document goes: the date of its ledger entry (its month table) and the date whose
// month its VAT falls in.
struct OkresDokumentu {
  core::Date ksiega, vat;
};

// The one rule of the tax point. A sale's VAT falls due with the supply (art. 19a ust. 1 of the
// VAT act; the invoice is issued up to the 15th of the next month, art. 106i ust. 1) and its
// revenue on the day of the supply, not later than the invoice's issue (art. 14 ust. 1c of the
// PIT act): the ledger takes the earlier date, the VAT the supply's. A purchase goes by its
// issue date, and so does a correction, settled in its own period (art. 29a ust. 13); so does a
// sale without a supply date. An intra-EU supply invoiced after it is taxed with the invoice, at
// the latest on the 15th of the month after the supply (art. 20 ust. 1 of the VAT act). An
// advance received before the supply is taxed with its receipt (art. 19a ust. 8), its revenue
// not later (art. 14 ust. 1c of the PIT act): the advance takes the supply's place on an invoice
// issued before the supply (without a supply date, or with a later one) when it precedes the
// supply; a final invoice issued after the supply goes by the supply.
OkresDokumentu okresDokumentu(const DatyObowiazku& d);

// The VAT period mark (Rejestr_TN) of a document whose VAT falls in the month of `vat`, kept in
// the month table of `miesiac`: "A" the same month, "N" the next; empty when the VAT falls in
// another month, which a month table cannot tell (a document without a date: "A").
std::string rejestrTNWMiesiacu(core::Date vat, core::Period miesiac);

// The rows a month table gives to a period: the month before the period gives its carried
// rows, the months of the period before its last all rows, the last month its own rows.
enum class WierszeOkresuVat { Przeniesione, Wszystkie, Wlasne };

// True when a row with the VAT period `rejestrTN` is one of `wiersze`.
bool wOkresieVat(WierszeOkresuVat wiersze, const std::string& rejestrTN);
// The document's VAT falls in the next month.
bool okresNastepny(const std::string& rejestrTN);
// The same choice as a condition of the filter language on Rejestr_TN, for a filter or the
// WHERE line of a query over a month table ("" for every row).
std::string warunekOkresuVat(WierszeOkresuVat wiersze);

struct MiesiacOkresuVat {
  int miesiac = 0;   // 1..12; the carried month of a period from January is 12
  std::string plik;  // the month table's file name
  WierszeOkresuVat wiersze = WierszeOkresuVat::Wszystkie;
};

// The month tables of the period of months `pierwszy`..`ostatni` of `rok`, in reading order:
// the month before (the year before's December for January; left out for the first year a
// period can have), then each month of the period. A month outside 1..12 or a year outside
// 1..9999 throws std::out_of_range.
std::vector<MiesiacOkresuVat> miesiaceOkresuVat(int rok, int pierwszy, int ostatni);
// The same of the months of a settlement period (a month or a quarter); the empty period throws
// std::out_of_range.
std::vector<MiesiacOkresuVat> miesiaceOkresuVat(core::Period okres);

// How one month table of a period was read.
enum class OdczytMiesiacaVat { Przeczytany, BrakPliku, Blad };

// What a walk over a period's month tables does with them.
struct CzytanieOkresuVat {
  // Given each table once it is open (to find its fields once): what is done with each of its
  // rows that belongs to the period.
  std::function<std::function<void()>(db::Table&)> wiersze;
  // Before a month of the period itself (not the month before it) is read: its number.
  std::function<void(int miesiac)> czytanyMiesiac;
  // After each table: how it was read.
  std::function<void(const MiesiacOkresuVat&, OdczytMiesiacaVat)> odczytany;
  // A table that failed to open or while it was read: the failure, so that its message names
  // the cause (given before `odczytany` hears Blad).
  std::function<void(const MiesiacOkresuVat&, const std::exception&)> blad;
};

// A component of its own for a walk over the month tables of a company folder, for the routines
// that are given the table they read the months through (its folder is the company's).
class TabelaMiesiecy : public db::Table {
 public:
  explicit TabelaMiesiecy(const std::string& folderFirmy) : db::Table("bBazaPomoc") {
    setFolder(folderFirmy);
  }
};

// Reads the month tables of the period `pierwszy`..`ostatni` of `rok` (miesiaceOkresuVat) from
// `folder` through `tabela`: each one opened shared without an index, read from its first row
// and closed. A missing file is passed over; a table that fails to open or while it is read
// keeps what its rows gave before the failure, and the next table is read.
void czytajOkresVat(db::Table& tabela, const std::string& folder, int rok, int pierwszy,
                    int ostatni, const CzytanieOkresuVat& czytanie);
// The same of the months of a settlement period (a month or a quarter).
void czytajOkresVat(db::Table& tabela, const std::string& folder, core::Period okres,
                    const CzytanieOkresuVat& czytanie);
