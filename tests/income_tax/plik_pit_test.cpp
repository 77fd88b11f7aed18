// The PIT e-declaration files: the PIT-11 line by line, the PIT-40 and PIT-11Z blocks, the
// positions under their conditions, file names and folders, the runs of the table's buttons
// with their messages, and every file read back by xmllint.
#include <gtest/gtest.h>

#include <filesystem>

#include <algorithm>

#include "data/GBazyLis.h"
#include "data/moduly.h"
#include "firma_pit.h"
#include "fixtures/temp_folder.h"
#include "income_tax/deklaracja_pit11.h"
#include "income_tax/plik_pit11.h"
#include "income_tax/tabela_pit11.h"
#include "platform/core/files.h"
#include "platform/core/text.h"

namespace plik_pit_test {

namespace {

using pit_test::dzien;
using pit_test::FirmaPit;
using pit_test::informacjaPit11;
using pit_test::zl;

std::vector<std::string> wiersze(const PlikXml& x) {
  std::vector<std::string> w = core::split(x.tresc(), '\n');
  EXPECT_EQ(w.back(), "");
  w.pop_back();
  for (std::string& s : w) {
    EXPECT_EQ(s.back(), '\r') << s;
    s.pop_back();
  }
  return w;
}

// The lines between the start and end tag of `element` (the first one).
std::vector<std::string> blok(const std::vector<std::string>& w, const std::string& element) {
  auto a = std::find_if(w.begin(), w.end(),
                        [&](const std::string& s) { return s.rfind("<" + element, 0) == 0; });
  auto b = std::find(a, w.end(), "</" + element + ">");
  if (a == w.end() || b == w.end()) return {};
  return {a + 1, b};
}

bool jest(const std::vector<std::string>& w, const std::string& linia) {
  return std::find(w.begin(), w.end(), linia) != w.end();
}

TEST(PlikPit11, WierszPoWierszu) {
  WierszDeklaracji d = informacjaPit11();
  d.ustawTekst("Informac_1", "X");
  d.ustawKwote("C01_Przych", zl("48000"));
  d.ustawKwote("C01_Koszty", zl("1335"));
  d.ustawKwote("C01_Dochod", zl("46665"));
  d.ustawKwote("C01_Zalicz", zl("3500.50"));
  d.ustawKwote("CKwota_001", zl("6580.80"));
  d.ustawKwote("CKwota_002", zl("3209.99"));
  const std::string etd =
      " xmlns:etd=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2011/06/21/eD/"
      "DefinicjeTypy/\"";
  const std::vector<std::string> oczekiwane = {
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
      "<Deklaracja xmlns=\"http://crd.gov.pl/wzor/2016/01/11/3066/\">",
      "<Naglowek>",
      "<KodFormularza kodPodatku=\"PIT\" kodSystemowy=\"PIT-11 (23)\" rodzajZobowiazania=\"Z\" "
      "wersjaSchemy=\"1-0E\">PIT-11</KodFormularza>",
      "<WariantFormularza>23</WariantFormularza>",
      "<CelZlozenia poz=\"P_6\">1</CelZlozenia>",
      "<Rok>2015</Rok>",
      "<KodUrzedu>1471</KodUrzedu>",
      "</Naglowek>",
      "<Podmiot1 rola=\"Płatnik\">",
      "<OsobaNiefizyczna>",
      "<etd:NIP" + etd + ">5260001246</etd:NIP>",
      "<etd:PelnaNazwa" + etd + ">Firma &amp; Syn sp. z o.o.</etd:PelnaNazwa>",
      "<etd:REGON" + etd + ">012345678</etd:REGON>",
      "</OsobaNiefizyczna>",
      "</Podmiot1>",
      "<Podmiot2 rola=\"Podatnik\">",
      "<OsobaFizyczna>",
      "<PESEL>80010112345</PESEL>",
      "<ImiePierwsze>Łucja</ImiePierwsze>",
      "<Nazwisko>Kowalska-Żak</Nazwisko>",
      "<DataUrodzenia>1980-01-01</DataUrodzenia>",
      "</OsobaFizyczna>",
      "<AdresZamieszkania rodzajAdresu=\"RAD\">",
      "<KodKraju poz=\"P_18A\">PL</KodKraju>",
      "<Wojewodztwo>MAZOWIECKIE</Wojewodztwo>",
      "<Powiat>warszawski</Powiat>",
      "<Gmina>Warszawa</Gmina>",
      "<Ulica poz=\"P_22\">Długa</Ulica>",
      "<NrDomu poz=\"P_23\">5</NrDomu>",
      "<Miejscowosc poz=\"P_25\">Warszawa</Miejscowosc>",
      "<KodPocztowy poz=\"P_26\">00-950</KodPocztowy>",
      "<Poczta>Warszawa</Poczta>",
      "</AdresZamieszkania>",
      "</Podmiot2>",
      "<PozycjeSzczegolowe>",
      "<P_10>1</P_10>",
      "<P_28>1</P_28>",
      "<P_29>48000</P_29>",
      "<P_30>1335</P_30>",
      "<P_31>46665</P_31>",
      "<P_33>3500.5</P_33>",
      "<P_70>6580.8</P_70>",
      "<P_72>3209.99</P_72>",
      "<P_76>2</P_76>",
      "</PozycjeSzczegolowe>",
      "<Pouczenie>Za uchybienie obowiązkom płatnika grozi odpowiedzialność przewidziana w "
      "Kodeksie karnym skarbowym.</Pouczenie>",
      "</Deklaracja>",
  };
  EXPECT_EQ(wiersze(plikPit11(d)), oczekiwane);
  EXPECT_EQ(nazwaPlikuPit(DeklaracjaPit::Pit11, d), "PIT11_2015_80010112345_KOWALSKAZAK.XML");
}

// One change of the standard information and the lines its positions must (or must not) hold.
struct PrzypadekPozycji {
  const char* opis;
  void (*zmiana)(WierszDeklaracji&);
  std::vector<std::string> sa, niema;
};

TEST(PlikPit11, PozycjeWarunkowe) {
  const PrzypadekPozycji przypadki[] = {
      {"przychód bez zaliczki",
       [](WierszDeklaracji& d) { d.ustawKwote("C01_Przych", zl("100")); },
       {"<P_29>100</P_29>", "<P_33>0</P_33>"},
       {"<P_38>0</P_38>", "<P_28>1</P_28>"}},
      // A sub-row ("w tym") is part of its row's revenue and costs on the form.
      {"tylko prawa autorskie w CKwota_007",
       [](WierszDeklaracji& d) { d.ustawKwote("CKwota_007", zl("200")); },
       {"<P_57>200</P_57>", "<P_60>200</P_60>"},
       {"<P_33>0</P_33>", "<P_57>0</P_57>"}},
      {"inne prawa autorskie i podwiersz",
       [](WierszDeklaracji& d) {
         d.ustawKwote("C11_Przych", zl("10"));
         d.ustawKwote("CKwota_007", zl("1000"));
         d.ustawKwote("C11_Koszty", zl("500"));
       },
       {"<P_57>1010</P_57>", "<P_60>1000</P_60>", "<P_61>500</P_61>"},
       {}},
      {"stosunek pracy z podwierszem kosztów autorskich",
       [](WierszDeklaracji& d) {
         d.ustawKwote("C01_Przych", zl("0"));
         d.ustawKwote("C01_Koszty", zl("0"));
         d.ustawKwote("C02_Przych", zl("6000"));
         d.ustawKwote("C02_Koszty", zl("3000"));
         d.ustawKwote("C01_Zalicz", zl("540"));
       },
       {"<P_29>6000</P_29>", "<P_30>3000</P_30>", "<P_33>540</P_33>", "<P_34>6000</P_34>",
        "<P_35>3000</P_35>"},
       {}},
      {"trzeci znak kosztów i PIT-R",
       [](WierszDeklaracji& d) {
         d.ustawTekst("Informac_3", "X");
         d.ustawTekst("Infor_PITR", "X");
       },
       {"<P_28>3</P_28>", "<P_76>1</P_76>"},
       {"<P_76>2</P_76>"}},
      {"nierezydent",
       [](WierszDeklaracji& d) {
         d.ustawTekst("OBOWIAZEK", "2");
         d.ustawTekst("Z_NRPODATN", "DE 123/45");
         d.ustawTekst("Z_RODZAJNR", "3 PASZPORT");
         d.ustawTekst("Z_KRAJ_KOD", "DE");
       },
       {"<P_10>2</P_10>", "<NrId poz=\"P_12\">DE 123/45</NrId>",
        "<RodzajNrId poz=\"P_13\">3</RodzajNrId>",
        "<KodKrajuWydania poz=\"P_14A\">DE</KodKrajuWydania>"},
       {}},
      {"NIP osoby, korekta, lokal",
       [](WierszDeklaracji& d) {
         d.ustawTekst("PESEL_NIP", "N");
         d.ustawTekst("CelZlozeni", "");
         d.ustawTekst("CelKorekta", "X");
         d.ustawTekst("BiorcLokal", "12a");
         d.ustawTekst("BiorcUlica", "");
       },
       {"<NIP>1112223344</NIP>", "<CelZlozenia poz=\"P_6\">2</CelZlozenia>",
        "<NrLokalu poz=\"P_24\">12a</NrLokalu>"},
       {"<PESEL>80010112345</PESEL>", "<Ulica poz=\"P_22\"></Ulica>"}},
      {"oba cele i oba rodzaje płatnika",
       [](WierszDeklaracji& d) {
         d.ustawTekst("CelKorekta", "X");
         d.ustawTekst("D_Rodzaj2", "X");
       },
       {"<CelZlozenia poz=\"P_6\">1</CelZlozenia>", "<OsobaNiefizyczna>"},
       {"<OsobaFizyczna>\r"}},
      {"spółka jawna oznaczona jak osoba fizyczna",
       [](WierszDeklaracji& d) {
         d.ustawTekst("D_Rodzaj1", " ");
         d.ustawTekst("D_Rodzaj2", "X");
       },
       {"<OsobaNiefizyczna>"},
       {}},
  };
  for (const PrzypadekPozycji& p : przypadki) {
    SCOPED_TRACE(p.opis);
    WierszDeklaracji d = informacjaPit11();
    p.zmiana(d);
    const std::vector<std::string> w = wiersze(plikPit11(d));
    for (const std::string& l : p.sa) EXPECT_TRUE(jest(w, l)) << l;
    for (const std::string& l : p.niema) EXPECT_FALSE(jest(w, l)) << l;
  }
}

TEST(PlikPit11, PlatnikOsobaFizycznaIBrakDaty) {
  WierszDeklaracji d = informacjaPit11();
  d.ustawTekst("D_Rodzaj1", "");
  d.ustawTekst("D_Rodzaj2", "X");
  d.ustawTekst("D_Nazwa1", "");
  d.ustawTekst("D_Nazwa2", "Nowak");
  d.ustawTekst("P_IMIE1", "Jan");
  d.ustawDate("P_URODZINY", dzien(1970, 5, 6));
  EXPECT_EQ(
      blok(wiersze(plikPit11(d)), "Podmiot1"),
      (std::vector<std::string>{"<OsobaFizyczna>", "<NIP>5260001246</NIP>",
                                "<ImiePierwsze>Jan</ImiePierwsze>", "<Nazwisko>Nowak</Nazwisko>",
                                "<DataUrodzenia>1970-05-06</DataUrodzenia>", "</OsobaFizyczna>"}));
  // An empty date is never written as blanks: the file is refused with the date named.
  d.wyczysc("P_URODZINY");
  try {
    plikPit11(d);
    FAIL() << "an empty birth date was written";
  } catch (const BladDanychXml& b) {
    EXPECT_EQ(b.komunikat, "Brak daty: data urodzenia płatnika.");
  }
}

// A partnership's or company's file carries its full name and, where it has one, its REGON;
// without the full name the file is refused with where to type it.
TEST(PlikPit11, PlatnikNiefizycznyBezRegonuIBezNazwy) {
  WierszDeklaracji d = informacjaPit11();
  d.ustawTekst("DawcaRegon", "");
  const std::vector<std::string> w = wiersze(plikPit11(d));
  EXPECT_TRUE(jest(w, "<OsobaNiefizyczna>"));
  EXPECT_TRUE(std::none_of(w.begin(), w.end(), [](const std::string& l) {
    return l.find("REGON") != std::string::npos;
  })) << "an empty REGON is left out";
  d.ustawTekst("D_Nazwa1", "  ");
  try {
    plikPit11(d);
    FAIL() << "a payer without its full name was written";
  } catch (const BladDanychXml& b) {
    EXPECT_EQ(b.komunikat.rfind("Płatnik niebędący osobą fizyczną (NIP ", 0), 0u) << b.komunikat;
    EXPECT_NE(b.komunikat.find(") nie ma pełnej nazwy.\nWpisz ją w nagłówku deklaracji"),
              std::string::npos)
        << b.komunikat;
  }
}

TEST(PlikPit40, NaglowekPodmiotyIPozycje) {
  WierszDeklaracji d = informacjaPit11();
  d.ustawTekst("SymbolDruk", "PIT-40");
  d.wyczysc("Od_DataPit");
  d.ustawTekst("Informac_5", "X");
  d.ustawTekst("Od_Dochodu", "Darowizna na cele pożytku <publicznego>");
  d.ustawKwote("C08_Dochod", zl("50"));
  d.ustawKwote("C10_Dochod", zl("50"));
  const std::vector<std::string> w = wiersze(plikPit40(d));
  EXPECT_EQ(w[1], "<Deklaracja xmlns=\"http://crd.gov.pl/wzor/2016/01/07/3063/\">");
  EXPECT_EQ(w[3],
            "<KodFormularza kodPodatku=\"PIT\" kodSystemowy=\"PIT-40 (22)\" "
            "rodzajZobowiazania=\"Z\" wersjaSchemy=\"1-0E\">PIT-40</KodFormularza>");
  EXPECT_EQ(w[4], "<WariantFormularza>22</WariantFormularza>");
  EXPECT_EQ(w[6], "<Rok>2015</Rok>");
  EXPECT_EQ(blok(w, "OsobaNiefizyczna"),
            (std::vector<std::string>{"<NIP>5260001246</NIP>",
                                      "<PelnaNazwa>Firma &amp; Syn sp. z o.o.</PelnaNazwa>",
                                      "<REGON>012345678</REGON>"}));
  const std::vector<std::string> adres = blok(w, "AdresPol");
  ASSERT_FALSE(adres.empty());
  EXPECT_EQ(adres.front(), "<KodKraju poz=\"P_17A\">PL</KodKraju>");
  EXPECT_TRUE(jest(adres, "<Ulica poz=\"P_21\">Długa</Ulica>"));
  EXPECT_TRUE(jest(adres, "<KodPocztowy poz=\"P_25\">00-950</KodPocztowy>"));
  EXPECT_EQ(blok(w, "PozycjeSzczegolowe"),
            (std::vector<std::string>{"<P_9>1</P_9>", "<P_28>5</P_28>", "<P_48>0.00</P_48>",
                                      "<P_49>50</P_49>", "<P_59>50</P_59>",
                                      "<P_64>Darowizna na cele pożytku &lt;publicznego&gt;</P_64>",
                                      "<P_67>0</P_67>"}));
  EXPECT_EQ(nazwaPlikuPit(DeklaracjaPit::Pit40, d), "PIT40_2015_80010112345_KOWALSKAZAK.XML");
}

// Every amount set: each position appears once, in ascending order, and only the positions of
// the form (the PIT-11 leaves out rows 09 and 10, the PIT-40 row 5 and CKwota_012 / _015).
TEST(PlikPit, PozycjeRosnaco) {
  WierszDeklaracji d = informacjaPit11();
  for (int w = 1; w <= 13; ++w)
    for (const char* k : {"_Przych", "_Koszty", "_Dochod", "_Zalicz"})
      d.ustawKwote("C" + std::string(w < 10 ? "0" : "") + std::to_string(w) + k, zl("1.5"));
  for (int n = 1; n <= 17; ++n)
    d.ustawKwote("CKwota_" + std::string(n < 10 ? "00" : "0") + std::to_string(n), zl("2"));
  for (const char* z : {"C01_Zwolni", "C04_Zwolni", "C12_Zwolni"}) d.ustawKwote(z, zl("3"));
  d.ustawTekst("Informac_2", "X");
  d.ustawTekst("Od_Dochodu", "tytuł");
  d.ustawTekst("Od_Podatku", "tytuł");
  for (auto [plik, pierwsza, ostatnia, ile] :
       {std::tuple{plikPit11(d), 10, 76, 50}, std::tuple{plikPit40(d), 9, 77, 51}}) {
    std::vector<int> numery;
    for (const std::string& l : blok(wiersze(plik), "PozycjeSzczegolowe"))
      numery.push_back(std::stoi(l.substr(3)));
    EXPECT_TRUE(std::is_sorted(numery.begin(), numery.end()));
    EXPECT_EQ(std::adjacent_find(numery.begin(), numery.end()), numery.end());
    EXPECT_EQ(numery.front(), pierwsza);
    EXPECT_EQ(numery.back(), ostatnia);
    EXPECT_EQ(static_cast<int>(numery.size()), ile);
  }
}

TEST(PlikPit, NazwyPlikowBezSeparatorow) {
  WierszDeklaracji d = informacjaPit11();
  d.ustawTekst("BiorcPESEL", "../80:01.1");
  d.ustawTekst("Nazwisko", "Ó'Brien-Łęcka Wielkopolska");
  EXPECT_EQ(nazwaPlikuPit(DeklaracjaPit::Pit11, d), "PIT11_2015_80011_OBRIENLECKAW.XML");
  d.ustawTekst("DawcaNIP", "526/000\\12.46");
  d.ustawTekst("LpRok", "2015");
  EXPECT_EQ(nazwaPlikuPit(DeklaracjaPit::Pit11Z, d), "PIT11Z_2015_5260001246.XML");
  d.ustawTekst("D_Nazwa2", "");
  EXPECT_EQ(nazwaPlikuPit(DeklaracjaPit::Pit4R, d), "PIT4R_2015_5260001246_FIRMASYNSPZO.XML");
}

TEST(PlikPit, FolderPlikow) {
  FirmaPit f;
  fixtures::TempFolder inny("pit-folder");
  const FolderPit brak = folderPlikowPit("/nie/ma/takiego", f.program);
  EXPECT_FALSE(brak.ok);
  EXPECT_EQ(brak.komunikat, "Błędna konfiguracja:  /nie/ma/takiego");
  EXPECT_FALSE(core::folderExists("/nie/ma/takiego"));
  const FolderPit podany = folderPlikowPit("  " + inny.path() + "  ", f.program);
  EXPECT_TRUE(podany.ok);
  EXPECT_EQ(podany.folder, inny.path() + "/");
  for (const char* krotki : {"", "C:", "C:\\"}) {
    const FolderPit d = folderPlikowPit(krotki, f.program);
    EXPECT_TRUE(d.ok) << krotki;
    EXPECT_EQ(d.folder, f.program + "PlikiXML/");
    EXPECT_TRUE(core::folderExists(d.folder));
  }
  // An accounting office: the company folder's last part under "Klienci Biura roboczy".
  ustawTrybBiura(true);
  for (const char* firma : {"/dane/Klienci Biura/F3", "/dane/Klienci Biura/F3/"}) {
    const FolderPit b = folderPlikowPit("", firma);
    EXPECT_TRUE(b.ok) << firma;
    EXPECT_EQ(b.folder, f.program + "Klienci Biura roboczy/F3/");
  }
  ustawTrybBiura(false);
}

// The declaration table of the fixture with the records given, in order.
void wpisz(const std::vector<WierszDeklaracji>& rekordy) {
  db::Table& t = BazyLista->bDekPit11;
  if (!t.active()) t.open();
  for (const WierszDeklaracji& r : rekordy) {
    t.append();
    r.doWiersza(t);
    t.post();
  }
  t.first();
}

WierszDeklaracji osoba(const char* nazwisko, const char* znak, const char* symbol = "PIT-11") {
  WierszDeklaracji d = informacjaPit11();
  d.ustawTekst("Nazwisko", nazwisko);
  d.ustawTekst("ZnakPomoc", znak);
  d.ustawTekst("SymbolDruk", symbol);
  d.ustawKwote("C01_Przych", zl("10"));
  return d;
}

void sprawdzXmllint(const std::string& sciezka, const std::string& xpath = {},
                    const std::string& oczekiwane = {}) {
  int kod = 0;
  fixtures::runCommand("command -v xmllint", kod);
  if (kod != 0) GTEST_SKIP() << "xmllint (libxml2-utils) is not installed";
  const std::string wynik = fixtures::runCommand("xmllint --noout '" + sciezka + "' 2>&1", kod);
  EXPECT_EQ(kod, 0) << wynik;
  if (xpath.empty()) return;
  std::string tekst =
      fixtures::runCommand("xmllint --xpath '" + xpath + "' '" + sciezka + "' 2>&1", kod);
  if (!tekst.empty() && tekst.back() == '\n') tekst.pop_back();
  EXPECT_EQ(tekst, oczekiwane);
}

TEST(ZapisPit11, PojedynczaOdBiezacegoPrzebiegaDeklaracjePit40) {
  FirmaPit f;
  WierszDeklaracji bez = osoba("Bezkodu", "", "PIT-11");
  bez.ustawTekst("US_NazwaNr", "");
  WierszDeklaracji trudna = osoba("Nowak <&\" 'x'>", "");
  trudna.ustawTekst("P_Kraj_Pr", "");
  wpisz({osoba("Roczny", "#", "PIT-40"), trudna, bez});
  const WynikPlikowPit w = zapiszPlikiPit11(BazyLista->bDekPit11, false, "", f.program);
  ASSERT_EQ(w.zapisane.size(), 1u);
  ASSERT_EQ(w.komunikaty.size(), 1u);
  EXPECT_EQ(w.komunikaty[0], "INFORMACJA PIT-11 została zapisana w folderze :\n  " + f.program +
                                 "PlikiXML/\npod nazwą :\n  PIT11_2015_80010112345_NOWAKX.XML");
  EXPECT_EQ(core::trim(BazyLista->bDekPit11.fieldByName("P_Kraj_Pr").asString()), "PL");
  sprawdzXmllint(w.zapisane[0],
                 "string(//*[local-name()=\"Podmiot2\"]//*[local-name()=\"Nazwisko\"])",
                 "Nowak <&\" 'x'>");
  sprawdzXmllint(w.zapisane[0], "string(/*[local-name()=\"Deklaracja\"]/namespace::*[name()=\"\"])",
                 "http://crd.gov.pl/wzor/2016/01/11/3066/");

  // Without a tax-office code only the message is shown.
  BazyLista->bDekPit11.last();
  EXPECT_EQ(core::trim(BazyLista->bDekPit11.fieldByName("Nazwisko").asString()), "Bezkodu");
  const WynikPlikowPit b = zapiszPlikiPit11(BazyLista->bDekPit11, false, "", f.program);
  EXPECT_EQ(b.nieudane, 1);
  EXPECT_TRUE(b.zapisane.empty());
  EXPECT_EQ(b.komunikaty,
            std::vector<std::string>{"Brak numeru Urzędu Skarbowego dla Bezkodu.  Wprowadź ..."});
}

// A control character in a name would make the file ill-formed: the file is not written and
// the message names the element; a tab inside a value is what XML allows and is written.
TEST(ZapisPit11, ZnakSterujacyWNazwiskuBezPliku) {
  FirmaPit f;
  wpisz({osoba("Nowak\x01ski", "")});
  const WynikPlikowPit w = zapiszPlikiPit11(BazyLista->bDekPit11, false, "", f.program);
  EXPECT_TRUE(w.zapisane.empty());
  EXPECT_EQ(w.nieudane, 1);
  ASSERT_EQ(w.komunikaty.size(), 1u);
  EXPECT_NE(w.komunikaty[0].find("\nPole  \"Nazwisko\"  zawiera niedozwolony znak (kod 1)!  "
                                 "Plik nie został zapisany"),
            std::string::npos)
      << w.komunikaty[0];
  EXPECT_FALSE(std::filesystem::exists(f.program + "PlikiXML/PIT11_2015_80010112345_NOWAKSKI.XML"));
}

// A surname holding a byte that is not UTF-8 is refused as a control character is, naming the
// element and the byte, instead of a file with a replacement character reported as written.
TEST(PlikPit11, BajtSpozaUtf8WNazwiskuOdrzucony) {
  try {
    plikPit11(osoba("Nowak\xFFski", ""));
    ADD_FAILURE() << "written";
  } catch (const NiedozwolonyZnakXml& e) {
    EXPECT_EQ(e.komunikat,
              "Pole  \"Nazwisko\"  zawiera bajt, który nie jest znakiem UTF-8 (kod 255)!  Plik "
              "nie został zapisany, popraw dane ...");
  }
}

TEST(ZapisPit11, ZaznaczoneMowiaCoZapisanoACoNie) {
  FirmaPit f;
  WierszDeklaracji bez = osoba("Bezkodu", "#");
  bez.ustawTekst("US_NazwaNr", "");
  WierszDeklaracji bezDaty = osoba("Bezdaty", "#");
  bezDaty.wyczysc("DataUrodze");
  wpisz({osoba("Pierwszy", "#"), osoba("Wydrukowany", "w"), bez, osoba("Roczny", "#", "PIT-40"),
         bezDaty, osoba("Drugi", "#")});
  const WynikPlikowPit w = zapiszPlikiPit11(BazyLista->bDekPit11, true, "", f.program);
  EXPECT_EQ(w.zapisane.size(), 2u);
  EXPECT_EQ(w.nieudane, 2);
  ASSERT_EQ(w.komunikaty.size(), 3u);
  EXPECT_EQ(w.komunikaty[0], "Brak numeru Urzędu Skarbowego dla Bezkodu.  Wprowadź ...");
  EXPECT_EQ(w.komunikaty[1],
            "Błąd przygotowania \"Informacji PIT-11\"\nBrak daty: data urodzenia podatnika.");
  EXPECT_EQ(w.komunikaty[2], "INFORMACJE PIT-11 zostały zapisane w folderze :\n  " + f.program +
                                 "PlikiXML/\nZapisane pliki:  2\nNie zapisano:  2  ( Bezkodu, "
                                 "Bezdaty )");
  for (const std::string& s : w.zapisane) sprawdzXmllint(s);

  oznaczWszystkiePit11(BazyLista->bDekPit11, " ");
  const WynikPlikowPit zadna = zapiszPlikiPit11(BazyLista->bDekPit11, true, "", f.program);
  EXPECT_TRUE(zadna.zapisane.empty());
  EXPECT_EQ(zadna.komunikaty, std::vector<std::string>{"Brak zaznaczonych informacji PIT-11  -  "
                                                       "żaden plik nie został zapisany."});
}

TEST(ZapisPit11Z, ZaznaczonePit11PodJednymNaglowkiem) {
  FirmaPit f;
  WierszDeklaracji roczny = osoba("Roczny", "#", "PIT-40");
  roczny.ustawTekst("DawcaNIP", "999-999-99-99");
  WierszDeklaracji drugi = osoba("Druga", "#");
  drugi.ustawTekst("US_NazwaNr", "1449");
  drugi.ustawTekst("BiorcLokal", "3");
  wpisz({roczny, osoba("Nieoznaczony", ""), osoba("Pierwsza", "#"), drugi});
  f.zmien("LPDAWCA.dBF", [](db::Table& t) {
    t.fieldByName("NAZWAPELNA").setAsString("Płatnik \"Zbiorczy\" & s-ka");
    t.fieldByName("DawcaREGON").setAsString("012345678");
  });
  const WynikPlikowPit w =
      zapiszPlikPit11Z(BazyLista->bDekPit11, BazyKsiega->bPodatnik, BazyLista->bDawca, f.program);
  ASSERT_EQ(w.zapisane.size(), 1u) << (w.komunikaty.empty() ? "" : w.komunikaty[0]);
  EXPECT_EQ(w.komunikaty[0], "INFORMACJA ZBIORCZA PIT-11Z została zapisana w folderze :\n  " +
                                 f.program +
                                 "PlikiXML/\npod nazwą :\n  PIT11Z_2015_526-000-12-46.XML");
  const std::string tresc = core::readFile(w.zapisane[0]);
  std::vector<std::string> linie = core::split(tresc, '\n');
  for (std::string& s : linie)
    if (!s.empty() && s.back() == '\r') s.pop_back();
  EXPECT_EQ(linie[1],
            "<Deklaracja xmlns=\"http://crd.gov.pl/wzor/2014/12/22/1949/\" "
            "xmlns:etd=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2011/06/21/eD/"
            "DefinicjeTypy/\">");
  EXPECT_EQ(linie[3],
            "<KodFormularza wersjaSchemy=\"2-0E\" rodzajZobowiazania=\"Z\" "
            "kodSystemowy=\"PIT-11 (21)\" kodPodatku=\"PIT\">PIT-11Z</KodFormularza>");
  EXPECT_TRUE(jest(linie, "<KodUrzedu>0000</KodUrzedu>"));
  EXPECT_EQ(
      blok(linie, "Podmiot1"),
      (std::vector<std::string>{"<etd:OsobaNiefizyczna>", "<etd:NIP>5260001246</etd:NIP>",
                                "<etd:PelnaNazwa>Płatnik &quot;Zbiorczy&quot; &amp; "
                                "s-ka</etd:PelnaNazwa>",
                                "<etd:REGON>012345678</etd:REGON>", "</etd:OsobaNiefizyczna>"}));
  EXPECT_EQ(std::count(linie.begin(), linie.end(), "<Pozycja typ=\"G\">"), 2);
  const std::vector<std::string> pierwsza = blok(linie, "Pozycja");
  ASSERT_FALSE(pierwsza.empty());
  EXPECT_EQ(pierwsza[0], "<KodUrzeduP>1471</KodUrzeduP>");
  EXPECT_TRUE(jest(pierwsza, "<etd:Nazwisko>Pierwsza</etd:Nazwisko>"));
  EXPECT_TRUE(jest(pierwsza, "<etd:NrLokalu></etd:NrLokalu>"));
  EXPECT_EQ(blok(pierwsza, "PozycjeSzczegolowe"),
            (std::vector<std::string>{"<P_25>10</P_25>", "<P_29>0</P_29>", "<P_72>2</P_72>"}));
  EXPECT_TRUE(jest(linie, "<KodUrzeduP>1449</KodUrzeduP>"));
  EXPECT_FALSE(jest(linie, "<etd:Nazwisko>Roczny</etd:Nazwisko>"));
  EXPECT_FALSE(jest(linie, "<etd:Nazwisko>Nieoznaczony</etd:Nazwisko>"));
  sprawdzXmllint(w.zapisane[0],
                 "count(//*[local-name()=\"Pozycja\"]/*[local-name()=\"PozycjeSzczegolowe\"])",
                 "2");
}

TEST(ZapisPit11Z, OdmowyBezPliku) {
  FirmaPit f;
  // No marked PIT-11: no file with no position.
  wpisz({osoba("Roczny", "#", "PIT-40"), osoba("Nieoznaczony", "")});
  WynikPlikowPit w =
      zapiszPlikPit11Z(BazyLista->bDekPit11, BazyKsiega->bPodatnik, BazyLista->bDawca, f.program);
  EXPECT_TRUE(w.zapisane.empty());
  EXPECT_EQ(w.komunikaty, std::vector<std::string>{"Brak zaznaczonych informacji PIT-11  -  plik "
                                                   "PIT-11Z nie został zapisany."});
  // A marked person without the office code stops the run.
  WierszDeklaracji bez = osoba("Bezkodu", "#");
  bez.ustawTekst("US_NazwaNr", "");
  wpisz({bez});
  w = zapiszPlikPit11Z(BazyLista->bDekPit11, BazyKsiega->bPodatnik, BazyLista->bDawca, f.program);
  EXPECT_TRUE(w.zapisane.empty());
  EXPECT_EQ(w.komunikaty,
            (std::vector<std::string>{"Brak kodu urzędu skarbowego.\nBezkodu  Wprowadź ...",
                                      "Przygotowanie pliku XML zostało przerwane!  Uzupełnij dane "
                                      "..."}));
  // A natural-person payer with no owner: refused, the name is not dropped silently.
  BazyLista->bDekPit11.last();
  BazyLista->bDekPit11.remove();
  WierszDeklaracji fiz = osoba("Fizyczny", "#");
  fiz.ustawTekst("D_Rodzaj1", "");
  fiz.ustawTekst("D_Rodzaj2", "X");
  fiz.ustawTekst("D_Nazwa1", "");
  fiz.ustawTekst("D_Nazwa2", "Nowak");
  wpisz({fiz});
  w = zapiszPlikPit11Z(BazyLista->bDekPit11, BazyKsiega->bPodatnik, BazyLista->bDawca, f.program);
  EXPECT_TRUE(w.zapisane.empty());
  EXPECT_EQ(w.komunikaty,
            std::vector<std::string>{std::string(kBladPlikuPit11) + "\n" + kBrakWlascicieli});
  // With the owner in the table the payer's names come from there.
  f.dodaj("PODATNIK.dBF", [](db::Table& t) {
    t.fieldByName("P_Imie1").setAsString("Jan");
    t.fieldByName("P_Nazwis").setAsString("Nowak & Syn");
    t.fieldByName("P_Urodziny").setAsDate(dzien(1970, 5, 6));
  });
  w = zapiszPlikPit11Z(BazyLista->bDekPit11, BazyKsiega->bPodatnik, BazyLista->bDawca, f.program);
  ASSERT_EQ(w.zapisane.size(), 1u);
  std::vector<std::string> linie = core::split(core::readFile(w.zapisane[0]), '\n');
  for (std::string& l : linie)
    if (!l.empty() && l.back() == '\r') l.pop_back();
  EXPECT_EQ(blok(linie, "Podmiot1"),
            (std::vector<std::string>{"<etd:OsobaFizyczna>", "<etd:NIP>5260001246</etd:NIP>",
                                      "<etd:ImiePierwsze>Jan</etd:ImiePierwsze>",
                                      "<etd:Nazwisko>Nowak &amp; Syn</etd:Nazwisko>",
                                      "<etd:DataUrodzenia>1970-05-06</etd:DataUrodzenia>",
                                      "</etd:OsobaFizyczna>"}));
  sprawdzXmllint(w.zapisane[0]);
}

TEST(ZapisPit40, TylkoBiezacyPit40) {
  FirmaPit f;
  WierszDeklaracji p40 = osoba("Roczny", "", "PIT-40");
  p40.ustawKwote("CKwota_011", zl("51"));
  wpisz({osoba("Informacja", ""), p40});
  EXPECT_TRUE(zapiszPlikPit40(BazyLista->bDekPit11, "", f.program).komunikaty.empty());
  BazyLista->bDekPit11.last();
  const WynikPlikowPit w = zapiszPlikPit40(BazyLista->bDekPit11, "", f.program);
  ASSERT_EQ(w.zapisane.size(), 1u);
  EXPECT_EQ(w.komunikaty[0], "INFORMACJA PIT-40 została zapisana w folderze :\n  " + f.program +
                                 "PlikiXML/\npod nazwą :\n  PIT40_2015_80010112345_ROCZNY.XML");
  sprawdzXmllint(w.zapisane[0], "string(//*[local-name()=\"P_77\"])", "51");
  const WynikPlikowPit z = zapiszPlikPit40(BazyLista->bDekPit11, "/nie/ma/folderu", f.program);
  EXPECT_EQ(z.komunikaty, std::vector<std::string>{"Błędna konfiguracja:  /nie/ma/folderu"});
}

}  // namespace

}  // namespace plik_pit_test
