// The structure update killed at each of its steps, in a real process: whatever the moment,
// every table of the company holds all its rows, the next opening finishes the renames (a
// month family in one layout), and the next update leaves the rows in the table and its copy.
// A mark that names anything but the update's own tables is refused by name.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "data/aktualizacja_w_toku.h"
#include "data/blokada_firmy.h"
#include "data/pomocnicze.h"
#include "platform/dbase/process_fixture.h"
#include "platform/dbase/unit_of_work.h"
#include "platform/forms/gtest_driver.h"
#include "wspolne.h"

namespace {

constexpr int kWierszy = 150;

struct StaraTabela {
  std::string plik, klucz;
  std::size_t bezOstatnich;
};

// A month's ledger (January and March of the family), the counterparties, the persons and
// the year's PIT-5 rows, each with an older layout and 150 rows.
std::vector<StaraTabela> stareTabele() {
  return {{nazwaMiesiaca(1, 1, "2024"), "MIESIAC", 1},
          {nazwaMiesiaca(1, 3, "2024"), "MIESIAC", 1},
          {"KONTRAH.dBF", "KONTRAH", 5},
          {"LPBIORCA.dBF", "LPBIORCA", 1},
          {"Pit52024.dBF", "PIT5", 1}};
}

// The first text field of a layout, where each row gets its number.
std::string poleTekstowe(const std::string& klucz) {
  for (const db::FieldDef& p : opisTabeli(klucz).pola)
    if (p.type == db::FieldType::Character && p.width >= 8) return p.name;
  return {};
}

struct FirmaDoAktualizacji : testy::Foldery {
  FirmaDoAktualizacji() {
    for (const StaraTabela& s : stareTabele()) {
      testy::staraTabela(firma, s.plik, s.klucz, s.bezOstatnich);
      testy::Tabela t(firma, s.plik);
      t.open();
      for (int i = 1; i <= kWierszy; ++i) {
        t.append();
        t.fieldByName(poleTekstowe(s.klucz)).setAsString("w" + std::to_string(i));
        t.post();
      }
      t.close();
    }
  }
  // The rows the table holds, with each row's number checked; -1 when it cannot be opened.
  int wiersze(const std::string& plik, const std::string& klucz) const {
    testy::Tabela t(firma, plik);
    try {
      t.open();
    } catch (const std::exception&) {
      return -1;
    }
    int n = 0;
    for (t.first(); !t.eof(); t.next())
      if (t.fieldByName(poleTekstowe(klucz)).asString() == "w" + std::to_string(++n)) continue;
    const int wynik = t.recordCount() == n ? n : -2;
    t.close();
    return wynik;
  }
  void kazdaTabelaCala(const char* kiedy) const {
    for (const StaraTabela& s : stareTabele()) {
      EXPECT_EQ(wiersze(s.plik, s.klucz), kWierszy) << s.plik << " " << kiedy;
    }
  }
};

// The update killed once the month family is built and its mark written.
void zabijPoRodzinieMiesiecy(const FirmaDoAktualizacji& f) {
  ASSERT_EQ(dbtest::exitCode(dbtest::spawn([&] {
              db::setKillStep(3);
              testy::ZapisPostepu postep;
              aktualizujStrukturyBaz(f.firma, "2024", false, postep);
            })),
            9);
}

TEST(PrzerwanaAktualizacjaStruktur, KazdaTabelaZostajeCala) {
  int zabite = 0;
  for (long krok = 1;; ++krok) {
    SCOPED_TRACE(krok);
    FirmaDoAktualizacji f;
    const int kod = dbtest::exitCode(dbtest::spawn([&] {
      db::setKillStep(krok);
      testy::ZapisPostepu postep;
      aktualizujStrukturyBaz(f.firma, "2024", false, postep);
    }));
    if (kod == 0) break;  // past the last step: the update ran to its end
    ASSERT_EQ(kod, 9);
    ++zabite;
    f.kazdaTabelaCala("after the kill");

    // The next opening finishes what the mark lists: January and March end in one layout.
    const DokonczenieAktualizacji d = dokonczAktualizacje(f.firma);
    EXPECT_FALSE(d.znacznik && !d.dokonczone) << d.komunikat;
    EXPECT_FALSE(core::fileExists(f.firma + kZnacznikAktualizacji));
    EXPECT_EQ(dlugoscRekordu(f.firma, nazwaMiesiaca(1, 1, "2024")),
              dlugoscRekordu(f.firma, nazwaMiesiaca(1, 3, "2024")));
    f.kazdaTabelaCala("after the opening");

    // The next update brings every table to its layout and keeps the rows in its copy too.
    testy::ZapisPostepu postep;
    EXPECT_TRUE(aktualizujStrukturyBaz(f.firma, "2024", false, postep).empty());
    f.kazdaTabelaCala("after the next update");
    EXPECT_EQ(dlugoscRekordu(f.firma, nazwaMiesiaca(1, 3, "2024")), 833);
    EXPECT_EQ(dlugoscRekordu(f.firma, "LPBIORCA.dBF"), 3722);
    EXPECT_EQ(f.wiersze("KONTRAH.dBA", "KONTRAH"), kWierszy) << "the copy is never cut short";
  }
  // Each of the five tables built, its rename, and the end of each of the four marks.
  EXPECT_EQ(zabite, 14);
}

// The mark and the hidden folder come from the company folder: anything but the update's own
// tables is refused by name, and no file is renamed.
TEST(PrzerwanaAktualizacjaStruktur, ObcyZnacznikJestOdrzucany) {
  const std::string naglowek = "TOLMAR aktualizacja struktur\n";
  struct Przypadek {
    std::string tresc, powod;
  } przypadki[] = {
      {naglowek + "../inna/KONTRAH.dBF\t10\n", "wskazuje  ../inna/KONTRAH.dBF\t10  zamiast"},
      {naglowek + "/etc/passwd\t10\n", "wskazuje  /etc/passwd\t10  zamiast"},
      {naglowek + "KONTRAH.txt\t10\n", "wskazuje  KONTRAH.txt\t10  zamiast"},
      {naglowek + "KONTRAH.dBF\tdziesięć\n", "wskazuje  KONTRAH.dBF\tdziesięć  zamiast"},
      {naglowek + std::string(2000, 'A'), "jest dłuższy niż każdy znacznik"},
      {"inny program\nKONTRAH.dBF\t10\n", "nie ma nagłówka"},
      {naglowek, "nie wskazuje żadnej tabeli"},
      {naglowek + "LINK.dBF\t10\n", "LINK.dBF , który nie jest plikiem tabeli"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.powod);
    testy::Foldery f;
    core::writeFile(f.firma + "KONTRAH.dBF", "tabela firmy");
    core::createFolders(f.firma + kFolderAktualizacji);
    core::writeFile(f.firma + kFolderAktualizacji + "/KONTRAH.dBF", "obca");
    ASSERT_EQ(symlink("/etc/passwd", (f.firma + kFolderAktualizacji + "/LINK.dBF").c_str()), 0);
    core::writeFile(f.firma + kZnacznikAktualizacji, p.tresc);
    const DokonczenieAktualizacji d = dokonczAktualizacje(f.firma);
    EXPECT_TRUE(d.znacznik);
    EXPECT_FALSE(d.dokonczone);
    EXPECT_NE(d.komunikat.find(p.powod), std::string::npos) << d.komunikat;
    EXPECT_NE(d.komunikat.find("Żadna tabela nie została zmieniona"), std::string::npos);
    EXPECT_EQ(testy::bajty(f.firma + "KONTRAH.dBF"), "tabela firmy");
    EXPECT_FALSE(core::fileExists(f.firma + "LINK.dBF"));
    // The update is not built over a mark it cannot finish: it says why.
    ui::GTestDriver driver;
    driver.onMessage("Żadna tabela nie została zmieniona", ui::mrOk);
    testy::ZapisPostepu postep;
    EXPECT_TRUE(aktualizujStrukturyBaz(f.firma, "2024", false, postep).empty());
    EXPECT_TRUE(core::fileExists(f.firma + kZnacznikAktualizacji));
  }
}

}  // namespace

