// The start of the program: the shared tables of the program folder, the client-firm table
// brought to its current layout, the installation layout and the office folders.
#include <filesystem>

#include "data/katalog.h"
#include "data/moduly_pomoc.h"
#include "data/tworzenie_ksiegowosc.h"
#include "platform/core/text.h"
#include "platform/dbase/schema.h"

namespace {

using moduly_test::plikiFolderu;
using moduly_test::wierszeTabeli;

// Each test starts in an empty program folder with the modules freed, the state reset and
// dostepBazDanych at 0. The tests prepare files there, run utworzModulyDanych() and then check the
// flag, the error text, the files on disk and where the components point. A test that needs a
// second start simply calls utworzModulyDanych() again in the same folder.
class StartProgramu : public moduly_test::ZFolderemProgramu {};

// The tables every start brings into the program folder, company or not.
const std::set<std::string> kTabeleProgramu = {
    "biuro.dbf",    "konfDruk.dbf", "operator.dbf", "podDoch.dbf",  "urzad.dbf",    "stopyUst.dbf",
    "stopyBud.dbf", "kodKraju.dbf", "kodSwiat.dbf", "pomocVat.dbf", "DietyKra.dbf", "Ryczalt.dbf",
    "SrTrKart.dbf", "URLOPKOD.dBF", "LPMINIMA.dBF", "GMINAKOD.dBF", "ZASILKOD.dBF", "ZusKod01.dbf",
    "ZusKod02.dbf", "ZusKod03.dbf", "ZusKod04.dbf", "ZusKod05.dbf", "ZusKod06.dbf"};

}  // namespace

TEST_F(StartProgramu, PierwszyStartTworzyTabeleWspolneZWierszamiStartowymi) {
  utworzModulyDanych();
  EXPECT_EQ(dostepBazDanych, 1);
  EXPECT_TRUE(driver.messages().empty());
  EXPECT_FALSE(czyFirmaGotowa());
  // No KONFIG.DBF yet: not one company table, and the installation setting is not written.
  EXPECT_EQ(plikiFolderu(program), kTabeleProgramu);

  // The expected row count comes from the table's own description, so a change to the starting
  // rows needs no change here.
  for (const std::string& plik : kTabeleProgramu) {
    const OpisTabeli* opis = opisDlaPliku(plik);
    ASSERT_NE(opis, nullptr) << plik;
    EXPECT_EQ(wierszeTabeli(program, plik), static_cast<int>(opis->wiersze.size())) << plik;
  }
  // The comparison above would also hold for a description with no rows at all; these four tables
  // must really bring some.
  for (const char* zWierszami : {"konfDruk.dbf", "podDoch.dbf", "DietyKra.dbf", "LPMINIMA.dBF"})
    EXPECT_GT(wierszeTabeli(program, zWierszami), 0) << zWierszami;
  // The start may open tables to create or fill them, but it has to leave every component closed.
  for (const auto& [nazwa, t] : moduly_test::wszystkieKomponenty())
    EXPECT_FALSE(t->active()) << nazwa;
  EXPECT_EQ(BazyKsiega->bBiuro.folder(), program);
  EXPECT_EQ(BazyZus->bZusKod03.folder(), program);
  EXPECT_EQ(BazyZus->bZusKod03.tableName(), "ZusKod03.dbf");
}

TEST_F(StartProgramu, TabeleWspolneCzytaCzytnikNiezalezny) {
  if (!fixtures::pythonHasModule("dbfread"))
    GTEST_SKIP() << "python3-dbfread is not installed: the independent check is skipped";
  utworzModulyDanych();
  // The first argument is the folder with its closing slash, the rest are file names. list(t)
  // makes the reader go through every record, so the count does not merely repeat the header's.
  const char* skrypt =
      "import sys, dbfread\n"
      "for p in sys.argv[2:]:\n"
      "    t = dbfread.DBF(sys.argv[1] + p, encoding='cp1250')\n"
      "    print(p, len(list(t)))\n";
  std::string argumenty = "'" + program + "'";
  std::string oczekiwane;
  // Arguments and expected lines are built in one pass over the same set, so their order agrees
  // and the whole output can be compared as one text.
  for (const std::string& plik : kTabeleProgramu) {
    argumenty += " '" + plik + "'";
    oczekiwane += plik + " " + std::to_string(opisDlaPliku(plik)->wiersze.size()) + "\n";
  }
  int kod = -1;
  EXPECT_EQ(fixtures::runPython(skrypt, argumenty, kod), oczekiwane);
  EXPECT_EQ(kod, 0);
}

