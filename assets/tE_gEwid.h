#pragma once
// TEwidencjaSrodkowTrwalych_Tabela: the register of fixed assets, equipment, intangible assets
// and investments: new asset and correction through the asset card, deletion while nothing is
// depreciated, repeat of the highlighted asset, search, order and the kind filter. The
// printouts and the spreadsheet export stay disabled here.
#include "platform/forms/grid_form_kit.h"

class QButtonGroup;
class QGroupBox;

class TEwidencjaSrodkowTrwalych_Tabela : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TEwidencjaSrodkowTrwalych_Tabela(QWidget* rodzic = nullptr);

  QGroupBox* RadioGroup1 = nullptr;

  // The kind filter: 0 every kind, 1..5 kinds "S", "W", "N", "O", "T".
  void ustawRodzaj(int pozycja);
  void KlawNowyClick();
  void KlawUsunClick();
  void KlawPowtorzClick();
  void KlawIndeksClick();
  void KlawWydrukClick();
  void KlawUzytkownikClick();
  void KlawLokalizacjaClick();
  void KlawExcelClick();

 protected:
  void formShow() override;

 private:
  ui::EditFlow nowy_, popraw_;
  QButtonGroup* rodzaje_ = nullptr;
};

// The register's index after "Indeks": acceptance date → inventory number → name → date.
std::string nastepnyIndeksEwidencji(const std::string& indeks);
