// Creation of the month's basic list over the fixture company.
#include <gtest/gtest.h>

#include <functional>

#include "data/otwarta_tabela.h"
#include "data/tworzenie_place.h"
#include "firma_plac.h"
#include "payroll/poprawianie_listy.h"
#include "payroll/tabele_listy_plac.h"
#include "payroll/tworzenie_listy.h"
#include "platform/core/files.h"
#include "seedy.h"

namespace tworzenie_listy_test {

using core::Currency;
using core::Date;
using namespace place_test;

namespace {

std::vector<Rekord> wiersze(const FirmaPlac& f, const std::string& plik) {
  db::Table t;
  t.setFolder(f.program);
  t.setTableName(plik);
  t.open();
  std::vector<Rekord> w;
  for (t.first(); !t.eof(); t.next()) w.push_back(Rekord::zBiezacego(t));
  return w;
}

// Creation of the May list and "Oblicz" of its first row both refuse with `odmowa` alone, and
// the row is left as it was.
void oczekujOdmowy(const std::string& odmowa) {
  const WynikTworzenia w = UtworzNowaListePlac(tabeleListyPlac(), maj2015());
  EXPECT_TRUE(w.przerwane);
  EXPECT_EQ(w.utworzonych, 0);
  EXPECT_EQ(w.komunikaty, std::vector<std::string>{odmowa});
  db::Table& lista = BazyLista->bListaPlac;
  OtwartaTabela l(lista);
  lista.first();
  lista.edit();
  bool policzono = true;
  EXPECT_EQ(obliczWierszListy(tabeleListyPlac(), lista, policzono),
            std::vector<std::string>{odmowa});
  EXPECT_FALSE(policzono);
  lista.cancel();
}

}  // namespace

TEST(TworzenieListy, TabeleFirmy) {
  FirmaPlac f;
  for (const char* plik : {"LPMC2015.dBF", "LPDNIROB.dBF", "LPDAWCA.dBF", "LPMINIMA.dBF",
                           "UBSKALA.dBF", "LPURLOPY.dBF", "LPZASILK.dBF"})
    EXPECT_TRUE(core::fileExistsIgnoreCase(f.program, plik)) << plik;
}

TEST(TworzenieListy, WszyscyPracownicyZeStalychSkladnikow) {
  FirmaPlac f;
  f.dodajPracownika(1, "Kowalski", "3000");
  f.dodajPracownika(2, "Nowak", "1000");
  f.dodajPracownika(3, "Ukryty", "2000",
                    [](db::Table& t) { t.fieldByName("WidocznyLP").setAsString("_"); });
  f.dodajPracownika(4, "Przyszly", "2000", [](db::Table& t) {
    t.fieldByName("Przyjecie").setAsDate(Date::fromYmd(2015, 6, 1));
  });
  const WynikTworzenia w = UtworzNowaListePlac(tabeleListyPlac(), maj2015());
  EXPECT_FALSE(w.przerwane);
  EXPECT_TRUE(w.nieudane.empty());
  EXPECT_EQ(w.utworzonych, 2);
  const auto rows = wiersze(f, "LPMC2015.dBF");
  ASSERT_EQ(rows.size(), 2u);
  const Rekord& k = rows[0];
  EXPECT_EQ(k.tekst("LpTypListy"), "LP");
  EXPECT_EQ(k.tekst("LpNrIndeks"), "201505000");
  EXPECT_EQ(k.tekst("LpRok"), "2015");
  EXPECT_EQ(k.tekst("LpMiesiac"), "05");
  EXPECT_EQ(k.tekst("LpNrSystem"), "000");
  EXPECT_EQ(k.tekst("LpRkWypla"), "2015");
  EXPECT_EQ(k.tekst("LpMcWypla"), "05");
  EXPECT_EQ(k.data("DataWypla"), Date::fromYmd(2015, 5, 31));
  EXPECT_EQ(k.data("DatPodatek"), Date::fromYmd(2015, 6, 22));
  EXPECT_EQ(k.tekst("PierwszeIm"), "Jan (1/1)");
  EXPECT_EQ(k.tekst("KomorkaOrg"), "ADM");
  EXPECT_EQ(k.calkowite("DniRobocze"), 20);
  EXPECT_EQ(k.kwota("GodRobocze"), zl("160"));
  EXPECT_EQ(k.kwota("Wypla001M4"), zl("2156,72"));
  EXPECT_EQ(k.kwota("Pracodawca"), zl("3618,30"));
  EXPECT_EQ(rows[1].kwota("Wypla001M4"), zl("763,24"));
  EXPECT_EQ(rows[1].kwota("PlatFunPra"), Currency{});

  // A second run finds everyone on the month's list already.
  EXPECT_EQ(UtworzNowaListePlac(tabeleListyPlac(), maj2015()).utworzonych, 0);
  EXPECT_EQ(wiersze(f, "LPMC2015.dBF").size(), 2u);
}

TEST(TworzenieListy, KomorkaIPojedynczyPracownik) {
  FirmaPlac f;
  f.dodajPracownika(1, "Kowalski", "3000");
  f.dodajPracownika(2, "Nowak", "1000",
                    [](db::Table& t) { t.fieldByName("KomorkaOrg").setAsString("PRD"); });
  f.dodajPracownika(3, "Ukryty", "2000", [](db::Table& t) {
    t.fieldByName("WidocznyLP").setAsString("_");
    t.fieldByName("KomorkaOrg").setAsString("PRD");
  });
  EXPECT_EQ(UtworzNowaListePlac(tabeleListyPlac(), maj2015("PRD")).utworzonych, 1);
  EXPECT_EQ(wiersze(f, "LPMC2015.dBF").back().calkowite("NrPracowni"), 2);
  // One person is taken by number whatever the visibility flag says.
  EXPECT_EQ(UtworzNowaListePlac(tabeleListyPlac(), maj2015("000003")).utworzonych, 1);
  EXPECT_EQ(wiersze(f, "LPMC2015.dBF").back().calkowite("NrPracowni"), 3);
}

TEST(TworzenieListy, SumyNarastajaceJednaZasada) {
  FirmaPlac f;
  f.dodajPracownika(1, "Kowalski", "3000");
  auto wiersz = [](const char* klucz, const char* typ, const char* rkWypla, const char* brutto,
                   const char* podstawa) {
    return [=](db::Table& t) {
      t.fieldByName("LpTypListy").setAsString(typ);
      t.fieldByName("LpNrIndeks").setAsString(klucz);
      t.fieldByName("LpRkWypla").setAsString(rkWypla);
      t.fieldByName("NrPracowni").setAsInteger(1);
      t.fieldByName("Lista012M4").setAsCurrency(zl(brutto));
      t.fieldByName("LpPodstawa").setAsCurrency(zl(podstawa));
    };
  };
  f.dodaj("LPMC2015.dBF", wiersz("201501000", "LP", "2015", "100000", "90000"));
  f.dodaj("LPMC2015.dBF", wiersz("201502001", "LS", "2015", "2000", "1000"));
  // Paid in another year, or on a later list of the month: not counted.
  f.dodaj("LPMC2015.dBF", wiersz("201501000", "LP", "2014", "50000", "50000"));
  f.dodaj("LPMC2015.dBF", wiersz("201505001", "LD", "2015", "50000", "50000"));
  // Last year's December list paid in January.
  {
    db::Table t;
    t.setFolder(f.program);
    t.setTableName("LPMC2014.dBF");
    utworzListePlac(t, "LPMC2014.dBF");
  }
  f.dodaj("LPMC2014.dBF", wiersz("201412000", "LP", "2015", "10000", "6000"));
  f.dodaj("UMMC2015.dBF", [](db::Table& t) {
    t.fieldByName("NrPracowni").setAsInteger(1);
    t.fieldByName("LpRkWypla").setAsString("2015");
    t.fieldByName("Lista012M4").setAsCurrency(zl("5000"));
  });
  EXPECT_EQ(sumyNarastajace(f.program, 1, "2015", "201505000", {}).G, zl("117000"));
  EXPECT_EQ(sumyNarastajace(f.program, 1, "2015", "201505000", {}).B, zl("96000"));
  ASSERT_EQ(UtworzNowaListePlac(tabeleListyPlac(), maj2015()).utworzonych, 1);
  const Rekord r = wiersze(f, "LPMC2015.dBF").back();
  EXPECT_EQ(r.kwota("LpKwBrutto"), zl("117000"));
  EXPECT_EQ(r.kwota("LpKwDochod"), zl("96000"));
  EXPECT_EQ(r.kwota("PodSkEmRen"), zl("1770"));
  // 96 000 earlier: 2 616 x 32 % = 837,12 without the monthly relief, advance 626.
  EXPECT_EQ(r.kwota("Wypla001M4"), zl("1855,75"));
  EXPECT_EQ(r.kwota("Pracodawca"), zl("3386,94"));
}

// A bill counts for a list row only when paid before it: a bill paid the day of the list stands
// after it, as the bills count the list rows (one cap for both, system act art. 8 ust. 2a).
TEST(TworzenieListy, RachunkiWSumachWgDatyWyplaty) {
  FirmaPlac f;
  f.dodajPracownika(1, "Kowalski", "3000");
  for (auto [dzien, brutto] : {std::pair{Date::fromYmd(2015, 5, 20), "3000"},
                               std::pair{Date::fromYmd(2015, 5, 31), "2000"},
                               std::pair{Date::fromYmd(2015, 6, 10), "4000"}})
    f.dodaj("UMMC2015.dBF", [=](db::Table& t) {
      t.fieldByName("NrPracowni").setAsInteger(1);
      t.fieldByName("LpRkWypla").setAsString("2015");
      t.fieldByName("DataWypla").setAsDate(dzien);
      t.fieldByName("Lista012M4").setAsCurrency(zl(brutto));
    });
  EXPECT_EQ(sumyNarastajace(f.program, 1, "2015", "201505000", Date::fromYmd(2015, 5, 31)).G,
            zl("3000"));
  EXPECT_EQ(sumyNarastajace(f.program, 1, "2015", "201506000", Date::fromYmd(2015, 6, 30)).G,
            zl("9000"));
}

// The year's sums follow the order the lists were paid: an additional list of May paid on the
// 15th counts for the basic list of May paid on the 31st, though its key is higher; a list paid
// the same day counts only with a lower key, a list paid later not at all. With 117 000 of
// gross before, the 2015 cap of 118 770 leaves 1 770 of pension and disability base (system act
// art. 19 ust. 1), and the 90 000 of tax base is past 85 528, so the row is taxed at 32 %.
TEST(TworzenieListy, SumyNarastajaceWgDatyWyplaty) {
  FirmaPlac f;
  f.dodajPracownika(1, "Kowalski", "3000");
  auto wiersz = [](const char* klucz, Date wyplata, const char* brutto, const char* podstawa) {
    return [=](db::Table& t) {
      t.fieldByName("LpTypListy").setAsString("LD");
      t.fieldByName("LpNrIndeks").setAsString(klucz);
      t.fieldByName("LpRkWypla").setAsString("2015");
      t.fieldByName("DataWypla").setAsDate(wyplata);
      t.fieldByName("NrPracowni").setAsInteger(1);
      t.fieldByName("Lista012M4").setAsCurrency(zl(brutto));
      t.fieldByName("LpPodstawa").setAsCurrency(zl(podstawa));
    };
  };
  f.dodaj("LPMC2015.dBF", wiersz("201505001", Date::fromYmd(2015, 5, 15), "117000", "90000"));
  f.dodaj("LPMC2015.dBF", wiersz("201505002", Date::fromYmd(2015, 5, 31), "5000", "5000"));
  f.dodaj("LPMC2015.dBF", wiersz("201504000", Date::fromYmd(2015, 6, 1), "3000", "3000"));
  const Date W = Date::fromYmd(2015, 5, 31);
  EXPECT_EQ(sumyNarastajace(f.program, 1, "2015", "201505000", W).G, zl("117000"));
  EXPECT_EQ(sumyNarastajace(f.program, 1, "2015", "201505000", W).B, zl("90000"));
  // A row of the list of key 002 leaves its own list out and counts the one of the 15th.
  EXPECT_EQ(sumyNarastajace(f.program, 1, "2015", "201505002", W).G, zl("117000"));
  ASSERT_EQ(UtworzNowaListePlac(tabeleListyPlac(), maj2015()).utworzonych, 1);
  const Rekord r = wiersze(f, "LPMC2015.dBF").back();
  EXPECT_EQ(r.kwota("LpKwBrutto"), zl("117000"));
  EXPECT_EQ(r.kwota("LpKwDochod"), zl("90000"));
  EXPECT_EQ(r.kwota("PodSkEmRen"), zl("1770"));
}

// An additional list of 1 000 paid on 15-05-2015 was waived the Labour Fund (below 1 750); the
// basic list of 2 000 paid on the 31st (its own fund 2,45 % = 49,00) lifts the month to 3 000,
// so the additional row owes 2,45 % of 1 000 = 24,50 and is named to be computed again.
TEST(TworzenieListy, FunduszPracyInnychListMiesiaca) {
  FirmaPlac f;
  f.dodajPracownika(1, "Kowalski", "2000");
  f.dodaj("LPMC2015.dBF", [](db::Table& t) {
    t.fieldByName("LpTypListy").setAsString("LD");
    t.fieldByName("LpNrIndeks").setAsString("201505001");
    t.fieldByName("LpRkWypla").setAsString("2015");
    t.fieldByName("LpMcWypla").setAsString("05");
    t.fieldByName("DataWypla").setAsDate(Date::fromYmd(2015, 5, 15));
    t.fieldByName("NrPracowni").setAsInteger(1);
    t.fieldByName("Nazwisko").setAsString("Kowalski");
    t.fieldByName("PierwszeIm").setAsString("Jan");
    t.fieldByName("Lista007M4").setAsCurrency(zl("1000"));
    t.fieldByName("Lista012M4").setAsCurrency(zl("1000"));
    t.fieldByName("PodSkEmRen").setAsCurrency(zl("1000"));
  });
  const WynikTworzenia w = UtworzNowaListePlac(tabeleListyPlac(), maj2015());
  ASSERT_EQ(w.utworzonych, 1);
  EXPECT_EQ(wiersze(f, "LPMC2015.dBF").back().kwota("PlatFunPra"), zl("49"));
  ASSERT_FALSE(w.komunikaty.empty());
  EXPECT_EQ(w.komunikaty.back(),
            "FUNDUSZ PRACY. Wypłaty miesiąca  05-2015  razem osiągają kwotę minimalnego "
            "wynagrodzenia, a na innych listach tego miesiąca nie naliczono składki na Fundusz "
            "Pracy. Przelicz te wiersze:\nKowalski Jan (lista 201505001)");
}

TEST(TworzenieListy, PrzyjetyWTrakcieMiesiacaIPit40) {
  FirmaPlac f("2015", "03");
  f.dodajPracownika(1, "Kowalski", "3000", [](db::Table& t) {
    t.fieldByName("Przyjecie").setAsDate(Date::fromYmd(2015, 3, 16));
  });
  f.dodaj("DEKPIT11.dBF", [](db::Table& t) {
    t.fieldByName("SymbolDruk").setAsString("PIT-40");
    t.fieldByName("LpRok").setAsString("2014");
    t.fieldByName("NrPracowni").setAsInteger(1);
    t.fieldByName("CKwota_010").setAsCurrency(zl("25"));
  });
  ParametryListy p;
  p.D1 = Date::fromYmd(2015, 3, 1);
  p.D2 = Date::fromYmd(2015, 3, 31);
  p.W = p.D2;
  p.T = Date::fromYmd(2015, 4, 20);
  ASSERT_EQ(UtworzNowaListePlac(tabeleListyPlac(), p).utworzonych, 1);
  const Rekord r = wiersze(f, "LPMC2015.dBF").back();
  EXPECT_EQ(r.data("Od_KiedyLP"), Date::fromYmd(2015, 3, 16));
  EXPECT_EQ(r.calkowite("DniRobocze"), 12);
  EXPECT_EQ(r.kwota("GodRobocze"), zl("96"));
  // 3000 × 12 / 22, not 136,36 × 12.
  EXPECT_EQ(r.kwota("Lista001M4"), zl("1636,36"));
  EXPECT_EQ(r.kwota("Lista001M0"), zl("1636,36"));
  EXPECT_EQ(r.kwota("Rocny001M4"), zl("25"));
}

TEST(TworzenieListy, ZasilkiOstemplowaneWyplataListy) {
  FirmaPlac f;
  f.dodajPracownika(1, "Kowalski", "3000");
  f.dodaj("LPZASILK.dBF", [](db::Table& t) {
    t.fieldByName("LpRok").setAsString("2015");
    t.fieldByName("LpMiesiac").setAsString("05");
    t.fieldByName("NrPracowni").setAsInteger(1);
    t.fieldByName("KodZasilku").setAsString("0");
    t.fieldByName("KL4Wyplaty").setAsCurrency(zl("400"));
    t.fieldByName("DniZasilek").setAsInteger(5);
    t.fieldByName("DniZasRobo").setAsInteger(3);
  });
  f.dodaj("LPURLOPY.dBF", [](db::Table& t) {
    t.fieldByName("LpRok").setAsString("2015");
    t.fieldByName("LpMiesiac").setAsString("05");
    t.fieldByName("CoWpisano").setAsString("-");
    t.fieldByName("CzyPlatny").setAsString("T");
    t.fieldByName("NrPracowni").setAsInteger(1);
    t.fieldByName("Lista006M4").setAsCurrency(zl("150"));
    t.fieldByName("Lista006M8").setAsCurrency(zl("1"));
    t.fieldByName("Lista006MG").setAsCurrency(zl("8"));
  });
  ParametryListy p = maj2015();
  p.W = Date::fromYmd(2015, 6, 10);
  ASSERT_EQ(UtworzNowaListePlac(tabeleListyPlac(), p).utworzonych, 1);
  const Rekord r = wiersze(f, "LPMC2015.dBF").back();
  EXPECT_EQ(r.kwota("Rozne001M4"), zl("400"));
  EXPECT_EQ(r.calkowite("DniZasRobo"), 3);
  EXPECT_EQ(r.kwota("Lista001M4"), zl("2500"));
  EXPECT_EQ(r.kwota("Lista006M4"), zl("150"));
  EXPECT_EQ(r.tekst("LpMcWypla"), "06");
  const Rekord z = wiersze(f, "LPZASILK.dBF").back();
  EXPECT_EQ(z.tekst("LpRkWypla"), "2015");
  EXPECT_EQ(z.tekst("LpMcWypla"), "06");
  EXPECT_EQ(z.data("DataWypla"), Date::fromYmd(2015, 6, 10));
}

TEST(TworzenieListy, BrakKalendarzaLubSkali) {
  FirmaPlac f;
  f.dodajPracownika(1, "Kowalski", "3000");
  ParametryListy p = maj2015();
  p.D1 = Date::fromYmd(2016, 5, 1);
  p.D2 = Date::fromYmd(2016, 5, 31);
  WynikTworzenia w = UtworzNowaListePlac(tabeleListyPlac(), p);
  EXPECT_TRUE(w.przerwane);
  ASSERT_EQ(w.komunikaty.size(), 1u);
  EXPECT_EQ(w.komunikaty[0],
            "Kalendarz dni roboczych dla  2016 roku jest niezdefiniowany. Sprawdź ...");
  p = maj2015();
  p.W = Date::fromYmd(2017, 1, 8);
  w = UtworzNowaListePlac(tabeleListyPlac(), p);
  EXPECT_TRUE(w.przerwane);
  ASSERT_EQ(w.komunikaty.size(), 1u);
  // The message names the command that fills the table.
  EXPECT_EQ(w.komunikaty[0],
            "Brak tabeli z podatkiem dochodowym dla  2017  roku!\nWprowadź ten rok w  Tabela → "
            "\"Tabela  stawek podatku dochodowego\" (przycisk \"Powtórz\" dopisuje nowy rok na "
            "podstawie ostatniego).");
  EXPECT_TRUE(wiersze(f, "LPMC2015.dBF").empty());
}

TEST(TworzenieListy, WymiarEtatuIProporcja) {
  auto osoba = [](const char* c1, const char* c2) {
    Rekord r;
    r.ustawTekstPrzyciety("WymPracyC1", c1);
    r.ustawTekstPrzyciety("WymPracyC2", c2);
    return r;
  };
  EXPECT_EQ(wymiarEtatu(osoba("1", "2")), 0.5);
  EXPECT_EQ(wymiarEtatu(osoba("", "")), 1.0);
  EXPECT_EQ(wymiarEtatu(osoba("x", "2")), 1.0);
  EXPECT_EQ(wymiarEtatu(osoba("1", "0")), 1.0);
  EXPECT_EQ(placaZaCzescMiesiaca(zl("3000"), 12, 22), zl("1636,36"));
  EXPECT_EQ(kluczListy(Date::fromYmd(2015, 3, 31)), "201503000");
}

TEST(TworzenieListy, NieudanyWierszWycofanyIOsobaWymieniona) {
  FirmaPlac f;
  f.dodajPracownika(1, "Kowalski", "3000");
  f.dodajPracownika(2, "Nowak", "3000");
  f.dodaj("LPZASILK.dBF", [](db::Table& t) {
    t.fieldByName("LpRok").setAsString("2015");
    t.fieldByName("LpMiesiac").setAsString("05");
    t.fieldByName("NrPracowni").setAsInteger(1);
    t.fieldByName("KodZasilku").setAsString("0");
    t.fieldByName("KL4Wyplaty").setAsCurrency(zl("100"));
    t.fieldByName("DniZasilek").setAsInteger(2);
  });
  // Another workstation holds the sickness entry the first row must stamp.
  db::Table inna;
  inna.setFolder(f.program);
  inna.setTableName("LPZASILK.dBF");
  inna.open();
  inna.first();
  inna.edit();
  const WynikTworzenia w = UtworzNowaListePlac(tabeleListyPlac(), maj2015());
  inna.cancel();
  EXPECT_EQ(w.utworzonych, 1);
  EXPECT_EQ(w.nieudane, (std::vector<std::string>{"Kowalski Jan"}));
  // The failed row is not left behind half made.
  const auto rows = wiersze(f, "LPMC2015.dBF");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].calkowite("NrPracowni"), 2);
  EXPECT_EQ(wiersze(f, "LPZASILK.dBF")[0].tekst("LpMcWypla"), "");
}

