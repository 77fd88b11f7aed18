#pragma once
// The payer's declarations of DEKPIT4: the monthly PIT-4 information fetched from the month's
// payouts, the annual PIT-4R summed from those months into a grid of fourteen rows by twelve
// months, and the annual PIT-8AR of the lump-sum tax by month. Records held in memory; the
// edit forms call these and show what they return.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kits/wiersz_deklaracji.h"
#include "platform/core/period.h"

namespace db {
class Table;
}  // namespace db

constexpr const char* kSymbolPit8AR = "PIT8AR";
constexpr const char* kMiesiacPit4R = "13";
constexpr const char* kMiesiacPit8AR = "00";

// The field of a month grid cell: "Pole_" + row (or group) + "_" + month, two digits each.
std::string nazwaPolaDeklaracji(int wiersz, int miesiac);

// The signer of the last row of the table as it stands: {first name, surname}.
std::pair<std::string, std::string> podpisujacyPit4(db::Table& bDekPit4);

// ---- monthly PIT-4 ----

// The identity of a new monthly row of the month `okres`.
void nowaInformacjaPit4(WierszDeklaracji& d, core::Period okres,
                        const std::pair<std::string, std::string>& podpisujacy);
// The payer's NIP, office text, kind, names and address of a monthly row. Returns the
// messages for the user; what could be read is filled regardless.
std::vector<std::string> wypelnijPlatnikaPit4(WierszDeklaracji& d, db::Table& bDawca,
                                              db::Table& bPodatnik);
// Row 1 and the settlement amounts from the payouts of the row's month (payout year and month
// of the rows, never the list's own month) in the "LpMc" and "UmMc" tables of the year before
// and of the year in `folder`; a person paid on several lists or bills of the month is one
// taxpayer. An advance returned on a correction (a negative advance) is an
// overpayment refunded (`CKwota_005`), never a negative advance withheld. Returns the messages
// of tables that could not be read (the fetch goes on past them) and the warnings of
// obliczPit4, which it runs.
std::vector<std::string> pobierzPit4(WierszDeklaracji& d, const std::string& folder);
// The sum of the advances, the tax to pass and the amount to pay (neither below 0). Returns the
// warnings of what the form cannot show: boxes holding negative amounts, and a tax to pass
// that came out below 0 (returns and set-offs above the tax withheld) and is shown as 0.
std::vector<std::string> obliczPit4(WierszDeklaracji& d);
// The acceptance check: ten digits of NIP, the month and the year.
bool akceptacjaPit4(const WierszDeklaracji& d);

// ---- annual PIT-4R ----

// The identity of a new annual row of `rok`, its month grid summed from the monthly rows of
// that year in `bDekPit4` (open, as filtered, possibly empty): each computed and summed amount
// goes into its month, a zero leaves the box empty. A month of the year without a monthly row
// is gathered as pobierzPit4 gathers it from the payroll and contract tables of `folderPlac`
// (none when empty). Returns the messages: the months so gathered, named, and the tables that
// could not be read.
std::vector<std::string> nowyPit4R(WierszDeklaracji& d, db::Table& bDekPit4, const std::string& rok,
                                   const std::pair<std::string, std::string>& podpisujacy,
                                   const std::string& folderPlac = {});
// The payer part of a new PIT-4R or PIT-8AR: NIP, tax office, kind, names and REGON (for a
// natural person from the owners' table). Returns the messages for the user.
std::vector<std::string> wypelnijPlatnikaRoczny(WierszDeklaracji& d, db::Table& bDawca,
                                                db::Table& bPodatnik);
// Rows 03, 11 and 13 of every month and the year's amount to pay. Returns the warnings: the
// May-December boxes of row 06 that hold amounts (they count, but the form has no box).
std::vector<std::string> obliczPit4R(WierszDeklaracji& d);
bool akceptacjaPit4R(const WierszDeklaracji& d);
// The e-declaration position of grid row 00..13, month 1..12; none for row 06 after April.
std::optional<int> pozycjaPit4R(int wiersz, int miesiac);

// ---- PIT-8AR ----

// The month group of form row 1..17 (form row 5 is group 17, rows 6..17 groups 05..16).
int grupaPit8AR(int wierszFormularza);
// Position 9 + 12 (r - 1) + (m - 1) of form row r, month m.
int pozycjaPit8AR(int wierszFormularza, int miesiac);
// The identity of a new PIT-8AR of `rok`.
void nowyPit8AR(WierszDeklaracji& d, const std::string& rok,
                const std::pair<std::string, std::string>& podpisujacy);
// Form row 14 (other amounts than those of rows 1-13) from the lump-sum tax of the payouts of
// the declaration's year in the tables of that year and of the year before: the lump-sum lists
// "LR" of the management and the lump-sum bills. Rows 1-13 are typed. Returns the messages of
// tables that could not be read. Runs obliczPit8AR and returns its warnings too.
std::vector<std::string> pobierzPit8AR(WierszDeklaracji& d, const std::string& folder);

// Form rows 15 and 17 of every month and the year's amount to pay (`CKwota_003`). Returns the
// warnings of months whose amount to pay is below zero (the form has no negative box).
std::vector<std::string> obliczPit8AR(WierszDeklaracji& d);
bool akceptacjaPit8AR(const WierszDeklaracji& d);
// True for the form rows the computation reads (1 to 14 and 16): entering one of their boxes
// disables the acceptance until the next computation.
bool wierszCzytanyPit8AR(int wierszFormularza);

// True for the rows of this table that the PIT-4 grid shows (not PIT-8AR).
bool jestPit8AR(const WierszDeklaracji& d);

constexpr const char* kBrakNipPit4 =
    "Deklaracja PIT-4 nie zawiera numeru NIP płatnika, oznaczenia miesiąca lub roku którego "
    "dotyczy! Powtórz ...";
constexpr const char* kBrakNipPit4R =
    "Deklaracja PIT-4R nie zawiera numeru NIP płatnika lub roku którego dotyczy! Powtórz ...";
constexpr const char* kBrakNipPit8AR =
    "Deklaracja PIT-8AR nie zawiera numeru NIP płatnika! Sprawdź ...";
constexpr const char* kBrakPracodawcyFizycznego =
    "Wprowadź informacje o pracodawcy (osoba fizyczna) w funkcji \"Informacje o właścicielach "
    "firmy\" (menu \"Tabela\").";
