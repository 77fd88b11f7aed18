/*
 * Works out leave pay from the payroll lists of the months before the leave. Rows are read per
 * year into a map, one matching row per month fills a slot, and the slots are totalled into hours
 * and an amount. The hourly rate comes from those totals, and the pay from the rate and the leave
 * hours. najstarszyRokPodstawyUrlopu tells how far back the reading must start, so its month
 * arithmetic has to stay in step with wypiszKwotyZeStarychListPlac.
 */
#include "absences/wynagrodzenie_urlopowe.h"

#include <algorithm>
#include <cmath>

#include "data/pomocnicze.h"
#include "platform/core/files.h"
#include "platform/dbase/table.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"

namespace {

// Whole number, halves to the even one.
long long calkowiteWynagrodzenieUrlopowe(core::Currency c) {
  // nearbyint follows the current rounding mode; under the default one 2.5 gives 2 and 3.5 gives
  // 4.
  return static_cast<long long>(std::nearbyint(c.toDouble()));
}

std::string dwieCyfryWynagrodzenieUrlopowe(int m) {
  return m < 10 ? "0" + std::to_string(m) : std::to_string(m);
}

}  // namespace

// One character per slot keeps the field names equally long: slot 10 is '0', 11 is 'A' and 12 is
// 'B'.
char znakSlotuUrlopu(int slot) {
  static const char kZnaki[] = "1234567890AB";
  return slot >= 1 && slot <= 12 ? kZnaki[slot - 1] : '?';
}

PodstawaUrlopu wypiszKwotyZeStarychListPlac(const ListyPlacRokiem& listy, int nrPracowni,
                                            core::Date poczatek, const UstawieniaUrlopowe& u) {
  PodstawaUrlopu p;
  // The bounds keep the slot index within twelve; a negative setting gives no months at all.
  const int n = std::max(0, std::min(u.mceUrlop, 12));
  // The distance from the leave to the newest month used: 1 is the month just before it. The
  // parameter replaces it only under "N", and a text that is no number falls back to 1.
  int s = 1;
  if (core::trim(u.kiedyLista) == "N")
    s = static_cast<int>(core::strToIntDef(core::trim(u.parametr2), 1));
  core::Currency suma;
  for (int i = 1; i <= n; ++i) {
    // Slots run from the oldest month to the newest: with n = 3 and s = 1, k is 3, 2, 1.
    const int k = n - i + s;
    // Months counted from year 0 so that any number of year ends is crossed.
    const int wszystkie = poczatek.year() * 12 + (poczatek.month() - 1) - k;
    // For a leave starting in February 2024 and k = 3, the count is 24289 - 3 = 24286, which gives
    // year 2023 and month 11.
    const int rok = wszystkie / 12, miesiac = wszystkie % 12 + 1;
    const auto tabela = listy.find(rok);
    if (tabela == listy.end()) continue;
    const std::string rr = std::to_string(rok), mm = dwieCyfryWynagrodzenieUrlopowe(miesiac);
    for (const WierszListyUrlopu& r : tabela->second) {
      if (core::trim(r.lpTypListy) != "LP" || core::trim(r.lpRok) != rr ||
          core::trim(r.lpMiesiac) != mm || r.nrPracowni != nrPracowni)
        continue;
      MiesiacPodstawyUrlopu& m = p.sloty[static_cast<std::size_t>(i - 1)];
      m.pusty = false;
      m.rok = r.lpRok;
      m.miesiac = r.lpMiesiac;
      m.wyplata = r.dataWypla;
      m.dni = static_cast<int>(
          calkowiteWynagrodzenieUrlopowe(r.dniRobocze - r.lista006M8 - r.dniZasRobo));
      m.godziny = r.godRobocze - r.lista006MG - r.godZasRobo;
      const auto& f = u.skladnik;
      // Component 1 counts for an hourly-paid person even when its flag is off.
      if (f[1] || u.godzinowy) m.kwota += r.m4[1];
      // The hours join nadgodziny only together with their amount, so the divisor of the rate
      // matches the sum it divides.
      if (f[2]) {
        m.kwota += r.m4[2];
        p.nadgodziny += calkowiteWynagrodzenieUrlopowe(r.lista002M8);
      }
      if (f[3]) {
        m.kwota += r.m4[3];
        p.nadgodziny += calkowiteWynagrodzenieUrlopowe(r.lista003M8);
      }
      // Component 6 is left out here, and the reader does not load it.
      for (int c : {4, 5, 7, 8, 9, 10, 11})
        if (f[static_cast<std::size_t>(c)]) m.kwota += r.m4[static_cast<std::size_t>(c)];
      // The first matching row settles the month; further rows for the same month are ignored.
      break;
    }
  }
  for (const MiesiacPodstawyUrlopu& m : p.sloty) {
    p.dni += m.dni;
    // Hours are rounded per month before adding, so two months of 150.5 give 300, not 301.
    p.godziny += calkowiteWynagrodzenieUrlopowe(m.godziny);
    suma += m.kwota;
  }
  p.suma = zaokraglijDoGroszy(suma);
  return p;
}

