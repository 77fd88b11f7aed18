// Opening a company: the tables of the company and of its open year created once and left
// closed, the open period read from KONFIG.DBF, and an opening that fails part-way undone.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>

#include "data/katalog.h"
#include "data/moduly_pomoc.h"
#include "data/pomocnicze.h"
#include "data/tworzenie_place.h"
#include "platform/core/text.h"
#include "platform/dbase/schema.h"

namespace {

using moduly_test::obrazFolderu;
using moduly_test::plikiFolderu;
using moduly_test::wierszeTabeli;

// Every table a start with a company in the program folder (year 2014) brings into being.
std::set<std::string> tabeleFirmy2014() {
  std::set<std::string> t = {
      // shared tables of the program folder
      "biuro.dbf", "konfDruk.dbf", "operator.dbf", "podDoch.dbf", "urzad.dbf", "stopyUst.dbf",
      "stopyBud.dbf", "kodKraju.dbf", "kodSwiat.dbf", "pomocVat.dbf", "DietyKra.dbf", "Ryczalt.dbf",
      "SrTrKart.dbf", "URLOPKOD.dBF", "LPMINIMA.dBF", "GMINAKOD.dBF", "ZASILKOD.dBF",
      "ZusKod01.dbf", "ZusKod02.dbf", "ZusKod03.dbf", "ZusKod04.dbf", "ZusKod05.dbf",
      "ZusKod06.dbf",
      // main module
      "KONFIG.dBF", "ROK2014.dBF", "ZDARZEN.dBF", "KONTRAH.dBF", "DOKUMENT.dBF", "WEWDOWOD.dBF",
      "REJESTR.dBF", "BAZABANK.dBF", "PODATNIK.dBF", "UBSKALA.dBF", "UBDZIAL.dBF", "MKAS2014.dBF",
      "K_PD2014.dBF", "KVAT2014.dBF",
      // invoices, payments, cars, fixed assets
      "magazyn.dbf", "FAKNAG.DBF", "FAKPOZ.DBF", "FAKN2014.DBF", "FAKP2014.DBF", "platnosc.dbf",
      "Roz2014.dbf", "fakUwagi.dbf", "fakZapla.dbf", "KAS2014.dBF", "PRZ2014.dBF", "Pojazd.dbf",
      "Trasa.dbf", "Cele.dbf", "Prze2014.dbf", "Kosz2014.dbf", "SrTrEwid.dbf", "SrTrAmor.dbf",
      "SrTrLoka.dbf", "SrTrUzyt.dbf",
      // payroll
      "LPDAWCA.dBF", "LPBIORCA.dBF", "LPKOMORG.dBF", "LPDNIROB.dBF", "LPMC2014.dBF", "LPURLOPY.dBF",
      "LPZASILK.dBF", "LPSWIADE.dBF", "DEKPIT4.dBF", "DEKPIT11.dBF", "LPINFORM.dBF", "CZAS2014.dBF",
      "LPSTANOW.dBF", "LPZLECEN.dBF", "LPIN2014.dBF", "LPSZKOLE.dBF", "KODSZKOL.dBF",
      // contracts
      "UMMC2014.dBF", "KodTresc.dbf", "UM_KILKA.dBF",
      // declarations and registers
      "PIT52014.dBF", "DEKVAT7.dBF", "RPCC2014.dBF", "MARZATAB.dBF", "MARZAREJ.dBF", "DEKVATUE.dBF",
      "DEK_V27.dBF", "DEK_V27C.dBF", "DEK_V27D.dBF"};
  for (const char* m :
       {"STY", "LUT", "MAR", "KWI", "MAJ", "CZE", "LIP", "SIE", "WRZ", "PAZ", "LIS", "GRU"})
    t.insert(std::string(m) + "2014.dBF");
  for (int n = 1; n <= 21; ++n) t.insert("UmZlec" + std::to_string(n) + ".dbf");
  return t;
}

// What the first start left behind.
struct PierwszyStart {
  int dostep = 0;
  bool gotowa = false;
  std::vector<std::string> komunikaty, otwarte;
  std::set<std::string> pliki;
  // The journals in the folder while the company was open, and once it was let go.
  int dzienniki = 0, dziennikiPoZwolnieniu = 0;
};

// Takes the journals out of `pliki`; returns how many there were.
int bezDziennikow(std::set<std::string>& pliki) {
  return static_cast<int>(std::erase_if(pliki, moduly_test::dziennikZapisow));
}

// One first start with a single company (KONFIG.DBF of 2014, month 03) in the program
// folder, made once for the suite; what it left behind is kept for the tests.
class FirmaWFolderzeProgramu : public moduly_test::ZFolderemProgramu {
 protected:
  static void SetUpTestSuite() {
    folder_ = std::make_unique<fixtures::TempFolder>("moduly-firma");
    programFirmy_ = folder_->path() + "/";
    const std::string poprzedni = katalogProgramu();
    ustawKatalogProgramu(programFirmy_);
    utworzKonfigFirmy(programFirmy_, "2014", "03");
    ui::TestDriver d;
    utworzModulyDanych();
    pierwszyStart_.dostep = dostepBazDanych;
    pierwszyStart_.gotowa = czyFirmaGotowa();
    pierwszyStart_.komunikaty = d.messageTexts();
    pierwszyStart_.pliki = plikiFolderu(programFirmy_);
    pierwszyStart_.dzienniki = bezDziennikow(pierwszyStart_.pliki);
    for (const auto& [nazwa, t] : moduly_test::wszystkieKomponenty())
      if (t->active()) pierwszyStart_.otwarte.push_back(nazwa);
    zwolnijModulyDanych();
    std::set<std::string> poZwolnieniu = plikiFolderu(programFirmy_);
    pierwszyStart_.dziennikiPoZwolnieniu = bezDziennikow(poZwolnieniu);
    MKsiega() = StanProgramu{};
    ustawKatalogProgramu(poprzedni);
  }
  static void TearDownTestSuite() { folder_.reset(); }

