#pragma once
// TDeklaracja_Pit5_Wydruk0: one PIT-5 / PIT-5L declaration as a one-page summary (period,
// taxpayer, part C, every line of parts D to J, the business and rental lines), on A4 portrait.
#include "income_tax/dP5_deklaracja.h"
#include "platform/reports/report.h"

class TDeklaracja_Pit5_Wydruk0 {
 public:
  // The texts are those of the declaration given (the current row of the PIT-5 table).
  explicit TDeklaracja_Pit5_Wydruk0(const TDeklaracjaPit5& d);
  rep::Report QuickRep1;
};
