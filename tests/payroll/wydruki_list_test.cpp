// The payroll list printouts in the page model: the cell and total rules of the column table,
// the summary (gross pay, cash in words, payout date), the font size setting and the name
// block by row kind, on the portrait, the landscape and the additional-list forms.
#include <gtest/gtest.h>

#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/stan.h"
#include "data/tworzenie_place.h"
#include "firma_plac.h"
#include "payroll/komorki_listy.h"
#include "payroll/lD_dList.h"
#include "payroll/lL_dLisa.h"
#include "payroll/lL_dList.h"

using core::Currency;
using namespace place_test;

namespace {

using Pola = std::vector<std::pair<const char*, const char*>>;

// Rows of the payroll layout in a table of their own, the payer and KONFIG open beside them.
struct Wydruk {
  FirmaPlac f;
  db::Table wiersze;
  Wydruk(const std::vector<Pola>& rows, const Pola& dawca = {}, const Pola& konfig = {}) {
    if (!dawca.empty())
      f.zmien("LPDAWCA.dBF", [&](db::Table& t) {
        for (auto [p, v] : dawca) t.fieldByName(p).setAsString(v);
      });
    if (!konfig.empty())
      f.zmien("KONFIG.dBF", [&](db::Table& t) {
        for (auto [p, v] : konfig) t.fieldByName(p).setAsString(v);
      });
    wiersze.setFolder(f.program);
    wiersze.setTableName("WIERSZE.DBF");
    utworzListePlac(wiersze, "WIERSZE.DBF");
    wiersze.open();
    for (const Pola& r : rows) {
      wiersze.append();
      for (auto [p, v] : r) wiersze.fieldByName(p).setAsString(v);
      wiersze.post();
    }
    BazyLista->bDawca.open();
    BazyKsiega->bKonfig.open();
    MKsiega().parametrOkna = "LISTA PŁAC za MAJ 2015";
    MKsiega().znakKwotyZero = "-";
    MKsiega().dataPodpowiadana = core::Date::fromYmd(2015, 6, 22);
  }
  ~Wydruk() {
    BazyLista->bDawca.close();
    BazyKsiega->bKonfig.close();
  }
  template <class W>
  rep::Document drukuj(int rodzaj = 0) {
    MKsiega().wartoscPrzekazana = Currency::fromUnits(rodzaj);
    W w(wiersze, *&BazyKsiega->bKonfig, BazyLista->bDawca);
    return w.QuickRep1.prepare();
  }
};

// The texts of a cell on the page, one per row block (or the single total).
std::vector<std::string> teksty(const rep::Document& d, const std::string& komorka) {
  std::vector<std::string> v;
  for (const rep::Page& p : d.pages)
    for (const rep::PageItem* i : p.itemsNamed(komorka)) v.push_back(i->text);
  return v;
}
using T = std::vector<std::string>;

const std::vector<Pola> kDwaWiersze = {
    {{"LpTypListy", "LP"},
     {"Nazwisko", "Kowalski"},
     {"PierwszeIm", "Jan"},
     {"Lista001M4", "1234567,5"},
     {"Lista002M4", "10"},
     {"Lista007M4", "5"},
     {"Lista012M4", "1000"},
     {"Potro001M4", "7"},
     {"Wypla001M4", "100"},
     {"PlatEmeryt", "9,76"},
     {"DataWypla", "10-05-2015"}},
    {{"LpTypListy", "LD"},
     {"Nazwisko", "Nowak"},
     {"PierwszeIm", "Anna"},
     {"Lista002M4", "20"},
     {"Rocny002M4", "30"},
     {"Rocny001M4", "5"},
     {"Rozne009M4", "50"},
     {"Wypla001M4", "0,5"},
     {"PlatFunGSP", "0,24"},
     {"DataWypla", "12-05-2015"}},
};

}  // namespace

// Cells: a switched-off item is empty, a zero of a switched-on item prints the zero sign,
// deduction 5 carries the annual settlement whatever its switch, the portrait form leaves the
// overtime cell of a non-basic row empty. Totals count every row whatever the switches.
TEST(WydrukiList, KomorkiISumyWgTabeliKolumn) {
  Wydruk w(kDwaWiersze, {{"Lista002M3", "T"}});
  struct Przypadek {
    const char* komorka;
    T pionowa, pozioma;
  } przypadki[] = {
      {"QRLabel30", {"1 234 567,50", "-"}, {"1 234 567,50", "-"}},
      {"QRLabel93", {"10,00", ""}, {"10,00", "20,00"}},
      {"QRLabel32", {"", ""}, {"", ""}},
      {"QRLabel103", {"", "25,00"}, {"", "25,00"}},
      {"QRLabel31", {"-", "-"}, {"-", "-"}},
      // totals: "0.00" upright, grouped when turned; a zero total prints the zero sign
      {"QRLabel115", {"1234567,50"}, {"1 234 567,50"}},
      {"QRLabel127", {"30,00"}, {"30,00"}},
      {"QRLabel117", {""}, {""}},
      {"QRLabel137", {"25,00"}, {"25,00"}},
      {"QRLabel116", {"-"}, {"-"}},
  };
  const rep::Document p = w.drukuj<TWydruk_ListyPlac>();
  const rep::Document l = w.drukuj<TWydruk_ListyPlac_Landscape>();
  ASSERT_EQ(p.pageCount(), 1);
  EXPECT_EQ(p.pages[0].orientation, rep::Orientation::Portrait);
  EXPECT_EQ(l.pages[0].orientation, rep::Orientation::Landscape);
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.komorka);
    EXPECT_EQ(teksty(p, c.komorka), c.pionowa);
    EXPECT_EQ(teksty(l, c.komorka), c.pozioma);
  }
  // Captions of switched-off items are empty; the seeded switched-on ones print.
  EXPECT_EQ(teksty(p, "Lista007M1"), T{""});
  EXPECT_EQ(teksty(p, "Lista001M2"), T{"podstawowa"});
  EXPECT_EQ(teksty(l, "QRLabel161"), T({"", ""}));
}

