// A table component declared once: its design-time settings, the folder setter that points and
// creates from the declaration, the undo of an opening and the period list it registers in.
#include "data/deklaracje_tabel.h"

#include <algorithm>
#include <set>

#include "data/moduly_pomoc.h"

namespace {

using D = DeklaracjaTabeli;
using moduly_test::plikiFolderu;

bool wOkresie(const db::Table& t) {
  const auto lista = tabeleOkresu();
  return std::any_of(lista.begin(), lista.end(),
                     [&](const DeklaracjaTabeli* d) { return d->komponent == &t; });
}

class Deklaracje : public moduly_test::ZFolderemProgramu {
 protected:
  db::Table miesiac{"bMiesiac"}, archiwum{"bFakNagArch"}, lista{"bListaPlac"},
      przelewy{"bLpPrzelew"}, tresci{"bKodTresc"}, kody{"bUrlopKod"}, pomoc{"bPomoc"};
  std::vector<std::string> utworzone;

  std::vector<DeklaracjaTabeli> deklaracje() {
    return {D(miesiac, "MIESIAC").zFormatami(),
            D(archiwum, "FAKN").aktywnyIndeks("INAGLOWEK"),
            {lista, "LPMC"},
            D(przelewy, "LPRZELEW").bezTworzenia(),
            D(tresci, "KODTRESC").tworzonaPrzez([this](db::Table& t, const std::string& plik) {
              utworzone.push_back(plik);
              utworzTabele(t, opisTabeli("KODTRESC"), plik);
            }),
            {kody, "URLOPKOD"},
            {pomoc}};
  }

