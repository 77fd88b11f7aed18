#include "payroll/wyliczenie_listy.h"

#include <algorithm>
#include <cmath>

#include "data/podatek_wg_skali.h"
#include "data/pomocnicze.h"
#include "data/tworzenie_place.h"
#include "data/wiersz_wazny.h"
#include "platform/core/period.h"

using core::Currency;

namespace {

const Currency zero{};

Currency RZListy(Currency c) {
  return zaokraglijDoZlotych(c);
}

// An exact value to the ten-thousandth, half away from zero.
Currency doDziesiecioTysiecznych(const core::ExactAmount& k) {
  return k.round(core::kTenThousandth, core::Rounding::HalfAwayFromZero);
}

// money × whole percent, exact.
Currency razyProcent(Currency kwota, long long procent) {
  return doDziesiecioTysiecznych(core::ExactAmount::ratio(kwota, procent, 100));
}

// money × money-valued fraction (four decimals), rounded to ten-thousandths.
Currency razy(Currency kwota, Currency ulamek) {
  return doDziesiecioTysiecznych(core::ExactAmount::product(kwota, ulamek));
}

// The FP or FGŚP exemption period: the contribution goes when the payout falls in it.
void zwolnienieFunduszu(Rekord& w, const Rekord& osoba, const char* od, const char* do_,
                        const char* skladkaPola, const char* komunikat,
                        std::vector<std::string>& komunikaty) {
  const core::Date poczatek = osoba.data(od);
  if (poczatek.isEmpty()) return;
  const core::Date koniec = osoba.data(do_);
  const core::Date wyplata = w.data("DataWypla");
  if (koniec.isEmpty()) {
    if (poczatek <= wyplata) w.ustawKwote(skladkaPola, zero);
  } else if (poczatek > koniec) {
    komunikaty.push_back(komunikat);
  } else if (poczatek <= wyplata && wyplata <= koniec) {
    w.ustawKwote(skladkaPola, zero);
  }
}

}  // namespace

Currency R2(Currency wartosc) {
  return zaokraglijDoGroszy(wartosc);
}

Currency skladka(Currency stawka, Currency podstawa) {
  return core::skladka(core::Rate::fromAmount(stawka), podstawa);
}

const Rekord* wierszWaznyNaDzien(const std::vector<Rekord>& wiersze, core::Date dzien) {
  // As every reader of a dated table finds its row: from the last row back, in the order the
  // rows were entered, to the first one that starts on or before the day.
  for (auto r = wiersze.rbegin(); r != wiersze.rend(); ++r)
    if (!(r->data("DataOdDnia") > dzien)) return &*r;
  return nullptr;
}

void dodajOstrzezenieNajnowszego(const std::vector<Rekord>& wiersze, const std::string& plik,
                                 core::Date dzien, std::vector<std::string>& komunikaty) {
  core::Date najnowszy;
  for (const Rekord& r : wiersze)
    if (r.data("DataOdDnia") > najnowszy) najnowszy = r.data("DataOdDnia");
  std::string ostrzezenie = ostrzezenieNajnowszegoWiersza(plik, najnowszy, dzien);
  if (!ostrzezenie.empty()) komunikaty.push_back(std::move(ostrzezenie));
}

long long stopaPodatkuWgSkali(const Rekord& skala, Currency B) {
  if (core::Period::yearFromText(skala.tekst("ROK")) > 2008)
    return B > skala.kwota("PODSTAWA1") ? skala.calkowite("STOPA2") : skala.calkowite("STOPA1");
  if (B > skala.kwota("PODSTAWA2")) return skala.calkowite("STOPA3");
  if (B > skala.kwota("PODSTAWA1")) return skala.calkowite("STOPA2");
  return skala.calkowite("STOPA1");
}

