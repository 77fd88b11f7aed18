// Client firms of the accounting office: operator letters (failing closed), who sees which
// firm, the administrator's editor values, and registering a firm with its rollback.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/tworzenie_ksiegowosc.h"
#include "maintenance/biuro.h"
#include "maintenance/xC_sCopy.h"
#include "platform/core/text.h"
#include "wspolne.h"

namespace {

// Reading a number is lenient about form but strict about range: "03" and " 3" both mean operator
// 3, while "0", "17" and "1a" give an empty letter. That empty letter matches no firm in the
// visibility test below.
TEST(Biuro, LiteryOperatorow) {
  const std::pair<const char*, const char*> kody[] = {
      {"1", "F"}, {"3", "B"}, {"15", "C"}, {"16", "Z"}, {"03", "B"}, {" 3", "B"},
      {"0", ""},  {"17", ""}, {"", ""},    {"x", ""},   {"-1", ""},  {"1a", ""}};
  for (const auto& [numer, litera] : kody) EXPECT_EQ(biuro::kodOperatora(numer), litera) << numer;
  EXPECT_EQ(biuro::numerOperatora("F"), "1");
  EXPECT_EQ(biuro::numerOperatora("C"), "15");
  EXPECT_EQ(biuro::numerOperatora("Z"), "16");
  // The way back has no empty result: a letter without a number of its own gives 16, as Z does.
  // This includes X, the mark that hides a firm.
  EXPECT_EQ(biuro::numerOperatora("Q"), "16");
  EXPECT_EQ(biuro::numerOperatora("X"), "16");
}

// Operator 3 has the letter B. An empty condition admits every known operator, a list admits those
// whose letters it holds, and X overrides the list: "XB" stays hidden from operator 3 although B
// is in it.
TEST(Biuro, WidocznoscFirm) {
  const char* warunki[] = {"", "B", "GB", "XB", "G"};
  const bool operator3[] = {true, true, true, false, false};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(biuro::widoczna(warunki[i], "B"), operator3[i]) << warunki[i];
    EXPECT_TRUE(biuro::widoczna(warunki[i], "Z")) << "the administrator sees every firm";
    EXPECT_FALSE(biuro::widoczna(warunki[i], "")) << "an unknown operator sees none";
  }
  // The trailing comma is part of the expected text: two letters give "1,2,", while four letters
  // end without one. X is shown as 16.
  EXPECT_EQ(biuro::opisOperatorow("FG"), "1,2,");
  EXPECT_EQ(biuro::opisOperatorow("XFGB"), "16,1,2,3");
}

TEST(Biuro, UkrycieIEdytorAdministratora) {
  // X may stand anywhere in the stored condition. Parsing takes it out into the hidden flag and
  // leaves F and G as numbers 1 and 2, with the unused places empty.
  const biuro::Dostep d = biuro::rozbierzWarunek("FGX");
  EXPECT_TRUE(d.ukryta);
  EXPECT_EQ(d.numery[0], "1");
  EXPECT_EQ(d.numery[1], "2");
  EXPECT_EQ(d.numery[2], "");
  biuro::Dostep widoczna = d;
  widoczna.ukryta = false;
  EXPECT_EQ(biuro::zlozWarunek(widoczna), "FG");
  // Composing puts X in front, so "FGX" comes back as "XFG": the meaning survives the round trip,
  // the exact text does not.
  EXPECT_EQ(biuro::zlozWarunek(d), "XFG");
  // A blank field is valid because an editor place may stay unused.
  for (const char* dobry : {"", " ", "1", "15", "16", "03"})
    EXPECT_TRUE(biuro::poprawnyNumerWPolu(dobry));
  for (const char* zly : {"0", "17", "ab", "-1"}) EXPECT_FALSE(biuro::poprawnyNumerWPolu(zly));
}

TEST(Biuro, FolderyFirm) {
  testy::Foldery f;
  EXPECT_EQ(biuro::folderFirmy("Klienci Biura/F3"), f.program + "Klienci Biura/F3/");
  EXPECT_EQ(biuro::folderFirmy("/srv/biuro/F1/"), "/srv/biuro/F1/");
  // An empty result is the refusal, so callers must test for it before joining a file name to the
  // folder. A ".." is refused inside the path as well as at its start.
  for (const char* zly : {"", "  ", "../F1", "Klienci Biura/../../etc", "F*1"})
    EXPECT_EQ(biuro::folderFirmy(zly), "") << zly;
  EXPECT_EQ(biuro::nastepnaSugestia("F3"), "F4");
}

