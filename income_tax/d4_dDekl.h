#pragma once
// TWydrukDekPit4_0: the simplified one-page printout of a monthly PIT-4 information: payer,
// office, the eight source rows with their totals and the ten amounts of part C.
#include "kits/wiersz_deklaracji.h"
#include "platform/reports/report.h"
#include "platform/reports/rows.h"

class TWydrukDekPit4_0 {
 public:
  explicit TWydrukDekPit4_0(const WierszDeklaracji& d);
  rep::Report QuickRep1;

 private:
  rep::SingleRow strony_;
};
