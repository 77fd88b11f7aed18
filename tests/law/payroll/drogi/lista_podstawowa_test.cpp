// The basic payroll list against the oracle: an employee's months from January, each list made
// by the program's own run over a company folder of the year with its seeded rates, scale and
// minimum wage, every row read back and compared field by field.
#include <gtest/gtest.h>
#include <rapidcheck.h>

#include "../generatory.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/rekord.h"
#include "firmy_lat.h"
#include "payroll/tabele_listy_plac.h"
#include "payroll/tworzenie_listy.h"
#include "porownanie.h"

namespace law::payroll::drogi {
namespace {

constexpr const char* kDroga = "lista podstawowa";

// The disagreements of this road before the mends (see ZnanyBlad), emptied as they land.
std::vector<ZnanyBlad> znaneListy() {
  return {};
}

std::vector<Rekord> wierszeListy(const std::string& folder, int rok, int nr) {
  db::Table t;
  t.setFolder(folder);
  t.setTableName("LPMC" + std::to_string(rok) + ".dBF");
  t.open();
  std::vector<Rekord> w;
  for (t.first(); !t.eof(); t.next())
    if (t.fieldByName("NrPracowni").asInteger() == nr) w.push_back(Rekord::zBiezacego(t));
  t.close();
  return w;
}

core::Date ostatni(int rok, int miesiac) {
  return miesiac == 12 ? core::Date::fromYmd(rok, 12, 31)
                       : core::Date::fromYmd(rok, miesiac + 1, 1).addDays(-1);
}

}  // namespace

TEST(DrogiPlac, ListaPodstawowa) {
  Zgodnosc zgodnosc(znaneListy());
  FirmyLat firmy;
  const bool ok = rc::check("the basic list of each month is the act's", [&](void) {
    const PrzypadekListy p = *gen::listy();
    RC_TAG(p.rok);
    std::ostringstream opis;
    opis << p;
    const std::string folder = firmy.firma(p.rok);
    const int nr = firmy.nowaOsoba();
    FirmyLat::dodajOsobe(folder, nr, [&](db::Table& t) {
      t.fieldByName("KosztyPrzy").setAsString(p.kosztyPodwyzszone ? "X" : "_");
      t.fieldByName("UlgaTakNie").setAsString(p.pit2 ? "X" : "_");
      for (const char* f : {"Emerytalne", "Rentowe", "Chorobowe", "Wypadkowe"})
        t.fieldByName(f).setAsString("X");
    });
    Grosze uzyta = 0, podstawy = 0;
    for (std::size_t m = 0; m < p.place.size(); ++m) {
      const int miesiac = static_cast<int>(m) + 1;
      FirmyLat::zmienOsobe(folder, nr, [&](db::Table& t) {
        t.fieldByName("Lista001M4").setAsCurrency(naWalute(p.place[m]));
      });
      ParametryListy par;
      par.D1 = core::Date::fromYmd(p.rok, miesiac, 1);
      par.D2 = ostatni(p.rok, miesiac);
      par.W = par.D2;
      par.T = core::Date::fromYmd(miesiac == 12 ? p.rok + 1 : p.rok, miesiac % 12 + 1, 20);
      par.S = numerOsoby(nr);
      const WynikTworzenia w = UtworzNowaListePlac(tabeleListyPlac(), par);
      RC_ASSERT(!w.przerwane);
      RC_ASSERT(w.utworzonych == 1);
    }
    const std::vector<Rekord> rows = wierszeListy(folder, p.rok, nr);
    RC_ASSERT(rows.size() == p.place.size());
    for (std::size_t m = 0; m < p.place.size(); ++m) {
      MiesiacPracownika mp;
      mp.wyplata = {p.rok, static_cast<int>(m) + 1, ostatni(p.rok, static_cast<int>(m) + 1).day()};
      mp.brutto = p.place[m];
      mp.uzytaPodstawaER = uzyta;
      mp.wczesniejszaPodstawa = podstawy;
      mp.kosztyPodwyzszone = p.kosztyPodwyzszone;
      mp.pit2 = p.pit2;
      const Wyplata o = miesiacPracownika(mp);
      if (o.podstawaER < o.przychod)
        pokrycie().trafiony(wiersze::kCapPrzekroczony, kDroga, nazwa(Osoba::Pracownik));
      if (podstawy + o.podstawaPodatku > kProgSkali)
        pokrycie().trafiony(wiersze::kProg, kDroga, nazwa(Osoba::Pracownik));
      uzyta += o.podstawaER;
      podstawy += o.podstawaPodatku;
      const std::string przypadek = opis.str() + "; miesiac " + std::to_string(m + 1);
      for (const Pole& f : polaWyplaty()) {
        zgodnosc.porownaj(kDroga, Osoba::Pracownik, f.pole, f.wiersz,
                          zWaluty(rows[m].kwota(f.pole)), o.*f.wartosc, przypadek);
        pokrycie().trafiony(f.wiersz, kDroga, nazwa(Osoba::Pracownik));
      }
    }
  });
  zgodnosc.wypisz();
  EXPECT_TRUE(ok);
  sprawdzPokrycie(
      kDroga, wierszePolWyplaty(), {Osoba::Pracownik},
      {{wiersze::kCapPrzekroczony, Osoba::Pracownik}, {wiersze::kProg, Osoba::Pracownik}});
}

}  // namespace law::payroll::drogi
