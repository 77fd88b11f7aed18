// The browse views on a fixture month (one case per variant), the search across months, the
// duplicate groups and the sort that survives an interruption.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "data/pomocnicze.h"
#include "ledger/podwojne_dokumenty.h"
#include "ledger/przeglad_dokumentow.h"
#include "ledger/sortowanie_miesiaca.h"
#include "ledger/szukanie_dokumentow.h"
#include "platform/core/files.h"
#include "tests/ledger/tabele_ksiegi.h"

namespace {

using ksiega_test::TabeleKsiegi;

// The working month of the tests; its table is the file MAR2012.dBF, the name expected back on the
// table after calls that walk through other months.
const core::Period kMarzec2012 = core::Period::month(2012, 3);

// The fixture month March 2012: each row's number names it.
void wypelnijMiesiac(TabeleKsiegi& t) {
  // All values are text because they are written through the fixture's name and text pairs,
  // amounts and dates included.
  struct W {
    const char *nr, *sz, *kp, *tn, *opis, *rejestr, *typ, *zdarzenie, *sprzedano, *kontrah;
    const char *nbr, *zakup1, *zakup2, *przychod1, *wydatki3;
  };
  // Blank values matter here. X1 and Z2 have a blank REJESTR_TN and are expected beside the A rows
  // in variants 17 and 211; Z2 also has a blank TYPOPISVAT and is expected when variant 213 asks
  // for T. Changing one row can alter the expected lists of several variants, since they all read
  // this same month.
  const W w[] = {
      {"S1", "S", "K", "A", "", "R1", "F", "Sprzedaż", "05-03-2012", "5", "0", "0", "0", "100",
       "0"},
      {"S2", "S", "_", "N", "", "R2", "F", "Usługa", "20-03-2012", "6", "50", "0", "0", "0", "0"},
      {"X1", "X", "_", " ", "", "R1", "G", "Sprzedaż", "10-03-2012", "5", "0", "0", "0", "0", "0"},
      {"D1", "D", "_", "A", "", "", "F", "", "12-03-2012", "7", "0", "0", "0", "0", "0"},
      {"A1", "A", "_", "A", "", "", "F", "", "13-03-2012", "7", "0", "0", "0", "0", "0"},
      {"Z1", "Z", "K", "A", "T", "R1", "F", "Towar", "03-03-2012", "5", "0", "10", "0", "0", "0"},
      {"Z2", "Z", "K", " ", " ", "", "F", "Towar", "04-03-2012", "8", "0", "0", "5", "0", "0"},
      {"Z3", "Z", "N", "A", "O", "", "F", "", "06-03-2012", "8", "0", "0", "0", "0", "7"},
      {"P1", "P", "_", "N", "N", "", "F", "", "07-03-2012", "8", "0", "0", "0", "0", "0"},
      {"N1", "N", "_", "A", "", "", "F", "", "08-03-2012", "9", "0", "0", "0", "0", "0"},
      {"U1", "U", "_", "A", "", "", "F", "", "09-03-2012", "9", "0", "0", "0", "0", "0"},
      {"T1", "T", "_", "A", "", "", "F", "", "09-03-2012", "9", "0", "0", "0", "0", "0"},
      {"B1", "B", "_", "N", "", "", "F", "", "09-03-2012", "9", "0", "0", "0", "0", "0"},
      {"K1", "_", "K", "A", "", "", "F", "Czynsz", "15-03-2012", "9", "0", "0", "0", "0", "3"},
  };
  // One date goes into both SPRZEDANO and KSIEGOWANO, so the date variants give the same rows
  // whichever of the two they filter by.
  for (const W& r : w)
    t.dokument({{"NR_FAKTURY", r.nr},
                {"REJESTR_SZ", r.sz},
                {"REJESTR_KP", r.kp},
                {"REJESTR_TN", r.tn},
                {"TYPOPISVAT", r.opis},
                {"TYPREJESTR", r.rejestr},
                {"TYPFAKTURY", r.typ},
                {"ZDARZENIE", r.zdarzenie},
                {"SPRZEDANO", r.sprzedano},
                {"KSIEGOWANO", r.sprzedano},
                {"NRKONTRAH", r.kontrah},
                {"KWOTA_NBR", r.nbr},
                {"ZAKUP1", r.zakup1},
                {"ZAKUP2", r.zakup2},
                {"PRZYCHOD1", r.przychod1},
                {"WYDATKI3", r.wydatki3}});
  // Closed after the last row: the browse queries find the month by folder and period, not through
  // this table object.
  t.bMiesiac.close();
}

// Joins the document numbers in the data set's current order, with a space between them. The set
// must be open, and its cursor is left at the end. Leading rows with an empty number leave no
// trace in the result, so a list that may hold such rows needs its record count checked too.
std::string numery(db::DataSet& q) {
  std::string s;
  for (q.first(); !q.eof(); q.next())
    s += (s.empty() ? "" : " ") + q.fieldByName("NR_FAKTURY").asString();
  return s;
}

OdpowiedzWarunku brak() {
  return OdpowiedzWarunku();
}
// Sets the counterparty number alone; the other members keep their defaults.
OdpowiedzWarunku kontr(long long n) {
  OdpowiedzWarunku o;
  o.nrKontrahenta = n;
  return o;
}
// Both days belong to the range, as the date cases below show.
OdpowiedzWarunku daty(core::Date od, core::Date doDnia) {
  OdpowiedzWarunku o;
  o.od = od;
  o.doDnia = doDnia;
  return o;
}
// The second argument is the ledger column for variants 35 and 213; the other text variants leave
// it empty.
OdpowiedzWarunku tekst(const std::string& t, const std::string& kolumna = "") {
  OdpowiedzWarunku o;
  o.tekst = t;
  o.kolumna = kolumna;
  return o;
}

// Builds the query for each variant from its answer, runs it on the fixture month and compares the
// numbers in the order returned. Variants 11 to 21 pick sales documents, 201 to 214 purchase ones,
// and 31 to 39 rows of the ledger; the exceptions are the column numbers that switch the filter
// off.
TEST(PrzegladDokumentow, KazdyWariantWybieraSwojeDokumenty) {
  TabeleKsiegi t;
  wypelnijMiesiac(t);
  struct Przypadek {
    int wariant;
    OdpowiedzWarunku odp;
    const char* oczekiwane;
  };
  // The bounds fall on existing rows: S1 is dated the 5th and X1 the 10th, and variant 13 expects
  // both, so the range is closed at both ends.
  const core::Date od = core::Date::fromYmd(2012, 3, 5), doDnia = core::Date::fromYmd(2012, 3, 10);
  // The same answer gives different rows by variant: R1 finds S1 and X1 in 14, Z1 in 207, and S1
  // and Z1 in 36, where X1 drops out because its REJESTR_KP is "_". A column is matched by a
  // non-zero amount: for 213, column 10 finds Z1 through ZAKUP1 = 10 and column 11 finds Z2
  // through ZAKUP2 = 5; for 35, column 13 finds Z3 and K1 through WYDATKI3 = 7 and 3. An unknown
  // column, 99 with T in 213 or "xx" in 35, gives all fourteen rows in record order.
  const Przypadek przypadki[] = {
      {11, brak(), "S1 S2"},
      {12, kontr(5), "S1 X1"},
      {13, daty(od, doDnia), "S1 X1"},
      {14, tekst("R1"), "S1 X1"},
      {15, tekst("G"), "X1"},
      {16, tekst("Usługa"), "S2"},
      {17, brak(), "S1 X1 D1 A1"},
      {18, brak(), "S2"},
      {19, brak(), "D1"},
      {20, brak(), "S2"},
      {21, brak(), "A1"},
      {201, brak(), "N1"},
      {202, brak(), "U1"},
      {203, brak(), "T1"},
      {204, brak(), "Z1 Z2 Z3 P1"},
      {205, kontr(8), "Z2 Z3 P1"},
      {206, daty(od, doDnia), "Z3 P1 N1 U1 T1 B1"},
      {207, tekst("R1"), "Z1"},
      {209, tekst("N"), "P1"},
      {210, tekst("Towar"), "Z1 Z2"},
      {211, brak(), "Z1 Z2 Z3 N1 U1 T1"},
      {212, brak(), "P1 B1"},
      {213, tekst("T", "10   zakupy handlowe"), "Z1"},
      {213, tekst("T", "11   koszt uboczny zakupu"), "Z2"},
      {213, tekst("O", "13   pozostałe wydatki"), "Z3"},
      {213, tekst("T", "99"), "S1 S2 X1 D1 A1 Z1 Z2 Z3 P1 N1 U1 T1 B1 K1"},
      {214, brak(), "B1"},
      {31, brak(), "S1 Z1 Z2 Z3 K1"},
      {32, kontr(9), "K1"},
      {33, daty(od, doDnia), "S1 Z3"},
      {34, tekst("Czynsz"), "K1"},
      {35, tekst("", "07   sprzedaż towarów i usług"), "S1"},
      {35, tekst("", "13   pozostałe wydatki"), "Z3 K1"},
      {35, tekst("", "xx"), "S1 S2 X1 D1 A1 Z1 Z2 Z3 P1 N1 U1 T1 B1 K1"},
      {36, tekst("R1"), "S1 Z1"},
      {38, brak(), "S1 Z1 Z2 K1"},
      {39, brak(), "Z3"},
  };
  // One query object serves all the cases, so it is closed at the end of each pass before the next
  // text is set.
  db::Query q;
  for (const Przypadek& p : przypadki) {
    // The column is part of the trace because variants 213 and 35 occur several times.
    SCOPED_TRACE("wariant " + std::to_string(p.wariant) + " " + p.odp.kolumna);
    auto z = zapytaniePrzegladu(p.wariant, p.odp, t.folder, kMarzec2012);
    // Must stop the test on failure, as the next line dereferences the result.
    ASSERT_TRUE(z);
    ustawZapytaniePrzegladu(q, *z);
    q.open();
    EXPECT_EQ(numery(q), p.oczekiwane);
    q.close();
  }
  // The fallback to the whole month is narrower than it looks: with T the column 99 selects
  // everything, but with O it is refused. Under 213 a column that doesn't start with a number is
  // refused as well, while 35 accepts "xx".
  EXPECT_THROW(zapytaniePrzegladu(213, tekst("O", "99"), t.folder, kMarzec2012),
               std::invalid_argument);
  EXPECT_THROW(zapytaniePrzegladu(213, tekst("T", "ab"), t.folder, kMarzec2012),
               std::invalid_argument);
  // A variant number without a query gives an empty result, not an exception.
  EXPECT_FALSE(zapytaniePrzegladu(37, brak(), t.folder, kMarzec2012));
}

// Checks that an apostrophe breaks neither the path of the month table nor a text criterion, then
// the titles, and the table that variant 45 reads.
TEST(PrzegladDokumentow, TytulyISciezkaZApostrofemWFolderze) {
  fixtures::TempFolder k{"przeglad"};
  // The final slash is needed because file names are appended to the folder directly, as in the
  // MIEPOMOC.DBF path at the end of the test.
  const std::string folder = k.subfolder("Firma O'Brien") + "/";
  db::Table m("bMiesiac");
  m.setFolder(folder);
  // Creating the month also names the table object, which is why it can be opened next without
  // setting a name.
  utworzBazeMiesiaca(m, "MAR2012.dBF");
  m.open();
  m.append();
  m.fieldByName("NR_FAKTURY").setAsString("S1");
  m.fieldByName("REJESTR_SZ").setAsString("S");
  m.post();
  m.append();
  m.fieldByName("NR_FAKTURY").setAsString("S2");
  m.fieldByName("REJESTR_SZ").setAsString("S");
  // If this text were pasted into the condition instead of being passed as a value, its 1=1 part
  // would hold for S1 too; the expected list is S2 alone.
  m.fieldByName("ZDARZENIE").setAsString("x') or (1=1");
  m.post();
  m.close();
  db::Query q;
  // A criterion with a quote stays a value: it matches only itself.
  auto z = *zapytaniePrzegladu(16, tekst("x') or (1=1"), folder, kMarzec2012);
  ustawZapytaniePrzegladu(q, z);
  q.open();
  EXPECT_EQ(numery(q), "S2");
  EXPECT_EQ(z.tytul, "Rejestr VAT sprzedaży za MARZEC 2012");
  // The ledger title has two spaces before "za" where the register title has one; both are
  // compared to the letter.
  EXPECT_EQ(zapytaniePrzegladu(31, brak(), folder, kMarzec2012)->tytul,
            "Podatkowa księga przychodów i rozchodów  za MARZEC 2012");
  // Variant 45 reads the prepared helper table in the company folder, not a month, and its title
  // shows the two given dates as day-month-year. The query is not run here, so the table need not
  // exist.
  auto k45 = *zapytaniePrzegladu(
      45, daty(core::Date::fromYmd(2012, 3, 1), core::Date::fromYmd(2012, 3, 31)), folder,
      core::Period::month(2012, 3));
  EXPECT_EQ(k45.tytul,
            "Dokumenty do korekty podatku VAT za okres od dnia 01-03-2012 do dnia 31-03-2012.");
  EXPECT_EQ(k45.sciezka, folder + "MIEPOMOC.DBF");
}

// The text is parsed with a decimal comma and rounded to whole grosze: "0,005" rounds up to 1 and
// "12,344" down to 1234. A single decimal digit means tens of grosze, so "-100,5" is -10050. The
// fifty million case gives 5000000000, beyond 32 bits. A dot, a space between thousands and an
// empty text give no value.
TEST(SzukanieDokumentow, KwotaWGroszach) {
  EXPECT_EQ(kwotaWGroszach("100"), 10000);
  EXPECT_EQ(kwotaWGroszach("-100,5"), -10050);
  EXPECT_EQ(kwotaWGroszach("0,005"), 1);
  EXPECT_EQ(kwotaWGroszach("12,344"), 1234);
  EXPECT_EQ(kwotaWGroszach("50000000,00"), 5000000000LL);
  EXPECT_FALSE(kwotaWGroszach("12.50"));
  EXPECT_FALSE(kwotaWGroszach("1 000"));
  EXPECT_FALSE(kwotaWGroszach(""));
}

// March holds two documents and January one, while February has no file. Results come in month
// order, so 1208 from January stands first although it was written last.
TEST(SzukanieDokumentow, PrzeszukujeMiesiaceIPomijaBrakujace) {
  TabeleKsiegi t;
  t.dokument({{"NR_FAKTURY", "FV-12-08"}, {"KONTRAHENT", "Żuk"}, {"KWOTA_BRUT", "100"}});
  t.dokument({{"NR_FAKTURY", "7/2012"}, {"ADRES", "ul. Łąkowa"}, {"WYDATKI3", "-100"}});
  t.bMiesiac.close();
  // The same table object is moved to January; from here on its name is STY2012.dBF until the
  // first search.
  utworzBazeMiesiaca(t.bMiesiac, "STY2012.dBF");
  t.bMiesiac.open();
  t.dokument({{"NR_FAKTURY", "1208"}, {"ZAKUP2", "100,004"}});
  t.bMiesiac.close();
  db::Table pomoc("bBazaPomoc");
  struct Przypadek {
    WarunkiSzukania w;
    const char* oczekiwane;
  };
  // Numbers match as fragments with separators ignored: "12/08" is found in both 1208 and
  // FV-12-08. "lakowa" finds "Łąkowa" in the address, so case and Polish letters don't matter, and
  // an empty counterparty matches all. Amounts are in grosze and keep their sign: 10000 matches
  // 100 and also 100,004, but not -100. The last two numbers are the first and last month: 2 to 3
  // passes over the missing February, and 3 to 1 finds nothing.
  const Przypadek przypadki[] = {
      {{OkresSzukania::Rok, KryteriumSzukania::Numer, "12/08"}, "1208 FV-12-08"},
      {{OkresSzukania::Miesiac, KryteriumSzukania::Numer, "12/08"}, "FV-12-08"},
      {{OkresSzukania::Rok, KryteriumSzukania::Kontrahent, "lakowa"}, "7/2012"},
      {{OkresSzukania::Rok, KryteriumSzukania::Kontrahent, ""}, "1208 FV-12-08 7/2012"},
      {{OkresSzukania::Rok, KryteriumSzukania::Kwota, "", 10000}, "1208 FV-12-08"},
      {{OkresSzukania::Rok, KryteriumSzukania::Kwota, "", -10000}, "7/2012"},
      {{OkresSzukania::ZakresMiesiecy, KryteriumSzukania::Kontrahent, "", 0, 2, 3},
       "FV-12-08 7/2012"},
      {{OkresSzukania::ZakresMiesiecy, KryteriumSzukania::Kontrahent, "", 0, 3, 1}, ""},
      {{OkresSzukania::WszystkieLata, KryteriumSzukania::Numer, "7"}, "7/2012"},
  };
  for (const Przypadek& p : przypadki) {
    // Counts the progress calls. There is one for each month in the search plan, including months
    // that have no file.
    int kroki = 0;
    auto wynik = szukajDokumentow(t.bMiesiac, pomoc, p.w, kMarzec2012, 2012, [&] { ++kroki; });
    // A missing month is not an error, so it must not be listed among those that could not be
    // opened.
    EXPECT_TRUE(wynik.nieotwarte.empty());
    // The table returns to the working month passed in, not to the name it had before: the first
    // pass starts from STY2012.dBF.
    EXPECT_EQ(t.bMiesiac.tableName(), "MAR2012.dBF");
    EXPECT_EQ(kroki, int(miesiaceSzukania(p.w, kMarzec2012, 2012).size()));
    // Without an index the rows are read in the order in which the search wrote them.
    pomoc.setIndexName("");
    pomoc.open();
    EXPECT_EQ(numery(pomoc), p.oczekiwane);
    pomoc.close();
  }
  WarunkiSzukania lata;
  lata.okres = OkresSzukania::WszystkieLata;
  // Searching all years covers eleven of them for this period and year, 132 months, whether or not
  // their tables exist.
  EXPECT_EQ(miesiaceSzukania(lata, core::Period::month(2010, 3), 2012).size(), 11u * 12);
}

// One row passes in each of two years, and the others fail by a single condition: M2 has no
// register, M3 has status B, M4 has no correction date, and G2 is dated one day after the period.
// G1 lies on the last day and is included.
TEST(SzukanieDokumentow, DokumentyDoKorektyVatZDwochLat) {
  TabeleKsiegi t;
  t.dokument({{"NR_FAKTURY", "M1"},
              {"REJESTR_SZ", "S"},
              {"STATUSDOKU", "A"},
              {"DATAKORVAT", "15-03-2012"}});
  t.dokument({{"NR_FAKTURY", "M2"},
              {"REJESTR_SZ", "_"},
              {"STATUSDOKU", "A"},
              {"DATAKORVAT", "15-03-2012"}});
  t.dokument({{"NR_FAKTURY", "M3"},
              {"REJESTR_SZ", "Z"},
              {"STATUSDOKU", "B"},
              {"DATAKORVAT", "15-03-2012"}});
  t.dokument({{"NR_FAKTURY", "M4"}, {"REJESTR_SZ", "Z"}, {"STATUSDOKU", "A"}});
  t.bMiesiac.close();
  // The previous year's December: its document belongs to the list because its correction date
  // falls in March 2012.
  utworzBazeMiesiaca(t.bMiesiac, "GRU2011.dBF");
  t.bMiesiac.open();
  t.dokument({{"NR_FAKTURY", "G1"},
              {"REJESTR_SZ", "Z"},
              {"STATUSDOKU", "A"},
              {"DATAKORVAT", "31-03-2012"}});
  t.dokument({{"NR_FAKTURY", "G2"},
              {"REJESTR_SZ", "Z"},
              {"STATUSDOKU", "A"},
              {"DATAKORVAT", "01-04-2012"}});
  t.bMiesiac.close();
  db::Table pomoc("bBazaPomoc");
  dokumentyDoKorektyVat(t.bMiesiac, pomoc, core::Date::fromYmd(2012, 3, 1),
                        core::Date::fromYmd(2012, 3, 31), kMarzec2012);
  pomoc.setIndexName("");
  pomoc.open();
  EXPECT_EQ(numery(pomoc), "G1 M1");
  // Listing the numbers left the cursor at the end, so it is moved back before a field is read.
  pomoc.first();
  // The month a document came from is noted in UWAGI, cut to ten characters, which leaves one
  // digit of the year.
  EXPECT_EQ(pomoc.fieldByName("UWAGI").asString(), "GRUDZIEŃ 2");
}

// Looks for duplicates first in March alone and then in the whole year. Numbers are compared in
// capitals without separators, and NIPs without dashes, so "FV 12/2008" and "fv-12-2008" both
// become FV122008. The two A1 rows have different NIPs and form no group, while two rows with
// neither number nor NIP do.
TEST(PodwojneDokumenty, GrupyWgNumeruINipu) {
  TabeleKsiegi t;
  t.dokument({{"NR_FAKTURY", "FV 12/2008"}, {"NRNIP", "123-456-78-90"}, {"SYSTEM_KPR", "1"}});
  t.dokument({{"NR_FAKTURY", "A1"}, {"NRNIP", "111"}});
  t.dokument({{"NR_FAKTURY", "fv-12-2008"},
              {"NRNIP", "1234567890"},
              {"SYSTEM_KPR", "2"},
              {"PRZYCHOD1", "10"},
              {"PRZYCHOD2", "5"}});
  t.dokument({{"NR_FAKTURY", "A1"}, {"NRNIP", "222"}});
  t.dokument({{"NR_FAKTURY", ""}});
  t.dokument({{"NR_FAKTURY", ""}});
  t.bMiesiac.close();
  utworzBazeMiesiaca(t.bMiesiac, "STY2012.dBF");
  t.bMiesiac.open();
  t.dokument({{"NR_FAKTURY", "FV12/2008"}, {"NRNIP", "1234567890"}, {"SYSTEM_KPR", "9"}});
  t.bMiesiac.close();
  // An unreadable February: skipped and named.
  { std::ofstream(t.folder + "LUT2012.dBF") << "not a table"; }
  // The two helper tables have separate names because the check uses both at once; the groups are
  // read from the second.
  db::Table podwojne("bBazaPomoc"), pomoc("bBazaPomoc1");
  auto wynik = sprawdzPodwojneDokumenty(false, t.bMiesiac, podwojne, pomoc, t.folder, kMarzec2012);
  EXPECT_FALSE(wynik.bladPodwojnych || wynik.bladPomocniczej);
  pomoc.open();
  EXPECT_EQ(pomoc.recordCount(), 4);  // the two empty numbers first, by key
  // Two of the four rows have empty numbers, which this list can't show, hence the separate count
  // above.
  EXPECT_EQ(numery(pomoc), "FV122008 FV122008");
  pomoc.close();
  wynik = sprawdzPodwojneDokumenty(true, t.bMiesiac, podwojne, pomoc, t.folder, kMarzec2012);
  // Stops here if February was not reported, since the first element is read below.
  ASSERT_EQ(wynik.pominieteMiesiace.size(), 1u);
  EXPECT_EQ(wynik.pominieteMiesiace[0].miesiac, 2);
  // Named by its cause, with no retry asked for: damage is not mended by trying again.
  EXPECT_EQ(pominietyMiesiac(2, wynik.pominieteMiesiace[0].blad, "analizie podwójnych dokumentów"),
            "Błąd w dostępie do bazy z miesiąca 2.  Baza została pominięta w analizie podwójnych "
            "dokumentów.\nPlik  LUT2012.dBF  jest uszkodzony i nie może być odczytany.\nOdtwórz "
            "go z kopii bezpieczeństwa.");
  // The walk through the year, with its damaged month, still leaves the table on March.
  EXPECT_EQ(t.bMiesiac.tableName(), "MAR2012.dBF");
  pomoc.open();
  // One text per row shows the key, the month, the entry number and the income, so order and
  // content are checked together.
  std::string s;
  for (pomoc.first(); !pomoc.eof(); pomoc.next())
    s += pomoc.fieldByName("NR_FAKTURY").asString() + "/" +
         pomoc.fieldByName("ZDARZENIE").asString() + "/" +
         pomoc.fieldByName("SYSTEM_KPR").asString() + "/" +
         pomoc.fieldByName("PRZYCHOD1").asCurrency().toString() + ";";
  // Rows go by key, then by month, so January's entry 9 precedes March's 1 and 2. The income is
  // the sum of both columns: 10 and 5 give 15,00 zł. An entry number left unset reads as 0.
  EXPECT_EQ(s,
            "/MARZEC 2012/0/0,00 zł;/MARZEC 2012/0/0,00 zł;FV122008/STYCZEŃ 2012/9/0,00 zł;"
            "FV122008/MARZEC 2012/1/0,00 zł;FV122008/MARZEC 2012/2/15,00 zł;");
}

// NIP and number are compared as two separate parts. Joined into one text, "123" with "45FV" and
// "12345" with "FV" would be the same key, yet they are different documents.
TEST(PodwojneDokumenty, KluczToPoleNipIZaNimNumer) {
  struct Przypadek {
    const char *nip1, *nr1, *nip2, *nr2;
    bool podwojne;
  };
  const Przypadek przypadki[] = {
      {"", "1234567890FV1", "1234567890", "FV1", false},
      {"123", "45FV", "12345", "FV", false},
      {"", "1FV", "1", "FV", false},
      {"123-456-78-90", "FV 1", "1234567890", "fv-1", true},
      {"12345678901", "FV1", "1234567890", "FV1", true},  // the NIP is cut to 10 digits
      {"", "A1", "", "a/1", true},
      {"", "", "", "", true},
      {"111", "FV1", "222", "FV1", false},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::string(p.nip1) + "|" + p.nr1 + " ~ " + p.nip2 + "|" + p.nr2);
    // A fresh company for each pair, so rows of one case can't form groups with those of another.
    TabeleKsiegi t;
    t.dokument({{"NR_FAKTURY", p.nr1}, {"NRNIP", p.nip1}});
    t.dokument({{"NR_FAKTURY", p.nr2}, {"NRNIP", p.nip2}});
    t.bMiesiac.close();
    db::Table podwojne("bBazaPomoc"), pomoc("bBazaPomoc1");
    sprawdzPodwojneDokumenty(false, t.bMiesiac, podwojne, pomoc, t.folder, kMarzec2012);
    pomoc.open();
    // Both rows of a duplicate pair are listed, not just the second; otherwise the table is empty.
    EXPECT_EQ(pomoc.recordCount(), p.podwojne ? 2 : 0);
    pomoc.close();
  }
}

