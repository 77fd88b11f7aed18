#pragma once
// TOknoEdycjiInformacja: the letter for the employee with the company's two wording templates
// (LPINFORM) on pages of their own; a template button copies its twelve lines into the
// letter. The templates are saved only together with an accepted letter.
#include "personnel/lS_eDoku.h"

class QPushButton;

class TOknoEdycjiInformacja : public TOknoEdycjiDokumentu {
  Q_OBJECT
 public:
  explicit TOknoEdycjiInformacja(QWidget* rodzic = nullptr);
  QPushButton* BitBtn3 = nullptr;  // " pobierz treść (1)"
  QPushButton* BitBtn1 = nullptr;  // " pobierz treść (2)"
  void pobierzTresc(int wzor);

 protected:
  void formShow() override;
  void wypelnijNowy(db::Table& dokument) override;
};
