#pragma once
// What the leave file's grid and printouts compute from a person's entries: the days and hours
// still to use per leave code, the sums of the person's leave-file printout, the yearly
// leave-usage line of a person, the kinds of the printouts by kind with their selection and
// spreadsheet, and the check of a new leave against the sickness file.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/core/currency.h"
#include "platform/core/date.h"

namespace db {
class DataSet;
class Query;
}  // namespace db

// What the sums read from one row of LPURLOPY.
struct WpisUrlopuSuma {
  long long nrPracowni = 0;
  std::string kod;    // `KodUrlopu`, trimmed
  bool plus = false;  // `CoWpisano` "+"
  core::Date od, doDnia;
  core::Currency dni, godziny;  // `Lista006M8`, `Lista006MG`
};
WpisUrlopuSuma czytajWpisUrlopu(db::DataSet& urlopy);
// Every row of `urlopy` from the first, in its order.
std::vector<WpisUrlopuSuma> czytajWpisyUrlopu(db::DataSet& urlopy);

// A code's entry of `kodyUrlopow`: its `CzyPlatny` and `Nazwa` (both empty for a code that is
// missing or unpaid).
struct KodUrlopuOpis {
  std::string czyPlatny, nazwa;
};
using KodyUrlopow = std::array<KodUrlopuOpis, 10>;
// The code as an index 0..9; a code that is not a digit counts as 0.
int numerKoduUrlopu(const std::string& kod);
// Only the paid codes of URLOPKOD get their entry.
KodyUrlopow czytajKodyUrlopow(db::DataSet& urlopKod);
// The name of `kod` in URLOPKOD whatever its paid flag ("" when missing).
std::string nazwaKoduUrlopu(db::DataSet& urlopKod, const std::string& kod);

// The days and hours still to use, per code and carried over from before the working year.
struct UrlopyWgKodow {
  std::array<core::Currency, 10> dni{}, godziny{};
  core::Currency dniZalegle, godzinZalegle;
};
UrlopyWgKodow obliczUrlopyWgKodow(const std::vector<WpisUrlopuSuma>& wpisy, const KodyUrlopow& kody,
                                  int rokRoboczy);
// The totals panel as shown: the ten rows (codes 1..9, then 0) and "razem".
struct WierszUrlopowWgKodow {
  std::string nazwa, dni, godziny;
};
struct PanelUrlopowWgKodow {
  std::array<WierszUrlopowWgKodow, 10> wiersze;
  std::string dniRazem, godzinRazem;
};
PanelUrlopowWgKodow panelUrlopowWgKodow(const UrlopyWgKodow& u, const KodyUrlopow& kody);
// "#0.##" + " dni" and "#0.0#" + " godz.".
std::string tekstDniUrlopu(core::Currency dni);
std::string tekstGodzinUrlopu(core::Currency godziny);

// The sums of the person's leave-file printout: codes "1" and "3" only, the working year's
// entries and those carried over from before it; later entries count nowhere.
struct SumyKartotekiUrlopow {
  core::Currency dniZalegle, godzinZalegle, dniRoku, godzinRoku;
  core::Currency dniDoWykorzystania() const { return dniZalegle + dniRoku; }
  core::Currency godzinDoWykorzystania() const { return godzinZalegle + godzinRoku; }
};
SumyKartotekiUrlopow sumyKartotekiUrlopow(const std::vector<WpisUrlopuSuma>& wpisy, int rokRoboczy);

// The sixteen pairs of a person's yearly leave-usage line, index 1..16: the months 1..12, the
// year's total 13, what remains 14, carried over 15, the new entitlement 16.
struct WykorzystanieUrlopu {
  std::array<core::Currency, 17> dni{}, godziny{};
};
WykorzystanieUrlopu policzWykorzystanieUrlopu(const std::vector<WpisUrlopuSuma>& wpisyOsoby,
                                              int rokRoboczy);
// The cells of the line, index 1..16: days "#0", hours "#0.##" in parentheses.
std::array<std::string, 17> komorkiWykorzystaniaUrlopu(const WykorzystanieUrlopu& w);
// The leave file read once and kept per person, so that a printout of every person does not
// walk the whole file for each of them.
class WpisyUrlopowOsob {
 public:
  explicit WpisyUrlopowOsob(db::DataSet& urlopy);
  const std::vector<WpisUrlopuSuma>& osoby(long long nrPracowni) const;

 private:
  std::map<long long, std::vector<WpisUrlopuSuma>> wpisy_;
  std::vector<WpisUrlopuSuma> brak_;
};

// The printouts and spreadsheets of all persons' leaves by kind: a kind of 5 or more writes a
// spreadsheet; a negative kind and kind 5 take every code, kinds 0..4 the code of the kind,
// kinds above 5 the kind less 5.
struct RodzajZestawieniaUrlopow {
  bool arkusz = false;
  std::string kod;  // "" every code
};
RodzajZestawieniaUrlopow rodzajZestawieniaUrlopow(int rodzaj);
std::string tytulZestawieniaUrlopow(core::Date od, core::Date doDnia);
// The query over the whole leave file `plik`: leaves taken ("-") starting from `od` to
// `doDnia`, of `kod` when given, by start date then sort key (`wgDaty`) or the other way; the
// dates are parameters of the query.
void przygotujZapytanieUrlopow(db::Query& q, const std::string& plik, const std::string& kod,
                               bool wgDaty, core::Date od, core::Date doDnia);
// Writes the spreadsheet of the selected leaves `q` to `plik`; a file that cannot be created
// or written throws core::FileError.
void zapiszArkuszUrlopow(db::DataSet& q, const std::string& plik, const std::string& tytul,
                         core::Date dzis);

// The message line after a new leave: the first day it shares with any sickness entry of the
// person (one lying wholly inside it or around it included), "" when none.
std::string sprawdzZasilkiUrlopu(db::DataSet& zasilki, long long nrPracowni, core::Date od,
                                 core::Date doDnia);

// Whether the person's time card follows the leave file: an individual card (`Czas_Pracy`
// "T") kept in full by the payer (`Parametr_6` "P"). Only then do the writers change a card,
// and a deletion must not touch a simplified one either.
bool kartaCzasuZUrlopami(const std::string& czasPracy, const std::string& parametr6);
