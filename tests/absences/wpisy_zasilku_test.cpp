// The rules of a sickness entry: codes, date checks, the grid's totals and chain, the leave
// overlap, and the writing of the days into the time card.
#include "absences/wpisy_zasilku.h"

#include <gtest/gtest.h>

#include "absences/karty_czasu.h"
#include "firma_kart.h"
#include "platform/core/text.h"

namespace {

using core::Date;

// Takes year, month, day: d(2009, 5, 4) is 4 May 2009.
Date d(int r, int m, int dz) {
  return Date::fromYmd(r, m, dz);
}

TEST(WpisZasilku, KodyWybranegoZasilkuISymboleDni) {
  struct Przypadek {
    const char* kod;
    const char* przerwa;
    // Of the codes below, 2 and 4 give 100 and the others -1, so a result has to be tested for -1
    // before it is used as a percentage.
    int procent;
    const char* symbol;
    bool tytuly;
  } przypadki[] = {{"0", "", -1, "Wch", false},    {"1", "", -1, "Zch", false},
                   {"2", "311", 100, "Zmc", true}, {"3", "312", -1, "Zop", false},
                   {"4", "121", 100, "Uwy", true}, {"7", "", -1, "", false}};
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.kod);
    EXPECT_EQ(wybierzKodZasilku(c.kod).kodPrzerwy, c.przerwa);
    EXPECT_EQ(wybierzKodZasilku(c.kod).procent, c.procent);
    EXPECT_EQ(symbolDniaZasilku(c.kod), c.symbol);
    EXPECT_EQ(kodyUbezpieczenWidoczne(c.kod), c.tytuly);
  }
}

TEST(WpisZasilku, KodyNowegoWpisu) {
  // This entry ends on 4 May and the new one starts on 5 May, so the new one follows it without a
  // gap. The copy called zero differs only in its two codes, which leaves the code as the sole
  // reason for a different outcome.
  PoprzedniWpisZasilku jedynka;
  jedynka.dataDoDnia = d(2009, 5, 4);
  jedynka.kodZasilku = "1";
  jedynka.kodPrzerwy = "313";
  PoprzedniWpisZasilku zero = jedynka;
  zero.kodZasilku = "0";
  zero.kodPrzerwy = "331";
  struct Przypadek {
    const char* opis;
    const char* kod;
    bool tylkoUmowy;
    const PoprzedniWpisZasilku* poprzedni;
    // Days already used, set against the limit of 33 passed in the call below: 30 still gives code
    // 0 with 331, while 33 reaches the limit and moves the entry to code 1 with 313.
    int wykorzystane;
    bool zmienione, kopiuj;
    const char* kodPo;
    const char* przerwa;
  } przypadki[] = {
      {"kontynuacja zasilku", "", false, &jedynka, 0, true, true, "1", "313"},
      {"po wynagrodzeniu chorobowym wg dni", "", false, &zero, 30, true, false, "0", "331"},
      {"limit wyczerpany", "", false, &zero, 33, true, false, "1", "313"},
      {"tylko umowy", "0", true, &zero, 0, true, false, "1", "313"},
      {"kod wybrany wczesniej", "2", true, &zero, 0, false, false, "", ""},
  };
  // The last case has tylkoUmowy set like the one before it, but a code of "2" already chosen
  // wins: nothing is changed and both returned codes are empty, so a caller must look at zmienione
  // before taking them over.
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.opis);
    const KodyNowegoZasilku k =
        kodyNowegoZasilku(c.kod, c.tylkoUmowy, d(2009, 5, 5), *c.poprzedni, c.wykorzystane, 33);
    EXPECT_EQ(k.zmienione, c.zmienione);
    EXPECT_EQ(k.kopiujPoprzedni, c.kopiuj);
    EXPECT_EQ(k.kodZasilku, c.kodPo);
    EXPECT_EQ(k.kodPrzerwy, c.przerwa);
  }
}

TEST(WpisZasilku, SprawdzenieDatIMiesiacaListy) {
  const std::string zle =
      "Data początku lub końca zwolnienia lekarskiego jest wprowadzona nieprawidłowo!  Sprawdź ...";
  const std::string odwrotnie =
      "Data końca jest mniejsza od wprowadzonej daty początku zwolnienia lekarskiego!  Wprowadź "
      "poprawnie ...";
  const std::string miesiac =
      "Początek i koniec zasiłku chorobowego muszą zawierać się w tym samym miesiącu! "
      "(Indywidualna KARTA CZASU PRACY)";
  struct Przypadek {
    const char* od;
    const char* doDnia;
    // The same-month rule applies only when the entry goes to a time card: 28-01 to 03-02 is
    // refused with true and accepted with false. The pair 10-01-2009 and 05-01-2010 shares the
    // month number but not the year, so comparing months alone would let it through.
    bool karta;
    std::string wynik;
  } przypadki[] = {
      {"05-05-2009", "09-05-2009", true, ""},         {"5-5-2009", "09-05-2009", false, zle},
      {"09-05-2009", "05-05-2009", false, odwrotnie}, {"28-01-2009", "03-02-2009", true, miesiac},
      {"28-01-2009", "03-02-2009", false, ""},        {"10-01-2009", "05-01-2010", true, miesiac},
      {"10-01-2009", "05-01-2010", false, ""},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(std::string(c.od) + " " + c.doDnia);
    EXPECT_EQ(sprawdzDatyZasilku(c.od, c.doDnia, c.karta), c.wynik);
  }
  // The month has to be two digits and within the year: "13" fails on its range, "1" on its
  // length.
  EXPECT_TRUE(miesiacListyZasilkuPoprawny("12"));
  EXPECT_FALSE(miesiacListyZasilkuPoprawny("13"));
  EXPECT_FALSE(miesiacListyZasilkuPoprawny("1"));
  EXPECT_TRUE(rokListyZasilkuPoprawny("2009"));
  EXPECT_FALSE(rokListyZasilkuPoprawny("1999"));
  EXPECT_FALSE(rokListyZasilkuPoprawny("209"));
}

