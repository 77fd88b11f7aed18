// The VAT-27 statement's routines on fixture month tables and an edit copy: the fetch of part C
// (the carried month, quarters, one NIP summed, hand-typed rows kept), the new header, the
// correction's purpose numbers up to the refused tenth filing, the sheets of the printout; and
// the XML file line by line.
#include "vat_declarations/informacja_vat27.h"
#include <gtest/gtest.h>

#include <algorithm>
#include "data/moduly.h"
#include "data/okres_vat.h"
#include "data/pomocnicze.h"
#include "data/tworzenie_ksiegowosc.h"
#include "data/tworzenie_place.h"
#include "fixtures/okres.h"
#include "fixtures/temp_folder.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "vat_declarations/firma_xml.h"
#include "vat_declarations/plik_vat27.h"

namespace informacja_vat27_test {

namespace {

using core::Currency;

Currency zl(const char* t) {
  return Currency::parse(t);
}

struct Firma {
  fixtures::TempFolder katalog{"vat27"};
  std::string folder = katalog.path() + "/";
  db::Table kopia{"bDekVat27C"};
  TabelaMiesiecy miesiace{folder};
  Firma() {
    EXPECT_TRUE(utworzDekVat27Pozycje(kopia, folder, "DEK_27Cr.dBF"));
    kopia.setFolder(folder);
    kopia.setTableName("DEK_27Cr.dBF");
    kopia.setIndexName("IndexKOD");
    kopia.setExclusive(true);
    kopia.open();
  }
  ~Firma() { kopia.close(); }
  // Documents of kind "A" (or `sz`) with their VAT period, buyer NIP and amount.
  void miesiac(int m, const char* rok,
               const std::vector<std::tuple<const char*, const char*, const char*>>& dokumenty,
               const char* sz = "A") {
    db::Table t;
    t.setFolder(folder);
    const std::string plik = nazwaMiesiaca(1, m, rok);
    if (!core::fileExistsIgnoreCase(folder, plik)) utworzBazeMiesiaca(t, plik);
    t.setTableName(plik);
    t.open();
    for (const auto& [tn, nip, kwota] : dokumenty) {
      t.append();
      t.fieldByName("Rejestr_SZ").setAsString(sz);
      t.fieldByName("Rejestr_TN").setAsString(tn);
      t.fieldByName("NrNip").setAsString(nip);
      t.fieldByName("Kontrahent").setAsString(std::string("Nabywca ") + nip);
      t.fieldByName("Kwota_NBR").setAsCurrency(zl(kwota));
      t.post();
    }
    t.close();
  }
  std::map<std::string, Currency> wiersze() {
    std::map<std::string, Currency> w;
    for (const TPozycjaVat27& p : wczytajPozycjeVat27(kopia)) w[p.vatNrNip0] = p.kwotaTra0;
    return w;
  }
};

TNaglowekVat27 naglowek(const char* okres) {
  return nowyNaglowekVat27(fixtures::okres(okres), nullptr, {});
}

TEST(PobranieVat27, MarzecZLutegoNIMarcaA) {
  Firma f;
  f.miesiac(2, "2016", {{"N", "111", "100"}, {"A", "111", "9000"}});
  f.miesiac(3, "2016", {{"A", "111", "20,50"}, {"", "222", "5"}, {"N", "333", "7000"}});
  f.miesiac(3, "2016", {{"A", "444", "1"}}, "S");  // another register kind
  const WynikPobraniaVat27 w = pobierzCzescCVat27(f.kopia, naglowek("201603"), f.miesiace);
  EXPECT_TRUE(w.komunikaty.empty());
  EXPECT_EQ(f.wiersze(),
            (std::map<std::string, Currency>{{"111", zl("120,50")}, {"222", zl("5")}}));
  EXPECT_EQ(w.razem, zl("125,50"));
}

TEST(PobranieVat27, KwartalBierzeNZDwochPierwszychMiesiecy) {
  Firma f;
  f.miesiac(3, "2016", {{"N", "111", "1"}, {"A", "111", "1000000"}});
  f.miesiac(4, "2016", {{"N", "111", "10"}, {"A", "111", "20"}});
  f.miesiac(5, "2016", {{"N", "111", "100"}});
  f.miesiac(6, "2016", {{"A", "111", "1000"}, {"N", "111", "500000"}});
  std::vector<int> czytane;
  const WynikPobraniaVat27 w = pobierzCzescCVat27(f.kopia, naglowek("20162"), f.miesiace,
                                                  [&](int m) { czytane.push_back(m); });
  EXPECT_TRUE(w.komunikaty.empty());
  EXPECT_EQ(czytane, (std::vector<int>{4, 5, 6}));
  EXPECT_EQ(f.wiersze(), (std::map<std::string, Currency>{{"111", zl("1131")}}));
}

TEST(PobranieVat27, RokDeklaracjiIStyczenZGrudnia) {
  Firma f;
  f.miesiac(12, "2015", {{"N", "111", "3"}});
  f.miesiac(1, "2016", {{"A", "111", "4"}});
  f.miesiac(1, "2017", {{"A", "111", "99999"}});
  const WynikPobraniaVat27 w = pobierzCzescCVat27(f.kopia, naglowek("201601"), f.miesiace);
  EXPECT_EQ(f.wiersze(), (std::map<std::string, Currency>{{"111", zl("7")}}));
  // A missing month is named; the others are read.
  const WynikPobraniaVat27 b = pobierzCzescCVat27(f.kopia, naglowek("201602"), f.miesiace);
  EXPECT_EQ(b.komunikaty, (std::vector<std::string>{
                              "Błąd w dostępie do bazy z miesiąca 2.  Baza została pominięta w "
                              "analizie dokumentów."}));
  EXPECT_EQ(f.wiersze(), (std::map<std::string, Currency>{{"111", zl("0")}}));
  // A damaged month says so on the next line.
  const std::string luty = nazwaMiesiaca(1, 2, "2016");
  core::writeFile(f.folder + luty, "uszkodzona");
  const WynikPobraniaVat27 u = pobierzCzescCVat27(f.kopia, naglowek("201602"), f.miesiace);
  EXPECT_EQ(
      u.komunikaty,
      (std::vector<std::string>{"Błąd w dostępie do bazy z miesiąca 2.  Baza została pominięta w "
                                "analizie dokumentów.\nPlik  " +
                                luty +
                                "  jest uszkodzony i nie może być odczytany.\nOdtwórz go z kopii "
                                "bezpieczeństwa."}));
}

// The information is per buyer (art. 101a ust. 1): his NIP written with dashes, without them
// or with the "PL" prefix is one row, named and written as his first document writes it
// (10 + 20 + 1 + 4 = 35); a row typed by hand keeps its place at 0 when no document is its
// buyer's, and takes the fetched sum when its NIP is his written another way (7).
TEST(PobranieVat27, WierszeReczneZostajaINipJednegoNabywcyRazem) {
  Firma f;
  for (const auto& [nip, nazwa] : {std::pair{"999", "Ręczny"}, {"PL5260001247", "Wpisany"}}) {
    f.kopia.append();
    f.kopia.fieldByName("VAT_NRNIP0").setAsString(nip);
    f.kopia.fieldByName("NAZWA_NAB0").setAsString(nazwa);
    f.kopia.fieldByName("KWOTA_TRA0").setAsCurrency(zl("50"));
    f.kopia.post();
  }
  f.miesiac(3, "2016",
            {{"A", "526-000-12-46", "10"},
             {"A", "5260001246", "20"},
             {"A", "526-000-12-46", "1"},
             {"A", "PL5260001246", "4"},
             {"A", "526-000-12-47", "7"}});
  const WynikPobraniaVat27 w = pobierzCzescCVat27(f.kopia, naglowek("201603"), f.miesiace);
  EXPECT_EQ(f.wiersze(),
            (std::map<std::string, Currency>{
                {"526-000-12-46", zl("35")}, {"PL5260001247", zl("7")}, {"999", zl("0")}}));
  EXPECT_EQ(w.razem, zl("42"));
  TNaglowekVat27 zly = naglowek("201603");
  zly.ustawTekst("VAT_MIESIA", "xx");
  const WynikPobraniaVat27 b = pobierzCzescCVat27(f.kopia, zly, f.miesiace);
  EXPECT_EQ(b.komunikaty, std::vector<std::string>{"Błąd daty ..."});
  EXPECT_EQ(b.razem, zl("0"));
}

// A document of a month table with the amounts of its slots: register kind, VAT period,
// buyer NIP, outside the tax, exempt, net at the basic rate.
struct DokumentVat27 {
  const char *sz, *tn, *nip, *nbr, *nzw, *n22;
};

void dokumentyVat27(Firma& f, int m, const char* rok, const std::vector<DokumentVat27>& dokumenty) {
  db::Table t;
  t.setFolder(f.folder);
  const std::string plik = nazwaMiesiaca(1, m, rok);
  if (!core::fileExistsIgnoreCase(f.folder, plik)) utworzBazeMiesiaca(t, plik);
  t.setTableName(plik);
  t.open();
  for (const DokumentVat27& d : dokumenty) {
    t.append();
    t.fieldByName("Rejestr_SZ").setAsString(d.sz);
    t.fieldByName("Rejestr_TN").setAsString(d.tn);
    t.fieldByName("NrNip").setAsString(d.nip);
    t.fieldByName("Kontrahent").setAsString(std::string("Nabywca ") + d.nip);
    t.fieldByName("Kwota_NBR").setAsCurrency(zl(d.nbr));
    t.fieldByName("Kwota_NZW").setAsCurrency(zl(d.nzw));
    t.fieldByName("Kwota_N22").setAsCurrency(zl(d.n22));
    t.post();
  }
  t.close();
}

// Part C (position P_C4 of each buyer, P_11 their sum) holds the supplies of art. 17 ust. 1
// pkt 7 (goods of annex 11) of the period in which the tax obligation arose (art. 19a ust. 1),
// at their value (art. 29a ust. 1): the sales of the register of supplies taxed at the buyer,
// at the value the VAT-7 shows in its row of those supplies, whichever slot holds it. Nothing
// of the other registers: a sale taxed by the seller, one waiting under the cash method, an
// intra-EU supply (the VAT-UE), a purchase taxed at the buyer (the buyer files no VAT-27).
TEST(PobranieVat27, WartoscDostawWgRejestru) {
  const struct {
    const char* opis;
    const char* okres;
    std::vector<std::pair<int, std::vector<DokumentVat27>>> miesiace;
    std::map<std::string, Currency> czescC;
    const char* razem;
  } przypadki[] = {
      // Steel rods of annex 11 sold for 12 000,00 net: the buyer settles the tax.
      {"towary załącznika 11",
       "201603",
       {{3, {{"A", "A", "111", "12000", "0", "0"}}}},
       {{"111", zl("12000")}},
       "12000"},
      // The same supply entered in the exempt slot: the VAT-7 counts it among the supplies taxed
      // at the buyer, so does part C.
      {"kwota w kolumnie zwolnionej",
       "201603",
       {{3, {{"A", "A", "111", "0", "3000", "0"}}}},
       {{"111", zl("3000")}},
       "3000"},
      // Two slots of one invoice and a second invoice of the buyer: 1 000,00 + 500,00 + 250,50.
      {"dwie kolumny i dwie faktury",
       "201603",
       {{3, {{"A", "A", "111", "1000", "500", "0"}, {"A", "", "111", "250,50", "0", "0"}}}},
       {{"111", zl("1750,50")}},
       "1750,50"},
      // Other registers: 23 % sale, cash-method sale waiting for payment, intra-EU supply,
      // purchase under reverse charge, purchase taxed at the buyer.
      {"inne rejestry",
       "201603",
       {{3,
         {{"S", "A", "222", "10", "20", "1000"},
          {"X", "A", "333", "10", "20", "1000"},
          {"D", "A", "444", "10", "20", "1000"},
          {"B", "A", "555", "10", "20", "1000"},
          {"T", "A", "666", "10", "20", "1000"}}}},
       {},
       "0"},
      // A firm leaving the monthly period for the quarter: the invoice of March whose tax falls
      // in April is in the second quarter, not in the statement of March.
      {"zmiana na kwartał: marzec", "201603", {{3, {{"A", "N", "111", "800", "0", "0"}}}}, {}, "0"},
      {"zmiana na kwartał: II kwartał",
       "20162",
       {{3, {{"A", "N", "111", "800", "0", "0"}}}, {6, {{"A", "A", "111", "0", "200", "0"}}}},
       {{"111", zl("1000")}},
       "1000"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Firma f;
    for (const auto& [m, dokumenty] : p.miesiace) dokumentyVat27(f, m, "2016", dokumenty);
    const WynikPobraniaVat27 w = pobierzCzescCVat27(f.kopia, naglowek(p.okres), f.miesiace);
    EXPECT_EQ(f.wiersze(), p.czescC);
    EXPECT_EQ(w.razem, zl(p.razem));
  }
}

TEST(TabelaVat27, NowyNaglowekIKorekty) {
  TNaglowekVat27 p = naglowek("20154");
  p.ustawTekst("VAT_NR_NIP", "5260001246");
  p.ustawTekst("PELNANAZWA", "Firma");
  p.ustawTekst("ULICA", "Długa");
  const core::Date dzien = core::Date::fromYmd(2016, 4, 20);
  TNaglowekVat27 n = nowyNaglowekVat27(core::Period::quarter(2016, 1), &p, dzien);
  EXPECT_EQ(n.tekst("VAT_MIESIA"), "1");
  EXPECT_EQ(n.tekst("MC_KWARTAL"), "K");
  EXPECT_EQ(n.tekst("CEL_ZLOZEN"), "1");
  EXPECT_EQ(n.tekst("PELNANAZWA"), "Firma");
  EXPECT_FALSE(n.maWartosc("ULICA"));
  EXPECT_EQ(n.data("WYPELNIONO"), dzien);
  n = nowyNaglowekVat27(core::Period::month(2016, 1), nullptr, dzien);
  EXPECT_EQ(n.tekst("VAT_MIESIA"), "01");
  EXPECT_EQ(n.tekst("MC_KWARTAL"), "M");

  // The second correction of a period gets "3" and its index; the ninth filing has no next.
  TNaglowekVat27 ostatni = n;
  ostatni.ustawTekst("CEL_ZLOZEN", "2");
  ostatni.ustawTekst("ULICA", "Długa");
  auto k = korektaVat27(ostatni, 17, dzien);
  ASSERT_TRUE(k);
  EXPECT_EQ(k->tekst("CEL_ZLOZEN"), "3");
  EXPECT_EQ(k->tekst("VAT_INDEKS"), "2016013");
  EXPECT_EQ(k->liczba("NR_RELACJA"), 17);
  EXPECT_EQ(k->tekst("ULICA"), "Długa");
  ostatni.ustawTekst("CEL_ZLOZEN", "?");
  EXPECT_EQ(korektaVat27(ostatni, 18, dzien)->tekst("CEL_ZLOZEN"), "2");
  ostatni.ustawTekst("CEL_ZLOZEN", "8");
  EXPECT_EQ(korektaVat27(ostatni, 18, dzien)->tekst("CEL_ZLOZEN"), "9");
  ostatni.ustawTekst("CEL_ZLOZEN", "9");
  EXPECT_FALSE(korektaVat27(ostatni, 19, dzien));
}

TEST(TabelaVat27, ArkuszeWydruku) {
  struct Przypadek {
    int c, d, arkuszy;
    std::vector<std::pair<int, int>> wiersze;  // part C and part D rows of each sheet
  };
  const Przypadek przypadki[] = {
      {0, 2, 1, {{0, 2}}},
      {19, 0, 1, {{19, 0}}},
      {30, 12, 2, {{30, 10}, {0, 2}}},
      {31, 3, 2, {{30, 3}, {1, 0}}},
      {61, 0, 3, {{30, 0}, {30, 0}, {1, 0}}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::to_string(p.c) + " / " + std::to_string(p.d));
    const std::vector<TPozycjaVat27> c(p.c), d(p.d);
    const auto a = arkuszeVat27(c, d);
    ASSERT_EQ(static_cast<int>(a.size()), p.arkuszy);
    for (std::size_t i = 0; i < a.size(); ++i) {
      EXPECT_EQ(a[i].numer, static_cast<int>(i + 1));
      EXPECT_EQ(a[i].arkuszy, p.arkuszy);
      EXPECT_EQ(static_cast<int>(a[i].c.size()), p.wiersze[i].first);
      EXPECT_EQ(static_cast<int>(a[i].d.size()), p.wiersze[i].second);
      EXPECT_EQ(a[i].zSumami, i + 1 == a.size());
    }
  }
}

std::vector<std::string> wiersze(const PlikXml& x) {
  std::vector<std::string> w = core::split(x.tresc(), '\n');
  w.pop_back();
  for (std::string& s : w) s.pop_back();
  return w;
}

TNaglowekVat27 marzec2016() {
  TNaglowekVat27 n = naglowek("201603");
  n.ustawTekst("VAT_NR_NIP", "526-000-12-46");
  n.ustawTekst("KOD_URZAD", "1471");
  n.ustawTekst("PODATNIK", "1");
  n.ustawTekst("PELNANAZWA", "Firma Ąęś & Syn");
  n.ustawKwote("RAZEM_TABC", zl("2734,55"));
  return n;
}

TEST(PlikVat27, MiesiecznaWierszPoWierszu) {
  const std::vector<TPozycjaVat27> c = {{1, 1, "X", "526-000-12-46", "Nabywca & <Syn>", zl("1500")},
                                        {1, 2, "", "111", "B", zl("1234,5")},
                                        {1, 3, "", "222", "C", zl("0,05")}};
  EXPECT_EQ(wiersze(plikInformacjiVat27(marzec2016(), c, {}, std::nullopt, {"Firma & <S>", "123"})),
            (std::vector<std::string>{
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
                "<tns:Deklaracja "
                "xmlns:etd=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2011/06/21/eD/"
                "DefinicjeTypy/\" xmlns:tns=\"http://crd.gov.pl/wzor/2015/09/04/2565/\">",
                "<tns:Naglowek>",
                "<tns:KodFormularza kodSystemowy=\"VAT-27 (1)\" kodPodatku=\"VAT\" "
                "rodzajZobowiazania=\"Z\" wersjaSchemy=\"1-1E\">VAT-27</tns:KodFormularza>",
                "<tns:WariantFormularza>1</tns:WariantFormularza>",
                "<tns:CelZlozenia poz=\"P_8\">1</tns:CelZlozenia>",
                "<tns:Rok>2016</tns:Rok>",
                "<tns:Miesiac>03</tns:Miesiac>",
                "<tns:KodUrzedu>1471</tns:KodUrzedu>",
                "</tns:Naglowek>",
                "<tns:Podmiot1 rola=\"Podatnik\">",
                "<tns:OsobaNiefizyczna>",
                "<tns:NIP>5260001246</tns:NIP>",
                "<tns:PelnaNazwa>Firma &amp; &lt;S&gt;</tns:PelnaNazwa>",
                "<tns:REGON>123</tns:REGON>",
                "</tns:OsobaNiefizyczna>",
                "</tns:Podmiot1>",
                "<tns:PozycjeSzczegolowe>",
                "<tns:Grupa_C typ=\"G\">",
                "<tns:P_C1>1</tns:P_C1>",
                "<tns:P_C2>Nabywca &amp; &lt;Syn&gt;</tns:P_C2>",
                "<tns:P_C3>5260001246</tns:P_C3>",
                "<tns:P_C4>1500</tns:P_C4>",
                "</tns:Grupa_C>",
                "<tns:Grupa_C typ=\"G\">",
                "<tns:P_C2>B</tns:P_C2>",
                "<tns:P_C3>111</tns:P_C3>",
                "<tns:P_C4>1234.5</tns:P_C4>",
                "</tns:Grupa_C>",
                "<tns:Grupa_C typ=\"G\">",
                "<tns:P_C2>C</tns:P_C2>",
                "<tns:P_C3>222</tns:P_C3>",
                "<tns:P_C4>0.05</tns:P_C4>",
                "</tns:Grupa_C>",
                "<tns:P_11>2734.55</tns:P_11>",
                "<tns:P_12>0</tns:P_12>",
                "</tns:PozycjeSzczegolowe>",
                "<tns:Pouczenie>Za podanie nieprawdy lub zatajenie prawdy grozi "
                "odpowiedzialność przewidziana w Kodeksie karnym skarbowym.</tns:Pouczenie>",
                "</tns:Deklaracja>"}));
}

// Rows of one buyer typed twice into a part, his NIP written two ways, are one position of the
// file (art. 101a ust. 1: the information is per buyer): 1 000 + 500 = 1 500, named by the first
// row, marked as changed because the second is.
TEST(PlikVat27, JedenNabywcaJednaPozycja) {
  const std::vector<TPozycjaVat27> c = {{1, 1, "", "526-000-12-46", "Nabywca", zl("1000")},
                                        {1, 2, "", "111", "B", zl("200")},
                                        {1, 3, "X", "PL5260001246", "Nabywca sp.", zl("500")}};
  TNaglowekVat27 n = marzec2016();
  n.ustawKwote("RAZEM_TABC", zl("1700"));
  const auto w = wiersze(plikInformacjiVat27(n, c, {}, std::nullopt, {"Firma", "123"}));
  const auto od = std::find(w.begin(), w.end(), "<tns:PozycjeSzczegolowe>");
  ASSERT_NE(od, w.end());
  EXPECT_EQ(std::vector<std::string>(od + 1, od + 13),
            (std::vector<std::string>{
                "<tns:Grupa_C typ=\"G\">", "<tns:P_C1>1</tns:P_C1>", "<tns:P_C2>Nabywca</tns:P_C2>",
                "<tns:P_C3>5260001246</tns:P_C3>", "<tns:P_C4>1500</tns:P_C4>", "</tns:Grupa_C>",
                "<tns:Grupa_C typ=\"G\">", "<tns:P_C2>B</tns:P_C2>", "<tns:P_C3>111</tns:P_C3>",
                "<tns:P_C4>200</tns:P_C4>", "</tns:Grupa_C>", "<tns:P_11>1700</tns:P_11>"}));
}

TEST(PlikVat27, KwartalnaKorektaOsobyFizycznej) {
  TNaglowekVat27 n = naglowek("20162");
  n.ustawTekst("VAT_NR_NIP", "5260001246");
  n.ustawTekst("CEL_ZLOZEN", "3");
  n.ustawTekst("PODATNIK", "2");
  n.ustawKwote("RAZEM_TABD", zl("10"));
  const auto w = wiersze(
      plikInformacjiVat27(n, {}, {{1, 1, "X", "1", "Usługobiorca", zl("10")}},
                          PodatnikXml{"Jan", "Kowalski", core::Date::fromYmd(1970, 1, 2)}, {}));
  EXPECT_NE(w[1].find("xmlns:tns=\"http://crd.gov.pl/wzor/2015/09/04/2566/\">"), std::string::npos);
  EXPECT_EQ(w[3],
            "<tns:KodFormularza kodSystemowy=\"VAT27K (1)\" kodPodatku=\"VAT\" "
            "rodzajZobowiazania=\"Z\" wersjaSchemy=\"1-1E\">VAT-27</tns:KodFormularza>");
  EXPECT_EQ(w[5], "<tns:CelZlozenia poz=\"P_8\">2</tns:CelZlozenia>");
  EXPECT_EQ(w[7], "<tns:Kwartal>2</tns:Kwartal>");
  EXPECT_EQ(
      std::vector<std::string>(w.begin() + 11, w.begin() + 30),
      (std::vector<std::string>{
          "<tns:OsobaFizyczna>", "<tns:NIP>5260001246</tns:NIP>",
          "<tns:ImiePierwsze>Jan</tns:ImiePierwsze>", "<tns:Nazwisko>Kowalski</tns:Nazwisko>",
          "<tns:DataUrodzenia>1970-01-02</tns:DataUrodzenia>", "</tns:OsobaFizyczna>",
          "</tns:Podmiot1>", "<tns:PozycjeSzczegolowe>", "<tns:P_11>0</tns:P_11>",
          "<tns:Grupa_D typ=\"G\">", "<tns:P_D1>1</tns:P_D1>", "<tns:P_D2>Usługobiorca</tns:P_D2>",
          "<tns:P_D3>1</tns:P_D3>", "<tns:P_D4>10</tns:P_D4>", "</tns:Grupa_D>",
          "<tns:P_12>10</tns:P_12>", "</tns:PozycjeSzczegolowe>",
          "<tns:Pouczenie>Za podanie nieprawdy lub zatajenie prawdy grozi odpowiedzialność "
          "przewidziana w Kodeksie karnym skarbowym.</tns:Pouczenie>",
          "</tns:Deklaracja>"}));
}

// A company whose files go to a temporary program folder.
struct FirmaXml27 : vat_xml_test::FirmaPlikowXml {
  FirmaXml27() : FirmaPlikowXml("plik-vat27-podatnik", "") {}
};

TEST(PlikVat27, NazwaFolderIZapis) {
  FirmaXml27 f;
  const std::string& folder = f.folder;
  db::Table& podatnik = f.podatnik;
  db::Table& dawca = f.dawca;
  TNaglowekVat27 n = marzec2016();
  EXPECT_EQ(nazwaPlikuVat27(n), "DeklaracjaVAT27_2016-03_5260001246_FIRMAAESSYN.XML");
  EXPECT_EQ(podfolderBiuraVat27(n), "VAT27_2016_03");
  WynikPlikuXml w = zapiszPlikVat27(n, {}, {}, podatnik, dawca);
  ASSERT_TRUE(w.zapisano) << w.komunikat;
  EXPECT_EQ(w.komunikat, "DEKLARACJA VAT-27 została zapisana w folderze :\n  " + folder +
                             "PlikiXML/\npod nazwą :\n  " + nazwaPlikuVat27(n));
  // The payer record of this firm is empty: the full name is the header's, REGON is left out.
  const std::string t = core::readFile(w.sciezka);
  EXPECT_NE(
      t.find("<tns:PelnaNazwa>Firma Ąęś &amp; Syn</tns:PelnaNazwa>\r\n</tns:OsobaNiefizyczna>"),
      std::string::npos)
      << t;
  int kod = 0;
  fixtures::runCommand("command -v xmllint", kod);
  if (kod == 0) {
    fixtures::runCommand("xmllint --noout '" + w.sciezka + "' 2>&1", kod);
    EXPECT_EQ(kod, 0);
  }
  n.ustawTekst("KOD_URZAD", "147");
  w = zapiszPlikVat27(n, {}, {}, podatnik, dawca);
  EXPECT_FALSE(w.zapisano);
  // The refusal says where the code is chosen and where it comes from.
  EXPECT_EQ(w.komunikat,
            "Kod urzędu skarbowego nie został wprowadzony.  Wprowadź ...\nWybierz urząd na "
            "pierwszej stronie deklaracji przyciskiem listy urzędów skarbowych (obok kodu "
            "urzędu); kod to \"Kod urzędu skarbowego dla potrzeb transmisji .XML "
            "(e-deklaracja)\" tego urzędu w  Tabela → \"Tabela urzędów skarbowych\".");
}

// A natural person's statement is refused as the VAT-7 file is when the owner row lacks first
// name, surname or birth date; the owner is found by the NIP's digits.
TEST(PlikVat27, OsobaFizycznaJakWDeklaracjiVat7) {
  const std::string powod =
      "Błąd przygotowania \"Deklaracji VAT-27\"\nDeklaracja podatnika będącego osobą fizyczną "
      "(NIP 526-000-12-46) nie ma ";
  const std::string gdzie =
      " podatnika.\nWprowadź je w  Tabela → \"Informacje  o właścicielach firmy\" (właściciel o "
      "tym samym NIP co w deklaracji), a potem przygotuj plik ponownie.";
  FirmaXml27 f;
  TNaglowekVat27 n = marzec2016();
  n.ustawTekst("PODATNIK", "2");
  WynikPlikuXml w = zapiszPlikVat27(n, {}, {}, f.podatnik, f.dawca);
  EXPECT_FALSE(w.zapisano);
  EXPECT_EQ(w.komunikat, powod + "imienia, nazwiska ani daty urodzenia" + gdzie);
  EXPECT_FALSE(core::fileExists(f.folder + "PlikiXML/" + nazwaPlikuVat27(n)));
  f.wlasciciel("5260001246", {});
  w = zapiszPlikVat27(n, {}, {}, f.podatnik, f.dawca);
  EXPECT_EQ(w.komunikat, powod + "daty urodzenia" + gdzie);
  FirmaXml27 g;
  g.wlasciciel("526 000 12 46", core::Date::fromYmd(1970, 1, 2));
  w = zapiszPlikVat27(n, {}, {}, g.podatnik, g.dawca);
  ASSERT_TRUE(w.zapisano) << w.komunikat;
  EXPECT_NE(core::readFile(w.sciezka).find("<tns:ImiePierwsze>Jan</tns:ImiePierwsze>"),
            std::string::npos);
}

// VAT-27 (1) serves the statements up to December 2016 and the fourth quarter of 2016; from
// January 2017 the next variant applies.
TEST(PlikVat27, OkresyWariantu) {
  const std::pair<const char*, bool> przypadki[] = {
      {"201501", true}, {"201612", true}, {"20164", true}, {"201701", false}, {"20171", false}};
  for (const auto& [okres, zapisany] : przypadki) {
    SCOPED_TRACE(okres);
    FirmaXml27 f;
    TNaglowekVat27 n = naglowek(okres);
    n.ustawTekst("VAT_NR_NIP", "526-000-12-46");
    n.ustawTekst("KOD_URZAD", "1471");
    n.ustawTekst("PODATNIK", "1");
    n.ustawTekst("PELNANAZWA", "Firma");
    const WynikPlikuXml w = zapiszPlikVat27(n, {}, {}, f.podatnik, f.dawca);
    EXPECT_EQ(w.zapisano, zapisany) << w.komunikat;
    if (!zapisany) {
      EXPECT_EQ(w.komunikat,
                "Plik XML informacji VAT-27 (1) / VAT-27K (1) służy okresom do grudnia 2016 roku "
                "(VAT-27K: do IV kwartału 2016 roku).\nInformacji (ani jej korekty) za późniejszy "
                "okres nie można przygotować w postaci pliku XML.");
    }
  }
}

}  // namespace

}  // namespace informacja_vat27_test
