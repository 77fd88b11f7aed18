#pragma once
// TInformacjaUniaEuropejska_EdycjaKorekta: one VAT-UEK correction, the current row of DEKVATUE,
// with its positions 01..12 of each group as six "Było" / "Jest" pairs and a counterparty pick
// button per pair. Every activation puts the row into edit state; the caller posts it on mrOk.
#include <QPushButton>
#include <vector>

#include "vat_declarations/dUE_eInf.h"

class TInformacjaUniaEuropejska_EdycjaKorekta : public FormularzInformacjiVatUE {
  Q_OBJECT
 public:
  explicit TInformacjaUniaEuropejska_EdycjaKorekta(QWidget* parent = nullptr);
  // BitBtn1 .. BitBtn18 in the order of their pairs: supplies and acquisitions alternating
  // (01/02 .. 11/12), then services 01/02 .. 11/12.
  std::vector<QPushButton*> przyciskiKontrahenta;
  // The handler of all 18 pick buttons: the picked card's country code and VAT number into both
  // positions of the pair starting at `numer` of `grupa`.
  void KontrahentClick(char grupa, int numer);

 protected:
  void formActivate() override;

 private:
  void pary(char grupa, QWidget* strona);
  std::vector<std::pair<std::string, ui::DBEdit*>> kwoty_;
};
