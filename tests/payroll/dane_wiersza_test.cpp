// What a basic-list row takes from the person, the time card, leave, sickness and PIT-40.
#include <gtest/gtest.h>

#include "payroll/dane_wiersza.h"
#include "platform/core/user_error.h"
#include "seedy.h"

using core::Currency;
using core::Date;
using namespace place_test;

namespace {

const std::string K = "201505000";

Rekord nowyWiersz(int numer = 7) {
  Rekord w;
  w.ustawKwote("NrPracowni", Currency::fromUnits(numer));
  w.ustawDate("Od_KiedyLP", Date::fromYmd(2015, 5, 1));
  w.ustawDate("Do_KiedyLP", Date::fromYmd(2015, 5, 31));
  w.ustawKwote("GodRobocze", zl("168"));
  return w;
}

Rekord karta(const char* plan, const char* praca, const char* stawka) {
  Rekord k;
  k.ustawKwote("PLANN_00", zl(plan));
  k.ustawKwote("PRACA_00", zl(praca));
  k.ustawKwote("PRACA_32", zl(stawka));
  return k;
}

}  // namespace

TEST(DaneZKartotekiPracownika, StawkiGodzinowePochodne) {
  Rekord d = dawca();
  d.ustawTekstPrzyciety("Parametr_4", "T");
  d.ustawTekstPrzyciety("Parametr_5", "T");
  Rekord godzinowy = osoba();
  godzinowy.ustawTekstPrzyciety("GodzinEtat", "G");
  godzinowy.ustawKwote("Lista001M4", zl("3000"));
  godzinowy.ustawKwote("Lista001M8", zl("160"));
  Rekord w = nowyWiersz();
  pobierzInformacjeZKatotekiPracownika(w, godzinowy, d, {}, zl("168"));
  EXPECT_EQ(w.kwota("Lista001M7"), zl("17,86"));
  EXPECT_EQ(w.kwota("Lista002M7"), zl("26,79"));
  EXPECT_EQ(w.kwota("Lista003M7"), zl("35,72"));
  EXPECT_EQ(w.kwota("Lista001M8"), zl("160"));

  Rekord etat = osoba();
  etat.ustawKwote("Lista001M4", zl("4000"));
  etat.ustawKwote("Lista002M8", zl("4"));
  Rekord e = nowyWiersz();
  pobierzInformacjeZKatotekiPracownika(e, etat, d, {}, zl("160"));
  EXPECT_EQ(e.kwota("Lista002M7"), zl("37,50"));
  EXPECT_EQ(e.kwota("Lista003M7"), zl("50"));
  EXPECT_EQ(e.kwota("Lista001M4"), zl("4000"));
  EXPECT_EQ(e.kwota("Lista001M0"), zl("4000"));
  EXPECT_EQ(e.kwota("Lista002M8"), zl("4"));

  // Without the switch the person's own rates stay; a zero divisor gives zero rates.
  Rekord bez = nowyWiersz();
  etat.ustawKwote("Lista002M7", zl("30"));
  pobierzInformacjeZKatotekiPracownika(bez, etat, dawca(), {}, zl("160"));
  EXPECT_EQ(bez.kwota("Lista002M7"), zl("30"));
  Rekord zero = nowyWiersz();
  pobierzInformacjeZKatotekiPracownika(zero, etat, d, {}, Currency{});
  EXPECT_EQ(zero.kwota("Lista002M7"), Currency{});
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
    os.ustawTekstPrzyciety("Czas_Pracy", "T");
    os.ustawKwote("Lista001M4", zl(p.placa));
    os.ustawKwote("Lista005M4", zl("100"));
    os.ustawKwote("Rozne009M4", zl("77"));
    Rekord w = nowyWiersz();
    w.ustawKwote("Lista005M4", zl("55"));
    pobierzInformacjeZKatotekiPracownika(w, os, dawca(), p.karty, zl("168"));
    EXPECT_EQ(w.kwota("Lista001M4"), zl(p.podstawowa));
    EXPECT_EQ(w.kwota("Lista001M0"), zl(p.placa));
    EXPECT_EQ(w.kwota("Lista005M4"), Currency{});
    EXPECT_EQ(w.kwota("Rozne009M4"), Currency{});
  }
}

