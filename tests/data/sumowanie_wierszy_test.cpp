// The gathering of payroll rows and contract bills into the work tables: identity from the
// first row, the amounts summed, the contract-only and optional fields where both tables
// have them, the person's identity in LP_NFZ.DBF.
#include <gtest/gtest.h>

#include <stdexcept>

#include "data/GBazyLis.h"
#include "data/sumowanie_wierszy.h"
#include "data/tworzenie_place.h"
#include "payroll/firma_plac.h"
#include "platform/dbase/schema.h"

using core::Currency;
using place_test::FirmaPlac;

namespace {

Currency zl(const char* t) {
  return Currency::parse(t);
}

// A work table made by its creator in the company folder, open.
void pomoc(const FirmaPlac& f, db::Table& t, const std::string& nazwa, bool umowy = false) {
  t.setFolder(f.program);
  t.setTableName(nazwa);
  if (umowy)
    utworzUmowy(t, nazwa);
  else
    utworzListePlac(t, nazwa);
  t.setIndexName("");
  t.open();
}

// A source table of the payroll or contracts layout with one row per entry of `kwoty`.
void zrodlo(const FirmaPlac& f, db::Table& t, const std::string& nazwa, bool umowy,
            const std::vector<const char*>& kwoty) {
  pomoc(f, t, nazwa, umowy);
  int i = 0;
  for (const char* k : kwoty) {
    t.append();
    t.fieldByName("LpTypListy").setAsString(umowy ? "R1" : "LP");
    t.fieldByName("LpNrIndeks").setAsString("2015050" + std::to_string(i) + "0");
    t.fieldByName("NrPracowni").setAsInteger(7);
    t.fieldByName("Nazwisko").setAsString(i == 0 ? "Pierwszy" : "Kolejny");
    t.fieldByName("DataWypla").setAsDate(core::Date::fromYmd(2015, 5, 10 + i));
    for (const char* p : {"LpKoszty", "Lista001M4", "Rozne007M4", "Potro005M4", "Wypla002M4",
                          "PlatFunGSP", "Pracodawca", "LpRoznica", "Rozne014M4"})
      t.fieldByName(p).setAsCurrency(zl(k));
    if (umowy) {
      t.fieldByName("KwotaBruto").setAsCurrency(zl(k));
      t.fieldByName("DataRachun").setAsDate(core::Date::fromYmd(2015, 5, 3));
      t.fieldByName("UmNrUmowy").setAsInteger(12);
    } else {
      t.fieldByName("Dodat001M4").setAsCurrency(zl(k));
    }
    t.post();
    ++i;
  }
  t.first();
}

}  // namespace

TEST(SumowanieWierszy, TrzyWierszeListyDajaJedenWierszSum) {
  FirmaPlac f;
  db::Table z, p;
  zrodlo(f, z, "LPMC2015.dBF", false, {"1,25", "10", "100,0001"});
  pomoc(f, p, "LP_POMOC.DBF");
  EXPECT_TRUE(sumujWierszListyDoBazyPomoc("NOWY", z, p));
  for (z.next(); !z.eof(); z.next()) EXPECT_TRUE(sumujWierszListyDoBazyPomoc("DODAJ", z, p));
  ASSERT_EQ(p.recordCount(), 1);
  p.first();
  EXPECT_EQ(p.fieldByName("Nazwisko").asString(), "Pierwszy");
  EXPECT_EQ(p.fieldByName("LpNrIndeks").asString(), "201505000");
  EXPECT_EQ(p.fieldByName("DataWypla").asDate(), core::Date::fromYmd(2015, 5, 10));
  for (const char* pole : {"LpKoszty", "Lista001M4", "Rozne007M4", "Potro005M4", "Wypla002M4",
                           "PlatFunGSP", "Pracodawca", "LpRoznica", "Rozne014M4", "Dodat001M4"})
    EXPECT_EQ(p.fieldByName(pole).asCurrency(), zl("111,2501")) << pole;
  EXPECT_EQ(p.fieldByName("KWOTABRUTO").asCurrency(), Currency());
  // The source keeps its position.
  EXPECT_TRUE(z.eof());
}

