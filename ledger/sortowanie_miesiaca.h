#pragma once
// Sorting and renumbering the month table: posting-date order (or posting date and leading
// document number) and consecutive ledger entry numbers from a start number. The sorted table
// is written beside the month table and replaces it only when complete, so an interruption
// leaves the month table exactly as it was. No Qt.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/core/period.h"
#include "platform/dbase/table.h"

enum class RodzajSortowania { Data, DataINumer };

// "DATADOKUMENTU" -> Data, "NUMERDOKUMENTU" -> DataINumer.
RodzajSortowania rodzajSortowania(const std::string& parametrOkna);

// The leading digits of a document number (at most 6) as a number; 0 without leading digits.
int liczbaZNumeruDokumentu(const std::string& nrFaktury);

// The proposed first entry number: the last ledger row ("K"/"N") of the previous month's table
// + 1, or 1 (January, no such row, no table). bMiesiac is pointed at the previous month's table
// and back at the table of the working month `okresRoboczy`. A table that cannot be opened throws
// db::Error (after pointing back).
std::uint16_t proponowanyNumerPoczatkowy(db::Table& bMiesiac, core::Period okresRoboczy);

// The largest ledger entry number the month table's field holds.
constexpr long long kNajwiekszyNumerKsiegi = 65535;

// Numbering the month's ledger rows from the start number would pass kNajwiekszyNumerKsiegi:
// `ostatni` is the number the last of them would get. Nothing has been written.
struct NumeracjaPozaZakresem : std::runtime_error {
  explicit NumeracjaPozaZakresem(long long ostatniNumer)
      : std::runtime_error("entry number out of range"), ostatni(ostatniNumer) {}
  long long ostatni;
};

// Sorts the table bMiesiac points at (closed on entry and on return). `krok` is called once per
// row written (progress); an exception from it, or any failure, leaves the month table unchanged
// and removes the half-built copy. Throws db::Error on failure, NumeracjaPozaZakresem before
// anything is written when the numbers would not fit.
void sortujMiesiac(db::Table& bMiesiac, RodzajSortowania rodzaj, std::uint16_t numerPoczatkowy,
                   const std::function<void()>& krok = {});
