/*
 * Checks the spreadsheet dumps by filling small tables in a temporary folder, writing the sheets
 * and reading them back through the Python module xlrd. The fixture prepares one ZrzutArkusza with
 * the target folder, the working period, a fixed moment and two progress callbacks, and the dump
 * functions take everything but the tables from it. Cells come back as texts keyed by
 * "row,column", both counted from 1. The last two tests leave the dumps aside and check how
 * zapiszArkusz deals with links and failed writes.
 */
#include "app/zrzuty_arkusza.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "data/arkusz.h"
#include "data/katalog.h"
#include "data/otwarta_tabela.h"
#include "data/tworzenie_ksiegowosc.h"
#include "fixtures/arkusz_xlrd.h"
#include "fixtures/temp_folder.h"
#include "platform/core/files.h"

namespace {

class ZrzutyArkusza : public testing::Test {
 protected:
  void SetUp() override {
    // Skipping in SetUp skips the test body as well, so without the module even the tests that
    // read no sheet back are left out.
    if (!fixtures::pythonHasModule("xlrd")) GTEST_SKIP() << "python3-xlrd is not installed";
    katalog = folder.path() + "/";
    eksport = folder.subfolder("eksport") + "/";
    z.folder = eksport;
    z.okresRoboczy = core::Period::month(2009, 2);
    // A fixed moment makes file names and headings predictable. The single-digit minute shows that
    // the time is not padded: 9:05 becomes "9-5" in the name.
    z.chwila = core::DateTime(core::Date::fromYmd(2009, 3, 14), 9, 5);
    z.ustawMaksimum = [this](int n) { maksimum = n; };
    z.krok = [this] { ++kroki; };
  }

