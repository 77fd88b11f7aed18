#pragma once
// TTabela_ZdarzenGospodarczych: the card file of typical entries behind "Tabela  podpowiedzi
// zdarzeń gospodarczych": navigation, the content search, new, change and delete.
#include "platform/forms/grid_form_kit.h"

class TTabela_ZdarzenGospodarczych : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TTabela_ZdarzenGospodarczych(QWidget* rodzic = nullptr);
  ui::DBGrid* DBGrid1 = nullptr;
  ui::GridFormPattern* wzor = nullptr;
};
