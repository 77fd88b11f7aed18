// The employer's days of a sickness entry by the person's age read from the tables: a date the
// tables do not hold refuses the computation, never taken for none (which would give a person
// over 50 the younger person's 33 days).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "absences/obliczanie_zasilku.h"
#include "fixtures/temp_folder.h"
#include "platform/dbase/error.h"
#include "platform/dbase/schema.h"
#include "platform/dbase/table.h"

namespace limit_dni_zasilku_test {

namespace {

// One row of a new table `plik` of `pola` in `f`, the fields' stored bytes as given.
void wiersz(db::Table& t, const fixtures::TempFolder& f, const std::string& plik,
            const std::vector<db::FieldDef>& pola, const std::vector<std::string>& bajty) {
  db::createTable(f.file(plik), pola);
  t.setFolder(f.path());
  t.setTableName(plik);
  t.open();
  t.append();
  for (std::size_t i = 0; i < bajty.size(); ++i) t.setRawField(static_cast<int>(i), bajty[i]);
  t.post();
}

}  // namespace

// Art. 92 ust. 1 of the sickness act: the employer pays 33 days of a year, 14 from the year
// after the one in which the person turned 50 (born 30-11-1958: 50 in 2008, 14 days in 2009).
TEST(LimitDniZasilku, WiekZTabelABrakDatyOdmawia) {
  struct Przypadek {
    const char* co;
    std::vector<db::FieldDef> osoba;
    std::vector<std::string> bajtyOsoby;
    const char* odDnia;
    int dni;  // -1: refused
  } przypadki[] = {
      {"po roku 50. urodzin", {db::FieldDef::date("DataUrodze")}, {"19581130"}, "20090105", 14},
      {"w roku 50. urodzin", {db::FieldDef::date("DataUrodze")}, {"19581130"}, "20081205", 33},
      {"tabela osób bez daty urodzenia",
       {db::FieldDef::character("Nazwisko", 20)},
       {"Nowak"},
       "20090105",
       -1},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.co);
    fixtures::TempFolder f("limit");
    db::Table wpis, osoba, dawca;
    wiersz(wpis, f, "ZASILKI.DBF", {db::FieldDef::date("DataOdDnia")}, {p.odDnia});
    wiersz(osoba, f, "BIORCA.DBF", p.osoba, p.bajtyOsoby);
    wiersz(dawca, f, "DAWCA.DBF",
           {db::FieldDef::smallInt("DniL4Praco"), db::FieldDef::smallInt("DniL4Pra50")},
           {"    33", "    14"});
    if (p.dni < 0)
      EXPECT_THROW(limitDniDlaWpisu(wpis, osoba, dawca), db::Error);
    else
      EXPECT_EQ(limitDniDlaWpisu(wpis, osoba, dawca), p.dni);
  }
}

}  // namespace limit_dni_zasilku_test
