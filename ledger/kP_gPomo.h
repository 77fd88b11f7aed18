#pragma once
// TTabelaPomocyDoVat7: the kinds of purchase by which a purchase document's input VAT is
// treated in the VAT-7 declaration (POMOCVAT.DBF), shown for reading only.
#include "platform/forms/form.h"

class QPushButton;

namespace ui {
class DBGrid;
class GridFormPattern;
}  // namespace ui

class TTabelaPomocyDoVat7 : public ui::Form {
  Q_OBJECT
 public:
  explicit TTabelaPomocyDoVat7(QWidget* parent = nullptr);
  ui::DBGrid* DBGrid1 = nullptr;
  ui::GridFormPattern* wzor = nullptr;
  QPushButton* KlawExit = nullptr;

 protected:
  void formShow() override;
};
