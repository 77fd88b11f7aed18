#pragma once
// The register printouts by criterion: the register with each asset's plan for the working
// year (TWydrukSrodkiTrwale_PlanAmortyzacji), the year's totals by classification group
// (TWydrukSrodkiTrwale_GrupyAmortyzacji) and the stock-taking sheets
// (TWydrukSrodkiTrwale_ArkuszSpisuZNatury); every one recomputes the plan of every asset first.
#include <memory>
#include <string>

#include "platform/reports/columns.h"
#include "platform/reports/report.h"

// What the three reports print in their headers.
struct NaglowekEwidencji {
  std::string firma, miasto, tytul, dataDruku;
  std::string znakZera = ".";
};

class TWydrukSrodkiTrwale_PlanAmortyzacji {
 public:
  // Over `wiersze` (the register rows of the criterion).
  TWydrukSrodkiTrwale_PlanAmortyzacji(rep::Rows& wiersze, const NaglowekEwidencji& n);
  rep::Report QuickRep1;

 private:
  std::unique_ptr<rep::ColumnPrintout> kolumny_;
};

class TWydrukSrodkiTrwale_GrupyAmortyzacji {
 public:
  // Over the rows of SrTrGrup.dBF.
  TWydrukSrodkiTrwale_GrupyAmortyzacji(rep::Rows& wiersze, const NaglowekEwidencji& n);
  rep::Report QuickRep1;

 private:
  std::unique_ptr<rep::ColumnPrintout> kolumny_;
};

class TWydrukSrodkiTrwale_ArkuszSpisuZNatury {
 public:
  TWydrukSrodkiTrwale_ArkuszSpisuZNatury(rep::Rows& wiersze, const NaglowekEwidencji& n);
  rep::Report QuickRep1;

 private:
  std::unique_ptr<rep::ColumnPrintout> kolumny_;
};

// The menu items' command: asks, opens the register and the operation table, recomputes the
// plans, prints the criterion's report and closes everything again.
void drukujEwidencjeWgKryterium(int kod);
