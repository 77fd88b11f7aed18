/*
 * Lays out pages 3 and 4 of the PIT-8AR form, again as a Title and a Summary band. It continues
 * section C with rows 10 to 17 and closes with the signature, the tax office boxes and the notes.
 */
#include "income_tax/d8AR_dP2.h"

#include "income_tax/deklaracja_pit4.h"
#include "income_tax/formularz_pit4.h"
#include "income_tax/wiersze_pit8ar.h"

using namespace formularz_pit;
using namespace formularz_pit4;

TDeklaracja_PIT8AR_WydrukPoltaxStr34::TDeklaracja_PIT8AR_WydrukPoltaxStr34(
    const WierszDeklaracji& d) {
  rep::Report& r = QuickRep1;
  przygotujRaport(r, "PIT-8AR", strony_);

  FormularzUrzedowy s3(r.addBand(rep::BandType::Title, kWysokoscStrony));
  ramkaStrony4(s3, "PIT- 8AR (6)", 3);
  double y = 20;
  for (int w = 10; w <= 15; ++w) y = wierszPit8AR(s3, y, d, w);

  FormularzUrzedowy s4(r.addBand(rep::BandType::Summary, kWysokoscStrony));
  ramkaStrony4(s4, "PIT- 8AR (6)", 4);
  y = 20;
  for (int w = 16; w <= 17; ++w) y = wierszPit8AR(s4, y, d, w);
  sekcja(s4, y + 4,
         "D. PODPIS PŁATNIKA LUB OSOBY WYZNACZONEJ DO OBLICZENIA I POBRANIA PODATKU / "
         "PEŁNOMOCNIKA PŁATNIKA");
  // From here y stays fixed and the boxes are placed by offsets from it. The name boxes take 0 to
  // 40 and the signature box 40 to 90, so section E can start at 96. Its boxes then run from 112
  // to 162 and from 162 to 202, with the notes at 214. Changing one height means shifting the
  // offsets after it.
  y += 20;
  s4.poleWartosci(213, "Imię", 0, y, 363, 40, d.tekst("D_Imie"));
  s4.poleWartosci(214, "Nazwisko", 363, y, 363, 40, d.tekst("D_Nazwisko"));
  s4.pole(0, y + 40, kSzerokosc, 50, "215. Data wypełnienia, podpis płatnika");
  sekcja(s4, y + 96, "E. ADNOTACJE URZĘDU SKARBOWEGO");
  s4.pole(0, y + 112, kSzerokosc, 50, "216. Uwagi urzędu skarbowego", true);
  s4.pole(0, y + 162, 363, 40, "217. Identyfikator przyjmującego formularz", true);
  s4.pole(363, y + 162, 363, 40, "218. Podpis przyjmującego formularz", true);
  objasnienia(
      s4, y + 214,
      {"* Dotyczy płatnika niebędącego osobą fizyczną.  ** Dotyczy płatnika będącego osobą "
       "fizyczną.",
       "Pouczenie: W przypadku niewpłacenia w obowiązującym terminie kwot z poz. od 201 do 212 "
       "lub wpłacenia ich w niepełnej wysokości niniejsza deklaracja stanowi podstawę do "
       "wystawienia tytułu wykonawczego.",
       "Za uchybienie obowiązkom płatnika grozi odpowiedzialność przewidziana w Kodeksie karnym "
       "skarbowym."});
}
