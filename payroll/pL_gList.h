#pragma once
// TListaPlac_Tabela: the month's basic list, person by person: a row shown, corrected,
// fetched again and corrected, or deleted, and the payout and tax dates of the whole list
// changed at once. The menu command has filtered and opened the payroll table.
#include <QBoxLayout>
#include <QLineEdit>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/date.h"
#include "platform/forms/db_grid.h"
#include "platform/forms/grid_form_kit.h"

// The columns of the basic list, shared with the additional lists and the browsing by
// criterion.
std::vector<ui::GridColumn> kolumnyListyPlac();
// The grid of the payroll table with the search by a fragment of the surname (or the number).
ui::GridFormDescription opisSiatkiListy(const std::string& tytul);
// The read-only side panel of the current row's payout date and amounts, each box with its
// hint, shared by the same three grids.
QWidget* panelWierszaListy(db::DataSource* zrodlo, QWidget* rodzic);
// The bar of the list's dates (and name) under the basic and the additional list grids.
// Shown over the current row with the grid disabled and " Wyjście" hidden; Enter moves from
// box to box, Enter in the last box applies the dates (both must be given, a text that is no
// date is refused) and Esc there closes the bar. The grid form passes its boxes' keys to
// `klawisz` from its event filter.
class BelkaDatListy : public QWidget {
  Q_OBJECT
 public:
  struct Opis {
    std::string napisWyplaty, napisPodatku;
    // The list's name box after the dates (none when empty).
    std::string napisNazwy = {};
    // Esc in a box before the last moves on as Enter does.
    bool escPrzechodzi = false;
    // Writes the dates and name into the list; shows its own failures.
    std::function<void(core::Date wyplata, core::Date podatek, const std::string& nazwa)> zmien;
  };
  BelkaDatListy(ui::GridForm& formularz, Opis opis);

  QLineEdit* MaskEdit1 = nullptr;
  QLineEdit* MaskEdit2 = nullptr;
  QLineEdit* Edit1 = nullptr;

  // Opens the bar over the list's current row (nothing on an empty list).
  void pokaz(db::DataSet& lista);
  void zatwierdz();
  void zamknij();
  // A key of one of the bar's boxes; true when the bar used it.
  bool klawisz(QObject* obiekt, QEvent* zdarzenie);

 private:
  ui::GridForm& formularz_;
  Opis opis_;
  std::vector<QLineEdit*> pola_;
};

class TListaPlac_Tabela : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TListaPlac_Tabela(QWidget* rodzic = nullptr);

  void KlawPokazClick();
  void KlawPoprawClick();
  void KlawNowyClick();
  void KlawZmienListaClick();

  BelkaDatListy* PanelDat = nullptr;
  QLineEdit* MaskEdit1 = nullptr;
  QLineEdit* MaskEdit2 = nullptr;

 protected:
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

 private:
  // Shows the editor over the row in edit state; mrOk posts it with its sickness stamp,
  // anything else (a failure too) cancels it.
  void edytuj(bool zatwierdzWlaczony);
};
