/*
 * Checks the helpers for contract documents in two groups. The first calls pure functions with
 * literal arguments: the sort key, the window title, the kind tables and the parsing of hand-given
 * numbers. The second runs on the open contracts table, where dodajUmowe writes three rows and the
 * helpers work on the current record or on the whole table. The screenshot sample at the end fills
 * the same table with the same function, so both need the company to exist before the table is
 * opened, and close the table before the company goes.
 */
#include "contracts/dokumenty_umow.h"

#include <gtest/gtest.h>

#include "../personnel/firma_kadr.h"
#include "contracts/zU_gUmow.h"
#include "data/GBazyUmo.h"
#include "platform/forms/gtest_screenshots.h"
#include "platform/forms/screenshot.h"

namespace dokumenty_umow_test {

using core::Date;
using namespace umowy;

namespace {

// The key is the date as yymmdd, four letters and the number padded to five digits. Letters of the
// description are upper-cased and other characters skipped, the first four kept and shorter runs
// zero-filled on the left: "/ZL/2011" gives 00ZL, "abc-Dział/2009" gives ABCD, "2010/12" gives
// 0000. R1 takes the bill's date, the contract kinds the contract's. A number above five digits is
// not cut, so 123456 makes the key one character longer.
TEST(DokumentyUmow, IndeksOtawa) {
  struct {
    const char* rodzaj;
    Date umowy, rachunku;
    const char* opis;
    long long numer;
    const char* klucz;
  } przypadki[] = {
      {"U1", Date::fromYmd(2011, 3, 7), {}, "/ZL/2011", 12, "11030700ZL00012"},
      {"R1", Date::fromYmd(2011, 3, 7), Date::fromYmd(2011, 4, 30), "/ZL/2011", 12,
       "11043000ZL00012"},
      {"UZ", Date::fromYmd(2009, 12, 1), {}, "abc-Dział/2009", 7, "091201ABCD00007"},
      {"UD", Date::fromYmd(2010, 1, 2), {}, "2010/12", 65535, "100102000065535"},
      {"UD", Date::fromYmd(2010, 1, 2), {}, "", 123456, "1001020000123456"},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(indeksOtawa(p.rodzaj, p.umowy, p.rachunku, p.opis, p.numer), p.klucz) << p.klucz;
}

// The edit form of a contract says which kind it issues, whichever form of the family.
TEST(DokumentyUmow, TytulOknaNazywaRodzaj) {
  const std::pair<const char*, const char*> przypadki[] = {
      {"UZ", "umowa zlecenie"},
      {"U1", "umowa zlecenie"},
      {"UD", "umowa o dzieło"},
      {"D1", "umowa o dzieło"},
      {"UA", "umowa o dzieło ( autorska )"},
      {"UN", "umowa o pracę nakładczą"},
      {"UB", "umowa o dzieło ( ryczałtowa 'B' )"},
  };
  for (auto [rodzaj, nazwa] : przypadki)
    EXPECT_EQ(umowy::tytulOknaUmowy(" Wprowadź informacje do Umowy :", rodzaj),
              std::string(" Wprowadź informacje do Umowy :  ") + nazwa)
        << rodzaj;
  // An unknown kind leaves the title as it was, without the two separating spaces.
  EXPECT_EQ(umowy::tytulOknaUmowy("Wprowadź informacje do Umowy :", "XX"),
            "Wprowadź informacje do Umowy :");
}

TEST(DokumentyUmow, RodzajeIPrzyciski) {
  EXPECT_EQ(klasaRodzaju("UZ"), "S");
  EXPECT_EQ(klasaRodzaju("C1"), "U");
  EXPECT_EQ(klasaRodzaju("R5"), "R");
  EXPECT_EQ(klasaRodzaju("XX"), "");
  EXPECT_EQ(rodzinaRodzaju("R4")->wzorRachunku, 12);
  EXPECT_FALSE(rodzinaRodzaju("N1")->kilkuletnie);
  // The kinds are read from the end of the button's name; with a single code the bill's kind stays
  // empty.
  const std::pair<const char*, RodzajeZPrzycisku> przyciski[] = {
      {"KlawNowaUZ", {"UZ", ""}},
      {"KlawNowaB1", {"B1", ""}},
      {"KlawNowyU1R1", {"U1", "R1"}},
      {"KlawKilkaLatC1R7", {"C1", "R7"}}};
  for (const auto& [nazwa, r] : przyciski) {
    EXPECT_EQ(rodzajeZPrzycisku(nazwa).umowa, r.umowa) << nazwa;
    EXPECT_EQ(rodzajeZPrzycisku(nazwa).rachunek, r.rachunek) << nazwa;
  }
  // Surrounding spaces are ignored, but one stray character makes the whole text 0, not its
  // leading digits.
  EXPECT_EQ(numerReczny(" 42 "), 42);
  EXPECT_EQ(numerReczny("4a"), 0);
  EXPECT_EQ(numerReczny(""), 0);
  EXPECT_EQ(numerReczny("70000"), 70000);
}

using kadry_test::Kadry;

// Appends and posts one row to a table that must already be open. The bill's date is not filled,
// which the R1 row of the key test relies on. Any nr other than 1 gets the second person's name.
void dodajUmowe(db::Table& t, const char* rodzaj, int nr, const char* seryjny, Date data,
                const char* opis, int numer) {
  t.append();
  t.fieldByName("LpTypListy").setAsString(rodzaj);
  t.fieldByName("NrPracowni").setAsInteger(nr);
  t.fieldByName("LpNrReczny").setAsString(seryjny);
  t.fieldByName("DataUmowy").setAsDate(data);
  t.fieldByName("UmNrUmOpis").setAsString(opis);
  t.fieldByName("UmNrUmowy").setAsInteger(numer);
  t.fieldByName("NazwiskoIm").setAsString(nr == 1 ? "Kowalski Jan" : "Nowakowska Anna");
  t.fieldByName("Nazwisko").setAsString(nr == 1 ? "Kowalski" : "Nowakowska");
  t.post();
}

class TabelaUmow : public Kadry {
 protected:
  // Bound while the fixture is constructed, after its base Kadry, so BazyUmowy has to be valid by
  // then.
  db::Table& t = BazyUmowy->bUmowy;
  void SetUp() override {
    t.open();
    dodajUmowe(t, "U1", 1, "3", Date::fromYmd(2012, 3, 7), "/ZL/2012", 12);
    dodajUmowe(t, "UZ", 2, "70000", Date::fromYmd(2012, 3, 8), "/ZL/2012", 13);
    dodajUmowe(t, "R1", 1, "x", Date::fromYmd(2012, 3, 7), "/ZL/2012", 12);
  }
  // A test may leave its filter on, so it is switched off before the table closes.
  void TearDown() override {
    t.setFiltered(false);
    t.close();
  }
};

// The filter leaves U1 and R1, whose numbers are "3" and "x"; 70000 stands in the hidden UZ row.
// The search must therefore look past the filter, then put back both the filter and the current
// record, here R1.
TEST_F(TabelaUmow, NumerRecznyZCalejTabeliMimoFiltra) {
  t.setFilter("NrPracowni=1");
  t.setFiltered(true);
  t.last();
  EXPECT_EQ(najwiekszyNumerReczny(t), 70000);
  EXPECT_TRUE(t.filtered());
  EXPECT_EQ(t.recordCount(), 2);
  EXPECT_EQ(t.fieldByName("LpTypListy").asString(), "R1");
}

// The mark is switched on the current record only: first and last are marked, then the first is
// switched back, leaving the third for odznaczWszystkie to clear.
TEST_F(TabelaUmow, ZnakiIIndeksZlozony) {
  t.first();
  przelaczZnak(t);
  t.last();
  przelaczZnak(t);
  EXPECT_EQ(kadry_test::FirmaKadr::kolumna(firma.program, t.tableName(), "ZnakPomoc"),
            (std::vector<std::string>{"#", "", "#"}));
  t.first();
  przelaczZnak(t);
  EXPECT_EQ(t.fieldByName("ZnakPomoc").asString(), "");
  odznaczWszystkie(t);
  EXPECT_EQ(kadry_test::FirmaKadr::kolumna(firma.program, t.tableName(), "ZnakPomoc"),
            (std::vector<std::string>{"", "", ""}));
  // Returns the number of rows gone through. The R1 row has no bill date, so its key starts with
  // six zeros.
  EXPECT_EQ(odswiezIndeksOtawa(t), 3);
  EXPECT_EQ(kadry_test::FirmaKadr::kolumna(firma.program, t.tableName(), "IndexOtawa"),
            (std::vector<std::string>{"12030700ZL00012", "12030800ZL00013", "00000000ZL00012"}));
  // The indexes go round: no index leads to the first, and the last leads back to none.
  EXPECT_EQ(nastepnyIndeks(""), "IDataUmowy");
  EXPECT_EQ(nastepnyIndeks("INowyOtawa"), "");
}

// Neighbouring fields get different values and CzyZdrowot stays empty, so a value landing one
// field off would show.
TEST_F(TabelaUmow, PrzekazanieZUmowyNiePrzesuwaPol) {
  t.first();
  t.edit();
  t.fieldByName("CzySpolecz").setAsString("N");
  t.fieldByName("KwotaUmowy").setAsCurrency(core::Currency::fromUnits(3000));
  t.post();
  const PrzekazanieRachunku p = przekazanieZUmowy(t, "R");
  EXPECT_EQ(p.dataUmowy, Date::fromYmd(2012, 3, 7));
  EXPECT_EQ(p.czySpolecz, "N");
  EXPECT_EQ(p.czyZdrowot, "");
  EXPECT_EQ(p.umNrUmowy, 12);
  EXPECT_EQ(p.kwotaUmowy, core::Currency::fromUnits(3000));
}

// The grid over a few documents of the sample company.
struct ProbkaUmow {
  // Declared first, so it is built before the constructor opens the table and destroyed after
  // everything else.
  std::shared_ptr<kadry_test::FirmaKadr> firma = std::make_shared<kadry_test::FirmaKadr>();
  std::shared_ptr<QWidget> formularz;
  ProbkaUmow() {
    db::Table& t = BazyUmowy->bUmowy;
    t.open();
    dodajUmowe(t, "U1", 1, "1", Date::fromYmd(2012, 3, 7), "/ZL/2012", 12);
    dodajUmowe(t, "R1", 1, "2", Date::fromYmd(2012, 3, 7), "/ZL/2012", 12);
    dodajUmowe(t, "UZ", 2, "3", Date::fromYmd(2012, 3, 8), "/ZL/2012", 13);
    t.first();
  }
  // The form goes before the table it shows is closed; the company follows as a member, after this
  // body.
  ~ProbkaUmow() {
    formularz.reset();
    BazyUmowy->bUmowy.close();
  }
};

// The returned pointer shows the form but owns the whole sample, which holds the form in turn.
// Releasing the picture thus runs ~ProbkaUmow and its order of closing.
const ui::ScreenshotRegistrar r1({"TUmowyZleceniaDzielo_Tabela",
                                  [] {
                                    auto p = std::make_shared<ProbkaUmow>();
                                    auto f = std::make_shared<TUmowyZleceniaDzielo_Tabela>();
                                    p->formularz = f;
                                    return std::shared_ptr<QWidget>(p, f.get());
                                  },
                                  {1024, 740}});

}  // namespace

}  // namespace dokumenty_umow_test
