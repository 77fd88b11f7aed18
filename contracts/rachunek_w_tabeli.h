#pragma once
// The bill computation over the tables: the bill row of the contracts table read into the
// computation and its results written back, the rate rows positioned at the bill's date, the
// pension and disability base the contractor used earlier in the year, and the sign change of
// a bill.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "contracts/obliczanie_rachunku.h"
#include "data/wiersz_wazny.h"

namespace db {
class DataSet;
class Table;
}  // namespace db

namespace umowy {

// The bill row as the computation reads it.
Rachunek rachunekZWiersza(db::DataSet& wiersz);
// Writes the computed amounts back into the row (in edit state); nothing is posted.
void zapiszWynikiRachunku(const Rachunek& rachunek, db::DataSet& wiersz);

// The period fields of a bill from its dates: LpRok, LpMiesiac, LpNrIndeks (year, month,
// "999"), LpNrSystem "999", LpRkWypla and LpMcWypla (blanks without a payout date).
void ustawOkresRachunku(db::DataSet& wiersz);
// The bill's gross into exactly one income column by its switches (social insurance also
// makes health insurance apply).
void rozdzielKwoteBrutto(db::DataSet& wiersz);

// Whether the person of the LPBIORCA row is the payer's own employee for a contract of those
// days (`pracownikPlatnikaUmowy`).
bool pracownikPlatnikaWiersza(db::DataSet& biorca, const CzasUmowy& czas);

// Moves PODDOCH to the row of the year; false when there is none.
bool ustawRokPodatkowy(db::DataSet& poddoch, int rok);

// The rows the computation reads, taken from their positioned tables.
DaneDoRachunku daneZTabel(db::DataSet& poddoch, db::DataSet& ubskala, db::DataSet& minima,
                          db::DataSet& biorca, db::DataSet& dawca);

// The year of a contracts table from its file name ("UmMc2016.dBF"); 0 for another name.
int rokTabeliUmow(const std::string& plik);
// Where the current row of a contracts table stands for the annual limits: a row being
// inserted is appended, so it stands after every stored bill.
MiejsceRachunku miejsceWiersza(db::Table& umowy);

// The bills of the contractor in a contracts table of year `rokTabeli`, for the annual limits
// (the current row of the table is kept). A row numbered `pominRekord` (the bill being
// computed) is left out; a negative `nrPracowni` gathers every contractor's bills.
std::vector<WczesniejszyRachunek> rachunkiZTabeli(db::DataSet& umowy, int rokTabeli, int nrPracowni,
                                                  int pominRekord = 0);

// The bills of the contractor in a contracts table file of `folder` opened read-only for the
// purpose, so that the table holding the bill in edit state is not moved; none when the file
// does not exist (a year without contracts).
std::vector<WczesniejszyRachunek> rachunkiZPliku(const std::string& folder, const std::string& plik,
                                                 int nrPracowni, int pominRekord = 0);
// The contractor's bills of the tables of `rok` and the year before (and of the table
// `plikRachunku` the bill is entered in, whatever its year), with his payroll rows of
// those years: a bill paid in January may belong to last year's table, and the yearly cap of
// the pension and disability base is one for the pay on the lists and the bills. List rows
// stand before the bills paid the same day. The stored version of the bill being computed (row
// `rekordRachunku` of file `plikRachunku`) is left out.
std::vector<WczesniejszyRachunek> rachunkiRoku(const std::string& folder, int rok, int nrPracowni,
                                               const std::string& plikRachunku = {},
                                               int rekordRachunku = 0);
// Every contractor's bills and payroll rows of the tables of `rok` and the year before, for a
// run that appends bills to the open contracts table `umowy` (read in place when it is the
// table of `rok`).
std::vector<WczesniejszyRachunek> rachunkiRokuDlaSerii(const std::string& folder, int rok,
                                                       db::Table& umowy);

// Computes the bill row (in edit state) standing at `miejsce`: the base and the authors' costs
// already used in the year are taken from the contractor's bills before it (`wczesniejsze`:
// paid earlier, or the same day and standing before it), the base stored in LpKwBrutto, then
// the computation runs and its results are written into the row. Returns the messages to show.
std::vector<std::string> przeliczRachunek(db::DataSet& wiersz, DaneDoRachunku dane,
                                          const std::vector<WczesniejszyRachunek>& wczesniejsze,
                                          MiejsceRachunku miejsce);

// The tables a bill's computation reads besides the bill: the rate tables LPMINIMA, PODDOCH and
// UBSKALA (opened for the computation when closed, and closed again), the persons LPBIORCA and
// the payer LPDAWCA (left as the caller holds them). The forms pass their data modules' tables.
struct TabeleStawekRachunku {
  db::Table& minima;
  db::Table& poddoch;
  db::Table& ubskala;
  db::Table& biorca;
  db::Table& dawca;
};

// The rows of the tables open at `d`: LPMINIMA and UBSKALA valid that day, PODDOCH of its year,
// the contractor (LPBIORCA at `nrPracowni`) and LPDAWCA; none when a row is missing.
std::optional<DaneDoRachunku> daneRachunkuNaDzien(const TabeleStawekRachunku& tabele, core::Date d,
                                                  int nrPracowni);
// The same over the tables a run holds open.
std::optional<DaneDoRachunku> daneRachunkuNaDzien(core::Date d, int nrPracowni,
                                                  db::DataSet& poddoch, db::DataSet& ubskala,
                                                  db::DataSet& minima, db::DataSet& biorca,
                                                  db::DataSet& dawca);

// The contractor's bills paid in `rok` whose yearly limits (the pension and disability base and
// the authors' costs used before them) are no longer what the stored bills and list rows paid
// before them give: each bill in the order of payment is computed again on trial with the rows
// `daneNaDzien` gives for its date, the trial figures standing for it in the limits of those
// after it. A bill whose Labour Fund the month's other payouts now decide otherwise is named as
// well. Each named by its number and payout date.
std::vector<std::string> rachunkiZmienionychLimitow(
    const std::string& folder, int rok, int nrPracowni,
    const std::function<std::optional<DaneDoRachunku>(core::Date)>& daneNaDzien,
    const std::string& plikTabeli = {});
// After a run that appended bills: the bills of the year of the contractors it billed (the
// entries of `rachunki` from `od` on) whose limits the new bills changed, over the run's tables.
std::vector<std::string> rachunkiDoPrzeliczeniaPoSerii(
    const std::string& folder, int rok, const std::vector<WczesniejszyRachunek>& rachunki,
    std::size_t od, db::DataSet& poddoch, db::DataSet& ubskala, db::DataSet& minima,
    db::DataSet& biorca, db::DataSet& dawca, const std::string& plikTabeli = {});
// What the user is told of them; empty when there are none.
std::string komunikatRachunkowDoPrzeliczenia(const std::vector<std::string>& rachunki, int rok);
// After a bill of `nrPracowni` paid in `rok` was saved or deleted: the rate tables opened, the
// bills whose limits it changed named to the user.
void pokazRachunkiDoPrzeliczenia(const TabeleStawekRachunku& tabele, const std::string& folder,
                                 int rok, int nrPracowni, const std::string& plikTabeli = {});

// "&Oblicz" of the bill edit forms over the current bill row of the contracts table (in edit
// state) with the rates of day `d`: the period fields, the income column, the rate rows of
// LPMINIMA, PODDOCH and UBSKALA opened and positioned (and closed again), the year's used base,
// the computation. Every refusal and message is shown; false when nothing was computed.
// The messages shown when a rate table cannot be opened (or read); each form has its own wording.
struct KomunikatyStawek {
  std::string minima =
      "Baza danych(z tabelą kwot minimalnego wynagrodzenia) jest niedostępna!    Powtórz "
      "operację za chwilę  ...";
  std::string podatek =
      "Baza danych(z tabelą stawek podatkowych) jest niedostępna!    Powtórz operację za "
      "chwilę  ...";
  std::string skladki =
      "Baza danych (ze stawkami ubezpieczeniowymi) jest niedostępna!    Powtórz operację za "
      "chwilę  ...";
};
bool obliczRachunekFormularza(db::Table& umowy, const TabeleStawekRachunku& tabele, core::Date d,
                              const KomunikatyStawek& komunikaty = {});

// Turns the current bill row (in edit state) into its negative. When a field cannot be
// written, the fields done so far are put back and the failure passes to the caller.
void zmienZnakRachunku(db::DataSet& wiersz);

}  // namespace umowy
