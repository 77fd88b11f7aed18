// Sorting the year's payroll table: lists by creation month and number, persons by surname,
// deleted rows gone, the backup left, the table held alone, a failed rewrite and a program
// ended half-way leaving the year's table whole.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "data/GBazyLis.h"
#include "data/otwarcie.h"
#include "data/tworzenie_place.h"
#include "payroll/firma_plac.h"
#include "payroll_reports/sortowanie_list.h"
#include "platform/core/files.h"
#include "platform/dbase/error.h"
#include "platform/dbase/process_fixture.h"
#include "platform/forms/gtest_driver.h"

namespace {

struct FirmaSortowania {
  place_test::FirmaPlac firma{"2024", "03"};
  ui::GTestDriver driver;
  std::string plik() const { return core::resolveFile(firma.program, "LPMC2024.DBF"); }

  // Rows (list index, surname); the rows marked `usun` are deleted afterwards.
  void lista(const std::vector<std::tuple<const char*, const char*, bool>>& wiersze) const {
    db::Table t;
    t.setFolder(firma.program);
    t.setTableName("LpMc2024.dbf");
    utworzListePlac(t, "LpMc2024.dbf");
    t.open();
    for (const auto& [indeks, nazwisko, usun] : wiersze) {
      t.append();
      t.fieldByName("LpNrIndeks").setAsString(indeks);
      t.fieldByName("Nazwisko").setAsString(nazwisko);
      t.post();
    }
    t.first();
    while (!t.eof()) {
      bool usun = false;
      for (const auto& [indeks, nazwisko, u] : wiersze)
        if (u && t.fieldByName("Nazwisko").asString() == nazwisko) usun = true;
      if (usun)
        t.remove();
      else
        t.next();
    }
    t.close();
  }
  std::vector<std::string> wiersze() const {
    db::Table t;
    t.setFolder(firma.program);
    t.setTableName("LpMc2024.dbf");
    t.open();
    std::vector<std::string> v;
    for (t.first(); !t.eof(); t.next())
      v.push_back(t.fieldByName("LpNrIndeks").asString() + " " +
                  t.fieldByName("Nazwisko").asString());
    t.close();
    return v;
  }
};

TEST(SortowanieList, PorzadekListINazwisk) {
  FirmaSortowania f;
  f.lista({{"202403000", "Zieliński", false},
           {"202403000", "Adamski", false},
           {"202403001", "Nowak", false},
           {"202401000", "Wójcik", false},
           {"202401000", "Usunięty", true},
           {"202401000", "Kowalski", false}});
  const std::vector<std::string> oczekiwane = {"202401000 Kowalski", "202401000 Wójcik",
                                               "202403000 Adamski", "202403000 Zieliński",
                                               "202403001 Nowak"};
  f.driver.onMessage("Czy wykonać funkcję uporządkowania", ui::mrYes);
  EXPECT_TRUE(sortujListyPlac());
  EXPECT_EQ(f.wiersze(), oczekiwane);
  EXPECT_EQ(f.driver.messageTexts().size(), 1u);
  for (const char* p : {"LPMC2024.DBA", "NAZWISKO.DBF", "LP_POMOC.DBF"})
    EXPECT_TRUE(core::fileExistsIgnoreCase(f.firma.program, p)) << p;
  EXPECT_FALSE(BazyLista->bListaPlac.active() || BazyLista->bListaPlac.exclusive());
  // Sorted again: the same order.
  EXPECT_EQ(posortujListyPlac(BazyLista->bListaPlac, f.firma.program, "2024"),
            WynikSortowania::Posortowano);
  EXPECT_EQ(f.wiersze(), oczekiwane);
}

TEST(SortowanieList, OdmowyIPrzywrocenie) {
  FirmaSortowania f;
  // No table of the year: nothing, no message of the command.
  core::removeFile(f.plik());
  EXPECT_EQ(posortujListyPlac(BazyLista->bListaPlac, f.firma.program, "2024"),
            WynikSortowania::BrakTabeli);
  f.lista({{"202403000", "Nowak", false}, {"202401000", "Kowalski", false}});
  const std::string przed = core::readFile(f.plik());

  // A failure while the table is refilled puts the backup back byte for byte.
  db::Table& lista = BazyLista->bListaPlac;
  int zapisy = 0;
  lista.beforePost = [&zapisy](db::DataSet&) {
    if (++zapisy == 2) throw db::Error("LPMC2024.DBF", "awaria", db::ErrorKind::Write);
  };
  f.driver.onMessage("Czy ", ui::mrYes);
  f.driver.onMessage("", ui::mrOk);
  sortujListyPlac();
  lista.beforePost = nullptr;
  EXPECT_EQ(f.driver.messageTexts().back(),
            "Błąd w trakcie procesu sortowania!  Przywrócono poprzednią wersję baz danych!");
  EXPECT_EQ(core::readFile(f.plik()), przed);

  // Another workstation holds the table: refused, the table untouched.
  dbtest::Pipe gotowe, koniec;
  const pid_t inny = dbtest::spawn([&] {
    db::Table t;
    t.setFolder(f.firma.program);
    t.setTableName("LpMc2024.dbf");
    t.open();
    gotowe.signal();
    koniec.wait();
    _exit(0);
  });
  gotowe.wait();
  EXPECT_EQ(posortujListyPlac(BazyLista->bListaPlac, f.firma.program, "2024"),
            WynikSortowania::WUzyciu);
  koniec.signal();
  int status = 0;
  waitpid(inny, &status, 0);
  EXPECT_EQ(core::readFile(f.plik()), przed);
}

// The program ended at fixed points of the rewrite: on the first row of the sorted table, half
// way, on its last row. After the next opening of the company the year's table holds every
// row, in its former order, and nothing half-written is left beside it; a sort run then
// completes as usual.
TEST(SortowanieList, PrzerwaneSortowanieZostawiaWszystkieWiersze) {
  for (int krok : {1, 31, 60}) {
    SCOPED_TRACE("zakończone na wierszu " + std::to_string(krok));
    FirmaSortowania f;
    std::vector<std::tuple<const char*, const char*, bool>> wiersze;
    std::vector<std::string> indeksy, nazwiska;
    for (int i = 0; i < 60; ++i) {
      indeksy.push_back("2024" + std::string(i % 12 < 3 ? "0" : "1") +
                        std::to_string((11 - i % 12) % 10) + "000");
      nazwiska.push_back("Nazwisko" + std::to_string(99 - i));
    }
    for (int i = 0; i < 60; ++i)
      wiersze.emplace_back(indeksy[i].c_str(), nazwiska[i].c_str(), false);
    f.lista(wiersze);
    const std::vector<std::string> przed = f.wiersze();
    ASSERT_EQ(przed.size(), 60u);

    const pid_t dziecko = dbtest::spawn([&] {
      int zapisane = 0;
      BazyLista->bListaPlac.beforePost = [&](db::DataSet&) {
        if (++zapisane == krok) _exit(9);
      };
      posortujListyPlac(BazyLista->bListaPlac, f.firma.program, "2024");
      _exit(0);
    });
    ASSERT_EQ(dbtest::exitCode(dziecko), 9);

    ASSERT_TRUE(otworzFirmeWFolderze(f.firma.program));
    EXPECT_EQ(f.wiersze(), przed);
    EXPECT_FALSE(core::fileExistsIgnoreCase(f.firma.program, "~LpMc2024.dbf"));

    EXPECT_EQ(posortujListyPlac(BazyLista->bListaPlac, f.firma.program, "2024"),
              WynikSortowania::Posortowano);
    std::vector<std::string> posortowane = przed;
    std::sort(posortowane.begin(), posortowane.end());
    EXPECT_EQ(f.wiersze(), posortowane);
  }
}

}  // namespace
