#include "income_tax/d40_dPit.h"

#include "income_tax/formularz_pit.h"
#include "platform/core/text.h"

using namespace formularz_pit;

namespace {

using F = FormularzUrzedowy;

Komorka kD40DPit(const WierszDeklaracji& d, int numer, const char* pole,
                 const char* wzor = kWzorKwoty) {
  return komorka(d, numer, pole, wzor);
}

// A field the computation fills, printed in its plain number form (0 as "0").
std::string liczba(const WierszDeklaracji& d, const char* pole) {
  return kwotaWgWzoru("0.####", d.kwota(pole));
}

// "Other deductions": the title typed in the form beside its amount, the title's box numbered
// `numer`, the amount's the next; returns the y below them.
double odliczenieZTytulem(F& f, double y, int numer, const char* opis, const std::string& tytul,
                          const std::string& wartosc) {
  f.poleWartosci(numer, opis, 0, y, kSzerokosc - 150, 34, tytul);
  f.poleWartosci(numer + 1, "", kSzerokosc - 150, y, 150, 34, wartosc, true);
  return y + 34;
}

}  // namespace

TDeklaracja_PIT40_WydrukPoltaxStr123::TDeklaracja_PIT40_WydrukPoltaxStr123(
    const WierszDeklaracji& d) {
  rep::Report& r = QuickRep1;
  przygotujRaport(r, "PIT-40", strona2_);

  F s1(r.addBand(rep::BandType::Title, kWysokoscStrony));
  strona1(s1, d, true);

  F s2(r.addBand(rep::BandType::Detail, kWysokoscStrony));
  ramkaStrony(s2, "PIT-40(22)", 2);
  sekcja(s2, 20, "F. DOCHODY PODATNIKA, Z WYJĄTKIEM OPODATKOWANYCH RYCZAŁTOWO");
  const Komorka brak;
  const char* z = kWzorZaliczki;
  double y = tabelaZrodel(
      s2, 36,
      {"Przychód", "Koszty uzyskania przychodów", "Dochód",
       "Zaliczka pobrana przez "
       "płatnika"},
      {
          {"1. Należności ze stosunku: pracy, służbowego, spółdzielczego i z pracy nakładczej, "
           "zasiłki pieniężne z ubezpieczenia społecznego",
           {kD40DPit(d, 29, "C01_Przych"), kD40DPit(d, 30, "C01_Koszty"),
            kD40DPit(d, 31, "C01_Dochod"), kD40DPit(d, 32, "C01_Zalicz", kWzorZaliczki1)}},
          {"   w tym przychody, do których zastosowano koszty art. 22 ust. 9 pkt 3 ustawy",
           {kD40DPit(d, 33, "C02_Przych"), kD40DPit(d, 34, "C02_Koszty"), brak, brak}},
          {"2. Dniówki obrachunkowe i udziały w dochodzie rolniczej spółdzielni produkcyjnej",
           {kD40DPit(d, 35, "C03_Przych"), brak, kD40DPit(d, 36, "C03_Dochod"),
            kD40DPit(d, 37, "C03_Zalicz", z)}},
          {"3. Emerytury - renty zagraniczne",
           {kD40DPit(d, 38, "C04_Przych"), brak, kD40DPit(d, 39, "C04_Dochod"),
            kD40DPit(d, 40, "C04_Zalicz", z)}},
          {"4. Należności za pracę przypadające tymczasowo aresztowanym lub skazanym",
           {kD40DPit(d, 41, "C06_Przych"), brak, kD40DPit(d, 42, "C06_Dochod"),
            kD40DPit(d, 43, "C06_Zalicz", z)}},
          {"5. Działalność wykonywana osobiście (art. 13 ustawy), w tym umowy zlecenia i o dzieło",
           {kD40DPit(d, 44, "C07_Przych"), kD40DPit(d, 45, "C07_Koszty"),
            kD40DPit(d, 46, "C07_Dochod"), kD40DPit(d, 47, "C07_Zalicz", z)}},
          {"6. Prawa autorskie i inne prawa, o których mowa w art. 18 ustawy",
           {{48, ""}, brak, kD40DPit(d, 49, "C08_Dochod"), kD40DPit(d, 50, "C08_Zalicz", z)}},
          {"   w tym przychody, do których zastosowano koszty 50 % (art. 22 ust. 9 pkt 1-3)",
           {kD40DPit(d, 51, "C08_Przych"), kD40DPit(d, 52, "C08_Koszty"), brak, brak}},
          {"7. Inne źródła, niewymienione w wierszach od 1 do 6",
           {kD40DPit(d, 53, "C09_Przych"), kD40DPit(d, 54, "C09_Koszty"),
            kD40DPit(d, 55, "C09_Dochod"), kD40DPit(d, 56, "C09_Zalicz", z)}},
          {"8. Razem (suma kwot z wierszy od 1 do 7)",
           {kD40DPit(d, 57, "C10_Przych"), kD40DPit(d, 58, "C10_Koszty"),
            kD40DPit(d, 59, "C10_Dochod"), kD40DPit(d, 60, "C10_Zalicz", z)}},
      });
  sekcja(s2, y + 6, "G. ODLICZENIA OD DOCHODU I OBLICZENIE PODATKU");
  y += 22;
  y = kwotaPojedyncza(s2, y, 61, "Składki na ubezpieczenia społeczne", kwota(d, "CKwota_001"));
  y = kwotaPojedyncza(s2, y, 62, "w tym zagraniczne, o których mowa w art. 26 ust. 1 pkt 2a ustawy",
                      kwota(d, "CKwota_013"));
  y = kwotaPojedyncza(s2, y, 63, "Zwrot nienależnie pobranych świadczeń (art. 26 ust. 1 pkt 5)",
                      kwota(d, "CKwota_002"));
  y = odliczenieZTytulem(s2, y, 64, "Inne odliczenia od dochodu - tytuł", d.tekst("Od_Dochodu"),
                         kwota(d, "CKwota_016"));
  y = kwotaPojedyncza(s2, y, 66, "Podstawa obliczenia podatku (po zaokrągleniu do pełnych złotych)",
                      kwota(d, "CKwota_003", kWzorPodstawy));
  y = kwotaPojedyncza(s2, y, 67, "Obliczony podatek zgodnie z art. 27 ustawy",
                      kwota(d, "CKwota_004"));
  y = kwotaPojedyncza(s2, y, 68, "Doliczenia do podatku", kwota(d, "CKwota_005"));
  kwotaPojedyncza(s2, y, 69, "Podatek (poz. 67 + poz. 68)", kwota(d, "CKwota_006"));

  F s3(r.addBand(rep::BandType::Summary, kWysokoscStrony));
  ramkaStrony(s3, "PIT-40(22)", 3);
  sekcja(s3, 20, "H. ODLICZENIA OD PODATKU I OBLICZENIE ZOBOWIĄZANIA");
  y = 36;
  y = kwotaPojedyncza(s3, y, 70, "Składka na ubezpieczenie zdrowotne", kwota(d, "CKwota_007"));
  y = kwotaPojedyncza(s3, y, 71, "w tym zagraniczne, o których mowa w art. 27b ust. 1 pkt 2 ustawy",
                      kwota(d, "CKwota_014"));
  y = kwotaPojedyncza(s3, y, 72, "Kwota składki na ubezpieczenie zdrowotne możliwa do odliczenia",
                      kwota(d, "CKwota_008"));
  y = odliczenieZTytulem(s3, y, 73, "Inne odliczenia od podatku - tytuł", d.tekst("Od_Podatku"),
                         kwota(d, "CKwota_017"));
  y = kwotaPojedyncza(s3, y, 75, "PODATEK NALEŻNY (po zaokrągleniu do pełnych złotych)",
                      kwota(d, "CKwota_009", kWzorZaliczki1));
  y = kwotaPojedyncza(s3, y, 76,
                      "Różnica pomiędzy podatkiem należnym a sumą zaliczek pobranych przez "
                      "płatnika - DO ZAPŁATY",
                      liczba(d, "CKwota_010"));
  y = kwotaPojedyncza(s3, y, 77,
                      "Różnica pomiędzy sumą zaliczek pobranych przez płatnika a podatkiem "
                      "należnym - NADPŁATA",
                      liczba(d, "CKwota_011"));
  sekcja(s3, y + 6, "I. PODPIS PŁATNIKA LUB OSOBY REPREZENTUJĄCEJ PŁATNIKA");
  y += 22;
  s3.poleWartosci(78, "Imię", 0, y, 363, 40, d.tekst("D_Imie"));
  s3.poleWartosci(79, "Nazwisko", 363, y, 363, 40, d.tekst("D_Nazwisko"));
  s3.pole(0, y + 40, kSzerokosc, 50,
          "80. Data wypełnienia, podpis płatnika lub osoby "
          "reprezentującej płatnika");
  sekcja(s3, y + 100, "Objaśnienia");
  objasnienia(
      s3, y + 124,
      {"* Dotyczy płatnika niebędącego osobą fizyczną.  ** Dotyczy płatnika będącego osobą "
       "fizyczną.",
       "Roczne obliczenie podatku płatnik sporządza na wniosek podatnika złożony do dnia 10 "
       "stycznia roku następującego po roku podatkowym.",
       "Kwoty wykazuje się w złotych i groszach, podstawę obliczenia podatku i podatek należny "
       "po zaokrągleniu do pełnych złotych.",
       "Pouczenie: Za uchybienie obowiązkom płatnika grozi odpowiedzialność przewidziana w "
       "Kodeksie karnym skarbowym."});
}