// Gross pay: the ten gross items switched on or off, then the deductions whose M6 is "T"
// (upright with the annual settlement of deduction 5, turned without it).
TEST(WydrukiList, PodsumowanieBruttoSlownieIDataWyplaty) {
  struct Przypadek {
    Pola dawca;
    const char* pionowa;
    const char* pozioma;
  } przypadki[] = {
      {{}, "1 050,00 zł", "1 050,00 zł"},
      {{{"Potro001M6", "T"}, {"Potro005M6", "T"}}, "1 082,00 zł", "1 057,00 zł"},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.pionowa);
    Wydruk w(kDwaWiersze, c.dawca);
    const rep::Document p = w.drukuj<TWydruk_ListyPlac>();
    const rep::Document l = w.drukuj<TWydruk_ListyPlac_Landscape>();
    EXPECT_EQ(teksty(p, "QRLabelBrutto"), T{c.pionowa});
    EXPECT_EQ(teksty(l, "QRLabelBrutto"), T{c.pozioma});
    for (const rep::Document* d : {&p, &l}) {
      EXPECT_EQ(teksty(*d, "QRLabelGotowka"), T{"100,50 zł"});
      EXPECT_EQ(teksty(*d, "QRLabelSlownie"), T{"sto złotych pięćdziesiąt groszy"});
      EXPECT_EQ(teksty(*d, "QRLabelNarzut"), T{"10,00 zł"});
      EXPECT_EQ(teksty(*d, "QRLabelDataWyplaty"), T{"12-05-2015"});
      EXPECT_EQ(teksty(*d, "QRLabelData"), T{"22-06-2015"});
      EXPECT_EQ(teksty(*d, "QRLabelTytul"), T{"LISTA PŁAC za MAJ 2015"});
    }
  }
}

TEST(WydrukiList, RozmiarCzcionkiKwot) {
  struct Przypadek {
    const char* ustawienie;
    bool pozioma;
    int rozmiar;
  } przypadki[] = {{"6", false, 8},  {"11", false, 8}, {"10", false, 10},
                   {"7", false, 7},  {"", false, 8},   {"x", true, 9},
                   {"14", true, 14}, {"15", true, 9},  {"6", true, 9}};
  for (const Przypadek& c : przypadki)
    EXPECT_EQ(rozmiarCzcionkiKwot(c.ustawienie, c.pozioma), c.rozmiar)
        << c.ustawienie << " " << c.pozioma;
  Wydruk w(kDwaWiersze, {}, {{"WyFont_A3P", "11"}, {"WyFont_A3L", "14"}});
  const rep::Document p = w.drukuj<TWydruk_ListyPlac>();
  const rep::Document l = w.drukuj<TWydruk_ListyPlac_Landscape>();
  EXPECT_EQ(p.pages[0].itemNamed("QRLabel93")->font.size, 8);
  EXPECT_EQ(p.pages[0].itemNamed("QRLabelBrutto")->font.size, 8);
  EXPECT_EQ(l.pages[0].itemNamed("QRLabel93")->font.size, 14);
  EXPECT_EQ(l.pages[0].itemNamed("QRLabel137")->font.size, 14);
  // An amount wider than its cell at that size ("1 234 567,50") prints smaller, never cut.
  for (const rep::Document* d : {&p, &l}) {
    const rep::PageItem& szeroka = *d->pages[0].itemNamed("QRLabel30");
    EXPECT_EQ(szeroka.text, "1 234 567,50");
    EXPECT_LT(szeroka.font.size, d == &p ? 8 : 14);
    EXPECT_LE(rep::textWidth(szeroka.font, szeroka.text), szeroka.box.width);
  }
}

