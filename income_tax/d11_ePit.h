#pragma once
// TEdycja_DeklaracjiPit11: one PIT-11 information on four pages over the current row of
// DEKPIT11, with the fetch of the period's payouts and the computation of the income.
#include "income_tax/edycja_pit.h"

class TEdycja_DeklaracjiPit11 : public EdycjaDeklaracjiPit {
  Q_OBJECT
 public:
  explicit TEdycja_DeklaracjiPit11(QWidget* parent = nullptr);

 protected:
  std::vector<std::string> pobierz(WierszDeklaracji& d) override;
  void oblicz(WierszDeklaracji& d) override;
  void nowyRekord(WierszDeklaracji& d) override;
};
