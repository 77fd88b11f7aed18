// The block copy of a table file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "data/pomocnicze.h"
#include "fixtures/temp_folder.h"

namespace pomocnicze_kopia_test {

namespace {

// Checks the copy in three situations: over an older target, from a missing source, which is
// answered by false alone, and onto a target that cannot be written, which also raises a message.
// The fixture gives each test its own temporary folder and swaps the global oknoKomunikatu for a
// recorder, so that messages can be counted and compared. The helpers open files in binary mode,
// so contents are compared byte for byte.
void zapisz(const std::string& sciezka, const std::string& tresc) {
  std::ofstream plik(sciezka, std::ios::binary);
  plik << tresc;
}

std::string odczytaj(const std::string& sciezka) {
  std::ifstream plik(sciezka, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(plik), {});
}

std::vector<std::string> plikiFolderu(const std::string& folder) {
  std::vector<std::string> nazwy;
  for (const auto& wpis : std::filesystem::directory_iterator(folder))
    nazwy.push_back(wpis.path().filename().string());
  // The directory iterator gives names in no fixed order, so they are sorted before being compared
  // with a literal list.
  std::sort(nazwy.begin(), nazwy.end());
  return nazwy;
}

class KopiaBazy : public ::testing::Test {
 protected:
  void SetUp() override {
    poprzednieOkno = oknoKomunikatu;
    oknoKomunikatu = [this](const std::string& tekst) { komunikaty.push_back(tekst); };
  }
  // The recorder holds a pointer to this fixture, so the global must drop it before the fixture is
  // destroyed.
  void TearDown() override { oknoKomunikatu = poprzednieOkno; }

  fixtures::TempFolder folder{"tolmar-kopia"};
  std::vector<std::string> komunikaty;
  std::function<void(const std::string&)> poprzednieOkno;
};

TEST_F(KopiaBazy, KopiujeBajtPoBajcieIZastepujeCel) {
  std::string tresc;
  // As 7 is odd, the bytes run through all 256 values, zero and line ends included; 10000 is two
  // blocks of 4096 and a remainder of 1808.
  for (int i = 0; i < 10000; ++i) tresc += static_cast<char>(i * 7 % 256);  // over 4096 bytes
  zapisz(folder.file("MAR2009.dBF"), tresc);
  zapisz(folder.file("MAR2009.dBA"), std::string(20000, 'x'));  // an older, longer copy

  EXPECT_TRUE(kopiujBaze(folder.file("MAR2009.dBF"), folder.file("MAR2009.dBA")));
  EXPECT_EQ(odczytaj(folder.file("MAR2009.dBA")), tresc);
  EXPECT_TRUE(komunikaty.empty());

  zapisz(folder.file("pusty.dbf"), "");
  EXPECT_TRUE(kopiujBaze(folder.file("pusty.dbf"), folder.file("pusty.dba")));
  EXPECT_EQ(odczytaj(folder.file("pusty.dba")), "");
}

TEST_F(KopiaBazy, BrakZrodlaToFalszBezKomunikatu) {
  EXPECT_FALSE(kopiujBaze(folder.file("BRAK.DBF"), folder.file("BRAK.DBA")));
  EXPECT_TRUE(komunikaty.empty());
  EXPECT_TRUE(plikiFolderu(folder.path()).empty());
}

TEST_F(KopiaBazy, NieudanyZapisCeluNieZostawiaCzesciowejKopii) {
  zapisz(folder.file("ROK2009.dBF"), std::string(5000, 'r'));
  // A folder where the target should be: the copy cannot take its place.
  std::filesystem::create_directory(folder.file("ROK2009.dBA"));
  const std::string cel = folder.file("ROK2009.dBA");
  EXPECT_FALSE(kopiujBaze(folder.file("ROK2009.dBF"), cel));
  ASSERT_EQ(komunikaty.size(), 1u);
  EXPECT_EQ(komunikaty[0], "Baza danych \"" + cel + "\"  jest niedostępna do kopiowania");
  // Only the source and the blocking folder may remain; a leftover temporary file would add a
  // name.
  EXPECT_EQ(plikiFolderu(folder.path()), (std::vector<std::string>{"ROK2009.dBA", "ROK2009.dBF"}));

  const std::string bezFolderu = folder.file("nie ma/ROK2009.dBA");
  EXPECT_FALSE(kopiujBaze(folder.file("ROK2009.dBF"), bezFolderu));
  ASSERT_EQ(komunikaty.size(), 2u);
  EXPECT_EQ(komunikaty[1], "Baza danych \"" + bezFolderu + "\"  jest niedostępna do kopiowania");
}

}  // namespace

}  // namespace pomocnicze_kopia_test
