/*
 * Reads one field of the current row as text, number or amount, without moving the row. The
 * readers differ in the gaps they tolerate: those using fieldByName need the field to exist, while
 * those using findField test its null result and give an empty value.
 */
#include "data/pola_wiersza.h"

#include "platform/core/text.h"
#include "platform/dbase/dataset.h"

std::string tekstPrzyciety(db::DataSet& t, const std::string& pole) {
  return core::trim(t.fieldByName(pole).asString());
}

std::string tekstPrzycietyZPrawej(db::DataSet& t, const std::string& pole) {
  return core::trimRight(t.fieldByName(pole).asString());
}

std::string tekstPrzycietyJesliJest(db::DataSet& t, const std::string& pole) {
  const db::Field* f = t.findField(pole);
  return f ? core::trim(f->asString()) : std::string();
}

std::string tekstPrzycietyWiersza(db::DataSet& t, const std::string& pole) {
  if (!t.active() || t.isEmpty()) return {};
  return tekstPrzyciety(t, pole);
}

// Unlike tekstPrzycietyWiersza, this still reads the field when the set is open but has no rows.
std::string tekstPrzycietyZPrawejOtwartego(db::DataSet& t, const std::string& pole) {
  return t.active() ? tekstPrzycietyZPrawej(t, pole) : std::string();
}

std::string tekstWidokuPola(db::DataSet& t, const std::string& pole) {
  if (!t.active() || t.isEmpty()) return {};
  const db::Field* f = t.findField(pole);
  return f ? core::trim(f->displayText()) : std::string();
}

double liczbaPolaJesliJest(db::DataSet& t, const std::string& pole) {
  const db::Field* f = t.findField(pole);
  return f && !f->isNull() ? f->asFloat() : 0.0;
}

core::Currency kwotaPolaJesliJest(db::DataSet& t, const std::string& pole) {
  const db::Field* f = t.findField(pole);
  // A blank field is not singled out here, unlike in liczbaPolaJesliJest: asCurrency decides its
  // value.
  return f ? f->asCurrency() : core::Currency{};
}
