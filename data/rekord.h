#pragma once
// A table row held in memory by field name (letter case ignored): a payroll row, a person, the
// payer's settings, a rate row or a declaration row (DEKVAT7, DEKVATUE, the PIT tables) as the
// computations and forms read and change it. Read from and written back to the current row of
// a data set, so that the computations run on plain values and the tests need no tables.
//
// Two ways in and out, as the two kinds of callers need them: `zBiezacego`/`zapisz` hold every
// field (a blank number as 0, texts trimmed, every number as an amount) and write back only the
// fields held; `wczytaj`/`doWiersza` hold only the fields with a value (whole-number fields as
// whole numbers, texts as stored) and write the whole row, blanking what is not held.
#include <map>
#include <optional>
#include <string>

#include "platform/core/currency.h"
#include "platform/core/date.h"
#include "platform/dbase/value.h"

namespace db {
class DataSet;
}

class Rekord {
 public:
  // Amount of a money or whole-number field; a field not held counts as 0.
  core::Currency kwota(const std::string& pole) const;
  void ustawKwote(const std::string& pole, core::Currency kwota);
  // The amount's whole units, the fraction cut off (day counts, rates given in whole percents).
  long long calkowite(const std::string& pole) const;
  // A whole-number field; nullopt when not held as one.
  std::optional<long long> liczba(const std::string& pole) const;
  void ustawLiczbe(const std::string& pole, std::optional<long long> liczba);
  // A number field read as a floating value.
  double wartosc(const std::string& pole) const;
  // A text field without its trailing blanks ("" when not held).
  std::string tekst(const std::string& pole) const;
  // The text as given.
  void ustawTekst(const std::string& pole, const std::string& tekst);
  // The text without blanks on either side.
  void ustawTekstPrzyciety(const std::string& pole, const std::string& tekst);
  core::Date data(const std::string& pole) const;
  void ustawDate(const std::string& pole, core::Date data);
  // False for a field not held.
  bool maWartosc(const std::string& pole) const;
  // Drops the field.
  void wyczysc(const std::string& pole);
  // Takes field `poleZ` of another row (`pole` when empty) as it is held, not held included.
  void przepisz(const Rekord& z, const std::string& pole, const std::string& poleZ = {});

  // Every field of the data set's current row: numbers as amounts (a blank one as 0), dates
  // (a blank one as an empty date), texts trimmed on both sides.
  static Rekord zBiezacego(db::DataSet& zbior);
  // Writes every field this record holds and the data set has (fields of a whole-number layout
  // get the whole units), leaving the others as they are; the data set is in edit or insert
  // state.
  void zapisz(db::DataSet& zbior) const;

  // The fields of the data set's current row that have a value (the values held before are
  // dropped): texts as stored, dates, numbers with decimals or of 20 digits and more as
  // amounts, the others as whole numbers.
  void wczytaj(db::DataSet& wiersz);
  // Writes every field into the current row (in insert or edit state): fields this record
  // does not hold become blank.
  void doWiersza(db::DataSet& wiersz) const;

 private:
  std::map<std::string, db::Value> pola_;  // names in capitals
};
