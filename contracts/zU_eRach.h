#pragma once
// The bill edit form TOknoEdycji_Rachunek: one bill (kinds R1 .. R7) of the contracts table,
// its dates, gross, switches, extra amounts and deductions, the contractor's sickness of the
// month, and the computation that must follow every change before the bill is accepted. The
// caller holds the contractor's person row and the payer row, and posts or cancels the row.
#include <QLabel>
#include <optional>
#include <string>
#include <vector>

#include "contracts/dokumenty_umow.h"
#include "contracts/rachunek_w_tabeli.h"
#include "platform/dbase/dataset.h"
#include "platform/forms/edit_form.h"

namespace db {
class Table;
}

namespace umowy {

// The bill's new row as the form starts it: kind, class, the contract's terms from the
// hand-over, the bill date, the flat-rate percent, the proposed payout and tax dates and the
// person's standing deductions (as the payer's settings ask).
void wypelnijNowyRachunek(db::DataSet& wiersz, const std::string& rodzaj,
                          const PrzekazanieRachunku& umowa, core::Date dataRachunku,
                          db::DataSet& biorca, db::DataSet& dawca);

// "&Oblicz" of a bill edit form over the bill row of the contracts table: nothing without a bill
// date; without a payout date the question `pytanie` decides whether the rates of the bill date
// serve. Returns nothing when it did not run, else whether the bill was computed (every
// refusal shown, with the rate tables' messages of the form).
std::optional<bool> obliczRachunekOkna(db::Table& umowy, const std::string& pytanie,
                                       const KomunikatyStawek& komunikaty = {});
// "( -1 )": the bill turned into its negative; a failure is shown, the amounts stay as they were.
bool zmienZnakRachunkuOkna(db::Table& umowy);
// "&Pobierz zasiłek chorobowy" over the bill row of the contracts table (in edit state, dated):
// the period fields, then the contractor's sickness entries of the bill's month taken over into
// the sick benefit and the gross. Returns the records of the sickness file to stamp once the
// bill is posted; a failure is shown and takes none.
std::vector<int> pobierzZasilkiRachunku(db::Table& umowy);
// Stamps the sickness entries with the posted bill's payout; a row that cannot be written is
// shown and skipped.
void ostemplujZasilkiRachunku(db::Table& umowy, const std::vector<int>& rekordy);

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
