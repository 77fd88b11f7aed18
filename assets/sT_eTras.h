#pragma once
// TTrasyPrzejazdow_Edycja: one route with its length; once either box has changed, the
// confirmation waits for both to hold text.
#include "platform/forms/edit_form.h"

class TTrasyPrzejazdow_Edycja : public ui::EditForm {
  Q_OBJECT
 public:
  explicit TTrasyPrzejazdow_Edycja(QWidget* rodzic = nullptr);
  ui::DBEdit* DBEdit1 = nullptr;  // TRASA
  ui::DBEdit* DBEdit2 = nullptr;  // KILOMETRY

 protected:
  void formActivate() override;
};
