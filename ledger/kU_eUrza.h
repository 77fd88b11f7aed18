#pragma once
// TUrzadSkarbowy_Edycja: the edit form of one tax office; the grid puts URZAD into insert or
// edit state before and posts on result 1.
#include "platform/forms/edit_form.h"

class TUrzadSkarbowy_Edycja : public ui::EditForm {
  Q_OBJECT
 public:
  explicit TUrzadSkarbowy_Edycja(QWidget* parent = nullptr);
  ui::DBEdit* eNazwa;
  ui::DBEdit* eMiejscowosc;
};
