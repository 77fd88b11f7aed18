#include "assets/harmonogram.h"

#include <algorithm>

#include "data/pomocnicze.h"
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
  try {
    int m = std::stoi(w.miesiacSro), r = std::stoi(w.rokSro);
    if (m >= 1 && m <= 12 && r >= 1 && r <= 9999) return {r, m};
  } catch (const std::exception&) {
  }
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

Currency procent(double stawka, Currency podstawa, int dzielnik) {
  return zaokraglijDoGroszy(stawka * podstawa.toDouble() / dzielnik);
}

// Straight-line instalments from month `m`: the monthly amount while more than it remains,
// the rest in the last; each December brings the calendar year to its target (the share of
// the first year's months, then the yearly amount), never beyond what remains.
void ratyLiniowe(const SrodekTrwaly& s, double stawka, Currency v, Currency u, Miesiac m,
                 std::vector<OperacjaSrodka>& wynik) {
  Currency r = v - u;
  Currency y = procent(stawka, v, 100);
  Currency mies = zaokraglijDoGroszy(y.toDouble() / 12);
  Currency cel = zaokraglijDoGroszy((13 - m.miesiac) / 12.0 * y.toDouble());
  Currency suma;
  if (r > Currency() && mies <= Currency()) odmowZerowejRaty(s);
  while (r > Currency()) {
    Currency z;
    if (r > mies) {
      z = mies;
      suma += mies;
      if (m.miesiac == 12) {
        z += cel - suma;
        if (z > r) z = r;
        suma = Currency();
        cel = y;
      }
    } else {
      z = r;
    }
    dopisz(wynik, rata(m, stawka, v, z, u + z), s);
    u += z;
    r = v - u;
    m.nastepny();
  }
}

struct WyborDegresywny {
  double stawka = 0;
  Currency miesieczna, rocznaDegresywna;
};

// The rate of a year: the classification rate on the gross value once its linear amount is
// not lower than the degressive amount on the net value (or base), the asset's rate otherwise.
WyborDegresywny wybierzStawke(const SrodekTrwaly& s, Currency brutto, Currency baza) {
  WyborDegresywny w;
  w.rocznaDegresywna = procent(s.stawkaAmo, baza, 100);
  Currency liniowa = procent(s.stawkaKst, brutto, 100);
  if (liniowa >= w.rocznaDegresywna) {
    w.stawka = s.stawkaKst;
    w.miesieczna = procent(w.stawka, brutto, 1200);
  } else {
    w.stawka = s.stawkaAmo;
    w.miesieczna = procent(w.stawka, baza, 1200);
  }
  return w;
}

