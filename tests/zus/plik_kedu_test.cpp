// The KEDU envelope and value forms, and the payer file PLATNIK.REP with its command.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "fixtures/temp_folder.h"
#include "personnel/firma_kadr.h"
#include "platform/core/codepage.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "zus/plik_kedu.h"
#include "zus/plik_platnika.h"
#include "zus/polecenia_zus.h"

using core::Currency;
using core::Date;

namespace {

// Checks the text forms of amounts, dates and flags, a whole KEDU file character by character, and
// the fixed-width PLATNIK.REP. The Kedu tests call the writer directly and need no database. The
// Platnik tests set the payer record with ustawDawce, register the answers to the expected
// questions and then run the menu command. Within one test the record keeps its values, so a later
// ustawDawce changes the named fields and leaves the rest as they were.
TEST(Kedu, Kwoty) {
  // Amounts get two decimals and a point. A tie goes to the even digit: 0,125 gives 0.12 and 0,135
  // gives 0.14. Rounding may carry, as 0,996 gives 1.00, and a negative amount that rounds to zero
  // loses its sign, as -0,0049 gives 0.00.
  const std::pair<const char*, const char*> przypadki[] = {
      {"0", "0.00"},          {"0,05", "0.05"},     {"0,5", "0.50"},      {"-0,05", "-0.05"},
      {"1", "1.00"},          {"234,5", "234.50"},  {"-234,56", "-234.56"}, {"1,80", "1.80"},
      {"0,67", "0.67"},       {"0,125", "0.12"},    {"0,135", "0.14"},    {"0,996", "1.00"},
      {"0,0996", "0.10"},     {"-0,125", "-0.12"},  {"-0,0049", "0.00"},  {"1234567,89", "1234567.89"}};
  for (const auto& [kwota, tekst] : przypadki)
    EXPECT_EQ(zus::kwotaDoKedu(Currency::parse(kwota)), tekst) << kwota;
  EXPECT_EQ(zus::dataKedu(Date::fromYmd(2016, 3, 1)), "2016-03-01");
  EXPECT_EQ(zus::logicznaDoKedu("x"), "true");
  EXPECT_EQ(zus::logicznaDoKedu("_"), "false");
  EXPECT_EQ(zus::wymiarDoKedu(1), "001");
}

TEST(Kedu, KopertaIBlokPlatnika) {
  zus::PlikKedu plik(Date::fromYmd(2016, 3, 1));
  zus::IdentyfikacjaPlatnika id;
  // The array counts from zero and the elements from one: p[0] becomes p1 and p[6] becomes p7. The
  // fields left empty between them produce no element.
  id.p[0] = "1234567890";
  id.p[6] = "Kowalski & Syn <Łódź>";
  plik.otworzDokument("ZUSRCA", 1);
  plik.blokII(id);
  // A block without a single value is still written, as an opening and a closing tag.
  plik.blokII({});
  plik.zamknijDokument("ZUSRCA");
  fixtures::TempFolder katalog("kedu");
  const std::string sciezka = katalog.path() + "/zestaw.xml";
  plik.zapisz(sciezka);
  // The comparison is exact, so line ends, attribute order and the escaping of &, < and > all
  // count. The closing KEDU tag is expected although the test closes just the document, so saving
  // has to add it.
  const std::string oczekiwane =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
      "<KEDU wersja_schematu=\"1\" xmlns=\"http://www.zus.pl/2013/KEDU_4\" "
      "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
      "xsi:schemaLocation=\"http://www.zus.pl/2013/KEDU_4 kedu_4.xsd\">\r\n"
      "<naglowek.KEDU>\r\n<program>\r\n<producent>Veltrano</producent>\r\n"
      "<symbol>Płatnik</symbol>\r\n<wersja>1001001</wersja>\r\n</program>\r\n"
      "<data_utworzenia_KEDU>2016-03-01</data_utworzenia_KEDU>\r\n"
      "<status_kontroli>0</status_kontroli>\r\n</naglowek.KEDU>\r\n"
      "<ZUSRCA status_kontroli=\"0\" id_dokumentu=\"1\">\r\n"
      "<II>\r\n<p1>1234567890</p1>\r\n<p7>Kowalski &amp; Syn &lt;Łódź&gt;</p7>\r\n</II>\r\n"
      "<II>\r\n</II>\r\n"
      "</ZUSRCA>\r\n</KEDU>\r\n";
  EXPECT_EQ(core::readFile(sciezka), oczekiwane);
  int kod = 0;
  fixtures::runCommand("command -v xmllint", kod);
  // The exact comparison has already run by now, so the skip gives up no more than the
  // well-formedness check.
  if (kod != 0) GTEST_SKIP() << "xmllint (libxml2-utils) is not installed";
  fixtures::runCommand("xmllint --noout '" + sciezka + "' 2>&1", kod);
  EXPECT_EQ(kod, 0);
}

using Platnik = kadry_test::Kadry;

// Sets the payer record's fields.
void ustawDawce(const std::vector<std::pair<const char*, std::string>>& pola) {
  db::Table& d = BazyLista->bDawca;
  d.open();
  // The payer is taken from the first row, which must exist, and is edited in place.
  d.first();
  d.edit();
  for (const auto& [pole, wartosc] : pola) {
    // A date has ten characters after trimming and hyphens in third and sixth place. "02-01-2010"
    // qualifies; "123-456-32-18" is too long and "33-100" too short, so both stay text. The length
    // test comes first and keeps the two indexes inside the string.
    if (core::trim(wartosc).size() == 10 && wartosc[2] == '-' && wartosc[5] == '-')
      d.fieldByName(pole).setAsDate(Date::parse(wartosc));
    else
      d.fieldByName(pole).setAsString(wartosc);
  }
  d.post();
  d.close();
}

std::string spacje(size_t n) {
  return std::string(n, ' ');
}

TEST_F(Platnik, PlikPlatnikaOsobyPrawnejIFizycznej) {
  fixtures::TempFolder katalog("platnik");
  const std::string folder = katalog.path() + "/Płatnik\\";  // stored with its backslash
  ustawDawce({{"SymbolPlat", "FIRMA1"},
              {"SciezkaPP", folder},
              {"JednostZus", "RP_1_OOP"},
              {"NazwaPelna", "Spółka Łąka"},
              {"NazwaSkrot", "Łąka"},
              {"DawcaNIP", "123-456-32-18"},
              {"DawcaREGON", "123456785"},
              {"OsobaFizPr", "S"},
              {"CzyBudzet", "X"},
              {"CzyRejestr", "_"},
              {"NrRejestr", "KRS 1"},
              {"DatRejestr", "02-01-2010"},
              {"DawcaKodPo", "33-100"},
              {"DawcMiejsc", "Tarnów"},
              {"DawcaUlica", "Krakowska"},
              {"DawcNrDomu", "12"}});
  // Appears twice in the DOPL record as 01032016, day first and without separators.
  MKsiega().dataPodpowiadana = Date::fromYmd(2016, 3, 1);
  driver.onMessage("Czy wprowadzić nowego Płatnika Składek  \"Spółka Łąka (Osoba Prawna)\" ?",
                   ui::mrYes, 1);
  driver.onMessage("Płatnik  \"FIRMA1\"  został poprawnie wprowadzony!", ui::mrOk, 1);
  mZakladaniePlatnikaSkladekClick();
  const std::string plik = katalog.path() + "/Płatnik/PLATNIK.REP";
  // The test doesn't create the Płatnik folder, so the command must have made it inside the
  // existing temporary folder.
  ASSERT_TRUE(core::fileExists(plik));
  // Values stand without separators, each filled with blanks to its width: "Łąka" and 27 blanks
  // make 31 characters, and an empty field is blanks alone. A missing or extra blank shifts
  // everything after it. NIP and postal code lose their hyphens, and the "_" of CzyRejestr becomes
  // a blank where CzyBudzet gives X.
  const std::string osobaPrawna =
      "<!DOCTYPE BDPLAT SYSTEM 'BDPLAT.DTD'[\r\n<!ENTITY wersja '000.00'>\r\n"
      "<!ENTITY strona.kodowa 'ISO 8859-2'>]>\r\n<BDPLAT>\r\n<PLATNIK>\r\n"
      "<DOPL>\r\nP0103201601032016RP_1_OOP" + spacje(16) + "\r\n</DOPL>\r\n"
      "<GDPZ>\r\n" + " 0" + spacje(18) + " 0" + spacje(18) + " 0" + spacje(18) + "\r\n</GDPZ>\r\n"
      "<ADIPL>\r\n1234563218" + spacje(3) + "123456785" + spacje(5) + spacje(11) + " " +
      spacje(9) + "Łąka" + spacje(27) + spacje(31) + spacje(22) + spacje(8) + "\r\n</ADIPL>\r\n"
      "<DEPP>\r\nSpółka Łąka" + spacje(51) + "X" + spacje(31) + " " + "KRS 1" + spacje(10) +
      "02012010" + spacje(72) + spacje(8) + "\r\n</DEPP>\r\n"
      "<IDPS>\r\n" + spacje(24) + "180\r\n</IDPS>\r\n"
      "<ASPL>\r\n33100Tarnów" + spacje(20) + spacje(26) + "Krakowska" + spacje(21) + "12" +
      spacje(5) + spacje(7) + spacje(54) + "\r\n</ASPL>\r\n"
      "<ASZP>\r\n" + spacje(155) + "\r\n</ASZP>\r\n<ADKP>\r\n" + spacje(146) + "\r\n</ADKP>\r\n"
      "</PLATNIK>\r\n</BDPLAT>\r\n";
  // The expected text is converted rather than the file, so the bytes themselves are compared.
  // Widths count characters, which take one byte each in ISO 8859-2 but may take two in UTF-8.
  EXPECT_EQ(core::readFile(plik), core::fromUtf8(osobaPrawna, core::CodePage::Iso8859_2));
  // "ł" of the name is one ISO 8859-2 byte.
  EXPECT_NE(core::readFile(plik).find("Sp\xf3\xb3ka \xa3\xb1ka"), std::string::npos);

  // A natural person: DEPL and PPDB in place of DEPP; the existing file is replaced on Yes.
  ustawDawce({{"OsobaFizPr", "F"},
              {"Nazwisko", "Nowak"},
              {"PierwszeIm", "Jan"},
              {"DataUrodze", "05-06-1970"},
              {"DrugieImie", "Adam"},
              {"MiejsceUro", "Kraków"},
              {"Obywatelst", "polskie"},
              {"KodUprawni", "11"},
              {"NrUprawni", "123"},
              {"DatUprawni", "01-02-2003"},
              {"Rozpocecie", "01-03-2003"}});
  // Part of a message is enough to match it, so the payer's name needn't be repeated here.
  driver.onMessage("(Osoba Fizyczna)\" ?", ui::mrYes, 1);
  driver.onMessage("jest już założony!", ui::mrYes, 1);
  driver.onMessage("został poprawnie wprowadzony!", ui::mrOk, 1);
  mZakladaniePlatnikaSkladekClick();
  // Converted back to UTF-8 so that the fragments below can be written as ordinary literals.
  const std::string tekst = core::toUtf8(core::readFile(plik), core::CodePage::Iso8859_2);
  EXPECT_NE(tekst.find("<DOPL>\r\nF01032016"), std::string::npos);
  EXPECT_EQ(tekst.find("<DEPP>"), std::string::npos);
  // The licence code 11 and number 123 run together as 11123, and the dates 01-02-2003 and
  // 01-03-2003 close the record as sixteen digits.
  EXPECT_NE(tekst.find("<DEPL>\r\nAdam" + spacje(18) + "Kraków" + spacje(20) + "polskie" +
                       spacje(15) + "\r\n</DEPL>\r\n<PPDB>\r\n11123" + spacje(12) + spacje(72) +
                       "0102200301032003\r\n</PPDB>\r\n<IDPS>"),
            std::string::npos);
  // The surname fills the same 31 places that the short name took for the legal person, followed
  // by the first name in 22 and the birth date in 8.
  EXPECT_NE(tekst.find("Nowak" + spacje(26) + "Jan" + spacje(19) + "05061970\r\n</ADIPL>"),
            std::string::npos);
  EXPECT_TRUE(driver.failures().empty());
  EXPECT_FALSE(BazyLista->bDawca.active());
}

TEST_F(Platnik, PlikPlatnikaOdmowy) {
  fixtures::TempFolder katalog("platnik");
  const std::string folder = katalog.path() + "/P";
  // A symbol that could name another folder stops before any question.
  ustawDawce({{"SymbolPlat", "..\\X"}, {"SciezkaPP", folder}});
  driver.onMessage("Symbol Płatnika zawiera niedozwolne znaki", ui::mrOk, 1);
  mZakladaniePlatnikaSkladekClick();
  // No: said, nothing written. A Windows drive or a missing parent: silently nothing.
  ustawDawce({{"SymbolPlat", "FIRMA"}});
  driver.onMessage("Czy wprowadzić nowego", ui::mrNo, 1);
  driver.onMessage("Płatnik  \"FIRMA\"  nie został wprowadzony!", ui::mrOk, 1);
  mZakladaniePlatnikaSkladekClick();
  EXPECT_FALSE(core::fileExists(folder + "/PLATNIK.REP"));
  // No message is registered for these two paths, and the total of five at the end confirms that
  // none was shown.
  for (const std::string& s : {std::string("C:\\Platnik\\"), katalog.path() + "/a/b"}) {
    ustawDawce({{"SciezkaPP", s}});
    mZakladaniePlatnikaSkladekClick();
  }
  EXPECT_FALSE(std::filesystem::exists(katalog.path() + "/a"));
  // The existing file kept on No, without a word.
  core::writeFile(folder + "/PLATNIK.REP", "stary");
  // The loop above left the record pointing at a/b, so the usable folder has to be set again.
  ustawDawce({{"SciezkaPP", folder}});
  driver.onMessage("Czy wprowadzić nowego", ui::mrYes, 1);
  driver.onMessage("jest już założony!", ui::mrNo, 1);
  mZakladaniePlatnikaSkladekClick();
  EXPECT_EQ(core::readFile(folder + "/PLATNIK.REP"), "stary");
  // One for the symbol, two for the answer No, and two for the file that already exists.
  EXPECT_EQ(driver.messageTexts().size(), 5u);
  EXPECT_TRUE(driver.failures().empty());
}

}  // namespace
