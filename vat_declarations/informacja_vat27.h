#pragma once
// The VAT-27 statement of domestic supplies taxed at the buyer: the header row of DEK_V27.dBF
// in memory, its rows of part C (DEK_V27C, goods) and part D (DEK_V27D, services), the fetch of
// part C from the month document tables, the correction filing and the division into the
// sheets of the printout.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kits/wiersz_deklaracji.h"
#include "platform/core/currency.h"
#include "platform/core/date.h"
#include "platform/core/period.h"
#include "platform/dbase/table.h"

class TNaglowekVat27 : public WierszDeklaracji {
 public:
  static TNaglowekVat27 zWiersza(db::DataSet& wiersz) {
    TNaglowekVat27 n;
    n.wczytaj(wiersz);
    return n;
  }
  // A quarterly statement VAT-27K ("K").
  bool kwartalna() const { return tekst("MC_KWARTAL") == "K"; }
  // VAT_ROK with the month of VAT_MIESIA, or its quarter of a quarterly statement; empty when
  // the row names no such period.
  core::Period okres() const;
  // "1" a first filing, "2".."9" the corrections.
  bool korekta() const;
};

struct TPozycjaVat27 {
  long long nrRelacja = 0, nrKolejny = 0;
  std::string zmianaDan0, vatNrNip0, nazwaNab0;
  core::Currency kwotaTra0;
};
// Every row of an open row table (as its filter, link or index deliver them).
std::vector<TPozycjaVat27> wczytajPozycjeVat27(db::DataSet& t);

// The period of a header as the checks compare it: VAT_ROK with the month of VAT_MIESIA, or
// its quarter when MC_KWARTAL is "K"; empty when the header names no such period.
core::Period okresVat27(db::DataSet& naglowek);

// The buyer a NIP names: its digits, so that one written with dashes, without them or with the
// "PL" prefix is one buyer (art. 101a ust. 1: the information is per buyer).
std::string kluczNabywcyVat27(const std::string& nip);

// Fetches part C into the open edit copy `kopia` for the statement's period, from the month
// tables read in turn through `bMiesiac` (its folder the company's): every
// row's amount starts at 0; the "A" documents of the month before the period whose VAT falls
// in the next month ("N"), and those of the period's months (a quarter's first two months
// whatever their VAT period, its last month and a monthly statement's month with "A" or a blank
// period) are summed per buyer (kluczNabywcyVat27), at their amounts outside the tax and exempt
// (as the VAT-7 counts them), into the row of his NIP or a new one named by his first document.
// Returns the messages (a month table not read, a period that is not a number) and the part's
// total. `czytanyMiesiac` hears each month of the period as it is read.
struct WynikPobraniaVat27 {
  std::vector<std::string> komunikaty;
  core::Currency razem;
};
WynikPobraniaVat27 pobierzCzescCVat27(db::Table& kopia, const TNaglowekVat27& n,
                                      db::Table& bMiesiac,
                                      const std::function<void(int miesiac)>& czytanyMiesiac = {});

// The sum of KWOTA_TRA0 over the rows of an open table.
core::Currency sumaPozycjiVat27(db::DataSet& t);

// A new statement's header for the period `okres` (a month or a quarter), with the taxpayer
// data of `poprzedni` and the date of filling when it continues one.
TNaglowekVat27 nowyNaglowekVat27(core::Period okres, const TNaglowekVat27* poprzedni,
                                 core::Date dataPodpowiadana);

// The correction of the latest filing `ostatni` of its period: the next purpose number and its
// index; nullopt when the period has its ninth filing already (the purpose is one character).
std::optional<TNaglowekVat27> korektaVat27(const TNaglowekVat27& ostatni, long long nrRelacja,
                                           core::Date dzisiaj);
// Leaves the open header table on the filing of the current row's period with the highest
// purpose number.
void przejdzDoOstatniegoZlozeniaVat27(db::DataSet& naglowki);

// The sheets of the printout: 30 part C rows and 10 part D rows a sheet; a part with more rows
// continues on further sheets (the totals stand on the last one).
struct ArkuszVat27 {
  int numer = 1, arkuszy = 1;
  std::vector<const TPozycjaVat27*> c, d;
  bool zSumami = false;
};
std::vector<ArkuszVat27> arkuszeVat27(const std::vector<TPozycjaVat27>& c,
                                      const std::vector<TPozycjaVat27>& d);

constexpr const char* kInformacjaVat27Istnieje =
    "Deklaracja VAT-27 za wprowadzony miesiąc (kwartał) istnieje!  Sprawdź ...";
constexpr const char* kBrakPoprzedniejInformacjiVat27 =
    "Brak wcześniejszych informacji VAT-27!  Wprowadź poprawnie wszystkie dane o firmie ...";
constexpr const char* kDziesiateZlozenieVat27 =
    "Za ten okres złożono już dziewięć informacji VAT-27 (złożenie i osiem korekt)!  Kolejnej "
    "korekty nie można wprowadzić ...";
