#include "wyrocznia.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace law::payroll {

const char* nazwa(Osoba o) {
  switch (o) {
    case Osoba::Pracownik:
      return "pracownik";
    case Osoba::PracownikNiepelnyEtat:
      return "pracownik w niepelnym wymiarze";
    case Osoba::PracownikPierwszyRok:
      return "pracownik w pierwszym roku pracy";
    case Osoba::PracownikPoWieku:
      return "pracujacy emeryt (po 55/60 latach)";
    case Osoba::PracownikChory:
      return "pracownik na wynagrodzeniu chorobowym";
    case Osoba::PracownicaNaMacierzynskim:
      return "pracownica na zasilku macierzynskim";
    case Osoba::PracownikZlecenie:
      return "wlasny pracownik, zlecenie";
    case Osoba::PracownikDzielo:
      return "wlasny pracownik, dzielo";
    case Osoba::PracownikDo200:
      return "wlasny pracownik, rachunek do 200 zl";
    case Osoba::Zleceniobiorca:
      return "zleceniobiorca bez innego tytulu";
    case Osoba::Student:
      return "student do 26 lat";
    case Osoba::UbezpieczonyGdzieIndziej:
      return "zleceniobiorca ubezpieczony gdzie indziej";
    case Osoba::Autor:
      return "autor";
    case Osoba::Dzielo:
      return "dzielo, osoba spoza firmy";
    case Osoba::ZlecenieDo200:
      return "zlecenie do 200 zl, osoba spoza firmy";
    case Osoba::WlascicielPelny:
      return "wlasciciel, pelna podstawa";
    case Osoba::WlascicielPreferencyjny:
      return "wlasciciel, podstawa preferencyjna";
    case Osoba::WlascicielWlasne:
      return "wlasciciel, wlasne podstawy";
    case Osoba::CzlonekZarzadu:
      return "członek zarządu (uchwała)";
  }
  return "?";
}

bool umowaOPrace(Osoba o) {
  return o == Osoba::Pracownik || o == Osoba::PracownikNiepelnyEtat ||
         o == Osoba::PracownikPierwszyRok || o == Osoba::PracownikPoWieku ||
         o == Osoba::PracownikChory || o == Osoba::PracownicaNaMacierzynskim;
}
bool pracownikPlatnika(Osoba o) {
  return umowaOPrace(o) || o == Osoba::PracownikZlecenie || o == Osoba::PracownikDzielo ||
         o == Osoba::PracownikDo200;
}
bool wlasciciel(Osoba o) {
  return o == Osoba::WlascicielPelny || o == Osoba::WlascicielPreferencyjny ||
         o == Osoba::WlascicielWlasne;
}

// ---- The rules -----------------------------------------------------------------------------

Grosze art19_ust1(Grosze przychod, Grosze uzyte, int r) {
  const Grosze zostalo = std::max<Grosze>(0, rok(r).ograniczenie30 - uzyte);
  return std::min(przychod, zostalo);
}

bool art6_ust4(Osoba o) {
  return o == Osoba::Student || o == Osoba::ZlecenieDo200;
}

bool art8_ust2a(Osoba o) {
  return o == Osoba::PracownikZlecenie || o == Osoba::PracownikDzielo || o == Osoba::PracownikDo200;
}

bool art9_ust1(Osoba o) {
  return o == Osoba::UbezpieczonyGdzieIndziej;
}

bool ubezpieczenieSpoleczne(Osoba o, const std::string& rodzaj) {
  if (umowaOPrace(o) || art8_ust2a(o)) return true;
  // Outside the staff only a mandate insures (art. 6 ust. 1 pkt 4); specific work does not.
  if (rodzaj != "UZ" && rodzaj != "UB") return false;
  return !art6_ust4(o) && !art9_ust1(o);
}

bool ubezpieczenieChorobowe(Osoba o, const std::string&) {
  return umowaOPrace(o) || art8_ust2a(o);
}