// Every row of the program folder's rate table `plik` made to start on 01-06-2015, so that
// no row is in force on a May payout date.
void zacznijStawkiWCzerwcu2015(const FirmaPlac& f, const char* plik) {
  db::Table t;
  t.setFolder(f.program);
  t.setTableName(plik);
  t.open();
  for (t.first(); !t.eof(); t.next()) {
    t.edit();
    t.fieldByName("DataOdDnia").setAsDate(Date::fromYmd(2015, 6, 1));
    t.post();
  }
}

// With no contribution-rate row in force on the payout date the rows would be computed with
// every contribution 0: creation, the refetch and the computation of a row refuse, naming the
// table and the date, and leave the list as it was.
TEST(TworzenieListy, BezStawekWDniuWyplatyOdmawia) {
  FirmaPlac f;
  f.dodajPracownika(1, "Kowalski", "3000");
  ASSERT_EQ(UtworzNowaListePlac(tabeleListyPlac(), maj2015()).utworzonych, 1);
  zacznijStawkiWCzerwcu2015(f, "UBSKALA.dBF");
  f.dodajPracownika(2, "Nowak", "2000");
  const std::string odmowa =
      "Brak stawek obowiązujących w dniu 31-05-2015 w tabeli \"UBSKALA.dBF\" (wszystkie "
      "zaczynają się później)!  Sprawdź tabelę ...";
  oczekujOdmowy(odmowa);

  Rekord wiersz = wiersze(f, "LPMC2015.dBF").at(0);
  std::vector<std::string> komunikaty;
  try {
    pobierzPonownieWierszListy(tabeleListyPlac(), wiersz, komunikaty);
    ADD_FAILURE() << "pobranie ponownie bez stawek";
  } catch (const PrzerwanieListy& e) {
    EXPECT_EQ(e.what(), odmowa);
  }
  const auto rows = wiersze(f, "LPMC2015.dBF");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].kwota("Ubezp001M4"), zl("292,80"));
}