TEST(WpisZasilku, DniWgKodowINieprzerwaneZwolnienie) {
  // Each row holds the code, the list's year, the first and last day, and the number of days. The
  // rows are in date order, and the chain is counted back from the last of them.
  std::vector<DniWpisuZasilku> wpisy = {
      {"1", "2008", d(2008, 12, 1), d(2008, 12, 7), 7},
      {"0", "2009", d(2009, 3, 1), d(2009, 3, 10), 10},
      {"1", "2009", d(2009, 3, 11), d(2009, 3, 20), 10},
      {"X", "2009", d(2009, 4, 1), d(2009, 4, 7), 7},
  };
  const std::array<int, 10> dni = dniZasilkuWgKodow(wpisy, "2009");
  // The 10 days of code "0" plus the 7 of code "X": a code that is not a digit is counted in slot
  // 0.
  EXPECT_EQ(dni[0], 17);
  // Only the 2009 row counts here; the 7 days of code "1" belong to 2008.
  EXPECT_EQ(dni[1], 10);
  EXPECT_EQ(dniZasilkuWgKodow(wpisy, "2007")[1], 0);
  // The last entry starts on 1 April and the one before ends on 20 March, so the chain is the last
  // entry alone.
  EXPECT_EQ(dniNieprzerwanegoZwolnienia(wpisy), 7);
  wpisy.pop_back();
  // Without the April row, 11 March follows 10 March directly and gives 10 + 10. The December row
  // is too far back to join, and the differing codes do not break the chain.
  EXPECT_EQ(dniNieprzerwanegoZwolnienia(wpisy), 20);
  // Starting a day later leaves 11 March uncovered and cuts the chain. The result is still 10,
  // although 12 to 20 March is 9 days, because the count comes from the row's stored number and
  // not from its dates.
  wpisy[2].dataOdDnia = d(2009, 3, 12);
  EXPECT_EQ(dniNieprzerwanegoZwolnienia(wpisy), 10);
  EXPECT_EQ(dniNieprzerwanegoZwolnienia({}), 0);
  // A count of zero still gets a label, whereas an empty name gives an empty label whatever the
  // count.
  EXPECT_EQ(etykietaDniZasilku("zasiłek chorobowy", 0), "0 dni");
  EXPECT_EQ(etykietaDniZasilku("", 5), "");
}

TEST(WpisZasilku, UrlopNakladajacySieNaChorobe) {
  // Both ends of both periods count as held days. The day named is the later of the two starts: a
  // leave from 3 May against a sickness from 5 May gives 5 May, one from 8 May gives 8 May.
  struct Przypadek {
    Date od, doDnia;
    int nr;
    const char* wynik;
  } przypadki[] = {
      // The sickness runs 5 .. 9 May; the first day both hold is named.
      {d(2009, 5, 8), d(2009, 5, 12), 1, "W \"Tabeli urlopów\" jest data 08-05-2009. Sprawdź ..."},
      {d(2009, 5, 3), d(2009, 5, 6), 1, "W \"Tabeli urlopów\" jest data 05-05-2009. Sprawdź ..."},
      // The leave wholly inside the sickness, and around it.
      {d(2009, 5, 6), d(2009, 5, 7), 1, "W \"Tabeli urlopów\" jest data 06-05-2009. Sprawdź ..."},
      {d(2009, 5, 1), d(2009, 5, 31), 1, "W \"Tabeli urlopów\" jest data 05-05-2009. Sprawdź ..."},
      {d(2009, 5, 9), d(2009, 5, 9), 1, "W \"Tabeli urlopów\" jest data 09-05-2009. Sprawdź ..."},
      {d(2009, 5, 10), d(2009, 5, 12), 1, ""},  // the day after
      {d(2009, 5, 1), d(2009, 5, 4), 1, ""},    // ends the day before
      {d(2009, 5, 6), Date{}, 1, ""},           // no end date: holds no day
      {d(2009, 5, 3), d(2009, 5, 12), 2, ""},   // someone else's leave
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.od.toString());
    EXPECT_EQ(komunikatUrlopuWChorobie({{c.nr, c.od, c.doDnia}}, 1, d(2009, 5, 5), d(2009, 5, 9)),
              c.wynik);
  }
  // Of several leaves the earliest common day is named, whatever their order.
  EXPECT_EQ(komunikatUrlopuWChorobie({{1, d(2009, 3, 20), d(2009, 3, 25)},
                                      {1, d(2009, 3, 9), d(2009, 3, 13)}},
                                     1, d(2009, 3, 2), d(2009, 3, 31)),
            "W \"Tabeli urlopów\" jest data 09-03-2009. Sprawdź ...");
}

}  // namespace

