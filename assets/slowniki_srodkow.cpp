/*
 * Marks the dictionary rows that match a typed fragment, filters the table by those marks, and
 * checks new codes and classification entries. A filter run starts by dropping the previous
 * filter, because marking has to reach the rows which that filter hid. The two checks write
 * nothing, though the code check moves the cursor.
 */
#include "assets/slowniki_srodkow.h"

#include "data/znaki.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"

namespace {

// Controls come back on in the destructor, so a write error rethrown from the marking loop cannot
// leave them disabled.
struct WstrzymanyWidok {
  db::DataSet& t;
  explicit WstrzymanyWidok(db::DataSet& tabela) : t(tabela) { t.disableControls(); }
  ~WstrzymanyWidok() { t.enableControls(); }
};

}  // namespace

void bezFiltraSlownika(db::Table& t) {
  t.setFiltered(false);
  t.setFilter("");
  t.first();
}

bool filtrujSlownik(db::Table& t, const std::string& fragment, const std::string& poleKodu,
                    const std::string& poleNazwy, bool pominBledne) {
  bezFiltraSlownika(t);
  if (core::trim(fragment).empty()) return false;
  {
    WstrzymanyWidok wstrzymany(t);
    for (t.first(); !t.eof(); t.next()) {
      const bool pasuje = zawieraTekst(fragment, t.fieldByName(poleKodu).asString()) ||
                          zawieraTekst(fragment, t.fieldByName(poleNazwy).asString());
      try {
        t.edit();
        t.fieldByName("ZnakPomoc").setAsString(pasuje ? "?" : " ");
        t.post();
      } catch (const db::Error&) {
        // A failed post can leave the row in edit; cancelling drops the half-made change before
        // the loop moves on.
        if (t.state() != db::DataSetState::Browse) t.cancel();
        if (!pominBledne) throw;
      }
    }
    t.setFilter(kFiltrZnaku);
    t.setFiltered(true);
    t.first();
  }
  t.refresh();
  return true;
}

bool kodSlownikaPoprawny(db::DataSet& t, const std::string& poleKodu, const std::string& kod) {
  const std::string szukany = core::trim(kod);
  if (szukany.empty()) return false;
  for (t.first(); !t.eof(); t.next())
    if (core::trim(t.fieldByName(poleKodu).asString()) == szukany) return false;
  return true;
}

BladKlasyfikacji sprawdzKlasyfikacje(db::DataSet& k) {
  if (core::trim(k.fieldByName("Numer_KST").asString()).empty())
    return BladKlasyfikacji::BrakSymbolu;
  if (core::trim(k.fieldByName("Nazwa_KST").asString()).empty()) return BladKlasyfikacji::BrakNazwy;
  const core::Currency stawka = k.fieldByName("Stawka_KST").asCurrency();
  // Both ends are allowed: 0 and 100 pass, while 100.01 or a negative rate gives BlednaStawka.
  if (stawka < core::Currency() || stawka > core::Currency::fromUnits(100))
    return BladKlasyfikacji::BlednaStawka;
  return BladKlasyfikacji::Poprawny;
}
