#include "assets/harmonogram.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>

#include "data/pomocnicze.h"
#include "platform/core/period.h"
#include "platform/core/text.h"

namespace {

using core::Currency;
using core::Date;

constexpr std::size_t kDlugoscOpisu = 30;
// No asset needs more instalments than this (a 0,01 % rate on a one-grosz monthly amount
// stays far below); reaching it means the rates make no progress.
constexpr std::size_t kNajwiecejRat = 120000;

struct Miesiac {
  int rok = 0;
  int miesiac = 0;
  void nastepny() {
    if (++miesiac > 12) {
      miesiac = 1;
      ++rok;
    }
  }
  Date koniec() const { return Date::fromYmd(rok, miesiac, 1).lastDayOfMonth(); }
};

Miesiac miesiacDaty(Date d) {
  return {d.year(), d.month()};
}

// The month of a stored row: its MiesiacSro / RokSro, or its date when those are not numbers.
Miesiac miesiacWiersza(const OperacjaSrodka& w) {
  if (const core::Period m = core::Period::fromTexts(w.rokSro, w.miesiacSro); m.isMonth())
    return {m.year(), m.month()};
  if (w.dataOperac.isEmpty()) throw OdmowaAmortyzacji("Brak miesiąca operacji środka trwałego");
  return miesiacDaty(w.dataOperac);
}

std::string wNazwie(const SrodekTrwaly& s) {
  return "\"" + core::trim(s.nazwaSro) + "\"";
}

[[noreturn]] void odmowZerowejRaty(const SrodekTrwaly& s) {
  throw OdmowaAmortyzacji("Miesięczna rata amortyzacji dla:  " + wNazwie(s) +
                          "  wynosi 0,00 zł, a wartość nie jest umorzona.\nNaliczenie nie zostało "
                          "wykonane!  Sprawdź wartość początkową i stawkę ...");
}

void oznaczMiesiac(OperacjaSrodka& w) {
  w.miesiacSro = czescDaty('M', w.dataOperac);
  w.rokSro = czescDaty('R', w.dataOperac);
}

OperacjaSrodka rata(Miesiac m, double stawka, Currency aktWartosc, Currency zmiana,
                    Currency aktUmorzen, bool jednorazowa30 = false) {
  OperacjaSrodka w;
  w.dataOperac = m.koniec();
  oznaczMiesiac(w);
  w.typOperac = "Amortyzacja";
  w.stawkaAmo = stawka;
  w.aktWartosc = aktWartosc;
  w.zmUmorzen = zmiana;
  w.aktUmorzen = aktUmorzen;
  w.opisOperac = opisRaty(w.dataOperac, jednorazowa30);
  w.status = "A";
  return w;
}

void dopisz(std::vector<OperacjaSrodka>& wiersze, OperacjaSrodka w, const SrodekTrwaly& s) {
  if (wiersze.size() > kNajwiecejRat) odmowZerowejRaty(s);
  wiersze.push_back(std::move(w));
}

Currency procent(core::Rate stawka, Currency podstawa, int dzielnik) {
  return zaokraglijDoGroszy(
      kwotaRazy(podstawa, stawkaDokladna(stawka), std::int64_t{dzielnik} * Currency::kScale));
}

// The plan of the instalments of a linear year: the monthly amount, and with `wyrownanie` the
// year's target that December brings the plan's months to (their share of the yearly amount).
struct PlanRatRoku {
  double stawka = 0;
  Currency roczna, miesieczna, cel, suma;
  int miesiace = 0;
  bool wyrownanie = true;

  // A linear plan of the yearly amount `roczna` from month `od` to December.
  static PlanRatRoku liniowy(double stawka, Currency roczna, int od) {
    PlanRatRoku p;
    p.stawka = stawka;
    p.roczna = roczna;
    p.miesieczna = zaokraglijDoGroszy(kwotaRazy(roczna, 1, 12));
    p.cel = zaokraglijDoGroszy(kwotaRazy(roczna, 13 - od, 12));
    return p;
  }

