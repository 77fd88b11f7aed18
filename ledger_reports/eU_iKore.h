#pragma once
// TInformacjaVat7_KorektaPodatkuNaliczonego: the deducted input VAT of each month of the year
// recomputed with the new coefficient, for fixed assets and other purchases, from the year's
// VAT-7 declarations, the assets above 15 000 zł by their yearly part from the fixed-asset
// register; the two corrections; printed. Nothing is stored.
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "ledger_reports/etykiety.h"
#include "ledger_reports/struktura_sprzedazy.h"
#include "platform/forms/form.h"

class TInformacjaVat7_KorektaPodatkuNaliczonego : public ui::Form {
  Q_OBJECT
 public:
  explicit TInformacjaVat7_KorektaPodatkuNaliczonego(
      const std::function<void(int)>& maksimum = {}, const std::function<void(int)>& postep = {},
      QWidget* rodzic = nullptr);

  QLineEdit* MaskEdit2 = nullptr;  // the new coefficient
  QPushButton *KlawOblicz = nullptr, *KlawDruk = nullptr, *KlawExit = nullptr;
  // "M<m>_<k>": month m, column k 1..8 (31, 32, MD1, new; 33, 34, MD2, new); "StaryWsp",
  // "KorektaSrodkow", "KorektaPozostalych"; "Czesci": the assets corrected in parts and those
  // left to the user.
  EtykietyFormularza etykiety;

  bool MaskEdit2Exit();
  void KlawObliczClick();
  void KlawDrukClick();
  std::string naglowek() const;

 private:
  DeklaracjeKorekty deklaracje_;
  double wspolczynnik_ = 0;
  std::string bladEwidencji_;
};
