#pragma once
// TEwidencjaSrodkowTrwalych_LTWydruk: the liquidation document LT of one asset, two framed
// copies on one A4 page, with the values of its liquidation row.
#include <array>
#include <string>

#include "platform/reports/report.h"

namespace db {
class DataSet;
}

// The three amounts of LT: initial value, write-off and value on the day of liquidation, as
// plain numbers; all empty when the asset's last row is not a liquidation or sale ("S").
struct KwotyLT {
  std::string wartosc, umorzenie, wartoscLikwidacji;
};
// From the asset's operation rows (open, only that asset's rows, in order).
KwotyLT kwotyLikwidacji(db::DataSet& operacjeSrodka);
// A number with a decimal comma, no thousands separator and no trailing zeros ("1108,3").
std::string liczbaBezZer(double wartosc);

class TEwidencjaSrodkowTrwalych_LTWydruk {
 public:
  TEwidencjaSrodkowTrwalych_LTWydruk(db::DataSet& srodek,
                                     const std::array<std::string, 4>& naglowek,
                                     const KwotyLT& kwoty);
  rep::Report QuickRep1;
};

// "Wydruk LT" of the highlighted asset.
void drukujDokumentLT();
