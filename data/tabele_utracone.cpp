#include "data/tabele_utracone.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>

#include "data/katalog.h"
#include "data/moduly.h"
#include "platform/core/files.h"
#include "platform/core/numfmt.h"
#include "platform/core/period.h"
#include "platform/dbase/error.h"
#include "platform/dbase/table.h"
#include "platform/forms/messages.h"

namespace {

// True when the table `plik` of `folder` exists and one of its rows answers `wiersz`; a table
// that cannot be read counts as answering (it is not one an opening made).
bool wierszTabeli(const std::string& folder, const std::string& plik,
                  const std::function<bool(db::Table&)>& wiersz) {
  if (brakTabeli(folder, plik)) return false;
  db::Table t("bSprawdzenie");
  t.setFolder(folder);
  t.setTableName(core::fileNameOf(core::resolveFile(folder, plik)));
  try {
    t.open();
    bool jest = false;
    for (t.first(); !t.eof() && !jest; t.next()) jest = wiersz(t);
    t.close();
    return jest;
  } catch (const std::exception&) {
    // Sound fallback: a table that cannot be read counts as answering, so it is never taken
    // for one an opening made empty (its own opening names the failure).
    return true;
  }
}

bool dataWMiesiacu(db::Table& t, const char* pole, int rok, int miesiac) {
  const core::Date d = t.fieldByName(pole).asDate();
  return !d.isEmpty() && d.year() == rok && d.month() == miesiac;
}

}  // namespace

bool miesiacUzywany(const std::string& folder, const std::string& rok, int miesiac) {
  const int r = core::Period::yearFromText(rok);
  // The month's line of the year totals holds an amount.
  const bool kwotyRoku =
      wierszTabeli(folder, plikTabeli(opisTabeli("ROK"), rok), [&](db::Table& t) {
        if (t.fieldByName("System_Nr").asInteger() != miesiac) return false;
        for (int i = 0; i < t.fieldCount(); ++i) {
          db::Field& f = t.field(i);
          const bool liczba =
              f.type() == db::FieldType::Numeric || f.type() == db::FieldType::Float;
          if (liczba && f.decimals() > 0 && f.asCurrency() != core::Currency{}) return true;
        }
        return false;
      });
  if (kwotyRoku) return true;
  // An open item or an archived invoice dated in the month.
  return wierszTabeli(folder, plikTabeli(opisTabeli("ROZ"), rok),
                      [&](db::Table& t) { return dataWMiesiacu(t, "Wystawiono", r, miesiac); }) ||
         wierszTabeli(folder, plikTabeli(opisTabeli("FAKN"), rok),
                      [&](db::Table& t) { return dataWMiesiacu(t, "Wystawiono", r, miesiac); });
}

namespace {
std::vector<std::string>& odtworzoneTabele() {
  static std::vector<std::string> pliki;
  return pliki;
}
}  // namespace

void zapamietajOdtworzonaTabele(const std::string& plik) {
  auto& pliki = odtworzoneTabele();
  if (std::find(pliki.begin(), pliki.end(), plik) == pliki.end()) pliki.push_back(plik);
}

std::vector<std::string> komunikatyOdtworzonychTabel() {
  std::vector<std::string> komunikaty;
  for (const std::string& plik : odtworzoneTabele())
    komunikaty.push_back("Brak pliku  " + plik +
                         "  w folderze programu: został utworzony na nowo.\nSprawdź zapisane w "
                         "nim ustawienia albo odtwórz go z kopii bezpieczeństwa.");
  odtworzoneTabele().clear();
  return komunikaty;
}

bool tabelaUcieta(const std::string& sciezka) {
  std::uintmax_t rozmiar = 0;
  try {
    rozmiar = core::fileSize(sciezka);
  } catch (const std::exception&) {
    // Sound fallback: a file whose size cannot be read is not called cut; its opening names
    // the failure.
    return false;
  }
  if (rozmiar == 0) return true;
  std::ifstream plik(sciezka, std::ios::binary);
  unsigned char n[12];
  if (!plik.read(reinterpret_cast<char*>(n), sizeof n)) return false;
  const std::uint64_t rekordy = n[4] | n[5] << 8 | n[6] << 16 | std::uint64_t(n[7]) << 24;
  const std::uint64_t naglowek = n[8] | n[9] << 8, dlugosc = n[10] | n[11] << 8;
  return dlugosc > 0 && rozmiar < naglowek + rekordy * dlugosc;
}

void sprawdzUcietaTabele(const std::string& folder, const std::string& plik) {
  if (brakTabeli(folder, plik)) return;
  const std::string sciezka = core::resolveFile(folder, plik);
  if (!tabelaUcieta(sciezka)) return;
  throw BladOtwarciaFirmy(plik,
                          ui::errorText(db::Error(sciezka, "Table is shorter than its header says",
                                                  db::ErrorKind::Damaged)),
                          true);
}
