#pragma once
// The dated amounts of 2014-2016 the payroll acts refer to, written from the acts and the
// yearly announcements: the annual cap of the pension and disability base, the minimum wage,
// the owners' bases, the income-tax scale and the monthly costs and reduction, the limit of the
// authors' costs, and the contribution rates. Amounts are grosze, rates hundredths of a percent.
#include <cstdint>

namespace law::payroll {

using Grosze = std::int64_t;

inline constexpr Grosze zl(std::int64_t zlote, std::int64_t grosze = 0) {
  return zlote * 100 + grosze;
}

struct Dzien {
  int rok = 2015, miesiac = 1, dzien = 1;
  auto operator<=>(const Dzien&) const = default;
};

// What one year of 2014-2016 holds. docs/law/tabele.md and docs/law/KEDU.md.
struct Rok {
  int rok;
  // 30 x the forecast average monthly wage of the budget act (art. 19 ust. 1 ustawy o systemie
  // ubezpieczeń społecznych; the announcements: 2014 3 746, 2015 3 959, 2016 4 055 zł).
  Grosze ograniczenie30;
  // The minimum wage of the regulations of the Council of Ministers (art. 2 ustawy o minimalnym
  // wynagrodzeniu za pracę).
  Grosze minimalna;
  // The owner's full base: 60 % of the same forecast average wage (art. 18 ust. 8).
  Grosze podstawaWlasciciela;
  // The preferential base: 30 % of the minimum wage (art. 18a ust. 1).
  Grosze podstawaPreferencyjna;
  // The owner's health base: 75 % of the average wage of the fourth quarter before, with the
  // profit payouts (art. 81 ust. 2 ustawy o świadczeniach; the announcements of the President of
  // GUS: 2013 Q4 4 005,98, 2014 Q4 4 139,43, 2015 Q4 4 280,78 zł).
  Grosze podstawaZdrowotnaWlasciciela;
};

// The year's row; 2014-2016 only (a case outside them is a fault of the generator).
const Rok& rok(int r);

// The scale of art. 27 ust. 1 ustawy o PIT of 2009-2016: 18 % minus 556,02 zł up to 85 528 zł,
// 32 % above. docs/law/PIT-11.md, PIT-5.md.
inline constexpr Grosze kProgSkali = zl(85528);
inline constexpr Grosze kKwotaZmniejszajaca = zl(556, 2);
// art. 32 ust. 3: the monthly twelfth of the reducing amount.
inline constexpr Grosze kUlgaMiesieczna = zl(46, 33);
// art. 22 ust. 2 pkt 1 and 2: the monthly costs of one employment, and of one living elsewhere.
inline constexpr Grosze kKosztyPracy = zl(111, 25);
inline constexpr Grosze kKosztyPracyPodwyzszone = zl(139, 6);
// art. 22 ust. 9a: the 50 % costs of a year at most half the first bracket's upper limit.
inline constexpr Grosze kLimitKosztowAutorskich = zl(42764);

// Rates in hundredths of a percent. The ZUS system act art. 22 ust. 1 and art. 16: pension
// 19,52 % in halves, disability 8 % (1,5 % the insured's, 6,5 % the payer's, from 1 February
// 2012), sickness 2,45 % the insured's; the Labour Fund 2,45 % (art. 104 ust. 1 of the
// employment promotion act, the budget acts); FGŚP 0,10 % (the budget acts of 2014-2016); health
// 9 %, of which 7,75 % comes off the tax (art. 79 ust. 1 ustawy o świadczeniach, art. 27b ust. 1
// ustawy o PIT).
inline constexpr int kEmerytalnaUbezpieczony = 976, kEmerytalnaPlatnik = 976;
inline constexpr int kRentowaUbezpieczony = 150, kRentowaPlatnik = 650;
inline constexpr int kChorobowa = 245;
inline constexpr int kFunduszPracy = 245, kFgsp = 10;
inline constexpr int kZdrowotna = 900, kZdrowotnaOdliczana = 775;

// The accident rate of a payer of up to nine insured (art. 28 ust. 3 ustawy o ubezpieczeniu
// społecznym z tytułu wypadków przy pracy: half the highest rate of the groups' table): 1,93 %
// until 31 March 2015 and 1,80 % from 1 April 2015.
int stopaWypadkowa(Dzien d);

// rate x base, rounded to the grosz, halves away from zero (a contribution or tax in grosze).
Grosze procent(int stopaSetnych, Grosze podstawa);
// art. 63 § 1 Ordynacji podatkowej: whole złote, below 50 groszy down, from 50 up.
Grosze doZlotych(Grosze kwota);

}  // namespace law::payroll
