#pragma once
// The small dialogs of the issuing form over the working invoice: one line
// (TFaktura_Edycja_Popraw), its discount (TFaktura_Edycja_Rabat, unit fF_eRaba), the
// correction data (TFaktura_Edycja_Korekta, unit fF_eKore) and the three remark lines
// (TFaktura_Edycja_Uwagi, unit fF_eUwag).
#include "platform/forms/edit_form.h"

class QCheckBox;
class QLabel;
class QToolButton;

// The line: the caller puts the current line of FAKPOZ.DBF into insert or edit state.
class TFaktura_Edycja_Popraw : public ui::EditForm {
  Q_OBJECT
 public:
  explicit TFaktura_Edycja_Popraw(QWidget* parent = nullptr);
  ui::DBEdit* Towar = nullptr;
  ui::DBEdit* CenaSprz = nullptr;
  ui::DBEdit* IloscTowar = nullptr;
  // The spin button beside the quantity: one unit more or less.
  QToolButton* IloscWiecej = nullptr;
  QToolButton* IloscMniej = nullptr;
  QCheckBox* FakturaKor = nullptr;
  QLabel* Jednostka = nullptr;
  QLabel* NapisCeny = nullptr;

 protected:
  void formShow() override;
  bool validate() override;
};

// The discount: the percentage, or the unit price after the discount, which the dialog keeps
// in the line's BruttoSprz until the line is recomputed on confirmation.
class TFaktura_Edycja_Rabat : public ui::EditForm {
  Q_OBJECT
 public:
  explicit TFaktura_Edycja_Rabat(QWidget* parent = nullptr);
  ui::DBEdit* ProceRabat = nullptr;
  ui::DBEdit* CenaPoRabacie = nullptr;
  QLabel* RabatPrzyjety = nullptr;
  // Leaving the percentage or the price after the discount.
  void ProceRabatExit();
  void CenaPoRabacieExit();

 protected:
  void formShow() override;
  bool validate() override;

 private:
  void pokaz(double procent);
};

class TFaktura_Edycja_Korekta : public ui::EditForm {
  Q_OBJECT
 public:
  explicit TFaktura_Edycja_Korekta(QWidget* parent = nullptr);
  ui::DBEdit *TytKorekty = nullptr, *DoFaktury = nullptr;
  ui::DBDateEdit* FaktZDnia = nullptr;
  // Leaving the corrected invoice's number: its date from the archive when the box is empty.
  void DoFakturyExit();

 protected:
  // The number and date of the corrected invoice and the reason are required (all three are
  // printed on the correction).
  bool validate() override;
};

class TFaktura_Edycja_Uwagi : public ui::EditForm {
  Q_OBJECT
 public:
  explicit TFaktura_Edycja_Uwagi(QWidget* parent = nullptr);
  // "  &Szukaj": a remark from the dictionary replaces the three lines.
  void KlawSzukajClick();
};
