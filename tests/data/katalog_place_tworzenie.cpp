// The payroll, personnel, contract, ZUS-code, car and fixed-asset creators writing real
// files: which file each builds, its default rows, and the special rules of the work tables
// and the wording templates.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "data/katalog.h"
#include "data/tworzenie_place.h"
#include "fixtures/temp_folder.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/dbase/table.h"

namespace {

// Runs the payroll, contract and ZUS-code creators against real files in a temporary folder, then
// reopens the tables through db::Table to compare names, row counts, record lengths, indexes and
// stored texts. komponent() gives a table that knows its folder but no file name, so the name seen
// afterwards comes from the creator. The creators must leave the table closed, because wierszy()
// opens and closes it around its count. The fixture holds one such table at a time: a new
// komponent() call destroys the one behind an earlier reference.
class TworzeniePlac : public ::testing::Test {
 protected:
  // Declared before tabela_ and so destroyed after it: the table goes first, while its folder
  // object still exists.
  fixtures::TempFolder folder{"tworzenie_place"};

  // A fresh component pointed at the test folder, with no file name yet.
  db::Table& komponent() {
    tabela_ = std::make_unique<db::Table>();
    tabela_->setFolder(folder.path());
    return *tabela_;
  }

  int wierszy(db::Table& t) {
    t.open();
    const int n = t.recordCount();
    t.close();
    return n;
  }