bool ubezpieczenieZdrowotne(Osoba o, const std::string& rodzaj) {
  if (umowaOPrace(o) || art8_ust2a(o)) return true;
  if (rodzaj != "UZ" && rodzaj != "UB") return false;
  // art. 66 ust. 1 pkt 1 lit. e: a mandate insures for health; a student under 26 who is not
  // insured socially is not insured on it either.
  return !art6_ust4(o);
}

Grosze art104_ust1(Grosze podstawaER, Grosze placaMiesiaca, Grosze minimalna) {
  if (placaMiesiaca < minimalna) return 0;
  return procent(kFunduszPracy, podstawaER);
}

namespace {
// 0 Sunday .. 6 Saturday (Sakamoto's rule of the Gregorian calendar).
int dzienTygodnia(int r, int m, int d) {
  static constexpr int t[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  if (m < 3) r -= 1;
  return (r + r / 4 - r / 100 + r / 400 + t[m - 1] + d) % 7;
}
}  // namespace

int art130_kp(int rok, int miesiac) {
  // Easter Monday and Corpus Christi (Easter Sunday + 60 days) of 2014-2016.
  struct Ruchome {
    int rok;
    Dzien poniedzialek, bozeCialo;
  };
  static constexpr Ruchome ruchome[] = {{2014, {2014, 4, 21}, {2014, 6, 19}},
                                        {2015, {2015, 4, 6}, {2015, 6, 4}},
                                        {2016, {2016, 3, 28}, {2016, 5, 26}}};
  std::vector<Dzien> swieta;
  for (const auto& [m, d] :
       {std::pair{1, 1}, {1, 6}, {5, 1}, {5, 3}, {8, 15}, {11, 1}, {11, 11}, {12, 25}, {12, 26}})
    swieta.push_back({rok, m, d});
  for (const Ruchome& r : ruchome)
    if (r.rok == rok) swieta.insert(swieta.end(), {r.poniedzialek, r.bozeCialo});
  static constexpr int dni[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const int ostatni = miesiac == 2 && rok % 4 == 0 ? 29 : dni[miesiac - 1];
  int godziny = 0;
  for (int d = 1; d <= ostatni; ++d) {
    const int t = dzienTygodnia(rok, miesiac, d);
    if (t >= 1 && t <= 5) godziny += 8;
    if (t != 0 && std::find(swieta.begin(), swieta.end(), Dzien{rok, miesiac, d}) != swieta.end())
      godziny -= 8;
  }
  return godziny;
}

Grosze art6_ust2(Osoba o, int r) {
  return o == Osoba::PracownikPierwszyRok ? procent(8000, rok(r).minimalna) : rok(r).minimalna;
}

bool art104b_ust2(Dzien urodzenia, bool kobieta, Dzien wyplata) {
  Dzien wiek{urodzenia.rok + (kobieta ? 55 : 60), urodzenia.miesiac, urodzenia.dzien};
  // The first day of the month after the birthday's; 1 July 2009 at the earliest.
  Dzien od = wiek.miesiac == 12 ? Dzien{wiek.rok + 1, 1, 1} : Dzien{wiek.rok, wiek.miesiac + 1, 1};
  if (od < Dzien{2009, 7, 1}) od = {2009, 7, 1};
  return !(wyplata < od);
}

Grosze art9_ust1_fgsp(Grosze podstawaER) {
  return procent(kFgsp, podstawaER);
}

Grosze art81_ust1(Grosze przychod, Grosze spoleczne) {
  return przychod - spoleczne;
}

Zdrowotna art83_ust1_art27b(Grosze podstawa, Grosze podatek) {
  const Grosze skladka = std::min(procent(kZdrowotna, podstawa), std::max<Grosze>(0, podatek));
  const Grosze odliczana = std::min(procent(kZdrowotnaOdliczana, podstawa), skladka);
  return {skladka, odliczana};
}

Grosze art36_ust1(const std::vector<Wyplata>& miesiace) {
  if (miesiace.empty()) return 0;
  Grosze suma = 0;
  for (const Wyplata& w : miesiace) suma += w.przychod - w.spoleczneUbezpieczonego();
  const Grosze n = static_cast<Grosze>(miesiace.size());
  return (2 * suma + n) / (2 * n);  // half a grosz up
}

Grosze art92_kp(Grosze podstawa, int dni) {
  // 80 % of a thirtieth: podstawa x 80 / 3000, to the grosz.
  return (podstawa * 80 * 2 + 3000) / (2 * 3000) * dni;
}

Grosze par12_ust1(Grosze placa, int dni) {
  return placa - (2 * placa + 30) / 60 * dni;
}

Grosze art80_kp(Grosze placa, int dni, int dniMiesiaca) {
  if (dni >= dniMiesiaca) return 0;
  return std::max<Grosze>(0, par12_ust1(placa, dni));
}

Grosze art31_ust1(Grosze podstawa, int procent, int dni) {
  // A day's benefit: podstawa x procent / 3000, to the grosz (half up), then times the days.
  return (2 * podstawa * procent + 3000) / (2 * 3000) * dni;
}

SkladkiZasilku art6_ust1_pkt19(Grosze zasilek, Grosze uzyta, int r) {
  SkladkiZasilku s;
  s.podstawa = art19_ust1(zasilek, uzyta, r);
  s.emerytalna = procent(kEmerytalnaUbezpieczony + kEmerytalnaPlatnik, s.podstawa);
  s.rentowa = procent(kRentowaUbezpieczony + kRentowaPlatnik, s.podstawa);
  return s;
}

Grosze art22_ust2(bool podwyzszone) {
  return podwyzszone ? kKosztyPracyPodwyzszone : kKosztyPracy;
}

Grosze art22_ust9_pkt4(Grosze przychod, Grosze spoleczne) {
  return procent(2000, przychod - spoleczne);
}

Grosze art22_ust9_pkt3_ust9a(Grosze przychod, Grosze spoleczne, Grosze uzyte) {
  const Grosze koszty = procent(5000, przychod - spoleczne);
  return std::min(koszty, std::max<Grosze>(0, kLimitKosztowAutorskich - uzyte));
}

namespace {
// The tax of art. 32 ust. 1 in ten-thousandths of a grosz: the earlier base of the year is in
// grosze, so the part below the threshold may leave a fraction of a grosz, which only the
// advance, rounded to the złoty, takes off.
std::int64_t art32_ust1_dokladny(Grosze podstawa, Grosze wczesniejsza, bool pit2) {
  if (wczesniejsza >= kProgSkali) return 3200 * podstawa;
  const Grosze ponizej = std::min(podstawa, kProgSkali - wczesniejsza);
  const std::int64_t podatek =
      1800 * ponizej + 3200 * (podstawa - ponizej) - (pit2 ? kUlgaMiesieczna * 10000 : 0);
  return std::max<std::int64_t>(0, podatek);
}
}  // namespace

Grosze art32_ust1(Grosze podstawa, Grosze wczesniejsza, bool pit2) {
  return procent(1, art32_ust1_dokladny(podstawa, wczesniejsza, pit2));
}

Grosze art27_ust1(Grosze podstawa) {
  const Grosze podatek = podstawa <= kProgSkali
                             ? procent(1800, podstawa) - kKwotaZmniejszajaca
                             : zl(14839, 2) + procent(3200, podstawa - kProgSkali);
  return std::max<Grosze>(0, podatek);
}

Pit40 art37_pit40(const PolaPit& r) {
  Pit40 p;
  p.podstawa = std::max<Grosze>(0, doZlotych(r.przychodPraca - r.kosztyPraca - r.spoleczne));
  p.podatek = art27_ust1(p.podstawa);
  p.zdrowotna = std::min(r.zdrowotna, p.podatek);
  p.nalezny = doZlotych(p.podatek - p.zdrowotna);
  p.doZaplaty = std::max<Grosze>(0, p.nalezny - r.zaliczkaPraca);
  p.nadplata = std::max<Grosze>(0, r.zaliczkaPraca - p.nalezny);
  return p;
}

Grosze art41_ust1(Grosze podstawa) {
  return procent(1800, podstawa);
}

bool art30_ust1_pkt5a(Osoba o, const std::string& rodzaj, Grosze kwota) {
  return rodzaj == "UB" && !pracownikPlatnika(o) && kwota <= zl(200);
}

// ---- The payouts ---------------------------------------------------------------------------

namespace {
int dniMiesiaca(int rok, int miesiac) {
  static constexpr int dni[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool przestepny = (rok % 4 == 0 && rok % 100 != 0) || rok % 400 == 0;
  return miesiac == 2 && przestepny ? 29 : dni[miesiac - 1];
}

void skladkiSpoleczne(Wyplata& w, Grosze przychod, Grosze uzyta, Dzien d, bool chorobowe,
                      Grosze placaMiesiaca, Grosze minimalna, bool bezFunduszy = false) {
  w.podstawaER = art19_ust1(przychod, uzyta, d.rok);
  w.emerytalnaU = procent(kEmerytalnaUbezpieczony, w.podstawaER);
  w.emerytalnaP = procent(kEmerytalnaPlatnik, w.podstawaER);
  w.rentowaU = procent(kRentowaUbezpieczony, w.podstawaER);
  w.rentowaP = procent(kRentowaPlatnik, w.podstawaER);
  // art. 20 ust. 1: the sickness and accident bases are the pension base without the cap.
  if (chorobowe) {
    w.podstawaChorobowa = przychod;
    w.chorobowa = procent(kChorobowa, przychod);
  }
  w.podstawaWypadkowa = przychod;
  w.wypadkowa = procent(stopaWypadkowa(d), przychod);
  if (bezFunduszy) return;
  w.funduszPracy = art104_ust1(w.podstawaER, placaMiesiaca, minimalna);
  w.fgsp = art9_ust1_fgsp(w.podstawaER);
}

void domknij(Wyplata& w) {
  // The maternity benefit is paid with the pay on the insurance's account: in the net pay, not
  // in the employer's cost.
  w.netto = w.przychod + w.wynagrodzenieChorobowe + w.zasilekMacierzynski -
            w.spoleczneUbezpieczonego() - w.zdrowotna - w.zaliczka;
  w.kosztPracodawcy = w.przychod + w.wynagrodzenieChorobowe + w.emerytalnaP + w.rentowaP +
                      w.wypadkowa + w.funduszPracy + w.fgsp;
}
}  // namespace

Wyplata miesiacPracownika(const MiesiacPracownika& m) {
  Wyplata w;
  // The sick pay bears no social contributions (art. 18 ust. 1 of the ZUS system act with the
  // regulation on the bases, § 2 ust. 1 pkt 15), so none for health either (art. 81 ust. 1 ustawy
  // o świadczeniach opieki zdrowotnej); it is revenue of the employment (art. 12 ust. 1 ustawy o
  // PIT). The Labour Fund compares the month's pay as if worked in full.
  const Grosze brutto =
      m.dniMacierzynskiego
          ? art80_kp(m.brutto, m.dniMacierzynskiego, dniMiesiaca(m.wyplata.rok, m.wyplata.miesiac))
      : m.dniChoroby ? par12_ust1(m.brutto, m.dniChoroby)
                     : m.brutto;
  w.przychod = brutto;
  if (m.dniChoroby) w.wynagrodzenieChorobowe = art92_kp(m.podstawaChorobowego, m.dniChoroby);
  skladkiSpoleczne(
      w, brutto, m.uzytaPodstawaER, m.wyplata, true, m.placaMiesiaca ? m.placaMiesiaca : m.brutto,
      art6_ust2(m.osoba, m.wyplata.rok),
      m.osoba == Osoba::PracownikPoWieku && art104b_ust2(m.urodzenia, m.kobieta, m.wyplata));
  if (m.dniMacierzynskiego) {
    w.zasilekMacierzynski =
        art31_ust1(m.podstawaMacierzynskiego, m.procentMacierzynskiego, m.dniMacierzynskiego);
    const SkladkiZasilku s =
        art6_ust1_pkt19(w.zasilekMacierzynski, m.uzytaPodstawaER + w.podstawaER, m.wyplata.rok);
    w.podstawaERZasilku = s.podstawa;
    w.emerytalnaBudzet = s.emerytalna;
    w.rentowaBudzet = s.rentowa;
  }
  // The employer's sick pay bears no social contributions but is in the health base.
  w.podstawaZdrowotna = art81_ust1(brutto, w.spoleczneUbezpieczonego()) + w.wynagrodzenieChorobowe;
  w.koszty = m.listaDodatkowa ? 0 : art22_ust2(m.kosztyPodwyzszone);
  w.podstawaPodatku = std::max<Grosze>(0, w.podstawaZdrowotna - w.koszty);
  // The monthly costs come off the employment's revenue only, never more than it: none in a
  // month with only the maternity benefit, which is taxed with the pay (art. 31, 32).
  w.koszty = std::min(w.koszty, std::max<Grosze>(0, brutto + w.wynagrodzenieChorobowe));
  w.podstawaPodatku += w.zasilekMacierzynski;
  const Grosze podstawaZl = doZlotych(w.podstawaPodatku);
  const bool ulga = m.pit2 && !m.listaDodatkowa;
  w.podatek = art32_ust1(podstawaZl, m.wczesniejszaPodstawa, ulga);
  const Zdrowotna z = art83_ust1_art27b(w.podstawaZdrowotna, w.podatek);
  w.zdrowotna = z.skladka;
  w.zdrowotnaOdliczana = z.odliczana;
  // art. 63 § 1 Ordynacji podatkowej: the advance, not the tax before it, in whole złote.
  const std::int64_t zaliczka =
      art32_ust1_dokladny(podstawaZl, m.wczesniejszaPodstawa, ulga) - z.odliczana * 10000;
  w.zaliczka = zaliczka <= 0 ? 0 : (zaliczka + 500000) / 1000000 * 100;
  w.zrodlo = Zrodlo::Praca;
  domknij(w);
  return w;
}

Wyplata rachunek(const Rachunek& r) {
  Wyplata w;
  w.przychod = r.kwota;
  if (ubezpieczenieSpoleczne(r.osoba, r.rodzaj))
    skladkiSpoleczne(w, r.kwota, r.uzytaPodstawaER, r.wyplata,
                     ubezpieczenieChorobowe(r.osoba, r.rodzaj), r.placaMiesiaca,
                     rok(r.wyplata.rok).minimalna);
  const Grosze spoleczne = w.spoleczneUbezpieczonego();
  if (ubezpieczenieZdrowotne(r.osoba, r.rodzaj))
    w.podstawaZdrowotna = art81_ust1(r.kwota, spoleczne);
  if (art30_ust1_pkt5a(r.osoba, r.rodzaj, r.kwota)) {
    w.zrodlo = Zrodlo::Ryczalt;
    w.podstawaPodatku = r.kwota;
    w.podatek = procent(1800, doZlotych(w.podstawaPodatku));
    w.zaliczka = doZlotych(w.podatek);
    w.zdrowotna = procent(kZdrowotna, w.podstawaZdrowotna);
    domknij(w);
    return w;
  }
  w.zrodlo = r.rodzaj == "UA" ? Zrodlo::PrawaAutorskie : Zrodlo::Dzialalnosc;
  w.koszty = r.rodzaj == "UA" ? art22_ust9_pkt3_ust9a(r.kwota, spoleczne, r.uzyteKosztyAutorskie)
                              : art22_ust9_pkt4(r.kwota, spoleczne);
  w.podstawaPodatku = std::max<Grosze>(0, r.kwota - spoleczne - w.koszty);
  w.podatek = art41_ust1(doZlotych(w.podstawaPodatku));
  const Zdrowotna z = art83_ust1_art27b(w.podstawaZdrowotna, w.podatek);
  w.zdrowotna = z.skladka;
  w.zdrowotnaOdliczana = z.odliczana;
  w.zaliczka = doZlotych(w.podatek - z.odliczana);
  domknij(w);
  return w;
}

std::vector<Wyplata> rachunkiRoku(std::vector<Rachunek> rachunki,
                                  const std::vector<std::pair<Dzien, Grosze>>& listy) {
  std::vector<std::size_t> kolejnosc(rachunki.size());
  std::iota(kolejnosc.begin(), kolejnosc.end(), 0);
  std::stable_sort(kolejnosc.begin(), kolejnosc.end(), [&](std::size_t a, std::size_t b) {
    return rachunki[a].wyplata < rachunki[b].wyplata;
  });
  std::vector<Wyplata> wynik(rachunki.size());
  Grosze podstawaRachunkow = 0, kosztyAutorskie = 0;
  for (std::size_t i : kolejnosc) {
    Rachunek r = rachunki[i];
    Grosze podstawaList = 0;
    for (const auto& [dzien, podstawa] : listy)
      if (dzien.rok == r.wyplata.rok && dzien <= r.wyplata) podstawaList += podstawa;
    r.uzytaPodstawaER = podstawaRachunkow + podstawaList;
    r.uzyteKosztyAutorskie = kosztyAutorskie;
    wynik[i] = rachunek(r);
    podstawaRachunkow += wynik[i].podstawaER;
    if (r.rodzaj == "UA") kosztyAutorskie += wynik[i].koszty;
  }
  return wynik;
}

DraWlasciciela draWlasciciela(Osoba o, Dzien m, std::optional<Grosze> wlasna,
                              std::optional<Grosze> wlasnaZdrowotna) {
  const Rok& r = rok(m.rok);
  DraWlasciciela d;
  // art. 18 ust. 8: at least 60 % of the forecast average wage, more as he declares; art. 18a:
  // 30 % of the minimum wage for the first 24 months.
  const Grosze podstawa = o == Osoba::WlascicielPreferencyjny ? r.podstawaPreferencyjna
                          : o == Osoba::WlascicielWlasne && wlasna
                              ? std::max(*wlasna, r.podstawaWlasciciela)
                              : r.podstawaWlasciciela;
  d.podstawaER = d.podstawaChorobowa = d.podstawaWypadkowa = podstawa;
  // art. 81 ust. 2 ustawy o świadczeniach: the declared amount, not below 75 % of the average.
  d.podstawaZdrowotna = o == Osoba::WlascicielWlasne && wlasnaZdrowotna
                            ? std::max(*wlasnaZdrowotna, r.podstawaZdrowotnaWlasciciela)
                            : r.podstawaZdrowotnaWlasciciela;
  d.emerytalna = procent(kEmerytalnaUbezpieczony + kEmerytalnaPlatnik, podstawa);
  d.rentowa = procent(kRentowaUbezpieczony + kRentowaPlatnik, podstawa);
  d.chorobowa = procent(kChorobowa, podstawa);
  d.wypadkowa = procent(stopaWypadkowa(m), podstawa);
  // art. 104 ust. 1 pkt 2 of the employment promotion act: none on the preferential base.
  d.funduszPracy = o == Osoba::WlascicielPreferencyjny ? 0 : procent(kFunduszPracy, podstawa);
  d.zdrowotna = procent(kZdrowotna, d.podstawaZdrowotna);
  d.zdrowotnaOdliczana = procent(kZdrowotnaOdliczana, d.podstawaZdrowotna);
  return d;
}

OdliczeniaPit5 odliczeniaPit5(const DraWlasciciela& d) {
  // art. 26 ust. 1 pkt 2 lit. a and art. 27b ust. 1 ustawy o PIT: the contributions paid.
  return {d.spoleczne(), d.zdrowotnaOdliczana};
}

void dopisz(PolaPit& p, const Wyplata& w) {
  switch (w.zrodlo) {
    case Zrodlo::Praca:
      p.pit4rPraca += w.zaliczka;
      p.przychodPraca += w.przychod + w.wynagrodzenieChorobowe + w.zasilekMacierzynski;
      p.kosztyPraca += w.koszty;
      p.zaliczkaPraca += w.zaliczka;
      break;
    case Zrodlo::Dzialalnosc:
    case Zrodlo::PrawaAutorskie: {
      // One row of the PIT-4R for both; the PIT-11 has a row for each.
      const bool autorskie = w.zrodlo == Zrodlo::PrawaAutorskie;
      p.pit4rDzialalnosc += w.zaliczka;
      (autorskie ? p.przychodAutorskie : p.przychodDzialalnosc) += w.przychod;
      (autorskie ? p.kosztyAutorskie : p.kosztyDzialalnosc) += w.koszty;
      (autorskie ? p.zaliczkaAutorskie : p.zaliczkaDzialalnosc) += w.zaliczka;
      break;
    }
    case Zrodlo::Ryczalt:
      p.pit8arRyczalt += w.zaliczka;
      return;
  }
  p.spoleczne += w.spoleczneUbezpieczonego();
  p.zdrowotna += w.zdrowotnaOdliczana;
}

PolaRca rcaZasilkuMacierzynskiego(const Wyplata& w) {
  PolaRca p;
  p.b4 = w.podstawaERZasilku;
  p.b15 = w.emerytalnaBudzet;
  p.b16 = w.rentowaBudzet;
  return p;
}

void dopisz(PolaRca& p, const Wyplata& w) {
  p.b4 += w.podstawaER;
  p.b5 += w.podstawaChorobowa;
  p.b6 += w.podstawaWypadkowa;
  p.b7 += w.emerytalnaU;
  p.b8 += w.rentowaU;
  p.b9 += w.chorobowa;
  p.b11 += w.emerytalnaP;
  p.b12 += w.rentowaP;
  p.b14 += w.wypadkowa;
  p.c1 += w.podstawaZdrowotna;
  p.c4 += w.zdrowotna;
  p.fp += w.funduszPracy;
  p.fgsp += w.fgsp;
}

// ---- A board member paid by resolution -----------------------------------------------------

bool art6_ust1_zarzad() {
  return false;
}

bool art66_ust1_zarzad(Dzien wyplata) {
  return !(wyplata < Dzien{2017, 1, 1});
}

Grosze art22_ust9_pkt5(Grosze przychod, Grosze uzyte) {
  return std::clamp<Grosze>(przychod, 0, std::max<Grosze>(0, art22_ust2(false) - uzyte));
}

Wyplata czlonekZarzadu(const WyplataZarzadu& z) {
  // The oracle's dated tables serve 2014-2016; from 2017 the fee bears a health contribution it
  // does not compute.
  rok(z.wyplata.rok);
  if (art6_ust1_zarzad() || art66_ust1_zarzad(z.wyplata))
    throw std::out_of_range("czlonek zarzadu ubezpieczony: poza 2014-2016");
  Wyplata w;
  w.przychod = z.kwota;
  w.zrodlo = Zrodlo::Dzialalnosc;
  w.koszty = art22_ust9_pkt5(z.kwota, z.uzyteKosztyMiesiaca);
  // No contributions: the income is the revenue less the costs; art. 41 ust. 1 takes 18 % of it
  // with no reducing amount, the base and the advance in whole złote (art. 63 § 1 Ordynacji).
  w.podstawaPodatku = z.kwota - w.koszty;
  w.podatek = art41_ust1(doZlotych(w.podstawaPodatku));
  w.zaliczka = doZlotych(w.podatek);
  domknij(w);
  return w;
}

}  // namespace law::payroll