// Rows of March as "number:entry" in record order.
std::string stanMiesiaca(db::Table& m) {
  std::string s;
  // Opens and closes the table itself, so callers hand it over closed. Each row adds a trailing
  // space, which the expected texts include.
  m.open();
  for (m.first(); !m.eof(); m.next())
    s +=
        m.fieldByName("NR_FAKTURY").asString() + ":" + m.fieldByName("SYSTEM_KPR").asString() + " ";
  m.close();
  return s;
}

// Five rows: one dated the 2nd and four the 10th, so the order within a day can be seen. Four have
// K or N in REJESTR_KP and receive entry numbers; FV/12 has "_" and keeps 0. KP 3 has a number
// without leading digits, yet belongs to the ledger.
void miesiacDoSortowania(TabeleKsiegi& t) {
  t.dokument({{"NR_FAKTURY", "15/2008"},
              {"KSIEGOWANO", "10-03-2012"},
              {"REJESTR_KP", "K"},
              {"SYSTEM_KPR", "3"}});
  t.dokument({{"NR_FAKTURY", "FV/12"},
              {"KSIEGOWANO", "10-03-2012"},
              {"REJESTR_KP", "_"},
              {"SYSTEM_KPR", "0"}});
  t.dokument({{"NR_FAKTURY", "9/2008"},
              {"KSIEGOWANO", "10-03-2012"},
              {"REJESTR_KP", "N"},
              {"SYSTEM_KPR", "4"}});
  t.dokument({{"NR_FAKTURY", "1234567"},
              {"KSIEGOWANO", "02-03-2012"},
              {"REJESTR_KP", "K"},
              {"SYSTEM_KPR", "5"}});
  t.dokument({{"NR_FAKTURY", "KP 3"},
              {"KSIEGOWANO", "10-03-2012"},
              {"REJESTR_KP", "K"},
              {"SYSTEM_KPR", "6"}});
  t.bMiesiac.close();
}

