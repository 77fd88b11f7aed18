#pragma once
// The edit form of a multi-year contract, TOknoEdycji_UmowaKilkaLat: the contract row of
// UM_KILKA with its own copy of the wording, which every change (also "&Firma") alters for this
// contract only. The grid positions the contractor and the payer, presets the mode (6 new,
// 7 edit, 9 show) and posts or cancels the row.
#include <QPushButton>
#include <string>

#include "platform/dbase/dataset.h"
#include "platform/forms/edit_form.h"

class TOknoEdycji_UmowaKilkaLat : public ui::EditForm, private db::DataSetListener {
  Q_OBJECT
 public:
  // `rodzaj`: the kind of a new contract (U1, D1, A1, M1, B1).
  explicit TOknoEdycji_UmowaKilkaLat(const std::string& rodzaj = "U1", QWidget* rodzic = nullptr);
  ~TOknoEdycji_UmowaKilkaLat() override;

  QPushButton* KlawFirma = nullptr;
  QPushButton* KlawOpis = nullptr;
  void KlawFirmaClick();
  void KlawOpisClick();

 protected:
  void formShow() override { pokazany_ = true; }
  void formActivate() override;
  bool validate() override;

 private:
  void recordChanged(db::DataSet&, const db::Field* pole) override;

  std::string rodzaj_;
  int tryb_ = 0;
  bool pokazany_ = false;
  bool wlasnyZapis_ = false;
};
