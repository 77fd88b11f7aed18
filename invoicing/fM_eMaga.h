#pragma once
// TMagazyn_Edycja: one goods or service item of the catalogue MAGAZYN, with the VAT rates
// KONFIG offers and the amounts its prices show; and the adding and changing of an item
// that the catalogue grid and the goods picker share.
#include <array>
#include <memory>
#include <vector>

#include "invoicing/magazyn.h"
#include "platform/forms/edit_form.h"
#include "platform/forms/grid_form_kit.h"

class QComboBox;
class QLabel;

class TMagazyn_Edycja : public ui::EditForm {
  Q_OBJECT
 public:
  explicit TMagazyn_Edycja(QWidget* parent = nullptr);
  ui::DBEdit* Towar = nullptr;
  ui::DBEdit* SWW_KU = nullptr;
  ui::DBComboBox* Jednostka = nullptr;
  QComboBox* VatSymbol = nullptr;
  std::array<ui::DBEdit*, 4> Ceny{};   // CenaSprz0, CenaSprz1, CenaSprz2, CenaZakupu
  std::array<QLabel*, 8> Wyliczone{};  // per price row: VAT and the other amount
  const std::vector<StawkaDoWyboru>& stawki() const { return stawki_; }
  void VatSymbolChange(const std::string& symbol);
  // Shows the VAT and net or gross of each price.
  void pokazWyliczone();

 protected:
  void formShow() override;
  bool validate() override;

 private:
  std::vector<StawkaDoWyboru> stawki_;
};

// The catalogue grid's and the picker's "Nowy": a new item numbered after the greatest
// number; their "Popraw": the current item. Messages as the catalogue gives them.
ui::EditFlow nowyTowar();
ui::EditFlow poprawaTowaru();
