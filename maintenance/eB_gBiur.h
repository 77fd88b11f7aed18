#pragma once
// TTabelaKlientowBiura_Tabela: the accounting office's client firms the logged-in operator
// sees; from here a firm is chosen, registered, changed, hidden, printed, and its data sent
// to or fetched from another drive.
#include "platform/forms/grid_form_kit.h"

class QLineEdit;

class TTabelaKlientowBiura_Tabela : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TTabelaKlientowBiura_Tabela(QWidget* parent = nullptr);
  ~TTabelaKlientowBiura_Tabela() override;

  QLineEdit* Edit1 = nullptr;  // the fragment of a name or address

  void KlawNowyClick();
  void KlawPoprawClick();
  void KlawUsunClick();
  void KlawWydrukClick();
  void KlawDobrzeClick();
  void KlawWyslijClick(int kierunek);
  void klawFiltrTrueClick();

 protected:
  void formActivate() override;

 private:
  void edytor(bool nowy);
};
