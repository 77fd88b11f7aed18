// The person file's routines without windows: exemption dates, drop-down items, amount texts,
// groups, numbering, the duplicate-PESEL search, the search, the copy and the hiding.
#include <gtest/gtest.h>

#include "firma_kadr.h"
#include "personnel/pracownicy.h"

namespace kadry_test::pracownicy_test {
namespace {

core::Date d(int r, int m, int dz) {
  return core::Date::fromYmd(r, m, dz);
}

// The exemption starts on the first day of the month after the 55th birthday for "K" and the 60th
// for other sexes, but not before 1 July 2009. A woman born on 15 March 1960 turns 55 on 15 March
// 2015 and gets 1 April 2015. A man born on 20 May 1945 would get 1 June 2005 and is moved up to
// the floor.
TEST(DatyZwolnienia, KobietyPiecdziesiatPiecMezczyzniSzescdziesiat) {
  struct {
    core::Date urodzenia;
    const char* plec;
    core::Date wynik;
  } przypadki[] = {
      {d(1960, 3, 15), "K", d(2015, 4, 1)},
      {d(1950, 3, 1), "M", d(2010, 4, 1)},    // a birthday on the 1st: still the next month
      {d(1945, 5, 20), "M", d(2009, 7, 1)},   // 1 June 2005 lies before the floor
      {d(1950, 3, 15), "X", d(2010, 4, 1)},   // any other sex: 60 years
      {d(1954, 12, 10), "K", d(2010, 1, 1)},  // December rolls into the next year
      // Born on 29 February: the year-term ends on the last day of February also in a year
      // without the 29th (art. 112 KC), so the exemption runs from 1 March.
      {d(1952, 2, 29), "K", d(2009, 7, 1)},  // 1 March 2007, before the floor
      {d(1960, 2, 29), "K", d(2015, 3, 1)},
      {d(1952, 2, 29), "M", d(2012, 3, 1)},  // 2012 is a leap year
      {d(1956, 2, 29), "M", d(2016, 3, 1)},
  };
  for (const auto& p : przypadki) {
    const auto w = dataZwolnieniaFpFgsp(p.urodzenia, p.plec);
    ASSERT_TRUE(w.has_value()) << p.urodzenia.toString();
    EXPECT_EQ(*w, p.wynik) << p.urodzenia.toString() << " " << p.plec;
  }
  // An empty birth date gives no result at all, not the floor date.
  EXPECT_FALSE(dataZwolnieniaFpFgsp({}, "K").has_value());
}

// The separator is " - " with its spaces, so the hyphen in "Bielsko-Biała" does not split. Taken
// from the right, the last part is the district and the one before it the code; what remains is
// the name, which may hold " - " itself, as in "Kędzierzyn - Koźle".
TEST(PozycjeList, GminaDzielonaOdPrawej) {
  struct {
    const char* tekst;
    const char* nazwa;
    const char* kod;
    const char* powiat;
  } przypadki[] = {
      {"Tarnów - 1261011 - tarnowski", "Tarnów", "1261011", "tarnowski"},
      {"Bielsko-Biała - 2461011 - Bielsko-Biała", "Bielsko-Biała", "2461011", "Bielsko-Biała"},
      {"Kędzierzyn - Koźle - 1603011 - kędzierzyńsko-kozielski", "Kędzierzyn - Koźle", "1603011",
       "kędzierzyńsko-kozielski"},
  };
  for (const auto& p : przypadki) {
    const auto g = rozbijPozycjeGminy(p.tekst);
    ASSERT_TRUE(g.has_value()) << p.tekst;
    EXPECT_EQ(g->nazwa, p.nazwa);
    EXPECT_EQ(g->kod, p.kod);
    EXPECT_EQ(g->powiat, p.powiat);
  }
  EXPECT_FALSE(rozbijPozycjeGminy("Wpisana ręcznie").has_value());
  EXPECT_FALSE(rozbijPozycjeGminy("Bielsko-Biała").has_value());
  // A code item is split at its first " - " instead, since here the description may contain
  // another one.
  const auto k = rozbijPozycjeKodu("KS - Księgowa - główna");
  ASSERT_TRUE(k.has_value());
  EXPECT_EQ(k->first, "KS");
  EXPECT_EQ(k->second, "Księgowa - główna");
  EXPECT_FALSE(rozbijPozycjeKodu("KS").has_value());
}

TEST(TekstyKwot, UkladyIWartosciPol) {
  auto c = [](const char* t) { return core::Currency::parse(t); };
  // Amounts are padded on the left to 15 characters and rates to 6, so 1234,5 takes seven spaces
  // before "1 234,50" and 25,5 takes one before "25,50".
  EXPECT_EQ(tekstKwoty(c("1234,5")), "       1 234,50");
  EXPECT_EQ(tekstKwoty(c("0")), "           0,00");
  EXPECT_EQ(tekstStawki(c("25,5")), " 25,50");
  EXPECT_EQ(tekstStawki(c("-12,34")), "-12,34");
  // What the short layout cannot show is shown whole, so saving it again keeps it.
  EXPECT_EQ(tekstStawki(c("1000")), "1000");
  EXPECT_EQ(tekstStawki(c("12,345")), "12,345");
  // For editing, the padding, the thousands spaces and a ",00" ending are dropped, and zero
  // becomes an empty box ready for typing.
  EXPECT_EQ(tekstEdycjiLiczby("       1 234,50"), "1234,50");
  EXPECT_EQ(tekstEdycjiLiczby(" 25,00"), "25");
  EXPECT_EQ(tekstEdycjiLiczby("           0,00"), "");
  // With `kwota` true the value is rounded to grosze, halves away from zero: -12,345 gives -12,35.
  // With false the third decimal stays. Blank text counts as zero, a stray letter is refused, and
  // an amount of 14 digits passes where 15 do not.
  struct {
    const char* tekst;
    bool kwota;
    const char* wynik;  // nullptr: refused
  } przypadki[] = {
      {"1234,5", true, "1234,5"},
      {"-12,345", true, "-12,35"},
      {"12,345", false, "12,345"},
      {"", true, "0"},
      {"  ", false, "0"},
      {"1 234,50", true, "1234,5"},
      {"12a", true, nullptr},
      {"1000", false, "1000"},
      {"99999999999999", true, "99999999999999"},
      {"999999999999999", true, nullptr},
  };
  for (const auto& p : przypadki) {
    const auto w = wartoscPola(p.tekst, p.kwota);
    if (!p.wynik) {
      EXPECT_FALSE(w.has_value()) << p.tekst;
      continue;
    }
    ASSERT_TRUE(w.has_value()) << p.tekst;
    EXPECT_EQ(*w, c(p.wynik)) << p.tekst;
  }
}

// The fixture's persons: numbers with gaps, every visibility combination.
class Osoby : public Kadry {
 protected:
  // The three marks after the first name are lp, uz and ls. Wiśniewska and Lewandowska belong to
  // no group, but one has "_" and the other a space in ls, which is what tells the filters of
  // position two apart.
  void SetUp() override {
    firma.dodajOsoby({
        {3, "Kowalski", "Jan", "X", "_", "_", "80010112345"},
        {7, "Nowakowski", "Piotr", "_", "X", "_", "81020212345"},
        {2, "Zieliński", "Adam", "_", "_", "X"},
        {5, "Wiśniewska", "Anna", "_", "_", "_"},
        {12, "Lewandowska", "Ewa", "_", "_", " "},
    });
    BazyLista->bBiorca.open();
  }
  // Walks the rows that the current filter lets through, in index order, and leaves the cursor
  // past the last one; a test that needs a row must position again.
  std::vector<int> numery() {
    db::Table& t = BazyLista->bBiorca;
    std::vector<int> w;
    for (t.first(); !t.eof(); t.next())
      w.push_back(static_cast<int>(t.fieldByName("NrPracowni").asInteger()));
    return w;
  }
};

// In position two the grid shows just person 5, whose three marks are "_". The picker lists
// whoever has neither lp nor uz, so 12 with her blank mark and 2 with ls set come in as well.
TEST_F(Osoby, GrupyTabeliIWyboruRozniaSiePozycjaDwa) {
  db::Table& t = BazyLista->bBiorca;
  // Surname order through INAZWISKO: Kowalski 3, Lewandowska 12, Nowakowski 7, Wiśniewska 5,
  // Zieliński 2.
  const std::vector<std::vector<int>> tabela = {{3, 7, 2}, {3, 12, 7, 5, 2}, {5}, {3}, {7}, {2}};
  const std::vector<std::vector<int>> wybor = {{3, 7, 2}, {3, 12, 7, 5, 2}, {12, 5, 2}, {3}, {7},
                                               {2}};
  for (int i = 0; i < 6; ++i) {
    ustawFiltrGrupy(t, filtrGrupyTabeli(i));
    EXPECT_EQ(numery(), tabela[i]) << "tabela " << i;
    ustawFiltrGrupy(t, filtrGrupyWyboru(i));
    EXPECT_EQ(numery(), wybor[i]) << "wybór " << i;
  }
}

TEST_F(Osoby, KryteriumPrzezParserSilnikaTylkoPolaTabeli) {
  db::Table& t = BazyLista->bBiorca;
  // Persons 5, 7 and 12 have numbers above 4 and "_" in lp; they come back in surname order, not
  // by number.
  EXPECT_TRUE(ustawFiltrKryterium(t, "NRPRACOWNI>4 and WIDOCZNYLP='_'"));
  EXPECT_EQ(numery(), (std::vector<int>{12, 7, 5}));
  // Refused: unknown field, a statement, an unterminated text. The filter stays as it was.
  for (const char* zly :
       {"HASLO='x'", "1=1; DELETE FROM LPBIORCA", "NAZWISKO='Kow", "SELECT * FROM LPBIORCA"})
    EXPECT_FALSE(ustawFiltrKryterium(t, zly)) << zly;
  EXPECT_EQ(numery(), (std::vector<int>{12, 7, 5}));
}

TEST_F(Osoby, NumerNowegoToNajwyzszyPlusJedenZUkrytymi) {
  db::Table& t = BazyLista->bBiorca;
  ustawFiltrGrupy(t, filtrGrupyTabeli(3));  // only Kowalski 3 shown
  t.first();
  // The highest number in the file is Lewandowska's 12, hidden by the filter, so the copy gets 13
  // and not 4.
  EXPECT_EQ(kopiujPracownika(t), 13);
  EXPECT_EQ(t.fieldByName("Nazwisko").asString(), "Kowalski");
  EXPECT_EQ(t.fieldByName("BiorcPESEL").asString(), "80010112345");
}

TEST_F(Osoby, KopiaBezGodzinUmowIKolejnosciListy) {
  db::Table& t = BazyLista->bBiorca;
  t.first();  // Kowalski
  t.edit();
  t.fieldByName("Czas_Pracy").setAsString("T");
  t.fieldByName("UmowaG1Sty").setAsInteger(40);
  t.fieldByName("UmowaK1Sty").setAsCurrency(core::Currency::fromUnits(25));
  t.fieldByName("KodListaOb").setAsString("B0001");
  t.fieldByName("StanCywiln").setAsString("żonaty");
  t.fieldByName("ZnakPomoc").setAsString("#");
  t.fieldByName("Lista001M4").setAsCurrency(core::Currency::fromUnits(3000));
  t.post();
  ustawFiltrGrupy(t, {});
  kopiujPracownika(t);
  // The cursor stands on the new row after copying, so the checks below read the copy. Working
  // time and the list amount are carried over; contract hours and rates, the list code, marital
  // status and ZnakPomoc start blank or zero.
  EXPECT_EQ(t.fieldByName("NrPracowni").asInteger(), 13);
  EXPECT_EQ(t.fieldByName("Czas_Pracy").asString(), "T");
  EXPECT_EQ(t.fieldByName("UmowaG1Sty").asInteger(), 0);
  EXPECT_TRUE(t.fieldByName("UmowaK1Sty").asCurrency().isZero());
  EXPECT_EQ(t.fieldByName("KodListaOb").asString(), "");
  EXPECT_EQ(t.fieldByName("StanCywiln").asString(), "");
  EXPECT_EQ(t.fieldByName("ZnakPomoc").asString(), "");
  EXPECT_EQ(t.fieldByName("Lista001M4").asCurrency(), core::Currency::fromUnits(3000));
}

TEST_F(Osoby, PeselPowtorzonyPoCyfrach) {
  db::Table& t = BazyLista->bBiorca;
  EXPECT_TRUE(peselPowtorzony(t, "800101 12345"));
  EXPECT_TRUE(peselPowtorzony(t, "80010112345"));
  EXPECT_FALSE(peselPowtorzony(t, "80010112346"));
  // Three of the fixture's persons have no PESEL, yet blank text must not count as a repeat of
  // theirs.
  EXPECT_FALSE(peselPowtorzony(t, "   "));
}

TEST_F(Osoby, SzukanieFragmentuINumeru) {
  db::Table& t = BazyLista->bBiorca;
  ustawFiltrGrupy(t, {});
  // True searches from the first row, false goes on after the current one. "kow" is found anywhere
  // in the surname, so it gives Kowalski, then Nowakowski, then nothing, with the cursor at the
  // end of the table.
  ASSERT_TRUE(szukajPracownika(t, "kow", true));
  EXPECT_EQ(t.fieldByName("Nazwisko").asString(), "Kowalski");
  ASSERT_TRUE(szukajPracownika(t, "kow", false));
  EXPECT_EQ(t.fieldByName("Nazwisko").asString(), "Nowakowski");
  EXPECT_FALSE(szukajPracownika(t, "kow", false));
  EXPECT_TRUE(t.eof());
  ASSERT_TRUE(szukajPracownika(t, "12", true));
  EXPECT_EQ(t.fieldByName("Nazwisko").asString(), "Lewandowska");
  // The picker's search: the beginning of the key, digits dropped.
  t.first();
  ASSERT_TRUE(szukajNazwiskaOdPoczatku(t, "wiś"));
  EXPECT_EQ(t.fieldByName("NrPracowni").asInteger(), 5);
  // Without its digits "12" leaves nothing to look for, so the search fails and the cursor stays
  // on person 5.
  EXPECT_FALSE(szukajNazwiskaOdPoczatku(t, "12"));
  EXPECT_EQ(t.fieldByName("NrPracowni").asInteger(), 5);
}

TEST_F(Osoby, DatyZwolnieniaWGrupieBezNadpisywania) {
  db::Table& t = BazyLista->bBiorca;
  ustawFiltrGrupy(t, {});
  struct {
    int numer;
    const char* plec;
    core::Date urodzenia;
    core::Date fp;
  } dane[] = {{3, "K", d(1960, 3, 15), {}},
              {7, "M", d(1950, 3, 1), d(2011, 1, 1)},
              {2, "", d(1950, 3, 1), {}},
              {12, "K", d(1952, 2, 29), {}}};
  for (const auto& o : dane) {
    ASSERT_TRUE(t.locate("NrPracowni", {db::Value(static_cast<long long>(o.numer))}));
    t.edit();
    t.fieldByName("BiorcaPlec").setAsString(o.plec);
    t.fieldByName("DataUrodze").setAsDate(o.urodzenia);
    t.fieldByName("FP_OdKiedy").setAsDate(o.fp);
    // With this mark set the four persons pass the filter of group 0 below; person 12 would
    // otherwise be left out and get no dates.
    t.fieldByName("WidocznyLS").setAsString("X");
    t.post();
  }
  ustawFiltrGrupy(t, filtrGrupyTabeli(0));
  std::vector<std::string> bez;
  // The two dates are filled separately: person 7 keeps the FP date entered before, 1 January
  // 2011, and still gets 1 April 2010 for FG. Person 2 has no sex entered and gets neither date,
  // yet the callback is not called for her number.
  wstawDatyZwolnienia(t, [&](const std::string& n) { bez.push_back(n); });
  EXPECT_TRUE(bez.empty());
  auto daty = [&](int numer) {
    t.locate("NrPracowni", {db::Value(static_cast<long long>(numer))});
    return std::pair{t.fieldByName("FP_OdKiedy").asDate(), t.fieldByName("FG_OdKiedy").asDate()};
  };
  EXPECT_EQ(daty(3), (std::pair{d(2015, 4, 1), d(2015, 4, 1)}));
  EXPECT_EQ(daty(7), (std::pair{d(2011, 1, 1), d(2010, 4, 1)}));
  EXPECT_EQ(daty(2), (std::pair{core::Date{}, core::Date{}}));
  EXPECT_EQ(daty(12), (std::pair{d(2009, 7, 1), d(2009, 7, 1)}));
}

TEST_F(Osoby, UkrycieCzysciTrzyZnaczniki) {
  db::Table& t = BazyLista->bBiorca;
  ustawFiltrGrupy(t, filtrGrupyTabeli(0));
  t.first();
  ASSERT_NO_THROW(ukryjPracownika(t));
  // Group 0 takes a person with any of the three marks set, so Kowalski drops out of it only when
  // none is left at "X".
  EXPECT_EQ(numery(), (std::vector<int>{7, 2}));
}

}  // namespace
}  // namespace kadry_test::pracownicy_test
