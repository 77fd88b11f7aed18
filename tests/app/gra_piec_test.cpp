#include "app/gra_piec.h"

#include <gtest/gtest.h>

namespace {

using Pola = std::vector<std::pair<int, int>>;

TEST(GraPiecWRzedzie, PiecKamieniWygrywaWKazdymKierunku) {
  struct {
    int dx, dy;
    int x0, y0;
  } kierunki[] = {{1, 0, 3, 2}, {0, 1, 2, 3}, {1, 1, 3, 3}, {-1, 1, 17, 3}};
  for (const auto& k : kierunki) {
    GraPiecWRzedzie g;
    g.nowaGra();
    for (int t = 0; t < 5; ++t) g.WykonajRuch(k.x0 + k.dx * t, k.y0 + k.dy * t, 1);
    EXPECT_EQ(g.stan(), GraPiecWRzedzie::Stan::WygralGracz) << k.dx << "," << k.dy;
    EXPECT_TRUE(g.koniecGry());
    ASSERT_EQ(g.wygrywajace().size(), 5u);
    EXPECT_EQ(g.wygrywajace().front(), std::make_pair(k.x0 + 4 * k.dx, k.y0 + 4 * k.dy));
    EXPECT_EQ(g.wygrywajace().back(), std::make_pair(k.x0, k.y0));
  }
}

TEST(GraPiecWRzedzie, SzescWRzedzieZnaczyOstatniePiecOdKrawedzi) {
  GraPiecWRzedzie g;
  g.nowaGra();
  // 14..19 along row 1, the winning stone played in the middle: the line runs to the edge.
  for (int x : {14, 15, 17, 18, 19}) g.WykonajRuch(x, 1, 1);
  EXPECT_FALSE(g.koniecGry());
  g.WykonajRuch(16, 1, 1);
  EXPECT_EQ(g.stan(), GraPiecWRzedzie::Stan::WygralGracz);
  EXPECT_EQ(g.wygrywajace(), (Pola{{19, 1}, {18, 1}, {17, 1}, {16, 1}, {15, 1}}));
}

TEST(GraPiecWRzedzie, WartosciPolIOdpowiedzKomputera) {
  GraPiecWRzedzie g;
  g.nowaGra();
  g.WykonajRuch(1, 1, 1);
  // The corner lies in three windows (row, column, falling diagonal): 3 x 4.
  EXPECT_EQ(g.wartoscPola(1, 1, 1), 12);
  EXPECT_EQ(g.wartoscPola(2, 1, 1), 4);
  // The computer's stone makes the row window useless to the user.
  g.WykonajRuch(2, 1, 2);
  EXPECT_EQ(g.wartoscPola(3, 1, 1), 0);
  EXPECT_EQ(znajdzPrzeciwnika(1), 2);
  EXPECT_EQ(znajdzPrzeciwnika(2), 1);
  EXPECT_EQ(znajdzPrzeciwnika(7), 1);

  // The user's move gets an answer on an empty cell; occupied cells and a game not started
  // take no move.
  GraPiecWRzedzie h;
  EXPECT_FALSE(h.ruchGracza(5, 5));
  h.nowaGra();
  EXPECT_TRUE(h.ruchGracza(5, 5));
  const auto [kx, ky] = h.ostatniRuchKompa();
  EXPECT_EQ(h.pole(kx, ky), 2);
  EXPECT_FALSE(h.ruchGracza(5, 5));
  EXPECT_FALSE(h.ruchGracza(kx, ky));
}

TEST(GraPiecWRzedzie, PelnaPlanszaBezZwyciezcyToRemis) {
  // A pattern without five in a line: (x + 2y) mod 4 below 2 is the user's.
  GraPiecWRzedzie g;
  g.nowaGra();
  const auto gracz = [](int x, int y) { return (x + 2 * y) % 4 < 2 ? 1 : 2; };
  int wolneX = 0, wolneY = 0;
  for (int y = 1; y <= 19; ++y)
    for (int x = 1; x <= 19; ++x) {
      if (x == 19 && y == 19) continue;
      g.WykonajRuch(x, y, gracz(x, y));
      ASSERT_FALSE(g.koniecGry()) << x << "," << y;
    }
  int x = 0, y = 0;
  EXPECT_TRUE(g.znajdzRuchKompa(x, y));
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(19, 19));
  wolneX = x;
  wolneY = y;
  // The user fills the last cell: the board is full and nobody has won.
  EXPECT_TRUE(g.ruchGracza(wolneX, wolneY));
  EXPECT_EQ(g.stan(), GraPiecWRzedzie::Stan::Remis);
  EXPECT_TRUE(g.koniecGry());
  EXPECT_FALSE(g.znajdzRuchKompa(x, y));
}

}  // namespace
