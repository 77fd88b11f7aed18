#pragma once
// The asset card's rules without a window: the kinds and methods with their list items, the
// new card's defaults, the checks of the confirmation in their order, and what the pickers
// copy into the card.
#include <string>
#include <vector>

#include "platform/dbase/dataset.h"

// The card's lists; the field keeps the first character of the chosen item.
const std::vector<std::string>& pozycjeRodzaju();
const std::vector<std::string>& pozycjeMetody();

// A new asset: rates 0, kind "S", method "L", value 0.
void nowaKartaSrodka(db::DataSet& ewidencja);

// The first check the card fails, in the card's order, or Poprawna.
enum class BladKarty {
  Poprawna,
  BrakNumeru,
  BrakNazwy,
  BrakSymbolu,
  BlednyRodzaj,
  BrakDaty,
  BlednaStawkaKst,
  BlednaStawkaAmo,
  BlednaMetoda,
  BrakWartosci,
};
BladKarty sprawdzKarteSrodka(db::DataSet& ewidencja);
std::string komunikatKarty(BladKarty blad);
// Why the act does not allow the card's method for its kind, symbol and value (as the
// computation judges it, metodaNiedozwolona), "" when it does.
std::string metodaNiedozwolonaKarty(db::DataSet& ewidencja);

// The chosen classification group: symbol and name, and the group's rate into both rates
// unless the card's depreciation basis is locked (an asset no longer in status "Z").
void kopiujKlasyfikacje(db::DataSet& kartoteka, db::DataSet& ewidencja, bool podstawaZablokowana);
// The chosen supplier: NIP, the two name lines, postal code with both address lines (each
// cut to the field's 60 characters).
void kopiujKontrahenta(db::DataSet& kontrahenci, db::DataSet& ewidencja);