TEST(Biuro, FolderyZapisaneZUkosnikamiWstecznymi) {
  testy::Foldery f;
  // PathBiuro as stored, the firm's folder on the program's side ("" refused, relative to the
  // program folder), and on a medium mounted at /media/pendrive.
  struct Przypadek {
    const char* zapisany;
    std::string folder;
    const char* naNosniku;
  };
  // A leading backslash does not make the path absolute, unlike the leading slash of
  // "/srv/biuro/F1/" in the test above. Outer spaces are dropped and one closing slash is added. A
  // drive letter is refused with either kind of slash, and so is a path with nothing left after
  // the backslash.
  const Przypadek przypadki[] = {
      {"\\Klienci Biura\\F3", "Klienci Biura/F3/", "/media/pendrive/Klienci Biura/F3/"},
      {"\\Klienci Biura\\F3\\", "Klienci Biura/F3/", "/media/pendrive/Klienci Biura/F3/"},
      {"  \\Klienci Biura\\F12  ", "Klienci Biura/F12/", "/media/pendrive/Klienci Biura/F12/"},
      {"Klienci Biura\\F3", "Klienci Biura/F3/", "/media/pendrive/Klienci Biura/F3/"},
      {"Klienci Biura/F3", "Klienci Biura/F3/", "/media/pendrive/Klienci Biura/F3/"},
      {"\\Klienci Biura\\..\\..\\etc", "", ""},
      {"..\\F1", "", ""},
      {"\\..", "", ""},
      {"\\", "", ""},
      {"C:\\Klienci Biura\\F3", "", ""},
      {"C:/Klienci Biura/F3", "", ""},
      {"d:", "", ""},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.zapisany);
    // The program folder is prefixed only to an accepted path; otherwise a refusal would be
    // expected to give the program folder itself. The next line holds folderSerwera to the same
    // answers.
    EXPECT_EQ(biuro::folderFirmy(p.zapisany), p.folder.empty() ? "" : f.program + p.folder);
    EXPECT_EQ(folderSerwera(p.zapisany), p.folder.empty() ? "" : f.program + p.folder);
    EXPECT_EQ(folderNosnika("/media/pendrive", p.zapisany), p.naNosniku);
  }
}

// BIURO.DBF in the program folder, with rows of the given conditions.
struct TabelaBiura : testy::Foldery {
  db::Table b{"bBiuro"};
  TabelaBiura() {
    b.setFolder(program);
    b.setTableName("BIURO.DBF");
    utworzBiuro(b);
  }
  // The row is written by folder and file name, not through b, so the tests add rows while b is
  // closed and open it afterwards.
  void dodaj(const std::string& klient, const std::string& warunek, const std::string& adres = "") {
    testy::dodajWiersz(program, "BIURO.DBF",
                       {{"PATHBIURO", "Klienci Biura/" + klient},
                        {"KLIENT1", klient},
                        {"KLIENT3", adres},
                        {"WARUNEK", warunek}});
  }
  // Walks the rows that the current filter of b lets through and leaves the cursor past the last
  // one.
  std::string widoczne() {
    std::string w;
    for (b.first(); !b.eof(); b.next()) w += b.fieldByName("KLIENT1").asString() + ";";
    return w;
  }
};

TEST(Biuro, WidokOperatoraIFragment) {
  TabelaBiura t;
  t.b.open();
  EXPECT_EQ(biuro::sugestiaFolderu(t.b), "F1");
  t.b.close();
  t.dodaj("Alfa", "");
  t.dodaj("Beta", "B", "ul. Kowalska 3");
  t.dodaj("Gamma", "GB");
  t.dodaj("Delta", "XB");
  t.dodaj("Epsilon", "G", "Kowno");
  t.b.open();
  // Five rows give F6 although their folders are named Alfa to Epsilon, so the suggestion does not
  // depend on numbered folder names.
  EXPECT_EQ(biuro::sugestiaFolderu(t.b), "F6");
  // The view is a filter on a stored mark: rows open to operator 3 carry '?' in FILTERED3. Delta
  // drops out because of its X, Epsilon because G belongs to operator 2.
  EXPECT_EQ(biuro::przeliczWidok(t.b, 3), "FILTERED3='?'");
  EXPECT_EQ(t.widoczne(), "Alfa;Beta;Gamma;");
  biuro::przeliczWidok(t.b, 16);
  EXPECT_EQ(t.widoczne(), "Alfa;Beta;Gamma;Delta;Epsilon;");
  // The fragment is matched without regard to case and anywhere in the address: "kow" finds both
  // "ul. Kowalska 3" and "Kowno".
  biuro::przeliczWidok(t.b, 16, "kow");
  EXPECT_EQ(t.widoczne(), "Beta;Epsilon;");
  // Fragment and operator conditions both apply, so Epsilon, found above for the administrator, is
  // gone here.
  biuro::przeliczWidok(t.b, 3, "kow");
  EXPECT_EQ(t.widoczne(), "Beta;");
  // The listing above ended past the last row; ukryjFirme works on the current one, which this
  // makes Beta.
  t.b.first();
  biuro::ukryjFirme(t.b);
  EXPECT_EQ(t.b.fieldByName("WARUNEK").asString(), "BX");
  // The marks have to be recalculated after the condition changes; Beta then disappears although
  // "BX" still contains B.
  biuro::przeliczWidok(t.b, 3);
  EXPECT_EQ(t.widoczne(), "Alfa;Gamma;");
  t.b.close();
}