  void SetUp() override {
    ZFolderemProgramu::SetUp();
    ustawKatalogProgramu(programFirmy_);
  }

  static inline std::unique_ptr<fixtures::TempFolder> folder_;
  static inline std::string programFirmy_;
  static inline PierwszyStart pierwszyStart_;
};

}  // namespace

TEST_F(FirmaWFolderzeProgramu, PierwszyStartTworzyWszystkieTabeleFirmyZamkniete) {
  EXPECT_EQ(pierwszyStart_.dostep, 1);
  EXPECT_TRUE(pierwszyStart_.gotowa);
  EXPECT_TRUE(pierwszyStart_.komunikaty.empty()) << pierwszyStart_.komunikaty.front();
  EXPECT_TRUE(pierwszyStart_.otwarte.empty()) << pierwszyStart_.otwarte.front();
  // Beside the tables, the lock file of this workstation's hold on the open company, and the
  // journal of its saves while the company is open.
  std::set<std::string> pliki = tabeleFirmy2014();
  pliki.insert("FIRMA.LCK");
  EXPECT_EQ(pierwszyStart_.pliki, pliki);
  EXPECT_EQ(pierwszyStart_.dzienniki, 1);
  EXPECT_EQ(pierwszyStart_.dziennikiPoZwolnieniu, 0);
  // The wage-transfer table is made by its own command only.
  EXPECT_FALSE(core::fileExistsIgnoreCase(programFirmy_, "LPRZELEW.dBF"));
}

