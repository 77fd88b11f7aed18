#pragma once
// TPodatekDochodowy_Tabela: the income-tax scale, one row per tax year (PODDOCH, shared by
// every company), with the current year's scale drawn beside the grid and the copy of the
// last year into the next ("Powtórz").
#include <memory>

#include "platform/forms/grid_form_kit.h"

class QLabel;
namespace ui {
class FieldLink;
}

class TPodatekDochodowy_Tabela : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TPodatekDochodowy_Tabela(QWidget* parent = nullptr);
  ~TPodatekDochodowy_Tabela() override;
  QLabel* lSkala;
  void KlawPowtorzClick();

 protected:
  void formActivate() override;

 private:
  void pokazSkale();
  std::unique_ptr<ui::FieldLink> link_;
};