TEST(WydrukiList, BlokNazwyWgRodzajuWierszy) {
  auto wiersz = [](const char* indeks) {
    return [indeks](const std::string& p) -> std::string {
      if (p == "LpNrIndeks") return indeks;
      if (p == "LpTypListy") return "LS";
      if (p == "LpNrReczny") return "Premia";
      if (p == "Nazwisko") return "Kowalski";
      if (p == "PierwszeIm") return "Jan";
      if (p == "KomorkaOrg") return "A1";
      return "S2";
    };
  };
  // The landscape form prints the row's own list kind too (a special list "010" stays "LS").
  struct Przypadek {
    int rodzaj;
    const char* indeks;
    const char* linia1;
    const char* linia2;
  } przypadki[] = {
      {0, "201505000", "Kowalski", "Jan"},
      {5, "201505000", "Kowalski", "Jan"},
      {1, "201505001", "05  2015", "LS  001  Premia"},
      {1, "201505010", "05  2015", "LS  010  Premia"},
      {2, "201505000", "A1", ""},
      {3, "201505000", "S2", ""},
  };
  for (const Przypadek& c : przypadki) {
    const BlokNazwy b = blokNazwyListy(c.rodzaj, wiersz(c.indeks));
    EXPECT_EQ(b.linia1, c.linia1) << c.rodzaj << c.indeks;
    EXPECT_EQ(b.linia2, c.linia2) << c.rodzaj << c.indeks;
  }
  Wydruk w(kDwaWiersze);
  const rep::Document l = w.drukuj<TWydruk_ListyPlac_Landscape>();
  EXPECT_EQ(teksty(l, "QRLabelLp"), T({"1", "2"}));
  EXPECT_EQ(teksty(l, "QRLabel154"), T({"Kowalski", "Nowak"}));
}

TEST(WydrukiList, BezWierszyBezStrony) {
  Wydruk w({});
  EXPECT_EQ(w.drukuj<TWydruk_ListyPlac>().pageCount(), 0);
  EXPECT_EQ(w.drukuj<TWydruk_ListyPlac_Landscape>().pageCount(), 0);
  EXPECT_EQ(w.drukuj<TWydruk_Dodatkowej_ListyPlac>(3).pageCount(), 0);
}

// The additional list: switched-off columns print neither captions, cells nor totals, yet the
// gross income adds both additional-pay items; the name column by row kind.
TEST(WydrukiList, DodatkowaListaKolumnyIRodzajeWierszy) {
  const std::vector<Pola> rows = {
      {{"LpTypListy", "LD"},
       {"LpNrSystem", "001"},
       {"LpMiesiac", "05"},
       {"LpRok", "2015"},
       {"LpNrReczny", "Premia"},
       {"KomorkaOrg", "A1"},
       {"Nazwisko", "Kowalski"},
       {"PierwszeIm", "Jan"},
       {"Dodat001M4", "200"},
       {"Dodat001M9", "50"},
       {"Ubezp001M4", "0"},
       {"Potro001M4", "3"},
       {"DataWypla", "10-05-2015"}},
      {{"LpTypListy", "LD"},
       {"LpNrSystem", "002"},
       {"Nazwisko", "Nowak"},
       {"Dodat001M4", "100"},
       {"DataWypla", "11-05-2015"}},
  };
  Wydruk w(rows, {{"Dodat002M3", "N"}}, {{"WyFont_A3P", "255"}});
  const rep::Document d = w.drukuj<TWydruk_Dodatkowej_ListyPlac>(3);
  ASSERT_EQ(d.pageCount(), 1);
  EXPECT_EQ(teksty(d, "QRLabel31"), T({"200,00", "100,00"}));
  EXPECT_EQ(teksty(d, "QRLabel6"), T({"", ""}));
  EXPECT_EQ(teksty(d, "QRLabel9"), T{""});
  EXPECT_EQ(teksty(d, "Dodat002M1"), T{""});
  EXPECT_EQ(teksty(d, "QRLabel34"), T({"-", "-"}));
  EXPECT_EQ(teksty(d, "QRLabel10"), T({"", ""}));  // deductions switched off by default
  EXPECT_EQ(teksty(d, "QRLabel116"), T{"300,00"});
  EXPECT_EQ(teksty(d, "QRLabelBrutto"), T{"350,00 zł"});
  EXPECT_EQ(teksty(d, "QRLabelGotowka"), T{"0,00 zł"});
  EXPECT_EQ(teksty(d, "QRLabelSlownie"), T{"zero"});
  EXPECT_EQ(teksty(d, "QRLabelDataWyplaty"), T{"11-05-2015"});
  EXPECT_EQ(teksty(d, "QRLabel21"), T({"05/2015/001 - Premia", "//002 - "}));
  EXPECT_EQ(d.pages[0].itemNamed("QRLabel31")->font.size, 8);
  EXPECT_EQ(teksty(w.drukuj<TWydruk_Dodatkowej_ListyPlac>(0), "QRLabel154"), T({"001", "002"}));
  const rep::Document j = w.drukuj<TWydruk_Dodatkowej_ListyPlac>(1);
  EXPECT_EQ(teksty(j, "QRLabel154"), T({"A1", ""}));
  EXPECT_EQ(teksty(j, "QRLabel21"), T({"", ""}));
}
