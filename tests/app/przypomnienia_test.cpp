/*
 * Tests the reminder list, which is gathered from the employee, customer and owner tables into a
 * work table, read back and printed. SetUp creates the source tables with dates picked around
 * March 2016. Each call of lista builds the work table anew, fills it for one kind and period and
 * returns its rows as text. Kind 1 gives dates as they are stored, such as hirings and dismissals,
 * and kind 2 gives birthdays and anniversaries. The print test uses the rows that lista leaves in
 * the file.
 */
#include "app/przypomnienia.h"

#include "app/lC_dPrzy.h"

#include <gtest/gtest.h>

#include "data/katalog.h"
#include "data/otwarta_tabela.h"
#include "data/tworzenie_ksiegowosc.h"
#include "fixtures/temp_folder.h"

namespace przypomnienia_test {

namespace {

core::Date d(int r, int m, int dz) {
  return core::Date::fromYmd(r, m, dz);
}

// The day and month come from the first date and the year from the second, so the result may lie
// after the second date. 29 February becomes 28 February in 2015 and stays as it is in the leap
// year 2016.
TEST(Przypomnienia, RocznicaWRoku) {
  EXPECT_EQ(rocznicaWRoku(d(1980, 3, 20), d(2016, 1, 1)), d(2016, 3, 20));
  EXPECT_EQ(rocznicaWRoku(d(1980, 2, 29), d(2015, 6, 1)), d(2015, 2, 28));
  EXPECT_EQ(rocznicaWRoku(d(1980, 2, 29), d(2016, 6, 1)), d(2016, 2, 29));
}

class PrzypomnieniaFirmy : public testing::Test {
 protected:
  void SetUp() override {
    katalog = folder.path() + "/";
    for (auto [t, nazwa, plik] : {std::tuple{&biorca, "LPBIORCA", "LPBIORCA.dBF"},
                                  std::tuple{&kontrah, "KONTRAH", "KONTRAH.dBF"},
                                  std::tuple{&podatnik, "PODATNIK", "PODATNIK.dBF"}}) {
      t->setFolder(katalog);
      t->setTableName(plik);
      utworzTabele(*t, opisTabeli(nazwa), false);
      t->setTableName(plik);
    }
    pomoc.setFolder(katalog);
    utworzBazeMiesiaca(pomoc, "MIEPOMOC.DBF");
    pomoc.setTableName("MIEPOMOC.DBF");
    // lista sets no index of its own, so the order of its rows rests on this one.
    pomoc.setIndexName("IWystawion");
    {
      // osoba appends to biorca, so the table has to be open before the calls.
      OtwartaTabela b(biorca);
      // Anna is hired within March 2016, Jan is dismissed in the middle of it, and Ewa, who has no
      // hiring date, is dismissed on its last day, which tests the upper bound.
      osoba("Anna", "Kowalska", d(2016, 3, 15), d(1980, 3, 20), {});
      osoba("Jan", "Nowak", d(2015, 3, 15), d(1980, 2, 29), d(2016, 3, 10));
      osoba("Ewa", "Lis", {}, d(1975, 3, 5), d(2016, 3, 31));
      OtwartaTabela k(kontrah);
      kontrah.append();
      // The two parts joined by a blank make 40 + 1 + 30 = 71 characters. The list is expected to
      // hold 60 of them, that is 40 + 1 + 19.
      kontrah.fieldByName("Nazwa1").setAsString(std::string(40, 'A'));
      kontrah.fieldByName("Nazwa2").setAsString(std::string(30, 'B'));
      kontrah.fieldByName("InformData").setAsDate(d(2016, 3, 2));
      kontrah.fieldByName("InforTresc").setAsString("Umowa do przedłużenia");
      // A date of 2001 shows the difference between the kinds: it is absent from the stored dates
      // of March 2016 but returns as an anniversary.
      kontrah.fieldByName("Infor3Data").setAsDate(d(2001, 3, 7));
      kontrah.fieldByName("Info3Tresc").setAsString("Rocznica założenia");
      kontrah.post();
      OtwartaTabela p(podatnik);
      podatnik.append();
      podatnik.fieldByName("P_Nazwis").setAsString("Szef");
      podatnik.fieldByName("P_Imie1").setAsString("Adam");
      // Serves the period that crosses the new year: 10-01-2017 lies between 15-12-2016 and
      // 15-01-2017, while 10-01-2016 does not.
      podatnik.fieldByName("P_Urodziny").setAsDate(d(1960, 1, 10));
      podatnik.post();
    }
  }
  void osoba(const char* imie, const char* nazwisko, core::Date przyjecie, core::Date urodziny,
             core::Date zwolnienie) {
    biorca.append();
    biorca.fieldByName("PierwszeIm").setAsString(imie);
    biorca.fieldByName("Nazwisko").setAsString(nazwisko);
    // An empty date is not written, so the field stays as the append left it.
    if (!przyjecie.isEmpty()) biorca.fieldByName("PRZYJECIE").setAsDate(przyjecie);
    biorca.fieldByName("DATAURODZE").setAsDate(urodziny);
    if (!zwolnienie.isEmpty()) biorca.fieldByName("ZWOLNIENIE").setAsDate(zwolnienie);
    biorca.post();
  }
  // "date|who|text" of every reminder in the order of the stored date.
  std::vector<std::string> lista(int rodzaj, core::Date od, core::Date doDnia) {
    // Without a new table the rows of an earlier call would mix with those of this one.
    utworzBazeMiesiaca(pomoc, "MIEPOMOC.DBF");
    pomoc.setTableName("MIEPOMOC.DBF");
    OtwartaTabela t(pomoc);
    wypelnijPrzypomnienia(pomoc, biorca, kontrah, podatnik, rodzaj, od, doDnia);
    std::vector<std::string> w;
    for (pomoc.first(); !pomoc.eof(); pomoc.next())
      w.push_back(pomoc.fieldByName("Ksiegowano").asDate().toString() + "|" +
                  pomoc.fieldByName("Kontrahent").asString() + "|" +
                  pomoc.fieldByName("Adres").asString());
    return w;
  }

