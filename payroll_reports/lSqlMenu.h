#pragma once
// The payroll command dispatcher: every payroll print, page-picture and spreadsheet command
// of the menu enters `wykonajPolecenieSqlMenu` with its one-byte code. One table describes
// each command (question, choice, rows, title, variant, form, output); the shared steps ask,
// let the user choose, select the rows into `TBazyLista.bQueryPomoc` (summing them into
// LP_POMOC.DBF first for the summaries), open KONFIG and LPDAWCA and preview, print, save
// the pages as pictures or dump the rows, closing everything again in every case. One run at
// a time: a command started while a run (its preview) is still open does nothing.
#include <string>

#include "platform/core/period.h"

namespace db {
class DataSet;
class Query;
class Table;
}  // namespace db

enum class WyborPolecenia { Brak, Komorka, Stanowisko, Pracownik, ZakresDat, NumerListy };
enum class SumaPolecenia { Brak, Calosc, Komorka, Stanowisko, NumerListy };
enum class WyjsciePolecenia { Wydruk, Obrazy, Arkusz };
// Pasek / PasekAdres: the payslips, four to a page or one a page with the address.
enum class FormularzPolecenia { Lista, Dodatkowa, Pasek, PasekAdres };

// One command of the payroll list families.
struct PolecenieListy {
  int kod = 0;
  std::string typ;  // "LP", "LD", "LS", "LR"; "UM" the bills of the contracts table
  WyborPolecenia wybor = WyborPolecenia::Brak;
  SumaPolecenia suma = SumaPolecenia::Brak;
  WyjsciePolecenia wyjscie = WyjsciePolecenia::Wydruk;
  FormularzPolecenia formularz = FormularzPolecenia::Lista;
  int wariant = 0;
  bool calyRok = false;  // 127: every lump-sum list of the year
};

// The command of a code; nullptr for a code that is not (yet) one of the dispatcher's.
const PolecenieListy* polecenieListy(int kod);

// The texts of a command: C the month caption ("MARZEC 2024"), `klucz` the chosen unit or
// position code or list number, `od` / `do_` the payout range (code 18).
std::string pytaniePolecenia(const PolecenieListy& p, const std::string& C, const std::string& rok);

// Before payslips print: the question naming what the payer block of the payer record
// (`dawca` on its row) lacks, of NIP, REGON and the short name; "" when it lacks nothing.
std::string pytanieBrakuDanychPlatnika(db::DataSet& dawca);
std::string tytulPolecenia(const PolecenieListy& p, const std::string& C, const std::string& rok,
                           const std::string& klucz, const std::string& od = {},
                           const std::string& do_ = {});
// The where line of the year table's query; the chosen key, person or dates are parameters.
std::string warunekPolecenia(const PolecenieListy& p, core::Period okres);
// The page-picture name after the folder for page `strona` saved on `data`; the unit or
// position code and the list number keep file-name-safe characters only.
std::string nazwaObrazuPolecenia(const PolecenieListy& p, core::Period okres,
                                 const std::string& klucz, int strona, const std::string& data);

// Sums the month's rows of the kind of a summary command from the open year table into the
// open work table LP_POMOC.DBF, one work row per key. Failures of either table are thrown.
void sumujListyMiesiaca(const PolecenieListy& p, db::DataSet& rokTabela, db::Table& pomoc,
                        core::Period okres);

void wykonajPolecenieSqlMenu(int kod);

// The handler of every dispatcher item of the menus and tool bar (its tag is the command's
// code): nothing while no company is open, otherwise the dispatcher. The contract items use the
// same handler.
void mWydrukZapytaniaSqlDoListPlac(int tag);
inline void mWydrukZapytaniaSqlDoUmowy(int tag) {
  mWydrukZapytaniaSqlDoListPlac(tag);
}
