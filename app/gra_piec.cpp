/*
 * Plays the game from running totals, without searching ahead. ruchGracza checks the user's cell,
 * places the stone through WykonajRuch, then asks znajdzRuchKompa for an answer and places that
 * the same way. Each placement updates the stone counts per window and the cell values, which the
 * choice of the next move reads. koniecGry_ starts out true, so ruchGracza refuses moves until
 * nowaGra has run.
 */
#include "app/gra_piec.h"

namespace {

constexpr int kWaga[6] = {0, 4, 20, 100, 500, 0};
constexpr int kKrokX[5] = {0, 1, 1, -1, 0};
constexpr int kKrokY[5] = {0, 0, 1, 1, 1};

// Whether (sx, sy) is the first cell of a window of the kind.
bool okno(int rodzaj, int sx, int sy) {
  const int n = GraPiecWRzedzie::kRozmiar;
  switch (rodzaj) {
    case 1:
      return sx >= 1 && sx <= n - 4 && sy >= 1 && sy <= n;
    case 2:
      return sx >= 1 && sx <= n - 4 && sy >= 1 && sy <= n - 4;
    case 3:
      // Kind 3 steps towards smaller x, so its first cell needs four columns to its left.
      return sx >= 5 && sx <= n && sy >= 1 && sy <= n - 4;
    default:
      return sx >= 1 && sx <= n && sy >= 1 && sy <= n - 4;
  }
}

bool naPlanszy(int x, int y) {
  return x >= 1 && x <= GraPiecWRzedzie::kRozmiar && y >= 1 && y <= GraPiecWRzedzie::kRozmiar;
}

}  // namespace

int znajdzPrzeciwnika(int gracz) {
  return gracz == 1 ? 2 : 1;
}

GraPiecWRzedzie::GraPiecWRzedzie() = default;

void GraPiecWRzedzie::nowaGra() {
  plansza_ = {};
  kamienie_ = {};
  wartosc_ = {};
  wygrywajace_.clear();
  ostatniKomp_ = {0, 0};
  stan_ = Stan::Trwa;
  koniecGry_ = false;
}

bool GraPiecWRzedzie::planszaPelna() const {
  for (int x = 1; x <= kRozmiar; ++x)
    for (int y = 1; y <= kRozmiar; ++y)
      if (plansza_[std::size_t(x)][std::size_t(y)] == 0) return false;
  return true;
}

void GraPiecWRzedzie::WykonajRuch(int x, int y, int m) {
  const int o = znajdzPrzeciwnika(m);
  koniecGry_ = false;
  int wygrany = 0;
  for (int r = 1; r <= 4; ++r) {
    for (int i = 0; i <= 4; ++i) {
      // Stepping back 0 to 4 cells finds the windows in this direction that contain (x, y).
      const int sx = x - kKrokX[r] * i, sy = y - kKrokY[r] * i;
      if (!okno(r, sx, sy)) continue;
      auto& k = kamienie_[std::size_t(r)][std::size_t(sx)][std::size_t(sy)];
      const int c = ++k[std::size_t(m)];
      if (c == 5) {
        koniecGry_ = true;
        if (wygrany == 0) wygrany = r;
      }
      for (int t = 0; t <= 4; ++t) {
        auto& w = wartosc_[std::size_t(sx + kKrokX[r] * t)][std::size_t(sy + kKrokY[r] * t)];
        // A window free of the opponent gains the difference of weights: a third stone adds 100 -
        // 20 = 80 to its five cells. The first stone in a window the opponent holds takes the
        // opponent's weight out; later ones find it already gone.
        if (k[std::size_t(o)] == 0)
          w[std::size_t(m)] += kWaga[c] - kWaga[c - 1];
        else if (c == 1)
          w[std::size_t(o)] -= kWaga[k[std::size_t(o)]];
      }
    }
  }
  plansza_[std::size_t(x)][std::size_t(y)] = m;
  if (koniecGry_) {
    stan_ = m == 1 ? Stan::WygralGracz : Stan::WygralKomputer;
    // Walks to the far end of the line and marks five cells back from there, so a longer run still
    // gives five. The new stone must be on the board already.
    int ex = x, ey = y;
    while (naPlanszy(ex + kKrokX[wygrany], ey + kKrokY[wygrany]) &&
           pole(ex + kKrokX[wygrany], ey + kKrokY[wygrany]) == m) {
      ex += kKrokX[wygrany];
      ey += kKrokY[wygrany];
    }
    for (int t = 0; t < 5; ++t)
      wygrywajace_.push_back({ex - kKrokX[wygrany] * t, ey - kKrokY[wygrany] * t});
  } else if (planszaPelna()) {
    koniecGry_ = true;
    stan_ = Stan::Remis;
  }
}

bool GraPiecWRzedzie::znajdzRuchKompa(int& x, int& y) {
  bool jest = false;
  x = y = 10;
  // An empty centre starts at 4, above the highest random part of 3, so it is taken unless some
  // cell scores 5 or more.
  int najlepszy = pole(10, 10) == 0 ? 4 : -32767;
  for (int i = 1; i <= kRozmiar; ++i) {
    for (int j = 1; j <= kRozmiar; ++j) {
      if (pole(i, j) != 0) continue;
      jest = true;
      // The computer's own value counts a quarter more, 100 as 125, so completing its line
      // outweighs blocking an equal one.
      const int wynik = losowa() + wartoscPola(i, j, 1) + (wartoscPola(i, j, 2) * 20) / 16;
      if (wynik > najlepszy) {
        najlepszy = wynik;
        x = i;
        y = j;
      }
    }
  }
  return jest;
}

bool GraPiecWRzedzie::ruchGracza(int x, int y) {
  if (koniecGry_ || !naPlanszy(x, y) || pole(x, y) != 0) return false;
  WykonajRuch(x, y, 1);
  if (koniecGry_) return true;
  int kx = 0, ky = 0;
  if (!znajdzRuchKompa(kx, ky)) {
    koniecGry_ = true;
    stan_ = Stan::Remis;
    return true;
  }
  ostatniKomp_ = {kx, ky};
  WykonajRuch(kx, ky, 2);
  return true;
}