TEST_F(FirmaWFolderzeProgramu, OkresRoboczyIWskazaniaZKonfiguracji) {
  utworzModulyDanych();
  ASSERT_EQ(dostepBazDanych, 1);
  EXPECT_EQ(MKsiega().okresKonfiguracji.yearText(), "2014");
  EXPECT_EQ(MKsiega().okresRoboczy.yearText(), "2014");
  EXPECT_EQ(MKsiega().okresKonfiguracji.monthText(), "03");
  EXPECT_EQ(MKsiega().okresRoboczy.monthText(), "03");
  struct Wskazanie {
    const db::Table& komponent;
    const char* plik;
    const char* indeks;
  };
  const Wskazanie wskazania[] = {
      {BazyKsiega->bMiesiac, "MAR2014.dBF", ""},
      {BazyKsiega->bRok, "ROK2014.dBF", ""},
      {BazyKsiega->bKorektaPD, "K_PD2014.dBF", "Ind_SYSTEM"},
      {BazyKsiega->bKorektaVAT, "KVAT2014.dBF", "Ind_SYSTEM"},
      {BazyKsiega->bKontrahent, "KONTRAH.dBF", "INDNAZWA0"},
      {BazyFaktura->bFakNaglowek, "FAKNAG.DBF", ""},
      {BazyFaktura->bFakPozycje, "FAKPOZ.DBF", ""},
      {BazyFaktura->bFakNagArch, "FAKN2014.DBF", "INAGLOWEK"},
      {BazyFaktura->bRozrachunki, "Roz2014.dbf", "IPLATNOSC"},
      {BazyPlatnosci->bPrzelewy, "PRZ2014.dBF", "WYSTAWIONO"},
      {BazyPlatnosci->bLpPrzelew, "LPRZELEW.dBF", "INAZWISKO"},
      {BazyAuto->bAutoPrzejazdy, "Prze2014.dbf", "IDATA"},
      {BazyLista->bInneFirmy, "LPIN2014.dBF", "IndexNazwi"},
      {BazyRejestr->bDekVat27, "DEK_V27.dBF", "IndexVAT"},
      {BazyRejestr->bDekVat27D, "DEK_V27D.dBF", "IndexKOD"},
      {BazyUmowy->wzorUmowy(7), "UmZlec7.dbf", ""},
  };
  for (const Wskazanie& w : wskazania) {
    EXPECT_EQ(w.komponent.folder(), programFirmy_) << w.plik;
    EXPECT_EQ(w.komponent.tableName(), w.plik);
    EXPECT_EQ(w.komponent.indexName(), w.indeks) << w.plik;
  }
  // Every active index is one of the component's tags, so each table opens in its order.
  for (const auto& [nazwa, t] : moduly_test::wszystkieKomponenty()) {
    if (t->indexName().empty()) continue;
    bool jest = false;
    for (const db::IndexDef& d : t->indexDefs())
      jest = jest || core::equalsIgnoreCase(d.name, t->indexName());
    EXPECT_TRUE(jest) << nazwa << " " << t->indexName();
  }
}

TEST_F(FirmaWFolderzeProgramu, TabelaRokuMaTrzynascieNumerowanychWierszy) {
  db::Table rok;
  rok.setFolder(programFirmy_);
  rok.setTableName("ROK2014.dBF");
  rok.open();
  ASSERT_EQ(rok.recordCount(), 13);
  for (int i = 1; i <= 13; ++i) {
    rok.setRecNo(i);
    EXPECT_EQ(rok.fieldByName("SYSTEM_NR").asInteger(), i);
    EXPECT_EQ(rok.fieldByName("SYSTEM_KPR").asInteger(), i);
    EXPECT_TRUE(rok.fieldByName("Ksiegowano").isNull());
  }
  rok.close();

  if (!fixtures::pythonHasModule("dbfread"))
    GTEST_SKIP() << "python3-dbfread is not installed: the independent check is skipped";
  const char* skrypt =
      "import sys, dbfread\n"
      "t = dbfread.DBF(sys.argv[1], encoding='cp1250')\n"
      "for r in t:\n"
      "    inne = [k for k, v in r.items() if k not in ('SYSTEM_NR', 'SYSTEM_KPR')\n"
      "            and v not in (None, '', 0, False)]\n"
      "    print(int(r['SYSTEM_NR']), int(r['SYSTEM_KPR']), inne)\n";
  std::string oczekiwane;
  for (int i = 1; i <= 13; ++i) oczekiwane += std::to_string(i) + " " + std::to_string(i) + " []\n";
  int kod = -1;
  EXPECT_EQ(fixtures::runPython(skrypt, "'" + programFirmy_ + "ROK2014.dBF'", kod), oczekiwane);
  EXPECT_EQ(kod, 0);
}

TEST_F(FirmaWFolderzeProgramu, PonownyStartNiczegoNieZmienia) {
  const auto przed = obrazFolderu(programFirmy_);
  utworzModulyDanych();
  EXPECT_EQ(dostepBazDanych, 1);
  EXPECT_TRUE(czyFirmaGotowa());
  EXPECT_TRUE(driver.messages().empty());
  const auto po = obrazFolderu(programFirmy_);
  ASSERT_EQ(po.size(), przed.size());
  for (const auto& [plik, stan] : przed) {
    ASSERT_TRUE(po.count(plik)) << plik;
    EXPECT_TRUE(po.at(plik).first == stan.first) << plik << " was written again";
    EXPECT_TRUE(po.at(plik).second == stan.second) << plik << " changed";
  }
}

