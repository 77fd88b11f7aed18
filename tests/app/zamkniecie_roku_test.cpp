#include "app/zamkniecie_roku.h"

#include <gtest/gtest.h>

#include <functional>

#include "data/otwarta_tabela.h"
#include "data/tworzenie_ksiegowosc.h"
#include "fixtures/temp_folder.h"
#include "platform/core/files.h"
#include "platform/forms/messages.h"

namespace zamkniecie_roku_test {

namespace {

using Wypelnij = std::function<void(db::Table&)>;

core::Currency zl(int grosze) {
  return core::Currency::fromRaw(std::int64_t(grosze) * 100);
}

TEST(ZamkniecieRoku, TylkoWGrudniuOtwartegoRoku) {
  using core::Period;
  EXPECT_TRUE(moznaZamknacRok(Period::month(2016, 12), Period::month(2016, 12)));
  EXPECT_FALSE(moznaZamknacRok(Period::month(2016, 11), Period::month(2016, 11)));
  EXPECT_FALSE(moznaZamknacRok(Period::month(2015, 12), Period::month(2016, 12)));
  EXPECT_FALSE(moznaZamknacRok(Period::month(2017, 1), Period::month(2017, 1)));
  EXPECT_FALSE(moznaZamknacRok(Period(), Period()));
}

// A company closing 2016: open items, both correction registers, a cash-method register, and
// an open-items table of 2017 that already holds a row of the new year's work.
class ZamkniecieRokuFirmy : public testing::Test {
 protected:
  void SetUp() override {
    katalog = folder.path() + "/";
    bKonfig.setFolder(katalog);
    bKonfig.setTableName("KONFIG.dBF");
    utworzKonfig(bKonfig, true);
    bKonfig.setTableName("KONFIG.dBF");
    zmien(bKonfig, [](db::Table& t) {
      t.edit();
      t.fieldByName("ROK").setAsString("2016");
      t.fieldByName("MIESIAC").setAsString("12");
    });
    tabela("Roz2016.dbf", utworzRozrachunki, [](db::Table& t) {
      rozrachunek(t, 1, 0, 0);      // settled: stays behind
      rozrachunek(t, 2, 0, 5000);   // payable side only
      rozrachunek(t, 3, 12345, 0);  // receivable side
    });
    tabela("Roz2017.dbf", utworzRozrachunki, [](db::Table& t) { rozrachunek(t, 90, 700, 0); });
    tabela("K_PD2016.dBF", utworzKorektePD, [](db::Table& t) {
      korekta(t, 10, "DOKUMENT", 100000);  // fully paid
      korekta(t, 10, "ZAPŁATA", 40000);
      korekta(t, 10, "ZAPŁATA", 60000);
      korekta(t, 11, "DOKUMENT", 100000);  // partly paid: carried with its payment
      korekta(t, 11, "ZAPŁATA", 40000);
      korekta(t, 12, "DOKUMENT", 25000);  // no payment at all
    });
    tabela("KVAT2016.dBF", utworzKorekteVAT, [](db::Table& t) {
      korekta(t, 20, "DOKUMENT", 30000);
      korekta(t, 21, "DOKUMENT", 10000);
      korekta(t, 21, "ZAPŁATA", 10000);
    });
    tabela("MKas2016.dbf", utworzMetodeKasowa, [](db::Table& t) {
      for (int n : {30, 31}) {
        t.append();
        t.fieldByName("System_Nr").setAsInteger(n);
      }
    });
  }

