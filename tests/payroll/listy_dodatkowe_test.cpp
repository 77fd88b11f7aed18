// Additional, special and lump-sum lists: a new row, where its payment goes, its dates.
#include <gtest/gtest.h>

#include "data/otwarta_tabela.h"
#include "firma_plac.h"
#include "payroll/listy_dodatkowe.h"
#include "payroll/poprawianie_listy.h"
#include "payroll/tabele_listy_plac.h"
#include "payroll/wyliczenie_listy.h"
#include "seedy.h"

using core::Currency;
using core::Date;
using namespace place_test;

TEST(ListyDodatkowe, RozlozenieWyplaty) {
  struct Przypadek {
    const char* skladki;
    const char* podatek;
    const char* pole;
    const char* podatekPo;
  } przypadki[] = {
      {"T", "N", "Lista007M4", "T"}, {"Z", "N", "Rozne001M4", "T"}, {"N", "T", "Rozne005M4", "T"},
      {"N", "N", "Rozne010M4", "N"}, {"X", "T", nullptr, "T"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.skladki) + p.podatek);
    Rekord w;
    w.ustawKwote("Dodat001M4", zl("1000"));
    w.ustawKwote("Dodat001M9", zl("250"));
    w.ustawKwote("Lista007M4", zl("77"));
    w.ustawKwote("Rozne010M4", zl("77"));
    w.ustawTekstPrzyciety("Dodat001M7", p.skladki);
    w.ustawTekstPrzyciety("Dodat001M8", p.podatek);
    rozlozWyplateDodatkowa(w);
    for (const char* pole : {"Lista007M4", "Rozne001M4", "Rozne005M4", "Rozne010M4"})
      EXPECT_EQ(w.kwota(pole), p.pole && std::string(p.pole) == pole ? zl("1250") : Currency{})
          << pole;
    EXPECT_EQ(w.tekst("Dodat001M8"), p.podatekPo);
  }
}

TEST(ListyDodatkowe, DataWyplatyPodpowiadana) {
  const core::Period marzec = core::Period::month(2015, 3);
  EXPECT_EQ(dataWyplatyDodatkowej(Date::fromYmd(2015, 3, 15), marzec), Date::fromYmd(2015, 3, 15));
  EXPECT_EQ(dataWyplatyDodatkowej(Date::fromYmd(2015, 4, 2), marzec), Date::fromYmd(2015, 3, 31));
  EXPECT_EQ(dataWyplatyDodatkowej(Date::fromYmd(2016, 3, 2), marzec), Date::fromYmd(2015, 3, 31));
  EXPECT_EQ(dataWyplatyDodatkowej({}, core::Period::month(2015, 2)), Date::fromYmd(2015, 2, 28));
}

TEST(ListyDodatkowe, NowyWierszISumyJednaZasada) {
  FirmaPlac f;
  auto wiersz = [&](const char* klucz, const char* typ, const char* brutto) {
    f.dodaj("LPMC2015.dBF", [=](db::Table& t) {
      t.fieldByName("LpTypListy").setAsString(typ);
      t.fieldByName("LpNrIndeks").setAsString(klucz);
      t.fieldByName("LpRkWypla").setAsString("2015");
      t.fieldByName("NrPracowni").setAsInteger(1);
      t.fieldByName("Lista012M4").setAsCurrency(zl(brutto));
      t.fieldByName("LpPodstawa").setAsCurrency(zl("100"));
    });
  };
  wiersz("201504000", "LP", "3000");
  wiersz("201505000", "LP", "3000");
  wiersz("201505001", "LS", "500");
  // A later list of the month and a later month do not count.
  wiersz("201505003", "LD", "999");
  wiersz("201506000", "LP", "999");
  Rekord osoba;
  osoba.ustawKwote("NrPracowni", Currency::fromUnits(1));
  osoba.ustawTekstPrzyciety("Nazwisko", "Kowalski");
  osoba.ustawTekstPrzyciety("KomorkaOrg", "ADM");
  Rekord dawca;
  dawca.ustawTekstPrzyciety("Dodat001Z1", "T");
  const Rekord w = nowyWierszDodatkowy("LD", "002Premia roczna", core::Period::month(2015, 5),
                                       Date::fromYmd(2015, 5, 20), osoba, dawca, f.program);
  EXPECT_EQ(w.tekst("LpNrIndeks"), "201505002");
  EXPECT_EQ(w.tekst("LpNrSystem"), "002");
  EXPECT_EQ(w.tekst("LpNrReczny"), "Premia roczna");
  EXPECT_EQ(w.kwota("LpKwBrutto"), zl("6500"));
  EXPECT_EQ(w.kwota("LpKwDochod"), zl("200"));
  EXPECT_EQ(w.data("DatPodatek"), Date::fromYmd(2015, 6, 22));
  EXPECT_EQ(w.tekst("Dodat001M5"), "T");
  EXPECT_EQ(w.tekst("Dodat001M7"), "T");
  EXPECT_EQ(w.tekst("KomorkaOrg"), "ADM");
  const Rekord s = nowyWierszDodatkowy("LS", "001", core::Period::month(2015, 5),
                                       Date::fromYmd(2015, 5, 20), osoba, dawca, f.program);
  EXPECT_EQ(s.tekst("Dodat001M5"), "N");
  EXPECT_EQ(s.tekst("Dodat001M7"), "N");
}