// A contract row into each work table: the gross amount into KWOTABRUTO, the additional pay of
// the payroll layout untouched, the contract-only fields only into the contracts layout.
TEST(SumowanieWierszy, WierszUmowyWgUkladuTabeli) {
  FirmaPlac f;
  db::Table z;
  zrodlo(f, z, "UmMc2015.dbf", true, {"40", "2"});
  {
    db::Table p;
    pomoc(f, p, "NAZWISKO.DBF");
    sumujWierszUmowyDoBazyPomoc("NOWY", z, p);
    z.next();
    sumujWierszUmowyDoBazyPomoc("DODAJ", z, p);
    p.first();
    EXPECT_EQ(p.fieldByName("KWOTABRUTO").asCurrency(), zl("42"));
    EXPECT_EQ(p.fieldByName("Rozne014M4").asCurrency(), zl("42"));
    EXPECT_EQ(p.fieldByName("Dodat001M4").asCurrency(), Currency());
    EXPECT_FALSE(p.findField("DATARACHUN"));
  }
  z.first();
  {
    db::Table p;
    pomoc(f, p, "NAZWISK2.DBF", true);
    sumujWierszUmowyDoBazyPomoc("NOWY", z, p);
    p.first();
    EXPECT_EQ(p.fieldByName("DATARACHUN").asDate(), core::Date::fromYmd(2015, 5, 3));
    EXPECT_EQ(p.fieldByName("UmNrUmowy").asInteger(), 12);
    EXPECT_EQ(p.fieldByName("KwotaBruto").asCurrency(), zl("40"));
  }
}

// An older contracts table without the two optional items is summed without them; a payroll
// row cannot go into the contracts layout, and the failed row is not left behind.
TEST(SumowanieWierszy, BrakujacePolaPomijaneLubZglaszane) {
  FirmaPlac f;
  db::Table wzor;
  zrodlo(f, wzor, "UmMc2015.dbf", true, {"5"});
  std::vector<db::FieldDef> pola;
  for (const db::FieldDef& d : wzor.fieldDefs())
    if (d.name != "ROZNE013M4" && d.name != "ROZNE014M4") pola.push_back(d);
  wzor.close();
  db::createTable(f.program + "STARE.DBF", pola);
  db::Table stare;
  stare.setFolder(f.program);
  stare.setTableName("STARE.DBF");
  stare.open();
  stare.append();
  stare.fieldByName("Lista001M4").setAsCurrency(zl("5"));
  stare.post();
  db::Table p;
  pomoc(f, p, "LP_POMOC.DBF");
  EXPECT_TRUE(sumujWierszUmowyDoBazyPomoc("NOWY", stare, p));
  p.first();
  EXPECT_EQ(p.fieldByName("Lista001M4").asCurrency(), zl("5"));
  EXPECT_EQ(p.fieldByName("Rozne013M4").asCurrency(), Currency());

  db::Table lista, umowy;
  zrodlo(f, lista, "LPMC2015.dBF", false, {"1"});
  pomoc(f, umowy, "NAZWISK2.DBF", true);
  EXPECT_ANY_THROW(sumujWierszListyDoBazyPomoc("NOWY", lista, umowy));
  EXPECT_EQ(umowy.recordCount(), 0);
  EXPECT_EQ(umowy.state(), db::DataSetState::Browse);
}

// The same table objects closed and opened again on other layouts: each gathering goes by the
// fields of the tables as they are open now.
TEST(SumowanieWierszy, PonowneOtwarcieInnegoUkladu) {
  FirmaPlac f;
  db::Table z, p;
  zrodlo(f, z, "UmMc2015.dbf", true, {"7"});
  pomoc(f, p, "LP_POMOC.DBF");
  EXPECT_TRUE(sumujWierszUmowyDoBazyPomoc("NOWY", z, p));
  p.close();
  pomoc(f, p, "NAZWISK2.DBF", true);
  EXPECT_TRUE(sumujWierszUmowyDoBazyPomoc("NOWY", z, p));
  p.first();
  EXPECT_EQ(p.fieldByName("DATARACHUN").asDate(), core::Date::fromYmd(2015, 5, 3));
  EXPECT_EQ(p.fieldByName("KwotaBruto").asCurrency(), zl("7"));
  EXPECT_EQ(p.fieldByName("Rozne014M4").asCurrency(), zl("7"));
  z.close();
  zrodlo(f, z, "LPMC2015.dBF", false, {"2"});
  EXPECT_ANY_THROW(sumujWierszListyDoBazyPomoc("NOWY", z, p));
  EXPECT_EQ(p.recordCount(), 1);
  p.close();
  pomoc(f, p, "LP_POMOC.DBF");
  EXPECT_TRUE(sumujWierszListyDoBazyPomoc("NOWY", z, p));
  p.last();
  EXPECT_EQ(p.fieldByName("Dodat001M4").asCurrency(), zl("2"));
  EXPECT_EQ(p.fieldByName("Lista001M4").asCurrency(), zl("2"));
}

