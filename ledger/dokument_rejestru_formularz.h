#pragma once
// EdycjaDokumentuRejestru: the base of the margin and PCC document edit forms: the
// counterparty row with its look-up and picker, the document number, the event with its
// picker, "Zatwierdź / &Nowy" (result 4) and the check that the document has a number.
#include <initializer_list>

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
  // The "&D" button beside `data` (only the day left to type), and leaving `data` copies its
  // date into `doPola` while the document is edited.
  QPushButton* dodajPrzyciskDnia(ui::DBDateEdit* data);
  void przepiszDatePoWyjsciu(ui::DBDateEdit* data, const char* zPola, const char* doPola);
  // Where the focus goes once a counterparty was taken.
  QWidget* poKontrahencie = nullptr;
  bool validate() override;
  db::DataSet& dokument() const;

 private:
  db::DataSource* zrodlo_;
  bool numerZKontrahenta_;
};

// One row of the panel beside a register's grid: caption, field, the unit after the value.
struct WierszPaneluDokumentu {
  const char* napis;
  const char* pole;
  const char* jednostka = "";
};

// The panel beside the grid: the counterparty, its address and NIP, the event, the number and
// the posting date of the current document, then `kwoty`.
QWidget* panelDokumentuRejestru(QWidget* rodzic, db::DataSource* zrodlo,
                                std::initializer_list<WierszPaneluDokumentu> kwoty);

// USTAW_DATE "P" in KONFIG (opened for the look-up when closed): a saved document's posting
// date becomes the one proposed for the next.
bool konfiguracjaPamietaDate();

// "&D": characters 3 to 10 of the date text, so that only the day is left to type.
void zostawDzienDoWpisania(class QLineEdit* edit);