// The record length decides: 162 bytes is brought up to 163, while 163 and 164 must stay byte for
// byte as they were. Each length gets a folder of its own.
TEST_F(StartProgramu, BiuroKrotszeNiz163Uaktualniane) {
  struct Przypadek {
    int dlugosc;
    bool uaktualnione;
  };
  const Przypadek przypadki[] = {{162, true}, {163, false}, {164, false}};
  const std::vector<db::FieldDef> biezace = opisTabeli("BIURO").pola;
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.dlugosc);
    // The modules still point at the previous pass's folder, so they are freed before the program
    // folder changes.
    zwolnijModulyDanych();
    const std::string folder = katalog.subfolder("biuro" + std::to_string(p.dlugosc)) + "/";
    ustawKatalogProgramu(folder);

    // The older layout lacks the last one-character field; a longer one has an extra field.
    std::vector<db::FieldDef> pola = biezace;
    if (p.dlugosc < 163) pola.pop_back();
    if (p.dlugosc > 163) pola.push_back(db::FieldDef::character("Dodatkowe", 1));
    db::createTable(folder + "BIURO.DBF", pola);
    db::Table stare;
    stare.setFolder(folder);
    stare.setTableName("BIURO.DBF");
    stare.open();
    // Confirms that dropping or adding a one-character field really gave the length under test;
    // otherwise the case would prove nothing about the limit.
    ASSERT_EQ(stare.recordSize(), p.dlugosc);
    std::vector<std::vector<std::string>> wiersze;
    for (int w = 0; w < 3; ++w) {
      stare.append();
      std::vector<std::string> wartosci;
      for (const db::FieldDef& pole : pola) {
        // One-character fields alternate N, T, N over the three rows. Wider ones get Polish
        // letters, the start of the field name and the row number, so a lost code page, a swapped
        // column or a swapped row shows up.
        const std::string wartosc = pole.width == 1
                                        ? (w % 2 ? "T" : "N")
                                        : "Łódź " + pole.name.substr(0, 3) + std::to_string(w);
        stare.fieldByName(pole.name).setAsString(wartosc);
        // The value is read back from the field instead of keeping the text assigned, because a
        // narrow field may not hold all of it.
        wartosci.push_back(stare.fieldByName(pole.name).asString());
      }
      stare.post();
      wiersze.push_back(wartosci);
    }
    stare.close();
    // Taken after close(), so the bytes are those the start will find on disk.
    const std::string przed = core::readFile(folder + "BIURO.DBF");
    // An installation in use: its operators and print settings are there.
    db::Table operatorzy, druki;
    for (db::Table* t : {&operatorzy, &druki}) t->setFolder(folder);
    operatorzy.setTableName("operator.dbf");
    druki.setTableName("konfDruk.dbf");
    utworzOperatorow(operatorzy);
    utworzKonfigDruki(druki, true);

    utworzModulyDanych();
    EXPECT_EQ(dostepBazDanych, 1);
    EXPECT_TRUE(driver.messages().empty());
    // The biuro.dba file appears only when the table was converted, which makes it the sign that
    // tells the two outcomes apart.
    EXPECT_EQ(core::fileExistsIgnoreCase(folder, "biuro.dba"), p.uaktualnione);
    if (!p.uaktualnione) {
      EXPECT_EQ(core::readFile(folder + "BIURO.DBF"), przed);
      continue;
    }
    db::Table nowe;
    nowe.setFolder(folder);
    nowe.setTableName("biuro.dbf");
    nowe.open();
    EXPECT_EQ(nowe.recordSize(), 163);
    ASSERT_EQ(nowe.recordCount(), 3);
    for (int w = 0; w < 3; ++w) {
      nowe.setRecNo(w + 1);
      // Only the 162-byte case gets here, so pola is one field shorter than biezace: the loop
      // covers the old fields, and the added last one is checked separately as empty.
      for (size_t i = 0; i < pola.size(); ++i)
        EXPECT_EQ(nowe.fieldByName(biezace[i].name).asString(), wiersze[w][i]) << biezace[i].name;
      EXPECT_EQ(nowe.fieldByName(biezace.back().name).asString(), "");
    }
    nowe.close();
    // One client-firm table, whatever the spelling of the old one.
    int biur = 0;
    // The old table was written as BIURO.DBF; where file names are case-sensitive, a leftover
    // would stand beside biuro.dbf and make the count 2.
    for (const std::string& plik : plikiFolderu(folder))
      biur += core::equalsIgnoreCase(plik, "biuro.dbf");
    EXPECT_EQ(biur, 1);

    // Without the reader only this last check is left out; the remaining lengths still run.
    if (!fixtures::pythonHasModule("dbfread")) continue;
    const char* skrypt =
        "import sys, dbfread\n"
        "sys.stdout.reconfigure(encoding='utf-8')\n"
        "t = dbfread.DBF(sys.argv[1], encoding='cp1250')\n"
        "print(t.header.recordlen, len(t.fields), len(list(t)))\n"
        "for r in t:\n"
        "    print(r['PATHBIURO'].rstrip(), r['FILTERED15'], repr(r['FILTERED16']))\n";
    std::string oczekiwane = "163 " + std::to_string(biezace.size()) + " 3\n";
    // Expects the first and last columns of the old layout to be kept, and the added column to
    // print as '' through repr.
    for (int w = 0; w < 3; ++w)
      oczekiwane += wiersze[w][0] + " " + wiersze[w][pola.size() - 1] + " ''\n";
    int kod = -1;
    EXPECT_EQ(fixtures::runPython(skrypt, "'" + folder + "biuro.dbf'", kod), oczekiwane);
    EXPECT_EQ(kod, 0);
  }
}

