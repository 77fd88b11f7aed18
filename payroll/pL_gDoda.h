#pragma once
// TTabela_Dodatkowej_ListyPlac: one additional, special or lump-sum list of the working
// month: persons added one by one, rows corrected, shown or deleted, and the dates and name of
// the whole list changed. The menu command has filtered and opened the payroll table; the
// form's Tag (0, 1, 2) is the kind of list.
#include <QLineEdit>
#include <QWidget>

#include "payroll/pL_gList.h"
#include "platform/forms/grid_form_kit.h"

class TTabela_Dodatkowej_ListyPlac : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TTabela_Dodatkowej_ListyPlac(int tag, QWidget* rodzic = nullptr);

  void KlawNowyClick();
  void KlawPoprawClick();
  void KlawPokazClick();
  void KlawZmienListaClick();

  BelkaDatListy* PanelDat = nullptr;
  QLineEdit* MaskEdit1 = nullptr;
  QLineEdit* MaskEdit2 = nullptr;
  QLineEdit* Edit1 = nullptr;

 protected:
  void formActivate() override;
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

 private:
  int tag_;
};
