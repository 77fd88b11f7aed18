#pragma once
// Which documents of the month tables belong to a VAT period, the one rule of the VAT-7 and
// VAT-27 fetches, the VAT-UE summary, the registers and the monthly information. A document's
// VAT falls in its own month ("A", or blank in rows written elsewhere) or in the next month
// ("N"), whatever its register kind. No Qt.
#include <string>
#include <vector>

// The rows a month table gives to a period: the month before the period gives its carried
// rows, the months of the period before its last all rows, the last month its own rows.
enum class WierszeOkresuVat { Przeniesione, Wszystkie, Wlasne };

// True when a row with the VAT period `rejestrTN` is one of `wiersze`.
bool wOkresieVat(WierszeOkresuVat wiersze, const std::string& rejestrTN);
// The document's VAT falls in the next month.
bool okresNastepny(const std::string& rejestrTN);

struct MiesiacOkresuVat {
  int miesiac = 0;   // 1..12; the carried month of a period from January is 12
  std::string plik;  // the month table's file name
  WierszeOkresuVat wiersze = WierszeOkresuVat::Wszystkie;
};

// The month tables of the period of months `pierwszy`..`ostatni` of `rok`, in reading order:
// the month before (the year before's December for January; left out when the year is not a
// number), then each month of the period. A month outside 1..12 throws std::out_of_range.
std::vector<MiesiacOkresuVat> miesiaceOkresuVat(const std::string& rok, int pierwszy, int ostatni);