  // The instalment of month `miesiac` when `r` remains: the monthly amount while more than it
  // remains, the rest in the last. December brings the year to its target; in another month
  // an instalment that would leave only the rounding of the plan's monthly amounts (less than
  // their share of the yearly amount still missing) takes the rest, so that no instalment of
  // a few grosze follows.
  Currency rata(int miesiac, Currency r) {
    if (!(r > miesieczna)) return r;
    Currency z = miesieczna;
    suma += miesieczna;
    ++miesiace;
    if (!wyrownanie) return z;
    if (miesiac == 12) {
      z += cel - suma;
    } else {
      Currency brak = zaokraglijDoGroszy(kwotaRazy(roczna, miesiace, 12)) - suma;
      if (r - z <= brak) z = r;
    }
    return z > r ? r : z;
  }
};

// Straight-line instalments from month `m`, the first year carrying the share of its months.
void ratyLiniowe(const SrodekTrwaly& s, double stawka, Currency v, Currency u, Miesiac m,
                 std::vector<OperacjaSrodka>& wynik) {
  Currency r = v - u;
  PlanRatRoku plan = PlanRatRoku::liniowy(stawka, procent(core::Rate(stawka), v, 100), m.miesiac);
  if (r > Currency() && plan.miesieczna <= Currency()) odmowZerowejRaty(s);
  while (r > Currency()) {
    Currency z = plan.rata(m.miesiac, r);
    dopisz(wynik, rata(m, stawka, v, z, u + z), s);
    u += z;
    r = v - u;
    if (m.miesiac == 12) plan = PlanRatRoku::liniowy(stawka, plan.roczna, 1);
    m.nastepny();
  }
}

// The plan of a declining-balance year from month `od`: the classification rate on the gross
// value once its linear amount is not lower than the degressive amount on the net value (or
// base), a linear plan then and in every later plan (`poPrzejsciu`: the further write-offs stay
// linear, an improvement after the switch included); the asset's rate on the base otherwise,
// the same instalment in every month of the year.
PlanRatRoku planDegresywny(const SrodekTrwaly& s, Currency brutto, Currency baza, int od,
                           bool& poPrzejsciu) {
  Currency degresywna = procent(core::Rate(s.stawkaAmo), baza, 100);
  Currency liniowa = procent(core::Rate(s.stawkaKst), brutto, 100);
  if (poPrzejsciu || liniowa >= degresywna) {
    poPrzejsciu = true;
    return PlanRatRoku::liniowy(s.stawkaKst, liniowa, od);
  }
  PlanRatRoku p;
  p.stawka = s.stawkaAmo;
  p.roczna = degresywna;
  p.miesieczna = procent(core::Rate(s.stawkaAmo), baza, 1200);
  p.wyrownanie = false;
  return p;
}

// Declining-balance instalments of method "B" from January `m`; `brutto` is the gross value
// the rows carry. `dodatekBazy` raises the degressive base of later years (the one-off 30 %
// does not lower it).
void ratyDegresywne(const SrodekTrwaly& s, PlanRatRoku plan, bool poPrzejsciu, Currency brutto,
                    Currency u, Miesiac m, Currency dodatekBazy,
                    std::vector<OperacjaSrodka>& wynik) {
  Currency r = brutto - u;
  if (r > Currency() && plan.miesieczna <= Currency()) odmowZerowejRaty(s);
  while (r > Currency()) {
    Currency z = plan.rata(m.miesiac, r);
    u += z;
    dopisz(wynik, rata(m, plan.stawka, brutto, z, u), s);
    bool grudzien = m.miesiac == 12;
    m.nastepny();
    r = brutto - u;
    if (grudzien) {
      plan = planDegresywny(s, brutto, r + dodatekBazy, 1, poPrzejsciu);
      if (r > Currency() && plan.miesieczna <= Currency()) odmowZerowejRaty(s);
    }
  }
}

const OperacjaSrodka& pierwszyWiersz(const SrodekTrwaly& s,
                                     const std::vector<OperacjaSrodka>& wiersze) {
  if (wiersze.empty())
    throw OdmowaAmortyzacji("Środek trwały  " + wNazwie(s) +
                            "  nie ma wpisu przyjęcia (Zakup/BO) w tabeli amortyzacji.\n"
                            "Popraw środek trwały w ewidencji, aby go dopisać ...");
  return wiersze.front();
}

// The rows after `koniec`, the opening row kept.
void usunPozniejsze(std::vector<OperacjaSrodka>& wiersze, Date koniec) {
  std::erase_if(wiersze,
                [&](const OperacjaSrodka& w) { return w.status != "Z" && w.dataOperac > koniec; });
}

bool dataPoprawna(const SrodekTrwaly& s, const WpisKorekty& wpis) {
  return !wpis.data.isEmpty() && !(s.datPrzyjec > wpis.data);
}

OperacjaSrodka wierszZmiany(const std::vector<OperacjaSrodka>& wiersze, Date data,
                            Currency zmWartosc, Currency zmUmorzen) {
  OperacjaSrodka w;
  w.dataOperac = data;
  oznaczMiesiac(w);
  w.zmWartosc = zmWartosc;
  w.zmUmorzen = zmUmorzen;
  if (!wiersze.empty()) {
    w.aktWartosc = wiersze.back().aktWartosc;
    w.aktUmorzen = wiersze.back().aktUmorzen;
  }
  w.aktWartosc += zmWartosc;
  w.aktUmorzen += zmUmorzen;
  return w;
}

OperacjaSrodka wierszKorekty(const std::vector<OperacjaSrodka>& wiersze, Date data,
                             const WpisKorekty& wpis) {
  OperacjaSrodka w = wierszZmiany(wiersze, data, wpis.wartosc, wpis.umorzenie);
  w.typOperac = "Korekta";
  w.opisOperac =
      core::left("Dn." + wpis.data.toString() + " " + core::trim(wpis.dokument), kDlugoscOpisu);
  w.status = "K";
  return w;
}

// Methods whose instalments are computed again after a change of value, rate or sale.
bool przeliczana(const SrodekTrwaly& s) {
  return s.metodaAmo == "L" || s.metodaAmo == "D";
}

// An improvement of a one-off asset made after the year of its entry: the one-off write-off
// belongs to that year, so the improvement is written off linearly at the group's rate.
bool ulepszenieJednorazowejPoRoku(const SrodekTrwaly& s, const OperacjaSrodka& k) {
  return s.metodaAmo == "J" && k.status == "K" && !s.datPrzyjec.isEmpty() &&
         !k.dataOperac.isEmpty() && k.dataOperac.year() > s.datPrzyjec.year();
}

// Whether the instalments after correction `k` are computed again when it changes.
bool przeliczanaKorekta(const SrodekTrwaly& s, const OperacjaSrodka& k) {
  return przeliczana(s) || ulepszenieJednorazowejPoRoku(s, k);
}

int numerMiesiaca(Miesiac m) {
  return m.rok * 12 + m.miesiac - 1;
}

Miesiac miesiacNumeru(int n) {
  return {n / 12, n % 12 + 1};
}

int numerWiersza(const OperacjaSrodka& w) {
  return numerMiesiaca(miesiacWiersza(w));
}

// Place of a row within its month: a correction before the month's instalment, a sale after.
int rangaWiersza(const OperacjaSrodka& w) {
  if (w.status == "Z") return 0;
  if (w.status == "K") return 1;
  if (w.status == "S") return 3;
  return 2;
}

// The first month whose instalment is computed on a correction's changed value: the month
// after the correction (the value rises on the day of the improvement, the write-offs from
// the next month). A row written on the first day of the month after the correction's date
// (or on 1 January after a correction of the year before), as its description "Dn." + date
// tells, was written to work from its own month and keeps doing so.
int miesiacSkutku(const OperacjaSrodka& k) {
  const int wlasny = numerWiersza(k);
  const Date d = k.dataOperac;
  if (!d.isEmpty() && d.day() == 1 && k.opisOperac.rfind("Dn.", 0) == 0) {
    try {
      const Date wpisana = Date::parse(k.opisOperac.substr(3, 10));
      const Date poprzedni = d.addDays(-1);
      if (wpisana.year() == poprzedni.year() &&
          (wpisana.month() == poprzedni.month() || d.month() == 1) && wpisana < d)
        return wlasny;
    } catch (const core::DateError&) {
      // Sound fallback: "Dn." without a whole date is not the correction's own mark; the row
      // works from the next month as any other.
    }
  }
  return wlasny + 1;
}

// The limit of a passenger car's split (20 000 euro at an average rate of four decimals, a
// whole multiple of 2 zł) from a split instalment: the entered deductible part is its share of
// the instalment rounded to a grosz, so the multiple of 2 zł nearest to the entered proportion
// of the value that gives back the entered part is the limit; none when no multiple does (a
// split made for another reason).
std::optional<Currency> limitPodzialu(Currency wartosc, Currency kup, Currency rata) {
  if (!(kup > Currency()) || !(kup < rata)) return std::nullopt;
  const long long srodek = czescKwoty(wartosc, kup, rata)
                               .scaled(1, 2)
                               .round(core::kZloty, core::Rounding::HalfAwayFromZero)
                               .raw() /
                           Currency::kScale * 2;
  for (long long zlote : {srodek, srodek - 2, srodek + 2}) {
    const Currency limit = Currency::fromUnits(zlote);
    if (zlote <= 0 || !(limit < wartosc)) continue;
    // The share of the instalment as the act rounds it once (exactly, half away from zero),
    // or as the program's own rounding judges the half.
    const DokladnaKwota udzial = czescKwoty(rata, limit, wartosc);
    if (udzial.round(core::kGrosz, core::Rounding::HalfAwayFromZero) == kup ||
        zaokraglijDoGroszy(udzial) == kup)
      return limit;
  }
  return std::nullopt;
}

// The deductible share of an instalment: czesc / calosc of it.
struct UdzialKosztowy {
  Currency czesc, calosc;
};

// The split of the write-off found in an asset's rows: from the month of its first split
// instalment each instalment is a cost in the share limit / the value it is computed on (an
// improvement raises the value and lowers the share), or in the entered proportion when the
// split was made for another reason.
struct PodzialRat {
  int od = 0;
  std::optional<Currency> limit;
  Currency kup, rata;  // the entered proportion kup / rata
  // The instalment computed on `podstawa` as its deductible part over its whole.
  UdzialKosztowy udzial(Currency podstawa) const {
    if (limit && podstawa > Currency()) return {*limit, podstawa};
    return {kup, rata};
  }
};

std::optional<PodzialRat> podzialWierszy(const std::vector<OperacjaSrodka>& wiersze) {
  for (const OperacjaSrodka& w : wiersze) {
    if (w.status != "A" || w.zmUmorzen0.isZero()) continue;
    const Currency rata = w.zmUmorzen + w.zmUmorzen0;
    if (rata.isZero()) continue;
    PodzialRat p;
    p.od = numerWiersza(w);
    p.kup = w.zmUmorzen;
    p.rata = rata;
    p.limit = limitPodzialu(w.aktWartosc, w.zmUmorzen, rata);
    return p;
  }
  return std::nullopt;
}

// An instalment of the rebuilt schedule: its row, the value it is computed on, and whether it
// was computed again (from the first month of the rebuild).
struct RataPlanu {
  std::size_t indeks = 0;
  Currency podstawa;
  bool nowa = false;
};

// The split goes on in the rebuilt schedule: every instalment computed again from the split's
// month takes its share as its deductible part; from the rebuild's year on, the last
// instalment of each year (and the last of all) brings the deductible part through it to the
// shares of all split instalments through it, rounded to a grosz.
void podzielRaty(std::vector<OperacjaSrodka>& wiersze, const std::vector<RataPlanu>& raty,
                 const PodzialRat& p, int od) {
  // The shares' sum kept exact to 10^-10 zł, so that instalments on different values do not
  // multiply its denominator without bound.
  DokladnaKwota udzialy;
  Currency koszt;
  for (std::size_t i = 0; i < raty.size(); ++i) {
    OperacjaSrodka& w = wiersze[raty[i].indeks];
    const int rok = miesiacWiersza(w).rok;
    if (numerWiersza(w) < p.od) continue;
    const Currency kwota = w.zmUmorzen + w.zmUmorzen0;
    const UdzialKosztowy u = p.udzial(raty[i].podstawa);
    const DokladnaKwota udzial = czescKwoty(kwota, u.czesc, u.calosc);
    if (raty[i].nowa) {
      w.zmUmorzen = zaokraglijDoGroszy(udzial);
      w.zmUmorzen0 = kwota - w.zmUmorzen;
    }
    udzialy = (udzialy + udzial)
                  .rounded(core::kTenThousandth, core::Rounding::HalfAwayFromZero, 1'000'000);
    const bool ostatniaRoku =
        i + 1 == raty.size() || miesiacWiersza(wiersze[raty[i + 1].indeks]).rok != rok;
    if (ostatniaRoku && rok >= od / 12) {
      w.zmUmorzen = zaokraglijDoGroszy(udzialy) - koszt;
      w.zmUmorzen0 = kwota - w.zmUmorzen;
    }
    koszt += w.zmUmorzen;
  }
}

// A rate entered from month `od` on, in force until the month the old instalments change
// their rate (a later change already made stays).
struct NowaStawka {
  int od = 0;
  double stawka = 0;
};

// The schedule of a linear or declining-balance asset rebuilt with every correction and
// sale row in the order of their months: the opening row first; in each month its
// corrections, its instalment, its sale. The instalments of months before `od` stay as
// stored (their amounts carry the plan of their year on); from `od` on they are computed
// again on the value in force in each month, with the rate of the replaced instalments (or
// `nowa` where it takes over). No instalment follows a sale. The rows keep the record numbers
// of the asset's rows in the new order, so that the table's order is the schedule's. A one-off
// asset keeps the rows of its year of entry as stored; from the next year on its instalments
// are the linear ones, at the group's rate, on its improvements of those years.
void przelicz(const SrodekTrwaly& s, std::vector<OperacjaSrodka>& wiersze, int od,
              const NowaStawka* nowa = nullptr) {
  const OperacjaSrodka otwarcie = pierwszyWiersz(s, wiersze);
  const bool degresywna = s.metodaAmo == "D";
  const bool jednorazowa = s.metodaAmo == "J";
  const int pierwszy = numerWiersza(otwarcie) + 1;
  od = std::max(od, pierwszy);
  if (jednorazowa) od = std::max(od, numerMiesiaca({miesiacWiersza(otwarcie).rok + 1, 1}));
  const std::optional<PodzialRat> podzial = podzialWierszy(wiersze);
  std::vector<RataPlanu> raty;

  std::vector<OperacjaSrodka> inne;
  std::map<int, std::vector<OperacjaSrodka>> zostaja;
  std::map<int, double> stareStawki;
  std::vector<int> rekordy;
  for (std::size_t i = 0; i < wiersze.size(); ++i) {
    const OperacjaSrodka& w = wiersze[i];
    if (w.rekord) rekordy.push_back(w.rekord);
    if (i == 0) continue;
    const int n = numerWiersza(w);
    if (w.status != "A")
      inne.push_back(w);
    else if (n < od)
      zostaja[n].push_back(w);
    else
      stareStawki.emplace(n, w.stawkaAmo);
  }
  std::stable_sort(inne.begin(), inne.end(), [](const auto& a, const auto& b) {
    return std::tuple(numerWiersza(a), rangaWiersza(a), a.dataOperac) <
           std::tuple(numerWiersza(b), rangaWiersza(b), b.dataOperac);
  });
  int koniecNowej = std::numeric_limits<int>::max();
  if (nowa) {
    auto it = stareStawki.lower_bound(nowa->od);
    if (it != stareStawki.end()) {
      const double dawna = it->second;
      for (; it != stareStawki.end(); ++it)
        if (it->second != dawna) {
          koniecNowej = it->first;
          break;
        }
    }
  }

  std::vector<OperacjaSrodka> wynik = {otwarcie};
  Currency v = otwarcie.aktWartosc, u = otwarcie.aktUmorzen;
  auto dolacz = [&](OperacjaSrodka w) {
    v += w.zmWartosc;
    u += w.zmUmorzen + w.zmUmorzen0;
    w.aktWartosc = v;
    w.aktUmorzen = u;
    dopisz(wynik, std::move(w), s);
  };
  std::size_t nastepny = 0;
  bool sprzedany = false;
  double stawka = s.stawkaAmo;
  PlanRatRoku plan;
  int planRok = 0;
  Currency planPodstawa = Currency::fromRaw(-1), rokRat, sumaRat;
  double planStawka = -1;
  bool poPrzejsciu = false;  // a declining-balance asset's plans are linear from its switch on
  // An instalment stored before the first month (of the acceptance month) stays too.
  const int start = zostaja.empty() ? pierwszy : std::min(pierwszy, zostaja.begin()->first);
  for (int n = start;; ++n) {
    const Miesiac m = miesiacNumeru(n);
    if (m.rok != planRok) rokRat = Currency();
    // The rows of earlier months (a sale in the acceptance month, before the first month of
    // write-offs, among them) and this month's corrections come before its instalment.
    while (nastepny < inne.size() &&
           (numerWiersza(inne[nastepny]) < n ||
            (numerWiersza(inne[nastepny]) == n && rangaWiersza(inne[nastepny]) < 2))) {
      if (inne[nastepny].status == "S") sprzedany = true;
      dolacz(inne[nastepny++]);
    }
    // The value and write-off in force for this month's instalment.
    Currency podstawa = jednorazowa ? Currency() : otwarcie.aktWartosc, umorzenieKorekt;
    for (const auto& k : inne)
      if (k.status == "K" && miesiacSkutku(k) <= n &&
          (!jednorazowa || ulepszenieJednorazowejPoRoku(s, k))) {
        podstawa += k.zmWartosc;
        umorzenieKorekt += k.zmUmorzen;
      }
    auto stare = zostaja.find(n);
    if (n < od) {
      if (stare != zostaja.end()) stawka = stare->second.front().stawkaAmo;
    } else if (jednorazowa) {
      stawka = s.stawkaKst;
    } else if (nowa && n >= nowa->od && n < koniecNowej) {
      stawka = nowa->stawka;
    } else if (auto it = stareStawki.find(n); it != stareStawki.end()) {
      stawka = it->second;
    }
    if (!sprzedany) {
      if (m.rok != planRok || m.miesiac == 1 || podstawa != planPodstawa ||
          (!degresywna && stawka != planStawka)) {
        if (degresywna) {
          // The base of a year is its opening net value with the year's changes of value.
          Currency baza = podstawa - otwarcie.aktUmorzen - umorzenieKorekt - sumaRat + rokRat;
          plan = planDegresywny(s, podstawa, baza, m.miesiac, poPrzejsciu);
        } else {
          plan =
              PlanRatRoku::liniowy(stawka, procent(core::Rate(stawka), podstawa, 100), m.miesiac);
        }
        planRok = m.rok;
        planPodstawa = podstawa;
        planStawka = stawka;
      }
      if (n < od) {
        if (stare != zostaja.end())
          for (const auto& w : stare->second) {
            plan.suma += w.zmUmorzen + w.zmUmorzen0;
            ++plan.miesiace;
            rokRat += w.zmUmorzen + w.zmUmorzen0;
            sumaRat += w.zmUmorzen + w.zmUmorzen0;
            raty.push_back({wynik.size(), podstawa, false});
            dolacz(w);
          }
      } else if (Currency r = v - u; r > Currency() && !(jednorazowa && podstawa.isZero())) {
        // A one-off asset's improvement of a later year is written off from the next month.
        if (plan.miesieczna <= Currency()) odmowZerowejRaty(s);
        Currency z = plan.rata(m.miesiac, r);
        rokRat += z;
        sumaRat += z;
        raty.push_back({wynik.size(), podstawa, true});
        dolacz(rata(m, plan.stawka, v, z, u + z));
      }
    }
    while (nastepny < inne.size() && numerWiersza(inne[nastepny]) <= n) {
      if (inne[nastepny].status == "S") sprzedany = true;
      dolacz(inne[nastepny++]);
    }
    if (v - u > Currency() && !sprzedany) continue;
    // Written off or sold: on to the next month that holds a row, if any.
    int dalej = std::numeric_limits<int>::max();
    if (nastepny < inne.size()) dalej = numerWiersza(inne[nastepny]);
    if (auto it = zostaja.upper_bound(n); it != zostaja.end()) dalej = std::min(dalej, it->first);
    if (dalej == std::numeric_limits<int>::max()) break;
    n = std::max(n, dalej - 1);
  }
  if (podzial) podzielRaty(wynik, raty, *podzial, od);
  std::sort(rekordy.begin(), rekordy.end());
  for (std::size_t i = 0; i < wynik.size(); ++i)
    wynik[i].rekord = i < rekordy.size() ? rekordy[i] : 0;
  wiersze = std::move(wynik);
}

}  // namespace

