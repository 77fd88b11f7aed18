// Every table of the catalogue created by the generic routine and read back by an independent
// dBase reader (Debian's python3-dbfread): fields, record length and seed rows.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "data/katalog.h"
#include "fixtures/temp_folder.h"
#include "platform/core/text.h"
#include "platform/dbase/table.h"

namespace {

// One line per table ("T" key record-length row-count), per field ("F" name type width
// decimals) and per row ("R" values separated by \x1f), in the forms the catalogue's seed texts
// take: numbers with four decimals, dates dd-MM-yyyy, logical T/F, texts without trailing blanks.
constexpr const char* kCzytnik = R"PY(
import sys
from dbfread import DBF
sys.stdout.reconfigure(encoding='utf-8')

def tekst(pole, v):
    if v is None:
        return ''
    if pole.type in 'NF':
        return '%.4f' % float(v)
    if pole.type == 'D':
        return '%02d-%02d-%04d' % (v.day, v.month, v.year)
    if pole.type == 'L':
        return 'T' if v else 'F'
    return v

for linia in open(sys.argv[1], encoding='utf-8'):
    klucz, sciezka = linia.rstrip('\n').split('\t')
    t = DBF(sciezka, encoding='cp1250', char_decode_errors='strict', load=True)
    print('T\t%s\t%d\t%d' % (klucz, t.header.recordlen, len(t.records)))
    for p in t.fields:
        print('F\t%s\t%s\t%d\t%d' % (p.name, p.type, p.length, p.decimal_count))
    for r in t.records:
        print('R\t' + '\x1f'.join(tekst(p, r[p.name]) for p in t.fields))
)PY";

struct Odczyt {
  int dlugosc = 0;
  int wierszy = 0;
  std::vector<std::vector<std::string>> pola;  // name, type, width, decimals
  std::vector<std::vector<std::string>> wiersze;
};

std::string plikDlaTestu(const OpisTabeli& opis) {
  return core::replaceAll(opis.plik, kZnacznikRoku, "2014");
}

char literaTypu(db::FieldType typ) {
  return static_cast<char>(typ);
}

// The value the reader must show for a seed text in field `pole`.
std::string oczekiwane(const db::FieldDef& pole, const std::string& tekst) {
  if (core::trim(tekst).empty()) return "";
  switch (pole.type) {
    case db::FieldType::Numeric:
    case db::FieldType::Float: {
      // Parsed and written with the C locale's point whatever the process locale (the
      // program runs under pl_PL, whose decimal separator is a comma).
      const std::string liczba = core::trim(core::replaceAll(tekst, ",", "."));
      double wartosc = 0;
      std::from_chars(liczba.data(), liczba.data() + liczba.size(), wartosc);
      char bufor[64];
      const auto wynik =
          std::to_chars(bufor, bufor + sizeof bufor, wartosc, std::chars_format::fixed, 4);
      return std::string(bufor, wynik.ptr);
    }
    case db::FieldType::Logical:
      return tekst == "T" ? "T" : "F";
    case db::FieldType::Date:
      return tekst;
    default:
      return core::trimRight(core::left(tekst, static_cast<std::size_t>(pole.width)));
  }
}

}  // namespace

