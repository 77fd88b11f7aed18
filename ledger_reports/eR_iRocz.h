#pragma once
// TBazaRoczna_Informacja: the yearly income information, month by month to the working month,
// from the year table (with the opening and closing stock typed into row 13) or, with a
// register code in parametrOkna, summed from the month tables over that register; printed,
// saved as a picture or dumped into a spreadsheet.
#include <QPushButton>
#include <array>
#include <functional>
#include <string>

#include "ledger_reports/informacja_roczna.h"
#include "platform/forms/form.h"

class QLabel;
class QRadioButton;
namespace ui {
class DBEdit;
}

class TBazaRoczna_Informacja : public ui::Form {
  Q_OBJECT
 public:
  // The year mode expects bRok open; the caller posts it after the form is closed.
  explicit TBazaRoczna_Informacja(const std::function<void(int)>& maksimum = {},
                                  const std::function<void(int)>& postep = {},
                                  QWidget* rodzic = nullptr);

  // The text shown for month m (1..12, 13 the totals) in column k.
  std::string tekst(int m, int k) const;
  bool naCzerwono(int m) const;
  std::array<std::array<QLabel*, kKolumnRocznych>, 14> komorki{};
  ui::DBEdit *DBEdit1 = nullptr, *DBEdit2 = nullptr;  // opening, closing stock
  QLabel *LabelRemPoczatek = nullptr, *LabelRemKoniec = nullptr;
  QLabel *LabelZakupNetto = nullptr, *LabelDochodBezRem = nullptr, *LabelDochodZRem = nullptr;
  QPushButton *KlawDruk = nullptr, *KlawExcel = nullptr, *KlawExit = nullptr;
  QRadioButton *drukarka = nullptr, *plikGraficzny = nullptr;

  void DBEdit1Exit();
  void KlawDrukClick();
  void KlawExcelClick();
  // The heading of the screen and the printout.
  std::string podpis() const;

  const InformacjaRoczna& informacja() const { return info_; }

 protected:
  void formActivate() override;

 private:
  void pokazRemanenty();
  InformacjaRoczna info_;
};
