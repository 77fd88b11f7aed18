#pragma once
// The spreadsheet dumps of the monthly and the yearly information, written cell by cell with
// the shared spreadsheet writer. No Qt.
#include <array>
#include <ostream>
#include <string>

#include "ledger_reports/informacja_miesieczna.h"
#include "platform/core/date.h"

struct DaneZrzutuMiesiaca {
  std::array<std::string, 4> naglowek;  // NaDokKpKw1..4, trimmed
  std::string okres;                    // the form's Label1
  std::array<std::string, 8> stawki;    // the sales panel's rate captions 22 .. gross
  const InformacjaMiesieczna* info = nullptr;
  NarastajacoKsiegi narastajaco;  // records 1..m of the year table, the dump's own sums
  core::Date dzis;
};
// The cells between the prologue and the end record.
void zrzutInformacjiMiesiecznej(std::ostream& plik, const DaneZrzutuMiesiaca& d);

struct InformacjaRoczna;
struct DaneZrzutuRoku {
  std::array<std::string, 4> naglowek;  // NaDokKpKw1..4, trimmed
  std::string podpis;                   // the form's caption
  const InformacjaRoczna* info = nullptr;
  // The stock values as the form shows them (0 in the analysis).
  core::Currency remanentPoczatkowy, remanentKoncowy;
  core::Date dzis;
};
void zrzutInformacjiRocznej(std::ostream& plik, const DaneZrzutuRoku& d);
