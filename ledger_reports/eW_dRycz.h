#pragma once
// TWydrukPrzychodowZryczaltowanych: the flat-rate revenue register on A4 portrait over the
// register work table: the month's documents carrying revenue, or one line per month of the
// year, each amount in the column of its rate, with page sums, carried and running totals, and
// after the last row the share of each rate and the flat-rate tax.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ledger_reports/podsumowania_ewidencji.h"
#include "platform/dbase/dataset.h"
#include "platform/reports/columns.h"
#include "platform/reports/report.h"

struct UstawieniaRyczaltu {
  std::string tytul, dataWydruku, firmaDruk, miastoDruk;
  std::string znakZero = ".";
  bool nrRejestr = false;     // Nr_Rejestr "T": the ledger entry number under the running one
  bool papierCiagly = false;  // wydrukCP "C"
  // The five rates of the working year, read at every run (none: the message and zero tax).
  std::function<std::optional<std::array<double, 5>>()> stawki;
};

class TWydrukPrzychodowZryczaltowanych {
 public:
  TWydrukPrzychodowZryczaltowanych(db::DataSet& wiersze, const UstawieniaRyczaltu& u);
  rep::Report QuickRep1;
  std::unique_ptr<rep::ColumnPrintout> kit;
  // The summary of the last run.
  const PodsumowanieRyczaltu& podsumowanie() const { return podsumowanie_; }

 private:
  UstawieniaRyczaltu u_;
  std::array<double, 5> stawki_{};
  PodsumowanieRyczaltu podsumowanie_;
};
