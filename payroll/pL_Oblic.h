#pragma once
// TListaPlac__Obliczenia: the dialog before the month's basic list is created: the unit or
// the person of the list and, when the list is paid in the following month, its payout date;
// and UtworzNowaListePlac, which creates the list from what the dialog holds.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <vector>

#include "platform/core/date.h"
#include "platform/forms/edit_form.h"

class TListaPlac__Obliczenia : public ui::EditForm {
  Q_OBJECT
 public:
  // The scope comes from `parametrOkna` ("WSZYSCY", "KOMORKA", "PRACOWNIK"); LPDAWCA is open.
  explicit TListaPlac__Obliczenia(QWidget* rodzic = nullptr);

  QLabel* Label1 = nullptr;
  QComboBox* ComboBox1 = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QToolButton* Kalendarz = nullptr;
  QLabel* Label3 = nullptr;

  core::Date D1, D2, W, T;
  std::string S;

  void KalendarzClick();
  // The payout date from the box; false (the text named to the user) when it is no date.
  bool Edit1Exit();
  // Creates the rows and tells the user what could not be made; true when creation ran to
  // its end (a message may have ended it).
  bool UtworzNowaListePlac();

 protected:
  bool validate() override;

 private:
  std::string zakres_;
  std::vector<std::string> pozycje_;
  int ktoryDzien_ = 0;
  bool bladZgloszony_ = false;  // leaving the box named its text as no date
  bool wczytajDate(bool zglos);
};
