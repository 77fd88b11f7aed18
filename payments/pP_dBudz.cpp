/*
 * Places the fields of the current tax order at fixed positions on a preprinted form, through a
 * NadrukPrzelewu that draws into QuickRep1.
 */
#include "payments/pP_dBudz.h"

#include "payments/nadruk_przelewu.h"

TWydrukPrzelewu_Podatki2Odcinki::TWydrukPrzelewu_Podatki2Odcinki(db::DataSet& t) {
  NadrukPrzelewu n(QuickRep1);
  auto pole = [&t](const char* nazwa) { return t.fieldByName(nazwa).asString(); };
  odbiorcaIPlatnik(n, t);
  n.kratki("Identyfikator", NadrukPrzelewu::odstepy(226, 19, 14), 542, pole("ZDARZENIE1"));
  n.kratki("TypIdentyfikatora", {512}, 542, pole("NRFAKTURY1"));
  // Only the last two digits of the year have boxes: two characters are taken from position 3, so
  // "2024" prints as "24".
  n.kratki("Rok", {588, 607}, 542, znaki(pole("NRFAKTURY2"), 3, 2));
  n.kratki("TypOkresu", {626}, 542, pole("NRFAKTURY3"));
  n.kratki("NumerOkresu", {645, 664, 683, 702}, 542, pole("NRFAKTURY4"));
  n.kratki("Symbol", NadrukPrzelewu::odstepy(227, 19, 6), 574, pole("NRFAKTURY5"));
  n.tekst("Zobowiazanie", 343, 574, 417, pole("ZDARZENIE2"));
  n.kwota(371, 523, 414, t.fieldByName("ZAPLATA0").asCurrency());
  n.data(610, t.fieldByName("WYSTAWIONO").asDate().toString());
}
