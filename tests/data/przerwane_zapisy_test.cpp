// What the opening of a company tells of a journal of an interrupted save it does not roll
// back: a damaged journal is named as every damaged file is (no later opening mends it), one
// with a second name is refused and named.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "data/otwarcie.h"
#include "fixtures/dziennik_reczny.h"
#include "fixtures/temp_folder.h"
#include "platform/core/files.h"
#include "platform/dbase/schema.h"
#include "platform/dbase/table.h"

// Holds invariant 8 and invariant 13 of the unit of work.
TEST(PrzerwaneZapisy, DziennikUszkodzonyLubODrugiejNazwieNazwanyBezPonawiania) {
  fixtures::TempFolder firma, inna;
  db::createTable(firma.file("A.DBF"), {db::FieldDef::character("NAZWISKO", 10)});
  {
    db::Table a;
    a.setFolder(firma.path());
    a.setTableName("A.DBF");
    a.open();
    a.append();
    a.fieldByName("NAZWISKO").setAsString("Pierwszy");
    a.post();
  }
  const std::string dziennik = "unit-obcy-1-2-3.journal2";
  // An image of 10 bytes for a record of 11 (the deletion mark and the name).
  core::writeFile(firma.file(dziennik),
                  fixtures::handJournal({{'D', "zapis dokumentu numer \"FV/1\"", 0, {}},
                                         {'R', "A.DBF", 1, std::string(10, 'X')}}));
  const std::vector<std::string> uszkodzony{
      "Przerwanego zapisu nie można wycofać: zapis dokumentu numer \"FV/1\".\n"
      "Plik  unit-obcy-1-2-3.journal2  jest uszkodzony i nie może być odczytany.\n"
      "Odtwórz go z kopii bezpieczeństwa."};
  EXPECT_EQ(wycofajPrzerwaneZapisy(firma.path()), uszkodzony);
  EXPECT_EQ(wycofajPrzerwaneZapisy(firma.path()), uszkodzony);

  ASSERT_EQ(link(firma.file(dziennik).c_str(), inna.file(dziennik).c_str()), 0);
  EXPECT_EQ(wycofajPrzerwaneZapisy(firma.path()),
            std::vector<std::string>{
                "Plik  unit-obcy-1-2-3.journal2  w folderze firmy ma drugą nazwę (dowiązanie), "
                "być może w folderze innej firmy.\nNie został wykonany i żadna tabela nie została "
                "zmieniona. Sprawdź, skąd pochodzi, i usuń jego drugą nazwę ..."});
}