// The Labour Fund is waived when the person's pay of the whole payout month, over every list
// paid in it, is below the minimum wage (1 750,00 in 2015): a half-timer at 875,00 with 300,00
// on an additional list (1 175,00) pays it on neither; 1 500,00 with 300,00 (1 800,00) pays it
// on both. A list paid in another month does not count, nor does the row's own stored version.
TEST(TworzenieListy, FunduszPracyZaCalyMiesiacWyplaty) {
  FirmaPlac f;
  f.dodajPracownika(1, "Kowalski", "875");
  f.dodajPracownika(2, "Nowak", "1500");
  ASSERT_EQ(UtworzNowaListePlac(tabeleListyPlac(), maj2015()).utworzonych, 2);
  auto dodatkowa = [&](int nr, const char* mc, const char* kwota) {
    f.dodaj("LPMC2015.dBF", [=](db::Table& t) {
      t.fieldByName("LpTypListy").setAsString("LD");
      t.fieldByName("LpNrIndeks").setAsString("201505001");
      t.fieldByName("LpNrSystem").setAsString("001");
      t.fieldByName("LpRok").setAsString("2015");
      t.fieldByName("LpMiesiac").setAsString("05");
      t.fieldByName("NrPracowni").setAsInteger(nr);
      t.fieldByName("DataWypla").setAsDate(Date::fromYmd(2015, std::atoi(mc), 29));
      t.fieldByName("LpRkWypla").setAsString("2015");
      t.fieldByName("LpMcWypla").setAsString(mc);
      t.fieldByName("Lista001M4").setAsCurrency(zl(kwota));
    });
  };
  dodatkowa(1, "05", "300");
  dodatkowa(2, "05", "300");
  dodatkowa(1, "06", "900");
  db::Table& lista = BazyLista->bListaPlac;
  OtwartaTabela l(lista);
  std::vector<std::string> komunikaty;
  auto fundusz = [&](int nr, const char* typ, const char* mc) {
    for (lista.first(); !lista.eof(); lista.next())
      if (lista.fieldByName("NrPracowni").asInteger() == nr &&
          core::trim(lista.fieldByName("LpTypListy").asString()) == typ &&
          core::trim(lista.fieldByName("LpMcWypla").asString()) == mc) {
        lista.edit();
        bool policzono = false;
        komunikaty = obliczWierszListy(tabeleListyPlac(), lista, policzono, false);
        EXPECT_TRUE(policzono);
        const Currency fp = lista.fieldByName("PlatFunPra").asCurrency();
        lista.post();
        return fp;
      }
    ADD_FAILURE() << nr << " " << typ;
    return Currency{};
  };
  EXPECT_EQ(fundusz(1, "LD", "05"), Currency{});
  EXPECT_TRUE(komunikaty.empty());
  EXPECT_EQ(fundusz(1, "LP", "05"), Currency{});
  EXPECT_TRUE(komunikaty.empty());
  // 2,45 % of 300 and of 1 500; the basic row, made alone below the minimum and waived, is
  // named when the additional row lifts the month above it.
  EXPECT_EQ(fundusz(2, "LD", "05"), zl("7,35"));
  ASSERT_EQ(komunikaty.size(), 1u);
  EXPECT_NE(komunikaty[0].find("Przelicz te wiersze:\nNowak Jan (1/1) (lista 201505000)"),
            std::string::npos)
      << komunikaty[0];
  EXPECT_EQ(fundusz(2, "LP", "05"), zl("36,75"));
  EXPECT_TRUE(komunikaty.empty());
  // June: 900 alone.
  EXPECT_EQ(fundusz(1, "LD", "06"), Currency{});
  EXPECT_TRUE(komunikaty.empty());
}

