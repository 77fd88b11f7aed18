/*
 * Checks the invoicing settings and puts the firm's NIP on the seller's lines. The settings check
 * stops at the first bad value and returns a message with a field name, or nothing when all pass.
 * For the NIP, one function looks for it on the six lines, another searches three tables in turn,
 * and a third writes it to a free line and posts the row.
 */
#include "invoicing/ustawienia_faktur.h"

#include "platform/core/text.h"
#include "platform/dbase/dataset.h"
#include "platform/dbase/table.h"

std::optional<BladUstawien> sprawdzUstawieniaFaktur(db::DataSet& k) {
  const auto tekst = [&](const char* pole) { return k.fieldByName(pole).asString(); };
  const std::string nb = tekst("NettoBruto");
  if (nb != "B" && nb != "N")
    return BladUstawien{"Wprowadź poprawnie sposób wystawia przez firmę Faktur Vat ...",
                        "NettoBruto"};
  const std::string dm = tekst("DzienCzyMc");
  if (dm != "D" && dm != "M")
    return BladUstawien{
        "Wprowadź poprawnie co ma być drukowane na fakturze: dzień, czy miesiąc sprzedaży ...",
        "DzienCzyMc"};
  const std::string n = tekst("Naglowek");
  // The length is tested first, so n[0] is read only from a one-character text; "" and "12" both
  // fail.
  if (n.size() != 1 || n[0] < '0' || n[0] > '9')
    return BladUstawien{"Wprowadź poprawnie cyfrę od 0 do 9 ...", "Naglowek"};
  const long long dz = k.fieldByName("DzieWaluty").asInteger();
  // Every whole number from 1 to 100 passes, 25 too; those in the message are examples.
  if (dz < 1 || dz > 100)
    return BladUstawien{"Wprowadź poprawnie dzielnik waluty np.: 1, 10 lub 100 ...", "DzieWaluty"};
  if (core::trim(tekst("Fak_Platno")).empty() || core::trim(tekst("Fak_Ksiega")).empty())
    return BladUstawien{
        "Wprowadź poprawnie sposób rejestrowania faktur w pozostałych modułach programu ...",
        "Fak_Platno"};
  return std::nullopt;
}

bool symbolUwagiPoprawny(db::DataSet& uwagi, const std::string& symbol) {
  const std::string s = core::trim(symbol);
  if (s.empty()) return false;
  // Blanks around a symbol are ignored but letter case counts. The scan moves the current row, to
  // the duplicate or past the end.
  for (uwagi.first(); !uwagi.eof(); uwagi.next())
    if (core::trim(uwagi.fieldByName("UwagiFakt0").asString()) == s) return false;
  return true;
}

namespace {

std::string liniaSprzedawcy(db::DataSet& konfig, int i) {
  return konfig.fieldByName("NAFAKTURA" + std::to_string(i)).asString();
}

// The NIP of the first (or last) row of a table that `pole` holds, "" when unread or empty.
std::string nipZTabeli(db::Table& t, const char* pole, bool ostatni, bool jedynyWiersz) {
  // Only a table opened here is closed again; one already open stays open, though its current row
  // may change.
  const bool otwarta = t.active();
  std::string nip;
  try {
    if (!otwarta) t.open();
    if (!t.isEmpty() && (!jedynyWiersz || t.recordCount() == 1)) {
      if (ostatni)
        t.last();
      else
        t.first();
      nip = core::trim(t.fieldByName(pole).asString());
    }
  } catch (const std::exception&) {
    // Sound fallback: no NIP is proposed; the registration asks about an invoice without one.
    nip.clear();
  }
  try {
    if (!otwarta && t.active()) t.close();
  } catch (const std::exception&) {
    // Sound fallback: closing after the look-up; what was read stands.
  }
  return nip;
}

}  // namespace

bool sprzedawcaMaNip(db::DataSet& konfig) {
  // The word counts anywhere in a line and in any letter case, even with no number after it.
  for (int i = 1; i <= 6; ++i)
    if (core::upper(liniaSprzedawcy(konfig, i)).find("NIP") != std::string::npos) return true;
  return false;
}

std::string znanyNipFirmy(db::Table& bDawca, db::Table& bDekVat7, db::Table& bPodatnik) {
  // The order is the precedence: a later table is read only when the earlier ones gave nothing.
  std::string nip = nipZTabeli(bDawca, "DAWCANIP", false, false);
  if (nip.empty()) nip = nipZTabeli(bDekVat7, "P_NIP", true, false);
  // Of several owners none is the firm.
  if (nip.empty()) nip = nipZTabeli(bPodatnik, "P_NIP", false, true);
  return nip;
}

bool uzupelnijNipSprzedawcy(db::Table& konfig, const std::string& nip) {
  if (core::trim(nip).empty() || konfig.isEmpty()) return false;
  konfig.first();
  if (sprzedawcaMaNip(konfig)) return false;
  int wolna = 1;
  for (int i = 1; i <= 6; ++i)
    if (!core::trim(liniaSprzedawcy(konfig, i)).empty()) wolna = i + 1;
  if (wolna > 6) return false;
  konfig.edit();
  try {
    konfig.fieldByName("NAFAKTURA" + std::to_string(wolna)).setAsString("NIP: " + core::trim(nip));
    konfig.post();
  } catch (...) {
    // A failed write must not leave the shared row in edit state; the caller still gets the
    // exception.
    if (konfig.state() != db::DataSetState::Browse) konfig.cancel();
    throw;
  }
  return true;
}