  static void zmien(db::Table& t, const Wypelnij& f) {
    OtwartaTabela o(t);
    f(t);
    o.zapisz();
  }
  void tabela(const std::string& plik, void (*utworz)(db::Table&, const std::string&),
              const Wypelnij& f) {
    db::Table t("t");
    t.setFolder(katalog);
    utworz(t, plik);
    t.setTableName(plik);
    OtwartaTabela o(t);
    f(t);
    if (t.state() != db::DataSetState::Browse) t.post();
  }
  static void rozrachunek(db::Table& t, int nr, int wn, int ma) {
    t.append();
    t.fieldByName("System_Nr").setAsInteger(nr);
    t.fieldByName("Kwota_WN").setAsCurrency(zl(wn));
    t.fieldByName("Kwota_MA").setAsCurrency(zl(ma));
    t.fieldByName("ZnakWyboru").setAsString("X");
    t.post();
  }
  static void korekta(db::Table& t, int nr, const char* rodzaj, int grosze) {
    t.append();
    t.fieldByName("SYSTEM_NR").setAsInteger(nr);
    t.fieldByName("DokZaplata").setAsString(rodzaj);
    t.fieldByName("Platnosc_K").setAsCurrency(zl(grosze));
    t.post();
  }
  // "numer/ZnakWyboru" of every row, in file order.
  std::vector<std::string> wiersze(const std::string& plik, const char* numer = "SYSTEM_NR",
                                   const char* dodatkowe = nullptr) {
    db::Table t("odczyt");
    t.setFolder(katalog);
    t.setTableName(plik);
    OtwartaTabela o(t);
    std::vector<std::string> w;
    for (t.first(); !t.eof(); t.next()) {
      std::string s = std::to_string(t.fieldByName(numer).asInteger());
      if (dodatkowe) s += "/" + t.fieldByName(dodatkowe).asString();
      w.push_back(s);
    }
    return w;
  }
  std::string okresWKonfigu() {
    db::Table t("odczyt");
    t.setFolder(katalog);
    t.setTableName("KONFIG.dBF");
    OtwartaTabela o(t);
    return t.fieldByName("ROK").asString() + "/" + t.fieldByName("MIESIAC").asString();
  }

