// The VAT-UE period summary from fixture month tables (the carried month, quarters, blank VAT
// periods, goods and services of one document, counterparties without a card) and its copy
// into the positions of a statement.
#include "vat_declarations/zestawienie_vatue.h"
#include <gtest/gtest.h>
#include "data/pomocnicze.h"
#include "data/tworzenie_ksiegowosc.h"
#include "fixtures/okres.h"
#include "fixtures/temp_folder.h"
#include "vat_declarations/pobranie_vat7.h"
#include "vat_declarations/wiersze_tabel.h"

namespace zestawienie_vatue_test {

namespace {

using core::Currency;
using vat_wiersze_test::Wiersz;
using vat_wiersze_test::wypelnij;

Currency zl(const char* tekst) {
  return Currency::parse(tekst);
}

// A document of kind `sz` for card `nr` with its net amount and its services part.
Wiersz dok(const char* sz, const char* tn, const char* nr, const char* netto, const char* nbr = "0",
           const char* faktura = "F/1") {
  return {{"Rejestr_SZ", sz},    {"Rejestr_TN", tn},
          {"NrKontrah", nr},     {"Kontrahent", "Firma " + std::string(nr)},
          {"Adres", "Berlin"},   {"Nr_Faktury", faktura},
          {"Kwota_NETT", netto}, {"Kwota_NBR", nbr}};
}

struct Firma {
  fixtures::TempFolder katalog{"zestawienie-vatue"};
  std::string folder = katalog.path() + "/";
  KartyKontrahentowUE karty{
      {1, {"DE", "811111111"}}, {2, {"FR", "22222222222"}}, {3, {"AT", "U3333333"}}};
  TabelaMiesiecy miesiace{folder};

