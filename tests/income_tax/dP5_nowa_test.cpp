// A new PIT-5 declaration carried over from the previous period, the owner's contributions of
// each month of the period, and the correction's refresh.
#include <gtest/gtest.h>

#include "income_tax/dP5_deklaracja.h"
#include "platform/core/text.h"
#include "tests/income_tax/firma_pit5.h"

using namespace pit5_test;

namespace {

class NowaPit5 : public ::testing::Test, public FirmaPit5 {
 protected:
  NowaPit5() {
    dopisz(BazyKsiega->bPodatnik, {{{"P_NIP", kNip},
                                    {"P_Nazwis", "Kowalski"},
                                    {"P_Imie1", "Jan"},
                                    {"CzyLiniowy", "O"},
                                    {"Procent", "100"},
                                    {"US_Nazwa0", "Urząd Skarbowy Kielce"}}});
    dopisz(BazyKsiega->bUbDzialalnosc,
           {{{"DataOdDnia", "01-01-2015"}, {"Spoleczne", "757,76"}, {"Zdrowotne", "240,60"}},
            {{"DataOdDnia", "01-04-2015"}, {"Spoleczne", "754,67"}, {"Zdrowotne", "241,00"}}});
  }
  // The period as the table stores it: a month of 2015 ("03") or a quarter ("1").
  static core::Period okresPit5(const std::string& okres) {
    return okres.size() == 1 ? core::Period::quarterFromTexts("2015", okres)
                             : core::Period::fromTexts("2015", okres);
  }
  // The new declaration for the window's answer, with the owner card open on the taxpayer.
  NowaDeklaracjaPit5 nowa(const std::string& okres, const std::string& forma = "O",
                          const std::string& rza = "") {
    db::Table& p = BazyKsiega->bPodatnik;
    p.open();
    p.edit();
    p.fieldByName("CzyLiniowy").setAsString(forma);
    p.fieldByName("CzyJestRza").setAsString(rza);
    p.post();
    db::Table& t = BazyRejestr->bDekPit5;
    t.open();
    miesiace.clear();
    NowaDeklaracjaPit5 n =
        nowaDeklaracjaPit5(t, p, kNip, okresPit5(okres), [&](int m, std::vector<std::string>& k) {
          miesiace.push_back(m);
          return pobierzSkladkiWlasciciela(BazyKsiega->bUbDzialalnosc, 2015, m,
                                           p.fieldByName("CzyJestRza").asString() == "X", k);
        });
    t.close();
    p.close();
    return n;
  }
  std::vector<int> miesiace;
};

}  // namespace

// An owner whose NIP was typed as ten digits, as the owner editor and the VAT files accept it:
// the window puts it padded to its thirteen characters before the period, and the new
// declaration finds the owner's February under the same key and carries its advances.
TEST_F(NowaPit5, NipDziesieciuCyfr) {
  const std::string nip = "5260250274";
  {
    db::Table& p = BazyKsiega->bPodatnik;
    p.open();
    p.edit();
    p.fieldByName("P_NIP").setAsString(nip);
    p.post();
    p.close();
  }
  dopisz(BazyRejestr->bDekPit5,
         {{{"P_NIP", nip}, {"D_MIESIAC", "02"}, {"D_ROK", "2015"}, {"DJ4ZalSuma", "600"}}});
  const std::string okno = nipOknaPit5(nip) + " Kowalski Jan";
  EXPECT_TRUE(tenSamNipPit5(core::left(okno, 13), nip));
  EXPECT_FALSE(tenSamNipPit5(core::left(okno, 13), "5260250275"));
  db::Table& p = BazyKsiega->bPodatnik;
  p.open();
  db::Table& t = BazyRejestr->bDekPit5;
  t.open();
  const auto skladki = [](int, std::vector<std::string>&) { return SkladkiWlasciciela{}; };
  const NowaDeklaracjaPit5 n =
      nowaDeklaracjaPit5(t, p, core::left(okno, 13), core::Period::month(2015, 3), skladki);
  EXPECT_FALSE(n.istnieje);
  EXPECT_TRUE(n.komunikaty.empty());
  EXPECT_EQ(n.wiersz.kwota("PJ4ZalSuma"), zl("600"));
  EXPECT_TRUE(nowaDeklaracjaPit5(t, p, core::left(okno, 13), core::Period::month(2015, 2), skladki)
                  .istnieje);
  t.close();
  p.close();
}

