#pragma once
// The PIT-11 information and the PIT-40 annual tax computation of one person: records of
// DEKPIT11 held in memory. A new record is filled from the payer, the owners, the tax office
// and the person; the fetch sums the person's payouts of the period from the payroll and
// contract tables of two years; the computations fill the income, the base, the tax and the
// settlement with the advances. The edit forms call these and show what they return.
#include <optional>
#include <string>
#include <vector>

#include "kits/wiersz_deklaracji.h"

namespace db {
class Table;
}

constexpr const char* kSymbolPit11 = "PIT-11";
constexpr const char* kSymbolPit40 = "PIT-40";

// The period a new PIT-11 of the year gets: "01-01-" + rok + "31-12-" + rok.
std::string okresPit11(const std::string& rok);

// The signer of the last record of the table, looked up with its filter taken off for the
// moment and set back afterwards: {first name, surname}, both empty for an empty table.
std::pair<std::string, std::string> podpisujacyPit11(db::Table& bDekPit11);

// The identity fields of a new PIT-11 over the period of `parametrOkna` ("dd-MM-yyyy" twice).
void nowaInformacjaPit11(WierszDeklaracji& d, const std::string& parametrOkna,
                         const std::pair<std::string, std::string>& podpisujacy);
// The identity fields of a new PIT-40 of the tax year.
void nowyPit40(WierszDeklaracji& d, const std::string& rok,
               const std::pair<std::string, std::string>& podpisujacy);

// The payer's NIP, kind and names from the payer record and, for a natural person, the first
// row of the owners' table. Returns the messages for the user (tables that could not be
// opened, an empty owners' table); the other fields are filled regardless.
std::vector<std::string> wypelnijPlatnikaPit(WierszDeklaracji& d, db::Table& bDawca,
                                             db::Table& bPodatnik);
// The tax office of the person record `osoba`: its text, and the office's name, address and
// code when the person's office number is found in URZAD. Returns the messages for the user.
std::vector<std::string> wypelnijUrzadPit(WierszDeklaracji& d, const WierszDeklaracji& osoba,
                                          db::Table& bUrzad);
// The person's identity, address and cost marks. A PIT-11 takes the residence address when
// it is filled and the identifier choice; a PIT-40 always the registered address.
void wypelnijOsobePit(WierszDeklaracji& d, const WierszDeklaracji& osoba, bool pit40);

// Sums the payouts of the PIT-11's period (payout dates from Od_DataPit to Do_DataPit) from
// "LpMc" and "UmMc" tables of the period's year and the year before in `folder`. Returns the
// messages of tables that could not be read; the fetch goes on past them. The employment costs
// are kept within the year's limit (PODDOCH of `katalogProgramu`), or its failure is among the
// messages. Runs obliczPit11.
std::vector<std::string> pobierzPit11(WierszDeklaracji& d, const std::string& folder,
                                      const std::string& katalogProgramu = "");
// The kind of employment costs a record marks: the number of the first of `Informac_1` ..
// `Informac_<ile>` that is set (as P_28 of the file shows it), 0 when none is.
int rodzajKosztowPracy(const WierszDeklaracji& d, int ile);
// The employment costs of row 1 (`C01_Koszty`) kept within the limit of tax year `rok` by the
// record's kind of costs: one relationship, twelve months' fixed costs (the lists of a year may
// hold thirteen: December of the year before paid in January), increased ones with mark 3; more
// than one relationship (marks 2 and 4), the act's yearly amounts; the PIT-40's costs actually
// borne (mark 5) are not limited. When the limit of the year cannot be read (PODDOCH damaged,
// held, or without the year's row) the costs stay as summed and the message naming the cause
// is returned, for the fetch to show with its others.
std::optional<std::string> ograniczKosztyPracyRoku(WierszDeklaracji& d, int rok,
                                                   const std::string& katalogProgramu);
// Income of every row of a PIT-11: revenue less costs, at currency precision.
void obliczPit11(WierszDeklaracji& d);
// The amount the PIT-11 form shows for a position of its rows 1 and 8: the form's sub-rows
// ("w tym": of which the costs of art. 22 ust. 9 were applied) are part of their row, while the
// information keeps a row's other revenue and its sub-row apart, so the row's revenue and
// costs are the two fields together ("C01_Przych" with "C02_Przych", "C01_Koszty" with
// "C02_Koszty", "C11_Przych" with "CKwota_007"). Any other field is its own amount.
core::Currency kwotaFormularzaPit11(const WierszDeklaracji& d, const std::string& pole);

// Sums the payouts of the PIT-40's tax year (its LpRok) as pobierzPit11 does, by the PIT-40's
// rows. Runs obliczPit40.
std::vector<std::string> pobierzPit40(WierszDeklaracji& d, const std::string& folder,
                                      const std::string& katalogProgramu = "");
// The annual computation: totals, base in whole zloty, the scale tax of the record's tax year
// (PODDOCH of `katalogProgramu`), deductions capped so the tax is never below 0, the tax due
// in whole zloty and the amount to pay or the overpayment.
void obliczPit40(WierszDeklaracji& d, const std::string& katalogProgramu = "");

// True when the payer's NIP holds at least ten digits (the acceptance check of both forms).
bool nipPlatnikaPit(const WierszDeklaracji& d);

constexpr const char* kBrakNipPit11 =
    "\"Deklaracja PIT-11\" nie zawiera NIP płatnika!  Sprawdź ...";
constexpr const char* kBrakNipPit40 = "\"Deklaracja PIT-40\" nie zawiera NIP płatnika! Sprawdź ...";
constexpr const char* kBrakWlascicieli =
    "Wprowadź płatnika w tabeli \"Informacje o właścicielach firmy\".";

// Whether a bill row of the contracts table is taxed at the flat rate of art. 30 ust. 1 pkt 5a:
// a flat-rate kind ("UB", "R6", "UC", "R7") with its rate (`Rozne012M9`). The same kinds with
// the rate 0 are bills to the payer's own employee, taxed by the scale: on the PIT-4R and the
// PIT-11 as any other bill, not on the PIT-8AR.
bool rachunekRyczaltowy(db::Table& wiersz);