Currency podatekWgSkali(const Rekord& skala, Currency B, Currency P) {
  if (core::Period::yearFromText(skala.tekst("ROK")) <= 2008)
    return razyProcent(P, stopaPodatkuWgSkali(skala, B));
  const Currency prog = skala.kwota("PODSTAWA1");
  const long long stopa1 = skala.calkowite("STOPA1"), stopa2 = skala.calkowite("STOPA2");
  // The tax of the year's base up to a sum by the brackets. The month's tax is the difference
  // it makes, so the month in which the threshold is passed has its part above it at the
  // second rate and the rest at the first.
  auto doSumy = [&](Currency suma) { return podatekWgProgow(suma, prog, stopa1, stopa2); };
  return doSumy(B + P) - doSumy(B);
}

bool funduszPracyNalezny(const Rekord& w, const DaneWyliczenia& d) {
  if (w.kwota("PlatFunPra") != zero) return false;
  Rekord ponownie = w;
  WyliczListePlac(ponownie, d);
  return ponownie.kwota("PlatFunPra") > zero;
}

std::vector<std::string> WyliczListePlac(Rekord& w, const DaneWyliczenia& d) {
  std::vector<std::string> komunikaty;
  const Rekord& osoba = d.osoba;
  const Rekord& dawca = d.dawca;
  const Rekord& skala = d.skala;
  const std::string typ = w.tekst("LpTypListy");
  auto kw = [&w](const char* pole) { return w.kwota(pole); };

  // 1. Hourly components; a time-card person's amounts come from the card.
  if (osoba.tekst("CZAS_PRACY") != "T") {
    if (osoba.tekst("GODZINETAT") == "G")
      w.ustawKwote("Lista001M4", R2(razy(kw("Lista001M7"), kw("Lista001M8"))));
    w.ustawKwote("Lista002M4", R2(razy(kw("Lista002M7"), kw("Lista002M8"))));
    w.ustawKwote("Lista003M4", R2(razy(kw("Lista003M7"), kw("Lista003M8"))));
  }
  // 2. Percent bonus.
  if (kw("Lista004M9") > zero)
    w.ustawKwote("Lista004M4", skladka(kw("Lista004M9"), kw("Lista001M4")));
  // 3. Gross pay.
  Currency brutto;
  for (int n = 1; n <= 11; ++n) brutto += w.kwota(nazwaSkladnika("Lista", n, "M4"));
  brutto = R2(brutto);
  w.ustawKwote("Lista012M4", brutto);
  // 4. Pension and disability base under the yearly cap.
  const Currency Y = kw("LpKwBrutto");
  const Currency C = skala.kwota("Ogranicz30");
  Currency podstawaEmRen;
  if (Y >= C)
    podstawaEmRen = zero;
  else if (Y + brutto >= C)
    podstawaEmRen = R2(C - Y);
  else
    podstawaEmRen = brutto;
  // 5. The person's own rates or the rates in force.
  const bool wlasne = osoba.tekst("InneSklZus") == "X";
  const Rekord& st = wlasne ? osoba : d.stawki;
  if (wlasne) {
    const Currency suma = st.kwota("PracEmeryt") + st.kwota("PracRentow") + st.kwota("PlatEmeryt") +
                          st.kwota("PlatRentow");
    if (core::wholeSteps(suma, core::kGrosz, core::Rounding::HalfAwayFromZero) == 0)
      podstawaEmRen = zero;
  }
  w.ustawKwote("PodSkEmRen", podstawaEmRen);
  // 6. Social contributions. The Labour Fund and FGŚP are taken on the pension and disability
  // base, as the statute has it, so they stop with it at the yearly cap.
  w.ustawKwote("Ubezp001M4", skladka(st.kwota("PracEmeryt"), podstawaEmRen));
  w.ustawKwote("Ubezp002M4", skladka(st.kwota("PracRentow"), podstawaEmRen));
  w.ustawKwote("PlatEmeryt", skladka(st.kwota("PlatEmeryt"), podstawaEmRen));
  w.ustawKwote("PlatRentow", skladka(st.kwota("PlatRentow"), podstawaEmRen));
  w.ustawKwote("Ubezp003M4", skladka(st.kwota("PracChorob"), brutto));
  w.ustawKwote("PlatWypadk", skladka(st.kwota("PlatWypadk"), brutto));
  w.ustawKwote("PlatFunPra", skladka(st.kwota("PlatFunPra"), podstawaEmRen));
  w.ustawKwote("PlatFunGSP", skladka(st.kwota("PlatFunGSP"), podstawaEmRen));
  // 7. Labour Fund below the minimum wage: the person's pay of the whole month, over every
  // list paid in it, recomputed to the month, is what is compared.
  if (placaFunduszuPracy(w, osoba, d.godzinyMiesiaca) + d.bazyFunduszuPracyMiesiaca < d.minimalna) {
    const std::string fp = osoba.tekst("Czy_FPracy");
    if (fp.empty() || fp == "N") w.ustawKwote("PlatFunPra", zero);
  }
  // 8. Exemption periods.
  if (w.data("DataWypla") >= core::Date::fromYmd(2009, 7, 1)) {
    zwolnienieFunduszu(w, osoba, "FP_ODKIEDY", "FP_DOKIEDY", "PlatFunPra",
                       "FUNDUSZ PRACY. Data końca okresu musi być większa od daty początku "
                       "okresu! Sprawdź ...",
                       komunikaty);
    zwolnienieFunduszu(w, osoba, "FG_ODKIEDY", "FG_DOKIEDY", "PlatFunGSP",
                       "FGŚP. Data końca okresu musi być większa od daty początku okresu! "
                       "Sprawdź ...",
                       komunikaty);
  }
  // 9. Totals of the accounts.
  w.ustawKwote("UbezpZus51", R2(kw("Ubezp001M4") + kw("Ubezp002M4") + kw("Ubezp003M4") +
                                kw("PlatEmeryt") + kw("PlatRentow") + kw("PlatWypadk")));
  w.ustawKwote("UbezpZus53", R2(kw("PlatFunPra") + kw("PlatFunGSP")));
  // 10. Health base and 11. contribution.
  const Currency podstawaZdrow =
      R2(brutto + kw("Rozne001M4") - kw("Ubezp001M4") - kw("Ubezp002M4") - kw("Ubezp003M4"));
  w.ustawKwote("Rozne002M4", podstawaZdrow);
  w.ustawKwote("Rozne007M4", skladka(st.kwota("PracZdrZus"), podstawaZdrow));
  w.ustawKwote("PracZdrZus", kw("Rozne007M4"));
  w.ustawKwote("PracZdrowo", skladka(st.kwota("PracZdrowo"), podstawaZdrow));
  // 12. Costs of earning.
  const std::string koszty = osoba.tekst("KOSZTYPRZY");
  if (typ == "LS") {
    // A fee of a board is given the employment's monthly costs (111,25 zł "miesięcznie"): a
    // second fee paid in the month takes what the earlier ones left of them.
    w.ustawKwote("LpKoszty", koszty == "0" ? zero
                                           : std::max(zero, skala.kwota("PRKOSZTYNO") -
                                                                d.kosztyListSpecjalnychMiesiaca));
  } else if (typ == "LP") {
    if (koszty == "X")
      w.ustawKwote("LpKoszty", skala.kwota("PRKOSZTYPO"));
    else if (koszty == "_")
      w.ustawKwote("LpKoszty", skala.kwota("PRKOSZTYNO"));
    else
      w.ustawKwote("LpKoszty", zero);
  }
  // 13. Tax relief.
  if (typ == "LP") {
    const std::string ulga = osoba.tekst("ULGATAKNIE");
    w.ustawKwote("LpUlga", ulga == "X"   ? skala.kwota("PRULGA")
                           : ulga == "2" ? skala.kwota("PRULGA") * 2
                                         : zero);
  }
  const Currency dochodyBezSkladek =
      kw("Rozne005M4") + kw("Rozne006M4") + kw("Rozne013M4") + kw("Rozne014M4");
  const Currency przychod = brutto + kw("Rozne001M4") + dochodyBezSkladek;
  // 14. A whole month of sickness with no pay.
  if (w.calkowite("DniZasRobo") == w.calkowite("DniRobocze") && przychod.isZero()) {
    w.ustawKwote("LpKoszty", zero);
    if (dawca.tekst("CZYWYPLACA") == "N") w.ustawKwote("LpUlga", zero);
  }
  // 15. Costs not above the income; a negative income (a correction) has none.
  if (dawca.tekst("Parametr_1") != "N" && kw("LpKoszty") > przychod)
    w.ustawKwote("LpKoszty", std::max(przychod, zero));
  // 16. and 17. Tax base. The costs used never turn a negative income into a taxed one.
  const Currency K = std::max(zero, std::min(kw("LpKoszty"), podstawaZdrow + dochodyBezSkladek));
  w.ustawKwote("LpPodstawa",
               R2(podstawaZdrow + kw("Rozne003M4") + kw("Rozne004M4") + dochodyBezSkladek - K));
  // 18. Income tax. A negative base (a correction) returns the tax on it: no relief is taken
  // off and the tax is not raised to zero.
  const Currency P = RZListy(kw("LpPodstawa"));
  const bool zwrot = P < zero;
  const Currency ulga = zwrot ? zero : kw("LpUlga");
  const Currency kwotaDeklarowana = osoba.kwota("PodatKwota");
  Currency podatek;
  if (osoba.tekst("PodatSkala") == "D") {
    if (kwotaDeklarowana > zero && kwotaDeklarowana < Currency::fromUnits(100)) {
      const Currency ulamek = zaokraglijDoGroszy(kwotaRazy(kwotaDeklarowana, 1, 100));
      podatek = razy(P, ulamek) - ulga;
    } else {
      podatek = razyProcent(P, skala.calkowite("STOPA1")) - ulga;
    }
  } else if (typ == "LS" || typ == "LR") {
    podatek = razyProcent(P, skala.calkowite("STOPA1"));
  } else {
    // A month whose earlier base already reaches the first threshold is taxed at the second
    // rate without the monthly relief; the month that passes it keeps the relief, which
    // belongs to its part taxed at the first rate.
    const bool drugiPrzedzial = core::Period::yearFromText(skala.tekst("ROK")) > 2008 &&
                                kw("LpKwDochod") >= skala.kwota("PODSTAWA1");
    podatek = podatekWgSkali(skala, kw("LpKwDochod"), P) - (drugiPrzedzial ? zero : ulga);
  }
  if (!zwrot && podatek < zero) podatek = zero;
  w.ustawKwote("LpPodatek", podatek);
  // 19. and 20. Health contribution not above the tax, and the tax advance.
  const ZdrowotnaIZaliczka z =
      zdrowotnaWGranicachPodatku(podatek, kw("Rozne007M4"), kw("PracZdrowo"),
                                 w.data("DataWypla") >= core::Date::fromYmd(2006, 1, 1));
  w.ustawKwote("Rozne007M4", z.zdrowotna);
  w.ustawKwote("PracZdrowo", z.odliczana);
  w.ustawKwote("LpRoznica", z.roznica);
  w.ustawKwote("Rozne008M4", z.zaliczka);
  // 21. Net pay.
  Currency N = R2(podstawaZdrow + kw("Rozne003M4") + kw("Rozne004M4"));
  if (typ == "LD" || typ == "LS" || dawca.tekst("Rozne005M5") == "N") N = R2(N + kw("Rozne005M4"));
  for (const char* pole : {"Rozne006", "Rozne013", "Rozne014"})
    if (dawca.tekst(std::string(pole) + "M5") == "N") N = R2(N + w.kwota(std::string(pole) + "M4"));
  N = R2(N - kw("Rozne008M4") - kw("Rozne007M4") + kw("Rozne009M4") + kw("Rozne010M4") +
         kw("Rozne011M4") + kw("Rozne012M4"));
  for (int n = 1; n <= 5; ++n) {
    const Currency potracenie = w.kwota(nazwaSkladnika("Potro", n, "M4"));
    N = dawca.tekst(nazwaSkladnika("Potro", n, "M6")) == "T" ? R2(N + potracenie)
                                                             : R2(N - potracenie);
  }
  if (dawca.tekst("Lista010M5") == "T") N = R2(N - kw("Lista010M4"));
  if (dawca.tekst("Lista011M5") == "T") N = R2(N - kw("Lista011M4"));
  if (kw("Rocny001M4") > zero) {
    w.ustawKwote("Rocny002M4", zero);
    N = R2(N - kw("Rocny001M4"));
  } else if (kw("Rocny002M4") > zero) {
    w.ustawKwote("Rocny001M4", zero);
    N = R2(N + kw("Rocny002M4"));
  } else {
    w.ustawKwote("Rocny001M4", zero);
    w.ustawKwote("Rocny002M4", zero);
  }
  w.ustawKwote("Wypla001M4", N);
  // 22. Bank transfer.
  if (osoba.tekst("BIORKONTO3") != "X") {
    w.ustawKwote("Wypla002M4", zero);
  } else {
    w.ustawKwote("Wypla002M4", N);
    w.ustawKwote("Wypla001M4", zero);
    const Currency naKonto = osoba.kwota("KWONAKONTO");
    if (typ == "LP" && naKonto > zero && N > naKonto) {
      w.ustawKwote("Wypla001M4", N - naKonto);
      w.ustawKwote("Wypla002M4", naKonto);
    }
  }
  // 23. Employer's cost.
  Currency koszt = R2(brutto + kw("Rozne001M4") + kw("Rozne005M4") + kw("Rozne006M4") +
                      kw("Rozne010M4") + kw("Rozne013M4") + kw("Rozne014M4") + kw("PlatEmeryt") +
                      kw("PlatRentow") + kw("PlatWypadk") + kw("PlatFunPra") + kw("PlatFunGSP"));
  for (int n = 1; n <= 5; ++n)
    if (dawca.tekst(nazwaSkladnika("Potro", n, "M6")) == "T")
      koszt = R2(koszt + w.kwota(nazwaSkladnika("Potro", n, "M4")));
  w.ustawKwote("Pracodawca", R2(koszt + kw("Rozne009M4") + kw("Rozne011M4") + kw("Rozne012M4")));
  return komunikaty;
}

