// Posting the month's payroll and contract bills into the tax ledger: which rows make which
// entries, the numbering after the last "K" row, the year row and System_Nr, once per number,
// all or nothing on a failure, and the totals that cannot be dated.
#include <gtest/gtest.h>

#include <functional>

#include <fstream>

#include "data/GBazy.h"
#include "data/katalog.h"
#include "data/tworzenie_place.h"
#include "fixtures/temp_folder.h"
#include "payroll/firma_plac.h"
#include "payroll_reports/dekrety_plac.h"
#include "payroll_reports/polecenie_dekretow_plac.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/forms/gtest_driver.h"
#include "tabele_plac.h"

namespace {

using core::Currency;
using Pola = std::vector<std::pair<const char*, std::string>>;

// The texts here use both decimal signs, "292,80" style in the rows and "554.40" in some
// expectations.
Currency zl(const char* t) {
  return Currency::parse(t);
}

// One ledger row as text. Amounts are compared in the form asString() gives, without trailing
// zeros: 554,40 reads "554,4" and 101,50 reads "101,5". Keep the member order, since rows are
// built by position.
struct Wpis {
  std::string numer, opis, data, wydatki2, wydatki3;
  bool operator==(const Wpis&) const = default;
};

// Lets gtest print a readable row when a comparison of entries fails.
std::ostream& operator<<(std::ostream& o, const Wpis& w) {
  return o << w.numer << " | " << w.opis << " | " << w.data << " | " << w.wydatki2 << " | "
           << w.wydatki3;
}

// A company working in the given month, with a driver that answers message boxes so that posting
// can run unattended: the "Czy " question gets yes, other messages get OK. Tests that need a
// refusal set up their own driver.
struct Firma {
  place_test::FirmaPlac firma;
  ui::GTestDriver driver;
  explicit Firma(const char* rok, const char* miesiac) : firma(rok, miesiac) {
    driver.onMessage("Czy ", ui::mrYes);
    driver.onMessage("", ui::mrOk);
  }

  void tabela(const std::string& plik, const std::vector<Pola>& wiersze, bool umowy = false) {
    raporty_plac::utworzTabelePlac(firma.program, plik, wiersze, umowy);
  }

  // Rows of the working month already in the ledger.
  void wiersze(const std::vector<std::pair<const char*, int>>& w) {
    // Opened and closed here, so the posting that follows finds the table closed, as it does in
    // the tests without earlier rows.
    db::Table& m = BazyKsiega->bMiesiac;
    m.open();
    for (const auto& [kp, kpr] : w) {
      m.append();
      m.fieldByName("REJESTR_KP").setAsString(kp);
      m.fieldByName("SYSTEM_KPR").setAsInteger(kpr);
      m.fieldByName("NR_FAKTURY").setAsString("FV/1");
      m.post();
    }
    m.close();
  }

