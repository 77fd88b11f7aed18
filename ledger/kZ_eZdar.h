#pragma once
// TEdycja_ZdarzenGospodarczych: the edit form of one typical entry. The opener sets the modal
// result to 6 (new) or 7 (change) before showing it; the form inserts or edits the row itself
// and the opener posts on 1 and cancels otherwise (edytujZdarzenie does both).
#include <string>

#include "platform/forms/edit_form.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace ui {
class DBCheckBox;
class DBEdit;
class DBLookupComboBox;
class DBRadioGroup;
}  // namespace ui

class TEdycja_ZdarzenGospodarczych : public ui::EditForm {
  Q_OBJECT
 public:
  explicit TEdycja_ZdarzenGospodarczych(QWidget* rodzic = nullptr);

  int trybEdycji = 0;
  ui::DBEdit* EditZdarzenie = nullptr;
  ui::DBRadioGroup* RadioRejestrSZ = nullptr;
  ui::DBLookupComboBox* LookupTypFaktury = nullptr;
  ui::DBLookupComboBox* LookupTypRejestr = nullptr;
  ui::DBLookupComboBox* LookupTypOpisVat = nullptr;
  ui::DBRadioGroup* RadioRejestrKP = nullptr;
  ui::DBRadioGroup* RadioPozycjaKP = nullptr;
  ui::DBCheckBox* CheckRejestrTN = nullptr;
  ui::DBRadioGroup* RadioVatKoszty = nullptr;

  // Enables the controls of a display mode (0 sale, 1 purchase, 2 no VAT register).
  void coMaBycWidoczneRejestr(int tryb);

 protected:
  void formShow() override { pokazany_ = true; }
  void formActivate() override;
  // " &Zatwierdź": the consistency rule.
  bool validate() override;

 private:
  bool pokazany_ = false;
};

// The values of the register and ledger groups, in the order of their items.
extern const char* const kRejestrySZ[9];

// Opens the three dictionaries the lookups list when they are not open (closing them again
// afterwards), runs the edit form in mode 6 (new) or 7 (change), posts the row on 1 and
// cancels it otherwise. Returns the form's result (mrNone when it did not get that far).
int edytujZdarzenie(int tryb, const std::string& bladFormularza);
