#pragma once
// TZryczaltowanyPrzychod_Informacja: the working month's revenue by flat-rate class, the
// owner's deductions spread over the classes, each class's tax and the tax to pay; printed or
// saved as a picture. Nothing is written to any table.
#include <QLineEdit>
#include <array>
#include <functional>

#include "ledger/ryczalt.h"
#include "platform/forms/form.h"

class QLabel;
class QPushButton;
class QRadioButton;
struct TekstyRyczaltu;

class TZryczaltowanyPrzychod_Informacja : public ui::Form {
  Q_OBJECT
 public:
  // Sums the month table (open) while it is built; `postep` gets each row's number and the
  // row count.
  explicit TZryczaltowanyPrzychod_Informacja(
      const std::function<void(long long, long long)>& postep = {}, QWidget* rodzic = nullptr);

  std::array<QLabel*, 5> LabelStawka{}, LabelStawka2{}, LabelUdzial{}, LabelOdliczenie{},
      LabelPodstawa{}, LabelPodatek{};
  std::array<QLineEdit*, 5> EditPrzychod{};
  QLineEdit *EditSpoleczne = nullptr, *EditInne = nullptr, *EditZdrowotne = nullptr;
  QLabel *LabelPrzychodRazem = nullptr, *LabelUdzialRazem = nullptr,
         *LabelOdliczenieRazem = nullptr, *LabelPodstawaRazem = nullptr,
         *LabelPodatekRazem = nullptr, *LabelDoZaplaty = nullptr, *LabelDoZaplatyZaokr = nullptr,
         *LabelOkres = nullptr;
  QPushButton *KlawOblicz = nullptr, *KlawDruk = nullptr, *KlawWyjscie = nullptr;
  QRadioButton *RadioDrukarka = nullptr, *RadioPlik = nullptr;

  void KlawObliczClick();
  void KlawDrukClick();
  // What the printout copies: the texts the form shows now.
  TekstyRyczaltu teksty() const;

  const KwotyKlas& przychody() const { return przychody_; }

 protected:
  void formActivate() override;

 private:
  // Leaving a box: its number into `kwota`; false (focus back) for a text that is no number.
  bool wyjscie(QLineEdit* edit, core::Currency& kwota);
  void pokazKwoty();

  std::array<double, 5> stawki_{};
  KwotyKlas przychody_{};
  core::Currency spoleczne_, inne_, zdrowotne_;
  PodatekRyczaltu wynik_{};
};