// With no installation table the mode reads as false. The first setting creates the table, and
// switching back changes its single record instead of appending another.
TEST_F(StartProgramu, TrybBiuraWTabeliInstalacji) {
  EXPECT_FALSE(trybBiura());
  ustawTrybBiura(true);
  EXPECT_TRUE(trybBiura());
  EXPECT_TRUE(core::fileExistsIgnoreCase(program, "INSTALAC.DBF"));
  db::Table t;
  t.setFolder(program);
  t.setTableName("INSTALAC.DBF");
  t.open();
  ASSERT_EQ(t.recordCount(), 1);
  EXPECT_EQ(t.fieldByName("TRYBBIURO").asString(), "T");
  t.close();
  ustawTrybBiura(false);
  EXPECT_FALSE(trybBiura());
  EXPECT_EQ(wierszeTabeli(program, "INSTALAC.DBF"), 1);
}

TEST_F(StartProgramu, UszkodzonaTabelaInstalacjiKonczyStartBledemBazy) {
  core::writeFile(program + "INSTALAC.DBF", "damaged");
  utworzModulyDanych();
  EXPECT_EQ(dostepBazDanych, 0);
  EXPECT_NE(tekstBleduBazy().find("INSTALAC.DBF"), std::string::npos) << tekstBleduBazy();
  // The error text must name the damaged file but not offer "Powtórz" (retry), since trying again
  // cannot mend it.
  EXPECT_EQ(tekstBleduBazy().find("Powtórz"), std::string::npos) << tekstBleduBazy();
  EXPECT_FALSE(czyFirmaGotowa());
}

