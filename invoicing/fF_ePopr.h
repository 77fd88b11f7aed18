#pragma once
// The small dialogs of the issuing form over the working invoice: one line
// (TFaktura_Edycja_Popraw), its discount (TFaktura_Edycja_Rabat), the correction data
// (TFaktura_Edycja_Korekta) and the three remark lines (TFaktura_Edycja_Uwagi).
#include "invoicing/formularze.h"

class QCheckBox;
class QLabel;
class QLineEdit;

// The line: the caller puts the current line of FAKPOZ.DBF into insert or edit state.
class TFaktura_Edycja_Popraw : public FormularzStrony {
  Q_OBJECT
 public:
  explicit TFaktura_Edycja_Popraw(QWidget* parent = nullptr);
  ui::DBEdit* Towar = nullptr;
  ui::DBEdit* CenaSprz = nullptr;
  ui::DBEdit* IloscTowar = nullptr;
  QCheckBox* FakturaKor = nullptr;
  QLabel* Jednostka = nullptr;
  QLabel* NapisCeny = nullptr;

 protected:
  void formShow() override;
  bool zatwierdz() override;
};

class TFaktura_Edycja_Rabat : public FormularzStrony {
  Q_OBJECT
 public:
  explicit TFaktura_Edycja_Rabat(QWidget* parent = nullptr);
  ui::DBEdit* ProceRabat = nullptr;
  QLineEdit* CenaPoRabacie = nullptr;
  QLabel* RabatPrzyjety = nullptr;
  // Leaving the percentage or the price after the discount.
  void ProceRabatExit();
  void CenaPoRabacieExit();

 protected:
  void formShow() override;
  bool zatwierdz() override;

 private:
  void pokaz(double procent, core::Currency cena);
};

class TFaktura_Edycja_Korekta : public FormularzStrony {
  Q_OBJECT
 public:
  explicit TFaktura_Edycja_Korekta(QWidget* parent = nullptr);
};

class TFaktura_Edycja_Uwagi : public FormularzStrony {
  Q_OBJECT
 public:
  explicit TFaktura_Edycja_Uwagi(QWidget* parent = nullptr);
  // "  &Szukaj": a remark from the dictionary replaces the three lines.
  void KlawSzukajClick();
};
