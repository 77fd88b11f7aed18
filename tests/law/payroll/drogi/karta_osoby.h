#pragma once
// The contractor's card as the payer keeps it for each kind of person, shared by the roads that
// enter contracts of their own files.
#include "../wyrocznia.h"
#include "platform/core/date.h"
#include "platform/dbase/table.h"

namespace law::payroll::drogi {

// Visible on the lists for the payer's own employee (hired a month before `od`), on the contracts
// for everyone; the social insurance of an employee and of an outside mandate with no other title,
// the sickness one of an employee, the health one of everyone insured and of one employed
// elsewhere.
inline void kartaZleceniobiorcy(db::Table& t, Osoba o, core::Date od) {
  const bool pracownik = pracownikPlatnika(o);
  t.fieldByName("WidocznyLP").setAsString(pracownik ? "X" : "_");
  // Hired before the first day of the cases, so that a bill of 1 January 2014 is his employer's.
  if (pracownik) t.fieldByName("Przyjecie").setAsDate(od.addDays(-32));
  t.fieldByName("WidocznyUZ").setAsString("X");
  const bool spoleczne = pracownik || o == Osoba::Zleceniobiorca;
  for (const char* f : {"Emerytalne", "Rentowe", "Wypadkowe"})
    t.fieldByName(f).setAsString(spoleczne ? "X" : "_");
  t.fieldByName("Chorobowe").setAsString(pracownik ? "X" : "_");
  if (spoleczne) t.fieldByName("DSpoleczne").setAsDate(od);
  if (spoleczne || o == Osoba::UbezpieczonyGdzieIndziej) t.fieldByName("DZdrowotne").setAsDate(od);
}

}  // namespace law::payroll::drogi
