#pragma once
// TPodatekDochodowy_Edycja: the edit form of one year of the income-tax scale; the grid puts
// PODDOCH into insert or edit state before and posts on result 1.
#include "platform/forms/edit_form.h"

class TPodatekDochodowy_Edycja : public ui::EditForm {
  Q_OBJECT
 public:
  explicit TPodatekDochodowy_Edycja(QWidget* parent = nullptr);
  ui::DBEdit* eRok;
  ui::DBEdit* ePodstawa2;
  ui::DBEdit* eStopa3;
  // Leaving the year box: a year outside "2000".."2030" keeps the focus there.
  void eRokExit();
  // Whether the boxes of the third bracket show the panel's colour.
  bool trzeciProgWyszarzony() const;

 protected:
  void formActivate() override;

 private:
  bool aktywowany_ = false;
};
