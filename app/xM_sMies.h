#pragma once
// TBrWyborMiesiaca: the choice of the working period, from the open month back to any
// closed month (those with the operator's closed-period password).
#include <string>

#include "platform/forms/form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QToolButton;

class TBrWyborMiesiaca : public ui::Form {
  Q_OBJECT
 public:
  explicit TBrWyborMiesiaca(QWidget* parent = nullptr);
  QComboBox* ComboBox1 = nullptr;  // year
  QToolButton* NastepnyRok = nullptr;
  QToolButton* PoprzedniRok = nullptr;
  QListWidget* ListBox1 = nullptr;  // months
  QLabel* LabelHasla = nullptr;
  QLineEdit* Edit1 = nullptr;  // closed-period password
  std::string katalogFirmy;

  // Enter or a click in the month list.
  void wybierzMiesiac();
  // Enter (true) or Esc (false) in the password field.
  void Edit1KeyPress(bool enter);
  void ComboBox1Exit();
  void ListBox1KeyPress(int klawisz, const std::string& tekst = {});
  void NastepnyRokClick();
  void PoprzedniRokClick();
  // Makes the dialog's year and month the working period and closes it.
  void podstawNowyWybor();

 protected:
  void formActivate() override;

 private:
  int miesiac() const;
  std::string rok() const;
  // The month chosen, the empty period when the year typed names none.
  core::Period wybor() const;
  void pokazPodpis();
  void zmienRok(int oIle);
};
