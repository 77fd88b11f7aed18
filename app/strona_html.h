#pragma once
// The HTML summary page "infoHtml.htm" of the working month: the company's header lines, the
// result of the month's VAT-7 and the income-tax advances of its PIT-5 declarations. Lines end
// with CR LF; the file is in ISO-8859-2.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/date.h"
#include "platform/core/period.h"
#include "platform/dbase/table.h"

struct DaneStronyHtml {
  std::array<std::string, 4> naglowek;  // NaDokKpKw1 .. NaDokKpKw4 as stored
  std::string miesiac;                  // the month's caption and the year, "MARZEC 2016"
  // The VAT-7 pair (label, amount text), and one pair per PIT-5 of the month.
  std::pair<std::string, std::string> vat{"brak danych", "0,00 zł"};
  std::vector<std::pair<std::string, std::string>> pit5;
  core::Date dzis;
};

// The text of a table in a page: & < > and both quotes escaped.
std::string tekstHtml(const std::string& tekst);

// The page's lines (UTF-8), without line ends.
std::vector<std::string> wierszeStronyHtml(const DaneStronyHtml& dane);

// Reads the page's data of the working month `miesiac` from the open-for-the-walk tables (each
// opened and closed here).
DaneStronyHtml daneStronyHtml(db::Table& bKonfig, db::Table& bDekVat7, db::Table& bDekPit5,
                              core::Period miesiac, core::Date dzis);

// Writes the page to `plik` (created anew): ISO-8859-2, CR LF after every line. Throws
// std::runtime_error when the file cannot be written.
void zapiszStroneHtml(const DaneStronyHtml& dane, const std::string& plik);
