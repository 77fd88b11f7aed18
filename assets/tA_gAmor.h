#pragma once
// TAmortyzacjaSrodkowTrwalych_Tabela: the depreciation table: the assets above, the current
// asset's operation rows below, the computation of the instalments, the correction panel
// (correction, rate change, split of the write-off, sale or liquidation), removal of the
// computed rows, deletion and edit of one row, and the asset's card printout. The fixed
// 1016 x 701 layout scrolls on a smaller screen.
#include <string>

#include "platform/forms/form.h"

enum class RodzajZmiany;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace ui {
class DBDateEdit;
class DBEdit;
class DBGrid;
class GridFormPattern;
}  // namespace ui

class TAmortyzacjaSrodkowTrwalych_Tabela : public ui::Form {
  Q_OBJECT
 public:
  explicit TAmortyzacjaSrodkowTrwalych_Tabela(QWidget* rodzic = nullptr);

  ui::DBGrid* TabelaDokument = nullptr;
  ui::DBGrid* DBGrid1 = nullptr;
  ui::GridFormPattern* wzorSrodkow = nullptr;
  ui::GridFormPattern* wzorOperacji = nullptr;
  QLineEdit* Edit1 = nullptr;
  QPushButton *KlawIndeks = nullptr, *KlawExit = nullptr, *klawPopraw = nullptr,
              *klawUsun = nullptr;
  QPushButton *BitBtn7 = nullptr, *BitBtn8 = nullptr, *BitBtn9 = nullptr, *BitBtn12 = nullptr,
              *BitBtn13 = nullptr, *BitBtn10 = nullptr, *BitBtn11 = nullptr;
  QWidget* Panel2 = nullptr;
  QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
  ui::DBDateEdit* DBEdit1 = nullptr;
  ui::DBEdit *DBEdit2 = nullptr, *DBEdit3 = nullptr, *DBEdit4 = nullptr;
  QPushButton *KlawDobrze = nullptr, *KlawRezygnuj = nullptr;

  void BitBtn7Click();
  void BitBtn8Click();
  // The one handler of the four buttons that open the correction panel.
  void BitBtn12Click(QPushButton* nadawca);
  void KlawDobrzeClick();
  void KlawRezygnujClick();
  void klawUsunClick();
  void klawPoprawClick();
  void BitBtn11Click();
  void KlawIndeksClick();
  void coMaBycWidoczne(int flaga);
  bool panelOtwarty() const;

 protected:
  void formActivate() override;

 private:
  void ustawNapisy(const char* data, const char* dokument, const char* kwota1, const char* kwota2);
  // "Popraw" and "Usuń" of the current operation row: false when it would change the
  // write-offs of a closed year and the user declined (default No) or the rows cannot be read.
  bool zgodaNaLataZamkniete(bool usuniecie);
  RodzajZmiany tryb_{};
  QWidget* zawartosc_ = nullptr;
};
