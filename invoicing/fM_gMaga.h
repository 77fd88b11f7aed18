#pragma once
// TMagazyn_Tabela: the goods and services catalogue as a grid, and TMagazyn_Szukaj (unit
// fM_sMaga): the goods picker that puts an item with one of its four prices onto an invoice.
#include <array>

#include "platform/forms/db_grid.h"
#include "platform/forms/form.h"
#include "platform/forms/grid_form.h"

class QLineEdit;
class QPushButton;

class TMagazyn_Tabela : public ui::Form {
  Q_OBJECT
 public:
  explicit TMagazyn_Tabela(QWidget* parent = nullptr);
  ui::DBGrid* DBGrid1 = nullptr;
  ui::GridFormPattern* wzor = nullptr;
  void KlawUsunClick();
};

class TMagazyn_Szukaj : public ui::Form {
  Q_OBJECT
 public:
  explicit TMagazyn_Szukaj(QWidget* parent = nullptr);
  ui::DBGrid* DBGrid1 = nullptr;
  // The four prices: (1), (2), (3) and the gross price, results 1, 4, 6, 8.
  std::array<QPushButton*, 4> KlawCena{};
  QLineEdit* Szukaj = nullptr;
  QLineEdit* Filtr = nullptr;
  // Positions the grid on the first item whose key begins with the text.
  void SzukajChange(const std::string& tekst);
  // "  nowy &Filtr": marks the items whose name holds the text and shows only them.
  void KlawFiltrClick();
  // Enter or a double click in the grid.
  void wybierz();
  void odswiezCeny();

 protected:
  void formShow() override;
};
