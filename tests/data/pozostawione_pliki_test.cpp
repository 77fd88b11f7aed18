// What writers that are gone leave in a company folder (safety copies of an invoice
// registration, hidden temporary files, the month sort's new table) is removed at the next
// opening of the company, but only while no other workstation has it open.
#include <chrono>
#include <filesystem>
#include <stdexcept>

#include "data/blokada_firmy.h"
#include "data/moduly_pomoc.h"
#include "platform/dbase/process_fixture.h"

namespace {

struct Plik {
  const char* nazwa;
  bool pozostawiony;  // left behind by a writer: removed
};
const Plik kPliki[] = {
    {"FAKNAG.DBF.rejestracja", true},
    {"FAKP2014.DBF.rejestracja", true},
    {".KONTRAH.dBF.0123456789abcdef.tmp", true},  // a file written before its rename
    {".ROK2014.dBF.a1B2c3.tmp", true},            // a table being created
    {".KONFIG.dBF.odtworzenie.tmp", true},        // a restore copying beside the tables
    {".tolmar-Xy12ab.tmp", true},                 // the probe of a writable folder
    {"~MAR2014.dBF", true},                       // the month sort's new table
    {"notatka.tmp", false},
    {".ukryty", false},
    {"rejestracja", false},
    {"KONTRAH.dBA", false},  // the structure update's copy aside holds data
    {"~notatka.txt", false},
};

class PozostawionePliki : public moduly_test::ZFolderemProgramu {
 protected:
  void zostaw(const std::string& folder) {
    for (const Plik& p : kPliki) core::writeFile(folder + p.nazwa, "x");
  }
  void sprawdz(const std::string& folder, bool usuniete) {
    for (const Plik& p : kPliki)
      EXPECT_EQ(std::filesystem::exists(folder + p.nazwa), !(usuniete && p.pozostawiony))
          << p.nazwa;
  }
};

TEST_F(PozostawionePliki, UsuwaneGdyFirmyNieMaOtwartejInneStanowisko) {
  utworzModulyDanych();
  ASSERT_EQ(dostepBazDanych, 1);
  const std::string firma = katalog.subfolder("firma") + "/";
  utworzKonfigFirmy(firma, "2014", "03");
  ASSERT_TRUE(otworzFirmeWFolderze(firma));
  zostaw(firma);

  // Another workstation has the company open: the files may be its writer's.
  dbtest::Pipe otwarta, koniec;
  const pid_t stanowisko = dbtest::spawn([&] {
    zwolnijFirme();  // the open inherited from the parent is the parent's hold
    trzymajFirme(firma);
    otwarta.signal();
    koniec.wait();
  });
  ASSERT_TRUE(otwarta.wait());
  EXPECT_TRUE(usunPozostawionePliki(firma).empty());
  ASSERT_TRUE(otworzFirmeWFolderze(firma));
  sprawdz(firma, false);
  koniec.signal();
  EXPECT_EQ(dbtest::exitCode(stanowisko), 0);

  // Closed there: the next opening removes what was left behind, and only that.
  zwolnijFirme();
  ASSERT_TRUE(otworzFirmeWFolderze(firma));
  EXPECT_TRUE(driver.messages().empty());
  sprawdz(firma, true);
}

// A workstation opening the company while another holds it alone for its removal of
// leftovers waits for that moment and then holds the company like every other.
TEST_F(PozostawionePliki, OtwierajacyWTrakcieUsuwaniaTrzymaFirme) {
  const std::string firma = katalog.subfolder("firma") + "/";
  dbtest::Pipe wzieta, otwieram;
  const pid_t usuwajacy = dbtest::spawn([&] {
    FirmaNaWylacznosc wylacznie(firma, "usunięcie plików tymczasowych", false);
    if (!wylacznie.wzieta()) throw std::runtime_error("not alone");
    wzieta.signal();
    otwieram.wait();  // let go as the other one starts to wait
  });
  ASSERT_TRUE(wzieta.wait());
  otwieram.signal();
  trzymajFirme(firma);
  EXPECT_EQ(dbtest::exitCode(usuwajacy), 0);
  const pid_t konserwacja = dbtest::spawn([&] {
    zwolnijFirme();  // the open inherited from the parent is the parent's hold
    FirmaNaWylacznosc wylacznie(firma, "odtworzenie danych z archiwum");
    if (wylacznie.wzieta()) throw std::runtime_error("taken alone");
  });
  EXPECT_EQ(dbtest::exitCode(konserwacja), 0) << "the company was not held";
  zwolnijFirme();
}

// The single company in the program folder is opened at the start of the program.
TEST_F(PozostawionePliki, UsuwanePrzyStarcieZFirmaWFolderzeProgramu) {
  utworzKonfigFirmy(program, "2014", "03");
  utworzModulyDanych();
  ASSERT_TRUE(czyFirmaGotowa());
  zostaw(program);
  zwolnijModulyDanych();
  utworzModulyDanych();
  ASSERT_TRUE(czyFirmaGotowa());
  sprawdz(program, true);
}

// A declaration writer killed between its write and its rename leaves a hidden temporary file
// in the declaration folder; the next opening of the company removes it with the company
// folder's leftovers, and never a declaration file.
TEST_F(PozostawionePliki, TymczasoweDeklaracjiUsuwane) {
  const std::string firma = katalog.subfolder("firma") + "/";
  const std::string deklaracje = program + "PlikiXML/";
  std::filesystem::create_directories(deklaracje);
  const char* const pozostawiony = ".VAT7_2014_03_5260001246_FIRMA.XML.0123456789abcdef.tmp";
  const char* const deklaracja = "VAT7_2014_03_5260001246_FIRMA.XML";
  core::writeFile(deklaracje + pozostawiony, "<Deklaracja");
  core::writeFile(deklaracje + deklaracja, "<Deklaracja/>");
  EXPECT_EQ(usunPozostawionePliki(firma), std::vector<std::string>{pozostawiony});
  EXPECT_FALSE(std::filesystem::exists(deklaracje + pozostawiony));
  EXPECT_TRUE(std::filesystem::exists(deklaracje + deklaracja));
}

// In the office layout the declaration folders are shared by the client firms: a temporary
// file that changed a moment ago may be another firm's writer at work and is kept; one left
// for long is removed.
TEST_F(PozostawionePliki, TymczasoweDeklaracjiBiuraTylkoDawne) {
  ustawTrybBiura(true);
  const std::string firma = katalog.subfolder("firma") + "/";
  const std::string okres = program + "Klienci Biura roboczy/VAT_2014_03/";
  std::filesystem::create_directories(okres);
  const std::string dawny = ".VAT7_2014_03_5260001246_FIRMA.XML.0123456789abcdef.tmp";
  const std::string swiezy = ".VAT7_2014_03_7740001454_INNA.XML.fedcba9876543210.tmp";
  core::writeFile(okres + dawny, "<Deklaracja");
  core::writeFile(okres + swiezy, "<Deklaracja");
  std::filesystem::last_write_time(
      okres + dawny, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  EXPECT_EQ(usunPozostawionePliki(firma), std::vector<std::string>{"VAT_2014_03/" + dawny});
  EXPECT_FALSE(std::filesystem::exists(okres + dawny));
  EXPECT_TRUE(std::filesystem::exists(okres + swiezy));
  ustawTrybBiura(false);
}

}  // namespace
