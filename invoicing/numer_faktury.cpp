/*
 * Searches a year's twelve month tables for a sale that already carries an invoice number, and
 * words the question about using it again. Both numbers are first brought to one comparable form,
 * so spacing, letter case or a typed prefix does not hide a match. The search ends at the first
 * hit and returns the number as stored with its issue date, which the question then quotes.
 */
#include "invoicing/numer_faktury.h"

#include <cctype>

#include "data/pomocnicze.h"
#include "ledger/dokument_miesiaca.h"
#include "platform/core/currency.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/dbase/table.h"

namespace {

// Without blanks, in capitals; `bezPrzedrostka` also drops what stands before the first digit.
std::string postacPorownania(const std::string& numer, bool bezPrzedrostka) {
  std::string w;
  for (char c : core::upper(numer))
    if (c != ' ') w += c;
  if (bezPrzedrostka) {
    const std::size_t cyfra = w.find_first_of("0123456789");
    // A text without digits is kept whole; cut to nothing, any two such numbers would count as
    // equal.
    if (cyfra != std::string::npos) w.erase(0, cyfra);
  }
  return w;
}

}  // namespace

bool tenSamNumerFaktury(const std::string& wRejestrze, const std::string& numer) {
  const std::string n = postacPorownania(numer, false);
  // A blank number matches nothing, not even a blank register entry.
  if (n.empty()) return false;
  const std::string r = postacPorownania(wRejestrze, false);
  // The second comparison drops the prefix on both sides: "FV 1/2016" becomes "1/2016" and matches
  // the plain "1/2016", but also "FA 1/2016".
  return r == n || postacPorownania(wRejestrze, true) == postacPorownania(numer, true);
}

std::optional<NumerWRejestrze> numerFakturyWRejestrze(const std::string& folder, int rok,
                                                      const std::string& numer) {
  const std::string rokTekst = std::to_string(rok);
  for (int m = 1; m <= 12; ++m) {
    const std::string plik = nazwaMiesiaca(1, m, rokTekst);
    if (plik.empty() || !core::fileExistsIgnoreCase(folder, plik)) continue;
    db::Table t;
    t.setFolder(folder);
    t.setTableName(plik);
    t.setReadOnly(true);
    t.open();
    for (t.first(); !t.eof(); t.next()) {
      // A sale of the VAT register, or a revenue of the ledger alone (on the cash method an
      // invoice's month row keeps only its ledger side).
      const std::string rejestr = core::trim(t.fieldByName("REJESTR_SZ").asString());
      const bool sprzedaz =
          (!rejestr.empty() && stronaDokumentu(rejestr[0]) == StronaDokumentu::Sprzedaz) ||
          t.fieldByName("PRZYCHOD1").asCurrency() != core::Currency() ||
          t.fieldByName("PRZYCHOD2").asCurrency() != core::Currency();
      if (!sprzedaz) continue;
      const std::string nr = core::trim(t.fieldByName("NR_FAKTURY").asString());
      if (tenSamNumerFaktury(nr, numer)) {
        // The values are taken before the table is closed, while the matching row is still
        // current.
        NumerWRejestrze w{nr, t.fieldByName("WYSTAWIONO").asDate()};
        t.close();
        return w;
      }
    }
    t.close();
  }
  return std::nullopt;
}

std::string pytanieONumerUzyty(const std::string& numer, const NumerWRejestrze& uzyty) {
  std::string gdzie = "\"" + uzyty.numer + "\"";
  // Without an issue date the question names the number alone.
  if (!uzyty.wystawiono.isEmpty()) gdzie += " z dnia " + uzyty.wystawiono.toString();
  return "UWAGA!\nNumer faktury  \"" + numer + "\"  jest już w rejestrze sprzedaży:  dokument  " +
         gdzie +
         ".\nNumer faktury ją identyfikuje i nie może się powtórzyć.\nCzy mimo to "
         "zarejestrować fakturę z tym numerem ?";
}
