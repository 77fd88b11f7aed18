/*
 * Holds a row as a map from capitalised field name to typed value and moves whole rows between
 * that map and a data set. A typed reader that meets a type it does not take gives its empty
 * result. After zBiezacego every field is held, after wczytaj blank ones are absent, and that
 * decides what zapisz and doWiersza then do to the target row.
 */
#include "data/rekord.h"

#include "platform/core/text.h"
#include "platform/dbase/dataset.h"

using core::Currency;

namespace {

std::string klucz(const std::string& pole) {
  return core::upper(pole);
}

}  // namespace

Currency Rekord::kwota(const std::string& pole) const {
  auto it = pola_.find(klucz(pole));
  if (it == pola_.end()) return {};
  if (const auto* c = std::get_if<Currency>(&it->second)) return *c;
  // A field that wczytaj stored as the whole number 5 reads here as 5 units; a text or a date
  // falls through to 0.
  if (const auto* n = std::get_if<long long>(&it->second)) return Currency::fromUnits(*n);
  return {};
}

void Rekord::ustawKwote(const std::string& pole, Currency kwota) {
  pola_[klucz(pole)] = kwota;
}

long long Rekord::calkowite(const std::string& pole) const {
  return kwota(pole).raw() / Currency::kScale;
}

// An amount does not count, even a whole one, so after zBiezacego, which stores numbers as
// amounts, a number field gives nullopt here; calkowite reads both kinds.
std::optional<long long> Rekord::liczba(const std::string& pole) const {
  auto it = pola_.find(klucz(pole));
  if (it == pola_.end()) return std::nullopt;
  if (const auto* n = std::get_if<long long>(&it->second)) return *n;
  return std::nullopt;
}

// With nullopt the field is dropped, not stored blank: doWiersza then clears it in the row, while
// zapisz leaves the old value there.
void Rekord::ustawLiczbe(const std::string& pole, std::optional<long long> liczba) {
  if (liczba)
    pola_[klucz(pole)] = *liczba;
  else
    wyczysc(pole);
}

double Rekord::wartosc(const std::string& pole) const {
  return kwota(pole).toDouble();
}

std::string Rekord::tekst(const std::string& pole) const {
  auto it = pola_.find(klucz(pole));
  if (it == pola_.end()) return {};
  if (const auto* s = std::get_if<std::string>(&it->second)) return core::trimRight(*s);
  return {};
}

void Rekord::ustawTekst(const std::string& pole, const std::string& tekst) {
  pola_[klucz(pole)] = tekst;
}

void Rekord::ustawTekstPrzyciety(const std::string& pole, const std::string& tekst) {
  pola_[klucz(pole)] = core::trim(tekst);
}

core::Date Rekord::data(const std::string& pole) const {
  auto it = pola_.find(klucz(pole));
  if (it == pola_.end()) return {};
  if (const auto* d = std::get_if<core::Date>(&it->second)) return *d;
  return {};
}

void Rekord::ustawDate(const std::string& pole, core::Date data) {
  pola_[klucz(pole)] = data;
}

bool Rekord::maWartosc(const std::string& pole) const {
  auto it = pola_.find(klucz(pole));
  return it != pola_.end() && !std::holds_alternative<std::monostate>(it->second);
}

void Rekord::wyczysc(const std::string& pole) {
  pola_.erase(klucz(pole));
}

void Rekord::przepisz(const Rekord& z, const std::string& pole, const std::string& poleZ) {
  // The iterator may point into this same record's map; inserting into a std::map keeps iterators
  // valid, so copying one field to another within one row works.
  auto it = z.pola_.find(klucz(poleZ.empty() ? pole : poleZ));
  if (it == z.pola_.end())
    wyczysc(pole);
  else
    pola_[klucz(pole)] = it->second;
}

Rekord Rekord::zBiezacego(db::DataSet& zbior) {
  Rekord r;
  for (int i = 0; i < zbior.fieldCount(); ++i) {
    db::Field& f = zbior.field(i);
    const std::string k = klucz(f.name());
    switch (f.type()) {
      case db::FieldType::Numeric:
      case db::FieldType::Float:
        // A blank number becomes a held 0, so maWartosc is true for it and a later zapisz writes 0
        // over the blank.
        r.pola_[k] = f.isNull() ? Currency{} : f.asCurrency();
        break;
      case db::FieldType::Date:
        r.pola_[k] = f.isNull() ? core::Date{} : f.asDate();
        break;
      default:
        r.pola_[k] = core::trim(f.asString());
        break;
    }
  }
  return r;
}

void Rekord::zapisz(db::DataSet& zbior) const {
  for (int i = 0; i < zbior.fieldCount(); ++i) {
    db::Field& f = zbior.field(i);
    auto it = pola_.find(klucz(f.name()));
    if (it == pola_.end()) continue;
    const db::Value& v = it->second;
    switch (f.type()) {
      case db::FieldType::Numeric:
      case db::FieldType::Float:
        // A value whose type does not suit the field is skipped without an error, so a text held
        // under a number field's name is not written here.
        if (std::holds_alternative<Currency>(v) || std::holds_alternative<long long>(v)) {
          const Currency c = kwota(f.name());
          // Without decimals only the units are written: 12,90 goes in as 12.
          if (f.decimals() == 0)
            f.setAsInteger(c.raw() / Currency::kScale);
          else
            f.setAsCurrency(c);
        }
        break;
      case db::FieldType::Date:
        if (const auto* d = std::get_if<core::Date>(&v)) {
          if (d->isEmpty())
            f.clear();
          else
            f.setAsDate(*d);
        }
        break;
      default:
        if (const auto* s = std::get_if<std::string>(&v)) f.setAsString(*s);
        break;
    }
  }
}

void Rekord::wczytaj(db::DataSet& wiersz) {
  pola_.clear();
  for (int i = 0; i < wiersz.fieldCount(); ++i) {
    db::Field& f = wiersz.field(i);
    if (f.isNull()) continue;
    const std::string k = klucz(f.name());
    switch (f.type()) {
      case db::FieldType::Character:
        pola_[k] = f.asString();
        break;
      case db::FieldType::Date:
        // A field that is not null but reads as the empty date is left out too, so maWartosc stays
        // false for it.
        if (f.asDate() != core::Date{}) pola_[k] = f.asDate();
        break;
      case db::FieldType::Numeric:
      case db::FieldType::Float:
        if (f.width() >= 20 || f.decimals() > 0)
          pola_[k] = f.asCurrency();
        else
          pola_[k] = f.asInteger();
        break;
      default:
        pola_[k] = f.asString();
    }
  }
}

void Rekord::doWiersza(db::DataSet& wiersz) const {
  for (int i = 0; i < wiersz.fieldCount(); ++i) {
    db::Field& f = wiersz.field(i);
    auto it = pola_.find(klucz(f.name()));
    if (it == pola_.end() || std::holds_alternative<std::monostate>(it->second)) {
      f.clear();
      continue;
    }
    const db::Value& v = it->second;
    // The setter follows the type held, not the field's type as in zapisz, so no held value is
    // skipped for its type.
    if (const auto* s = std::get_if<std::string>(&v))
      f.setAsString(*s);
    else if (const auto* c = std::get_if<Currency>(&v))
      f.setAsCurrency(*c);
    else if (const auto* n = std::get_if<long long>(&v))
      f.setAsInteger(*n);
    else if (const auto* dt = std::get_if<core::Date>(&v))
      f.setAsDate(*dt);
  }
}