 private:
  std::unique_ptr<db::Table> tabela_;
};

TEST_F(TworzeniePlac, KazdyKreatorBudujeSwojPlikZWierszami) {
  struct Kreator {
    const char* plik;
    // A std::function, so that creators needing a file name or a flag can be wrapped in a lambda
    // and share the list with the plain ones.
    std::function<void(db::Table&)> utworz;
    int wierszy;
    // Whole record in bytes, with the one-byte deletion mark dBase puts before the fields: 49 for
    // Ryczalt.dbf means 48 bytes of fields.
    int dlugosc;
  };
  const Kreator kreatory[] = {
      {"Ryczalt.dbf", utworzRyczalt, 20, 49},
      {"Pojazd.dbf", utworzPojazdy, 0, 142},
      {"Prze2012.dbf", [](db::Table& t) { utworzPrzejazdy(t, "Prze2012.dbf"); }, 0, 189},
      {"SrTrKart.dbf", utworzKartotekeKst, 0, 142},
      {"SrTrEwid.dbf", utworzEwidencjeSrodkow, 0, 975},
      {"SrTrAmor.dbf", utworzAmortyzacje, 0, 205},
      {"ZusKod01.dbf", utworzZusKod01, 27, 83},
      {"ZusKod02.dbf", utworzZusKod02, 101, 255},
      {"ZusKod05.dbf", utworzZusKod05, 16, 41},
      {"ZusKod06.dbf", utworzZusKod06, 33, 174},
      {"LPDAWCA.dBF", [](db::Table& t) { utworzDawce(t, true); }, 1, 1947},
      {"LPBIORCA.dBF", utworzBiorcow, 0, 3722},
      {"LPIN2012.dBF", [](db::Table& t) { utworzInneFirmy(t, "LPIN2012.dBF"); }, 0, 188},
      {"URLOPKOD.dBF", utworzKodyUrlopow, 5, 31},
      {"LPMINIMA.dBF", [](db::Table& t) { utworzPlaceMinimalne(t, true); }, 5, 29},
      {"ZASILKOD.dBF", utworzKodyZasilkow, 5, 31},
      {"LPINFORM.dBF", [](db::Table& t) { utworzInformacje(t, true); }, 1, 1921},
      {"CZAS2012.dBF", [](db::Table& t) { utworzKartyCzasuPracy(t, "CZAS2012.dBF"); }, 0, 4895},
      {"DEKPIT4.dBF", utworzDekPit4, 0, 5445},
      {"UMMC2012.dBF", [](db::Table& t) { utworzUmowy(t, "UMMC2012.dBF"); }, 0, 2496},
      {"UM_KILKA.dBF", utworzUmowyKilkaLat, 0, 7082},
  };
  for (const Kreator& k : kreatory) {
    SCOPED_TRACE(k.plik);
    db::Table& t = komponent();
    ASSERT_NO_THROW(k.utworz(t));
    EXPECT_FALSE(t.active());
    EXPECT_TRUE(core::equalsIgnoreCase(t.tableName(), k.plik)) << t.tableName();
    EXPECT_TRUE(core::fileExistsIgnoreCase(folder.path(), k.plik));
    EXPECT_EQ(wierszy(t), k.wierszy);
    t.open();
    EXPECT_EQ(t.recordSize(), k.dlugosc);
    t.close();
  }
  // Without their flags the same creators leave the table empty.
  db::Table& dawca = komponent();
  // The loop has already written LPDAWCA.dBF with one row into this folder, so a count of 0 also
  // needs the creator to start the table afresh.
  utworzDawce(dawca, false);
  EXPECT_EQ(wierszy(dawca), 0);
  db::Table& minima = komponent();
  utworzPlaceMinimalne(minima, false);
  EXPECT_EQ(wierszy(minima), 0);
  db::Table& informacje = komponent();
  utworzInformacje(informacje, false);
  EXPECT_EQ(wierszy(informacje), 0);
}

TEST_F(TworzeniePlac, RekordDomyslnyPlatnikaWskazujeFolderFirmy) {
  db::Table& t = komponent();
  utworzDawce(t, true);
  t.open();
  ASSERT_EQ(t.recordCount(), 1);
  t.first();
  // Both paths must equal the component's own folder, which is known only when the creator runs.
  EXPECT_EQ(t.fieldByName("SciezkaNFZ").asString(), folder.path());
  EXPECT_EQ(t.fieldByName("SciezkaPP").asString(), folder.path());
  EXPECT_EQ(t.fieldByName("SymbolPlat").asString(), "FIRMA");
  EXPECT_EQ(t.fieldByName("Rozne002M1").asString(), "Podst.skł.");
  EXPECT_EQ(t.fieldByName("DniL4Pra50").asInteger(), 14);
  EXPECT_EQ(t.fieldByName("SWIADCENIE").asCurrency(), core::Currency::fromUnits(520));
  EXPECT_TRUE(t.fieldByName("NazwaPelna").asString().empty());
  t.close();
}

TEST_F(TworzeniePlac, TabeleRoboczeListyPlacWgNazwyWielkimiLiterami) {
  struct Przypadek {
    const char* nazwa;
    int pola;
    const char* indeks;  // "" for none
  };
  const Przypadek przypadki[] = {
      {"NAZWISKO.DBF", 106, "INazwisko"},
      {"LP_POMOC.DBF", 106, "INrIndeks"},
      {"LP_NFZ.DBF", 117, ""},
      {"LPMC2010.dBF", 105, ""},
      {"lp_pomoc.dbf", 105, ""},
      {"Nazwisko.dbf", 105, ""},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    // A folder for each case, since LP_POMOC.DBF and lp_pomoc.dbf would collide wherever file
    // names are compared without case.
    fixtures::TempFolder wlasny("lista_plac");
    db::Table t;
    t.setFolder(wlasny.path());
    // Starts on another file name, so the check after the call proves that the creator moved the
    // component to p.nazwa.
    t.setTableName("LPMC2012.dBF");
    utworzListePlac(t, p.nazwa);
    // The component stays pointed at the table it created.
    EXPECT_EQ(t.tableName(), p.nazwa);
    t.open();
    EXPECT_EQ(t.fieldCount(), p.pola);
    const std::vector<db::IndexDef> indeksy = t.indexDefs();
    if (*p.indeks) {
      ASSERT_EQ(indeksy.size(), 1u);
      EXPECT_TRUE(core::equalsIgnoreCase(indeksy[0].name, p.indeks));
    } else {
      EXPECT_TRUE(indeksy.empty());
    }
    t.close();
  }
}

TEST_F(TworzeniePlac, WzoryTresciUmowPoJednymRekordzie) {
  // The order is the numbering: the kind at index n - 1 belongs to file number n, so UZ is 1, U1
  // is 5 and R7 is 21.
  const char* rodzaje[] = {"UZ", "UD", "UA", "UM", "U1", "R1", "D1", "R2", "A1", "R3", "M1",
                           "R4", "UN", "N1", "R5", "UB", "B1", "R6", "UC", "C1", "R7"};
  db::Table bUPomoc;
  bUPomoc.setFolder(folder.path());
  for (int n = 1; n <= 21; ++n) {
    const std::string rodzaj = rodzaje[n - 1];
    SCOPED_TRACE(rodzaj);
    // R kinds are bills alone, U kinds are contracts with a bill, the rest are contracts alone. U1
    // must be excepted because it starts with U but belongs to the last group.
    if (rodzaj[0] == 'R')
      utworzWzorRachunku(bUPomoc, rodzaj);
    else if (rodzaj[0] == 'U' && rodzaj != "U1")
      utworzWzorUmowyZRachunkiem(bUPomoc, rodzaj);
    else
      utworzWzorUmowy(bUPomoc, rodzaj);
    EXPECT_EQ(bUPomoc.tableName(), "UmZlec" + std::to_string(n) + ".dbf");
    EXPECT_FALSE(bUPomoc.active());
    EXPECT_EQ(wierszy(bUPomoc), 1);
  }
  struct Tekst {
    int numer;
    const char* pole;
    const char* tekst;
  };
  const Tekst teksty[] = {
      {1, "UmLinia01A", "UMOWA ZLECENIE NR"},
      {2, "UmLinia01A", "UMOWA O DZIEŁO NR"},
      {13, "UmLinia01A", "UMOWA O PRACĘ NAKŁADCZĄ NR"},
      {16, "RaLinia18A", "Procent podatku dochodowego"},
      {18, "RaLinia18A", "Procent podatku dochodowego"},
      {19, "RaLinia18A", ""},
      {6, "RaLinia11A", "Stwierdzam, że zlecona czynność została wykonana według zawartej umowy."},
  };
  for (const Tekst& t : teksty) {
    SCOPED_TRACE(t.numer);
    bUPomoc.setTableName("UmZlec" + std::to_string(t.numer) + ".dbf");
    bUPomoc.open();
    bUPomoc.first();
    EXPECT_EQ(bUPomoc.fieldByName(t.pole).asString(), t.tekst);
    bUPomoc.close();
  }
  // The bill line keeps its leading blanks.
  bUPomoc.setTableName("UmZlec1.dbf");
  bUPomoc.open();
  EXPECT_EQ(bUPomoc.fieldByName("RaLinia13A").asString(),
            std::string(90, ' ') + "Podpis wystawcy . . . . . . .");
  EXPECT_FALSE(bUPomoc.fieldExists("RaLinia21A"));
  bUPomoc.close();

  // Each creator takes only the kinds of its own family.
  fixtures::TempFolder pusty("wzory");
  db::Table obcy;
  obcy.setFolder(pusty.path());
  // UZ and U1 are valid kinds, but of other creators; their numbers are 1 and 5, hence the two
  // file names checked below. The fixture's own folder already holds both files, so a separate one
  // is needed.
  EXPECT_THROW(utworzWzorUmowy(obcy, "UZ"), std::invalid_argument);
  EXPECT_THROW(utworzWzorRachunku(obcy, "U1"), std::invalid_argument);
  EXPECT_THROW(utworzWzorUmowyZRachunkiem(obcy, "XX"), std::invalid_argument);
  EXPECT_FALSE(core::fileExistsIgnoreCase(pusty.path(), "UmZlec1.dbf"));
  EXPECT_FALSE(core::fileExistsIgnoreCase(pusty.path(), "UmZlec5.dbf"));
}

TEST_F(TworzeniePlac, DlugaNazwaKoduZusPrzycietaDoPola) {
  db::Table& t = komponent();
  utworzZusKod01(t);
  t.open();
  ASSERT_TRUE(t.locate("KodTytulu1", {std::string("30")}));
  const std::string nazwa = t.fieldByName("Nazwa").asString();
  // Counted with core::length because Polish letters take more than one byte in UTF-8, so size()
  // would exceed 80.
  EXPECT_EQ(core::length(nazwa), 80u);
  EXPECT_EQ(nazwa.rfind("osoba, za którą należy rozliczyć", 0), 0u);
  t.last();
  // The code is seeded as two blanks, and reading gives it back as an empty text.
  EXPECT_EQ(t.fieldByName("KodTytulu1").asString(), "");
  EXPECT_EQ(t.fieldByName("Nazwa").asString(), "b r a k   k o d u");
  t.close();
}

TEST_F(TworzeniePlac, BladSilnikaDochodziDoWywolujacegoBezPliku) {
  db::Table t;
  // This folder does not exist, so both creators must fail, and the last check makes sure neither
  // made it on the way.
  t.setFolder(folder.file("nie_ma_takiego_folderu"));
  EXPECT_ANY_THROW(utworzZusKod06(t));
  EXPECT_ANY_THROW(utworzRyczalt(t));
  EXPECT_FALSE(core::folderExists(folder.file("nie_ma_takiego_folderu")));
}

}  // namespace
