// The owner's own declarations against the oracle: his DRA of a month written into a KEDU file
// by the program and read back (block X), and the contributions the PIT-5 of the month after
// deducts, for an owner on the full base of the seeded owners' amounts, on the preferential base
// and on bases of his own.
#include <gtest/gtest.h>
#include <rapidcheck.h>

#include "../generatory.h"
#include "data/GBazy.h"
#include "data/otwarta_tabela.h"
#include "firmy_lat.h"
#include "income_tax/dP5_deklaracja.h"
#include "platform/core/period.h"
#include "porownanie.h"
#include "zus/dokumenty_rozliczeniowe.h"
#include "zus/plik_kedu.h"
#include "zus/zestaw_rozliczeniowy.h"

namespace law::payroll::drogi {
namespace {

constexpr const char* kDroga = "DRA wlasciciela i PIT-5";

// The disagreements of this road before the mends, each with its issue point.
std::vector<ZnanyBlad> znaneWlasciciela() {
  return {};
}

// The amount of tag `p` inside the first block `blok` of `xml` after `od`, in grosze; -1 when
// there is none.
Grosze kwotaBloku(const std::string& xml, const std::string& blok, const std::string& p) {
  const auto a = xml.find("<" + blok + ">");
  if (a == std::string::npos) return -1;
  const auto b = xml.find("</" + blok + ">", a);
  std::string w = xml.substr(a, b - a);
  // Past the title of insurance that opens the block (p1 with parts p1 .. p3 of its own).
  if (const auto t = w.find("</p3>\r\n</p1>"); t != std::string::npos)
    w = w.substr(t + 12);
  else if (const auto t2 = w.find("</p3>\n</p1>"); t2 != std::string::npos)
    w = w.substr(t2 + 11);
  const auto s = w.find("<" + p + ">");
  if (s == std::string::npos) return -1;
  const auto e = w.find("</" + p + ">", s);
  const std::string liczba = w.substr(s + p.size() + 2, e - s - p.size() - 2);
  return core::Currency::parse(liczba).raw() / 100;
}

std::string kwotaKedu(Grosze g) {
  return std::to_string(g / 100) + "." + std::to_string((g % 100) / 10) + std::to_string(g % 10);
}

// One case entered by the road and compared.
void drogaWlasciciela(PrzypadekWlasciciela p, Zgodnosc& zgodnosc) {
  // The PIT-5 of the month after within the years served.
  if (p.rok == 2016 && p.miesiac == 12) p.miesiac = 11;
  RC_TAG(nazwa(p.osoba));
  std::ostringstream opis;
  opis << p;
  const Rok& r = rok(p.rok);
  const bool wlasne = p.osoba != Osoba::WlascicielPelny;
  const Grosze podstawa =
      p.osoba == Osoba::WlascicielPreferencyjny ? r.podstawaPreferencyjna : p.wlasnaPodstawa;
  const Grosze zdrowotna = p.osoba == Osoba::WlascicielPreferencyjny
                               ? r.podstawaZdrowotnaWlasciciela
                               : p.wlasnaZdrowotna;
  const std::string stopa = p.rok == 2014 || (p.rok == 2015 && p.miesiac < 4) ? "1.93" : "1.80";
  db::Table& pod = BazyKsiega->bPodatnik;
  {
    OtwartaTabela o(pod);
    if (pod.isEmpty())
      pod.append();
    else {
      pod.first();
      pod.edit();
    }
    const std::vector<std::pair<const char*, std::string>> pola = {
        {"P_Nazwis", "Samotny"},
        {"P_Imie1", "Jan"},
        {"KodTytulu1", "05"},
        {"KodTytulu2", p.osoba == Osoba::WlascicielPreferencyjny ? "70" : "10"},
        {"KodTytulu3", "0"},
        {"KodTytulu4", "0"},
        {"SamWlascic", "_"},
        {"CzyJestRza", "_"},
        {"TerminSkla", "1"},
        {"InneSklZus", wlasne ? "X" : "_"},
        {"UbPodstawa", wlasne ? kwotaKedu(podstawa) : "0"},
        {"ZdPodstawa", wlasne ? kwotaKedu(zdrowotna) : "0"},
        // The rates an owner on bases of his own types on his card: the act's of the month.
        {"Emerytalne", "19.52"},
        {"Rentowe", "8"},
        {"Chorobowe", "2.45"},
        {"Wypadkowe", stopa},
        {"Zdrowotne", p.odliczanaPusta ? "" : "7.75"},
        {"ZdrDlaZus", "9"},
        {"FunPracy", "2.45"}};
    for (const auto& [pole, w] : pola) pod.fieldByName(pole).setAsString(w);
    pod.post();
  }
  OtwartaTabela tp(pod), tu(BazyKsiega->bUbDzialalnosc);
  zus::ZestawRozliczeniowy z;
  zus::NaglowekRozliczenia n{core::Period::month(p.rok, p.miesiac),
                             "1",
                             stopa,
                             {},
                             core::Date::fromYmd(p.rok, p.miesiac, 28)};
  zus::PlikKedu kedu(n.dataWypelnienia);
  std::vector<std::string> komunikaty;
  zus::dopiszDokumentyRozliczeniowe(kedu, z, n, &pod, &BazyKsiega->bUbDzialalnosc,
                                    [&](const std::string& t) { komunikaty.push_back(t); });
  const std::string xml = kedu.tresc();
  const DraWlasciciela d =
      draWlasciciela(p.osoba, {p.rok, p.miesiac, 1}, p.wlasnaPodstawa, p.wlasnaZdrowotna);
  const std::string przypadek = opis.str();
  const std::pair<const char*, Grosze> blokX[] = {{"p2", d.podstawaER},
                                                  {"p3", d.podstawaChorobowa},
                                                  {"p4", d.podstawaWypadkowa},
                                                  {"p5", d.podstawaZdrowotna}};
  for (const auto& [tag, wartosc] : blokX) {
    zgodnosc.porownaj(kDroga, p.osoba, std::string("DRA X ") + tag, wiersze::kDraX,
                      kwotaBloku(xml, "X", tag), wartosc, przypadek);
    pokrycie().trafiony(wiersze::kDraX, kDroga, nazwa(p.osoba));
  }
  // The PIT-5 of the month after deducts the contributions of this month, paid in that one,
  // as its "Nowa" takes them for the owner card: his own bases where he has them.
  const int rokPit = p.miesiac == 12 ? p.rok + 1 : p.rok, mcPit = p.miesiac % 12 + 1;
  std::vector<std::string> komunikatyPit;
  const SkladkiWlasciciela s =
      skladkiWlascicielaMiesiaca(BazyKsiega->bUbDzialalnosc, pod, rokPit, mcPit, komunikatyPit);
  const OdliczeniaPit5 o = odliczeniaPit5(d);
  zgodnosc.porownaj(kDroga, p.osoba, "PIT-5 spoleczne", wiersze::kPit5Spol, zWaluty(s.spoleczne),
                    o.spoleczne, przypadek);
  zgodnosc.porownaj(kDroga, p.osoba, "PIT-5 zdrowotna", wiersze::kPit5Zdr, zWaluty(s.zdrowotne),
                    o.zdrowotna, przypadek);
  pokrycie().trafiony(wiersze::kPit5Spol, kDroga, nazwa(p.osoba));
  pokrycie().trafiony(wiersze::kPit5Zdr, kDroga, nazwa(p.osoba));
}

}  // namespace

TEST(DrogiPlac, DraWlascicielaIPit5) {
  Zgodnosc zgodnosc(znaneWlasciciela());
  // The owner's documents take their period from the case: one folder serves every year.
  FirmyLat firmy;
  firmy.firma(2015);
  const bool ok = sprawdzDroge<PrzypadekWlasciciela>(
      "the owner's DRA and PIT-5 deductions are the act's", gen::wlascicieleKomorek(),
      gen::wlasciciele(), [&](const PrzypadekWlasciciela& p) { drogaWlasciciela(p, zgodnosc); });
  zgodnosc.wypisz();
  EXPECT_TRUE(ok);
  sprawdzPokrycie(
      kDroga, {wiersze::kDraX, wiersze::kPit5Spol, wiersze::kPit5Zdr},
      {Osoba::WlascicielPelny, Osoba::WlascicielPreferencyjny, Osoba::WlascicielWlasne});
}

}  // namespace law::payroll::drogi
