/*
 * Works out the base of a sickness benefit from earlier payrolls and bills, decides whether the
 * previous entry's base carries over, and computes the day limit, the amounts and the tax.
 * Everything runs on values passed in; no table is opened and no state is kept between calls.
 * poczatekNiezdolnosci and lataPodstawyZasilku serve the caller first, giving the month to count
 * back from and the years to load; wypiszKwotyZeStarychListPlac then walks those months, has
 * kwotaMiesiacaDoPodstawy value each payroll row, and averages. Products and quotients are rounded
 * at set points, so moving a rounding can change the result.
 */
#include "absences/podstawa_zasilku.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "data/pomocnicze.h"
#include "platform/core/numfmt.h"
#include "platform/core/period.h"
#include "platform/core/text.h"

namespace {

// Months are compared as text, so March has to come out as 03 to match a payroll row.
std::string dwieCyfry(int m) {
  return m < 10 ? "0" + std::to_string(m) : std::to_string(m);
}

int calkowite(core::Currency c) {
  return static_cast<int>(std::llround(c.toDouble()));
}

// The contribution ratio of a row, kept to four decimals; 0 without gross pay.
// The contributions' share of the gross, to four decimals, half away from zero.
core::Currency stosunekSkladek(core::Currency skladki, core::Currency brutto) {
  if (brutto.isZero()) return {};
  return czescKwoty(core::Currency::fromUnits(1), skladki, brutto)
      .round(core::kTenThousandth, core::Rounding::HalfAwayFromZero);
}

// Judged by the first day of the month: someone hired on 10 March has March left out as well. An
// empty date sets no bound.
bool przedZatrudnieniem(core::Date pierwszyDzien, const UstawieniaZasilkowe& u) {
  if (u.przyjecie != core::Date{} && pierwszyDzien < u.przyjecie) return true;
  return u.zmianUmowy != core::Date{} && pierwszyDzien < u.zmianUmowy;
}

}  // namespace

// Slots count from 1; slot 10 gives 0, slots 11 and 12 give A and B.
char znakSlotuZasilku(int slot) {
  static const char kZnaki[] = "1234567890AB";
  return slot >= 1 && slot <= 12 ? kZnaki[slot - 1] : '?';
}

// Mode 2 is a full month: the components selected by z1 are summed and the contributions' share is
// taken off once. Mode 1 is a partial month: each component is either taken as paid (zwykla) or
// raised to a full month (uzupelniona), as z2 and u2 direct. Components are numbered from 1, so
// index 0 of the arrays is not used.
core::Currency kwotaMiesiacaDoPodstawy(const WierszListyZasilku& w, int tryb, int dniWPracy,
                                       int dniRobocze, const UstawieniaZasilkowe& u,
                                       core::Currency urlopZKartoteki) {
  const core::Currency skladki = w.ubezp001M4 + w.ubezp002M4 + w.ubezp003M4;
  const core::Currency p = stosunekSkladek(skladki, w.lista012M4);
  // An amount less its share of the contributions withheld, worked out exactly: the whole gross
  // less exactly the contributions of the row.
  auto zwykla = [&](core::Currency a) {
    // With no gross there is no share to work out, and the amount passes unreduced. Otherwise
    // 3000.00 out of a gross of 4000.00 with contributions of 548.40 loses 411.30 and leaves
    // 2588.70.
    if (w.lista012M4.isZero()) return a;
    return a - zaokraglijDoGroszy(czescKwoty(a, skladki, w.lista012M4));
  };
  const int przepracowane = dniWPracy - calkowite(w.lista006M8);
  auto uzupelniona = [&](core::Currency a) {
    // Guards the division below. For example, 2000.00 at a ratio of 0.1371 is 1725.80 net; with 16
    // days worked out of 20 it is raised to 2157.25.
    if (przepracowane == 0) return core::Currency{};
    return zaokraglijDoGroszy(core::ExactAmount::product(a, core::Currency::fromUnits(1) - p)
                                  .scaled(dniRobocze, przepracowane));
  };
  if (tryb == 2) {
    core::Currency s;
    for (int c = 1; c <= 11; ++c)
      if (u.z1[static_cast<std::size_t>(c)]) s += w.m4[static_cast<std::size_t>(c)];
    return zwykla(s);
  }
  core::Currency wynik;
  for (int c = 1; c <= 11; ++c) {
    const auto i = static_cast<std::size_t>(c);
    if (!u.z1[i]) continue;
    const core::Currency a = w.m4[i];
    switch (c) {
      case 1:
        // A positive lista001M0 is taken without scaling, but only for those not paid by the hour;
        // in the other cases the amount paid is raised for the missing days.
        if (u.godzinowy)
          wynik += uzupelniona(a);
        else if (w.lista001M0 > core::Currency{})
          wynik += zwykla(w.lista001M0);
        else
          wynik += uzupelniona(a);
        break;
      case 2:
      case 3:
        wynik += zwykla(a);
        break;
      case 4:
        wynik += u.z2[i] ? uzupelniona(a) : zwykla(a);
        break;
      case 6:
        // This component is never raised for missing days, whether it comes from the leave file or
        // from the payroll.
        wynik += zwykla(u.urlopZKartoteki ? urlopZKartoteki : w.lista006M4);
        break;
      default:
        wynik += (u.z2[i] || u.u2[i]) ? uzupelniona(a) : zwykla(a);
        break;
    }
  }
  return wynik;
}

