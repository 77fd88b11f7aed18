#include "data/wiersz_wazny.h"

bool ustawWierszNaDzien(db::DataSet& t, core::Date dzien) {
  if (t.isEmpty()) return false;
  t.last();
  for (;;) {
    if (t.fieldByName("DataOdDnia").asDate() <= dzien) return true;
    const int przed = t.recNo();
    t.prior();
    // Stepping back from the first row ends the search instead of repeating it.
    if (t.bof() || t.recNo() == przed) break;
  }
  t.first();
  return false;
}

std::string brakStawekNaDzien(const std::string& plik, core::Date dzien) {
  return "Brak stawek obowiązujących w dniu " + dzien.toString() + " w tabeli \"" + plik +
         "\" (wszystkie zaczynają się później)!  Sprawdź tabelę ...";
}