std::optional<core::Currency> limitJednorazowych(int rok) {
  // 50 000 x 4,2163 (1 October 2013), x 4,1755 (1 October 2014), x 4,2448 (1 October 2015).
  switch (rok) {
    case 2014:
      return Currency::fromUnits(211000);
    case 2015:
      return Currency::fromUnits(209000);
    case 2016:
      return Currency::fromUnits(212000);
    default:
      return std::nullopt;
  }
}

std::string opisRaty(core::Date dataOperac, bool jednorazowa30) {
  std::string opis = (jednorazowa30 ? "Amortyzacja 30% " : "Amortyzacja ") +
                     nazwaMiesiaca(2, dataOperac.month(), czescDaty('R', dataOperac));
  return core::left(opis, kDlugoscOpisu);
}

std::string metodaNiedozwolona(const SrodekTrwaly& s) {
  const std::string& kst = s.numerKst;
  // The one-off and the degressive method are for fixed assets; an intangible is none, whatever
  // symbol it carries.
  const bool niematerialna = s.rodzajSro == "N";
  const int grupa = kst.empty() || kst[0] < '0' || kst[0] > '9' ? -1 : kst[0] - '0';
  if (grupa < 0 && !niematerialna) return {};
  const bool samochodOsobowy = kst.rfind("741", 0) == 0;
  const bool grupy3do8 = !niematerialna && grupa >= 3 && grupa <= 8 && !samochodOsobowy;
  const std::string symbol =
      kst.empty() ? "" : std::string("(symbol ") + (grupa < 0 ? "" : "KŚT ") + kst + ") ";
  const std::string kto =
      std::string(niematerialna ? "Wartość niematerialna i prawna  " : "Środek trwały  ") +
      wNazwie(s) + "  " + symbol;
  const std::string dla = kto + "nie może być amortyzowan" + (niematerialna ? "a" : "y");
  const std::string zmien = "\nZmień metodę amortyzacji na karcie środka trwałego ...";
  if (grupa == 0 && !niematerialna && s.metodaAmo != "N")
    return kto +
           "jest gruntem, a grunty nie podlegają amortyzacji (art. 22c pkt 1 ustawy o podatku "
           "dochodowym od osób fizycznych).\nZmień metodę amortyzacji na \"N - bez amortyzacji\" "
           "na karcie środka trwałego ...";
  if (s.metodaAmo == "J" && s.wartoscAmo > kWartoscNiskocenna && !grupy3do8)
    return dla +
           " jednorazowo: jednorazowy odpis przysługuje środkom trwałym grup 3-8 KŚT z wyjątkiem "
           "samochodów osobowych (art. 22k ust. 7 ustawy o podatku dochodowym od osób "
           "fizycznych)." +
           zmien;
  if ((s.metodaAmo == "D" || s.metodaAmo == "B") && !grupy3do8)
    return dla +
           " metodą degresywną: służy ona maszynom i urządzeniom grup 3-6 i 8 KŚT oraz środkom "
           "transportu z wyjątkiem samochodów osobowych (art. 22k ust. 1 ustawy o podatku "
           "dochodowym od osób fizycznych)." +
           zmien;
  return {};
}

