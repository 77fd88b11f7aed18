#pragma once
// TTabela_DekPit4: the monthly PIT-4 information and the annual PIT-4R of DEKPIT4 (PIT-8AR
// rows filtered out by the opener): new, edit, view and delete, the printouts, the PIT-4R file
// and the tax transfer order of a row.
#include <QLineEdit>
#include <QPushButton>

#include "platform/forms/grid_form_kit.h"

class TTabela_DekPit4 : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TTabela_DekPit4(QWidget* parent = nullptr);

  QPushButton *KlawNowy = nullptr, *KlawRoczny = nullptr, *KlawPopraw = nullptr,
              *KlawPokaz = nullptr, *KlawUsun = nullptr, *klawPit4_0 = nullptr,
              *klawPit4R_12 = nullptr, *klawPit4R_34 = nullptr, *klawEVat = nullptr,
              *KlawPrzelew = nullptr, *KlawExit = nullptr;
  // The folder of the XML files.
  QLineEdit* Edit2 = nullptr;

  void KlawNowyClick();
  void KlawRocznyClick();
  void KlawPoprawClick();
  void KlawPokazClick();
  void KlawUsunClick();
  void klawPit4_0Click();
  void klawPit4R_Click(bool strony12);
  void klawEVatClick();
  void KlawPrzelewClick();

 protected:
  void formActivate() override;
};
