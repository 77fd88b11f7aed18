#pragma once
// TKonfiguracja_SkladnikowWynagrodzenia: the pay-component half of the single LPDAWCA row —
// column captions and print flags of every component, the free components' addition or
// deduction, the leave and sickness switches, and the company-wide payroll limits. The caller
// opens the table exclusively and posts or cancels the row after the modal result.
#include <QCheckBox>
#include <map>
#include <string>

#include "platform/forms/edit_form.h"

class TKonfiguracja_SkladnikowWynagrodzenia : public ui::EditForm {
  Q_OBJECT
 public:
  explicit TKonfiguracja_SkladnikowWynagrodzenia(QWidget* parent = nullptr);

  // 1 opens the payout-day box, 0 closes it; any other value changes nothing.
  void coMaBycWidoczne(int flaga);
  // The same for the bill payout-day box.
  void coMaBycWidoczneUmowa(int flaga);
  // Range test of a whole-number box on leaving it: outside the range or not a number shows
  // its message, resets the field and returns the focus.
  void sprawdzZakres(const std::string& pole);
  void DBEdit3Exit();  // SWIADCENIE

  // The boxes by field name (captions, switches and settings).
  std::map<std::string, QWidget*> pola;
  ui::DBCheckBox* DBCheckBox31 = nullptr;  // KIEDYLISTA
  ui::DBCheckBox* DBCheckBox90 = nullptr;  // KIEDYUMOWA

 protected:
  void formActivate() override;

 private:
  void otworz(QWidget* box, bool otwarte);
};
