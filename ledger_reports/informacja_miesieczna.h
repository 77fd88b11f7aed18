#pragma once
// The monthly information's figures: the VAT sums of the working month with the part carried
// in from the month before and the part carried out to the next, the ledger columns of the
// month, the year table's cumulative income and control row, the purchase-kind views and the
// rewrite of the month's row of the year table ("Oblicz"). No Qt.
#include <array>
#include <functional>
#include <string>

#include "data/okres_vat.h"
#include "ledger/sumy_roku.h"
#include "platform/core/currency.h"
#include "platform/core/period.h"
#include "platform/dbase/dataset.h"
#include "platform/dbase/table.h"

// The twelve VAT amounts of a document in their order (four net/VAT pairs, then 0K, 0E, ZW,
// not subject), and the nine ledger columns.
extern const std::array<const char*, 12> kKwotyVat;
extern const std::array<const char*, 9> kKolumnyKsiegi;

// A VAT figure set of 40 entries, numbered from 1 (index 0 is unused):
//  1-12 sales "S", 13-24 purchases "Z", "N", "U", "T" (the twelve amounts), 25 intra-EU
//  supplies "D" (all twelve summed), 26-33 acquisitions "N", "U", "T" (the four pairs),
//  34 their 0K + 0E, 35 their ZW, 36 their not-subject, 37 reverse-charge sales "A" (all
//  twelve) and purchases "B" (the eight nets), 38 "B" nets, 39 and 40 "B" VAT.
using SumyVat = std::array<core::Currency, 41>;
using KwotyVat = std::array<core::Currency, 12>;

// Adds one document of register kind `rejestrSZ` into `s`; `zOdwrotnym` takes entries 37 to 40
// (the reverse-charge documents) as well.
void dodajDoSumVat(SumyVat& s, const std::string& rejestrSZ, const KwotyVat& kwoty,
                   bool zOdwrotnym = true);
// The twelve amounts of the current row.
KwotyVat kwotyVat(db::DataSet& d);

struct InformacjaMiesieczna {
  SumyVat okresVat{};       // the VAT period of the month: carried in + the month's own
  SumyVat zPoprzedniego{};  // the part carried in from the month before
  SumyVat naNastepny{};     // this month's documents whose VAT falls into the next month
  std::array<core::Currency, 9> ksiegi{};  // the nine ledger columns of the ledger entries
  // The month's year row by the ledger's rule over every document of the month table.
  KwotyWierszaRoku wierszRoku{};
  int liczbaSprzedazy = 0, liczbaZakupow = 0, liczbaWpisowKsiegi = 0;
};

// Adds the previous month's carried documents (every row of `poprzedni` from the first).
void sumujPoprzedniMiesiac(db::DataSet& poprzedni, InformacjaMiesieczna& info,
                           const std::function<void(int)>& krok = {});
// Adds the working month's documents.
void sumujMiesiac(db::DataSet& miesiac, InformacjaMiesieczna& info,
                  const std::function<void(int)>& krok = {});

// Both passes through `bMiesiac` (its folder the company folder): the previous month's table
// when it exists (for January the previous year's December), then the working month's, which
// must open (db::Error otherwise). `postep` gets the record count of each table, then each
// record's number. `bMiesiac` is closed and pointed at the working month on return.
InformacjaMiesieczna obliczInformacjeMiesieczna(
    db::Table& bMiesiac, core::Period okresRoboczy,
    const std::function<void(int maksimum)>& maksimum = {},
    const std::function<void(int pozycja)>& postep = {});

// The year table's part of the information, from records 1..m.
struct KontrolaRoku {
  core::Currency dochodOdPoczatkuRoku;
  core::Currency przychody;  // row m: Przychod1 + Przychod2
  core::Currency koszty;     // row m: Zakup1 + Zakup2 + Wydatki1..4
  core::Currency dochod() const { return przychody - koszty; }
};
// Reads the open year table; the cursor stands on record m afterwards.
KontrolaRoku czytajKontroleRoku(db::DataSet& rok, int miesiac);
// Completes an open year table to 13 rows, numbering System_Nr and System_Kpr 1..13; rows
// beyond 13 stay as they are. A post that fails is cancelled and the repair goes on.
void uzupelnijRok(db::DataSet& rok);
// Opens bRok exclusively, completes it and reads the control; the table is closed and its
// exclusive mode switched off in every case; failures throw db::Error.
KontrolaRoku kontrolaRoku(db::Table& bRok, int miesiac);

// "Oblicz": rewrites the 22 amount columns of record m of the year table (opened shared) with
// the month's year row (`wierszRoku`: every document of the month, whatever its VAT period,
// by the rule the document posting follows); every other field keeps its value. Returns the
// control read again. Failures throw db::Error.
KontrolaRoku zapiszMiesiacWRoku(db::Table& bRok, int miesiac, const InformacjaMiesieczna& info);
// The twelve VAT amounts of the row "Oblicz" writes.
KwotyVat kwotyWierszaRoku(const InformacjaMiesieczna& info);

// One purchase kind of the month: "Z", "N", "U", "T" documents whose TypOpisVat is `kod`,
// whatever their VAT period.
struct SumyRodzajuZakupu {
  KwotyVat kwoty{};
  int liczba = 0;
};
SumyRodzajuZakupu sumujRodzajZakupu(db::DataSet& miesiac, const std::string& kod);

// The cumulative ledger sums of records 1..m of the open year table: Przychod1,
// Przychod2 + Przychod3, Zakup1, Zakup2, Wydatki1..4.
struct NarastajacoKsiegi {
  std::array<core::Currency, 8> sumy{};
  core::Currency przychody() const { return sumy[0] + sumy[1]; }
  core::Currency wydatki() const { return sumy[4] + sumy[5] + sumy[6] + sumy[7]; }
  core::Currency koszty() const { return sumy[2] + sumy[3] + wydatki(); }
  core::Currency dochod() const { return przychody() - koszty(); }
};
NarastajacoKsiegi sumujNarastajaco(db::DataSet& rok, int miesiac);