// An emptied minimum-wage table is said to be empty, with the menu item that fills it.
TEST(TworzenieListy, PustaTabelaPlacyMinimalnejOdmawia) {
  FirmaPlac f;
  f.dodajPracownika(1, "Kowalski", "3000");
  ASSERT_EQ(UtworzNowaListePlac(tabeleListyPlac(), maj2015()).utworzonych, 1);
  {
    db::Table t;
    t.setFolder(f.program);
    t.setTableName("LPMINIMA.dBF");
    t.open();
    while (!t.isEmpty()) {
      t.first();
      t.remove();
    }
  }
  f.dodajPracownika(2, "Nowak", "2000");
  oczekujOdmowy(
      "Tabela \"LPMINIMA.dBF\" jest pusta: brak stawek obowiązujących w dniu 31-05-2015!  "
      "Wprowadź je w  Pracodawca → \"Minimalne wynagrodzenie za pracę\".");
}

// A list of January 2017 over the seeded tables, whose newest minimum wage and contribution
// rows start in 2016: both tables are named with their menu items, and the list is made.
TEST(TworzenieListy, OkresPoNajnowszychStawkachOstrzega) {
  FirmaPlac f("2017", "01");
  f.dodajPracownika(1, "Kowalski", "3000");
  f.dodaj("podDoch.dbf", [](db::Table& t) {
    t.fieldByName("Rok").setAsString("2017");
    t.fieldByName("Stopa1").setAsInteger(18);
    t.fieldByName("Stopa2").setAsInteger(32);
    t.fieldByName("Podstawa1").setAsCurrency(zl("85528"));
    t.fieldByName("PrUlga").setAsCurrency(zl("46,33"));
    t.fieldByName("PrKosztyNo").setAsCurrency(zl("111,25"));
    t.fieldByName("PrKosztyPo").setAsCurrency(zl("139,06"));
    t.fieldByName("Ogranicz30").setAsCurrency(zl("127890"));
  });
  ParametryListy p;
  p.D1 = Date::fromYmd(2017, 1, 1);
  p.D2 = Date::fromYmd(2017, 1, 31);
  p.W = p.D2;
  p.T = Date::fromYmd(2017, 2, 20);
  const WynikTworzenia w = UtworzNowaListePlac(tabeleListyPlac(), p);
  EXPECT_EQ(w.utworzonych, 1);
  EXPECT_EQ(w.komunikaty,
            (std::vector<std::string>{
                "Uwaga: najnowszy wiersz tabeli \"LPMINIMA.dBF\" obowiązuje od 01-01-2016, a "
                "obliczenia dotyczą dnia 31-01-2017. Do obliczeń przyjęto kwoty z tego wiersza; "
                "jeżeli w 2017 roku obowiązują inne, wprowadź je w  Pracodawca → \"Minimalne "
                "wynagrodzenie za pracę\".",
                "Uwaga: najnowszy wiersz tabeli \"UBSKALA.dBF\" obowiązuje od 01-01-2016, a "
                "obliczenia dotyczą dnia 31-01-2017. Do obliczeń przyjęto kwoty z tego wiersza; "
                "jeżeli w 2017 roku obowiązują inne, wprowadź je w  Tabela → \"Tabela  stawek "
                "ubezpieczeniowych  ZUS\"."}));
}

