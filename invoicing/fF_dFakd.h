#pragma once
// TFaktura_Wydruk_Dofinansowanie: the invoice printout whose price is shared between the
// buyer, the carer and a co-financing institution (named in the receiver's fields); a fixed
// layout without the header spread.
#include "platform/reports/report.h"

namespace db {
class DataSet;
}

class TFaktura_Wydruk_Dofinansowanie {
 public:
  TFaktura_Wydruk_Dofinansowanie();
  TFaktura_Wydruk_Dofinansowanie(const TFaktura_Wydruk_Dofinansowanie&) = delete;
  TFaktura_Wydruk_Dofinansowanie& operator=(const TFaktura_Wydruk_Dofinansowanie&) = delete;
  rep::Report QuickRep1;
  int Tag = 0;
  rep::Document przygotuj() { return QuickRep1.prepare(); }

 private:
  void QuickRep1BeforePrint();
  db::DataSet* naglowek_ = nullptr;
  rep::Band* QRBand1 = nullptr;
  rep::Band* QRBand2 = nullptr;
  rep::Band* QRBand3 = nullptr;
  rep::Band* QRBand4 = nullptr;
  int lp_ = 0;
  bool korekta_ = false;
};

// The co-financed balance: what the buyer and the carer still owe together.
#include "platform/core/currency.h"
core::Currency saldoDofinansowania(core::Currency kwNabywca, core::Currency kwZaliczka,
                                   core::Currency opNabywca, core::Currency opZaliczka);