// Walks back through entries that end exactly one day before the current start; a gap of a single
// day ends the chain. With entries of 1-10 and 11-20 March and a new one from 21 March, the result
// is 1 March.
core::Date poczatekNiezdolnosci(const std::vector<OkresZwolnienia>& wpisy, core::Date od) {
  core::Date poczatek = od;
  // Each step moves the start back, so no more steps than entries are needed.
  for (std::size_t krok = 0; krok < wpisy.size() && !poczatek.isEmpty(); ++krok) {
    const auto poprzedni = std::find_if(wpisy.begin(), wpisy.end(), [&](const OkresZwolnienia& w) {
      return !w.doDnia.isEmpty() && w.doDnia.addDays(1) == poczatek && w.od < poczatek &&
             !w.od.isEmpty();
    });
    if (poprzedni == wpisy.end()) break;
    poczatek = poprzedni->od;
  }
  return poczatek;
}

// For six months before March 2024 the years are 2023 and 2024; before January 2024 only 2023. A
// period of zero months still gives the year of the preceding month.
std::pair<int, int> lataPodstawyZasilku(core::Date d, int mceZasilek) {
  const int n = std::clamp(mceZasilek, 0, 12);
  const int teraz = d.year() * 12 + (d.month() - 1);
  return {(teraz - std::max(n, 1)) / 12, (teraz - 1) / 12};
}