TEST_F(FirmaWFolderzeProgramu, UsunietyWzorUmowyPowstajeSamZRodzajem) {
  const std::string plik = "UmZlec7.dbf";
  std::filesystem::remove(programFirmy_ + plik);
  auto przed = obrazFolderu(programFirmy_);

  utworzModulyDanych();
  EXPECT_TRUE(driver.messages().empty());
  auto po = obrazFolderu(programFirmy_);
  ASSERT_TRUE(po.count(plik));
  // The template of kind "D1", as its creator makes it on its own.
  fixtures::TempFolder wzorzec{"moduly-wzor"};
  db::Table pomoc;
  pomoc.setFolder(wzorzec.path());
  utworzWzorUmowy(pomoc, "D1");
  auto bezDaty = [](std::string bajty) { return bajty.replace(1, 3, 3, '\0'); };
  EXPECT_EQ(bezDaty(po.at(plik).second), bezDaty(core::readFile(wzorzec.file(plik))));
  EXPECT_EQ(wierszeTabeli(programFirmy_, plik), 1);
  po.erase(plik);
  EXPECT_TRUE(po == przed) << "another table was written again";
}

namespace {

// A company opened in its own folder in the office layout's way, then a second company whose
// opening fails part-way: one table of it cannot be created (a folder stands where its file
// goes).
class NieudaneOtwarcie : public moduly_test::ZFolderemProgramu {
 protected:
  std::string firmaA, firmaB;
  void SetUp() override {
    ZFolderemProgramu::SetUp();
    utworzModulyDanych();
    ASSERT_EQ(dostepBazDanych, 1);
    firmaA = katalog.subfolder("firmaA") + "/";
    firmaB = katalog.subfolder("firmaB") + "/";
    utworzKonfigFirmy(firmaA, "2014", "03");
    utworzKonfigFirmy(firmaB, "2015", "07");
  }
};

}  // namespace

TEST_F(NieudaneOtwarcie, ZostawiaKomponentyIOkresPoprzedniejFirmy) {
  ASSERT_TRUE(otworzFirmeWFolderze(firmaA));
  EXPECT_TRUE(czyFirmaGotowa());
  EXPECT_EQ(BazyKsiega->bMiesiac.tableName(), "MAR2014.dBF");
  const auto wskazaniaA = moduly_test::wskazaniaKomponentow();
  const StanProgramu stanA = MKsiega();

  // From the main module's own tables to the last setter, each failure later than the one
  // before (the tables made before a failure stay, so the next try gets further).
  const char* const nieudane[] = {"KONTRAH.dBF", "Roz2015.dbf", "LPDNIROB.dBF", "UmZlec7.dbf",
                                  "DEKVATUE.dBF"};
  for (const char* plik : nieudane) {
    SCOPED_TRACE(plik);
    std::filesystem::create_directory(firmaB + plik);
    driver.clearRecords();
    driver.onMessage(plik, ui::mrOk, 1);
    EXPECT_FALSE(otworzFirmeWFolderze(firmaB));
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_NE(driver.messages()[0].text.find(plik), std::string::npos) << driver.messages()[0].text;
    EXPECT_FALSE(czyFirmaGotowa());
    EXPECT_EQ(dostepBazDanych, 1);
    EXPECT_EQ(moduly_test::roznice(wskazaniaA, moduly_test::wskazaniaKomponentow()), "");
    EXPECT_EQ(MKsiega().okresRoboczy.yearText(), "2014");
    EXPECT_EQ(MKsiega().okresRoboczy.monthText(), "03");
    EXPECT_EQ(MKsiega().okresKonfiguracji, stanA.okresKonfiguracji);
    EXPECT_EQ(MKsiega().nazwaFirmy, stanA.nazwaFirmy);
    for (const auto& [nazwa, t] : moduly_test::wszystkieKomponenty())
      EXPECT_FALSE(t->active()) << nazwa;
    std::filesystem::remove(firmaB + plik);
  }

  // Once nothing is in the way the same company opens.
  driver.clearRecords();
  EXPECT_TRUE(otworzFirmeWFolderze(firmaB));
  EXPECT_TRUE(driver.messages().empty());
  EXPECT_TRUE(czyFirmaGotowa());
  EXPECT_EQ(MKsiega().okresRoboczy.yearText(), "2015");
  EXPECT_EQ(BazyKsiega->bMiesiac.folder(), firmaB);
  EXPECT_EQ(BazyKsiega->bMiesiac.tableName(), "LIP2015.dBF");
  EXPECT_EQ(BazyUmowy->bUPomoc.folder(), firmaB);
}

