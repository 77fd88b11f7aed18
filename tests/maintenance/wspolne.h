#pragma once
// What the maintenance tests share: a program folder and a company folder in a temporary
// folder, tables made in them by the system's creators or with an older layout, and the
// bytes of files for before/after comparisons.
#include <string>
#include <vector>

#include "data/katalog.h"
#include "data/moduly.h"
#include "data/stan.h"
#include "fixtures/temp_folder.h"
#include "maintenance/konserwacja.h"
#include "platform/core/files.h"
#include "platform/dbase/schema.h"
#include "platform/dbase/table.h"

namespace testy {

// The program folder "program/" and the company folder "firma/" of one test; the program
// folder is the program's while the object lives.
struct Foldery {
  fixtures::TempFolder temp{"konserwacja"};
  std::string poprzedni = katalogProgramu();
  std::string program = temp.subfolder("program") + "/";
  std::string firma = temp.subfolder("firma") + "/";
  Foldery() { ustawKatalogProgramu(program); }
  ~Foldery() { ustawKatalogProgramu(poprzedni); }
};

// A table with the catalogue layout of `klucz` but without its last `bezOstatnich` fields.
inline void staraTabela(const std::string& folder, const std::string& plik,
                        const std::string& klucz, std::size_t bezOstatnich) {
  std::vector<db::FieldDef> pola = opisTabeli(klucz).pola;
  pola.resize(pola.size() - bezOstatnich);
  db::createTable(folder + plik, pola);
}

// A table made by the catalogue's creator for `klucz` (no seed rows).
inline void nowaTabela(const std::string& folder, const std::string& plik,
                       const std::string& klucz) {
  db::Table t("bTest");
  t.setFolder(folder);
  t.setTableName(plik);
  utworzTabele(t, opisTabeli(klucz), plik, false);
}

struct Tabela : db::Table {
  Tabela(const std::string& folder, const std::string& plik) : db::Table("bTest") {
    setFolder(folder);
    setTableName(plik);
  }
};

// Appends one row: field name and value as text.
inline void dodajWiersz(const std::string& folder, const std::string& plik,
                        const std::vector<std::pair<std::string, std::string>>& wartosci) {
  db::Table t("bTest");
  t.setFolder(folder);
  t.setTableName(plik);
  t.open();
  t.append();
  for (const auto& [pole, wartosc] : wartosci) t.fieldByName(pole).setAsString(wartosc);
  t.post();
  t.close();
}

inline std::string bajty(const std::string& sciezka) {
  return core::fileExists(sciezka) ? core::readFile(sciezka) : std::string("<brak>");
}

// A progress that remembers where it ended.
struct ZapisPostepu : Postep {
  int maksimum = -1, pozycja = -1;
  bool widoczny = false;
  std::vector<std::string> napisy;
  void pokaz(int m, int p) override {
    maksimum = m;
    pozycja = p;
    widoczny = true;
  }
  void ustaw(int p) override { pozycja = p; }
  void krok() override { ++pozycja; }
  void napis(const std::string& t) override { napisy.push_back(t); }
  void ukryj() override { widoczny = false; }
};

}  // namespace testy
