#pragma once
// The yearly depreciation plan of every asset and the register printouts' criteria, without a
// window: the plan of one asset from its operation rows, its storing into the plan fields of
// the register, the 26 criteria of the printouts as conditions on a register row, and the
// year's totals by classification group.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/currency.h"
#include "platform/dbase/schema.h"

namespace db {
class DataSet;
class Table;
}  // namespace db

// What the plan reads of an operation row.
struct OperacjaPlanu {
  std::string rok, miesiac, status;
  core::Currency zmWartosc, zmUmorzen, zmUmorzen0, aktWartosc, aktUmorzen;
  double stawka = 0;
};

// The plan fields of an asset row for one year.
struct PlanRoku {
  std::string typRejestr, rokPlan;
  core::Currency boWartosc, korWartosc, bzWartosc, boUmorzen, korUmorzen, rokUmorzen, bzUmorzen;
  std::array<core::Currency, 12> miesiace{};
  double warKorekty = 0;
};

// The plan of an asset (classification symbol, year of acceptance, initial value) for `rok`
// from its operation rows in the order they were written.
PlanRoku policzPlan(const std::string& numerKst, const std::string& rokSro,
                    core::Currency wartoscAmo, const std::vector<OperacjaPlanu>& operacje,
                    const std::string& rok);

// The names of the month fields: M1_Umorzen .. M9_Umorzen, M10Umorzen .. M12Umorzen.
const std::array<std::string, 12>& polaMiesiecyPlanu();

// Computes and stores the plan of every asset of the register (open, any order) for `rok`
// from the operation table (open, without a master link). An asset whose row cannot be
// edited or posted keeps its stored plan; the others go on. `postep` runs per asset.
void obliczPlanAmortyzacji(db::Table& ewidencja, db::DataSet& amortyzacja, const std::string& rok,
                           const std::function<void()>& postep = {});

// The register printouts by criterion.
enum class RodzajWydrukuEwidencji { Plan, ArkuszSpisu, Grupy };
struct KryteriumEwidencji {
  std::string tytul;
  RodzajWydrukuEwidencji wydruk = RodzajWydrukuEwidencji::Plan;
  // Which register rows the printout holds (empty: all).
  std::function<bool(db::DataSet&)> warunek;
};
// The criterion of the menu item's code (0..19, 52..56, 100); nothing for another code.
std::optional<KryteriumEwidencji> kryteriumEwidencji(int kod, const std::string& rok);

// The year's totals of one classification group: the 19 plan values of its assets added.
struct SumyGrupy {
  std::array<core::Currency, 7> salda{};  // BO_Wartosc, KorWartosc, BZ_Wartosc, BO_Umorzen,
                                          // KorUmorzen, RokUmorzen, BZ_Umorzen
  std::array<core::Currency, 12> miesiace{};
};
// The names of the seven balance fields, in SumyGrupy's order.
const std::array<std::string, 7>& polaSaldPlanu();
// Groups 0..9 of the register rows (in its order) that pass `warunek`; the classification
// group is the row's TypRejestr. A row whose TypRejestr is no digit is left out and its
// TypRejestr added to `odrzucone`.
std::array<SumyGrupy, 10> sumujGrupy(db::DataSet& ewidencja,
                                     const std::function<bool(db::DataSet&)>& warunek,
                                     std::vector<std::string>& odrzucone);
// The 20 fields of SrTrGrup.dBF.
std::vector<db::FieldDef> polaSumGrup();
// Writes the totals into SrTrGrup.dBF, created anew in `folder` through `pomoc` (left open
// on its first row): one row per group "0" to "9".
void zapiszSumyGrup(db::Table& pomoc, const std::string& folder,
                    const std::array<SumyGrupy, 10>& sumy);
