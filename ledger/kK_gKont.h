#pragma once
// TKontrahent_Tabela: the counterparty catalogue over the whole work area, the grid on the
// left and the current counterparty's details on the right; new, change, view, delete, the
// content search, the switch between the two sort orders and the printout.
#include "platform/forms/grid_form_kit.h"

class TKontrahent_Tabela : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TKontrahent_Tabela(QWidget* rodzic = nullptr);

  ui::DBGrid* DBGrid1 = nullptr;
  ui::GridFormPattern* wzor = nullptr;
  QPushButton* KlawIndeks = nullptr;

  // "Indeks": the other sort order (short name <-> NIP).
  void KlawIndeksClick();
  void KlawWydrukClick();
};