// The numeric part of a document number is its leading digits, at most six, and 0 if it starts
// otherwise. Sorting by date keeps the record order within a day; sorting by date and number uses
// that numeric part.
TEST(SortowanieMiesiaca, OrderAndNumbersOfBothKinds) {
  EXPECT_EQ(liczbaZNumeruDokumentu("123/2008"), 123);
  EXPECT_EQ(liczbaZNumeruDokumentu("0012"), 12);
  EXPECT_EQ(liczbaZNumeruDokumentu("1234567"), 123456);
  EXPECT_EQ(liczbaZNumeruDokumentu("FV 12"), 0);
  {
    TabeleKsiegi t;
    miesiacDoSortowania(t);
    sortujMiesiac(t.bMiesiac, RodzajSortowania::Data, 20);
    // Entry numbers run from 20 over ledger rows alone: FV/12 stands between 21 and 22 without
    // using one up.
    EXPECT_EQ(stanMiesiaca(t.bMiesiac), "1234567:20 15/2008:21 FV/12:0 9/2008:22 KP 3:23 ");
    // Sorting a sorted month again with the same start keeps the numbers.
    sortujMiesiac(t.bMiesiac, RodzajSortowania::Data, 20);
    EXPECT_EQ(stanMiesiaca(t.bMiesiac), "1234567:20 15/2008:21 FV/12:0 9/2008:22 KP 3:23 ");
  }
  TabeleKsiegi t;
  miesiacDoSortowania(t);
  sortujMiesiac(t.bMiesiac, RodzajSortowania::DataINumer, 1);
  // On the 10th, FV/12 and KP 3 count as 0 and come first, then 9 before 15, compared as numbers
  // and not as text.
  EXPECT_EQ(stanMiesiaca(t.bMiesiac), "1234567:1 FV/12:0 KP 3:2 9/2008:3 15/2008:4 ");
  // The file with the tilde is the sort's working copy and must not remain beside the month.
  EXPECT_FALSE(std::filesystem::exists(t.folder + "~MAR2012.dBF"));
}

