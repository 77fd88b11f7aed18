#pragma once
// One registered document as a row of the month table: the register kinds with their signs
// in the year row and their open-item side, the amount columns the year row sums, and the
// VAT rate set in force for a working period.
#include <array>
#include <string>

#include "platform/core/currency.h"
#include "platform/core/date.h"
#include "platform/core/period.h"
#include "platform/dbase/dataset.h"

// The twelve VAT columns (eight net amounts and four VAT amounts, in table order) and the ten
// ledger columns: the 22 amounts of a month row that the year row sums.
inline constexpr std::array<const char*, 12> kPolaVat = {
    "KWOTA_N22", "KWOTA_V22", "KWOTA_N7",  "KWOTA_V7",  "KWOTA_N12", "KWOTA_V12",
    "KWOTA_N2",  "KWOTA_V2",  "KWOTA_N0K", "KWOTA_N0E", "KWOTA_NZW", "KWOTA_NBR"};
inline constexpr std::array<const char*, 10> kPolaKsiegi = {
    "PRZYCHOD1", "PRZYCHOD2", "PRZYCHOD3", "ZAKUP1",   "ZAKUP2",
    "WYDATKI1",  "WYDATKI2",  "WYDATKI3",  "WYDATKI4", "WYDATKI5"};
// Position of a VAT amount among kPolaVat: the VAT of slots 1..4 stands at 1, 3, 5, 7.
inline constexpr bool jestPolemPodatku(int pozycja) {
  return pozycja < 8 && pozycja % 2 == 1;
}

// Sign of the net amounts and of the VAT of a register kind in the year row: S, D, X +1 and
// +1; N 0 and +1; every other kind -1 and -1.
int znakNetto(char rejestrSZ);
int znakPodatku(char rejestrSZ);

// Which ledger columns the editor offers for a register kind.
enum class StronaDokumentu { Brak, Sprzedaz, Zakup };
StronaDokumentu stronaDokumentu(char rejestrSZ);
// "K" business or "N" rental: the document is in the ledger.
bool wKsiedze(char rejestrKP);

// Side of the open item: 'S' receivable, 'Z' payable; kinds without a fixed side (_, T, A, B)
// go by the document's revenue Przychod1 + Przychod2.
char stronaRozrachunku(char rejestrSZ, core::Currency przychody);

// The first character of a one-character field ('_' for an empty one).
char znakPola(db::DataSet& dane, const char* pole);

// The eight VAT rate slots as the registers use them in one working period.
struct StawkiVat {
  std::array<double, 4> stawki{};        // percent, slots 1..4
  std::array<std::string, 8> symbole{};  // labels of the eight slots
  std::array<bool, 8> wlaczone{};        // offered while documents are registered
};

// True when the second rate set applies: the month `okres` is not before the month of
// `dataNowe` (the empty date always gives the second set; the empty period only then).
bool drugiZestawStawek(core::Period okres, core::Date dataNowe);
// The slots of the open configuration record for the working month `okres`.
StawkiVat stawkiOkresu(db::DataSet& bKonfig, core::Period okres);
// What a document editor says of a slot its rate set does not offer: that the rate is switched
// off, and where it is switched on.
std::string opisWylaczonejStawki(const std::string& symbol);
