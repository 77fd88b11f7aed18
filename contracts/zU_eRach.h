#pragma once
// The bill edit form TOknoEdycji_Rachunek: one bill (kinds R1 .. R7) of the contracts table,
// its dates, gross, switches, extra amounts and deductions, the contractor's sickness of the
// month, and the computation that must follow every change before the bill is accepted. The
// caller holds the contractor's person row and the payer row, and posts or cancels the row.
#include <QLabel>
#include <functional>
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

// The rate tables, persons and payer of the data modules, as the bill forms compute with them.
TabeleStawekRachunku tabeleStawekRachunku();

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

// What the bill tab of both bill-bearing forms (the bill and the contract with its bill) does
// over the bill row of the contracts table: "&Oblicz", "&Pobierz zasiłek chorobowy" and
// "( -1 )", the red mark set by every change of a bill input until the bill is computed, the
// payout date proposing the tax date, and the checks on acceptance. Each form lays out its
// own tab; in mode 9 (view) the tabs and buttons are disabled.
class OknoRachunku : public ui::EditForm, private db::DataSetListener {
  Q_OBJECT
 public:
  ~OknoRachunku() override;

  QLabel* znacznikZmian = nullptr;
  QPushButton* KlawPobierz = nullptr;
  QPushButton* KlawOblicz = nullptr;
  QPushButton* KlawMinus = nullptr;
  QWidget* Panel1 = nullptr;
  QWidget* Panel2 = nullptr;
  // The page that shows the computed bill, brought forward after " &Oblicz" (the first page
  // when not set).
  QWidget* stronaRachunku = nullptr;

  void KlawObliczClick();
  void KlawPobierzClick();
  void KlawMinusClick();
  // The sickness entries the bill took over: stamped with its payout once the row is posted.
  void ostemplujZasilki();
  const std::vector<int>& wpisyZasilkow() const { return wpisyZasilkow_; }

  // "&Oblicz" with the bill's date empty.
  static const char* const kBrakDatyDoObliczenia;
  static const char* const kZmieniono;

 protected:
  struct Opis {
    std::string tytul;
    // How the questions about a missing payout date name the bill.
    std::string nazwaRachunku;
    umowy::KomunikatyStawek komunikaty = {};
    // Inputs of the computation besides the bill's dates, amounts and switches.
    std::vector<std::string> wejscia = {};
  };
  OknoRachunku(Opis opis, QWidget* rodzic);

  // "( -1 )" on `strona`, shown only to the administrator.
  QPushButton* utworzMinus(QWidget* strona);
  // "&Pobierz zasiłek chorobowy" and "&Oblicz" (the form places them).
  void utworzPrzyciskiObliczen();
  // The employer's contributions in one row, `napis` before them when not empty.
  QWidget* skladkiPracodawcy(QWidget* strona, const std::string& napis,
                             const std::function<QWidget*(QWidget*, const char*)>& kwota);
  // The red line that says the bill must be computed again.
  void dodajZnacznikZmian(QWidget* strona);
  // Starts following the contracts table (at the end of the form's constructor).
  void sledzZmiany();
  void ustawZmiane(bool zmieniono);

  // Mode 6 appends and fills the row, 7 edits it (failures are shown by the caller).
  virtual void zacznijWiersz(db::Table& umowy, int tryb) = 0;
  // A change of a field outside the bill's inputs; true when it was handled.
  virtual bool zmianaPola(db::DataSet&, const db::Field&) { return false; }
  // Acceptance refused for a missing bill date.
  virtual void brakDatyRachunku() {}

  void formShow() override { pokazany_ = true; }
  void formActivate() override;
  bool validate() override;

  int tryb_ = 0;
  bool wlasnyZapis_ = false;

 private:
  void recordChanged(db::DataSet&, const db::Field* pole) override;

  Opis opis_;
  bool pokazany_ = false;
  std::vector<int> wpisyZasilkow_;
};

class TOknoEdycji_Rachunek : public OknoRachunku {
  Q_OBJECT
 public:
  // `rodzaj` is the bill's kind (R1 .. R7).
  explicit TOknoEdycji_Rachunek(const std::string& rodzaj = "R1", QWidget* rodzic = nullptr);

  // What a new bill takes over from its contract (mode 6).
  umowy::PrzekazanieRachunku przekazanie;

 protected:
  void zacznijWiersz(db::Table& umowy, int tryb) override;

 private:
  std::string rodzaj_;
};
