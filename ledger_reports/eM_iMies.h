#pragma once
// TBazaMiesiac_Informacja: the monthly information. The working month's VAT sums of sales,
// intra-EU supplies, purchases, acquisitions and reverse-charge documents per rate with the
// part carried in, the ledger columns with the month's income, the cumulative income and the
// control of the year table's row, computed once while the form is built; the purchase-kind
// views, "Oblicz", the two printouts and the spreadsheet dump.
#include <QPushButton>
#include <array>
#include <functional>
#include <map>
#include <string>

#include "ledger_reports/informacja_miesieczna.h"
#include "platform/forms/form.h"

class QLabel;
class QRadioButton;

class TBazaMiesiac_Informacja : public ui::Form {
  Q_OBJECT
 public:
  // Computes everything (the working month's tables through bMiesiac, the year table bRok);
  // `maksimum` and `postep` drive the main window's progress bar. A month table that cannot be
  // opened throws.
  explicit TBazaMiesiac_Informacja(const std::function<void(int)>& maksimum = {},
                                   const std::function<void(int)>& postep = {},
                                   QWidget* rodzic = nullptr);

  // The text a label of the form shows ("Netto22S", "Label44", "DochodKontrola" ...).
  std::string tekst(const std::string& nazwa) const;
  QLabel* etykieta(const std::string& nazwa) const;

  // The purchase-kind buttons BitBtn1..BitBtn12 (index 1..12; 0 unused).
  std::array<QPushButton*, 13> BitBtn{};
  QPushButton *KlawOblicz = nullptr, *KlawDrukRejestr = nullptr, *KlawDrukKsiega = nullptr,
              *KlawExcel = nullptr, *KlawExit = nullptr;
  QRadioButton *drukarka = nullptr, *plikGraficzny = nullptr;  // drukCzyGrafika

  void ObliczSprawdzenie(const std::string& kod, QPushButton* nadawca);
  void KlawObliczClick();
  void KlawDrukRejestrClick();
  void KlawDrukKsiegaClick();
  void KlawExcelClick();
  // The control check of every activation: true when the shown sums agree.
  bool kontrolaZgodna() const;

  const InformacjaMiesieczna& informacja() const { return info_; }

 protected:
  void formActivate() override;

 private:
  QLabel* nowa(const std::string& nazwa, QWidget* rodzic, bool kwota = true);
  void pokazZakupy(const KwotyVat& k);
  void pokazKontrole(const KontrolaRoku& k);

  std::map<std::string, QLabel*> etykiety_;
  InformacjaMiesieczna info_;
  bool wKontroli_ = false;
};
