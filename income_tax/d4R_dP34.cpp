/*
 * Draws pages 3 and 4 of the PIT-4R(6) form into QuickRep1, using the same pair of page-high Title
 * and Summary bands as the first two pages. Page 3 stacks the monthly rows 9 to 13, each starting
 * at the y returned by the one before. Page 4 has no flowing content: the explanation, the signer,
 * the office notes and the footnotes sit at fixed heights, so making one block taller means moving
 * those below it.
 */
#include "income_tax/d4R_dP34.h"

#include "income_tax/deklaracja_pit4.h"
#include "income_tax/formularz_pit4.h"

using namespace formularz_pit;
using namespace formularz_pit4;

namespace {

using F = FormularzUrzedowy;

}  // namespace

TDeklaracja_PIT4R_WydrukPoltaxStr34::TDeklaracja_PIT4R_WydrukPoltaxStr34(
    const WierszDeklaracji& d) {
  rep::Report& r = QuickRep1;
  przygotujRaport(r, "PIT-4R", strony_);

  F s3(r.addBand(rep::BandType::Title, kWysokoscStrony));
  ramkaStrony4(s3, "PIT-4R(6)", 3);
  double y = 20;
  y = wierszPit4R(s3, y, d, 9,
                  "9. Zaliczki na podatek pobrane od świadczeń z tytułu działalności określonej w "
                  "art. 13 pkt 2 i 4-9 oraz art. 18 ustawy");
  y = wierszPit4R(s3, y, d, 10, "10. Zaliczki na podatek pobrane od innych należności");
  y = wierszPit4R(
      s3, y, d, 11,
      "11. Pobrany podatek do przekazania do urzędu skarbowego za poszczególne miesiące");
  y = wierszPit4R(s3, y, d, 12,
                  "12. Wynagrodzenie z tytułu terminowego wpłacania podatku (art. 28 Ordynacji "
                  "podatkowej)");
  wierszPit4R(s3, y, d, 13, "13. Kwoty do wpłaty");

  F s4(r.addBand(rep::BandType::Summary, kWysokoscStrony));
  ramkaStrony4(s4, "PIT-4R(6)", 4);
  sekcja(s4, 20, "D. WYJAŚNIENIE DOTYCZĄCE WPŁATY");
  s4.pole(0, 36, kSzerokosc, 80, "");
  // The three lines land at 42, 64 and 86, inside the frame drawn just above, which runs from 36
  // to 116. Another line or a larger step would run out of that frame.
  y = 42;
  for (const char* p : {"WYJASNIE_1", "WYJASNIE_2", "WYJASNIE_3"}) {
    s4.tekst(p, 4, y, d.tekst(p), F::times(13, false, true), kSzerokosc - 8);
    y += 22;
  }
  sekcja(s4, 124,
         "E. OŚWIADCZENIE PŁATNIKA LUB OSOBY WYZNACZONEJ DO OBLICZENIA I POBRANIA PODATKU");
  s4.poleWartosci(169, "Imię", 0, 140, 363, 40, d.tekst("D_Imie"));
  s4.poleWartosci(170, "Nazwisko", 363, 140, 363, 40, d.tekst("D_Nazwisko"));
  s4.pole(0, 180, kSzerokosc, 50, "171. Data wypełnienia, podpis płatnika");
  sekcja(s4, 240, "F. ADNOTACJE URZĘDU SKARBOWEGO");
  s4.pole(0, 256, kSzerokosc, 60, "172. Uwagi urzędu skarbowego", true);
  // Positions 157 to 168 named in this text are twelve numbers, one for each month, ending just
  // before box 169 above. The wording has to follow if the boxes are renumbered.
  objasnienia(
      s4, 330,
      {"* Dotyczy płatnika niebędącego osobą fizyczną.  ** Dotyczy płatnika będącego osobą "
       "fizyczną.",
       "Pouczenie: W przypadku niewpłacenia w obowiązującym terminie kwot z poz. od 157 do 168 "
       "lub wpłacenia ich w niepełnej wysokości niniejsza deklaracja stanowi podstawę do "
       "wystawienia tytułu wykonawczego.",
       "Za uchybienie obowiązkom płatnika grozi odpowiedzialność przewidziana w Kodeksie karnym "
       "skarbowym.",
       "Objaśnienie: Kwoty podatku i wynagrodzenia przysługującego płatnikom z tytułu "
       "terminowego wpłacenia podatku zaokrągla się do pełnych złotych."});
}