TEST(KatalogOdczyt, KazdaTabelaCzytanaNiezaleznymCzytnikiem) {
  if (!fixtures::pythonHasModule("dbfread"))
    GTEST_SKIP() << "Debian's python3-dbfread is missing (apt-get install python3-dbfread)";
  fixtures::TempFolder folder("katalog");
  const auto& katalog = katalogTabel();
  const std::string spis = folder.file("spis.txt");
  {
    std::ofstream out(spis);
    for (std::size_t i = 0; i < katalog.size(); ++i) {
      const OpisTabeli& opis = katalog[i];
      // A folder of its own for each entry: work copies of one layout share file names.
      db::Table tabela;
      tabela.setFolder(folder.subfolder("t" + std::to_string(i)));
      ASSERT_NO_THROW(utworzTabele(tabela, opis, plikDlaTestu(opis))) << opis.nazwa;
      EXPECT_FALSE(tabela.active()) << opis.nazwa;
      // The component knows the new table's tags, and each of them can be used.
      ASSERT_EQ(tabela.indexDefs(), opis.indeksy) << opis.nazwa;
      for (const db::IndexDef& indeks : opis.indeksy) {
        tabela.setIndexName(indeks.name);
        EXPECT_NO_THROW(tabela.open()) << opis.nazwa << " " << indeks.name;
        tabela.close();
      }
      tabela.setIndexName("");
      out << opis.nazwa << '\t' << tabela.path() << '\n';
    }
  }
  int kod = 0;
  const std::string wynik = fixtures::runPython(kCzytnik, spis, kod);
  ASSERT_EQ(kod, 0) << wynik;

  std::map<std::string, Odczyt> odczyty;
  Odczyt* biezacy = nullptr;
  std::istringstream linie(wynik);
  for (std::string linia; std::getline(linie, linia);) {
    if (linia.size() < 2 || linia[1] != '\t') continue;
    const std::string reszta = linia.substr(2);
    if (linia[0] == 'T') {
      const auto czesci = core::split(reszta, '\t');
      ASSERT_EQ(czesci.size(), 3u) << linia;
      biezacy = &odczyty[czesci[0]];
      biezacy->dlugosc = std::stoi(czesci[1]);
      biezacy->wierszy = std::stoi(czesci[2]);
    } else if (biezacy && linia[0] == 'F') {
      biezacy->pola.push_back(core::split(reszta, '\t'));
    } else if (biezacy && linia[0] == 'R') {
      biezacy->wiersze.push_back(core::split(reszta, '\x1f'));
    }
  }

  for (const OpisTabeli& opis : katalog) {
    SCOPED_TRACE(opis.nazwa);
    ASSERT_TRUE(odczyty.count(opis.nazwa)) << wynik;
    const Odczyt& o = odczyty[opis.nazwa];
    int dlugosc = 1;
    for (const db::FieldDef& pole : opis.pola) dlugosc += pole.width;
    EXPECT_EQ(o.dlugosc, dlugosc);
    if (opis.dlugoscRekordu != 0) {
      EXPECT_EQ(o.dlugosc, opis.dlugoscRekordu);
    }
    ASSERT_EQ(o.pola.size(), opis.pola.size());
    for (std::size_t i = 0; i < opis.pola.size(); ++i) {
      const db::FieldDef& pole = opis.pola[i];
      ASSERT_EQ(o.pola[i].size(), 4u);
      EXPECT_TRUE(core::equalsIgnoreCase(o.pola[i][0], pole.name)) << o.pola[i][0];
      EXPECT_EQ(o.pola[i][1], std::string(1, literaTypu(pole.type))) << pole.name;
      EXPECT_EQ(o.pola[i][2], std::to_string(pole.width)) << pole.name;
      EXPECT_EQ(o.pola[i][3], std::to_string(pole.decimals)) << pole.name;
    }
    ASSERT_EQ(o.wierszy, static_cast<int>(opis.wiersze.size()));
    ASSERT_EQ(o.wiersze.size(), opis.wiersze.size());
    for (std::size_t r = 0; r < opis.wiersze.size(); ++r) {
      std::map<std::string, std::string> zadane;
      for (const auto& [pole, wartosc] : opis.wiersze[r]) zadane[core::upper(pole)] = wartosc;
      ASSERT_EQ(o.wiersze[r].size(), opis.pola.size()) << "row " << r;
      for (std::size_t i = 0; i < opis.pola.size(); ++i) {
        const db::FieldDef& pole = opis.pola[i];
        const auto it = zadane.find(core::upper(pole.name));
        const std::string spodziewane = it == zadane.end() ? "" : oczekiwane(pole, it->second);
        EXPECT_EQ(o.wiersze[r][i], spodziewane) << "row " << r << " field " << pole.name;
      }
    }
  }
}
