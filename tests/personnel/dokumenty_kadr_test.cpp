// The HR documents' routines: picture names, filters, defaults of a new document, the work
// certificate's computed lines, the earnings of the certificate of employment, the PESEL check.
#include "personnel/dokumenty_kadr.h"
#include "personnel/lS_dDoku.h"

#include <gtest/gtest.h>

#include "data/kalendarz.h"
#include "firma_kadr.h"
#include "fixtures/temp_folder.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/dbase/table.h"

namespace kadry_test::dokumenty_kadr_test {
namespace {

using core::Currency;
using core::Date;

Date d(int r, int m, int dz) {
  return Date::fromYmd(r, m, dz);
}
Currency c(const char* t) {
  return Currency::parse(t);
}

// Characters that could lead out of the folder are replaced one for one, while Polish letters and
// the hyphen stay. A leading dot is replaced too, and an empty surname becomes one underscore so
// that this part of the name is not blank.
TEST(DokumentyKadr, NazwyObrazowZostajaWFolderzeIRozdzielajaOsoby) {
  struct Przypadek {
    const char* nazwisko;
    const char* oczekiwane;
  } przypadki[] = {
      {"Kowalski", "Kowalski"},
      {"Żółć-Łęcka", "Żółć-Łęcka"},
      {"../../etc/passwd", "______etc_passwd"},
      {"a\\b", "a_b"},
      {".ukryty", "_ukryty"},
      {"", "_"},
      {"O'Brien Smith", "O_Brien_Smith"},
  };
  for (const Przypadek& p : przypadki) EXPECT_EQ(bezpieczneNazwisko(p.nazwisko), p.oczekiwane);

  // The symbol is given with a trailing blank and must still be found. An unknown symbol yields a
  // null pointer, so only known ones may be dereferenced like this.
  const RodzajDokumentu& umowa = *rodzajDokumentuKadr("UMOWA ");
  // The backslash ending the folder gives way to a single slash.
  const std::string a = nazwaObrazuDokumentu("/tmp/eksport\\", umowa, "../../x", 7);
  // The folder part is still the export folder, so the surname has added no level and removed
  // none.
  EXPECT_EQ(core::folderOf(a + ".bmp"), "/tmp/eksport");
  EXPECT_EQ(a, "/tmp/eksport/Umowa-______x_7");
  EXPECT_NE(nazwaObrazuDokumentu("/e", umowa, "Nowak", 1),
            nazwaObrazuDokumentu("/e", umowa, "Nowak", 2));
  // The last argument adds a number after the person's, which keeps the sheets of one certificate
  // apart.
  EXPECT_EQ(nazwaObrazuDokumentu("/e", *rodzajDokumentuKadr("SPRACY"), "Nowak", 3, 2),
            "/e/Swiadectwo-Nowak_3-2");
  EXPECT_EQ(rodzajDokumentuKadr("XYZ"), nullptr);
  EXPECT_EQ(rodzajSlownie("INFORM"), "");
  EXPECT_EQ(rodzajSlownie("ZAŚWIA"), "( zaświadczenie )");
}

// Only an exact half goes to the even neighbour: 12.5 gives 12 and 13.5 gives 14. Anything off the
// half goes to the nearer number, so 12.5001 is already 13.
TEST(DokumentyKadr, GodzinyZaokraglaneDoParzystej) {
  const std::pair<const char*, long long> przypadki[] = {
      {"12.5", 12}, {"13.5", 14}, {"12.4999", 12}, {"12.5001", 13}, {"0", 0}, {"7", 7}};
  for (auto [t, w] : przypadki) EXPECT_EQ(zaokraglijDoParzystej(c(t)), w) << t;
}

// The entry ends the day after it begins, whatever number of days is passed, so the span and the
// count may disagree. The defaults make it a paid leave that was taken, "-", and not an
// entitlement, "+".
WpisUrlopu urlop(Date od, const char* kod, const char* dni, const char* godz = "0",
                 const char* platny = "T", const char* co = "-") {
  return {co, kod, platny, od, od.addDays(1), c(dni), c(godz)};
}

// The leave line adds codes "1" and "3" from 1 January to the termination day: 2 + 1 = 3 days.
// Leave on demand, code "3", is counted there and again in its own line. Occasional leave, code
// "4", goes into neither.
TEST(DokumentyKadr, SwiadectwoLiczyUrlopyRokuUstaniaPracy) {
  const Date koniec = d(2012, 6, 30);
  const std::vector<WpisUrlopu> urlopy = {
      urlop(d(2011, 12, 28), "1", "3", "24"),          // the year before: not counted
      urlop(d(2012, 1, 1), "1", "2", "8.25"),          // first day of the year
      urlop(d(2012, 6, 30), "3", "1", "4.25"),         // the termination day, on demand
      urlop(d(2012, 7, 2), "1", "5", "40"),            // after the termination
      urlop(d(2012, 3, 1), "1", "9", "72", "T", "+"),  // an entitlement
      urlop(d(2012, 2, 1), "4", "1", "8"),             // occasional leave
  };
  const std::vector<WpisZasilku> zasilki = {
      {"0", d(2012, 2, 6), d(2012, 2, 10), c("5")},
      {"2", d(2012, 3, 1), d(2012, 3, 31), c("31")},
      {"3", d(2012, 4, 2), d(2012, 4, 3), c("2")},
      {"1", d(2011, 11, 2), d(2011, 11, 4), c("3")},
  };
  const LinieSwiadectwa l = obliczSwiadectwo(urlopy, zasilki, koniec);
  // 8.25 + 4.25 hours = 12.5, printed as 12.
  EXPECT_EQ(l.urlop, "3 dni ( 12 ) godzin");
  // 4.25 hours are rounded for this line on their own, giving 4.
  EXPECT_EQ(l.naZadanie, "1 dni ( 4 ) godzin");
  // Only the sick pay of code "0" counts (5 days); the maternity benefit of code "2" does not.
  EXPECT_EQ(l.choroba, "5 dni");
  // The period list is not limited to the year of termination: the sickness of November 2011 is in
  // it, though its days are not counted.
  ASSERT_EQ(l.okresy.size(), 4u);
  EXPECT_EQ(l.okresy[0], "06-02-2012 10-02-2012 Wch");
  EXPECT_EQ(l.okresy[2], "02-04-2012 03-04-2012 Zop");
  // Up to nine periods get a line each, so the fourth entry stands alone in the line of index 3
  // and the next line is empty.
  EXPECT_EQ(l.nieskladkowe[3], "02-11-2011 04-11-2011 Zch");
  EXPECT_EQ(l.nieskladkowe[4], "");
  EXPECT_EQ(l.bezplatny, "");
}

// The art. 92 line counts the days of sick pay the employer paid (code "0") and nothing the
// ZUS paid; every entry stays in the period list with its tag.
TEST(DokumentyKadr, SwiadectwoDniArt92TylkoWynagrodzenieChorobowe) {
  // In the third case only 5 + 3 = 8 days count: the entry without a code and the one lying wholly
  // in December 2014 add nothing.
  const struct {
    std::vector<WpisZasilku> zasilki;
    const char* linia;
  } przypadki[] = {
      {{{"0", d(2015, 1, 5), d(2015, 1, 14), c("10")},
        {"1", d(2015, 2, 2), d(2015, 2, 21), c("20")},
        {"2", d(2015, 3, 2), d(2015, 3, 31), c("30")}},
       "10 dni"},
      {{{"1", d(2015, 2, 2), d(2015, 2, 21), c("20")}, {"3", d(2015, 4, 1), d(2015, 4, 2), c("2")}},
       "0 dni"},
      {{{"0", d(2015, 1, 5), d(2015, 1, 9), c("5")},
        {"0", d(2015, 1, 10), d(2015, 1, 12), c("3")},
        {"", d(2015, 2, 2), d(2015, 2, 4), c("3")},
        {"0", d(2014, 12, 29), d(2014, 12, 31), c("3")}},  // the year before
       "8 dni"},
  };
  for (const auto& p : przypadki) {
    const LinieSwiadectwa l = obliczSwiadectwo({}, p.zasilki, d(2015, 6, 30));
    EXPECT_EQ(l.choroba, p.linia);
    EXPECT_EQ(l.okresy.size(), p.zasilki.size());
  }
  // The first case again, now for the tags: code "1" is listed as Zch and code "2" as Zmc.
  const LinieSwiadectwa l = obliczSwiadectwo({}, przypadki[0].zasilki, d(2015, 6, 30));
  EXPECT_EQ(l.okresy[1], "02-02-2015 21-02-2015 Zch");
  EXPECT_EQ(l.okresy[2], "02-03-2015 31-03-2015 Zmc");
}

// An entry begun the year before counts the days that fall in the year of termination: a
// sickness 28-12-2014 .. 05-01-2015 its 5 days of January, a leave 29-12-2014 .. 02-01-2015 its
// Friday 2 January (1 January is a holiday), never more than the entry holds and no day after
// the end of the certificate.
TEST(DokumentyKadr, SwiadectwoWpisyRozpoczeteRokWczesniej) {
  const Date koniec = d(2015, 6, 30);
  // The fourth case shows the cap: the leave has more than three working days in January and the
  // sickness five days, but each entry holds 3, so 3 days are counted and the leave keeps its full
  // 20 hours. In the third case one day of 8 hours from the first entry and 2 days of 16 hours
  // from the second give 3 days and 24 hours.
  const struct {
    const char* opis;
    std::vector<WpisUrlopu> urlopy;
    std::vector<WpisZasilku> zasilki;
    // The last day counted, and its year is the year counted. With 10-01-2015 a sickness lasting
    // to 20 January gives 10 days.
    Date koniec;
    const char *urlop, *naZadanie, *choroba;
  } przypadki[] = {
      {"choroba przez Nowy Rok i trzy dni w lutym",
       {},
       {{"0", d(2014, 12, 28), d(2015, 1, 5), c("9")}, {"0", d(2015, 2, 2), d(2015, 2, 4), c("3")}},
       koniec,
       "0 dni ( 0 ) godzin",
       "0 dni ( 0 ) godzin",
       "8 dni"},
      {"urlop przez Nowy Rok",
       {{"-", "1", "T", d(2014, 12, 29), d(2015, 1, 2), c("4"), c("32")}},
       {},
       koniec,
       "1 dni ( 8 ) godzin",
       "0 dni ( 0 ) godzin",
       "0 dni"},
      {"urlop na żądanie przez Nowy Rok i w marcu",
       {{"-", "3", "T", d(2014, 12, 31), d(2015, 1, 2), c("2"), c("16")},
        {"-", "1", "T", d(2015, 3, 2), d(2015, 3, 3), c("2"), c("16")}},
       {},
       koniec,
       "3 dni ( 24 ) godzin",
       "1 dni ( 8 ) godzin",
       "0 dni"},
      {"wpis krótszy niż jego dni w roku",
       {{"-", "1", "T", d(2014, 12, 29), d(2015, 1, 9), c("3"), c("20")}},
       {{"0", d(2014, 12, 28), d(2015, 1, 5), c("3")}},
       koniec,
       "3 dni ( 20 ) godzin",
       "0 dni ( 0 ) godzin",
       "3 dni"},
      {"choroba po dniu ustania pracy",
       {},
       {{"0", d(2014, 12, 20), d(2015, 1, 20), c("32")}},
       d(2015, 1, 10),
       "0 dni ( 0 ) godzin",
       "0 dni ( 0 ) godzin",
       "10 dni"},
      {"wpis kończący się w roku poprzednim",
       {{"-", "1", "T", d(2014, 12, 29), d(2014, 12, 31), c("3"), c("24")}},
       {{"0", d(2014, 12, 29), d(2014, 12, 31), c("3")}},
       koniec,
       "0 dni ( 0 ) godzin",
       "0 dni ( 0 ) godzin",
       "0 dni"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    // No day counter is passed here, so the leave days are found without a company calendar.
    const LinieSwiadectwa l = obliczSwiadectwo(p.urlopy, p.zasilki, p.koniec);
    EXPECT_EQ(l.urlop, p.urlop);
    EXPECT_EQ(l.naZadanie, p.naZadanie);
    EXPECT_EQ(l.choroba, p.choroba);
  }
}

// The leave days of the year are counted on the company's calendar under the person's plan and
// working time: half time gives 2 January 4 hours; a company that gave 2 January off counts no
// day of the leave in 2015.
TEST(DokumentyKadr, SwiadectwoDniUrlopuZKalendarzaFirmy) {
  fixtures::TempFolder folder{"swiadectwo_kalendarz"};
  db::Table robocze;
  robocze.setFolder(folder.path());
  robocze.setTableName("LpDniRob.dbf");
  utworzKalendarzDniRoboczych(robocze, "2015", true);
  // The entry holds 16 hours, more than the 4 or 8 expected for the single day, so the entry's own
  // limit does not hide the effect of the calendar.
  const std::vector<WpisUrlopu> urlopy = {
      {"-", "1", "T", d(2014, 12, 29), d(2015, 1, 2), c("4"), c("16")}};
  // c1 and c2 are the two parts of the working time fraction: "1" and "2" mean half time, two
  // empty strings full time. The calendar is captured by reference, so a later change in it shows
  // at the next call.
  auto linia = [&](const char* c1, const char* c2) {
    return obliczSwiadectwo(urlopy, {}, d(2015, 6, 30),
                            [&](Date od, Date doDnia) {
                              return dniUrlopuWgKalendarza(robocze, "0", c1, c2, od, doDnia);
                            })
        .urlop;
  };
  EXPECT_EQ(linia("1", "2"), "1 dni ( 4 ) godzin");
  EXPECT_EQ(linia("", ""), "1 dni ( 8 ) godzin");
  robocze.open();
  // If the day were not found, the edit below would change some other day, so the test stops here.
  ASSERT_TRUE(robocze.locate("DzienWRoku", {d(2015, 1, 2)}));
  robocze.edit();
  // Zero hours turn 2 January into a day off, and the leave then has no working day left in 2015.
  robocze.fieldByName("LiczbaGodz").setAsCurrency(Currency{});
  robocze.post();
  robocze.close();
  EXPECT_EQ(linia("1", "2"), "0 dni ( 0 ) godzin");
}

// Unpaid leave is listed whatever its year. An entry without an end date is kept out of the unpaid
// leave line but stays in the period list, where nothing follows its hyphen.
TEST(DokumentyKadr, SwiadectwoOkresyBezplatneIWychowawcze) {
  const std::vector<WpisUrlopu> urlopy = {
      urlop(d(2009, 5, 4), "2", "5", "40", "N"),           // unpaid leave of any year
      {"-", "2", "N", d(2012, 1, 9), {}, c("1"), c("8")},  // without an end date
      urlop(d(2012, 2, 1), "1", "1", "5.5"),
      urlop(d(2012, 2, 2), "1", "1", "8"),
  };
  const std::vector<WpisZasilku> zasilki = {{"4", d(2010, 1, 4), d(2010, 12, 31), c("0")}};
  const LinieSwiadectwa l = obliczSwiadectwo(urlopy, zasilki, d(2012, 3, 31));
  EXPECT_EQ(l.urlop, "2 dni ( 14 ) godzin");  // 13.5 hours
  // The strings are compared exactly, with the blank in front and the comma and blank behind. The
  // unpaid leave's dates are joined by a hyphen, those of the child-care leave below by a blank.
  EXPECT_EQ(l.bezplatny, " 04-05-2009-05-05-2009 Ubz, ");
  EXPECT_EQ(l.wychowawczy, " 04-01-2010 31-12-2010 Uwy, ");
  // Two unpaid leaves and the code "4" entry; the two paid leaves are not periods of this list.
  ASSERT_EQ(l.okresy.size(), 3u);
  EXPECT_EQ(l.okresy[1], "09-01-2012- Ubz");
  EXPECT_EQ(l.nieskladkowe[1], "09-01-2012- Ubz");
}

// Each line takes as many entries as are needed to fit them all into nine lines, filled from the
// top. 10 entries need two per line and use five lines; 19 need three, which fills six lines and
// leaves one entry for the seventh.
TEST(DokumentyKadr, OkresyNieskladkoweWDziewieciuLiniach) {
  struct Przypadek {
    int okresow;
    std::array<int, 9> wLinii;  // entries per line
  } przypadki[] = {
      {9, {1, 1, 1, 1, 1, 1, 1, 1, 1}},  {10, {2, 2, 2, 2, 2, 0, 0, 0, 0}},
      {18, {2, 2, 2, 2, 2, 2, 2, 2, 2}}, {19, {3, 3, 3, 3, 3, 3, 1, 0, 0}},
      {27, {3, 3, 3, 3, 3, 3, 3, 3, 3}},
  };
  for (const Przypadek& p : przypadki) {
    std::vector<WpisZasilku> z;
    // The entries last two days and begin three days apart. Even the thirtieth ends on 29 March
    // 2012, so all of them lie within the counted year.
    for (int i = 0; i < p.okresow + 3; ++i)  // more than 27 are dropped
      z.push_back({"0", d(2012, 1, 1).addDays(i * 3), d(2012, 1, 2).addDays(i * 3), c("2")});
    // The other cases are cut back to their exact number. The case of 27 keeps its 30 entries and
    // so goes over the limit by three.
    if (p.okresow < 27) z.resize(static_cast<std::size_t>(p.okresow));
    const LinieSwiadectwa l = obliczSwiadectwo({}, z, d(2012, 12, 31));
    EXPECT_EQ(l.okresy.size(), std::min<std::size_t>(z.size(), 27)) << p.okresow;
    for (std::size_t k = 0; k < 9; ++k) {
      const std::string& linia = l.nieskladkowe[k];
      // Entries in a line are separated by commas, so there is one more entry than commas; an
      // empty line has to be taken out first or it would count as one.
      const int wpisow =
          linia.empty() ? 0 : static_cast<int>(std::count(linia.begin(), linia.end(), ',')) + 1;
      EXPECT_EQ(wpisow, p.wLinii[k]) << p.okresow << " okresów, linia " << k;
      // An entry such as "01-01-2012 02-01-2012 Wch" has 25 characters, so three of them with two
      // separators of two characters make exactly 79.
      EXPECT_LE(core::length(linia), 79u);
    }
    // The days still count every entry of the year.
    EXPECT_EQ(l.choroba, std::to_string(2 * z.size()) + " dni");
  }
  EXPECT_EQ(rozlozOkresy({"a", "b", "c"})[0], "a");
  // Ten entries go two to a line, so the fifth line holds the last pair.
  EXPECT_EQ(rozlozOkresy(std::vector<std::string>(10, "x"))[4], "x, x");
}

// Amounts are aligned to the right with a decimal comma and two places. One wider than its column
// is printed whole: 1000000,00 has ten characters in a column of nine. The half grosz in 0.005 is
// rounded up to 0,01.
TEST(DokumentyKadr, KwotyZaswiadczeniaWKolumnach) {
  EXPECT_EQ(kwotaWKolumnie(c("1234.5"), 9), "  1234,50");
  EXPECT_EQ(kwotaWKolumnie(c("1000000"), 9), "1000000,00");
  EXPECT_EQ(kwotaWKolumnie(c("0.005"), 8), "    0,01");
  EXPECT_EQ(kwotaWKolumnie(c("-12.3"), 8), "  -12,30");
}

// There are three outcomes: no value for a blank number, an empty date for a wrong one and the
// birth date for a right one. A caller has to check for a value first and for an empty date
// second.
TEST(DokumentyKadr, PeselDokumentu) {
  EXPECT_FALSE(dataUrodzeniaDokumentu("   ").has_value());
  // Hyphens and blanks between the digits are skipped before the number is checked.
  EXPECT_EQ(*dataUrodzeniaDokumentu("850-315-123 44"), d(1985, 3, 15));
  // Month 21 stands for January of the 2000s.
  EXPECT_EQ(*dataUrodzeniaDokumentu("05210512347"), d(2005, 1, 5));
  EXPECT_TRUE(dataUrodzeniaDokumentu("85031512345")->isEmpty());  // wrong check digit
  EXPECT_TRUE(dataUrodzeniaDokumentu("8503151234")->isEmpty());   // ten digits
}

// --- Over the fixture company's tables ---

db::Table& swiadectwa() {
  // This is the table object the program itself uses, so a filter, an index or an open state set
  // by a test stays until it is changed back.
  return BazyLista->bSwiadectwo;
}

// The table must already be open. Left out, the contract date is stored empty.
void dodajDokument(const char* symbol, long long nr, Date druk, Date umowa = {}) {
  db::Table& t = swiadectwa();
  t.append();
  t.fieldByName("SymbolDruk").setAsString(symbol);
  t.fieldByName("NrPracowni").setAsInteger(nr);
  t.fieldByName("Nazwisko").setAsString("Osoba" + std::to_string(nr));
  t.fieldByName("DataDruku").setAsDate(druk);
  t.fieldByName("DataUmowa").setAsDate(umowa);
  t.post();
}

// Changes the row under the cursor, so the caller has to locate the person first.
void ustawPrzyjecie(Date przyjecie) {
  db::Table& b = BazyLista->bBiorca;
  b.edit();
  b.fieldByName("PRZYJECIE").setAsDate(przyjecie);
  b.post();
}

// Person 1 has a contract dated 01-05-2012 and one issued a month later but dated 01-01-2011, and
// the later issue wins. Neither the hire date nor the PIT-2 issued after both contracts may take
// its place. Person 2 has no hire date, so only that person's own contract can supply the date.
TEST_F(Kadry, AneksBierzeDateOstatnioWystawionejUmowy) {
  firma.dodajOsoby({{1, "Nowak"}, {2, "Zając"}});
  BazyLista->bBiorca.open();
  swiadectwa().open();
  dodajDokument("UMOWA", 1, d(2012, 2, 1), d(2012, 5, 1));
  dodajDokument("UMOWA", 1, d(2012, 3, 1), d(2011, 1, 1));  // issued later, earlier date
  dodajDokument("PIT-2", 1, d(2012, 3, 5));
  dodajDokument("UMOWA", 2, d(2012, 4, 1), d(2012, 4, 1));  // another person's
  dodajDokument("PIT-2", 2, d(2012, 1, 1));
  swiadectwa().close();
  struct Przypadek {
    long long osoba;
    Date przyjecie;
    const char* oczekiwana;
  } przypadki[] = {
      {1, d(2010, 1, 1), "01-01-2011"},
      {2, {}, "01-04-2012"},
  };
  for (const Przypadek& p : przypadki) {
    BazyLista->bBiorca.locate("NrPracowni", {db::Value(p.osoba)});
    ustawPrzyjecie(p.przyjecie);
    // dataUmowyDlaAneksu() works on the rows the filter lets through. Without it person 1 would
    // get the contract of person 2, which was issued last of all.
    swiadectwa().setFilter(filtrDokumentowOsoby(p.osoba));
    swiadectwa().setFiltered(true);
    swiadectwa().open();
    EXPECT_EQ(dataUmowyDlaAneksu(swiadectwa(), BazyLista->bBiorca), p.oczekiwana);
    swiadectwa().close();
  }
  // Without a contract the hire date, without either nothing.
  swiadectwa().setFilter(filtrDokumentowOsoby(3));
  // Filtering is still on from the loop and person 3 has no documents, so the table opens empty.
  // The hire date then comes from the row of the person table the cursor is on, here person 2.
  swiadectwa().open();
  BazyLista->bBiorca.locate("NrPracowni", {db::Value(2LL)});
  ustawPrzyjecie(d(2008, 9, 1));
  EXPECT_EQ(dataUmowyDlaAneksu(swiadectwa(), BazyLista->bBiorca), "01-09-2008");
  ustawPrzyjecie({});
  EXPECT_EQ(dataUmowyDlaAneksu(swiadectwa(), BazyLista->bBiorca), "");
  swiadectwa().close();
  // The next test to use the shared table must not inherit this filter.
  swiadectwa().setFiltered(false);
}

// Both ends of the range belong to it: the documents of 1 and 31 March are found for March. A
// range whose end lies before its start finds nothing and is no error.
TEST_F(Kadry, ZestawienieWgZakresuIRodzaju) {
  swiadectwa().open();
  dodajDokument("UMOWA", 1, d(2012, 3, 1));
  dodajDokument("PIT-2", 2, d(2012, 3, 31));
  dodajDokument("UMOWA", 3, d(2012, 4, 1));
  dodajDokument("INFORM", 1, d(2012, 3, 10));
  dodajDokument("ZAŚWIA", 2, d(2012, 2, 29));
  dodajDokument("PIT-12", 2, d(2012, 3, 2));
  swiadectwa().close();
  struct Przypadek {
    int tag;
    Date od, do_;
    // The order matters: the rows are appended out of date order, and for March they must come as
    // 1, 2, 10 and 31 March, that is persons 1, 2, 1, 2.
    std::vector<std::string> numery;  // in issue-date order
  } przypadki[] = {
      {7, d(2012, 3, 1), d(2012, 3, 31), {"1", "2", "1", "2"}},
      {1, d(2012, 3, 1), d(2012, 4, 1), {"1", "3"}},
      {2, d(2012, 3, 1), d(2012, 3, 31), {"2"}},
      {3, d(2012, 3, 1), d(2012, 3, 31), {"2"}},
      {6, d(2012, 1, 1), d(2012, 12, 31), {"2"}},
      {7, d(2012, 4, 1), d(2012, 3, 1), {}},
  };
  for (const Przypadek& p : przypadki) {
    db::Table& t = swiadectwa();
    t.setFilter(filtrZestawieniaDokumentow(p.tag, p.od, p.do_));
    t.setFiltered(true);
    // This index supplies the order by issue date that the expected lists rely on.
    t.setIndexName("IdataDruku");
    t.open();
    std::vector<std::string> w;
    for (t.first(); !t.eof(); t.next()) w.push_back(t.fieldByName("NrPracowni").asString());
    t.close();
    t.setFiltered(false);
    EXPECT_EQ(w, p.numery) << "tag " << p.tag;
  }
}

// A new contract gathers its text from the person's and the payer's rows, and the certificate of
// employment is filled from the same two. Both are filled into an appended row that is cancelled
// at the end, so nothing is stored.
TEST_F(Kadry, NowaUmowaZOsobyIPlatnika) {
  firma.dodajOsoby({{4, "Wiśniewska", "Anna"}});
  TBazyLista& b = *BazyLista;
  b.bBiorca.open();
  b.bBiorca.edit();
  // Longer than the 80 characters that LiniaNr001 takes, so the position has to be cut.
  b.bBiorca.fieldByName("STANOWISKO").setAsString(std::string(90, 'S'));
  b.bBiorca.fieldByName("BiorMiejsc").setAsString("Tarnów");
  b.bBiorca.post();
  b.bDawca.open();
  // edit() needs an existing row, so an empty payer table gets its first one here.
  if (b.bDawca.isEmpty())
    b.bDawca.append();
  else
    b.bDawca.edit();
  b.bDawca.fieldByName("NazwaPelna").setAsString("TOLMAR sp. z o.o.");
  b.bDawca.fieldByName("DAWCAKODPO").setAsString("33-100");
  b.bDawca.fieldByName("DAWCMIEJSC").setAsString("Tarnów");
  b.bDawca.fieldByName("DAWCAULICA").setAsString("Krakowska");
  b.bDawca.fieldByName("DAWCNRDOMU").setAsString("5");
  // The flat number is left empty, yet the slash after the house number stays: the address ends in
  // "5/".
  b.bDawca.fieldByName("DAWCALOKAL").setAsString("");
  b.bDawca.post();
  swiadectwa().open();
  swiadectwa().append();
  wypelnijUmowe(swiadectwa(), b.bBiorca, b.bDawca, d(2012, 3, 15));
  EXPECT_EQ(swiadectwa().fieldByName("SymbolDruk").asString(), "UMOWA");
  EXPECT_EQ(swiadectwa().fieldByName("LiniaNr001").asString(), std::string(80, 'S'));
  EXPECT_EQ(swiadectwa().fieldByName("NazwaPeln1").asString(), "33-100 Tarnów Krakowska 5/");
  EXPECT_EQ(swiadectwa().fieldByName("MiastoData").asString(), "Tarnów");
  EXPECT_EQ(swiadectwa().fieldByName("DataDruku").asDate(), d(2012, 3, 15));
  // A contract is complete only with both its own date and the date work begins. The issue date
  // set above does not help, and neither does the contract date alone.
  EXPECT_FALSE(okresDokumentuKompletny(swiadectwa()));
  swiadectwa().fieldByName("DataUmowa").setAsDate(d(2012, 3, 1));
  EXPECT_FALSE(okresDokumentuKompletny(swiadectwa()));
  swiadectwa().fieldByName("DataPraca").setAsDate(d(2012, 3, 2));
  EXPECT_TRUE(okresDokumentuKompletny(swiadectwa()));
  swiadectwa().cancel();
  // The certificate of employment without a hire date.
  swiadectwa().append();
  wypelnijZaswiadczenie(swiadectwa(), b.bBiorca, b.bDawca, d(2012, 3, 15));
  // The empty hire date leaves two blanks after "dnia". The words up to the position take 23
  // characters, so 57 of its 90 letters fit into the 80.
  EXPECT_EQ(swiadectwa().fieldByName("LiniaNr001").asString(),
            core::left("od dnia  na stanowisku " + std::string(90, 'S'), 80));
  swiadectwa().cancel();
  swiadectwa().close();
}

// Earnings rows of a payroll or contract year table in `folder`.
struct WierszZarobkow {
  const char* typ;
  long long nr;
  const char* rok;
  const char* mc;
  const char* przychod;      // Lista012M4
  // Taken into account for payroll rows but not for contract rows, which the earnings test checks
  // with 3 and 40.
  const char* inne13 = "0";  // Rozne013M4
};
// Creates the table from the named description and adds the rows. Each row gets the same insurance
// of 10 and costs of 1, so the totals show how many rows were counted.
void tabelaZarobkow(const std::string& folder, const std::string& opis, const std::string& plik,
                    const std::vector<WierszZarobkow>& wiersze) {
  db::Table t;
  t.setFolder(folder);
  utworzTabele(t, opisTabeli(opis), plik, false);
  t.open();
  for (const WierszZarobkow& w : wiersze) {
    t.append();
    // The type is written only where the table has such a field; the contract row passes an empty
    // one.
    if (t.findField("LpTypListy")) t.fieldByName("LpTypListy").setAsString(w.typ);
    t.fieldByName("NrPracowni").setAsInteger(w.nr);
    t.fieldByName("LpRkWypla").setAsString(w.rok);
    t.fieldByName("LpMcWypla").setAsString(w.mc);
    t.fieldByName("Lista012M4").setAsString(w.przychod);
    t.fieldByName("Ubezp001M4").setAsString("10");
    t.fieldByName("LpKoszty").setAsString("1");
    t.fieldByName("Rozne013M4").setAsString(w.inne13);
    t.post();
  }
  t.close();
}

// The certificate of 20 January 2013 covers October to December 2012, so the rows have to be
// picked across the turn of the year. The 7000 for December 2012 stands in the table of 2013 and
// must not be found.
TEST_F(Kadry, ZarobkiTrzechMiesiecyPrzezNowyRok) {
  const std::string f = firma.katalog.subfolder("place");
  tabelaZarobkow(f, "LPMC", "LPMC2013.dBF",
                 {{"LP", 5, "2013", "01", "100", "2"}, {"LP", 5, "2012", "12", "7000"}});
  // Lists of type LP and LD count, those of type LS and LR do not, nor does the row of person 6.
  // That leaves 1000 for October, nothing for November and 200 for December.
  tabelaZarobkow(f, "LPMC", "LPMC2012.dBF",
                 {{"LP", 5, "2012", "10", "1000", "3"},
                  {"LD", 5, "2012", "12", "200"},
                  {"LS", 5, "2012", "12", "50"},
                  {"LR", 5, "2012", "11", "60"},
                  {"LP", 6, "2012", "11", "999"},
                  {"LP", 5, "2013", "01", "5"}});
  // The only income of November comes from this contract.
  tabelaZarobkow(f, "UMMC", "UMMC2012.dBF", {{"", 5, "2012", "11", "300", "40"}});

  auto m = miesiaceZaswiadczenia(d(2013, 1, 20));
  // The three months run from the oldest to the latest, and all fall before the month of the
  // certificate.
  ASSERT_EQ(m[0].mm + m[0].rrrr + m[1].mm + m[2].mm + m[2].rrrr, "10201211122012");
  std::vector<std::string> bledy;
  // No tables of 2011 are created here and the error list must still stay empty, so a year without
  // tables is not an error.
  for (auto& x : m) zbierzZarobki(f, 5, x, bledy);
  EXPECT_TRUE(bledy.empty());
  EXPECT_EQ(m[0].przychod, c("1000"));
  EXPECT_EQ(m[0].inne, c("3"));  // a payroll row's item 13 counts
  EXPECT_EQ(m[1].przychod, c("300"));
  EXPECT_EQ(m[1].inne, c("0"));  // a contract's does not
  // December of 2012 reads the tables of 2012 and 2011: the 2013 table's row is not its.
  EXPECT_EQ(m[2].przychod, c("200"));
  EXPECT_EQ(m[2].ubezpieczenia, c("10"));
  const auto l = linieTabeliZarobkow(m);
  EXPECT_EQ(l[3], "|10|  1000,00|   10,00|    1,00|   989,00|    0,00|    3,00|");
  // 1000 + 300 + 200 = 1500 of income, three rows with 10 of insurance and 1 of costs, and 1500 -
  // 30 - 3 = 1467 left.
  EXPECT_EQ(l[6], "Suma  1500,00|   30,00|    3,00|  1467,00|    0,00|    3,00|");
  const auto l2 = linieZarobkowBrutto(m);
  EXPECT_EQ(l2[3], " 12 / 2012        200,00 zł                -1,00 zł");
  EXPECT_EQ(l2[5], "     Razem       1500,00 zł (brutto)       -3,00 zł (dochód)");
  EXPECT_EQ(l2[6], "");
  // January of 2013: the 2013 table and the previous year's list paid out in January.
  auto luty = miesiaceZaswiadczenia(d(2013, 2, 1));
  zbierzZarobki(f, 5, luty[2], bledy);
  EXPECT_EQ(luty[2].mm + luty[2].rrrr, "012013");
  // 100 from the table of 2013 and 5 from the January row in the table of 2012.
  EXPECT_EQ(luty[2].przychod, c("105"));
}

}  // namespace
}  // namespace kadry_test::dokumenty_kadr_test

namespace kadry_test::dokumenty_kadr_test {
namespace {

// Counts the solid rectangles in a colour other than white on the first page. A document without
// pages throws here instead of passing as one without grey fields.
int szare(const rep::Document& d) {
  int n = 0;
  for (const rep::PageItem& i : d.pages.at(0).items)
    if (i.kind == rep::PageItem::Kind::Rectangle && i.fill == rep::FillStyle::Solid &&
        i.fillColor != rep::kWhite)
      ++n;
  return n;
}

// The same row is printed twice, and only the second argument differs: false must give at least
// three grey fields, true none at all.
TEST_F(Kadry, DeklaracjePitSzareAWOszczednymBiale) {
  db::Table& t = BazyLista->bSwiadectwo;
  t.open();
  for (const char* symbol : {"PIT-2", "PIT-12"}) {
    t.append();
    t.fieldByName("SymbolDruk").setAsString(symbol);
    t.fieldByName("BiorcaNIP").setAsString("8731002030");
    t.fieldByName("DataDruku").setAsDate(core::Date::fromYmd(2012, 3, 15));
    t.post();
    // The row just posted is the one printed. The prepared pages are kept as a document of their
    // own, so the two printouts can be compared afterwards.
    const rep::Document zwykly = wydrukDokumentu(t, false)->QuickRep1.prepare();
    const rep::Document oszczedny = wydrukDokumentu(t, true)->QuickRep1.prepare();
    EXPECT_GE(szare(zwykly), 3) << symbol;
    EXPECT_EQ(szare(oszczedny), 0) << symbol;
    EXPECT_EQ(zwykly.pages.size(), 1u);
  }
  t.close();
}

}  // namespace
}  // namespace kadry_test::dokumenty_kadr_test