WynagrodzenieUrlopu obliczWynagrodzenieUrlopu(const PodstawaUrlopu& p, core::Currency godzinyUrlopu,
                                              const std::string& czyPlatny,
                                              core::Currency jednaGodzinaDotad) {
  WynagrodzenieUrlopu w{jednaGodzinaDotad, {}};
  const long long h = p.godziny + p.nadgodziny;
  // Without positive hours the division is skipped and the rate passed in remains.
  if (h > 0) w.jednaGodzi = zaokraglijDoGroszy(kwotaRazy(p.suma, 1, h));
  // Comes after the rate is set, so "N" also wipes out a rate carried over, and the pay becomes
  // zero.
  if (core::trim(czyPlatny) == "N") w.jednaGodzi = {};
  // Uses the rounded rate: a sum of 1000 over 300 hours gives 3.33, and 8 leave hours give 26.64
  // rather than 26.67.
  w.lista006M4 = zaokraglijDoGroszy(core::ExactAmount::product(w.jednaGodzi, godzinyUrlopu));
  return w;
}

int najstarszyRokPodstawyUrlopu(core::Date poczatek, const UstawieniaUrlopowe& u) {
  int s = 1;
  if (core::trim(u.kiedyLista) == "N")
    s = static_cast<int>(core::strToIntDef(core::trim(u.parametr2), 1));
  // This is the k of the first, oldest slot in wypiszKwotyZeStarychListPlac.
  const int k = std::max(0, std::min(u.mceUrlop, 12)) - 1 + s;
  return (poczatek.year() * 12 + (poczatek.month() - 1) - k) / 12;
}

ListyPlacRokiem czytajListyPlacUrlopu(const std::string& folder, int nrPracowni, int odRoku,
                                      int doRoku) {
  ListyPlacRokiem listy;
  for (int rok = odRoku; rok <= doRoku; ++rok) {
    const std::string plik = "LpMc" + std::to_string(rok) + ".dbf";
    if (!core::fileExistsIgnoreCase(folder, plik)) continue;
    db::Table t;
    t.setFolder(folder);
    t.setTableName(plik);
    t.open();
    // A year whose file exists gets an entry even if the person has no row in it.
    std::vector<WierszListyUrlopu>& wiersze = listy[rok];
    auto kwota = [&t](const std::string& pole) { return t.fieldByName(pole).asCurrency(); };
    for (t.first(); !t.eof(); t.next()) {
      if (t.fieldByName("NrPracowni").asInteger() != nrPracowni) continue;
      WierszListyUrlopu r;
      r.lpTypListy = t.fieldByName("LpTypListy").asString();
      r.lpRok = core::trim(t.fieldByName("LpRok").asString());
      r.lpMiesiac = core::trim(t.fieldByName("LpMiesiac").asString());
      r.nrPracowni = nrPracowni;
      r.dataWypla = t.fieldByName("DataWypla").asDate();
      r.dniRobocze = kwota("DniRobocze");
      r.lista006M8 = kwota("Lista006M8");
      r.dniZasRobo = kwota("DniZasRobo");
      r.godRobocze = kwota("GodRobocze");
      r.lista006MG = kwota("Lista006MG");
      r.godZasRobo = kwota("GodZasRobo");
      for (int c : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11}) {
        const std::string nnn = c < 10 ? "00" + std::to_string(c) : "0" + std::to_string(c);
        r.m4[static_cast<std::size_t>(c)] = kwota("Lista" + nnn + "M4");
      }
      r.lista002M8 = kwota("Lista002M8");
      r.lista003M8 = kwota("Lista003M8");
      wiersze.push_back(std::move(r));
    }
    t.close();
  }
  return listy;
}

void wpiszPodstaweUrlopu(db::DataSet& urlop, const PodstawaUrlopu& p) {
  for (int i = 1; i <= 12; ++i) {
    const std::string u = std::string("Url") + znakSlotuUrlopu(i);
    const MiesiacPodstawyUrlopu& m = p.sloty[static_cast<std::size_t>(i - 1)];
    // Clears what an earlier calculation may have left in this slot.
    if (m.pusty) {
      for (const char* pole : {"_RkUtw", "_McUtw", "_Wypla", "_DnRob", "_GdRob", "_Kwota"})
        urlop.fieldByName(u + pole).clear();
      continue;
    }
    urlop.fieldByName(u + "_RkUtw").setAsString(m.rok);
    urlop.fieldByName(u + "_McUtw").setAsString(m.miesiac);
    urlop.fieldByName(u + "_Wypla").setAsDate(m.wyplata);
    urlop.fieldByName(u + "_DnRob").setAsInteger(m.dni);
    urlop.fieldByName(u + "_GdRob").setAsCurrency(m.godziny);
    urlop.fieldByName(u + "_Kwota").setAsCurrency(m.kwota);
  }
  // The totals cover the filled slots, however many of the twelve there are; the caller posts the
  // record.
  urlop.fieldByName("LpDni3Mce").setAsInteger(p.dni);
  urlop.fieldByName("LpGodz3Mce").setAsInteger(p.godziny);
  urlop.fieldByName("LpNadg3Mce").setAsInteger(p.nadgodziny);
  urlop.fieldByName("LpSuma3Mce").setAsCurrency(p.suma);
}
