#pragma once
// TKlasyfikacjaSrodkowTrwalych_Edycja: one group of the classification (KŚT), bound to the
// current row; new mode (preset 6) appends a row with rate 0, correction mode (7) edits the
// current one. The caller posts on OK and cancels otherwise.
#include "platform/forms/edit_form.h"

class TKlasyfikacjaSrodkowTrwalych_Edycja : public ui::EditForm {
  Q_OBJECT
 public:
  explicit TKlasyfikacjaSrodkowTrwalych_Edycja(QWidget* rodzic = nullptr);

  ui::DBEdit* DBEdit1 = nullptr;  // symbol
  ui::DBEdit* DBEdit2 = nullptr;  // name
  ui::DBEdit* DBEdit3 = nullptr;  // rate

 protected:
  void formShow() override { pokazany_ = true; }
  void formActivate() override;
  bool validate() override;

 private:
  bool pokazany_ = false;
};

// Enters a new group as the picker's " Nowy" does: the form in new mode, the row posted on OK
// and cancelled otherwise. Returns whether it was posted.
bool nowaKlasyfikacja();