TEST(DaneZKartotekiPracownika, GodzinyNocne) {
  for (const char* dodatek : {"N", "T"}) {
    SCOPED_TRACE(dodatek);
    Rekord d = dawca();
    d.ustawTekstPrzyciety("NocDodatek", dodatek);
    Rekord os = osoba();
    os.ustawTekstPrzyciety("Czas_Pracy", "T");
    os.ustawTekstPrzyciety("GodzinEtat", "G");
    Rekord k = karta("160", "150", "20");
    k.ustawKwote("NOCNE_00", zl("10"));
    k.ustawKwote("NOCNE_32", zl("25"));
    k.ustawKwote("DELEG_00", zl("2"));
    k.ustawKwote("DELEG_32", zl("30"));
    k.ustawKwote("DODATEK_03", zl("15"));
    Rekord w = nowyWiersz();
    pobierzInformacjeZKatotekiPracownika(w, os, d, {k}, zl("160"));
    const bool n = std::string(dodatek) == "N";
    EXPECT_EQ(w.kwota("Lista001M4"), n ? zl("3200") : zl("3000"));
    EXPECT_EQ(w.kwota("Lista001M8"), n ? zl("160") : zl("150"));
    EXPECT_EQ(w.kwota("Lista009M4"), n ? zl("50") : zl("250"));
    EXPECT_EQ(w.kwota("Rozne009M4"), zl("60"));
    EXPECT_EQ(w.kwota("Lista004M4"), zl("15"));
  }
}

TEST(DaneZKartotekiPracownika, KartyMiesiacaSumujaSie) {
  // The month's cards add up; the rates are the last card's. Hourly pay, night hours of their own.
  Rekord os = osoba();
  os.ustawTekstPrzyciety("Czas_Pracy", "T");
  os.ustawTekstPrzyciety("GodzinEtat", "G");
  Rekord k = karta("160", "160", "25");
  k.ustawKwote("NOCNE_00", zl("10"));
  k.ustawKwote("NOCNE_32", zl("28,58"));
  k.ustawKwote("GODZ1_00", zl("3"));
  k.ustawKwote("GODZ1_32", zl("37,5"));
  Rekord w = nowyWiersz();
  pobierzInformacjeZKatotekiPracownika(w, os, dawca(), {k, k}, zl("168"));
  EXPECT_EQ(w.kwota("Lista001M4"), zl("8500"));
  EXPECT_EQ(w.kwota("Lista001M8"), zl("340"));
  EXPECT_EQ(w.kwota("Lista001M7"), zl("25"));
  EXPECT_EQ(w.kwota("Lista009M4"), zl("71,6"));
  EXPECT_EQ(w.kwota("Lista002M4"), zl("225"));
  EXPECT_EQ(w.kwota("Lista002M8"), zl("6"));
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
    os.ustawKwote("Lista001M4", zl("3000"));
    os.ustawKwote("Lista004M9", zl("10"));
    os.ustawKwote("Potro003M4", zl("12"));
    os.ustawTekstPrzyciety("KomorkaOrg", "ADM");
    Rekord w = nowyWiersz();
    pobierzInformacjeZKatotekiPracownika(w, os, dawca(), {}, zl("168"));
    EXPECT_EQ(w.data("Od_KiedyLP"), p.od);
    EXPECT_EQ(w.data("Do_KiedyLP"), p.do_);
    EXPECT_EQ(w.kwota("Lista004M4"), zl("300"));
    EXPECT_EQ(w.kwota("Potro003M4"), zl("12"));
    EXPECT_EQ(w.tekst("KomorkaOrg"), "ADM");
  }
}

