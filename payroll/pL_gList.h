#pragma once
// TListaPlac_Tabela: the month's basic list, person by person: a row shown, corrected,
// fetched again and corrected, or deleted, and the payout and tax dates of the whole list
// changed at once. The menu command has filtered and opened the payroll table.
#include <QBoxLayout>
#include <QLineEdit>
#include <QWidget>
#include <vector>

#include "platform/forms/db_grid.h"
#include "platform/forms/grid_form_kit.h"

// The columns of the basic list, shared with the additional lists and the browsing by
// criterion.
std::vector<ui::GridColumn> kolumnyListyPlac();
// The read-only side panel of the current row's payout date and amounts, each box with its
// hint, shared by the same three grids.
QWidget* panelWierszaListy(db::DataSource* zrodlo, QWidget* rodzic);
// A captioned box of the grids' bar of list dates and name, appended to `rzad` of `panel`:
// `dlugosc` characters (10 a date, 100 pixels wide, otherwise 180), its keys seen by `filtr`;
// with `kalendarz`, a "..." button beside it opens the calendar at the box's date (today when
// it holds none) and writes the date chosen.
QLineEdit* poleBelkiListy(QWidget* panel, QBoxLayout* rzad, QObject* filtr,
                          const std::string& tytul, int dlugosc, bool kalendarz);

class TListaPlac_Tabela : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TListaPlac_Tabela(QWidget* rodzic = nullptr);

  void KlawPokazClick();
  void KlawPoprawClick();
  void KlawNowyClick();
  void KlawZmienListaClick();
  // Enter in the tax-date box: the dates applied (both boxes must hold a date).
  void zatwierdzDaty();
  void zamknijDaty();

  QWidget* PanelDat = nullptr;
  QLineEdit* MaskEdit1 = nullptr;
  QLineEdit* MaskEdit2 = nullptr;

 protected:
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

 private:
  // Shows the editor over the row in edit state; mrOk posts it with its sickness stamp,
  // anything else (a failure too) cancels it.
  void edytuj(bool zatwierdzWlaczony);
};