TEST(Biuro, NowaFirmaZachowujeOkresOtwartejFirmy) {
  TabelaBiura t;
  StanProgramu stan;
  stan.okresRoboczy = stan.okresKonfiguracji = core::Period::month(2025, 7);
  db::Table konfig("bKonfig");
  konfig.setFolder(t.firma);
  konfig.setTableName("KONFIG.dBF");
  // Set by przygotujFolder, which must run first, and handed on to zarejestrujFirme.
  bool utworzony = false;
  ASSERT_EQ(biuro::przygotujFolder("Klienci Biura/F1", utworzony), "");
  EXPECT_TRUE(utworzony);
  biuro::NowaFirma firma{"Klienci Biura/F1",
                         {"Zakład Stolarski", "Jan Nowak", "ul. Leśna 1", "00-950 Warszawa"},
                         "2012",
                         3,
                         true};
  t.b.open();
  StanProgramu& globalny = MKsiega();
  // MKsiega() returns a reference to state that outlives this test, so its value is kept here and
  // put back after the checks.
  const StanProgramu zapamietany = globalny;
  globalny = stan;
  biuro::zarejestrujFirme(t.b, konfig, firma, utworzony, globalny);
  EXPECT_EQ(globalny.okresRoboczy.yearText(), "2025");
  EXPECT_EQ(globalny.okresRoboczy.monthText(), "07");
  EXPECT_EQ(globalny.okresKonfiguracji.yearText(), "2025");
  EXPECT_EQ(konfig.folder(), t.firma) << "the open firm's configuration stays pointed at";
  globalny = zapamietany;
  t.b.first();
  EXPECT_EQ(t.b.fieldByName("PATHBIURO").asString(), "Klienci Biura/F1");
  EXPECT_EQ(t.b.fieldByName("WARUNEK").asString(), "B");
  // The new row is already marked for operator 3, so it shows in that operator's view without a
  // recalculation.
  EXPECT_EQ(t.b.fieldByName("FILTERED3").asString(), "?");
  t.b.close();
  testy::Tabela k(t.program + "Klienci Biura/F1/", "KONFIG.dBF");
  k.open();
  EXPECT_EQ(k.fieldByName("ROK").asString(), "2012");
  // The new firm starts in January of its own year, 2012, not in the July 2025 of the open firm.
  EXPECT_EQ(k.fieldByName("MIESIAC").asString(), "01");
  EXPECT_EQ(k.fieldByName("NADOKKPKW1").asString(), "Zakład Stolarski");
  EXPECT_EQ(k.fieldByName("NADOKKPKW4").asString(), "00-950 Warszawa");
  EXPECT_EQ(k.fieldByName("FIRMADRUK").asString(), "Zakład Stolarski");
  // The seller of the invoices is the same company.
  const char* sprzedawca[] = {"Zakład Stolarski", "Jan Nowak", "ul. Leśna 1", "00-950 Warszawa",
                              "", ""};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(k.fieldByName("NAFAKTURA" + std::to_string(i + 1)).asString(), sprzedawca[i]);
  k.close();
  // A folder that holds a firm already is refused.
  EXPECT_EQ(biuro::przygotujFolder("Klienci Biura/F1", utworzony),
            "Folder o nazwie  Klienci Biura/F1  istnieje i zawiera dokumenty!  Sprawdź ...");
  EXPECT_EQ(biuro::przygotujFolder("../F1", utworzony),
            "Wprowadzona nazwa folderu na dokumenty klienta jest nieprawidłowa!  Powtórz ...");
}

TEST(Biuro, NieudanyKonfigWycofujeWierszIFolder) {
  TabelaBiura t;
  bool utworzony = false;
  ASSERT_EQ(biuro::przygotujFolder("Klienci Biura/F1", utworzony), "");
  const std::string folder = t.program + "Klienci Biura/F1/";
  // The configuration table cannot be written there.
  std::filesystem::create_directory(folder + "KONFIG.dBF");
  db::Table konfig("bKonfig");
  biuro::NowaFirma firma{"Klienci Biura/F1", {"Zakład", "", "", ""}, "2012", 3, true};
  t.b.open();
  EXPECT_ANY_THROW(biuro::zarejestrujFirme(t.b, konfig, firma, utworzony, MKsiega()));
  // Without the filter a leftover row would be counted even if the operator's view hid it.
  t.b.setFiltered(false);
  EXPECT_EQ(t.b.recordCount(), 0);
  // The rollback has to remove the folder with its contents, since the blocking KONFIG.dBF
  // directory lies inside it.
  EXPECT_FALSE(std::filesystem::exists(folder));
  // The same registration can be repeated once the folder is usable.
  ASSERT_EQ(biuro::przygotujFolder("Klienci Biura/F1", utworzony), "");
  biuro::zarejestrujFirme(t.b, konfig, firma, utworzony, MKsiega());
  EXPECT_EQ(t.b.recordCount(), 1);
  t.b.close();
  EXPECT_TRUE(core::fileExistsIgnoreCase(folder, "konfig.dbf"));
}

}  // namespace