// With no minimum wage in force on the payout date the Labour Fund would never be waived:
// creation and the computation of a row refuse, naming the table and the date.
TEST(TworzenieListy, BezPlacyMinimalnejWDniuWyplatyOdmawia) {
  FirmaPlac f;
  f.dodajPracownika(1, "Kowalski", "3000");
  ASSERT_EQ(UtworzNowaListePlac(tabeleListyPlac(), maj2015()).utworzonych, 1);
  zacznijStawkiWCzerwcu2015(f, "LPMINIMA.dBF");
  f.dodajPracownika(2, "Nowak", "2000");
  const std::string odmowa =
      "Brak stawek obowiązujących w dniu 31-05-2015 w tabeli \"LPMINIMA.dBF\" (wszystkie "
      "zaczynają się później)!  Sprawdź tabelę ...";
  oczekujOdmowy(odmowa);
}

// A minimum-wage table that is not a sound table is damage, which no retry mends: creation and
// "Oblicz" of a row name the damaged file instead of asking to try again, and the list is left
// as it was.
TEST(TworzenieListy, UszkodzonaTabelaPlacyMinimalnejNazwanaPoNazwie) {
  const std::string uszkodzona =
      "Plik  LPMINIMA.dBF  jest uszkodzony i nie może być odczytany.\nOdtwórz go z kopii "
      "bezpieczeństwa.";
  struct Przypadek {
    const char* co;
    std::function<void(std::string&)> zmien;
  } przypadki[] = {
      {"ucięta w ostatnim wierszu", [](std::string& b) { b.resize(b.size() - 3); }},
      {"nagłówek wyzerowany", [](std::string& b) { b.replace(0, 32, 32, '\0'); }},
      {"nagłówek nadpisany", [](std::string& b) { b.replace(0, 12, "Lista plac  "); }},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.co);
    FirmaPlac f;
    f.dodajPracownika(1, "Kowalski", "3000");
    ASSERT_EQ(UtworzNowaListePlac(tabeleListyPlac(), maj2015()).utworzonych, 1);
    const std::string plik = f.program + "LPMINIMA.dBF";
    std::string b = core::readFile(plik);
    p.zmien(b);
    core::writeFile(plik, b);
    f.dodajPracownika(2, "Nowak", "2000");
    oczekujOdmowy(uszkodzona);
    EXPECT_EQ(wiersze(f, "LPMC2015.dBF").size(), 1u);
  }
}

