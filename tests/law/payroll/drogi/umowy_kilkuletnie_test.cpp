// The bills of a multi-year contract against the oracle: one company over 2014-2016, a contract
// concluded in 2014 for a person of each kind, its bills issued by the run to the marked
// contracts in the working year of each bill's date, the amount agreed anew before each run as
// the editor sets it. Some bills of late December are paid in January, from the table of the
// year before. Every stored bill is read back and compared field by field with the oracle's
// bills of the year it is paid in (the cap, the Labour Fund, the authors' limit), and then the
// person's PIT-11 of each year and the company's PIT-8AR.
#include <gtest/gtest.h>
#include <rapidcheck.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "../generatory.h"
#include "contracts/rachunek_w_tabeli.h"
#include "contracts/umowy_kilkuletnie.h"
#include "contracts/zU_eRach.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/GBazyUmo.h"
#include "data/otwarta_tabela.h"
#include "data/rekord.h"
#include "data/wiersz_wazny.h"
#include "deklaracje.h"
#include "firmy_lat.h"
#include "income_tax/deklaracja_pit11.h"
#include "income_tax/deklaracja_pit4.h"
#include "karta_osoby.h"
#include "payroll/tabele_listy_plac.h"
#include "payroll/tworzenie_listy.h"
#include "platform/forms/test_driver.h"
#include "porownanie.h"
#include "rachunek_wyroczni.h"

