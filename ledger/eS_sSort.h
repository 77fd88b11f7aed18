#pragma once
// TSortowanieBazaMiesiac: sorts the working month's documents by posting date (or posting
// date and document number, as parametrOkna says) and numbers its ledger entries from a start
// number proposed from the previous month. "Zatwierdź" sorts and closes with 1, "Rezygnuj"
// closes with 2 and changes nothing.
#include <cstdint>

#include "platform/forms/form.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TSortowanieBazaMiesiac : public ui::Form {
  Q_OBJECT
 public:
  explicit TSortowanieBazaMiesiac(QWidget* parent = nullptr);

  QLabel* Label3 = nullptr;        // the working month
  QLineEdit* MaskEdit1 = nullptr;  // the first entry number
  QPushButton* KlawZatwierdz = nullptr;
  QPushButton* KlawRezygnuj = nullptr;
  std::uint16_t numerPoczatkowy = 1;

  void KlawZatwierdzClick();

 protected:
  void formShow() override;
};
