#include "payroll/dane_wiersza.h"

#include <algorithm>

#include "data/pomocnicze.h"
#include "data/tworzenie_place.h"
#include "payroll/wyliczenie_listy.h"
#include "platform/core/period.h"
#include "platform/core/user_error.h"

using core::Currency;

namespace {

const Currency zeroDaneWiersza{};

// R2(kwota / dzielnik), worked out exactly; 0 when the division fails.
Currency stawkaNa(Currency kwota, Currency dzielnik) {
  if (dzielnik.isZero()) return zeroDaneWiersza;
  return zaokraglijDoGroszy(kwotaRazy(kwota, Currency::kScale, dzielnik.raw()));
}

// Exact product of a rate and a quantity (both money-valued), to ten-thousandths.
Currency iloczyn(Currency a, Currency b) {
  return core::ExactAmount::product(a, b).round(core::kTenThousandth,
                                                core::Rounding::HalfAwayFromZero);
}

Currency liczbaJakoKwota(long long n) {
  return Currency::fromUnits(n);
}

bool tenSamPracownik(const Rekord& wpis, const Rekord& wiersz) {
  return wpis.calkowite("NrPracowni") == wiersz.calkowite("NrPracowni");
}

void przepisz(Rekord& w, const Rekord& osoba, const std::string& pole) {
  w.ustawKwote(pole, osoba.kwota(pole));
}

}  // namespace

std::string rokKlucza(const std::string& K) {
  return K.substr(0, 4);
}
std::string miesiacKlucza(const std::string& K) {
  return K.size() >= 6 ? K.substr(4, 2) : std::string{};
}
int rokListy(const std::string& K) {
  const int rok = core::Period::yearFromText(rokKlucza(K));
  if (rok == 0)
    throw core::UserError("Klucz listy płac  \"" + K + "\"  nie zaczyna się od roku wypłaty.");
  return rok;
}