std::string pytanieUlepszenia(const SrodekTrwaly& s, const WpisKorekty& wpis,
                              const std::vector<OperacjaSrodka>& wiersze) {
  if (wpis.data.isEmpty() || !(wpis.wartosc > Currency())) return {};
  const int rok = wpis.data.year();
  Currency suma = wpis.wartosc;
  for (const OperacjaSrodka& w : wiersze)
    if (w.status == "K" && w.zmWartosc > Currency() && !w.dataOperac.isEmpty() &&
        w.dataOperac.year() == rok)
      suma += w.zmWartosc;
  if (suma > kWartoscNiskocenna) return {};
  return "Wydatki na ulepszenie środka trwałego  " + wNazwie(s) + "  w " + std::to_string(rok) +
         " r. wyniosą " + suma.toString() + ", nie więcej niż " + kWartoscNiskocenna.toString() +
         ": środek trwały uważa się za ulepszony, gdy suma wydatków na jego ulepszenie w roku "
         "podatkowym przekracza 3 500 zł, a mniejsze wydatki są kosztem uzyskania przychodu od "
         "razu (art. 22g ust. 17 ustawy o podatku dochodowym od osób fizycznych).\nCzy mimo to "
         "podwyższyć wartość początkową (np. korekta ceny nabycia)?";
}