// A part-time employee paid 1 000 on the basic list of May 2015, below the minimum wage of
// 1 750, who has a contract for specific work with his employer paid on 20-05-2015 of 1 000:
// insured as his employment (ZUS system act art. 8 ust. 2a), one base with his pay, so the
// month's 2 000 reaches the minimum and the list row owes the Labour Fund, 2,45 % of 1 000 =
// 24,50 (art. 104 ust. 1 pkt 1 lit. a of the FP act). The same bill uninsured, or an outwork
// bill (a title of its own), leaves the row below the minimum: no fund.
TEST(TworzenieListy, FunduszPracyZRachunkiemJakZeStosunkuPracy) {
  struct Przypadek {
    const char *rodzaj, *spolecz, *fundusz;
  };
  for (const Przypadek& c : {Przypadek{"UD", "T", "24,50"}, Przypadek{"R1", "T", "24,50"},
                             Przypadek{"UD", "N", "0"}, Przypadek{"UN", "T", "0"}}) {
    SCOPED_TRACE(std::string(c.rodzaj) + c.spolecz);
    FirmaPlac f;
    f.dodajPracownika(1, "Kowalski", "1000");
    f.dodaj("UMMC2015.dBF", [&](db::Table& t) {
      t.fieldByName("LpTypListy").setAsString(c.rodzaj);
      t.fieldByName("UmCzyUmowa").setAsString("S");
      t.fieldByName("CzySpolecz").setAsString(c.spolecz);
      t.fieldByName("NrPracowni").setAsInteger(1);
      t.fieldByName("DataWypla").setAsDate(Date::fromYmd(2015, 5, 20));
      t.fieldByName("PodSkEmRen").setAsCurrency(zl("1000"));
    });
    ASSERT_EQ(UtworzNowaListePlac(tabeleListyPlac(), maj2015()).utworzonych, 1);
    EXPECT_EQ(wiersze(f, "LPMC2015.dBF").back().kwota("PlatFunPra"), zl(c.fundusz));
    EXPECT_EQ(podstawaRachunkowMiesiaca(f.program, 1, Date::fromYmd(2015, 5, 31)),
              std::string(c.fundusz) == "0" ? zl("0") : zl("1000"));
  }
}

}  // namespace tworzenie_listy_test

