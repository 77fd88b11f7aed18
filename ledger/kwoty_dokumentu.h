#pragma once
// The amounts the document editor computes for the user: the VAT of each rate slot from the
// net amount with the deductible share, the totals and gross amount, the ledger columns from
// the net or gross amount, the default amount to pay and the dates of the corrections of an
// unpaid document. Every amount is rounded to the grosz, half away from zero, on its digits.
#include <array>
#include <string>

#include "platform/core/currency.h"
#include "platform/core/date.h"
#include "platform/dbase/dataset.h"

struct KwotyDokumentu {
  std::array<core::Currency, 12> vat{};     // in the order of kPolaVat
  std::array<core::Currency, 10> ksiega{};  // in the order of kPolaKsiegi
  core::Currency netto, podatek, brutto;    // KWOTA_NETT, KWOTA_VATT, KWOTA_BRUT
  core::Currency doZaplaty;                 // PLATNOSC_K
  char rejestrSZ = '_';
  char rejestrKP = '_';
  char typOpisVat = ' ';
};

// Positions in KwotyDokumentu::ksiega.
enum KolumnaKsiegi { P1 = 0, P2, P3, Z1, Z2, W1, W2, W3, W4, W5 };
// The ledger column a code names ("P1", "P2", "Z1", "Z2", "W2", "W3"), -1 for any other code.
int kolumnaKsiegi(const std::string& kod);

KwotyDokumentu czytajKwoty(db::DataSet& bMiesiac);
// Writes back the amounts that differ from the record buffer.
void zapiszKwoty(db::DataSet& bMiesiac, const KwotyDokumentu& kwoty);

// Ledger part modes of the editor: 0 not in the ledger, 1 in the ledger without a VAT
// register, 2 sale side, 3 purchase side.
enum TrybKsiegi { kPozaKsiega = 0, kBezRejestru = 1, kStronaSprzedazy = 2, kStronaZakupu = 3 };
// What switching the ledger part into a mode clears in an editable form.
void wyczyscDlaTrybuKsiegi(KwotyDokumentu& k, int tryb);
// What the register part's mode 0 clears: the twelve slot amounts and the three totals.
void wyczyscRejestr(KwotyDokumentu& k);

// Deductible VAT share: '2' 100 %, '1' 50 %, '0' none; '2' unless a typical entry was taken
// and its VAT_KOSZTY is "1" or "0".
char udzialVat(bool wybranoZdarzenie, const std::string& vatKoszty);

// Leaving box `pozycja` (0..11 as kPolaVat) with the amount typed in it: the net box of a
// slot 1..4 gives its VAT at the slot's rate with the share, the not-deducted rest going to
// KWOTA_NBR; any other box is rounded. The totals follow. Worked out on the amount's digits,
// so every grosz typed is kept. When a box or a sum would not fit an amount field of the month
// row (from -99 999 999 999 999,99 to 922 337 203 685 477,58 zł), nothing changes and the
// message saying so is returned; otherwise the result is empty.
std::string opuscPoleVat(KwotyDokumentu& k, int pozycja, core::Currency wpisana,
                         const std::array<double, 4>& stawki, char udzial);
// KWOTA_NETT, KWOTA_VATT, KWOTA_BRUT (gross = net for B, N and T).
void policzSumy(KwotyDokumentu& k);

// The base of a purchase's ledger column: the gross amount for the classes without a right
// to deduct (N, S, V), the net amount otherwise.
core::Currency podstawaKsiegi(const KwotyDokumentu& k);
// Fills the ledger column a code names from the net amount or the base; returns the ledger
// mode the form switches to (-1 when nothing applies: outside the ledger or code "__").
int obliczKwotyKsiega(KwotyDokumentu& k, const std::string& kod);
// Makes the column a code names the balance of the base and the other columns of its side;
// returns the ledger mode the form switches to, -1 when nothing changes.
int obliczSaldoKsiega(KwotyDokumentu& k, const std::string& kod);
// The deductible share changed a purchase's base from `dawna`: ledger columns that held the
// whole of it follow the new base (the VAT no longer deducted is a cost, art. 23 ust. 1 pkt 43
// lit. a of the PIT act). The difference goes into the column `kod` names when it holds an
// amount (the one last made the balance), else into the only cost column that holds one.
// Columns that did not add up to the former base are the user's own figures and stay.
void przeniesZmianePodstawyKsiegi(KwotyDokumentu& k, core::Currency dawna, const std::string& kod);

// Whether the register's net amount agrees with the ledger columns, for the kinds the save
// check compares (S, X, A on the sale side; Z, P, U, T, B on the purchase side; in the
// ledger only). True when no check applies.
bool nettoZgodneZKsiega(const KwotyDokumentu& k);

// The amount to pay by default: the gross amount, 0 for N, the ledger sum for "_".
core::Currency domyslnaKwotaDoZaplaty(const KwotyDokumentu& k);

// Dates of the income-tax and VAT corrections of an unpaid document with payment term
// `platnosc`: income tax 30 days after the term but at most 90 days after `podstawa` (the
// issue date, or the posting date outside the VAT registers); VAT 150 days after the term, or
// the posting date for a cash-method company.
struct DatyKorekty {
  core::Date podatekDochodowy;
  core::Date podatekVat;
};
DatyKorekty datyKorekty(core::Date platnosc, core::Date podstawa, core::Date ksiegowano,
                        bool metodaKasowa);
