#pragma once
// The benefit base of a sickness entry and its amounts: the average of the months before the
// month in which the incapacity arose, taken from the basic and additional payroll lists and
// the contract bills (after contributions), each month kept as one of twelve snapshots; the
// takeover of the previous entry's base; the pay of a day, the gross amount, the tax and the
// net amount.
// The year tables are handed in as read, so the computation is a plain function of them.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/core/currency.h"
#include "platform/core/date.h"

// What the base takes from one row of a year's payroll table (LPMC<rok>).
struct WierszListyZasilku {
  std::string lpTypListy = "LP";
  std::string lpRok, lpMiesiac;
  int nrPracowni = 0;
  core::Currency dniRobocze, dniZasRobo, lista006M8, lista006M9;
  core::Currency lista001M0;
  // `Lista001M4` .. `Lista011M4` at index 1..11 (index 0 unused).
  std::array<core::Currency, 12> m4{};
  core::Currency lista006M4, lista012M4;
  core::Currency ubezp001M4, ubezp002M4, ubezp003M4;
  std::string dodat001M5, dodat001M6;
};

// What the base takes from one bill of a year's contracts table (UMMC<rok>).
struct RachunekZasilku {
  std::string lpRok, lpMiesiac;
  int nrPracowni = 0;
  core::Currency ubezpZus51, lista012M4;
  core::Currency ubezp001M4, ubezp002M4, ubezp003M4;
};

// Leave pay of one leave entry (LPURLOPY), for payers taking the leave pay from the file.
struct UrlopDoPodstawy {
  int nrPracowni = 0;
  std::string lpRok, lpMiesiac;
  core::Currency lista006M4;
};

// The tables by year; a year missing from a map is a missing table and is skipped.
using ListyZasilkuRokiem = std::map<int, std::vector<WierszListyZasilku>>;
using RachunkiZasilkuRokiem = std::map<int, std::vector<RachunekZasilku>>;

// The payer's and the person's settings the base follows.
struct UstawieniaZasilkowe {
  int mceZasilek = 12;
  // Per component 001..011 at index 1..11: `Lista`NNN`Z1` (counts into the base),
  // `Lista`NNN`Z2` (reduced for sickness), `Lista`NNN`U2` (reduced for leave).
  std::array<bool, 12> z1{}, z2{}, u2{};
  bool urlopZKartoteki = false;  // `JakUrlop` "W"
  // The person.
  int nrPracowni = 0;
  core::Date przyjecie, zmianUmowy;  // empty dates are no limit
  bool godzinowy = false;            // `GodzinEtat` "G"
  bool tylkoUmowy = false;           // `WidocznyLp` "_" and `WidocznyUz` "X"
  bool czyL4Umowy = false;           // `CzyL4Umowy` "T"
};

// One snapshot slot (`Zas1_...` .. `ZasB_...`).
struct MiesiacPodstawyZasilku {
  std::string rok, miesiac;
  int dnRob = 0, robcz = 0;
  core::Currency kwota, umowy;
  bool pusty() const { return rok.empty() && miesiac.empty(); }
};

struct PodstawaZasilku {
  std::array<MiesiacPodstawyZasilku, 12> sloty{};
  core::Currency zasKwartal, zasPolrocz, zasCalyRok;
  core::Currency lpSuma6Mcy, uzSuma6Mcy;
  int lpMcy6Mcy = 0;
  core::Currency lpSred6Mcy;
  core::Date dataOd6Mcy, dataDo6Mcy;
  int wierszeList = 0, rachunki = 0;
};

// The snapshot slot character of slot 1..12: "1".."9", "0", "A", "B".
char znakSlotuZasilku(int slot);

// The amount of one basic payroll row that counts into the base: mode 2 for a month worked
// in full, mode 1 for a supplemented month (`dniWPracy` days at work of `dniRobocze`).
// `urlopZKartoteki` is the leave pay of the row's month from the leave file, used when the
// payer takes the leave pay from there.
core::Currency kwotaMiesiacaDoPodstawy(const WierszListyZasilku& w, int tryb, int dniWPracy,
                                       int dniRobocze, const UstawieniaZasilkowe& u,
                                       core::Currency urlopZKartoteki = {});