  // A snapshot of what posting may change: the month's rows, the number counter in the
  // configuration and the two totals in the year row. The defaulted comparison covers all members,
  // so one EXPECT_EQ of two snapshots proves that nothing moved.
  struct Stan {
    std::vector<Wpis> wpisy;  // rows after the fixture's own
    std::vector<int> kpr, systemNr;
    // The next free System_Nr: new entries take this value and the ones after it, and the counter
    // then moves on by the number of entries.
    long long konfigNr = 0;
    Currency wydatki2, wydatki3;
    std::vector<std::string> kontrahenci;
    bool operator==(const Stan&) const = default;
  };
  // `pomin` leaves out that many rows from the start of the month, while the counter and totals
  // are read in full. Two snapshots compare equal only when taken with the same `pomin`, unless
  // the month has no rows.
  Stan stan(int pomin = 0) {
    Stan s;
    db::Table& m = BazyKsiega->bMiesiac;
    db::Table& r = BazyKsiega->bRok;
    db::Table& k = BazyKsiega->bKonfig;
    for (db::Table* x : {&m, &r, &k}) x->open();
    int i = 0;
    for (m.first(); !m.eof(); m.next(), ++i) {
      if (i < pomin) continue;
      // dBase text fields are padded with blanks to their width, so the padding is cut before
      // comparing.
      auto f = [&m](const char* p) { return core::trimRight(m.fieldByName(p).asString()); };
      s.wpisy.push_back(
          {f("NR_FAKTURY"), f("ZDARZENIE"), f("KSIEGOWANO"), f("WYDATKI2"), f("WYDATKI3")});
      s.kpr.push_back(static_cast<int>(m.fieldByName("SYSTEM_KPR").asInteger()));
      s.systemNr.push_back(static_cast<int>(m.fieldByName("SYSTEM_NR").asInteger()));
      // The separator stays even when both parts are empty, so an entry without a contractor reads
      // "|".
      s.kontrahenci.push_back(f("KONTRAHENT") + "|" + f("ADRES"));
    }
    k.first();
    s.konfigNr = k.fieldByName("SYSTEM_NR").asInteger();
    r.first();
    // The year table is read as one row per month in calendar order: March moves 2 rows on from
    // the first.
    r.moveBy(MKsiega().okresRoboczy.month() - 1);
    s.wydatki2 = r.fieldByName("WYDATKI2").asCurrency();
    s.wydatki3 = r.fieldByName("WYDATKI3").asCurrency();
    // Closed again so that a snapshot can be taken between two postings without leaving tables
    // open.
    for (db::Table* x : {&m, &r, &k}) x->close();
    return s;
  }
};

// The first year and month say what the wages are for, the second pair when they are paid; the
// cases turn on the difference. The amounts differ per row, so they are appended to the common
// fields.
Pola lista(const char* rok, const char* mc, const char* rkWyp, const char* mcWyp,
           const char* wyplata, Pola kwoty) {
  Pola p = {{"LpTypListy", "LP"}, {"LpRok", rok},       {"LpMiesiac", mc},
            {"LpRkWypla", rkWyp}, {"LpMcWypla", mcWyp}, {"DataWypla", wyplata}};
  p.insert(p.end(), kwoty.begin(), kwoty.end());
  return p;
}

TEST(DekretyPlac, WpisyListZMiesiecyIWierszy) {
  struct Przypadek {
    const char* opis;
    const char *rok, *miesiac;
    std::vector<std::pair<std::string, std::vector<Pola>>> tabele;
    std::vector<Wpis> oczekiwane;
  };
  // March 2007: the February list paid in March gives 1000 + 20 = 1020, dated by its payout; the
  // January list paid in February gives contributions 100 + 1,5 = 101,5, dated at month end; the
  // March list paid in April stays out. January 2009: wages 500 + 2000 + 10 = 2510, without the 7
  // of the 2008 row, and contributions 40 + 200 = 240, both dated at month end.
  const Przypadek przypadki[] = {
      {"marzec 2007: A wypłacone w marcu, B wypłacone w lutym",
       "2007",
       "03",
       {{"LpMc2007.dbf",
         {lista("2007", "02", "2007", "03", "05-03-2007",
                {{"Lista012M4", "1000"}, {"Rozne001M4", "20"}}),
          lista("2007", "01", "2007", "02", "10-02-2007",
                {{"PlatEmeryt", "100"}, {"PlatFunGSP", "1,5"}}),
          lista("2007", "03", "2007", "04", "05-04-2007", {{"Lista012M4", "999"}})}}},
       {{"NARZUTY 01/2007", "Narzuty do listy płac 01/2007", "31-03-2007", "0", "101,5"},
        {"LP 02/2007", "Lista płac za 02/2007", "05-03-2007", "1020", "0"}}},
      {"styczeń 2009: A i B z poprzedniego roku, C bieżącego; dodatek T tylko w roku bieżącym",
       "2009",
       "01",
       {{"LpMc2008.dbf",
         {lista("2008", "12", "2009", "01", "08-01-2009",
                {{"Lista012M4", "500"}, {"Potro001M4", "7"}}),
          lista("2008", "11", "2008", "12", "05-12-2008", {{"PlatEmeryt", "40"}})}},
        {"LpMc2009.dbf",
         {lista("2009", "01", "2009", "02", "05-02-2009",
                {{"Lista012M4", "2000"}, {"Potro001M4", "10"}, {"PlatEmeryt", "200"}})}}},
       {{"NARZUTY 01/2009", "Narzuty do listy płac 01/2009", "31-01-2009", "0", "240"},
        {"LP 01/2009", "Lista płac za 01/2009", "31-01-2009", "2510", "0"}}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    // A new company for each case, so entries and numbers of one do not reach the next.
    Firma f(p.rok, p.miesiac);
    // Switches on the payer setting behind the Potro001M4 amounts. Only the second case has such
    // amounts, and there the 10 of 2009 is counted but the 7 of 2008 is not.
    f.firma.zmien("LPDAWCA.dBF",
                  [](db::Table& t) { t.fieldByName("Potro001M6").setAsString("T"); });
    for (const auto& [plik, wiersze] : p.tabele) f.tabela(plik, wiersze);
    const WynikDekretow w = wpiszDekretyDoKsiegi("LISTA");
    EXPECT_EQ(w.zaksiegowane, static_cast<int>(p.oczekiwane.size()));
    // The order counts as well: the contributions entry comes before the wages entry.
    EXPECT_EQ(f.stan().wpisy, p.oczekiwane);
  }
}

TEST(DekretyPlac, Marzec2010NumeryRokSystemNrIPonownyPrzebieg) {
  Firma f("2010", "03");
  // The contributions are 292,80 + 135 + 50,10 + 73,50 + 3 = 554,40. PracZdrZus is set to 999 so
  // that counting it by mistake would show at once. The list is paid in April but posted in March.
  f.tabela("LpMc2010.dbf", {lista("2010", "03", "2010", "04", "10-04-2010",
                                  {{"Lista012M4", "3000"},
                                   {"PlatEmeryt", "292,80"},
                                   {"PlatRentow", "135"},
                                   {"PlatWypadk", "50,10"},
                                   {"PlatFunPra", "73,50"},
                                   {"PlatFunGSP", "3"},
                                   {"PracZdrZus", "999"}})});
  // The last "K" row decides the number, not the highest.
  f.wiersze({{"K", 9}, {"K", 4}, {"_", 0}});
  const Firma::Stan przed = f.stan();
  const WynikDekretow w = wpiszDekretyDoKsiegi("LISTA");
  EXPECT_EQ(w.zaksiegowane, 2);
  // Skips the three rows put in by wiersze, leaving only the new entries.
  const Firma::Stan po = f.stan(3);
  EXPECT_EQ(po.wpisy,
            (std::vector<Wpis>{
                {"NARZUTY 03/2010", "Narzuty do listy płac 03/2010", "31-03-2010", "0", "554,4"},
                {"LP 03/2010", "Lista płac za 03/2010", "31-03-2010", "3000", "0"}}));
  // The last "K" row holds 4, so the entries get 5 and 6; going by the highest, 9, would give 10
  // and 11. The "_" row after it takes no part.
  EXPECT_EQ(po.kpr, (std::vector<int>{5, 6}));
  // System_Nr runs on its own counter from the configuration, independent of the "K" numbers: the
  // first entry takes the stored value, the second one more.
  EXPECT_EQ(po.systemNr, (std::vector<int>{static_cast<int>(przed.konfigNr),
                                           static_cast<int>(przed.konfigNr) + 1}));
  EXPECT_EQ(po.konfigNr, przed.konfigNr + 2);
  // The year row grows by the posted sums, wages in WYDATKI2 and contributions in WYDATKI3,
  // matching the columns of the entries.
  EXPECT_EQ(po.wydatki2, przed.wydatki2 + zl("3000"));
  EXPECT_EQ(po.wydatki3, przed.wydatki3 + zl("554.40"));
  EXPECT_NE(f.driver.messageTexts().back().find("zostało zakończone!"), std::string::npos);

  // A second run finds both numbers and adds nothing.
  const WynikDekretow drugi = wpiszDekretyDoKsiegi("LISTA");
  // An entry is recognised by its number in NR_FAKTURY, so the repeat counts both as already
  // there, and the full comparison below shows that counter and totals stayed put too.
  EXPECT_EQ(drugi.zaksiegowane, 0);
  EXPECT_EQ(drugi.juzBylo, 2);
  EXPECT_EQ(f.stan(3), po);
}

TEST(DekretyPlac, AwariaPoWierszuMiesiacaZostawiaTrzyTabele) {
  Firma f("2010", "03");
  f.tabela("LpMc2010.dbf", {lista("2010", "03", "2010", "04", "10-04-2010",
                                  {{"Lista012M4", "3000"}, {"PlatEmeryt", "100"}})});
  const Firma::Stan przed = f.stan();
  // The failure is raised from the year table's beforePost, after the month rows as the test's
  // name says, so success here depends on those rows being taken back.
  BazyKsiega->bRok.beforePost = [](db::DataSet&) {
    throw db::Error("ROK2010.dBF", "awaria", db::ErrorKind::Write);
  };
  // Drops earlier messages, so the indexes below count from this run: 0 is the question, 1 the
  // error.
  f.driver.clearRecords();
  const WynikDekretow w = wpiszDekretyDoKsiegi("LISTA");
  // The table is shared through BazyKsiega, so the hook has to be removed before the repeat at the
  // end, which would otherwise fail as well.
  BazyKsiega->bRok.beforePost = nullptr;
  EXPECT_EQ(w.zaksiegowane, 0);
  // All or nothing: rows, counter and year totals equal the snapshot from before the run.
  EXPECT_EQ(f.stan(), przed);
  const auto teksty = f.driver.messageTexts();
  // ASSERT, not EXPECT, because teksty[1] is read next and must exist.
  ASSERT_EQ(teksty.size(), 2u);
  // The message names the month table, although the exception came from the year table.
  EXPECT_EQ(teksty[1],
            "Błąd otwarcia:  " + BazyKsiega->bMiesiac.tableName() + "  Powtórz za chwilę  ...");
  // Afterwards both entries go in with the numbers the failed run did not keep.
  EXPECT_EQ(wpiszDekretyDoKsiegi("LISTA").zaksiegowane, 2);
  // Two entries move the counter by two, so the failed run used up no numbers.
  EXPECT_EQ(f.stan().konfigNr, przed.konfigNr + 2);
}

TEST(DekretyPlac, BrakDatyWyplatyIUszkodzonaTabela) {
  Firma f("2007", "03");
  // Wages counted, the last counted row without a payout date: no entry, named with its amount.
  f.tabela("LpMc2007.dbf",
           {lista("2007", "02", "2007", "03", "05-03-2007", {{"Lista012M4", "1000"}}),
            lista("2007", "02", "2007", "03", "", {{"Lista012M4", "250"}})});
  // Taken before both failing runs and compared after each, so the second one is also measured
  // against the untouched ledger.
  const Firma::Stan przed = f.stan();
  f.driver.clearRecords();
  const WynikDekretow w = wpiszDekretyDoKsiegi("LISTA");
  EXPECT_EQ(w.zaksiegowane, 0);
  EXPECT_EQ(f.stan(), przed);
  ASSERT_EQ(w.komunikaty.size(), 1u);
  // The amount is the whole entry, 1000 + 250 = 1 250,00, not just the undated row: one missing
  // payout date holds back the entire entry, since its date would come from that last row.
  EXPECT_EQ(w.komunikaty[0],
            "Dekret \"LP 02/2007\" na kwotę 1 250,00 zł nie został wpisany do \"Księgi "
            "przychodów\": ostatni wiersz wliczony do niego nie ma daty wypłaty!");
  // A run that left an entry out must not tell the user that posting was completed.
  for (const std::string& t : f.driver.messageTexts())
    EXPECT_EQ(t.find("zostało zakończone"), std::string::npos) << t;

  // A table that is no table: named as damaged, and no entry from a partial scan.
  const std::string plik = f.firma.program + "LpMc2006.dbf";
  { std::ofstream(plik) << "to nie jest tabela"; }
  // This table alone would give a valid entry of 1000. Posting March 2007 also reads the previous
  // year's table, and damage there stops the whole run.
  f.tabela("LpMc2007.dbf",
           {lista("2007", "02", "2007", "03", "05-03-2007", {{"Lista012M4", "1000"}})});
  const WynikDekretow z = wpiszDekretyDoKsiegi("LISTA");
  EXPECT_EQ(z.zaksiegowane, 0);
  ASSERT_EQ(z.komunikaty.size(), 1u);
  EXPECT_EQ(z.komunikaty[0],
            "Plik  LpMc2006.dbf  jest uszkodzony i nie może być odczytany.\nOdtwórz go z kopii "
            "bezpieczeństwa.");
  // The good 2007 row was not posted either; a partial total would have looked like a correct one.
  EXPECT_EQ(f.stan(), przed);
}

TEST(DekretyPlac, RachunkiUmowZKontrahentemINumerami) {
  Firma f("2010", "03");
  // Builds a bill for February 2010 or another given year, always with payout year 2010 and bill
  // date 01-03-2010; the payout month is what sorts bills into or out of March.
  auto rachunek = [](const char* rok, const char* nr, const char* opis, const char* typ,
                     const char* reczny, const char* mcWyp, const char* wyplata, Pola kwoty) {
    Pola p = {{"LpRok", rok},
              {"LpMiesiac", "02"},
              {"UmNrUmowy", nr},
              {"UmNrUmOpis", opis},
              {"LpTypListy", typ},
              {"LpNrReczny", reczny},
              {"LpRkWypla", "2010"},
              {"LpMcWypla", mcWyp},
              {"DataWypla", wyplata},
              {"DataRachun", "01-03-2010"},
              {"NazwiskoIm", "Jan Nowak"},
              {"AdresMiesz", "Opole"}};
    p.insert(p.end(), kwoty.begin(), kwoty.end());
    return p;
  };
  // A bill kept in the 2009 table but paid in March 2010, which makes the run read the previous
  // year's file as well.
  f.tabela(
      "UmMc2009.dbf",
      {rachunek("2009", "7", "/2009", "UZ", "12", "03", "15-03-2010", {{"Lista012M4", "800"}})},
      true);
  f.tabela("UmMc2010.dbf",
           {rachunek("2010", "123", "/2010/ZLECENIE", "UD", "45", "03", "16-03-2010",
                     {{"Lista012M4", "400"}, {"Rozne001M4", "5"}}),
            rachunek("2010", "8", "/2010", "UZ", "1", "02", "20-02-2010", {{"PlatEmeryt", "30"}})},
           true);
  const Firma::Stan przed = f.stan();
  // Two bills paid in March make one entry each; the contributions make one more. The bill paid in
  // February gives only its contribution.
  EXPECT_EQ(wpiszDekretyDoKsiegi("UMOWA").zaksiegowane, 3);
  const Firma::Stan po = f.stan();
  // The number joins contract number, its suffix, type and manual number: 7 + /2009 + / + UZ + 12.
  // The second would be 123/2010/ZLECENIE/UD45, 22 characters, and loses its last two. Its amount
  // is 400 + 5 = 405. The contributions entry comes last here, dated at month end.
  EXPECT_EQ(po.wpisy,
            (std::vector<Wpis>{
                {"7/2009/UZ12", "Rachunek z dn.01-03-2010", "15-03-2010", "800", "0"},
                {"123/2010/ZLECENIE/UD", "Rachunek z dn.01-03-2010", "16-03-2010", "405", "0"},
                {"UMOWY 02/2010", "Narzuty do rachunków 02/2010", "31-03-2010", "0", "30"}}));
  // Each bill carries its person and address; the contributions entry is a sum over bills and has
  // no contractor.
  EXPECT_EQ(po.kontrahenci, (std::vector<std::string>{"Jan Nowak|Opole", "Jan Nowak|Opole", "|"}));
  EXPECT_EQ(po.konfigNr, przed.konfigNr + 3);
  // The number cut to 20 characters is found again.
  EXPECT_EQ(wpiszDekretyDoKsiegi("UMOWA").juzBylo, 3);
  // The lookup must cut the number in the same way as the write, or the shortened entry would be
  // posted a second time.
  EXPECT_EQ(f.stan(), po);
}

// The question names what the command posts (the lists, or the contracts' bills), and the
// closing message breaks its line with a newline, not a carriage return.
TEST(DekretyPlac, PytanieIKomunikatMowiaOTymCoWpisuja) {
  // One case per kind of posting: `dane` fills the tables that kind reads, and the two texts are
  // expected word for word.
  struct Przypadek {
    const char* rodzaj;
    std::function<void(Firma&)> dane;
    const char* pytanie;
    const char* koniec;
  };
  const Przypadek przypadki[] = {
      {"LISTA",
       [](Firma& f) {
         // The April payout does not matter here: for 2010 the March list is posted in March, as
         // in the numbering test above.
         f.tabela("LpMc2010.dbf",
                  {lista("2010", "03", "2010", "04", "10-04-2010", {{"Lista012M4", "3000"}})});
       },
       "Czy wpisać informacje z listy płac  za  MARZEC 2010  do \"Księgi przychodów\" ?",
       "Wprowadzenie dekretów do \"Księgi przychodów\" zostało zakończone!\nSprawdź ich "
       "poprawność z podstawową i dodatkowymi listami płac ..."},
      {"UMOWA",
       [](Firma& f) {
         // For the bills it is the payout month 03 that brings this February bill into March.
         f.tabela("UmMc2010.dbf",
                  {{{"LpRok", "2010"},
                    {"LpMiesiac", "02"},
                    {"UmNrUmowy", "123"},
                    {"UmNrUmOpis", "/2010/ZLECENIE"},
                    {"LpTypListy", "UD"},
                    {"LpNrReczny", "45"},
                    {"LpRkWypla", "2010"},
                    {"LpMcWypla", "03"},
                    {"DataWypla", "16-03-2010"},
                    {"DataRachun", "01-03-2010"},
                    {"NazwiskoIm", "Jan Nowak"},
                    {"AdresMiesz", "Opole"},
                    {"Lista012M4", "400"}}},
                  true);
       },
       "Czy wpisać informacje z rachunków do umów zlecenia, o dzieło, ...  za  MARZEC 2010  do "
       "\"Księgi przychodów\" ?",
       "Wprowadzenie dekretów do \"Księgi przychodów\" zostało zakończone!\nSprawdź ich "
       "poprawność z zestawieniem rachunków do umów zlecenia, o dzieło ..."},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.rodzaj);
    Firma f("2010", "03");
    p.dane(f);
    // Cleared after the data is prepared, so exactly two messages are expected: the question and
    // the closing one.
    f.driver.clearRecords();
    // At least one entry must go in, otherwise the closing text would not be tested for a
    // successful posting.
    EXPECT_GT(wpiszDekretyDoKsiegi(p.rodzaj).zaksiegowane, 0);
    const std::vector<std::string> teksty = f.driver.messageTexts();
    ASSERT_EQ(teksty.size(), 2u);
    EXPECT_EQ(teksty[0], p.pytanie);
    EXPECT_EQ(teksty[1], p.koniec);
  }
}

TEST(DekretyPlac, OdpowiedzNieNicNiePisze) {
  // The Firma helper answers yes to "Czy ", so this test sets up the company and driver itself. No
  // payroll table is made, as a refusal ends the run before any is needed.
  place_test::FirmaPlac firma("2010", "03");
  ui::GTestDriver driver;
  driver.onMessage("Czy ", ui::mrNo);
  const WynikDekretow w = wpiszDekretyDoKsiegi("LISTA");
  // False after a refusal even though the question was shown; it does not tell whether the box
  // appeared.
  EXPECT_FALSE(w.zapytano);
  // Just the question: no closing message and no error follows a refusal.
  EXPECT_EQ(driver.messageTexts().size(), 1u);
}

}  // namespace

