#pragma once
// A row of a payroll table, a person, the payer's settings or a rate row as the computations
// read and write it: its fields by name (letter case ignored), numbers as money, texts trimmed,
// dates. Read from and written back to the current row of a data set, so that the
// computations run on plain values and the tests need no tables.
#include <map>
#include <string>

#include "platform/core/currency.h"
#include "platform/core/date.h"

namespace db {
class DataSet;
}

class Rekord {
 public:
  core::Currency kw(const std::string& pole) const;
  void ustaw(const std::string& pole, core::Currency wartosc);
  // Whole numbers (day counts, rates given in whole percents).
  long long liczba(const std::string& pole) const;
  std::string tekst(const std::string& pole) const;
  void ustawTekst(const std::string& pole, const std::string& wartosc);
  core::Date data(const std::string& pole) const;
  void ustawDate(const std::string& pole, core::Date wartosc);
  bool ma(const std::string& pole) const;

  // Every field of the data set's current row.
  static Rekord zBiezacego(db::DataSet& zbior);
  // Writes every field this record holds and the data set has; the data set is in edit or
  // insert state.
  void zapisz(db::DataSet& zbior) const;

 private:
  std::map<std::string, core::Currency> kwoty_;
  std::map<std::string, std::string> teksty_;
  std::map<std::string, core::Date> daty_;
};
