#pragma once
// TStrukturaSprzedazy_Informacja: the month's gross sales of goods split over the VAT rates in
// the proportions of the month's gross purchases of goods for resale; the proposed amounts can
// be overwritten before " Oblicz"; printed or saved as a picture. Nothing is stored.
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <functional>

#include "ledger_reports/etykiety.h"
#include "ledger_reports/struktura_sprzedazy.h"
#include "platform/forms/form.h"

class QRadioButton;

class TStrukturaSprzedazy_Informacja : public ui::Form {
  Q_OBJECT
 public:
  // Reads the month table, which the command has opened (bMiesiac).
  explicit TStrukturaSprzedazy_Informacja(const std::function<void(int)>& maksimum = {},
                                          const std::function<void(int)>& postep = {},
                                          QWidget* rodzic = nullptr);

  std::array<QLineEdit*, 9> MaskEdit{};  // 1..7 gross purchases, 8 the gross sales
  QPushButton *KlawOblicz = nullptr, *KlawDruk = nullptr, *KlawExit = nullptr;
  QRadioButton *drukarka = nullptr, *plikGraficzny = nullptr;
  EtykietyFormularza etykiety;

  // Leaving box i (1..8).
  bool MaskEditExit(int i);
  void KlawObliczClick();
  void KlawDrukClick();

 protected:
  void formActivate() override;

 private:
  std::array<core::Currency, 7> bruttoZakupu_{};
  core::Currency bruttoSprzedazy_;
  std::array<double, 4> stawki_{};
};
