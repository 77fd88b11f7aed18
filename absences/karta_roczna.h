#pragma once
// The yearly working-time card of one person: for every day of the year the weekday, the
// planned hours, the absence code and the worked hours, and ten categories of month and year
// totals; from the person's time cards when the person keeps them, otherwise from the
// working-day calendar corrected by the person's leave and sickness entries.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/core/currency.h"
#include "platform/core/date.h"
#include "platform/dbase/dataset.h"

// The leave and sickness entries of every person, each person's in start-date order, read
// once from the two files (both open, on their start-date indexes).
class WpisyNieobecnosci {
 public:
  struct Urlop {
    core::Date od, doDnia;
    std::string czyPlatny, kodUrlopu;
  };
  struct Zasilek {
    core::Date od, doDnia;
    std::string kodZasilku;
  };
  WpisyNieobecnosci() = default;
  WpisyNieobecnosci(db::DataSet& bUrlopy, db::DataSet& bZasilki);
  const std::vector<Urlop>& urlopy(long long numer) const;
  const std::vector<Zasilek>& zasilki(long long numer) const;

 private:
  std::map<long long, std::vector<Urlop>> urlopy_;
  std::map<long long, std::vector<Zasilek>> zasilki_;
};

// The time cards of every person of the year's table, in stored order.
class KartyRoku {
 public:
  struct Karta {
    int miesiac = 0;
    // Per day 1..31: plan, worked, 50 %, 100 %, night, absence hours.
    std::array<std::array<core::Currency, 6>, 32> godziny{};
    std::array<std::string, 32> symbole{};
  };
  KartyRoku() = default;
  explicit KartyRoku(db::DataSet& bCzasPracy);
  const std::vector<Karta>& karty(long long numer) const;

 private:
  std::map<long long, std::vector<Karta>> karty_;
};

// The calendar rows of the year from 1 January on, in stored order (empty when the calendar
// has no row for 1 January).
struct DzienKalendarzaRoku {
  core::Date dzien;
  std::array<core::Currency, 10> godziny{};  // the base plan, then plans 1..9
};
std::vector<DzienKalendarzaRoku> kalendarzRoku(db::DataSet& bRobocze, int rok);

struct KartaRoczna {
  struct Dzien {
    std::string skrotDnia, tekstPlanu, tekstNieobecnosci, tekstPracy;
  };
  // Categories 1..10 (index 0..9) by columns 1..13 (index 0..12; 12 the year).
  std::array<std::array<core::Currency, 13>, 10> sumyMiesiecy{};
  std::array<std::array<Dzien, 31>, 12> dni{};
  core::Currency wymiarCzasuPracy;
  // The worked total of a column: categories 2 + 3 + 4, and 10 unless night hours lie within.
  core::Currency praca(int kolumna, bool nocneWDodatku) const;
};

// The card of the person `bBiorca` stands on. `okres` is `parametrOkna`: two dates of the
// short format joined (1 January .. 31 December of `rok` when either cannot be read).
KartaRoczna wypelnijKarteRoczna(db::DataSet& bBiorca,
                                const std::vector<DzienKalendarzaRoku>& kalendarz,
                                const WpisyNieobecnosci& wpisy, const KartyRoku& karty, int rok,
                                const std::string& okres, bool nocneWDodatku);