PodstawaZasilku wypiszKwotyZeStarychListPlac(const ListyZasilkuRokiem& listy,
                                             const RachunkiZasilkuRokiem& rachunki,
                                             const std::vector<UrlopDoPodstawy>& urlopy,
                                             core::Date d, const UstawieniaZasilkowe& u,
                                             core::Date dataDoDotad) {
  PodstawaZasilku p;
  p.dataDo6Mcy = dataDoDotad;
  // The clamp keeps the slot index below within twelve months.
  const int n = std::clamp(u.mceZasilek, 0, 12);
  // Slots that took at least one bill: a contractor's base is divided by these months.
  std::set<int> miesiaceZRachunkami;
  // Months of the period the person was employed in from their first day.
  int miesiaceZatrudnienia = 0;
  // Runs from the oldest month to the newest: with d in March 2024 and n of 6, q = 1 is September
  // 2023 and q = 6 is February 2024. The dates below depend on this order, the start being set
  // once and the end moved on by each later month.
  for (int q = 1; q <= n; ++q) {
    // Months counted from year 0 so that any year end is crossed.
    const int wszystkie = d.year() * 12 + (d.month() - 1) - (n - q + 1);
    const int rok = wszystkie / 12, miesiac = wszystkie % 12 + 1;
    // A month in which the person was hired after the first day is not counted; without a hiring
    // date every month is.
    if (u.przyjecie == core::Date{} || !(core::Date::fromYmd(rok, miesiac, 1) < u.przyjecie))
      ++miesiaceZatrudnienia;
    const std::string rr = std::to_string(rok), mm = dwieCyfry(miesiac);
    MiesiacPodstawyZasilku& slot = p.sloty[static_cast<std::size_t>(q - 1)];
    auto tenMiesiac = [&](const std::string& r, const std::string& m, int nr) {
      return core::trim(r) == rr && core::trim(m) == mm && nr == u.nrPracowni;
    };

    if (const auto t = listy.find(rok); t != listy.end()) {
      for (const WierszListyZasilku& w : t->second) {
        if (!tenMiesiac(w.lpRok, w.lpMiesiac, w.nrPracowni)) continue;
        const std::string typ = core::trim(w.lpTypListy);
        if (typ == "LP") {
          const core::Date pierwszy = core::Period::fromTexts(w.lpRok, w.lpMiesiac).firstDay();
          if (przedZatrudnieniem(pierwszy, u)) continue;
          const int robocze = calkowite(w.dniRobocze);
          // A row without working days cannot be rated; it adds nothing.
          if (robocze == 0) continue;
          slot.rok = core::trim(w.lpRok);
          slot.miesiac = core::trim(w.lpMiesiac);
          slot.dnRob = robocze - calkowite(w.dniZasRobo) - calkowite(w.lista006M9);
          slot.robcz = robocze;
          const core::Currency udzial =
              zaokraglijDoGroszy(kwotaRazy(core::Currency::fromUnits(1), slot.dnRob, slot.robcz));
          // A month worked for less than half its days is dropped: 11 of 22 gives 0.50 and stays,
          // 10 of 22 gives 0.45 and goes. The slot keeps its month and day counts even then.
          if (udzial < core::Currency::fromRaw(5000)) continue;
          const int tryb = udzial < core::Currency::fromUnits(1) ? 1 : 2;
          if (p.dataOd6Mcy == core::Date{}) p.dataOd6Mcy = pierwszy;
          p.dataDo6Mcy = ostatniDzienMiesiaca(pierwszy);
          // This count becomes the divisor of the average, so only rows that passed all the tests
          // above may raise it.
          ++p.wierszeList;
          core::Currency zKartoteki;
          if (u.urlopZKartoteki)
            for (const UrlopDoPodstawy& l : urlopy)
              if (tenMiesiac(l.lpRok, l.lpMiesiac, l.nrPracowni)) zKartoteki += l.lista006M4;
          slot.kwota += kwotaMiesiacaDoPodstawy(w, tryb, slot.dnRob, slot.robcz, u, zKartoteki);
        } else if (typ == "LD" && core::trim(w.dodat001M5) == "T") {
          // Amounts from these extra lists enter net of contributions and do not raise the
          // divisor. Those marked K, P or R are held apart, because they join the average later as
          // a monthly share; others go whole into their month.
          const core::Currency a = w.lista012M4 - (w.ubezp001M4 + w.ubezp002M4 + w.ubezp003M4);
          const std::string okres = core::trim(w.dodat001M6);
          if (okres == "K")
            p.zasKwartal += a;
          else if (okres == "P")
            p.zasPolrocz += a;
          else if (okres == "R")
            p.zasCalyRok += a;
          else
            slot.kwota += a;
        }
      }
    }

    if (!u.czyL4Umowy) continue;
    if (const auto t = rachunki.find(rok); t != rachunki.end()) {
      for (const RachunekZasilku& r : t->second) {
        if (!tenMiesiac(r.lpRok, r.lpMiesiac, r.nrPracowni)) continue;
        if (!(r.ubezpZus51 > core::Currency{})) continue;
        if (przedZatrudnieniem(core::Period::fromTexts(r.lpRok, r.lpMiesiac).firstDay(), u))
          continue;
        slot.rok = core::trim(r.lpRok);
        slot.miesiac = core::trim(r.lpMiesiac);
        ++p.rachunki;
        // A set, so that two bills in one month count as one month in the divisor.
        miesiaceZRachunkami.insert(q);
        slot.umowy += r.lista012M4 - (r.ubezp001M4 + r.ubezp002M4 + r.ubezp003M4);
      }
    }
  }

  core::Currency lp, uz;
  for (const MiesiacPodstawyZasilku& m : p.sloty) {
    lp += m.kwota;
    uz += m.umowy;
  }
  p.lpSuma6Mcy = zaokraglijDoGroszy(lp);
  p.uzSuma6Mcy = zaokraglijDoGroszy(uz);
  // For a person with contracts only, payroll amounts and bonuses stay out of the average. Net
  // bills of 3000.00 and 1500.00 in one month and 3000.00 in another give 7500.00 / 2 = 3750.00.
  if (u.tylkoUmowy) {
    const int miesiace = static_cast<int>(miesiaceZRachunkami.size());
    p.lpMcy6Mcy = miesiace;
    p.lpSred6Mcy =
        miesiace == 0 ? core::Currency{} : zaokraglijDoGroszy(kwotaRazy(p.uzSuma6Mcy, 1, miesiace));
    return p;
  }
  p.lpMcy6Mcy = p.wierszeList;
  p.lpSred6Mcy = p.wierszeList == 0
                     ? core::Currency{}
                     : zaokraglijDoGroszy(kwotaRazy(p.uzSuma6Mcy + p.lpSuma6Mcy, 1, p.wierszeList));
  // Bonuses for a quarter, a half-year or a year count as their monthly share: the sum paid in
  // the period over its months (a twelfth for twelve months), or over the full calendar months
  // of employment when the person was hired within the period.
  if (miesiaceZatrudnienia == 0) miesiaceZatrudnienia = std::max(n, 1);
  // The divisor is at least 1 by now. Bonuses of 2400.00 over twelve months add 200.00 to the
  // average; for a person employed during six of them, 400.00.
  const core::Currency premie = p.zasKwartal + p.zasPolrocz + p.zasCalyRok;
  p.lpSred6Mcy += zaokraglijDoGroszy(kwotaRazy(premie, 1, miesiaceZatrudnienia));
  return p;
}

