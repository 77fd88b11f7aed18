#pragma once
// TDeklaracja_PIT8AR_Tabela: the PIT-8AR declarations of DEKPIT4 (the opener filters the
// table to them): new, edit and delete, the official form in two print jobs and the
// e-declaration file.
#include <QLineEdit>
#include <QPushButton>

#include "platform/forms/grid_form_kit.h"

class TDeklaracja_PIT8AR_Tabela : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TDeklaracja_PIT8AR_Tabela(QWidget* parent = nullptr);

  QPushButton *KlawNowy = nullptr, *KlawPopraw = nullptr, *KlawUsun = nullptr,
              *klawPit8AR_12 = nullptr, *klawPit8AR_34 = nullptr, *KlawEDek8AR = nullptr,
              *KlawExit = nullptr;
  QLineEdit* Edit2 = nullptr;

  void KlawNowyClick();
  void KlawPoprawClick();
  void KlawUsunClick();
  void klawPit8AR_Click(bool strony12);
  void KlawEDek8ARClick();
};
