#pragma once
// TEdycja_DekPit4R: the annual PIT-4R: payer, the month grid on two pages, explanation and signer.
#include "income_tax/edycja_pit4.h"

class TEdycja_DekPit4R : public EdycjaDekPit4 {
  Q_OBJECT
 public:
  explicit TEdycja_DekPit4R(QWidget* parent = nullptr);

 protected:
  std::vector<std::string> nowyRekord(WierszDeklaracji& d) override;
  std::vector<std::string> oblicz(WierszDeklaracji& d) override;
  bool akceptuj(const WierszDeklaracji& d) const override;
  const char* ostrzezenieAkceptacji() const override;
};
