// The table file helpers: the production-index flag of a copy, a file's date, and walking a
// table with its deleted rows shown.
#include <gtest/gtest.h>
#include <utime.h>

#include <ctime>
#include <stdexcept>

#include "maintenance/konserwacja.h"
#include "wspolne.h"

namespace {

// Byte 28 is forced to 1 so that there is a flag to clear, and then the whole file is compared, so
// a change to any other byte of the header or the rows would also fail the test.
TEST(PlikiTabel, ZnacznikMdxZmieniaTylkoBajt28) {
  testy::Foldery f;
  const std::string plik = f.firma + "KONTRAH.dBA";
  testy::nowaTabela(f.firma, "KONTRAH.dBA", "KONTRAH");
  std::string przed = core::readFile(plik);
  przed[28] = '\x01';
  core::writeFile(plik, przed);
  wyczyscZnacznikMdx(plik);
  std::string oczekiwane = przed;
  oczekiwane[28] = '\0';
  EXPECT_EQ(core::readFile(plik), oczekiwane);
  wyczyscZnacznikMdx(plik);  // already 0: nothing changes
  EXPECT_EQ(core::readFile(plik), oczekiwane);
  // A missing file must be reported by an exception, not passed over as a table whose flag is
  // already clear.
  EXPECT_THROW(wyczyscZnacznikMdx(f.firma + "BRAK.dBA"), std::runtime_error);
}

TEST(PlikiTabel, DataPliku) {
  testy::Foldery f;
  EXPECT_EQ(dataPliku(f.firma + "brak.dbk"), "");
  const std::string plik = f.firma + "konfig.dbk";
  core::writeFile(plik, "x");
  // Months count from 0, so 2 is March and the text expected is 05-03-2012. Noon keeps the date
  // away from midnight, and -1 lets mktime decide on daylight saving time.
  std::tm czas{};
  czas.tm_year = 2012 - 1900;
  czas.tm_mon = 2;
  czas.tm_mday = 5;
  czas.tm_hour = 12;
  czas.tm_isdst = -1;
  utimbuf u{std::mktime(&czas), std::mktime(&czas)};
  ASSERT_EQ(utime(plik.c_str(), &u), 0);
  EXPECT_EQ(dataPliku(plik), "05-03-2012");
}

TEST(PlikiTabel, PokazUsunieteIZnacznikUsuniecia) {
  testy::Foldery f;
  testy::nowaTabela(f.firma, "ZDARZEN.dBF", "ZDARZEN");
  for (const char* nazwa : {"A", "B", "C"})
    testy::dodajWiersz(f.firma, "ZDARZEN.dBF", {{"ZDARZENIE", nazwa}});
  testy::Tabela t(f.firma, "ZDARZEN.dBF");
  t.open();
  t.first();
  t.next();
  t.remove();  // B carries the deleted mark
  // Joins the names of the rows the walk meets, with a star after a deleted one: AB*C while
  // deleted rows are shown, AC once they are hidden.
  auto przejdz = [&] {
    std::string widziane;
    for (t.first(); !t.eof(); t.next())
      widziane += t.fieldByName("ZDARZENIE").asString() + (czyRekordUsuniety(t) ? "*" : "");
    return widziane;
  };
  ustawPokazUsuniete(t, true);
  EXPECT_EQ(przejdz(), "AB*C");
  ustawPokazUsuniete(t, false);
  EXPECT_EQ(przejdz(), "AC");
  EXPECT_FALSE(t.controlsDisabled());
  t.close();
}

}  // namespace
