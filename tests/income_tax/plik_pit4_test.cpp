// The PIT-4R and PIT-8AR e-declaration files (header, payer, positions in ascending order,
// closing lines, read back by xmllint) and the tax transfer order made from a PIT-4 row.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/GBazyPla.h"
#include "data/moduly.h"
#include "data/tworzenie_ksiegowosc.h"
#include "data/tworzenie_place.h"
#include "firma_pit.h"
#include "fixtures/temp_folder.h"
#include "income_tax/deklaracja_pit4.h"
#include "income_tax/plik_pit4.h"
#include "income_tax/przelew_pit4.h"
#include "platform/core/files.h"
#include "platform/core/text.h"

namespace plik_pit4_test {

namespace {

using pit_test::FirmaPit;
using pit_test::zl;

std::vector<std::string> wiersze(const PlikXml& x) {
  std::vector<std::string> w = core::split(x.tresc(), '\n');
  w.pop_back();
  for (std::string& s : w) s.pop_back();
  return w;
}

bool jest(const std::vector<std::string>& w, const std::string& linia) {
  return std::find(w.begin(), w.end(), linia) != w.end();
}

// The numbers of the P_n lines, in file order.
std::vector<int> numeryPozycji(const std::vector<std::string>& w) {
  std::vector<int> n;
  for (const std::string& s : w)
    if (s.rfind("<P_", 0) == 0) n.push_back(std::stoi(s.substr(3)));
  return n;
}

WierszDeklaracji platnik(const char* miesiac, const char* symbol = "") {
  WierszDeklaracji d;
  d.ustawTekst("SymbolDruk", symbol);
  d.ustawTekst("LpRok", "2015");
  d.ustawTekst("LpMiesiac", miesiac);
  d.ustawTekst("US_NazwaNr", "1471");
  d.ustawTekst("CelZlozeni", "X");
  d.ustawTekst("D_Rodzaj1", "X");
  d.ustawTekst("DawcaNIP", "526-000-12-46");
  d.ustawTekst("D_Nazwa1", "Łąka & Syn sp. z o.o.");
  d.ustawTekst("DawcaRegon", "012345678");
  return d;
}

const std::string kEtd =
    " xmlns:etd=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2011/06/21/eD/DefinicjeTypy/\"";
const std::string kEgzekucja =
    " lub wpłacenia ich w niepełnej wysokości niniejsza deklaracja stanowi podstawę do "
    "wystawienia tytułu wykonawczego, zgodnie z przepisami ustawy z dnia 17 czerwca 1966 r. o "
    "postępowaniu egzekucyjnym w administracji (Dz. U. z 2014 r. poz. 1619, z późn. zm.)."
    "</Pouczenie1>";
const std::string kPouczenie2 =
    "<Pouczenie2>Za uchybienie obowiązkom płatnika grozi odpowiedzialność przewidziana w "
    "Kodeksie karnym skarbowym.</Pouczenie2>";

TEST(PlikPit4R, NaglowekPozycjeIZakonczenie) {
  WierszDeklaracji d = platnik("13");
  d.ustawLiczbe("Pole_00_01", 3);
  d.ustawLiczbe("Pole_00_07", 2);
  d.ustawKwote("Pole_01_01", zl("120.5"));
  d.ustawKwote("Pole_06_04", zl("4"));
  d.ustawKwote("Pole_06_05", zl("5"));  // no box after April
  d.ustawKwote("Pole_06_12", zl("6"));
  d.ustawKwote("Pole_12_03", zl("0.25"));
  d.ustawKwote("CKwota_010", zl("999"));  // not written
  obliczPit4R(d);
  const std::vector<std::string> w = wiersze(plikPit4R(d));
  EXPECT_EQ(w[1], "<Deklaracja xmlns=\"http://crd.gov.pl/wzor/2015/12/22/3031/\"" + kEtd + ">");
  EXPECT_TRUE(jest(w,
                   "<KodFormularza kodSystemowy=\"PIT-4R (6)\" kodPodatku=\"PIT\" "
                   "rodzajZobowiazania=\"P\" wersjaSchemy=\"1-0E\">PIT-4R</KodFormularza>"));
  EXPECT_TRUE(jest(w, "<WariantFormularza>6</WariantFormularza>"));
  EXPECT_TRUE(jest(w, "<etd:PelnaNazwa>Łąka &amp; Syn sp. z o.o.</etd:PelnaNazwa>"));
  EXPECT_TRUE(jest(w, "<P_9>3</P_9>"));
  EXPECT_TRUE(jest(w, "<P_21>2</P_21>"));
  EXPECT_TRUE(jest(w, "<P_15>120.5</P_15>"));
  EXPECT_TRUE(jest(w, "<P_84>4</P_84>"));
  EXPECT_TRUE(jest(w, "<P_147>0.25</P_147>"));
  EXPECT_TRUE(jest(w, "<P_46>0</P_46>"));    // a computed zero is written
  EXPECT_TRUE(jest(w, "<P_167>0</P_167>"));
  EXPECT_TRUE(jest(w, "<P_168>6</P_168>"));  // row 06 of December counts in row 11
  EXPECT_TRUE(jest(w, "<P_133>120.5</P_133>"));
  EXPECT_FALSE(jest(w, "<P_10>0</P_10>"));  // an empty box is not
  const std::vector<int> n = numeryPozycji(w);
  EXPECT_TRUE(std::is_sorted(n.begin(), n.end()));
  EXPECT_EQ(std::adjacent_find(n.begin(), n.end()), n.end());
  EXPECT_EQ(std::count_if(n.begin(), n.end(), [](int p) { return p >= 81 && p <= 84; }), 1);
  EXPECT_EQ(std::count_if(n.begin(), n.end(), [](int p) { return p >= 157; }), 12);
  ASSERT_GE(w.size(), 4u);
  EXPECT_EQ(w[w.size() - 4],
            "<Pouczenie1>W przypadku niewpłacenia w obowiązującym terminie kwot z poz. od 157 do "
            "168" + kEgzekucja);
  EXPECT_EQ(w[w.size() - 3], kPouczenie2);
  EXPECT_EQ(w[w.size() - 2],
            "<Objasnienie>Kwoty podatku i wynagrodzenia przysługującego płatnikom z tytułu "
            "terminowego wpłacenia podatku dochodowego, zgodnie z art. 63 Ordynacji podatkowej, "
            "zaokrągla się do pełnych złotych.</Objasnienie>");
  EXPECT_EQ(w.back(), "</Deklaracja>");
}

TEST(PlikPit8AR, PozycjeWgWierszyFormularza) {
  WierszDeklaracji d = platnik("00", kSymbolPit8AR);
  d.ustawKwote("Pole_01_01", zl("12.5"));
  d.ustawKwote("Pole_17_01", zl("3"));  // form row 5
  d.ustawKwote("Pole_05_12", zl("0"));  // a typed zero, form row 6
  d.ustawKwote("Pole_01_02", zl("100"));
  d.ustawKwote("Pole_15_02", zl("100"));
  obliczPit8AR(d);
  const std::vector<std::string> w = wiersze(plikPit8AR(d));
  EXPECT_EQ(w[1], "<Deklaracja xmlns=\"http://crd.gov.pl/wzor/2015/12/21/3014/\"" + kEtd + ">");
  EXPECT_TRUE(jest(w,
                   "<KodFormularza kodSystemowy=\"PIT-8AR (6)\" kodPodatku=\"PPR\" "
                   "rodzajZobowiazania=\"P\" wersjaSchemy=\"1-0E\">PIT-8AR</KodFormularza>"));
  EXPECT_TRUE(jest(w, "<P_9>12.5</P_9>"));
  EXPECT_TRUE(jest(w, "<P_57>3</P_57>"));
  EXPECT_TRUE(jest(w, "<P_80>0</P_80>"));
  EXPECT_TRUE(jest(w, "<P_177>15.5</P_177>"));
  EXPECT_TRUE(jest(w, "<P_178>100</P_178>"));
  EXPECT_TRUE(jest(w, "<P_202>0</P_202>"));
  EXPECT_TRUE(jest(w, "<P_212>0</P_212>"));
  const std::vector<int> n = numeryPozycji(w);
  EXPECT_TRUE(std::is_sorted(n.begin(), n.end()));
  EXPECT_TRUE(jest(w, "<P_190>100</P_190>"));
  EXPECT_EQ(n.size(), 5u + 12 + 12);
  EXPECT_EQ(w[w.size() - 3],
            "<Pouczenie1>W przypadku niewpłacenia w obowiązującym terminie kwot z poz. od 201 do "
            "212" + kEgzekucja);
  EXPECT_EQ(w[w.size() - 2], kPouczenie2);
  EXPECT_EQ(w.back(), "</Deklaracja>");
}

void sprawdzXmllint(const std::string& sciezka, const std::string& xpath,
                    const std::string& oczekiwane) {
  int kod = 0;
  fixtures::runCommand("command -v xmllint", kod);
  if (kod != 0) GTEST_SKIP() << "xmllint (libxml2-utils) is not installed";
  const std::string wynik = fixtures::runCommand("xmllint --noout '" + sciezka + "' 2>&1", kod);
  EXPECT_EQ(kod, 0) << wynik;
  std::string tekst =
      fixtures::runCommand("xmllint --xpath '" + xpath + "' '" + sciezka + "' 2>&1", kod);
  if (!tekst.empty() && tekst.back() == '\n') tekst.pop_back();
  EXPECT_EQ(tekst, oczekiwane);
}

void wpisz(db::Table& t, const WierszDeklaracji& d) {
  t.append();
  d.doWiersza(t);
  t.post();
}

TEST(ZapisPit4R, TylkoWierszRocznyZKodemUrzedu) {
  FirmaPit f;
  db::Table& t = BazyLista->bDekPit4;
  utworzDekPit4(t);
  t.open();
  wpisz(t, platnik("03"));
  EXPECT_TRUE(zapiszPlikPit4R(t, "", f.program).komunikaty.empty());  // a monthly row
  WierszDeklaracji bez = platnik("13");
  bez.ustawTekst("US_NazwaNr", "");
  wpisz(t, bez);
  EXPECT_EQ(zapiszPlikPit4R(t, "", f.program).komunikaty,
            std::vector<std::string>{kBrakKoduUrzeduPit});
  WierszDeklaracji d = platnik("13");
  obliczPit4R(d);
  wpisz(t, d);
  const WynikPlikowPit w = zapiszPlikPit4R(t, "", f.program);
  ASSERT_EQ(w.zapisane.size(), 1u);
  EXPECT_EQ(w.komunikaty,
            std::vector<std::string>{"DEKLARACJA PIT-4R została zapisana w folderze :\n  " +
                                     f.program +
                                     "PlikiXML/\npod nazwą :\n  PIT4R_2015_526-000-12-46_LAKASYNSPZOO.XML"});
  sprawdzXmllint(w.zapisane[0], "count(//*[local-name()=\"P_157\"])", "1");
  // A second write replaces the file.
  EXPECT_EQ(zapiszPlikPit4R(t, "", f.program).zapisane, w.zapisane);

  WierszDeklaracji a = platnik("00", kSymbolPit8AR);
  obliczPit8AR(a);
  wpisz(t, a);
  const WynikPlikowPit w8 = zapiszPlikPit8AR(t, "", f.program);
  ASSERT_EQ(w8.zapisane.size(), 1u);
  EXPECT_NE(w8.komunikaty[0].find("DEKLARACJA PIT-8AR została zapisana"), std::string::npos);
  sprawdzXmllint(w8.zapisane[0], "string(//*[local-name()=\"P_212\"])", "0");
}

// A negative amount in the grid (a returned advance summed from an old monthly row) would file
// a position the form does not have: the file is not written and the position is named.
TEST(ZapisPit4R, KwotaUjemnaBezPliku) {
  FirmaPit f;
  db::Table& t = BazyLista->bDekPit4;
  utworzDekPit4(t);
  t.open();
  WierszDeklaracji d = platnik("13");
  d.ustawKwote("Pole_01_03", zl("-88"));
  obliczPit4R(d);
  wpisz(t, d);
  const WynikPlikowPit w = zapiszPlikPit4R(t, "", f.program);
  EXPECT_TRUE(w.zapisane.empty());
  ASSERT_EQ(w.komunikaty.size(), 1u);
  EXPECT_NE(w.komunikaty[0].find("\nPozycja P_17 (wiersz 1, miesiąc 3) zawiera kwotę ujemną -88.  "
                                 "Formularz PIT-4R nie przewiduje kwot ujemnych, popraw "
                                 "deklarację ..."),
            std::string::npos)
      << w.komunikaty[0];
  EXPECT_FALSE(
      std::filesystem::exists(f.program + "PlikiXML/PIT4R_2015_526-000-12-46_LAKASYNSPZOO.XML"));
}

// One payout of March 2015 (payout year and month as stored) of person `numer`.
struct WyplataMarca {
  const char *plik, *typ;
  int numer;
  const char* zaliczka;
};

void wyplacWMarcu(const FirmaPit& f, const WyplataMarca& w) {
  f.dodaj(w.plik, [&](db::Table& t) {
    t.fieldByName("LpTypListy").setAsString(w.typ);
    t.fieldByName("NrPracowni").setAsInteger(w.numer);
    t.fieldByName("LpRkWypla").setAsString("2015");
    t.fieldByName("LpMcWypla").setAsString("03");
    t.fieldByName("Rozne008M4").setAsCurrency(zl(w.zaliczka));
  });
}

// The payroll and contract tables of 2014 and 2015 made anew with only the payouts of a case.
void tylkoWyplaty(const FirmaPit& f, const std::vector<WyplataMarca>& wyplaty) {
  for (int rok : {2014, 2015}) {
    db::Table l;
    l.setFolder(f.program);
    utworzListePlac(l, "LpMc" + std::to_string(rok) + ".dbf");
    db::Table u;
    u.setFolder(f.program);
    utworzUmowy(u, "UmMc" + std::to_string(rok) + ".dbf");
  }
  for (const WyplataMarca& w : wyplaty) wyplacWMarcu(f, w);
}

// Position `n` of the file holds `wartosc`; an empty `wartosc`: the file has no such position.
void sprawdzPozycje(const std::vector<std::string>& w, int n, const char* wartosc) {
  const std::string p = "<P_" + std::to_string(n) + ">";
  if (*wartosc)
    EXPECT_TRUE(jest(w, p + wartosc + "</P_" + std::to_string(n) + ">")) << n;
  else
    EXPECT_EQ(
        std::count_if(w.begin(), w.end(), [&](const std::string& s) { return s.rfind(p, 0) == 0; }),
        0)
        << n;
}

// The PIT-4R of 2015 of a payer with no monthly rows (none is filed since 2015): the months
// gathered from the lists and bills, computed, written.
std::vector<std::string> pit4RZWyplat(const FirmaPit& f) {
  db::Table t;
  t.setFolder(f.program);
  t.setTableName("DEKPIT4.dBF");
  utworzDekPit4(t);
  t.open();
  WierszDeklaracji d = platnik("13");
  nowyPit4R(d, t, "2015", {}, f.program);
  obliczPit4R(d);
  t.close();
  return wiersze(plikPit4R(d));
}

// The positions of March: P_11 the number of taxpayers, P_17 row 1 (the advances of the payers
// of art. 31: employment, art. 12 ust. 1, outwork included), P_111 row 9 (the advances of
// art. 41 ust. 1 on the payouts of art. 13 pkt 2 and 4-9 and art. 18), P_47 row 3, P_135 row 11
// (the tax to pass, art. 38 ust. 1 and art. 42 ust. 1), P_159 row 13. The lump-sum tax of
// art. 30 ust. 1 is not an advance: it belongs to the PIT-8AR (art. 42 ust. 1a). Each advance
// is worked from the act for 2015 (art. 63 par. 1 of the tax ordinance rounds it to the zloty).
TEST(PozycjePit4R, ZaliczkiWgTytuluWyplaty) {
  const struct {
    const char* opis;
    std::vector<WyplataMarca> wyplaty;
    const char *p11, *p17, *p111, *p135;
  } przypadki[] = {
      // Wage 3 000,00: contributions 13,71 % 411,30, costs 111,25 (art. 22 ust. 2 pkt 1), base
      // 2 477; 18 % 445,86 less 46,33 (art. 32 ust. 3) = 399,53, less the health contribution
      // 7,75 % of 2 588,70 = 200,62 (art. 27b ust. 1): 198,91, rounded 199.
      {"umowa o pracę, lista podstawowa",
       {{"LpMc2015.dbf", "LP", 7, "199"}},
       "1",
       "199",
       "",
       "199"},
      // A bonus of 1 000,00 on an additional list: contributions 137,10, no costs nor reduction
      // (taken on the basic list of the month), base 863, 18 % = 155,34, less the health
      // contribution 66,87: 88,47, rounded 88; the employee of the basic list counts once.
      {"lista dodatkowa tego samego pracownika",
       {{"LpMc2015.dbf", "LP", 7, "199"}, {"LpMc2015.dbf", "LD", 7, "88"}},
       "1",
       "287",
       "",
       "287"},
      // A person paid in March only on an additional list (the bonus of 1 000,00 above, 88) is
      // a taxpayer from whose income the payer computed an advance (art. 38 ust. 1a).
      {"tylko lista dodatkowa",
       {{"LpMc2015.dbf", "LP", 7, "199"}, {"LpMc2015.dbf", "LD", 14, "88"}},
       "2",
       "287",
       "",
       "287"},
      // A payer changing the payout to the next month pays February's and March's lists in
      // March: one taxpayer, two advances.
      {"dwie listy wypłacone w jednym miesiącu",
       {{"LpMc2015.dbf", "LP", 7, "199"}, {"LpMc2015.dbf", "LP", 7, "199"}},
       "1",
       "398",
       "",
       "398"},
      // A list of 2014 paid late, in March 2015, and the list of March: one taxpayer.
      {"lista roku poprzedniego wypłacona w marcu",
       {{"LpMc2014.dbf", "LP", 7, "150"}, {"LpMc2015.dbf", "LP", 7, "199"}},
       "1",
       "349",
       "",
       "349"},
      // Outwork (art. 12 ust. 1, so row 1) of 1 000,00: contributions 13,71 % 137,10, costs
      // 111,25 (art. 22 ust. 2 pkt 1 names pracy nakładczej), base 751,65, 752; 18 % = 135,36,
      // no statement for the reduction (art. 32 ust. 3), less the health contribution 7,75 %
      // of 862,90 = 66,87 (art. 27b ust. 1): 68,49, 68. Outwork of 500,00: contributions
      // 68,55, base 320,20, 320; 18 % = 57,60 less 7,75 % of 431,45 = 33,44: 24,16, 24.
      {"praca nakładcza",
       {{"UmMc2015.dbf", "UN", 8, "68"}, {"UmMc2015.dbf", "R5", 9, "24"}},
       "2",
       "92",
       "",
       "92"},
      {"pracownik i jego umowa nakładcza",
       {{"LpMc2015.dbf", "LP", 7, "199"}, {"UmMc2015.dbf", "UN", 7, "68"}},
       "1",
       "267",
       "",
       "267"},
      // Mandate 1 000,00 of a student without contributions: costs 20 % (art. 22 ust. 9
      // pkt 4), 18 % of 800 = 144 (art. 41 ust. 1, art. 13 pkt 8).
      {"umowa zlecenia",
       {{"UmMc2015.dbf", "UZ", 10, "144"}, {"UmMc2015.dbf", "R1", 11, "144"}},
       "",
       "",
       "288",
       "288"},
      // Specific work 500,00: costs 20 %, 18 % of 400 = 72 (art. 13 pkt 8).
      {"umowa o dzieło",
       {{"UmMc2015.dbf", "UD", 10, "72"}, {"UmMc2015.dbf", "R2", 11, "72"}},
       "",
       "",
       "144",
       "144"},
      // Author's fee 2 000,00: costs 50 % (art. 22 ust. 9 pkt 3), 18 % of 1 000 = 180
      // (art. 18).
      {"prawa autorskie",
       {{"UmMc2015.dbf", "UA", 10, "180"}, {"UmMc2015.dbf", "R3", 11, "180"}},
       "",
       "",
       "360",
       "360"},
      // Managerial contract (art. 13 pkt 9): 18 % of the income 4 000,00 = 720.
      {"kontrakt menedżerski", {{"UmMc2015.dbf", "UM", 10, "720"}}, "", "", "720", "720"},
      // Board member's fee on the special list (art. 13 pkt 7): 18 % of 1 500,00 = 270.
      {"zarząd, lista specjalna", {{"LpMc2015.dbf", "LS", 12, "270"}}, "", "", "270", "270"},
      // Lump-sum tax: a bill of 150,00, 18 % = 27 (art. 30 ust. 1 pkt 5a), a board fee of
      // 180,00 on the lump-sum list, 18 % = 32 (art. 63 par. 1): no position of the PIT-4R.
      {"ryczałt",
       {{"UmMc2015.dbf", "UB", 13, "27"}, {"LpMc2015.dbf", "LR", 12, "32"}},
       "",
       "",
       "",
       "0"},
  };
  FirmaPit f;
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    tylkoWyplaty(f, p.wyplaty);
    const std::vector<std::string> w = pit4RZWyplat(f);
    auto pozycja = [&](int n, const char* wartosc) { sprawdzPozycje(w, n, wartosc); };
    pozycja(11, p.p11);
    pozycja(17, p.p17);
    pozycja(111, p.p111);
    pozycja(47, *p.p17 ? p.p17 : "0");
    pozycja(135, p.p135);
    pozycja(159, p.p135);
  }
}

// Form row 14 of the PIT-8AR ("other amounts than those of rows 1-13", P_165 .. P_176) takes the
// lump-sum tax of art. 30 ust. 1 pkt 5a withheld on the bills of at most 200 zl and on the
// lump-sum list of the management (a fee for the board's work, art. 13 pkt 7, not a share in
// profits of art. 30a ust. 1 pkt 4, whose row 9 is typed and kept); row 15 (P_177 ..) sums rows
// 1-14, row 17 (P_201 ..) is row 15 less the payer's remuneration of row 16 (art. 28 of the
// tax ordinance). March: P_167, P_107 (row 9), P_179, P_191, P_203.
TEST(PozycjePit8AR, RyczaltWgTytuluWyplaty) {
  const struct {
    const char* opis;
    std::vector<WyplataMarca> wyplaty;
    const char *wpisanyWiersz9, *wynagrodzenie;
    const char *p167, *p107, *p179, *p203;
  } przypadki[] = {
      // A specific-work bill of 150,00: 18 % = 27; a second kind of lump-sum bill 200,00: 36.
      {"rachunki ryczałtowe",
       {{"UmMc2015.dbf", "UB", 13, "27"},
        {"UmMc2015.dbf", "R6", 14, "27"},
        {"UmMc2015.dbf", "UC", 15, "36"},
        {"UmMc2015.dbf", "R7", 16, "36"}},
       "",
       "",
       "126",
       "",
       "126",
       "126"},
      // A board fee of 180,00 on the lump-sum list: 18 % = 32,40, rounded 32.
      {"lista ryczałtowa zarządu",
       {{"LpMc2015.dbf", "LR", 12, "32"}},
       "",
       "",
       "32",
       "",
       "32",
       "32"},
      // A list of December 2014 paid in March.
      {"lista roku poprzedniego", {{"LpMc2014.dbf", "LR", 12, "32"}}, "", "", "32", "", "32", "32"},
      // A dividend typed into row 9 (19 % of 1 000 = 190) stays beside the fetched row 14; the
      // payer's remuneration of 0,3 % of 222 is 0,67, rounded 1 (art. 28 and art. 63 par. 1 of
      // the tax ordinance).
      {"dywidenda wpisana i wynagrodzenie płatnika",
       {{"LpMc2015.dbf", "LR", 12, "32"}},
       "190",
       "1",
       "32",
       "190",
       "222",
       "221"},
      // Advances of the PIT-4R are not the lump-sum tax.
      {"zaliczki",
       {{"LpMc2015.dbf", "LP", 7, "199"},
        {"UmMc2015.dbf", "UZ", 10, "144"},
        {"LpMc2015.dbf", "LS", 12, "270"}},
       "",
       "",
       "0",
       "",
       "0",
       "0"},
  };
  FirmaPit f;
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    tylkoWyplaty(f, p.wyplaty);
    WierszDeklaracji d = platnik("00", kSymbolPit8AR);
    if (*p.wpisanyWiersz9)
      d.ustawKwote(nazwaPolaDeklaracji(grupaPit8AR(9), 3), zl(p.wpisanyWiersz9));
    if (*p.wynagrodzenie)
      d.ustawKwote(nazwaPolaDeklaracji(grupaPit8AR(16), 3), zl(p.wynagrodzenie));
    EXPECT_TRUE(pobierzPit8AR(d, f.program).empty());
    const std::vector<std::string> w = wiersze(plikPit8AR(d));
    auto pozycja = [&](int n, const char* wartosc) { sprawdzPozycje(w, n, wartosc); };
    pozycja(167, p.p167);
    pozycja(107, p.p107);
    pozycja(179, p.p179);
    pozycja(203, p.p203);
  }
}

