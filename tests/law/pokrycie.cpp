/*
 * Counts how many test cases hit each cell of row, road and kind, and reports the expected cells
 * that none reached. Expected cells enter the counts at zero, hits add to the same counts, and the
 * report reads both. Declarations and hits may come in either order, but the report shows only
 * what was recorded before it is built.
 */
#include "law/pokrycie.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace law {

Pokrycie::Pokrycie(std::string tytul) : tytul_(std::move(tytul)) {}

void Pokrycie::oczekuj(const std::string& wiersz, const std::string& droga,
                       const std::string& rodzaj) {
  Komorka k{wiersz, droga, rodzaj};
  oczekiwane_[k] = true;
  // Leaves an existing count alone, so a cell declared twice or hit first keeps its hits. The
  // entry made here is also what keeps at() in nieosiagniete from throwing.
  komorki_.try_emplace(k, 0);
}

void Pokrycie::oczekujWszystkich(const std::vector<std::string>& wiersze,
                                 const std::vector<std::string>& drogi,
                                 const std::vector<std::string>& rodzaje) {
  for (const auto& w : wiersze)
    for (const auto& d : drogi)
      for (const auto& r : rodzaje) oczekuj(w, d, r);
}

void Pokrycie::trafiony(const std::string& wiersz, const std::string& droga,
                        const std::string& rodzaj) {
  // An undeclared cell starts from 0 and is counted too; it shows in the tables but not among the
  // unreached cells.
  ++komorki_[Komorka{wiersz, droga, rodzaj}];
}

int Pokrycie::ile(const std::string& wiersz, const std::string& droga,
                  const std::string& rodzaj) const {
  auto it = komorki_.find(Komorka{wiersz, droga, rodzaj});
  return it == komorki_.end() ? 0 : it->second;
}

std::vector<std::string> Pokrycie::nieosiagniete() const {
  std::vector<std::string> out;
  for (const auto& [k, _] : oczekiwane_)
    if (komorki_.at(k) == 0)
      out.push_back(std::get<0>(k) + " | " + std::get<1>(k) + " | " + std::get<2>(k));
  return out;
}

std::string Pokrycie::tabela() const {
  std::set<std::string> drogi, rodzaje;
  std::map<std::string, std::map<std::string, int>> wgDrogi;  // row -> road -> cases
  std::map<std::string, int> wgRodzaju;
  for (const auto& [k, n] : komorki_) {
    const auto& [w, d, r] = k;
    drogi.insert(d);
    rodzaje.insert(r);
    // Kinds are summed: 3 hits of one and 0 of another show as 3, so only the closing list reveals
    // the empty cell.
    wgDrogi[w][d] += n;
    wgRodzaju[r] += n;
  }
  std::size_t szer = 8;
  for (const auto& [w, _] : wgDrogi) szer = std::max(szer, w.size());
  std::ostringstream o;
  o << "== " << tytul_ << ": przypadki na wiersz i drogę ==\n";
  o << std::string(szer, ' ');
  for (const auto& d : drogi) o << " | " << d;
  o << '\n';
  for (const auto& [w, m] : wgDrogi) {
    o << w << std::string(szer - w.size(), ' ');
    for (const auto& d : drogi) {
      auto it = m.find(d);
      std::string n = std::to_string(it == m.end() ? 0 : it->second);
      // Right-aligns the count: 12 under a five-byte name gets 3 spaces. The size test keeps the
      // unsigned difference from wrapping.
      o << " | " << std::string(d.size() > n.size() ? d.size() - n.size() : 0, ' ') << n;
    }
    o << '\n';
  }
  o << "== " << tytul_ << ": przypadki na rodzaj ==\n";
  for (const auto& r : rodzaje) o << r << ": " << wgRodzaju[r] << '\n';
  auto brak = nieosiagniete();
  if (!brak.empty()) {
    o << "== " << tytul_ << ": komórki bez żadnego przypadku (" << brak.size() << ") ==\n";
    for (const auto& b : brak) o << b << '\n';
  }
  return o.str();
}

}  // namespace law
