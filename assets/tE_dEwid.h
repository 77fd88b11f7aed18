#pragma once
// TEwidencjaSrodkowTrwalych_Wydruk: the register as the grid shows it (or one person's or one
// location's assets), A4 portrait, two lines per asset and the sum of the initial values.
#include <functional>
#include <memory>
#include <string>

#include "platform/reports/columns.h"
#include "platform/reports/report.h"

namespace db {
class DataSet;
}

class TEwidencjaSrodkowTrwalych_Wydruk {
 public:
  TEwidencjaSrodkowTrwalych_Wydruk(rep::Rows& wiersze, const std::string& firma,
                                   const std::string& miasto, const std::string& dataDruku);
  rep::Report QuickRep1;

 private:
  std::unique_ptr<rep::ColumnPrintout> kolumny_;
};

// The assets whose `pole` (Kod_Uzytko, Kod_Lokali) equals the chosen code; an asset with an
// empty code never passes.
std::function<bool(db::DataSet&)> warunekKoduSrodka(const std::string& pole,
                                                    const std::string& kod);

// "Wydruk": every asset the grid shows, in its order.
void drukujEwidencjeSrodkow();
// "wg użytkownika" / "wg lokalizacji": the person or location picker, then the assets whose
// code equals the chosen one. The grid's kind filter goes back to every kind afterwards.
void drukujEwidencjeUzytkownika();
void drukujEwidencjeLokalizacji();
