#pragma once
// TSzukaj_ZdarzenGospodarczych: the typical-entry picker of the document forms. The form that
// needs it creates it (and sets the global below), shows it modally with ZDARZEN open and on 1
// reads the chosen entry from the table's current row; 2 means none was chosen.
#include <string>
#include <vector>

#include "platform/forms/db_grid.h"
#include "platform/forms/grid_form_kit.h"

class QLineEdit;
class QPushButton;

namespace ui {
class DBGrid;
}

class TSzukaj_ZdarzenGospodarczych : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TSzukaj_ZdarzenGospodarczych(QWidget* rodzic = nullptr);
  ~TSzukaj_ZdarzenGospodarczych() override;

  ui::DBGrid* DBGrid1 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QPushButton* KlawNowy = nullptr;
  QPushButton* KlawPopraw = nullptr;
  QPushButton* KlawZatwierdz = nullptr;
  QPushButton* KlawRezygnuj = nullptr;

  void KlawNowyClick();
  void KlawPoprawClick();
};

// The form variable the document forms reach the picker through: the last picker created
// (nullptr once it is freed).
extern TSzukaj_ZdarzenGospodarczych* Szukaj_ZdarzenGospodarczych;

// The columns of the lists of typical entries: the description under `tytul`, then the
// register, ledger, analysis register, VAT period and VAT share.
std::vector<ui::GridColumn> kolumnyZdarzen(const std::string& tytul);
