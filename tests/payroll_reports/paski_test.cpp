// The payslips with the RMUA part: the dispatcher's payslip commands (question, choice, rows,
// variant, form, pictures) and the two printouts in the page model (slips per page, the cells
// of each variant, the texts of amounts, hours, days, net pay and the annual settlement, the
// address block and its place on the sheet).
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "app/xD_sData.h"
#include "firma_raportow_plac.h"
#include "payroll/lL_wDoda.h"
#include "payroll_reports/lL_dPase.h"
#include "payroll_reports/lL_dPask.h"
#include "payroll_reports/lSqlMenu.h"
#include "personnel/lP_sPrac.h"
#include "personnel/lZ_sKody.h"
#include "platform/reports/report.h"

namespace paski_test {

using namespace raporty_plac;
using T = std::vector<std::string>;
namespace fs = std::filesystem;

namespace {

// The contract bills of the year: two of March of different kinds, one of February.
void rachunki(FirmaRaportow& f) {
  std::vector<Pola> wiersze = {
      {{"LpTypListy", "UZ"}, {"LpMiesiac", "03"}, {"NrPracowni", "3"}, {"Nazwisko", "Zieliński"}},
      {{"LpTypListy", "UD"}, {"LpMiesiac", "03"}, {"NrPracowni", "1"}, {"Nazwisko", "Kowalski"}},
      {{"LpTypListy", "UZ"}, {"LpMiesiac", "02"}, {"NrPracowni", "2"}, {"Nazwisko", "Nowak"}},
  };
  for (Pola& w : wiersze)
    w.insert(w.begin(), {{"LpRok", "2024"}, {"PierwszeIm", "Jan"}, {"KwotaBruto", "500"}});
  f.umowy("UMMC2024.dBF", wiersze);
}

void wybory(FirmaRaportow& f) {
  // The range takes in February's payout too: the February list still stays out.
  f.wybory(core::Date::fromYmd(2024, 2, 1), core::Date::fromYmd(2024, 3, 11));
  f.driver.onForm<TWybor_Dodatkowej_ListyPlac>([](TWybor_Dodatkowej_ListyPlac& p) { p.confirm(); });
}

}  // namespace

TEST(PaskiPolecenia, KazdyKodWierszeWariantFormularz) {
  struct Przypadek {
    int kod;
    int wariant;
    T osoby;  // the person text of each slip
  } przypadki[] = {
      {51, 51, {"Kowalski  Jan", "Nowak  Jan", "Zieliński  Jan"}},
      {52, 51, {"Kowalski  Jan", "Nowak  Jan"}},
      {53, 51, {"Nowak  Jan"}},
      {59, 51, {"Kowalski  Jan"}},
      {54, 54, {"Kowalski  Jan", "Nowak  Jan", "Nowak  Jan"}},
      {55, 54, {"Kowalski  Jan", "Nowak  Jan"}},
      {56, 54, {"Zieliński  Jan"}},
      {57, 54, {"Zieliński  Jan"}},
      {58, 58, {"Zieliński  Jan", "Kowalski  Jan"}},
  };
  FirmaRaportow f;
  rachunki(f);
  wybory(f);
  for (int adres : {0, 100}) {
    for (const Przypadek& c : przypadki) {
      if (adres && c.kod == 59) continue;
      SCOPED_TRACE(c.kod + adres);
      f.podglady.clear();
      f.driver.clearRecords();
      f.driver.onMessage("Czy ", ui::mrYes, 1);
      wykonajPolecenieSqlMenu(c.kod + adres);
      ASSERT_EQ(f.podglady.size(), 1u);
      const Podglad& p = f.podglady[0];
      EXPECT_EQ(f.driver.messageTexts().at(0),
                "Czy wydrukować \"Paski pracownicze\" za miesiąc  MARZEC 2024  ?");
      EXPECT_EQ(p.tytul, "MARZEC 2024");
      EXPECT_EQ(p.wariant, c.wariant);
      EXPECT_EQ(p.zadanie, "Paski");
      EXPECT_EQ(teksty(p.strony, "QRLabel154"), c.osoby);
      EXPECT_EQ(teksty(p.strony, "QRLabel153"), c.osoby);
      // Four to a page, or one a page with the address.
      const int strony = adres ? static_cast<int>(c.osoby.size()) : 1;
      EXPECT_EQ(p.strony.pageCount(), strony);
      EXPECT_EQ(teksty(p.strony, "QRLabelAdres1").size(), adres ? c.osoby.size() : 0u);
      EXPECT_FALSE(BazyLista->bQueryPomoc.active());
      EXPECT_FALSE(BazyLista->bDawca.active());
      EXPECT_FALSE(BazyKsiega->bKonfig.active());
      EXPECT_FALSE(BazyLista->bBiorca.active());
      EXPECT_FALSE(BazyLista->bBiorca.filtered());
    }
  }
  EXPECT_TRUE(f.driver.failures().empty());
}

// A cancelled list number prints every list of the kind; cancelled pickers print nothing and
// say nothing; a month without rows still opens the empty printout.
TEST(PaskiPolecenia, RezygnacjeIPustyMiesiac) {
  {
    FirmaRaportow f;
    f.driver.onForm<TWybor_Dodatkowej_ListyPlac>(ui::mrCancel);
    f.driver.onMessage("Czy ", ui::mrYes, 1);
    wykonajPolecenieSqlMenu(55);
    ASSERT_EQ(f.podglady.size(), 1u);
    EXPECT_EQ(teksty(f.podglady[0].strony, "QRLabel154"),
              T({"Kowalski  Jan", "Nowak  Jan", "Nowak  Jan"}));
    EXPECT_TRUE(f.driver.failures().empty());
  }
  for (int kod : {52, 53, 59, 152, 153, 202}) {
    SCOPED_TRACE(kod);
    FirmaRaportow f;
    f.driver.onForm<TKomorkaOrganizacyjna_Szukaj>(ui::mrCancel);
    f.driver.onForm<TSzukaj_Pracownikow>(ui::mrCancel);
    f.driver.onForm<TSzukaj_ZakresDaty>(ui::mrCancel);
    f.driver.onMessage("Czy ", ui::mrYes, 1);
    wykonajPolecenieSqlMenu(kod);
    EXPECT_TRUE(f.podglady.empty());
    EXPECT_EQ(f.driver.messageTexts().size(), 1u);
    EXPECT_FALSE(BazyLista->bQueryPomoc.active());
    EXPECT_FALSE(BazyLista->bBiorca.active());
    EXPECT_EQ(BazyLista->bBiorca.filter(), "");
    EXPECT_TRUE(f.driver.failures().empty());
  }
  FirmaRaportow f;
  MKsiega().okresRoboczy = core::Period::month(MKsiega().okresRoboczy.year(), 7);
  f.driver.onMessage("Czy ", ui::mrYes, 1);
  wykonajPolecenieSqlMenu(51);
  ASSERT_EQ(f.podglady.size(), 1u);
  EXPECT_EQ(f.podglady[0].strony.pageCount(), 0);
  for (int kod : {159, 203, 209}) wykonajPolecenieSqlMenu(kod);
  EXPECT_EQ(f.podglady.size(), 1u);
  EXPECT_TRUE(f.driver.failures().empty());
}

// Payer settings without NIP, REGON or short name: the question names what the slips lack
// and where it is filled; No prints nothing.
TEST(PaskiPolecenia, BrakDanychPlatnikaPrzedWydrukiem) {
  FirmaRaportow f;
  f.firma.zmien("LPDAWCA.dBF", [](db::Table& t) {
    t.fieldByName("DawcaNIP").setAsString("");
    t.fieldByName("NazwaSkrot").setAsString("");
  });
  f.driver.onMessage("Czy wydrukować", ui::mrYes, 1);
  f.driver.onMessage("Na paskach", ui::mrNo, 1);
  wykonajPolecenieSqlMenu(51);
  EXPECT_TRUE(f.podglady.empty());
  ASSERT_EQ(f.driver.messageTexts().size(), 2u);
  EXPECT_EQ(f.driver.messageTexts()[1],
            "Na paskach nie będzie danych płatnika składek: brak  NIP, nazwy skróconej.\nWpisz je "
            "w  Pracodawca → \"Podstawowe informacje o firmie, płatniku składek\".\nCzy mimo to "
            "wydrukować paski ?");
  EXPECT_FALSE(BazyLista->bDawca.active());
  // The RMUA of the contract bills asks too; Yes prints.
  rachunki(f);
  f.driver.onMessage("Czy wydrukować", ui::mrYes, 1);
  f.driver.onMessage("Na paskach", ui::mrYes, 1);
  wykonajPolecenieSqlMenu(58);
  EXPECT_EQ(f.podglady.size(), 1u);
  EXPECT_TRUE(f.driver.failures().empty());
}

TEST(PaskiPolecenia, NazwyObrazow) {
  struct Przypadek {
    int kod;
    const char* klucz;
    const char* nazwa;
  } przypadki[] = {
      {201, "", "PLP_2_05-04-2024"},          {202, "A/1", "PLP_A1_2_05-04-2024"},
      {204, "", "PLD_2_05-04-2024"},          {205, "001", "PLD_001_2_05-04-2024"},
      {205, "", "PLD__2_05-04-2024"},         {206, "", "PLS_2_05-04-2024"},
      {207, "..\\0", "PLS_..0_2_05-04-2024"}, {208, "", "PUM_2_05-04-2024"},
  };
  for (const Przypadek& c : przypadki)
    EXPECT_EQ(nazwaObrazuPolecenia(*polecenieListy(c.kod), core::Period::month(2024, 3), c.klucz, 2,
                                   "05-04-2024"),
              c.nazwa)
        << c.kod;
  EXPECT_EQ(warunekPolecenia(*polecenieListy(58), core::Period::month(2024, 3)),
            "where (LpRok='2024') and (LpMiesiac='03')");
}

// The picture files of a cancelled list number carry an empty number; the message names the
// last page without its extension.
TEST(PaskiPolecenia, ObrazyStronIKomunikat) {
  FirmaRaportow f;
  const std::string folder = f.eksport();
  MKsiega().formatPlikuGraficznego = "2";
  f.driver.onForm<TWybor_Dodatkowej_ListyPlac>(ui::mrCancel);
  f.driver.onMessage("Czy ", ui::mrYes, 1);
  const std::string baza = folder + "PLD__1_" + core::Date::today().toString();
  f.driver.onMessage(
      "Paski pracownicze za \"MARZEC 2024\" zostały zapisane w pliku:\r\"" + baza + "\"", ui::mrOk,
      1);
  wykonajPolecenieSqlMenu(205);
  EXPECT_TRUE(fs::exists(fs::u8path(baza + ".jpg")));
  EXPECT_TRUE(f.podglady.empty());
  EXPECT_TRUE(f.driver.failures().empty());
}

// Without the preview the payslips go to the printer on one side, whatever the duplex setting.
TEST(PaskiPolecenia, WydrukBezDwustronnego) {
  FirmaRaportow f;
  MKsiega().podgladWydruku = false;
  MKsiega().wydrukDwustronny = true;
  std::vector<rep::PrintSettings> wydruki;
  urzadzeniaWydruku().print = [&](const rep::Document&, const rep::PrintSettings& s) {
    wydruki.push_back(s);
  };
  f.driver.onMessage("Czy ", ui::mrYes, 1);
  wykonajPolecenieSqlMenu(51);
  ASSERT_EQ(wydruki.size(), 1u);
  EXPECT_FALSE(wydruki[0].duplex);
  EXPECT_TRUE(f.driver.failures().empty());
}

namespace {

// The printouts run directly over a small table of rows, with the seeded payer settings.
struct PaskiWModelu {
  FirmaRaportow f;
  db::Table wiersze;

