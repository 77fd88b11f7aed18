#pragma once
// TTabela_RozneFunkcje: the administrator's one-off repairs of the working year's payroll,
// contract and time-card data, one row per function with its boxes and "Wykonaj".
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "platform/forms/form.h"

// The forced structure update of every table (data maintenance's command, which the program
// binds; nothing runs while it is empty).
extern std::function<void()> wymuszonaAktualizacjaStruktur;

// True when the logged-in operator is the administrator, number 16.
bool operatorJestAdministratorem();

class TTabela_RozneFunkcje : public ui::Form {
  Q_OBJECT
 public:
  explicit TTabela_RozneFunkcje(QWidget* rodzic = nullptr);

  QPushButton* BitBtn1 = nullptr;
  QPushButton* BitBtn2 = nullptr;
  QPushButton* BitBtn3 = nullptr;
  QPushButton* BitBtn4 = nullptr;
  QPushButton* BitBtn5 = nullptr;
  QPushButton* BitBtn6 = nullptr;
  QPushButton* BitBtn7 = nullptr;
  QPushButton* BitBtn8 = nullptr;
  QPushButton* KlawExit = nullptr;
  QLineEdit* Edit1 = nullptr;
  QLineEdit* Edit2 = nullptr;
  QLineEdit* Edit3 = nullptr;
  QLineEdit* Edit4 = nullptr;
  QLineEdit* Edit5 = nullptr;
  QLineEdit* Edit6 = nullptr;

  void BitBtn1Click();
  void BitBtn2Click();
  void BitBtn3Click();
  void BitBtn4Click();
  void BitBtn5Click();
  void BitBtn6Click();
  void BitBtn7Click();
  void BitBtn8Click();
  void KlawExitClick();

 private:
  void przeniesienie(QPushButton* przycisk, QLineEdit* z, QLineEdit* na, const std::string& typ);
  void zKartotekiOsob(QPushButton* przycisk, const std::string& pole, const std::string& pytanie);
};
