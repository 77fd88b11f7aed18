#pragma once
// TMagazyn_Tabela: the goods and services catalogue as a grid, and TMagazyn_Szukaj (unit
// fM_sMaga): the goods picker that puts an item with one of its four prices onto an invoice.
#include <array>

#include "platform/forms/grid_form_kit.h"

class QLineEdit;
class QPushButton;

class TMagazyn_Tabela : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TMagazyn_Tabela(QWidget* parent = nullptr);
  ui::DBGrid* DBGrid1 = nullptr;
  ui::GridFormPattern* wzor = nullptr;
};

// The catalogue price field a picker result names (1, 4, 6, 8: the three sale prices and the
// purchase price); nullptr for any other result.
const char* poleCenyWyboru(int wynik);

class TMagazyn_Szukaj : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TMagazyn_Szukaj(QWidget* parent = nullptr);
  ui::DBGrid* DBGrid1 = nullptr;
  // The four prices: (1), (2), (3) and the gross price, results 1, 4, 6, 8.
  std::array<QPushButton*, 4> KlawCena{};
  // The incremental search box (the kit's) and the name filter's box.
  QLineEdit* Szukaj = nullptr;
  QLineEdit* Filtr = nullptr;
  QPushButton* KlawFiltr = nullptr;
  // "  nowy &Filtr": marks the items whose name holds the text and shows only them.
  void KlawFiltrClick();
  // Enter or a double click in the grid.
  void wybierz();
  void odswiezCeny();

 protected:
  void formShow() override;
};