// The owner's contributions of a month are those of the UBDZIAL row in force the day before it
// starts; a month whose row would come from a year past the newest row is warned of, once
// however many months of the period take it.
TEST_F(NowaPit5, SkladkiWlascicielaPoNajnowszymWierszu) {
  std::vector<std::string> k;
  for (int m : {1, 2, 3}) pobierzSkladkiWlasciciela(BazyKsiega->bUbDzialalnosc, 2017, m, false, k);
  ASSERT_EQ(k.size(), 1u);
  EXPECT_NE(k[0].find("UBDZIAL.DBF"), std::string::npos);
  k.clear();
  pobierzSkladkiWlasciciela(BazyKsiega->bUbDzialalnosc, 2015, 6, false, k);
  EXPECT_TRUE(k.empty());
}

TEST_F(NowaPit5, MarzecZLutego) {
  dopisz(BazyRejestr->bDekPit5, {{{"P_NIP", kNip},
                                  {"D_MIESIAC", "02"},
                                  {"D_ROK", "2015"},
                                  {"DK1_Przych", "5000"},
                                  {"DK1_Koszty", "1000"},
                                  {"DK3_Przych", "7"},
                                  {"DM2_Koszty", "8"},
                                  {"DJ4ZalSuma", "600"},
                                  {"KwSp_Dos01", "700"},
                                  {"KwSp_Zap01", "701"},
                                  {"KwZd_Dos02", "240"},
                                  {"KwZd_Zap02", "241"},
                                  {"KwSp_Zap04", "999"},
                                  {"DE1_Odlicz", "55"},
                                  {"DJ3_NrDec", "D/1"},
                                  {"AB2_Nazwa", "Sklep"},
                                  {"DK1_Nazwa", "nie przenoszona"},
                                  {"DJ5Podatek", "300"}}});
  const NowaDeklaracjaPit5 n = nowa("03");
  ASSERT_FALSE(n.istnieje);
  EXPECT_TRUE(n.komunikaty.empty());
  EXPECT_EQ(miesiace, std::vector<int>{3});
  const TDeklaracjaPit5& d = n.wiersz;
  const std::pair<const char*, const char*> kwoty[] = {
      {"PK1_Przych", "5000"},   {"PK1_Koszty", "1000"},    {"PK3_Przych", "7"},
      {"PM2_Koszty", "8"},      {"PJ4ZalSuma", "600"},     {"DJ4ZalPopr", "600"},
      {"KwSp_Dos01", "700"},    {"KwSp_Zap01", "701"},     {"KwSp_Dos03", "757,76"},
      {"KwSp_Zap03", "757,76"}, {"KwZd_Zap02", "241"},     {"KwZd_Zap03", "240,60"},
      {"KwSp_Zap04", "999"},    {"KwSp_Zap13", "2457,76"}, {"DE1Skladki", "2457,76"},
      {"KwZd_Zap13", "481,60"}, {"DJ2Zdrowot", "481,60"},  {"DE1_Odlicz", "55"},
      {"DK1_Udzial", "100"},    {"DK1_Przych", "0"},       {"DJ5Podatek", "0"}};
  for (const auto& [pole, kwota] : kwoty) EXPECT_EQ(d.kwota(pole), zl(kwota)) << pole;
  EXPECT_EQ(d.tekst("D_MIESIAC"), "03");
  EXPECT_EQ(d.tekst("D_ROK"), "2015");
  EXPECT_EQ(d.tekst("CzyLiniowy"), "O");
  EXPECT_EQ(d.tekst("P_Nazwis"), "Kowalski");
  EXPECT_EQ(d.tekst("US_Nazwa0"), "Urząd Skarbowy Kielce");
  EXPECT_EQ(d.tekst("DJ3_NrDec"), "D/1");
  EXPECT_EQ(d.tekst("AB2_Nazwa"), "Sklep");
  EXPECT_EQ(d.tekst("DK1_Nazwa"), "");
  EXPECT_EQ(d.data("Od_Pit5A"), core::Date::fromYmd(2015, 1, 1));
  EXPECT_EQ(d.data("Do_Pit5A"), core::Date::fromYmd(2015, 3, 31));
}

