#pragma once
// Creation of the month's basic payroll list: one row per chosen person not yet on it, filled
// from the person file, the calendar or time card, leave, sickness and PIT-40, computed gross
// to net and posted; and the year-to-date sums the rows start from.
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/kalendarz.h"
#include "data/rekord.h"
#include "payroll/wyliczenie_listy.h"
#include "platform/core/currency.h"
#include "platform/core/date.h"
#include "platform/core/user_error.h"

namespace db {
class DataSet;
class Table;
}  // namespace db

// The gross pay and the income-tax base a person was paid earlier in the payout year.
struct SumyNarastajace {
  core::Currency G;
  core::Currency B;
};

// One rule for creation, refetch and new additional rows: the person's rows paid in the
// payout year before the row of list key `K` paid on `W`, as the lists were paid: an earlier
// payout date, or the same day and a lower list key (a row without a payout date by its key
// alone), so the row's own list is left out; the tax base only from basic and additional
// lists. One pass over the table for every person.
void sumujListyWgKlucza(db::DataSet& lista, const std::string& rokWyplaty, const std::string& K,
                        core::Date W, std::map<int, SumyNarastajace>& sumy);
// The contract bills of a contracts table paid in the payout year before `W` add to the gross
// pay (a bill paid the day of the list stands after it, as the bills count the list rows;
// every bill of the year without `W`).
void sumujUmowyRoku(db::DataSet& umowy, const std::string& rokWyplaty, core::Date W,
                    std::map<int, SumyNarastajace>& sumy);
// The sums of one person for a row with key `K` paid on `W` in `rokWyplaty`, from the payroll and
// contracts tables of K's year and the year before in `folder` (missing files add nothing).
SumyNarastajace sumyNarastajace(const std::string& folder, int nrPracowni,
                                const std::string& rokWyplaty, const std::string& K, core::Date W);

// The rows of a payroll table paid in the year and month of `wyplata`, added by person; the row
// numbered `pominRekord` (the stored version of the row being computed) is left out.
void zbierzWierszeMiesiaca(db::DataSet& lista, core::Date wyplata,
                           std::map<int, std::vector<Rekord>>& wiersze, int pominRekord = 0);
// The same for one person over the payroll tables of the payout year and the year before (a
// December list paid in January lies in the year before), each opened for the purpose; row
// `pominRekord` of file `plikPominiety` is left out.
std::vector<Rekord> wierszeMiesiacaOsoby(const std::string& folder, int nrPracowni,
                                         core::Date wyplata, const std::string& plikPominiety = {},
                                         int pominRekord = 0);

// The person's rows of the other lists paid in the month (`inne`) that were waived the Labour
// Fund although, with `wiersz` just computed, the month's pay reaches the minimum wage: each
// named "Nazwisko Imię (lista <key>)", to be computed again. An hourly pay is recomputed to the
// month's plan hours of `kalendarz` (`godzinyMiesiacaWiersza`).
std::vector<std::string> wierszeFunduszuDoPrzeliczenia(const std::vector<Rekord>& inne,
                                                       const Rekord& wiersz,
                                                       const DaneWyliczenia& dane,
                                                       const KalendarzPlanow* kalendarz = nullptr);
// The pay of the person's rows of the payout month that the Labour Fund waiver compares with
// the minimum wage, each recomputed to the month as the row being computed is
// (`placaFunduszuPracy`, an hourly pay to its month's plan hours of `kalendarz`), added.
core::Currency bazaFunduszuPracy(const std::vector<Rekord>& wiersze, const Rekord& osoba,
                                 const KalendarzPlanow* kalendarz = nullptr);
// The pension and disability base of the person's bills paid in the month of `wyplata` that are
// insured as his employment (a mandate or a contract for specific work with his own employer,
// ZUS system act art. 8 ust. 2a), from the contracts tables of that year and the year before:
// one base with his pay, which the Labour Fund compares with the minimum wage.
core::Currency podstawaRachunkowMiesiaca(const std::string& folder, int nrPracowni,
                                         core::Date wyplata);
// What the user is told of them; empty when there are none.
std::string komunikatFunduszuDoPrzeliczenia(const std::vector<std::string>& wiersze,
                                            core::Date wyplata);

