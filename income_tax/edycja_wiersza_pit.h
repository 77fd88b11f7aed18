#pragma once
// What every edit form of a PIT declaration row shares (DEKPIT11 and DEKPIT4): the fetch and
// computation buttons beside the acceptance, boxes bound to the current row, the amount boxes
// that hold "&Zatwierdź" back until the next computation, and the row read and written as the
// declaration routines see it.
#include <QPushButton>
#include <string>
#include <vector>

#include "kits/wiersz_deklaracji.h"
#include "platform/forms/edit_form.h"

namespace db {
class DataSource;
class Table;
}  // namespace db

class EdycjaWierszaPit : public ui::EditForm {
  Q_OBJECT
 public:
  // Without `zPobraniem` the form has no "&Pobierz" button; `podpowiedzPobrania` its tool tip.
  EdycjaWierszaPit(const std::string& caption, bool zPobraniem,
                   const std::string& podpowiedzPobrania, QWidget* parent);

  // 6 (mrYes) a new row, 7 (mrNo) the current one, 0 view only (the DEKPIT4 forms); the preset
  // modal result.
  int trybOtwarcia = 0;
  QPushButton* KlawPobierz = nullptr;
  QPushButton* KlawOblicz = nullptr;

  virtual void KlawPobierzClick() = 0;
  virtual void KlawObliczClick() = 0;

 protected:
  // The table of the row and the data source the boxes are bound to.
  virtual db::Table& tabela() const = 0;
  virtual db::DataSource* zrodlo() const = 0;
  // The row as the routines see it, and written back into the row.
  WierszDeklaracji deklaracja() const;
  void zapisz(const WierszDeklaracji& d);

  // A bound edit box, a read-only one, an amount box (right-aligned; `zmiany` ones hold back
  // "&Zatwierdź" when entered).
  ui::DBEdit* pole(const std::string& nazwa, int szerokosc = 0);
  ui::DBEdit* tylkoOdczyt(ui::DBEdit* e);
  ui::DBEdit* kwota(const std::string& nazwa, bool zmiany = false, bool odczyt = false,
                    int szerokosc = 110);

  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

 private:
  std::vector<QWidget*> zmiany_;
};