void ubruttowijDodatekNetto(Rekord& w, const DaneWyliczenia& d, Currency G, Currency B) {
  const Rekord& st = d.osoba.tekst("InneSklZus") == "X" ? d.osoba : d.stawki;
  const Currency s = d.skala.kwota("Ogranicz30") <= G
                         ? st.kwota("PracChorob")
                         : st.kwota("PracEmeryt") + st.kwota("PracRentow") + st.kwota("PracChorob");
  const std::int64_t t = stopaPodatkuWgSkali(d.skala, B);
  // The gross of a net amount: netto / ((1 - s / 100) x (1 - t / 100)), worked out exactly as
  // netto x 100 x 100 / ((100 - s) x (100 - t)); 0 when nothing is left to divide by.
  constexpr std::int64_t sto = 100 * Currency::kScale;
  auto brutto = [t](Currency netto, Currency s) {
    return zaokraglijDoGroszy(kwotaRazy(netto, sto * 100, (sto - s.raw()) * (100 - t)));
  };
  w.ustawKwote("Lista010M4", brutto(w.kwota("Potro001M4"), s));
  if (d.osoba.calkowite("Rozne011M9") < 1) {
    w.ustawKwote("Potro002M4", zero);
    w.ustawKwote("Rozne013M4", zero);
    return;
  }
  Currency suma;
  for (int n : {1, 2, 3, 4, 5, 6, 9, 10}) suma += w.kwota(nazwaSkladnika("Lista", n, "M4"));
  w.ustawKwote("Potro002M4", zaokraglijDoGroszy(kwotaRazy(suma, 7, 100)));
  w.ustawKwote("Rozne013M4", brutto(w.kwota("Potro002M4"), Currency()));
}
