// The board's special list against the oracle: a member of the company's board appointed and
// paid by resolution, his card kept as the payer keeps one of no title of insurance, each fee
// paid on a special list ("LS") of its month as the list's table and edit form enter it over the
// company folder of the year, every row read back and compared field by field; then his PIT-11
// and PIT-40 of the year, what his advances added to the payer's PIT-4R (row 9, not row 1) and
// to the PIT-8AR (nothing), their files read back, and the month's KEDU file without him.
#include <gtest/gtest.h>
#include <rapidcheck.h>

#include "../generatory.h"
#include "data/GBazyLis.h"
#include "data/otwarta_tabela.h"
#include "data/rekord.h"
#include "deklaracje.h"
#include "firmy_lat.h"
#include "income_tax/deklaracja_pit4.h"
#include "lista_dodatkowa.h"
#include "odczyt_plac.h"
#include "personnel/pracownicy.h"
#include "platform/core/date.h"
#include "platform/core/period.h"
#include "porownanie.h"

namespace law::payroll::drogi {
namespace {

constexpr const char* kDroga = "lista specjalna";
constexpr const char* kDrogaPit11 = "PIT-11 z listy specjalnej, plik";
constexpr const char* kDrogaPit40 = "PIT-40 z listy specjalnej, plik";
constexpr const char* kDrogaPit4R = "PIT-4R z listy specjalnej, plik";
constexpr const char* kDrogaPit8AR = "PIT-8AR z listy specjalnej, plik";
constexpr const char* kDrogaKedu = "plik KEDU z listy specjalnej";

// The card of a board member appointed by resolution: offered for the special lists only, no
// salary, no date of hire, the insurance switches unchecked, no dates of registration and the
// title code left blank (the person editor stores it so after its question), the ordinary costs.
void kartaCzlonkaZarzadu(db::Table& t, const PrzypadekZarzadu& p, int nr) {
  t.fieldByName("WidocznyLP").setAsString("_");
  t.fieldByName("WidocznyUZ").setAsString("_");
  t.fieldByName("WidocznyLS").setAsString("X");
  t.fieldByName("Przyjecie").setAsDate(core::Date{});
  t.fieldByName("Lista001M4").setAsCurrency(core::Currency{});
  for (const char* f : {"Emerytalne", "Rentowe", "Chorobowe", "Wypadkowe"})
    t.fieldByName(f).setAsString("_");
  for (const char* f : {"KodTytulu1", "KodTytulu2", "KodTytulu3", "KodTytulu4"})
    t.fieldByName(f).setAsString("");
  t.fieldByName("KosztyPrzy").setAsString("_");
  t.fieldByName("UlgaTakNie").setAsString(p.ulga);
  t.fieldByName("BiorcPESEL").setAsString(pesel(nr));
}

// Whether the person picker offers person `nr` in its group `grupa` ("tylko osoby zarządzające"
// 5, with which the special list's "- Nowy" opens it; "tylko sami pracownicy" 3).
bool wybieralny(int nr, int grupa) {
  OtwartaTabela b(BazyLista->bBiorca);
  ustawFiltrGrupy(*b, filtrGrupyWyboru(grupa));
  bool jest = false;
  for (b->first(); !b->eof() && !jest; b->next())
    jest = b->fieldByName("NrPracowni").asInteger() == nr;
  ustawFiltrGrupy(*b, {});
  return jest;
}

// The fields of a special-list row and the oracle's figure of each, with the docs/law row of the
// board member: his fee is in the allowance taxed only (`Rozne005M4`), the gross that bears
// contributions (`Lista012M4`) and the reduction of the tax (`LpUlga`) are none.
std::vector<Pole> polaListySpecjalnej() {
  std::vector<Pole> pola = polaWyplaty("Rozne005M4");
  for (Pole& f : pola) {
    const std::string w = f.wiersz;
    f.wiersz = w == wiersze::kNetto || w == wiersze::kKoszty || w == wiersze::kZaliczka
                   ? wiersze::kZarzad
                   : wiersze::kZarzadBezTytulu;
  }
  return pola;
}

// The positions of a person's PIT file the road compares: the first of the activity's row
// (revenue, costs, income, advance), employment's revenue (costs after it) and advance, the
// social and the deducted health contributions.
struct UkladPit {
  bool pit40;
  const char *droga, *wiersz, *pole;
  int dzialalnosc, przychodPracy, zaliczkaPracy, spoleczne, zdrowotna;
};
constexpr UkladPit kUkladPit11{
    false, kDrogaPit11, wiersze::kPit11Wiersz6Plik, "PIT-11 P_", 49, 29, 33, 70, 72};
constexpr UkladPit kUkladPit40{
    true, kDrogaPit40, wiersze::kPit40Wiersz5Plik, "PIT-40 P_", 44, 29, 32, 61, 70};

}  // namespace

TEST(DrogiPlac, ListaSpecjalna) {
  Zgodnosc zgodnosc({});
  FirmyLat firmy;
  const Osoba kto = Osoba::CzlonekZarzadu;
  const bool ok = rc::check("the board's fees on the special list are the act's", [&](void) {
    const PrzypadekZarzadu p = *gen::zarzad();
    RC_TAG(p.rok);
    std::ostringstream opis;
    opis << p;
    const std::string folder = firmy.firma(p.rok);
    const int nr = firmy.nowaOsoba();
    FirmyLat::dodajOsobe(folder, nr, [&](db::Table& t) { kartaCzlonkaZarzadu(t, p, nr); });
    RC_ASSERT(wybieralny(nr, 5));   // the special list's "- Nowy" offers him
    RC_ASSERT(!wybieralny(nr, 3));  // the basic and additional lists do not
    // The payer's annual declarations before his fees: the case adds to them.
    const std::map<int, Grosze> pit4rPrzed = plikPit4RRoku(folder, p.rok),
                                pit8arPrzed = plikPit8ARRoku(folder, p.rok);
    for (const auto& h : p.honoraria)
      wpiszWierszDodatkowy("LS", h.lista == 1 ? "001 Zarzad" : "002 Premia zarzadu", nr,
                           core::Period::month(p.rok, h.miesiac),
                           core::Date::fromYmd(p.rok, h.miesiac, h.dzien), h.kwota, folder,
                           [](const Rekord& w) {
                             // The special list proposes no contributions; the user keeps it.
                             RC_ASSERT(w.tekst("Dodat001M7") == std::string("N"));
                             RC_ASSERT(w.tekst("Dodat001M8") == std::string("T"));
                           });
    const std::vector<Rekord> rows = wierszeListy(folder, p.rok, nr);
    RC_ASSERT(rows.size() == p.honoraria.size());
    PolaPit pit;
    std::map<int, Grosze> zaliczkiMiesiecy, kosztyMiesiecy;
    const std::vector<Pole> pola = polaListySpecjalnej();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const auto& h = p.honoraria[i];
      const Wyplata o =
          czlonekZarzadu({{p.rok, h.miesiac, h.dzien}, h.kwota, kosztyMiesiecy[h.miesiac]});
      dopisz(pit, o);
      zaliczkiMiesiecy[h.miesiac] += o.zaliczka;
      kosztyMiesiecy[h.miesiac] += o.koszty;
      if (h.lista > 1) pokrycie().trafiony(wiersze::kZarzadDrugaLista, kDroga, nazwa(kto));
      const std::string przypadek = opis.str() + "; honorarium " + std::to_string(i + 1);
      for (const Pole& f : pola) {
        zgodnosc.porownaj(kDroga, kto, f.pole, f.wiersz, zWaluty(rows[i].kwota(f.pole)),
                          o.*f.wartosc, przypadek);
        pokrycie().trafiony(f.wiersz, kDroga, nazwa(kto));
      }
      for (const char* pole : {"Lista012M4", "LpUlga"})
        zgodnosc.porownaj(kDroga, kto, pole, wiersze::kZarzad, zWaluty(rows[i].kwota(pole)), 0,
                          przypadek);
    }
    // His PIT-11 of the year and the PIT-40 the payer makes of it, read back from their files:
    // row 6 (row 5 of the PIT-40) of art. 13, nothing of employment and no contributions.
    const Grosze dochod = pit.przychodDzialalnosc - pit.kosztyDzialalnosc;
    for (const UkladPit& u : {kUkladPit11, kUkladPit40}) {
      const std::map<int, Grosze> plik =
          u.pit40 ? plikPit40Osoby(folder, nr, p.rok) : plikPit11Osoby(folder, nr, p.rok);
      const std::pair<int, Grosze> pozycje[] = {{u.dzialalnosc, pit.przychodDzialalnosc},
                                                {u.dzialalnosc + 1, pit.kosztyDzialalnosc},
                                                {u.dzialalnosc + 2, dochod},
                                                {u.dzialalnosc + 3, pit.zaliczkaDzialalnosc},
                                                {u.przychodPracy, pit.przychodPraca},
                                                {u.przychodPracy + 1, pit.kosztyPraca},
                                                {u.zaliczkaPracy, pit.zaliczkaPraca},
                                                {u.spoleczne, pit.spoleczne},
                                                {u.zdrowotna, pit.zdrowotna}};
      for (const auto& [n, wartosc] : pozycje)
        zgodnosc.porownaj(u.droga, kto, u.pole + std::to_string(n), u.wiersz, pozycja(plik, n),
                          wartosc, opis.str());
      pokrycie().trafiony(u.wiersz, u.droga, nazwa(kto));
    }
    // The payer's PIT-4R and PIT-8AR read back: each month's row 9 grew by his advances of
    // art. 41 ust. 1, row 1 (art. 31, 32) and the PIT-8AR's flat tax by nothing.
    const std::map<int, Grosze> pit4r = plikPit4RRoku(folder, p.rok),
                                pit8ar = plikPit8ARRoku(folder, p.rok);
    for (int m = 1; m <= 12; ++m) {
      const std::tuple<const char*, const char*, int, const std::map<int, Grosze>*,
                       const std::map<int, Grosze>*, Grosze, const char*>
          pozycje[] = {{kDrogaPit4R, wiersze::kPit4R9Plik, *pozycjaPit4R(9, m), &pit4r, &pit4rPrzed,
                        zaliczkiMiesiecy[m], "PIT-4R P_"},
                       {kDrogaPit4R, wiersze::kPit4RPlik, *pozycjaPit4R(1, m), &pit4r, &pit4rPrzed,
                        0, "PIT-4R P_"},
                       {kDrogaPit8AR, wiersze::kPit8ARPlik, pozycjaPit8AR(14, m), &pit8ar,
                        &pit8arPrzed, 0, "PIT-8AR P_"}};
      for (const auto& [droga, wiersz, n, po, przed, wartosc, nazwaPola] : pozycje)
        zgodnosc.porownaj(droga, kto, nazwaPola + std::to_string(n), wiersz,
                          pozycja(*po, n) - pozycja(*przed, n), wartosc, opis.str());
    }
    pokrycie().trafiony(wiersze::kPit4R9Plik, kDrogaPit4R, nazwa(kto));
    pokrycie().trafiony(wiersze::kPit4RPlik, kDrogaPit4R, nazwa(kto));
    pokrycie().trafiony(wiersze::kPit8ARPlik, kDrogaPit8AR, nazwa(kto));
    // The settlement file of the month of his last fee: no RCA, RZA or RSA row of him.
    const std::string xml = plikRozliczeniowy(p.rok, p.honoraria.back().miesiac);
    if (xml.find("<p4>" + pesel(nr) + "</p4>") != std::string::npos)
      RC_FAIL(std::string(kDrogaKedu) + ": " + nazwa(kto) + " w pliku KEDU (" +
              wiersze::kZarzadBezTytulu + "); " + opis.str());
    pokrycie().trafiony(wiersze::kZarzadBezTytulu, kDrogaKedu, nazwa(kto));
  });
  zgodnosc.wypisz();
  EXPECT_TRUE(ok);
  sprawdzPokrycie(kDroga, {wiersze::kZarzad, wiersze::kZarzadBezTytulu, wiersze::kZarzadDrugaLista},
                  {kto});
  sprawdzPokrycie(kDrogaPit11, {wiersze::kPit11Wiersz6Plik}, {kto});
  sprawdzPokrycie(kDrogaPit40, {wiersze::kPit40Wiersz5Plik}, {kto});
  sprawdzPokrycie(kDrogaPit4R, {wiersze::kPit4R9Plik, wiersze::kPit4RPlik}, {kto});
  sprawdzPokrycie(kDrogaPit8AR, {wiersze::kPit8ARPlik}, {kto});
  sprawdzPokrycie(kDrogaKedu, {wiersze::kZarzadBezTytulu}, {kto});
}

}  // namespace law::payroll::drogi
