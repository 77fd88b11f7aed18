#pragma once
// TEdycja_Dodatkowej_ListyPlac: the edit form of one row of an additional, special or
// lump-sum list: the payment in up to two parts with its treatment, deductions, dates and
// the computed amounts; "&Oblicz" places the payment and computes the row, "&Zatwierdź"
// (after a computation that ran, once anything was changed) closes with mrOk.
#include <QPushButton>
#include <map>
#include <string>
#include <vector>

#include "platform/forms/db_controls.h"
#include "platform/forms/edit_form.h"

class TEdycja_Dodatkowej_ListyPlac : public ui::EditForm {
  Q_OBJECT
 public:
  // The row is in edit or insert state (or browsing, to be looked at); LPDAWCA is open.
  explicit TEdycja_Dodatkowej_ListyPlac(QWidget* rodzic = nullptr);

  QPushButton* KlawOblicz = nullptr;
  QPushButton* KlawDobrze = nullptr;
  QPushButton* KlawZamien = nullptr;
  QWidget* Panel1 = nullptr;
  ui::DBRadioGroup* GrupaSkladek = nullptr;
  ui::DBRadioGroup* GrupaPodatku = nullptr;
  ui::DBRadioGroup* GrupaZasilku = nullptr;
  ui::DBRadioGroup* GrupaOkresu = nullptr;

  ui::DBEdit* pole(const std::string& nazwa) const;
  void KlawObliczClick();
  void KlawZamienClick();
  void tylkoPokaz();

 protected:
  void formActivate() override;
  bool validate() override;

 private:
  ui::DBEdit* kwota(const std::string& pole, bool zmienia);
  std::map<std::string, ui::DBEdit*> pola_;
  std::vector<ui::DBEdit*> administratora_;
};
