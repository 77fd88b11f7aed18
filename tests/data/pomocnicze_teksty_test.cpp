// Period names, number texts and file names.
#include <gtest/gtest.h>

#include <stdexcept>

#include "data/pomocnicze.h"

namespace {

// Pins the exact texts that the helpers return for period names, typed numbers, declaration boxes
// and paths, mostly by walking a table of inputs and expected results. Bad input is treated
// differently by group: a wrong month or an unreadable year throws, while an unreadable number
// becomes an empty text or zero. The folder choice goes through the global oknoWyboruFolderu,
// which its test replaces and then restores.
TEST(NazwaMiesiaca, RodzajeMiesiaceIPrzejscieRoku) {
  struct Przypadek {
    int rodzaj, miesiac;
    const char* rok;
    const char* wynik;
  };
  // A negative kind goes back that many months: -11 from January gives 1 - 11 = -10, then + 12 =
  // 2, so February of the year before. Month 13 stands for the whole year, and one step back from
  // it is December of the same year.
  const Przypadek przypadki[] = {
      {1, 3, "2009", "MAR2009.dBF"},       {1, 13, "2010", "ROK2010.dBF"},
      {1, 10, "2010", "PAZ2010.dBF"},      {2, 1, "2009", "STYCZEŃ 2009"},
      {2, 10, "2010", "PAŹDZIERNIK 2010"}, {2, 13, "2010", "ROK 2010"},
      {-1, 1, "2010", "GRU2009.dBF"},      {-1, 13, "2010", "GRU2010.dBF"},
      {-1, 7, "2010", "CZE2010.dBF"},      {0, 5, "2010", "MAJ2010.dBF"},
      {-3, 5, "2010", "LUT2010.dBF"},      {-11, 1, "2010", "LUT2009.dBF"},
      {-1, 1, "2000", "GRU1999.dBF"},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(nazwaMiesiaca(p.rodzaj, p.miesiac, p.rok), p.wynik)
        << p.rodzaj << " " << p.miesiac << " " << p.rok;
}

TEST(NazwaMiesiaca, BlednyRokLubMiesiacZglaszaBlad) {
  // January less one month falls in the previous year, so here the year must be a number.
  EXPECT_THROW(nazwaMiesiaca(-1, 1, "20x0"), std::invalid_argument);
  EXPECT_THROW(nazwaMiesiaca(1, 14, "2010"), std::out_of_range);
  EXPECT_THROW(nazwaMiesiaca(2, 0, "2010"), std::out_of_range);
  // The year is only read when it has to be decreased.
  EXPECT_EQ(nazwaMiesiaca(1, 2, "20x0"), "LUT20x0.dBF");
}

TEST(TekstyLiczb, DopelnijTylkoCyfryNormalizuj) {
  EXPECT_EQ(dopelnijLiczbe(7, 2, "0"), "07");
  EXPECT_EQ(dopelnijLiczbe(2009, 2, "0"), "2009");
  EXPECT_EQ(dopelnijLiczbe(5, 3, " "), "  5");
  EXPECT_EQ(dopelnijLiczbe(0, 2, "0"), "00");
  // The filler is repeated once per missing place, not cut to the width: two places are missing,
  // so "ab" appears twice.
  EXPECT_EQ(dopelnijLiczbe(5, 3, "ab"), "abab5");
  EXPECT_EQ(dopelnijLiczbe(65535, 0, "0"), "65535");

  EXPECT_EQ(tylkoCyfry("PL 123-45 ąb6"), "123456");
  EXPECT_EQ(tylkoCyfry(""), "");

  struct Przypadek {
    const char* tekst;
    const char* wynik;
  };
  // A minus anywhere moves to the front, and only the first point or comma is kept, as a comma:
  // "1.234.567" becomes "1,234567".
  const Przypadek liczby[] = {
      {"-1 234.50", "-1234,50"},
      {"12-3", "-123"},
      {"1.234.567", "1,234567"},
      {"--5", "-5"},
      {"abc", ""},
      {"", ""},
      {"1,5-", "-1,5"},
      {"12 zł", "12"},
  };
  for (const auto& p : liczby) EXPECT_EQ(normalizujLiczbe(p.tekst), p.wynik) << p.tekst;
}

TEST(TekstyLiczb, KwotaDoKratekIFormatDeklaracji) {
  struct Przypadek {
    char tryb, uklad;
    const char* tekst;
    const char* wynik;
  };
  // Mode 'W' pads on the left, to 15 characters in layout '2' and 6 in layout '5', and a number
  // too long loses its leading digits. Mode 'E' drops decimals that are all zero and leaves "0,00"
  // empty, though a plain "0" stays.
  const Przypadek przypadki[] = {
      {'W', '2', "1234,5", "       1 234,50"},
      {'W', '2', "-1234.5", "      -1 234,50"},
      {'W', '2', "123456789,99", " 123 456 789,99"},
      {'W', '2', "1234567890", " 234 567 890,00"},  // the boxes hold nine digits
      {'W', '2', "", "           0,00"},            // 11 blanks
      {'W', '5', "12,3", " 12,30"},
      {'W', '5', "", "  0,00"},
      {'W', '5', "7,129", "  7,12"},  // decimals are cut, not rounded
      {'E', '2', "0", "0"},
      {'E', '2', "0,00", ""},
      {'E', '2', "0,0000", ""},
      {'E', '2', "1234,00", "1234"},
      {'E', '2', "5,0000", "5"},
      {'E', '2', "12,50", "12,50"},
      {'E', '2', "1 000.00", "1000"},
      {'Z', '2', "   ", "0"},
      {'Z', '2', "", "0"},
      {'Z', '2', "1 234.5", "1234,5"},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(formatujKwoteDeklaracji(p.tryb, p.uklad, p.tekst), p.wynik)
        << p.tryb << p.uklad << " '" << p.tekst << "'";
  EXPECT_EQ(kwotaDoKratek('2', "1234,5"), "       1 234,50");
  EXPECT_EQ(przecinekNaKropke("1,5,0"), "1.5.0");
}

TEST(TekstyLiczb, TekstNaKwote) {
  struct Przypadek {
    const char* tekst;
    std::int64_t raw;
  };
  // Blanks around a number are ignored, but one inside makes the text unreadable and gives 0. The
  // fifth decimal is rounded: 1,23456 gives 12346.
  const Przypadek przypadki[] = {
      {"12.5", 125000}, {"12,5", 125000},  {"", 0},        {"abc", 0},
      {"1 234", 0},     {"-3,25", -32500}, {" 7 ", 70000}, {"1,23456", 12346},
      {"0.0001", 1},    {"12.5.1", 0},     {"-", 0},       {"+4", 40000},
  };
  for (const auto& p : przypadki) EXPECT_EQ(tekstNaKwote(p.tekst).raw(), p.raw) << p.tekst;
}

TEST(NazwyPlikow, UkosnikZnakiPlikuIFolder) {
  EXPECT_EQ(dodajUkosnik("  /tmp/firma  "), "/tmp/firma/");
  EXPECT_EQ(dodajUkosnik("/tmp/firma/"), "/tmp/firma/");
  EXPECT_EQ(dodajUkosnik("\t/tmp/a\r\n"), "/tmp/a/");
  EXPECT_EQ(dodajUkosnik(""), "/");
  // The export folder: an unset one means the current folder, never the root.
  EXPECT_EQ(folderEksportu("   "), "");
  EXPECT_EQ(folderEksportu(""), "");
  EXPECT_EQ(folderEksportu(" /"), "/");
  EXPECT_EQ(folderEksportu("/home/eksport "), "/home/eksport/");
  // A closing backslash is replaced by a slash, not followed by one.
  EXPECT_EQ(folderEksportu("/home/eksport\\ "), "/home/eksport/");
  EXPECT_EQ(folderEksportu("/home/Płace\\"), "/home/Płace/");

  EXPECT_EQ(usunZnakiPliku("FV/12\\2009:A*?\"<>|x"), "FV122009Ax");
  EXPECT_EQ(usunZnakiPliku("Faktura 7-ś"), "Faktura 7-ś");

  EXPECT_TRUE(poprawnaNazwaFolderu(""));
  // A colon is allowed in a folder path, although usunZnakiPliku strips it from file names.
  EXPECT_TRUE(poprawnaNazwaFolderu("/home/biuro/Klienci Biura/Firma: Łódź"));
  for (const char* zla : {"a*b", "a?b", "a\"b", "a<b", "a>b", "a|b", "a\\b"})
    EXPECT_FALSE(poprawnaNazwaFolderu(zla)) << zla;
}

TEST(NazwyPlikow, WybierzFolderPrzezOknoFormularzy) {
  auto poprzednie = oknoWyboruFolderu;
  // With no window set, the choice must return an empty text without calling it.
  oknoWyboruFolderu = nullptr;
  EXPECT_EQ(wybierzFolder("Folder"), "");

  std::string tytul;
  std::string odpowiedz = "/home/u/eksport";
  // Captured by reference, so changing odpowiedz later changes the reply.
  oknoWyboruFolderu = [&](const std::string& t) {
    tytul = t;
    return odpowiedz;
  };
  EXPECT_EQ(wybierzFolder("Wybierz folder"), "/home/u/eksport/");
  EXPECT_EQ(tytul, "Wybierz folder");
  odpowiedz = "";
  // An empty reply stays empty; adding a slash to it would name the root.
  EXPECT_EQ(wybierzFolder("Wybierz folder"), "");
  // The lambda refers to locals of this test, so it must not outlive them in the global.
  oknoWyboruFolderu = poprzednie;
}

}  // namespace
