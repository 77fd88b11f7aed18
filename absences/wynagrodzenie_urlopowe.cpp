#include "absences/wynagrodzenie_urlopowe.h"

#include <algorithm>
#include <cmath>

#include "data/pomocnicze.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"

namespace {

// Whole number, halves to the even one.
long long calkowite(core::Currency c) {
  return static_cast<long long>(std::nearbyint(c.toDouble()));
}

std::string dwieCyfry(int m) {
  return m < 10 ? "0" + std::to_string(m) : std::to_string(m);
}

}  // namespace

char znakSlotuUrlopu(int slot) {
  static const char kZnaki[] = "1234567890AB";
  return slot >= 1 && slot <= 12 ? kZnaki[slot - 1] : '?';
}

PodstawaUrlopu wypiszKwotyZeStarychListPlac(const ListyPlacRokiem& listy, int nrPracowni,
                                            core::Date poczatek, const UstawieniaUrlopowe& u) {
  PodstawaUrlopu p;
  const int n = std::max(0, std::min(u.mceUrlop, 12));
  int s = 1;
  if (core::trim(u.kiedyLista) == "N")
    s = static_cast<int>(core::strToIntDef(core::trim(u.parametr2), 1));
  core::Currency suma;
  for (int i = 1; i <= n; ++i) {
    const int k = n - i + s;
    // Months counted from year 0 so that any number of year ends is crossed.
    const int wszystkie = poczatek.year() * 12 + (poczatek.month() - 1) - k;
    const int rok = wszystkie / 12, miesiac = wszystkie % 12 + 1;
    const auto tabela = listy.find(rok);
    if (tabela == listy.end()) continue;
    const std::string rr = std::to_string(rok), mm = dwieCyfry(miesiac);
    for (const WierszListyUrlopu& r : tabela->second) {
      if (core::trim(r.lpTypListy) != "LP" || core::trim(r.lpRok) != rr ||
          core::trim(r.lpMiesiac) != mm || r.nrPracowni != nrPracowni)
        continue;
      MiesiacPodstawyUrlopu& m = p.sloty[static_cast<std::size_t>(i - 1)];
      m.pusty = false;
      m.rok = r.lpRok;
      m.miesiac = r.lpMiesiac;
      m.wyplata = r.dataWypla;
      m.dni = static_cast<int>(calkowite(r.dniRobocze - r.lista006M8 - r.dniZasRobo));
      m.godziny = r.godRobocze - r.lista006MG - r.godZasRobo;
      const auto& f = u.skladnik;
      if (f[1] || u.godzinowy) m.kwota += r.m4[1];
      if (f[2]) {
        m.kwota += r.m4[2];
        p.nadgodziny += calkowite(r.lista002M8);
      }
      if (f[3]) {
        m.kwota += r.m4[3];
        p.nadgodziny += calkowite(r.lista003M8);
      }
      for (int c : {4, 5, 7, 8, 9, 10, 11})
        if (f[static_cast<std::size_t>(c)]) m.kwota += r.m4[static_cast<std::size_t>(c)];
      break;
    }
  }
  for (const MiesiacPodstawyUrlopu& m : p.sloty) {
    p.dni += m.dni;
    p.godziny += calkowite(m.godziny);
    suma += m.kwota;
  }
  p.suma = zaokraglijDoGroszy(suma.toDouble());
  return p;
}

WynagrodzenieUrlopu obliczWynagrodzenieUrlopu(const PodstawaUrlopu& p, core::Currency godzinyUrlopu,
                                              const std::string& czyPlatny,
                                              core::Currency jednaGodzinaDotad) {
  WynagrodzenieUrlopu w{jednaGodzinaDotad, {}};
  const long long h = p.godziny + p.nadgodziny;
  if (h > 0) w.jednaGodzi = zaokraglijDoGroszy(p.suma.toDouble() / static_cast<double>(h));
  if (core::trim(czyPlatny) == "N") w.jednaGodzi = {};
  w.lista006M4 = zaokraglijDoGroszy(w.jednaGodzi.toDouble() * godzinyUrlopu.toDouble());
  return w;
}
