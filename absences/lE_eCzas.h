#pragma once
// TCzasPracy_Edycja: one individual time card as a sheet of 31 day columns of nine cells (plan,
// worked, both overtime kinds, night, absence symbol and hours, travel), the month's totals with
// their rates, amounts and the person's other cards of the month, and the four additions. The
// card grid appends or positions the card, opens the calendar and the payer row, tells the mode
// and posts or cancels the card after the form returns; the editor never posts.
#include <array>
#include <string>

#include "platform/forms/db_controls.h"
#include "platform/forms/form.h"

class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;

class TCzasPracy_Edycja : public ui::Form {
  Q_OBJECT
 public:
  enum class Tryb { Edycja, Podglad, Nowa };
  explicit TCzasPracy_Edycja(QWidget* rodzic = nullptr);

  Tryb trybKarty = Tryb::Edycja;
  int liczbaDniMiesiaca = 31;

  // The cells of day d (1..31), rows in the order of the card's families.
  static constexpr int kWierszy = 8;
  std::array<std::array<ui::DBEdit*, kWierszy>, 32> komorki{};
  std::array<ui::DBEdit*, 32> dniTygodnia{};
  std::array<QLabel*, 32> naglowkiDni{};
  // The lines of the totals panel: plan, worked, 50 %, 100 %, night, travel.
  static constexpr int kLinii = 6;
  std::array<ui::DBEdit*, kLinii> sumy{};
  std::array<ui::DBEdit*, kLinii> stawki{};  // none on the plan line
  std::array<QLabel*, kLinii> kwoty{};
  std::array<QLabel*, kLinii> inne{};
  std::array<QLabel*, kLinii> razem{};
  std::array<ui::DBEdit*, 4> dodatki{};  // Dodatek_03, _04, _01, _02 in the panel's order
  QLabel* etykietaNocnych = nullptr;
  QTabWidget* TabSheet = nullptr;
  QWidget* PanelDniGorny = nullptr;
  QWidget* PanelDniDolny = nullptr;
  QPushButton* KlawDobrze = nullptr;
  QPushButton* KlawRezygnuj = nullptr;

  void obliczGodziny(ui::DBEdit* komorka);
  void obliczKwoty();
  void KlawDobrzeClick();

 protected:
  void formShow() override;

 private:
  std::array<core::Currency, kLinii> inneGodziny_{};
  bool nocDodatek_ = false;
};