std::string ostrzezenieMetody30(const SrodekTrwaly& s) {
  // The first-year write-off of 30 % (art. 22k ust. 4-6 of the PIT act) gave way from 2007 to
  // the one-off write-off up to 50 000 euro of art. 22k ust. 7.
  if ((s.metodaAmo != "A" && s.metodaAmo != "B") || s.datPrzyjec.isEmpty() ||
      s.datPrzyjec.year() < 2007)
    return {};
  return "Metoda \"" + s.metodaAmo +
         "\" (odpis 30 % w pierwszym roku) nie ma podstawy w ustawie dla środka przyjętego w " +
         std::to_string(s.datPrzyjec.year()) +
         " r.: od 2007 r. zastąpił ją jednorazowy odpis do równowartości 50 000 euro (art. 22k "
         "ust. 7 ustawy o podatku dochodowym od osób fizycznych, metoda \"J\").\nCzy mimo to "
         "naliczyć amortyzację metodą \"" +
         s.metodaAmo + "\" dla:  " + wNazwie(s) + "  ?";
}

std::vector<OperacjaSrodka> naliczRaty(const SrodekTrwaly& s,
                                       const std::vector<OperacjaSrodka>& wiersze) {
  std::vector<OperacjaSrodka> wynik;
  const std::string& metoda = s.metodaAmo;
  if (std::string powod = metodaNiedozwolona(s); !powod.empty()) throw OdmowaAmortyzacji(powod);
  if (metoda == "J") {
    if (s.datPrzyjec.isEmpty()) throw OdmowaAmortyzacji("Brak daty przyjęcia środka trwałego");
    wynik.push_back(
        rata(miesiacDaty(s.datPrzyjec), s.stawkaAmo, s.wartoscAmo, s.wartoscAmo, s.wartoscAmo));
    return wynik;
  }
  if (metoda != "L" && metoda != "D" && metoda != "A" && metoda != "B") return wynik;
  const OperacjaSrodka& otwarcie = pierwszyWiersz(s, wiersze);
  if (metoda == "L" || metoda == "D") {
    std::vector<OperacjaSrodka> harmonogram = {otwarcie};
    przelicz(s, harmonogram, 0);
    for (auto it = harmonogram.begin() + 1; it != harmonogram.end(); ++it) {
      it->rekord = 0;
      wynik.push_back(std::move(*it));
    }
    return wynik;
  }
  Currency v = otwarcie.aktWartosc, u0 = otwarcie.aktUmorzen;
  Miesiac start = miesiacWiersza(otwarcie);
  Miesiac styczen{start.rok + 1, 1};
  if (metoda == "A") {
    // 30 % of the net value in the acceptance month, then the linear years from January.
    Currency jednorazowa = zaokraglijDoGroszy(kwotaRazy(v - u0, 3, 10));
    wynik.push_back(rata(start, 30, v, jednorazowa, u0 + jednorazowa, true));
    ratyLiniowe(s, s.stawkaAmo, v, u0 + jednorazowa, styczen, wynik);
  } else {  // "B"
    Currency jednorazowa = zaokraglijDoGroszy(kwotaRazy(v, 3, 10));
    wynik.push_back(rata(start, 30, v, jednorazowa, u0 + jednorazowa, true));
    bool poPrzejsciu = false;
    const PlanRatRoku plan = planDegresywny(s, v, v - u0, 1, poPrzejsciu);
    ratyDegresywne(s, plan, poPrzejsciu, s.wartoscAmo, u0 + jednorazowa, styczen, jednorazowa,
                   wynik);
  }
  return wynik;
}

