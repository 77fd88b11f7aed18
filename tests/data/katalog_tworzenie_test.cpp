// The special rules of the creators: default records, names that decide the index, the
// working invoice, creators that name their file, the retrying VAT-27 creators, and the
// removal of a table whose seeding failed.
#include <gtest/gtest.h>

#include "data/katalog.h"
#include "data/stan.h"
#include "data/tworzenie_ksiegowosc.h"
#include "data/wiersz_wazny.h"
#include "fixtures/temp_folder.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/forms/test_driver.h"

namespace {

// Runs the table creators against a real folder and checks what they leave on disk. Each test gets
// its own temporary folder with tabela already pointed at it; a creator is called, then the table
// is usually reopened through wierszy() and read with pole() and indeksy(). The folder is declared
// before the table so that the table is destroyed before the folder that holds its files. The
// working period in MKsiega() and the flag dostepBazDanych are shared by the whole program, so the
// tests that change them put them back.
class Tworzenie : public ::testing::Test {
 protected:
  fixtures::TempFolder folder{"tworzenie"};
  db::Table tabela;
  void SetUp() override { tabela.setFolder(folder.path()); }
  // Opens the table the component points at and returns its row count.
  int wierszy() {
    // The table stays open on return, so callers can go on to read fields and index definitions;
    // closing it is their job.
    tabela.open();
    const int n = tabela.recordCount();
    return n;
  }
  std::vector<std::string> indeksy() {
    std::vector<std::string> nazwy;
    for (const db::IndexDef& d : tabela.indexDefs()) nazwy.push_back(core::upper(d.name));
    return nazwy;
  }
  std::string pole(const std::string& nazwa) { return tabela.fieldByName(nazwa).asString(); }
};

}  // namespace

TEST_F(Tworzenie, KonfigZapisujeRekordDomyslnyZOkresemRoboczym) {
  // The period is saved because the test needs a known one: the creator writes it into the default
  // record, and month 1 of 2014 must come out as "01" and "2014".
  const std::string rok = MKsiega().okresRoboczy.yearText(),
                    miesiac = MKsiega().okresRoboczy.monthText();
  MKsiega().okresRoboczy = core::Period::month(2014, 1);
  tabela.setTableName("KONFIG.dBF");
  utworzKonfig(tabela, true);
  // Put back before the first assertion: ASSERT_EQ below leaves the test on failure, and a restore
  // placed after it would be skipped, letting January 2014 leak into other tests.
  MKsiega().okresRoboczy = core::Period::fromTexts(rok, miesiac);
  EXPECT_FALSE(tabela.active());
  ASSERT_EQ(wierszy(), 1);
  EXPECT_EQ(tabela.recordSize(), 1409);
  tabela.first();
  EXPECT_EQ(pole("Miesiac"), "01");
  EXPECT_EQ(pole("Rok"), "2014");
  EXPECT_TRUE(tabela.fieldByName("Symbol2").isNull());
  EXPECT_EQ(pole("Symbol2_1"), "");
  for (const char* licznik : {"System_Nr", "NrFaktury", "KpDokument", "KwDokument", "UmDokument"})
    EXPECT_EQ(tabela.fieldByName(licznik).asInteger(), 1) << licznik;
  EXPECT_EQ(tabela.fieldByName("DniZwloki").asInteger(), 7);
  EXPECT_EQ(tabela.fieldByName("DataNowe_1").asDate(), core::Date::fromYmd(2011, 1, 1));
  EXPECT_TRUE(tabela.fieldByName("TakNie22").asBoolean());
  EXPECT_FALSE(tabela.fieldByName("TakNie12").asBoolean());
  EXPECT_DOUBLE_EQ(tabela.fieldByName("Stawka22_1").asFloat(), 23.0);
  // Counters are not cut to 16 bits.
  tabela.edit();
  // The value needs more than 16 bits: cut to them it would come back as 16959, that is 999999 −
  // 15 × 65536.
  tabela.fieldByName("System_Nr").setAsInteger(999999);
  tabela.post();
  tabela.close();
  tabela.open();
  EXPECT_EQ(tabela.fieldByName("System_Nr").asInteger(), 999999);
  tabela.close();

  utworzKonfig(tabela, false);
  EXPECT_EQ(wierszy(), 0);
  EXPECT_EQ(tabela.fieldCount(), 112);
  tabela.close();
}

