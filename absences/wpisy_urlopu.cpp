#include "absences/wpisy_urlopu.h"

#include <algorithm>

#include "data/pomocnicze.h"
#include "data/symbole_nieobecnosci.h"
#include "platform/core/text.h"

namespace {

std::string obciete(const std::string& s) {
  const auto a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  const auto b = s.find_last_not_of(' ');
  return s.substr(a, b - a + 1);
}

}  // namespace

std::string sprawdzDatyUrlopu(const std::string& od, const std::string& doDnia) {
  const std::string a = obciete(od), b = obciete(doDnia);
  core::Date p, k;
  bool dobre = a.size() == 10 && b.size() == 10;
  if (dobre) {
    try {
      p = core::Date::parse(a);
      k = core::Date::parse(b);
    } catch (const std::exception&) {
      dobre = false;
    }
  }
  if (!dobre)
    return "Data początku lub końca urlopu wprowadzona jest błędne!  Sprawdź ...";
  if (k < p)
    return "Data końca urlopu musi być większa lub równa dacie początku urlopu!  Wprowadź "
           "poprawnie ...";
  if (p.year() != k.year() || p.month() != k.month())
    return "Początek i koniec urlopu muszą zawierać się w tym samym miesiącu!";
  return {};
}

WyborKoduUrlopu wybierzKodUrlopu(const std::string& kodUrlopu, const std::string& czyPlatnyKodu) {
  WyborKoduUrlopu w;
  w.czyPlatny = czyPlatnyKodu;
  if (obciete(czyPlatnyKodu) == "N") {
    w.kodPrzerwy = obciete(kodUrlopu) == "2" ? "111" : "152";
    w.pokazPrzerwe = true;
  }
  return w;
}

core::Date dzienKalendarzaPoczatku(core::Date biezacy, int rokRoboczy, int miesiacRoboczy,
                                   core::Date koniecOstatniegoWpisu) {
  if (biezacy != core::Date{}) return biezacy;
  const core::Date pierwszy = core::Date::fromYmd(rokRoboczy, miesiacRoboczy, 1);
  if (koniecOstatniegoWpisu != core::Date{} && koniecOstatniegoWpisu >= pierwszy)
    return koniecOstatniegoWpisu.addDays(1);
  return pierwszy;
}

DniGodzinyUrlopu policzDniGodzinyUrlopu(const std::vector<core::Currency>& planDni,
                                        core::Currency wymiar) {
  DniGodzinyUrlopu w;
  core::Currency suma;
  for (const core::Currency& h : planDni) {
    if (h > core::Currency{}) {
      ++w.dni;
      suma += h;
    }
  }
  w.godziny = zaokraglijDoGroszy(suma.toDouble() * wymiar.toDouble());
  return w;
}

void wpiszUrlopDoDni(DniKartyUrlopu& dni, int od, int doDnia, core::Currency godziny,
                     const std::string& czyPlatny, const std::string& kodUrlopu, bool wpisz) {
  const bool platny = obciete(czyPlatny) == "T";
  const std::string symbol = symbolUrlopu(obciete(czyPlatny), obciete(kodUrlopu));
  core::Currency zostalo = godziny;
  for (int d = std::max(od, 1); d <= std::min(doDnia, 31); ++d) {
    DzienKartyUrlopu& dz = dni[static_cast<std::size_t>(d)];
    if (!wpisz) {
      dz.praca = dz.plan;
      dz.nieobecnosc = {};
      dz.symbol.clear();
      continue;
    }
    const core::Currency udzial =
        std::max(core::Currency{}, std::min(dz.plan, zostalo));
    zostalo -= udzial;
    dz.praca = udzial <= dz.praca ? dz.praca - udzial : core::Currency{};
    if (platny) dz.nieobecnosc += udzial;
    dz.symbol = symbol;
  }
  DzienKartyUrlopu& suma = dni[0];
  suma.plan = suma.praca = suma.nieobecnosc = {};
  for (int d = 1; d <= 31; ++d) {
    suma.plan += dni[static_cast<std::size_t>(d)].plan;
    suma.praca += dni[static_cast<std::size_t>(d)].praca;
    suma.nieobecnosc += dni[static_cast<std::size_t>(d)].nieobecnosc;
  }
}
