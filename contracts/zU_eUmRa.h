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

class TOknoEdycji_UmowaZRachunkiem : public ui::EditForm, private db::DataSetListener {
  Q_OBJECT
 public:
  explicit TOknoEdycji_UmowaZRachunkiem(QWidget* rodzic = nullptr);
  ~TOknoEdycji_UmowaZRachunkiem() override;

  QPushButton* KlawFirma = nullptr;
  QPushButton* KlawOpis = nullptr;
  QPushButton* KlawPobierz = nullptr;
  QPushButton* KlawOblicz = nullptr;
  QPushButton* KlawMinus = nullptr;
  QLabel* znacznikZmian = nullptr;
  QWidget* Panel1 = nullptr;
  QWidget* Panel2 = nullptr;
  QWidget* DataRachunku = nullptr;

  void KlawFirmaClick();
  void KlawOpisClick();
  void KlawObliczClick();
  void KlawPobierzClick();
  void KlawMinusClick();
  // The sickness entries the bill took over: stamped with its payout once the row is posted.
  void ostemplujZasilki();

  static const char* const kZmieniono;

 protected:
  void formShow() override { pokazany_ = true; }
  void formActivate() override;
  bool validate() override;

 private:
  void recordChanged(db::DataSet&, const db::Field* pole) override;
  void ustawZmiane(bool zmieniono);
  bool ryczaltowaUmowa() const;

  db::Table* wzor_ = nullptr;
  db::DataSource dsWzor_;
  std::string rodzaj_;
  int tryb_ = 0;
  bool pokazany_ = false;
  bool wlasnyZapis_ = false;
  std::vector<int> wpisyZasilkow_;
};
