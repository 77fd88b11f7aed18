#pragma once
// The bill edit form TOknoEdycji_Rachunek: one bill (kinds R1 .. R7) of the contracts table,
// its dates, gross, switches, extra amounts and deductions, the contractor's sickness of the
// month, and the computation that must follow every change before the bill is accepted. The
// caller holds the contractor's person row and the payer row, and posts or cancels the row.
#include <QLabel>
#include <vector>

#include "contracts/dokumenty_umow.h"
#include "platform/dbase/dataset.h"
#include "platform/forms/edit_form.h"

namespace umowy {

// The bill's new row as the form starts it: kind, class, the contract's terms from the
// hand-over, the bill date, the flat-rate percent, the proposed payout and tax dates and the
// person's standing deductions (as the payer's settings ask).
void wypelnijNowyRachunek(db::DataSet& wiersz, const std::string& rodzaj,
                          const PrzekazanieRachunku& umowa, core::Date dataRachunku,
                          db::DataSet& biorca, db::DataSet& dawca);

}  // namespace umowy

class TOknoEdycji_Rachunek : public ui::EditForm, private db::DataSetListener {
  Q_OBJECT
 public:
  // `rodzaj` is the bill's kind (R1 .. R7).
  explicit TOknoEdycji_Rachunek(const std::string& rodzaj = "R1", QWidget* rodzic = nullptr);
  ~TOknoEdycji_Rachunek() override;

  // What a new bill takes over from its contract (mode 6).
  umowy::PrzekazanieRachunku przekazanie;

  QLabel* znacznikZmian = nullptr;
  QPushButton* KlawPobierz = nullptr;
  QPushButton* KlawOblicz = nullptr;
  QPushButton* KlawMinus = nullptr;
  QWidget* Panel1 = nullptr;
  QWidget* Panel2 = nullptr;

  void KlawObliczClick();
  void KlawPobierzClick();
  void KlawMinusClick();
  // The sickness entries the bill took over: stamped with its payout once the bill is posted.
  void ostemplujZasilki();
  const std::vector<int>& wpisyZasilkow() const { return wpisyZasilkow_; }

  static const char* const kZmieniono;

 protected:
  void formShow() override { pokazany_ = true; }
  void formActivate() override;
  bool validate() override;

 private:
  void recordChanged(db::DataSet&, const db::Field* pole) override;
  void ustawZmiane(bool zmieniono);

  std::string rodzaj_;
  int tryb_ = 0;
  bool pokazany_ = false;
  bool wlasnyZapis_ = false;
  std::vector<int> wpisyZasilkow_;
};