// The callback fails at the third row, midway through the work, for both kinds of sort. The month
// must keep its old order and entry numbers, and the working copy must be gone.
TEST(SortowanieMiesiaca, PrzerwanieZostawiaMiesiacNietkniety) {
  for (RodzajSortowania rodzaj : {RodzajSortowania::Data, RodzajSortowania::DataINumer}) {
    TabeleKsiegi t;
    miesiacDoSortowania(t);
    const std::string przed = stanMiesiaca(t.bMiesiac);
    int wiersze = 0;
    EXPECT_THROW(sortujMiesiac(t.bMiesiac, rodzaj, 1,
                               [&] {
                                 if (++wiersze == 3)
                                   throw db::Error("MAR2012.dBF", "awaria", db::ErrorKind::Write);
                               }),
                 db::Error);
    EXPECT_EQ(stanMiesiaca(t.bMiesiac), przed);
    EXPECT_FALSE(std::filesystem::exists(t.folder + "~MAR2012.dBF"));
    EXPECT_FALSE(t.bMiesiac.active());
  }
}

TEST(SortowanieMiesiaca, NumeryPonad65535OdmowioneBezZapisu) {
  // Four ledger rows: from 65532 the last gets 65535; one more and nothing is written.
  struct Przypadek {
    std::uint16_t od;
    long long ostatni;  // 0: sorted
  };
  // The last number is the start plus three: 65533 gives 65536 and 65535 gives 65538. It is
  // reported in full, not wrapped to 16 bits.
  for (const Przypadek p :
       {Przypadek{65532, 0}, Przypadek{65533, 65536}, Przypadek{65535, 65538}}) {
    SCOPED_TRACE(p.od);
    TabeleKsiegi t;
    miesiacDoSortowania(t);
    const std::string plik = t.bMiesiac.path();
    // The file is compared byte by byte, which also catches a rewrite that leaves the rows looking
    // the same.
    const std::string przed = core::readFile(plik);
    try {
      sortujMiesiac(t.bMiesiac, RodzajSortowania::DataINumer, p.od);
      // Reached when the sort did not refuse, which is right for the first case alone; a refusal
      // there would fail in the handler, where 0 is expected.
      EXPECT_EQ(p.ostatni, 0);
      EXPECT_EQ(stanMiesiaca(t.bMiesiac),
                "1234567:65532 FV/12:0 KP 3:65533 9/2008:65534 15/2008:65535 ");
    } catch (const NumeracjaPozaZakresem& e) {
      EXPECT_EQ(e.ostatni, p.ostatni);
      EXPECT_EQ(core::readFile(plik), przed);
    }
    EXPECT_FALSE(std::filesystem::exists(t.folder + "~MAR2012.dBF"));
    EXPECT_FALSE(t.bMiesiac.active());
  }
}

// The proposal is one more than the last ledger entry of the previous month. January, and a month
// whose predecessor has no table, start from 1.
TEST(SortowanieMiesiaca, ProponowanyNumer) {
  TabeleKsiegi t;
  t.bMiesiac.close();
  EXPECT_EQ(proponowanyNumerPoczatkowy(t.bMiesiac, core::Period::month(2012, 1)), 1);
  EXPECT_EQ(proponowanyNumerPoczatkowy(t.bMiesiac, kMarzec2012), 1);  // no February table
  utworzBazeMiesiaca(t.bMiesiac, "LUT2012.dBF");
  t.bMiesiac.open();
  t.dokument({{"REJESTR_KP", "K"}, {"SYSTEM_KPR", "41"}});
  t.dokument({{"REJESTR_KP", "_"}, {"SYSTEM_KPR", "0"}});
  t.bMiesiac.close();
  // The final February row is register-only with entry 0; it is passed over and 41 from the row
  // before gives 42.
  EXPECT_EQ(proponowanyNumerPoczatkowy(t.bMiesiac, kMarzec2012), 42);
  // Reading February must not leave the table pointing at it.
  EXPECT_EQ(t.bMiesiac.tableName(), "MAR2012.dBF");
}

}  // namespace
