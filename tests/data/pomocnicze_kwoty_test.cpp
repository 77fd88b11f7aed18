// Money rounding and income tax by the scale table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/kwota_pola.h"
#include "data/podatek_wg_skali.h"
#include "data/pomocnicze.h"
#include "fixtures/temp_folder.h"
#include "platform/core/text.h"
#include "platform/core/user_error.h"
#include "platform/dbase/schema.h"
#include "platform/dbase/table.h"

namespace {

using core::Currency;

// Amounts in grosze-exact form: whole ten-thousandths.
std::int64_t raw(double zlote) {
  // Comparing raw integers makes the fourth decimal count: 0.36 becomes 3600.
  return Currency::fromDouble(zlote).raw();
}

// An exact amount of a decimal text of up to seven decimals ("-2.4999996").
DokladnaKwota dziesietna(const std::string& tekst) {
  // The sign is taken off here and put back at the end by subtracting from zero, so the digits in
  // between are handled as a non-negative number.
  const bool ujemna = tekst[0] == '-';
  std::string cyfry = tekst.substr(ujemna ? 1 : 0);
  const std::size_t kropka = cyfry.find('.');
  // Grows tenfold for each digit after the point; a text without a point keeps 1 and is read as
  // whole złote.
  std::int64_t mianownik = 1;
  if (kropka != std::string::npos) {
    for (std::size_t i = kropka + 1; i < cyfry.size(); ++i) mianownik *= 10;
    cyfry.erase(kropka, 1);
  }
  // No double takes part, so the halves are exact. For "2.125" the digits 2125 are taken as raw,
  // which is 0.2125, and the ratio 10000 / 1000 brings that to 2.125.
  const DokladnaKwota k =
      core::ExactAmount::ratio(Currency::fromRaw(std::stoll(cyfry)), Currency::kScale, mianownik);
  return ujemna ? DokladnaKwota() - k : k;
}

// A value is first brought to five decimals and only then rounded, with a half going away from
// zero. So 2.3449996 becomes 2.34500 and gives 2.35, while 2.34499 stays below the half and gives
// 2.34. Cutting to whole złote follows the same first step: 12.999996 becomes 13.00000 and gives
// 13, not 12.
TEST(Zaokraglenia, PolowaOdZeraOcenianaNaPieciuMiejscach) {
  // The function pointer lets one table drive all four roundings; nazwa serves only the failure
  // text.
  struct Przypadek {
    Currency (*funkcja)(const DokladnaKwota&);
    const char* nazwa;
    const char* wartosc;
    const char* wynik;
  };
  const Przypadek przypadki[] = {
      {zaokraglijDoGroszy, "grosze", "2.125", "2.13"},
      {zaokraglijDoGroszy, "grosze", "-2.125", "-2.13"},
      {zaokraglijDoGroszy, "grosze", "2.3449996", "2.35"},
      {zaokraglijDoGroszy, "grosze", "2.34499", "2.34"},
      {zaokraglijDoGroszy, "grosze", "0.005", "0.01"},
      {zaokraglijDoGroszy, "grosze", "-0.005", "-0.01"},
      {zaokraglijDoGroszy, "grosze", "1.004994", "1.00"},
      {zaokraglijDoGroszy, "grosze", "1.004996", "1.01"},
      {zaokraglijDoGroszy, "grosze", "1.005", "1.01"},
      {zaokraglijDoGroszy, "grosze", "0.285", "0.29"},
      {zaokraglijDoGroszy, "grosze", "0", "0"},
      {zaokraglijDoGroszy, "grosze", "123456789.125", "123456789.13"},
      {zaokraglijDoGroszy, "grosze", "19.999", "20.00"},
      {zaokraglijDoDziesiatekGroszy, "dziesiątki", "12.25", "12.3"},
      {zaokraglijDoDziesiatekGroszy, "dziesiątki", "-12.25", "-12.3"},
      {zaokraglijDoDziesiatekGroszy, "dziesiątki", "12.24", "12.2"},
      {zaokraglijDoDziesiatekGroszy, "dziesiątki", "0.05", "0.1"},
      {zaokraglijDoDziesiatekGroszy, "dziesiątki", "1.15", "1.2"},
      {zaokraglijDoZlotych, "złote", "12.5", "13"},
      {zaokraglijDoZlotych, "złote", "-12.5", "-13"},
      {zaokraglijDoZlotych, "złote", "12.45", "12"},
      {zaokraglijDoZlotych, "złote", "0.5", "1"},
      {zaokraglijDoZlotych, "złote", "-0.5", "-1"},
      {zaokraglijDoZlotych, "złote", "2.4999996", "3"},
      {zaokraglijDoZlotych, "złote", "2.4999949", "2"},
      {obetnijDoZlotych, "cięcie", "12.99", "12"},
      {obetnijDoZlotych, "cięcie", "-12.99", "-12"},
      {obetnijDoZlotych, "cięcie", "12.999996", "13"},
      {obetnijDoZlotych, "cięcie", "-0.4", "0"},
      {obetnijDoZlotych, "cięcie", "85528.0", "85528"},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(p.funkcja(dziesietna(p.wartosc)), Currency::parse(p.wynik))
        << p.nazwa << " " << p.wartosc;
}

// The same roundings of an exact product: judged on five decimals like the floating ones, and
// exact over the whole range of an amount.
TEST(Zaokraglenia, DokladnaKwotaJakWartoscDziesietna) {
  const auto zl = [](const char* t) { return Currency::parse(t); };
  // The largest 64-bit integer read as ten-thousandths; one more ten-thousandth would not fit.
  const Currency najwieksza = zl("922337203685477,5807");
  // The amount is held in exact form, so a row may give a product or quotient as well as a plain
  // Currency, which converts on its own.
  struct Przypadek {
    Currency (*funkcja)(const DokladnaKwota&);
    DokladnaKwota kwota;
    const char* wynik;
  };
  // Quotients that do not end are rounded once, on the exact value: -200 x 1 / 3 is -66.666... and
  // gives -66,67, and 50 gross at 23 % is 50 x 100 / 123 = 40.6504..., which gives 40,65. The row
  // with the largest amount in all three places has a product far beyond 64 bits, yet its result
  // fits and must come out whole.
  const Przypadek przypadki[] = {
      // 0,2499 x 2 % = 0,004998, five decimals 0,00500.
      {zaokraglijDoGroszy, procentKwoty(zl("0,2499"), 2), "0,01"},
      {zaokraglijDoGroszy, procentKwoty(zl("0,2499"), 1), "0"},
      {zaokraglijDoGroszy, procentKwoty(zl("-0,25"), 2), "-0,01"},
      {zaokraglijDoGroszy, procentKwoty(zl("1234,56"), 0.5), "6,17"},
      {zaokraglijDoGroszy, czescKwoty(zl("100"), zl("1"), zl("3")), "33,33"},
      {zaokraglijDoGroszy, czescKwoty(zl("-200"), zl("1"), zl("3")), "-66,67"},
      {zaokraglijDoGroszy, czescKwoty(zl("10"), zl("1"), zl("-4")), "-2,5"},
      {zaokraglijDoGroszy, podatekZBrutto(zl("123"), 23), "23"},
      {zaokraglijDoGroszy, nettoZBrutto(zl("50"), 23), "40,65"},
      {zaokraglijDoGroszy, nettoZBrutto(zl("10"), -100), "0"},  // no rate to divide by
      {zaokraglijDoGroszy, zl("98765432109876,545"), "98765432109876,55"},
      {zaokraglijDoGroszy, najwieksza, "922337203685477,58"},
      {zaokraglijDoGroszy, czescKwoty(najwieksza, najwieksza, najwieksza), "922337203685477,58"},
      {zaokraglijDoDziesiatekGroszy, zl("12,25"), "12,3"},
      {zaokraglijDoDziesiatekGroszy, zl("-12,2499"), "-12,2"},
      // 4,9999 / 2 = 2,49995: the five decimals hold it below the half.
      {zaokraglijDoZlotych, czescKwoty(zl("4,9999"), zl("1"), zl("2")), "2"},
      {zaokraglijDoZlotych, czescKwoty(zl("7,5"), zl("1"), zl("3")), "3"},
      {zaokraglijDoZlotych, zl("-99999999999999,5"), "-100000000000000"},
  };
  for (const auto& p : przypadki) EXPECT_EQ(p.funkcja(p.kwota), zl(p.wynik)) << p.wynik;
  // A percentage rate is carried as whole ten-thousandths of a percent, so half a percent is still
  // an integer.
  EXPECT_EQ(stawkaDokladna(23), 230000);
  EXPECT_EQ(stawkaDokladna(0.5), 5000);
  // Twice the largest amount may exist as an exact value; the error comes when it has to become an
  // amount again.
  EXPECT_THROW(zaokraglijDoGroszy(kwotaRazy(najwieksza, 2, 1)), core::UserError);
  // The unrounded amount fits, but ,5807 rounds up to 922337203685478, which is past the range.
  // Rounding the same amount to grosze goes down to ,58 and succeeds above.
  EXPECT_THROW(zaokraglijDoZlotych(kwotaRazy(najwieksza, 1, 1)), core::UserError);
}

TEST(Zaokraglenia, TekstStaloprzecinkowy) {
  EXPECT_EQ(tekstStaloprzecinkowy(2.3449996, 5, 18), "2,34500");
  EXPECT_EQ(tekstStaloprzecinkowy(0.005, 2, 15), "0,01");
  EXPECT_EQ(tekstStaloprzecinkowy(-1234.5, 2, 15), "-1234,50");
  // A value that rounds to zero loses its minus sign, so "-0,00" must not appear.
  EXPECT_EQ(tekstStaloprzecinkowy(-0.001, 2, 15), "0,00");
  // The carry runs through all the nines and lengthens the whole part by a digit.
  EXPECT_EQ(tekstStaloprzecinkowy(999.995, 2, 15), "1000,00");
  EXPECT_EQ(tekstStaloprzecinkowy(7, 0, 15), "7");
  EXPECT_EQ(tekstStaloprzecinkowy(0.000006, 5, 18), "0,00001");
}

// PODDOCH.DBF as the start-up creates it, with the rows of 2013 and 2014.
class SkalaPodatku : public ::testing::Test {
 protected:
  void SetUp() override {
    using db::FieldDef;
    std::vector<FieldDef> pola = {FieldDef::character("Rok", 4)};
    for (const char* nazwa : {"Stopa1", "Stopa2", "Stopa3", "Stopa4", "Stopa5"})
      pola.push_back(FieldDef::word(nazwa));
    for (const char* nazwa :
         {"Podstawa0", "Podstawa1", "Podstawa2", "Podstawa3", "Podstawa4", "PrUlga", "PrKosztyNo",
          "PrKosztyPo", "Ryczalt1", "Ryczalt2", "Ryczalt3", "Ryczalt4", "Ryczalt5", "Ogranicz30",
          "NieLaczony", "PodLiniowy", "UmPodatek", "UmKosztyUZ", "UmKosztyUA"})
      pola.push_back(FieldDef::floating(nazwa));
    // Checks the total width of the 25 fields before the file is made, so a changed field size
    // shows up here and not as a wrong tax.
    ASSERT_EQ(db::recordLength(pola), 415);
    db::createTable(folder.file("podDoch.dbf"), pola);

    db::Table tabela;
    tabela.setFolder(folder.path());
    tabela.setTableName("podDoch.dbf");
    tabela.open();
    // The rows share one scale and differ only in Ogranicz30. There is no row for 2011, which the
    // test of a missing year depends on.
    for (const char* rok : {"2013", "2014", "2016"}) {
      tabela.append();
      tabela.fieldByName("Rok").setAsString(rok);
      tabela.fieldByName("Stopa1").setAsInteger(18);
      tabela.fieldByName("Stopa2").setAsInteger(32);
      tabela.fieldByName("Stopa3").setAsInteger(0);
      // This is the sum taken off the tax, not a threshold: 18 % of 85528 is 15395.04, less 556.02
      // gives 14839.02. The threshold between the two rates is Podstawa1.
      tabela.fieldByName("Podstawa0").setAsFloat(556.02);
      tabela.fieldByName("Podstawa1").setAsFloat(85528.00);
      tabela.fieldByName("Podstawa2").setAsFloat(0);
      tabela.fieldByName("PrUlga").setAsFloat(46.33);
      tabela.fieldByName("PrKosztyNo").setAsFloat(111.25);
      tabela.fieldByName("PrKosztyPo").setAsFloat(139.06);
      // The year is a plain character pointer, so it is wrapped in a string to compare the text
      // and not the address.
      tabela.fieldByName("Ogranicz30").setAsFloat(std::string(rok) == "2014" ? 112380 : 111390);
      tabela.fieldByName("NieLaczony").setAsFloat(0);
      // The flat rate behind form "L": 19 % of 100000 is 19000, with nothing taken off.
      tabela.fieldByName("PodLiniowy").setAsFloat(19.0);
      tabela.fieldByName("UmPodatek").setAsFloat(18.0);
      tabela.fieldByName("UmKosztyUZ").setAsFloat(20.0);
      tabela.fieldByName("UmKosztyUA").setAsFloat(50.0);
      tabela.post();
    }
    // The tests pass podatekWgSkali only the folder, so the table is closed before any of them
    // reads it.
    tabela.close();

    poprzednieOkno = oknoKomunikatu;
    oknoKomunikatu = [this](const std::string& tekst) { komunikaty.push_back(tekst); };
  }
  // The recorder points into this fixture, so it must not stay in the global after the test.
  void TearDown() override { oknoKomunikatu = poprzednieOkno; }

  fixtures::TempFolder folder{"tolmar-poddoch"};
  std::vector<std::string> komunikaty;
  std::function<void(const std::string&)> poprzednieOkno;
};

TEST_F(SkalaPodatku, PodatekWedlugUrzedowychKwot2014) {
  struct Przypadek {
    const char* forma;
    double podstawa;
    double podatek;
  };
  // Forms "O" and "K" give the same tax on 100000, and "L" and "N" are a flat 19 %. The rows
  // around the threshold fix which side it belongs to: one złoty above 85528 adds 32 % of 1, so
  // 14839.02 becomes 14839.34. At 3091 the tax is 556.38 - 556.02 = 0.36, and lower bases go
  // negative.
  const Przypadek przypadki[] = {
      {"O", 100000, 19470.06},  // 14 839.02 + 32 % of 14 472
      {"O", 120000, 25870.06}, {"K", 100000, 19470.06},
      {"O", 85528, 14839.02},  // the threshold itself is still the first bracket
      {"O", 85529, 14839.34},  {"O", 3091, 0.36},
      {"O", 3000, -16.02},  // no floor at zero
      {"O", 0, -556.02},       {"L", 100000, 19000.00},
      {"N", 3000, 570.00},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(
        podatekWgSkali("2014", p.forma, Currency::fromDouble(p.podstawa), folder.path()).raw(),
        raw(p.podatek))
        << p.forma << " " << p.podstawa;
  // Not rounded to grosze: 18 % of 0.01 stays 0.0018.
  EXPECT_EQ(podatekWgSkali("2014", "O", Currency::fromRaw(100), folder.path()).raw(),
            -5560200 + 18);
  EXPECT_TRUE(komunikaty.empty());
}

// The 2016 scale: 18 % up to 85 528 zł less 556,02 zł, above it 14 839,02 zł and 32 % of the
// excess. Worked on the digits, also where a double keeps no fourth decimal.
TEST_F(SkalaPodatku, PodatekWedlugSkali2016NaCyfrachKwot) {
  // Bases and taxes are kept as texts and parsed, because a double literal of 8000000000000,01
  // could not be relied on for the fourth decimal checked here.
  const struct {
    const char* forma;
    const char* podstawa;
    const char* podatek;
  } przypadki[] = {
      {"O", "50000", "8443,98"},        // 9 000 - 556,02
      {"O", "85528", "14839,02"},       // 15 395,04 - 556,02
      {"O", "85528,01", "14839,0232"},  // + 32 % of 0,01
      {"O", "100000", "19470,06"},      // + 32 % of 14 472 = 4 631,04
      {"O", "-1000", "-736,02"},        // -180 - 556,02
      // 14 839,02 + 32 % of 7 999 999 914 472,01 = 2 559 999 972 631,0432.
      {"O", "8000000000000,01", "2559999987470,0632"},
      {"L", "8000000000000,01", "1520000000000,0019"},  // 19 %
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(podatekWgSkali("2016", p.forma, Currency::parse(p.podstawa), folder.path()),
              Currency::parse(p.podatek))
        << p.forma << " " << p.podstawa;
  // The bare two-rate calculation takes off no 556,02: 15 395,04 + 4 631,04 = 20 026,08.
  EXPECT_EQ(podatekWgProgow(Currency::parse("100000"), Currency::parse("85528"), 18, 32),
            Currency::parse("20026,08"));
  EXPECT_TRUE(komunikaty.empty());
}

TEST_F(SkalaPodatku, BrakRokuLubTabeliDajeZeroZKomunikatem) {
  EXPECT_TRUE(podatekWgSkali("2011", "O", Currency::fromUnits(100000), folder.path()).isZero());
  // The count is asserted fatally because the next line indexes the list, which would be out of
  // bounds if no message had come.
  ASSERT_EQ(komunikaty.size(), 1u);
  EXPECT_EQ(komunikaty[0], "Brak tabeli z podatkiem dochodowym dla przeglądanego roku!");

  // A second folder without the table separates a missing file from a missing year; both give
  // zero, and only the message tells them apart.
  fixtures::TempFolder pusty("tolmar-bez-poddoch");
  EXPECT_TRUE(podatekWgSkali("2014", "O", Currency::fromUnits(100000), pusty.path()).isZero());
  ASSERT_EQ(komunikaty.size(), 2u);
  // No file of the tax scale: named as missing, not as one to open again.
  EXPECT_EQ(komunikaty[1],
            "Brak pliku  PODDOCH.DBF  w folderze danych.\nOdtwórz go z kopii bezpieczeństwa.");
}

}  // namespace

// An amount box left by the user is rounded on the digits stored: the largest amounts keep
// their grosz, and a half is rounded away from zero.
TEST(Zaokraglenia, PoleKwotyDoGroszyNaZapisanychCyfrach) {
  fixtures::TempFolder katalog{"kwota-pola"};
  db::createTable(katalog.file("kwoty.dbf"), {db::FieldDef::currency("KWOTA", 4)});
  db::Table t;
  t.setFolder(katalog.path());
  t.setTableName("kwoty.dbf");
  t.open();
  // Amounts of up to eighteen digits exceed what a double keeps, so a detour through floating
  // point would change the last grosze. The pair ending in .5450 and .5449 lies on either side of
  // the half. An empty box is stored as a written zero.
  const std::pair<const char*, const char*> przypadki[] = {
      {"98765432109876.54", "98765432109876.5400"},
      {"99999999999999.99", "99999999999999.9900"},
      {"98765432109876.5450", "98765432109876.5500"},
      {"98765432109876.5449", "98765432109876.5400"},
      {"-1.0050", "-1.0100"},
      {"2.0049", "2.0000"},
      {"", "0.0000"},
  };
  for (const auto& [zapisana, wynik] : przypadki) {
    SCOPED_TRACE(zapisana);
    t.append();
    t.fieldByName("KWOTA").setAsString(zapisana);
    // The rounding changes the field of the row still being edited, so it has to come before the
    // post that closes the row.
    zaokraglijPoleDoGroszy(t.fieldByName("KWOTA"));
    t.post();
    // Reads the stored text of the only field, so that a wrong digit cannot be hidden by parsing;
    // trimming removes the padding of the fixed width.
    EXPECT_EQ(core::trim(t.rawField(0)), wynik);
  }
  t.close();
}
