#include "contracts/rachunek_w_tabeli.h"

#include <gtest/gtest.h>

#include "../personnel/firma_kadr.h"
#include "contracts/zU_eRach.h"
#include "data/GBazy.h"
#include "data/GBazyUmo.h"
#include "data/kalendarz.h"
#include "data/tworzenie_place.h"

namespace rachunek_w_tabeli_test {

using core::Currency;
using core::Date;
using namespace umowy;

namespace {

Currency zl(const char* t) {
  return Currency::parse(t);
}

class RachunekWTabeli : public kadry_test::Kadry {
 protected:
  db::Table& u = BazyUmowy->bUmowy;
  void SetUp() override {
    firma.dodajOsoby({{7, "Kowalski"}});
    for (db::Table* t : {&u, &BazyLista->bMinimalna, &BazyKsiega->bDochodowy,
                         &BazyKsiega->bUbSkladki, &BazyLista->bBiorca, &BazyLista->bDawca})
      t->open();
    db::Table& b = BazyLista->bBiorca;
    b.first();
    b.edit();
    for (const char* pole : {"Emerytalne", "Rentowe", "Wypadkowe"})
      b.fieldByName(pole).setAsString("X");
    b.fieldByName("KosztyPrzy").setAsString("_");
    b.post();
  }
  void TearDown() override {
    for (db::Table* t : {&u, &BazyLista->bMinimalna, &BazyKsiega->bDochodowy,
                         &BazyKsiega->bUbSkladki, &BazyLista->bBiorca, &BazyLista->bDawca})
      if (t->active()) {
        if (t->state() != db::DataSetState::Browse) t->cancel();
        t->close();
      }
  }
  void nowyRachunek(const char* brutto, Date wyplata, const char* spolecz = "T",
                    const char* zdrowot = "T", const char* podatek = "T") {
    u.append();
    u.fieldByName("LpTypListy").setAsString("R1");
    u.fieldByName("UmCzyUmowa").setAsString("R");
    u.fieldByName("NrPracowni").setAsInteger(7);
    u.fieldByName("DataRachun").setAsDate(wyplata.addDays(-7));
    u.fieldByName("DataWypla").setAsDate(wyplata);
    u.fieldByName("KwotaBruto").setAsCurrency(zl(brutto));
    u.fieldByName("CzySpolecz").setAsString(spolecz);
    u.fieldByName("CzyZdrowot").setAsString(zdrowot);
    u.fieldByName("CzyPodatek").setAsString(podatek);
  }
  std::vector<std::string> oblicz() {
    const Date d = u.fieldByName("DataWypla").asDate();
    ustawOkresRachunku(u);
    rozdzielKwoteBrutto(u);
    EXPECT_TRUE(ustawWierszNaDzien(BazyLista->bMinimalna, d));
    EXPECT_TRUE(ustawRokPodatkowy(BazyKsiega->bDochodowy, d.year()));
    EXPECT_TRUE(ustawWierszNaDzien(BazyKsiega->bUbSkladki, d));
    const DaneDoRachunku dane =
        daneZTabel(BazyKsiega->bDochodowy, BazyKsiega->bUbSkladki, BazyLista->bMinimalna,
                   BazyLista->bBiorca, BazyLista->bDawca);
    const MiejsceRachunku miejsce = miejsceWiersza(u);
    return przeliczRachunek(u, dane,
                            rachunkiRoku(firma.program, d.year(), 7, u.tableName(),
                                         miejsce == kRachunekNowy ? 0 : u.recNo()),
                            miejsce);
  }
  Currency operator[](const char* pole) { return u.fieldByName(pole).asCurrency(); }
};

TEST_F(RachunekWTabeli, ObliczaZeStawekTabelIZapisujeOkres) {
  nowyRachunek("2000", Date::fromYmd(2012, 5, 17));
  EXPECT_TRUE(oblicz().empty());
  EXPECT_EQ(u.fieldByName("LpNrIndeks").asString(), "201205999");
  EXPECT_EQ(u.fieldByName("LpRkWypla").asString(), "2012");
  EXPECT_EQ((*this)["Lista007M4"], zl("2000"));
  // The company's accident rate from April 2012 is 1,93 %.
  EXPECT_EQ((*this)["PlatWypadk"], zl("38,60"));
  EXPECT_EQ((*this)["Rozne002M4"], zl("1774,80"));
  EXPECT_EQ((*this)["Rozne008M4"], zl("118"));
  EXPECT_EQ((*this)["Wypla001M4"], zl("1497,07"));
  EXPECT_EQ((*this)["Pracodawca"], zl("2414,80"));
  u.post();
}

TEST_F(RachunekWTabeli, LimitRocznyZWczesniejszychRachunkow) {
  nowyRachunek("105000", Date::fromYmd(2012, 4, 30));
  oblicz();
  u.post();
  nowyRachunek("2000", Date::fromYmd(2012, 5, 17));
  oblicz();
  EXPECT_EQ((*this)["LpKwBrutto"], zl("105000"));
  EXPECT_EQ((*this)["PodSkEmRen"], zl("780"));
  u.post();
  // The earlier bill, computed again, does not count the later one.
  u.first();
  u.edit();
  oblicz();
  EXPECT_EQ((*this)["LpKwBrutto"], Currency());
  EXPECT_EQ((*this)["PodSkEmRen"], zl("105000"));
  u.post();
  // The later bill, computed again, does not count its own stored version.
  u.last();
  u.edit();
  oblicz();
  EXPECT_EQ((*this)["LpKwBrutto"], zl("105000"));
  u.post();
  EXPECT_TRUE(rachunkiZPliku(firma.program, "UmMc2011.dBF", 7).empty());
}

// Two bills of authors' rights of last year's table paid in January 2013 over the seeded
// tables: the second one gets what the first left of the year's limit of 42 764 zł. First:
// 90 000, contributions 8 784 + 1 350, health base 79 866, costs 39 933. Second: 10 000,
// health base 8 874, 50 % = 4 437, of which 2 831 are left.
TEST_F(RachunekWTabeli, KosztyAutorskieZWczesniejszychRachunkow) {
  nowyRachunek("90000", Date::fromYmd(2013, 1, 15));
  u.fieldByName("LpTypListy").setAsString("R3");
  oblicz();
  EXPECT_EQ((*this)["LpKoszty"], zl("39933"));
  u.post();
  nowyRachunek("10000", Date::fromYmd(2013, 1, 31));
  u.fieldByName("LpTypListy").setAsString("R3");
  oblicz();
  EXPECT_EQ((*this)["Rozne002M4"], zl("8874"));
  EXPECT_EQ((*this)["LpKoszty"], zl("2831"));
  EXPECT_EQ((*this)["LpPodstawa"], zl("6043"));
  u.post();
}

// Bills of one contractor paid the same day count each other in the order they stand in the
// table, whether computed new, computed again or gathered for a bulk run.
// Two specific-work bills of authors' rights of 60 000,00 of last year's table paid 15-01-2013,
// no contributions:
// the first has 50 % costs of 60 000 = 30 000 (base 30 000, tax 18 % = 5 400); the second
// has what is left of 42 764 (PIT art. 22 ust. 9a: half of 85 528), 12 764, base 47 236, tax
// 18 % = 8 502,48, advance 8 502.
TEST_F(RachunekWTabeli, KosztyAutorskieRachunkowTegoSamegoDnia) {
  const Date dzien = Date::fromYmd(2013, 1, 15);
  for (int i = 0; i < 2; ++i) {
    nowyRachunek("60000", dzien, "N", "N", "T");
    u.fieldByName("LpTypListy").setAsString("R3");
    oblicz();
    u.post();
  }
  u.first();
  EXPECT_EQ((*this)["LpKoszty"], zl("30000"));
  EXPECT_EQ((*this)["LpPodstawa"], zl("30000"));
  EXPECT_EQ((*this)["Rozne008M4"], zl("5400"));
  u.next();
  EXPECT_EQ((*this)["LpKoszty"], zl("12764"));
  EXPECT_EQ((*this)["LpPodstawa"], zl("47236"));
  EXPECT_EQ((*this)["LpPodatek"], zl("8502,48"));
  EXPECT_EQ((*this)["Rozne008M4"], zl("8502"));
  // Computed again, each keeps its own: the first does not count the one standing after it.
  for (const char* koszty : {"30000", "12764"}) {
    u.setRecNo(std::string(koszty) == "30000" ? 1 : 2);
    u.edit();
    oblicz();
    EXPECT_EQ((*this)["LpKoszty"], zl(koszty));
    u.post();
  }
  // A bulk run appending a bill paid that day counts both.
  const auto seria = rachunkiRokuDlaSerii(firma.program, 2013, u);
  EXPECT_EQ(wykorzystaneKosztyAutorskieRoku(seria, 7, dzien, kRachunekNowy), zl("42764"));
}

// Two mandate bills of 100 000,00 paid the same day, 17-05-2012: the yearly cap of the pension
// and disability base of 2012 is 105 780 (system act art. 19 ust. 1), so the second carries
// 5 780 only: pension 9,76 % = 564,13, disability 1,5 % = 86,70.
TEST_F(RachunekWTabeli, LimitRocznyRachunkowTegoSamegoDnia) {
  const Date dzien = Date::fromYmd(2012, 5, 17);
  for (int i = 0; i < 2; ++i) {
    nowyRachunek("100000", dzien);
    oblicz();
    u.post();
  }
  u.first();
  EXPECT_EQ((*this)["PodSkEmRen"], zl("100000"));
  u.next();
  EXPECT_EQ((*this)["LpKwBrutto"], zl("100000"));
  EXPECT_EQ((*this)["PodSkEmRen"], zl("5780"));
  EXPECT_EQ((*this)["Ubezp001M4"], zl("564,13"));
  EXPECT_EQ((*this)["Ubezp002M4"], zl("86,70"));
  const auto seria = rachunkiRokuDlaSerii(firma.program, 2012, u);
  EXPECT_EQ(wykorzystanaPodstawaRoku(seria, 7, dzien, kRachunekNowy), zl("105780"));
}

// The bills of one year kept in that year's contracts table, beside the payroll rows of the year.
class RachunkiRoku : public RachunekWTabeli {
 protected:
  void naRok(int rok) {
    u.close();
    utworzUmowy(u, "UmMc" + std::to_string(rok) + ".dBF");
    u.open();
  }
  void rachunekAutorski(int numer, Date wyplata) {
    nowyRachunek("60000", wyplata, "N", "N", "T");
    u.fieldByName("LpTypListy").setAsString("R3");
    u.fieldByName("UmNrRachun").setAsInteger(numer);
    oblicz();
    u.post();
  }
  std::vector<std::string> doPrzeliczenia(int rok) {
    return rachunkiZmienionychLimitow(firma.program, rok, 7, [](Date d) {
      return daneRachunkuNaDzien(tabeleStawekRachunku(), d, 7);
    });
  }
};

// Two bills of authors' rights of 60 000,00 without contributions, the one paid 30-06-2016
// entered before the one paid 15-06-2016. The one of the 15th is the first of the year: 50 % =
// 30 000 of costs. The one of the 30th may have only what is left of 42 764 (PIT art. 22 ust. 9a:
// half of the 85 528 of the first bracket): 12 764, base 47 236, tax 18 % = 8 502,48, advance
// 8 502, 3 102 more than the 5 400 it was computed with while it stood alone.
TEST_F(RachunkiRoku, RachunekWprowadzonyPozniejNazywaPozniejszyDoPrzeliczenia) {
  naRok(2016);
  rachunekAutorski(1, Date::fromYmd(2016, 6, 30));
  EXPECT_TRUE(doPrzeliczenia(2016).empty());
  rachunekAutorski(2, Date::fromYmd(2016, 6, 15));
  EXPECT_EQ((*this)["LpKoszty"], zl("30000"));
  const auto nazwane = doPrzeliczenia(2016);
  ASSERT_EQ(nazwane.size(), 1u);
  EXPECT_NE(nazwane[0].find("nr 1 z 30-06-2016"), std::string::npos) << nazwane[0];
  EXPECT_NE(komunikatRachunkowDoPrzeliczenia(nazwane, 2016).find("Przelicz"), std::string::npos);
  u.first();
  EXPECT_EQ((*this)["Rozne008M4"], zl("5400"));
  u.edit();
  oblicz();
  EXPECT_EQ((*this)["LpKoszty"], zl("12764"));
  EXPECT_EQ((*this)["LpPodstawa"], zl("47236"));
  EXPECT_EQ((*this)["Rozne008M4"], zl("8502"));
  u.post();
  EXPECT_TRUE(doPrzeliczenia(2016).empty());
  // The earlier bill deleted, the later one has its 30 000 again.
  u.last();
  u.remove();
  EXPECT_EQ(doPrzeliczenia(2016).size(), 1u);
}

// The same for the cap of the pension and disability base: mandate bills of 2016 of 100 000,00
// (paid 30-06) and 30 000,00 (paid 15-06, entered after it). The cap of 2016 is 121 650 (system
// act art. 19 ust. 1): the bill of the 15th carries 30 000, the one of the 30th only 91 650.
TEST_F(RachunkiRoku, LimitSkladekPoRachunkuWprowadzonymPozniej) {
  naRok(2016);
  nowyRachunek("100000", Date::fromYmd(2016, 6, 30));
  oblicz();
  EXPECT_EQ((*this)["PodSkEmRen"], zl("100000"));
  u.post();
  nowyRachunek("30000", Date::fromYmd(2016, 6, 15));
  oblicz();
  u.post();
  ASSERT_EQ(doPrzeliczenia(2016).size(), 1u);
  u.first();
  u.edit();
  oblicz();
  EXPECT_EQ((*this)["LpKwBrutto"], zl("30000"));
  EXPECT_EQ((*this)["PodSkEmRen"], zl("91650"));
  u.post();
  EXPECT_TRUE(doPrzeliczenia(2016).empty());
}

// The Labour Fund compares the month's base from the payer with the minimum wage (1 850 in 2016,
// employment promotion act art. 104 ust. 1), not each bill's: mandate bills of 1 000,00 paid
// 15-06-2016 and, entered after it, 10-06-2016. Alone the first has none; the two make 2 000 in
// June, so each owes 2,45 % of 1 000 = 24,50, and the first is named to be computed again.
TEST_F(RachunkiRoku, FunduszPracyZRachunkowMiesiaca) {
  naRok(2016);
  nowyRachunek("1000", Date::fromYmd(2016, 6, 15));
  oblicz();
  EXPECT_EQ((*this)["PlatFunPra"], Currency());
  u.post();
  EXPECT_TRUE(doPrzeliczenia(2016).empty());
  nowyRachunek("1000", Date::fromYmd(2016, 6, 10));
  oblicz();
  EXPECT_EQ((*this)["PlatFunPra"], zl("24,50"));
  u.post();
  const auto nazwane = doPrzeliczenia(2016);
  ASSERT_EQ(nazwane.size(), 1u);
  EXPECT_NE(nazwane[0].find("z 15-06-2016"), std::string::npos) << nazwane[0];
  u.first();
  u.edit();
  oblicz();
  EXPECT_EQ((*this)["PlatFunPra"], zl("24,50"));
  u.post();
  EXPECT_TRUE(doPrzeliczenia(2016).empty());
}

// The payer's own employee with 118 770 of pension and disability base on the lists of 2015, the
// cap of the year (system act art. 19 ust. 1), paid a mandate bill of 5 000,00 in December: the
// mandate is insured as his employment is (art. 8 ust. 2a), under the one cap, so the bill
// carries no pension or disability contribution and, with them, neither the Labour Fund nor
// the FGŚP. Health 9 % of 5 000 = 450, 7,75 % = 387,50; costs 20 % = 1 000; tax 18 % of 4 000 =
// 720; advance 720 - 387,50 = 332,50, 333.
TEST_F(RachunkiRoku, ZlecenieWlasnegoPracownikaPoLimicieZList) {
  naRok(2015);
  db::Table lista;
  lista.setFolder(firma.program);
  utworzListePlac(lista, "LpMc2015.dBF");
  lista.open();
  for (int m = 1; m <= 11; ++m) {
    lista.append();
    lista.fieldByName("LpTypListy").setAsString("LP");
    lista.fieldByName("NrPracowni").setAsInteger(7);
    lista.fieldByName("LpRkWypla").setAsString("2015");
    lista.fieldByName("DataWypla").setAsDate(Date::fromYmd(2015, m, 10));
    lista.fieldByName("Lista012M4").setAsCurrency(zl(m == 11 ? "8770" : "11000"));
    lista.fieldByName("PodSkEmRen").setAsCurrency(zl(m == 11 ? "8770" : "11000"));
    lista.post();
  }
  lista.close();
  const Date wyplata = Date::fromYmd(2015, 12, 10);
  nowyRachunek("5000", wyplata);
  oblicz();
  EXPECT_EQ((*this)["LpKwBrutto"], zl("118770"));
  for (const char* pole : {"PodSkEmRen", "Ubezp001M4", "Ubezp002M4", "PlatEmeryt", "PlatRentow",
                           "PlatFunPra", "PlatFunGSP"})
    EXPECT_EQ((*this)[pole], Currency()) << pole;
  EXPECT_EQ((*this)["Rozne002M4"], zl("5000"));
  EXPECT_EQ((*this)["Rozne007M4"], zl("450"));
  EXPECT_EQ((*this)["LpKoszty"], zl("1000"));
  EXPECT_EQ((*this)["Rozne008M4"], zl("333"));
  u.post();
  // A run issuing bills counts the list rows as well.
  EXPECT_EQ(wykorzystanaPodstawaRoku(rachunkiRokuDlaSerii(firma.program, 2015, u), 7,
                                     Date::fromYmd(2015, 12, 20), kRachunekNowy),
            zl("118770"));
}

// A bill insured as the employment of the payer's own employee is one base with his pay for the
// Labour Fund, and his pay of a part of the month is compared recomputed to the month, as the
// list compares it (art. 104 ust. 1 pkt 1 lit. a). Hired on 16 May 2015 (the company's calendar:
// 160 hours in May, 80 from the 16th): at 12,50 zł an hour 80 hours pay 1 000,00, 2 000,00 a
// month; on a salary of 3 000,00, 10 of 20 days pay 1 500,00, 3 000,00 a month. A mandate bill
// of 100,00 paid on 31 May beside either bears the Labour Fund, 2,45 % of 100 = 2,45 (with the
// list as paid, 1 100,00 or 1 600,00, below the minimum wage of 1 750,00, it did not).
TEST_F(RachunkiRoku, FunduszPracyZListaWPrzeliczeniuNaMiesiac) {
  naRok(2015);
  db::Table& robocze = BazyLista->bRobocze;
  robocze.setFolder(firma.program);
  utworzKalendarzDniRoboczych(robocze, "2015", true);
  const struct {
    const char *opis, *etat, *placaKarty, *placa, *stawka, *godziny;
  } przypadki[] = {
      {"godzinowy", "G", "0", "1000", "12,50", "80"},
      {"miesięczny", "E", "3000", "1500", "0", "0"},
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.opis);
    db::Table& b = BazyLista->bBiorca;
    b.first();
    b.edit();
    b.fieldByName("WidocznyLP").setAsString("X");
    b.fieldByName("Przyjecie").setAsDate(Date::fromYmd(2015, 5, 16));
    b.fieldByName("GodzinEtat").setAsString(c.etat);
    b.fieldByName("Lista001M4").setAsCurrency(zl(c.placaKarty));
    b.fieldByName("Kalendarz").setAsString("0");
    b.post();
    db::Table lista;
    lista.setFolder(firma.program);
    utworzListePlac(lista, "LpMc2015.dBF");
    lista.open();
    lista.append();
    lista.fieldByName("LpTypListy").setAsString("LP");
    lista.fieldByName("LpRok").setAsString("2015");
    lista.fieldByName("LpMiesiac").setAsString("05");
    lista.fieldByName("NrPracowni").setAsInteger(7);
    lista.fieldByName("LpRkWypla").setAsString("2015");
    lista.fieldByName("DataWypla").setAsDate(Date::fromYmd(2015, 5, 31));
    lista.fieldByName("GodRobocze").setAsCurrency(zl("80"));
    lista.fieldByName("Lista001M7").setAsCurrency(zl(c.stawka));
    lista.fieldByName("Lista001M8").setAsCurrency(zl(c.godziny));
    for (const char* pole : {"Lista001M4", "Lista012M4", "PodSkEmRen"})
      lista.fieldByName(pole).setAsCurrency(zl(c.placa));
    lista.post();
    lista.close();
    nowyRachunek("100", Date::fromYmd(2015, 5, 31));
    oblicz();
    EXPECT_EQ((*this)["PlatFunPra"], zl("2,45"));
    u.cancel();
  }
}

TEST_F(RachunekWTabeli, KwotaBruttoDoJednejKolumny) {
  struct {
    const char *spolecz, *zdrowot, *podatek, *kolumna, *zdrowotPo;
  } przypadki[] = {{"T", "N", "T", "Lista007M4", "T"},
                   {"N", "T", "T", "Rozne001M4", "T"},
                   {"N", "N", "T", "Rozne005M4", "N"},
                   {"N", "N", "N", "Rozne010M4", "N"}};
  for (const auto& p : przypadki) {
    nowyRachunek("500", Date::fromYmd(2012, 5, 17), p.spolecz, p.zdrowot, p.podatek);
    u.fieldByName("Lista007M4").setAsCurrency(zl("1"));
    rozdzielKwoteBrutto(u);
    for (const char* pole : {"Lista007M4", "Rozne001M4", "Rozne005M4", "Rozne010M4"})
      EXPECT_EQ((*this)[pole], std::string(pole) == p.kolumna ? zl("500") : Currency())
          << p.kolumna << " " << pole;
    EXPECT_EQ(u.fieldByName("CzyZdrowot").asString(), p.zdrowotPo);
    u.cancel();
  }
}

TEST_F(RachunekWTabeli, StawkiNaDzienBezZapetlenia) {
  db::Table& m = BazyLista->bMinimalna;
  EXPECT_TRUE(ustawWierszNaDzien(m, Date::fromYmd(2013, 5, 1)));
  EXPECT_EQ(m.fieldByName("KMinimalna").asCurrency(), zl("1600"));
  EXPECT_TRUE(ustawWierszNaDzien(m, Date::fromYmd(2030, 1, 1)));
  EXPECT_EQ(m.fieldByName("KMinimalna").asCurrency(), zl("1850"));
  EXPECT_FALSE(ustawWierszNaDzien(m, Date::fromYmd(2011, 12, 31)));
  EXPECT_NE(brakStawekNaDzien("LPMINIMA.dBF", Date::fromYmd(2011, 12, 31)).find("LPMINIMA"),
            std::string::npos);
  EXPECT_FALSE(ustawRokPodatkowy(BazyKsiega->bDochodowy, 1999));
}

TEST_F(RachunekWTabeli, ZmianaZnakuNegujeKwotyIZostawiaDaty) {
  nowyRachunek("2000", Date::fromYmd(2012, 5, 17));
  oblicz();
  u.fieldByName("KwotaUmowy").setAsCurrency(zl("2000"));
  zmienZnakRachunku(u);
  EXPECT_EQ((*this)["KwotaBruto"], zl("-2000"));
  EXPECT_EQ((*this)["KwotaUmowy"], zl("-2000"));
  EXPECT_EQ((*this)["Wypla001M4"], zl("-1497,07"));
  EXPECT_EQ((*this)["Pracodawca"], zl("-2414,80"));
  EXPECT_EQ(u.fieldByName("DataWypla").asDate(), Date::fromYmd(2012, 5, 17));
  u.cancel();
}

}  // namespace

}  // namespace rachunek_w_tabeli_test