TEST_F(NowaPit5, KwartalDrugiJednoWyszukanieNaMiesiac) {
  dopisz(BazyRejestr->bDekPit5, {{{"P_NIP", kNip},
                                  {"D_MIESIAC", "1"},
                                  {"D_ROK", "2015"},
                                  {"KwSp_Zap02", "10"},
                                  {"DK2_Przych", "123"}}});
  const NowaDeklaracjaPit5 n = nowa("2", "K");
  EXPECT_TRUE(n.komunikaty.empty());
  EXPECT_EQ(miesiace, (std::vector<int>{4, 5, 6}));
  const TDeklaracjaPit5& d = n.wiersz;
  // April takes the row from January (the April row starts on its first day), May and June
  // the April row.
  EXPECT_EQ(d.kwota("KwSp_Zap04"), zl("757,76"));
  EXPECT_EQ(d.kwota("KwZd_Zap04"), zl("240,60"));
  EXPECT_EQ(d.kwota("KwSp_Zap05"), zl("754,67"));
  EXPECT_EQ(d.kwota("KwZd_Dos06"), zl("241"));
  EXPECT_EQ(d.kwota("KwSp_Zap02"), zl("10"));
  EXPECT_EQ(d.kwota("PK2_Przych"), zl("123"));
  EXPECT_EQ(d.kwota("KwSp_Zap13"), zl("2277,10"));
  EXPECT_EQ(d.tekst("D_MIESIAC"), "2");
  EXPECT_EQ(d.tekst("CzyLiniowy"), "K");
  EXPECT_EQ(d.data("Do_Pit5A"), core::Date::fromYmd(2015, 6, 30));
}

TEST_F(NowaPit5, TylkoSkladkaZdrowotnaPrzyRza) {
  const NowaDeklaracjaPit5 n = nowa("01", "L", "X");
  EXPECT_TRUE(n.komunikaty.empty());  // January needs no previous declaration
  EXPECT_TRUE(n.wiersz.kwota("KwSp_Zap01").isZero());
  EXPECT_TRUE(n.wiersz.kwota("DE1Skladki").isZero());
  EXPECT_EQ(n.wiersz.kwota("KwZd_Zap01"), zl("240,60"));
  EXPECT_EQ(n.wiersz.kwota("DJ2Zdrowot"), zl("240,60"));
}

TEST_F(NowaPit5, BrakPoprzedniegoOkresuIPowtorzonyOkres) {
  dopisz(BazyRejestr->bDekPit5,
         {{{"P_NIP", kNip}, {"D_MIESIAC", "03"}, {"D_ROK", "2015"}, {"DK1_Przych", "500"}},
          {{"P_NIP", kNip}, {"D_MIESIAC", "06"}, {"D_ROK", "2015"}}});
  const NowaDeklaracjaPit5 maj = nowa("05");
  ASSERT_EQ(maj.komunikaty.size(), 1u);
  EXPECT_EQ(maj.komunikaty[0], kBrakPoprzedniej);
  EXPECT_TRUE(maj.wiersz.kwota("PK1_Przych").isZero());
  EXPECT_EQ(maj.wiersz.kwota("KwSp_Zap05"), zl("754,67"));

  const NowaDeklaracjaPit5 czerwiec = nowa("06");
  EXPECT_TRUE(czerwiec.istnieje);
  EXPECT_TRUE(miesiace.empty());
  EXPECT_TRUE(nowa("1", "N").komunikaty.empty());
}

TEST(OkresyPit5, PoprzedniOkresIKluczKorekty) {
  EXPECT_EQ(poprzedniOkres("03"), "02");
  EXPECT_EQ(poprzedniOkres("01"), "00");
  EXPECT_EQ(poprzedniOkres("10"), "09");
  EXPECT_EQ(poprzedniOkres("1"), "0");
  EXPECT_EQ(poprzedniOkres("4"), "3");
  EXPECT_EQ(kluczPoprzedniejKorekty("N", "07", "O"), "N06");
  EXPECT_EQ(kluczPoprzedniejKorekty("N", "07", "L"), "N06");
  EXPECT_EQ(kluczPoprzedniejKorekty("N", "3", "K"), "N2");
  EXPECT_EQ(kluczPoprzedniejKorekty("N", "3", "N"), "N2");
  EXPECT_EQ(kluczPoprzedniejKorekty("N", "3", "X"), std::nullopt);
  EXPECT_EQ(kluczPoprzedniejKorekty("N", "01", "O"), std::nullopt);
  EXPECT_EQ(kluczPoprzedniejKorekty("N", "1", "K"), std::nullopt);
}

