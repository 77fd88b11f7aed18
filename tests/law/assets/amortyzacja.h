#pragma once
// The depreciation of a fixed asset as the PIT act gives it (art. 22a-22o, in force 2014-2016),
// month by month, written from the act and the rows of docs/law/AMORTYZACJA.md apart from the
// program. Amounts are whole grosze, rates hundredths of a per cent, months numbered
// year * 12 + month - 1.
#include <cstddef>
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

// A change of the linear rate (art. 22i ust. 5) entered on `data`: the new yearly rate.
struct ZmianaStawki {
  Dzien data;
  int stawka = 0;
};

struct Srodek {
  char rodzaj = 'S';   // S a fixed asset, O an investment in a third party's asset, N an intangible
  std::string kst;     // the symbol of the classification (KŚT): "741" a passenger car
  Grosze wartosc = 0;  // the initial value
  char metoda = 'L';   // L linear, D degressive, J one-off, A / B 30 % in the first year, N none
  int stawka = 0;      // the asset's yearly rate
  int stawkaKst = 0;   // the rate of its group in the act's list of rates
  // What the rate rests on, for the coverage table alone: 0 the group's rate, 1 lowered
  // (art. 22i ust. 5), 2 raised (art. 22i ust. 2), 3 individual (art. 22j).
  int podstawaStawki = 0;
  Dzien przyjecie;  // entry into the register
  std::vector<Ulepszenie> ulepszenia;
  std::vector<ZmianaStawki> zmianyStawki;  // in the order of their dates
  std::optional<Dzien> zbycie;             // sale or liquidation
};

// The write-offs by month, or the refusal of the method the act does not allow the asset.
struct Odpisy {
  std::map<int, Grosze> miesiace;
  std::optional<std::string> odmowa;  // the article that refuses the method
};

// Art. 22d ust. 1 ("podatnicy mogą nie dokonywać odpisów amortyzacyjnych od składników majątku
// ... o wartości początkowej nieprzekraczającej 3500 zł"): an asset of an initial value up to
// 3 500 zł may be written off at once, whatever its group.
bool art22d_ust1_niskocenny(Grosze wartosc);
// Art. 22k ust. 7 ("środki trwałe zaliczone do grupy 3-8 Klasyfikacji, z wyjątkiem samochodów
// osobowych"): the one-off write-off is for fixed assets of groups 3-8 of the KŚT except
// passenger cars; an intangible (kind N) is no fixed asset, whatever its symbol. An investment in
// a third party's asset (kind O) is judged by its symbol as a fixed asset (art. 22a ust. 2 pkt 1
// makes it one; the act gives it no group of its own: the program's convention).
bool art22k_ust7_jednorazowaDozwolona(char rodzaj, const std::string& kst);
// Art. 22k ust. 1 ("maszyn i urządzeń zaliczonych do grupy 3-6 i 8 Klasyfikacji oraz środków
// transportu, z wyjątkiem samochodów osobowych"): the degressive method is for machines and
// devices of groups 3-6 and 8 and for means of transport (group 7) except passenger cars; for
// no intangible.
bool art22k_ust1_degresywnaDozwolona(char rodzaj, const std::string& kst);
// Art. 22c pkt 1 ("amortyzacji nie podlegają grunty"): land, group 0 of the KŚT, has no
// write-off by any method, the one-off of a low-value asset included.
bool art22c_pkt1_grunt(char rodzaj, const std::string& kst);
// Art. 22h ust. 1 pkt 1 ("począwszy od pierwszego miesiąca następującego po miesiącu, w którym
// ten środek lub wartość wprowadzono do ewidencji"): the write-offs start in the month after the
// month of entry.
int art22h_ust1_pkt1_pierwszyMiesiac(Dzien przyjecie);
// Art. 22h ust. 1 pkt 1 ("do końca tego miesiąca, w którym następuje zrównanie wysokości odpisów
// amortyzacyjnych z ich wartością początkową lub w którym postanowiono o ich likwidacji, zbyto je
// lub stwierdzono ich niedobór"): they end with the month of the sale or liquidation (its month
// still has its write-off) or when they equal the value.
bool art22h_ust1_pkt1_poZbyciu(int miesiac, const std::optional<Dzien>& zbycie);
// Art. 22g ust. 17 ("środki trwałe uważa się za ulepszone, gdy suma wydatków poniesionych na ich
// przebudowę, rozbudowę, rekonstrukcję, adaptację lub modernizację w danym roku podatkowym
// przekracza 3500 zł"): the raise `ulepszenia[i]` is an expense that, with those of the raises
// before it in the same tax year, does not pass 3 500 zł: no improvement but a cost at once. A
// lowering of the price is no such expense.
bool art22g_ust17_wydatekKosztem(const Srodek& s, std::size_t i);
// Art. 22g ust. 17: an improvement raises the initial value; the write-offs on the raised value
// start in the month after the improvement's month.
int art22g_ust17_miesiacSkutku(const Ulepszenie& u);
// Art. 22i ust. 1 ("przy zastosowaniu stawek amortyzacyjnych określonych w Wykazie stawek"; the
// card's rate raised by art. 22i ust. 2 or individual by art. 22j alike): the yearly write-off of
// the linear method. The act fixes no rounding: to the grosz, half away from zero, as the program
// rounds (its convention).
Grosze art22i_ust1_roczny(Grosze wartosc, int stawka);
// Art. 22k ust. 7 and 8 ("do wysokości nieprzekraczającej w roku podatkowym równowartości kwoty
// 50 000 euro"; "przelicza się na złote według średniego kursu euro ogłaszanego przez NBP
// obowiązującego na pierwszy dzień roboczy października roku poprzedzającego rok podatkowy, w
// zaokrągleniu do 1000 zł"): the one-off write-offs of a year may not pass 50 000 euro at the
// average rate of the first working day of October of the year before, rounded to 1 000 zł; none
// for a year whose rate is not written here.
std::optional<Grosze> art22k_ust7_limit(int rok);
// The first-year 30 % (art. 22k ust. 4-6) ended with 2006: an asset accepted later has no such
// write-off in the act.
bool art22k_ust4_metoda30WUstawie(const Srodek& s);

