// The bank transfer files: every layout byte for byte (Polish letters in the account's code
// page, a name holding the layout's separators), and the writers' handling of the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "fixtures/temp_folder.h"
#include "payments/pliki_przelewow.h"
#include "platform/core/files.h"

namespace {

// The paying company's account. Its Polish letters tell the code pages apart, and the spaces in
// konto2 show which layouts keep the number as stored ("12105014451000 0022 0123 4567") and which
// write digits only. czyPrzelew has to be "P" for the settings to pass: with "W" they are refused.
KontoFirmy konto() {
  KontoFirmy k;
  k.dluznik = {"Żółw Sp. z o.o.", "ul. Długa 5", "30-001 Kraków", ""};
  k.nazwaBanku = "Bank Śląski";
  k.konto0 = "12";
  k.konto1 = "10501445";
  k.konto2 = "1000 0022 0123 4567";
  k.czyPrzelew = "P";
  return k;
}

// The surname carries every separator of the layouts: "|", ",", a quote and a tab.
PrzelewWynagrodzenia przelew() {
  PrzelewWynagrodzenia p;
  p.nazwisko = "Łą|c,\"k\ti";
  p.pierwszeIm = "Jan";
  p.kodPoczty = "90-001";
  p.miejscowosc = "Łódź";
  p.ulica = "Źródlana";
  p.nrDomu = "7";
  p.lokal = "2";
  p.konto0 = "61";
  p.konto1 = "10901362";
  p.konto2 = "0000 0001 0123 4567";
  p.kwota = core::Currency::parse("1234,56");
  // The CitiDirect reference is made of the first six characters of this text and the employee
  // number padded to four digits: "05/201" and "0007" give "05/2010007".
  p.nrReczny = "05/2011/LP";
  p.nrPracownika = 7;
  return p;
}

// An order with no amount set, which the records write as 0 or 0.00. The names carry a quote, a
// comma and a "|", so a layout shows which of them it drops.
PolecenieDoPliku polecenie() {
  PolecenieDoPliku p;
  p.rejestrSZ = "P";
  p.nazwa1 = "Hurtownia \"Ósemka\", s.c.";
  p.nazwa2 = "Jan Żak|Anna Żak";
  p.kodPocz = "90-001";
  p.adres2 = "Łódź";
  p.adres1 = "ul. Piotrkowska 1";
  p.konto_2 = "61";
  p.konto_8 = "10901362";
  p.konto = "0000 0001 0123 4567";
  p.dluznik = konto().dluznik;
  p.konto0 = "12";
  p.konto1 = "10501445";
  p.konto2 = "1000 0022 0123 4567";
  p.zdarzenie = {"FV 12/2011 z dn.01-06-2011", "FV 13/2011", "", ""};
  p.wystawiono = core::Date::fromYmd(2011, 6, 3);
  return p;
}

// One expected record: the character of the layout, the mode for Polish letters (numbered as
// trybPolskichZnakow returns it) and the exact bytes.
struct Uklad {
  char format;
  int tryb;
  std::string oczekiwane;
};

// Compares whole records, so a changed separator, field order or line end fails here. The accounts
// are not written alike: layout 1 keeps the spaces in the payer's number and strips the
// recipient's, layout 2 strips both and layout 4 neither. The amount 1234,56 becomes 123456 in
// layout 1, 1234.56 in layout 2 and stays 1234,56 in layout 8.
TEST(PlikPrzelewow, RekordyWynagrodzenWKazdymUkladzie) {
  // Some literals are broken right after a hex escape because an escape takes in every hex digit
  // that follows: in "\x86cki" the c would be read as part of the number. Joining the pieces would
  // change the bytes.
  const Uklad uklady[] = {
      // MultiCash, Mazovia: the name loses the quote, comma and "|" of the record.
      {'1', 2,
       "110,20110610,123456,10501445,0,\"12105014451000 0022 0123 4567\","
       "\"61109013620000000101234567\",\"\xA1\xA2\x92w Sp. z o.o.|ul. D\x92uga 5|30-001 "
       "Krak\xA2w|\",\"\x9C\x86"
       "cki|Jan|90-001 \x9C\xA2"
       "d\xA6|\xA0r\xA2"
       "dlana 7/2\",0,10901362,\"Wynagrodzenie za 05/2011/LP|||\",\"\",\"\",\"51\"\r\n"},
      // VideoTEL, ISO-8859-2: only the quote goes.
      {'2', 4,
       "\"\" \"\xA3\xB1|c,ki Jan???90-001 \xA3\xF3"
       "d\xBC???\xAC"
       "r\xF3"
       "dlana 7/2\" \"61109013620000000101234567\" 1 1234.56 \"Bank \xA6l\xB1ski\" \"\xAF\xF3\xB3w "
       "Sp. z o.o. ul. D\xB3uga 5???30-001 Krak\xF3w\" \"12105014451000002201234567\" "
       "\"Wynagrodzenie za 05/2011/LP\" \"PLN\" \"\xA3\xB1|c,ki Jan\" \"\xA3\xB1|c,ki "
       "Jan???90-001 \xA3\xF3"
       "d\xBC???\xAC"
       "r\xF3"
       "dlana 7/2\" \"N\" \"\"\r\n"},
      // CitiDirect, code page 852: one value a line, so only the tab goes.
      {'3', 6,
       "0\r\n11\r\n1\r\n05/2010007\r\n2\r\n2201234567\r\n3\r\n10901362\r\n4\r\n"
       "61109013620000000101234567\r\n5\r\n\r\n6\r\n\x9D\xA5|c,\"ki Jan\r\n90-001 \x9D\xA2"
       "d\xAB\r\n\x8D"
       "r\xA2"
       "dlana 7/2\r\n7\r\n1234.56\r\n8\r\n10/06/11\r\n9\r\nWynagrodzenie za "
       "05/2011/LP\r\n\r\n\r\n\r\n-1\r\n"},
      // defCom2000, plain letters: "|" goes.
      {'4', 5,
       "1234.56|12105014451000 0022 0123 4567|61109013620000 0001 0123 4567|Wynagrodzenie za "
       "05/2011/LP|Lac,\"ki Jan|\r\n"},
      // Sez@m, ISO-8859-2 for the recoded values, the bank name as stored (Windows-1250).
      {'5', 4,
       "R|Wynagrodzenie za 05/2011/LP|Bank \x8Cl\xB9ski|12105014451000 0022 0123 "
       "4567|10-06-2011|1234.56|PLN|10-06-2011|\xAF\xF3\xB3w Sp. z o.o.ul. D\xB3uga 5|30-001 "
       "Krak\xF3w||61109013620000 0001 0123 4567|\xA3\xB1"
       "c,\"ki Jan|\xAC"
       "r\xF3"
       "dlana 7/2|90-001 \xA3\xF3"
       "d\xBC||0|L||\r\n"},
      // Kredyt Bank, Mazovia: the tab goes.
      {'7', 2,
       "12105014451000 0022 0123 4567\tUmowa zlecenie/dzielo za "
       "05/2011/LP\t1234.56\tPLN\t\x9C\x86|c,\"ki Jan\t90-001 \x9C\xA2"
       "d\xA6 \xA0"
       "r\xA2"
       "dlana 7 2\t61109013620000 0001 0123 4567\r\n"},
      // BZWBK recodes nothing, whatever the account says.
      {'8', 6,
       "5|12105014451000 0022 0123 4567|61109013620000 0001 0123 4567|\xA3\xB9"
       "c,\"ki Jan|\xA3\xF3"
       "d\x9F \x8F"
       "r\xF3"
       "dlana 7 2|1234,56|1|Wynagrodzenie za 05/2011/LP|10-06-2011|\r\n"},
  };
  for (const Uklad& u : uklady) {
    // Starts as false for each layout, so the check below proves that this very call reported
    // dropped characters, not an earlier one.
    bool oczyszczono = false;
    EXPECT_EQ(rekordWynagrodzenia(u.format, konto(), przelew(), core::Date::fromYmd(2011, 6, 10),
                                  u.tryb, oczyszczono),
              u.oczekiwane)
        << "format " << u.format;
    EXPECT_TRUE(oczyszczono) << "format " << u.format;
  }
}

// The counterpart of the test above: with no separator in the values the flag has to stay false,
// or the user would be told of a cleaning that did not happen. Layout 6 is not in the list, since
// a payroll file in it is refused.
TEST(PlikPrzelewow, ZwykleWartosciBezZmian) {
  PrzelewWynagrodzenia p = przelew();
  p.nazwisko = "Nowak";
  p.lokal = "";
  p.kwota = {};
  for (char f : {'1', '2', '3', '4', '5', '7', '8'}) {
    bool oczyszczono = false;
    const std::string r =
        rekordWynagrodzenia(f, konto(), p, core::Date::fromYmd(2011, 6, 10), 0, oczyszczono);
    EXPECT_FALSE(oczyszczono) << f;
    EXPECT_NE(r.find("Nowak"), std::string::npos) << f;
  }
  bool o = false;
  const auto d = core::Date::fromYmd(2011, 6, 10);
  // Zero amounts; a street without a flat number ends in "/" (and in a space in layout 7).
  EXPECT_NE(rekordWynagrodzenia('1', konto(), p, d, 5, o).find(",0,10501445,"), std::string::npos);
  // Mode 5 writes plain letters, so "Źródlana" is looked for as "Zrodlana".
  EXPECT_NE(rekordWynagrodzenia('1', konto(), p, d, 5, o).find("Zrodlana 7/\""), std::string::npos);
  EXPECT_NE(rekordWynagrodzenia('4', konto(), p, d, 5, o).find("0.00|"), std::string::npos);
  EXPECT_NE(rekordWynagrodzenia('8', konto(), p, d, 5, o).find("|0,00|"), std::string::npos);
  EXPECT_NE(rekordWynagrodzenia('7', konto(), p, d, 5, o).find("7 \t"), std::string::npos);
  // A long payroll reference is cut to 6 in the CitiDirect reference; 12345 keeps its digits.
  p.nrReczny = "1234567/X";
  p.nrPracownika = 12345;
  // 123456 from the cut reference, then 12345: the padding to four digits is a minimum and cuts
  // nothing.
  EXPECT_NE(rekordWynagrodzenia('3', konto(), p, d, 5, o).find("\r\n12345612345\r\n"),
            std::string::npos);
  EXPECT_EQ(naglowekPliku('8'), "4120414|2\r\n");
}

TEST(PlikPrzelewow, PojedynczePolecenie) {
  // Layout 1 drops the "|" inside nazwa2 without putting a space there, hence "ŻakAnna", and
  // writes both title lines; layout 2 keeps the "|" and writes only the first title. Layout 2 also
  // cuts the recipient's name, at 34 characters before an address ("Zak|Ann") and at 35 where it
  // stands alone ("Zak|Anna").
  const Uklad uklady[] = {
      {'1', 0,
       "110,20110603,0,10501445,0,\"12105014451000 0022 0123 4567\","
       "\"61109013620000000101234567\",\"\xAF\xF3\xB3w Sp. z o.o.|ul. D\xB3uga 5|30-001 "
       "Krak\xF3w|\",\"Hurtownia \xD3semka s.c.|Jan \xAF"
       "akAnna \xAF"
       "ak|90-001 \xA3\xF3"
       "d\x9F|ul. Piotrkowska 1\",0,10901362,\"FV 12/2011 z dn.01-06-2011|FV 13/2011||\",\"\","
       "\"\",\"51\"\r\n"},
      {'2', 5,
       "\"\" \"Hurtownia Osemka, s.c. Jan Zak|Ann???90-001 Lodz???ul. Piotrkowska 1\" "
       "\"61109013620000000101234567\" 1 0.00 \"Bank Slaski\" \"Zolw Sp. z o.o. ul. Dluga "
       "5???30-001 Krakow\" \"12105014451000002201234567\" \"FV 12/2011 z dn.01-06-2011\" "
       "\"PLN\" \"Hurtownia Osemka, s.c. Jan Zak|Anna\" \"Hurtownia Osemka, s.c. Jan "
       "Zak|Ann???90-001 Lodz???ul. Piotrkowska 1\" \"N\" \"\"\r\n"},
  };
  for (const Uklad& u : uklady) {
    bool oczyszczono = false;
    EXPECT_EQ(rekordPolecenia(u.format, konto(), polecenie(), u.tryb, oczyszczono), u.oczekiwane)
        << u.format;
    EXPECT_TRUE(oczyszczono);
  }
  bool o = false;
  // For a single order layout 6 gives the same record as layout 1, though it is refused for
  // payroll files.
  EXPECT_EQ(rekordPolecenia('6', konto(), polecenie(), 0, o),
            rekordPolecenia('1', konto(), polecenie(), 0, o));
  // Blank address lines leave out their "???".
  PolecenieDoPliku p = polecenie();
  p.nazwa1 = "Jan";
  p.nazwa2 = "";
  p.kodPocz = "";
  p.adres2 = "";
  p.adres1 = "";
  // Ten characters hold the empty first value and the whole second one. The space after "Jan" is
  // the one that joins nazwa1 to the blank nazwa2.
  EXPECT_EQ(rekordPolecenia('2', konto(), p, 5, o).substr(0, 10), "\"\" \"Jan \" ");
}

TEST(PlikPrzelewow, UstawieniaKonta) {
  // The leading digit decides and the description after it is ignored. An empty setting means 5,
  // the plain letters; a digit that is no mode, or a letter, gives -1.
  const std::pair<const char*, int> tryby[] = {
      {"", 5},  {"0 - Windows 1250", 0}, {"2", 2},  {"4", 4},
      {"5", 5}, {"6 - ISO 852", 6},      {"3", -1}, {"x", -1}};
  for (auto [tekst, tryb] : tryby) EXPECT_EQ(trybPolskichZnakow(tekst), tryb) << tekst;
  KontoFirmy k = konto();
  k.format = "1 - MultiCash";
  k.sciezka = "a.pl";
  EXPECT_TRUE(ustawieniaPlikuPoprawne(k));
  k.sciezka = "a.p";
  EXPECT_FALSE(ustawieniaPlikuPoprawne(k));
  // Each refusal changes one setting of an accepted account, so the good path is put back before
  // czyPrzelew is tried.
  k.sciezka = "a.pl";
  k.czyPrzelew = "W";
  EXPECT_FALSE(ustawieniaPlikuPoprawne(k));
}

TEST(PlikPrzelewow, KontoPoleceniaTylkoDokladne) {
  std::vector<KontoFirmy> konta(2, konto());
  // Stored numbers may hold spaces or dashes, and both sides are compared without them. The two
  // accounts differ only in the last digit, so a comparison that stopped early would give 0
  // instead of 1.
  konta[0].konto2 = "1000 0022 0123 4567";
  konta[1].konto2 = "1000-0022-0123-4568";
  EXPECT_EQ(kontoPolecenia(konta, "1000002201234568"), 1);
  EXPECT_EQ(kontoPolecenia(konta, "1000 0022 0123 4567"), 0);
  EXPECT_EQ(kontoPolecenia(konta, ""), -1);  // an empty account matches nothing
  EXPECT_EQ(kontoPolecenia(konta, "  - "), -1);
  EXPECT_EQ(kontoPolecenia(konta, "1000"), -1);  // nor does a prefix
}

// Runs the writers against real files in a temporary folder. The question to the user is replaced
// by a lambda that records the text and returns odpowiedz, read at the moment of the call, so a
// test can change the answer between two writes. The answers used are 6 for Yes, 7 for No and 2
// for Cancel.
class ZapisPliku : public ::testing::Test {
 protected:
  fixtures::TempFolder katalog{"przelewy-plik"};
  KontoFirmy k = konto();
  std::vector<std::string> pytania;
  int odpowiedz = 6;
  PytanieOPlik pytanie = [this](const std::string& p) {
    pytania.push_back(p);
    return odpowiedz;
  };
  // The path names a file that does not exist yet, so the first write of a test asks nothing
  // unless the test puts a file there.
  void SetUp() override {
    k.format = "1";
    k.polskie = "5";
    k.sciezka = katalog.path() + "/place.pli";
  }
  static std::string tresc(const std::string& plik) { return core::readFile(plik); }
  static void zapisz(const std::string& plik, const std::string& t) { core::writeFile(plik, t); }
};

TEST_F(ZapisPliku, WynagrodzeniaDoNowegoPliku) {
  const auto d = core::Date::fromYmd(2011, 6, 10);
  WynikZapisu w = zapiszPlikWynagrodzen(k, {przelew(), przelew()}, d, pytanie);
  EXPECT_EQ(w.stan, WynikZapisu::Stan::Zapisano);
  EXPECT_NE(w.komunikat.find(kKoniecPrzygotowaniaPliku), std::string::npos);
  EXPECT_NE(w.komunikat.find(kOczyszczonoWartosci), std::string::npos);
  // Two equal transfers have to give two equal halves: in layout 1 the file is the records one
  // after another, with nothing before or between them.
  const std::string jeden = tresc(k.sciezka).substr(0, tresc(k.sciezka).size() / 2);
  EXPECT_EQ(tresc(k.sciezka), jeden + jeden);
  EXPECT_TRUE(pytania.empty());

  // Layout 8 writes its header first; an existing file is replaced after Yes.
  k.format = "8";
  // The file of the first write still exists, so this one has to ask. The header at the very start
  // of the file then tells replacing from appending.
  w = zapiszPlikWynagrodzen(k, {przelew()}, d, pytanie);
  EXPECT_EQ(pytania.size(), 1u);
  EXPECT_EQ(tresc(k.sciezka).substr(0, 11), "4120414|2\r\n");
  EXPECT_FALSE(std::filesystem::exists(k.sciezka + ".tmp"));
}

TEST_F(ZapisPliku, BezSukcesuGdyNicNieZapisano) {
  const auto d = core::Date::fromYmd(2011, 6, 10);
  // Old content that has to survive each case, whether the user, the empty list or the settings
  // stop the write.
  zapisz(k.sciezka, "stary");
  struct Przypadek {
    const char* opis;
    const char* format;
    int odpowiedz;
    std::vector<PrzelewWynagrodzenia> przelewy;
    WynikZapisu::Stan stan;
    // Number of questions expected: an empty list still asks once, while a refused layout ends
    // before the question.
    std::size_t pytan;
  } przypadki[] = {
      {"plik zostawiony", "1", 7, {przelew()}, WynikZapisu::Stan::Pozostawiono, 1},
      {"pusta tabela", "1", 6, {}, WynikZapisu::Stan::BrakDanych, 1},
      {"układ 6 odmówiony przed plikiem", "6", 6, {przelew()}, WynikZapisu::Stan::BladUstawien, 0},
      {"układ spoza listy", "9", 6, {przelew()}, WynikZapisu::Stan::BladUstawien, 0},
  };
  for (const Przypadek& p : przypadki) {
    pytania.clear();
    odpowiedz = p.odpowiedz;
    k.format = p.format;
    const WynikZapisu w = zapiszPlikWynagrodzen(k, p.przelewy, d, pytanie);
    EXPECT_EQ(w.stan, p.stan) << p.opis;
    EXPECT_EQ(w.komunikat.find(kKoniecPrzygotowaniaPliku), std::string::npos) << p.opis;
    EXPECT_EQ(pytania.size(), p.pytan) << p.opis;
    EXPECT_EQ(tresc(k.sciezka), "stary") << p.opis;
  }
}

TEST_F(ZapisPliku, NieudanyZapisNieZostawiaPliku) {
  const auto d = core::Date::fromYmd(2011, 6, 10);
  struct {
    const char* opis;
    std::string sciezka;
  } przypadki[] = {
      {"folder, którego nie ma", katalog.path() + "/brak/place.pli"},
      // The finished file cannot take the place of a folder of that name.
      {"folder w miejscu pliku", katalog.subfolder("folder.pli")},
  };
  for (const auto& p : przypadki) {
    k.sciezka = p.sciezka;
    odpowiedz = 6;
    const WynikZapisu w = zapiszPlikWynagrodzen(k, {przelew()}, d, pytanie);
    EXPECT_EQ(w.stan, WynikZapisu::Stan::BladZapisu) << p.opis;
    EXPECT_EQ(w.komunikat, kBlednaSciezkaPliku) << p.opis;
    // The check is not exists(), because in the second case the folder itself stays at that path.
    EXPECT_FALSE(std::filesystem::is_regular_file(p.sciezka)) << p.opis;
    EXPECT_FALSE(std::filesystem::exists(p.sciezka + ".tmp")) << p.opis;
  }
}

TEST_F(ZapisPliku, PojedynczePolecenieDopisaneLubNowe) {
  bool o = false;
  // Built in mode 5 to match k.polskie, so the file can be compared with it byte for byte.
  const std::string linia = rekordPolecenia('1', k, polecenie(), 5, o);
  EXPECT_EQ(zapiszPolecenieDoPliku(k, polecenie(), pytanie).stan, WynikZapisu::Stan::Zapisano);
  EXPECT_TRUE(pytania.empty());
  EXPECT_EQ(tresc(k.sciezka), linia);
  odpowiedz = 6;  // Yes appends one line at the end
  zapiszPolecenieDoPliku(k, polecenie(), pytanie);
  EXPECT_EQ(tresc(k.sciezka), linia + linia);
  odpowiedz = 2;  // Cancel leaves the file
  EXPECT_EQ(zapiszPolecenieDoPliku(k, polecenie(), pytanie).komunikat, "");
  EXPECT_EQ(tresc(k.sciezka), linia + linia);
  odpowiedz = 7;  // No starts the file again with this order
  zapiszPolecenieDoPliku(k, polecenie(), pytanie);
  EXPECT_EQ(tresc(k.sciezka), linia);
  // Only counterparty orders are written.
  PolecenieDoPliku zus = polecenie();
  zus.rejestrSZ = "Z";
  pytania.clear();
  EXPECT_EQ(zapiszPolecenieDoPliku(k, zus, pytanie).stan, WynikZapisu::Stan::BrakDanych);
  EXPECT_TRUE(pytania.empty());
  // An order without the recipient's account is not written.
  PolecenieDoPliku bezRachunku = polecenie();
  bezRachunku.konto_2 = bezRachunku.konto_8 = bezRachunku.konto = "";
  const WynikZapisu w = zapiszPolecenieDoPliku(k, bezRachunku, pytanie);
  EXPECT_EQ(w.stan, WynikZapisu::Stan::BrakDanych);
  EXPECT_EQ(w.komunikat,
            "Polecenie przelewu nie ma rachunku odbiorcy: nie zostało zapisane do pliku.  "
            "Wprowadź rachunek ...");
  EXPECT_TRUE(pytania.empty());
  EXPECT_EQ(tresc(k.sciezka), linia);
  // A layout without a single-order record says so and leaves the file.
  k.format = "7";
  EXPECT_EQ(zapiszPolecenieDoPliku(k, polecenie(), pytanie).stan, WynikZapisu::Stan::BladUstawien);
  EXPECT_EQ(tresc(k.sciezka), linia);
}

}  // namespace
