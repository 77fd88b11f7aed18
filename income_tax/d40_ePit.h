#pragma once
// TEdycja_DeklaracjiPit40: one PIT-40 annual tax computation on four pages over the current
// row of DEKPIT11, with the fetch of the tax year's payouts and the annual computation.
#include "income_tax/edycja_pit.h"

class TEdycja_DeklaracjiPit40 : public EdycjaDeklaracjiPit {
  Q_OBJECT
 public:
  explicit TEdycja_DeklaracjiPit40(QWidget* parent = nullptr);

 protected:
  std::vector<std::string> pobierz(WierszDeklaracji& d) override;
  void oblicz(WierszDeklaracji& d) override;
  void nowyRekord(WierszDeklaracji& d) override;
};