// Declining-balance instalments from month `m` by the year's choice `w`, the first month
// limited by `x` (the yearly degressive amount in place of the remaining value); `brutto` is
// the gross value the rows carry and the later years' choices take. `dodatekBazy` raises the
// degressive base of later years (the one-off 30 % of method "B" does not lower it). There is
// no part-year share: the instalment stays the same within a calendar year.
void ratyDegresywne(const SrodekTrwaly& s, WyborDegresywny w, Currency x, Currency brutto,
                    Currency u, Miesiac m, Currency dodatekBazy,
                    std::vector<OperacjaSrodka>& wynik) {
  if (brutto - u > Currency() && (w.miesieczna <= Currency() || x <= Currency()))
    odmowZerowejRaty(s);
  while (x > Currency()) {
    Currency z = x > w.miesieczna ? w.miesieczna : x;
    u += z;
    dopisz(wynik, rata(m, w.stawka, brutto, z, u), s);
    bool grudzien = m.miesiac == 12;
    m.nastepny();
    x = brutto - u;
    if (grudzien) {
      w = wybierzStawke(s, brutto, brutto - u + dodatekBazy);
      if (x > Currency() && w.miesieczna <= Currency()) odmowZerowejRaty(s);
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

// The rows after `koniec` (or from it on, `wlacznie`), the opening row kept.
void usunPozniejsze(std::vector<OperacjaSrodka>& wiersze, Date koniec, bool wlacznie) {
  std::erase_if(wiersze, [&](const OperacjaSrodka& w) {
    if (w.status == "Z") return false;
    return wlacznie ? w.dataOperac >= koniec : w.dataOperac > koniec;
  });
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

}  // namespace

std::string opisRaty(core::Date dataOperac, bool jednorazowa30) {
  std::string opis = (jednorazowa30 ? "Amortyzacja 30% " : "Amortyzacja ") +
                     nazwaMiesiaca(2, dataOperac.month(), czescDaty('R', dataOperac));
  return core::left(opis, kDlugoscOpisu);
}

std::vector<OperacjaSrodka> naliczRaty(const SrodekTrwaly& s,
                                       const std::vector<OperacjaSrodka>& wiersze) {
  std::vector<OperacjaSrodka> wynik;
  const std::string& metoda = s.metodaAmo;
  if (metoda == "J") {
    if (s.datPrzyjec.isEmpty()) throw OdmowaAmortyzacji("Brak daty przyjęcia środka trwałego");
    wynik.push_back(
        rata(miesiacDaty(s.datPrzyjec), s.stawkaAmo, s.wartoscAmo, s.wartoscAmo, s.wartoscAmo));
    return wynik;
  }
  if (metoda != "L" && metoda != "D" && metoda != "A" && metoda != "B") return wynik;
  const OperacjaSrodka& otwarcie = pierwszyWiersz(s, wiersze);
  Currency v = otwarcie.aktWartosc, u0 = otwarcie.aktUmorzen;
  Miesiac start = miesiacWiersza(otwarcie);
  Miesiac nastepny = start;
  nastepny.nastepny();
  Miesiac styczen{start.rok + 1, 1};
  if (metoda == "L") {
    ratyLiniowe(s, s.stawkaAmo, v, u0, nastepny, wynik);
  } else if (metoda == "D") {
    WyborDegresywny w = wybierzStawke(s, v, v - u0);
    ratyDegresywne(s, w, w.rocznaDegresywna, s.wartoscAmo, u0, nastepny, Currency(), wynik);
  } else if (metoda == "A") {
    Currency r = v - u0;
    Currency mies = procent(s.stawkaAmo, v, 1200);
    Currency jednorazowa = zaokraglijDoGroszy(r.toDouble() * 0.3);
    wynik.push_back(rata(start, 30, v, jednorazowa, u0 + jednorazowa, true));
    Currency u = u0 + jednorazowa;
    r -= jednorazowa;
    if (r > Currency() && mies <= Currency()) odmowZerowejRaty(s);
    Miesiac m = styczen;
    while (r > Currency()) {
      Currency z = r > mies ? mies : r;
      u += z;
      dopisz(wynik, rata(m, s.stawkaAmo, v, z, u), s);
      m.nastepny();
      r = v - u;
    }
  } else {  // "B"
    Currency jednorazowa = zaokraglijDoGroszy(v.toDouble() * 0.3);
    WyborDegresywny w = wybierzStawke(s, v, v - u0);
    wynik.push_back(rata(start, 30, v, jednorazowa, u0 + jednorazowa, true));
    Currency u = u0 + jednorazowa;
    ratyDegresywne(s, w, v - u, s.wartoscAmo, u, styczen, jednorazowa, wynik);
  }
  return wynik;
}

SkutekZmiany korektaWartosci(const SrodekTrwaly& s, const WpisKorekty& wpis,
                             std::vector<OperacjaSrodka>& wiersze) {
  if (!dataPoprawna(s, wpis)) return SkutekZmiany::Brak;
  const std::string& metoda = s.metodaAmo;
  std::vector<OperacjaSrodka> nowe = wiersze;
  if (metoda == "J") {
    nowe.push_back(wierszKorekty(nowe, wpis.data, wpis));
    const OperacjaSrodka k = nowe.back();
    Currency r = k.aktWartosc - k.aktUmorzen;
    nowe.push_back(rata(miesiacWiersza(k), s.stawkaAmo, k.aktWartosc, r, k.aktUmorzen + r));
  } else if (metoda == "L") {
    Date koniec = ostatniDzienMiesiaca(wpis.data);
    usunPozniejsze(nowe, koniec, false);
    nowe.push_back(wierszKorekty(nowe, koniec.addDays(1), wpis));
    const OperacjaSrodka k = nowe.back();
    ratyLiniowe(s, s.stawkaAmo, k.aktWartosc, k.aktUmorzen, miesiacWiersza(k), nowe);
  } else if (metoda == "D") {
    int rok = wpis.data.year();
    usunPozniejsze(nowe, Date::fromYmd(rok, 12, 31), false);
    nowe.push_back(wierszKorekty(nowe, Date::fromYmd(rok + 1, 1, 1), wpis));
    const OperacjaSrodka k = nowe.back();
    WyborDegresywny w = wybierzStawke(s, k.aktWartosc, k.aktWartosc - k.aktUmorzen);
    ratyDegresywne(s, w, w.rocznaDegresywna, k.aktWartosc, k.aktUmorzen, {rok + 1, 1}, Currency(),
                   nowe);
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
  std::vector<OperacjaSrodka> nowe = wiersze;
  usunPozniejsze(nowe, ostatniDzienMiesiaca(wpis.data), true);
  if (nowe.empty()) return SkutekZmiany::Brak;
  const OperacjaSrodka ostatni = nowe.back();
  Miesiac m = miesiacWiersza(ostatni);
  if (ostatni.status == "A") m.nastepny();
  ratyLiniowe(s, stawka.toDouble(), ostatni.aktWartosc, ostatni.aktUmorzen, m, nowe);
  wiersze = std::move(nowe);
  return SkutekZmiany::Zapisano;
}

SkutekZmiany sprzedazLikwidacja(const SrodekTrwaly& s, const WpisKorekty& wpis,
                                std::vector<OperacjaSrodka>& wiersze) {
  if (!dataPoprawna(s, wpis)) return SkutekZmiany::Brak;
  usunPozniejsze(wiersze, ostatniDzienMiesiaca(wpis.data), false);
  OperacjaSrodka w = wierszZmiany(wiersze, wpis.data, wpis.wartosc, wpis.umorzenie);
  w.typOperac = "Likwidacja";
  w.opisOperac = core::left("Likwidacja/Sprzedaż " + core::trim(wpis.dokument), kDlugoscOpisu);
  w.status = "S";
  wiersze.push_back(std::move(w));
  return SkutekZmiany::Zapisano;
}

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
  std::vector<OperacjaSrodka> nowe(wiersze.begin(), wiersze.begin() + od);
  for (std::size_t i = od; i < wiersze.size(); ++i) {
    OperacjaSrodka w = wiersze[i];
    if (w.status == "A") {
      // Only instalments take the split; the one that reaches the value takes just the rest,
      // in the same proportion, and none follows it.
      Currency reszta = w.aktWartosc - b;
      if (reszta <= Currency()) continue;
      w.zmUmorzen = wpis.wartosc;
      w.zmUmorzen0 = wpis.umorzenie;
      if (rata > reszta) {
        w.zmUmorzen =
            rata > Currency()
                ? zaokraglijDoGroszy(reszta.toDouble() * wpis.wartosc.toDouble() / rata.toDouble())
                : reszta;
        w.zmUmorzen0 = reszta - w.zmUmorzen;
      }
    }
    b += w.zmUmorzen + w.zmUmorzen0;
    w.aktUmorzen = b;
    nowe.push_back(std::move(w));
  }
  wiersze = std::move(nowe);
  return SkutekZmiany::Zapisano;
}

void usunWiersz(std::vector<OperacjaSrodka>& wiersze, int indeks) {
  if (indeks < 0 || indeks >= static_cast<int>(wiersze.size())) return;
  const OperacjaSrodka usuniety = wiersze[indeks];
  wiersze.erase(wiersze.begin() + indeks);
  for (std::size_t i = indeks; i < wiersze.size(); ++i) {
    wiersze[i].aktWartosc -= usuniety.zmWartosc;
    wiersze[i].aktUmorzen -= usuniety.zmUmorzen + usuniety.zmUmorzen0;
  }
}

void poprawionoWiersz(std::vector<OperacjaSrodka>& wiersze, int indeks,
                      core::Currency poprzedniaZmWartosc, core::Currency poprzedniaZmUmorzen) {
  if (indeks < 0 || indeks >= static_cast<int>(wiersze.size())) return;
  OperacjaSrodka& w = wiersze[indeks];
  w.aktWartosc += w.zmWartosc - poprzedniaZmWartosc;
  w.aktUmorzen += w.zmUmorzen - poprzedniaZmUmorzen;
  oznaczMiesiac(w);
  for (std::size_t i = indeks + 1; i < wiersze.size(); ++i) {
    wiersze[i].aktWartosc = wiersze[i - 1].aktWartosc + wiersze[i].zmWartosc;
    wiersze[i].aktUmorzen =
        wiersze[i - 1].aktUmorzen + wiersze[i].zmUmorzen + wiersze[i].zmUmorzen0;
  }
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
