/*
 * Takes a counterparty into a register document, straight from the row bKontrahent stands on or
 * after a search for typed text. The search has to come first, because the copy reads whichever
 * row is current at that moment.
 */
#include "ledger/dokument_rejestru.h"

#include "data/GBazy.h"
#include "data/stan.h"
#include "ledger/kontrahenci.h"
#include "platform/core/text.h"

void wezKontrahentaDoDokumentu(db::DataSet& dokument, bool zNumerem) {
  const DaneKontrahenta d = daneKontrahenta(BazyKsiega->bKontrahent);
  dokument.fieldByName("NRKONTRAH").setAsInteger(d.numer);
  dokument.fieldByName("NRNIP").setAsString(d.nip);
  dokument.fieldByName("KONTRAHENT").setAsString(d.nazwa);
  dokument.fieldByName("ADRES").setAsString(d.adres);
  // A number already entered is kept; one made of blanks alone counts as missing and is replaced.
  if (zNumerem && core::trim(dokument.fieldByName("NR_FAKTURY").asString()).empty())
    dokument.fieldByName("NR_FAKTURY").setAsString(d.nrFaktury);
}

bool szukajKontrahentaDokumentu(db::DataSet& dokument, const std::string& wpisany, bool zNumerem) {
  db::Table& k = BazyKsiega->bKontrahent;
  StanProgramu& stan = MKsiega();
  stan.parametrOkna = "REJESTRACJA";
  // A closed counterparty table is treated like a failed search, so the document stays unchanged.
  if (k.active() && znajdzKontrahentaWgNipLubNazwy(k, wpisany)) {
    wezKontrahentaDoDokumentu(dokument, zNumerem);
    return true;
  }
  stan.parametrOkna = "REJESTRACJA" + tekstSzukaniaKontrahenta(wpisany);
  return false;
}
