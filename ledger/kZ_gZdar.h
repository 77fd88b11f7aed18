#pragma once
// TTabela_ZdarzenGospodarczych: the card file of typical entries behind "Tabela  podpowiedzi
// zdarzeń gospodarczych": navigation, the content search, new, change and delete.
#include "platform/forms/form.h"

namespace ui {
class DBGrid;
class GridFormPattern;
}  // namespace ui

class TTabela_ZdarzenGospodarczych : public ui::Form {
  Q_OBJECT
 public:
  explicit TTabela_ZdarzenGospodarczych(QWidget* rodzic = nullptr);
  ui::DBGrid* DBGrid1 = nullptr;
  ui::GridFormPattern* wzor = nullptr;

  void KlawUsunClick();

 protected:
  void formActivate() override;

 private:
  void edytuj(int tryb, const char* blad);
};
