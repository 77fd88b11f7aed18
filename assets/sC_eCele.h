#pragma once
// TCelePrzejazu_Edycja: one hint text (a trip purpose or a kind of expense).
#include "platform/forms/edit_form.h"

class TCelePrzejazu_Edycja : public ui::EditForm {
  Q_OBJECT
 public:
  explicit TCelePrzejazu_Edycja(QWidget* rodzic = nullptr);
  ui::DBEdit* DBEdit1 = nullptr;  // CELEWYJAZD

 protected:
  void formActivate() override;
};