SkutekZmiany korektaWartosci(const SrodekTrwaly& s, const WpisKorekty& wpis,
                             std::vector<OperacjaSrodka>& wiersze) {
  if (!dataPoprawna(s, wpis)) return SkutekZmiany::Brak;
  const std::string& metoda = s.metodaAmo;
  std::vector<OperacjaSrodka> nowe = wiersze;
  const bool odpisana = std::any_of(nowe.begin(), nowe.end(), [&](const OperacjaSrodka& w) {
    return w.status == "A" && miesiacWiersza(w).rok == s.datPrzyjec.year();
  });
  if (metoda == "J" && odpisana &&
      ulepszenieJednorazowejPoRoku(s, wierszKorekty(nowe, wpis.data, wpis))) {
    nowe.push_back(wierszKorekty(nowe, wpis.data, wpis));
    przelicz(s, nowe, miesiacSkutku(nowe.back()));
  } else if (metoda == "J") {
    // Within the year of entry the improvement goes at once with the one-off write-off.
    nowe.push_back(wierszKorekty(nowe, wpis.data, wpis));
    const OperacjaSrodka k = nowe.back();
    Currency r = k.aktWartosc - k.aktUmorzen;
    nowe.push_back(rata(miesiacWiersza(k), s.stawkaAmo, k.aktWartosc, r, k.aktUmorzen + r));
  } else if (przeliczana(s)) {
    // The correction stands on its own date among the asset's rows, earlier and later
    // corrections kept; the instalments from the next month on are computed again.
    nowe.push_back(wierszKorekty(nowe, wpis.data, wpis));
    przelicz(s, nowe, miesiacSkutku(nowe.back()));
  } else if (metoda == "N") {
    nowe.push_back(wierszKorekty(nowe, wpis.data, wpis));
  } else {
    return SkutekZmiany::Brak;
  }
  wiersze = std::move(nowe);
  return SkutekZmiany::Zapisano;
}