// A negative amount to pay (the remuneration typed above the tax) would file a position the
// form does not have: no file, and the position is named, as for the PIT-4R.
TEST(ZapisPit8AR, KwotaUjemnaBezPliku) {
  FirmaPit f;
  db::Table& t = BazyLista->bDekPit4;
  utworzDekPit4(t);
  t.open();
  WierszDeklaracji d = platnik("00", kSymbolPit8AR);
  d.ustawKwote("Pole_13_02", zl("27"));
  d.ustawKwote("Pole_15_02", zl("100"));
  obliczPit8AR(d);
  wpisz(t, d);
  const WynikPlikowPit w = zapiszPlikPit8AR(t, "", f.program);
  EXPECT_TRUE(w.zapisane.empty());
  ASSERT_EQ(w.komunikaty.size(), 1u);
  EXPECT_NE(
      w.komunikaty[0].find("\nPozycja P_202 (wiersz 17, miesiąc 2) zawiera kwotę ujemną -73.  "
                           "Formularz PIT-8AR nie przewiduje kwot ujemnych, popraw "
                           "deklarację ..."),
      std::string::npos)
      << w.komunikaty[0];
}

// The tables of the transfer order: one bank account, the offices, the payer with office 2.
struct TabelePrzelewu {
  db::Table bank, urzad, przelewy;
  explicit TabelePrzelewu(const FirmaPit& f) {
    for (db::Table* t : {&bank, &urzad, &przelewy}) t->setFolder(f.program);
    bank.setTableName("BAZABANK.DBF");
    utworzBazeBank(bank);
    urzad.setTableName("URZADPIT.DBF");
    utworzUrzedy(urzad);
    przelewy.setTableName("PRZ2015.DBF");
    utworzDokumentyPlatnosci(przelewy, "PRZ2015.DBF");
    f.zmien("LPDAWCA.dBF", [](db::Table& t) { t.fieldByName("KODURZEDU").setAsInteger(2); });
    bank.open();
    bank.append();
    for (auto [p, v] : {std::pair{"DLUZNIK1", "Łąka & Syn"}, {"NAZWABANKU", "Bank"},
                        {"KONTO0", "12"}, {"KONTO1", "10501445"}, {"KONTO2", "1000 0022"},
                        {"PODATKIIDE", "5260001246"}, {"PODATKITYP", "N"}})
      bank.fieldByName(p).setAsString(v);
    bank.post();
  }
  void dodajUrzad(int nr, const char* nazwa) {
    urzad.open();
    urzad.append();
    urzad.fieldByName("NrUrzedu").setAsInteger(nr);
    urzad.fieldByName("US_Nazwa0").setAsString(nazwa);
    urzad.fieldByName("US_Ulica").setAsString("Wiśniowa");
    urzad.fieldByName("US_NrDomu").setAsString("10");
    urzad.fieldByName("USD_Konto2").setAsString("0000 2222");
    urzad.post();
    urzad.close();
  }
};

