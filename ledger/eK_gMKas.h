#pragma once
// TMetodaKasowa_Tabela: the documents of the working year that wait, under the cash method,
// until they are paid or their tax obligation arises; its payment panel moves the paid part
// into the working month's table.
#include "platform/forms/grid_form_kit.h"

class QLineEdit;
class QPushButton;
class QWidget;

class TMetodaKasowa_Tabela : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TMetodaKasowa_Tabela(QWidget* rodzic = nullptr);

  ui::DBGrid* TabelaDokument = nullptr;
  QWidget* Panel10 = nullptr;  // the payment panel
  QLineEdit* EditKwota = nullptr;
  QLineEdit* EditData = nullptr;
  QPushButton* KlawDobrze = nullptr;
  QPushButton* KlawRezygnuj = nullptr;

  // Mode 0: the grid and its commands; mode 1: the payment panel.
  void coMaBycWidoczne(int tryb);
  void KlawDoRejestruClick();
  void KlawDobrzeClick();
  void KlawRezygnujClick();
  void sprawRejestrClick();

 protected:
  void formActivate() override;

 private:
  bool wyjscieKwoty();
  bool wyjscieDaty();
  core::Currency kwota_;
  core::Date data_;
};
