#pragma once
// TOknoEdycjiHaslo: the logged-in operator changes his start-up and closed-period passwords.
#include "platform/forms/form.h"

class QLineEdit;
class QPushButton;
class MagazynHasel;

class TOknoEdycjiHaslo : public ui::Form {
  Q_OBJECT
 public:
  explicit TOknoEdycjiHaslo(MagazynHasel& magazyn, QWidget* parent = nullptr);
  QLineEdit* Edit1 = nullptr;  // start-up password
  QLineEdit* Edit2 = nullptr;  // its repetition
  QLineEdit* Edit3 = nullptr;  // closed-period password
  QLineEdit* Edit4 = nullptr;  // its repetition
  QPushButton* KlawZatwierdz = nullptr;
  QPushButton* KlawRezygnuj = nullptr;
  void KlawZatwierdzClick();

 protected:
  void formActivate() override;

 private:
  MagazynHasel& magazyn_;
};