TEST(SumowanieWierszy, NieznanyTrybNicNieZmienia) {
  FirmaPlac f;
  db::Table z, p;
  zrodlo(f, z, "LPMC2015.dBF", false, {"3"});
  pomoc(f, p, "LP_POMOC.DBF");
  for (const char* tryb : {"nowy", "DODAJ ", ""})
    EXPECT_TRUE(sumujWierszListyDoBazyPomoc(tryb, z, p));
  EXPECT_EQ(p.recordCount(), 0);
}

// LP_NFZ.DBF: the identity document only for a person without PESEL and NIP; a person missing
// from LPBIORCA keeps the row's own name and PESEL.
TEST(SumowanieWierszy, OsobaWTabeliNfz) {
  FirmaPlac f;
  struct Osoba {
    int nr;
    const char* pesel;
    const char* nip;
  } osoby[] = {{1, "80010112345", ""}, {2, "", "123-456-78-90"}, {3, "", ""}};
  for (const Osoba& o : osoby)
    f.dodaj("LPBIORCA.dBF", [&](db::Table& t) {
      t.fieldByName("NrPracowni").setAsInteger(o.nr);
      t.fieldByName("PierwszeIm").setAsString("Ewa");
      t.fieldByName("BiorcPESEL").setAsString(o.pesel);
      t.fieldByName("BiorcaNIP").setAsString(o.nip);
      t.fieldByName("RodzajDoku").setAsString("1");
      t.fieldByName("SeriaNumer").setAsString("ABC123456");
      t.fieldByName("BiorMiejsc").setAsString("Kraków");
      t.fieldByName("KodKasyNfz").setAsString("06R");
    });
  struct Przypadek {
    int nr;
    const char* imie;
    const char* pesel;
    const char* rodzaj;
    const char* seria;
    const char* miejsce;
  } przypadki[] = {{1, "Ewa", "80010112345", "0", "", "Kraków"},
                   {2, "Ewa", "", "0", "", "Kraków"},
                   {3, "Ewa", "", "1", "ABC123456", "Kraków"},
                   {9, "Jan", "99999999999", "", "", ""}};
  db::Table z, p;
  pomoc(f, z, "LPMC2015.dBF");
  pomoc(f, p, "LP_NFZ.DBF");
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.nr);
    z.append();
    z.fieldByName("NrPracowni").setAsInteger(c.nr);
    z.fieldByName("PierwszeIm").setAsString("Jan");
    z.fieldByName("BiorcPESEL").setAsString(c.nr == 9 ? "99999999999" : "");
    z.post();
    sumujWierszListyDoBazyPomoc("NOWY", z, p, BazyLista->bBiorca);
    EXPECT_FALSE(BazyLista->bBiorca.active());
    EXPECT_EQ(p.fieldByName("PierwszeIm").asString(), c.imie);
    EXPECT_EQ(p.fieldByName("BiorcPESEL").asString(), c.pesel);
    EXPECT_EQ(p.fieldByName("RodzajDoku").asString(), c.rodzaj);
    EXPECT_EQ(p.fieldByName("SeriaNumer").asString(), c.seria);
    EXPECT_EQ(p.fieldByName("BiorMiejsc").asString(), c.miejsce);
  }
  // Without the persons' table no row of the health statement is made.
  const int wierszy = p.recordCount();
  EXPECT_THROW(sumujWierszListyDoBazyPomoc("NOWY", z, p), std::invalid_argument);
  EXPECT_EQ(p.recordCount(), wierszy);
}
