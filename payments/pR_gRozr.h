#pragma once
// TRozrachunkiKontrahenci_Tabela: the open items of the year as the list command filtered them
// (its base condition in Hint, its mode in parametrOkna: "W" all, "N" receivables, "Z"
// payables, "K" one counterparty), with their sum, the toggle of settled items, the index
// cycle, hand entry, correction and deletion, and the two printouts.
#include <string>

#include "platform/forms/grid_form_kit.h"

class QLabel;

class TRozrachunkiKontrahenci_Tabela : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TRozrachunkiKontrahenci_Tabela(QWidget* rodzic = nullptr);

  // The caller's base condition (empty: none).
  std::string Hint;

  ui::DBGrid* TabelaDokument = nullptr;
  QLabel* TytulSumy = nullptr;
  QLabel* KwotaSumy = nullptr;
  QPushButton* KlawNowy = nullptr;
  QPushButton* KlawPopraw = nullptr;
  QPushButton* KlawUsun = nullptr;
  QPushButton* KlawUkryj = nullptr;

  // The sums of the rows shown and the index INazwa0 (after every change too).
  void FormShow();
  void KlawUsunClick();
  void KlawIndeksClick();
  void KlawUkryjClick();
  void KlawDrukujClick(bool zNumeremKsiegi);

 protected:
  void formShow() override;
};