SkutekZmiany zmianaStawki(const SrodekTrwaly& s, const WpisKorekty& wpis,
                          std::vector<OperacjaSrodka>& wiersze) {
  if (!dataPoprawna(s, wpis) || s.metodaAmo != "L") return SkutekZmiany::Brak;
  Currency stawka = wpis.wartosc;
  if (stawka <= Currency() || stawka > Currency::fromUnits(100)) return SkutekZmiany::Brak;
  if (wiersze.empty()) return SkutekZmiany::Brak;
  const int przyjecie = numerWiersza(wiersze.front());
  const int miesiac = numerMiesiaca(miesiacDaty(wpis.data));
  if (!zmianaStawkiDozwolona(s, wpis.data)) return SkutekZmiany::Brak;
  std::vector<OperacjaSrodka> nowe = wiersze;
  NowaStawka nowa{miesiac == przyjecie ? przyjecie + 1 : miesiac, stawka.toDouble()};
  przelicz(s, nowe, nowa.od, &nowa);
  wiersze = std::move(nowe);
  return SkutekZmiany::Zapisano;
}

SkutekZmiany sprzedazLikwidacja(const SrodekTrwaly& s, const WpisKorekty& wpis,
                                std::vector<OperacjaSrodka>& wiersze) {
  if (!dataPoprawna(s, wpis)) return SkutekZmiany::Brak;
  if (!przeliczana(s)) usunPozniejsze(wiersze, ostatniDzienMiesiaca(wpis.data));
  OperacjaSrodka w = wierszZmiany(wiersze, wpis.data, wpis.wartosc, wpis.umorzenie);
  w.typOperac = "Likwidacja";
  w.opisOperac = core::left("Likwidacja/Sprzedaż " + core::trim(wpis.dokument), kDlugoscOpisu);
  w.status = "S";
  wiersze.push_back(std::move(w));
  // The instalment of the sale month stays, none follows; corrections stay in their months.
  if (przeliczana(s)) przelicz(s, wiersze, numerWiersza(wiersze.back()) + 1);
  return SkutekZmiany::Zapisano;
}

namespace {

// The share of the value whose write-offs are a cost. The limit of a passenger car (20 000
// euro at an average rate of four decimals) is a whole multiple of 2 zł, and the entered
// deductible part is its share of the instalment rounded to a grosz: the multiple of 2 zł
// nearest to the entered proportion of the value that gives back the entered part is the
// limit. When none does (a split made for another reason), the entered proportion stands.
UdzialKosztowy udzialKosztowy(Currency wartosc, Currency kup, Currency rata) {
  if (const std::optional<Currency> limit = limitPodzialu(wartosc, kup, rata))
    return {*limit, wartosc};
  return {kup, rata};
}

// From row `od` on, the cost part of the instalments through the last one of each year (and
// through the last of all) is the share of their sum rounded to a grosz: that instalment
// takes the difference, so the rounding of the months is not carried into the year's cost,
// and the whole schedule's cost part is the share of its write-offs.
void wyrownajCzescKosztowa(std::vector<OperacjaSrodka>& wiersze, std::size_t od,
                           UdzialKosztowy udzial) {
  Currency raty, koszt;
  for (std::size_t i = od; i < wiersze.size(); ++i) {
    OperacjaSrodka& w = wiersze[i];
    if (w.status != "A") continue;
    const Currency kwota = w.zmUmorzen + w.zmUmorzen0;
    raty += kwota;
    std::size_t nastepna = i + 1;
    while (nastepna < wiersze.size() && wiersze[nastepna].status != "A") ++nastepna;
    if (nastepna == wiersze.size() ||
        miesiacWiersza(wiersze[nastepna]).rok != miesiacWiersza(w).rok) {
      w.zmUmorzen = zaokraglijDoGroszy(czescKwoty(raty, udzial.czesc, udzial.calosc)) - koszt;
      w.zmUmorzen0 = kwota - w.zmUmorzen;
    }
    koszt += w.zmUmorzen;
  }
}

}  // namespace

int wierszPodzialu(const WpisKorekty& wpis, const std::vector<OperacjaSrodka>& wiersze) {
  if (wpis.data.isEmpty()) return -1;
  Date koniec = ostatniDzienMiesiaca(wpis.data);
  for (std::size_t i = 0; i < wiersze.size(); ++i)
    if (wiersze[i].status == "A" && wiersze[i].dataOperac >= koniec) return static_cast<int>(i);
  return -1;
}

SkutekZmiany podzialUmorzenia(const WpisKorekty& wpis, std::vector<OperacjaSrodka>& wiersze) {
  int od = wierszPodzialu(wpis, wiersze);
  if (od < 0) return SkutekZmiany::Brak;
  const OperacjaSrodka& znaleziony = wiersze[od];
  Currency b = znaleziony.aktUmorzen - znaleziony.zmUmorzen - znaleziony.zmUmorzen0;
  Currency rata = wpis.wartosc + wpis.umorzenie;
  // Split amounts that make the instalment split every instalment as computed, the December
  // adjustments and the last one included; other amounts take the instalment's place.
  const bool rownaRacie = znaleziony.zmUmorzen + znaleziony.zmUmorzen0 == rata;
  std::vector<OperacjaSrodka> nowe(wiersze.begin(), wiersze.begin() + od);
  for (std::size_t i = od; i < wiersze.size(); ++i) {
    OperacjaSrodka w = wiersze[i];
    if (w.status == "A") {
      // Only instalments take the split, never beyond the value: the one that reaches it
      // takes just the rest, and none follows it. An amount other than the entered sum is
      // split in the same proportion.
      Currency reszta = w.aktWartosc - b;
      if (reszta <= Currency()) continue;
      Currency kwota = rownaRacie ? w.zmUmorzen + w.zmUmorzen0 : rata;
      if (kwota > reszta) kwota = reszta;
      w.zmUmorzen = wpis.wartosc;
      w.zmUmorzen0 = wpis.umorzenie;
      if (kwota != rata) {
        w.zmUmorzen =
            rata > Currency() ? zaokraglijDoGroszy(czescKwoty(kwota, wpis.wartosc, rata)) : kwota;
        w.zmUmorzen0 = kwota - w.zmUmorzen;
      }
    }
    b += w.zmUmorzen + w.zmUmorzen0;
    w.aktUmorzen = b;
    nowe.push_back(std::move(w));
  }
  if (rata > Currency() && znaleziony.aktWartosc > Currency())
    wyrownajCzescKosztowa(nowe, od, udzialKosztowy(znaleziony.aktWartosc, wpis.wartosc, rata));
  wiersze = std::move(nowe);
  return SkutekZmiany::Zapisano;
}

