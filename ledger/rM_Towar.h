#pragma once
// The goods items settled under the VAT margin scheme (MARZATAB): their card file
// (TMarza_Towary_Tabela), the edit form of one item (TMarza_Towary_Edycja) and the picker
// through which the margin register is opened for one item (TMarza_Towary_Szukaj).
#include "platform/forms/edit_form.h"
#include "platform/forms/grid_form_kit.h"

class QLineEdit;
class QRadioButton;

class TMarza_Towary_Tabela : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TMarza_Towary_Tabela(QWidget* rodzic = nullptr);
  void KlawUsunClick();
};

// The opener presets the modal result: 6 a new item, 7 a change of the current one. The form
// appends (6) or edits (7) the row on " &Zatwierdź"; the opener posts on OK.
class TMarza_Towary_Edycja : public ui::EditForm {
  Q_OBJECT
 public:
  explicit TMarza_Towary_Edycja(QWidget* rodzic = nullptr);
  QLineEdit *EditSymbol = nullptr, *EditNazwa = nullptr, *EditUwagi = nullptr;
  QRadioButton *RadioHandel = nullptr, *RadioKomis = nullptr;
  QLabel* LabelSymbol = nullptr;
  int trybEdycji = 6;
  // The activation in a mode: empty boxes for a new item, the item's texts for a change.
  void przygotuj(int tryb);

 protected:
  void formActivate() override;
  bool validate() override;
};

class TMarza_Towary_Szukaj : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TMarza_Towary_Szukaj(QWidget* rodzic = nullptr);
  QRadioButton *RadioNierozliczone = nullptr, *RadioWszystkie = nullptr;
  QLineEdit* EditFiltr = nullptr;
  void KlawFiltrClick();
  void KlawNowyClick();
  void KlawPoprawClick();

 protected:
  void formActivate() override;

 private:
  void ustawFiltr(bool zaznaczone = false);
};

// Runs the item editor in `tryb` (6 new, 7 change) over MARZATAB and posts on OK; a failure
// is reported and the row cancelled. True when the row was posted.
bool edytujTowarMarzy(int tryb);