  fixtures::TempFolder folder;
  std::string katalog, eksport;
  ZrzutArkusza z;
  // Starting at -1 tells a maximum that was not reported from one reported as zero.
  int maksimum = -1, kroki = 0;
};

TEST_F(ZrzutyArkusza, DokumentyMiesiacaZeStawkamiOkresu) {
  db::Table konfig("bKonfig");
  konfig.setFolder(katalog);
  konfig.setTableName("KONFIG.dBF");
  utworzKonfig(konfig, true);
  konfig.setTableName("KONFIG.dBF");
  db::Table miesiac("bMiesiac");
  miesiac.setFolder(katalog);
  utworzBazeMiesiaca(miesiac, "LUT2009.dBF");
  miesiac.setTableName("LUT2009.dBF");
  {
    OtwartaTabela m(miesiac);
    for (int i = 1; i <= 2; ++i) {
      miesiac.append();
      // Polish letters, an ampersand and quotation marks must come back unchanged from the cell.
      miesiac.fieldByName("Kontrahent").setAsString(i == 1 ? "Żółw & \"Syn\"" : "Beta");
      miesiac.fieldByName("Nr_Faktury").setAsString("FV/" + std::to_string(i));
      miesiac.fieldByName("Ksiegowano").setAsDate(core::Date::fromYmd(2009, 2, i));
      // Raw currency values count ten-thousandths: 1234567 is 123.4567, and the second row's
      // 2469134 is 246.9134. All four decimal places have to reach the sheet.
      miesiac.fieldByName("Kwota_N22").setAsCurrency(core::Currency::fromRaw(1234567 * i));
      miesiac.fieldByName("Wydatki3").setAsCurrency(core::Currency::fromUnits(7));
      miesiac.fieldByName("Uwagi").setAsString("uwaga");
      miesiac.post();
    }
  }
  OtwartaTabela m(miesiac), k(konfig);
  const std::string plik = ZrzutExcelPodatkowaKsiega(miesiac, "LUT2009.dBF", konfig, z);
  // Seven characters of the given name are kept: "LUT2009" from "LUT2009.dBF" here, and "ZESTAWI"
  // from "ZESTAWIENIE" further down.
  EXPECT_EQ(plik, eksport + "LUT2009_14-03-2009_9-5.xls");
  // The maximum is the number of records, and the step callback runs once for each of them.
  EXPECT_EQ(maksimum, 2);
  EXPECT_EQ(kroki, 2);
  auto c = fixtures::komorkiArkusza(plik);
  EXPECT_EQ(c["1,1"], "Data: 14-03-2009");
  EXPECT_EQ(c["2,1"],
            "Dokumenty wprowadzone do \"Podatkowej księgi\" oraz \"Rejestrów Vat\" w miesiącu :  "
            "02/2009.");
  EXPECT_EQ(c["3,1"].size(), 254u * 3);  // em dashes, three bytes each in UTF-8
  // February 2009 lies before DataNowe_1 (2011): the old rate symbols.
  EXPECT_EQ(c["7,13"], "Kwota 22%");
  EXPECT_EQ(c["7,14"], "Vat 22%");
  EXPECT_EQ(c["6,31"], "Uwagi");
  EXPECT_EQ(c["9,1"], "Żółw & \"Syn\"");
  EXPECT_EQ(c["9,5"], "FV/1");
  EXPECT_EQ(c["9,8"], "01-02-2009");
  EXPECT_EQ(c["9,13"], "123.4567");
  EXPECT_EQ(c["10,13"], "246.9134");
  EXPECT_EQ(c["10,30"], "7.0");
  EXPECT_EQ(c["10,31"], "uwaga");
  // The two records take rows 9 and 10, so the closing rule falls in row 11 and the column legends
  // start in row 12. More records would push both down.
  EXPECT_EQ(c["11,1"].size(), 254u * 3);
  EXPECT_EQ(c["12,9"].substr(0, 12), "Kolumna KP: ");
  EXPECT_EQ(c["14,9"].substr(0, 12), "Kolumna AN: ");

  // A selection of the browse form, in a period of the new rates.
  z.okresRoboczy = core::Period::month(2011, z.okresRoboczy.month());
  // The name passed here, not the records, selects the heading for chosen documents.
  const std::string wybrane = ZrzutExcelPodatkowaKsiega(miesiac, "ZESTAWIENIE", konfig, z);
  EXPECT_EQ(wybrane, eksport + "ZESTAWI_14-03-2009_9-5.xls");
  c = fixtures::komorkiArkusza(wybrane);
  EXPECT_EQ(c["2,1"],
            "Wybrane do przeglądania dokumenty z \"Podatkowej księgi\" oraz \"Rejestrów Vat\".");
  EXPECT_EQ(c["7,13"], "Kwota 23%");
}

TEST_F(ZrzutyArkusza, UrlopyIKartyCzasuPracy) {
  db::Table biorca("bBiorca"), urlopy("bUrlopy"), karty("bCzasPracy");
  // The tuples carry pointers, so copying them in the loop still works on the three tables above.
  // The time-card file bears the year in its name while its description is looked up as plain
  // "CZAS".
  for (auto [t, nazwa, plik] : {std::tuple{&biorca, "LPBIORCA", "LPBIORCA.dBF"},
                                std::tuple{&urlopy, "LPURLOPY", "LPURLOPY.dBF"},
                                std::tuple{&karty, "CZAS", "CZAS2009.dBF"}}) {
    t->setFolder(katalog);
    t->setTableName(plik);
    utworzTabele(*t, opisTabeli(nazwa), false);
    t->setTableName(plik);
  }
  {
    OtwartaTabela b(biorca);
    for (int n : {1, 2}) {
      biorca.append();
      biorca.fieldByName("NrPracowni").setAsInteger(n);
      biorca.fieldByName("Nazwisko").setAsString(n == 1 ? "Kowalska" : "Nowak");
      biorca.fieldByName("PierwszeIm").setAsString(n == 1 ? "Anna" : "Jan");
      // Nowak is marked "N" and so is missing from the yearly time cards, yet still gets a row in
      // the leave sheet.
      biorca.fieldByName("Czas_Pracy").setAsString(n == 1 ? "T" : "N");
      biorca.post();
    }
    OtwartaTabela u(urlopy);
    // The leave sheet is made for 2009. Entries of earlier years are netted into the carried
    // balance, those of 2009 fill the months, and "+" grants leave while "-" uses it.
    struct {
      int nr;
      const char *kod, *co;
      core::Date od;
      double dni, godz;
    } wpisy[] = {
        {1, "1", "+", core::Date::fromYmd(2008, 1, 2), 26, 208},  // entitlement of last year
        {1, "1", "-", core::Date::fromYmd(2008, 6, 2), 20, 160},  // taken last year
        {1, "1", "+", core::Date::fromYmd(2009, 1, 2), 26, 208},  // this year's
        {1, "3", "-", core::Date::fromYmd(2009, 3, 9), 2.5, 20},  // 2,5 days count as 2
        {1, "2", "-", core::Date::fromYmd(2009, 3, 9), 5, 40},    // other code: never counts
        {1, "1", "-", core::Date::fromYmd(2010, 1, 4), 5, 40},    // next year: ignored
        {2, "1", "-", core::Date::fromYmd(2009, 3, 9), 1, 8},
    };
    for (const auto& w : wpisy) {
      urlopy.append();
      urlopy.fieldByName("NrPracowni").setAsInteger(w.nr);
      urlopy.fieldByName("KodUrlopu").setAsString(w.kod);
      urlopy.fieldByName("CoWpisano").setAsString(w.co);
      urlopy.fieldByName("DataOdDnia").setAsDate(w.od);
      urlopy.fieldByName("Lista006M8").setAsFloat(w.dni);
      urlopy.fieldByName("Lista006MG").setAsFloat(w.godz);
      urlopy.post();
    }
    OtwartaTabela k(karty);
    karty.append();
    karty.fieldByName("LpRok").setAsString("2009");
    karty.fieldByName("LpMiesiac").setAsString("02");
    karty.fieldByName("NrPracowni").setAsInteger(1);
    karty.fieldByName("Nazwisko").setAsString("Kowalska");
    karty.fieldByName("PierwszeIm").setAsString("Anna");
    // Plann_00 is the figure the yearly sheet shows as the month's plan, and Plann_02 is the plan
    // of day 2 in the monthly sheet.
    karty.fieldByName("Plann_00").setAsFloat(160);
    karty.fieldByName("Plann_02").setAsFloat(8);
    // Both absences have 8 hours, but the yearly sheet shows one kind as hours and the other as a
    // number of days.
    karty.fieldByName("NieSb_03").setAsString("Wch");
    karty.fieldByName("NieGd_03").setAsFloat(8);
    karty.fieldByName("NieSb_04").setAsString("Utr");
    karty.fieldByName("NieGd_04").setAsFloat(8);
    karty.post();
  }
  OtwartaTabela b(biorca), u(urlopy), k(karty);

  auto c = fixtures::komorkiArkusza(zrzutWykorzystaniaUrlopow(biorca, urlopy, z));
  EXPECT_EQ(c["2,2"],
            "Kartoteka wykorzystania przez pracowników urlopu wypocznkowego (dni, godziny) w  "
            "2009 roku.");
  // Each month takes two columns, days and then hours, beginning with January in column 7, so
  // March starts at 7 + 2 * 2 = 11.
  EXPECT_EQ(c["4,11"], "Marzec");
  EXPECT_EQ(c["7,1"], "1");
  EXPECT_EQ(c["7,2"], "Kowalska Anna");
  EXPECT_EQ(c["7,3"], "6.0");  // 26 - 20 carried over
  EXPECT_EQ(c["7,5"], "26.0");
  EXPECT_EQ(c["7,11"], "2.0");  // March
  // Only the days are cut to a whole number; the hours are taken as entered.
  EXPECT_EQ(c["7,12"], "20.0");
  // Days used in the whole year, here just the 2 of March.
  EXPECT_EQ(c["7,31"], "2.0");
  // Days left: 6 carried over + 26 granted - 2 used = 30.
  EXPECT_EQ(c["7,33"], "30.0");
  EXPECT_EQ(c["8,11"], "1.0");
  EXPECT_EQ(c["9,1"].size(), 250u);  // the closing rule

  c = fixtures::komorkiArkusza(zrzutKartCzasuPracyMiesiaca(karty, z));
  EXPECT_EQ(c["2,1"], "\"Indywidualna karta czasu pracy\" za miesiąc LUTY 2009.");
  EXPECT_EQ(c["4,3"].substr(0, 12), "Dzień  01  ");
  // Every day takes seven columns and day d starts at 7 * d - 4: day 1 at column 3, day 28 at 192.
  EXPECT_EQ(c["4," + std::to_string(7 * 28 - 4)].substr(0, 12), "Dzień  28  ");
  EXPECT_EQ(c.count("4," + std::to_string(7 * 29 - 4)), 0u);  // no 29 February in 2009
  EXPECT_EQ(c["7,2"], "Kowalska Anna");
  EXPECT_EQ(c["7,10"], "8.0");     // day 2 plan
  // Day 3 starts at column 17, and its symbol stands six columns further on.
  EXPECT_EQ(c["7,23"], "Wch");     // day 3 symbol
  // Absence is tested with count, because c[...] would give an empty text for a missing cell as
  // well as for an empty one.
  EXPECT_EQ(c.count("7,11"), 0u);  // zero hours stay empty

  c = fixtures::komorkiArkusza(zrzutKartCzasuPracyRoku(karty, biorca, z));
  EXPECT_EQ(c["2,1"], "\"Indywidualna karta czasu pracy\" za  2009 rok.");
  // February's block starts at column 13, so the plan, the leave hours and the day count checked
  // below lie 0, 5 and 7 columns into it.
  EXPECT_EQ(c["4,13"], "LUTY 2009");
  EXPECT_EQ(c["9,1"], "1.0");
  EXPECT_EQ(c["9,13"], "160.0");  // February plan
  EXPECT_EQ(c["9,18"], "8.0");    // urlopy: the day's hours
  EXPECT_EQ(c["9,20"], "1.0");    // wyn.ch: one day, no hours
  EXPECT_EQ(c.count("9,17"), 0u);
  EXPECT_EQ(c.count("10,1"), 0u);  // Nowak keeps no time cards
}

// The folder of the sheets is one a company's table names: a sheet's name that is a link to
// another firm's table, or a second link of it, is refused, and that table stays as it was.
TEST_F(ZrzutyArkusza, ArkuszNieJestZapisywanyPrzezDowiazanie) {
  // The first pass uses a symbolic link and the second a hard link, which cannot be told from the
  // file's original name and shows only in its link count.
  for (const bool twardy : {false, true}) {
    SCOPED_TRACE(twardy ? "a second link" : "a link");
    const std::string obcy = katalog + "KONFIG.DBF";
    core::writeFile(obcy, "tabela innej firmy");
    const std::string plik = katalog + "lista.xls";
    if (twardy)
      std::filesystem::create_hard_link(obcy, plik);
    else
      std::filesystem::create_symlink(obcy, plik);
    EXPECT_THROW(zapiszArkusz(plik, [](std::ostream& f) { xlsTekst(f, 1, 1, "wiersz"); }),
                 core::FileError);
    // An exception alone is not enough: the other table must not have been emptied or overwritten
    // before the refusal.
    EXPECT_EQ(core::readFile(obcy), "tabela innej firmy");
    // Removes the link but not the file it leads to, which frees the name for the second pass.
    std::filesystem::remove(plik);
  }
}

TEST_F(ZrzutyArkusza, BladZapisuWTrakcieJestZglaszany) {
  // Writing stops part-way on a full device: the failure reaches the caller.
  EXPECT_THROW(zapiszArkusz("/dev/full",
                            [](std::ostream& f) {
                              // On Linux /dev/full can be opened but refuses every write for lack
                              // of space. Thousands of cells exceed a usual stream buffer, so the
                              // failure arises while the callback is still writing.
                              for (int i = 1; i <= 5000; ++i) xlsTekst(f, i, 1, "wiersz");
                            }),
               core::FileError);
  // Here the folder "brak" does not exist, so the file cannot be created at all, and that must be
  // reported even though the callback writes nothing.
  EXPECT_THROW(zapiszArkusz(katalog + "brak/plik.xls", [](std::ostream&) {}), core::FileError);
}

}  // namespace