namespace {

// A hidden folder of the update that is a link to another folder is not built through: the
// table is named and stays as it was, and nothing is written where the link points.
TEST(PrzerwanaAktualizacjaStruktur, UkrytyFolderJakoDowiazanieNieJestUzywany) {
  testy::Foldery f;
  testy::staraTabela(f.firma, "KONTRAH.dBF", "KONTRAH", 5);
  const std::string dane = testy::bajty(f.firma + "KONTRAH.dBF");
  const std::string gdzieIndziej = f.temp.subfolder("gdzie indziej");
  ASSERT_EQ(symlink(gdzieIndziej.c_str(), (f.firma + kFolderAktualizacji).c_str()), 0);
  testy::ZapisPostepu postep;
  EXPECT_EQ(aktualizujStrukturyBaz(f.firma, "2024", false, postep),
            std::vector<std::string>{"KONTRAH.dBF"});
  EXPECT_EQ(testy::bajty(f.firma + "KONTRAH.dBF"), dane);
  EXPECT_TRUE(std::filesystem::is_empty(gdzieIndziej));
}

}  // namespace

namespace {

// The update run by the command, which holds the company alone, finishes a mark left by a
// kill without giving that hold up: another workstation still cannot take the company.
TEST(PrzerwanaAktualizacjaStruktur, DokonczenieZostawiaFirmeWylacznie) {
  FirmaDoAktualizacji f;
  ASSERT_NO_FATAL_FAILURE(zabijPoRodzinieMiesiecy(f));
  ASSERT_TRUE(core::fileExists(f.firma + kZnacznikAktualizacji));
  FirmaNaWylacznosc wylacznie(f.firma, "aktualizacja struktur baz danych");
  ASSERT_TRUE(wylacznie.wzieta());
  ui::GTestDriver driver;  // a message would fail the test, never wait
  testy::ZapisPostepu postep;
  EXPECT_TRUE(aktualizujStrukturyBaz(f.firma, "2024", false, postep).empty());
  f.kazdaTabelaCala("after the update");
  EXPECT_EQ(dbtest::exitCode(dbtest::spawn([&] {
              FirmaNaWylacznosc inne(f.firma, "kopiowanie firmy", false);
              if (inne.wzieta()) throw std::runtime_error("taken");
            })),
            0);
}

}  // namespace

namespace {

// A built table that cannot take its place at the completion (here a folder stands under its
// name) is named with what to check, not as a table busy for a while.
TEST(PrzerwanaAktualizacjaStruktur, NieudanaZamianaNazwanaBezPonawiania) {
  FirmaDoAktualizacji f;
  ASSERT_NO_FATAL_FAILURE(zabijPoRodzinieMiesiecy(f));
  const std::string styczen = nazwaMiesiaca(1, 1, "2024");
  core::removeFile(f.firma + styczen);
  core::createFolders(f.firma + styczen + "/zajete");
  const DokonczenieAktualizacji d = dokonczAktualizacje(f.firma);
  EXPECT_TRUE(d.znacznik);
  EXPECT_FALSE(d.dokonczone);
  EXPECT_NE(d.komunikat.find("przebudowana tabela  " + styczen +
                             "  nie mogła zająć swojego "
                             "miejsca w folderze firmy"),
            std::string::npos)
      << d.komunikat;
  EXPECT_EQ(d.komunikat.find("niedostępna"), std::string::npos) << d.komunikat;
  EXPECT_TRUE(core::fileExists(f.firma + kZnacznikAktualizacji));
}

}  // namespace
