/*
 * Translates the codes of leave and sickness entries into card symbols and holds the legend that
 * explains them. Codes are trimmed before comparison, so padding blanks do not change the result.
 */
#include "data/symbole_nieobecnosci.h"

#include "platform/core/text.h"

const std::array<SymbolNieobecnosci, 13> kSymboleNieobecnosci = {{
    {"Utr", "Utr - urlop wypoczynkowy;"},
    {"Unz", "Unz - urlop na żądanie;"},
    {"Uok", "Uok - urlop okolicznościowy;"},
    {"Uop", "Uop - urlop opieka nad dzieckiem;"},
    {"Up", "Up - inny urlop płatny;"},
    {"Ubz", "Ubz - urlop bezpłatny;"},
    {"Pbz", "Pbz - przerwa bezpłatna;"},
    {"Wch", "Wch - wynagrodzenie chorobowe;"},
    {"Zch", "Zch - zasiłek chorobowy;"},
    {"Zmc", "Zmc - zasiłek macierzyński;"},
    {"Zop", "Zop - zasiłek opiekuńczy;"},
    {"Uwy", "Uwy - urlop wychowawczy;"},
    {"Zpo", "Zpo - pozostałe zasiłki;"},
}};

std::string symbolUrlopu(const std::string& czyPlatny, const std::string& kodUrlopu) {
  const std::string p = core::trim(czyPlatny), k = core::trim(kodUrlopu);
  if (p == "T") {
    if (k == "1") return "Utr";
    if (k == "3") return "Unz";
    if (k == "4") return "Uok";
    if (k == "5") return "Uop";
    // Code "2" with "T" also lands here and gives "Up"; it means "Ubz" only when the leave is
    // unpaid.
    return "Up";
  }
  if (p == "N") return k == "2" ? "Ubz" : "Pbz";
  return {};
}

std::string symbolZasilku(const std::string& kodZasilku, const std::string& inny) {
  static const char* kSymbole[] = {"Wch", "Zch", "Zmc", "Zop", "Uwy"};
  const std::string k = core::trim(kodZasilku);
  // The length test comes first, so an empty code is never indexed and "10" gives `inny`; "2"
  // yields index 2, "Zmc".
  if (k.size() == 1 && k[0] >= '0' && k[0] <= '4') return kSymbole[k[0] - '0'];
  return inny;
}

bool symbolChorobowy(const std::string& symbol) {
  const std::string s = core::trim(symbol);
  return s == "Wch" || s == "Zch" || s == "Zmc" || s == "Zop" || s == "Uwy";
}
