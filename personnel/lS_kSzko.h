#pragma once
// The training codes (KODSZKOL: TSzkoleniaKody_Tabela, _Edycja and the picker _Szukaj) and a
// person's training file (LPSZKOLE: TSzkoleniaKartoteka_Tabela, _Edycja and the viewer of
// the scanned certificate _Skan), with their menu commands.
#include <string>

#include "platform/forms/edit_form.h"
#include "platform/forms/grid_form_kit.h"

class QButtonGroup;
class QLabel;
class QLineEdit;

class TSzkoleniaKody_Edycja : public ui::EditForm {
  Q_OBJECT
 public:
  explicit TSzkoleniaKody_Edycja(bool nowy, QWidget* rodzic = nullptr);
  QLineEdit* PoleTypu = nullptr;
  QLineEdit* PoleOpisu = nullptr;
  QButtonGroup* RG_Szkolenie = nullptr;

 protected:
  bool validate() override;

 private:
  bool nowy_;
};

class TSzkoleniaKody_Tabela : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TSzkoleniaKody_Tabela(QWidget* rodzic = nullptr);
  void edytuj(bool nowy);
};

class TSzkoleniaKody_Szukaj : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TSzkoleniaKody_Szukaj(QWidget* rodzic = nullptr);
};

class TSzkoleniaKartoteka_Edycja : public ui::EditForm {
  Q_OBJECT
 public:
  explicit TSzkoleniaKartoteka_Edycja(QWidget* rodzic = nullptr);
  ui::DBLookupComboBox* Kod = nullptr;
  ui::DBEdit *Plan = nullptr, *Start = nullptr, *Koniec = nullptr, *Sciezka = nullptr;
  // Choosing a code copies its name and kind into the row.
  void KodWybrany();
  // The calendar of a date box: at its date, or (empty) the first day of the working month,
  // the end date at the start date.
  core::Date dataKalendarza(const std::string& pole) const;

 protected:
  bool validate() override;
};

class TSzkoleniaKartoteka_Skan : public ui::Form {
  Q_OBJECT
 public:
  explicit TSzkoleniaKartoteka_Skan(QWidget* rodzic = nullptr);
  QLabel* Obraz = nullptr;
  bool wczytaj(const std::string& plik);
};

class TSzkoleniaKartoteka_Tabela : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TSzkoleniaKartoteka_Tabela(QWidget* rodzic = nullptr);
  void edytuj(bool nowy);
  // "Usuń": asks, deletes the current training; a failure has its own message.
  void KlawUsunClick();
  void KlawSkanClick();

 protected:
  void formShow() override;
};

void mTabelaKodowSzkolenClick();
void mKartotekaSzkolenPracownikowClick();
