#pragma once
// A VAT register on the printout kit over rows held in memory: the page frame, a running
// number, a text column and two summed amount columns, the second with a line under it.
#include <memory>
#include <string>
#include <vector>

#include "platform/reports/columns.h"
#include "tests/platform/reports/memory_rows.h"

namespace reptest {

struct Register {
  MemoryRows rows{{"NAZWA", "NETTO", "VAT", "VAT2", "REJ"}};
  rep::Report report;
  std::unique_ptr<rep::ColumnPrintout> kit;

  // Row i: "Firma i", net i zł, VAT 1,00 over 0,25.
  explicit Register(int count, rep::ColumnStyle style = {}) {
    for (int i = 1; i <= count; ++i)
      rows.add({"Firma " + std::to_string(i), std::to_string(i) + ",00", "1,00", "0,25",
                i <= count / 2 ? "S" : "Z"});
    report.setRows(&rows);
    rep::Column netto;
    netto.caption = "Netto";
    netto.field = "NETTO";
    netto.width = 90;
    netto.alignment = rep::Alignment::Right;
    netto.mask = "### ### ##0.00";
    netto.summed = true;
    rep::Column vat = netto;
    vat.caption = "Vat 23%";
    vat.field = "VAT";
    vat.under = rep::CellLine{"Vat 8%", "VAT2"};
    rep::Column nazwa;
    nazwa.caption = "Kontrahent";
    nazwa.field = "NAZWA";
    nazwa.width = 200;
    rep::addPageFrame(report, {{"Biuro Rachunkowe Żuk", "ul. Łąkowa 3, Łódź"},
                               "Rejestr sprzedaży VAT",
                               "za miesiąc: Styczeń 2024",
                               "31-01-2024"});
    kit = std::make_unique<rep::ColumnPrintout>(
        report, std::vector<rep::Column>{rep::Column::lineNumber(), nazwa, netto, vat}, style);
  }
};

}  // namespace reptest
