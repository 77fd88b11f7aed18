#pragma once
// TDeklaracja_PIT11_WydrukPoltaxStr123: the whole official form PIT-11 drawn on three blank A4
// pages with the declaration's values, each in its numbered field.
#include "kits/wiersz_deklaracji.h"
#include "platform/reports/report.h"
#include "platform/reports/rows.h"

class TDeklaracja_PIT11_WydrukPoltaxStr123 {
 public:
  explicit TDeklaracja_PIT11_WydrukPoltaxStr123(const WierszDeklaracji& d);
  rep::Report QuickRep1;

 private:
  rep::SingleRow strona2_;
};