namespace karty_test {
namespace {

// A February 2012 card for person 1 with ten 8-hour days. The writer is given a folder and not a
// table, so the card is closed after SetUp, and the readers below open and close it again for each
// field they fetch.
class ChorobaWKarcie : public Karty {
 protected:
  void SetUp() override {
    db::Table& k = BazyLista->bCzasPracy;
    k.open();
    k.append();
    k.fieldByName("LpRok").setAsString("2012");
    k.fieldByName("LpMiesiac").setAsString("02");
    k.fieldByName("NrPracowni").setAsInteger(1);
    for (int dz = 1; dz <= 10; ++dz) {
      k.fieldByName("Plann_" + dzienKarty(dz)).setAsCurrency(zl("8"));
      k.fieldByName("Praca_" + dzienKarty(dz)).setAsCurrency(zl("8"));
    }
    // 10 days of 8 hours; the expected sums in the tests start from this 80.
    k.fieldByName("Plann_00").setAsCurrency(zl("80"));
    k.fieldByName("Praca_00").setAsCurrency(zl("80"));
    k.post();
    k.close();
  }
  // Stands on the first record, which is enough because the fixture holds a single card. The text
  // is trimmed, so an empty symbol compares equal to "" even if the field comes back padded.
  static std::string pole(const std::string& nazwa) {
    db::Table& k = BazyLista->bCzasPracy;
    k.open();
    k.first();
    const std::string w = core::trim(k.fieldByName(nazwa).asString());
    k.close();
    return w;
  }
  static core::Currency godziny(const std::string& nazwa) {
    db::Table& k = BazyLista->bCzasPracy;
    k.open();
    k.first();
    const core::Currency w = k.fieldByName(nazwa).asCurrency();
    k.close();
    return w;
  }
  static std::string folder() { return BazyLista->bCzasPracy.folder(); }
};

TEST_F(ChorobaWKarcie, WpisanieIUsuniecieDni) {
  const Date od = Date::fromYmd(2012, 2, 5), doDnia = Date::fromYmd(2012, 2, 9);
  // The end date comes before the start date in this call. Both are of type Date, so the compiler
  // does not notice if they are swapped.
  EXPECT_EQ(indywidualneDniRoboczeWpisChoroba(folder(), 1, true, doDnia, od, "0", "KOWALSKI"), "");
  // Both the first and the last day are marked, and "Wch" is the symbol that belongs to code "0".
  for (const char* p : {"NieSb_05", "NieSb_09"}) EXPECT_EQ(pole(p), "Wch");
  EXPECT_EQ(pole("NieSb_04"), "");
  EXPECT_EQ(godziny("Praca_07"), zl("0"));
  EXPECT_EQ(godziny("Praca_04"), zl("8"));
  // Five days, 5 to 9 February, lose 8 hours each: 80 - 40 = 40. The plan total below stays at 80,
  // since only worked hours change.
  EXPECT_EQ(godziny("Praca_00"), zl("40"));
  EXPECT_EQ(godziny("Plann_00"), zl("80"));

  EXPECT_EQ(indywidualneDniRoboczeWpisChoroba(folder(), 1, false, doDnia, od, "0", "KOWALSKI"), "");
  EXPECT_EQ(pole("NieSb_05"), "");
  // The worked hours return to the day's planned 8, which brings the month's total back to 80.
  EXPECT_EQ(godziny("Praca_07"), zl("8"));
  EXPECT_EQ(godziny("Praca_00"), zl("80"));
}

TEST_F(ChorobaWKarcie, BezKartyLubPrzezMiesiace) {
  // Person 2 has no card. The trailing spaces of the name are dropped before it goes into the
  // message.
  EXPECT_EQ(indywidualneDniRoboczeWpisChoroba(folder(), 2, true, Date::fromYmd(2012, 2, 9),
                                              Date::fromYmd(2012, 2, 5), "1", "NOWAK  "),
            "Brak indywidualnej KARTY CZASU PRACY dla  NOWAK.  Sprawdź ...");
  // A period across months is not the writer's: nothing changes.
  EXPECT_EQ(indywidualneDniRoboczeWpisChoroba(folder(), 1, true, Date::fromYmd(2012, 3, 2),
                                              Date::fromYmd(2012, 2, 5), "1", "KOWALSKI"),
            "");
  // The empty message above would also be returned after a successful write, so the card itself is
  // checked.
  EXPECT_EQ(pole("NieSb_05"), "");
}

}  // namespace
}  // namespace karty_test
