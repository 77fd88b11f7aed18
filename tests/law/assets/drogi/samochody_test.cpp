// Generated vehicles used in the business with their trips and running costs, entered by the
// program's roads, compared with the act and the regulation on the per-kilometre rates: the
// rate and value of every trip as the trip editor finds them (the kind kept beside the
// vehicle), the cost editor's refusal of a cost of another year, the monthly settlement's
// trip values and deductible costs, and the car-cost voucher posted into the ledger. A failure
// prints the shrunk case, the month, both figures and the docs/law row.
#include <gtest/gtest.h>
#include <rapidcheck.h>

#include <iostream>
#include <sstream>

#include "assets/samochody.h"
#include "data/GBazyAut.h"
#include "data/katalog.h"
#include "data/tworzenie_place.h"
#include "firma_srodkow.h"
#include "ksiega_dowodow.h"
#include "law/assets/generatory.h"
#include "law/assets/samochody.h"
#include "law/pokrycie.h"
#include "platform/core/text.h"
#include "wartosci_programu.h"

namespace law_assets_samochody {

namespace {

using namespace law::amortyzacja;
using core::Currency;
using core::Date;

// Used both as a coverage key and as the row name in failure messages, so the expectation, the
// hits and the printed text cannot drift apart.
const char* const kStawka = "per-kilometre rate by the kind of vehicle";
const char* const kKosztyRoku = "running costs of the working year only";

const char* const kDrogaPrzejazdow = "ewidencja przebiegu";
const char* const kDrogaRozliczenia = "rozliczenie miesięczne";
const char* const kDrogaDowodu = "dowód kosztów pojazdu w KPiR";

struct Przejazd {
  Dzien data;
  // Generated from 1 to 20000, so 0.1 km to 2000.0 km; a trip of zero length does not occur.
  int kilometry = 0;  // tenths
};
struct Koszt {
  Dzien data;
  Grosze kwota = 0;
};
// One generated case. All trips fall in `rok`, while costs may fall a year either side of it.
struct Pojazdu {
  Pojazd rodzaj = Pojazd::Samochod;
  int pojemnosc = 0;
  int rok = 0;  // the working year
  std::vector<Przejazd> przejazdy;
  std::vector<Koszt> koszty;
};

// Indexes the table by the enum's value, so the names must stand in the enum's order. The same
// names are registered as the expected kinds, which is how a hit finds its expectation.
std::string nazwa(Pojazd p) {
  return kNazwyRodzajowPojazdu[static_cast<int>(p)];
}

// RapidCheck prints a failing case through this operator, which has to stay in the type's own
// namespace to be found.
std::ostream& operator<<(std::ostream& o, const Pojazdu& p) {
  o << nazwa(p.rodzaj) << " " << p.pojemnosc << " cm³, rok " << p.rok;
  for (const auto& x : p.przejazdy)
    o << "; przejazd " << x.data << " " << x.kilometry / 10.0 << " km";
  for (const auto& x : p.koszty) o << "; koszt " << x.data << " " << zlote(x.kwota);
  return o;
}

// A day of year `rok`.
rc::Gen<Dzien> dzienRoku(int rok) {
  // The month goes in as a running count: March 2015 is 2015 * 12 + 3 - 1 = 24182. Upper bounds of
  // inRange are exclusive, so days run from 1 to 31 whatever the month, and dzienMiesiaca has to
  // cope with day 31 of a short one.
  return rc::gen::apply([rok](int m, int d) { return dzienMiesiaca(rok * 12 + m - 1, d); },
                        rc::gen::inRange(1, 13), rc::gen::inRange(1, 32));
}

rc::Gen<Pojazdu> pojazd() {
  // mapcat is needed because the dates depend on the year drawn first. Cars are listed twice and
  // so make up half the cases; half the capacities are exactly 900 or 901, to hit both sides of
  // the limit at which the car rate changes.
  return rc::gen::mapcat(
      rc::gen::tuple(
          rc::gen::element(Pojazd::Samochod, Pojazd::Samochod, Pojazd::Motocykl, Pojazd::Motorower),
          rc::gen::oneOf(rc::gen::element(900, 901), rc::gen::inRange(50, 3000)),
          rc::gen::inRange(2014, 2017)),
      [](const std::tuple<Pojazd, int, int>& t) {
        const auto& [rodzaj, pojemnosc, rok] = t;
        auto przejazd = rc::gen::apply(
            [](Dzien d, int km) {
              return Przejazd{d, km};
            },
            dzienRoku(rok), rc::gen::inRange(1, 20001));
        // Costs of the year mostly, some of the year before or after.
        auto koszt = rc::gen::apply(
            [](Dzien d, Grosze k) {
              // With weights 5, 1 and 1, about two costs in seven lie outside the working year and
              // exercise the refusal.
              return Koszt{d, k};
            },
            rc::gen::weightedOneOf<Dzien>(
                {{5, dzienRoku(rok)}, {1, dzienRoku(rok - 1)}, {1, dzienRoku(rok + 1)}}),
            rc::gen::inRange<Grosze>(1, 300001));
        // Captures by value, because this lambda runs after the enclosing one has returned and its
        // argument is gone.
        return rc::gen::apply(
            [=](std::vector<Przejazd> p, std::vector<Koszt> k) {
              // Caps the table rows written per case; either list may also be empty.
              if (p.size() > 8) p.resize(8);
              if (k.size() > 8) k.resize(8);
              return Pojazdu{rodzaj, pojemnosc, rok, std::move(p), std::move(k)};
            },
            rc::gen::container<std::vector<Przejazd>>(przejazd),
            rc::gen::container<std::vector<Koszt>>(koszt));
      });
}

// Holds only while both enums list the kinds in the same order.
RodzajPojazdu rodzajProgramu(Pojazd p) {
  return static_cast<RodzajPojazdu>(static_cast<int>(p));
}

// The company's trip and cost tables of the vehicle, made anew for every case.
struct TabeleAuta {
  db::Table przejazdy{"lawPrzejazdy"}, koszty{"lawKoszty"};
  TabeleAuta() {
    const std::string folder = BazyAuto->bPojazd.folder();
    przejazdy.setFolder(folder);
    koszty.setFolder(folder);
  }
  // Closes the tables before their files are created again under the same names. Without fresh
  // files the settlement would also sum the rows of earlier cases, including those tried while
  // shrinking.
  void nowe() {
    for (db::Table* t : {&przejazdy, &koszty})
      if (t->active()) t->close();
    utworzPrzejazdy(przejazdy, "PRZELAW.dbf");
    utworzKosztyAuta(koszty, "KOSZLAW.dbf");
    przejazdy.open();
    koszty.open();
  }
  // A failed case leaves the property before any closing, so tables may still be open here.
  ~TabeleAuta() {
    for (db::Table* t : {&przejazdy, &koszty})
      if (t->active()) t->close();
  }
};

}  // namespace

TEST(SamochodyWedlugUstawy, PrzejazdyKosztyIRozliczenie) {
  // Declared first and so destroyed last, after `tabele` has closed its tables.
  FirmaSrodkow firma;
  utworzTabele(BazyAuto->bRyczalt, opisTabeli("RYCZALT"));
  TabeleAuta tabele;
  // One ledger serves all cases, since it remembers which year and month tables it has already
  // made.
  KsiegaDowodow ksiega;
  const std::string numer = "WA12345";
  law::Pokrycie pokrycie("samochody");
  std::vector<std::string> rodzaje;
  for (const char* n : kNazwyRodzajowPojazdu) rodzaje.push_back(n);
  pokrycie.oczekujWszystkich({kStawka}, {kDrogaPrzejazdow, kDrogaRozliczenia, kDrogaDowodu},
                             rodzaje);
  // Costs do not pass through the trip editor, so that road is not expected for this row.
  pokrycie.oczekujWszystkich({kKosztyRoku}, {kDrogaRozliczenia, kDrogaDowodu}, rodzaje);

  const bool zgodne = rc::check("przejazdy, koszty i rozliczenie według ustawy", [&] {
    const Pojazdu p = *pojazd();
    const std::string k = nazwa(p.rodzaj), rok = std::to_string(p.rok);
    tabele.nowe();
    // The kind is stored and read back, so the rate lookup below works from what the table
    // returns, not from the generated value.
    zapiszRodzajPojazdu(BazyAuto->bRodzajPojazdu, numer, rodzajProgramu(p.rodzaj));
    const RodzajPojazdu rodzaj = rodzajPojazdu(BazyAuto->bRodzajPojazdu, numer);

    // Indexed by month number, 1 to 12; element 0 stays unused.
    std::array<Grosze, 13> przejazdy{}, koszty{};
    for (const Przejazd& x : p.przejazdy) {
      // The trip editor: the rate of the date and kind, the value on confirmation.
      Currency stawka;
      std::string ostrzezenie;
      RC_ASSERT(stawkaZTabeli(BazyAuto->bRyczalt, rodzaj, data(x.data),
                              Currency::fromUnits(p.pojemnosc), stawka, ostrzezenie));
      const int ustawa = par2_stawkaZaKilometr(p.rodzaj, p.pojemnosc);
      // Whole-number scaling avoids floating-point error: at a scale of 10000, 125 tenths become
      // 125 * 1000 = 125000 raw, which is 12.5 km.
      const Currency km = Currency::fromRaw(x.kilometry * (Currency::kScale / 10));
      const Currency wartosc = wartoscPrzejazdu(km, stawka);
      const Grosze w = par2_wartoscPrzejazdu(x.kilometry, ustawa);
      // The rate must match exactly in ten-thousandths of a zloty, the value in whole grosze.
      if (stawka.raw() != ustawa || grosze(wartosc) != w) {
        std::ostringstream r;
        r << kDrogaPrzejazdow << ": przejazd " << x.data << ": ustawa " << ustawa / 10000.0
          << " zł/km, " << zl(w) << ", program " << stawka.toString() << " zł/km, "
          << wartosc.toString() << " (wiersz: " << kStawka << ")";
        RC_FAIL(r.str());
      }
      db::Table& t = tabele.przejazdy;
      t.append();
      t.fieldByName("AutoNumer").setAsString(numer);
      t.fieldByName("McWyjazd").setAsString(miesiacWyjazdu(data(x.data)));
      t.fieldByName("DataWyjazd").setAsDate(data(x.data));
      t.fieldByName("KILOMETRY").setAsCurrency(km);
      t.fieldByName("StawkaRycz").setAsCurrency(stawka);
      t.fieldByName("Wartosc").setAsCurrency(wartosc);
      t.post();
      przejazdy[x.data.miesiac] += w;
    }
    pokrycie.trafiony(kStawka, kDrogaPrzejazdow, k);

    for (const Koszt& x : p.koszty) {
      // The cost editor refuses a cost of another year than the working one.
      const bool roku = art22_ust4_kosztRoku(x.data, p.rok);
      // Catches both errors: a cost of the year refused and a foreign one accepted.
      if (przejazdWRoku(data(x.data), rok) != roku)
        RC_FAIL(std::string(kDrogaRozliczenia) + ": koszt " + data(x.data).toString() +
                (roku ? " odmówiony" : " przyjęty") + " w roku " + rok +
                " (wiersz: " + kKosztyRoku + ")");
      // A refused cost enters neither the table nor the expected sums.
      if (!roku) continue;
      db::Table& t = tabele.koszty;
      t.append();
      t.fieldByName("AutoNumer").setAsString(numer);
      t.fieldByName("McWyjazd").setAsString(miesiacWyjazdu(data(x.data)));
      t.fieldByName("DataWyjazd").setAsDate(data(x.data));
      t.fieldByName("Wartosc").setAsCurrency(kwota(x.kwota));
      t.post();
      koszty[x.data.miesiac] += x.kwota;
    }

    // The law's side sees only the monthly sums and the program's side only the tables, so the two
    // results are reached separately.
    const auto zaliczone = art23_ust1_pkt46_zaliczone(przejazdy, koszty);
    const RozliczenieMiesiecy r = policzRozliczenie(tabele.przejazdy, tabele.koszty);
    for (int m = 1; m <= 12; ++m) {
      const Grosze pp = grosze(r.przejazdy[m]), pz = grosze(r.zaliczone[m]);
      if (pp != przejazdy[m] || pz != zaliczone[m]) {
        std::ostringstream o;
        // When both figures differ the rate row is named, because the deductible amount depends on
        // the trip value.
        o << kDrogaRozliczenia << ": miesiąc " << m << "-" << rok << ": przejazdy ustawa "
          << zl(przejazdy[m]) << ", program " << zl(pp) << "; zaliczone ustawa " << zl(zaliczone[m])
          << ", program " << zl(pz) << " (wiersz: " << (pp != przejazdy[m] ? kStawka : kKosztyRoku)
          << ")";
        RC_FAIL(o.str());
      }
    }
    pokrycie.trafiony(kStawka, kDrogaRozliczenia, k);
    pokrycie.trafiony(kKosztyRoku, kDrogaRozliczenia, k);

    // The voucher of the last month with a deductible amount posts it into the ledger.
    for (int m = 12; m >= 1; --m) {
      // A case with no deductible amount in any month posts no voucher.
      if (zaliczone[m] == 0) continue;
      const core::Period okres = core::Period::month(p.rok, m);
      const auto [wiersz, wRoku] =
          ksiega.zaksieguj(okres, dowodPojazdu(m, numer, okres, okres.lastDay(), "Jan Kowalski",
                                               "ul. Polna 1", r.zaliczone[m]));
      // `wRoku` is a change, not a balance, so totals left in the year's row by earlier cases do
      // not matter: a row going from 500.00 to 620.00 gives 12000 grosze.
      if (wiersz != zaliczone[m] || wRoku != zaliczone[m])
        RC_FAIL(std::string(kDrogaDowodu) + ": " + std::to_string(m) + "-" + rok + ": ustawa " +
                zl(zaliczone[m]) + ", wiersz księgi " + zl(wiersz) + ", wiersz roku " + zl(wRoku) +
                " (wiersz: " + kKosztyRoku + ")");
      pokrycie.trafiony(kStawka, kDrogaDowodu, k);
      pokrycie.trafiony(kKosztyRoku, kDrogaDowodu, k);
      break;
    }
  });
  // rc::check returns false instead of throwing, so the coverage table is printed for a failed run
  // too.
  std::cout << pokrycie.tabela();
  EXPECT_TRUE(zgodne);
  // A property that fails early may leave combinations unreached, so read the failure above first.
  EXPECT_TRUE(pokrycie.nieosiagniete().empty());
}

}  // namespace law_assets_samochody