TEST_F(NowaPit5, NiedostepneUbezpieczeniaKomunikatNaKazdyMiesiac) {
  db::Table& u = BazyKsiega->bUbDzialalnosc;
  u.setTableName("BRAK.dBF");
  std::vector<std::string> k;
  const SkladkiWlasciciela s = pobierzSkladkiWlasciciela(u, 2015, 4, false, k);
  pobierzSkladkiWlasciciela(u, 2015, 5, false, k);
  EXPECT_TRUE(s.spoleczne.isZero());
  // A missing table is named as such, not as one to try again.
  const std::string brak =
      "Brak pliku  BRAK.dBF  w folderze danych.\nOdtwórz go z kopii bezpieczeństwa.    Sprawdź "
      "kwoty na deklaracji ...";
  EXPECT_EQ(k, (std::vector<std::string>{brak, brak}));
  EXPECT_FALSE(u.active());
}

// An owner on bases of his own (the card's components, `InneSklZus` "X") deducts what his own
// DRA declares on them, not the owners' amounts row (art. 26 ust. 1 pkt 2 lit. a, art. 27b
// ust. 1: the contributions paid). Worked by hand: social base 3 000,00 at 19,52 + 8 + 2,45 +
// 1,80 % = 585,60 + 240,00 + 73,50 + 54,00 = 953,10; health base 3 500,00 at the deducted
// 7,75 % = 271,25. With `CzyJestRza` "X" only the health contribution; without the card's
// components the row in force (757,76 and 240,60). The deducted health contribution is the one
// paid up to 7,75 % of its base (art. 27b ust. 1 pkt 2): a card whose deductible rate is left
// empty still pays 9 % on its DRA, so a base of 3 104,57 deducts 3 104,57 × 7,75 % = 240,60
// (240,604); a rate of 9 typed into that box deducts 7,75 % of 3 500,00 = 271,25 all the same.
TEST_F(NowaPit5, WlasneSkladnikiKartyJakNaJegoDra) {
  db::Table& p = BazyKsiega->bPodatnik;
  p.open();
  p.edit();
  const std::pair<const char*, const char*> karta[] = {
      {"InneSklZus", "X"},     {"UbPodstawa", "3000"}, {"ZdPodstawa", "3500"},
      {"Emerytalne", "19.52"}, {"Rentowe", "8"},       {"Chorobowe", "2.45"},
      {"Wypadkowe", "1.80"},   {"Zdrowotne", "7.75"},  {"ZdrDlaZus", "9"}};
  for (const auto& [pole, wartosc] : karta) p.fieldByName(pole).setAsString(wartosc);
  p.post();
  struct Przypadek {
    const char *inne, *rza, *stawkaZdrowotnej, *podstawaZdrowotnej, *spoleczne, *zdrowotne;
  };
  for (const Przypadek& c : {Przypadek{"X", "", "7.75", "3500", "953,10", "271,25"},
                             Przypadek{"X", "X", "7.75", "3500", "0", "271,25"},
                             Przypadek{"", "", "7.75", "3500", "757,76", "240,60"},
                             Przypadek{"X", "", "", "3104.57", "953,10", "240,60"},
                             Przypadek{"X", "X", "0", "3104.57", "0", "240,60"},
                             Przypadek{"X", "", "9", "3500", "953,10", "271,25"}}) {
    p.edit();
    p.fieldByName("InneSklZus").setAsString(c.inne);
    p.fieldByName("CzyJestRza").setAsString(c.rza);
    p.fieldByName("Zdrowotne").setAsString(c.stawkaZdrowotnej);
    p.fieldByName("ZdPodstawa").setAsString(c.podstawaZdrowotnej);
    p.post();
    std::vector<std::string> k;
    const SkladkiWlasciciela s =
        skladkiWlascicielaMiesiaca(BazyKsiega->bUbDzialalnosc, p, 2015, 3, k);
    EXPECT_EQ(s.spoleczne, zl(c.spoleczne)) << c.inne << c.rza << c.stawkaZdrowotnej;
    EXPECT_EQ(s.zdrowotne, zl(c.zdrowotne)) << c.inne << c.rza << c.stawkaZdrowotnej;
    EXPECT_TRUE(k.empty());
  }
  p.close();
}
