#include "income_tax/d11_dPit.h"

#include "income_tax/deklaracja_pit11.h"
#include "income_tax/formularz_pit.h"
#include "platform/core/text.h"

using namespace formularz_pit;

namespace {

using F = FormularzUrzedowy;

Komorka k(const WierszDeklaracji& d, int numer, const char* pole, const char* wzor = kWzorKwoty) {
  return komorka(d, numer, pole, wzor);
}

}  // namespace

TDeklaracja_PIT11_WydrukPoltaxStr123::TDeklaracja_PIT11_WydrukPoltaxStr123(
    const WierszDeklaracji& d) {
  rep::Report& r = QuickRep1;
  przygotujRaport(r, "PIT-11", strona2_);

  F s1(r.addBand(rep::BandType::Title, kWysokoscStrony));
  strona1(s1, d, false);

  F s2(r.addBand(rep::BandType::Detail, kWysokoscStrony));
  ramkaStrony(s2, "PIT-11(23)", 2);
  sekcja(s2, 20,
         "E. DANE DOTYCZĄCE PRZYCHODÓW, KOSZTÓW, DOCHODÓW ORAZ POBRANYCH ZALICZEK NA PODATEK");
  const Komorka brak;
  const char* z = kWzorZaliczki;
  double y = tabelaZrodel(
      s2, 36,
      {"Przychód", "Koszty uzyskania przychodów", "Dochód", "Dochód zwolniony od podatku",
       "Zaliczka pobrana przez płatnika"},
      {
          {"1. Należności ze stosunku: pracy, służbowego, spółdzielczego i z pracy nakładczej, "
           "zasiłki pieniężne z ubezpieczenia społecznego",
           {komorka(29, kwotaFormularzaPit11(d, "C01_Przych")),
            komorka(30, kwotaFormularzaPit11(d, "C01_Koszty")), k(d, 31, "C01_Dochod"),
            k(d, 32, "C01_Zwolni"), k(d, 33, "C01_Zalicz", kWzorZaliczki1)}},
          {"   w tym przychody, do których zastosowano koszty art. 22 ust. 9 pkt 3 ustawy",
           {k(d, 34, "C02_Przych"), k(d, 35, "C02_Koszty"), brak, brak, brak}},
          {"2. Należności z tytułu członkostwa w rolniczej spółdzielni produkcyjnej",
           {k(d, 36, "C03_Przych"), brak, k(d, 37, "C03_Dochod"), brak, k(d, 38, "C03_Zalicz", z)}},
          {"3. Emerytury - renty zagraniczne",
           {k(d, 39, "C04_Przych"), brak, k(d, 40, "C04_Dochod"), k(d, 41, "C04_Zwolni"),
            k(d, 42, "C04_Zalicz", z)}},
          {"4. Należności za pracę przypadające tymczasowo aresztowanym lub skazanym",
           {k(d, 43, "C05_Przych"), brak, k(d, 44, "C05_Dochod"), brak, k(d, 45, "C05_Zalicz", z)}},
          {"5. Świadczenia z Funduszu Pracy i Funduszu Gwarantowanych Świadczeń Pracowniczych",
           {k(d, 46, "C06_Przych"), brak, k(d, 47, "C06_Dochod"), brak, k(d, 48, "C06_Zalicz", z)}},
          {"6. Działalność wykonywana osobiście (art. 13 pkt 2, 4, 6 i 7-9 ustawy), w tym umowy "
           "zlecenia i o dzieło",
           {k(d, 49, "C07_Przych"), k(d, 50, "C07_Koszty"), k(d, 51, "C07_Dochod"), brak,
            k(d, 52, "C07_Zalicz", z)}},
          {"7. Obowiązki społeczne lub obywatelskie (art. 13 pkt 5 i 6 ustawy), kwoty z PIT-R",
           {k(d, 53, "C08_Przych"), k(d, 54, "C08_Koszty"), k(d, 55, "C08_Dochod"), brak,
            k(d, 56, "C08_Zalicz", z)}},
          {"8. Prawa autorskie i inne prawa, o których mowa w art. 18 ustawy",
           {komorka(57, kwotaFormularzaPit11(d, "C11_Przych")), brak, k(d, 58, "C11_Dochod"), brak,
            k(d, 59, "C11_Zalicz", z)}},
          {"   w tym przychody, do których zastosowano koszty art. 22 ust. 9 pkt 1-3 ustawy",
           {k(d, 60, "CKwota_007"), k(d, 61, "C11_Koszty"), brak, brak, brak}},
          {"9. Należności wynikające z umowy aktywizacyjnej",
           {k(d, 62, "C13_Przych"), k(d, 63, "C13_Koszty"), k(d, 64, "C13_Dochod"), brak,
            k(d, 65, "C13_Zalicz", z)}},
          {"10. Inne źródła",
           {k(d, 66, "C12_Przych"), brak, k(d, 67, "C12_Dochod"), k(d, 68, "C12_Zwolni"),
            k(d, 69, "C12_Zalicz", z)}},
      });
  sekcja(s2, y + 6, "F. INFORMACJE UZUPEŁNIAJĄCE");
  y += 22;
  y = kwotaPojedyncza(s2, y, 70,
                      "Składki na ubezpieczenia społeczne podlegające odliczeniu od dochodu",
                      kwota(d, "CKwota_001"));
  y = kwotaPojedyncza(s2, y, 71, "w tym zagraniczne, o których mowa w art. 26 ust. 1 pkt 2a ustawy",
                      kwota(d, "CKwota_005"));
  y = kwotaPojedyncza(s2, y, 72,
                      "Składki na ubezpieczenie zdrowotne podlegające odliczeniu od "
                      "podatku",
                      kwota(d, "CKwota_002"));
  y = kwotaPojedyncza(s2, y, 73, "w tym zagraniczne, o których mowa w art. 27b ust. 1 pkt 2 ustawy",
                      kwota(d, "CKwota_006"));
  y = kwotaPojedyncza(s2, y, 74,
                      "Przychody z zagranicy, o których mowa w art. 21 ust. 1 pkt 74 ustawy",
                      kwota(d, "CKwota_003"));
  y = kwotaPojedyncza(
      s2, y, 75, "Przychody ze środków bezzwrotnej pomocy zagranicznej (art. 21 ust. 1 pkt 46)",
      kwota(d, "CKwota_004"));
  sekcja(s2, y + 6, "G. INFORMACJA O DOŁĄCZENIU INFORMACJI PIT-R");
  y += 22;
  s2.pole(0, y, kSzerokosc, 30, "76. Do niniejszej informacji dołączono informację PIT-R");
  s2.znak("P_76_1", 300, y + 10, d.tekst("Infor_PITR"), "1.  tak");
  s2.znak("P_76_2", 450, y + 10, d.tekst("Infor_PIT8"), "2.  nie");
  y += 34;
  sekcja(s2, y, "H. PODPIS PŁATNIKA LUB OSOBY REPREZENTUJĄCEJ PŁATNIKA");
  y += 16;
  s2.poleWartosci(77, "Imię", 0, y, 363, 40, d.tekst("D_Imie"));
  s2.poleWartosci(78, "Nazwisko", 363, y, 363, 40, d.tekst("D_Nazwisko"));
  s2.pole(0, y + 40, kSzerokosc, 50,
          "79. Data wypełnienia, podpis płatnika lub osoby "
          "reprezentującej płatnika");

  F s3(r.addBand(rep::BandType::Summary, kWysokoscStrony));
  ramkaStrony(s3, "PIT-11(23)", 3);
  sekcja(s3, 20, "Objaśnienia");
  objasnienia(
      s3, 44,
      {"* Dotyczy płatnika niebędącego osobą fizyczną.  ** Dotyczy płatnika będącego osobą "
       "fizyczną.",
       "Informację sporządza się w trzech egzemplarzach: jeden dla podatnika, jeden dla urzędu "
       "skarbowego, według miejsca zamieszkania podatnika, jeden dla płatnika.",
       "Informację przesyła się podatnikowi w terminie do końca lutego roku następującego po "
       "roku podatkowym, a urzędowi skarbowemu w terminie do końca stycznia.",
       "Kwoty wykazuje się w złotych i groszach. Zaliczki wykazuje się po zaokrągleniu do "
       "pełnych złotych.",
       "W części E, w wierszu 1 wykazuje się przychody ze stosunku pracy i stosunków "
       "pokrewnych, w tym zasiłki pieniężne z ubezpieczenia społecznego wypłacone przez zakład "
       "pracy; w wierszu 6 przychody z działalności wykonywanej osobiście, w tym z umów "
       "zlecenia i o dzieło.",
       "W części F wykazuje się składki na ubezpieczenia społeczne pobrane przez płatnika, "
       "podlegające odliczeniu od dochodu, oraz składki na ubezpieczenie zdrowotne podlegające "
       "odliczeniu od podatku.",
       "Pouczenie: Za uchybienie obowiązkom płatnika grozi odpowiedzialność przewidziana w "
       "Kodeksie karnym skarbowym."});
}
