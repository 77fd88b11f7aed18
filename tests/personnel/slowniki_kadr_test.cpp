// The checks of the personnel dictionaries on small tables of the fixture company.
#include <gtest/gtest.h>

#include "firma_kadr.h"
#include "personnel/slowniki_kadr.h"

namespace kadry_test {
namespace {

// Appends rows of one text field to a dictionary of the data module and leaves it open.
void dodaj(db::Table& t, const char* pole, std::initializer_list<const char*> wartosci) {
  // Tables that are already active stay as they are, so a test may call this repeatedly or after
  // its own open and the rows add up.
  if (!t.active()) t.open();
  for (const char* w : wartosci) {
    t.append();
    t.fieldByName(pole).setAsString(w);
    t.post();
  }
}

// The seeded rows decide the refusals: "001" and "KS" are taken, while "KSG" passes, so a longer
// symbol beginning like a taken one is no duplicate. Blanks don't help either: " KS" is refused
// although the table holds "KS".
TEST_F(Kadry, SymboleSlownikowTabelaPrzypadkow) {
  dodaj(BazyLista->bKomorka, "KodKomorka", {"001", "ADM"});
  dodaj(BazyLista->bStanowisko, "Kod_Stanow", {"KS", "D"});
  dodaj(BazyLista->bGminaKod, "KodGminy", {"1261011"});
  BazyLista->bUrlopKod.open();  // the five seeded codes
  struct Przypadek {
    const char* slownik;
    const char* symbol;
    bool przyjety;
  } przypadki[] = {
      {"komorka", "002", true},    {"komorka", "001", false},   {"komorka", "AB", false},
      {"komorka", " AB", false},   {"komorka", "AB ", false},   {"komorka", "", false},
      {"stanowisko", "K", true},   {"stanowisko", "KS", false}, {"stanowisko", " KS", false},
      {"stanowisko", "KSG", true}, {"stanowisko", "  ", false}, {"urlop", "6", true},
      {"urlop", "1", false},       {"urlop", "A", false},       {"urlop", "66", false},
      {"urlop", " ", false},       {"gmina", "1261021", true},  {"gmina", "1261011", false},
      {"gmina", "126101", false},  {"gmina", "12610A1", false}, {"gmina", "12610111", false},
  };
  for (const Przypadek& p : przypadki) {
    const std::string s = p.slownik;
    bool przyjety = false;
    // The first two checks answer whether a symbol is taken and the other two whether it is
    // correct, hence the negation here and in the next line.
    if (s == "komorka") przyjety = !kodKomorkiZajety(BazyLista->bKomorka, p.symbol);
    if (s == "stanowisko") przyjety = !kodStanowiskaZajety(BazyLista->bStanowisko, p.symbol);
    if (s == "urlop") przyjety = kodUrlopuPoprawny(BazyLista->bUrlopKod, p.symbol);
    // Seven digits are needed: "126101" has six, "12610111" eight and "12610A1" a letter.
    // "1261011" has the right shape but is already in the table.
    if (s == "gmina") przyjety = kodGminyPoprawny(BazyLista->bGminaKod, p.symbol);
    EXPECT_EQ(przyjety, p.przyjety) << s << " \"" << p.symbol << "\"";
  }
}

// The lower limit is inclusive: 650,00 passes and 649,99 does not. The date needs two-digit day
// and month and must exist, so 31-02-2013 fails, while blanks around it are ignored.
TEST(PlacaMinimalna, ProgIData) {
  struct {
    const char* data;
    const char* kwota;
    bool przyjeta;
  } przypadki[] = {{"01-01-2013", "650,00", true}, {"01-01-2013", "649,99", false},
                   {"01-01-2013", "1600", true},   {"", "1600", false},
                   {"1-1-2013", "1600", false},    {"31-02-2013", "1600", false},
                   {"  01-01-2013 ", "1600", true}};
  for (const auto& p : przypadki)
    EXPECT_EQ(placaMinimalnaPoprawna(p.data, core::Currency::parse(p.kwota)), p.przyjeta)
        << p.data << " " << p.kwota;
}

// The day has no leading zero, the month name stays in its basic form and two spaces follow each
// comma. An empty date gives an empty text.
TEST(KalendarzNapis, DzienMiesiacRok) {
  EXPECT_EQ(napisDatyKalendarza(core::Date::fromYmd(2012, 3, 5)), "5,  marzec,  2012");
  EXPECT_EQ(napisDatyKalendarza(core::Date::fromYmd(2012, 10, 31)), "31,  październik,  2012");
  EXPECT_EQ(napisDatyKalendarza({}), "");
}

}  // namespace
}  // namespace kadry_test
