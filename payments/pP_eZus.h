#pragma once
// TDefinicjaPrzelewu_Zus: the edit form of a ZUS contribution transfer order ("Z"): the fund
// (its fixed account), the company as payer with its ZUS identifiers, the declaration and the
// amount, which "Wstaw kwotę składki" proposes from the owners' contribution table. The
// caller presets mrYes for a new order or mrNo for the current one and posts on mrOk.
#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "platform/forms/edit_form.h"

class TDefinicjaPrzelewu_Zus : public ui::EditForm {
  Q_OBJECT
 public:
  explicit TDefinicjaPrzelewu_Zus(QWidget* parent = nullptr);

  std::array<QRadioButton*, 3> Fundusz{};
  QPushButton* KlawWstawKwote = nullptr;  // "Wstaw kwotę składki"
  ui::DBLookupComboBox* DBLookupComboBox1 = nullptr;
  ui::DBEdit* DBEditKwota = nullptr;

  // Chooses fund 1..3 as a click on it does.
  void wybierzFundusz(int fundusz);
  // The fund shown as chosen (0 none).
  int wybranyFundusz() const;
  // Shows the fund of the order's account as chosen.
  void pokazFundusz();
  void KlawWstawKwoteClick();
  void kontoFirmyWybrane();

 protected:
  void formActivate() override;

 private:
  QButtonGroup* grupa_ = nullptr;
  bool aktywowany_ = false;
};
