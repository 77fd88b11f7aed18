// File-name patterns of the catalogue: the working year and month filled in, file names matched
// to their entries whatever their letter case.
#include <gtest/gtest.h>

#include "data/katalog.h"

namespace {

// Checks both directions of the catalogue's file naming: a file name built from a pattern, year
// and month, and the table entry found from a file name. A year must be exactly four digits and a
// month one of the known abbreviations, so ROK2014 and KAS2014 are not taken for month tables.
TEST(KatalogWzory, DopasowaniePlikuDoWzoru) {
  struct {
    const char* wzor;
    const char* plik;
    bool pasuje;
  } przypadki[] = {
      {"FAKN{rok}.DBF", "fakn2014.dbf", true},   {"FAKN{rok}.DBF", "FAKN201.DBF", false},
      {"FAKN{rok}.DBF", "FAKN20145.DBF", false}, {"FAKN{rok}.DBF", "FAKN20a4.DBF", false},
      {"{mies}{rok}.dBF", "MAR2014.dBF", true},  {"{mies}{rok}.dBF", "paz2009.DBF", true},
      {"{mies}{rok}.dBF", "ROK2014.dBF", false}, {"{mies}{rok}.dBF", "KAS2014.dBF", false},
      {"KONFIG.DBF", "konfig.dbf", true},        {"KONFIG.DBF", "KONFIG.DBF.bak", false},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(pasujeDoWzoru(p.wzor, p.plik), p.pasuje) << p.wzor << " " << p.plik;
}

TEST(KatalogWzory, PlikTabeliIWpisDlaPliku) {
  // Months count from 1, so 3 gives MAR and 12 gives GRU; the letter case of the pattern is kept.
  EXPECT_EQ(plikWgWzoru("{mies}{rok}.dBF", "2014", 3), "MAR2014.dBF");
  EXPECT_EQ(plikWgWzoru("{mies}{rok}.dBF", "2013", 12), "GRU2013.dBF");
  EXPECT_EQ(plikTabeli(opisTabeli("ROZ"), "2015"), "Roz2015.dbf");
  // DEKVAT7 has a fixed name, so the year passed in leaves no trace.
  EXPECT_EQ(plikTabeli(opisTabeli("DEKVAT7"), "2015"), "DEKVAT7.dBF");

  struct {
    const char* plik;
    const char* klucz;
    NazewnictwoTabeli nazewnictwo;
  } wpisy[] = {
      {"LIP2015.dBF", "MIESIAC", NazewnictwoTabeli::Miesieczne},
      {"ROK2015.dBF", "ROK", NazewnictwoTabeli::Roczne},
      {"roz2014.DBF", "ROZ", NazewnictwoTabeli::Roczne},
      {"LpMc2013.dBF", "LPMC", NazewnictwoTabeli::Roczne},
      {"konfig.dbf", "KONFIG", NazewnictwoTabeli::Stale},
  };
  for (const auto& w : wpisy) {
    const OpisTabeli* opis = opisDlaPliku(w.plik);
    ASSERT_NE(opis, nullptr) << w.plik;
    EXPECT_EQ(opis->nazwa, w.klucz);
    EXPECT_EQ(nazewnictwoTabeli(*opis), w.nazewnictwo) << w.plik;
  }
  // An unknown file gives a null pointer, while opisTabeli throws for an unknown key.
  EXPECT_EQ(opisDlaPliku("NIEZNANA.DBF"), nullptr);
}

}  // namespace