namespace {
Rekord urlop(const char* co, const char* platny, const char* kwota, const char* dni,
             const char* godziny, int numer = 7, const char* miesiac = "05") {
  Rekord u;
  u.ustawTekstPrzyciety("CoWpisano", co);
  u.ustawTekstPrzyciety("LpRok", "2015");
  u.ustawTekstPrzyciety("LpMiesiac", miesiac);
  u.ustawKwote("NrPracowni", Currency::fromUnits(numer));
  u.ustawTekstPrzyciety("CzyPlatny", platny);
  u.ustawKwote("Lista006M4", zl(kwota));
  u.ustawKwote("Lista006M8", zl(dni));
  u.ustawKwote("Lista006MG", zl(godziny));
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
    d.ustawTekstPrzyciety("Lista001U1", p.u1);
    d.ustawTekstPrzyciety("Lista001U2", p.u2);
    d.ustawTekstPrzyciety("JakUrlop", p.jak);
    Rekord os = osoba();
    os.ustawTekstPrzyciety("GodzinEtat", p.etat);
    os.ustawKwote("Lista001M4", zl("3000"));
    Rekord w = nowyWiersz();
    w.ustawKwote("Lista001M4", zl("3000"));
    pobierzInformacjeZKatotekiUrlopow(w, os, d, p.wpisy, K, zl("168"));
    EXPECT_EQ(w.kwota("Lista001M4"), zl(p.podstawowa));
    EXPECT_EQ(w.kwota("Lista006M4"), zl(p.urlopowe));
    EXPECT_EQ(w.kwota("Lista006M8"), zl(p.dni));
    EXPECT_EQ(w.kwota("Lista006M9"), zl(p.bezplatne));
    EXPECT_EQ(w.kwota("Lista006MG"), zl(p.godziny));
  }
  // A component the payer reduces for leave loses its hourly rate times the leave hours.
  Rekord d = dawca();
  d.ustawTekstPrzyciety("Lista005U2", "T");
  Rekord os = osoba();
  os.ustawKwote("Lista005M4", zl("336"));
  Rekord w = nowyWiersz();
  w.ustawKwote("Lista005M4", zl("336"));
  pobierzInformacjeZKatotekiUrlopow(w, os, d, {urlop("-", "T", "0", "1", "8")}, K, zl("168"));
  EXPECT_EQ(w.kwota("Lista005M4"), zl("320"));
}

namespace {
Rekord zasilek(const char* kod, const char* kwota, int dni, int godziny, int numer = 7) {
  Rekord z;
  z.ustawTekstPrzyciety("LpRok", "2015");
  z.ustawTekstPrzyciety("LpMiesiac", "05");
  z.ustawKwote("NrPracowni", Currency::fromUnits(numer));
  z.ustawTekstPrzyciety("KodZasilku", kod);
  z.ustawKwote("KL4Wyplaty", zl(kwota));
  z.ustawKwote("DniZasilek", Currency::fromUnits(dni));
  z.ustawKwote("DniZasRobo", Currency::fromUnits(dni));
  z.ustawKwote("GodZasRobo", Currency::fromUnits(godziny));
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
    d.ustawTekstPrzyciety("CzyWyplaca", p.wyplaca);
    d.ustawTekstPrzyciety("Parametr_7", p.tryb);
    d.ustawTekstPrzyciety("Lista005Z2", "T");
    Rekord os = osoba();
    os.ustawKwote("Lista001M4", zl("3000"));
    os.ustawKwote("Lista005M4", zl("200"));
    Rekord w = nowyWiersz();
    w.ustawKwote("Lista001M4", zl("3000"));
    w.ustawKwote("Lista005M4", zl("200"));
    const auto wziete = pobierzInformacjeZKatotekiZasilkow(w, os, d, p.wpisy, K);
    EXPECT_EQ(w.kwota("Rozne001M4"), zl(p.chorobowe));
    EXPECT_EQ(w.kwota("Rozne003M4"), zl(p.zasilek));
    EXPECT_EQ(w.kwota("Lista001M4"), zl(p.podstawowa));
    EXPECT_EQ(w.kwota("Lista005M4"), zl(p.premia));
    EXPECT_EQ(wziete.size(), p.wzietych);
  }
}

TEST(DanePit40, RokPoprzedniOstatniaWygrywa) {
  auto pit = [](const char* rok, const char* symbol, int numer, const char* due,
                const char* nadplata) {
    Rekord d;
    d.ustawTekstPrzyciety("LpRok", rok);
    d.ustawTekstPrzyciety("SymbolDruk", symbol);
    d.ustawKwote("NrPracowni", Currency::fromUnits(numer));
    d.ustawKwote("CKwota_010", zl(due));
    d.ustawKwote("CKwota_011", zl(nadplata));
    return d;
  };
  Rekord w = nowyWiersz();
  pobierzInformacjePIT40(w,
                         {pit("2014", "PIT-40", 7, "10", "0"), pit("2014", "PIT-40", 7, "30", "5"),
                          pit("2015", "PIT-40", 7, "99", "0"), pit("2014", "PIT-11", 7, "99", "0"),
                          pit("2014", "PIT-40", 8, "99", "0")},
                         "201503000");
  EXPECT_EQ(w.kwota("Rocny001M4"), zl("30"));
  EXPECT_EQ(w.kwota("Rocny002M4"), zl("5"));
  Rekord bez = nowyWiersz();
  bez.ustawKwote("Rocny001M4", zl("1"));
  pobierzInformacjePIT40(bez, {}, "201503000");
  EXPECT_EQ(bez.kwota("Rocny001M4"), zl("1"));
}

