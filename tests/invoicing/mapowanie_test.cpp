// The posting's mapping, the printing marks and picture names, the catalogue and settings
// routines.
#include <gtest/gtest.h>

#include "invoicing/faktura_ksiegowanie.h"
#include "invoicing/magazyn.h"
#include "invoicing/wydruk_faktury.h"

namespace mapowanie_test {

namespace {

using core::Currency;

Currency c(const char* t) {
  return Currency::parse(t);
}

TEST(MapowanieKsiegowania, CzynnikWaluty) {
  const CzynnikWaluty eur = czynnikWaluty("EUR", c("4,1234"), 1);
  EXPECT_TRUE(eur.poprawny);
  EXPECT_EQ(eur.czynnik, c("4,1234"));
  EXPECT_EQ(przeliczNaZlote(c("100,00"), eur.czynnik), c("412,34"));
  // 3,4567 for 100 units gives 0,034567 for one, kept to four places as 0,0346.
  EXPECT_EQ(czynnikWaluty("JPY", c("3,4567"), 100).czynnik, c("0,0346"));
  // 0,00125 / 1 ... a tie goes to the even digit: 0,0125 / 10 = 0,00125 -> 0,0012.
  EXPECT_EQ(czynnikWaluty("USD", c("0,0125"), 10).czynnik, c("0,0012"));
  // The other side of the tie: 0,00135 goes up to 0,0014, so the two cases together rule out both
  // plain half-up and plain truncation.
  EXPECT_EQ(czynnikWaluty("USD", c("0,0135"), 10).czynnik, c("0,0014"));
  // A blank currency code means złoty: the factor is 1 and neither the missing rate nor the zero
  // unit count matters.
  const CzynnikWaluty zl = czynnikWaluty(" ", std::nullopt, 0);
  EXPECT_FALSE(zl.waluta);
  EXPECT_EQ(zl.czynnik, c("1"));
  // A foreign currency needs a unit count and a rate, neither of them zero; lacking one, the
  // result is marked not valid.
  EXPECT_FALSE(czynnikWaluty("EUR", c("4,1234"), 0).poprawny);
  EXPECT_FALSE(czynnikWaluty("EUR", std::nullopt, 1).poprawny);
  EXPECT_FALSE(czynnikWaluty("EUR", c("0"), 1).poprawny);
}

TEST(MapowanieKsiegowania, PrzeliczenieDoParzystej) {
  // Each product lies halfway between two fourth places: 0,00005 goes to 0, 0,00015 to 0,0002, and
  // the negative amount mirrors the positive.
  EXPECT_EQ(przeliczNaZlote(c("0,0001"), c("0,5")), c("0"));
  EXPECT_EQ(przeliczNaZlote(c("0,0003"), c("0,5")), c("0,0002"));
  EXPECT_EQ(przeliczNaZlote(c("-0,0003"), c("0,5")), c("-0,0002"));
}

TEST(MapowanieKsiegowania, PasmaStawek) {
  const struct {
    const char* stawka;
    // The lower bounds 22 and 3 belong to their own band, so 21,99 and 2,99 fall to the next
    // column; a zero rate has no column and gives -1.
    int kolumna;
  } przypadki[] = {{"23", 0}, {"22", 0}, {"21,99", 1}, {"8", 1},   {"7", 1},
                   {"5", 2},  {"3", 2},  {"2,99", 3},  {"0,5", 3}, {"0", -1}};
  for (const auto& p : przypadki) EXPECT_EQ(kolumnaStawki(c(p.stawka)), p.kolumna) << p.stawka;
}

TEST(MapowanieKsiegowania, NumerFaktury) {
  EXPECT_EQ(numerFaktury(12, "/FV/2008"), "12/FV/2008");
}

TEST(NazwyWydruku, ZnakiIJezyk) {
  // The document title picks the language of the mark, the flag picks original or copy.
  EXPECT_EQ(znakOryginalu("PROFORMA INVOICE", false), "ORIGINAL");
  EXPECT_EQ(znakOryginalu("INVOICE CORRECTION", true), "COPY");
  EXPECT_EQ(znakOryginalu("ADVANCE INVOICE", true), "COPY");
  EXPECT_EQ(znakOryginalu("FAKTURA VAT", false), "ORYGINAŁ");
  EXPECT_EQ(znakOryginalu("FAKTURA VAT", true), "KOPIA");
  EXPECT_EQ(literaZnaku("ORIGINAL"), "O");
  EXPECT_EQ(literaZnaku("KOPIA"), "K");
}

TEST(NazwyWydruku, NazwyPlikowStron) {
  const std::string czysty = czystyNumer("12", "/FV/2008");
  EXPECT_EQ(czysty, "12FV2008");
  // The blank after the folder must not reach the path.
  EXPECT_EQ(nazwaPlikuStrony("/eksport/ ", 1, czysty, "O") + rozszerzenieObrazu("2"),
            "/eksport/Faktura1-12FV2008-O.jpg");
  EXPECT_EQ(nazwaPlikuStrony("/eksport/", 2, czysty, "O") + rozszerzenieObrazu("2"),
            "/eksport/Faktura2-12FV2008-O.jpg");
  // Characters Windows forbids in file names are dropped, not replaced.
  EXPECT_EQ(czystyNumer(" 7", "a\\b:c*d?e\"f<g>h|i"), "7abcdefghi");
  EXPECT_EQ(nazwaPlikuStrony("", 1, "5", "K") + rozszerzenieObrazu("0"), "Faktura1-5-K.bmp");
  EXPECT_EQ(rozszerzenieObrazu("1"), ".wmf");
  EXPECT_EQ(rozszerzenieObrazu(""), ".wmf");
}

TEST(NazwyWydruku, LiniaBanku) {
  const std::string swift = "PKOPPLPW";
  // The ordinary invoice prints the SWIFT code; the co-financed one goes straight to Konto0.
  EXPECT_EQ(liniaBanku("PKO", &swift, "12", "10201010", "00001234567890121234"),
            "PKO   PKOPPLPW  12  1020  1010  0000  1234  5678  9012  1234");
  // Without a SWIFT code its gap goes too; with 16 digits the last group is empty but its
  // separator stays, hence the trailing blanks.
  EXPECT_EQ(liniaBanku("PKO", nullptr, "12", "10201010", "0000123456789012"),
            "PKO   12  1020  1010  0000  1234  5678  9012  ");
}

TEST(Magazyn, KluczICeny) {
  // The key is trimmed, upper-cased, stripped of Polish diacritics and cut to 20 characters, which
  // here splits the "10".
  EXPECT_EQ(indeksTowaru("  Żółta farba olejna 10 litrów"), "ZOLTA FARBA OLEJNA 1");
  const KwotyCeny n = kwotyCenyNetto(c("100"), c("23"));
  EXPECT_EQ(n.vat, c("23"));
  EXPECT_EQ(n.brutto, c("123"));
  // From a gross price the VAT is the part contained in it, 123 x 23 / 123 = 23, not 23 % of 123.
  const KwotyCeny b = kwotyCenyBrutto(c("123"), c("23"));
  EXPECT_EQ(b.vat, c("23"));
  EXPECT_EQ(b.netto, c("100"));
}

}  // namespace

}  // namespace mapowanie_test
