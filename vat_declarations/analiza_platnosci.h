#pragma once
// TKorektaPodatkuAnalizaPlatnosci_Tabela: every document still unpaid, from both correction
// registers and from the month tables, for all counterparties or one; a month-table document
// can be taken out of payment analysis. TKorektaPodatkuAnalizaPlatnosci_Wydruk: its list.
#include <memory>
#include <string>
#include <vector>

#include "platform/dbase/table.h"
#include "platform/forms/grid_form_kit.h"
#include "platform/reports/columns.h"

class QPushButton;

// Asks whether to take the document of the current row of `lista` out of payment analysis and,
// when so, does it (the row goes, the month table marks the document) and shows the list again;
// a month table that cannot be searched is reported. Serves this list and the income-tax
// register.
void wylaczZAnalizyPoPytaniu(db::Table& lista);

class TKorektaPodatkuAnalizaPlatnosci_Tabela : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TKorektaPodatkuAnalizaPlatnosci_Tabela(QWidget* rodzic = nullptr);

  ui::DBGrid* TabelaDokument = nullptr;
  QPushButton* KlawStatus = nullptr;
  QPushButton* KlawNieDruk = nullptr;

  // Builds the list (the form's showing does it once).
  void FormShow();
  void KlawStatusClick();
  void KlawNieDrukClick();

 protected:
  void formShow() override;

 private:
  bool zbudowana_ = false;
};

class TKorektaPodatkuAnalizaPlatnosci_Wydruk {
 public:
  TKorektaPodatkuAnalizaPlatnosci_Wydruk(db::DataSet& lista, const std::string& firmaDruk,
                                         const std::string& miastoDruk,
                                         const std::string& dataWydruku);
  rep::Report QuickRep1;

 private:
  std::unique_ptr<rep::ColumnPrintout> kolumny_;
};
