#pragma once
// TSzukaj_DowolnegoDokumentu: the search across months behind the browse's search variant.
// The user gives a fragment (of the number, counterparty, event or analysis register) or an
// amount and a period; "Zatwierdź" copies every matching row into MIEPOMOC.DBF and closes with
// 1, "Rezygnuj" closes with 2.
#include <string>

#include "ledger/szukanie_dokumentow.h"
#include "platform/forms/form.h"

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;

class TSzukaj_DowolnegoDokumentu : public ui::Form {
  Q_OBJECT
 public:
  explicit TSzukaj_DowolnegoDokumentu(QWidget* parent = nullptr);

  QLineEdit* Edit1 = nullptr;  // fragment or amount
  QGroupBox* RadioGroup1 = nullptr;
  QButtonGroup* okres = nullptr;
  QLineEdit* Edit2 = nullptr;  // first month of the range
  QLineEdit* Edit3 = nullptr;  // last month of the range
  QGroupBox* RadioGroup2 = nullptr;
  QButtonGroup* kryterium = nullptr;
  QPushButton* KlawZatwierdz = nullptr;
  QPushButton* KlawRezygnuj = nullptr;

  // Chooses a period or criterion as a click on it does.
  void RadioGroup1Click(int pozycja);
  void RadioGroup2Click(int pozycja);
  void KlawZatwierdzClick();

  // The conditions as the controls give them; false (with the message shown) when the amount
  // or a month of the range is no number.
  bool warunki(WarunkiSzukania& w);

 protected:
  void formActivate() override;

 private:
  bool ustawione_ = false;
};
