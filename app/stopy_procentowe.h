#pragma once
// The two interest-rate tables (statutory, tax arrears) share one grid form and one edit
// form; each table gives its texts and the kind handed to the calculator.
#include <string>

#include "platform/dbase/dataset.h"
#include "platform/forms/edit_form.h"
#include "platform/forms/grid_form_kit.h"

struct OpisStopProcentowych {
  db::DataSource* zrodlo;
  std::string tytulTabeli;
  std::string tytulEdycji;
  std::string parametr;  // "USTAWA" or "BUDZET"
  std::string podpowiedzKalkulatora;
  std::string podpowiedzPoprawiania;
};

// The date of the last rate, given to every new row.
core::Date ostatniDzienStop();

class TEdycja_StopProcentowych : public ui::EditForm {
  Q_OBJECT
 public:
  TEdycja_StopProcentowych(db::DataSource* zrodlo, const std::string& tytul);
  ui::DBDateEdit* DBEdit1;
  ui::DBEdit* DBEdit2;

 protected:
  // A rate of 0 cannot be confirmed; the form stays open without a message.
  bool validate() override;
};

class TTabela_StopProcentowych : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TTabela_StopProcentowych(const OpisStopProcentowych& opis);
  // Checks the order of the rows and opens the calculator over them.
  void KlawObliczClick();

 protected:
  // The grid takes the focus and the last row becomes current.
  void formActivate() override;

 private:
  OpisStopProcentowych opis_;
};
