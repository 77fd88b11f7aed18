#pragma once
// TOknoEdycjiAutoPrzejazdy: one trip of the car in `parametrOkna` (capacity in
// `wartoscPrzekazana`, its kind in RodzPoj). Leaving the date looks up the rate of the car's
// kind, warning of a date past the newest rate's year; leaving the kilometres or the
// rate, or the route picker, computes the value; " &Zatwierdź" (only with a date of 10
// characters) sets the month and the car and computes the value once more, so a trip whose
// date alone changed keeps no stale value.
#include "assets/samochody.h"
#include "platform/forms/edit_form.h"

class QToolButton;

class TOknoEdycjiAutoPrzejazdy : public ui::EditForm {
  Q_OBJECT
 public:
  explicit TOknoEdycjiAutoPrzejazdy(QWidget* rodzic = nullptr);

  ui::DBDateEdit* DBEdit1 = nullptr;  // DataWyjazd
  QToolButton* KlawTrasa = nullptr;
  ui::DBEdit* DBEdit2 = nullptr;  // TRASA
  QToolButton* KlawCel = nullptr;
  ui::DBEdit* DBEdit3 = nullptr;  // CeleWyjazd
  ui::DBEdit* DBEdit4 = nullptr;  // KILOMETRY
  ui::DBEdit* DBEdit5 = nullptr;  // StawkaRycz
  ui::DBEdit* DBEdit6 = nullptr;  // Wartosc
  ui::DBEdit* DBEdit7 = nullptr;  // Uwagi

  // Leaving the date field: the rate of the date and the car's kind and capacity.
  void DataWyjazdExit();
  void ObliczWartoscPrzejazdu();
  void KlawTrasaClick();
  void KlawCelClick();

 protected:
  void formActivate() override;
  bool validate() override;

 private:
  RodzajPojazdu rodzaj_ = RodzajPojazdu::Samochod;
  int ostrzezonyRok_ = 0;
};
