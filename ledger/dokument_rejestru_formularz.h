#pragma once
// EdycjaDokumentuRejestru: the base of the margin and PCC document edit forms: the
// counterparty row with its look-up and picker, the document number, the event with its
// picker, "Zatwierdź / &Nowy" (result 4) and the check that the document has a number.
#include "platform/forms/edit_form.h"

class QPushButton;

class EdycjaDokumentuRejestru : public ui::EditForm {
  Q_OBJECT
 public:
  EdycjaDokumentuRejestru(db::DataSource* zrodlo, bool numerZKontrahenta, QWidget* rodzic);

  ui::DBEdit *EditNip = nullptr, *EditKontrahent = nullptr, *EditAdres = nullptr,
             *EditNrFaktury = nullptr, *EditZdarzenie = nullptr;
  QPushButton *KlawSzukaj = nullptr, *KlawOpis = nullptr, *KlawNowy = nullptr;

  void KlawSzukajClick();
  void EditNipEnter();
  void KlawOpisClick();

 protected:
  // Rows of the form: the counterparty, the number, the event.
  void dodajKontrahenta(const std::string& napis);
  void dodajNumer(const std::string& napis);
  void dodajZdarzenie(const std::string& napis);
  // Where the focus goes once a counterparty was taken.
  QWidget* poKontrahencie = nullptr;
  bool validate() override;
  db::DataSet& dokument() const;

 private:
  db::DataSource* zrodlo_;
  bool numerZKontrahenta_;
};

// "&D": characters 3 to 10 of the date text, so that only the day is left to type.
void zostawDzienDoWpisania(class QLineEdit* edit);
