#pragma once
// TEdycja_ZasilkowChorobowych: one entry of the sickness file typed from the doctor's
// certificate: its period, codes and payroll month, the benefit base and the amounts; for a
// person with an individual time card in full form its days go into the card when the entry
// is accepted. The person's sickness grid opens it for a new entry, a change or a look, with
// the sickness table at the entry (new: the form appends it).
#include <string>

#include "absences/obliczanie_zasilku.h"
#include "platform/forms/edit_form.h"

class QLabel;
class QTabWidget;
class QToolButton;
class QWidget;

class TEdycja_ZasilkowChorobowych : public ui::EditForm {
  Q_OBJECT
 public:
  explicit TEdycja_ZasilkowChorobowych(QWidget* rodzic = nullptr);

  // Handed over before the form is shown.
  TrybZasilku tryb = TrybZasilku::Nowy;
  // The grid's text of the employer-paid days used (code "0") in the working year.
  std::string dniKodu0;

  ui::DBEdit* DBEdit2 = nullptr;  // first day
  ui::DBEdit* DBEdit1 = nullptr;  // last day
  QToolButton* PodpowiedzKalendarz = nullptr;
  QToolButton* PodpowiedzKalendarz1 = nullptr;
  ui::DBEdit* DniZasilek = nullptr;
  ui::DBEdit* DniZasRobo = nullptr;
  ui::DBEdit* GodZasRobo = nullptr;
  ui::DBEdit* DniZasWypl = nullptr;
  ui::DBLookupComboBox* DBLookupComboBox1 = nullptr;  // benefit code
  ui::DBLookupComboBox* KodPrzerwy = nullptr;
  ui::DBComboBox* KodChoroby = nullptr;
  QLabel* EtykietaKodow = nullptr;
  ui::DBLookupComboBox* DBLookupComboBox3 = nullptr;  // title code, parts 1..4
  ui::DBLookupComboBox* DBLookupComboBox4 = nullptr;
  ui::DBLookupComboBox* DBLookupComboBox5 = nullptr;
  ui::DBLookupComboBox* DBLookupComboBox6 = nullptr;
  ui::DBEdit* DBEdit10 = nullptr;  // payroll month
  ui::DBEdit* DBEdit11 = nullptr;  // payroll year
  ui::DBEdit* DBEdit9 = nullptr;   // average
  ui::DBEdit* ProcentZas = nullptr;
  ui::DBEdit* DBEdit4 = nullptr;  // pay of a day
  ui::DBLabel* KL4Wyplaty = nullptr;
  ui::DBLabel* KL4Podatek = nullptr;
  ui::DBLabel* KL4Zasilek = nullptr;
  QLabel* Komunikat = nullptr;
  QLabel* Komunikat1 = nullptr;
  QPushButton* KlawOblicz = nullptr;

  void PodpowiedzKalendarzClick();
  void PodpowiedzKalendarz1Click();
  void DBEdit2Exit();
  void DBEdit1Exit();
  void DBLookupComboBox1CloseUp();
  void wyswietlKodyUbezpieczen();
  void DBLookupComboBox4Enter();
  void DBEdit9Exit();
  void DBEdit4Exit();
  void DBEdit10Exit();
  void DBEdit11Exit();
  void KlawObliczClick();

  const StanZasilku& stan() const { return stan_; }
  // Whether the accept wrote the entry's days into the time card.
  bool kartaZapisana() const { return kartaZapisana_; }

 protected:
  void formActivate() override;
  bool validate() override;
  void formClose() override;

 private:
  ZrodlaZasilku zrodla() const;
  void kalendarz(const std::string& pole, core::Date od, QWidget* wroc);
  StanZasilku stan_;
  bool aktywowany_ = false;
  // The second note is the minimum-wage check's, so it follows the average.
  bool drugiZPlacyMinimalnej_ = false;
  // The dates the entry had when an edit began, for the write-back on cancel.
  core::Date staryOd_, staryDo_;
  std::string staryKod_;
  bool kartaZapisana_ = false;
};
