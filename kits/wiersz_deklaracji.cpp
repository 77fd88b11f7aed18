/*
 * Holds one table row as typed values in a map keyed by upper-cased field name, apart from the
 * data set it came from. wczytaj fills the map from the current record, the getters and setters
 * work on it, and doWiersza writes it back. A field without a value is normally just missing from
 * the map, and a getter asked for a missing field or another type gives an empty result instead of
 * failing.
 */
#include "kits/wiersz_deklaracji.h"

#include "platform/core/text.h"

using core::Currency;

namespace {

// Reading and writing both go through this key, so "kwota" and "KWOTA" reach the same entry.
std::string klucz(const std::string& pole) {
  return core::upper(pole);
}

}  // namespace

// Accepts both numeric forms, because wczytaj stores a field without decimals as a whole number;
// text and dates give a zero amount.
Currency WierszDeklaracji::kwota(const std::string& pole) const {
  auto it = pola_.find(klucz(pole));
  if (it == pola_.end()) return {};
  if (const auto* c = std::get_if<Currency>(&it->second)) return *c;
  if (const auto* n = std::get_if<long long>(&it->second)) return Currency::fromUnits(*n);
  return {};
}

bool WierszDeklaracji::maWartosc(const std::string& pole) const {
  auto it = pola_.find(klucz(pole));
  return it != pola_.end() && !std::holds_alternative<std::monostate>(it->second);
}

void WierszDeklaracji::ustawKwote(const std::string& pole, Currency kwota) {
  pola_[klucz(pole)] = kwota;
}

// Trailing blanks are cut only here: a stored "AB  " reads as "AB", while doWiersza writes it back
// with its blanks.
std::string WierszDeklaracji::tekst(const std::string& pole) const {
  auto it = pola_.find(klucz(pole));
  if (it == pola_.end()) return {};
  if (const auto* s = std::get_if<std::string>(&it->second)) return core::trimRight(*s);
  return {};
}

void WierszDeklaracji::ustawTekst(const std::string& pole, const std::string& tekst) {
  pola_[klucz(pole)] = tekst;
}

core::Date WierszDeklaracji::data(const std::string& pole) const {
  auto it = pola_.find(klucz(pole));
  if (it == pola_.end()) return {};
  if (const auto* d = std::get_if<core::Date>(&it->second)) return *d;
  return {};
}

void WierszDeklaracji::ustawDate(const std::string& pole, core::Date data) {
  pola_[klucz(pole)] = data;
}

// Only a whole number counts; a field held as Currency gives nullopt, even when its amount is
// whole.
std::optional<long long> WierszDeklaracji::liczba(const std::string& pole) const {
  auto it = pola_.find(klucz(pole));
  if (it == pola_.end()) return std::nullopt;
  if (const auto* n = std::get_if<long long>(&it->second)) return *n;
  return std::nullopt;
}

void WierszDeklaracji::ustawLiczbe(const std::string& pole, std::optional<long long> liczba) {
  if (liczba)
    pola_[klucz(pole)] = *liczba;
  else
    wyczysc(pole);
}

void WierszDeklaracji::wyczysc(const std::string& pole) {
  pola_.erase(klucz(pole));
}

// An empty poleZ means the same name in both rows. A field missing in the source is removed here
// too, so no old value survives the copy.
void WierszDeklaracji::przepisz(const WierszDeklaracji& z, const std::string& pole,
                                const std::string& poleZ) {
  auto it = z.pola_.find(klucz(poleZ.empty() ? pole : poleZ));
  if (it == z.pola_.end())
    wyczysc(pole);
  else
    pola_[klucz(pole)] = it->second;
}

double WierszDeklaracji::wartosc(const std::string& pole) const {
  return kwota(pole).toDouble();
}

void WierszDeklaracji::wczytaj(db::DataSet& wiersz) {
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
        // An empty date is left out like a null, so maWartosc is false for it.
        if (f.asDate() != core::Date{}) pola_[k] = f.asDate();
        break;
      case db::FieldType::Numeric:
      case db::FieldType::Float:
        // Width 10 with 0 decimals is kept as a whole number; width 10 with 2 decimals, or width
        // 20 with none, becomes Currency.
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

// Goes by the table's fields, so entries it has no field for are ignored. The edit is neither
// started nor posted here.
void WierszDeklaracji::doWiersza(db::DataSet& wiersz) const {
  for (int i = 0; i < wiersz.fieldCount(); ++i) {
    db::Field& f = wiersz.field(i);
    auto it = pola_.find(klucz(f.name()));
    // Clearing keeps a reused record from retaining an old value in a field this row does not
    // hold.
    if (it == pola_.end() || std::holds_alternative<std::monostate>(it->second)) {
      f.clear();
      continue;
    }
    const db::Value& v = it->second;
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
