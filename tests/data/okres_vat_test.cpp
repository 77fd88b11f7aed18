// The walk over a VAT period's month tables: the carried rows of the month before, every row
// of the earlier months of a quarter, the own rows of its last month; a missing or damaged
// table said month by month.
#include "data/okres_vat.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "fixtures/temp_folder.h"
#include "platform/dbase/schema.h"

namespace {

struct Wiersz {
  const char *numer, *okres;
};

void miesiac(const fixtures::TempFolder& f, const std::string& plik,
             std::initializer_list<Wiersz> wiersze) {
  db::createTable(f.file(plik), {db::FieldDef::character("NR_FAKTURY", 10),
                                 db::FieldDef::character("REJESTR_TN", 1)});
  db::Table t;
  t.setFolder(f.path());
  t.setTableName(plik);
  t.open();
  for (const Wiersz& w : wiersze) {
    t.append();
    t.fieldByName("NR_FAKTURY").setAsString(w.numer);
    t.fieldByName("REJESTR_TN").setAsString(w.okres);
    t.post();
  }
  t.close();
}

struct Przebieg {
  std::vector<std::string> wiersze;
  std::vector<int> czytane;
  std::vector<std::pair<int, OdczytMiesiacaVat>> odczyty;
};

Przebieg przejdz(const fixtures::TempFolder& f, int rok, int pierwszy, int ostatni) {
  Przebieg p;
  db::Table t("bBazaPomoc");
  CzytanieOkresuVat c;
  c.wiersze = [&p](db::Table& m) -> std::function<void()> {
    db::Field* numer = &m.fieldByName("NR_FAKTURY");
    return [&p, numer] { p.wiersze.push_back(numer->asString()); };
  };
  c.czytanyMiesiac = [&p](int m) { p.czytane.push_back(m); };
  c.odczytany = [&p](const MiesiacOkresuVat& m, OdczytMiesiacaVat o) {
    p.odczyty.push_back({m.miesiac, o});
  };
  czytajOkresVat(t, f.path(), rok, pierwszy, ostatni, c);
  return p;
}

using O = OdczytMiesiacaVat;

TEST(OkresVat, KwartalCzytaPrzeniesioneWszystkieIWlasneOstatniegoMiesiaca) {
  fixtures::TempFolder f("okres_vat");
  miesiac(f, "GRU2011.dBF", {{"g-A", "A"}, {"g-N", "N"}, {"g-pusty", " "}});
  miesiac(f, "STY2012.dBF", {{"s-A", "A"}, {"s-N", "N"}, {"s-X", "X"}});
  miesiac(f, "LUT2012.dBF", {{"l-N", "N"}, {"l-pusty", " "}});
  miesiac(f, "MAR2012.dBF", {{"m-A", "A"}, {"m-N", "N"}, {"m-pusty", " "}, {"m-X", "X"}});
  miesiac(f, "CZE2012.dBF", {{"c-A", "A"}, {"c-N", "N"}});

  const Przebieg q1 = przejdz(f, 2012, 1, 3);
  EXPECT_EQ(q1.wiersze, (std::vector<std::string>{"g-N", "s-A", "s-N", "s-X", "l-N", "l-pusty",
                                                  "m-A", "m-pusty"}));
  EXPECT_EQ(q1.czytane, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(
      q1.odczyty,
      (std::vector<std::pair<int, O>>{
          {12, O::Przeczytany}, {1, O::Przeczytany}, {2, O::Przeczytany}, {3, O::Przeczytany}}));

  // The second quarter: March carries its "N" rows, April and May have no table.
  const Przebieg q2 = przejdz(f, 2012, 4, 6);
  EXPECT_EQ(q2.wiersze, (std::vector<std::string>{"m-N", "c-A"}));
  EXPECT_EQ(q2.czytane, (std::vector<int>{4, 5, 6}));
  EXPECT_EQ(q2.odczyty,
            (std::vector<std::pair<int, O>>{
                {3, O::Przeczytany}, {4, O::BrakPliku}, {5, O::BrakPliku}, {6, O::Przeczytany}}));

  // A month of its own: only its own rows and the month before's carried ones.
  const Przebieg luty = przejdz(f, 2012, 2, 2);
  EXPECT_EQ(luty.wiersze, (std::vector<std::string>{"s-N", "l-pusty"}));
}

TEST(OkresVat, UszkodzonaTabelaPomijanaANastepneCzytane) {
  fixtures::TempFolder f("okres_vat");
  miesiac(f, "GRU2011.dBF", {{"g-N", "N"}});
  std::ofstream(f.file("STY2012.dBF")) << "to nie jest tabela";
  miesiac(f, "LUT2012.dBF", {{"l-A", "A"}});
  const Przebieg p = przejdz(f, 2012, 1, 2);
  EXPECT_EQ(p.wiersze, (std::vector<std::string>{"g-N", "l-A"}));
  EXPECT_EQ(p.odczyty, (std::vector<std::pair<int, O>>{
                           {12, O::Przeczytany}, {1, O::Blad}, {2, O::Przeczytany}}));
}

// The condition the document browse puts into its queries picks the same rows.
TEST(OkresVat, WarunekFiltruWybieraTeSameWiersze) {
  fixtures::TempFolder f("okres_vat");
  miesiac(f, "STY2012.dBF", {{"A", "A"}, {"N", "N"}, {"pusty", " "}, {"X", "X"}});
  const struct {
    WierszeOkresuVat wiersze;
    std::vector<std::string> numery;
  } przypadki[] = {
      {WierszeOkresuVat::Wlasne, {"A", "pusty"}},
      {WierszeOkresuVat::Przeniesione, {"N"}},
      {WierszeOkresuVat::Wszystkie, {"A", "N", "pusty", "X"}},
  };
  for (const auto& p : przypadki) {
    db::Table t;
    t.setFolder(f.path());
    t.setTableName("STY2012.dBF");
    t.setFilter(warunekOkresuVat(p.wiersze));
    t.setFiltered(true);
    t.open();
    std::vector<std::string> numery;
    for (t.first(); !t.eof(); t.next()) numery.push_back(t.fieldByName("NR_FAKTURY").asString());
    EXPECT_EQ(numery, p.numery) << warunekOkresuVat(p.wiersze);
  }
}

}  // namespace

namespace {

core::Date dzien(int r, int m, int dz) {
  return core::Date::fromYmd(r, m, dz);
}

// The tax point of a sale is its supply (art. 19a ust. 1 of the VAT act), its revenue the supply
// but not later than the invoice (art. 14 ust. 1c of the PIT act); a purchase and a correction
// (art. 29a ust. 13) go by their issue date. Kept in the table of the ledger's month, the VAT
// is that month's ("A") or the next one's ("N").
TEST(OkresDokumentu, ObowiazekPodatkowyIMiesiacKsiegi) {
  const struct {
    const char* opis;
    DatyObowiazku daty;
    core::Date ksiega, vat;
    const char* tn;  // in the table of the ledger's month
  } przypadki[] = {
      {"faktura 10 stycznia za sprzedaż 30 grudnia",
       {dzien(2016, 1, 10), dzien(2015, 12, 30)},
       dzien(2015, 12, 30),
       dzien(2015, 12, 30),
       "A"},
      {"faktura 28 grudnia przed dostawą 5 stycznia",
       {dzien(2015, 12, 28), dzien(2016, 1, 5)},
       dzien(2015, 12, 28),
       dzien(2016, 1, 5),
       "N"},
      {"faktura 31 stycznia przed dostawą 1 marca",
       {dzien(2016, 1, 31), dzien(2016, 3, 1)},
       dzien(2016, 1, 31),
       dzien(2016, 3, 1),
       ""},
      {"ta sama data",
       {dzien(2016, 2, 15), dzien(2016, 2, 15)},
       dzien(2016, 2, 15),
       dzien(2016, 2, 15),
       "A"},
      {"ten sam dzień rok później",
       {dzien(2008, 1, 15), dzien(2009, 1, 15)},
       dzien(2008, 1, 15),
       dzien(2009, 1, 15),
       ""},
      {"sprzedaż bez daty dostawy",
       {dzien(2016, 2, 3), {}},
       dzien(2016, 2, 3),
       dzien(2016, 2, 3),
       "A"},
      {"zakup",
       {dzien(2016, 1, 10), dzien(2015, 12, 30), true},
       dzien(2016, 1, 10),
       dzien(2016, 1, 10),
       "A"},
      {"korekta z datą sprzedaży korygowanej",
       {dzien(2016, 3, 2), dzien(2015, 11, 20), false, true},
       dzien(2016, 3, 2),
       dzien(2016, 3, 2),
       "A"},
      // An intra-EU supply is taxed with its invoice, at the latest on the 15th of the next
      // month (art. 20 ust. 1); its revenue stays with the supply.
      {"WDT 28 marca, faktura 10 kwietnia",
       {dzien(2016, 4, 10), dzien(2016, 3, 28), false, false, true},
       dzien(2016, 3, 28),
       dzien(2016, 4, 10),
       "N"},
      {"WDT 28 marca, faktura 20 kwietnia",
       {dzien(2016, 4, 20), dzien(2016, 3, 28), false, false, true},
       dzien(2016, 3, 28),
       dzien(2016, 4, 15),
       "N"},
      {"WDT 2 marca, faktura 25 marca",
       {dzien(2016, 3, 25), dzien(2016, 3, 2), false, false, true},
       dzien(2016, 3, 2),
       dzien(2016, 3, 25),
       "A"},
      {"WDT 20 grudnia, faktura 4 stycznia",
       {dzien(2016, 1, 4), dzien(2015, 12, 20), false, false, true},
       dzien(2015, 12, 20),
       dzien(2016, 1, 4),
       "N"},
      {"WDT, faktura przed dostawą",
       {dzien(2016, 3, 30), dzien(2016, 4, 2), false, false, true},
       dzien(2016, 3, 30),
       dzien(2016, 4, 2),
       "N"},
      {"korekta WDT we własnym okresie",
       {dzien(2016, 5, 20), dzien(2016, 3, 28), false, true, true},
       dzien(2016, 5, 20),
       dzien(2016, 5, 20),
       "A"},
      // An advance received before the supply is taxed with its receipt (art. 19a ust. 8), its
      // revenue not later; the invoice may follow up to the 15th of the next month (art. 106i
      // ust. 2) or come up to 30 days before (ust. 7 pkt 2). A final invoice issued after the
      // supply, an intra-EU supply and a correction keep their own rule.
      {"zaliczka 28 grudnia, faktura 5 stycznia",
       {dzien(2016, 1, 5), {}, false, false, false, dzien(2015, 12, 28)},
       dzien(2015, 12, 28),
       dzien(2015, 12, 28),
       "A"},
      {"zaliczka 30 stycznia, faktura 5 lutego, dostawa 20 lutego",
       {dzien(2016, 2, 5), dzien(2016, 2, 20), false, false, false, dzien(2016, 1, 30)},
       dzien(2016, 1, 30),
       dzien(2016, 1, 30),
       "A"},
      {"faktura 20 stycznia przed zaliczką 3 lutego",
       {dzien(2016, 1, 20), {}, false, false, false, dzien(2016, 2, 3)},
       dzien(2016, 1, 20),
       dzien(2016, 2, 3),
       "N"},
      {"faktura końcowa po dostawie z datą zaliczki",
       {dzien(2016, 2, 25), dzien(2016, 2, 20), false, false, false, dzien(2016, 1, 30)},
       dzien(2016, 2, 20),
       dzien(2016, 2, 20),
       "A"},
      {"zaliczka po dostawie to zapłata",
       {dzien(2016, 2, 5), dzien(2016, 2, 10), false, false, false, dzien(2016, 3, 1)},
       dzien(2016, 2, 5),
       dzien(2016, 2, 10),
       "A"},
      {"WDT z datą zaliczki",
       {dzien(2016, 4, 10), dzien(2016, 4, 20), false, false, true, dzien(2016, 3, 28)},
       dzien(2016, 4, 10),
       dzien(2016, 4, 20),
       "A"},
      {"korekta z datą zaliczki",
       {dzien(2016, 3, 2), {}, false, true, false, dzien(2016, 2, 20)},
       dzien(2016, 3, 2),
       dzien(2016, 3, 2),
       "A"},
  };
  for (const auto& p : przypadki) {
    const OkresDokumentu o = okresDokumentu(p.daty);
    EXPECT_EQ(o.ksiega, p.ksiega) << p.opis;
    EXPECT_EQ(o.vat, p.vat) << p.opis;
    EXPECT_EQ(rejestrTNWMiesiacu(o.vat, core::Period::monthOf(o.ksiega)), p.tn) << p.opis;
  }
  // December's VAT kept in January's table cannot be told: a month table tells its own month and
  // the next one only.
  EXPECT_EQ(rejestrTNWMiesiacu(dzien(2015, 12, 30), core::Period::month(2016, 1)), "");
  EXPECT_EQ(rejestrTNWMiesiacu(dzien(2016, 1, 5), core::Period::month(2015, 12)), "N");
  EXPECT_EQ(rejestrTNWMiesiacu({}, core::Period::month(2016, 1)), "A");
}

}  // namespace