TEST_F(StartProgramu, UszkodzonaTabelaBiuraKonczyStartBezPonawiania) {
  ustawTrybBiura(true);
  utworzModulyDanych();
  // A good start comes first and sets the flag to 1, so the 0 expected below shows that the failed
  // start cleared it.
  ASSERT_EQ(dostepBazDanych, 1);
  core::writeFile(program + "biuro.dbf", "damaged");
  utworzModulyDanych();
  EXPECT_EQ(dostepBazDanych, 0);
  EXPECT_NE(tekstBleduBazy().find("biuro.dbf"), std::string::npos) << tekstBleduBazy();
  EXPECT_EQ(tekstBleduBazy().find("Powtórz"), std::string::npos)
      << "a damaged table offers no retry: " << tekstBleduBazy();
}

TEST_F(StartProgramu, UkladBiuraTworzyFolderyKlientowWFolderzeProgramu) {
  ustawTrybBiura(true);
  // A KONFIG.DBF in the program folder is no company in the office layout.
  utworzKonfigFirmy(program, "2014", "03");
  // Where the client firms' paths and the declaration files lead, nothing beside it.
  const std::string klienci = program + "Klienci Biura";
  const std::string roboczy = program + "Klienci Biura roboczy";

  utworzModulyDanych();
  EXPECT_EQ(dostepBazDanych, 1);
  EXPECT_TRUE(driver.messages().empty());
  EXPECT_TRUE(core::folderExists(klienci));
  EXPECT_TRUE(core::folderExists(roboczy));
  EXPECT_FALSE(czyFirmaGotowa());
  // The office layout gets eleven of the shared tables; the car, fixed-asset, payroll and ZUS ones
  // are absent. plikiFolderu() lists folders too, hence the last two names.
  std::set<std::string> oczekiwane = {
      "biuro.dbf",    "konfDruk.dbf", "operator.dbf", "podDoch.dbf",   "urzad.dbf",
      "stopyUst.dbf", "stopyBud.dbf", "kodKraju.dbf", "kodSwiat.dbf",  "pomocVat.dbf",
      "DietyKra.dbf", "INSTALAC.DBF", "KONFIG.dBF",   "Klienci Biura", "Klienci Biura roboczy"};
  EXPECT_EQ(plikiFolderu(program), oczekiwane);
  EXPECT_EQ(plikiFolderu(katalog.path()), std::set<std::string>{"program"});
  // The period stays empty although KONFIG.DBF holds 2014 and 03, so that file was not read as a
  // company.
  EXPECT_EQ(MKsiega().okresRoboczy.yearText(), "");

  // With the client-firm table present only a missing work folder is made again.
  std::filesystem::remove(klienci);
  std::filesystem::remove(roboczy);
  utworzModulyDanych();
  EXPECT_FALSE(core::folderExists(klienci));
  EXPECT_TRUE(core::folderExists(roboczy));
}

TEST_F(StartProgramu, UstawFolderAutoBezKonfiguracjiTworzyTylkoRyczalt) {
  utworzModulyDanych();
  const std::string obcy = katalog.subfolder("bez_konfiguracji") + "/";
  // The first start already made this table; it is deleted so that finding it again can only be
  // the work of ustawFolderAuto().
  std::filesystem::remove(program + "Ryczalt.dbf");
  TBazyAuto& a = *BazyAuto;
  const auto przed = moduly_test::wskazaniaKomponentow();

  a.ustawFolderAuto(obcy);
  EXPECT_TRUE(core::fileExists(program + "Ryczalt.dbf"));
  EXPECT_TRUE(plikiFolderu(obcy).empty());
  const auto po = moduly_test::wskazaniaKomponentow();
  // Without a KONFIG.DBF in the given folder these five components must keep the folder, file and
  // index they had before the call; only bRyczalt is served, and from the program folder.
  for (const db::Table* t : {&a.bPojazd, &a.bTrasa, &a.bCele, &a.bAutoPrzejazdy, &a.bAutoKoszty})
    EXPECT_EQ(po.at(t->name), przed.at(t->name));
  EXPECT_EQ(a.bRyczalt.folder(), program);
  EXPECT_EQ(a.bRyczalt.tableName(), "Ryczalt.dbf");
}
