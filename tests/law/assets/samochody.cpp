#include "law/assets/samochody.h"

#include <algorithm>

namespace law::amortyzacja {

int par2_stawkaZaKilometr(Pojazd rodzaj, int pojemnosc) {
  switch (rodzaj) {
    case Pojazd::Motocykl:
      return 2302;
    case Pojazd::Motorower:
      return 1382;
    case Pojazd::Samochod:
      break;
  }
  return pojemnosc <= 900 ? 5214 : 8358;
}

Grosze par2_wartoscPrzejazdu(int kilometry, int stawka) {
  // tenths of a kilometre x ten-thousandths of a zloty = grosze x 1000
  return zaokraglij(static_cast<std::int64_t>(kilometry) * stawka, 1000);
}

std::array<Grosze, 13> art23_ust1_pkt46_zaliczone(const std::array<Grosze, 13>& przejazdy,
                                                  const std::array<Grosze, 13>& koszty) {
  std::array<Grosze, 13> z{};
  Grosze p = 0, k = 0, dotad = 0;
  for (int m = 1; m <= 12; ++m) {
    p += przejazdy[m];
    k += koszty[m];
    const Grosze narastajaco = std::min(p, k);
    z[m] = narastajaco - dotad;
    dotad = narastajaco;
  }
  return z;
}

bool art22_ust4_kosztRoku(Dzien data, int rok) {
  return data.rok == rok;
}

Grosze art23_ust1_pkt4_limit(int kurs) {
  // 20 000 euro x kurs / 10 000 zł = 2 x kurs zł
  return 200LL * kurs;
}

std::map<int, Grosze> art23_ust1_pkt4_kosztyLat(const Srodek& s, const Odpisy& o, Grosze limit) {
  // The write-offs by the value they are computed on; the cost part through a year's end is
  // limit x the sum over the values of (write-offs / value), exact, then rounded.
  using Duza = __int128;
  std::map<int, std::map<Grosze, Grosze>> lataWartosci;
  for (const auto& [n, z] : o.miesiace) {
    Grosze podstawa = s.wartosc;
    for (const auto& u : s.ulepszenia)
      if (art22g_ust17_miesiacSkutku(u) <= n) podstawa += u.kwota;
    lataWartosci[n / 12][podstawa] += z;
  }
  std::map<int, Grosze> lata;
  std::map<Grosze, Grosze> dotad;
  Grosze przed = 0;
  for (const auto& [rok, wartosci] : lataWartosci) {
    for (const auto& [w, z] : wartosci) dotad[w] += z;
    Duza licznik = 0, mianownik = 1;
    for (const auto& [w, z] : dotad) {
      licznik = licznik * w + static_cast<Duza>(z) * mianownik;
      mianownik *= w;
    }
    // limit (grosze) x licznik / mianownik, to a thousandth of a grosz (five decimals
    // of a zloty) first, then to a grosz: the half is judged on five decimals, as every amount
    // of the program is rounded (the act fixes no rounding of the cost part).
    const Duza tysiaczne = licznik * limit * 1000;
    const Duza piecMiejsc = (2 * tysiaczne + mianownik) / (2 * mianownik);
    const Grosze koszt = static_cast<Grosze>((piecMiejsc + 500) / 1000);
    lata[rok] = koszt - przed;
    przed = koszt;
  }
  return lata;
}

}  // namespace law::amortyzacja
