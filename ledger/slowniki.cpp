/*
 * Checks that a new dictionary symbol is well formed and still free, and works out an internal
 * voucher's amount. Each symbol check tests the form first, then hands a shared table walk the
 * column to read and its own rule of equality. The walk leaves the table on the matching row or at
 * its end.
 */
#include "ledger/slowniki.h"

#include <functional>
#include <initializer_list>

#include "platform/core/text.h"

namespace {

// True when some row's `pole` is the symbol as `rowny` compares them.
bool symbolZajety(db::DataSet& t, const char* pole,
                  const std::function<bool(const std::string&)>& rowny) {
  // Switched back on along both ways out, after the walk and before an error is passed on.
  t.disableControls();
  bool zajety = false;
  try {
    for (t.first(); !t.eof(); t.next())
      if (rowny(t.fieldByName(pole).asString())) {
        zajety = true;
        break;
      }
  } catch (...) {
    t.enableControls();
    throw;
  }
  t.enableControls();
  return zajety;
}

}  // namespace

bool symbolDokumentuPoprawny(db::DataSet& dokumenty, const std::string& symbol) {
  const std::string s = core::trim(symbol);
  if (core::length(s) != 1) return false;
  return !symbolZajety(dokumenty, "TYPFAKTURY",
                       [&](const std::string& w) { return core::trim(w) == s; });
}

bool symbolRejestruPoprawny(db::DataSet& rejestry, const std::string& symbol) {
  const std::string s = core::trim(symbol);
  if (s.empty()) return false;
  return !symbolZajety(rejestry, "TYPREJESTR",
                       [&](const std::string& w) { return core::trim(w) == s; });
}

bool symbolDowoduPoprawny(db::DataSet& dowody, const std::string& symbol) {
  if (core::trim(symbol).empty()) return false;
  // Trailing blanks are padding in the file: "AB " and "AB" are one stored symbol.
  const std::string s = core::trimRight(symbol);
  // Leading blanks count here, unlike in the other two checks: " AB" and "AB" are different
  // symbols.
  return !symbolZajety(dowody, "TYP_DOWODU", [&](const std::string& w) { return w == s; });
}

core::Currency kwotaDowoduWewnetrznego(db::DataSet& m) {
  const auto suma = [&m](std::initializer_list<const char*> pola) {
    core::Currency s;
    for (const char* p : pola) s += m.fieldByName(p).asCurrency();
    return s;
  };
  const core::Currency przychod = suma({"PRZYCHOD1", "PRZYCHOD2", "PRZYCHOD3"});
  // The sum decides, not the single columns: 100 and -100 cancel out, and the purchases and
  // expenses are taken.
  if (!przychod.isZero()) return przychod;
  return suma({"ZAKUP1", "ZAKUP2", "WYDATKI1", "WYDATKI2", "WYDATKI3", "WYDATKI4"});
}