  explicit PaskiWModelu(const std::vector<Pola>& w) {
    f.lista("PASKI.dBF", w);
    wiersze.setFolder(f.firma.program);
    wiersze.setTableName("PASKI.dBF");
    wiersze.open();
    BazyLista->bDawca.open();
    MKsiega().parametrOkna = "MARZEC 2024";
  }
  ~PaskiWModelu() {
    BazyLista->bDawca.close();
    BazyLista->bBiorca.close();
  }
  void dawca(const std::vector<std::pair<std::string, std::string>>& pola) {
    db::Table& d = BazyLista->bDawca;
    d.first();
    d.edit();
    for (const auto& [p, v] : pola) d.fieldByName(p).setAsString(v);
    d.post();
  }
  rep::Document drukuj(int wariant, bool adres = false) {
    MKsiega().wartoscPrzekazana = core::Currency::fromUnits(wariant);
    if (adres) {
      if (!BazyLista->bBiorca.active()) BazyLista->bBiorca.open();
      TWydruk_PaskowPracowniczychAdres p(wiersze, BazyLista->bDawca, BazyLista->bBiorca);
      return p.QuickRep1.prepare();
    }
    TWydruk_PaskowPracowniczych p(wiersze, BazyLista->bDawca);
    return p.QuickRep1.prepare();
  }
};

std::string tekst(const rep::Document& d, const std::string& nazwa, std::size_t i = 0) {
  const T t = teksty(d, nazwa);
  return i < t.size() ? t[i] : "<brak>";
}

// The names of the grid's amount cells that carry a text on the first slip.
std::set<std::string> pelneKomorki(const rep::Document& d) {
  static const std::set<std::string> siatka = {
      "QRLabel30",  "QRLabel93",  "QRLabel105", "QRLabel31",  "QRLabel94",  "QRLabel106",
      "QRLabel32",  "QRLabel95",  "QRLabel107", "QRLabel33",  "QRLabel96",  "QRLabel108",
      "QRLabel98",  "QRLabel110", "QRLabel36",  "QRLabel100", "QRLabel112", "QRLabel68",
      "QRLabel72",  "QRLabel37",  "QRLabel99",  "QRLabel111", "QRLabel38",  "QRLabel101",
      "QRLabel113", "QRLabel39",  "QRLabel102", "QRLabel114", "QRLabel40",  "QRLabel103",
      "QRLabel92",  "QRLabel60",  "QRLabel35",  "QRLabel80",  "QRLabel62",  "QRLabel63"};
  std::set<std::string> v;
  for (const rep::PageItem& i : d.pages.at(0).items)
    if (siatka.count(i.name) && !i.text.empty()) v.insert(i.name);
  return v;
}

Pola wiersz(const char* nazwisko, Pola dalej = {}) {
  Pola p = {{"LpTypListy", "LP"}, {"Nazwisko", nazwisko}, {"PierwszeIm", "Jan"}};
  p.insert(p.end(), dalej.begin(), dalej.end());
  return p;
}

}  // namespace

TEST(PaskiWydruk, PiecWierszyDwieStronyZLiniaCiecia) {
  PaskiWModelu m({wiersz("A"), wiersz("B"), wiersz("C"), wiersz("D"), wiersz("E")});
  const rep::Document d = m.drukuj(51);
  ASSERT_EQ(d.pageCount(), 2);
  EXPECT_EQ(d.pages[0].itemsNamed("QRLabel154").size(), 4u);
  EXPECT_EQ(d.pages[1].itemsNamed("QRLabel154").size(), 1u);
  EXPECT_EQ(d.pages[0].itemsNamed("QRShapeCiecie").size(), 4u);
  EXPECT_EQ(d.pages[1].itemsNamed("QRShapeCiecie").size(), 1u);
  // Each slip's cutting line lies above the next slip's heading.
  const auto linie = d.pages[0].itemsNamed("QRShapeCiecie");
  const auto osoby = d.pages[0].itemsNamed("QRLabel154");
  EXPECT_LT(linie[0]->box.top, osoby[1]->box.top);
  EXPECT_NEAR(osoby[1]->box.top - osoby[0]->box.top, rep::mm(67.2), 0.01);
}

TEST(PaskiWydruk, TekstyKomorekWariantuPodstawowego) {
  PaskiWModelu m({
      wiersz("Kowalski", {{"BiorcPESEL", "80010112345"},
                          {"Lista001M4", "1234.5"},
                          {"Lista001M8", "168"},
                          {"Lista001M7", "25.5"},
                          {"Lista002M4", "50"},
                          {"Lista004M4", "0"},
                          {"Rozne007M4", "100"},
                          {"Lista006M8", "3"},
                          {"DniZasilek", "5"},
                          {"Rocny002M4", "150"},
                          {"Rocny001M4", "50"},
                          {"Ubezp001M4", "10"},
                          {"Ubezp002M4", "2.5"},
                          {"Wypla001M4", "0"}}),
      wiersz("Nowak", {{"Wypla001M4", "1000"}, {"Wypla002M4", "200"}, {"Potro001M4", "7"}}),
  });
  // The health contribution's switch off: its caption goes, its amount stays. Deduction 1 is
  // printed and added to the pay.
  m.dawca({{"Rozne007M3", "N"}, {"Potro001M3", "T"}, {"Potro001M6", "T"}});
  const rep::Document d = m.drukuj(51);
  struct Przypadek {
    const char* komorka;
    std::size_t slip;
    const char* tekst;
  } przypadki[] = {
      {"QRLabel154", 0, "Kowalski  Jan   Pesel 80010112345"},
      {"QRLabel154", 1, "Nowak  Jan"},
      {"QRLabel4", 0, "168,00 x 25,50 zł/godz."},
      {"QRLabel4", 1, "Płaca podstawowa +"},
      {"QRLabel30", 0, "1 234,50"},
      {"QRLabel93", 0, ""},   // switch "N": no amount
      {"QRLabel7", 0, ""},    // and no caption
      {"QRLabel31", 0, "."},  // switch "T", zero amount
      {"Lista004Opis", 0, "Premia procentowa +"},
      {"QRLabel37", 0, "100,00"},  // health contribution whatever its switch
      {"Rozne007Opis", 0, ""},
      {"QRLabel37Rmua", 0, "100,00"},
      {"QRLabel35", 0, "12,50"},
      {"QRLabel62", 0, "Urlop 3 dni"},
      {"QRLabel63", 0, "Chor./opieka/macierz./wych. 5 dni"},
      {"QRLabel62", 1, ""},
      {"QRLabel80", 0, "100,00"},
      {"QRLabel81", 0, "Rozliczenie PIT-40 +"},
      {"QRLabel80", 1, ""},
      {"QRLabel81", 1, ""},
      {"QRLabel92", 0, "0,00"},
      {"QRLabel92", 1, "1 000,00"},
      {"QRLabel28", 0, ""},
      {"QRLabel60", 0, ""},
      {"QRLabel28", 1, "Do wypłaty (ROR) ="},
      {"QRLabel60", 1, "200,00"},
      {"Wypla001Opis", 0, "Do wypłaty  ="},
      {"Potro001Opis", 0, "Potrącenie  +"},
      {"QRLabel39", 1, "7,00"},
      {"QRLabelOkres1", 0, "MARZEC 2024"},
      {"QRLabelOkres2", 1, "MARZEC 2024"},
  };
  for (const Przypadek& c : przypadki)
    EXPECT_EQ(tekst(d, c.komorka, c.slip), c.tekst) << c.komorka << " " << c.slip;
  // A net pay of zero removes the receipt line.
  EXPECT_EQ(teksty(d, "QRLabel75").size(), 1u);
}

// A long name never cuts the PESEL: the name line of the pay slip and of the RMUA, on both
// layouts, holds the whole PESEL within its box, in a smaller type where it must.
TEST(PaskiWydruk, DlugieNazwiskoNieUcinaPeselu) {
  PaskiWModelu m({wiersz("Konstantynopolitańczykiewicz-Ćwikłowska",
                         {{"PierwszeIm", "Małgorzata"}, {"BiorcPESEL", "92072112345"}})});
  for (const bool adres : {false, true}) {
    const rep::Document d = m.drukuj(51, adres);
    for (const char* nazwa : {"QRLabel154", "QRLabel153"}) {
      SCOPED_TRACE(std::string(nazwa) + (adres ? " adres" : ""));
      const rep::PageItem* e = d.pages.at(0).itemNamed(nazwa);
      ASSERT_NE(e, nullptr);
      EXPECT_NE(e->text.find("92072112345"), std::string::npos) << e->text;
      EXPECT_LE(rep::textWidth(e->font, e->text), e->box.width);
    }
  }
}

// Which grid cells carry a value in each variant, with every item switched on.
TEST(PaskiWydruk, KomorkiWariantow) {
  std::vector<std::pair<std::string, std::string>> wlaczone;
  for (const char* g : {"Lista", "Rozne", "Potro"})
    for (int n = 1; n <= 14; ++n) {
      if ((std::string(g) != "Rozne" && n > 12) || (std::string(g) == "Potro" && n > 5)) continue;
      wlaczone.emplace_back(std::string(g) + (n < 10 ? "00" : "0") + std::to_string(n) + "M3", "T");
    }
  const std::set<std::string> dodatkowe = {"QRLabel30", "QRLabel37",  "QRLabel99",
                                           "QRLabel39", "QRLabel102", "QRLabel114",
                                           "QRLabel40", "QRLabel35",  "QRLabel92"};
  {
    PaskiWModelu m({wiersz("A", {{"Lista006M8", "2"}, {"Rocny002M4", "5"}})});
    m.dawca(wlaczone);
    std::set<std::string> wszystkie = pelneKomorki(m.drukuj(51));
    EXPECT_EQ(wszystkie.size(), 34u);  // all but the bank transfer and the sickness days
    const rep::Document d = m.drukuj(54);
    EXPECT_EQ(pelneKomorki(d), dodatkowe);
    EXPECT_EQ(tekst(d, "QRLabel4"), "Wynagrodz. dodatkowe +");
  }
  {
    PaskiWModelu m({wiersz(
        "A", {{"LpNrReczny", "Premia roczna"}, {"Dodat001M4", "300"}, {"Dodat001M9", "50"}})});
    m.dawca(wlaczone);
    const rep::Document d = m.drukuj(54);
    EXPECT_EQ(tekst(d, "QRLabel4"), "Premia roczna");
    EXPECT_EQ(tekst(d, "QRLabel30"), "350,00");
  }
  {
    FirmaRaportow f;
    rachunki(f);
    db::Table t;
    t.setFolder(f.firma.program);
    t.setTableName("UMMC2024.dBF");
    t.open();
    BazyLista->bDawca.open();
    BazyLista->bDawca.first();
    BazyLista->bDawca.edit();
    for (const auto& [p, v] : wlaczone) BazyLista->bDawca.fieldByName(p).setAsString(v);
    BazyLista->bDawca.post();
    MKsiega().wartoscPrzekazana = core::Currency::fromUnits(58);
    TWydruk_PaskowPracowniczych p(t, BazyLista->bDawca);
    const rep::Document d = p.QuickRep1.prepare();
    EXPECT_EQ(pelneKomorki(d), dodatkowe);
    EXPECT_EQ(tekst(d, "QRLabel4"), "Wynagrodz. z umowy +");
    EXPECT_EQ(tekst(d, "QRLabel30"), "500,00");
    EXPECT_EQ(tekst(d, "QRLabel81"), "");
    BazyLista->bDawca.close();
  }
}

TEST(PaskiWydruk, BlokAdresowy) {
  PaskiWModelu m({wiersz("Kowalski",
                         {{"NrPracowni", "1"}, {"BiorcPESEL", "80010112345"}, {"Lista006M8", "4"}}),
                  wiersz("Nowak", {{"NrPracowni", "2"}}), wiersz("Obcy", {{"NrPracowni", "9"}})});
  auto adres = [&m](int nr, const char* ulica, const char* dom, const char* lokal) {
    m.f.firma.zmien("LPBIORCA.dBF", [](db::Table&) {});
    db::Table t;
    t.setFolder(m.f.firma.program);
    t.setTableName("LPBIORCA.dBF");
    t.open();
    ASSERT_TRUE(t.locate("NrPracowni", {db::Value(static_cast<long long>(nr))}));
    t.edit();
    t.fieldByName("PierwszeIm").setAsString("Jan");
    t.fieldByName("BiorcUlica").setAsString(ulica);
    t.fieldByName("BiorNrDomu").setAsString(dom);
    t.fieldByName("BiorcLokal").setAsString(lokal);
    t.fieldByName("BiorKodPoc").setAsString("00-950");
    t.fieldByName("BiorMiejsc").setAsString("Warszawa");
    t.post();
    t.close();
  };
  adres(1, "Polna", "5", "3");
  adres(2, "Leśna", "12a", " ");
  const rep::Document d = m.drukuj(51, true);
  ASSERT_EQ(d.pageCount(), 3);
  EXPECT_EQ(teksty(d, "QRLabelAdres1"), T({"Kowalski Jan", "Nowak Jan", ""}));
  EXPECT_EQ(teksty(d, "QRLabelAdres2"), T({"Polna 5/3", "Leśna 12a", ""}));
  EXPECT_EQ(teksty(d, "QRLabelAdres3"), T({"00-950 Warszawa", "00-950 Warszawa", ""}));
  EXPECT_EQ(tekst(d, "QRLabel154"), "Kowalski  Jan   PESEL 80010112345");
  EXPECT_EQ(tekst(d, "QRLabel68"), "Urlop 4 dni");
  EXPECT_TRUE(teksty(d, "QRLabel62").empty());
  EXPECT_TRUE(teksty(d, "QRLabel75").empty());
  EXPECT_TRUE(teksty(d, "QRLabel80").empty());
  // On the sheet: 126,9 mm from the left and 250,8 mm from the top.
  const rep::PageItem* a = d.pages[0].itemsNamed("QRLabelAdres1").at(0);
  EXPECT_NEAR(rep::toMm(a->box.left), 126.9, 0.05);
  EXPECT_NEAR(rep::toMm(a->box.top), 250.8, 0.05);
}

// A year table another workstation holds names the query, for every list kind; a persons
// table held so stops the payslips with the address before any slip. Nothing stays open.
TEST(PaskiPolecenia, BledyTabelKomunikatEtapu) {
  struct Przypadek {
    int kod;
    const char* zajety;
    std::string tekst;
  } przypadki[] = {
      {51, "LPMC2024.dBF", "Błąd otwarcia:  baza zapytań SQL!    Powtórz za chwilę ..."},
      {54, "LPMC2024.dBF", "Błąd otwarcia:  baza zapytań SQL!    Powtórz za chwilę ..."},
      {58, "UMMC2024.dBF", "Błąd otwarcia:  baza zapytań SQL!    Powtórz za chwilę ..."},
      {151, "LPBIORCA.dBF", ""},  // the persons table's file name
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.kod);
    FirmaRaportow f;
    rachunki(f);
    db::Table inna;
    inna.setFolder(f.firma.program);
    inna.setTableName(c.zajety);
    inna.setExclusive(true);
    inna.open();
    f.driver.onMessage("Czy ", ui::mrYes, 1);
    f.driver.onMessage(
        c.tekst.empty() ? "Błąd otwarcia:  " + BazyLista->bBiorca.tableName() : c.tekst,
        ui::mrOk, 1);
    wykonajPolecenieSqlMenu(c.kod);
    EXPECT_TRUE(f.podglady.empty());
    EXPECT_FALSE(BazyLista->bQueryPomoc.active());
    EXPECT_FALSE(BazyLista->bDawca.active());
    EXPECT_FALSE(BazyKsiega->bKonfig.active());
    EXPECT_TRUE(f.driver.failures().empty());
  }
}

}  // namespace paski_test
