#pragma once
// The contract-with-bill edit form TOknoEdycji_UmowaZRachunkiem: a contract and its only bill
// kept in one row of kind UZ, UD, UA, UM, UN, UB or UC and printed together on one sheet. The
// contract tab is that of the contract form, the bill tab that of the bill form, both bound to
// the one contract-with-bill template of the kind. The caller positions the contractor and the
// payer, opens the template, and posts or cancels the row and the template row.
#include <QLabel>
#include <QPushButton>
#include <string>
#include <vector>

#include "contracts/zU_eRach.h"
#include "platform/dbase/dataset.h"
#include "platform/forms/edit_form.h"

namespace db {
class Table;
}

namespace umowy {

// The contract-with-bill template that is open (the last open one of UD, UA, UM, UN, UB, UC,
// else that of UZ) and the kind it belongs to.
db::Table& otwartyWzorUmowyZRachunkiem(std::string* rodzaj = nullptr);
// A new contract with its bill of `rodzaj`: the contract's fields from the contractor, the
// flat-rate percent, and the bill date with the proposed payout and tax dates when the payer
// asks for them (else the bill date stays empty).
void wypelnijNowaUmoweZRachunkiem(db::DataSet& wiersz, const std::string& rodzaj,
                                  db::DataSet& biorca, db::DataSet& dawca, core::Date data);

}  // namespace umowy

class TOknoEdycji_UmowaZRachunkiem : public OknoRachunku {
  Q_OBJECT
 public:
  explicit TOknoEdycji_UmowaZRachunkiem(QWidget* rodzic = nullptr);

  QPushButton* KlawFirma = nullptr;
  QPushButton* KlawOpis = nullptr;
  QWidget* DataRachunku = nullptr;

  void KlawFirmaClick();
  void KlawOpisClick();

 protected:
  void zacznijWiersz(db::Table& umowy, int tryb) override;
  // The contract's date and amount fill the bill's period, date and gross.
  bool zmianaPola(db::DataSet& t, const db::Field& pole) override;
  void brakDatyRachunku() override;
  bool validate() override;

 private:
  bool ryczaltowaUmowa() const;

  db::Table* wzor_ = nullptr;
  db::DataSource dsWzor_;
  std::string rodzaj_;
};
