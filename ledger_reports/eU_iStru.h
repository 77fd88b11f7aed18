#pragma once
// TInformacjaVat7_WskaznikStrukturySprzedazy: the input-VAT coefficient of the working year
// from its VAT-7 declarations, with the sales recorded in the month tables beside it for
// comparison; the yearly sums and the two corrections of turnover can be typed; printed.
// Nothing is stored.
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <functional>

#include "ledger_reports/etykiety.h"
#include "ledger_reports/struktura_sprzedazy.h"
#include "platform/forms/form.h"

class TInformacjaVat7_WskaznikStrukturySprzedazy : public ui::Form {
  Q_OBJECT
 public:
  // Opens and closes the declaration table and the month tables itself; a declaration table
  // that cannot be read throws.
  explicit TInformacjaVat7_WskaznikStrukturySprzedazy(
      const std::function<void(int)>& maksimum = {}, const std::function<void(int)>& postep = {},
      QWidget* rodzic = nullptr);

  std::array<QLineEdit*, 5> MaskEdit{};  // 1 taxed, 2 total turnover, 3 and 4 the corrections
  QPushButton *KlawOblicz = nullptr, *KlawDruk = nullptr, *KlawExit = nullptr;
  EtykietyFormularza etykiety;  // "M<m>_<k>" month m column k (1..4), "Wspolczynnik", ...

  bool MaskEditExit(int i);
  void KlawObliczClick();
  void KlawDrukClick();
  std::string naglowek() const;

 private:
  MiesiaceWskaznika miesiace_{};
  std::array<core::Currency, 5> wartosci_{};
};
