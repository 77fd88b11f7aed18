/*
 * Tests how a chosen period is judged against the month files in a folder, and how tables are
 * moved to the files of another period. The first two tests need no data modules: one works on
 * empty files in a temporary folder, the other on table names alone. The fixture test builds the
 * company configuration and the modules, takes the period list from them and compares it with a
 * scan of the components against the catalogue. It then moves the whole list from March 2014 to
 * December 2013 and checks the new names.
 */
#include "app/okres.h"

#include <gtest/gtest.h>

#include <set>

#include "data/katalog.h"
#include "data/moduly_pomoc.h"
#include "data/pomocnicze.h"
#include "fixtures/temp_folder.h"
#include "platform/core/files.h"
#include "platform/core/text.h"

namespace {

TEST(Okres, OcenaWyboruPrzyOtwartymMarcu2014) {
  fixtures::TempFolder folder;
  // Empty files are enough, because the verdict is to follow from the names present. 11/2013 has
  // no file and gives BrakBazy, while 12/2013 and 2/2014 have one and need the password. 4/2014
  // has a file too but lies after the open month, so it stays ZamknieteMiesiace.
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
    EXPECT_EQ(ocenOkres(core::Period::fromTexts(p.rok, std::to_string(p.miesiac)),
                        core::Period::month(2014, 3), f),
              p.ocena)
        << p.rok << "/" << p.miesiac;
  EXPECT_EQ(komunikatOkresu(OcenaOkresu::ZamknieteLata),
            " Funkcja  umożliwia  dostęp  do  przeglądania  zamkniętych  lat ! ");
}

TEST(Okres, PrzestawienieZachowujeFolder) {
  db::Table miesiac("bMiesiac"), rok("bRok"), lista("bListaPlac");
  for (db::Table* t : {&miesiac, &rok, &lista}) {
    t->setFolder("/firma/");
    t->setTableName("X.dbf");
  }
  // The three ways to name a file: the monthly component takes the month's name, the yearly one
  // becomes ROK2013.dBF, and an entry with a prefix joins it to the year, so LpMc gives
  // LpMc2013.dBF.
  przestawOkres({{&miesiac, "", KomponentOkresu::Miesieczny},
                 {&rok, "", KomponentOkresu::RokZbiorczy},
                 {&lista, "LpMc"}},
                core::Period::month(2013, 12));
  EXPECT_EQ(miesiac.tableName(), nazwaMiesiaca(1, 12, "2013"));
  EXPECT_EQ(rok.tableName(), "ROK2013.dBF");
  EXPECT_EQ(lista.tableName(), "LpMc2013.dBF");
  EXPECT_EQ(lista.folder(), "/firma/");
}

// The period list against the catalogue: every component of the modules whose file is named by
// the year or the month is in it, and after a choice none names the old year any more.
class OkresModulow : public moduly_test::ZFolderemProgramu {};

TEST_F(OkresModulow, ListaObejmujeKazdaTabeleRokuIMiesiacaZKatalogu) {
  utworzKonfigFirmy(program, "2014", "03");
  utworzModulyDanych();
  ASSERT_TRUE(czyFirmaGotowa());
  const std::vector<KomponentOkresu> lista = komponentyOkresu();
  std::set<std::string> nazwy;
  // The set drops order and repeats, so a component listed twice would not show here.
  for (const KomponentOkresu& k : lista) nazwy.insert(k.komponent->name);
  const std::set<std::string> oczekiwane = {
      "bMiesiac",       "bRok",        "bMetodaKasowa", "bKorektaPD",  "bKorektaVAT",
      "bAutoPrzejazdy", "bAutoKoszty", "bFakNagArch",   "bFakPozArch", "bRozrachunki",
      "bKasa",          "bPrzelewy",   "bListaPlac",    "bCzasPracy",  "bInneFirmy",
      "bUmowy",         "bDekPit5",    "bRejPcc"};
  EXPECT_EQ(nazwy, oczekiwane);

  // Every component pointed at a file of a year- or month-named entry is on the list.
  const auto komponenty = moduly_test::wszystkieKomponenty();
  std::map<std::string, const OpisTabeli*> wpisy;
  for (const auto& [nazwa, t] : komponenty) {
    const OpisTabeli* opis = opisDlaPliku(t->tableName());
    // Tables without a catalogue entry or with a fixed name do not depend on the period and are
    // passed over.
    if (!opis || nazewnictwoTabeli(*opis) == NazewnictwoTabeli::Stale) continue;
    EXPECT_TRUE(nazwy.count(nazwa)) << nazwa << " " << t->tableName() << " is left out";
    EXPECT_NE(t->tableName().find("2014"), std::string::npos) << nazwa;
    wpisy[nazwa] = opis;
  }
  // Each component found was looked up in the list above, so equal counts mean that none of the
  // expected ones was missed by the scan.
  EXPECT_EQ(wpisy.size(), oczekiwane.size());

  przestawOkres(lista, core::Period::month(2013, 12));
  for (const auto& [nazwa, t] : komponenty) {
    // Checked before the skip below, so it holds for tables with fixed names as well.
    EXPECT_EQ(t->tableName().find("2014"), std::string::npos) << nazwa << " " << t->tableName();
    if (!wpisy.count(nazwa)) continue;
    // The same table of the other year, the name differing at most in letter case.
    const OpisTabeli& opis = *wpisy.at(nazwa);
    EXPECT_TRUE(pasujeDoWzoru(opis.plik, t->tableName())) << nazwa << " " << t->tableName();
    EXPECT_TRUE(core::equalsIgnoreCase(t->tableName(), plikTabeli(opis, "2013", 12)))
        << nazwa << " " << t->tableName();
    EXPECT_EQ(t->folder(), program) << nazwa;
  }
  // The loop ignores letter case, so the exact spelling is checked here on one monthly and two
  // yearly names.
  EXPECT_EQ(BazyKsiega->bMiesiac.tableName(), "GRU2013.dBF");
  EXPECT_EQ(BazyUmowy->bUmowy.tableName(), "UmMc2013.dBF");
  EXPECT_EQ(BazyFaktura->bRozrachunki.tableName(), "Roz2013.dBF");
}

}  // namespace
