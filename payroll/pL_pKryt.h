#pragma once
// TListyPlac_Przegladanie: the working month's payroll rows chosen by the criterion code in
// `wartoscPrzekazana`, copied into the work table NAZWISKO.DBF and shown read-only by surname.
// The work table is held exclusively for as long as the form shows it.
#include <QButtonGroup>
#include <QPushButton>

#include "platform/forms/grid_form_kit.h"

class TListyPlac_Przegladanie : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TListyPlac_Przegladanie(QWidget* rodzic = nullptr);
  ~TListyPlac_Przegladanie() override;
  int kod() const { return kod_; }

  QPushButton* KlawDrukuj = nullptr;
  QPushButton* KlawSkrocony = nullptr;
  // 0 "drukarka", 1 "plik graficzny".
  QButtonGroup* drukCzyGrafika = nullptr;
  // The full printout of the rows; the rows of one component's amounts with their total.
  // Both do nothing on an empty selection. Give the last picture file written ("" none).
  std::string KlawDrukujClick();
  std::string KlawSkroconyClick();

 private:
  int kod_ = 0;
};