void pobierzInformacjeZKatotekiPracownika(Rekord& w, const Rekord& osoba, const Rekord& dawca,
                                          const std::vector<Rekord>& karty, Currency H) {
  const bool karta = osoba.tekst("CZAS_PRACY") == "T";
  const bool godzinowy = osoba.tekst("GODZINETAT") == "G";
  const Currency placa = osoba.kwota("Lista001M4");
  if (!karta) {
    if (!godzinowy) {
      w.ustawKwote("Lista001M4", placa);
      w.ustawKwote("Lista001M0", placa);
      if (dawca.tekst("Parametr_5") != "T") {
        przepisz(w, osoba, "Lista002M7");
        przepisz(w, osoba, "Lista003M7");
      } else {
        const Currency h = stawkaNa(placa, H);
        w.ustawKwote("Lista002M7", iloczyn(h, Currency::parse("1,5")));
        w.ustawKwote("Lista003M7", h * 2);
      }
      przepisz(w, osoba, "Lista002M8");
      przepisz(w, osoba, "Lista003M8");
    } else {
      if (dawca.tekst("Parametr_4") != "T") {
        for (const char* p : {"Lista001M7", "Lista002M7", "Lista003M7"}) przepisz(w, osoba, p);
      } else {
        const Currency h = stawkaNa(placa, H);
        w.ustawKwote("Lista001M7", h);
        w.ustawKwote("Lista002M7", R2(iloczyn(h, Currency::parse("1,5"))));
        w.ustawKwote("Lista003M7", R2(h * 2));
      }
      for (const char* p : {"Lista001M8", "Lista002M8", "Lista003M8"}) przepisz(w, osoba, p);
    }
  } else {
    for (const char* p :
         {"Lista001M4", "Lista001M8", "Lista002M4", "Lista002M8", "Lista003M4", "Lista003M8",
          "Lista004M4", "Lista005M4", "Lista009M4", "ROZNE009M4", "ROZNE011M4", "ROZNE012M4"})
      w.ustawKwote(p, zeroDaneWiersza);
    const bool nocneJakoDodatek = dawca.tekst("NOCDODATEK") == "T";
    Currency plan;
    auto dodaj = [&w](const char* pole, Currency kwota) {
      w.ustawKwote(pole, w.kwota(pole) + kwota);
    };
    for (const Rekord& k : karty) {
      plan += k.kwota("PLANN_00");
      const Currency praca = k.kwota("PRACA_00"), nocne = k.kwota("NOCNE_00");
      const Currency stawka = k.kwota("PRACA_32"), stawkaNocna = k.kwota("NOCNE_32");
      dodaj("Lista001M4", R2(iloczyn(stawka, nocneJakoDodatek ? praca : praca + nocne)));
      w.ustawKwote("Lista001M7", stawka);
      dodaj("Lista001M8", praca);
      dodaj("Lista002M4", R2(iloczyn(k.kwota("GODZ1_32"), k.kwota("GODZ1_00"))));
      w.ustawKwote("Lista002M7", k.kwota("GODZ1_32"));
      dodaj("Lista002M8", k.kwota("GODZ1_00"));
      dodaj("Lista003M4", R2(iloczyn(k.kwota("GODZ2_32"), k.kwota("GODZ2_00"))));
      w.ustawKwote("Lista003M7", k.kwota("GODZ2_32"));
      dodaj("Lista003M8", k.kwota("GODZ2_00"));
      if (!nocneJakoDodatek) {
        dodaj("Lista009M4", R2(iloczyn(stawkaNocna - stawka, nocne)));
        dodaj("Lista001M8", nocne);
      } else {
        dodaj("Lista009M4", R2(iloczyn(stawkaNocna, nocne)));
      }
      dodaj("ROZNE009M4", R2(iloczyn(k.kwota("DELEG_32"), k.kwota("DELEG_00"))));
      dodaj("ROZNE011M4", k.kwota("DODATEK_01"));
      dodaj("ROZNE012M4", k.kwota("DODATEK_02"));
      dodaj("Lista004M4", k.kwota("DODATEK_03"));
      dodaj("Lista005M4", k.kwota("DODATEK_04"));
    }
    if (osoba.tekst("GODZINETAT") == "E") {
      // A salary within 5.00 of rate × planned hours is paid as the salary.
      const Currency zKarty = iloczyn(w.kwota("Lista001M7"), plan);
      const Currency roznica = zKarty - placa;
      w.ustawKwote(
          "Lista001M4",
          roznica < Currency::fromUnits(5) && roznica > -Currency::fromUnits(5) ? placa : zKarty);
      w.ustawKwote("Lista001M0", placa);
    }
  }
  if (!karta) {
    przepisz(w, osoba, "Lista004M9");
    if (osoba.kwota("Lista004M9") > zeroDaneWiersza)
      w.ustawKwote("Lista004M4", skladka(osoba.kwota("Lista004M9"), placa));
    przepisz(w, osoba, "Lista005M4");
    przepisz(w, osoba, "Lista009M4");
  }
  for (const char* p : {"Lista007M4", "Lista008M4", "Lista010M4", "Lista011M4", "Rozne005M4",
                        "Rozne006M4", "Rozne010M4"})
    przepisz(w, osoba, p);
  if (!karta)
    for (const char* p : {"Rozne009M4", "Rozne011M4", "Rozne012M4"}) przepisz(w, osoba, p);
  for (const char* p : {"Rozne013M4", "Rozne014M4", "Potro001M4", "Potro002M4", "Potro003M4",
                        "Potro004M4", "Potro005M4"})
    przepisz(w, osoba, p);
  for (const char* p : {"KomorkaOrg", "KodKasyNfz", "Kod_Stanow"})
    w.ustawTekstPrzyciety(p, osoba.tekst(p));

  const core::Date przyjecie = osoba.data("Przyjecie");
  if (!przyjecie.isEmpty() && przyjecie >= w.data("Od_KiedyLP") &&
      przyjecie <= w.data("Do_KiedyLP"))
    w.ustawDate("Od_KiedyLP", przyjecie);
  const core::Date zwolnienie = osoba.data("Zwolnienie");
  if (!zwolnienie.isEmpty()) {
    if (zwolnienie >= w.data("Od_KiedyLP") && zwolnienie <= w.data("Do_KiedyLP"))
      w.ustawDate("Do_KiedyLP", zwolnienie);
    if (zwolnienie < w.data("Od_KiedyLP")) {
      w.ustawDate("Od_KiedyLP", {});
      w.ustawDate("Do_KiedyLP", {});
    }
  }
}

