#pragma once
// Which documents of the month tables belong to a VAT period, the one rule of the VAT-7 and
// VAT-27 fetches, the VAT-UE summary, the registers, the monthly information, the sales
// structure and the document browse. A document's VAT falls in its own month ("A", or blank in
// rows written elsewhere) or in the next month ("N"), whatever its register kind. No Qt.
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "platform/dbase/table.h"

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
// the month before (the year before's December for January; left out when the year is not a
// number), then each month of the period. A month outside 1..12 throws std::out_of_range.
std::vector<MiesiacOkresuVat> miesiaceOkresuVat(const std::string& rok, int pierwszy, int ostatni);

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

// Reads the month tables of the period `pierwszy`..`ostatni` of `rok` (miesiaceOkresuVat) from
// `folder` through `tabela`: each one opened shared without an index, read from its first row
// and closed. A missing file is passed over; a table that fails to open or while it is read
// keeps what its rows gave before the failure, and the next table is read.
void czytajOkresVat(db::Table& tabela, const std::string& folder, const std::string& rok,
                    int pierwszy, int ostatni, const CzytanieOkresuVat& czytanie);
