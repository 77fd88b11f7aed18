#include "law/assets/amortyzacja.h"

#include <algorithm>

namespace law::amortyzacja {

Grosze zaokraglij(std::int64_t num, std::int64_t den) {
  if (num < 0) return -zaokraglij(-num, den);
  return (num + den / 2) / den;
}

// Art. 22d ust. 1: "o wartości początkowej nieprzekraczającej 3500 zł".
bool art22d_ust1_niskocenny(Grosze wartosc) {
  return wartosc <= 350000;
}

namespace {

bool samochodOsobowy(const std::string& kst) {
  return kst.rfind("741", 0) == 0;
}

int grupa(const std::string& kst) {
  return kst.empty() || kst[0] < '0' || kst[0] > '9' ? -1 : kst[0] - '0';
}

}  // namespace

bool art22k_ust7_jednorazowaDozwolona(char rodzaj, const std::string& kst) {
  const int g = grupa(kst);
  return rodzaj != 'N' && g >= 3 && g <= 8 && !samochodOsobowy(kst);
}

bool art22k_ust1_degresywnaDozwolona(char rodzaj, const std::string& kst) {
  const int g = grupa(kst);
  return rodzaj != 'N' && ((g >= 3 && g <= 6) || g == 8 || g == 7) && !samochodOsobowy(kst);
}

bool art22c_pkt1_grunt(char rodzaj, const std::string& kst) {
  return rodzaj != 'N' && grupa(kst) == 0;
}

int art22h_ust1_pkt1_pierwszyMiesiac(Dzien przyjecie) {
  return przyjecie.numerMiesiaca() + 1;
}

bool art22h_ust1_pkt1_poZbyciu(int miesiac, const std::optional<Dzien>& zbycie) {
  return zbycie && miesiac > zbycie->numerMiesiaca();
}

bool art22g_ust17_wydatekKosztem(const Srodek& s, std::size_t i) {
  const Ulepszenie& u = s.ulepszenia[i];
  Grosze suma = 0;
  for (std::size_t j = 0; j <= i; ++j)
    if (s.ulepszenia[j].data.rok == u.data.rok && s.ulepszenia[j].kwota > 0)
      suma += s.ulepszenia[j].kwota;
  return u.kwota > 0 && suma <= 350000;
}

int art22g_ust17_miesiacSkutku(const Ulepszenie& u) {
  return u.data.numerMiesiaca() + 1;
}

Grosze art22i_ust1_roczny(Grosze wartosc, int stawka) {
  return zaokraglij(wartosc * stawka, 10000);
}

std::optional<Grosze> art22k_ust7_limit(int rok) {
  // 50 000 euro at 4,2163 (1 October 2013), 4,1755 (1 October 2014), 4,2448 (1 October 2015).
  const std::map<int, int> kurs = {{2014, 42163}, {2015, 41755}, {2016, 42448}};
  auto it = kurs.find(rok);
  if (it == kurs.end()) return std::nullopt;
  const std::int64_t zlotych = 50000LL * it->second / 10000;  // whole zloty, cut
  return (zlotych + 500) / 1000 * 1000 * 100;
}

bool art22k_ust4_metoda30WUstawie(const Srodek& s) {
  return s.przyjecie.rok < 2007;
}

bool art22i_ust5_zmianaDozwolona(const Srodek& s, Dzien data) {
  return s.metoda == 'L' && (data.numerMiesiaca() == s.przyjecie.numerMiesiaca() ||
                             (data.miesiac == 1 && data.rok > s.przyjecie.rok));
}

int art22i_ust5_odMiesiaca(const Srodek& s, Dzien data) {
  return std::max(data.numerMiesiaca(), art22h_ust1_pkt1_pierwszyMiesiac(s.przyjecie));
}

int art22i_ust5_stawka(const Srodek& s, int miesiac) {
  int stawka = s.stawka;
  for (const auto& z : s.zmianyStawki)
    if (art22i_ust5_zmianaDozwolona(s, z.data) && art22i_ust5_odMiesiaca(s, z.data) <= miesiac)
      stawka = z.stawka;
  return stawka;
}

namespace {

// The plan of one year's instalments (docs/law/AMORTYZACJA.md, "linear years make the yearly
// amount" and "no instalment of the rounding after the last month"): the monthly amount is the
// yearly one over twelve; in a linear year December brings the months of the plan to their
// share of the yearly amount, and an instalment that would leave only the rounding of the
// monthly amounts takes the rest. A degressive year has the same instalment in every month.
struct Plan {
  Grosze roczna = 0, miesieczna = 0, cel = 0, suma = 0;
  int miesiace = 0;
  bool liniowy = true;

