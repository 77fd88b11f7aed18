/*
 * Adds up interest by walking from the day after the due date to the payment date, cutting the
 * time at each rate's last day and at each year's end. The rows must be in ascending date order,
 * which stopyUporzadkowane tells; wczytajStopy keeps the order of the table.
 */
#include "app/odsetki.h"

#include <algorithm>

#include "data/pomocnicze.h"
#include "data/wiersz_wazny.h"

RodzajOdsetek rodzajOdsetek(const std::string& parametr) {
  return parametr == "USTAWA" ? RodzajOdsetek::Ustawowe : RodzajOdsetek::Budzetowe;
}

int dniWRoku(core::Date data) {
  return core::Date::isLeapYear(data.year()) ? 366 : 365;
}

std::vector<StopaOdsetek> wczytajStopy(db::DataSet& tabela) {
  std::vector<StopaOdsetek> stopy;
  for (tabela.first(); !tabela.eof(); tabela.next())
    stopy.push_back(
        {tabela.fieldByName("DataOdDnia").asDate(), tabela.fieldByName("ProOdsetek").asFloat()});
  return stopy;
}

bool stopyUporzadkowane(const std::vector<StopaOdsetek>& stopy) {
  // Equal dates count as out of order; a table of no rows or one row passes.
  for (std::size_t i = 1; i < stopy.size(); ++i)
    if (!(stopy[i].doDnia > stopy[i - 1].doDnia)) return false;
  return true;
}

WynikOdsetek obliczOdsetki(const std::vector<StopaOdsetek>& stopy, RodzajOdsetek rodzaj,
                           core::Date termin, core::Date zaplata, core::Currency kwota) {
  WynikOdsetek w;
  // The payment must fall before the last row's date, not on it. This also keeps both searches
  // through the rows below inside the table.
  if (stopy.empty() || !(zaplata < stopy.back().doDnia)) {
    w.komunikat = "Data zapłaty wykracza poza ostatnią zdefiniowaną warotść odsetek!  Sprawdź ...";
    return w;
  }
  if (!(zaplata > termin)) {
    w.komunikat = "Data zapłaty nie jest większa od terminu płatności!  Sprawdź ...";
    return w;
  }
  if (!(kwota > core::Currency())) {
    w.komunikat = "Kwota wpłaty jest ujemna lub równa zero!  Wprowadź poprawnie!";
    return w;
  }
  core::Date od = termin.addDays(1);
  std::size_t wiersz = 0;
  while (stopy[wiersz].doDnia < od) ++wiersz;  // the last row lies beyond the payment
  for (;;) {
    const StopaOdsetek& s = stopy[wiersz];
    const core::Date koniec = std::min(s.doDnia, zaplata);
    for (core::Date a = od; a <= koniec;) {
      // Due 30 December 2023 and paid 2 January 2024 within one rate gives two parts: 1 day in
      // 2023, then 2 days in 2024, which statutory interest divides by 366.
      const core::Date b = std::min(koniec, core::Date::fromYmd(a.year(), 12, 31));
      const int dni = b - a + 1;
      const int rok = rodzaj == RodzajOdsetek::Ustawowe ? dniWRoku(b) : 365;
      w.odsetki += zaokraglijDoGroszy(kwotaRazy(kwota, stawkaDokladna(core::Rate(s.procent)) * dni,
                                                100 * core::Currency::kScale * rok));
      a = b.addDays(1);
    }
    if (koniec == zaplata) break;
    od = koniec.addDays(1);
    ++wiersz;
  }
  w.policzone = true;
  // The last rate starts the day after the previous row's date, so with a single row its start is
  // unknown and no warning can be made.
  if (stopy.size() >= 2)
    w.ostrzezenie = ostrzezenieNajnowszegoWiersza(
        rodzaj == RodzajOdsetek::Ustawowe ? "stopyUst.dbf" : "stopyBud.dbf",
        stopy[stopy.size() - 2].doDnia.addDays(1), zaplata);
  return w;
}
