#pragma once
// TInformacjaUniaEuropejska_Tabela: the company's VAT-UE statements and VAT-UEK corrections
// (DEKVATUE, open in BazyRejestr->bDekVatUE) above the period summary of the work table
// VAT_UE.DBF (BazyKsiega->bBazaPomoc), with the month and quarter buttons that gather the
// summary, the commands on the statements, the printouts and the XML file.
#include <QPushButton>
#include <string>
#include <vector>

#include "platform/core/period.h"
#include "platform/forms/grid_form_kit.h"

class QLabel;
namespace ui {
class DBGrid;
class GridFormPattern;
}  // namespace ui

class TInformacjaUniaEuropejska_Tabela : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TInformacjaUniaEuropejska_Tabela(QWidget* parent = nullptr);

  ui::DBGrid* TabelaZestawienie = nullptr;
  QPushButton* KlawNowy = nullptr;
  QPushButton* KlawPopraw = nullptr;
  QPushButton* KlawUsun = nullptr;
  QPushButton* KlawPowtorz = nullptr;
  QPushButton* KlawDrukuj = nullptr;
  QPushButton* DrukVatUE = nullptr;
  QPushButton* DrukVatUE_A = nullptr;
  QPushButton* DrukVatUE_B = nullptr;
  QPushButton* DrukVatUE_C = nullptr;
  QPushButton* klawEVat = nullptr;
  QPushButton* KlawExit = nullptr;
  // "I  kwartał" .. "IV kwartał" (Tag 1..4) and "I" .. "XII" (Tag 1..12).
  std::vector<QPushButton*> przyciskiKwartalow, przyciskiMiesiecy;

  void BitBtn1Click(int miesiac);
  void Klaw1KClick(int kwartal);
  void KlawNowyClick();
  void KlawPoprawClick();
  void KlawPowtorzClick();
  void klawEVatClick();
  void DrukVatUEClick();
  // The attachment of group 'D' (A), 'N' (B) or 'U' (C).
  void DrukZalacznikaClick(char grupa);
  void KlawDrukujClick();

 protected:
  void formActivate() override;

 private:
  void zbierz(core::Period okres, QPushButton* przycisk);
  ui::GridFormPattern* wzorZestawienia_ = nullptr;
  QLabel* okres_ = nullptr;
};
