#pragma once
// The absence symbols of the time cards, one table for every writer and reader: the leave and
// sickness entries that write them, both card printouts and the spreadsheet dumps.
#include <array>
#include <string>

// One absence symbol of a card's `NieSb_`dd with its caption in the printouts' legend.
struct SymbolNieobecnosci {
  const char* symbol;
  const char* legenda;
};
// The thirteen symbols in the order of the legend.
extern const std::array<SymbolNieobecnosci, 13> kSymboleNieobecnosci;

// The symbol a leave entry writes: "Utr", "Unz", "Uok", "Uop", "Up" for paid leave (`CzyPlatny`
// "T") by `KodUrlopu`, "Ubz" or "Pbz" for unpaid leave ("N"), "" for any other `CzyPlatny`.
std::string symbolUrlopu(const std::string& czyPlatny, const std::string& kodUrlopu);
// The symbol of a sickness entry by `KodZasilku` "0".."4"; any other code gives `inny` (the
// cards write nothing, the yearly card from the entries "Zpo").
std::string symbolZasilku(const std::string& kodZasilku, const std::string& inny = {});
// The sickness symbols whose days keep their worked hours when the night hours change.
bool symbolChorobowy(const std::string& symbol);