TEST(ListyDodatkowe, ObliczenieListySpecjalnejIZmianaDat) {
  FirmaPlac f;
  f.dodajPracownika(1, "Kowalski", "3000");
  f.dodaj("LPMC2015.dBF", [](db::Table& t) {
    t.fieldByName("LpTypListy").setAsString("LS");
    t.fieldByName("LpNrIndeks").setAsString("201505001");
    t.fieldByName("LpNrSystem").setAsString("001");
    t.fieldByName("NrPracowni").setAsInteger(1);
    t.fieldByName("DataWypla").setAsDate(Date::fromYmd(2015, 5, 20));
    t.fieldByName("LpRkWypla").setAsString("2015");
    t.fieldByName("LpMcWypla").setAsString("05");
    t.fieldByName("Dodat001M4").setAsCurrency(zl("1000"));
    t.fieldByName("Dodat001M7").setAsString("N");
    t.fieldByName("Dodat001M8").setAsString("T");
  });
  db::Table& lista = BazyLista->bListaPlac;
  OtwartaTabela l(lista);
  lista.first();
  lista.edit();
  Rekord w = Rekord::zBiezacego(lista);
  rozlozWyplateDodatkowa(w);
  w.zapisz(lista);
  bool policzono = false;
  EXPECT_TRUE(obliczWierszListy(tabeleListyPlac(), lista, policzono, false).empty());
  EXPECT_TRUE(policzono);
  lista.post();
  // Tax only, at the first rate, with normal costs and no relief on a special list.
  EXPECT_EQ(lista.fieldByName("Rozne005M4").asCurrency(), zl("1000"));
  EXPECT_EQ(lista.fieldByName("LpKoszty").asCurrency(), zl("111,25"));
  EXPECT_EQ(lista.fieldByName("LpPodatek").asCurrency(), zl("160,02"));
  EXPECT_EQ(lista.fieldByName("Wypla001M4").asCurrency(), zl("840"));
  zmienDatyINazweListy(lista, Date::fromYmd(2015, 6, 3), Date::fromYmd(2015, 7, 20), "Zarząd");
  EXPECT_EQ(lista.fieldByName("LpMcWypla").asString(), "06");
  EXPECT_EQ(lista.fieldByName("LpNrReczny").asString(), "Zarząd");
}

// The monthly costs of a board's fee are given once a month: a second special list paid in the
// month takes none when the first took them (1 000 zł less 111,25 of costs earlier; the second
// fee of 500 zł taxed at 18 % whole: 90 zł).
TEST(ListyDodatkowe, DrugaListaSpecjalnaMiesiacaBezKosztow) {
  FirmaPlac f;
  f.dodajPracownika(1, "Kowalski", "3000");
  auto wiersz = [&](const char* klucz, const char* kwota, const char* koszty) {
    f.dodaj("LPMC2015.dBF", [&](db::Table& t) {
      t.fieldByName("LpTypListy").setAsString("LS");
      t.fieldByName("LpNrIndeks").setAsString(klucz);
      t.fieldByName("LpNrSystem").setAsString(std::string(klucz).substr(6));
      t.fieldByName("NrPracowni").setAsInteger(1);
      t.fieldByName("DataWypla").setAsDate(Date::fromYmd(2015, 5, 20));
      t.fieldByName("LpRkWypla").setAsString("2015");
      t.fieldByName("LpMcWypla").setAsString("05");
      t.fieldByName("Dodat001M4").setAsCurrency(zl(kwota));
      t.fieldByName("Dodat001M7").setAsString("N");
      t.fieldByName("Dodat001M8").setAsString("T");
      t.fieldByName("Rozne005M4").setAsCurrency(zl(kwota));
      t.fieldByName("LpKoszty").setAsCurrency(zl(koszty));
    });
  };
  wiersz("201505001", "1000", "111,25");
  wiersz("201505002", "500", "0");
  db::Table& lista = BazyLista->bListaPlac;
  OtwartaTabela l(lista);
  lista.last();
  lista.edit();
  bool policzono = false;
  EXPECT_TRUE(obliczWierszListy(tabeleListyPlac(), lista, policzono, false).empty());
  lista.post();
  EXPECT_EQ(lista.fieldByName("LpNrIndeks").asString(), "201505002");
  EXPECT_EQ(lista.fieldByName("LpKoszty").asCurrency(), zl("0"));
  EXPECT_EQ(lista.fieldByName("Rozne008M4").asCurrency(), zl("90"));
  // The first computed again keeps its costs: the second took none of them.
  lista.first();
  lista.edit();
  EXPECT_TRUE(obliczWierszListy(tabeleListyPlac(), lista, policzono, false).empty());
  lista.post();
  EXPECT_EQ(lista.fieldByName("LpKoszty").asCurrency(), zl("111,25"));
  EXPECT_EQ(lista.fieldByName("Rozne008M4").asCurrency(), zl("160"));
}
