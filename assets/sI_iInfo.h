#pragma once
// TSrodkiTrwale_Informacja: the year's depreciation month by month for each asset kind, with
// the month's amount counted as cost and its running total; prints the yearly information and
// the internal voucher of a chosen month, posts that voucher into the ledger and prints the
// month's decree lists by location or classification group.
#include <QLabel>
#include <array>

#include "assets/informacja_srodkow.h"
#include "platform/forms/form.h"

class QComboBox;
class QPushButton;

class TSrodkiTrwale_Informacja : public ui::Form {
  Q_OBJECT
 public:
  explicit TSrodkiTrwale_Informacja(QWidget* rodzic = nullptr);

  QLabel* Label1 = nullptr;
  QComboBox* ComboBox1 = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QPushButton* BitBtn2 = nullptr;
  QPushButton* BitBtn3 = nullptr;
  QPushButton* BitBtn4 = nullptr;
  QPushButton* KlawDruk = nullptr;
  QPushButton* KlawExit = nullptr;

  void FormCreate();
  void KlawDrukClick();
  void BitBtn2Click();
  void BitBtn3Click();
  // The decree lists: by location (BitBtn1) or by classification group (BitBtn4).
  void BitBtn1Click(bool wgKst);

  const InformacjaMiesieczna& informacja() const { return informacja_; }
  // The 72 texts of the table, month by month.
  std::array<std::array<QLabel*, 6>, 12> komorki{};

 private:
  // The chosen month, or nothing after the message refusing the box's text.
  std::optional<int> wybranyMiesiac();
  InformacjaMiesieczna informacja_;
};
