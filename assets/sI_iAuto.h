#pragma once
// TOknoInformacjiAuto: the monthly settlement of the car in `parametrOkna` for the working
// year: the trip value, the costs and the deductible costs, monthly and cumulative. Prints
// the twelve-month table, the settlement and the internal voucher of the month chosen in the
// month box (1..12, with or without the leading zero; other text is refused with a message)
// and posts that voucher once into the working month of the ledger. A working year past the
// newest per-kilometre rates of the vehicle's kind is warned of above the table.
#include <QLabel>
#include <array>
#include <optional>

#include "assets/samochody.h"
#include "platform/forms/form.h"

class QComboBox;
class QPushButton;

class TOknoInformacjiAuto : public ui::Form {
  Q_OBJECT
 public:
  explicit TOknoInformacjiAuto(QWidget* rodzic = nullptr);

  QLabel* Label1 = nullptr;
  // The warning of a working year past the newest rates of the vehicle's kind (hidden when none).
  QLabel* LabelUwaga = nullptr;
  QComboBox* ComboBox1 = nullptr;
  QPushButton* KlawDruk = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QPushButton* BitBtn2 = nullptr;
  QPushButton* KlawWpiszDekret = nullptr;
  QPushButton* KlawExit = nullptr;
  std::array<std::array<QLabel*, 6>, 12> komorki{};

  void KlawDrukClick();
  void BitBtn1Click();
  void BitBtn2Click();
  void KlawWpiszDekretClick();

  const RozliczenieMiesiecy& rozliczenieMiesiecy() const { return rozliczenie_; }
  // The chosen month, or nothing after the message refusing the box's text.
  std::optional<int> wybranyMiesiac();

 private:
  RozliczenieMiesiecy rozliczenie_;
};
