#pragma once
// TEwidencjaSrodkowTrwalych_OTWydruk: the acceptance document OT of one asset, two framed
// copies on one A4 page.
#include <array>
#include <string>

#include "platform/reports/report.h"

namespace db {
class DataSet;
}

class TEwidencjaSrodkowTrwalych_OTWydruk {
 public:
  // `srodek` on the asset, `naglowek` KONFIG NaDokKpKw1..4.
  TEwidencjaSrodkowTrwalych_OTWydruk(db::DataSet& srodek,
                                     const std::array<std::string, 4>& naglowek);
  rep::Report QuickRep1;
};

// "Wydruk OT" of the highlighted asset.
void drukujDokumentOT();