bool zmianaStawkiDozwolona(const SrodekTrwaly& s, core::Date data) {
  if (data.isEmpty()) return false;
  return data.month() == 1 ||
         (data.year() == s.datPrzyjec.year() && data.month() == s.datPrzyjec.month());
}

namespace {

// The instalment that wrote a one-off asset's correction of `kwota` off at once: the instalment
// of the correction's month of that amount (the rows of one day keep no order of entry, so the
// one-off of the initial value may stand between them); -1 when there is none.
int rataKorektyJednorazowej(const std::vector<OperacjaSrodka>& wiersze, int miesiac,
                            Currency kwota) {
  for (int i = static_cast<int>(wiersze.size()) - 1; i >= 0; --i)
    if (wiersze[i].status == "A" && numerWiersza(wiersze[i]) == miesiac &&
        wiersze[i].zmUmorzen + wiersze[i].zmUmorzen0 == kwota)
      return i;
  return -1;
}

// The values and write-offs through each row from row `od` on, from the changes of the rows.
void narastajaco(std::vector<OperacjaSrodka>& wiersze, std::size_t od) {
  for (std::size_t i = std::max<std::size_t>(od, 1); i < wiersze.size(); ++i) {
    wiersze[i].aktWartosc = wiersze[i - 1].aktWartosc + wiersze[i].zmWartosc;
    wiersze[i].aktUmorzen =
        wiersze[i - 1].aktUmorzen + wiersze[i].zmUmorzen + wiersze[i].zmUmorzen0;
  }
}

}  // namespace

void usunWiersz(const SrodekTrwaly& s, std::vector<OperacjaSrodka>& wiersze, int indeks) {
  if (indeks < 0 || indeks >= static_cast<int>(wiersze.size())) return;
  const OperacjaSrodka usuniety = wiersze[indeks];
  wiersze.erase(wiersze.begin() + indeks);
  // Without its sale or liquidation an asset whose schedule was computed is written off on,
  // from the month after it; one never computed stays so.
  const bool sprzedazZRatami = usuniety.status == "S" &&
                               std::any_of(wiersze.begin(), wiersze.end(),
                                           [](const OperacjaSrodka& w) { return w.status == "A"; });
  const bool poUlepszeniu =
      std::any_of(wiersze.begin(), wiersze.end(),
                  [&](const OperacjaSrodka& w) { return ulepszenieJednorazowejPoRoku(s, w); });
  if ((usuniety.status == "K" && przeliczanaKorekta(s, usuniety)) ||
      (sprzedazZRatami && (przeliczana(s) || poUlepszeniu))) {
    // The instalments computed on the corrected value go back to the value without it.
    przelicz(s, wiersze, miesiacSkutku(usuniety));
    return;
  }
  // A one-off asset's correction goes with the instalment that wrote it off.
  if (usuniety.status == "K" && s.metodaAmo == "J") {
    const int rata = rataKorektyJednorazowej(wiersze, numerWiersza(usuniety),
                                             usuniety.zmWartosc - usuniety.zmUmorzen);
    if (rata >= 0) {
      wiersze.erase(wiersze.begin() + rata);
      indeks = std::min(indeks, rata);
    }
  }
  narastajaco(wiersze, indeks);
}

void poprawionoWiersz(const SrodekTrwaly& s, std::vector<OperacjaSrodka>& wiersze, int indeks,
                      core::Currency poprzedniaZmWartosc, core::Currency poprzedniaZmUmorzen) {
  if (indeks < 0 || indeks >= static_cast<int>(wiersze.size())) return;
  OperacjaSrodka& w = wiersze[indeks];
  oznaczMiesiac(w);
  if (w.status == "K" && przeliczanaKorekta(s, w) && indeks > 0) {
    // A corrected correction takes its place by its date; the instalments are computed again
    // from the earlier of its old place (after the row before it) and its new month.
    przelicz(s, wiersze, std::min(miesiacSkutku(w), numerWiersza(wiersze[indeks - 1]) + 1));
    return;
  }
  // A one-off asset's correction goes with the instalment that wrote it off, not with the last
  // instalment, so that deleting the correction later takes its own amount away.
  std::size_t od = indeks + 1;
  if (s.metodaAmo == "J" && w.status == "K") {
    const int rata = rataKorektyJednorazowej(wiersze, numerWiersza(w),
                                             poprzedniaZmWartosc - poprzedniaZmUmorzen);
    if (rata >= 0) {
      wiersze[rata].zmUmorzen +=
          (w.zmWartosc - poprzedniaZmWartosc) - (w.zmUmorzen - poprzedniaZmUmorzen);
      od = std::min<std::size_t>(od, rata);
    }
  }
  w.aktWartosc += w.zmWartosc - poprzedniaZmWartosc;
  w.aktUmorzen += w.zmUmorzen - poprzedniaZmUmorzen;
  narastajaco(wiersze, std::min<std::size_t>(od, indeks + 1));
  OperacjaSrodka& ostatni = wiersze.back();
  if (ostatni.status == "A") {
    Currency d = ostatni.aktWartosc - ostatni.aktUmorzen;
    ostatni.zmUmorzen += d;
    ostatni.aktUmorzen += d;
  }
}

void usunNaliczenie(std::vector<OperacjaSrodka>& wiersze) {
  std::erase_if(wiersze, [](const OperacjaSrodka& w) { return w.status != "Z"; });
}