  fixtures::TempFolder folder;
  std::string katalog;
  db::Table bKonfig{"bKonfig"};
};

using V = std::vector<std::string>;

TEST_F(ZamkniecieRokuFirmy, PrzenosiNierozliczoneIPrzesuwaOkresNaKoncu) {
  const WynikZamknieciaRoku w = zamknijRok(bKonfig, katalog, "2016");
  EXPECT_TRUE(w.zamkniety);
  EXPECT_TRUE(w.bledy.empty());
  EXPECT_EQ(okresWKonfigu(), "2017/01");
  // The new year's own row stays first; carried rows lose their mark.
  EXPECT_EQ(wiersze("Roz2017.dbf", "System_Nr", "ZnakWyboru"), (V{"90/X", "2/", "3/"}));
  EXPECT_EQ(wiersze("K_PD2017.dBF", "SYSTEM_NR", "DokZaplata"),
            (V{"11/DOKUMENT", "11/ZAPŁATA", "12/DOKUMENT"}));
  EXPECT_EQ(wiersze("KVAT2017.dBF"), (V{"20"}));
  EXPECT_EQ(wiersze("MKas2017.dbf", "System_Nr"), (V{"30", "31"}));
  for (const char* kopia : {"Roz2016.DBA", "K_PD2016.DBA", "KVAT2016.DBA", "Roz2017.DBA"})
    EXPECT_TRUE(core::fileExists(katalog + kopia)) << kopia;
  ASSERT_EQ(w.dopisane.size(), 1u);
  EXPECT_NE(w.dopisane[0].find("Roz2017.dbf"), std::string::npos);
  // The old year is untouched and the calendar holds 2017.
  EXPECT_EQ(wiersze("Roz2016.dbf", "System_Nr").size(), 3u);
  db::Table kalendarz("k");
  kalendarz.setFolder(katalog);
  kalendarz.setTableName("LPDNIROB.dBF");
  OtwartaTabela k(kalendarz);
  EXPECT_EQ(kalendarz.recordCount(), 365);
}

TEST_F(ZamkniecieRokuFirmy, NieudaneZamkniecieMoznaPowtorzycBezPodwajania) {
  // A damaged VAT correction table of 2017 stops that step half-way through the closing.
  core::writeFile(katalog + "KVAT2017.dBF", "zniszczony plik");
  WynikZamknieciaRoku w = zamknijRok(bKonfig, katalog, "2016");
  EXPECT_FALSE(w.zamkniety);
  // The table's line says what failed: damage, not a table busy for a while.
  EXPECT_EQ(w.bledy, (V{"Błąd zamknięcia roku:  " + katalog +
                        "KVAT2017.dBF\nPlik  KVAT2017.dBF  jest uszkodzony i nie może być "
                        "odczytany.\nOdtwórz go z kopii bezpieczeństwa."}));
  EXPECT_EQ(okresWKonfigu(), "2016/12");
  EXPECT_EQ(wiersze("Roz2017.dbf", "System_Nr"), (V{"90", "2", "3"}));
  EXPECT_EQ(core::readFile(katalog + "KVAT2017.dBF"), "zniszczony plik");

  core::removeFile(katalog + "KVAT2017.dBF");
  w = zamknijRok(bKonfig, katalog, "2016");
  EXPECT_TRUE(w.zamkniety);
  EXPECT_TRUE(w.bledy.empty());
  EXPECT_EQ(okresWKonfigu(), "2017/01");
  EXPECT_EQ(wiersze("Roz2017.dbf", "System_Nr"), (V{"90", "2", "3"}));
  EXPECT_EQ(wiersze("K_PD2017.dBF"), (V{"11", "11", "12"}));
  EXPECT_EQ(wiersze("KVAT2017.dBF"), (V{"20"}));
  EXPECT_EQ(wiersze("MKas2017.dbf", "System_Nr"), (V{"30", "31"}));
  // The copy of the 2017 open items made by the first run still holds the table as it was.
  db::Table kopia("kopia");
  kopia.setFolder(katalog);
  core::copyFile(katalog + "Roz2017.DBA", katalog + "kopia.dbf");
  kopia.setTableName("kopia.dbf");
  OtwartaTabela o(kopia);
  EXPECT_EQ(kopia.recordCount(), 1);
}

TEST_F(ZamkniecieRokuFirmy, PonowneZamkniecieZastepujePrzeniesioneWiersze) {
  // The first run stops at the VAT correction register: the open items, the income-tax
  // corrections and nothing else stand in 2017.
  core::writeFile(katalog + "KVAT2017.dBF", "zniszczony plik");
  ASSERT_FALSE(zamknijRok(bKonfig, katalog, "2016").zamkniety);
  ASSERT_EQ(wiersze("K_PD2017.dBF", "SYSTEM_NR", "DokZaplata"),
            (V{"11/DOKUMENT", "11/ZAPŁATA", "12/DOKUMENT"}));
  // December goes on: open item 2 shrinks to 20,00, document 11 is paid off, document 20
  // gets a partial payment.
  {
    db::Table t("t");
    t.setFolder(katalog);
    t.setTableName("Roz2016.dbf");
    zmien(t, [](db::Table& r) {
      r.setRecNo(2);
      r.edit();
      r.fieldByName("Kwota_MA").setAsCurrency(zl(2000));
    });
  }
  {
    db::Table t("t");
    t.setFolder(katalog);
    t.setTableName("K_PD2016.dBF");
    zmien(t, [](db::Table& r) { korekta(r, 11, "ZAPŁATA", 60000); });
    t.setTableName("KVAT2016.dBF");
    zmien(t, [](db::Table& r) { korekta(r, 20, "ZAPŁATA", 5000); });
  }
  core::removeFile(katalog + "KVAT2017.dBF");

  const WynikZamknieciaRoku w = zamknijRok(bKonfig, katalog, "2016");
  EXPECT_TRUE(w.zamkniety);
  EXPECT_TRUE(w.bledy.empty());
  // Each row once, as it stands now; the new year's own row stays.
  EXPECT_EQ(wiersze("Roz2017.dbf", "System_Nr", "Kwota_MA"), (V{"90/0", "2/20", "3/0"}));
  EXPECT_EQ(wiersze("K_PD2017.dBF", "SYSTEM_NR", "DokZaplata"), (V{"12/DOKUMENT"}));
  EXPECT_EQ(wiersze("KVAT2017.dBF", "SYSTEM_NR", "DokZaplata"), (V{"20/DOKUMENT", "20/ZAPŁATA"}));
  EXPECT_EQ(wiersze("MKas2017.dbf", "System_Nr"), (V{"30", "31"}));
}

TEST_F(ZamkniecieRokuFirmy, PonowneZamkniecieUsuwaPrzeniesioneIUsunieteOdTegoCzasu) {
  core::writeFile(katalog + "KVAT2017.dBF", "zniszczony plik");
  ASSERT_FALSE(zamknijRok(bKonfig, katalog, "2016").zamkniety);
  ASSERT_EQ(wiersze("Roz2017.dbf", "System_Nr"), (V{"90", "2", "3"}));
  // December goes on: open item 3 and the unpaid document 12 with its row are deleted.
  for (const auto& [plik, nr] : {std::pair<const char*, int>{"Roz2016.dbf", 3},
                                 std::pair<const char*, int>{"K_PD2016.dBF", 6}}) {
    db::Table t("t");
    t.setFolder(katalog);
    t.setTableName(plik);
    zmien(t, [nr](db::Table& r) {
      r.setRecNo(nr);
      r.remove();
    });
  }
  core::removeFile(katalog + "KVAT2017.dBF");

  const WynikZamknieciaRoku w = zamknijRok(bKonfig, katalog, "2016");
  EXPECT_TRUE(w.zamkniety);
  EXPECT_TRUE(w.bledy.empty());
  EXPECT_EQ(wiersze("Roz2017.dbf", "System_Nr"), (V{"90", "2"}));
  EXPECT_EQ(wiersze("K_PD2017.dBF", "SYSTEM_NR", "DokZaplata"), (V{"11/DOKUMENT", "11/ZAPŁATA"}));
  EXPECT_EQ(wiersze("KVAT2017.dBF"), (V{"20"}));
}

TEST_F(ZamkniecieRokuFirmy, BezRejestruKasowegoNieTworzyGo) {
  core::removeFile(katalog + "MKas2016.dbf");
  EXPECT_TRUE(zamknijRok(bKonfig, katalog, "2016").zamkniety);
  EXPECT_FALSE(core::fileExistsIgnoreCase(katalog, "MKas2017.dbf"));
}

TEST_F(ZamkniecieRokuFirmy, ZamknietyRokNieZamykaSiePonownie) {
  zmien(bKonfig, [](db::Table& t) {
    t.edit();
    t.fieldByName("ROK").setAsString("2017");
    t.fieldByName("MIESIAC").setAsString("01");
  });
  const WynikZamknieciaRoku w = zamknijRok(bKonfig, katalog, "2016");
  EXPECT_FALSE(w.zamkniety);
  EXPECT_TRUE(w.bladKonfiguracji);
  // No failure: the year was closed meanwhile, which the form says as such, not as a retry.
  EXPECT_FALSE(w.przyczynaKonfiguracji);
  EXPECT_EQ(okresWKonfigu(), "2017/01");
}

TEST_F(ZamkniecieRokuFirmy, UszkodzonaKonfiguracjaNazwanaNieDoPowtorzenia) {
  bKonfig.close();
  core::writeFile(katalog + "KONFIG.dBF", "zniszczony plik");
  const WynikZamknieciaRoku w = zamknijRok(bKonfig, katalog, "2016");
  EXPECT_FALSE(w.zamkniety);
  ASSERT_TRUE(w.przyczynaKonfiguracji);
  const std::string tekst = ui::failureText(w.przyczynaKonfiguracji, "Powtórz za chwilę");
  EXPECT_NE(tekst.find("KONFIG.dBF  jest uszkodzony"), std::string::npos) << tekst;
  EXPECT_FALSE(core::fileExistsIgnoreCase(katalog, "K_PD2017.dBF"));
}

}  // namespace

}  // namespace zamkniecie_roku_test
