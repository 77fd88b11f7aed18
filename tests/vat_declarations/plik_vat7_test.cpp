// The VAT-7 / VAT-7K e-declaration file, line by line: name, header, subject blocks, positions,
// instructions and the VAT-ZD attachment; then writing it with the owner, payer and correction
// tables, and the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "data/moduly.h"
#include "data/tworzenie_ksiegowosc.h"
#include "data/tworzenie_place.h"
#include "fixtures/okres.h"
#include "fixtures/temp_folder.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "vat_declarations/firma_xml.h"
#include "vat_declarations/plik_vat7.h"

namespace plik_vat7_test {

namespace {

// Amounts are given as text with a decimal comma and an optional minus sign, so "12,34" means 12
// złoty and 34 grosze.
core::Currency zl(const char* t) {
  return core::Currency::parse(t);
}

// A first filing by a firm that is not a natural person, for the month 2015-03. That period lies
// outside those zapiszPlikVat7 accepts, so this declaration suits only the tests that build the
// text with plikDeklaracjiVat7 or ask for names; tests that write a file start from marzec2016.
TDeklaracjaVat7 marzec2015() {
  TDeklaracjaVat7 d = nowaDeklaracjaVat7(core::Period::month(2015, 3), nullptr, core::Date{}, "L");
  // The hyphens are part of the stored value; both the file name and the NIP element must come out
  // as the bare digits 5260001246.
  d.ustawTekst("P_NIP", "526-000-12-46");
  d.ustawTekst("D_Nazwa1", "Firma Ąęś-2 sp.");
  d.ustawTekst("US_NazwaNr", "1471");
  // D_Rodzaj1 selects the OsobaNiefizyczna block, which takes its name from the payer data.
  // D_Rodzaj2 selects OsobaFizyczna, which takes its data from the owner.
  d.ustawTekst("D_Rodzaj1", "X");
  d.ustawTekst("CelZlozeni", "X");
  return d;
}

// The same declaration of a period the file's form variant serves.
TDeklaracjaVat7 marzec2016() {
  TDeklaracjaVat7 d = marzec2015();
  // Only the year is replaced; the month stays 03, so the file name begins with VAT7_2016_03.
  d.ustawTekst("D_ROK", "2016");
  return d;
}

// Splits the text into lines and checks the line ends on the way. Splitting at '\n' leaves an
// empty last element only when the text ends with a line end; that element is dropped, and each
// remaining line must end in '\r', which is cut off. The expected lists can therefore be written
// without CR LF, while a bare LF still fails the test.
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

TEST(PlikVat7, NazwaPlikuIFolderBiura) {
  TDeklaracjaVat7 d = marzec2015();
  // The name is built from year, month, NIP digits and the header name in capitals. "Firma Ąęś-2
  // sp." becomes FIRMAAES2SP: Polish letters turn into their plain Latin counterparts, and the
  // spaces, hyphen and full stop drop out.
  EXPECT_EQ(nazwaPlikuVat7(d), "VAT7_2015_03_5260001246_FIRMAAES2SP.XML");
  EXPECT_EQ(podfolderBiuraVat7(d), "VAT_2015_03");
  TDeklaracjaVat7 k =
      nowaDeklaracjaVat7(core::Period::quarter(2015, 1), nullptr, core::Date{}, "L");
  // Characters with a meaning in paths must not reach the file name: "../12" leaves 12 and "A/B"
  // leaves AB, so the result stays a single name inside its folder. The quarter is written as one
  // digit, 1, where a month has two, 03.
  k.ustawTekst("P_NIP", "../12");
  k.ustawTekst("D_Nazwa1", "A/B");
  EXPECT_EQ(nazwaPlikuVat7(k), "VAT7_2015_1_12_AB.XML");
  EXPECT_EQ(podfolderBiuraVat7(k), "VAT_2015_1");
}

TEST(PlikVat7, MiesiecznaFirmaWierszPoWierszu) {
  TDeklaracjaVat7 d = marzec2015();
  d.ustawKwote("DC6_Netto", zl("1000"));
  d.ustawKwote("DC6_Vat", zl("230"));
  d.ustawKwote("DE4_Vat", zl("0"));
  // P_48 is not a required position, so it appears only because a value is set here, and the value
  // keeps its minus sign. The P_41 of 0 in the expected lines is not set by this test either: it
  // comes from nowaDeklaracjaVat7, and a stored zero counts as a value.
  d.ustawKwote("DD12_Przen", zl("-15"));
  // These two marks account for the two answers "1" in P_61 and P_65. P_64, P_66 and P_67 have no
  // mark and are written as "2", whereas P_61 is left out altogether when unmarked, as the next
  // test shows by going from P_59 straight to P_64.
  d.ustawTekst("Informa_F3", "X");
  d.ustawTekst("D_Zwrot1", "X");
  d.ustawDate("Wypelniono", core::Date::fromYmd(2015, 4, 20));
  // The name and REGON come from this payer argument, not from D_Nazwa1, and the name has to be
  // escaped: "Firma & <Syn>" becomes "Firma &amp; &lt;Syn&gt;". No owner is passed because the
  // declaration is not a natural person's.
  const PlikXml x = plikDeklaracjiVat7(d, std::nullopt, {"Firma & <Syn>", "123456785"}, {});
  // The lines are compared as text, so even the order of attributes counts: here kodPodatku stands
  // before kodSystemowy, while the quarterly form has them the other way round.
  const std::vector<std::string> oczekiwane = {
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
      "<Deklaracja xmlns=\"http://crd.gov.pl/wzor/2016/01/18/3120/\">",
      "<Naglowek>",
      "<KodFormularza kodPodatku=\"VAT\" kodSystemowy=\"VAT-7 (16)\" rodzajZobowiazania=\"Z\" "
      "wersjaSchemy=\"1-0E\">VAT-7</KodFormularza>",
      "<WariantFormularza>16</WariantFormularza>",
      "<CelZlozenia poz=\"P_7\">1</CelZlozenia>",
      "<Rok>2015</Rok>",
      "<Miesiac>03</Miesiac>",
      "<KodUrzedu>1471</KodUrzedu>",
      "</Naglowek>",
      "<Podmiot1 rola=\"Podatnik\">",
      "<OsobaNiefizyczna>",
      "<NIP>5260001246</NIP>",
      "<PelnaNazwa>Firma &amp; &lt;Syn&gt;</PelnaNazwa>",
      "<REGON>123456785</REGON>",
      "</OsobaNiefizyczna>",
      "</Podmiot1>",
      "<PozycjeSzczegolowe>",
      "<P_15>0</P_15>",
      "<P_16>0</P_16>",
      "<P_17>0</P_17>",
      "<P_18>0</P_18>",
      "<P_19>1000</P_19>",
      "<P_20>230</P_20>",
      "<P_23>0</P_23>",
      "<P_24>0</P_24>",
      "<P_25>0</P_25>",
      "<P_26>0</P_26>",
      "<P_27>0</P_27>",
      "<P_28>0</P_28>",
      "<P_29>0</P_29>",
      "<P_30>0</P_30>",
      "<P_32>0</P_32>",
      "<P_33>0</P_33>",
      "<P_34>0</P_34>",
      "<P_35>0</P_35>",
      "<P_39>0</P_39>",
      "<P_40>0</P_40>",
      "<P_41>0</P_41>",
      "<P_42>0</P_42>",
      "<P_43>0</P_43>",
      "<P_44>0</P_44>",
      "<P_45>0</P_45>",
      "<P_48>-15</P_48>",
      "<P_52>0</P_52>",
      "<P_55>0</P_55>",
      "<P_61>1</P_61>",
      "<P_64>2</P_64>",
      "<P_65>1</P_65>",
      "<P_66>2</P_66>",
      "<P_67>2</P_67>",
      "<P_73>2015-04-20</P_73>",
      "</PozycjeSzczegolowe>",
      "<Pouczenie1>W przypadku niewpłacenia w obowiązującym terminie kwoty z poz. 52 lub "
      "wpłacenia jej w niepełnej wysokości, niniejsza deklaracja stanowi podstawę do wystawienia "
      "tytułu wykonawczego zgodnie z przepisami ustawy z dnia 17 czerwca 1966 r. o postępowaniu "
      "egzekucyjnym w administracji (Dz. U. z 2014 r. poz. 1619, z późn. zm.).</Pouczenie1>",
      "<Pouczenie2>Za podanie nieprawdy lub zatajenie prawdy i przez to narażenie podatku na "
      "uszczuplenie grozi odpowiedzialność przewidziana w Kodeksie karnym skarbowym."
      "</Pouczenie2>",
      "</Deklaracja>"};
  EXPECT_EQ(wiersze(x), oczekiwane);
  // These three bytes are the UTF-8 byte order mark; the text has to begin directly with the XML
  // declaration.
  EXPECT_NE(x.tresc().substr(0, 3), "\xEF\xBB\xBF");
}

// Every field receives a hundred times its position number in złoty, so P_10 must hold 1000 and
// P_59 must hold 5900. Two fields exchanged in the writer would each show the other's number.
TEST(PlikVat7, KazdaKwotaNaSwojejPozycji) {
  // Position number -> field, as the official form numbers its boxes.
  const std::pair<int, const char*> pozycje[] = {
      {10, "DC1_Netto"},  {11, "DC7_Netto"},  {12, "MC7_Netto"},  {13, "DC3_Netto"},
      {14, "DC2A_Netto"}, {15, "DC41_Netto"}, {16, "DC41_Vat"},   {17, "DC5_Netto"},
      {18, "DC5_Vat"},    {19, "DC6_Netto"},  {20, "DC6_Vat"},    {21, "MC1_Netto"},
      {22, "DC2_Netto"},  {23, "MC2_Netto"},  {24, "MC2_Vat"},    {25, "MC6_Netto"},
      {26, "MC6_Vat"},    {27, "MC3_Netto"},  {28, "MC3_Vat"},    {29, "MC8_Netto"},
      {30, "MC8_Vat"},    {31, "DC7_Vat"},    {32, "MD6_Vat"},    {33, "MD7_Vat"},
      {34, "MC4_Netto"},  {35, "MC4_Vat"},    {36, "DC8_Vat"},    {37, "DC42_Vat"},
      {38, "MC5_Vat"},    {39, "DC9_Netto"},  {40, "DC9_Vat"},    {41, "DD11_Przen"},
      {42, "MD1_Netto"},  {43, "MD1_Vat"},    {44, "MD2_Netto"},  {45, "MD2_Vat"},
      {46, "MD3_Vat"},    {47, "MD4_Vat"},    {48, "DD12_Przen"}, {49, "DD43_Vat"},
      {50, "DE2_Vat"},    {51, "DE3_Vat"},    {52, "DE4_Vat"},    {53, "DE6_Vat"},
      {54, "DE7_Vat"},    {55, "DE8_Vat"},    {56, "MD9_Vat"},    {57, "MD8_Vat"},
      {58, "MD5_Vat"},    {59, "DE9_Vat"}};
  // A declaration built without nowaDeklaracjaVat7 has no amounts of its own, so the positions
  // found are exactly those set from the table.
  TDeklaracjaVat7 d;
  for (const auto& [numer, pole] : pozycje)
    d.ustawKwote(pole, core::Currency::fromUnits(numer * 100));
  const std::string t = plikDeklaracjiVat7(d, std::nullopt, {}, {}).tresc();
  std::string oczekiwane;
  for (const auto& [numer, pole] : pozycje) {
    const std::string n = std::to_string(numer);
    oczekiwane += "<P_" + n + ">" + n + "00</P_" + n + ">\r\n";
  }
  // The opening tag, all fifty positions and P_64 are searched for as one unbroken piece, which
  // also proves their ascending order and that nothing is written between them.
  EXPECT_NE(t.find("<PozycjeSzczegolowe>\r\n" + oczekiwane + "<P_64>2</P_64>"), std::string::npos)
      << t;
}

// The form's required positions are written with 0 when their box is blank; the others only
// when they hold a value.
TEST(PlikVat7, PustaDeklaracjaMaPozycjeWymagane) {
  // The period text is a year followed by two digits for a month or one digit for a quarter:
  // "201603" is March and "20162" the second quarter. Both forms must give the same list of
  // required positions.
  for (const char* okres : {"201603", "20162"}) {
    TDeklaracjaVat7 d;
    const TDeklaracjaVat7 n =
        nowaDeklaracjaVat7(fixtures::okres(okres), nullptr, core::Date{}, "L");
    // Only the period fields are copied into the blank declaration. Using the result of
    // nowaDeklaracjaVat7 itself would bring in the zero it stores for P_41, which would then be
    // written although it is not a required position.
    for (const char* pole : {"D_ROK", "D_MIESIAC", "D_KWARTAL", "DeklaVat7K"})
      d.ustawTekst(pole, n.tekst(pole));
    d.ustawTekst("US_NazwaNr", "1471");
    const std::vector<std::string> w = wiersze(plikDeklaracjiVat7(d, std::nullopt, {}, {}));
    const auto od = std::find(w.begin(), w.end(), "<PozycjeSzczegolowe>");
    const auto doP64 = std::find(w.begin(), w.end(), "<P_64>2</P_64>");
    ASSERT_NE(od, w.end());
    ASSERT_NE(doP64, w.end());
    std::vector<std::string> oczekiwane;
    for (int n : {15, 16, 17, 18, 19, 20, 23, 24, 25, 26, 27, 28, 29,
                  30, 32, 33, 34, 35, 39, 40, 42, 43, 44, 45, 52, 55})
      oczekiwane.push_back("<P_" + std::to_string(n) + ">0</P_" + std::to_string(n) + ">");
    EXPECT_EQ(std::vector<std::string>(od + 1, doP64), oczekiwane) << okres;
  }
}

TEST(PlikVat7, KwartalnaOsobaFizycznaIKorekta) {
  TDeklaracjaVat7 d =
      nowaDeklaracjaVat7(core::Period::quarter(2015, 1), nullptr, core::Date{}, "L");
  d.ustawTekst("P_NIP", "5260001246");
  d.ustawTekst("D_Rodzaj2", "X");
  // A mark that holds only a space counts as unmarked, so with CelKorekta set the purpose is
  // written as 2, a correction.
  d.ustawTekst("CelZlozeni", " ");
  d.ustawTekst("CelKorekta", "X");
  // The spaces around the office code must be trimmed: the file has 1471.
  d.ustawTekst("US_NazwaNr", " 1471 ");
  const PodatnikXml jan{"Jan", "Kowalski", core::Date::fromYmd(1970, 1, 2)};
  const std::vector<std::string> w = wiersze(plikDeklaracjiVat7(d, jan, {}, {}));
  EXPECT_EQ(w[1], "<Deklaracja xmlns=\"http://crd.gov.pl/wzor/2016/01/18/3119/\">");
  EXPECT_EQ(w[3],
            "<KodFormularza kodSystemowy=\"VAT-7K (10)\" kodPodatku=\"VAT\" "
            "rodzajZobowiazania=\"Z\" wersjaSchemy=\"1-0E\">VAT-7K</KodFormularza>");
  EXPECT_EQ(w[4], "<WariantFormularza>10</WariantFormularza>");
  EXPECT_EQ(w[5], "<CelZlozenia poz=\"P_7\">2</CelZlozenia>");
  EXPECT_EQ(w[7], "<Kwartal>1</Kwartal>");
  EXPECT_EQ(w[8], "<KodUrzedu>1471</KodUrzedu>");
  const std::vector<std::string> osoba(w.begin() + 10, w.begin() + 17);
  EXPECT_EQ(osoba, (std::vector<std::string>{
                       "<Podmiot1 rola=\"Podatnik\">", "<OsobaFizyczna>", "<NIP>5260001246</NIP>",
                       "<ImiePierwsze>Jan</ImiePierwsze>", "<Nazwisko>Kowalski</Nazwisko>",
                       "<DataUrodzenia>1970-01-02</DataUrodzenia>", "</OsobaFizyczna>"}));
  // Not found in the owners' table: the NIP alone.
  const std::vector<std::string> bez = wiersze(plikDeklaracjiVat7(d, std::nullopt, {}, {}));
  // plikDeklaracjiVat7 only builds the text and accepts a missing owner. It is zapiszPlikVat7 that
  // refuses such a declaration, as OsobaFizycznaBezDanychWlascicielaOdmowiona checks.
  EXPECT_EQ(bez[12], "<NIP>5260001246</NIP>");
  EXPECT_EQ(bez[13], "</OsobaFizyczna>");
  // Both purposes marked, or none: a first filing.
  d.ustawTekst("CelZlozeni", "X");
  EXPECT_EQ(wiersze(plikDeklaracjiVat7(d, jan, {}, {}))[5],
            "<CelZlozenia poz=\"P_7\">1</CelZlozenia>");
}

TEST(PlikVat7, ZalacznikVatZD) {
  TDeklaracjaVat7 d = marzec2015();
  // The attachment depends on two fields together: a sheet count of at least 1 and the mark
  // D_Nalezn_T. Either one alone leaves it out, as the cases at the end of this test show.
  d.ustawLiczbe("Zalaczn_ZD", 1);
  d.ustawTekst("D_Nalezn_T", "X");
  ZestawienieVatZD zd;
  zd.saWiersze = true;
  PozycjaVatZD p;
  p.kontrahent = "Odbiorca & Syn";
  // P_BB joins name and address with one space, drops the trailing spaces and escapes the markup
  // characters in both.
  p.adres = "Ul. <Krótka> 1  ";
  p.nrNip = "526-000-12-46";
  p.nrFaktury = " FV 1/2015 ";
  p.wystawiono = core::Date::fromYmd(2014, 11, 3);
  p.platnosc = core::Date::fromYmd(2014, 11, 17);
  p.netto = zl("600");
  p.vat = zl("138");
  zd.pozycje = {p};
  zd.sumaNetto = zl("600");
  zd.sumaVat = zl("138");
  const std::vector<std::string> w = wiersze(plikDeklaracjiVat7(d, std::nullopt, {}, zd));
  const auto od = std::find(w.begin(), w.end(), "<Zalaczniki>");
  ASSERT_NE(od, w.end());
  // Taking everything up to the end also fixes the place of the attachment: it is the last element
  // before the closing Deklaracja tag.
  const std::vector<std::string> zalacznik(od, w.end());
  EXPECT_EQ(zalacznik,
            (std::vector<std::string>{
                "<Zalaczniki>",
                "<vzd:Wniosek_VAT-ZD "
                "xmlns:vzd=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2013/01/10/eD/VATZD/\">",
                "<vzd:Naglowek>",
                "<vzd:KodFormularza kodSystemowy=\"VAT-ZD (1)\" wersjaSchemy=\"1-0E\">VAT-ZD"
                "</vzd:KodFormularza>",
                "<vzd:WariantFormularza>1</vzd:WariantFormularza>",
                "</vzd:Naglowek>",
                "<vzd:PozycjeSzczegolowe>",
                "<vzd:P_B typ=\"G\">",
                "<vzd:P_BB>Odbiorca &amp; Syn Ul. &lt;Krótka&gt; 1</vzd:P_BB>",
                "<vzd:P_BC>5260001246</vzd:P_BC>",
                "<vzd:P_BD1>FV 1/2015</vzd:P_BD1>",
                "<vzd:P_BD2>2014-11-03</vzd:P_BD2>",
                "<vzd:P_BE>2014-11-17</vzd:P_BE>",
                "<vzd:P_BF>600</vzd:P_BF>",
                "<vzd:P_BG>138</vzd:P_BG>",
                "</vzd:P_B>",
                "<vzd:P_10>600</vzd:P_10>",
                "<vzd:P_11>138</vzd:P_11>",
                "</vzd:PozycjeSzczegolowe>",
                "</vzd:Wniosek_VAT-ZD>",
                "</Zalaczniki>",
                "</Deklaracja>"}));
  // Sheets counted but no rows of the period: the header and empty positions.
  const std::string pusty = plikDeklaracjiVat7(d, std::nullopt, {}, {}).tresc();
  EXPECT_NE(pusty.find("<vzd:PozycjeSzczegolowe>\r\n</vzd:PozycjeSzczegolowe>"), std::string::npos);
  // No sheets: no attachment.
  d.ustawLiczbe("Zalaczn_ZD", std::nullopt);
  // The zd passed here still has its row and totals, and D_Nalezn_T is still marked, so it is the
  // blank sheet count alone that removes the attachment.
  EXPECT_EQ(plikDeklaracjiVat7(d, std::nullopt, {}, zd).tresc().find("Zalaczniki"),
            std::string::npos);

  // Art. 89a ust. 5: the notice goes with the declaration of a correction actually made, which
  // P_67 "1" declares; the fetch of a period without a bad debt leaves P_67 "2" and 0 sheets.
  struct Przypadek {
    const char* opis;
    const char* p67tak;
    const char* p67nie;
    // A blank count and a count of 0 are different stored values, and both must leave the
    // attachment out.
    std::optional<int> arkuszy;
    bool zalacznik;
  };
  const Przypadek przypadki[] = {
      {"pobrana bez korekty: P_67 \"2\", 0 arkuszy", "", "X", 0, false},
      {"wpisana ręcznie: P_67 \"2\", bez liczby", "", "X", std::nullopt, false},
      {"P_67 \"2\" przy wpisanym 1 arkuszu", "", "X", 1, false},
      {"P_67 \"1\", 0 arkuszy", "X", "", 0, false},
      {"P_67 \"1\", 1 arkusz", "X", "", 1, true},
      {"P_67 \"1\", 2 arkusze", "X", "", 2, true},
  };
  for (const Przypadek& p : przypadki) {
    // The same declaration serves all the cases, so each pass sets both marks and the count again;
    // an empty text clears the mark left by the previous case.
    d.ustawTekst("D_Nalezn_T", p.p67tak);
    d.ustawTekst("D_Nalezn_N", p.p67nie);
    d.ustawLiczbe("Zalaczn_ZD", p.arkuszy);
    const std::string t = plikDeklaracjiVat7(d, std::nullopt, {}, zd).tresc();
    EXPECT_EQ(t.find("<Zalaczniki>") != std::string::npos, p.zalacznik) << p.opis;
    // An empty p67tak starts with the terminating null character, so the condition is false and
    // "2" is expected; "X" gives "1".
    EXPECT_NE(t.find(std::string("<P_67>") + (*p.p67tak ? "1" : "2") + "</P_67>"),
              std::string::npos)
        << p.opis;
  }
}

// A company whose files go to a temporary program folder.
struct FirmaXml : vat_xml_test::FirmaPlikowXml {
  FirmaXml() : FirmaPlikowXml("plik-vat7", "Firma Ąęś-2 sp. z o.o.") {}
  // Each entry gives the number, the DokZaplata text, the month, the net amount and the VAT of one
  // row; the year 2016, the register "S" and the customer are the same for all. The table must be
  // created before it is opened, and it is closed again before zapiszPlikVat7 reads the file
  // through tables of its own.
  void korekty(const std::vector<std::array<const char*, 5>>& w) {
    db::Table t;
    t.setFolder(folder);
    utworzKorekteVAT(t, "KVAT2016.dBF");
    t.open();
    for (const auto& [nr, zaplata, mc, netto, vat] : w) {
      t.append();
      t.fieldByName("SYSTEM_NR").setAsInteger(std::stoll(nr));
      t.fieldByName("Rejestr_SZ").setAsString("S");
      t.fieldByName("DokZaplata").setAsString(zaplata);
      t.fieldByName("Deklara_mc").setAsString(mc);
      t.fieldByName("Deklara_rk").setAsString("2016");
      t.fieldByName("Kontrahent").setAsString("Odbiorca");
      t.fieldByName("Kwota_NETT").setAsCurrency(zl(netto));
      t.fieldByName("Kwota_VATT").setAsCurrency(zl(vat));
      t.post();
    }
    t.close();
  }
};

TEST(PlikVat7, ZapisZTabelamiFirmy) {
  FirmaXml f;
  // Rows with the same number are settled together. Number 5 leaves 1000 - 400 = 600 net and 230 -
  // 92 = 138 VAT. Number 6 is paid in full, 100 - 100 = 0, and gives no row. Number 7 has a
  // payment without its document and must not change the totals, which stay at 600 and 138.
  f.korekty({{"5", "DOKUMENT", "03", "1000", "230"},
             {"5", "ZAPŁATA", "03", "400", "92"},
             {"6", "DOKUMENT", "03", "100", "23"},
             {"6", "ZAPŁATA", "03", "100", "23"},
             {"7", "ZAPŁATA", "03", "50", "11,5"}});
  TDeklaracjaVat7 d = marzec2016();
  d.ustawLiczbe("Zalaczn_ZD", 1);
  d.ustawTekst("D_Nalezn_T", "X");
  // The TabeleFolderuVat7 temporary lives until the end of this full expression, so the table
  // taken from it stays valid throughout the call. Keeping a reference to that table past this
  // statement would leave it dangling.
  const WynikPlikuVat7 w =
      zapiszPlikVat7(d, f.podatnik, f.dawca,
                     TabeleFolderuVat7(f.folder, f.folder + "KVAT2016.dBF").tabele().bKorektaVAT);
  ASSERT_TRUE(w.zapisano) << w.komunikat;
  const std::string folderXml = f.folder + "PlikiXML/";
  EXPECT_EQ(w.sciezka, folderXml + "VAT7_2016_03_5260001246_FIRMAAES2SP.XML");
  EXPECT_EQ(w.komunikat, "DEKLARACJA VAT-7 została zapisana w folderze :\n  " + folderXml +
                             "\npod nazwą :\n  VAT7_2016_03_5260001246_FIRMAAES2SP.XML");
  const std::string t = core::readFile(w.sciezka);
  // The full name and the REGON come from the payer table, while the file name is made from the
  // shorter name in the declaration's header, hence no "z o.o." in it.
  EXPECT_NE(t.find("<PelnaNazwa>Firma Ąęś-2 sp. z o.o.</PelnaNazwa>\r\n<REGON>123456785</REGON>"),
            std::string::npos);
  EXPECT_NE(t.find("<vzd:P_BF>600</vzd:P_BF>\r\n<vzd:P_BG>138</vzd:P_BG>"), std::string::npos);
  EXPECT_EQ(t.find("<vzd:P_BF>0</vzd:P_BF>"), std::string::npos);
  EXPECT_NE(t.find("<vzd:P_10>600</vzd:P_10>\r\n<vzd:P_11>138</vzd:P_11>"), std::string::npos);

  int kod = 0;
  fixtures::runCommand("command -v xmllint", kod);
  // The skip comes last because it ends the test: the checks above have already run, and only the
  // xmllint step depends on the installed tool. With --noout the tool checks that the XML is well
  // formed, not that it fits the form's schema.
  if (kod != 0) GTEST_SKIP() << "xmllint (libxml2-utils) is not installed";
  fixtures::runCommand("xmllint --noout '" + w.sciezka + "' 2>&1", kod);
  EXPECT_EQ(kod, 0);
}

TEST(PlikVat7, OdmowyINieczytelneTabele) {
  FirmaXml f;
  TDeklaracjaVat7 d = marzec2016();
  // A code of spaces alone counts as missing. The declaration is made anew before the next case,
  // which needs the code back.
  d.ustawTekst("US_NazwaNr", "  ");
  WynikPlikuVat7 w =
      zapiszPlikVat7(d, f.podatnik, f.dawca,
                     TabeleFolderuVat7(f.folder, f.folder + "KVAT2016.dBF").tabele().bKorektaVAT);
  EXPECT_FALSE(w.zapisano);
  // The refusal says where the code is chosen and where it comes from.
  EXPECT_EQ(w.komunikat,
            "Kod urzędu skarbowego nie został wprowadzony.  Wprowadź ...\nWybierz urząd na "
            "pierwszej stronie deklaracji przyciskiem listy urzędów skarbowych (obok kodu "
            "urzędu); kod to \"Kod urzędu skarbowego dla potrzeb transmisji .XML "
            "(e-deklaracja)\" tego urzędu w  Tabela → \"Tabela urzędów skarbowych\".");

  // An unreadable payer table gives no file without the firm's name.
  d = marzec2016();
  // Plain text in place of the table makes it unreadable. The payer table matters here because the
  // declaration is not a natural person's.
  core::writeFile(f.folder + "LPDAWCA.dBF", "uszkodzona");
  w = zapiszPlikVat7(d, f.podatnik, f.dawca,
                     TabeleFolderuVat7(f.folder, f.folder + "KVAT2016.dBF").tabele().bKorektaVAT);
  EXPECT_FALSE(w.zapisano);
  EXPECT_EQ(w.komunikat, "Błąd przygotowania \"Deklaracji VAT-7\"\nBłąd odczytu:  LPDAWCA.dBF");
  EXPECT_FALSE(core::fileExists(f.folder + "PlikiXML/" + nazwaPlikuVat7(d)));

  // An unreadable correction register gives no file without its VAT-ZD.
  d.ustawTekst("D_Rodzaj1", " ");
  // LPDAWCA.dBF is still damaged from the previous case, so the declaration becomes a natural
  // person's, which does not end in the payer table's error. The owner's data are missing too, yet
  // the expected message names KVAT2016.dBF: the failed read of the register is reported ahead of
  // them.
  d.ustawTekst("D_Rodzaj2", "X");
  d.ustawLiczbe("Zalaczn_ZD", 1);
  d.ustawTekst("D_Nalezn_T", "X");
  core::writeFile(f.folder + "KVAT2016.dBF", "uszkodzona");
  w = zapiszPlikVat7(d, f.podatnik, f.dawca,
                     TabeleFolderuVat7(f.folder, f.folder + "KVAT2016.dBF").tabele().bKorektaVAT);
  EXPECT_FALSE(w.zapisano);
  EXPECT_EQ(w.komunikat, "Błąd przygotowania \"Deklaracji VAT-7\"\nBłąd odczytu:  KVAT2016.dBF");

  // A folder that cannot be made.
  FirmaXml g;
  // A file that already has the folder's name prevents the folder from being made. A second
  // company is used because the tables of the first are damaged by now.
  core::writeFile(g.folder + "PlikiXML", "plik zamiast folderu");
  w = zapiszPlikVat7(marzec2016(), g.podatnik, g.dawca,
                     TabeleFolderuVat7(g.folder, g.folder + "KVAT2016.dBF").tabele().bKorektaVAT);
  EXPECT_FALSE(w.zapisano);
  EXPECT_EQ(w.komunikat, "Błędna konfiguracja:  " + g.folder + "PlikiXML/");
}

// A natural person's file carries first name, surname and birth date from the owner with the
// declaration's NIP; what the owner's row lacks is named with the place where it is typed, and
// no file is written.
TEST(PlikVat7, OsobaFizycznaBezDanychWlascicielaOdmowiona) {
  const std::string powod =
      "Błąd przygotowania \"Deklaracji VAT-7\"\nDeklaracja podatnika będącego osobą fizyczną "
      "(NIP 526-000-12-46) nie ma ";
  const std::string gdzie =
      " podatnika.\nWprowadź je w  Tabela → \"Informacje  o właścicielach firmy\" (właściciel o "
      "tym samym NIP co w deklaracji), a potem przygotuj plik ponownie.";
  const struct {
    // nullptr means that no owner row is added at all. A NIP that differs in one digit, 5260001247
    // against 5260001246, must give the same refusal, since no owner matches and all three items
    // are missing.
    const char* nip;
    const char* imie;
    const char* nazwisko;
    core::Date urodziny;
    // An empty message marks a case in which the file must be written.
    std::string komunikat;
  } przypadki[] = {
      {nullptr, "", "", {}, powod + "imienia, nazwiska ani daty urodzenia" + gdzie},
      // The owner's NIP without hyphens is the declaration's NIP: matched by its digits.
      {"5260001246", "Jan", "Kowalski", core::Date::fromYmd(1970, 1, 2), ""},
      {"5260001247", "Jan", "Kowalski", core::Date::fromYmd(1970, 1, 2),
       powod + "imienia, nazwiska ani daty urodzenia" + gdzie},
      {"526-000-12-46", "Jan", "Kowalski", {}, powod + "daty urodzenia" + gdzie},
      {"526-000-12-46", "", "Kowalski", {}, powod + "imienia ani daty urodzenia" + gdzie},
      {"526-000-12-46", "Jan", "Kowalski", core::Date::fromYmd(1970, 1, 2), ""},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.komunikat);
    // A new company for each case keeps an owner row or a file of an earlier case from deciding
    // the result of this one.
    FirmaXml f;
    if (p.nip) {
      f.podatnik.open();
      f.podatnik.append();
      f.podatnik.fieldByName("P_NIP").setAsString(p.nip);
      f.podatnik.fieldByName("P_IMIE1").setAsString(p.imie);
      f.podatnik.fieldByName("P_NAZWIS").setAsString(p.nazwisko);
      f.podatnik.fieldByName("P_URODZINY").setAsDate(p.urodziny);
      f.podatnik.post();
      f.podatnik.close();
    }
    TDeklaracjaVat7 d = marzec2016();
    d.ustawTekst("D_Rodzaj1", " ");
    d.ustawTekst("D_Rodzaj2", "X");
    const WynikPlikuVat7 w =
        zapiszPlikVat7(d, f.podatnik, f.dawca,
                       TabeleFolderuVat7(f.folder, f.folder + "KVAT2016.dBF").tabele().bKorektaVAT);
    const std::string plik = f.folder + "PlikiXML/" + nazwaPlikuVat7(d);
    if (p.komunikat.empty()) {
      ASSERT_TRUE(w.zapisano) << w.komunikat;
      EXPECT_NE(core::readFile(plik).find("<ImiePierwsze>Jan</ImiePierwsze>\r\n<Nazwisko>"
                                          "Kowalski</Nazwisko>\r\n<DataUrodzenia>1970-01-02"),
                std::string::npos);
    } else {
      EXPECT_FALSE(w.zapisano);
      EXPECT_EQ(w.komunikat, p.komunikat);
      EXPECT_FALSE(core::fileExists(plik));
    }
  }
}

// The message names the form the file holds: VAT-7K for a quarterly declaration.
TEST(PlikVat7, KomunikatKwartalnejNazywaVat7K) {
  FirmaXml f;
  TDeklaracjaVat7 d = marzec2016();
  // These three fields turn the monthly declaration into one for the first quarter of 2016: the
  // "K" mark, a blank month and the quarter number.
  d.ustawTekst("DeklaVat7K", "K");
  d.ustawTekst("D_MIESIAC", "  ");
  d.ustawTekst("D_KWARTAL", "1");
  const WynikPlikuVat7 w =
      zapiszPlikVat7(d, f.podatnik, f.dawca,
                     TabeleFolderuVat7(f.folder, f.folder + "KVAT2016.dBF").tabele().bKorektaVAT);
  ASSERT_TRUE(w.zapisano) << w.komunikat;
  // rfind with position 0 can match only at the very start, so this checks the beginning of the
  // message and leaves out the folder, which changes with each run.
  EXPECT_EQ(w.komunikat.rfind("DEKLARACJA VAT-7K została zapisana w folderze :\n", 0), 0u)
      << w.komunikat;
}

// A client firm without payroll leaves the payer record empty: a partnership's VAT-7 and
// VAT-7K are filed with the full name typed in the declaration's header and without REGON, and
// without a full name anywhere the file is refused, naming where it is typed.
TEST(PlikVat7, FirmaBezDanychPlatnikaNazwaZNaglowka) {
  for (const char* okres : {"201603", "20161"}) {
    for (const char* nazwa : {"Handel Nowak sp. j.", ""}) {
      SCOPED_TRACE(std::string(okres) + " " + nazwa);
      // The second argument is the payer's full name; left empty, it forces the name to come from
      // D_Nazwa1.
      vat_xml_test::FirmaPlikowXml f("plik-vat7-bez-platnika", "");
      TDeklaracjaVat7 d = nowaDeklaracjaVat7(fixtures::okres(okres), nullptr, core::Date{}, "L");
      d.ustawTekst("P_NIP", "526-000-12-46");
      d.ustawTekst("US_NazwaNr", "1471");
      d.ustawTekst("D_Rodzaj1", "X");
      d.ustawTekst("CelZlozeni", "X");
      d.ustawTekst("D_Nazwa1", nazwa);
      const WynikPlikuVat7 w = zapiszPlikVat7(
          d, f.podatnik, f.dawca,
          TabeleFolderuVat7(f.folder, f.folder + "KVAT2016.dBF").tabele().bKorektaVAT);
      const std::string plik = f.folder + "PlikiXML/" + nazwaPlikuVat7(d);
      if (*nazwa) {
        ASSERT_TRUE(w.zapisano) << w.komunikat;
        const std::string t = core::readFile(plik);
        // The closing tag directly after the name shows that no empty REGON element is written
        // between them.
        EXPECT_NE(t.find("<PelnaNazwa>Handel Nowak sp. j.</PelnaNazwa>\r\n</OsobaNiefizyczna>"),
                  std::string::npos);
        EXPECT_EQ(t.find("REGON"), std::string::npos);
      } else {
        EXPECT_FALSE(w.zapisano);
        EXPECT_EQ(w.komunikat,
                  "Błąd przygotowania \"Deklaracji VAT-7\"\nDeklaracja podatnika niebędącego "
                  "osobą fizyczną (NIP 526-000-12-46) nie ma pełnej nazwy podatnika.\nWpisz ją w "
                  "nagłówku deklaracji albo w danych płatnika (\"Nazwa / Firma  ( zgodnie z aktem "
                  "prawnym )\"), a potem przygotuj plik ponownie.");
        EXPECT_FALSE(core::fileExists(plik));
      }
    }
  }
}

// Every position is filed in whole złoty: a stored amount with grosze (a row saved before the
// computation rounded it, or its copy as a correction) is refused naming its position.
TEST(PlikVat7, GroszeWPozycjiOdmowione) {
  FirmaXml f;
  // The three fields cover both kinds of position: P_40 is required and always written, while P_36
  // and P_58 are written only when they hold a value.
  const std::pair<const char*, const char*> przypadki[] = {
      {"DC9_Vat", "Kwota pozycji P_40 (12,34) nie jest kwotą w pełnych złotych."},
      {"DC8_Vat", "Kwota pozycji P_36 (12,34) nie jest kwotą w pełnych złotych."},
      {"MD5_Vat", "Kwota pozycji P_58 (12,34) nie jest kwotą w pełnych złotych."}};
  for (const auto& [pole, opis] : przypadki) {
    TDeklaracjaVat7 d = marzec2016();
    // A whole amount stands beside the one with grosze, so the message has to pick out the right
    // position.
    d.ustawKwote("DC6_Vat", zl("230"));
    d.ustawKwote(pole, zl("12,34"));
    const WynikPlikuVat7 w =
        zapiszPlikVat7(d, f.podatnik, f.dawca,
                       TabeleFolderuVat7(f.folder, f.folder + "KVAT2016.dBF").tabele().bKorektaVAT);
    EXPECT_FALSE(w.zapisano) << pole;
    EXPECT_EQ(w.komunikat, std::string("Błąd przygotowania \"Deklaracji VAT-7\"\n") + opis +
                               "  Popraw deklarację ...")
        << pole;
    EXPECT_FALSE(core::fileExists(f.folder + "PlikiXML/" + nazwaPlikuVat7(d))) << pole;
  }
  // The purchase groups keep their grosze: they are no positions of the file.
  TDeklaracjaVat7 d = marzec2016();
  d.ustawKwote("DD33_Vat", zl("10,55"));
  EXPECT_TRUE(
      zapiszPlikVat7(d, f.podatnik, f.dawca,
                     TabeleFolderuVat7(f.folder, f.folder + "KVAT2016.dBF").tabele().bKorektaVAT)
          .zapisano);
}

// The file is the variant VAT-7 (16) / VAT-7K (10), which serves January to June 2016 and the
// first two quarters of 2016: a declaration of another period, its correction included, is
// refused with the periods the file serves, and no file is written.
TEST(PlikVat7, OkresyPozaWariantemOdmowione) {
  FirmaXml f;
  struct Przypadek {
    const char* okres;
    bool korekta;
    bool zapisany;
  };
  // The cases lie on both sides of each limit: December 2015 and the fourth quarter of 2015 are
  // refused, January and the first quarter of 2016 accepted, June and the second quarter accepted,
  // July and the third quarter refused. Corrections follow the same limits as first filings.
  const Przypadek przypadki[] = {
      {"201512", false, false}, {"20154", false, false},  {"201401", true, false},
      {"201601", false, true},  {"20161", true, true},    {"201606", false, true},
      {"20162", false, true},   {"201607", false, false}, {"20163", false, false},
      {"201612", true, false},  {"201701", false, false}, {"20174", false, false}};
  for (const Przypadek& p : przypadki) {
    TDeklaracjaVat7 d = nowaDeklaracjaVat7(fixtures::okres(p.okres), nullptr, core::Date{}, "L");
    d.ustawTekst("P_NIP", "526-000-12-46");
    d.ustawTekst("US_NazwaNr", "1471");
    d.ustawTekst("D_Rodzaj1", "X");
    d.ustawTekst(p.korekta ? "CelKorekta" : "CelZlozeni", "X");
    const WynikPlikuVat7 w =
        zapiszPlikVat7(d, f.podatnik, f.dawca,
                       TabeleFolderuVat7(f.folder, f.folder + "KVAT2016.dBF").tabele().bKorektaVAT);
    EXPECT_EQ(w.zapisano, p.zapisany) << p.okres;
    // The company is shared by all the cases, but each has its own period and so its own file
    // name, such as 2016_01 for the month and 2016_1 for the quarter. A file written by an earlier
    // case therefore cannot be mistaken for this one's.
    EXPECT_EQ(core::fileExists(f.folder + "PlikiXML/" + nazwaPlikuVat7(d)), p.zapisany) << p.okres;
    if (!p.zapisany) {
      EXPECT_EQ(w.komunikat,
                "Plik XML deklaracji VAT-7 (16) / VAT-7K (10) służy okresom od stycznia do "
                "czerwca 2016 roku (VAT-7K: I i II kwartał 2016 roku).\nDeklaracji (ani jej "
                "korekty) za inny okres nie można przygotować w postaci pliku XML.")
          << p.okres;
    }
  }
}

}  // namespace

}  // namespace plik_vat7_test