TEST_F(Tworzenie, KontrolneTabeleFolderuProgramu) {
  tabela.setTableName("konfDruk.dbf");
  utworzKonfigDruki(tabela, true);
  ASSERT_EQ(wierszy(), 1);
  tabela.first();
  EXPECT_EQ(core::left(pole("P0_MarSpr"), 16), "1000000000000001");
  EXPECT_EQ(pole("P6_MarSpr"), std::string(32, '$'));
  EXPECT_EQ(pole("KartaPit40"), "2");
  EXPECT_EQ(tabela.fieldByName("R44MarTop").asInteger(), 50);
  tabela.close();

  db::Table operatorzy;
  operatorzy.setFolder(folder.path());
  operatorzy.setTableName("operator.dbf");
  utworzOperatorow(operatorzy);
  EXPECT_FALSE(operatorzy.active());
  operatorzy.open();
  ASSERT_EQ(operatorzy.recordCount(), 1);
  operatorzy.first();
  // Sixteen operators with 21 rights each, numbered 0 to 20: the first and the last operator start
  // with "T" in all of them, the others with "N".
  for (int n = 1; n <= 16; ++n) {
    const std::string prawo = (n == 1 || n == 16) ? "T" : "N";
    for (int k = 0; k <= 20; ++k)
      EXPECT_EQ(operatorzy.fieldByName(nazwaPolaOperatora(n, k)).asString(), prawo) << n << k;
    // The first eight characters are the part shared by an operator's fields: "Opera_01_0" gives
    // "Opera_01", so the next names are "Opera_01_N" and "Opera_01_A".
    const std::string p = nazwaPolaOperatora(n, 0).substr(0, 8);
    EXPECT_EQ(operatorzy.fieldByName(p + "_N").asString(), "");
    EXPECT_EQ(operatorzy.fieldByName(p + "_A").asString(), "");
  }
  operatorzy.close();
}

TEST_F(Tworzenie, BiuroBezFolderuWylaczaDostepDoBazy) {
  dostepBazDanych = 1;
  tabela.setTableName("biuro.dbf");
  utworzBiuro(tabela);
  EXPECT_EQ(dostepBazDanych, 1);
  EXPECT_EQ(wierszy(), 0);
  tabela.close();

  db::Table gdzieIndziej;
  // No such folder exists, so the file cannot be made; the creator must turn this into
  // dostepBazDanych 0 instead of an exception.
  gdzieIndziej.setFolder(folder.path() + "/brak/folderu");
  gdzieIndziej.setTableName("biuro.dbf");
  EXPECT_NO_THROW(utworzBiuro(gdzieIndziej));
  EXPECT_EQ(dostepBazDanych, 0);
  dostepBazDanych = 1;
}

TEST_F(Tworzenie, NazwaDecydujeOIndeksieIZostajeWKomponencie) {
  struct Przypadek {
    void (*tworca)(db::Table&, const std::string&);
    const char* plik;
    std::vector<std::string> indeksy;
    int wierszy;
  };
  // MIEPOMOC is given in both letter cases to show that the choice of index ignores case. A fixed
  // name and a name with a year differ too: FAKNAG gets one row and no index, FAKN2014 no row and
  // two indexes.
  const Przypadek przypadki[] = {
      {utworzBazeMiesiaca, "MIEPOMOC.DBF", {"IWYSTAWION"}, 0},
      {utworzBazeMiesiaca, "miepomoc.dbf", {"IWYSTAWION"}, 0},
      {utworzBazeMiesiaca, "MIENUMER.DBF", {"ISYSTEMKPR"}, 0},
      {utworzBazeMiesiaca, "STY2014.dBF", {}, 0},
      {utworzBazeMiesiaca, "ROK2014.dBF", {}, 0},
      {utworzFakNaglowek, "FAKNAG.DBF", {}, 1},
      {utworzFakNaglowek, "FAKNAG.dBF", {}, 1},
      {utworzFakNaglowek, "FAKN2014.DBF", {"INAGLOWEK", "INRFAKTUR"}, 0},
      {utworzFakPozycje, "FAKPOZ.DBF", {}, 0},
      {utworzFakPozycje, "FAKP2014.DBF", {"IPOZYCJE"}, 0},
      {utworzRozrachunki, "ROZ2015.DBF", {"IROZRACHUN", "IPLATNOSC", "INAZWA0", "ISYSTEMNR"}, 0},
      {utworzDokumentyPlatnosci, "PRZ2014.dBF", {"WYSTAWIONO"}, 0},
      {utworzMetodeKasowa, "MKAS2014.dBF", {}, 0},
      {utworzKorektePD, "K_PD2014.dBF", {"IND_SYSTEM"}, 0},
      {utworzKorekteVAT, "KVAT2014.dBF", {"IND_SYSTEM"}, 0},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.plik);
    // A folder for each case keeps names that differ only in letter case, such as FAKNAG.DBF and
    // FAKNAG.dBF, from meeting each other's files.
    fixtures::TempFolder wlasny("nazwa");
    tabela.setFolder(wlasny.path());
    tabela.setTableName("INNA.DBF");
    p.tworca(tabela, p.plik);
    EXPECT_EQ(tabela.tableName(), p.plik);
    EXPECT_EQ(wierszy(), p.wierszy);
    EXPECT_EQ(indeksy(), p.indeksy);
    tabela.close();
    if (p.indeksy.empty()) {
      EXPECT_FALSE(
          core::fileExistsIgnoreCase(wlasny.path(), core::changeExtension(p.plik, ".MDX")));
    }
  }
}

