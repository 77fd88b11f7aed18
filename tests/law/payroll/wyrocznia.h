#pragma once
// The oracle of the payroll acts: from a payout to a person (a month's pay on a list, a bill of
// a civil contract, the owner's own month) given as plain values, every figure the forms carry:
// the contributions of each insurance with both shares and the yearly cap, the Labour Fund and
// FGŚP, the health contribution and its deductible part, the costs, the advance, the net pay,
// and the positions of the RCA, the owner's DRA, the PIT-4R, PIT-8AR, PIT-11 and PIT-5 they feed.
// Written from the ZUS system act, the health-care benefits act, the PIT act, the employment
// promotion act and the FGŚP act in force 2014-2016, apart from the program.
#include <optional>
#include <string>
#include <vector>

#include "tabele.h"

namespace law::payroll {

// Who the person is to the payer: the kind decides the titles of insurance and the tax rule.
enum class Osoba {
  Pracownik,                  // on a contract of employment, full time
  PracownikNiepelnyEtat,      // on a contract of employment, part time
  PracownikPierwszyRok,       // in his first year of work, paid from 80 % of the minimum wage
  PracownikPoWieku,           // a working pensioner: a woman of 55 or a man of 60 and more
  PracownikChory,             // an employee on sick pay for some days of the month
  PracownikZlecenie,          // the payer's own employee on a mandate (art. 8 ust. 2a)
  PracownikDzielo,            // the payer's own employee on a contract for specific work
  PracownikDo200,             // the payer's own employee on a mandate of at most 200 zł
  Zleceniobiorca,             // an outside mandate, no other title of insurance
  Student,                    // an outside mandate, a student under 26
  UbezpieczonyGdzieIndziej,   // an outside mandate, employed elsewhere at the minimum wage
  Autor,                      // an outside contract for specific work with authors' rights
  Dzielo,                     // an outside contract for specific work
  ZlecenieDo200,              // an outside mandate of at most 200 zł (a student)
  WlascicielPelny,            // the owner on the full base
  WlascicielPreferencyjny,    // the owner on the preferential base
  WlascicielWlasne,           // the owner declaring bases of his own
  CzlonekZarzadu,             // a board member appointed and paid by resolution (art. 13 pkt 7)
  PracownicaNaMacierzynskim,  // an employee on maternity leave, paid the benefit by the payer
};
const char* nazwa(Osoba o);
bool pracownikPlatnika(Osoba o);
// On a contract of employment with the payer (any kind of employee on the basic list).
bool umowaOPrace(Osoba o);
bool wlasciciel(Osoba o);

// The source of a revenue on the PIT forms.
enum class Zrodlo { Praca, Dzialalnosc, PrawaAutorskie, Ryczalt };

// Every figure of one payout, grosze.
struct Wyplata {
  Grosze przychod = 0;                // gross
  Grosze wynagrodzenieChorobowe = 0;  // the employer's sick pay of the month
  Grosze podstawaER = 0;              // pension and disability base (capped)
  Grosze emerytalnaU = 0, emerytalnaP = 0, rentowaU = 0, rentowaP = 0;
  Grosze podstawaChorobowa = 0, chorobowa = 0, podstawaWypadkowa = 0, wypadkowa = 0;
  Grosze funduszPracy = 0, fgsp = 0;
  Grosze podstawaZdrowotna = 0, zdrowotna = 0, zdrowotnaOdliczana = 0;
  Grosze koszty = 0;
  Grosze podstawaPodatku = 0;  // in grosze; the tax is computed on it in whole złote
  Grosze podatek = 0, zaliczka = 0;
  Grosze netto = 0, kosztPracodawcy = 0;
  Zrodlo zrodlo = Zrodlo::Praca;
  // The maternity benefit the payer pays with the list, and the benefit's own title of insurance
  // (art6_ust1_pkt19): its pension and disability base and the contributions the budget finances.
  Grosze zasilekMacierzynski = 0;
  Grosze podstawaERZasilku = 0, emerytalnaBudzet = 0, rentowaBudzet = 0;
  Grosze spoleczneUbezpieczonego() const { return emerytalnaU + rentowaU + chorobowa; }
};

// One month's pay of an employee on the basic list. docs/law/PIT-11.md, PIT-4R.md, KEDU.md.
struct MiesiacPracownika {
  Dzien wyplata;
  Grosze brutto = 0;
  Grosze uzytaPodstawaER = 0;       // the pension base paid earlier in the year
  Grosze wczesniejszaPodstawa = 0;  // the tax base paid earlier in the year
  Grosze placaMiesiaca = 0;         // the month's pay the Labour Fund compares (0: brutto)
  bool kosztyPodwyzszone = false;   // living elsewhere (art. 22 ust. 2 pkt 2)
  bool pit2 = true;                 // the PIT-2 filed: the monthly reduction taken
  Osoba osoba = Osoba::Pracownik;
  Dzien urodzenia{1980, 1, 1};  // for the funds' exemption by age
  bool kobieta = false;
  // Sick days of the month (the salary `brutto` is then the month's salary before they are taken
  // off it) and the base of the sick pay (art36_ust1).
  int dniChoroby = 0;
  Grosze podstawaChorobowego = 0;
  // Days of maternity leave in the month (the salary `brutto` is then the month's salary before
  // they are taken off it), the benefit's base (art36_ust1) and its percentage (art31_ust1).
  int dniMacierzynskiego = 0;
  Grosze podstawaMacierzynskiego = 0;
  int procentMacierzynskiego = 100;
  // A row of an additional list of the month (a bonus after the basic list): the month's costs
  // (art. 22 ust. 2) and its reduction of the tax (art. 32 ust. 3) were taken on the basic list.
  bool listaDodatkowa = false;
};
Wyplata miesiacPracownika(const MiesiacPracownika& m);

// One bill of a civil contract. Kinds: "UZ" a mandate, "UD" specific work, "UA" specific work
// with authors' rights, "UB" a flat-rate bill of at most 200 zł.
struct Rachunek {
  Osoba osoba = Osoba::Zleceniobiorca;
  std::string rodzaj = "UZ";
  Dzien wyplata;
  Grosze kwota = 0;
  Grosze uzytaPodstawaER = 0;       // the pension base paid earlier in the year (lists and bills)
  Grosze uzyteKosztyAutorskie = 0;  // the 50 % costs given earlier in the year
  Grosze placaMiesiaca = 0;         // the person's pay of the month the Labour Fund compares
};
Wyplata rachunek(const Rachunek& r);

// The bills of one person paid in one year, in the order of payment (the same day: as given),
// each computed with what the earlier ones used of the cap and of the authors' limit; the
// pension base of the lists paid before each is given in `listy` as (day, base) with the list
// standing before the bills of its day.
std::vector<Wyplata> rachunkiRoku(std::vector<Rachunek> rachunki,
                                  const std::vector<std::pair<Dzien, Grosze>>& listy = {});

// The owner's own DRA of a month: block X and the contributions it declares. docs/law/KEDU.md
// "owner's DRA block X".
struct DraWlasciciela {
  Grosze podstawaER = 0, podstawaChorobowa = 0, podstawaWypadkowa = 0, podstawaZdrowotna = 0;
  Grosze emerytalna = 0, rentowa = 0, chorobowa = 0, wypadkowa = 0, funduszPracy = 0;
  Grosze zdrowotna = 0, zdrowotnaOdliczana = 0;
  Grosze spoleczne() const { return emerytalna + rentowa + chorobowa + wypadkowa; }
};
// `wlasnaPodstawa`, `wlasnaZdrowotna`: the owner's own bases (at least the table's) when he
// declares his own.
DraWlasciciela draWlasciciela(Osoba o, Dzien miesiac, std::optional<Grosze> wlasnaPodstawa = {},
                              std::optional<Grosze> wlasnaZdrowotna = {});
// The PIT-5 deductions of a month: the contributions paid in it, those of the month before as
// its DRA declared them. docs/law/PIT-5.md "part E.1", "part J.2".
struct OdliczeniaPit5 {
  Grosze spoleczne = 0, zdrowotna = 0;
};
OdliczeniaPit5 odliczeniaPit5(const DraWlasciciela& draPoprzedniegoMiesiaca);

// The positions of the PIT forms a payout feeds, summed over payouts.
struct PolaPit {
  // PIT-4R: the advances of employment (art. 32) and of the activity of art. 13 pkt 7-9 (art. 41).
  Grosze pit4rPraca = 0, pit4rDzialalnosc = 0;
  // PIT-8AR: the flat tax of art. 30 ust. 1 pkt 5a.
  Grosze pit8arRyczalt = 0;
  // PIT-11: revenue, costs, advance of employment and of the activity; the contributions.
  Grosze przychodPraca = 0, kosztyPraca = 0, zaliczkaPraca = 0;
  Grosze przychodDzialalnosc = 0, kosztyDzialalnosc = 0, zaliczkaDzialalnosc = 0;
  // PIT-11 row 8: authors' rights (art. 18), all of it revenue with the 50 % costs of art. 22
  // ust. 9 pkt 3, so its sub-row; the PIT-4R counts its advance in row 9 with the activity's.
  Grosze przychodAutorskie = 0, kosztyAutorskie = 0, zaliczkaAutorskie = 0;
  Grosze spoleczne = 0, zdrowotna = 0;
};
void dopisz(PolaPit& p, const Wyplata& w);

// The RCA row of a person-month, summed over payouts (III.B.4 .. III.B.14, III.C.1, III.C.4) and
// the funds of the DRA's block VIII.
struct PolaRca {
  Grosze b4 = 0, b5 = 0, b6 = 0, b7 = 0, b8 = 0, b9 = 0, b11 = 0, b12 = 0, b14 = 0;
  Grosze c1 = 0, c4 = 0, fp = 0, fgsp = 0;
  // The budget's pension and disability contributions (III.B.15, III.B.16) and health (III.C.3).
  Grosze b15 = 0, b16 = 0, c3 = 0;
};
void dopisz(PolaRca& p, const Wyplata& w);
// The RCA row of its own under title 1240 of a month's maternity benefit (docs/law/KEDU.md "the
// maternity benefit of an employee"): the benefit's base and the budget's contributions only.
PolaRca rcaZasilkuMacierzynskiego(const Wyplata& w);

// The RSA row of a benefit paid in the month: the benefit's code, its days and amount.
struct PolaRsa {
  int kod = 0;
  int dni = 0;
  Grosze kwota = 0;
};

// ---- The rules, each by its article ------------------------------------------------------
// ZUS system act, art. 19 ust. 1 (docs/law/KEDU.md "RCA III.B.4", the yearly cap row): the
// pension and disability base of a year is at most thirty forecast average wages; a payout
// takes what the earlier ones of the year left of it.
Grosze art19_ust1(Grosze przychod, Grosze uzyte, int rok);
// ZUS system act, art. 6 ust. 4: a student under 26 on a mandate is not insured.
bool art6_ust4(Osoba o);
// ZUS system act, art. 8 ust. 2a: a mandate or a contract for specific work with the payer's
// own employee makes him an employee for insurance, on one base with his pay.
bool art8_ust2a(Osoba o);
// ZUS system act, art. 9 ust. 1: one employed elsewhere at the minimum wage is not insured on a
// mandate (voluntarily he may be; not taken here).
bool art9_ust1(Osoba o);
// Whether the payout carries the pension, disability and accident insurance (art. 6 ust. 1
// pkt 1 and 4, art. 12 ust. 1), the sickness insurance (art. 11 ust. 1: an employee's is
// compulsory, a mandate's voluntary and not chosen here) and the health one (art. 66 ust. 1
// pkt 1 lit. a and e ustawy o świadczeniach).
bool ubezpieczenieSpoleczne(Osoba o, const std::string& rodzaj);
bool ubezpieczenieChorobowe(Osoba o, const std::string& rodzaj);
bool ubezpieczenieZdrowotne(Osoba o, const std::string& rodzaj);
// Employment promotion act, art. 104 ust. 1 pkt 1 (docs/law/KEDU.md "the Labour Fund of a
// row"): 2,45 % of the pension base, not due when the month's pay is below the minimum wage
// due to the person (`minimalna`, see art6_ust2). A part-time employee's pay is compared as it
// is paid: the month's pay, not recomputed to full time (docs/law/KEDU.md "the Labour Fund of
// a part-time employee").
Grosze art104_ust1(Grosze podstawaER, Grosze placaMiesiaca, Grosze minimalna);
// Labour code art. 130 § 1 and 2: the working time of a full-timer in a month, in hours: 8 hours
// a day Monday to Friday, less 8 hours for each public holiday of the month on a day other than
// Sunday (the holidays of the act on days off work; Easter Monday and Corpus Christi from the
// Easter Sundays of 2014-2016). An hourly-paid full-timer's pay recomputed to the month, which
// art. 104 ust. 1 compares, is his rate for these hours (docs/law/KEDU.md "the Labour Fund of an
// hourly-paid full-timer").
int art130_kp(int rok, int miesiac);
// Minimum wage act, art. 6 ust. 2 (in force until 31 December 2016): in the first year of work
// the pay may not be below 80 % of the minimum wage; that amount is the minimum wage due to him
// which the Labour Fund compares (docs/law/KEDU.md "the Labour Fund of an employee in his first
// year of work").
Grosze art6_ust2(Osoba o, int rok);
// Employment promotion act, art. 104b ust. 2 and the FGŚP act, art. 9 ust. 2b (docs/law/KEDU.md
// "the Labour Fund and FGŚP of a person past the age"): neither fund is due for a woman of 55
// or a man of 60 from the first day of the month after the month the age is reached; the age
// is reached on the birthday (art. 112 of the civil code; one born on 29 February reaches it on
// the last day of February).
bool art104b_ust2(Dzien urodzenia, bool kobieta, Dzien wyplata);
// FGŚP act, art. 9 ust. 1: 0,10 % of the pension base of those the employer employs.
Grosze art9_ust1_fgsp(Grosze podstawaER);
// Health-care benefits act, art. 81 ust. 1 and 6: the base is the pension base without the cap
// less the insured's social contributions.
Grosze art81_ust1(Grosze przychod, Grosze spoleczneUbezpieczonego);
// Health-care benefits act, art. 83 ust. 1 with PIT act art. 27b ust. 1 and 2: the 9 % is cut
// to the advance computed before it; 7,75 % of the base, at most the contribution, is deducted.
struct Zdrowotna {
  Grosze skladka, odliczana;
};
Zdrowotna art83_ust1_art27b(Grosze podstawaZdrowotna, Grosze podatek);
// Benefits act (ustawa o świadczeniach pieniężnych z ubezpieczenia społecznego w razie choroby
// i macierzyństwa), art. 36 ust. 1 and 2 with art. 3 pkt 4 (docs/law/KEDU.md "the sick pay of
// an employee"): the base is the average monthly pay of the 12 calendar months before the month
// the incapacity arose in, of the full months of insurance when there are fewer, each month's
// pay less the insured's pension, disability and sickness contributions withheld (13,71 %
// below the yearly cap); the average to the grosz.
Grosze art36_ust1(const std::vector<Wyplata>& miesiace);
// Labour code art. 92 § 1 pkt 1 and § 2 with the benefits act art. 11 ust. 1: the employer
// pays 80 % of the base for the first 33 days of incapacity in a year, a day 1/30 of the month
// (to the grosz).
Grosze art92_kp(Grosze podstawa, int dni);
// The regulation on the pay for the time work is not done (29 May 1996) § 12 ust. 1: the
// monthly salary less its thirtieth part (to the grosz) for each day of sickness.
Grosze par12_ust1(Grosze placa, int dni);
// Labour code art. 80 with § 12 ust. 1 of the regulation of 29 May 1996 (docs/law/KEDU.md "the
// maternity benefit of an employee"): the pay is due for the work done; the monthly salary of a
// month with days of leave paid by a benefit is cut by a thirtieth for each day (par12_ust1),
// never below nothing, and a month of `dniMiesiaca` days wholly on leave leaves no pay at all
// (a February of 28 days does not keep 2/30 of it).
Grosze art80_kp(Grosze placa, int dni, int dniMiesiaca);
// Benefits act art. 31 ust. 1 and 3 with art. 36 (docs/law/KEDU.md "the maternity benefit of an
// employee"): the monthly maternity benefit is 100 % of the base (80 % for the whole when the
// insured so applied); a day's benefit is a thirtieth of the monthly one, to the grosz as ZUS
// pays it, for every calendar day of the leave.
Grosze art31_ust1(Grosze podstawa, int procent, int dni);
// ZUS system act art. 6 ust. 1 pkt 19 (docs/law/KEDU.md "the maternity benefit of an employee"):
// one receiving the maternity benefit is insured for pension and disability on it; the base is
// the benefit's amount (art. 18), within the yearly cap with the pay of the year (art. 19
// ust. 1); the contributions at the full rates, 19,52 % and 8 %, are financed by the state
// budget in full (art. 16); no sickness, accident, Labour Fund or FGŚP, and no health
// contribution on it (art. 81 ust. 1 ustawy o świadczeniach opieki zdrowotnej: the health base
// of an employee is his pay's base, which the benefit is not).
struct SkladkiZasilku {
  Grosze podstawa = 0, emerytalna = 0, rentowa = 0;
};
SkladkiZasilku art6_ust1_pkt19(Grosze zasilek, Grosze uzyta, int rok);
// PIT act, art. 22 ust. 2 pkt 1 and 2: the monthly costs of one employment.
Grosze art22_ust2(bool podwyzszone);
// PIT act, art. 22 ust. 9 pkt 4: 20 % of the revenue less the insured's social contributions.
Grosze art22_ust9_pkt4(Grosze przychod, Grosze spoleczne);
// PIT act, art. 22 ust. 9 pkt 3 and ust. 9a: 50 % for the transfer of authors' rights, at most
// 42 764 zł a year with what was given earlier.
Grosze art22_ust9_pkt3_ust9a(Grosze przychod, Grosze spoleczne, Grosze uzyte);
// PIT act, art. 32 ust. 1 and 3 with art. 27 ust. 1: 18 % of the month's income less 1/12 of the
// reducing amount; the part above 85 528 zł counted from January at 32 %, without the reduction
// once the income before the month reached the threshold.
Grosze art32_ust1(Grosze podstawa, Grosze wczesniejsza, bool pit2);
// PIT act, art. 27 ust. 1 (the scale of 2009-2016; docs/law/PIT-11.md "P_67"): of a base in
// whole złote 18 % less 556,02 zł up to 85 528 zł, 14 839,02 zł and 32 % of the excess above;
// never below 0.
Grosze art27_ust1(Grosze podstawaZl);
// The payer's annual computation of the PIT-40 of one employee's year (art. 37 ust. 1 with
// art. 26 ust. 1 pkt 2 lit. b, art. 27 ust. 1, art. 27b ust. 1; docs/law/PIT-11.md "P_66" ..
// "P_77"): the base in whole złote, the tax, the health contribution at most the tax, the tax
// due in whole złote and what is left to pay or overpaid against the advances.
struct Pit40 {
  Grosze podstawa = 0, podatek = 0, zdrowotna = 0, nalezny = 0, doZaplaty = 0, nadplata = 0;
};
Pit40 art37_pit40(const PolaPit& rok);
// PIT act, art. 41 ust. 1: 18 % of the income of a bill.
Grosze art41_ust1(Grosze podstawa);
// PIT act, art. 30 ust. 1 pkt 5a: 18 % of the revenue of a mandate of at most 200 zł, only for
// one who is not the payer's employee.
bool art30_ust1_pkt5a(Osoba o, const std::string& rodzaj, Grosze kwota);

// ---- A board member paid by resolution -----------------------------------------------------
// One fee of a member of a company's organ appointed by resolution (art. 13 pkt 7 ustawy o PIT),
// with no contract with the payer, paid on the special list; above 200 zł (at most 200 zł is the
// flat tax of art. 30 ust. 1 pkt 5a, not this payout). docs/law/PIT-11.md "P_49 .. P_52 (row 6),
// a board member's fee", KEDU.md "a member of a company's organ appointed by resolution".
struct WyplataZarzadu {
  Dzien wyplata;
  Grosze kwota = 0;
  Grosze uzyteKosztyMiesiaca = 0;  // the costs his earlier fees of the month took
};
// The fee's every figure: no contribution, the costs of art. 22 ust. 9 pkt 5, the advance of
// art. 41 ust. 1, the revenue of the activity (row 6 of the PIT-11, row 9 of the PIT-4R).
Wyplata czlonekZarzadu(const WyplataZarzadu& z);
// ZUS system act art. 6 ust. 1 (docs/law/KEDU.md "a member of a company's organ appointed by
// resolution"): the titles of the pension and disability insurance name employees, outworkers,
// mandataries, those in business and the others listed; a board member appointed by resolution
// with no contract with the payer is none of them, so the fee bears no social contribution.
bool art6_ust1_zarzad();
// Health-care benefits act art. 66 ust. 1 (the same row): before 2017 its list named no title for
// a member of a board paid for it; such members became insured from 1 January 2017. Whether the
// fee paid on `wyplata` bears the health contribution.
bool art66_ust1_zarzad(Dzien wyplata);
// PIT act art. 22 ust. 9 pkt 5 with ust. 2 pkt 1 (docs/law/PIT-11.md "P_49 .. P_52 (row 6), a
// board member's fee"): for the revenue of art. 13 pkt 7 and 9 the costs are those of ust. 2
// pkt 1, 111,25 zł a month from one payer (not the 20 % of pkt 4), never above the revenue: a
// second fee of the month has what the earlier ones left (`uzyte`). Paid monthly within a year,
// the twelve months never pass the yearly 1 335 zł of ust. 2 pkt 1.
Grosze art22_ust9_pkt5(Grosze przychod, Grosze uzyte = 0);

}  // namespace law::payroll
