#pragma once
// TDeklaracja_PIT4R_WydrukPoltaxStr12: pages 1 and 2 of the official form PIT-4R (6) drawn on blank A4 paper with the declaration's
// values, each in its numbered box; one print job (a duplex sheet).
#include "kits/wiersz_deklaracji.h"
#include "platform/reports/report.h"
#include "platform/reports/rows.h"

class TDeklaracja_PIT4R_WydrukPoltaxStr12 {
 public:
  explicit TDeklaracja_PIT4R_WydrukPoltaxStr12(const WierszDeklaracji& d);
  rep::Report QuickRep1;

 private:
  rep::SingleRow strony_;
};
