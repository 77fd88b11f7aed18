// What a basic-list row takes from the person, the time card, leave, sickness and PIT-40.
#include <gtest/gtest.h>

#include "payroll/dane_wiersza.h"
#include "seedy.h"

using core::Currency;
using core::Date;
using namespace place_test;

namespace {

const std::string K = "201505000";

Rekord nowyWiersz(int numer = 7) {
  Rekord w;
  w.ustaw("NrPracowni", Currency::fromUnits(numer));
  w.ustawDate("Od_KiedyLP", Date::fromYmd(2015, 5, 1));
  w.ustawDate("Do_KiedyLP", Date::fromYmd(2015, 5, 31));
  w.ustaw("GodRobocze", zl("168"));
  return w;
}

Rekord karta(const char* plan, const char* praca, const char* stawka) {
  Rekord k;
  k.ustaw("PLANN_00", zl(plan));
  k.ustaw("PRACA_00", zl(praca));
  k.ustaw("PRACA_32", zl(stawka));
  return k;
}

}  // namespace

TEST(DaneZKartotekiPracownika, StawkiGodzinowePochodne) {
  Rekord d = dawca();
  d.ustawTekst("Parametr_4", "T");
  d.ustawTekst("Parametr_5", "T");
  Rekord godzinowy = osoba();
  godzinowy.ustawTekst("GodzinEtat", "G");
  godzinowy.ustaw("Lista001M4", zl("3000"));
  godzinowy.ustaw("Lista001M8", zl("160"));
  Rekord w = nowyWiersz();
  pobierzInformacjeZKatotekiPracownika(w, godzinowy, d, {}, zl("168"));
  EXPECT_EQ(w.kw("Lista001M7"), zl("17,86"));
  EXPECT_EQ(w.kw("Lista002M7"), zl("26,79"));
  EXPECT_EQ(w.kw("Lista003M7"), zl("35,72"));
  EXPECT_EQ(w.kw("Lista001M8"), zl("160"));

  Rekord etat = osoba();
  etat.ustaw("Lista001M4", zl("4000"));
  etat.ustaw("Lista002M8", zl("4"));
  Rekord e = nowyWiersz();
  pobierzInformacjeZKatotekiPracownika(e, etat, d, {}, zl("160"));
  EXPECT_EQ(e.kw("Lista002M7"), zl("37,50"));
  EXPECT_EQ(e.kw("Lista003M7"), zl("50"));
  EXPECT_EQ(e.kw("Lista001M4"), zl("4000"));
  EXPECT_EQ(e.kw("Lista001M0"), zl("4000"));
  EXPECT_EQ(e.kw("Lista002M8"), zl("4"));

  // Without the switch the person's own rates stay; a zero divisor gives zero rates.
  Rekord bez = nowyWiersz();
  etat.ustaw("Lista002M7", zl("30"));
  pobierzInformacjeZKatotekiPracownika(bez, etat, dawca(), {}, zl("160"));
  EXPECT_EQ(bez.kw("Lista002M7"), zl("30"));
  Rekord zero = nowyWiersz();
  pobierzInformacjeZKatotekiPracownika(zero, etat, d, {}, Currency{});
  EXPECT_EQ(zero.kw("Lista002M7"), Currency{});
}

