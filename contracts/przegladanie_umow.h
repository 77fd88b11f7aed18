#pragma once
// The browse of contracts and bills by criterion: which rows of the two years' contracts tables
// a criterion code takes, the caption it gives, the copy of those rows into the work table
// NAZWISK2.DBF, the query over that copy and the spreadsheet file of the rows shown.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/date.h"

namespace db {
class DataSet;
class Query;
class Table;
}  // namespace db

// The criterion codes (the Tags of the browse's menu items).
namespace kryterium_umow {
constexpr int kDataRachunku = 1, kWyplataGotowka = 2, kZlecenia = 3, kDzielo = 4, kAutorskie = 5,
              kMenedzerskie = 6, kWyplataRor = 7, kZleceniobiorca = 8, kOpis = 9, kNakladcze = 10,
              kKomorka = 11, kDataWyplaty = 12, kDataRachunkuNumer = 13, kRyczaltowe = 14,
              kZaznaczone = 15, kDzieloZRachunkiem = 16;
}  // namespace kryterium_umow

struct KryteriumUmow {
  int kod = 0;
  core::Date od, do_;          // both ends included
  int nrPracowni = 0;          // 8: the contractor
  std::string kodTresci = {};  // 9: the commission-description code
  std::string komorka = {};    // 11: the organisational unit's code
};

// The criterion of code `kod` from the opening text: the start date in characters 1-10, the
// end date in 11-20 ("dd-MM-yyyy"; a text that is no date gives `dzis`), for code 8 the
// contractor's number in 21-26 (0 when it is no number).
KryteriumUmow kryteriumZParametru(int kod, const std::string& parametr, core::Date dzis);

// What a row offers to the criteria.
struct WierszDoKryterium {
  std::string typ;  // LpTypListy
  core::Date dataUmowy, dataRachunku, dataWyplaty;
  std::string biorKonto3;
  int nrPracowni = 0;
  std::string kodTresci, komorka, znakPomoc;
};
bool spelniaKryterium(const KryteriumUmow& k, const WierszDoKryterium& w);

// The criterion's text at the end of the caption; `nazwa` is, for 8, the contractor's surname
// and first name, for 9 the description code, for 11 the unit's code and name.
std::string tekstKryterium(int kod, const std::string& nazwa);
// The browse form's caption.
std::string podpisPrzegladaniaUmow(const KryteriumUmow& k, const std::string& nazwa);

// How a selected contract row becomes a work-table row, with the mode "NOWY" or "DODAJ" and
// the source table standing on the row: the program's summing of a contract or bill row into
// the payroll module's work table `bBazaPomoc` (sumujWierszUmowyDoBazyPomoc).
using SumowanieWierszaUmowy = std::function<bool(const std::string& tryb, db::DataSet& zrodlo)>;

// Passes every row of `umowy` (from the first to the last) that meets the criterion to
// `sumowanie` with "NOWY". Gives the number of rows passed.
int wybierzUmowyWgKryterium(db::DataSet& umowy, const KryteriumUmow& k,
                            const SumowanieWierszaUmowy& sumowanie);

struct WyborUmow {
  std::string plikRoboczy;          // the full path of NAZWISK2.DBF
  int wiersze = 0;                  // rows copied
  std::vector<std::string> bledne;  // contracts tables that could not be opened or read
};

// Creates NAZWISK2.DBF anew in `folder` (the contracts folder) with the contracts layout, opens
// it in `pomoc` (the work table component the window gives, index INazwisko) and copies into it
// the rows of the contracts tables of `rok` - 1 and `rok` (each when its file exists) that meet
// the criterion. A table that fails is named in `bledne`; the rows copied before stay and the
// other year is still read. `pomoc` is closed at the end. `krok` runs once the work table is
// made and after each year.
WyborUmow zbierzUmowyWgKryterium(
    db::Table& pomoc, const std::string& folder, int rok, const KryteriumUmow& k,
    const SumowanieWierszaUmowy& sumowanie, const std::function<void()>& krok = [] {});

// Opens `q` read-only over the work table, by surname, or by contract number for code 13;
// the path goes into the query text only through the engine's quoting.
void otworzZapytaniePrzegladania(db::Query& q, const std::string& plikRoboczy, int kod);

struct ZrzutUmow {
  std::string plik;
  // Spreadsheet rows whose data could not all be read (the rest of such a row stays empty).
  std::vector<int> niepelneWiersze;
};

// The file name of the dump: the export folder + "WynagrodzeniaZleceniobiorcy_" + date +
// "_" + hour "-" minute + ".xls".
std::string plikZrzutuUmow(const std::string& path4, const core::DateTime& chwila);
// Writes the rows of `wiersze` (from the first on) into the spreadsheet file, `tytul` in
// row 2; the pay-item captions come from `bDawca` (nullptr: LPDAWCA could not be opened and
// those header cells stay empty). A file that cannot be created or written throws
// core::FileError.
ZrzutUmow zrzucUmowyDoExcela(db::DataSet& wiersze, db::DataSet* bDawca, const std::string& path4,
                             const std::string& tytul, const core::DateTime& chwila);
// What the user is told after the dump: where it went, and the rows that are not complete.
std::string komunikatZrzutuUmow(const ZrzutUmow& zrzut);
