#pragma once
// What every document of the contracts table shares: the seven families with their kinds and
// wording templates, the serial of a document within the year's table, the composite sort key
// and what a new bill takes over from its contract.
#include <string>
#include <vector>

#include "platform/core/currency.h"
#include "platform/core/date.h"

namespace db {
class DataSet;
}

namespace umowy {

// One family: its caption in the grid, the kind codes of its three forms with the numbers of
// their wording templates (UmZlec1 .. UmZlec21), and whether it bills multi-year contracts.
struct RodzinaUmow {
  const char* tytul;
  const char* zRachunkiem;
  int wzorZRachunkiem;
  const char* umowa;
  int wzorUmowy;
  const char* rachunek;
  int wzorRachunku;
  bool kilkuletnie;
};

const std::vector<RodzinaUmow>& rodzinyUmow();
// The family of any of its kind codes; nullptr for an unknown code.
const RodzinaUmow* rodzinaRodzaju(const std::string& rodzaj);
// The kind of contract a code belongs to, as an edit form's caption names it: "umowa
// zlecenie", "umowa o dzieło ( autorska )" ... ("" for an unknown code).
std::string nazwaRodzajuUmowy(const std::string& rodzaj);
// The caption of a contract's edit form: `tytul` followed by the kind of `rodzaj`.
std::string tytulOknaUmowy(const std::string& tytul, const std::string& rodzaj);
// "S" contract with its bill, "U" contract for many bills, "R" bill, "" unknown.
std::string klasaRodzaju(const std::string& rodzaj);

// The kind codes a new-document button carries in its name: "KlawNowaUZ" and "KlawNowaU1" the
// document's kind; "KlawNowyU1R1" and "KlawKilkaLatU1R1" the contract's kind and the bill's.
struct RodzajeZPrzycisku {
  std::string umowa, rachunek;
};
RodzajeZPrzycisku rodzajeZPrzycisku(const std::string& nazwaPrzycisku);

// The serial of a row: the trimmed LpNrReczny as a number, 0 when it is none.
long long numerReczny(const std::string& lpNrReczny);
// The highest serial of the whole table, whatever filter the grid holds; the filter and the
// current row are put back afterwards and the grid is not repainted meanwhile.
long long najwiekszyNumerReczny(db::DataSet& umowy);

// The composite sort key IndexOtawa: yymmdd of the bill date for a bill ("R..."), of the
// contract date otherwise; four letters of the text part's sort key (filled on the left with
// "0", cut to four); the number in five digits ("11030700ZL00012").
std::string indeksOtawa(const std::string& rodzaj, core::Date dataUmowy, core::Date dataRachun,
                        const std::string& umNrUmOpis, long long umNrUmowy);

// What a new bill takes over from its contract. Handed over as a record, so that an empty date
// or switch of the contract never shifts the fields after it.
struct PrzekazanieRachunku {
  core::Date dataUmowy;
  std::string klasa = "R";  // "R" contract of this table, "K" multi-year contract
  std::string czySpolecz, czyZdrowot, czyPodatek, biorKonto3;
  long long umNrUmowy = 0;
  std::string umNrUmOpis;
  std::string kodUmTresc;
  core::Currency kwotaUmowy;
};

// The current row of the contracts table (or of the multi-year table) as the hand-over.
PrzekazanieRachunku przekazanieZUmowy(db::DataSet& umowa, const std::string& klasa);

}  // namespace umowy