namespace law::payroll::drogi {
namespace {

constexpr const char* kDroga = "umowa kilkuletnia";
constexpr const char* kDrogaPit = "PIT-11 lat umowy kilkuletniej";
constexpr const char* kDrogaPit8 = "PIT-8AR lat umowy kilkuletniej";
// A bill of the working year's table paid in the next year counts in the year it is paid.
constexpr const char* kRokWyplaty =
    "PIT-11.md P_61, a bill paid in a later year than its table's (art. 11 ust. 1)";

// One bill of the contract: its date, the days to its payout and the agreed gross.
struct RachunekUmowy {
  Dzien data;
  int dniDoWyplaty = 0;
  Grosze kwota = 0;
  Dzien wyplata() const {
    const core::Date d =
        core::Date::fromYmd(data.rok, data.miesiac, data.dzien).addDays(dniDoWyplaty);
    return {d.year(), d.month(), d.day()};
  }
};
struct PrzypadekKilkuletni {
  Osoba osoba = Osoba::Zleceniobiorca;
  Grosze placa = 0;  // the own employee's monthly salary, a basic list in each bill's month
  std::vector<RachunekUmowy> rachunki;  // in the order of payment, as they are issued
};

std::ostream& operator<<(std::ostream& o, const PrzypadekKilkuletni& p) {
  o << nazwa(p.osoba) << ", umowa kilkuletnia od 2014-01-02";
  if (p.placa) o << ", placa " << tekst(p.placa);
  for (const auto& r : p.rachunki) {
    const Dzien w = r.wyplata();
    o << "; rachunek " << r.data.rok << '-' << r.data.miesiac << '-' << r.data.dzien << " wyplata "
      << w.rok << '-' << w.miesiac << '-' << w.dzien << " kwota " << tekst(r.kwota);
    if (gen::rodzajRachunku(p.osoba) == "UB" && r.kwota > zl(200))
      o << " (" << znaki::kUbPonad200 << ")";
  }
  return o;
}

// The kind of multi-year contract the person's kind of bill comes of.
std::string rodzajUmowy(Osoba o) {
  const std::string r = gen::rodzajRachunku(o);
  return r == "UD" ? "D1" : r == "UA" ? "A1" : r == "UB" ? "B1" : "U1";
}

// Bills in every year of 2014-2016 and a few more, paid in their order; the payout ten days on
// crosses into January from late December (not past 2016, the last year of the tables). The own
// employee is paid on the bill's day, after his month's list.
rc::Gen<PrzypadekKilkuletni> przypadki() {
  return rc::gen::mapcat(
      rc::gen::pair(rc::gen::elementOf(gen::osobyRachunkow()), gen::zakres(3, 8)),
      [](const std::pair<Osoba, int>& t) {
        const auto [osoba, n] = t;
        const rc::Gen<RachunekPrzypadku> kwota = gen::rachunekOsoby(osoba);
        const rc::Gen<int> miesiac =
            rc::gen::weightedOneOf<int>({{1, gen::zakres(1, 13)}, {1, rc::gen::just(12)}});
        const rc::Gen<int> dni =
            rc::gen::weightedOneOf<int>({{1, rc::gen::just(0)}, {1, rc::gen::just(10)}});
        return rc::gen::map(
            rc::gen::tuple(rc::gen::container<std::vector<int>>(n, gen::rok()),
                           rc::gen::container<std::vector<int>>(n, miesiac),
                           rc::gen::container<std::vector<RachunekPrzypadku>>(n, kwota),
                           rc::gen::container<std::vector<int>>(n, dni), gen::kwota(1850, 9000)),
            [osoba, n](const auto& x) {
              PrzypadekKilkuletni p;
              p.osoba = osoba;
              if (pracownikPlatnika(osoba)) p.placa = std::get<4>(x);
              for (int i = 0; i < n; ++i) {
                RachunekUmowy r;
                r.data = {i < 3 ? 2014 + i : std::get<0>(x)[i], std::get<1>(x)[i],
                          std::get<2>(x)[i].dzien};
                r.kwota = std::get<2>(x)[i].kwota;
                r.dniDoWyplaty = pracownikPlatnika(osoba) ? 0 : std::get<3>(x)[i];
                if (r.wyplata().rok > 2016) r.dniDoWyplaty = 0;
                p.rachunki.push_back(r);
              }
              std::stable_sort(p.rachunki.begin(), p.rachunki.end(),
                               [](const RachunekUmowy& a, const RachunekUmowy& b) {
                                 return a.wyplata() < b.wyplata();
                               });
              return p;
            });
      });
}

core::Date data(Dzien d) {
  return core::Date::fromYmd(d.rok, d.miesiac, d.dzien);
}

// Where a bill was stored: the year of its table and its record.
struct Zapisany {
  int rok, rekord;
};

// "Wystaw rachunki do umów zaznaczonych w tabeli" for the one marked contract, the rate rows
// positioned as the grid positions them at the payout date.
umowy::WynikRachunkow wystaw(db::Table& k, const RachunekUmowy& r, const std::string& folder) {
  OtwartaTabela tu(BazyUmowy->bUmowy), tp(BazyKsiega->bDochodowy), ts(BazyKsiega->bUbSkladki),
      tm(BazyLista->bMinimalna), tb(BazyLista->bBiorca), td(BazyLista->bDawca);
  const core::Date wyplata = data(r.wyplata());
  RC_ASSERT(umowy::ustawRokPodatkowy(*tp, wyplata.year()));
  for (db::Table* t : {&*ts, &*tm}) {
    std::string ostrzezenie;
    RC_ASSERT(wierszStawekNaDzien(*t, t->tableName(), wyplata, ostrzezenie).empty());
  }
  td->first();
  return umowy::wystawRachunkiKilkaLat(k, *tu, {*tp, *ts, *tm, *tb, *td}, data(r.data), wyplata,
                                       folder);
}

// "-Popraw", "Oblicz" and "Zatwierdź" of a stored bill, the working year moved to its table's.
void przelicz(FirmyLat& lata, const Zapisany& z, core::Date wyplata) {
  lata.firma(z.rok);
  db::Table& u = BazyUmowy->bUmowy;
  OtwartaTabela tu(u), tb(BazyLista->bBiorca), td(BazyLista->bDawca), tm(BazyLista->bMinimalna),
      tp(BazyKsiega->bDochodowy), ts(BazyKsiega->bUbSkladki);
  for (u.first(); !u.eof() && u.recNo() != z.rekord;) u.next();
  RC_ASSERT(!u.eof());
  // "-Popraw" finds the bill's contractor among the persons first.
  RC_ASSERT(tb->locate("NrPracowni", {db::Value(u.fieldByName("NrPracowni").asInteger())}));
  u.edit();
  RC_ASSERT(umowy::obliczRachunekFormularza(u, umowy::tabeleStawekRachunku(), wyplata));
  u.post();
}

// The bill at record `rekord` of the year's contracts table.
Rekord rachunekZTabeli(const std::string& folder, const Zapisany& z) {
  auto t = tabelaRoku(folder, "UmMc", z.rok);
  RC_ASSERT(static_cast<bool>(t));
  for (t->first(); !t->eof() && t->recNo() != z.rekord;) t->next();
  RC_ASSERT(!t->eof());
  return Rekord::zBiezacego(*t);
}

// The oracle's payouts of one person in one year in the order of payment: the basic list of
// each bill's month on its first day, before the bills of that day, and the bills, each with the
// cap and the authors' limit the earlier ones used and the month's pay the Labour Fund compares.
struct RokOsoby {
  std::vector<Wyplata> rachunki;  // in the order of `PrzypadekKilkuletni::rachunki` of the year
  std::vector<Wyplata> listy;
};
RokOsoby wyrocznia(const PrzypadekKilkuletni& p, int rok) {
  std::map<int, Grosze> miesiace;  // the month's pay: the list and the bills paid in it
  std::set<int> listy;
  for (const auto& r : p.rachunki)
    if (r.wyplata().rok == rok) {
      miesiace[r.wyplata().miesiac] += r.kwota;
      if (p.placa) listy.insert(r.wyplata().miesiac);
    }
  for (int m : listy) miesiace[m] += p.placa;
  RokOsoby w;
  Grosze podstawa = 0, koszty = 0, podstawaPodatku = 0;
  std::set<int> zrobione;
  for (const auto& r : p.rachunki) {
    const Dzien d = r.wyplata();
    if (d.rok != rok) continue;
    if (listy.count(d.miesiac) && !zrobione.count(d.miesiac)) {
      zrobione.insert(d.miesiac);
      MiesiacPracownika m;
      m.wyplata = {rok, d.miesiac, 1};
      m.brutto = p.placa;
      m.uzytaPodstawaER = podstawa;
      m.wczesniejszaPodstawa = podstawaPodatku;
      m.placaMiesiaca = miesiace[d.miesiac];
      w.listy.push_back(miesiacPracownika(m));
      podstawa += w.listy.back().podstawaER;
      podstawaPodatku += doZlotych(w.listy.back().podstawaPodatku);
    }
    Rachunek x;
    x.osoba = p.osoba;
    x.rodzaj = gen::rodzajRachunku(p.osoba);
    x.wyplata = d;
    x.kwota = r.kwota;
    x.uzytaPodstawaER = podstawa;
    x.uzyteKosztyAutorskie = koszty;
    x.placaMiesiaca = miesiace[d.miesiac];
    w.rachunki.push_back(rachunek(x));
    podstawa += w.rachunki.back().podstawaER;
    if (x.rodzaj == "UA") koszty += w.rachunki.back().koszty;
  }
  return w;
}

// The company of the property: its years, and the PIT-8AR months the oracle has summed over
// every case so far (the form is the company's, not the person's).
struct Firma {
  FirmyLat lata{true};
  std::map<int, std::map<int, Grosze>> pit8ar;
  // A flat-rate bill above 200 zł entered by an earlier case: the company's sums carry its
  // known fault into the later cases.
  bool ubPonad200 = false;
};

void drogaKilkuletnia(const PrzypadekKilkuletni& p, Firma& firma, Zgodnosc& zgodnosc) {
  RC_TAG(nazwa(p.osoba));
  std::ostringstream opis;
  opis << p;
  if (opis.str().find(znaki::kUbPonad200) != std::string::npos) firma.ubPonad200 = true;
  const int nr = firma.lata.nowaOsoba();
  const std::string rodzaj = rodzajUmowy(p.osoba);
  // A window or message the road does not expect fails the case instead of waiting.
  ui::TestDriver driver;
  std::vector<std::string> nieoczekiwane;
  driver.failure = [&](const std::string& k) { nieoczekiwane.push_back(k); };
  // What "Oblicz" of a bill computed again tells of a small mandate taxed by the scale.
  driver.onMessage("na kwotę nie wyższą niż 200 zł", ui::mrOk);
  auto bezNieoczekiwanych = [&] {
    std::string t;
    for (const std::string& k : nieoczekiwane) t += k + "\n";
    if (!t.empty()) RC_FAIL(t + opis.str());
  };
  std::string folder = firma.lata.firma(2014);
  FirmyLat::dodajOsobe(folder, nr, [&](db::Table& t) {
    kartaZleceniobiorcy(t, p.osoba, core::Date::fromYmd(2014, 1, 2));
    t.fieldByName("Lista001M4").setAsCurrency(naWalute(p.placa));
  });
  // The contract, concluded on 2 January 2014 as a new one of the kind takes it from the card.
  {
    OtwartaTabela tk(BazyUmowy->bKilkaLat), tb(BazyLista->bBiorca);
    RC_ASSERT(tb->locate("NrPracowni", {db::Value(static_cast<long long>(nr))}));
    tk->append();
    umowy::wypelnijNowaUmoweKilkaLat(*tk, rodzaj, *tb, core::Date::fromYmd(2014, 1, 2));
    tk->fieldByName("Od_KiedyUM").setAsDate(core::Date::fromYmd(2014, 1, 2));
    tk->fieldByName("Do_KiedyUM").setAsDate(core::Date::fromYmd(2016, 12, 31));
    tk->post();
  }
  // The tables of the company's years, where the contracts module keeps them.
  folder = BazyUmowy->bUmowy.folder();
  std::vector<Zapisany> zapisane;
  std::set<std::pair<int, int>> listy;
  for (const RachunekUmowy& r : p.rachunki) {
    firma.lata.firma(r.data.rok);
    folder = BazyUmowy->bUmowy.folder();
    MKsiega().okresRoboczy = core::Period::month(r.data.rok, r.data.miesiac);
    if (p.placa && listy.insert({r.data.rok, r.data.miesiac}).second) {
      ParametryListy par;
      par.D1 = core::Date::fromYmd(r.data.rok, r.data.miesiac, 1);
      par.D2 = core::Date::fromYmd(r.data.rok, r.data.miesiac, 1).addMonths(1).addDays(-1);
      par.W = par.D1;
      par.T = par.D1.addDays(20);
      par.S = numerOsoby(nr);
      const auto wynik = UtworzNowaListePlac(tabeleListyPlac(), par);
      std::string k;
      for (const std::string& x : wynik.komunikaty) k += x + "\n";
      if (wynik.utworzonych != 1) RC_FAIL("lista " + k);
    }
    OtwartaTabela tk(BazyUmowy->bKilkaLat);
    // "-Popraw": the amount of this bill; "Zaznacz / & Odznacz ": the contract marked.
    bool jest = false;
    for (tk->first(); !tk->eof(); tk->next())
      if (tk->fieldByName("NrPracowni").asInteger() == nr) {
        jest = true;
        break;
      }
    RC_ASSERT(jest);
    tk->edit();
    tk->fieldByName("KwotaUmowy").setAsCurrency(naWalute(r.kwota));
    tk->post();
    umowy::przelaczZnakKilkaLat(*tk);
    const umowy::WynikRachunkow w = wystaw(*tk, r, folder);
    RC_ASSERT(w.wystawione == 1);
    {
      auto t = tabelaRoku(folder, "UmMc", r.data.rok);
      RC_ASSERT(static_cast<bool>(t));
      int ostatni = 0;
      for (t->first(); !t->eof(); t->next()) ostatni = std::max(ostatni, t->recNo());
      zapisane.push_back({r.data.rok, ostatni});
    }
    // The run names the bills of the year whose limits it changed (a later bill of the month
    // brings the Labour Fund to an earlier one): the user computes each bill of the year again
    // in the order of payment, in the working year of its table.
    if (!w.komunikaty.empty()) {
      tk.zamknij();
      for (std::size_t j = 0; j < zapisane.size(); ++j)
        if (p.rachunki[j].wyplata().rok == r.wyplata().rok)
          przelicz(firma.lata, zapisane[j], data(p.rachunki[j].wyplata()));
    }
    bezNieoczekiwanych();
  }
  // The PIT-8AR months of the flat bills are the company's: summed before any comparison, so
  // that a failing case leaves the sums of the folder.
  std::map<int, RokOsoby> lata;
  for (int rok = 2014; rok <= 2016; ++rok) {
    lata[rok] = wyrocznia(p, rok);
    for (std::size_t i = 0, k = 0; i < p.rachunki.size(); ++i)
      if (p.rachunki[i].wyplata().rok == rok) {
        const Wyplata& o = lata[rok].rachunki[k++];
        if (o.zrodlo == Zrodlo::Ryczalt)
          firma.pit8ar[rok][p.rachunki[i].wyplata().miesiac] += o.zaliczka;
      }
  }
  for (int rok = 2014; rok <= 2016; ++rok) {
    std::size_t k = 0;
    for (std::size_t i = 0; i < p.rachunki.size(); ++i) {
      const RachunekUmowy& r = p.rachunki[i];
      if (r.wyplata().rok != rok) continue;
      const Wyplata& o = lata[rok].rachunki[k++];
      porownajRachunek(zgodnosc, kDroga, p.osoba, rachunekZTabeli(folder, zapisane[i]), o, r.kwota,
                       gen::rodzajRachunku(p.osoba),
                       opis.str() + "; rachunek " + std::to_string(i + 1));
      if (r.wyplata().rok != r.data.rok) pokrycie().trafiony(kRokWyplaty, kDroga, nazwa(p.osoba));
    }
    if (!k) continue;
    // The person's PIT-11 of the year from the lists and bills paid in it; the authors' bills
    // in row 8 of its file.
    PolaPit pit;
    for (const Wyplata& o : lata[rok].rachunki) dopisz(pit, o);
    if (p.osoba == Osoba::Autor) {
      porownajPit11Autorskie(zgodnosc, kDrogaPit, p.osoba, folder, nr, rok, pit,
                             opis.str() + "; PIT-11 " + std::to_string(rok));
      continue;
    }
    for (const Wyplata& o : lata[rok].listy) dopisz(pit, o);
    WierszDeklaracji d;
    nowaInformacjaPit11(d, okresPit11(std::to_string(rok)), {});
    d.ustawLiczbe("NrPracowni", nr);
    pobierzPit11(d, folder);
    for (const auto& [pole, wartosc] : polaPit11(pit)) {
      zgodnosc.porownaj(kDrogaPit, p.osoba, std::string("PIT-11 ") + pole, wiersze::kPit11,
                        zWaluty(d.kwota(pole)), wartosc,
                        opis.str() + "; PIT-11 " + std::to_string(rok));
      pokrycie().trafiony(wiersze::kPit11, kDrogaPit, nazwa(p.osoba));
    }
  }
  // The company's PIT-8AR of each year: row 14, the flat tax of the bills by month of payment.
  for (int rok = 2014; rok <= 2016; ++rok) {
    WierszDeklaracji d;
    nowyPit8AR(d, std::to_string(rok), {});
    pobierzPit8AR(d, folder);
    for (int m = 1; m <= 12; ++m) {
      zgodnosc.porownaj(kDrogaPit8, p.osoba, "PIT-8AR " + nazwaPolaDeklaracji(13, m),
                        wiersze::kRyczalt, zWaluty(d.kwota(nazwaPolaDeklaracji(13, m))),
                        firma.pit8ar[rok][m],
                        opis.str() + "; PIT-8AR " + std::to_string(rok) +
                            (firma.ubPonad200 ? std::string("; ") + znaki::kUbPonad200 : ""));
    }
    if (gen::rodzajRachunku(p.osoba) == "UB")
      pokrycie().trafiony(wiersze::kRyczalt, kDrogaPit8, nazwa(p.osoba));
  }
}

}  // namespace

// The disagreements of this road before the mends, each with its fault; emptied as the mends
// land.
std::vector<ZnanyBlad> znaneKilkuletnich() {
  ZnanyBlad sumy = znanyUbPonad200();
  sumy.droga = kDrogaPit8;
  sumy.osoby.clear();
  return {znanyUbPonad200(), sumy};
}

TEST(DrogiPlac, UmowyKilkuletnie) {
  Zgodnosc zgodnosc(znaneKilkuletnich());
  Firma firma;
  const bool ok = rc::check("every bill of a multi-year contract is the act's of its year",
                            [&](void) { drogaKilkuletnia(*przypadki(), firma, zgodnosc); });
  zgodnosc.wypisz();
  EXPECT_TRUE(ok);
  std::vector<Osoba> zPit11;
  for (Osoba o : gen::osobyRachunkow())
    if (o != Osoba::Autor) zPit11.push_back(o);
  sprawdzPokrycie(kDrogaPit, {wiersze::kPit11}, zPit11);
  sprawdzPokrycie(kDrogaPit, {wiersze::kPit11Autorskie}, {Osoba::Autor});
  sprawdzPokrycie(kDrogaPit8, {wiersze::kRyczalt}, {Osoba::ZlecenieDo200, Osoba::PracownikDo200});
  sprawdzPokrycie(kDroga, wierszePolWyplaty(), gen::osobyRachunkow(),
                  {{wiersze::kRyczalt, Osoba::ZlecenieDo200},
                   {wiersze::kLimitAutorski, Osoba::Autor},
                   {wiersze::kCapPrzekroczony, Osoba::Zleceniobiorca},
                   {wiersze::kCapPrzekroczony, Osoba::PracownikZlecenie},
                   {kRokWyplaty, Osoba::Zleceniobiorca},
                   {kRokWyplaty, Osoba::Autor},
                   {wiersze::kTytul, Osoba::PracownikZlecenie},
                   {wiersze::kTytul, Osoba::PracownikDzielo},
                   {wiersze::kTytul, Osoba::PracownikDo200}});
}

}  // namespace law::payroll::drogi
