#pragma once
// The computation of a bill under a civil contract from gross to net, as a routine without
// state over the bill's amounts and the rate rows the caller positioned: contributions with the
// annual cap, the two funds with their exemptions, health contribution, costs by kind, tax,
// advance, payout and the payer's cost. The contracts grid, the bill edit forms and the bulk
// runs all call this one routine; reading the rows from the tables and writing the results back
// is theirs.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/currency.h"
#include "platform/core/date.h"
#include "platform/core/period.h"

namespace umowy {

// The bill's amount fields by their field names in the contracts table ("Lista007M4",
// "Rozne002M4", "PlatFunPra", ...); a missing name reads as 0.
class KwotyRachunku {
 public:
  core::Currency operator[](const std::string& pole) const;
  void ustaw(const std::string& pole, core::Currency kwota) { kwoty_[pole] = kwota; }
  const std::map<std::string, core::Currency>& wszystkie() const { return kwoty_; }

 private:
  std::map<std::string, core::Currency> kwoty_;
};

// The bill row as the computation reads and writes it.
struct Rachunek {
  std::string rodzaj;  // LpTypListy
  KwotyRachunku kwoty;
  core::Currency kwotaBruto;    // KwotaBruto
  core::Currency kwotaUmowy;    // KwotaUmowy: the amount the contract states
  core::Date dataWypla;         // DataWypla
  core::Date dataRachun;        // DataRachun
  core::Date dataUmowy;         // DataUmowy: the day the contract was made
  core::Date odKiedy, doKiedy;  // Od_KiedyUM, Do_KiedyUM: the period of its work
  std::string czySpolecz = "T", czyZdrowot = "T", czyPodatek = "T";
  int stawkaRyczaltu = 0;  // Rozne012M9, whole percent for the flat-rate kinds
};

// Percentage rates of the contributions and of the health contribution (UBSKALA, or the
// person's own of the same names), held exactly from the moment they are read.
struct StawkiSkladek {
  core::Rate pracEmeryt, pracRentow, pracChorob;
  core::Rate platEmeryt, platRentow, platWypadk, platFunPra, platFunGSP;
  core::Rate pracZdrZus, pracZdrowo;
};

// The tax year's row of PODDOCH.
struct RokPodatkowy {
  core::Currency ogranicz30;  // annual cap of the pension and disability base
  core::Rate umKosztyUZ, umKosztyUA, umPodatek;
  core::Currency prKosztyNo, prKosztyPo, prUlga;
  // The most the 50 % costs of authors' rights may come to in the tax year (half the upper
  // limit of the scale's first bracket); none before 2013, when the years had no such limit.
  std::optional<core::Currency> limitKosztowAutorskich;
};

// The contractor's row of LPBIORCA, as far as the computation reads it.
struct Zleceniobiorca {
  std::string inneSklZus;  // "X": own rates, titles not looked at
  StawkiSkladek wlasneStawki;
  std::string emerytalne, rentowe, chorobowe, wypadkowe;  // "X" when insured
  std::string czyFPracy;
  core::Date fpOdKiedy, fpDoKiedy, fgOdKiedy, fgDoKiedy;
  std::string kosztyPrzy, ulgaTakNie;
  std::string widocznyLP;            // "X": on the basic payroll lists
  core::Date przyjecie, zwolnienie;  // hired, dismissed (Przyjecie, Zwolnienie)
};

// Whether the contractor is the payer's own employee on the day: kept on the basic payroll
// lists, hired on or before it and not dismissed before it.
bool pracownikPlatnika(const Zleceniobiorca& biorca, core::Date dzien);
// The days of a contract that ZUS system act art. 8 ust. 2a looks at: the day it was made, the
// period of its work and the bill's date, and the payout date.
struct CzasUmowy {
  core::Date zawarcie, od, do_, rachunek, wyplata;
};
// Whether a contract is made with the payer's own employee for art. 8 ust. 2a: he is his
// employee (`pracownikPlatnika`) on the day it was made or on some day of the period of its
// work; the bill's date stands for that period where none is given, and the payout date is
// looked at only where neither the contract's date nor the work's is known. The bill routine,
// the contract form's proposal and the multi-year run all judge by it.
bool pracownikPlatnikaUmowy(const Zleceniobiorca& biorca, const CzasUmowy& czas);
// The days of a bill's row.
CzasUmowy czasUmowy(const Rachunek& rachunek);
// Whether a bill of the kind, made out to the payer's own employee, is insured as his
// employment (ZUS system act art. 8 ust. 2a: a mandate or a contract for specific work with
// one's own employer; outwork is a title of its own).
bool jakZeStosunkuPracy(const std::string& rodzaj);
// Whether the kind is one taxed at the flat rate of art. 30 ust. 1 pkt 5a.
bool rodzajRyczaltowy(const std::string& rodzaj);
// The flat rate (percent, `Rozne012M9`) a new bill of the kind is proposed with: 18 (art. 30
// ust. 1 pkt 5a) for the flat kinds, 0 for the others. Every routine that makes a bill proposes
// it, so that no flat bill is computed at 0 %.
int stawkaRyczaltuNowegoRachunku(const std::string& rodzaj);
// The income column of a bill's gross by its switches: social insurance, else health, else
// tax, else the column nothing is charged on.
const char* poleKwotyBrutto(bool spolecz, bool zdrowot, bool podatek);

// The payer's settings of LPDAWCA the computation reads.
struct Platnik {
  std::string potracenia[4] = {"N", "N", "N", "N"};  // Potro001M6 .. Potro004M6
  std::string lista011M5 = "N";
};

// What is said when a contract of mandate of at most 200 zł with someone who is not the payer's
// employee is taxed by the scale.
extern const char* const kRyczaltDo200;
// What is said when a bill to the payer's own employee was to go uninsured: it is insured as
// his employment, on one base with his pay.
extern const char* const kJakZeStosunkuPracy;
// What is said when a flat-rate bill is made out to the payer's own employee: it is taxed by the
// scale.
extern const char* const kRyczaltPracownika;
// What is said when a flat-rate bill at 18 % is to a contract of more than 200 zł: it is taxed by
// the scale.
extern const char* const kRyczaltPonad200;

struct DaneDoRachunku {
  RokPodatkowy rok;
  StawkiSkladek skala;            // UBSKALA row valid at the bill's date
  core::Currency kwotaMinimalna;  // LPMINIMA KMinimalna valid at the bill's date
  Zleceniobiorca biorca;
  Platnik platnik;
  core::Currency wykorzystanaPodstawa;  // LpKwBrutto: the base used in the year before this bill
  // The costs of authors' rights the payer has given the contractor in the year before this
  // bill.
  core::Currency wykorzystaneKosztyAutorskie;
  // The pension and disability base of the contractor's other payouts of the bill's month (his
  // payroll rows and his other bills), which the Labour Fund compares with the minimum wage
  // together with this bill: one base of the month from this payer.
  core::Currency podstawaMiesiaca;
};

// The date the rate rows are chosen by: the payout date, or the bill date without one.
core::Date dataRachunku(const Rachunek& rachunek);

// Computes the bill in place and returns the messages to show (the two fund-period faults, a
// contract of mandate of at most 200 zł with someone who is not the payer's employee taxed by
// the scale where the act has the flat 18 %, a bill to the payer's own employee insured as his
// employment where its switches had it uninsured, a flat-rate bill to him taxed by the scale);
// the computation goes on after each. A bill to the payer's own employee (`pracownikPlatnika`
// on the bill's date) of a kind `jakZeStosunkuPracy` gets both insurance switches "T" and its
// gross in the column of insured pay; of a flat-rate kind it gets the rate 0 (`stawkaRyczaltu`),
// the mark of a flat kind taxed by the scale, which the tax forms read; so does a flat-rate bill
// at 18 % to a contract of more than 200 zł (the limit of art. 30 ust. 1 pkt 5a).
std::vector<std::string> obliczRachunek(Rachunek& rachunek, const DaneDoRachunku& dane);

// The amount fields that a bill's negation turns round, in its order.
const std::vector<std::string>& polaZnakuRachunku();

// Where a bill stands among the bills the annual limits count: last year's contracts table
// before this year's, then its record number. A bill not yet stored stands after every other.
struct MiejsceRachunku {
  int rokTabeli = 0;
  int rekord = 0;
  auto operator<=>(const MiejsceRachunku&) const = default;
};
inline constexpr MiejsceRachunku kRachunekNowy{1 << 30, 1 << 30};

// A bill already in the contracts table, as the annual limits count it.
struct WczesniejszyRachunek {
  int nrPracowni = 0;
  core::Date data;  // payout date, or bill date without one
  core::Currency podSkEmRen;
  std::string rodzaj{};       // LpTypListy
  core::Currency lpKoszty{};  // LpKoszty
  MiejsceRachunku miejsce{};
  // Of a payroll row, the pay the Labour Fund compares, recomputed to the month as the lists
  // compare it (`placaFunduszuPracy`); a bill's is its pension and disability base.
  std::optional<core::Currency> placaFunduszu{};
};

// Whether bill `r` comes before the contractor's bill of `data` standing at `miejsce` for the
// annual limits: paid in the same year, earlier, or the same day and standing before it.
bool rachunekWczesniejszy(const WczesniejszyRachunek& r, int nrPracowni, core::Date data,
                          MiejsceRachunku miejsce);

// The pension and disability base the contractor has used in the year of `data` on the bills
// before the one at `miejsce` (gathered by the caller from this year's and last year's tables).
core::Currency wykorzystanaPodstawaRoku(const std::vector<WczesniejszyRachunek>& rachunki,
                                        int nrPracowni, core::Date data, MiejsceRachunku miejsce);

// The costs of authors' rights (the kinds with the authors' percentage) the contractor was given
// in the year of `data` on the bills before the one at `miejsce`.
core::Currency wykorzystaneKosztyAutorskieRoku(const std::vector<WczesniejszyRachunek>& rachunki,
                                               int nrPracowni, core::Date data,
                                               MiejsceRachunku miejsce);

// The base of the contractor's payouts of the month of `data` that the Labour Fund compares (his
// payroll rows' pay recomputed to the month and his other bills' pension and disability base),
// leaving out the bill at `miejsce` itself.
core::Currency podstawaMiesiacaOsoby(const std::vector<WczesniejszyRachunek>& rachunki,
                                     int nrPracowni, core::Date data, MiejsceRachunku miejsce);

// One sickness entry of LPZASILK as the bill reads it.
struct WpisZasilku {
  std::string lpRok, lpMiesiac;
  int nrPracowni = 0;
  core::Currency kl4Wyplaty;
  int dniZasilek = 0;
};

struct ZasilkiRachunku {
  core::Currency rozne003M4;       // the benefit taken into the bill
  core::Currency kwotaBruto;       // the contract's amount less the sick days
  std::vector<std::size_t> wpisy;  // entries to stamp with the bill's payout once it is saved
};

// The contractor's sickness of the bill's month: the benefit when the payer pays it itself, and
// the bill's gross as the contract amount less one thirtieth of it for each sick day (never
// below 0). No entry counts for a period that is no month.
ZasilkiRachunku zasilkiDoRachunku(core::Period okres, int nrPracowni, core::Currency kwotaUmowy,
                                  bool platnikWyplacaZasilki,
                                  const std::vector<WpisZasilku>& wpisy);

}  // namespace umowy
