/*
 * Places the current counterparty order on a preprinted form, with the six descriptions run
 * together as one title.
 */
#include "payments/pP_dKont.h"

#include "payments/nadruk_przelewu.h"

TWydrukPrzelewu_Kontrahenci2Odcinki::TWydrukPrzelewu_Kontrahenci2Odcinki(db::DataSet& t) {
  NadrukPrzelewu n(QuickRep1);
  odbiorcaIPlatnik(n, t);
  std::string tytul;
  for (int i = 1; i <= 6; ++i) tytul += t.fieldByName("ZDARZENIE" + std::to_string(i)).asString();
  // The title fills two lines: characters 1 to 60 here and 61 to 120 below; anything longer is
  // left off.
  n.tekst("Tytul1", 226, 542, 497, znaki(tytul, 1, 60));
  n.tekst("Tytul2", 226, 574, 497, znaki(tytul, 61, 60));
  n.kwota(371, 523, 414, t.fieldByName("ZAPLATA0").asCurrency());
  n.data(610, t.fieldByName("WYSTAWIONO").asDate().toString());
}
