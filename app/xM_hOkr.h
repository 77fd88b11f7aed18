#pragma once
// TBrHasloOkresu: the closed-period password asked before a document is saved into a month
// that is no longer the open one (another workstation may have closed it since the month was
// chosen), as choosing that month asks it.
#include <string>

#include "platform/core/period.h"
#include "platform/forms/form.h"

class QLabel;
class QLineEdit;

class TBrHasloOkresu : public ui::Form {
  Q_OBJECT
 public:
  // `nazwaMiesiaca` as the warning names it ("MARZEC 2014").
  explicit TBrHasloOkresu(const std::string& nazwaMiesiaca, QWidget* parent = nullptr);
  QLabel* LabelHasla = nullptr;
  QLineEdit* Edit1 = nullptr;
  // Enter: the operator's closed-period password closes the form with mrOk; another text is
  // cleared for a new try. Esc closes it with mrCancel.
  void Edit1KeyPress(bool enter);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// The closed month (of the open company) the operator opened with its password in the month
// choice or at a save, so that saving into it does not ask again; forgotten when the operator
// changes.
void zapamietajOkresZHaslem(core::Period okres);
void zapomnijOkresZHaslem();

// True when the working month may take a document: the open month, a closed month whose
// password the operator gave when choosing it, or one whose password he gives now.
bool okresRoboczyDoZapisu();
