#pragma once
// How far the generated cases of an oracle reached: for each cell (a docs/law row, the road a
// case was entered by, the kind of firm or person) the number of cases that reached it. A test
// names the cells it must reach; a cell named and never reached means a rule, a road or a kind
// that no generator feeds, and the test fails on it, so a new rule brings its generator along.
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace law {

class Pokrycie {
 public:
  explicit Pokrycie(std::string tytul);

  // A cell that the cases must reach.
  void oczekuj(const std::string& wiersz, const std::string& droga, const std::string& rodzaj);
  // Every cell of the rows, roads and kinds given.
  void oczekujWszystkich(const std::vector<std::string>& wiersze,
                         const std::vector<std::string>& drogi,
                         const std::vector<std::string>& rodzaje);
  // One case reached the cell.
  void trafiony(const std::string& wiersz, const std::string& droga, const std::string& rodzaj);

  int ile(const std::string& wiersz, const std::string& droga, const std::string& rodzaj) const;
  // The expected cells that no case reached, one line each.
  std::vector<std::string> nieosiagniete() const;
  // The table printed by the test: the cases of each row on each road, summed over the kinds,
  // then the cases of each kind, then every expected cell never reached.
  std::string tabela() const;

 private:
  using Komorka = std::tuple<std::string, std::string, std::string>;
  std::string tytul_;
  std::map<Komorka, int> komorki_;  // expected cells hold 0 until reached
  std::map<Komorka, bool> oczekiwane_;
};

}  // namespace law
