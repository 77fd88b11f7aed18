#pragma once
// Pieces the transfer-order edit forms share: a group of caption + field rows, the
// company-account list that copies the chosen account into the order, the calendar button
// of a date and the pickers.
#include <QGridLayout>
#include <QGroupBox>
#include <QToolButton>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/dbase/dataset.h"
#include "platform/forms/db_controls.h"

// A titled group with rows of caption + controls.
class GrupaPol : public QGroupBox {
 public:
  explicit GrupaPol(const std::string& tytul, QWidget* parent = nullptr);
  ui::DBEdit* pole(const std::string& opis, db::DataSource* zrodlo, const std::string& nazwa,
                   int szerokosc = 0, bool tylkoDoOdczytu = false);
  void wiersz(const std::string& opis, QWidget* kontrolka);
  // An account in one row: check digits, sort code, number.
  void konto(const std::string& opis, db::DataSource* zrodlo, const std::string& kontrolne,
             const std::string& rozliczeniowy, const std::string& numer,
             bool tylkoDoOdczytu = false);
  // The payer's four name lines (DLUZNIK1..4) and account (KONTO0, KONTO1, KONTO2).
  void dluznik(db::DataSource* zrodlo, int szerokosc, bool tylkoDoOdczytu = false);
  QGridLayout* siatka() const { return siatka_; }
  // Within each account of the group, Enter goes from the check digits to the sort code and
  // from the sort code to the number: the pairs (box, the box after it).
  const std::vector<std::pair<QWidget*, QWidget*>>& krokiKonta() const { return krokiKonta_; }

 private:
  QGridLayout* siatka_;
  std::vector<std::pair<QWidget*, QWidget*>> krokiKonta_;
  int wiersz_ = 0;
};

// The controls side by side, without margins.
QWidget* wRzedzie(QWidget* parent, std::initializer_list<QWidget*> kontrolki);
// The order's date box (10 characters) bound to `pole`.
ui::DBEdit* poleDaty(db::DataSource* zrodlo, const std::string& pole, QWidget* parent);
// The current order into edit state, when the table is open, browsing and not empty.
void doEdycjiPolecenia(db::DataSet& polecenia);

// The company accounts of BAZABANK by name and document-kind code, bound to the order's
// `NazwaBanku`; a choice puts the account table on the chosen row and calls `wybrano`.
ui::DBLookupComboBox* listaKontFirmy(db::DataSource* zrodloPolecenia, QWidget* parent,
                                     std::function<void()> wybrano);
// A button opening the calendar on a date field of the order; on OK the chosen date is
// stored.
QToolButton* przyciskKalendarza(db::DataSet& tabela, const std::string& pole, QWidget* parent);
// The counterparty picker; true when a counterparty was chosen (the current KONTRAH row).
bool wybranoKontrahenta();
