/*
 * Computes what a goods item needs: its search key, the selectable VAT rates, its number and the
 * split of its price. The rates come from whichever configuration row is current, numbering writes
 * to the goods table, and the price functions touch no table. Both price functions round only the
 * VAT and derive the remaining amount from it, so net plus VAT always equals gross.
 */
#include "invoicing/magazyn.h"

#include <stdexcept>

#include "data/pomocnicze.h"
#include "data/znaki.h"
#include "ledger/dokument_miesiaca.h"
#include "platform/core/text.h"
#include "platform/dbase/table.h"

std::string indeksTowaru(const std::string& nazwa) {
  // Trimming comes before the cut, so leading blanks do not use up the 20 characters.
  return core::left(core::upper(konwertujPolskieZnaki(core::trim(nazwa), 5)), 20);
}

std::vector<StawkaDoWyboru> listaStawek(db::DataSet& k, core::Period okres) {
  const bool nowe = drugiZestawStawek(okres, k.fieldByName("DataNowe_1").asDate());
  std::vector<StawkaDoWyboru> lista;
  const auto dodaj = [&](const char* wlacznik, std::string symbol, std::string stawka) {
    if (!k.fieldByName(wlacznik).asBoolean()) return;
    lista.push_back({k.fieldByName(symbol).asString(), k.fieldByName(stawka).asCurrency()});
  };
  for (const char* s : {"22", "7", "12", "2"}) {
    // With the newer set, "22" reads Symbol22_1 and Stawka22_1, while its switch is TakNie22 in
    // both sets.
    const std::string dalej = nowe ? "_1" : "";
    dodaj((std::string("TakNie") + s).c_str(), std::string("Symbol") + s + dalej,
          std::string("Stawka") + s + dalej);
  }
  for (const char* s : {"0K", "0E", "ZW", "BR"})
    dodaj((std::string("TakNie") + s).c_str(), std::string("Symbol") + s,
          std::string("Stawka") + s);
  return lista;
}

long long numerujTowar(db::Table& m) {
  const long long numer = m.postWithNextNumber("System_Tow");
  // 65535 itself is still accepted; 65536 is the first number replaced with 0.
  if (numer > 65535) {
    // Past the 16-bit count: the item stays saved without a number.
    m.edit();
    m.fieldByName("System_Tow").setAsInteger(0);
    m.post();
    throw std::overflow_error("System_Tow");
  }
  return numer;
}

KwotyCeny kwotyCenyNetto(core::Currency netto, core::Currency stawka) {
  KwotyCeny k;
  k.netto = netto;
  // A net of 100.00 at 22% gives 100 * 22 / 100 = 22.00 VAT and 122.00 gross.
  k.vat = zaokraglijDoGroszy(kwotaRazy(netto, stawka.raw(), 100 * core::Currency::kScale));
  k.brutto = netto + k.vat;
  return k;
}

KwotyCeny kwotyCenyBrutto(core::Currency brutto, core::Currency stawka) {
  KwotyCeny k;
  k.brutto = brutto;
  // The VAT share of a gross price is rate / (rate + 100): 122.00 at 22% holds 22.00 VAT, leaving
  // 100.00 net.
  k.vat = zaokraglijDoGroszy(
      kwotaRazy(brutto, stawka.raw(), stawka.raw() + 100 * core::Currency::kScale));
  k.netto = brutto - k.vat;
  return k;
}

const std::vector<std::string>& jednostkiMiary() {
  static const std::vector<std::string> j = {
      "szt.",  "kpl.",  "godz.", "mm",    "cm",    "m",     "km",   "mg", "gram",
      "kg",    "t",     "m2",    "m3",    "pudło", "opak.", "ryza", "ml", "l",
      "osoba", "osoby", "osób",  "rycz.", "para",  "kWh",   "MWh"};
  return j;
}
