#pragma once
// The goods catalogue's routines: the search key, the VAT rates an item may take, the next
// item number and the amounts a price shows.
#include <string>
#include <vector>

#include "platform/core/currency.h"
#include "platform/core/period.h"

namespace db {
class DataSet;
class Table;
}  // namespace db

// IndexTowar: the first 20 characters of the trimmed name, plain letters, upper case.
std::string indeksTowaru(const std::string& nazwa);

struct StawkaDoWyboru {
  std::string symbol;
  core::Currency stawka;
};
// The rates KONFIG switches on, in their fixed order; for the first four the pair valid from
// DataNowe_1 when the working month is not earlier than its month (drugiZestawStawek).
std::vector<StawkaDoWyboru> listaStawek(db::DataSet& konfig, core::Period okresRoboczy);

// Posts the item being inserted with the greatest System_Tow of the saved items plus one
// (taken under the table's lock) and returns it. Past 65535 the item stays saved with 0 and
// std::overflow_error is thrown.
long long numerujTowar(db::Table& magazyn);

// The VAT and gross of a net price, or the VAT and net inside a gross price.
struct KwotyCeny {
  core::Currency netto, vat, brutto;
};
KwotyCeny kwotyCenyNetto(core::Currency netto, core::Currency stawka);
KwotyCeny kwotyCenyBrutto(core::Currency brutto, core::Currency stawka);

// Item captions of the unit list of the catalogue's edit form.
const std::vector<std::string>& jednostkiMiary();
