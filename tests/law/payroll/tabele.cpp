#include "tabele.h"

#include <stdexcept>

namespace law::payroll {

namespace {
// The announcements' averages: the forecast wage of the budget act, the minimum wage, and the
// fourth quarter's average wage with the profit payouts of the year before.
constexpr Grosze prognozowane(int r) {
  return r == 2014 ? zl(3746) : r == 2015 ? zl(3959) : zl(4055);
}
constexpr Grosze kwartalIV(int r) {
  return r == 2014 ? zl(4005, 98) : r == 2015 ? zl(4139, 43) : zl(4280, 78);
}
Rok wiersz(int r, Grosze minimalna) {
  return {r,
          30 * prognozowane(r),
          minimalna,
          procent(6000, prognozowane(r)),
          procent(3000, minimalna),
          procent(7500, kwartalIV(r))};
}
}  // namespace

const Rok& rok(int r) {
  static const Rok lata[] = {wiersz(2014, zl(1680)), wiersz(2015, zl(1750)),
                             wiersz(2016, zl(1850))};
  if (r < 2014 || r > 2016) throw std::out_of_range("rok poza 2014-2016");
  return lata[r - 2014];
}

int stopaWypadkowa(Dzien d) {
  return d < Dzien{2015, 4, 1} ? 193 : 180;
}

Grosze procent(int stopa, Grosze podstawa) {
  const std::int64_t iloczyn = static_cast<std::int64_t>(stopa) * podstawa;  // in 1/10000 gr
  const std::int64_t q = iloczyn / 10000, r = iloczyn % 10000;
  if (r >= 5000) return q + 1;
  if (r <= -5000) return q - 1;
  return q;
}

Grosze doZlotych(Grosze k) {
  const Grosze q = k / 100, r = k % 100;
  if (r >= 50) return (q + 1) * 100;
  if (r <= -50) return (q - 1) * 100;
  return q * 100;
}

}  // namespace law::payroll
