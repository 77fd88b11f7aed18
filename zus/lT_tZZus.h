#pragma once
// TTransmisjaDoPlatnikaZgloszeniowe: the registration set for the payer program. Over the
// persons marked in the person table it proposes a file description, and on "Zatwierdź"
// writes one KEDU file of ZUA, ZZA or ZWUA documents (the kind from `parametrOkna`) into the
// payer folder and shows the outcome.
#include <string>

#include "platform/forms/form.h"
#include "zus/plik_kedu.h"
#include "zus/plik_platnika.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class TTransmisjaDoPlatnikaZgloszeniowe : public ui::Form {
  Q_OBJECT
 public:
  explicit TTransmisjaDoPlatnikaZgloszeniowe(QWidget* rodzic = nullptr);

  QLineEdit* Edit1 = nullptr;
  QLabel* Label4 = nullptr;
  QPushButton* KlawZatwierdz = nullptr;
  QPushButton* KlawRezygnuj = nullptr;
  QFrame* Panel2 = nullptr;
  QLabel* Label1 = nullptr;
  void KlawZatwierdzClick();

  // The full path of the file from the current description.
  std::string plikZgloszeniowy() const;

 protected:
  void formActivate() override;

 private:
  zus::DanePlatnika platnik_;
  zus::IdentyfikacjaPlatnika identyfikacja_;
  std::string parametr_;
  bool opisGotowy_ = false;
  int zaznaczonych_ = 0;
};
