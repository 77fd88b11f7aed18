#pragma once
// TAmortyzacjaSrodkowTrwalych_Edycja: the row editor of the depreciation table, placed over
// the lower part of the screen and bound to the current operation row. On activation it
// remembers the row's changes and puts it into edit; " &Zatwierdź" posts it and carries the
// running totals forward (a last instalment takes what is left of the value).
#include "platform/forms/edit_form.h"

class TAmortyzacjaSrodkowTrwalych_Edycja : public ui::EditForm {
  Q_OBJECT
 public:
  explicit TAmortyzacjaSrodkowTrwalych_Edycja(QWidget* rodzic = nullptr);

  ui::DBDateEdit* DBEdit1 = nullptr;  // DataOperac
  ui::DBEdit* DBEdit2 = nullptr;      // Stawka_Amo
  ui::DBEdit* DBEdit3 = nullptr;      // ZmWartosc
  ui::DBEdit* DBEdit4 = nullptr;      // ZmUmorzen
  ui::DBEdit* DBEdit5 = nullptr;      // OpisOperac

 protected:
  void formShow() override { pokazany_ = true; }
  void formActivate() override;
  bool validate() override;

 private:
  bool pokazany_ = false;
  long long rekord_ = 0;
  // The changes the row had when the editor opened (money in ten-thousandths).
  long long poprzedniaZmWartosc_ = 0, poprzedniaZmUmorzen_ = 0;
};
