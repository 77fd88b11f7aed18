/*
 * Draws pages 1 and 2 of the PIT-4R(6) form into QuickRep1 while the object is being constructed,
 * so the report is complete as soon as the constructor returns. Page 1 is a Title band and page 2
 * a Summary band, each as high as a page, which puts both in one print job. A running y carries
 * the position down the page, and wierszPit4R returns the y for the block that follows it. Row 1
 * is drawn by hand because it has two values for each month.
 */
#include "income_tax/d4R_dP12.h"

#include "income_tax/deklaracja_pit4.h"
#include "income_tax/formularz_pit4.h"

using namespace formularz_pit;
using namespace formularz_pit4;

namespace {

using F = FormularzUrzedowy;

}  // namespace

TDeklaracja_PIT4R_WydrukPoltaxStr12::TDeklaracja_PIT4R_WydrukPoltaxStr12(
    const WierszDeklaracji& d) {
  rep::Report& r = QuickRep1;
  przygotujRaport(r, "PIT-4R", strony_);

  F s1(r.addBand(rep::BandType::Title, kWysokoscStrony));
  ramkaStrony4(s1, "PIT-4R(6)", 1);
  double y = naglowek(
      s1, d, "PIT-4R", "DEKLARACJA ROCZNA O POBRANYCH ZALICZKACH NA PODATEK DOCHODOWY",
      "Podstawa prawna: Art. 38 ust. 1a i art. 42 ust. 1a ustawy z dnia 26 lipca 1991 r. o "
      "podatku dochodowym od osób fizycznych. Składający: płatnik. Termin składania: do końca "
      "stycznia roku następującego po roku podatkowym. Miejsce składania: urząd skarbowy według "
      "siedziby albo miejsca zamieszkania płatnika.");
  sekcja(s1, y, "C. WYKAZ NALEŻNYCH ZALICZEK NA PODATEK ZA POSZCZEGÓLNE MIESIĄCE");
  y += 20;
  rep::Label& o = s1.tekst({}, 2, y,
                           "1. Zaliczki na podatek obliczone przez płatników, o których mowa w "
                           "art. 31 i art. 42e ust. 1 ustawy",
                           F::arial(8, true), kSzerokosc - 4);
  o.wordWrap = true;
  o.height = 22;
  y += 22;
  const double w = kSzerokosc / 6;
  // Draws four strips of six boxes: counts then advances for January to June, then the same for
  // July to December. For polowa 1 and i 2 the month m is 1 * 6 + 2 + 1 = 9, placed in the third
  // column.
  for (int polowa = 0; polowa < 2; ++polowa) {
    for (int wiersz0 : {0, 1}) {
      for (int i = 0; i < 6; ++i) {
        const int m = polowa * 6 + i + 1;
        const std::string opis = std::string(miesiacRzymski(m)) +
                                 (wiersz0 == 0 ? "  Liczba podatników" : "  Należne zaliczki");
        // Row 0 is the number of taxpayers and row 1 the advance due; the same index picks the box
        // number, the column and the number pattern. The position is dereferenced directly, so
        // pozycjaPit4R must have one for both rows in all twelve months.
        s1.poleWartosci(*pozycjaPit4R(wiersz0, m), opis, w * i, y, w, 32,
                        komorkaMiesiaca(d, nazwaPolaDeklaracji(wiersz0, m),
                                        wiersz0 == 0 ? kWzorLiczby : kWzorMiesiaca),
                        true);
      }
      y += 32;
    }
  }
  y += 4;
  wierszPit4R(
      s1, y, d, 2,
      "2. Zaliczki na podatek obliczone przez płatników, o których mowa w art. 33-35 ustawy");

  F s2(r.addBand(rep::BandType::Summary, kWysokoscStrony));
  ramkaStrony4(s2, "PIT-4R(6)", 2);
  // Positions are relative to the band, so y starts again at the top for the second page.
  y = 20;
  y = wierszPit4R(s2, y, d, 3, "3. Suma należnych zaliczek (z wierszy 1 i 2)");
  y = wierszPit4R(
      s2, y, d, 4,
      "4. Zaliczki, których pobór został ograniczony na podstawie art. 32 ust. 2 ustawy");
  y = wierszPit4R(s2, y, d, 5,
                  "5. Zaliczki, które przypadały do pobrania w związku z ograniczeniem poboru "
                  "zaliczek w poprzednich miesiącach");
  y = wierszPit4R(s2, y, d, 6,
                  "6. Dodatkowo pobrany podatek wynikający z rozliczenia za rok ubiegły "
                  "(styczeń - kwiecień)");
  y = wierszPit4R(
      s2, y, d, 7,
      "7. Nadpłaty wynikające z rozliczenia za rok ubiegły oraz zwrot nadpłat, zaliczone "
      "na poczet należnej zaliczki");
  wierszPit4R(s2, y, d, 8,
              "8. Pobrany podatek przekazany na PFRON oraz zakładowy fundusz rehabilitacji osób "
              "niepełnosprawnych");
}
