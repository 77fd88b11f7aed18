// The bills of a month against the oracle, entered through the windows: the contracts grid's
// "umowa z rachunkiem" of the kind opens the contract-with-bill form over the contractor, the
// dates and the amount are typed, "Oblicz" and "Zatwierdź" pressed; when the grid names bills
// whose yearly limits the save changed, each is opened with "-Popraw" in the order of payment,
// computed and accepted again. Every saved bill is read back and compared with the oracle.
#include <gtest/gtest.h>
#include <rapidcheck.h>

#include <QPushButton>
#include <algorithm>
#include <functional>
#include <iostream>
#include <sstream>

#include "../generatory.h"
#include "contracts/umowy_kilkuletnie.h"
#include "contracts/zU_eRach.h"
#include "contracts/zU_eUmRa.h"
#include "contracts/zU_eUmow.h"
#include "contracts/zU_gUmow.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/GBazyUmo.h"
#include "data/otwarta_tabela.h"
#include "data/rekord.h"
#include "data/stan.h"
#include "firmy_lat.h"
#include "karta_osoby.h"
#include "payroll/tabele_listy_plac.h"
#include "payroll/tworzenie_listy.h"
#include "platform/forms/test_driver.h"
#include "porownanie.h"
#include "rachunek_wyroczni.h"

