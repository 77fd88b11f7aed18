/*
 * Keeps the program folder, points table components at their files, and lets an opening of a
 * company be undone as a whole. Components register in one process-wide list; OtwieranieFirmy
 * copies where each of them points and wycofaj puts that back unless the opening was confirmed.
 * Whether a missing table was lost or merely not made yet is decided from the record counts of the
 * ledger's month tables, cached while a ZastanaFirma exists. Failures of the table layer leave
 * here as BladOtwarciaFirmy, which carries the file name used for the message.
 */
#include "data/moduly.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "data/otwarta_tabela.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/dbase/dbf.h"
#include "platform/dbase/schema.h"
#include "platform/dbase/unit_of_work.h"
#include "platform/forms/messages.h"

namespace {

// Set on first use from the executable's folder; callers append file names directly, so the
// trailing "/" must stay.
std::string& folderProgramu() {
  static std::string folder = [] {
    std::string f = core::executableFolder();
    if (f.empty() || f.back() != '/') f += '/';
    return f;
  }();
  return folder;
}

std::vector<db::Table*>& komponenty() {
  static std::vector<db::Table*> lista;
  return lista;
}

const char* const kPlikInstalacji = "INSTALAC.DBF";

}  // namespace

const std::string& katalogProgramu() {
  return folderProgramu();
}

// The table layer keeps its own program folder, so a change has to reach both.
void ustawKatalogProgramu(const std::string& folder) {
  folderProgramu() = folder;
  if (folderProgramu().empty() || folderProgramu().back() != '/') folderProgramu() += '/';
  db::setProgramFolder(folderProgramu());
}

// Makes the table without a record; ustawTrybBiura appends the first one, and until then the mode
// reads as single company.
void utworzInstalacje(db::Table& bInstalacja) {
  bInstalacja.close();
  db::createTable(bInstalacja.path(), {db::FieldDef::character("TRYBBIURO", 1)});
}

namespace {

bool czytajTrybBiura() {
  if (brakTabeli(katalogProgramu(), kPlikInstalacji)) return false;
  db::Table t("bInstalacja");
  t.setFolder(katalogProgramu());
  t.setTableName(kPlikInstalacji);
  try {
    OtwartaTabela instalacja(t);
    // The emptiness test comes first, so the field is read only when there is a record.
    return !t.isEmpty() && t.fieldByName("TRYBBIURO").asString() == "T";
  } catch (const db::Error& e) {
    throw BladOtwarciaFirmy(kPlikInstalacji, ui::errorText(e), ui::isLastingFailure(e));
  }
}

}  // namespace

bool trybBiura() {
  try {
    return czytajTrybBiura();
  } catch (const BladOtwarciaFirmy&) {
    // Sound fallback: the start refuses such a table (sprawdzTabeleInstalacji); the window asks
    // before that.
    return false;
  }
}

void sprawdzTabeleInstalacji() {
  // The mode itself is dropped; only the exception of an unreadable table matters.
  czytajTrybBiura();
}

void ustawTrybBiura(bool biuro) {
  db::Table t("bInstalacja");
  t.setFolder(katalogProgramu());
  t.setTableName(kPlikInstalacji);
  if (!t.exists()) utworzInstalacje(t);
  OtwartaTabela instalacja(t);
  // The mode lives in one record: appended to an empty table, otherwise overwritten, so repeated
  // calls add no rows.
  if (t.isEmpty())
    t.append();
  else
    t.edit();
  t.fieldByName("TRYBBIURO").setAsString(biuro ? "T" : "N");
  instalacja.zapisz();
}

bool brakTabeli(const std::string& folder, const std::string& plik) {
  return !core::fileExistsIgnoreCase(folder, plik);
}

bool brakFirmy(const std::string& folder) {
  return brakTabeli(folder, opisTabeli("KONFIG").plik);
}

void wskazTabele(db::Table& komponent, const std::string& folder, const std::string& plik,
                 const std::string& klucz) {
  komponent.close();
  komponent.setFolder(folder);
  komponent.setTableName(plik);
  // A file the catalogue does not know gives null here, and the component then keeps the index
  // definitions it had.
  const OpisTabeli* opis = klucz.empty() ? opisDlaPliku(plik) : &opisTabeli(klucz);
  if (opis) komponent.setIndexDefs(opis->indeksy);
}

