/*
 * Keeps a row as three maps, for numbers, texts and dates, keyed by the upper-cased field name.
 * zBiezacego fills them according to each field's type, and zapisz walks the data set's fields and
 * looks in the map that fits the type. A name missing from its map reads as zero, empty text or an
 * empty date, so ma is the way to tell an absent field from an empty one.
 */
#include "payroll/rekord.h"

#include "platform/core/text.h"
#include "platform/dbase/dataset.h"

namespace {
std::string klucz(const std::string& pole) {
  return core::upper(pole);
}
}  // namespace

core::Currency Rekord::kw(const std::string& pole) const {
  auto it = kwoty_.find(klucz(pole));
  return it == kwoty_.end() ? core::Currency{} : it->second;
}

void Rekord::ustaw(const std::string& pole, core::Currency wartosc) {
  kwoty_[klucz(pole)] = wartosc;
}

long long Rekord::liczba(const std::string& pole) const {
  const std::int64_t raw = kw(pole).raw();
  return raw / core::Currency::kScale;
}

std::string Rekord::tekst(const std::string& pole) const {
  auto it = teksty_.find(klucz(pole));
  return it == teksty_.end() ? std::string{} : it->second;
}

void Rekord::ustawTekst(const std::string& pole, const std::string& wartosc) {
  teksty_[klucz(pole)] = core::trim(wartosc);
}

core::Date Rekord::data(const std::string& pole) const {
  auto it = daty_.find(klucz(pole));
  return it == daty_.end() ? core::Date{} : it->second;
}

void Rekord::ustawDate(const std::string& pole, core::Date wartosc) {
  daty_[klucz(pole)] = wartosc;
}

bool Rekord::ma(const std::string& pole) const {
  const std::string k = klucz(pole);
  return kwoty_.count(k) || teksty_.count(k) || daty_.count(k);
}

Rekord Rekord::zBiezacego(db::DataSet& zbior) {
  Rekord r;
  for (int i = 0; i < zbior.fieldCount(); ++i) {
    db::Field& f = zbior.field(i);
    const std::string k = klucz(f.name());
    switch (f.type()) {
      case db::FieldType::Numeric:
      case db::FieldType::Float:
        // A null number is kept as an entry of zero, so ma answers true for it and zapisz writes 0
        // back.
        r.kwoty_[k] = f.isNull() ? core::Currency{} : f.asCurrency();
        break;
      case db::FieldType::Date:
        r.daty_[k] = f.isNull() ? core::Date{} : f.asDate();
        break;
      default:
        r.teksty_[k] = core::trim(f.asString());
        break;
    }
  }
  return r;
}

void Rekord::zapisz(db::DataSet& zbior) const {
  for (int i = 0; i < zbior.fieldCount(); ++i) {
    db::Field& f = zbior.field(i);
    const std::string k = klucz(f.name());
    switch (f.type()) {
      case db::FieldType::Numeric:
      case db::FieldType::Float:
        // A field this record doesn't hold is left untouched, so a partly filled record can update
        // a row.
        if (auto it = kwoty_.find(k); it != kwoty_.end()) {
          if (f.decimals() == 0)
            f.setAsInteger(it->second.raw() / core::Currency::kScale);
          else
            f.setAsCurrency(it->second);
        }
        break;
      case db::FieldType::Date:
        if (auto it = daty_.find(k); it != daty_.end()) {
          if (it->second.isEmpty())
            f.clear();
          else
            f.setAsDate(it->second);
        }
        break;
      default:
        if (auto it = teksty_.find(k); it != teksty_.end()) f.setAsString(it->second);
        break;
    }
  }
}