TEST_F(NieudaneOtwarcie, NieczytelnaKonfiguracja) {
  struct Przypadek {
    const char* opis;
    std::function<void(const std::string&)> przygotuj;
    int dostep;                        // dostepBazDanych afterwards
    bool komunikat;                    // shown here; otherwise the caller shows its own text
    const char* tekst = "KONFIG.dBF";  // in the message shown
  };
  const Przypadek przypadki[] = {
      {"damaged KONFIG.DBF",
       [](const std::string& f) { core::writeFile(f + "KONFIG.dBF", "not a table"); }, 0, false},
      {"older layout without WYDRUK_A3",
       [](const std::string& f) {
         std::vector<db::FieldDef> pola;
         for (const db::FieldDef& p : opisTabeli("KONFIG").pola)
           if (!core::equalsIgnoreCase(p.name, "WYDRUK_A3")) pola.push_back(p);
         db::createTable(f + "KONFIG.dBF", pola);
         db::Table t;
         t.setFolder(f);
         t.setTableName("KONFIG.dBF");
         t.open();
         t.append();
         t.fieldByName("ROK").setAsString("2015");
         t.fieldByName("MIESIAC").setAsString("07");
         t.post();
         t.close();
       },
       1, true},
      {"blank working month", [](const std::string& f) { utworzKonfigFirmy(f, "2015", ""); }, 1,
       true, "miesiąc roboczy \"\""},
      {"month 13", [](const std::string& f) { utworzKonfigFirmy(f, "2015", "13"); }, 1, true,
       "miesiąc roboczy \"13\""},
      {"year not a number", [](const std::string& f) { utworzKonfigFirmy(f, "20X5", "07"); }, 1,
       true, "rok roboczy \"20X5\""},
  };
  ASSERT_TRUE(otworzFirmeWFolderze(firmaA));
  const auto wskazaniaA = moduly_test::wskazaniaKomponentow();
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    std::filesystem::remove(firmaB + "KONFIG.dBF");
    p.przygotuj(firmaB);
    driver.clearRecords();
    if (p.komunikat) driver.onMessage(p.tekst, ui::mrOk, 1);
    EXPECT_FALSE(otworzFirmeWFolderze(firmaB));
    EXPECT_EQ(dostepBazDanych, p.dostep);
    EXPECT_EQ(driver.messages().size(), p.komunikat ? 1u : 0u);
    EXPECT_EQ(tekstBleduBazy().find("Powtórz"), std::string::npos)
        << "a lasting fault offers no retry: " << tekstBleduBazy();
    EXPECT_NE(tekstBleduBazy().find("KONFIG"), std::string::npos) << tekstBleduBazy();
    EXPECT_FALSE(czyFirmaGotowa());
    EXPECT_EQ(moduly_test::roznice(wskazaniaA, moduly_test::wskazaniaKomponentow()), "");
    EXPECT_EQ(MKsiega().okresRoboczy.yearText(), "2014");
    EXPECT_EQ(MKsiega().okresRoboczy.monthText(), "03");
    EXPECT_EQ(plikiFolderu(firmaB), std::set<std::string>{"KONFIG.dBF"});
    dostepBazDanych = 1;
  }
}

TEST_F(NieudaneOtwarcie, PrzyStarcieWracaDoStanuSprzedOtwarcia) {
  zwolnijModulyDanych();
  utworzKonfigFirmy(program, "2014", "03");
  std::filesystem::create_directory(program + "KONTRAH.dBF");
  driver.onMessage("KONTRAH.dBF", ui::mrOk, 1);
  utworzModulyDanych();
  ASSERT_EQ(driver.messages().size(), 1u);
  EXPECT_FALSE(czyFirmaGotowa());
  EXPECT_EQ(MKsiega().okresRoboczy.yearText(), "");
  EXPECT_EQ(MKsiega().okresRoboczy.monthText(), "");
  // The company's components keep their design-time names, pointed at no folder.
  EXPECT_EQ(BazyKsiega->bMiesiac.folder(), "");
  EXPECT_EQ(BazyKsiega->bMiesiac.tableName(), "STY2012.dBF");
  EXPECT_EQ(BazyKsiega->bZdarzenia.folder(), "");
  EXPECT_EQ(BazyKsiega->bKonfig.folder(), "");
  EXPECT_EQ(BazyKsiega->bKonfig.tableName(), "KONFIG.DBF");
  EXPECT_EQ(BazyAuto->bPojazd.folder(), "");
  // The program folder's own tables are there all the same.
  for (const db::Table* t : {&BazyAuto->bRyczalt, &BazySrodki->bSrTrKartoteka,
                             &BazyLista->bZasilkiKod, &BazyZus->bZusKod06}) {
    EXPECT_EQ(t->folder(), program) << t->name;
    EXPECT_TRUE(t->exists()) << t->name;
  }
}

