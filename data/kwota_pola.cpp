/*
 * Turns a field's currency value into a rounded amount or a rate; the setter stores the reader's
 * result.
 */
#include "data/kwota_pola.h"

#include "data/pomocnicze.h"

core::Currency kwotaPolaWGroszach(const db::Field& pole) {
  return zaokraglijDoGroszy(pole.asCurrency());
}

void zaokraglijPoleDoGroszy(db::Field& pole) {
  pole.setAsCurrency(kwotaPolaWGroszach(pole));
}

core::Rate stawkaPola(const db::Field& pole) {
  return core::Rate::fromAmount(pole.asCurrency());
}
