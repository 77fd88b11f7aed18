/*
 * Moves the settings of a typical entry between a table row and ZdarzenieGospodarcze, and holds
 * the rules of its edit form. One table of field names and members drives both reading and
 * writing. The VAT register yields a mode, and the mode yields the enabled controls, while
 * sprawdzZdarzenie accepts or refuses the whole entry and normalises it on the way.
 */
#include "ledger/zdarzenia.h"

#include <initializer_list>

#include "platform/core/text.h"

namespace {

bool jedenZ(const std::string& wartosc, std::initializer_list<const char*> lista) {
  for (const char* w : lista)
    if (wartosc == w) return true;
  return false;
}

// Pairs a field name with a member. A row added to kPola is both read and written, with no other
// change.
struct PoleZdarzenia {
  const char* nazwa;
  std::string ZdarzenieGospodarcze::*wartosc;
};

const PoleZdarzenia kPola[] = {
    {"ZDARZENIE", &ZdarzenieGospodarcze::zdarzenie},
    {"REJESTR_SZ", &ZdarzenieGospodarcze::rejestrSZ},
    {"REJESTR_KP", &ZdarzenieGospodarcze::rejestrKP},
    {"TYPFAKTURY", &ZdarzenieGospodarcze::typFaktury},
    {"TYPREJESTR", &ZdarzenieGospodarcze::typRejestr},
    {"TYPOPISVAT", &ZdarzenieGospodarcze::typOpisVat},
    {"POZYCJA_KP", &ZdarzenieGospodarcze::pozycjaKP},
    {"REJESTR_TN", &ZdarzenieGospodarcze::rejestrTN},
    {"VAT_KOSZTY", &ZdarzenieGospodarcze::vatKoszty},
};

}  // namespace

ZdarzenieGospodarcze odczytajZdarzenie(db::DataSet& t) {
  ZdarzenieGospodarcze z;
  for (const auto& p : kPola) z.*p.wartosc = t.fieldByName(p.nazwa).asString();
  return z;
}

void zapiszZdarzenie(db::DataSet& t, const ZdarzenieGospodarcze& z) {
  for (const auto& p : kPola) t.fieldByName(p.nazwa).setAsString(z.*p.wartosc);
}

// Sets just the five fields whose member has a default text; the other four are left to the row as
// inserted.
void ustawDomyslneZdarzenie(db::DataSet& t) {
  const ZdarzenieGospodarcze nowe;
  t.fieldByName("REJESTR_SZ").setAsString(nowe.rejestrSZ);
  t.fieldByName("REJESTR_KP").setAsString(nowe.rejestrKP);
  t.fieldByName("POZYCJA_KP").setAsString(nowe.pozycjaKP);
  t.fieldByName("REJESTR_TN").setAsString(nowe.rejestrTN);
  t.fieldByName("VAT_KOSZTY").setAsString(nowe.vatKoszty);
}

int trybRejestruZdarzenia(const std::string& rejestrSZ) {
  if (jedenZ(rejestrSZ, {"S", "D", "A"})) return 0;
  if (rejestrSZ == "_") return 2;
  return 1;
}

// Mode 1 enables all four controls, mode 0 all but the VAT description, and any other mode none.
WidocznoscZdarzenia widocznoscZdarzenia(int tryb) {
  WidocznoscZdarzenia w;
  if (tryb == 0) {
    w.typDokumentu = w.nastepnyMiesiac = w.udzialVat = true;
  } else if (tryb == 1) {
    w.typDokumentu = w.opisVat = w.nastepnyMiesiac = w.udzialVat = true;
  }
  return w;
}

// The VAT register picks the branch and the ledger letter the columns allowed in it. "S" with "K"
// and "P1" passes and blanks typOpisVat; "S" with "K" and "Z1" is refused; "S" with "_" passes and
// pozycjaKP becomes "__".
bool sprawdzZdarzenie(ZdarzenieGospodarcze& z) {
  if (core::trim(z.zdarzenie).empty()) return false;
  const bool wKsiedze = jedenZ(z.rejestrKP, {"K", "N"});
  const bool pozaKsiega = z.rejestrKP == "_";
  if (jedenZ(z.rejestrSZ, {"S", "X", "D", "A"})) {
    if (wKsiedze && jedenZ(z.pozycjaKP, {"P1", "P2"})) {
      z.typOpisVat = " ";
      return true;
    }
    if (pozaKsiega) {
      z.typOpisVat = " ";
      z.pozycjaKP = "__";
      return true;
    }
    return false;
  }
  if (jedenZ(z.rejestrSZ, {"Z", "P", "N", "U", "T", "B"})) {
    if (wKsiedze && jedenZ(z.pozycjaKP, {"Z1", "Z2", "W1", "W2", "W3"})) return true;
    if (pozaKsiega) {
      z.pozycjaKP = "__";
      return true;
    }
    return false;
  }
  if (z.rejestrSZ == "_") {
    // These two fields are blanked before the ledger is looked at, so `z` can be changed even when
    // the entry is then refused.
    z.typFaktury = " ";
    z.typOpisVat = " ";
    if (wKsiedze) return true;
    if (pozaKsiega) {
      z.pozycjaKP = "__";
      return true;
    }
  }
  return false;
}