TEST(PrzelewPit4, JedenUrzadWystarczyBrakUrzeduOdmawia) {
  FirmaPit f;
  TabelePrzelewu p(f);
  WierszDeklaracji d = platnik("03");
  d.ustawKwote("CKwota_010", zl("1234.5"));
  EXPECT_EQ(pytaniePrzelewuPit4(d),
            "Czy na podstawie \"Deklaracji PIT-4 za 03/2015\"\nprzygotować polecenie przelewu i "
            "wpisać je do tabeli \"Wystawianie, drukowanie poleceń przelewu\" ?");
  const core::Date dzien = core::Date::fromYmd(2015, 4, 20);

  WynikPrzelewuPit4 w = przelewPit4(d, p.bank, p.urzad, BazyLista->bDawca, p.przelewy, dzien);
  EXPECT_FALSE(w.zapisany);
  EXPECT_EQ(w.komunikat, kBrakUrzeduPit4);
  p.dodajUrzad(7, "Inny urząd");
  w = przelewPit4(d, p.bank, p.urzad, BazyLista->bDawca, p.przelewy, dzien);
  EXPECT_EQ(w.komunikat, kBrakUrzeduPit4);

  p.dodajUrzad(2, "US Mokotów");
  w = przelewPit4(d, p.bank, p.urzad, BazyLista->bDawca, p.przelewy, dzien);
  EXPECT_TRUE(w.zapisany) << w.komunikat;
  p.przelewy.open();
  ASSERT_EQ(p.przelewy.recordCount(), 1);
  p.przelewy.first();
  auto s = [&](const char* pole) { return core::trim(p.przelewy.fieldByName(pole).asString()); };
  EXPECT_EQ(s("Rejestr_SZ"), "B");
  EXPECT_EQ(s("ZDARZENIE2"), "PIT-4/03/2015");
  EXPECT_EQ(s("NRFAKTURY2"), "2015");
  EXPECT_EQ(s("NRFAKTURY3"), "M");
  EXPECT_EQ(s("NRFAKTURY4"), "03");
  EXPECT_EQ(s("NRFAKTURY5"), "PIT4");
  EXPECT_EQ(s("NAZWA1"), "US Mokotów");
  EXPECT_EQ(s("ADRES1"), "Wiśniowa 10");
  EXPECT_EQ(s("KONTO"), "0000 2222");
  EXPECT_EQ(s("DLUZNIK1"), "Łąka & Syn");
  EXPECT_EQ(s("ZDARZENIE1"), "5260001246");
  EXPECT_EQ(s("NRFAKTURY1"), "N");
  EXPECT_EQ(p.przelewy.fieldByName("ZAPLATA0").asCurrency(), zl("1234.5"));
  EXPECT_EQ(p.przelewy.fieldByName("ZAPLATA1").asCurrency(), zl("1234.5"));
  EXPECT_EQ(p.przelewy.fieldByName("WYSTAWIONO").asDate(), dzien);
  EXPECT_EQ(p.przelewy.fieldByName("PLATNOSC").asDate(), dzien);
  p.przelewy.close();
}

TEST(PrzelewPit4, TabelaPrzelewowNiedostepnaNicNieZapisuje) {
  FirmaPit f;
  TabelePrzelewu p(f);
  p.dodajUrzad(2, "US Mokotów");
  db::Table brak;
  brak.setFolder(f.program);
  brak.setTableName("PRZ1999.DBF");
  const WynikPrzelewuPit4 w = przelewPit4(platnik("03"), p.bank, p.urzad, BazyLista->bDawca, brak,
                                          core::Date::fromYmd(2015, 4, 20));
  EXPECT_FALSE(w.zapisany);
  EXPECT_EQ(w.komunikat,
            "Brak pliku  PRZ1999.DBF  w folderze danych.\nOdtwórz go z kopii bezpieczeństwa.");
  EXPECT_FALSE(p.urzad.active());
  EXPECT_FALSE(BazyLista->bDawca.active());
}

}  // namespace

}  // namespace plik_pit4_test
