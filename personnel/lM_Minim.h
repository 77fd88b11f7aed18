#pragma once
// The statutory minimum wage (LPMINIMA.DBF, program folder, one amount per start date): the
// grid TMinimalneWynagrodzenie_Tabela behind "Minimalne wynagrodzenie za pracę" and the edit
// form TMinimalneWynagrodzenie_Edycja of one row (the grid appends or edits the row and posts
// it on OK).
#include "platform/forms/edit_form.h"
#include "platform/forms/grid_form_kit.h"

class TMinimalneWynagrodzenie_Tabela : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TMinimalneWynagrodzenie_Tabela(QWidget* rodzic = nullptr);

 protected:
  void formActivate() override;
};

class TMinimalneWynagrodzenie_Edycja : public ui::EditForm {
  Q_OBJECT
 public:
  explicit TMinimalneWynagrodzenie_Edycja(QWidget* rodzic = nullptr);
  ui::DBDateEdit* DataOdDnia = nullptr;
  ui::DBEdit* EditKwota = nullptr;
  // The calendar button: the shared calendar dialog at the row's date.
  void KalendarzClick();

 protected:
  void formActivate() override;
  bool validate() override;
};
