#pragma once
// TKonfiguracja_StawekPodatkuVat: the eight VAT rate slots of the company configuration with
// their print labels, whether each is offered while documents are registered, and the second
// set of rates valid from a date. The caller opens KONFIG.DBF and posts or cancels it.
#include <array>

#include "platform/forms/db_controls.h"
#include "platform/forms/form.h"

class QPushButton;

class TKonfiguracja_StawekPodatkuVat : public ui::Form {
  Q_OBJECT
 public:
  explicit TKonfiguracja_StawekPodatkuVat(QWidget* parent = nullptr);

  // Per slot: rate, label and flag of the first set; rate and label of the second (slots 1..4).
  std::array<ui::DBEdit*, 8> Stawka{}, Symbol{};
  std::array<ui::DBCheckBox*, 8> TakNie{};
  std::array<ui::DBEdit*, 4> Stawka_1{}, Symbol_1{};
  ui::DBEdit* DataNowe_1 = nullptr;
  QPushButton* KlawDobrze = nullptr;
  QPushButton* KlawRezygnuj = nullptr;

  void KlawDobrzeClick();

 protected:
  void formActivate() override;
};
