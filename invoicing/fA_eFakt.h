#pragma once
// TArchiwumFaktur_EdycjaPopraw: one line of an archived invoice corrected (name, price,
// discount, quantity and, on a correction invoice, whether it is a line before the
// correction). The caller puts the current line of the archive lines into insert or edit
// state, posts it on OK and cancels it otherwise.
#include "platform/forms/edit_form.h"

class QLabel;

class TArchiwumFaktur_EdycjaPopraw : public ui::EditForm {
  Q_OBJECT
 public:
  explicit TArchiwumFaktur_EdycjaPopraw(QWidget* parent = nullptr);
  ui::DBEdit* DBEdit1 = nullptr;  // TOWAR
  ui::DBEdit* DBEdit5 = nullptr;  // CENASPRZ
  ui::DBEdit* DBEdit2 = nullptr;  // ProceRabat
  ui::DBEdit* DBEdit4 = nullptr;  // ILOSCTOWAR
  QLabel* NapisCeny = nullptr;
  QLabel* Jednostka = nullptr;
  ui::DBCheckBox* DBCheckBox1 = nullptr;  // FAKTURAKOR: -1 checked, 1 unchecked
  QLabel* Uwaga = nullptr;

  // Leaving the price, the discount and the quantity.
  void DBEdit5Exit();
  void DBEdit2Exit();
  void DBEdit4Exit();

 protected:
  void formShow() override;
  bool validate() override;
};