TEST(DaneZKartotekiPracownika, KartaCzasu) {
  struct Przypadek {
    const char* opis;
    const char* placa;
    std::vector<Rekord> karty;
    const char* podstawowa;
  } przypadki[] = {
      {"w granicach 5 zl wynagrodzenie", "3500", {karta("168", "168", "20,83")}, "3500"},
      {"ponad 5 zl iloczyn", "3500", {karta("167", "167", "20,80")}, "3473,60"},
      {"brak karty w miesiacu", "3500", {}, "0"},
      {"wynagrodzenie ponizej 5 zl", "4", {}, "4"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Rekord os = osoba();
    os.ustawTekst("Czas_Pracy", "T");
    os.ustaw("Lista001M4", zl(p.placa));
    os.ustaw("Lista005M4", zl("100"));
    os.ustaw("Rozne009M4", zl("77"));
    Rekord w = nowyWiersz();
    w.ustaw("Lista005M4", zl("55"));
    pobierzInformacjeZKatotekiPracownika(w, os, dawca(), p.karty, zl("168"));
    EXPECT_EQ(w.kw("Lista001M4"), zl(p.podstawowa));
    EXPECT_EQ(w.kw("Lista001M0"), zl(p.placa));
    EXPECT_EQ(w.kw("Lista005M4"), Currency{});
    EXPECT_EQ(w.kw("Rozne009M4"), Currency{});
  }
}

TEST(DaneZKartotekiPracownika, GodzinyNocne) {
  for (const char* dodatek : {"N", "T"}) {
    SCOPED_TRACE(dodatek);
    Rekord d = dawca();
    d.ustawTekst("NocDodatek", dodatek);
    Rekord os = osoba();
    os.ustawTekst("Czas_Pracy", "T");
    os.ustawTekst("GodzinEtat", "G");
    Rekord k = karta("160", "150", "20");
    k.ustaw("NOCNE_00", zl("10"));
    k.ustaw("NOCNE_32", zl("25"));
    k.ustaw("DELEG_00", zl("2"));
    k.ustaw("DELEG_32", zl("30"));
    k.ustaw("DODATEK_03", zl("15"));
    Rekord w = nowyWiersz();
    pobierzInformacjeZKatotekiPracownika(w, os, d, {k}, zl("160"));
    const bool n = std::string(dodatek) == "N";
    EXPECT_EQ(w.kw("Lista001M4"), n ? zl("3200") : zl("3000"));
    EXPECT_EQ(w.kw("Lista001M8"), n ? zl("160") : zl("150"));
    EXPECT_EQ(w.kw("Lista009M4"), n ? zl("50") : zl("250"));
    EXPECT_EQ(w.kw("Rozne009M4"), zl("60"));
    EXPECT_EQ(w.kw("Lista004M4"), zl("15"));
  }
}

TEST(DaneZKartotekiPracownika, KartyMiesiacaSumujaSie) {
  // The month's cards add up; the rates are the last card's. Hourly pay, night hours of their own.
  Rekord os = osoba();
  os.ustawTekst("Czas_Pracy", "T");
  os.ustawTekst("GodzinEtat", "G");
  Rekord k = karta("160", "160", "25");
  k.ustaw("NOCNE_00", zl("10"));
  k.ustaw("NOCNE_32", zl("28,58"));
  k.ustaw("GODZ1_00", zl("3"));
  k.ustaw("GODZ1_32", zl("37,5"));
  Rekord w = nowyWiersz();
  pobierzInformacjeZKatotekiPracownika(w, os, dawca(), {k, k}, zl("168"));
  EXPECT_EQ(w.kw("Lista001M4"), zl("8500"));
  EXPECT_EQ(w.kw("Lista001M8"), zl("340"));
  EXPECT_EQ(w.kw("Lista001M7"), zl("25"));
  EXPECT_EQ(w.kw("Lista009M4"), zl("71,6"));
  EXPECT_EQ(w.kw("Lista002M4"), zl("225"));
  EXPECT_EQ(w.kw("Lista002M8"), zl("6"));
}

TEST(DaneZKartotekiPracownika, OkresZatrudnieniaISkladnikiStale) {
  struct Przypadek {
    const char* opis;
    Date przyjecie, zwolnienie;
    Date od, do_;
  } przypadki[] = {
      {"przyjety 15",
       Date::fromYmd(2015, 5, 15),
       {},
       Date::fromYmd(2015, 5, 15),
       Date::fromYmd(2015, 5, 31)},
      {"przyjety wczesniej",
       Date::fromYmd(2014, 1, 1),
       {},
       Date::fromYmd(2015, 5, 1),
       Date::fromYmd(2015, 5, 31)},
      {"zwolniony 10", Date::fromYmd(2014, 1, 1), Date::fromYmd(2015, 5, 10),
       Date::fromYmd(2015, 5, 1), Date::fromYmd(2015, 5, 10)},
      {"zwolniony przed miesiacem", Date::fromYmd(2014, 1, 1), Date::fromYmd(2015, 4, 30), {}, {}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Rekord os = osoba();
    os.ustawDate("Przyjecie", p.przyjecie);
    os.ustawDate("Zwolnienie", p.zwolnienie);
    os.ustaw("Lista001M4", zl("3000"));
    os.ustaw("Lista004M9", zl("10"));
    os.ustaw("Potro003M4", zl("12"));
    os.ustawTekst("KomorkaOrg", "ADM");
    Rekord w = nowyWiersz();
    pobierzInformacjeZKatotekiPracownika(w, os, dawca(), {}, zl("168"));
    EXPECT_EQ(w.data("Od_KiedyLP"), p.od);
    EXPECT_EQ(w.data("Do_KiedyLP"), p.do_);
    EXPECT_EQ(w.kw("Lista004M4"), zl("300"));
    EXPECT_EQ(w.kw("Potro003M4"), zl("12"));
    EXPECT_EQ(w.tekst("KomorkaOrg"), "ADM");
  }
}

namespace {
Rekord urlop(const char* co, const char* platny, const char* kwota, const char* dni,
             const char* godziny, int numer = 7, const char* miesiac = "05") {
  Rekord u;
  u.ustawTekst("CoWpisano", co);
  u.ustawTekst("LpRok", "2015");
  u.ustawTekst("LpMiesiac", miesiac);
  u.ustaw("NrPracowni", Currency::fromUnits(numer));
  u.ustawTekst("CzyPlatny", platny);
  u.ustaw("Lista006M4", zl(kwota));
  u.ustaw("Lista006M8", zl(dni));
  u.ustaw("Lista006MG", zl(godziny));
  return u;
}
}  // namespace

TEST(DaneZKartotekiUrlopow, UrlopyMiesiaca) {
  struct Przypadek {
    const char* opis;
    const char* u1;
    const char* u2;
    const char* jak;
    const char* etat;
    std::vector<Rekord> wpisy;
    const char* podstawowa;
    const char* urlopowe;
    const char* dni;
    const char* bezplatne;
    const char* godziny;
  } przypadki[] = {
      {"dwa wpisy sumuja sie, nalezny i inne osoby pominiete",
       "N",
       "N",
       "Z",
       "E",
       {urlop("-", "T", "200", "2", "16"), urlop("-", "T", "100", "1", "8"),
        urlop("+", "T", "999", "26", "208"), urlop("-", "T", "999", "1", "8", 8),
        urlop("-", "T", "999", "1", "8", 7, "04")},
       "3000",
       "300",
       "3",
       "0",
       "24"},
      {"bezplatny zawsze zmniejsza podstawowa",
       "T",
       "N",
       "Z",
       "E",
       {urlop("-", "N", "0", "1", "8")},
       "2857,12",
       "0",
       "0",
       "1",
       "0"},
      {"JakUrlop W przenosi wartosc godzin",
       "N",
       "N",
       "W",
       "E",
       {urlop("-", "T", "200", "1", "8")},
       "2857,12",
       "342,88",
       "1",
       "0",
       "8"},
      {"Lista001U2 T zmniejsza, urlopowe z kartoteki",
       "N",
       "T",
       "W",
       "E",
       {urlop("-", "T", "200", "1", "8")},
       "2857,12",
       "200",
       "1",
       "0",
       "8"},
      {"godzinowy dostaje wartosc godzin do urlopowego",
       "N",
       "N",
       "Z",
       "G",
       {urlop("-", "T", "200", "1", "8")},
       "3000",
       "342,88",
       "1",
       "0",
       "8"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Rekord d = dawca();
    d.ustawTekst("Lista001U1", p.u1);
    d.ustawTekst("Lista001U2", p.u2);
    d.ustawTekst("JakUrlop", p.jak);
    Rekord os = osoba();
    os.ustawTekst("GodzinEtat", p.etat);
    os.ustaw("Lista001M4", zl("3000"));
    Rekord w = nowyWiersz();
    w.ustaw("Lista001M4", zl("3000"));
    pobierzInformacjeZKatotekiUrlopow(w, os, d, p.wpisy, K, zl("168"));
    EXPECT_EQ(w.kw("Lista001M4"), zl(p.podstawowa));
    EXPECT_EQ(w.kw("Lista006M4"), zl(p.urlopowe));
    EXPECT_EQ(w.kw("Lista006M8"), zl(p.dni));
    EXPECT_EQ(w.kw("Lista006M9"), zl(p.bezplatne));
    EXPECT_EQ(w.kw("Lista006MG"), zl(p.godziny));
  }
  // A component the payer reduces for leave loses its hourly rate times the leave hours.
  Rekord d = dawca();
  d.ustawTekst("Lista005U2", "T");
  Rekord os = osoba();
  os.ustaw("Lista005M4", zl("336"));
  Rekord w = nowyWiersz();
  w.ustaw("Lista005M4", zl("336"));
  pobierzInformacjeZKatotekiUrlopow(w, os, d, {urlop("-", "T", "0", "1", "8")}, K, zl("168"));
  EXPECT_EQ(w.kw("Lista005M4"), zl("320"));
}

namespace {
Rekord zasilek(const char* kod, const char* kwota, int dni, int godziny, int numer = 7) {
  Rekord z;
  z.ustawTekst("LpRok", "2015");
  z.ustawTekst("LpMiesiac", "05");
  z.ustaw("NrPracowni", Currency::fromUnits(numer));
  z.ustawTekst("KodZasilku", kod);
  z.ustaw("KL4Wyplaty", zl(kwota));
  z.ustaw("DniZasilek", Currency::fromUnits(dni));
  z.ustaw("DniZasRobo", Currency::fromUnits(dni));
  z.ustaw("GodZasRobo", Currency::fromUnits(godziny));
  return z;
}
}  // namespace

TEST(DaneZKartotekiZasilkow, ZasilkiIPomniejszenia) {
  struct Przypadek {
    const char* opis;
    const char* wyplaca;
    const char* tryb;
    std::vector<Rekord> wpisy;
    const char* chorobowe;
    const char* zasilek;
    const char* podstawowa;
    const char* premia;
    size_t wzietych;
  } przypadki[] = {
      {"dni: 5 dni zmniejsza o 500",
       "N",
       "_",
       {zasilek("0", "400", 5, 40)},
       "400",
       "0",
       "2500",
       "166,65",
       1},
      {"godziny: 40 z 168 zmniejsza o 714,40",
       "N",
       "R",
       {zasilek("0", "400", 5, 40)},
       "400",
       "0",
       "2285,60",
       "152,40",
       1},
      {"zasilek tylko gdy platnik wyplaca",
       "N",
       "_",
       {zasilek("1", "300", 3, 24)},
       "0",
       "0",
       "2700",
       "179,99",
       1},
      {"platnik wyplaca zasilek",
       "T",
       "_",
       {zasilek("1", "300", 3, 24)},
       "0",
       "300",
       "2700",
       "179,99",
       1},
      {"pomniejszenie nie ponizej zera",
       "N",
       "_",
       {zasilek("0", "0", 31, 0)},
       "0",
       "0",
       "0",
       "0",
       1},
      {"inna osoba", "N", "_", {zasilek("0", "400", 5, 40, 8)}, "0", "0", "3000", "200", 0},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Rekord d = dawca();
    d.ustawTekst("CzyWyplaca", p.wyplaca);
    d.ustawTekst("Parametr_7", p.tryb);
    d.ustawTekst("Lista005Z2", "T");
    Rekord os = osoba();
    os.ustaw("Lista001M4", zl("3000"));
    os.ustaw("Lista005M4", zl("200"));
    Rekord w = nowyWiersz();
    w.ustaw("Lista001M4", zl("3000"));
    w.ustaw("Lista005M4", zl("200"));
    const auto wziete = pobierzInformacjeZKatotekiZasilkow(w, os, d, p.wpisy, K);
    EXPECT_EQ(w.kw("Rozne001M4"), zl(p.chorobowe));
    EXPECT_EQ(w.kw("Rozne003M4"), zl(p.zasilek));
    EXPECT_EQ(w.kw("Lista001M4"), zl(p.podstawowa));
    EXPECT_EQ(w.kw("Lista005M4"), zl(p.premia));
    EXPECT_EQ(wziete.size(), p.wzietych);
  }
}

TEST(DanePit40, RokPoprzedniOstatniaWygrywa) {
  auto pit = [](const char* rok, const char* symbol, int numer, const char* due,
                const char* nadplata) {
    Rekord d;
    d.ustawTekst("LpRok", rok);
    d.ustawTekst("SymbolDruk", symbol);
    d.ustaw("NrPracowni", Currency::fromUnits(numer));
    d.ustaw("CKwota_010", zl(due));
    d.ustaw("CKwota_011", zl(nadplata));
    return d;
  };
  Rekord w = nowyWiersz();
  pobierzInformacjePIT40(w,
                         {pit("2014", "PIT-40", 7, "10", "0"), pit("2014", "PIT-40", 7, "30", "5"),
                          pit("2015", "PIT-40", 7, "99", "0"), pit("2014", "PIT-11", 7, "99", "0"),
                          pit("2014", "PIT-40", 8, "99", "0")},
                         "201503000");
  EXPECT_EQ(w.kw("Rocny001M4"), zl("30"));
  EXPECT_EQ(w.kw("Rocny002M4"), zl("5"));
  Rekord bez = nowyWiersz();
  bez.ustaw("Rocny001M4", zl("1"));
  pobierzInformacjePIT40(bez, {}, "201503000");
  EXPECT_EQ(bez.kw("Rocny001M4"), zl("1"));
}
