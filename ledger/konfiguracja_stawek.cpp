/*
 * Looks after the VAT rate settings and passes print settings on to the program state. One routine
 * fills gaps in the second set of rates, another checks that the enabled rates have usable
 * symbols, and the last copies stored print options into StanProgramu. The fill writes to the row,
 * whereas the check merely reads it.
 */
#include "ledger/konfiguracja_stawek.h"

#include <array>
#include <string>

#include "data/pola_wiersza.h"
#include "platform/core/text.h"

namespace {

}  // namespace

void uzupelnijDrugiZestawStawek(db::DataSet& k) {
  struct Domyslna {
    const char* slot;
    const char* symbol;
    double stawka;
  };
  for (const Domyslna& d : {Domyslna{"22", "23%", 23}, {"7", "8%", 8}, {"12", "5%", 5}}) {
    const std::string symbol = std::string("SYMBOL") + d.slot + "_1";
    // The symbol decides for the pair: once it is given, the rate beside it is left alone. A blank
    // SYMBOL22_1 becomes "23%" and STAWKA22_1 becomes 23, the slot keeping its old name.
    if (!tekstPrzyciety(k, symbol).empty()) continue;
    k.fieldByName(symbol).setAsString(d.symbol);
    k.fieldByName(std::string("STAWKA") + d.slot + "_1").setAsFloat(d.stawka);
  }
  if (k.fieldByName("DATANOWE_1").asDate().isEmpty())
    k.fieldByName("DATANOWE_1").setAsDate(core::Date::fromYmd(2011, 1, 1));
}

bool symboleStawekPoprawne(db::DataSet& k) {
  static constexpr std::array<const char*, 8> kSloty = {"22", "7",  "12", "2",
                                                        "0K", "0E", "ZW", "BR"};
  for (int i = 0; i < 8; ++i) {
    const std::string slot = kSloty[i];
    if (!k.fieldByName("TAKNIE" + slot).asBoolean()) continue;
    if (core::length(tekstPrzyciety(k, "SYMBOL" + slot)) < 2) return false;
    // The first four slots also have a symbol in the second set, so their place at the front of
    // kSloty matters. "7%" passes with two characters, "7" fails, and a slot switched off is not
    // checked.
    if (i < 4 && core::length(tekstPrzyciety(k, "SYMBOL" + slot + "_1")) < 2) return false;
  }
  return true;
}

void wczytajUstawieniaWydruku(StanProgramu& stan, db::DataSet& k, db::DataSet& druki) {
  stan.formatPlikuGraficznego = druki.fieldByName("TYPGRAFIKA").asString();
  stan.podgladWydruku = k.fieldByName("EKRAN_DRUK").asBoolean();
  stan.znakKwotyZero = k.fieldByName("KWOTAZERO").asString();
  stan.wydrukCP = k.fieldByName("WYDRUK_C_P").asString();
  stan.kreskaMiedzyPozycjami = k.fieldByName("KRESKAKPIR").asString();
  stan.ukladWydrukuKsiegi = k.fieldByName("WYDRUK_A3").asString();
  // Any value but "T", a blank included, means one-sided printing.
  stan.wydrukDwustronny = k.fieldByName("CZYDUPLEKS").asString() == "T";
}
