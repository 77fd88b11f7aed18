/*
 * Decides which operator sees a firm, finds the firm's folder, registers it and opens it. WARUNEK
 * holds one letter per admitted operator plus the marker X; przeliczWidok applies that rule to
 * each row, stores the outcome in the operator's own FILTEREDn field and filters the table on it.
 * Registration expects a folder already checked by przygotujFolder, adds the BIURO row, then makes
 * KONFIG.DBF, and undoes both on failure. The table's cursor and filter and StanProgramu are
 * shared with the forms, so the order of calls matters.
 */
#include "maintenance/biuro.h"

#include <filesystem>
#include <stdexcept>

#include "data/GBazy.h"
#include "data/moduly.h"
#include "data/otwarcie.h"
#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/tworzenie_ksiegowosc.h"
#include "data/znaki.h"
#include "platform/core/files.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/dbase/table.h"

namespace biuro {

namespace {

// The code letters of operators 1..16.
const char kLitery[] = "FGBAKDRTWLNMEPCZ";

// "03", " 3" -> 3; anything that is no plain number -> 0.
int numerZTekstu(const std::string& tekst) {
  const std::string t = core::trim(tekst);
  if (t.empty() || t.size() > 3 || t.find_first_not_of("0123456789") != std::string::npos) return 0;
  return static_cast<int>(core::strToIntDef(t, 0));
}

const char* const kPolaNazw[] = {"KLIENT1", "KLIENT2", "KLIENT3", "KLIENT4"};

// Compares whole segments: "a/../b" is caught, "a..b" is not. Backslashes must already be slashes,
// or the text would not split.
bool maSegmentWyzej(const std::string& sciezka) {
  for (const std::string& s : core::split(sciezka, '/'))
    if (core::trim(s) == "..") return true;
  return false;
}

}  // namespace

std::string kodOperatora(const std::string& numer) {
  const int n = numerZTekstu(numer);
  return n >= 1 && n <= 16 ? std::string(1, kLitery[n - 1]) : std::string();
}

std::string numerOperatora(const std::string& litera) {
  const std::string l = core::upper(core::trim(litera));
  for (int n = 1; n <= 16; ++n)
    if (l == std::string(1, kLitery[n - 1])) return std::to_string(n);
  return "16";
}

// The order of the tests is the rule: an empty code sees nothing, Z sees even hidden firms, an
// empty condition admits everyone else, X shuts the rest out, and only then the operator's own
// letter counts. "FG" admits operator 1 (F), "FGX" does not.
bool widoczna(const std::string& warunek, const std::string& kod) {
  if (kod.empty()) return false;
  if (kod == "Z") return true;
  const std::string w = core::trim(warunek);
  if (w.empty()) return true;
  if (zawieraTekst("X", w)) return false;
  return zawieraTekst(kod, w);
}

// Reads the first four characters. The comma depends on the position, not on a following number:
// "F G" gives "1," at 0, nothing at 1 and "2," at 2.
std::string opisOperatorow(const std::string& warunek) {
  std::string opis;
  const std::string w = core::left(warunek, 4);
  for (std::size_t i = 0; i < w.size(); ++i) {
    if (w[i] == ' ') continue;
    opis += numerOperatora(std::string(1, w[i]));
    if (i < 3) opis += ",";
  }
  return opis;
}

// X may stand anywhere, since ukryjFirme appends it and zlozWarunek puts it first. "FGX" gives
// ukryta with "1" and "2"; letters past the fourth are dropped.
Dostep rozbierzWarunek(const std::string& warunek) {
  Dostep d;
  const std::string w = core::upper(core::trim(warunek));
  d.ukryta = w.find('X') != std::string::npos;
  std::size_t n = 0;
  for (char c : w) {
    if (c == 'X' || c == ' ') continue;
    if (n < d.numery.size()) d.numery[n++] = numerOperatora(std::string(1, c));
  }
  return d;
}

// Blank boxes close up: hidden with "1", "", "3", "" gives "XFB". A number outside 1..16 adds
// nothing, as kodOperatora returns "" for it.
std::string zlozWarunek(const Dostep& dostep) {
  std::string w = dostep.ukryta ? "X" : "";
  for (const std::string& numer : dostep.numery)
    if (!core::trim(numer).empty()) w += kodOperatora(numer);
  return w;
}

bool poprawnyNumerWPolu(const std::string& tekst) {
  if (core::trim(tekst).empty()) return true;
  // 16, the administrator, is what the editor shows for a firm he registered himself.
  const int n = numerZTekstu(tekst);
  return n >= 1 && n <= 16;
}

std::string sciezkaFirmy(const std::string& pathBiuro) {
  std::string p = core::trim(pathBiuro);
  // Must come before the replacement below, or "\F3" would turn into "/F3" and count as absolute.
  // For backslashes alone the search gives npos and the whole text is erased.
  if (!p.empty() && p.front() == '\\') p.erase(0, p.find_first_not_of('\\'));
  p = core::replaceAll(p, "\\", "/");
  if (core::trim(p).empty()) return {};
  // A drive of the original installation has no counterpart here.
  const bool literaNapedu = p.size() >= 2 && p[1] == ':' && (p.size() == 2 || p[2] == '/');
  if (literaNapedu || maSegmentWyzej(p) || !poprawnaNazwaFolderu(p)) return {};
  return p;
}

std::string folderFirmy(const std::string& pathBiuro) {
  const std::string p = sciezkaFirmy(pathBiuro);
  if (p.empty()) return {};
  return dodajUkosnik(p.front() == '/' ? p : katalogProgramu() + p);
}

std::string sugestiaFolderu(db::Table& bBiuro) {
  // With the filter on, last() would stop at the last visible row and the suggestion could repeat
  // a number in use. The filter stays off until przeliczWidok sets it again.
  bBiuro.setFiltered(false);
  if (bBiuro.isEmpty()) return "F1";
  bBiuro.last();
  return "F" + std::to_string(bBiuro.recNo() + 1);
}

// Counts on from the digits after the first character, "F9" to "F10"; an empty text or one without
// a number there gives "F1".
std::string nastepnaSugestia(const std::string& sugestia) {
  return "F" + std::to_string(core::strToIntDef(sugestia.substr(sugestia.empty() ? 0 : 1), 0) + 1);
}

// Marks each row "?" or blank in the operator's field, then filters on the mark, for example
// FILTERED3='?', and stops on the first visible row.
std::string przeliczWidok(db::Table& bBiuro, int numer, const std::string& fragment) {
  const std::string kod = kodOperatora(std::to_string(numer));
  const std::string pole = "FILTERED" + std::to_string(numer);
  struct Wstrzymanie {
    db::Table& t;
    ~Wstrzymanie() { t.enableControls(); }
  } wstrzymanie{bBiuro};
  bBiuro.disableControls();
  // The old filter goes first, or the rows it hides would keep outdated marks.
  bBiuro.setFiltered(false);
  bBiuro.setFilter("");
  for (bBiuro.first(); !bBiuro.eof(); bBiuro.next()) {
    bool pokaz = widoczna(bBiuro.fieldByName("WARUNEK").asString(), kod);
    if (pokaz && !core::trim(fragment).empty()) {
      // The four fields are searched one by one, so a fragment running across two of them is not
      // found.
      pokaz = false;
      for (const char* p : kPolaNazw)
        pokaz = pokaz || zawieraTekst(fragment, bBiuro.fieldByName(p).asString());
    }
    try {
      bBiuro.edit();
      bBiuro.fieldByName(pole).setAsString(pokaz ? "?" : " ");
      bBiuro.post();
    } catch (const std::exception&) {
      // A row that cannot be written keeps its old mark and the loop goes on; cancel ends the edit
      // before the next row.
      if (bBiuro.state() != db::DataSetState::Browse) bBiuro.cancel();
    }
  }
  const std::string filtr = pole + "='?'";
  bBiuro.setFilter(filtr);
  bBiuro.setFiltered(true);
  bBiuro.first();
  return filtr;
}

// Changes WARUNEK alone, so the row stays in the current view until przeliczWidok rewrites the
// marks.
void ukryjFirme(db::Table& bBiuro) {
  try {
    bBiuro.edit();
    db::Field& w = bBiuro.fieldByName("WARUNEK");
    w.setAsString(core::trim(w.asString()) + "X");
    bBiuro.post();
  } catch (const std::exception&) {
    if (bBiuro.state() != db::DataSetState::Browse) bBiuro.cancel();
    throw;
  }
}

std::string przygotujFolder(const std::string& folderTekst, bool& utworzony) {
  utworzony = false;
  const std::string folder = folderFirmy(folderTekst);
  if (!folder.empty() && core::fileExistsIgnoreCase(folder, "konfig.dbf"))
    return "Folder o nazwie  " + core::trim(folderTekst) +
           "  istnieje i zawiera dokumenty!  Sprawdź ...";
  if (folder.empty())
    return "Wprowadzona nazwa folderu na dokumenty klienta jest nieprawidłowa!  Powtórz ...";
  // An existing folder is accepted with utworzony left false, so a failed registration will not
  // delete a folder it did not make.
  if (core::folderExists(folder)) return {};
  try {
    core::createFolders(folder);
    utworzony = true;
    return {};
  } catch (const std::exception&) {
    return "Błąd w trakcie zakładania folderu  " + core::trim(folderTekst) +
           " na dokumenty!  Sprawdź ...";
  }
}

void zarejestrujFirme(db::Table& bBiuro, db::Table& bKonfig, const NowaFirma& firma,
                      bool folderUtworzony, StanProgramu& stan) {
  const std::string folder = firma.trybBiura ? folderFirmy(firma.folder) : katalogProgramu();
  if (folder.empty()) throw std::invalid_argument("folder");
  bBiuro.setFiltered(false);
  bBiuro.append();
  try {
    bBiuro.fieldByName("PATHBIURO").setAsString(core::trim(firma.folder));
    for (int i = 0; i < 4; ++i) bBiuro.fieldByName(kPolaNazw[i]).setAsString(firma.nazwy[i]);
    bBiuro.fieldByName("WARUNEK").setAsString(kodOperatora(std::to_string(firma.operatorNr)));
    // Marks the row for the registering operator at once, so it passes his filter without a new
    // przeliczWidok.
    if (firma.operatorNr >= 1 && firma.operatorNr <= 16)
      bBiuro.fieldByName("FILTERED" + std::to_string(firma.operatorNr)).setAsString("?");
    bBiuro.post();
  } catch (...) {
    if (bBiuro.state() != db::DataSetState::Browse) bBiuro.cancel();
    throw;
  }
  const int wiersz = bBiuro.recNo();
  const core::Period roboczy = stan.okresRoboczy, konfiguracji = stan.okresKonfiguracji;
  auto przywrocOkres = [&] {
    stan.okresRoboczy = roboczy;
    stan.okresKonfiguracji = konfiguracji;
  };
  // The new KONFIG.DBF starts its books in January of the chosen year.
  stan.okresKonfiguracji = stan.okresRoboczy = core::Period::fromTexts(firma.rokStartu, "01");
  const std::string folderKonfigu = bKonfig.folder(), plikKonfigu = bKonfig.tableName();
  try {
    bKonfig.close();
    bKonfig.setFolder(folder);
    bKonfig.setTableName("KONFIG.dBF");
    utworzKonfig(bKonfig, true);
    OtwartaTabela konfig(bKonfig);
    bKonfig.first();
    bKonfig.edit();
    // The company lines head the cash documents and, as the seller, every invoice.
    for (int i = 0; i < 4; ++i) {
      bKonfig.fieldByName("NADOKKPKW" + std::to_string(i + 1)).setAsString(firma.nazwy[i]);
      bKonfig.fieldByName("NAFAKTURA" + std::to_string(i + 1)).setAsString(firma.nazwy[i]);
    }
    bKonfig.fieldByName("FIRMADRUK").setAsString(firma.nazwy[0]);
    konfig.zapisz();
  } catch (...) {
    // Neither the row nor the folder stays behind, so the registration can be repeated.
    try {
      // Each undo step has its own handler, so a failure in one neither stops the next nor
      // replaces the exception rethrown at the end.
      bKonfig.close();
    } catch (const std::exception&) {
    }
    try {
      bBiuro.setFiltered(false);
      bBiuro.setRecNo(wiersz);
      bBiuro.remove();
    } catch (const std::exception&) {
    }
    std::error_code blad;
    // The error_code forms do not throw. A directory is removed only when empty, so KONFIG.dBF has
    // to go before the folder.
    std::filesystem::remove(core::resolveFile(folder, "KONFIG.dBF"), blad);
    if (folderUtworzony) std::filesystem::remove(folder, blad);
    przywrocOkres();
    if (firma.trybBiura) {
      bKonfig.setFolder(folderKonfigu);
      bKonfig.setTableName(plikKonfigu);
    }
    throw;
  }
  // A single company skips this: bKonfig stays on the new table and the new January period remains
  // in force.
  if (firma.trybBiura) {
    // The firm that is open keeps its period and its configuration table.
    przywrocOkres();
    bKonfig.close();
    bKonfig.setFolder(folderKonfigu);
    bKonfig.setTableName(plikKonfigu);
  }
}

bool wybierzFirme(db::Table& bBiuro, StanProgramu& stan, std::string& komunikat) {
  komunikat.clear();
  // This exit gives no message. The folder and KONFIG.DBF are checked before the opening starts,
  // so a failure there leaves the open firm untouched.
  if (bBiuro.isEmpty()) return false;
  const std::string path = bBiuro.fieldByName("PATHBIURO").asString();
  const std::string folder = folderFirmy(path);
  if (folder.empty() || !core::folderExists(folder)) {
    komunikat = "Brak katalogu  \"" + core::trim(path) + "\"  z dokumentami dla firmy  \"" +
                bBiuro.fieldByName("KLIENT1").asString() + "\" !  Sprawdź ...";
    return false;
  }
  const std::string bladKonfigu = "Błąd otwarcia:  \"KONFIG.DBF\" !  Sprawdź ...";
  if (brakFirmy(folder)) {
    komunikat = bladKonfigu;
    return false;
  }
  if (!otworzFirmeWFolderze(folder) || !czyFirmaGotowa()) {
    // A table that could not be created has been reported by the opening itself.
    if (dostepBazDanych == 0) komunikat = bladKonfigu;
    return false;
  }
  stan.czyFirmaOtwarta = true;
  for (int i = 0; i < 4; ++i) stan.nazwaFirmy[i] = bBiuro.fieldByName(kPolaNazw[i]).asString();
  stan.stanZmieniony();
  return true;
}

}  // namespace biuro
