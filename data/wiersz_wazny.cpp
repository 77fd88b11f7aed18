/*
 * Finds the rate row for a day and words the messages for a day without rates or with rates that
 * may be out of date. wierszStawekNaDzien drives the rest: it positions the table, then returns
 * either a refusal or an empty text with a possible warning. The table's current row is part of
 * the result, so the warning's scan has to put it back.
 */
#include "data/wiersz_wazny.h"

#include "platform/core/text.h"

bool ustawWierszNaDzien(db::DataSet& t, core::Date dzien) {
  if (t.isEmpty()) return false;
  // With starts 2022-01-01, 2023-01-01 and 2024-01-01 entered in that order, the day 2023-05-10
  // passes over the last row and stops on the middle one.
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

std::string gdzieTabelaStawek(const std::string& plik) {
  const std::string nazwa = core::upper(plik);
  if (nazwa == "UBDZIAL.DBF") return "Tabela → \"Kwoty  ubezpieczeń  ZUS  dla właścicieli\"";
  if (nazwa == "UBSKALA.DBF") return "Tabela → \"Tabela  stawek ubezpieczeniowych  ZUS\"";
  if (nazwa == "LPMINIMA.DBF") return "Pracodawca → \"Minimalne wynagrodzenie za pracę\"";
  if (nazwa == "DIETYKRA.DBF")
    return "Tabela → \"Tabela z wysokością diety w podróżach krajowych\"";
  if (nazwa == "STOPYUST.DBF") return "Pomoc → \"Kalkulator odsetek ustawowych\"";
  if (nazwa == "STOPYBUD.DBF") return "Pomoc → \"Kalkulator odsetek podatkowych\"";
  if (nazwa == "RYCZALT.DBF") return "Samochód → \"Tabela ryczałtu dla samochodu osobowego\"";
  return "";
}

namespace {
std::string wprowadzW(const std::string& plik) {
  const std::string gdzie = gdzieTabelaStawek(plik);
  return gdzie.empty() ? "Sprawdź tabelę ..." : "Wprowadź je w  " + gdzie + ".";
}
}  // namespace

std::string brakStawekNaDzien(const std::string& plik, core::Date dzien, bool pusta) {
  if (pusta)
    return "Tabela \"" + plik + "\" jest pusta: brak stawek obowiązujących w dniu " +
           dzien.toString() + "!  " + wprowadzW(plik);
  return "Brak stawek obowiązujących w dniu " + dzien.toString() + " w tabeli \"" + plik +
         "\" (wszystkie zaczynają się później)!  Sprawdź tabelę ...";
}

std::string ostrzezenieNajnowszegoWiersza(const std::string& plik, core::Date najnowszy,
                                          core::Date dzien) {
  // Only the years are compared: a newest start of 2023-07-01 gives no warning for 2023-12-31 but
  // does for 2024-01-01.
  if (najnowszy.isEmpty() || dzien.isEmpty() || dzien.year() <= najnowszy.year()) return "";
  return "Uwaga: najnowszy wiersz tabeli \"" + plik + "\" obowiązuje od " + najnowszy.toString() +
         ", a obliczenia dotyczą dnia " + dzien.toString() +
         ". Do obliczeń przyjęto kwoty z tego wiersza; jeżeli w " + std::to_string(dzien.year()) +
         " roku obowiązują inne, wprowadź je w  " + gdzieTabelaStawek(plik) + ".";
}

std::string ostrzezenieNajnowszegoWiersza(db::DataSet& t, const std::string& plik,
                                          core::Date dzien) {
  if (!t.active() || t.isEmpty()) return "";
  // Rows stand in the order of entry, so the newest start need not be in the last one and the
  // whole table is scanned. The bookmark then returns to the row that ustawWierszNaDzien chose.
  const auto znacznik = t.bookmark();
  core::Date najnowszy;
  for (t.first(); !t.eof(); t.next()) {
    const core::Date d = t.fieldByName("DataOdDnia").asDate();
    if (d > najnowszy) najnowszy = d;
  }
  t.gotoBookmark(znacznik);
  return ostrzezenieNajnowszegoWiersza(plik, najnowszy, dzien);
}

std::string wierszStawekNaDzien(db::DataSet& t, const std::string& plik, core::Date dzien,
                                std::string& ostrzezenie) {
  // Cleared first, so a refusal never leaves the warning of an earlier call behind.
  ostrzezenie.clear();
  if (!ustawWierszNaDzien(t, dzien)) return brakStawekNaDzien(plik, dzien, t.isEmpty());
  ostrzezenie = ostrzezenieNajnowszegoWiersza(t, plik, dzien);
  return "";
}