  static Plan liniowa(Grosze roczna, int odMiesiaca) {
    Plan p;
    p.roczna = roczna;
    p.miesieczna = zaokraglij(roczna, 12);
    p.cel = zaokraglij(roczna * (13 - odMiesiaca), 12);
    return p;
  }

  Grosze rata(int miesiac, Grosze reszta) {
    if (reszta <= miesieczna) return reszta;
    Grosze z = miesieczna;
    suma += miesieczna;
    ++miesiace;
    if (!liniowy) return z;
    if (miesiac == 12)
      z += cel - suma;
    else if (reszta - z <= zaokraglij(roczna * miesiace, 12) - suma)
      z = reszta;
    return std::min(z, reszta);
  }
};

// Art. 22k ust. 1: the degressive yearly amount is the rate on the net value at the start of the
// year (with the year's improvements, docs row "degressive instalment after an improvement");
// "poczynając od roku podatkowego, w którym tak określona kwota odpisów rocznych miałaby być
// niższa od kwoty rocznych odpisów obliczonych przy zastosowaniu metody określonej w art. 22i,
// podatnicy mogą dokonywać dalszych odpisów amortyzacyjnych metodą przewidzianą w art. 22i":
// from the year in which the linear amount at the group's rate is not lower, the linear method
// for every further write-off (`poPrzejsciu`), an improvement after the switch included.
Plan art22k_ust1_planRoku(const Srodek& s, Grosze brutto, Grosze baza, int odMiesiaca,
                          bool& poPrzejsciu) {
  const Grosze degresywna = zaokraglij(baza * s.stawka, 10000);
  const Grosze liniowa = art22i_ust1_roczny(brutto, s.stawkaKst);
  if (poPrzejsciu || liniowa >= degresywna) {
    poPrzejsciu = true;
    return Plan::liniowa(liniowa, odMiesiaca);
  }
  Plan p;
  p.roczna = degresywna;
  p.miesieczna = zaokraglij(baza * s.stawka, 120000);
  p.liniowy = false;
  return p;
}

}  // namespace

namespace {

// Art. 22k ust. 7: the one-off write-off "w roku podatkowym, w którym zostały wprowadzone do
// ewidencji"; the act names no month: the month of entry, as the program's register keeps it
// (its convention), and an improvement of that year in its own month (the same convention). An
// improvement of a later year is no more a one-off (art. 22g ust. 17 with art. 22i ust. 1): it is
// depreciated linearly at the group's rate on the improvements of the later years from the
// month after each, as an asset of their value entered on the first of them.
Odpisy art22k_ust7_jednorazowe(const Srodek& s) {
  Odpisy o;
  o.miesiace[s.przyjecie.numerMiesiaca()] = s.wartosc;
  Srodek dalej = s;
  dalej.metoda = 'L';
  dalej.stawka = s.stawkaKst;
  dalej.wartosc = 0;
  dalej.ulepszenia.clear();
  dalej.zmianyStawki.clear();
  for (const auto& u : s.ulepszenia)
    if (u.data.rok == s.przyjecie.rok)
      o.miesiace[u.data.numerMiesiaca()] += u.kwota;
    else
      dalej.ulepszenia.push_back(u);
  if (dalej.ulepszenia.empty()) return o;
  dalej.przyjecie = dalej.ulepszenia.front().data;
  for (const auto& [n, z] : odpisy(dalej).miesiace) o.miesiace[n] += z;
  return o;
}

}  // namespace

Odpisy odpisy(const Srodek& s) {
  Odpisy o;
  if (s.metoda != 'N' && art22c_pkt1_grunt(s.rodzaj, s.kst)) {
    o.odmowa = "art. 22c pkt 1";
    return o;
  }
  // Method N (without depreciation) keeps the asset in the register with no write-off.
  if (s.metoda == 'N') return o;
  if (s.metoda == 'J') {
    if (!art22d_ust1_niskocenny(s.wartosc) && !art22k_ust7_jednorazowaDozwolona(s.rodzaj, s.kst)) {
      o.odmowa = "art. 22k ust. 7";
      return o;
    }
    return art22k_ust7_jednorazowe(s);
  }
  if (s.metoda == 'D' && !art22k_ust1_degresywnaDozwolona(s.rodzaj, s.kst)) {
    o.odmowa = "art. 22k ust. 1";
    return o;
  }
  const bool degresywna = s.metoda == 'D';
  int ostatniaZmiana = s.przyjecie.numerMiesiaca();
  for (const auto& u : s.ulepszenia)
    ostatniaZmiana = std::max(ostatniaZmiana, u.data.numerMiesiaca());
  Grosze umorzenie = 0, przedRokiem = 0;
  Plan plan;
  int planRok = -1, planStawka = -1;
  bool poPrzejsciu = false;
  Grosze planPodstawa = -1;
  for (int n = art22h_ust1_pkt1_pierwszyMiesiac(s.przyjecie);; ++n) {
    if (art22h_ust1_pkt1_poZbyciu(n, s.zbycie)) break;
    const int rok = n / 12, miesiac = n % 12 + 1;
    if (miesiac == 1) przedRokiem = umorzenie;
    // The value the instalment is computed on, and the value standing in the month.
    Grosze podstawa = s.wartosc, wartosc = s.wartosc;
    for (const auto& u : s.ulepszenia) {
      if (art22g_ust17_miesiacSkutku(u) <= n) podstawa += u.kwota;
      if (u.data.numerMiesiaca() <= n) wartosc += u.kwota;
    }
    const int stawka = art22i_ust5_stawka(s, n);
    if (rok != planRok || miesiac == 1 || podstawa != planPodstawa || stawka != planStawka) {
      plan = degresywna
                 ? art22k_ust1_planRoku(s, podstawa, podstawa - przedRokiem, miesiac, poPrzejsciu)
                 : Plan::liniowa(art22i_ust1_roczny(podstawa, stawka), miesiac);
      planRok = rok;
      planPodstawa = podstawa;
      planStawka = stawka;
    }
    const Grosze reszta = wartosc - umorzenie;
    if (reszta > 0) {
      const Grosze z = plan.rata(miesiac, reszta);
      o.miesiace[n] = z;
      umorzenie += z;
    } else if (n >= ostatniaZmiana) {
      break;
    }
  }
  return o;
}

EwidencjaRoku art22n_ust1_ewidencjaRoku(const Srodek& s, const Odpisy& o, int rok) {
  EwidencjaRoku r;
  if (s.przyjecie.rok > rok || (s.zbycie && s.zbycie->rok < rok)) return r;
  r.wEwidencji = true;
  // The value standing at the end of year `r` and the write-offs through it.
  const auto stan = [&](int doRoku, Grosze& wartosc, Grosze& umorzenie) {
    wartosc = umorzenie = 0;
    if (s.przyjecie.rok > doRoku) return;
    wartosc = s.wartosc;
    for (const auto& u : s.ulepszenia)
      if (u.data.rok <= doRoku) wartosc += u.kwota;
    for (const auto& [n, z] : o.miesiace)
      if (n / 12 <= doRoku) umorzenie += z;
  };
  Grosze przedWartosc = 0, przedUmorzenie = 0;
  stan(rok - 1, r.boWartosc, r.boUmorzen);
  stan(rok, przedWartosc, przedUmorzenie);
  r.korWartosc = przedWartosc - r.boWartosc;
  r.rokUmorzen = przedUmorzenie - r.boUmorzen;
  if (!(s.zbycie && s.zbycie->rok == rok)) {
    r.bzWartosc = przedWartosc;
    r.bzUmorzen = przedUmorzenie;
  }
  return r;
}

bool art22n_ust1_wArkuszuSpisu(const Srodek& s, int rok) {
  return s.przyjecie.rok <= rok && !(s.zbycie && s.zbycie->rok <= rok);
}

}  // namespace law::amortyzacja
