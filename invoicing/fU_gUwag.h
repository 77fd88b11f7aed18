#pragma once
// The invoice remarks dictionary (FAKUWAGI): its grid TUwagiDoFaktury_Tabela, the remark
// editor TUwagiDoFaktury_Edycja (unit fU_eUwag), which writes the table itself, and the
// picker TUwagiDoFaktury_Szukaj (unit fU_sUwag) of the remarks dialog.
#include <array>

#include "invoicing/slowniki.h"
#include "platform/forms/grid_form_kit.h"

class QLabel;
class QLineEdit;

class TUwagiDoFaktury_Edycja : public ui::EditForm {
  Q_OBJECT
 public:
  // `nowy`: a new remark with its symbol; otherwise the current row's three lines.
  explicit TUwagiDoFaktury_Edycja(bool nowy = false, QWidget* parent = nullptr);
  QLineEdit* Symbol = nullptr;
  QLabel* NapisSymbolu = nullptr;
  std::array<QLineEdit*, 3> Linia{};

 protected:
  void formShow() override;
  bool validate() override;

 private:
  bool nowy_;
};

class TUwagiDoFaktury_Tabela : public TabelaSlownika {
  Q_OBJECT
 public:
  explicit TUwagiDoFaktury_Tabela(QWidget* parent = nullptr);
};

class TUwagiDoFaktury_Szukaj : public ui::GridForm {
  Q_OBJECT
 public:
  explicit TUwagiDoFaktury_Szukaj(QWidget* parent = nullptr);
  ui::DBGrid* DBGrid1 = nullptr;
  // The incremental search box: the first remark whose first line begins with the text.
  QLineEdit* Szukaj = nullptr;
};