namespace dekrety_z_tabel {

// A table of the company folder made with its starting rows from the catalogue, left closed.
void utworz(db::Table& t, const std::string& folder, const char* nazwa, int miesiac = 1) {
  // The folder is set before the table is created in it. The year is fixed at 2015; `miesiac` is
  // passed for the month ledger, while KONFIG and ROK are made with the default.
  t.setFolder(folder);
  const OpisTabeli& opis = opisTabeli(nazwa);
  utworzTabele(t, opis, plikTabeli(opis, "2015", miesiac), true);
}

// May 2015 posted from tables the test makes in a company folder, without the data modules: the
// basic list of May (4 000,00 gross and a bonus of 250,00) and an additional list (1 000,00) give
// the wages 5 250,00 and the payer's contributions 390,40 + 260,00 + 72,00 + 98,00 + 4,00 and
// 97,60 + 65,00 + 18,00 + 24,50 + 1,00 = 1 030,50, both on the month's last day; the April list
// stays out. The year row of May carries both sums; a second run posts nothing.
TEST(DekretyPlac, KsiegujeMiesiacZTabelFolderuBezModulowDanych) {
  fixtures::TempFolder katalog{"dekrety_z_tabel"};
  // The trailing slash is needed where a file name is joined straight onto the folder.
  const std::string f = katalog.path() + "/";
  const Pola wyplata = {{"LpRok", "2015"}, {"LpRkWypla", "2015"}, {"DataWypla", "08-05-2015"}};
  // Uses one month for both the list and its payout, so the April row differs from the May ones in
  // those two fields. It keeps the shared DataWypla of 08-05-2015, which shows that the date alone
  // does not pull a row into May.
  auto wiersz = [&](const char* typ, const char* mc, Pola kwoty) {
    Pola p = wyplata;
    p.push_back({"LpTypListy", typ});
    p.push_back({"LpMiesiac", mc});
    p.push_back({"LpMcWypla", mc});
    p.insert(p.end(), kwoty.begin(), kwoty.end());
    return p;
  };
  // Both list types count towards the same two entries: 4000 + 250 from L1 and 1000 from L2 give
  // 5250. Were the April row included, wages would be 8250 and contributions 1323,30.
  raporty_plac::utworzTabelePlac(
      f, "LpMc2015.dbf",
      {wiersz("L1", "05",
              {{"Lista012M4", "4000"},
               {"Rozne001M4", "250"},
               {"PlatEmeryt", "390,40"},
               {"PlatRentow", "260"},
               {"PlatWypadk", "72"},
               {"PlatFunPra", "98"},
               {"PlatFunGSP", "4"}}),
       wiersz("L2", "05",
              {{"Lista012M4", "1000"},
               {"PlatEmeryt", "97,60"},
               {"PlatRentow", "65"},
               {"PlatWypadk", "18"},
               {"PlatFunPra", "24,50"},
               {"PlatFunGSP", "1"}}),
       wiersz("L1", "04", {{"Lista012M4", "3000"}, {"PlatEmeryt", "292,80"}})},
      false);
  // The payer table is made in the folder but is not among the tables handed over below.
  db::Table dawca;
  dawca.setFolder(f);
  utworzDawce(dawca, true);
  db::Table konfig, rok, miesiac, rozrachunki, kasa, kontrahent;
  utworz(konfig, f, "KONFIG");
  utworz(rok, f, "ROK");
  utworz(miesiac, f, "MIESIAC", 5);
  // These three get a folder but no file is created for them, so posting lists has to work without
  // their files.
  for (db::Table* t : {&rozrachunki, &kasa, &kontrahent}) t->setFolder(f);
  const TabeleDowodu tabele{konfig, rok, miesiac, rozrachunki, kasa, kontrahent};

  const core::Period maj = core::Period::month(2015, 5);
  // Tables and month are passed in directly, with no message driver set up: this call must neither
  // ask nor show anything, and reports through its result instead.
  const WynikDekretow w = zaksiegujDekretyPlac("LISTA", tabele, maj);
  EXPECT_TRUE(w.udane);
  EXPECT_TRUE(w.komunikaty.empty());
  EXPECT_EQ(w.zaksiegowane, 2);
  // The posting closes the month table after itself; the test opens it again to read the rows.
  EXPECT_FALSE(miesiac.active());

  std::vector<Wpis> wpisy;
  miesiac.open();
  for (miesiac.first(); !miesiac.eof(); miesiac.next()) {
    auto p = [&](const char* n) { return core::trimRight(miesiac.fieldByName(n).asString()); };
    wpisy.push_back(
        {p("NR_FAKTURY"), p("ZDARZENIE"), p("KSIEGOWANO"), p("WYDATKI2"), p("WYDATKI3")});
  }
  miesiac.close();
  // The same order as through the command: contributions first, then wages.
  const std::vector<Wpis> oczekiwane = {
      {"NARZUTY 05/2015", "Narzuty do listy płac 05/2015", "31-05-2015", "0", "1030,5"},
      {"LP 05/2015", "Lista płac za 05/2015", "31-05-2015", "5250", "0"}};
  EXPECT_EQ(wpisy, oczekiwane);
  rok.open();
  rok.first();
  // Four rows on from January is May.
  rok.moveBy(4);
  EXPECT_EQ(rok.fieldByName("WYDATKI2").asCurrency(), zl("5250"));
  EXPECT_EQ(rok.fieldByName("WYDATKI3").asCurrency(), zl("1030.50"));
  rok.close();

  // The same table objects are used again, so this also shows that the first run left them fit for
  // another.
  const WynikDekretow drugi = zaksiegujDekretyPlac("LISTA", tabele, maj);
  EXPECT_EQ(drugi.zaksiegowane, 0);
  EXPECT_EQ(drugi.juzBylo, 2);
}

}  // namespace dekrety_z_tabel