  fixtures::TempFolder folder;
  std::string katalog;
  db::Table biorca{"bBiorca"}, kontrah{"bKontrahent"}, podatnik{"bPodatnik"}, pomoc{"bBazaPomoc"};
};

using V = std::vector<std::string>;

TEST_F(PrzypomnieniaFirmy, ZapamietaneDatyOkresu) {
  // Jan's hiring on 15-03-2015 is left out, as stored dates are compared with their year.
  EXPECT_EQ(lista(1, d(2016, 3, 1), d(2016, 3, 31)),
            (V{"02-03-2016|" + std::string(40, 'A') + " " + std::string(19, 'B') +
                   "|Umowa do przedłużenia",
               "10-03-2016|Jan Nowak|Data zwolnienia pracownika",
               "15-03-2016|Anna Kowalska|Data zatrudnienia pracownika",
               "31-03-2016|Ewa Lis|Data zwolnienia pracownika"}));
}

// The rows carry the original dates and are sorted by them, so 20-03-1980 comes before 07-03-2001
// although its day in March is later.
TEST_F(PrzypomnieniaFirmy, UrodzinyIRocznice) {
  // Jan Nowak was dismissed before the end of the period; Ewa Lis on its last day.
  EXPECT_EQ(
      lista(2, d(2016, 3, 1), d(2016, 3, 31)),
      (V{"05-03-1975|Ewa Lis|Urodziny pracownika", "20-03-1980|Anna Kowalska|Urodziny pracownika",
         "07-03-2001|" + std::string(40, 'A') + " " + std::string(19, 'B') +
             "|Rocznica założenia"}));
  // In a period of one day, a birthday on 29 February is met on 28 February of a common year, and
  // the row still shows the stored date. Jan's dismissal in 2016 is yet to come, so he is listed.
  EXPECT_EQ(lista(2, d(2015, 2, 28), d(2015, 2, 28)),
            (V{"29-02-1980|Jan Nowak|Urodziny pracownika"}));
  // Anniversaries are formed in the year of the period's end.
  EXPECT_EQ(lista(2, d(2016, 12, 15), d(2017, 1, 15)), (V{"10-01-1960|Szef Adam|Urodziny szefa"}));
}

TEST_F(PrzypomnieniaFirmy, WydrukTabeli) {
  // Called only to fill the work table; the print below reads the rows from there.
  lista(1, d(2016, 3, 1), d(2016, 3, 31));
  {
    OtwartaTabela t(pomoc);
    TPrzypomnieniaInformacji_Wydruk wydruk(pomoc, "Przypomnienie za okres", "ALFA", "Warszawa");
    const rep::Document dok = wydruk.QuickRep1.prepare();
    // Has to stop the test on failure, because the first page is read next.
    ASSERT_EQ(dok.pageCount(), 1);
    const rep::Page& strona = dok.pages[0];
    EXPECT_TRUE(strona.hasText("Przypomnienie za okres"));
    EXPECT_TRUE(strona.hasText(" Użytkownik : ALFA"));
    EXPECT_TRUE(strona.hasText("Data przypomnienia"));
    EXPECT_TRUE(strona.hasText("15-03-2016"));
    EXPECT_TRUE(strona.hasText("Anna Kowalska"));
    EXPECT_TRUE(strona.hasText("Data zatrudnienia pracownika"));
  }

  // An empty list prints nothing.
  utworzBazeMiesiaca(pomoc, "MIEPOMOC.DBF");
  pomoc.setTableName("MIEPOMOC.DBF");
  OtwartaTabela pusta(pomoc);
  TPrzypomnieniaInformacji_Wydruk nic(pomoc, "Przypomnienie", "ALFA", "Warszawa");
  EXPECT_EQ(nic.QuickRep1.prepare().pageCount(), 0);
}

}  // namespace

}  // namespace przypomnienia_test