TEST_F(FirmaWFolderzeProgramu, FormatyPolLiczbowych) {
  utworzModulyDanych();
  struct Przypadek {
    db::Table& komponent;
    const char* pole;
    const char* wyswietlanie;
    const char* edycja;
  };
  const Przypadek przypadki[] = {
      {BazyKsiega->bMiesiac, "Kwota_N22", ",0.00;", "#.##"},
      {BazyKsiega->bMiesiac, "System_Nr", "", ""},
      {BazyRejestr->bDekVat7, "DC1_Netto", ",0;", "#;"},
      {BazyRejestr->bDekVat7, "DE9_Vat", ",0;", "#;"},
      {BazyRejestr->bDekVat7, "DD11_Przen", ",0;", "#;"},
      {BazyRejestr->bDekVat7, "DD21_Netto", ",0.00;", "#.##;"},
      {BazyRejestr->bDekVat7, "DD34_Vat", ",0.00;", "#.##;"},
      {BazyRejestr->bDekVat7, "DD4_Netto", ",0.0000;", "#.####;"},
      {BazyRejestr->bDekVat7, "DD41_Vat", ",0;", "#;"},
      {BazyFaktura->bFakNagArch, "KURSWALUTY", ",0.0000;", ""},
      {BazyFaktura->bFakPozycje, "ILOSCTOWAR", ",0.000;", "#.###"},
      {BazyAuto->bAutoPrzejazdy, "KILOMETRY", ",0.0;", "#.#;"},
      {BazyAuto->bAutoPrzejazdy, "STAWKARYCZ", ",0.0000;", "#.####;"},
  };
  for (const Przypadek& p : przypadki) {
    p.komponent.open();
    const db::Field& pole = p.komponent.fieldByName(p.pole);
    EXPECT_EQ(pole.displayFormat, p.wyswietlanie) << p.pole;
    EXPECT_EQ(pole.editFormat, p.edycja) << p.pole;
    p.komponent.close();
  }
}

namespace {

// One document row in the month table at `sciezka`: the ledger then holds data.
void zapiszDokument(const std::string& sciezka) {
  db::Table m;
  m.setFolder(core::folderOf(sciezka));
  m.setTableName(core::fileNameOf(sciezka));
  m.open();
  m.append();
  m.fieldByName("Kontrahent").setAsString("Kowalski");
  m.post();
  m.close();
}

// An amount in month `miesiac`'s line of the year totals of 2014: the month was used.
void kwotaWRoku(const std::string& folder, int miesiac) {
  db::Table r;
  r.setFolder(folder);
  r.setTableName("ROK2014.dBF");
  r.open();
  for (r.first(); r.fieldByName("System_Nr").asInteger() != miesiac; r.next()) {
  }
  r.edit();
  r.fieldByName("PRZYCHOD1").setAsString("100");
  r.post();
  r.close();
}

}  // namespace

// A company whose ledger holds a document: a card file or a table of the working year found
// missing is refused by name and not made again empty; the tables of a new year are made.
TEST_F(NieudaneOtwarcie, UtraconaTabelaFirmyZDanymiJestNazwana) {
  ASSERT_TRUE(otworzFirmeWFolderze(firmaA));
  zapiszDokument(firmaA + "MAR2014.dBF");
  kwotaWRoku(firmaA, 2);  // February's table is one of a month used
  for (const char* plik : {"KONTRAH.dBF", "LUT2014.dBF", "FAKN2014.DBF", "Roz2014.dbf"}) {
    SCOPED_TRACE(plik);
    const std::string kopia = firmaA + "kopia";
    std::filesystem::rename(firmaA + plik, kopia);
    driver.clearRecords();
    driver.onMessage("", ui::mrOk);
    EXPECT_FALSE(otworzFirmeWFolderze(firmaA));
    EXPECT_EQ(driver.messageTexts(),
              std::vector<std::string>{"Brak pliku  " + std::string(plik) +
                                       "  z zapisanymi już danymi.\n"
                                       "Odtwórz go z kopii bezpieczeństwa."});
    EXPECT_FALSE(std::filesystem::exists(firmaA + plik)) << "replaced by an empty table";
    std::filesystem::rename(kopia, firmaA + plik);
  }

  // The next year is a new period: its tables are made.
  driver.clearRecords();
  utworzKonfigFirmy(firmaA, "2015", "01");
  EXPECT_TRUE(otworzFirmeWFolderze(firmaA));
  EXPECT_TRUE(driver.messages().empty());
  EXPECT_TRUE(core::fileExistsIgnoreCase(firmaA, "LUT2015.dBF"));
  EXPECT_TRUE(core::fileExistsIgnoreCase(firmaA, "FAKN2015.DBF"));
}