// The planned days and hours of a person's time card rows from `od` to `do_` (one month).
void dniIGodzinyKarty(const std::vector<Rekord>& karty, core::Date od, core::Date do_, int& dni,
                      core::Currency& godziny);

// The same fraction as a number.
double wymiarEtatu(const Rekord& osoba);
// The basic pay for the days of a part of the month: R2(pay × days / days of the month).
core::Currency placaZaCzescMiesiaca(core::Currency placa, int dniOkresu, int dniMiesiaca);

struct ParametryListy {
  core::Date D1, D2;  // first and last day of the working month
  core::Date W;       // payout date
  core::Date T;       // tax date
  std::string S;      // "" all persons, a unit code of 3 characters, a person number of 6
};

struct WynikTworzenia {
  int utworzonych = 0;
  // Messages to show in order (the calendar, the time cards, the exemption dates); a message
  // ending creation is the last one and `przerwane` is set.
  std::vector<std::string> komunikaty;
  bool przerwane = false;
  // "Nazwisko Imię" of every person whose row could not be made.
  std::vector<std::string> nieudane;
};

// The month's list key: year and month of D2 followed by "000".
std::string kluczListy(core::Date D2);

// A failure that ends the work on a list, with the message the user reads.
class PrzerwanieListy : public core::UserError {
 public:
  using core::UserError::UserError;
};

// The tables the rows of a payroll list are made and computed from, as the caller holds them
// (each opened for the purpose when closed, and closed again): the payroll table of the list,
// the persons, the payer, the minimum wage, the month's calendar, time cards, leave and sickness
// entries, the PIT-40 results, the tax scale and the contribution rates.
struct TabeleListyPlac {
  db::Table& bListaPlac;
  db::Table& bBiorca;
  db::Table& bDawca;
  db::Table& bMinimalna;
  db::Table& bRobocze;
  db::Table& bCzasPracy;
  db::Table& bUrlopy;
  db::Table& bZasilki;
  db::Table& bDekPit11;
  db::Table& bDochodowy;
  db::Table& bUbSkladki;
};

// What the rows of a month's basic list read besides the person: the calendar of the month,
// the payer's settings, the rates, scale and minimum wage in force at the payout date, and
// the month's leave, sickness entries (with their record numbers), time cards and last year's
// PIT-40 results by person.
struct DaneMiesiaca {
  KalendarzPlanow kalendarz;
  Rekord dawca, stawki, skala;
  core::Currency minimalna;
  std::map<int, std::vector<Rekord>> urlopy, zasilki, karty, pity;
  std::map<int, std::vector<int>> zasilkiRekordy;
  const std::vector<Rekord>& wpisy(const std::map<int, std::vector<Rekord>>& m, int nr) const;
};

// Reads it for the month D1 .. D2 paid on W, each table once. A missing calendar, scale row
// or an unreadable rate table throws PrzerwanieListy; a side file that cannot be read adds its
// message to `komunikaty` and gives no entries.
DaneMiesiaca wczytajDaneMiesiaca(const TabeleListyPlac& tabele, core::Date D1, core::Date D2,
                                 core::Date W, std::vector<std::string>& komunikaty);

// Fills a basic-list row that holds its identity, period D1 .. D2 and payout: year-to-date
// sums, days and hours, fixed components or time card, the part of the month, leave,
// sickness, the gross-up and, on March payouts, PIT-40. Gives the positions of the person's
// sickness entries taken (in `DaneMiesiaca::zasilki`), to be stamped when the row is posted.
std::vector<size_t> wypelnijWierszListy(Rekord& wiersz, const Rekord& osoba,
                                        const DaneMiesiaca& dane, core::Date D1, core::Date D2,
                                        SumyNarastajace sumy, std::vector<std::string>& komunikaty);

// The payout of the row (year, month, date) written into the sickness entry at `rekord` of
// the open table, posted.
void ostemplujZasilek(db::Table& zasilki, int rekord, const Rekord& wiersz);
// The record numbers of the open sickness table's entries of the row's person and month.
std::vector<int> zasilkiWiersza(db::Table& zasilki, const Rekord& wiersz);

// Creates the rows over the tables given. `postep` gets the person counter and the number of
// persons.
WynikTworzenia UtworzNowaListePlac(const TabeleListyPlac& tabele, const ParametryListy& p,
                                   const std::function<void(int, int)>& postep = {});