  // A company folder of 2015 with the working period July 2015 (or the month given).
  std::string firma2015(const char* miesiacRoboczy = "07") {
    const std::string firma = katalog.subfolder("firma") + "/";
    utworzKonfigFirmy(firma, "2015", "07");
    MKsiega().okresRoboczy = core::Period::fromTexts("2015", miesiacRoboczy);
    return firma;
  }
};

TEST_F(Deklaracje, UstawieniaProjektoweIRejestracjaWOkresie) {
  {
    const TabeleModulu tabele(deklaracje());
    EXPECT_EQ(miesiac.tableName(), "STY2012.dBF");
    EXPECT_EQ(archiwum.tableName(), "FAKN2012.DBF");
    EXPECT_EQ(archiwum.indexName(), "INAGLOWEK");
    EXPECT_EQ(archiwum.indexDefs().size(), 2u);
    EXPECT_EQ(kody.tableName(), "URLOPKOD.dBF");
    EXPECT_EQ(pomoc.tableName(), "");
    EXPECT_TRUE(wOkresie(miesiac));
    EXPECT_TRUE(wOkresie(archiwum));
    EXPECT_TRUE(wOkresie(lista));
    EXPECT_FALSE(wOkresie(przelewy));
    EXPECT_FALSE(wOkresie(kody));
    EXPECT_EQ(tabele.deklaracja(miesiac).nazewnictwo(), NazewnictwoTabeli::Miesieczne);
    EXPECT_EQ(tabele.deklaracja(lista).nazewnictwo(), NazewnictwoTabeli::Roczne);
    EXPECT_EQ(tabele.deklaracja(tresci).nazewnictwo(), NazewnictwoTabeli::Stale);
  }
  // Gone with its module.
  EXPECT_FALSE(wOkresie(miesiac));
}

TEST_F(Deklaracje, UstawienieFolderuWskazujeITworzyWgDeklaracji) {
  const TabeleModulu tabele(deklaracje());
  const std::string firma = firma2015();

  tabele.ustawFolder(firma);
  std::set<std::string> oczekiwane = {"KONFIG.dBF", "FAKN2015.DBF", "LPMC2015.dBF", "KodTresc.dbf"};
  for (const char* m :
       {"STY", "LUT", "MAR", "KWI", "MAJ", "CZE", "LIP", "SIE", "WRZ", "PAZ", "LIS", "GRU"})
    oczekiwane.insert(std::string(m) + "2015.dBF");
  EXPECT_EQ(plikiFolderu(firma), oczekiwane);
  EXPECT_EQ(plikiFolderu(program), std::set<std::string>{"URLOPKOD.dBF"});
  EXPECT_EQ(utworzone, std::vector<std::string>{"KodTresc.dbf"});

  // The month-named component points at the working month, the others at their files.
  EXPECT_EQ(miesiac.folder(), firma);
  EXPECT_EQ(miesiac.tableName(), "LIP2015.dBF");
  EXPECT_EQ(przelewy.folder(), firma);
  EXPECT_EQ(przelewy.tableName(), "LPRZELEW.dBF");
  EXPECT_EQ(kody.folder(), program);
  EXPECT_EQ(pomoc.folder(), "");
  for (db::Table* t : {&miesiac, &archiwum, &lista, &przelewy, &tresci, &kody})
    EXPECT_FALSE(t->active()) << t->name;

  // A second time finds every file and makes none.
  const auto przed = moduly_test::obrazFolderu(firma);
  tabele.ustawFolder(firma);
  EXPECT_TRUE(moduly_test::obrazFolderu(firma) == przed);
  EXPECT_EQ(utworzone.size(), 1u);
}

TEST_F(Deklaracje, FolderBezFirmyDostajeTylkoTabeleProgramu) {
  const TabeleModulu tabele(deklaracje());
  const std::string obcy = katalog.subfolder("obcy") + "/";
  tabele.ustawFolder(obcy);
  EXPECT_TRUE(plikiFolderu(obcy).empty());
  EXPECT_EQ(kody.folder(), program);
  EXPECT_EQ(lista.folder(), "");
  EXPECT_EQ(lista.tableName(), "LPMC2012.dBF");
}

TEST_F(Deklaracje, NieudaneOtwarcieWracaDoWskazanProjektowych) {
  const TabeleModulu tabele(deklaracje());
  const std::string firma = firma2015();
  // A folder stands where the payroll file goes.
  std::filesystem::create_directory(firma + "LPMC2015.dBF");
  {
    OtwieranieFirmy otwieranie;
    EXPECT_THROW(tabele.wskazTabeleFirmy(firma), BladOtwarciaFirmy);
    pomoc.setFolder(firma);
    EXPECT_EQ(miesiac.folder(), firma);
  }
  for (db::Table* t : {&miesiac, &archiwum, &lista, &przelewy, &tresci, &pomoc})
    EXPECT_EQ(t->folder(), "") << t->name;
  EXPECT_EQ(miesiac.tableName(), "STY2012.dBF");
}

TEST_F(Deklaracje, NiepoprawnyMiesiacRoboczyKonczyOtwarcieBledem) {
  const TabeleModulu tabele(deklaracje());
  const std::string firma = firma2015("13");
  EXPECT_THROW(tabele.wskazTabeleFirmy(firma), BladOtwarciaFirmy);
}

// The nine modules' declarations against the catalogue's folders: with the company in a folder
// of its own, the shared tables point at the program folder and every other table at the
// company's.
TEST_F(Deklaracje, KazdaTabelaModulowWSwoimFolderze) {
  utworzModulyDanych();
  const std::string firma = firma2015();
  ASSERT_TRUE(otworzFirmeWFolderze(firma));
  const std::set<std::string> programu = {
      "bBiuro",         "bKonfigDruki",    "bOperator",      "bDochodowy", "bUrzad",
      "bStopyUstawowe", "bStopyBudzetowe", "bKodKraju",      "bKodSwiat",  "bPomocVat",
      "bDiety",         "bRyczalt",        "bSrTrKartoteka", "bUrlopKod",  "bMinimalna",
      "bGminaKod",      "bZasilkiKod",     "bZusKod01",      "bZusKod02",  "bZusKod03",
      "bZusKod04",      "bZusKod05",       "bZusKod06"};
  int wFirmie = 0;
  for (const auto& [nazwa, t] : moduly_test::wszystkieKomponenty()) {
    // Work components nobody has pointed yet.
    if (t->tableName().empty()) continue;
    EXPECT_EQ(t->folder(), programu.count(nazwa) ? program : firma) << nazwa;
    wFirmie += t->folder() == firma;
  }
  // 15 of the main module, 9 invoice, 3 payment, 5 car, 4 asset, 17 payroll, 25 contract
  // (21 templates and the work component among them), 10 register (with the work component).
  EXPECT_EQ(wFirmie, 88);
}

}  // namespace
