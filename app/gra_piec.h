#pragma once
// Five in a row on a 19 x 19 board between the user (1, "X", always first) and the computer
// (2, "0"). Every run of five cells in a line is a window; a cell's value for a player sums,
// over the windows through it that the other player has not entered, a weight of the player's
// stones there. The computer takes the empty cell of the highest value, with a small random
// part. A board filled without a winner ends the game as a draw.
#include <array>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

class GraPiecWRzedzie {
 public:
  static constexpr int kRozmiar = 19;
  enum class Stan { Trwa, WygralGracz, WygralKomputer, Remis };

  GraPiecWRzedzie();
  // Empties the board and starts a game.
  void nowaGra();
  // The user's move at (x, y) followed by the computer's answer; false (nothing done) on an
  // occupied cell or when no game runs.
  bool ruchGracza(int x, int y);
  // Places a stone of `gracz` and updates windows, values and the game's state.
  void WykonajRuch(int x, int y, int gracz);
  // The computer's cell; false when the board has no empty cell.
  bool znajdzRuchKompa(int& x, int& y);

  int pole(int x, int y) const { return plansza_[std::size_t(x)][std::size_t(y)]; }
  int wartoscPola(int x, int y, int gracz) const {
    return wartosc_[std::size_t(x)][std::size_t(y)][std::size_t(gracz)];
  }
  Stan stan() const { return stan_; }
  bool koniecGry() const { return koniecGry_; }
  // The five marked cells of the win, in the order marked.
  const std::vector<std::pair<int, int>>& wygrywajace() const { return wygrywajace_; }
  // The last computer move (0, 0 before any).
  std::pair<int, int> ostatniRuchKompa() const { return ostatniKomp_; }
  // The random part of a cell's score: 0 .. 3.
  int losowa() { return static_cast<int>(los_() % 4); }

 private:
  bool planszaPelna() const;

  std::array<std::array<int, kRozmiar + 1>, kRozmiar + 1> plansza_{};
  // [kind 1..4][first x][first y][player 1..2]
  std::array<std::array<std::array<std::array<int, 3>, kRozmiar + 1>, kRozmiar + 1>, 5> kamienie_{};
  std::array<std::array<std::array<int, 3>, kRozmiar + 1>, kRozmiar + 1> wartosc_{};
  Stan stan_ = Stan::Trwa;
  bool koniecGry_ = true;
  std::vector<std::pair<int, int>> wygrywajace_;
  std::pair<int, int> ostatniKomp_{0, 0};
  std::minstd_rand los_{1};
};

// The other player: 2 for 1, 1 for anything else.
int znajdzPrzeciwnika(int gracz);