// Art. 22i ust. 5 ("podatnicy mogą obniżać stawki ... Zmiany stawki dokonuje się począwszy od
// miesiąca, w którym środki te zostały wprowadzone do ewidencji, albo od pierwszego miesiąca
// każdego następnego roku podatkowego"): the taxpayer may change the rate of the linear method
// from the month in which the asset was entered into the register or from the first month of
// each following tax year; another month is refused. The act speaks of lowering; the program
// takes any rate in those months (its convention, which the oracle follows).
bool art22i_ust5_zmianaDozwolona(const Srodek& s, Dzien data);
// The first month whose write-off takes the changed rate: its own month, but never before the
// first month of write-offs (a change in the month of entry sets the rate of them all).
int art22i_ust5_odMiesiaca(const Srodek& s, Dzien data);
// The yearly rate of month `miesiac`: the asset's, or the last allowed change in force.
int art22i_ust5_stawka(const Srodek& s, int miesiac);

Odpisy odpisy(const Srodek& s);

// Art. 22n ust. 1 (the register of fixed assets), for one year: the value at the start of the
// year, its changes within the year (the acceptance, improvements), the value at its end, the
// write-offs before the year, of the year and through its end. An asset sold or liquidated
// leaves the register with the year of the sale: from then on its values at the year's end
// are nothing, and a year after the sale holds none of it. The end of one year is the start
// of the next.
struct EwidencjaRoku {
  Grosze boWartosc = 0, korWartosc = 0, bzWartosc = 0, boUmorzen = 0, rokUmorzen = 0, bzUmorzen = 0;
  bool wEwidencji = false;  // the asset stands in the year's register
};
EwidencjaRoku art22n_ust1_ewidencjaRoku(const Srodek& s, const Odpisy& o, int rok);
// The stock-taking of the year's end finds the assets of the year's register except those sold
// or liquidated within the year (art. 22h ust. 1 pkt 1, art. 22n ust. 1).
bool art22n_ust1_wArkuszuSpisu(const Srodek& s, int rok);

// Half away from zero to a whole grosz of num / den (both positive or num zero).
Grosze zaokraglij(std::int64_t num, std::int64_t den);

}  // namespace law::amortyzacja
