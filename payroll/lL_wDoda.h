#pragma once
// TWybor_Dodatkowej_ListyPlac: the number (and, for a new list, the name) of an additional
// payroll list of the working month, returned in the main window's parametrOkna as three
// digits followed by the name ("000" when cancelled).
#include <string>

#include "platform/forms/edit_form.h"

class QLabel;
class QLineEdit;

// What the number box holds as parametrOkna: the number as three digits with leading zeros
// followed by the name; "" when the text is no whole number (`liczba` false) or not above 0.
std::string parametrListyDodatkowej(const std::string& numer, const std::string& nazwa,
                                    bool& liczba);

class TWybor_Dodatkowej_ListyPlac : public ui::EditForm {
  Q_OBJECT
 public:
  explicit TWybor_Dodatkowej_ListyPlac(QWidget* rodzic = nullptr);
  QLineEdit* EditNumer = nullptr;
  QLineEdit* EditNazwa = nullptr;
  QLabel* LabelNazwa = nullptr;
  // The callers that create a list show the name.
  void pokazNazwe(bool tak);

 protected:
  void formActivate() override;
  bool validate() override;
};
