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

std::map<int, Grosze> art23_ust1_pkt4_kosztyLat(const Odpisy& o, Grosze wartosc, Grosze limit) {
  std::map<int, Grosze> lata, doKonca;
  for (const auto& [n, z] : o.miesiace) doKonca[n / 12] += z;
  Grosze suma = 0, przed = 0;
  for (const auto& [rok, z] : doKonca) {
    suma += z;
    const Grosze koszt = zaokraglij(suma * limit, wartosc);
    lata[rok] = koszt - przed;
    przed = koszt;
  }
  return lata;
}

}  // namespace law::amortyzacja
