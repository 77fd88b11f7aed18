#pragma once
// The two pay calculators: one month's pay of a full-time employee and of a civil contract,
// from the gross or from the net, over contribution rates and tax parameters the user may
// change. The computations take plain values and store nothing; the readers give the year's
// income-tax row and the contribution rates in force in the working month.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/rekord.h"
#include "platform/core/currency.h"
#include "platform/core/date.h"

namespace db {
class Table;
}

// The contribution rows of both calculators, in the order they are shown.
enum WierszSkladki {
  Emerytalne,
  Rentowe,
  Chorobowe,
  Wypadkowe,
  Zdrowotne,
  ZdrowotneOdliczane,
  FunduszPracy,
  FunduszGSP,
};
inline constexpr int kLiczbaWierszySkladek = 8;

// A row's caption and the UBSKALA fields of its employee and employer rates.
struct OpisWierszaSkladki {
  const char* podpis;
  const char* polePracownika;
  const char* polePracodawcy;
};
const std::array<OpisWierszaSkladki, kLiczbaWierszySkladek>& wierszeSkladek();

// Rates in percent, by row.
struct StawkiKalkulatora {
  std::array<core::Currency, kLiczbaWierszySkladek> pracownik{}, pracodawca{};
};
StawkiKalkulatora stawkiZWiersza(const Rekord& wiersz);

// The contract calculator's insurance switches: the twelve social and fund rates (pension,
// disability, sickness, accident and the two funds) or the four health rates taken from the
// rates in force, or set to 0.
void ustawStawkiSpoleczne(StawkiKalkulatora& stawki, const StawkiKalkulatora& wTabeli,
                          bool wlaczone);
void ustawStawkiZdrowotne(StawkiKalkulatora& stawki, const StawkiKalkulatora& wTabeli,
                          bool wlaczone);

// What the user set. Employment: `koszty` and `ulga` in złote. Contract: `koszty` in percent
// of the health base, `ulga` unused.
struct DaneKalkulatora {
  core::Currency kwota;
  bool zNetto = false;
  core::Currency ulga;
  core::Currency koszty;
  core::Currency stopa;  // tax rate in percent
  StawkiKalkulatora stawki;
  std::string rok;  // the working year: the tax advance is in whole złote from 2006
};

struct WynikKalkulatora {
  // False when the net cannot be turned into a gross with these rates; `komunikat` says so.
  bool policzone = true;
  std::string komunikat;
  core::Currency brutto;  // four decimals when found from the net
  std::array<core::Currency, kLiczbaWierszySkladek> pracownik{}, pracodawca{}, razem{};
  core::Currency sumaPracownika, sumaPracodawcy, suma;
  core::Currency spoleczne51, zdrowotne52, fundusze53;
  core::Currency podstawaZdrowotna, kosztyUzyskania, podatek, podatekDoWplaty;
  core::Currency zdrowotneNieodliczane, wyplata, kosztPracodawcy;
};

WynikKalkulatora obliczWynagrodzeniePracownika(const DaneKalkulatora& dane);
WynikKalkulatora obliczWynagrodzenieZleceniobiorcy(const DaneKalkulatora& dane);

// The income-tax scale row of the year in the scale table (PODDOCH), none when the year has no
// row. Opens the table when it is closed and leaves it as it was; throws the engine's error when
// the table cannot be read.
std::optional<Rekord> wierszSkaliPodatku(db::Table& skala, const std::string& rok);
// The rates of the row of the contribution rates table (UBSKALA) in force on the day: the
// latest start not after it; before every row's start the earliest row; zero rates for an
// empty table. Opens and leaves the table as wierszSkaliPodatku; throws when it cannot be read.
StawkiKalkulatora stawkiWaznePierwszegoDnia(db::Table& skladki, core::Date dzien);
StawkiKalkulatora stawkiNaDzien(const std::vector<Rekord>& wiersze, core::Date dzien);
