#pragma once
// TDeklaracja_PIT8AR_Edycja: the PIT-8AR: payer and signer, the month grid of section C on two pages.
#include "income_tax/edycja_pit4.h"

class TDeklaracja_PIT8AR_Edycja : public EdycjaDekPit4 {
  Q_OBJECT
 public:
  explicit TDeklaracja_PIT8AR_Edycja(QWidget* parent = nullptr);

 protected:
  std::vector<std::string> nowyRekord(WierszDeklaracji& d) override;
  std::vector<std::string> pobierz(WierszDeklaracji& d) override;
  std::vector<std::string> oblicz(WierszDeklaracji& d) override;
  bool akceptuj(const WierszDeklaracji& d) const override;
  const char* ostrzezenieAkceptacji() const override;
};
