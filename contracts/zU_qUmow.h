#pragma once
// TUmowyZleceniaDzielo_Przegladanie: the contracts and bills of the working year and the year
// before it that meet the criterion code in `wartoscPrzekazana` within the period in
// `parametrOkna`, copied into the work table NAZWISK2.DBF and shown read-only through the
// query; printed as the contract summary, saved as pictures, or dumped into a spreadsheet.
#include <QButtonGroup>
#include <QPushButton>
#include <string>

#include "platform/forms/grid_form_kit.h"

class TUmowyZleceniaDzielo_Przegladanie : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TUmowyZleceniaDzielo_Przegladanie(QWidget* rodzic = nullptr);
  ~TUmowyZleceniaDzielo_Przegladanie() override;
  int kod() const { return kod_; }

  QPushButton* KlawDrukuj = nullptr;
  QPushButton* KlawExcel = nullptr;
  // 0 "drukarka", 1 "plik graficzny".
  QButtonGroup* drukCzyGrafika = nullptr;

  // The summary printout of the rows shown; nothing on an empty selection. Gives the last
  // picture file written ("" none).
  std::string KlawDrukujClick();
  // The spreadsheet file of the rows shown, after the question; gives its name ("" none).
  std::string KlawExcelClick();

 private:
  int kod_ = 0;
};
