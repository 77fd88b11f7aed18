/*
 * Answers questions about contract documents from one static table of families. A kind code is
 * looked up there, and its class, its name and the window caption all follow from the entry found,
 * with an empty result for an unknown code. Separate helpers read serial numbers, build the sort
 * key and copy a contract's fields for a new bill. The search for the highest serial moves the
 * cursor and switches the filter of the table it is given, so it has to put both back.
 */
#include "contracts/dokumenty_umow.h"

#include <cctype>

#include "data/znaki.h"
#include "platform/core/text.h"
#include "platform/dbase/dataset.h"

namespace umowy {

const std::vector<RodzinaUmow>& rodzinyUmow() {
  static const std::vector<RodzinaUmow> rodziny = {
      {"Wystawianie umowy zlecenia ", "UZ", 1, "U1", 5, "R1", 6, true},
      {"Wystawianie umowy o dzieło ", "UD", 2, "D1", 7, "R2", 8, true},
      {"Wystawianie umowy o dzieło ( autorska )", "UA", 3, "A1", 9, "R3", 10, true},
      {"Wystawianie umowy o dzieło ( menedżerska )", "UM", 4, "M1", 11, "R4", 12, true},
      {"Wystawianie umowy o pracę nakładczą", "UN", 13, "N1", 14, "R5", 15, false},
      {"Wystawianie umowy o dzieło ( ryczałtowa 'B' ) ", "UB", 16, "B1", 17, "R6", 18, true},
      {"Wystawianie umowy o dzieło ( ryczałtowa 'C' )", "UC", 19, "C1", 20, "R7", 21, true},
  };
  return rodziny;
}

// Compares the code with the three codes of each family. The pointer leads into the static vector
// of rodzinyUmow(), so it stays valid and must not be freed.
const RodzinaUmow* rodzinaRodzaju(const std::string& rodzaj) {
  for (const RodzinaUmow& r : rodzinyUmow())
    if (rodzaj == r.zRachunkiem || rodzaj == r.umowa || rodzaj == r.rachunek) return &r;
  return nullptr;
}

// Once the family is known, a code that is neither of the first two can only be the bill's: "UZ"
// gives "S", "U1" gives "U" and "R1" gives "R".
std::string klasaRodzaju(const std::string& rodzaj) {
  const RodzinaUmow* r = rodzinaRodzaju(rodzaj);
  if (!r) return "";
  if (rodzaj == r->zRachunkiem) return "S";
  return rodzaj == r->umowa ? "U" : "R";
}

// The offsets are the lengths of the prefixes: 12 for "KlawKilkaLat", 8 for "KlawNowy" and also
// for "KlawNowa". "KlawKilkaLatU1R1" gives "U1" and "R1". A name too short for a part gives ""
// there.
RodzajeZPrzycisku rodzajeZPrzycisku(const std::string& n) {
  auto czesc = [&](std::size_t od) { return n.size() >= od + 2 ? n.substr(od, 2) : ""; };
  if (n.rfind("KlawKilkaLat", 0) == 0) return {czesc(12), czesc(14)};
  if (n.rfind("KlawNowy", 0) == 0) return {czesc(8), czesc(10)};
  return {czesc(8), ""};
}

long long numerReczny(const std::string& tekst) {
  const auto a = tekst.find_first_not_of(' ');
  if (a == std::string::npos) return 0;
  const auto b = tekst.find_last_not_of(' ');
  long long n = 0;
  for (std::size_t i = a; i <= b; ++i) {
    // The limit is checked before the multiplication, so `n` cannot overflow: up to fifteen
    // significant digits are accepted and a sixteenth turns the result into 0. A space or letter
    // between the digits, as in "12 3", also gives 0.
    if (!std::isdigit(static_cast<unsigned char>(tekst[i])) || n > 99'999'999'999'999LL) return 0;
    n = n * 10 + (tekst[i] - '0');
  }
  return n;
}

// A closed table and a table without a numeric serial both give 0. The controls are disabled for
// the walk and have to be enabled again on each way out, also when reading a row throws.
long long najwiekszyNumerReczny(db::DataSet& t) {
  if (!t.active()) return 0;
  const auto znacznik = t.bookmark();
  const bool filtr = t.filtered();
  t.disableControls();
  long long najwiekszy = 0;
  try {
    if (filtr) t.setFiltered(false);
    for (t.first(); !t.eof(); t.next())
      najwiekszy = std::max(najwiekszy, numerReczny(t.fieldByName("LpNrReczny").asString()));
  } catch (...) {
    if (filtr) t.setFiltered(true);
    t.enableControls();
    throw;
  }
  if (filtr) t.setFiltered(true);
  try {
    t.gotoBookmark(znacznik);
  } catch (...) {
    // Sound fallback: the row is no longer there; the cursor goes to the first.
    t.first();
  }
  t.enableControls();
  return najwiekszy;
}

std::string indeksOtawa(const std::string& rodzaj, core::Date dataUmowy, core::Date dataRachun,
                        const std::string& opis, long long numer) {
  const core::Date d = !rodzaj.empty() && rodzaj[0] == 'R' ? dataRachun : dataUmowy;
  // Keeps the last two digits and pads to two: 2015 gives "15", 6 gives "06".
  auto dwie = [](int v) {
    const std::string s = std::to_string(v % 100);
    return s.size() < 2 ? "0" + s : s;
  };
  std::string klucz;
  if (!d.isEmpty())
    klucz = dwie(d.year()) + dwie(d.month()) + dwie(d.day());
  else
    klucz = "000000";
  std::string litery = kluczSortowania(opis, false, false);
  if (litery.size() > 4) litery = litery.substr(0, 4);
  // The date part is always six characters, zeros for an empty date, and this part always four, so
  // keys compare position by position. A two-letter text gets "00" in front, an empty one becomes
  // "0000".
  klucz += std::string(4 - litery.size(), '0') + litery;
  std::string nr = std::to_string(numer < 0 ? 0 : numer);
  if (nr.size() < 5) nr = std::string(5 - nr.size(), '0') + nr;
  return klucz + nr;
}

PrzekazanieRachunku przekazanieZUmowy(db::DataSet& u, const std::string& klasa) {
  PrzekazanieRachunku p;
  // A text field the table lacks gives "", so tables with different sets of fields can be passed.
  // The date, number and amount are read with fieldByName, without this fallback.
  auto tekst = [&](const char* pole) {
    const db::Field* f = u.findField(pole);
    return f ? f->asString() : std::string();
  };
  p.dataUmowy = u.fieldByName("DataUmowy").asDate();
  p.klasa = klasa;
  p.czySpolecz = tekst("CzySpolecz");
  p.czyZdrowot = tekst("CzyZdrowot");
  p.czyPodatek = tekst("CzyPodatek");
  p.biorKonto3 = tekst("BIORKONTO3");
  p.umNrUmowy = u.fieldByName("UmNrUmowy").asInteger();
  p.umNrUmOpis = tekst("UmNrUmOpis");
  p.kodUmTresc = tekst("KodUmTresc");
  p.kwotaUmowy = u.fieldByName("KwotaUmowy").asCurrency();
  return p;
}

std::string nazwaRodzajuUmowy(const std::string& rodzaj) {
  const RodzinaUmow* r = rodzinaRodzaju(rodzaj);
  if (!r) return {};
  // "Wystawianie umowy o dzieło ( autorska )" names the kind "umowa o dzieło ( autorska )".
  std::string nazwa = core::trim(core::replaceAll(r->tytul, "Wystawianie umowy ", "umowa "));
  // The first replacement leaves "umowa zlecenia", which this turns into the basic form "umowa
  // zlecenie". The other titles do not contain that phrase and pass unchanged.
  return core::replaceAll(nazwa, "umowa zlecenia", "umowa zlecenie");
}

std::string tytulOknaUmowy(const std::string& tytul, const std::string& rodzaj) {
  const std::string nazwa = nazwaRodzajuUmowy(rodzaj);
  return nazwa.empty() ? tytul : tytul + "  " + nazwa;
}

}  // namespace umowy
