#pragma once
// A car in the business as the PIT act and the regulation on the per-kilometre rates give it
// (in force 2014-2016), written from them and the rows of docs/law/AMORTYZACJA.md apart from
// the program: the value of the trips of a private vehicle, the running costs deductible up to
// it, and the cost part of the write-offs of a passenger car above 20 000 euro. Amounts are
// whole grosze, rates ten-thousandths of a zloty, kilometres tenths.
#include <array>
#include <map>

#include "law/assets/amortyzacja.h"

namespace law::amortyzacja {

enum class Pojazd { Samochod, Motocykl, Motorower };

// § 2 of the regulation of 25 March 2002 as amended in 2007 (from 14-11-2007): per kilometre a
// passenger car of a capacity up to 900 cm³ 0,5214 zł, above 900 cm³ 0,8358 zł, a motorcycle
// 0,2302 zł, a moped 0,1382 zł.
int par2_stawkaZaKilometr(Pojazd rodzaj, int pojemnosc);
// The trip's value: the kilometres times the rate, to a grosz (half away from zero).
Grosze par2_wartoscPrzejazdu(int kilometry, int stawka);

// Art. 23 ust. 1 pkt 46: the expenses of using a vehicle that is not the taxpayer's asset are
// not costs above the kilometres times the rate. Through each month of the year (index 1..12)
// the costs count up to the trip value through it; a month's deductible amount is what that
// adds to the months before.
std::array<Grosze, 13> art23_ust1_pkt46_zaliczone(const std::array<Grosze, 13>& przejazdy,
                                                  const std::array<Grosze, 13>& koszty);
// Art. 22 ust. 4 and 5: a cost belongs to the tax year it concerns; the settlement of a year
// takes its own costs only.
bool art22_ust4_kosztRoku(Dzien data, int rok);

// Art. 23 ust. 1 pkt 4 and ust. 5: the write-offs of a passenger car on the part of its initial
// value above 20 000 euro, at the NBP average rate of the day of entry (`kurs`, four
// decimals), are not costs. The limit in grosze.
Grosze art23_ust1_pkt4_limit(int kurs);
// The cost part of each year's write-offs (docs row "split of the write-off"): each write-off
// is a cost in the share limit / the value it is computed on (an improvement raises the value,
// art. 22g ust. 17, and lowers the share from the month after it); through the end of each
// year their cost parts added, rounded to a grosz (the half judged on five decimals, as the
// program rounds every amount: the act fixes no rounding of it), less those of the years
// before. Without an
// improvement the whole schedule's cost part is exactly the limit.
std::map<int, Grosze> art23_ust1_pkt4_kosztyLat(const Srodek& s, const Odpisy& o, Grosze limit);

}  // namespace law::amortyzacja
