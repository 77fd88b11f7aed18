#pragma once
// TTabela_Pracownikow: the person file behind "Podstawowe informacje o pracowniku  i
// składnikach wynagrodzenia" (and the tool button): the persons of a group with their details,
// the search and the criterion filter, new / correction / view / copy / hiding, the printout,
// the spreadsheet dump and the FP / FGŚP exemption dates of the visible file.
#include "platform/forms/grid_form_kit.h"

class QButtonGroup;

class TTabela_Pracownikow : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TTabela_Pracownikow(QWidget* rodzic = nullptr);

  ui::DBGrid* TabelaDokument = nullptr;
  QButtonGroup* RadioGroup1 = nullptr;
  // Chooses group item `i` as a click does (7: the search box's text as the criterion).
  void wybierzGrupe(int i);
  int grupa() const;

  void KlawNowyClick();
  void KlawPoprawClick();
  void KlawPokazClick();
  void KlawPowtorzClick();
  void KlawUsunClick();
  void KlawFpFgspClick();
  void KlawDrukClick();
  void KlawExcelClick();

 private:
  // Opens the tables the editor reads, runs it in `tryb`, closes them again.
  void edytuj(int tryb, bool podglad, const std::string& blad);
};

// The menu command: the person table filtered to the current persons and opened exclusively,
// the countries open, the grid shown; both closed and the filter removed in every case.
void mPracownikClick();