PrzejeciePodstawy przejeciePodstawy(const std::string& kodZasilku, core::Date dataOdDnia,
                                    const PoprzedniWpisZasilku& poprzedni) {
  const std::string kod = core::trim(kodZasilku);
  // Codes 0 to 3 may take over a base whatever the previous code was; other codes need the same
  // code as before.
  const bool dotyczy = kod == core::trim(poprzedni.kodZasilku) || kod == "0" || kod == "1" ||
                       kod == "2" || kod == "3";
  if (!dotyczy || poprzedni.dataDoDnia == core::Date{} || dataOdDnia == core::Date{})
    return PrzejeciePodstawy::Brak;
  if (dataOdDnia == poprzedni.dataDoDnia.addDays(1)) return PrzejeciePodstawy::Kontynuacja;
  // The limit is the first day of the month three months back. For an entry from 15 May it is 1
  // February: a previous entry that ended on that day or later still lends its base, one that
  // ended on 31 January does not. From February the count crosses into the year before, to 1
  // November. An entry starting on or before the previous one's last day gets no takeover.
  int rok = dataOdDnia.year(), miesiac = dataOdDnia.month() - 3;
  if (miesiac <= 0) {
    miesiac += 12;
    --rok;
  }
  if (dataOdDnia > poprzedni.dataDoDnia.addDays(1) &&
      !(poprzedni.dataDoDnia < core::Date::fromYmd(rok, miesiac, 1)))
    return PrzejeciePodstawy::KrotkaPrzerwa;
  return PrzejeciePodstawy::Brak;
}