namespace tworzenie_listy_test {

// The Labour Fund of hourly-paid persons at 12,50 zł, May 2015 (20 working days, 160 hours,
// the minimum wage 1 750,00), recomputed to the month (art. 104 ust. 1 pkt 1 lit. a). Hired on
// 16 May, 80 hours of his period: 1 000,00, 2 000,00 a month, 24,50 due. Employed all month, 84
// of 160 hours: 1 050,00, 2 000,00 a month, 25,73. The list's creation and "Oblicz" of each
// row agree, and a bonus of 100,00 on an additional list of the month beside the hired man's
// basic row compares 2 000 + 100, so it bears 2,45 %: 2,45.
TEST(TworzenieListy, FunduszPracyGodzinowegoWPrzeliczeniuNaMiesiac) {
  FirmaPlac f;
  auto godzinowy = [](const char* godziny, Date przyjecie) {
    return [=](db::Table& t) {
      t.fieldByName("GodzinEtat").setAsString("G");
      t.fieldByName("Lista001M7").setAsCurrency(zl("12,50"));
      t.fieldByName("Lista001M8").setAsCurrency(zl(godziny));
      t.fieldByName("Przyjecie").setAsDate(przyjecie);
    };
  };
  f.dodajPracownika(1, "Kowalski", "0", godzinowy("80", Date::fromYmd(2015, 5, 16)));
  f.dodajPracownika(2, "Nowak", "0", godzinowy("84", Date::fromYmd(2014, 1, 2)));
  ASSERT_EQ(UtworzNowaListePlac(tabeleListyPlac(), maj2015()).utworzonych, 2);
  const std::vector<Rekord> utworzone = wiersze(f, "LPMC2015.dBF");
  ASSERT_EQ(utworzone.size(), 2u);
  EXPECT_EQ(utworzone[0].kwota("GodRobocze"), zl("80"));
  EXPECT_EQ(utworzone[0].kwota("Lista001M4"), zl("1000"));
  EXPECT_EQ(utworzone[0].kwota("PlatFunPra"), zl("24,50"));
  EXPECT_EQ(utworzone[1].kwota("Lista001M4"), zl("1050"));
  EXPECT_EQ(utworzone[1].kwota("PlatFunPra"), zl("25,73"));
  f.dodaj("LPMC2015.dBF", [](db::Table& t) {
    t.fieldByName("LpTypListy").setAsString("LD");
    t.fieldByName("LpNrIndeks").setAsString("201505001");
    t.fieldByName("LpNrSystem").setAsString("001");
    t.fieldByName("LpRok").setAsString("2015");
    t.fieldByName("LpMiesiac").setAsString("05");
    t.fieldByName("NrPracowni").setAsInteger(1);
    t.fieldByName("DataWypla").setAsDate(Date::fromYmd(2015, 5, 31));
    t.fieldByName("LpRkWypla").setAsString("2015");
    t.fieldByName("LpMcWypla").setAsString("05");
    t.fieldByName("Lista005M4").setAsCurrency(zl("100"));
  });
  db::Table& lista = BazyLista->bListaPlac;
  OtwartaTabela l(lista);
  const char* oczekiwany[] = {"24,50", "25,73", "2,45"};
  int n = 0;
  for (lista.first(); !lista.eof(); lista.next(), ++n) {
    SCOPED_TRACE(n);
    lista.edit();
    bool policzono = false;
    obliczWierszListy(tabeleListyPlac(), lista, policzono, false);
    EXPECT_TRUE(policzono);
    EXPECT_EQ(lista.fieldByName("PlatFunPra").asCurrency(), zl(oczekiwany[n]));
    lista.post();
  }
  EXPECT_EQ(n, 3);
}

}  // namespace tworzenie_listy_test
