// The ledger printout command (month or quarter by the owner's settlement, both layouts), the
// analysis statement, and the browse's printouts by family, over a small company whose
// printouts go to a recording preview.
#include <gtest/gtest.h>

#include "data/GBazy.h"
#include "firma_raportow.h"
#include "ledger_reports/ewidencja.h"
#include "ledger_reports/polecenia_rejestrow.h"

namespace polecenia_rejestrow_test {

namespace {

using P = raporty::Wiersz;

// A company of May 2012 whose printouts are recorded instead of previewed.
struct Firma : raporty::Firma {
  // Yes is scripted in advance for the print question, so a command that asks it runs through
  // without a user. A test that wants No has to bring a driver of its own.
  Firma() : raporty::Firma("2012", 5) { driver.onMessage("Czy wydrukować", ui::mrYes); }
  // Sets CZYLINIOWY in the taxpayer record, appending one to an empty table and editing the
  // current one otherwise. Repeated calls therefore replace the value instead of piling up
  // records.
  void podatnik(const std::string& czyLiniowy) {
    db::Table& t = BazyKsiega->bPodatnik;
    t.open();
    if (t.isEmpty())
      t.append();
    else
      t.edit();
    t.fieldByName("CZYLINIOWY").setAsString(czyLiniowy);
    t.post();
    // Left closed, so the code under test gets the table in the same state as before the first
    // call.
    t.close();
  }
  // The first-column texts of a printout's detail rows, in page order.
  static std::string lp(const rep::Document& d) {
    // Padding in front of a number is cut and the numbers are joined with single blanks. A D_1
    // cell must hold at least one non-blank character, since substr throws when the search finds
    // none.
    std::string s;
    for (const rep::Page& p : d.pages)
      for (const rep::PageItem* i : p.itemsNamed("D_1"))
        s += (s.empty() ? "" : " ") + i->text.substr(i->text.find_first_not_of(' '));
    return s;
  }
};

// The income is fixed at 10, so a printed total also tells how many postings were counted.
P ksiega(const char* kpr, const char* kp, const char* nr) {
  return {{"SYSTEM_KPR", kpr}, {"REJESTR_KP", kp}, {"NR_FAKTURY", nr}, {"PRZYCHOD1", "10"}};
}

TEST(PolecenieKsiegi, OkresPodatnikaIZapytanie) {
  Firma f;
  // With no taxpayer record the answer is an empty string, unlike a record whose field is empty,
  // which gives "O" below.
  EXPECT_EQ(okresRozliczeniaPodatnika(BazyKsiega->bPodatnik), "");
  const std::pair<const char*, const char*> przypadki[] = {{"K", "K"}, {"L", "L"}, {"", "O"}};
  for (const auto& [zapisany, okres] : przypadki) {
    f.podatnik(zapisany);
    EXPECT_EQ(okresRozliczeniaPodatnika(BazyKsiega->bPodatnik), okres) << zapisany;
  }
  // The apostrophe in the folder has to come out doubled, or it would end the quoted file name
  // inside the SQL.
  const ZapytanieKsiegi m = zapytanieKsiegi("/firma/O'Brien/", core::Period::month(2012, 3), false);
  EXPECT_EQ(m.sql, (std::vector<std::string>{"Select * from '/firma/O''Brien/MAR2012.dBF'",
                                             "where (Rejestr_KP=\"K\") or (Rejestr_KP=\"N\")",
                                             "ORDER BY SYSTEM_KPR"}));
  EXPECT_EQ(m.tytul, "Podatkowa księga przychodów i rozchodów  za MARZEC 2012");
  // May lies in the second quarter, so the April, May and June files are joined. Nine lines fit
  // three pairs of select and where, two UNION ALL and one closing ORDER BY.
  const ZapytanieKsiegi k = zapytanieKsiegi("/f/", core::Period::month(2012, 5), true);
  ASSERT_EQ(k.sql.size(), 9u);
  EXPECT_EQ(k.sql[0], "Select * from '/f/KWI2012.dBF'");
  EXPECT_EQ(k.sql[2], " UNION ALL ");
  EXPECT_EQ(k.sql[6], "Select * from '/f/CZE2012.dBF'");
  EXPECT_EQ(k.tytul, "Podatkowa księga przychodów i rozchodów  za  2  kwartał.");
}

TEST(PolecenieKsiegi, KwartalUporzadkowanyWgNumeruWObuUkladach) {
  Firma f;
  // Numbers are entered out of order, and the "_" posting must drop out because the query takes
  // just registers K and N. A correct quarter reads 1 2 3 4 5, without the 0.
  f.miesiac(4, {ksiega("2", "K", "K2"), ksiega("0", "_", "rejestr"), ksiega("1", "K", "K1")});
  f.miesiac(5, {ksiega("4", "N", "N4"), ksiega("3", "K", "K3")});
  f.miesiac(6, {ksiega("5", "K", "K5")});
  struct Przypadek {
    const char *czyLiniowy, *uklad;
    std::size_t wydrukow;
    const char *numery, *tytul;
  } przypadki[] = {
      {"K", "N", 2, "1 2 3 4 5", "Podatkowa księga przychodów i rozchodów  za  2  kwartał."},
      {"N", "L", 1, "1 2 3 4 5", "Podatkowa księga przychodów i rozchodów  za  2  kwartał."},
      {"O", "L", 1, "3 4", "Podatkowa księga przychodów i rozchodów  za MAJ 2012"},
  };
  // Layout "N" gives two documents with the same numbers in both, layout "L" a single one.
  // Settlement "O" narrows the printout to May, hence 3 4.
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::string(p.czyLiniowy) + p.uklad);
    f.wydruki.clear();
    f.podatnik(p.czyLiniowy);
    MKsiega().ukladWydrukuKsiegi = p.uklad;
    MKsiegaPrzychodowClick();
    ASSERT_EQ(f.wydruki.size(), p.wydrukow);
    for (const rep::Document& d : f.wydruki) {
      EXPECT_EQ(Firma::lp(d), p.numery);
      EXPECT_FALSE(d.pages.front().findTexts(p.tytul).empty());
    }
    const rep::Page& ostatni = f.wydruki.back().pages.front();
    // Layout "L" is landscape, "N" portrait.
    EXPECT_EQ(ostatni.width > ostatni.height, std::string(p.uklad) == "L");
    // The command must close the query and the configuration table it worked with, or the next run
    // would start from open ones.
    EXPECT_FALSE(BazyKsiega->bQueryPomoc.active());
    EXPECT_FALSE(BazyKsiega->bKonfig.active());
  }
  // No answers No: nothing printed.
  f.wydruki.clear();
  f.driver.clearRecords();
  // This driver has to take precedence over the company's own, which would answer Yes to the same
  // question.
  ui::GTestDriver nie;
  nie.onMessage("Czy wydrukować", ui::mrNo);
  MKsiegaPrzychodowClick();
  EXPECT_TRUE(f.wydruki.empty());
}