// Fills the snapshots and the base for the months before the month of `dataOdniesienia`
// (the first day of the month in which the incapacity arose): slot q of n holds the month
// n - q + 1 months back, slot 1 the oldest. A contractor's base is the average over the months
// with bills (two bills of one month are one month); an employee's over the payroll rows taken,
// plus the monthly share of the bonuses for a quarter, a half-year or a year: their sum over the
// months of the period, or over its full months of employment for a person hired within it.
// `dataDoDotad` is the base period end staged before: it stays when no month is taken. A row whose
// `DniRobocze` is 0 cannot be rated and is passed over.
PodstawaZasilku wypiszKwotyZeStarychListPlac(const ListyZasilkuRokiem& listy,
                                             const RachunkiZasilkuRokiem& rachunki,
                                             const std::vector<UrlopDoPodstawy>& urlopy,
                                             core::Date dataOdniesienia,
                                             const UstawieniaZasilkowe& u,
                                             core::Date dataDoDotad = {});

// One sickness entry's period as the chain of incapacity sees it.
struct OkresZwolnienia {
  core::Date od, doDnia;
};
// The first day of the unbroken incapacity an entry starting on `od` belongs to: going back from
// `od`, each of the person's other entries `wpisy` ending the day before the chain's start
// extends it. The base is computed for the month of that day, whatever month the entry is
// settled in.
core::Date poczatekNiezdolnosci(const std::vector<OkresZwolnienia>& wpisy, core::Date od);

// The years the base of a payroll month starting on `dataOdniesienia` reaches.
std::pair<int, int> lataPodstawyZasilku(core::Date dataOdniesienia, int mceZasilek);

// --- Takeover of the previous entry's base ---

struct PoprzedniWpisZasilku {
  core::Date dataDoDnia;
  core::Currency lpSred6Mcy;
  core::Date dataOd6Mcy, dataDo6Mcy;
  core::Currency procentZas = core::Currency::fromUnits(80);
  std::string kodZasilku, kodChoroby, kodPrzerwy;
  std::string kodTytulu;  // the four title-code parts joined (2 + 2 + 1 + 1 characters)
};

enum class PrzejeciePodstawy { Brak, Kontynuacja, KrotkaPrzerwa };
// Whether an entry of `kodZasilku` from `dataOdDnia` takes over the previous entry's base: a
// continuation (it starts the day after the previous end) or a break ending no earlier than
// the first day of the month three months before the start month. Applies to codes "0".."3"
// and to the previous entry's own code.
PrzejeciePodstawy przejeciePodstawy(const std::string& kodZasilku, core::Date dataOdDnia,
                                    const PoprzedniWpisZasilku& poprzedni);

// --- Amounts ---

// Employer-paid sickness days a year: `dniL4Pra50` from the year in which the person turns 51
// (year of the start less year of birth), otherwise `dniL4Praco`; also without a birth date.
int limitDniPracodawcy(core::Date dataOdDnia, core::Date dataUrodzenia, int dniL4Praco,
                       int dniL4Pra50);
// The refusal of " &Oblicz" for an employer-paid absence beyond the year's limit; "" when it
// fits or the code is not "0".
std::string komunikatLimituDni(const std::string& kodZasilku, int dniWykorzystane, int limit,
                               int dniZasilek, int dniL4Praco);

struct KwotyZasilku {
  core::Currency jedenDzien, kl4Wyplaty;
};
// Pay of one day (base / 30 x percent) and of the days paid.
KwotyZasilku obliczKwotyZasilku(core::Currency lpSred6Mcy, core::Currency procentZas,
                                int dniZasWypl);

// The lowest base the minimum wage allows: the minimum less the employee's contributions at
// `stopaProcent`, times the working-time fraction (`wymiarC1` / `wymiarC2`, unchanged when they
// are not whole numbers or the second is 0).
core::Currency progPlacyMinimalnej(core::Currency kMinimalna, core::Currency stopaProcent,
                                   const std::string& wymiarC1, const std::string& wymiarC2);

struct PodatekZasilku {
  core::Currency kl4Przypis, kl4Podatek, kl4Zasilek;
};
// The tax at the first scale rate (`stopa1` whole percent), the advance to tenths of a złoty
// and the net amount.
PodatekZasilku podatekZasilku(core::Currency kl4Wyplaty, int stopa1);