void pobierzInformacjeZKatotekiUrlopow(Rekord& w, const Rekord& osoba, const Rekord& dawca,
                                       const std::vector<Rekord>& wpisy, const std::string& K,
                                       Currency H) {
  for (const char* p : {"Lista006M4", "Lista006M8", "Lista006MG", "Lista006M9"})
    w.ustawKwote(p, zeroDaneWiersza);
  auto stawka = [&](const std::string& skladnik) {
    return stawkaNa(osoba.kwota(skladnik + "M4"), H);
  };
  auto zmniejsz = [&w](const std::string& pole, Currency o) {
    w.ustawKwote(pole, w.kwota(pole) - o);
  };
  const std::string etat = osoba.tekst("GodzinEtat");
  const bool u1 = dawca.tekst("Lista001U1") == "N", u2N = dawca.tekst("Lista001U2") == "N";
  for (const Rekord& u : wpisy) {
    if (u.tekst("COWPISANO") != "-" || u.tekst("LPROK") != rokKlucza(K) ||
        u.tekst("LPMIESIAC") != miesiacKlucza(K) || !tenSamPracownik(u, w))
      continue;
    const Currency h = u.kwota("Lista006MG");
    const bool platny = u.tekst("CZYPLATNY") == "T";
    w.ustawKwote("Lista006M4", w.kwota("Lista006M4") + u.kwota("Lista006M4"));
    if (platny) {
      w.ustawKwote("Lista006M8", w.kwota("Lista006M8") + u.kwota("Lista006M8"));
      w.ustawKwote("Lista006MG", w.kwota("Lista006MG") + h);
    } else {
      w.ustawKwote("Lista006M9", w.kwota("Lista006M9") + u.kwota("Lista006M8"));
    }
    const Currency zaPodstawowa = iloczyn(stawka("Lista001"), h);
    if (etat == "E" && (dawca.tekst("Lista001U2") == "T" || u.tekst("CZYPLATNY") == "N"))
      zmniejsz("Lista001M4", zaPodstawowa);
    if (etat == "E" && u1 && u2N && dawca.tekst("JakUrlop") == "W" && platny) {
      zmniejsz("Lista001M4", zaPodstawowa);
      w.ustawKwote("Lista006M4", w.kwota("Lista006M4") + zaPodstawowa);
    }
    if (etat == "G" && u1 && u2N && platny)
      w.ustawKwote("Lista006M4", w.kwota("Lista006M4") + zaPodstawowa);
    for (const char* s : {"Lista004", "Lista005", "Lista007", "Lista008", "Lista009", "Lista010",
                          "Lista011", "Rozne010"})
      if (dawca.tekst(std::string(s) + "U2") == "T")
        zmniejsz(std::string(s) + "M4", iloczyn(stawka(s), h));
  }
}

