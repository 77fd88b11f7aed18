// The bills of a month against the oracle, entered as the contract-with-bill form enters them:
// a new contract of the kind filled from the contractor's card (the insurance the program
// proposes), the amount and dates typed, "Oblicz" over the company's seeded tables, the row
// saved, and every bill the program then names for recomputing computed again in the order of
// payment. The payer's own employee has the month's basic list made first. Every stored bill is
// read back and compared field by field.
#include <gtest/gtest.h>
#include <rapidcheck.h>

#include <algorithm>
#include <optional>

#include "../generatory.h"
#include "contracts/obliczanie_rachunku.h"
#include "contracts/rachunek_w_tabeli.h"
#include "contracts/umowy_kilkuletnie.h"
#include "contracts/zU_eUmRa.h"
#include "contracts/zU_gUmow.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/GBazyUmo.h"
#include "data/otwarta_tabela.h"
#include "data/rekord.h"
#include "data/stan.h"
#include "data/wiersz_wazny.h"
#include "deklaracje.h"
#include "firmy_lat.h"
#include "income_tax/deklaracja_pit11.h"
#include "karta_osoby.h"
#include "odczyt_plac.h"
#include "payroll/tabele_listy_plac.h"
#include "payroll/tworzenie_listy.h"
#include "platform/forms/edit_form.h"
#include "platform/forms/test_driver.h"
#include "porownanie.h"
#include "rachunek_wyroczni.h"
#include "raporty_zus.h"
#include "zus/dokumenty_rozliczeniowe.h"
#include "zus/plik_kedu.h"
#include "zus/zestaw_rozliczeniowy.h"

