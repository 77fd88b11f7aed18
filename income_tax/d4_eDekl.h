#pragma once
// TEdycja_DekPit4: the monthly PIT-4 information on three pages with the fetch and the computation.
#include "income_tax/edycja_pit4.h"
#include "platform/core/period.h"

class TEdycja_DekPit4 : public EdycjaDekPit4 {
  Q_OBJECT
 public:
  explicit TEdycja_DekPit4(QWidget* parent = nullptr);
  // The month of a new row, as its period dialog returned it.
  core::Period okresNowej;

 protected:
  std::vector<std::string> nowyRekord(WierszDeklaracji& d) override;
  std::vector<std::string> pobierz(WierszDeklaracji& d) override;
  std::vector<std::string> oblicz(WierszDeklaracji& d) override;
  bool akceptuj(const WierszDeklaracji& d) const override;
  const char* ostrzezenieAkceptacji() const override;
};