TEST_F(Tworzenie, PonowneTworzenieOprozniaTabele) {
  tabela.setTableName("LPRZELEW.dBF");
  utworzLpPrzelew(tabela);
  tabela.open();
  tabela.append();
  tabela.fieldByName("Nazwisko").setAsString("KOWALSKI");
  tabela.post();
  tabela.close();
  utworzLpPrzelew(tabela);
  EXPECT_EQ(wierszy(), 0);
  tabela.close();

  utworzFakNaglowek(tabela, "FAKNAG.DBF");
  tabela.open();
  tabela.first();
  tabela.edit();
  tabela.fieldByName("Nazwa1").setAsString("NABYWCA");
  tabela.post();
  tabela.close();
  // Here the count alone proves nothing, since this table is seeded with one row; the blank Nazwa1
  // shows that the row is a new one and not the edited one.
  utworzFakNaglowek(tabela, "FAKNAG.DBF");
  ASSERT_EQ(wierszy(), 1);
  tabela.first();
  EXPECT_EQ(pole("Nazwa1"), "");
  tabela.close();
}

TEST_F(Tworzenie, DeklaracjeUstawiajaFolderINazweICzyszczaIndeks) {
  struct Przypadek {
    void (*tworca)(db::Table&, const std::string&, const std::string&);
    const char* plik;
  };
  const Przypadek przypadki[] = {
      {utworzDekPit5, "PIT52014.dBF"},      {utworzDekVat7, "DekVat7.dBF"},
      {utworzRejestrPcc, "RPCC2014.dBF"},   {utworzMarzaTabele, "MARZATAB.dBF"},
      {utworzMarzaRejestr, "MARZAREJ.dBF"}, {utworzDekVatUE, "DEKVATUE.dBF"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.plik);
    // The component starts with a wrong folder, file name and index, so each check below passes
    // only if the creator replaced that setting.
    db::Table komponent;
    komponent.setFolder("/nie/ten/folder");
    komponent.setTableName("INNY.DBF");
    komponent.setIndexName("IWYSTAWION");
    p.tworca(komponent, folder.path(), p.plik);
    EXPECT_EQ(komponent.folder(), folder.path());
    EXPECT_EQ(komponent.tableName(), p.plik);
    EXPECT_EQ(komponent.indexName(), "");
    EXPECT_TRUE(core::fileExists(komponent.path()));
  }
}

TEST_F(Tworzenie, Vat27PonawiaIPoddajeSiePoDwudziestuPieciuProbach) {
  ui::TestDriver sterownik;
  sterownik.onMessage("CreateTable", ui::mrOk);
  const std::string brak = folder.path() + "/brak";
  int czekania = 0;
  // The wait is replaced by a counter, so 25 pauses of 200 ms, five seconds in all, cost the test
  // no time.
  PonawianieTworzenia ponawianie;
  ponawianie.czekaj = [&](int ms) {
    EXPECT_EQ(ms, 200);
    ++czekania;
  };
  EXPECT_FALSE(utworzDekVat27(tabela, brak, "DEK_V27.dBF", ponawianie));
  EXPECT_EQ(czekania, 25);
  ASSERT_EQ(sterownik.messageTexts().size(), 1u);
  EXPECT_EQ(sterownik.messageTexts()[0], "Błąd \"CreateTable\":  DEK_V27.dBF");

  // Another component holds the file open until the third wait: the creation then succeeds
  // silently.
  db::Table wUzyciu;
  wUzyciu.setFolder(folder.path());
  wUzyciu.setTableName("DEK_27Cr.dBF");
  utworzDekVat27Pozycje(wUzyciu, folder.path(), "DEK_27Cr.dBF", ponawianie);
  wUzyciu.open();
  sterownik.clearRecords();
  czekania = 0;
  ponawianie.czekaj = [&](int) {
    // The file is released inside the third wait, so the attempt that follows is the first that
    // can succeed and no further wait is counted.
    if (++czekania == 3) wUzyciu.close();
  };
  tabela.setIndexName("IndexKOD");
  EXPECT_TRUE(utworzDekVat27Pozycje(tabela, folder.path(), "DEK_27Cr.dBF", ponawianie));
  EXPECT_EQ(czekania, 3);
  EXPECT_TRUE(sterownik.messageTexts().empty());
  EXPECT_EQ(tabela.tableName(), "DEK_27Cr.dBF");
  EXPECT_EQ(tabela.indexName(), "");
  EXPECT_EQ(indeksy(), (std::vector<std::string>{"INDEXNRR", "INDEXKOD"}));
}