TEST(KluczListy, RokWyplatyAlboOdmowa) {
  EXPECT_EQ(rokListy("201605A"), 2016);
  // A key without a year is refused by name, not read as year 0 (no tables found, no sums).
  for (const char* zly : {"", "20a6051", "MAJ2016"}) {
    try {
      rokListy(zly);
      ADD_FAILURE() << zly;
    } catch (const core::UserError& e) {
      EXPECT_NE(std::string(e.what()).find(zly), std::string::npos) << e.what();
    }
  }
}

// A month wholly on leave or sick leaves no pay of the components reduced for it, however many
// days it has: the thirtieths of 30 days of 1 750,00 (58,33 each) left 0,10, and 28 days of a
// February of 3 000,00 left 200,00. A month only partly away keeps the rest of its thirtieths.
TEST(DaneZKartotekiZasilkow, MiesiacCalyNieobecnyBezPlacy) {
  auto wpis = [](const char* rok, const char* mc, const char* kod, Date od, Date doDnia) {
    Rekord z;
    z.ustawTekstPrzyciety("LpRok", rok);
    z.ustawTekstPrzyciety("LpMiesiac", mc);
    z.ustawKwote("NrPracowni", Currency::fromUnits(7));
    z.ustawTekstPrzyciety("KodZasilku", kod);
    z.ustawKwote("KL4Wyplaty", zl("100"));
    z.ustawDate("DataOdDnia", od);
    z.ustawDate("DataDoDnia", doDnia);
    z.ustawKwote("DniZasilek", Currency::fromUnits(doDnia - od + 1));
    return z;
  };
  const struct {
    const char* opis;
    const char* klucz;
    const char* placa;
    std::vector<Rekord> wpisy;
    const char* podstawowa;
    const char* premia;
  } przypadki[] = {
      {"kwiecien caly na macierzynskim",
       "201504000",
       "1750",
       {wpis("2015", "04", "2", Date::fromYmd(2015, 4, 1), Date::fromYmd(2015, 4, 30))},
       "0",
       "0"},
      {"luty 28 dni na macierzynskim",
       "201502000",
       "3000",
       {wpis("2015", "02", "2", Date::fromYmd(2015, 2, 1), Date::fromYmd(2015, 2, 28))},
       "0",
       "0"},
      {"miesiac z dwoch wpisow: choroba i macierzynski",
       "201504000",
       "1750",
       {wpis("2015", "04", "0", Date::fromYmd(2015, 4, 1), Date::fromYmd(2015, 4, 10)),
        wpis("2015", "04", "2", Date::fromYmd(2015, 4, 11), Date::fromYmd(2015, 4, 30))},
       "0",
       "0"},
      // 1 750,00 - 29 x 58,33; 200,00 - 29 x 6,67.
      {"od drugiego dnia kwietnia",
       "201504000",
       "1750",
       {wpis("2015", "04", "2", Date::fromYmd(2015, 4, 2), Date::fromYmd(2015, 4, 30))},
       "58,43",
       "6,57"},
      // A March entry settled in April does not make April a month away.
      {"wpis marca rozliczony w kwietniu",
       "201504000",
       "1750",
       {wpis("2015", "04", "2", Date::fromYmd(2015, 3, 2), Date::fromYmd(2015, 3, 31))},
       "0,10",
       "0"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Rekord d = dawca();
    d.ustawTekstPrzyciety("CzyWyplaca", "T");
    d.ustawTekstPrzyciety("Lista005Z2", "T");
    Rekord os = osoba();
    os.ustawKwote("Lista001M4", zl(p.placa));
    os.ustawKwote("Lista005M4", zl("200"));
    Rekord w = nowyWiersz();
    w.ustawKwote("Lista001M4", zl(p.placa));
    w.ustawKwote("Lista005M4", zl("200"));
    pobierzInformacjeZKatotekiZasilkow(w, os, d, p.wpisy, p.klucz);
    EXPECT_EQ(w.kwota("Lista001M4"), zl(p.podstawowa));
    EXPECT_EQ(w.kwota("Lista005M4"), zl(p.premia));
    EXPECT_EQ(w.kwota("Rozne004M4"), zl(p.wpisy.back().tekst("KodZasilku") == "2" ? "100" : "0"));
  }
}
