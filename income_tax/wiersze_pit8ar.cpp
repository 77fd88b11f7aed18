/*
 * Draws one row of the PIT-8AR month grid by giving `formularz_pit4::wierszMiesiecy` a caption and
 * two functions, one for the number of a month's box and one for its content. Number and content
 * come from the same mappings that `plikPit8AR` uses, so the printout and the XML file place an
 * amount in the same position.
 */
#include "income_tax/wiersze_pit8ar.h"

#include "income_tax/deklaracja_pit4.h"
#include "income_tax/formularz_pit4.h"

namespace {

// The index is the form row itself: the empty entry 0 only shifts the captions so that `kOpisy[1]`
// belongs to row 1. A new or removed caption must keep this match.
const char* const kOpisy[] = {
    "",
    "1. Wygrane w konkursach, grach i zakładach wzajemnych oraz nagrody związane ze sprzedażą "
    "premiową (art. 30 ust. 1 pkt 2 ustawy)",
    "2. Świadczenia otrzymane przez emerytów lub rencistów będących byłymi pracownikami (art. 30 "
    "ust. 1 pkt 4 ustawy)",
    "3. Świadczenia pieniężne otrzymane przez funkcjonariuszy służb mundurowych oraz żołnierzy "
    "(art. 30 ust. 1 pkt 4a ustawy)",
    "4. Jednorazowe odszkodowania za skrócenie wypowiedzenia wypłacane żołnierzom (art. 30 ust. "
    "1 pkt 13 ustawy)",
    "5. Kwoty wypłat z indywidualnego konta zabezpieczenia emerytalnego (art. 30 ust. 1 pkt 14 "
    "ustawy)",
    "6. Należności osób zagranicznych, wymienione w art. 29 ustawy",
    "7. Odsetki od pożyczek, odsetki i dyskonto od papierów wartościowych (art. 30a ust. 1 pkt 1 "
    "i 2 ustawy)",
    "8. Odsetki lub inne przychody od środków pieniężnych zgromadzonych na rachunku podatnika "
    "(art. 30a ust. 1 pkt 3 ustawy)",
    "9. Dywidendy i inne przychody z tytułu udziału w zyskach osób prawnych (art. 30a ust. 1 pkt "
    "4 ustawy)",
    "10. Dochód z tytułu udziału w funduszach kapitałowych (art. 30a ust. 1 pkt 5 ustawy)",
    "11. Kwoty wypłacane po śmierci członka otwartego funduszu emerytalnego (art. 30a ust. 1 pkt "
    "6 ustawy)",
    "12. Dochody członka pracowniczego funduszu emerytalnego z tytułu przeniesienia akcji (art. "
    "30a ust. 1 pkt 7 ustawy)",
    "13. Przychody z tytułu zbycia prawa poboru akcji (art. 30a ust. 1 pkt 8 ustawy)",
    "14. Inne należności niewymienione w wierszach 1 - 13",
    "15. Suma pobranego zryczałtowanego podatku do przekazania do urzędu skarbowego (z wierszy "
    "1 - 14)",
    "16. Wynagrodzenie z tytułu terminowego wpłacenia podatku (art. 28 Ordynacji podatkowej)",
    "17. Kwota do wpłaty za poszczególne miesiące"};

}  // namespace

// `w` must be from 1 to 17, the rows that have a caption. For row 3 and month 5 the box number is
// `pozycjaPit8AR(3, 5)`, while the content is read from the field of group `grupaPit8AR(3)` and
// month 5. The second function holds `d` by reference, so it may be used only while the caller's
// row exists.
double wierszPit8AR(FormularzUrzedowy& f, double y, const WierszDeklaracji& d, int w) {
  return formularz_pit4::wierszMiesiecy(
      f, y, kOpisy[w], [w](int m) -> std::optional<int> { return pozycjaPit8AR(w, m); },
      [&d, w](int m) {
        return formularz_pit4::komorkaMiesiaca(d, nazwaPolaDeklaracji(grupaPit8AR(w), m));
      });
}