void wskazLubUtworz(db::Table& komponent, const std::string& folder, const std::string& plik,
                    const std::function<void(db::Table&)>& utworz, const std::string& klucz) {
  wskazTabele(komponent, folder, plik, klucz);
  if (!brakTabeli(folder, plik)) return;
  // Remembered before the creator runs, since it may change the active index, which is restored at
  // the end.
  const std::string indeks = komponent.indexName();
  try {
    utworz(komponent);
  } catch (const db::Error& e) {
    throw BladOtwarciaFirmy(plik, ui::errorText(e), ui::isLastingFailure(e));
  } catch (const std::exception& e) {
    throw BladOtwarciaFirmy(plik, ui::failureText(e, {}), ui::isLastingFailure(e));
  }
  // Creators may leave the component pointed elsewhere or without its tag: point it back.
  wskazTabele(komponent, folder, plik, klucz);
  if (komponent.indexName() != indeks) komponent.setIndexName(indeks);
}

void zarejestrujKomponent(db::Table& komponent) {
  komponenty().push_back(&komponent);
}

// The list holds bare pointers that OtwieranieFirmy dereferences, so a component must be taken out
// before it is destroyed. Removing one that is not listed does nothing.
void wyrejestrujKomponent(db::Table& komponent) {
  auto& lista = komponenty();
  lista.erase(std::remove(lista.begin(), lista.end(), &komponent), lista.end());
}

namespace {

// The years of the ledger's month tables a company folder held when the outermost
// ZastanaFirma began, by folder; filled on the first question about a folder.
struct WidokFirmy {
  // True while a ZastanaFirma exists; otherwise tabelaUtracona reads the folder afresh on each
  // call.
  bool czynny = false;
  std::map<std::string, std::set<std::string>> lata;
};
WidokFirmy& widokFirmy() {
  static WidokFirmy widok;
  return widok;
}

// True when the table file holds a record by its header's count (a file too short to tell
// counts as holding data: it is not one an opening made).
bool maWiersze(const std::filesystem::path& plik) {
  std::ifstream wejscie(plik, std::ios::binary);
  // A dBASE header keeps its record count in bytes 4 to 7, so eight bytes are enough and the table
  // need not be opened.
  char naglowek[8] = {};
  if (!wejscie.read(naglowek, sizeof naglowek)) return true;
  return db::dbf::getUint32(naglowek + 4) > 0;
}

// The years whose ledger month tables, named "{mies}{rok}.dBF" (three letters of the month,
// then the year), hold documents.
std::set<std::string> lataKsiegi(const std::string& folder) {
  std::set<std::string> lata;
  const std::string& wzor = opisTabeli("MIESIAC").plik;
  // With the error code, a folder that cannot be opened gives an empty set instead of an
  // exception.
  std::error_code blad;
  for (const auto& e : std::filesystem::directory_iterator(folder, blad)) {
    const std::string plik = e.path().filename().string();
    // The year follows the three letters of the month: "sty2024.dBF" gives "2024". The header is
    // read only for names that match the pattern.
    if (pasujeDoWzoru(wzor, plik) && maWiersze(e.path())) lata.insert(plik.substr(3, 4));
  }
  return lata;
}

}  // namespace

// Only the scope that finds no view active becomes its owner; nested ones leave the clearing to
// it.
ZastanaFirma::ZastanaFirma() : wlasna_(!widokFirmy().czynny) {
  widokFirmy().czynny = true;
}

ZastanaFirma::~ZastanaFirma() {
  // Drops the cached years along with the flag, so the next opening looks at the disk again.
  if (wlasna_) widokFirmy() = {};
}

bool tabelaUtracona(const std::string& folder, const std::string& rok) {
  WidokFirmy& widok = widokFirmy();
  std::set<std::string> teraz;
  const std::set<std::string>* lata = &teraz;
  if (widok.czynny) {
    auto it = widok.lata.find(folder);
    if (it == widok.lata.end()) it = widok.lata.emplace(folder, lataKsiegi(folder)).first;
    lata = &it->second;
  } else {
    teraz = lataKsiegi(folder);
  }
  // With documents only in 2023, an empty `rok` gives true, "2023" true and "2024" false.
  return rok.empty() ? !lata->empty() : lata->count(rok) > 0;
}

std::string tekstBrakuTabeli(const std::string& plik) {
  return "Brak pliku  " + plik + "  z zapisanymi już danymi.\nOdtwórz go z kopii bezpieczeństwa.";
}

bool pierwszaInstalacja(const std::string& program) {
  // A "biuro.dbf" too short to hold a header counts as filled, so a damaged list of firms is not
  // taken for a new installation.
  if (!brakTabeli(program, "biuro.dbf") && maWiersze(core::resolveFile(program, "biuro.dbf")))
    return false;
  return lataKsiegi(program).empty();
}

