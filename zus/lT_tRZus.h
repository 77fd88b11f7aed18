#pragma once
// TTransmisjaDoPlatnikaRozliczeniowe: the monthly settlement set for the payer program. Takes
// the period and the file description, gathers the period's rows into the work tables Zus_RCX,
// Zus_RSA and Zus_RZA and writes one KEDU file of RCA, RSA, RZA and DRA documents into the payer
// folder. Created without being shown, it registers the payer (PLATNIK.REP).
#include <string>

#include "platform/core/currency.h"
#include "platform/forms/form.h"
#include "zus/plik_kedu.h"
#include "zus/plik_platnika.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class TTransmisjaDoPlatnikaRozliczeniowe : public ui::Form {
  Q_OBJECT
 public:
  explicit TTransmisjaDoPlatnikaRozliczeniowe(QWidget* rodzic = nullptr);

  QComboBox* ComboBox1 = nullptr;  // year
  QComboBox* ComboBox2 = nullptr;  // month
  QLineEdit* Edit2 = nullptr;      // description
  QLabel* Label4 = nullptr;        // full path of the file
  QFrame* Panel2 = nullptr;
  QLabel* Label8 = nullptr;
  QPushButton* KlawZatwierdz = nullptr;
  QPushButton* KlawRezygnuj = nullptr;

  void EditExit();
  void KlawZatwierdzClick();
  // Writes PLATNIK.REP for the payer the form loaded.
  void zakladaniePlatnikaSkladek();

  // The file of the period and description now in the inputs.
  std::string plikRozliczeniowy() const;

 private:
  // Gathers the set and writes the file; true when the whole file was written.
  bool utworzZestaw(const std::string& plik);
  void pokazWynik(bool przygotowany);

  zus::DanePlatnika platnik_;
  zus::IdentyfikacjaPlatnika identyfikacja_;
  std::string terminSkladek_;
  core::Currency podstawaZdrowotnaWychowawczego_;
};