namespace {

void dopiszWiersz(const std::string& folder, const std::string& plik,
                  const std::vector<std::pair<const char*, const char*>>& pola) {
  db::Table t;
  t.setFolder(folder);
  t.setTableName(plik);
  t.open();
  t.append();
  for (const auto& [pole, wartosc] : pola) t.fieldByName(pole).setAsString(wartosc);
  t.post();
  t.close();
}

}  // namespace

// The working month's document table found missing while nothing else of the ledger holds a
// document: made again only when the company has not used that month, otherwise refused by
// name like any lost table.
TEST_F(NieudaneOtwarcie, UtraconyUzywanyMiesiacJestNazwany) {
  struct Przypadek {
    const char* opis;
    std::function<void(const std::string&)> uzycie;
    bool utracona;
  };
  const Przypadek przypadki[] = {
      {"not used", [](const std::string&) {}, false},
      {"an amount in its line of the year totals",
       [](const std::string& f) {
         db::Table r;
         r.setFolder(f);
         r.setTableName("ROK2014.dBF");
         r.open();
         for (r.first(); r.fieldByName("System_Nr").asInteger() != 3; r.next()) {
         }
         r.edit();
         r.fieldByName("PRZYCHOD1").setAsString("100");
         r.post();
         r.close();
       },
       true},
      {"an open item of the month",
       [](const std::string& f) {
         dopiszWiersz(f, "Roz2014.dbf", {{"System_Nr", "41"}, {"Wystawiono", "15-03-2014"}});
       },
       true},
      {"an archived invoice of the month",
       [](const std::string& f) {
         dopiszWiersz(f, "FAKN2014.DBF", {{"System_Nr", "41"}, {"Wystawiono", "31-03-2014"}});
       },
       true},
      {"an open item of another month",
       [](const std::string& f) {
         dopiszWiersz(f, "Roz2014.dbf", {{"System_Nr", "41"}, {"Wystawiono", "28-02-2014"}});
       },
       false},
  };
  int n = 0;
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    const std::string firma = katalog.subfolder("miesiac" + std::to_string(++n)) + "/";
    utworzKonfigFirmy(firma, "2014", "03");
    ASSERT_TRUE(otworzFirmeWFolderze(firma));
    p.uzycie(firma);
    std::filesystem::remove(firma + "MAR2014.dBF");
    driver.clearRecords();
    driver.onMessage("", ui::mrOk);
    EXPECT_EQ(otworzFirmeWFolderze(firma), !p.utracona);
    if (p.utracona) {
      EXPECT_EQ(driver.messageTexts(),
                std::vector<std::string>{"Brak pliku  MAR2014.dBF  z zapisanymi już danymi.\n"
                                         "Odtwórz go z kopii bezpieczeństwa."});
      EXPECT_FALSE(std::filesystem::exists(firma + "MAR2014.dBF"));
    } else {
      EXPECT_TRUE(driver.messages().empty());
      EXPECT_TRUE(std::filesystem::exists(firma + "MAR2014.dBF"));
    }
  }
}

// In a year whose ledger holds a document (in March), another month's document table found
// missing is made again empty when nothing of the company speaks of that month, and refused by
// name when something does.
TEST_F(NieudaneOtwarcie, BrakujacyMiesiacRokuWKsiegach) {
  struct Przypadek {
    const char* opis;
    const char* plik;
    std::function<void(const std::string&)> uzycie;
    bool utracona;
  };
  const Przypadek przypadki[] = {
      {"February never used", "LUT2014.dBF", [](const std::string&) {}, false},
      {"December never used, an open item of November", "GRU2014.dBF",
       [](const std::string& f) {
         dopiszWiersz(f, "Roz2014.dbf", {{"System_Nr", "41"}, {"Wystawiono", "30-11-2014"}});
       },
       false},
      {"February with an amount in its line of the year totals", "LUT2014.dBF",
       [](const std::string& f) { kwotaWRoku(f, 2); }, true},
      {"December with an archived invoice", "GRU2014.dBF",
       [](const std::string& f) {
         dopiszWiersz(f, "FAKN2014.DBF", {{"System_Nr", "41"}, {"Wystawiono", "01-12-2014"}});
       },
       true},
  };
  int n = 0;
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    const std::string firma = katalog.subfolder("rok" + std::to_string(++n)) + "/";
    utworzKonfigFirmy(firma, "2014", "03");
    ASSERT_TRUE(otworzFirmeWFolderze(firma));
    zapiszDokument(firma + "MAR2014.dBF");
    p.uzycie(firma);
    std::filesystem::remove(firma + p.plik);
    driver.clearRecords();
    driver.onMessage("", ui::mrOk);
    EXPECT_EQ(otworzFirmeWFolderze(firma), !p.utracona);
    if (p.utracona) {
      EXPECT_EQ(driver.messageTexts(),
                std::vector<std::string>{"Brak pliku  " + std::string(p.plik) +
                                         "  z zapisanymi już danymi.\n"
                                         "Odtwórz go z kopii bezpieczeństwa."});
      EXPECT_FALSE(std::filesystem::exists(firma + p.plik)) << "replaced by an empty table";
    } else {
      EXPECT_TRUE(driver.messages().empty());
      ASSERT_TRUE(std::filesystem::exists(firma + p.plik));
      EXPECT_EQ(wierszeTabeli(firma, p.plik), 0);
    }
    EXPECT_EQ(wierszeTabeli(firma, "MAR2014.dBF"), 1);
  }
}