OtwieranieFirmy::OtwieranieFirmy() {
  // Only components registered by now are remembered; one registered later is not pointed back.
  for (db::Table* t : komponenty())
    wskazania_.push_back({t, t->folder(), t->tableName(), t->indexName()});
}

// Also runs when an exception leaves the opening, which is how a failed one gets undone.
OtwieranieFirmy::~OtwieranieFirmy() {
  if (!zatwierdzone_) wycofaj();
}

void OtwieranieFirmy::wycofaj() {
  for (const Wskazanie& w : wskazania_) {
    // Caught for each component separately: one failure must not keep the rest from being
    // restored, nor escape through the destructor.
    try {
      w.komponent->close();
      w.komponent->setFolder(w.folder);
      w.komponent->setTableName(w.plik);
      w.komponent->setIndexName(w.indeks);
    } catch (...) {
      // Sound fallback: pointing a closed component back decides no figure; the failure that
      // undoes the opening is the one reported.
    }
  }
  // Marks the undoing as done, so the destructor does not repeat it after an explicit call.
  zatwierdzone_ = true;
}

void ustawFormatyKwot(db::DataSet& komponent, const std::string& klucz) {
  struct Wyjatek {
    const char* pole;
    const char* wyswietlanie;
    const char* edycja;
  };
  static const Wyjatek wyjatki[] = {
      {"KURSWALUTY", ",0.0000;", ""},        {"DD4_NETTO", ",0.0000;", "#.####;"},
      {"ILOSCTOWAR", ",0.000;", "#.###"},    {"KILOMETRY", ",0.0;", "#.#;"},
      {"STAWKARYCZ", ",0.0000;", "#.####;"},
  };
  const OpisTabeli& opis = opisTabeli(klucz);
  const bool deklaracjaVat7 = core::equalsIgnoreCase(klucz, "DEKVAT7");
  // The VAT-7 declaration holds whole units, except the lines DD21 .. DD34, kept in grosze.
  auto wGroszach = [](const std::string& pole) {
    // "DD21_X" passes: '2', a digit, then '_'. "DD4_NETTO" fails on its third character, and a
    // name under five characters fails before any indexing.
    const std::string p = core::upper(pole);
    return p.size() > 4 && p[0] == 'D' && p[1] == 'D' && (p[2] == '2' || p[2] == '3') &&
           std::isdigit(static_cast<unsigned char>(p[3])) && p[4] == '_';
  };
  for (const db::FieldDef& pole : opis.pola) {
    if (pole.type != db::FieldType::Numeric || pole.width != 20) continue;
    if (deklaracjaVat7 && wGroszach(pole.name))
      komponent.setFieldFormat(pole.name, ",0.00;", "#.##;");
    else if (deklaracjaVat7)
      komponent.setFieldFormat(pole.name, ",0;", "#;");
    else
      komponent.setFieldFormat(pole.name, ",0.00;", "#.##");
  }
  // Runs after the general loop so that these formats replace the ones set there; the field's
  // width is not checked here.
  for (const Wyjatek& w : wyjatki)
    for (const db::FieldDef& pole : opis.pola)
      if (core::equalsIgnoreCase(pole.name, w.pole))
        komponent.setFieldFormat(pole.name, w.wyswietlanie, w.edycja);
}

namespace {
// Empty until the first failure is remembered; each later one replaces it.
std::string& bladBazy() {
  static std::string tekst;
  return tekst;
}
std::string tekstBledu(const BladOtwarciaFirmy& blad) {
  // The table layer's failures come as the Polish text naming the file already.
  const std::string tekst = blad.what();
  if (blad.trwaly()) return tekst;
  // A prefix test: a text that already opens with the message for this file is not given it twice.
  if (tekst.rfind(ui::openFailedText(blad.plik()), 0) == 0) return tekst;
  return ui::openFailedText(blad.plik()) + "\n" + tekst;
}
}  // namespace

void zapamietajBladBazy(const BladOtwarciaFirmy& blad) {
  bladBazy() = tekstBledu(blad);
}

std::string tekstBleduBazy() {
  return bladBazy();
}

void pokazBladOtwarcia(const BladOtwarciaFirmy& blad) {
  // Remembered before the box is shown, so tekstBleduBazy returns the same text afterwards.
  zapamietajBladBazy(blad);
  ui::error(tekstBledu(blad));
}