TEST(PolecenieKsiegi, KwartalDrukujeKazdyZRownychWpisow) {
  Firma f;
  // Postings not numbered yet, equal in every field: in one month and across months.
  f.miesiac(4, {ksiega("0", "K", "PAR"), ksiega("0", "K", "PAR")});
  f.miesiac(5, {ksiega("1", "K", "K1")});
  f.miesiac(6, {ksiega("0", "K", "PAR")});
  f.podatnik("K");
  MKsiega().ukladWydrukuKsiegi = "N";
  MKsiegaPrzychodowClick();
  ASSERT_EQ(f.wydruki.size(), 2u);
  // Three equal PAR postings and K1 make four rows. Joining the months with a plain UNION would
  // merge the equal ones and leave 0 1.
  for (const rep::Document& d : f.wydruki) EXPECT_EQ(Firma::lp(d), "0 0 0 1");
  // The total stands on the last page of the second document: 4 postings of 10 give 40,00, where
  // merged duplicates would give 20,00.
  const rep::PageItem* razem = f.wydruki[1].pages.back().itemNamed("ST_2");
  ASSERT_NE(razem, nullptr);
  EXPECT_EQ(razem->text.substr(razem->text.find_first_not_of(' ')), "40,00");
}

TEST(PolecenieKsiegi, ZestawienieWgRejestrowIWydrukPrzegladu) {
  Firma f;
  auto z = [](const char* rejestr, const char* kwota) {
    return P{{"TYPREJESTR", rejestr}, {"REJESTR_KP", "K"}, {"ZAKUP1", kwota}};
  };
  // The R1 postings are separated by R2 on purpose: they must still meet in one row, 10 + 2,5 =
  // 12,50.
  f.miesiac(5, {z("R1", "10"), z("R2", "5"), z("R1", "2,5")});
  mKwgRejestruZestawienieClick();
  ASSERT_EQ(f.wydruki.size(), 1u);
  EXPECT_EQ(Firma::lp(f.wydruki[0]), "R1 R2");
  const rep::Page& s = f.wydruki[0].pages.front();
  EXPECT_FALSE(
      s.findTexts("Zestawienie wg rejestrów (analiza) na podstawie \"Podatkowej księgi\"  za MAJ "
                  "2012.")
          .empty());
  EXPECT_FALSE(s.findTexts("12,50").empty());

  // The browse's families: each prints its description part, then its amounts part.
  TBazyKsiega& k = *BazyKsiega;
  // The browse printout is handed a table that is already open, so the test opens both tables
  // itself and closes them at the end.
  k.bKonfig.open();
  k.bMiesiac.open();
  MKsiega().ukladWydrukuKsiegi = "N";
  // The purchase amounts end with the gross column, the ledger's with its column 14.
  const std::tuple<int, const char*, bool> rodziny[] = {
      {11, "Brutto", false}, {201, "Brutto", true}, {31, "wg cen zakupu", true}};
  // Each case gives the family number, a heading, and whether that heading must appear on the
  // first page of the second document, the amounts part.
  for (const auto& [rodzina, naglowek, jest] : rodziny) {
    f.wydruki.clear();
    drukujPrzeglad(rodzina, k.bMiesiac);
    ASSERT_EQ(f.wydruki.size(), 2u) << rodzina;
    EXPECT_EQ(!f.wydruki[1].pages.front().findTexts(naglowek).empty(), jest) << rodzina;
  }
  k.bMiesiac.close();
  k.bKonfig.close();
}

TEST(PolecenieKsiegi, InformacjeRoczneZTabeliRoku) {
  Firma f;
  // No month has been filled in, yet the statement must still print all 13 rows.
  MInformacjaRocznaKsiegaClick();
  ASSERT_EQ(f.wydruki.size(), 1u);
  EXPECT_EQ(Firma::lp(f.wydruki[0]), "1 2 3 4 5 6 7 8 9 10 11 12 13");
  EXPECT_FALSE(f.wydruki[0]
                   .pages.front()
                   .findTexts("Informacja roczna o dochodzie na podstawie \"Podatkowej księgi "
                              "przychodów i rozchodów\" za 2012.")
                   .empty());
  // The recording is not cleared in between, so this printout is the second in the list.
  InfoRokEwydrukPodstawowyClick();
  ASSERT_EQ(f.wydruki.size(), 2u);
  EXPECT_FALSE(f.wydruki[1]
                   .pages.front()
                   .findTexts("Informacja roczna na podstawie miesięcznych Rejestrów VAT za 2012.")
                   .empty());
  EXPECT_FALSE(BazyKsiega->bQueryPomoc.active());
}

}  // namespace

}  // namespace polecenia_rejestrow_test
