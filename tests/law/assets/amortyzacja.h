#pragma once
// The depreciation of a fixed asset as the PIT act gives it (art. 22a-22o, in force 2014-2016),
// month by month, written from the act and the rows of docs/law/AMORTYZACJA.md apart from the
// program. Amounts are whole grosze, rates hundredths of a per cent, months numbered
// year * 12 + month - 1.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace law::amortyzacja {

using Grosze = std::int64_t;

struct Dzien {
  int rok = 0, miesiac = 0, dzien = 0;
  int numerMiesiaca() const { return rok * 12 + miesiac - 1; }
  auto operator<=>(const Dzien&) const = default;
};

// An improvement (art. 22g ust. 17): the value rises by `kwota` on the day `data`.
struct Ulepszenie {
  Dzien data;
  Grosze kwota = 0;
};

struct Srodek {
  std::string kst;     // the symbol of the classification (KŚT): "741" a passenger car
  Grosze wartosc = 0;  // the initial value
  char metoda = 'L';   // L linear, D degressive, J one-off, A / B 30 % in the first year
  int stawka = 0;      // the asset's yearly rate
  int stawkaKst = 0;   // the rate of its group in the act's list of rates
  Dzien przyjecie;     // entry into the register
  std::vector<Ulepszenie> ulepszenia;
  std::optional<Dzien> zbycie;  // sale or liquidation
};

// The write-offs by month, or the refusal of the method the act does not allow the asset.
struct Odpisy {
  std::map<int, Grosze> miesiace;
  std::optional<std::string> odmowa;  // the article that refuses the method
};

// Art. 22d ust. 1: an asset of an initial value up to 3 500 zł may be written off at once,
// whatever its group.
bool art22d_ust1_niskocenny(Grosze wartosc);
// Art. 22k ust. 7: the one-off write-off is for fixed assets of groups 3-8 of the KŚT except
// passenger cars.
bool art22k_ust7_jednorazowaDozwolona(const std::string& kst);
// Art. 22k ust. 1: the degressive method is for machines and devices of groups 3-6 and 8 and
// for means of transport (group 7) except passenger cars.
bool art22k_ust1_degresywnaDozwolona(const std::string& kst);
// Art. 22h ust. 1 pkt 1: the write-offs start in the month after the month of entry.
int art22h_ust1_pkt1_pierwszyMiesiac(Dzien przyjecie);
// Art. 22h ust. 1 pkt 1: they end with the month of the sale or liquidation (its month still
// has its write-off) or when they equal the value.
bool art22h_ust1_pkt1_poZbyciu(int miesiac, const std::optional<Dzien>& zbycie);
// Art. 22g ust. 17: an improvement raises the initial value; the write-offs on the raised value
// start in the month after the improvement's month.
int art22g_ust17_miesiacSkutku(const Ulepszenie& u);
// Art. 22i ust. 1: the yearly write-off of the linear method, rounded to the grosz.
Grosze art22i_ust1_roczny(Grosze wartosc, int stawka);
// Art. 22k ust. 7 and 8: the one-off write-offs of a year may not pass 50 000 euro at the average
// rate of the first working day of October of the year before, rounded to 1 000 zł; none for a
// year whose rate is not written here.
std::optional<Grosze> art22k_ust7_limit(int rok);
// The first-year 30 % (art. 22k ust. 4-6) ended with 2006: an asset accepted later has no such
// write-off in the act.
bool art22k_ust4_metoda30WUstawie(const Srodek& s);

Odpisy odpisy(const Srodek& s);

// Half away from zero to a whole grosz of num / den (both positive or num zero).
Grosze zaokraglij(std::int64_t num, std::int64_t den);

}  // namespace law::amortyzacja
