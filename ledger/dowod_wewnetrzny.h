#pragma once
// The internal voucher (dowód wewnętrzny) posted into the ledger: one ledger-only row in the
// working month's document table with the next System_Nr and its amount added to the month's
// row of the year table, through the ledger's own document posting, so the row, the number
// and the year row are written whole or not at all. A voucher is posted only for the working
// month and only once per number. The depreciation information and the monthly car
// settlement post their vouchers through it; they differ in the values of DowodWewnetrzny.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/currency.h"
#include "platform/core/date.h"

namespace db {
class DataSet;
class Table;
}  // namespace db

struct DowodWewnetrzny {
  // Nr_Faktury; a stored number whose first `dlugoscPorownania` characters equal this
  // number's first ones is the same voucher.
  std::string numer;
  int dlugoscPorownania = 19;
  // The chosen month ("01".."12") and the working month it must equal.
  std::string miesiac;
  std::string miesiacRoboczy;
  core::Date ksiegowano;
  std::string kontrahent, adres, zdarzenie;
  // Into Wydatki3.
  core::Currency kwota;
  // Into Wydatki2 when set (the payroll's wage entries and their contributions entries).
  std::optional<core::Currency> kwotaWynagrodzen;
  // The other amount columns are written as 0 (the depreciation voucher) or left empty.
  bool zeraWInnychKwotach = true;
  // The texts of the variant.
  std::string komunikatInnyMiesiac;
  std::string pytanie;
};

enum class StanDowodu {
  Zaksiegowany,
  JuzZaksiegowany,  // a row with the number exists: nothing written, nothing shown
  InnyMiesiac,      // the chosen month is not the working month: nothing opened
  Rezygnacja,       // the user did not confirm
  Blad,             // a table failed: `komunikat` says which; nothing of the voucher stays
};

struct WynikDowodu {
  StanDowodu stan = StanDowodu::Blad;
  std::string komunikat;  // the message to show (InnyMiesiac, Blad)
  std::string tabela;     // Blad: the file name of the table that failed
  int systemNr = 0;       // the number the posted row took
  int systemKpr = 0;
};

// The ledger entry number of a new ledger row: the entry after the last row of the month
// marked "K" (1 when there is none). Reads the month table from its first row.
int nastepnyNumerKsiegi(db::DataSet& miesiac);
// True when a row of the month table carries the voucher's number.
bool dowodJestWMiesiacu(db::DataSet& miesiac, const DowodWewnetrzny& dowod);

// The tables of a posting: KONFIG, the year table and the working month's table, closed on
// entry and pointed at the working period; the open-item, cash and counterparty tables the
// ledger's posting names (a voucher has no open item, so they stay closed).
struct TabeleDowodu {
  db::Table& bKonfig;
  db::Table& bRok;
  db::Table& bMiesiac;
  db::Table& bRozrachunki;
  db::Table& bKasa;
  db::Table& bKontrahent;
};

// Posts the voucher (the caller has asked the user) as zaksiegujDowodyWewnetrzne posts one.
// Returns what happened; throws nothing but std::bad_alloc.
WynikDowodu zaksiegujDowodWewnetrzny(const TabeleDowodu& tabele, const DowodWewnetrzny& dowod);

// Posts the vouchers in their order as any document save is posted: KONFIG, the year table and
// the month table opened shared (those that were closed, and closed again in every case), each
// voucher one unit of work that waits (bounded) for the month's year row and KONFIG's record,
// which other workstations' postings into the month hold too. Under those locks a voucher
// already in the month is skipped (JuzZaksiegowany) and the entry number taken after the
// month's last ledger row. The run stops at the first failure, whose result (Blad with its
// message) is the last one returned; the vouchers before it stay posted. The month test is
// the caller's.
std::vector<WynikDowodu> zaksiegujDowodyWewnetrzne(const TabeleDowodu& tabele,
                                                   const std::vector<DowodWewnetrzny>& dowody);

// The button's whole command over the tables its form passes: the month test with its message,
// the confirmation "Potwierdzenie" and the posting with its failure message. Returns the
// posting's result.
WynikDowodu wpiszDowodDoKsiegi(const TabeleDowodu& tabele, const DowodWewnetrzny& dowod);