  void miesiac(int m, const std::string& rok, const std::vector<Wiersz>& wiersze) {
    db::Table t;
    t.setFolder(folder);
    utworzBazeMiesiaca(t, nazwaMiesiaca(1, m, rok));
    wypelnij(t, wiersze);
  }
  ZebraneZestawienieVatUE miesiac(int m) {
    return zbierzZestawienieVatUE(miesiace, core::Period::month(2015, m), karty);
  }
  ZebraneZestawienieVatUE kwartal(int q) {
    return zbierzZestawienieVatUE(miesiace, core::Period::quarter(2015, q), karty);
  }
};

const TZestawienieVatUE* wiersz(const ZebraneZestawienieVatUE& z, long long nr, const char* sz) {
  for (const TZestawienieVatUE& w : z.wiersze)
    if (w.nrKontrah == nr && w.rejestrSZ == sz) return &w;
  return nullptr;
}

TEST(ZestawienieVatUE, StyczenBierzeGrudzienPoprzedniegoRokuIPustyOkres) {
  Firma f;
  f.miesiac(12, "2014", {dok("D", "N", "1", "100"), dok("D", "A", "1", "9000")});
  f.miesiac(1, "2015",
            {dok("D", "A", "1", "1000"), dok("D", "", "1", "10"), dok("D", "N", "1", "50000"),
             dok("S", "A", "1", "7")});
  const auto z = f.miesiac(1);
  EXPECT_TRUE(z.komunikaty.empty());
  ASSERT_EQ(z.wiersze.size(), 1u);
  EXPECT_EQ(z.wiersze[0].kwotaNett, zl("1110"));
  EXPECT_EQ(z.wiersze[0].nrMiesiac, "01");
  EXPECT_EQ(z.wiersze[0].nrKwartal, "");
  EXPECT_EQ(z.wiersze[0].kodKraju, "DE");
  EXPECT_EQ(z.wiersze[0].nrNip, "811111111");
  EXPECT_EQ(z.wiersze[0].bazaIndex(), "DDE");
}

// A company whose books start in January has no December of the year before: its first
// statement carries nothing from it and says no word of it. A missing month of the period itself
// is named.
TEST(ZestawienieVatUE, BezGrudniaPoprzedniegoRokuBezKomunikatu) {
  Firma f;
  f.miesiac(1, "2015", {dok("N", "A", "2", "300")});
  const auto z = f.miesiac(1);
  EXPECT_TRUE(z.komunikaty.empty());
  ASSERT_EQ(z.wiersze.size(), 1u);
  EXPECT_EQ(z.wiersze[0].kwotaNett, zl("300"));
  const auto luty = f.miesiac(2);
  ASSERT_EQ(luty.komunikaty.size(), 1u);
  EXPECT_EQ(luty.komunikaty[0],
            "Błąd w dostępie do bazy z miesiąca 2.  Baza została pominięta w analizie "
            "dokumentów.");
}

TEST(ZestawienieVatUE, KwartalBierzeWszystkoZDwochPierwszychMiesiecy) {
  Firma f;
  f.miesiac(3, "2015", {dok("D", "N", "1", "1"), dok("D", "A", "1", "1000000")});
  f.miesiac(4, "2015", {dok("D", "N", "1", "10"), dok("D", "A", "1", "20")});
  f.miesiac(5, "2015", {dok("D", "N", "1", "100"), dok("N", "", "2", "5")});
  f.miesiac(6, "2015",
            {dok("D", "A", "1", "1000"), dok("D", "", "1", "2000"), dok("D", "N", "1", "500000")});
  std::vector<int> czytane;
  const auto z = zbierzZestawienieVatUE(f.miesiace, core::Period::quarter(2015, 2), f.karty,
                                        [&](int m) { czytane.push_back(m); });
  EXPECT_TRUE(z.komunikaty.empty());
  EXPECT_EQ(czytane, (std::vector<int>{4, 5, 6}));
  ASSERT_EQ(z.wiersze.size(), 2u);
  EXPECT_EQ(wiersz(z, 1, "D")->kwotaNett, zl("3131"));
  EXPECT_EQ(wiersz(z, 1, "D")->nrKwartal, "2");
  EXPECT_EQ(wiersz(z, 1, "D")->nrMiesiac, "");
  EXPECT_EQ(wiersz(z, 2, "N")->kwotaNett, zl("5"));
}

TEST(ZestawienieVatUE, LaczyPoKontrahencieIRodzaju) {
  Firma f;
  f.miesiac(2, "2015", {});
  f.miesiac(3, "2015",
            {dok("D", "A", "1", "1000", "300"),         // goods 700, services 300
             dok("D", "A", "1", "200,40", "0", "F/2"),  // same card and kind: summed
             dok("N", "A", "1", "50"),                  // same card, another kind: own row
             dok("D", "A", "2", "300", "300"),          // services only
             dok("N", "A", "3", "0"),                   // an acquisition without amount
             dok("D", "A", "3", "-1500,90"), dok("D", "A", "3", "1000,40"),
             dok("D", "A", "9", "77", "0", "F/9")});
  const auto z = f.miesiac(3);
  ASSERT_EQ(z.komunikaty.size(), 1u);
  EXPECT_EQ(z.komunikaty[0],
            "W bazie nie ma kontrahenta  \"Firma 9\"  o numerze \"9\".\nDokument numer  :F/9");
  ASSERT_EQ(z.wiersze.size(), 5u);
  EXPECT_EQ(wiersz(z, 1, "D")->kwotaNett, zl("900,40"));
  EXPECT_EQ(wiersz(z, 1, "D")->kwotaNbr, zl("300"));
  EXPECT_EQ(wiersz(z, 1, "N")->kwotaNett, zl("50"));
  EXPECT_EQ(wiersz(z, 2, "D")->kwotaNett, zl("0"));
  EXPECT_EQ(wiersz(z, 2, "D")->kwotaNbr, zl("300"));
  EXPECT_EQ(wiersz(z, 3, "D")->kwotaNett, zl("-500,50"));
  EXPECT_EQ(wiersz(z, 1, "D")->kontrahent, "Firma 1");
}

// Art. 100 ust. 1 and 8: the statement gives each buyer and supplier once, by the VAT number
// he is identified by, whatever card the documents name. Worked for March 2015: card 1 and
// card 4 of one German buyer ("811111111" and "DE 811-111-111"): one position of 1 000 + 250 =
// 1 250; card 5 of a French buyer with the number of card 2 but another kind of document keeps
// its own position by kind; card 6 has no number: its 0 % supply is no intra-EU supply (art. 42
// ust. 1 pkt 1), named and left out.
TEST(ZestawienieVatUE, LaczyPoNumerzeVatNabywcy) {
  Firma f;
  f.karty.insert({4, {"DE", "DE 811-111-111"}});
  f.karty.insert({5, {"FR", "22222222222"}});
  f.karty.insert({6, {"IT", "  "}});
  f.miesiac(2, "2015", {});
  f.miesiac(3, "2015",
            {dok("D", "A", "1", "1000"), dok("D", "A", "4", "250", "0", "F/4"),
             dok("N", "A", "5", "80"), dok("D", "A", "6", "600", "0", "F/6")});
  const auto z = f.miesiac(3);
  ASSERT_EQ(z.wiersze.size(), 2u);
  ASSERT_NE(wiersz(z, 1, "D"), nullptr);
  EXPECT_EQ(wiersz(z, 1, "D")->kwotaNett, zl("1250"));
  EXPECT_EQ(wiersz(z, 1, "D")->nrNip, "811111111");
  ASSERT_NE(wiersz(z, 5, "N"), nullptr);
  EXPECT_EQ(wiersz(z, 5, "N")->kwotaNett, zl("80"));
  ASSERT_EQ(z.komunikaty.size(), 1u);
  EXPECT_EQ(z.komunikaty[0],
            "Kontrahent  \"Firma 6\"  (karta nr 6) nie ma numeru identyfikacyjnego VAT.\n"
            "Dokument numer  :F/6  nie został ujęty w zestawieniu.  Wpisz numer VAT kontrahenta "
            "na jego karcie; dostawa bez numeru nabywcy nie jest dostawą wewnątrzwspólnotową ze "
            "stawką 0 % (art. 42 ust. 1 pkt 1 ustawy).");
}

TEST(ZestawienieVatUE, KartyKontrahentowZTabeli) {
  fixtures::TempFolder katalog{"karty-vatue"};
  db::Table t;
  t.setFolder(katalog.path());
  utworzKontrahentow(t);
  wypelnij(t, {{{"NrKontrah", "7"}, {"KodKraju", "CZ"}, {"NrNip", "12345678"}},
               {{"NrKontrah", "8"}, {"KodKraju", "SK"}, {"NrNip", "2020"}}});
  t.setFilter("NRKONTRAH=8");
  t.setFiltered(true);
  const KartyKontrahentowUE k = wczytajKartyKontrahentowUE(t);
  ASSERT_EQ(k.size(), 2u);
  EXPECT_EQ(k.at(7).kodKraju, "CZ");
  EXPECT_EQ(k.at(8).nrNip, "2020");
  EXPECT_FALSE(t.active());
}

TEST(ZestawienieVatUE, TabelaRoboczaWKolejnosciIndeksu) {
  fixtures::TempFolder katalog{"vat-ue-dbf"};
  db::Table t("bBazaPomoc");
  utworzZestawienieVatUE(t, katalog.path());
  EXPECT_EQ(t.tableName(), "VAT_UE.DBF");
  t.setIndexName("IndexVatUE");
  t.open();
  std::vector<TZestawienieVatUE> w(4);
  w[0] = {"N", "AT", "1", 1, zl("1"), {}, "", "03", "a", ""};
  w[1] = {"D", "FR", "2", 2, zl("2"), zl("0,5"), "", "03", "b", ""};
  w[2] = {"D", "DE", "3", 3, zl("3"), {}, "", "03", "c", ""};
  w[3] = {"D", "DE", "4", 4, zl("4"), {}, "", "03", "d", ""};
  zapiszZestawienieVatUE(t, w);
  zapiszZestawienieVatUE(t, w);  // the second filling replaces the first
  const auto r = wczytajZestawienieVatUE(t);
  t.close();
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[0].nrKontrah, 3);
  EXPECT_EQ(r[1].nrKontrah, 4);
  EXPECT_EQ(r[2].nrKontrah, 2);
  EXPECT_EQ(r[2].kwotaNbr, zl("0,5"));
  EXPECT_EQ(r[3].nrKontrah, 1);
}

TZestawienieVatUE wz(const char* sz, const char* kraj, const char* nip, const char* nett,
                     const char* nbr = "0", const char* mc = "03", const char* kw = "") {
  TZestawienieVatUE w;
  w.rejestrSZ = sz;
  w.kodKraju = kraj;
  w.nrNip = nip;
  w.kwotaNett = zl(nett);
  w.kwotaNbr = zl(nbr);
  w.nrMiesiac = mc;
  w.nrKwartal = kw;
  return w;
}

TInformacjaVatUE statement(const char* rok, const char* mc, const char* kw) {
  TInformacjaVatUE d;
  d.ustawTekst("D_ROK", rok);
  d.ustawTekst("D_MIESIAC", mc);
  d.ustawTekst("D_KWARTAL", kw);
  d.ustawTekst("DeklaVat7K", std::string(kw) == " " ? "M" : "K");
  return d;
}

TEST(KopiowanieZestawieniaVatUE, PozycjeZRodzajowIKwot) {
  TInformacjaVatUE d = statement("2015", "03", " ");
  d.ustawTekst("D05_Kraj", "IT");  // an earlier copy's position
  d.ustawTekst("D05_NrNip", "999");
  d.ustawKwote("D05_Kwota", zl("5"));
  d.ustawTekst("N01_Trans", "X");
  const auto w = kopiujZestawienieVatUE(
      d,
      {wz("N", "AT", "U1", "0"), wz("D", "FR", "F2", "1234,5", "100,49"),
       wz("D", "DE", "D1", "0", "300"), wz("D", "DE", "D3", "-500,5"),
       wz("D", "ES", "E1", "100", "0", "04"), wz("D", "BE", "B1", "7", "0", "", "1")},
      2015);
  EXPECT_TRUE(w.skopiowano);
  EXPECT_EQ(w.komunikat, "");
  // Supplies by country code: DE (no goods: no supply position), DE, FR.
  EXPECT_EQ(d.tekst("D01_NrNip"), "D3");
  EXPECT_EQ(d.kwota("D01_Kwota"), zl("-501"));
  EXPECT_EQ(d.tekst("D02_Kraj"), "FR");
  EXPECT_EQ(d.kwota("D02_Kwota"), zl("1235"));
  EXPECT_FALSE(d.maWartosc("D03_Kraj"));
  EXPECT_FALSE(d.maWartosc("D05_Kraj"));
  EXPECT_FALSE(d.maWartosc("D05_Kwota"));
  // An acquisition without amount still takes its position.
  EXPECT_EQ(d.tekst("N01_Kraj"), "AT");
  EXPECT_EQ(d.kwota("N01_Kwota"), zl("0"));
  EXPECT_TRUE(d.maWartosc("N01_Kwota"));
  EXPECT_FALSE(d.maWartosc("N01_Trans"));
  // Services of the supplies, in the same order.
  EXPECT_EQ(d.tekst("U01_NrNip"), "D1");
  EXPECT_EQ(d.kwota("U01_Kwota"), zl("300"));
  EXPECT_EQ(d.tekst("U02_NrNip"), "F2");
  EXPECT_EQ(d.kwota("U02_Kwota"), zl("100"));
  EXPECT_FALSE(d.maWartosc("U03_Kraj"));
}

TEST(KopiowanieZestawieniaVatUE, KwartalnaBierzeWierszeKwartalu) {
  TInformacjaVatUE d = statement("2015", "  ", "2");
  const auto w = kopiujZestawienieVatUE(
      d, {wz("D", "DE", "1", "10", "0", "", "2"), wz("D", "DE", "2", "20", "0", "02", "")}, 2015);
  EXPECT_TRUE(w.skopiowano);
  EXPECT_EQ(d.tekst("D01_NrNip"), "1");
  EXPECT_FALSE(d.maWartosc("D02_Kraj"));
}

TEST(KopiowanieZestawieniaVatUE, OdmowyIOstrzezenia) {
  struct Przypadek {
    const char* nazwa;
    std::vector<TZestawienieVatUE> wiersze;
    int rok;
    bool skopiowano;
    std::string poczatek;
  };
  std::vector<TZestawienieVatUE> duzo;
  for (int i = 0; i < 73; ++i) duzo.push_back(wz("D", "DE", "1", "1", "1"));
  for (int i = 0; i < 72; ++i) duzo.push_back(wz("N", "DE", "1", "1"));
  const Przypadek przypadki[] = {
      {"pusta tabela", {}, 2015, false, kBrakDanychVatUE},
      {"inny okres", {wz("D", "DE", "1", "1", "0", "04")}, 2015, false, kBrakDanychVatUE},
      {"inny rok",
       {wz("D", "DE", "1", "1")},
       2014,
       false,
       "Zestawienie dostaw i nabyć przygotowano za rok 2014, a informacja VAT-UE dotyczy roku "
       "2015!"},
      {"za dużo", duzo, 2015, true,
       "Zestawienie nie zmieściło się w informacji VAT-UE!  Pominięto pozycji:  dostaw towarów "
       "2,  nabyć towarów 1,  usług 7."},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    TInformacjaVatUE d = statement("2015", "03", " ");
    d.ustawTekst("D01_Kraj", "IT");
    const auto w = kopiujZestawienieVatUE(d, p.wiersze, p.rok);
    EXPECT_EQ(w.skopiowano, p.skopiowano);
    EXPECT_EQ(w.komunikat.substr(0, p.poczatek.size()), p.poczatek);
    if (!p.skopiowano) {
      EXPECT_EQ(d.tekst("D01_Kraj"), "IT");
    }
  }
  TInformacjaVatUE d = statement("2015", "03", " ");
  kopiujZestawienieVatUE(d, duzo, 2015);
  EXPECT_TRUE(pozycjaWypelnionaVatUE(d, 'D', 71));
  EXPECT_TRUE(pozycjaWypelnionaVatUE(d, 'N', 71));
  EXPECT_TRUE(pozycjaWypelnionaVatUE(d, 'U', 66));
}

// A quarterly cash-method trader in the EU, March 2015, as a month and as the first quarter.
// The statement takes what the VAT-7 takes in its rows of intra-EU trade, paid or not (the
// cash method leaves the intra-EU supply and acquisition out, art. 21 ust. 6), by the period of
// the tax obligation (art. 100 ust. 8 with art. 20 ust. 1 and 5):
//   part C, the supply to card 1: 5 000 less its correction 500 = 4 500 = P_21;
//   part E, the service to card 1 (art. 28b): 1 200 = P_12 (and in P_11);
//   part D, the acquisition from card 2: 2 000 = P_23 (P_24 460).
// A domestic sale to a buyer with an EU card, a sale waiting under the cash method, a service
// bought from the EU and a supply taxed at the buyer are none of the statement's.
TEST(ZestawienieVatUE, RejestryJakWDeklaracjiVat7) {
  Firma f;
  f.miesiac(1, "2015", {});
  f.miesiac(2, "2015", {});
  auto kwoty = [](Wiersz w, Wiersz k) {
    w.insert(w.end(), k.begin(), k.end());
    return w;
  };
  f.miesiac(3, "2015",
            {kwoty(dok("D", "A", "1", "5000"), {{"Kwota_N0K", "5000"}, {"StatusDoku", "A"}}),
             kwoty(dok("D", "A", "1", "-500", "0", "K/1"), {{"Kwota_N0K", "-500"}}),
             kwoty(dok("D", "A", "1", "1200", "1200", "F/2"), {{"Kwota_NBR", "1200"}}),
             kwoty(dok("N", "A", "2", "2000"),
                   {{"Kwota_N22", "2000"}, {"Kwota_V22", "460"}, {"StatusDoku", "A"}}),
             kwoty(dok("S", "A", "3", "100"), {{"Kwota_N22", "100"}, {"Kwota_V22", "23"}}),
             kwoty(dok("X", "A", "1", "300"), {{"Kwota_N22", "300"}, {"Kwota_V22", "69"}}),
             kwoty(dok("U", "A", "1", "400"), {{"Kwota_N22", "400"}, {"Kwota_V22", "92"}}),
             kwoty(dok("A", "A", "3", "700"), {{"Kwota_NBR", "700"}})});
  const std::pair<const char*, bool> okresy[] = {{"201503", false}, {"20151", true}};
  for (const auto& [okres, kwartalna] : okresy) {
    const auto z = kwartalna ? f.kwartal(1) : f.miesiac(3);
    EXPECT_TRUE(z.komunikaty.empty()) << okres;
    ASSERT_EQ(z.wiersze.size(), 2u) << okres;
    ASSERT_NE(wiersz(z, 1, "D"), nullptr) << okres;
    EXPECT_EQ(wiersz(z, 1, "D")->kwotaNett, zl("4500")) << okres;
    EXPECT_EQ(wiersz(z, 1, "D")->kwotaNbr, zl("1200")) << okres;
    ASSERT_NE(wiersz(z, 2, "N"), nullptr) << okres;
    EXPECT_EQ(wiersz(z, 2, "N")->kwotaNett, zl("2000")) << okres;

    TDeklaracjaVat7 d = nowaDeklaracjaVat7(fixtures::okres(okres), nullptr, core::Date{}, "L");
    pobierzKwotyVat7(d, TabeleFolderuVat7(f.folder, f.folder + "KVAT2015.dBF").tabele(), true);
    EXPECT_EQ(d.kwota("MC1_Netto"), zl("4500")) << okres;
    EXPECT_EQ(d.kwota("MC7_Netto"), zl("1200")) << okres;
    EXPECT_EQ(d.kwota("DC7_Netto"), zl("1200")) << okres;
    EXPECT_EQ(d.kwota("MC2_Netto"), zl("2000")) << okres;
    EXPECT_EQ(d.kwota("MC2_Vat"), zl("460")) << okres;
  }
}

}  // namespace

}  // namespace zestawienie_vatue_test
