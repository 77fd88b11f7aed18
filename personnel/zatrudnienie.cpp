/*
 * Turns payroll rows into the year's average employment and splits persons into attendance pages.
 * Each row is matched to its person, whose working-time fraction is added to the month's opening
 * and closing totals as the hire and dismissal dates allow; the monthly and cumulative averages
 * are worked out only after the last row. Fractions and averages use integer arithmetic rounded to
 * 0.01.
 */
#include "personnel/zatrudnienie.h"

#include "data/pomocnicze.h"
#include "platform/core/text.h"

namespace {

std::optional<long long> liczbaCalkowita(const std::string& t) {
  const std::string s = core::trim(t);
  // Nine digits at most keep the value, and its product by 200, far inside 64 bits; a sign or a
  // decimal mark gives nullopt.
  if (s.empty() || s.size() > 9) return std::nullopt;
  for (char c : s)
    if (c < '0' || c > '9') return std::nullopt;
  return std::stoll(s);
}

// a / b rounded to 0.01 half away from zero, in exact integers.
core::Currency ilorazDoGroszy(std::int64_t a, std::int64_t b) {
  const bool minus = (a < 0) != (b < 0);
  if (a < 0) a = -a;
  if (b < 0) b = -b;
  // Adding half the divisor first does the rounding: 1/8 gives (200 + 8) / 16 = 13, that is 0.13.
  const std::int64_t grosze = (a * 200 + b) / (2 * b);
  return core::Currency::fromRaw((minus ? -grosze : grosze) * 100);
}

// An amount divided by n, rounded to 0.01 half away from zero.
core::Currency podzielDoGroszy(core::Currency c, std::int64_t n) {
  std::int64_t r = c.raw();
  const bool minus = r < 0;
  if (minus) r = -r;
  // raw counts ten-thousandths, 100 to a grosz: 1.25 / 2 gives (25000 + 200) / 400 = 63, that is
  // 0.63.
  const std::int64_t grosze = (2 * r + 100 * n) / (200 * n);
  return core::Currency::fromRaw((minus ? -grosze : grosze) * 100);
}

}  // namespace

std::optional<core::Currency> etatOsoby(const std::string& c1, const std::string& c2) {
  const auto l = liczbaCalkowita(c1), m = liczbaCalkowita(c2);
  if (!l || !m || *m == 0) return std::nullopt;
  return ilorazDoGroszy(*l, *m);
}

SrednieZatrudnienie obliczSrednieZatrudnienie(
    int rok, const std::vector<WierszListyZatrudnienia>& wiersze,
    const std::function<std::optional<OsobaZatrudnienia>(long long)>& osoba,
    const std::function<void(const std::string&)>& komunikat, const std::function<void()>& krok) {
  SrednieZatrudnienie z;
  for (const WierszListyZatrudnienia& w : wiersze) {
    if (krok) krok();
    const std::optional<OsobaZatrudnienia> o = osoba(w.nrPracowni);
    const std::string kto = std::to_string(w.nrPracowni) + " - " + core::trim(w.nazwisko);
    if (!o) {
      komunikat("Brak pracownika:  \"" + kto + "\"");
      continue;
    }
    if (w.miesiac < 1 || w.miesiac > 12) continue;
    const std::size_t m = static_cast<std::size_t>(w.miesiac - 1);
    const core::Date pierwszy = core::Date::fromYmd(rok, w.miesiac, 1);
    const core::Date ostatni = ostatniDzienMiesiaca(pierwszy);
    const std::optional<core::Currency> etat = etatOsoby(o->wymiarC1, o->wymiarC2);
    auto dodaj = [&](core::Currency& suma) {
      if (etat)
        suma += *etat;
      else
        komunikat("Brak wymiaru pracy dla:  \"" + kto + "\"");
    };
    // A hire on the 1st counts at the month's opening, one on the 2nd only at its close; a
    // dismissal on the last day still counts at the close. A row that passes both tests without a
    // fraction sends its message twice.
    if (o->przyjecie.isEmpty() || o->przyjecie <= pierwszy) dodaj(z.poczatek[m]);
    if (!o->zwolnienie.isEmpty() && o->zwolnienie < ostatni) continue;
    dodaj(z.koniec[m]);
  }
  core::Currency suma;
  for (std::size_t m = 0; m < 12; ++m) {
    z.srednia[m] = podzielDoGroszy(z.poczatek[m] + z.koniec[m], 2);
    suma += z.srednia[m];
    // The mean of the rounded monthly averages so far; months without rows enter as 0.
    z.narastajaco[m] = podzielDoGroszy(suma, static_cast<std::int64_t>(m + 1));
  }
  return z;
}

std::string tekstEtatow(core::Currency wartosc) {
  // The sign is taken after rounding, so -0.004 shows as "0,00".
  std::int64_t g = core::wholeSteps(wartosc, core::kGrosz, core::Rounding::HalfAwayFromZero);
  const bool minus = g < 0;
  if (minus) g = -g;
  return std::string(minus && g ? "-" : "") + std::to_string(g / 100) + "," +
         (g % 100 < 10 ? "0" : "") + std::to_string(g % 100);
}

std::vector<std::array<std::string, 3>> stronyListyObecnosci(
    const std::vector<OsobaListyObecnosci>& osoby) {
  std::vector<std::array<std::string, 3>> strony;
  std::size_t i = 0;
  while (i < osoby.size()) {
    const std::string grupa = core::left(core::trim(osoby[i].kod), 1);
    std::array<std::string, 3> s;
    for (std::size_t k = 0; k < 3 && i < osoby.size(); ++k) {
      const std::string kod = core::trim(osoby[i].kod);
      // Codes A1, A2, B1 give a page of two and a page of one. A blank code joins the current
      // page, but a page begun by a blank code takes only blank ones. The first person matches
      // their own group, so i moves on with every page.
      if (core::left(kod, 1) != grupa && !kod.empty()) break;
      s[k] = core::trim(osoby[i].imie) + " " + core::trim(osoby[i].nazwisko);
      ++i;
    }
    strony.push_back(s);
  }
  return strony;
}

int dniMiesiacaListy(int rok, int miesiac) {
  return core::Date::daysInMonth(rok, miesiac);
}
