/*
 * Places the fields of the current ZUS order at fixed positions on a preprinted form. Codes and
 * identifiers go into rows of separate boxes through kratki, while names, the payer's account and
 * the decision are running text through tekst.
 */
#include "payments/pP_dZus.h"

#include "payments/nadruk_przelewu.h"
#include "platform/core/text.h"

TWydrukPrzelewu_Zus2Odcinki::TWydrukPrzelewu_Zus2Odcinki(db::DataSet& t) {
  NadrukPrzelewu n(QuickRep1);
  auto pole = [&t](const char* nazwa) { return t.fieldByName(nazwa).asString(); };
  n.kratki("FunduszKontrolne", {227, 246}, 382, pole("KONTO_2"));
  // This single box holds the 11th character of the account number; trimming comes first because
  // leading blanks would shift the count.
  n.kratki("Fundusz", {607}, 382, znaki(core::trim(pole("KONTO")), 11, 1));
  n.kratki("PlatnikKontrolne", {227, 246}, 446, pole("KONTO0"));
  // These boxes continue the row begun above: 227 and 246 there, then 265 and onwards in steps of
  // 19.
  n.kratki("PlatnikRozliczeniowy", NadrukPrzelewu::odstepy(265, 19, 8), 446, pole("KONTO1"));
  n.tekst("PlatnikKonto", 417, 446, 309, pole("KONTO2"));
  n.tekst("PlatnikNazwa", 227, 478, 497, pole("DLUZNIK1") + " " + pole("DLUZNIK2"));
  n.tekst("PlatnikNazwa2", 227, 510, 497, pole("DLUZNIK3") + " " + pole("DLUZNIK4"));
  n.kratki("Nip", NadrukPrzelewu::odstepy(227, 19, 10), 542, pole("ZDARZENIE1"));
  n.kratki("TypIdentyfikatora", {436}, 542, pole("NRFAKTURY1"));
  n.kratki("DrugiIdentyfikator", NadrukPrzelewu::odstepy(474, 19, 14), 542, pole("ZDARZENIE2"));
  n.kratki("TypWplaty", {227}, 574, pole("NRFAKTURY5"));
  n.kratki("NumerDeklaracji", {265, 284}, 574, pole("NRFAKTURY4"));
  n.kratki("MiesiacDeklaracji", {322, 341}, 574, pole("NRFAKTURY3"));
  n.kratki("RokDeklaracji", {360, 379, 398, 417}, 574, pole("NRFAKTURY2"));
  n.kwota(379, 512, 414, t.fieldByName("ZAPLATA0").asCurrency());
  n.tekst("Decyzja", 455, 574, 0, pole("NRFAKTURY6"));
}
