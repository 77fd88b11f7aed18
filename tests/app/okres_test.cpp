#include "app/okres.h"

#include <gtest/gtest.h>

#include "data/pomocnicze.h"
#include "fixtures/temp_folder.h"
#include "platform/core/files.h"

namespace {

TEST(Okres, OcenaWyboruPrzyOtwartymMarcu2014) {
  fixtures::TempFolder folder;
  for (auto [m, r] : {std::pair{3, "2014"}, {2, "2014"}, {12, "2013"}, {4, "2014"}})
    core::writeFile(folder.file(nazwaMiesiaca(1, m, r)), "");
  const std::string f = dodajUkosnik(folder.path());
  struct {
    const char* rok;
    int miesiac;
    OcenaOkresu ocena;
  } przypadki[] = {
      {"2014", 4, OcenaOkresu::ZamknieteMiesiace}, {"2015", 1, OcenaOkresu::ZamknieteLata},
      {"2014", 3, OcenaOkresu::Otwarty},           {"2014", 2, OcenaOkresu::WymagaHasla},
      {"2013", 12, OcenaOkresu::WymagaHasla},      {"2013", 11, OcenaOkresu::BrakBazy},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(ocenOkres(p.rok, p.miesiac, "2014", "03", f), p.ocena) << p.rok << "/" << p.miesiac;
  EXPECT_EQ(komunikatOkresu(OcenaOkresu::ZamknieteLata),
            " Funkcja  umożliwia  dostęp  do  przeglądania  zamkniętych  lat ! ");
}

TEST(Okres, PrzestawienieZachowujeFolder) {
  db::Table miesiac("bMiesiac"), rok("bRok"), lista("bListaPlac");
  for (db::Table* t : {&miesiac, &rok, &lista}) {
    t->setFolder("/firma/");
    t->setTableName("X.dbf");
  }
  przestawOkres({{&miesiac, "", KomponentOkresu::Miesieczny},
                 {&rok, "", KomponentOkresu::RokZbiorczy},
                 {&lista, "LpMc"}},
                12, "2013");
  EXPECT_EQ(miesiac.tableName(), nazwaMiesiaca(1, 12, "2013"));
  EXPECT_EQ(rok.tableName(), "ROK2013.dBF");
  EXPECT_EQ(lista.tableName(), "LpMc2013.dBF");
  EXPECT_EQ(lista.folder(), "/firma/");
}

}  // namespace