namespace law::payroll::drogi {
namespace {

constexpr const char* kDroga = "siatka umow i okno umowy z rachunkiem";
constexpr const char* kDrogaRachunku = "siatka umow i okno rachunku do umowy";
constexpr const char* kDrogaKilkuletniej = "siatka umow i okno rachunku do umowy kilkuletniej";

// The window a bill is entered in.
enum class Okno { UmowaZRachunkiem, RachunekDoUmowy, RachunekDoKilkuletniej };
// The windows cost more than the routines: the road takes at most this many cases of a run (the
// suite's run takes fewer; the long run's are enough to reach every cell with any seed).
constexpr int kNajwyzejPrzypadkow = 500;

struct Zapisany {
  int rekord = 0;
  core::Date wyplata;
};

// The record the grid's table stands on after a save, found as the largest record number.
int ostatniRekord(db::Table& u) {
  int r = 0;
  for (u.first(); !u.eof(); u.next()) r = std::max(r, u.recNo());
  return r;
}
void naRekord(db::Table& u, int rekord) {
  for (u.first(); !u.eof() && u.recNo() != rekord;) u.next();
  RC_ASSERT(!u.eof());
}

// The contract kind for many bills of a bill kind of the contract with bill.
std::string umowaDoRachunkow(const std::string& rodzaj) {
  return rodzaj == "UD" ? "D1" : rodzaj == "UA" ? "A1" : rodzaj == "UB" ? "B1" : "U1";
}
std::string rachunekDoUmowy(const std::string& rodzaj) {
  return rodzaj == "UD" ? "R2" : rodzaj == "UA" ? "R3" : rodzaj == "UB" ? "R6" : "R1";
}

// Each bill entered as a contract with its bill, or on the bill form: with "pojedynczy
// rachunek" to the person's contract for many bills, or with " rachunek do umowy kilkuletniej "
// to his multi-year contract, either concluded on the first of the month as a new one of the
// kind is filled.
void drogaOkien(const PrzypadekRachunkow& p, Okno okno, FirmyLat& firmy, Zgodnosc& zgodnosc) {
  RC_TAG(nazwa(p.osoba));
  const bool doUmowy = okno != Okno::UmowaZRachunkiem;
  const char* droga = okno == Okno::UmowaZRachunkiem  ? kDroga
                      : okno == Okno::RachunekDoUmowy ? kDrogaRachunku
                                                      : kDrogaKilkuletniej;
  std::ostringstream opis;
  opis << p << "; " << droga;
  const std::string folder = firmy.firma(p.rok);
  const int nr = firmy.nowaOsoba();
  const core::Date d1 = core::Date::fromYmd(p.rok, p.miesiac, 1);
  MKsiega().okresRoboczy = core::Period::month(p.rok, p.miesiac);
  MKsiega().dataPodpowiadana = d1;
  FirmyLat::dodajOsobe(folder, nr, [&](db::Table& t) {
    kartaZleceniobiorcy(t, p.osoba, core::Date::fromYmd(2014, 1, 2));
    t.fieldByName("Lista001M4").setAsCurrency(naWalute(p.placa));
  });
  std::vector<std::pair<Dzien, Grosze>> listy;
  if (pracownikPlatnika(p.osoba)) {
    ParametryListy par;
    par.D1 = d1;
    par.D2 = d1.addMonths(1).addDays(-1);
    par.W = d1;
    par.T = d1.addDays(20);
    par.S = numerOsoby(nr);
    RC_ASSERT(UtworzNowaListePlac(tabeleListyPlac(), par).utworzonych == 1);
    listy.push_back({{p.rok, p.miesiac, 1}, std::min(p.placa, rok(p.rok).ograniczenie30)});
  }
  ui::TestDriver driver;
  std::vector<std::string> nieoczekiwane;
  driver.failure = [&](const std::string& k) { nieoczekiwane.push_back(k); };
  driver.onMessage("Limity roczne", ui::mrOk);
  // What "Oblicz" tells of the flat rate: a small bill computed by the scale, and a flat-rate
  // bill to the payer's own employee taxed by the scale.
  driver.onMessage("na kwotę nie wyższą niż 200 zł", ui::mrOk);
  driver.onMessage("Rachunek ryczałtowy do umowy z własnym pracownikiem", ui::mrOk);
  auto bezNieoczekiwanych = [&] {
    std::string t;
    for (const std::string& k : nieoczekiwane) t += k + "\n";
    if (!t.empty()) RC_FAIL(t + opis.str());
  };
  db::Table& u = BazyUmowy->bUmowy;
  OtwartaTabela tu(u), tb(BazyLista->bBiorca), td(BazyLista->bDawca);
  RC_ASSERT(tb->locate("NrPracowni", {db::Value(static_cast<long long>(nr))}));
  TUmowyZleceniaDzielo_Tabela siatka;
  siatka.Tag = 0;
  const std::string umowa = umowaDoRachunkow(p.rachunki.front().rodzaj);
  if (okno == Okno::RachunekDoUmowy) {
    u.append();
    umowy::wypelnijNowaUmowe(u, umowa, *tb, d1);
    u.fieldByName("Od_KiedyUM").setAsDate(d1);
    u.fieldByName("Do_KiedyUM").setAsDate(d1.addMonths(1).addDays(-1));
    u.fieldByName("UmNrUmowy").setAsInteger(nr);
    u.post();
  } else if (okno == Okno::RachunekDoKilkuletniej) {
    OtwartaTabela tk(BazyUmowy->bKilkaLat);
    tk->append();
    umowy::wypelnijNowaUmoweKilkaLat(*tk, umowa, *tb, d1);
    tk->fieldByName("Od_KiedyUM").setAsDate(d1);
    tk->fieldByName("Do_KiedyUM").setAsDate(core::Date::fromYmd(2016, 12, 31));
    tk->fieldByName("UmNrUmowy").setAsInteger(nr);
    tk->post();
  }
  if (doUmowy) driver.onMessage("Czy wystawić rachunek do umowy nr", ui::mrYes);
  std::vector<Zapisany> zapisane(p.rachunki.size());
  for (int i : p.kolejnoscWpisania) {
    const RachunekPrzypadku& r = p.rachunki[i];
    const core::Date wyplata = core::Date::fromYmd(p.rok, p.miesiac, r.dzien);
    if (doUmowy)
      driver.onForm<TOknoEdycji_Rachunek>(
          [&](TOknoEdycji_Rachunek& f) {
            u.fieldByName("DataRachun").setAsDate(wyplata);
            u.fieldByName("DataWypla").setAsDate(wyplata);
            u.fieldByName("KwotaBruto").setAsCurrency(naWalute(r.kwota));
            ui::press(*f.KlawOblicz);
            ui::press(*f.KlawZatwierdz);
          },
          1);
    else
      driver.onForm<TOknoEdycji_UmowaZRachunkiem>(
          [&](TOknoEdycji_UmowaZRachunkiem& f) {
            wpiszUmoweZRachunkiem(u, d1, wyplata, r.kwota);
            ui::press(*f.KlawOblicz);
            ui::press(*f.KlawZatwierdz);
          },
          1);
    const std::size_t przed = driver.messageTexts().size();
    if (okno == Okno::RachunekDoUmowy)
      siatka.KlawNowyRachunekClick("KlawNowy" + umowa + rachunekDoUmowy(r.rodzaj));
    else if (okno == Okno::RachunekDoKilkuletniej)
      siatka.KlawKilkaLatClick("KlawKilkaLat" + umowa + rachunekDoUmowy(r.rodzaj));
    else
      siatka.KlawNowaZRachunkiemClick("KlawNowa" + r.rodzaj);
    bezNieoczekiwanych();
    zapisane[i] = {ostatniRekord(u), wyplata};
    RC_ASSERT(zapisane[i].rekord > 0);
    bool nazwane = false;
    const std::vector<std::string> teksty = driver.messageTexts();
    for (std::size_t j = przed; j < teksty.size(); ++j)
      nazwane = nazwane || teksty[j].find("Limity roczne") != std::string::npos;
    if (!nazwane) continue;
    // The bills named: each opened with "-Popraw", "Oblicz", "Zatwierdź", in the order of payment.
    std::vector<Zapisany> porzadek;
    for (int j : p.kolejnoscWpisania)
      if (zapisane[j].rekord) porzadek.push_back(zapisane[j]);
    std::stable_sort(porzadek.begin(), porzadek.end(), [](const Zapisany& a, const Zapisany& b) {
      return a.wyplata < b.wyplata || (a.wyplata == b.wyplata && a.rekord < b.rekord);
    });
    for (const Zapisany& z : porzadek) {
      naRekord(u, z.rekord);
      auto oblicz = [](auto& f) {
        ui::press(*f.KlawOblicz);
        ui::press(*f.KlawZatwierdz);
      };
      if (doUmowy)
        driver.onForm<TOknoEdycji_Rachunek>(oblicz, 1);
      else
        driver.onForm<TOknoEdycji_UmowaZRachunkiem>(oblicz, 1);
      siatka.KlawPoprawClick();
      bezNieoczekiwanych();
    }
  }
  // The oracle: the bills in the order the program stands them (payment, then entry).
  const std::vector<Wyplata> oczekiwane = rachunkiRoku(rachunkiWyroczni(p), listy);
  for (std::size_t k = 0; k < p.kolejnoscWpisania.size(); ++k) {
    const int i = p.kolejnoscWpisania[k];
    naRekord(u, zapisane[i].rekord);
    const RachunekPrzypadku& r = p.rachunki[i];
    porownajRachunek(zgodnosc, droga, p.osoba, Rekord::zBiezacego(u), oczekiwane[k], r.kwota,
                     r.rodzaj, opis.str() + "; rachunek " + std::to_string(i + 1));
    for (std::size_t j = 0; j < k; ++j)
      if (p.rachunki[p.kolejnoscWpisania[j]].dzien > r.dzien)
        pokrycie().trafiony(wiersze::kKolejnosc, droga, nazwa(p.osoba));
  }
}

}  // namespace

TEST(DrogiPlac, OknaUmowIRachunku) {
  Zgodnosc zgodnosc({znanyUbPonad200()});
  FirmyLat firmy;
  bool ok = true;
  for (Okno okno : {Okno::UmowaZRachunkiem, Okno::RachunekDoUmowy, Okno::RachunekDoKilkuletniej})
    ok = sprawdzPrzypadki<PrzypadekRachunkow>(
             "the case made for its cells through the window is the act's", gen::rachunkiKomorek(),
             [&](const PrzypadekRachunkow& p) { drogaOkien(p, okno, firmy, zgodnosc); }) &&
         ok;
  ok = sprawdzNajwyzej(
           "every bill saved through the grid and its form is the act's", kNajwyzejPrzypadkow,
           [&] {
             const Okno okno = *rc::gen::element(Okno::UmowaZRachunkiem, Okno::RachunekDoUmowy,
                                                 Okno::RachunekDoKilkuletniej);
             drogaOkien(*gen::rachunki(), okno, firmy, zgodnosc);
           }) &&
       ok;
  zgodnosc.wypisz();
  EXPECT_TRUE(ok);
  // The authors' limit and the cap crossed of each window: the cases below.
  for (const char* droga : {kDroga, kDrogaRachunku, kDrogaKilkuletniej})
    sprawdzPokrycie(droga, wierszePolWyplaty(), gen::osobyRachunkow(),
                    {{wiersze::kRyczalt, Osoba::ZlecenieDo200},
                     {wiersze::kTytul, Osoba::PracownikZlecenie},
                     {wiersze::kTytul, Osoba::PracownikDzielo},
                     {wiersze::kTytul, Osoba::PracownikDo200}});
}

// The authors' limit of a year through both windows: two authors' bills of 60 000 zł of one
// person in June 2015 in either order (art. 22 ust. 9a: 30 000 and 12 764 zł of costs), and
// the cap of a mandate crossed by two bills of one month entered later-paid first.
TEST(DrogiPlac, OknaPrzypadkowZgloszenia) {
  Zgodnosc zgodnosc({znanyUbPonad200()});
  FirmyLat firmy;
  auto przypadek = [](Osoba o, std::vector<RachunekPrzypadku> r, std::vector<int> kolejnosc) {
    PrzypadekRachunkow p;
    p.osoba = o;
    p.rok = 2015;
    p.miesiac = 6;
    p.rachunki = std::move(r);
    p.kolejnoscWpisania = std::move(kolejnosc);
    return p;
  };
  const std::vector<PrzypadekRachunkow> przypadki = {
      przypadek(Osoba::Autor, {{"UA", 10, zl(60000)}, {"UA", 20, zl(60000)}}, {1, 0}),
      przypadek(Osoba::Autor, {{"UA", 10, zl(60000)}, {"UA", 20, zl(60000)}}, {0, 1}),
      przypadek(Osoba::Zleceniobiorca, {{"UZ", 5, zl(70000)}, {"UZ", 25, zl(80000)}}, {1, 0})};
  for (Okno okno : {Okno::UmowaZRachunkiem, Okno::RachunekDoUmowy, Okno::RachunekDoKilkuletniej})
    for (const PrzypadekRachunkow& p : przypadki)
      // One case is the whole property: its bills are fixed.
      EXPECT_TRUE(sprawdzNajwyzej("the issue's cases through the windows are the act's", 1,
                                  [&] { drogaOkien(p, okno, firmy, zgodnosc); }));
  zgodnosc.wypisz();
  for (const char* droga : {kDroga, kDrogaRachunku, kDrogaKilkuletniej})
    sprawdzPokrycie(droga, {}, {},
                    {{wiersze::kLimitAutorski, Osoba::Autor},
                     {wiersze::kKolejnosc, Osoba::Autor},
                     {wiersze::kKolejnosc, Osoba::Zleceniobiorca},
                     {wiersze::kCapPrzekroczony, Osoba::Zleceniobiorca}});
}

}  // namespace law::payroll::drogi
