#pragma once
// One declaration row held in memory by field name (DEKVAT7, DEKVATUE): the values read from a
// table row, changed by the computations and forms, and written back into a row.
#include <map>
#include <optional>
#include <string>

#include "platform/core/currency.h"
#include "platform/core/date.h"
#include "platform/dbase/dataset.h"
#include "platform/dbase/value.h"

class WierszDeklaracji {
 public:
  // Amount of a money field; a blank field counts as 0.
  core::Currency kwota(const std::string& pole) const;
  // False for a blank field (no value stored).
  bool maWartosc(const std::string& pole) const;
  void ustawKwote(const std::string& pole, core::Currency kwota);
  // A text field without its trailing blanks ("" when blank).
  std::string tekst(const std::string& pole) const;
  void ustawTekst(const std::string& pole, const std::string& tekst);
  core::Date data(const std::string& pole) const;
  void ustawDate(const std::string& pole, core::Date data);
  // A whole-number field; nullopt when blank.
  std::optional<long long> liczba(const std::string& pole) const;
  void ustawLiczbe(const std::string& pole, std::optional<long long> liczba);
  // Makes the field blank.
  void wyczysc(const std::string& pole);
  // Takes field `poleZ` of another row (`pole` when empty) as it is held, blank included.
  void przepisz(const WierszDeklaracji& z, const std::string& pole, const std::string& poleZ = {});
  // A number field read as a floating value.
  double wartosc(const std::string& pole) const;

  // Every field of the current row of a data set (the values held before are dropped).
  void wczytaj(db::DataSet& wiersz);
  // Writes every field into the current row (in insert or edit state): fields this record
  // does not hold become blank.
  void doWiersza(db::DataSet& wiersz) const;

 private:
  std::map<std::string, db::Value> pola_;  // names in capitals
};
