#pragma once
// The layout of the one-page information printouts: rows of a caption and right-aligned
// amounts at given columns, laid down from the top of a title band.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/reports/report.h"

class UkladInformacji {
 public:
  explicit UkladInformacji(rep::Band& pasmo, double lewy = 20, double szerokosc = 180)
      : b_(pasmo), lewy_(lewy), szer_(szerokosc) {}
  using Komorki = std::vector<std::pair<double, std::string>>;  // left edge, text

  // The four company lines at the top right.
  void firma(const std::array<std::string, 4>& linie);
  void tytul(const std::string& tekst);
  void sekcja(const std::string& tekst);
  // Column heads right-aligned over the amount columns.
  void naglowki(const Komorki& k);
  void wiersz(const std::string& podpis, const Komorki& k, bool pogrubiony = false);
  // A text broken into rows within the width of the band's captions.
  void akapit(const std::string& tekst);
  // A rule over the amount columns, then the bold total row.
  void suma(const Komorki& k, const std::string& podpis = {});
  void regula();
  void odstep(double ile = 10) { y_ += ile; }
  double y() const { return y_; }
  rep::Band& pasmo() { return b_; }

 private:
  rep::Band& b_;
  double lewy_, szer_;
  double y_ = 0;
  int n_ = 0;
};