// A seed row that cannot be written leaves no file that the next opening would take as a
// complete table, and the failure reaches the caller.
TEST_F(Tworzenie, NieudaneWypelnienieUsuwaTabele) {
  struct Przypadek {
    const char* opis;
    WierszStartowy zly;
  };
  const Przypadek przypadki[] = {
      {"unknown field", {{"NIEMA", "x"}}},
      {"impossible date", {{"DataOdDnia", "31-02-2011"}}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    // A copy, because the catalogue's own description must not gain the bad row.
    OpisTabeli opis = opisTabeli("DIETYKRA");
    // The bad row is appended to the valid ones, so the failure comes while a table is being
    // filled.
    opis.wiersze.push_back(p.zly);
    tabela.setTableName("DietyKra.dbf");
    // Only the fact of an exception is required here, as the two faults need not raise the same
    // type; the unknown field is tied to db::Error further down.
    EXPECT_ANY_THROW(utworzTabele(tabela, opis));
    EXPECT_FALSE(tabela.active());
    EXPECT_FALSE(core::fileExistsIgnoreCase(folder.path(), "DietyKra.dbf"));
    EXPECT_FALSE(core::fileExistsIgnoreCase(folder.path(), "DietyKra.mdx"));
  }
  OpisTabeli opis = opisTabeli("DIETYKRA");
  opis.wiersze.push_back({{"NIEMA", "x"}});
  EXPECT_THROW(utworzTabele(tabela, opis), db::Error);
  // Without its seed rows the same layout is created and kept.
  EXPECT_NO_THROW(utworzTabele(tabela, opis, false));
  EXPECT_TRUE(core::fileExistsIgnoreCase(folder.path(), "DietyKra.dbf"));
}

// The domestic travel diet of 2016, from the seeded table: 30,00 zł a day, the night lump sum
// 150 % of it, 45,00, the local transport lump sum 20 %, 6,00 (regulation of the minister of
// labour of 29-01-2013, in force since 01-03-2013); February 2013 still had 23,00. A day of 2017,
// past the newest row's year, is warned of, naming the table and its menu item.
TEST_F(Tworzenie, DietyKrajoweLatObslugiwanych) {
  tabela.setTableName("DietyKra.dbf");
  utworzTabele(tabela, opisTabeli("DIETYKRA"));
  tabela.open();
  struct {
    core::Date dzien;
    // Amounts are texts parsed into core::Currency, so they are compared as currency values and
    // not as floating-point numbers. The 2013 row follows the same rule as the later ones: 150 %
    // of 23 is 34.5 and 20 % is 4.6.
    const char *dieta, *nocleg, *dojazdy;
  } przypadki[] = {{core::Date::fromYmd(2013, 2, 28), "23", "34.5", "4.6"},
                   {core::Date::fromYmd(2015, 7, 1), "30", "45", "6"},
                   {core::Date::fromYmd(2016, 3, 1), "30", "45", "6"}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.dzien.toString());
    // This call moves the table to the row in force on that day, and the fields below are read
    // from it; the assertion stops the test if there is no such row.
    ASSERT_TRUE(ustawWierszNaDzien(tabela, p.dzien));
    EXPECT_EQ(tabela.fieldByName("DietaKwota").asCurrency(), core::Currency::parse(p.dieta));
    EXPECT_EQ(tabela.fieldByName("DietaNocle").asCurrency(), core::Currency::parse(p.nocleg));
    EXPECT_EQ(tabela.fieldByName("DietaDojaz").asCurrency(), core::Currency::parse(p.dojazdy));
  }
  EXPECT_EQ(
      ostrzezenieNajnowszegoWiersza(tabela, "DietyKra.dbf", core::Date::fromYmd(2016, 12, 31)), "");
  EXPECT_NE(ostrzezenieNajnowszegoWiersza(tabela, "DietyKra.dbf", core::Date::fromYmd(2017, 1, 2))
                .find("Tabela z wysokością diety w podróżach krajowych"),
            std::string::npos);
  tabela.close();
}

// A component that reads its usual file by an index still gets the seed rows of a new table.
TEST_F(Tworzenie, WierszeStartoweNiezalezneOdIndeksuKomponentu) {
  tabela.setTableName("DOKUMENT.dBF");
  tabela.setIndexName("ZDARZEN");
  EXPECT_NO_THROW(utworzRodzajeDokumentow(tabela));
  EXPECT_EQ(tabela.indexName(), "ZDARZEN");
  // The index is taken off before opening, so last() goes to the last record written, the
  // sixteenth seed row.
  tabela.setIndexName("");
  ASSERT_EQ(wierszy(), 16);
  tabela.last();
  EXPECT_EQ(pole("Opis_Typu"), "PIĄTA STAWKA RYCZAŁTU");
  tabela.close();
}