int limitDniPracodawcy(core::Date dataOdDnia, core::Date dataUrodzenia, int dniL4Praco,
                       int dniL4Pra50) {
  if (dataUrodzenia == core::Date{} || dataOdDnia == core::Date{}) return dniL4Praco;
  // Only the years are compared, so a person born in 1973 has the second limit from 1 January
  // 2024, whatever the birthday. If either date is missing the ordinary limit applies.
  return dataOdDnia.year() - dataUrodzenia.year() >= 51 ? dniL4Pra50 : dniL4Praco;
}

std::string komunikatLimituDni(const std::string& kodZasilku, int dniWykorzystane, int limit,
                               int dniZasilek, int dniL4Praco) {
  // Warns only when a code 0 entry straddles the limit. With a limit of 33 and 30 days used, 5
  // more days warn and 3 do not; once all 33 are used, the whole entry lies past the limit and
  // passes.
  if (core::trim(kodZasilku) != "0" || dniWykorzystane >= limit ||
      dniWykorzystane + dniZasilek <= limit)
    return {};
  if (limit == dniL4Praco)
    return "Zwolnienie przekracza " + std::to_string(limit) + " dni.  Wprowadź w dwóch częściach!";
  return "Zwolnienie osoby powyżej 50 roku życia  przekracza " + std::to_string(limit) +
         " dni.  Popraw ...";
}

KwotyZasilku obliczKwotyZasilku(core::Currency lpSred6Mcy, core::Currency procentZas,
                                int dniZasWypl) {
  KwotyZasilku k;
  // The raw percent carries the currency scale, so dividing by kScale removes it, 100 turns
  // percent into a fraction and 30 gives the day. An average of 3451.60 at 80 percent is 92.04 a
  // day. Rounding comes before the multiplication, so 10 days give exactly 920.40.
  k.jedenDzien = zaokraglijDoGroszy(
      kwotaRazy(lpSred6Mcy, procentZas.raw(), 30 * 100 * core::Currency::kScale));
  k.kl4Wyplaty = k.jedenDzien * dniZasWypl;
  k.kl4Wyplaty = zaokraglijDoGroszy(k.kl4Wyplaty);
  return k;
}

core::Currency progPlacyMinimalnej(core::Currency kMinimalna, core::Currency stopaProcent,
                                   const std::string& wymiarC1, const std::string& wymiarC2) {
  // A minimum wage of 4000.00 with rates totalling 13.71 percent gives 4000.00 - 548.40 = 3451.60,
  // and 1725.80 at half time. An unreadable fraction or a zero denominator leaves the full-time
  // floor.
  core::Currency prog = kMinimalna - zaokraglijDoGroszy(procentKwoty(
                                         kMinimalna, core::Rate::fromAmount(stopaProcent)));
  const long long c1 = core::strToIntDef(core::trim(wymiarC1), -1);
  const long long c2 = core::strToIntDef(core::trim(wymiarC2), -1);
  if (c1 >= 0 && c2 > 0)
    prog = kwotaRazy(prog, c1, c2).round(core::kTenThousandth, core::Rounding::HalfAwayFromZero);
  return prog;
}

PodatekZasilku podatekZasilku(core::Currency kl4Wyplaty, int stopa1) {
  PodatekZasilku t;
  // At 12 percent, 1005.00 gives a tax of 120.60, an advance of the same 120.60 since it is
  // already in whole tens of groszy, and 884.40 net.
  t.kl4Przypis = zaokraglijDoGroszy(kwotaRazy(kl4Wyplaty, stopa1, 100));
  t.kl4Podatek = zaokraglijDoDziesiatekGroszy(t.kl4Przypis);
  t.kl4Zasilek = kl4Wyplaty - t.kl4Podatek;
  return t;
}