// The operators' table and the print settings of an installation in use are made again when
// missing, and the user is told so; a new installation makes them without a word.
TEST_F(NieudaneOtwarcie, OdtworzoneTabeleProgramuSaZapowiedziane) {
  zwolnijModulyDanych();
  for (const char* plik : {"operator.dbf", "konfDruk.dbf"}) std::filesystem::remove(program + plik);
  driver.clearRecords();
  utworzModulyDanych();
  EXPECT_TRUE(driver.messages().empty()) << "a new installation";
  zwolnijModulyDanych();

  utworzKonfigFirmy(program, "2014", "03");
  utworzModulyDanych();
  zwolnijModulyDanych();
  zapiszDokument(program + "MAR2014.dBF");
  for (const char* plik : {"operator.dbf", "konfDruk.dbf"}) std::filesystem::remove(program + plik);
  driver.clearRecords();
  driver.onMessage("", ui::mrOk);
  utworzModulyDanych();
  EXPECT_EQ(dostepBazDanych, 1);
  const std::string dalej =
      "  w folderze programu: został utworzony na nowo.\nSprawdź zapisane w nim ustawienia "
      "albo odtwórz go z kopii bezpieczeństwa.";
  std::vector<std::string> komunikaty = driver.messageTexts();
  std::sort(komunikaty.begin(), komunikaty.end());
  EXPECT_EQ(komunikaty, (std::vector<std::string>{"Brak pliku  konfDruk.dbf" + dalej,
                                                  "Brak pliku  operator.dbf" + dalej}));
  EXPECT_TRUE(std::filesystem::exists(program + "operator.dbf"));
  EXPECT_TRUE(std::filesystem::exists(program + "konfDruk.dbf"));
}

// The office layout: a client firm's folder holds a crafted mark of an interrupted restore that
// would move another firm's configuration into it. The opening names the mark, renames
// nothing, and the firm opens with its own tables; the other firm's stays where it was.
TEST_F(NieudaneOtwarcie, ZnacznikOdtwarzaniaSpozaFolderuFirmyNieJestWykonywany) {
  ustawTrybBiura(true);
  const std::string konfigB = core::resolveFile(firmaB, "KONFIG.dBF");
  const std::string konfigA = core::resolveFile(firmaA, "KONFIG.dBF");
  const std::string bajtyA = core::readFile(konfigA), bajtyB = core::readFile(konfigB);
  core::writeFile(firmaA + ".odtworzenie.w_toku",
                  "TOLMAR odtworzenie danych\n../firmaB/" + core::fileNameOf(konfigB) + "\t" +
                      core::fileNameOf(konfigA) + "\t" + std::to_string(bajtyB.size()) + "\n");
  driver.onMessage("Znacznik przerwanego odtwarzania danych", ui::mrOk, 1);
  EXPECT_TRUE(otworzFirmeWFolderze(firmaA));
  ASSERT_EQ(driver.messages().size(), 1u);
  EXPECT_NE(driver.messages()[0].text.find("../firmaB/"), std::string::npos)
      << driver.messages()[0].text;
  EXPECT_EQ(core::readFile(konfigB), bajtyB);
  EXPECT_EQ(core::readFile(konfigA), bajtyA);
  EXPECT_EQ(MKsiega().okresRoboczy.yearText(), "2014");
  ustawTrybBiura(false);
}