namespace law::payroll::drogi {
namespace {

constexpr const char* kDroga = "formularz umowy z rachunkiem";
constexpr const char* kDrogaKilkaLat = "umowy kilkuletnie, rachunki serii";
constexpr const char* kDrogaOkna = "tabela umow, okno umowy z rachunkiem";
constexpr const char* kDrogaRca = "plik KEDU, RCA miesiaca";
constexpr const char* kDrogaPit = "PIT-11 roku";
constexpr const char* kDrogaPit4R = "PIT-4R z rachunkow, plik";
constexpr const char* kDrogaPit8AR = "PIT-8AR z rachunkow, plik";

// The disagreements of this road before the mends, each with its issue point; emptied as the
// mends land.
std::vector<ZnanyBlad> znaneRachunkow() {
  return {znanyUbPonad200()};
}

core::Date ostatni(int rok, int miesiac) {
  return miesiac == 12 ? core::Date::fromYmd(rok, 12, 31)
                       : core::Date::fromYmd(rok, miesiac + 1, 1).addDays(-1);
}

// The title of insurance on the person's card: an employee's 0110, a mandate's 0411, health
// only 0411 as well (the payer's program reads the health-only row from the RZA).
std::vector<std::pair<const char*, const char*>> kodTytulu(Osoba o) {
  const bool pracownik = pracownikPlatnika(o);
  return {{"KodTytulu1", pracownik ? "01" : "04"},
          {"KodTytulu2", pracownik ? "10" : "11"},
          {"KodTytulu3", "0"},
          {"KodTytulu4", "0"}};
}

struct Zapisany {
  int rekord;
  core::Date wyplata;
};

// "Oblicz" and "Zatwierdź" of the bill at record `rekord`.
void przelicz(db::Table& u, int rekord, core::Date d) {
  for (u.first(); !u.eof(); u.next())
    if (u.recNo() == rekord) break;
  u.edit();
  umowy::obliczRachunekFormularza(u, umowy::tabeleStawekRachunku(), d);
  u.post();
}

// The bills saved so far computed again, in the order of payment, then of entry.
void przeliczWPorzadku(db::Table& u, const PrzypadekRachunkow& p,
                       const std::vector<Zapisany>& zapisane) {
  std::vector<Zapisany> porzadek;
  for (int j : p.kolejnoscWpisania)
    if (zapisane[j].rekord) porzadek.push_back(zapisane[j]);
  std::stable_sort(porzadek.begin(), porzadek.end(), [](const Zapisany& a, const Zapisany& b) {
    return a.wyplata < b.wyplata || (a.wyplata == b.wyplata && a.rekord < b.rekord);
  });
  for (const Zapisany& z : porzadek) przelicz(u, z.rekord, z.wyplata);
}

// How the bills are entered: one by one as the contract-with-bill form does, the same through
// the contracts table's button and the form's window, or each one by a run of the multi-year
// contracts' bills (a contract of the bill's kind and amount marked).
enum class Wpis { Formularz, Okno, KilkaLat };

// The kind of a multi-year contract whose bills are of the kind `rodzaj` of the oracle.
std::string rodzajUmowyKilkaLat(const std::string& rodzaj) {
  return rodzaj == "UZ" ? "U1" : rodzaj == "UD" ? "D1" : rodzaj == "UA" ? "A1" : "B1";
}

// One bill issued by the multi-year contracts' run, as its window issues it: a new contract of
// the person for the amount, marked, the rate rows positioned at the payout date, the run; the
// bills the run names for recomputing are computed again in the order of payment. Gives the
// new bill's record.
int rachunekKilkaLat(const RachunekPrzypadku& r, core::Date d1, core::Date wyplata,
                     const std::string& folder, std::vector<std::string>& nazwane) {
  db::Table& k = BazyUmowy->bKilkaLat;
  OtwartaTabela tk(k), tp(BazyKsiega->bDochodowy), ts(BazyKsiega->bUbSkladki),
      tm(BazyLista->bMinimalna);
  k.append();
  umowy::wypelnijNowaUmoweKilkaLat(k, rodzajUmowyKilkaLat(r.rodzaj), BazyLista->bBiorca, d1);
  k.fieldByName("KwotaUmowy").setAsCurrency(naWalute(r.kwota));
  k.fieldByName("ZnakPomoc").setAsString("#");
  k.post();
  RC_ASSERT(umowy::ustawRokPodatkowy(BazyKsiega->bDochodowy, wyplata.year()));
  for (db::Table* t : {&BazyKsiega->bUbSkladki, &BazyLista->bMinimalna}) {
    std::string ostrzezenie;
    RC_ASSERT(wierszStawekNaDzien(*t, t->tableName(), wyplata, ostrzezenie).empty());
  }
  db::Table& u = BazyUmowy->bUmowy;
  const umowy::WynikRachunkow w =
      umowy::wystawRachunkiKilkaLat(k, u,
                                    {BazyKsiega->bDochodowy, BazyKsiega->bUbSkladki,
                                     BazyLista->bMinimalna, BazyLista->bBiorca, BazyLista->bDawca},
                                    wyplata, wyplata, folder);
  RC_ASSERT(w.wystawione == 1);
  for (const std::string& m : w.komunikaty) nazwane.push_back(m);
  int rekord = 0;
  for (u.first(); !u.eof(); u.next()) rekord = std::max(rekord, u.recNo());
  return rekord;
}

// One case entered by the road and compared.
void drogaRachunkow(const PrzypadekRachunkow& p, FirmyLat& firmy, Zgodnosc& zgodnosc,
                    Wpis wpis = Wpis::Formularz) {
  const char* droga = wpis == Wpis::Formularz ? kDroga
                      : wpis == Wpis::Okno    ? kDrogaOkna
                                              : kDrogaKilkaLat;
  RC_TAG(nazwa(p.osoba));
  std::ostringstream opis;
  opis << p;
  const std::string folder = firmy.firma(p.rok);
  const int nr = firmy.nowaOsoba();
  ui::TestDriver driver;
  std::vector<std::string> komunikaty;
  driver.failure = [&](const std::string& k) { komunikaty.push_back(k); };
  const core::Date d1 = core::Date::fromYmd(p.rok, p.miesiac, 1);
  // The payer's annual declarations before this person's payouts: the case adds to them.
  const std::map<int, Grosze> pit4rPrzed = plikPit4RRoku(folder, p.rok),
                              pit8arPrzed = plikPit8ARRoku(folder, p.rok);
  FirmyLat::dodajOsobe(folder, nr, [&](db::Table& t) {
    kartaZleceniobiorcy(t, p.osoba, core::Date::fromYmd(2014, 1, 2));
    t.fieldByName("Lista001M4").setAsCurrency(naWalute(p.placa));
    t.fieldByName("BiorcPESEL").setAsString(pesel(nr));
    for (const auto& [pole, w] : kodTytulu(p.osoba)) t.fieldByName(pole).setAsString(w);
  });
  std::vector<std::pair<Dzien, Grosze>> listy;
  if (pracownikPlatnika(p.osoba)) {
    ParametryListy par;
    par.D1 = d1;
    par.D2 = ostatni(p.rok, p.miesiac);
    // Paid on the first day: the list stands before the bills in the year's cap.
    par.W = d1;
    par.T = d1.addDays(20);
    par.S = numerOsoby(nr);
    RC_ASSERT(UtworzNowaListePlac(tabeleListyPlac(), par).utworzonych == 1);
    listy.push_back({{p.rok, p.miesiac, 1}, std::min(p.placa, rok(p.rok).ograniczenie30)});
  }
  db::Table& u = BazyUmowy->bUmowy;
  OtwartaTabela tu(u), tb(BazyLista->bBiorca), td(BazyLista->bDawca), tm(BazyLista->bMinimalna),
      tp(BazyKsiega->bDochodowy), ts(BazyKsiega->bUbSkladki);
  RC_ASSERT(BazyLista->bBiorca.locate("NrPracowni", {db::Value(static_cast<long long>(nr))}));
  std::vector<Zapisany> zapisane(p.rachunki.size());
  for (int i : p.kolejnoscWpisania) {
    const RachunekPrzypadku& r = p.rachunki[i];
    const core::Date wyplata = core::Date::fromYmd(p.rok, p.miesiac, r.dzien);
    if (wpis == Wpis::KilkaLat) {
      std::vector<std::string> nazwane;
      zapisane[i] = {rachunekKilkaLat(r, d1, wyplata, folder, nazwane), wyplata};
      if (!nazwane.empty()) przeliczWPorzadku(u, p, zapisane);
      continue;
    }
    if (wpis == Wpis::Okno) {
      // The table's button of the kind, the window filled as the user fills it, "Oblicz",
      // "Zatwierdź"; the bills the save names are computed again.
      MKsiega().dataPodpowiadana = d1;
      bool zapisany = false;
      driver.onForm<TOknoEdycji_UmowaZRachunkiem>(
          [&](TOknoEdycji_UmowaZRachunkiem& f) {
            wpiszUmoweZRachunkiem(u, d1, wyplata, r.kwota);
            ui::press(*f.KlawOblicz);
            ui::press(*f.KlawZatwierdz);
            zapisany = f.modalResult() == ui::mrOk;
          },
          1);
      const std::size_t przed = komunikaty.size();
      RC_ASSERT(BazyLista->bBiorca.locate("NrPracowni", {db::Value(static_cast<long long>(nr))}));
      TUmowyZleceniaDzielo_Tabela siatka;
      siatka.Tag = 0;
      siatka.KlawNowaZRachunkiemClick("KlawNowa" + r.rodzaj);
      RC_ASSERT(zapisany);
      int rekord = 0;
      for (u.first(); !u.eof(); u.next()) rekord = std::max(rekord, u.recNo());
      zapisane[i] = {rekord, wyplata};
      if (komunikaty.size() > przed) przeliczWPorzadku(u, p, zapisane);
      continue;
    }
    u.append();
    umowy::wypelnijNowaUmoweZRachunkiem(u, r.rodzaj, BazyLista->bBiorca, BazyLista->bDawca, d1);
    u.fieldByName("DataUmowy").setAsDate(d1);
    u.fieldByName("Od_KiedyUM").setAsDate(d1);
    u.fieldByName("Do_KiedyUM").setAsDate(wyplata);
    u.fieldByName("KwotaUmowy").setAsCurrency(naWalute(r.kwota));
    u.fieldByName("KwotaBruto").setAsCurrency(naWalute(r.kwota));
    u.fieldByName("DataRachun").setAsDate(wyplata);
    u.fieldByName("DataWypla").setAsDate(wyplata);
    RC_ASSERT(umowy::obliczRachunekFormularza(u, umowy::tabeleStawekRachunku(), wyplata));
    u.post();
    zapisane[i] = {u.recNo(), wyplata};
    // "Zatwierdź" names the bills whose limits the save changed; the user computes each again,
    // in the order of payment.
    const std::size_t przed = komunikaty.size();
    umowy::pokazRachunkiDoPrzeliczenia(umowy::tabeleStawekRachunku(), folder, p.rok, nr);
    const bool nazwane = komunikaty.size() > przed;
    if (nazwane) przeliczWPorzadku(u, p, zapisane);
  }
  // The oracle: the bills in the order the program stands them (payment, then entry).
  const std::vector<Wyplata> oczekiwane = rachunkiRoku(rachunkiWyroczni(p), listy);
  for (std::size_t k = 0; k < p.kolejnoscWpisania.size(); ++k) {
    const int i = p.kolejnoscWpisania[k];
    for (u.first(); !u.eof(); u.next())
      if (u.recNo() == zapisane[i].rekord) break;
    const Rekord w = Rekord::zBiezacego(u);
    const Wyplata& o = oczekiwane[k];
    const std::string przypadek = opis.str() + "; rachunek " + std::to_string(i + 1);
    const RachunekPrzypadku& r = p.rachunki[i];
    porownajRachunek(zgodnosc, droga, p.osoba, w, o, r.kwota, r.rodzaj, przypadek);
    for (std::size_t j = 0; j < p.rachunki.size(); ++j)
      if (static_cast<int>(j) != i && p.rachunki[j].dzien == r.dzien)
        pokrycie().trafiony(wiersze::kJedenDzien, droga, nazwa(p.osoba));
    for (std::size_t j = 0; j < k; ++j)
      if (p.rachunki[p.kolejnoscWpisania[j]].dzien > r.dzien)
        pokrycie().trafiony(wiersze::kKolejnosc, droga, nazwa(p.osoba));
  }
  // The own employee's list of the month, as the oracle gives it.
  std::optional<Wyplata> lista;
  if (pracownikPlatnika(p.osoba)) {
    MiesiacPracownika m;
    m.wyplata = {p.rok, p.miesiac, 1};
    m.brutto = p.placa;
    m.placaMiesiaca = placaMiesiaca(p);
    lista = miesiacPracownika(m);
  }
  // The person's PIT-11 of the year fetched from the lists and bills: employment (row 1) and
  // the activity of art. 13 pkt 8, the social and the deducted health contributions; the
  // authors' bills in row 8 of its file.
  if (p.osoba == Osoba::Autor) {
    PolaPit pit;
    for (const Wyplata& o : oczekiwane) dopisz(pit, o);
    porownajPit11Autorskie(zgodnosc, kDrogaPit, p.osoba, folder, nr, p.rok, pit, opis.str());
  } else {
    PolaPit pit;
    for (const Wyplata& o : oczekiwane) dopisz(pit, o);
    if (lista) dopisz(pit, *lista);
    WierszDeklaracji d;
    nowaInformacjaPit11(d, okresPit11(std::to_string(p.rok)), {});
    d.ustawLiczbe("NrPracowni", nr);
    pobierzPit11(d, folder);
    for (const auto& [pole, wartosc] : polaPit11(pit)) {
      zgodnosc.porownaj(kDrogaPit, p.osoba, std::string("PIT-11 ") + pole, wiersze::kPit11,
                        zWaluty(d.kwota(pole)), wartosc, opis.str());
      pokrycie().trafiony(wiersze::kPit11, kDrogaPit, nazwa(p.osoba));
    }
  }
  // The payer's PIT-4R and PIT-8AR of the year read back from their files: the month's rows
  // grew by the advances of employment (row 1) and of the activity of art. 13 (row 9), and by
  // the flat-rate tax (row 14 of the PIT-8AR).
  {
    PolaPit pity;
    for (const Wyplata& o : oczekiwane) dopisz(pity, o);
    if (lista) dopisz(pity, *lista);
    const std::map<int, Grosze> pit4r = plikPit4RRoku(folder, p.rok),
                                pit8ar = plikPit8ARRoku(folder, p.rok);
    const int r1 = *pozycjaPit4R(1, p.miesiac), r9 = *pozycjaPit4R(9, p.miesiac),
              r14 = pozycjaPit8AR(14, p.miesiac);
    const std::tuple<const char*, const char*, int, const std::map<int, Grosze>*,
                     const std::map<int, Grosze>*, Grosze, const char*>
        pola[] = {{kDrogaPit4R, wiersze::kPit4RPlik, r1, &pit4r, &pit4rPrzed, pity.pit4rPraca,
                   "PIT-4R P_"},
                  {kDrogaPit4R, wiersze::kPit4R9Plik, r9, &pit4r, &pit4rPrzed,
                   pity.pit4rDzialalnosc, "PIT-4R P_"},
                  {kDrogaPit8AR, wiersze::kPit8ARPlik, r14, &pit8ar, &pit8arPrzed,
                   pity.pit8arRyczalt, "PIT-8AR P_"}};
    for (const auto& [droga, wiersz, n, po, przed, wartosc, nazwaPola] : pola) {
      zgodnosc.porownaj(droga, p.osoba, nazwaPola + std::to_string(n), wiersz,
                        pozycja(*po, n) - pozycja(*przed, n), wartosc, opis.str());
      pokrycie().trafiony(wiersz, droga, nazwa(p.osoba));
    }
  }
  // The month's RCA read back from the KEDU file: one row of the person, the list and the bills
  // of the own employee under one title of insurance.
  if (!pracownikPlatnika(p.osoba) && p.osoba != Osoba::Zleceniobiorca) return;
  PolaRca rca;
  for (const Wyplata& o : oczekiwane) dopisz(rca, o);
  if (lista) dopisz(rca, *lista);
  const std::string xml = plikRozliczeniowy(p.rok, p.miesiac);
  const std::string id = pesel(nr);
  const std::tuple<const char*, const char*, Grosze> pola[] = {
      {"B", "p4", rca.b4},   {"B", "p5", rca.b5}, {"B", "p6", rca.b6},   {"B", "p7", rca.b7},
      {"B", "p8", rca.b8},   {"B", "p9", rca.b9}, {"B", "p11", rca.b11}, {"B", "p12", rca.b12},
      {"B", "p14", rca.b14}, {"C", "p1", rca.c1}, {"C", "p4", rca.c4}};
  for (const auto& [blok, tag, wartosc] : pola) {
    zgodnosc.porownaj(kDrogaRca, p.osoba, std::string("RCA III.") + blok + "." + (tag + 1),
                      wiersze::kRca, kwotaRca(xml, id, blok, tag), wartosc, opis.str());
    pokrycie().trafiony(wiersze::kRca, kDrogaRca, nazwa(p.osoba));
  }
}

// The cases the issue names, as a bookkeeper enters them: two authors' bills of 60 000 zł of one
// person in 2015 in either order (art. 22 ust. 9a: 30 000 and 12 764 zł of costs), a bill of
// 150 zł and a contract for specific work of 1 000 zł to the own employee, a mandate of 300 zł
// to the own employee paid 3 000 zł.
std::vector<PrzypadekRachunkow> przypadkiZgloszenia() {
  auto przypadek = [](Osoba o, Grosze placa, std::vector<RachunekPrzypadku> r,
                      std::vector<int> kolejnosc) {
    PrzypadekRachunkow p;
    p.osoba = o;
    p.rok = 2015;
    p.miesiac = 6;
    p.placa = placa;
    p.rachunki = std::move(r);
    p.kolejnoscWpisania = std::move(kolejnosc);
    return p;
  };
  return {przypadek(Osoba::Autor, 0, {{"UA", 10, zl(60000)}, {"UA", 20, zl(60000)}}, {1, 0}),
          przypadek(Osoba::Autor, 0, {{"UA", 10, zl(60000)}, {"UA", 20, zl(60000)}}, {0, 1}),
          przypadek(Osoba::PracownikDo200, zl(3000), {{"UB", 15, zl(150)}}, {0}),
          przypadek(Osoba::PracownikDzielo, zl(3000), {{"UD", 15, zl(1000)}}, {0}),
          przypadek(Osoba::PracownikZlecenie, zl(3000), {{"UZ", 15, zl(300)}}, {0})};
}

}  // namespace

TEST(DrogiPlac, RachunkiFormularzaUmowy) {
  Zgodnosc zgodnosc(znaneRachunkow());
  FirmyLat firmy;
  const bool ok = sprawdzDroge<PrzypadekRachunkow>(
      "every bill of the month is the act's", gen::rachunkiKomorek(), gen::rachunki(),
      [&](const PrzypadekRachunkow& p) { drogaRachunkow(p, firmy, zgodnosc); });
  zgodnosc.wypisz();
  EXPECT_TRUE(ok);
  sprawdzPokrycie(kDrogaPit, {wiersze::kPit11},
                  {Osoba::PracownikZlecenie, Osoba::PracownikDzielo, Osoba::PracownikDo200,
                   Osoba::Zleceniobiorca, Osoba::Student, Osoba::UbezpieczonyGdzieIndziej,
                   Osoba::Dzielo, Osoba::ZlecenieDo200});
  sprawdzPokrycie(kDrogaPit, {wiersze::kPit11Autorskie}, {Osoba::Autor});
  sprawdzPokrycie(kDrogaPit4R, {wiersze::kPit4RPlik, wiersze::kPit4R9Plik}, gen::osobyRachunkow());
  sprawdzPokrycie(kDrogaPit8AR, {wiersze::kPit8ARPlik}, gen::osobyRachunkow());
  sprawdzPokrycie(kDrogaRca, {wiersze::kRca},
                  {Osoba::PracownikZlecenie, Osoba::PracownikDzielo, Osoba::PracownikDo200,
                   Osoba::Zleceniobiorca});
  sprawdzPokrycie(kDroga, wierszePolWyplaty(), gen::osobyRachunkow(),
                  {{wiersze::kRyczalt, Osoba::ZlecenieDo200},
                   {wiersze::kLimitAutorski, Osoba::Autor},
                   {wiersze::kCapPrzekroczony, Osoba::PracownikZlecenie},
                   {wiersze::kJedenDzien, Osoba::Zleceniobiorca},
                   {wiersze::kJedenDzien, Osoba::Autor},
                   {wiersze::kKolejnosc, Osoba::Zleceniobiorca},
                   {wiersze::kKolejnosc, Osoba::Autor},
                   {wiersze::kTytul, Osoba::PracownikZlecenie},
                   {wiersze::kTytul, Osoba::PracownikDzielo},
                   {wiersze::kTytul, Osoba::PracownikDo200}});
}

// The bills of the month entered on the road `wpis` (named `droga`) and compared; every field's
// row reached for every kind of person.
static void sprawdzWpis(Wpis wpis, const char* droga, const std::string& wlasnosc) {
  Zgodnosc zgodnosc(znaneRachunkow());
  FirmyLat firmy;
  const bool ok = sprawdzDroge<PrzypadekRachunkow>(
      wlasnosc, gen::rachunkiKomorek(), gen::rachunki(),
      [&](const PrzypadekRachunkow& p) { drogaRachunkow(p, firmy, zgodnosc, wpis); });
  zgodnosc.wypisz();
  EXPECT_TRUE(ok);
  sprawdzPokrycie(droga, wierszePolWyplaty(), gen::osobyRachunkow(),
                  {{wiersze::kRyczalt, Osoba::ZlecenieDo200},
                   {wiersze::kLimitAutorski, Osoba::Autor},
                   {wiersze::kCapPrzekroczony, Osoba::PracownikZlecenie},
                   {wiersze::kJedenDzien, Osoba::Zleceniobiorca},
                   {wiersze::kKolejnosc, Osoba::Zleceniobiorca}});
}

TEST(DrogiPlac, RachunkiOknaUmowy) {
  sprawdzWpis(Wpis::Okno, kDrogaOkna, "every bill entered through its window is the act's");
}

TEST(DrogiPlac, RachunkiUmowKilkuletnich) {
  sprawdzWpis(Wpis::KilkaLat, kDrogaKilkaLat, "every bill of a multi-year contract is the act's");
}

TEST(DrogiPlac, RachunkiPrzypadkowZgloszenia) {
  Zgodnosc zgodnosc(znaneRachunkow());
  FirmyLat firmy;
  const auto przypadki = przypadkiZgloszenia();
  const bool ok = rc::check("the issue's cases are the act's", [&](void) {
    drogaRachunkow(*rc::gen::elementOf(przypadki), firmy, zgodnosc);
  });
  zgodnosc.wypisz();
  EXPECT_TRUE(ok);
}

}  // namespace law::payroll::drogi