std::vector<size_t> pobierzInformacjeZKatotekiZasilkow(Rekord& w, const Rekord& osoba,
                                                       const Rekord& dawca,
                                                       const std::vector<Rekord>& wpisy,
                                                       const std::string& K) {
  std::vector<size_t> wziete;
  for (const char* p :
       {"Rozne001M4", "Rozne003M4", "Rozne004M4", "DniZasilek", "DniZasRobo", "GodZasRobo"})
    w.ustawKwote(p, zeroDaneWiersza);
  const bool wyplaca = dawca.tekst("CZYWYPLACA") == "T";
  const bool godzinami = dawca.tekst("Parametr_7") == "R";
  auto dodaj = [&w](const char* pole, Currency kwota) {
    w.ustawKwote(pole, w.kwota(pole) + kwota);
  };
  // The days of the list's month the entries taken cover, and the components they reduced.
  const core::Period miesiac = core::Period::fromTexts(rokKlucza(K), miesiacKlucza(K));
  std::vector<bool> nieobecny(miesiac.isMonth() ? miesiac.lastDay().day() : 0, false);
  std::vector<std::string> zmniejszone;
  for (size_t i = 0; i < wpisy.size(); ++i) {
    const Rekord& z = wpisy[i];
    if (z.tekst("LPROK") != rokKlucza(K) || z.tekst("LPMIESIAC") != miesiacKlucza(K) ||
        !tenSamPracownik(z, w))
      continue;
    const std::string kod = z.tekst("KODZASILKU");
    if (kod == "0") dodaj("Rozne001M4", z.kwota("KL4WYPLATY"));
    if (wyplaca && (kod == "1" || kod == "3")) dodaj("Rozne003M4", z.kwota("KL4WYPLATY"));
    if (wyplaca && kod == "2") dodaj("Rozne004M4", z.kwota("KL4WYPLATY"));
    for (const char* p : {"DniZasilek", "DniZasRobo", "GodZasRobo"}) dodaj(p, z.kwota(p));
    const Currency dzielnik = godzinami ? w.kwota("GodRobocze") : Currency::fromUnits(30);
    const Currency n = godzinami ? liczbaJakoKwota(z.calkowite("GodZasRobo"))
                                 : liczbaJakoKwota(z.calkowite("DniZasilek"));
    const core::Date od = z.data("DATAODDNIA"), doDnia = z.data("DATADODNIA");
    if (!nieobecny.empty() && !od.isEmpty() && !doDnia.isEmpty())
      for (core::Date d = std::max(od, miesiac.firstDay());
           !(d > doDnia) && !(d > miesiac.lastDay()); d = d.addDays(1))
        nieobecny[static_cast<size_t>(d.day() - 1)] = true;
    auto zmniejsz = [&](const std::string& skladnik) {
      const std::string pole = skladnik + "M4";
      zmniejszone.push_back(pole);
      Currency nowa = w.kwota(pole) - iloczyn(stawkaNa(osoba.kwota(pole), dzielnik), n);
      if (nowa < zeroDaneWiersza) nowa = zeroDaneWiersza;
      w.ustawKwote(pole, nowa);
    };
    if (osoba.tekst("GodzinEtat") == "E") zmniejsz("Lista001");
    if (w.kwota("Lista001M4") < zeroDaneWiersza) w.ustawKwote("Lista001M4", zeroDaneWiersza);
    for (const char* s :
         {"Lista004", "Lista005", "Lista007", "Lista008", "Lista009", "Lista010", "Lista011"})
      if (dawca.tekst(std::string(s) + "Z2") == "T") zmniejsz(s);
    wziete.push_back(i);
  }
  // A month wholly away leaves nothing of the components reduced for it: the pay is due for the
  // work done (art. 80 of the labour code), while the thirtieths taken off a month of 28, 29 or
  // 30 days would leave some of it.
  if (!nieobecny.empty() &&
      std::all_of(nieobecny.begin(), nieobecny.end(), [](bool b) { return b; }))
    for (const std::string& pole : zmniejszone) w.ustawKwote(pole, zeroDaneWiersza);
  return wziete;
}

void pobierzInformacjePIT40(Rekord& w, const std::vector<Rekord>& deklaracje,
                            const std::string& K) {
  const std::string rok = std::to_string(rokListy(K) - 1);
  for (const Rekord& d : deklaracje) {
    if (d.tekst("LPROK") != rok || d.tekst("SymbolDruk") != "PIT-40" || !tenSamPracownik(d, w))
      continue;
    w.ustawKwote("Rocny001M4", d.kwota("CKWOTA_010"));
    w.ustawKwote("Rocny002M4", d.kwota("CKWOTA_011"));
  }
}
