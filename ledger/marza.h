#pragma once
// The VAT margin register: the filter of one goods item's documents and the margin of a sale.
#include <array>
#include <string>

#include "platform/core/currency.h"

// The filter of MARZAREJ on one goods item; the symbol goes in as a quoted literal, so a
// quote typed in it cannot change the condition.
std::string filtrTowaruMarzy(const std::string& symbol);

// The margin of one document. Slots in the order 22, 7, 12, 2, 0K; the 0K slot has no VAT.
struct MarzaDokumentu {
  std::array<core::Currency, 5> netto{};
  std::array<core::Currency, 4> podatek{};
  core::Currency niePodlega;  // Kwota_NBR
};

// A purchase: its whole gross amount is outside VAT. A sale: the item's purchases
// (`zakupy`) are outside VAT up to the sale amount; the margin above them holds VAT at
// `stawka` percent and goes into the first slot whose label equals `symbol` (none: nothing).
MarzaDokumentu obliczMarze(bool sprzedaz, core::Currency kwotaMarza, core::Currency zakupy,
                           double stawka, const std::string& symbol,
                           const std::array<std::string, 5>& etykietySlotow);
