/*
 * Lays out pages 1 and 2 of the PIT-8AR form as two full-height bands, Title and Summary, of one
 * report. Rows 1 to 3 of section C follow the header on the first page and rows 4 to 9 fill the
 * second.
 */
#include "income_tax/d8AR_dP1.h"

#include "income_tax/deklaracja_pit4.h"
#include "income_tax/formularz_pit4.h"
#include "income_tax/wiersze_pit8ar.h"

using namespace formularz_pit;
using namespace formularz_pit4;

TDeklaracja_PIT8AR_WydrukPoltaxStr12::TDeklaracja_PIT8AR_WydrukPoltaxStr12(
    const WierszDeklaracji& d) {
  rep::Report& r = QuickRep1;
  przygotujRaport(r, "PIT-8AR", strony_);

  FormularzUrzedowy s1(r.addBand(rep::BandType::Title, kWysokoscStrony));
  ramkaStrony4(s1, "PIT- 8AR (6)", 1);
  double y = naglowek(
      s1, d, "PIT-8AR", "DEKLARACJA ROCZNA O ZRYCZAŁTOWANYM PODATKU DOCHODOWYM",
      "Podstawa prawna: Art. 42 ust. 1a ustawy z dnia 26 lipca 1991 r. o podatku dochodowym od "
      "osób fizycznych. Składający: płatnik. Termin składania: do końca stycznia roku "
      "następującego po roku podatkowym. Miejsce składania: urząd skarbowy według siedziby "
      "albo miejsca zamieszkania płatnika.");
  sekcja(s1, y, "C. ZESTAWIENIE KWOT ZRYCZAŁTOWANEGO PODATKU");
  y += 20;
  // wierszPit8AR returns the position below the row it drew, so the result must be fed into the
  // next call.
  for (int w = 1; w <= 3; ++w) y = wierszPit8AR(s1, y, d, w);

  FormularzUrzedowy s2(r.addBand(rep::BandType::Summary, kWysokoscStrony));
  ramkaStrony4(s2, "PIT- 8AR (6)", 2);
  // Page 2 carries no header, so the position starts afresh.
  y = 20;
  for (int w = 4; w <= 9; ++w) y = wierszPit8AR(s2, y, d, w);
}
