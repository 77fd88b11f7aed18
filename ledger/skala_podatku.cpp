/*
 * Copies the last tax year's scale row into the next year and supplies the year rules and user
 * texts around that step. The copy holds the source values in arrays, refuses an unusable or
 * repeated year, and only then appends and posts. Its result pairs an outcome with a year, from
 * which the message is built. Years are kept as text, so their limits are compared as text.
 */
#include "ledger/skala_podatku.h"

#include <array>

#include "kits/przeglad_tabeli.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"

namespace {

// The rates are carried as integers, the amounts in the next list as money. A column named in
// neither list is not copied, so a new one must be added here.
constexpr std::array<const char*, 5> kStopy = {"STOPA1", "STOPA2", "STOPA3", "STOPA4", "STOPA5"};
constexpr std::array<const char*, 19> kKwoty = {
    "PODSTAWA0",  "PODSTAWA1",  "PODSTAWA2", "PODSTAWA3",  "PODSTAWA4", "PRULGA",   "PRKOSZTYNO",
    "PRKOSZTYPO", "RYCZALT1",   "RYCZALT2",  "RYCZALT3",   "RYCZALT4",  "RYCZALT5", "OGRANICZ30",
    "NIELACZONY", "PODLINIOWY", "UMPODATEK", "UMKOSZTYUZ", "UMKOSZTYUA"};

bool czteryCyfry(const std::string& rok) {
  if (rok.size() != 4) return false;
  for (char c : rok)
    if (c < '0' || c > '9') return false;
  return true;
}

// Walks the table instead of trusting the last row, as the year may stand anywhere in it.
bool jestRok(db::Table& t, const std::string& rok) {
  bool jest = false;
  dlaKazdegoWiersza(t, [&] { jest = jest || core::trim(t.fieldByName("ROK").asString()) == rok; });
  return jest;
}

}  // namespace

std::string rokNowegoWierszaSkali(core::Period okresKonfiguracji) {
  if (okresKonfiguracji.isEmpty()) return {};
  // An open month of January 2023 suggests "2023", May 2023 suggests "2024".
  if (okresKonfiguracji.month() == 1) return okresKonfiguracji.yearText();
  return std::to_string(okresKonfiguracji.year() + 1);
}

bool rokSkaliPoprawny(const std::string& rok) {
  return core::length(rok) == 4 && rok >= "2000" && rok <= "2030";
}

bool skalaDwuprogowa(const std::string& rok) {
  // An empty year sorts before "2009" and gives false.
  return rok >= "2009";
}

std::string ostatniRokSkali(db::Table& bDochodowy) {
  if (bDochodowy.isEmpty()) return {};
  bDochodowy.last();
  return core::trim(bDochodowy.fieldByName("ROK").asString());
}

PowtorzenieRoku powtorzOstatniRok(db::Table& t) {
  const std::string ostatni = ostatniRokSkali(t);
  if (!czteryCyfry(ostatni)) return {WynikPowtorzenia::BrakRoku, ostatni};
  std::array<long long, kStopy.size()> stopy{};
  std::array<core::Currency, kKwoty.size()> kwoty{};
  // Read before the year look-up and the append, as both can take the table off the source row.
  for (std::size_t i = 0; i < kStopy.size(); ++i) stopy[i] = t.fieldByName(kStopy[i]).asInteger();
  for (std::size_t i = 0; i < kKwoty.size(); ++i) kwoty[i] = t.fieldByName(kKwoty[i]).asCurrency();
  const std::string nowy = std::to_string(core::strToIntDef(ostatni, 0) + 1);
  if (jestRok(t, nowy)) return {WynikPowtorzenia::RokIstnieje, nowy};
  t.append();
  try {
    t.fieldByName("ROK").setAsString(nowy);
    for (std::size_t i = 0; i < kStopy.size(); ++i) t.fieldByName(kStopy[i]).setAsInteger(stopy[i]);
    for (std::size_t i = 0; i < kKwoty.size(); ++i)
      t.fieldByName(kKwoty[i]).setAsCurrency(kwoty[i]);
    t.post();
  } catch (...) {
    // Drops the half-filled row, so that the table is not left in the middle of an append when the
    // error goes on to the caller.
    t.cancel();
    throw;
  }
  return {WynikPowtorzenia::Dopisany, nowy};
}

std::string komunikatPowtorzenia(const PowtorzenieRoku& p) {
  switch (p.wynik) {
    case WynikPowtorzenia::RokIstnieje:
      return "Rok podatkowy " + p.rok +
             " jest już w tabeli!   Drugi wiersz tego roku nie zostanie dopisany ...";
    case WynikPowtorzenia::BrakRoku:
      return "Wprowadź poprawnie rok podatkowy ( 4 cyfry ) !";
    case WynikPowtorzenia::Dopisany:
      // A successful copy has no message and falls through to the empty string.
      break;
  }
  return {};
}

std::string pytaniePowtorzeniaRoku(const std::string& rok) {
  return "Czy dopisać do tabeli informacje o nowym roku podatkowym na podstawie danych z " + rok +
         " roku ?\n\nNowy rok otrzyma stawki, progi, kwoty i limity z " + rok +
         " roku (także roczne ograniczenie podstawy składek na ubezpieczenia emerytalne i "
         "rentowe).\nPo dopisaniu sprawdź je i popraw według przepisów nowego roku.";
}
