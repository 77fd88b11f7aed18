#pragma once
// The grid the invoice dictionaries share (payment forms, remarks, amount-to-pay wordings):
// the navigation buttons, "&Nowy", "&Popraw", "Usuń" and " Wyjście" over one table, the
// deletion question naming the row, and the edit form of a single text.
#include <functional>
#include <string>

#include "invoicing/formularze.h"
#include "platform/forms/db_grid.h"
#include "platform/forms/grid_form.h"

class TabelaSlownika : public ui::Form {
  Q_OBJECT
 public:
  // `tekstWiersza`: the field whose trimmed text the deletion question names.
  TabelaSlownika(const std::string& tytul, db::DataSource* zrodlo,
                 std::vector<ui::GridColumn> kolumny, std::string tekstWiersza,
                 QWidget* parent = nullptr);
  ui::DBGrid* DBGrid1 = nullptr;
  ui::GridFormPattern* wzor = nullptr;
  db::DataSet& tabela() const { return *zrodlo_->dataSet; }
  void KlawUsunClick();

 protected:
  // "&Nowy" (nowy true) and "&Popraw".
  virtual void edytuj(bool nowy) = 0;

 private:
  db::DataSource* zrodlo_;
  std::string tekstWiersza_;
};

// The edit form of one text of at most 20 characters; Enter moves to "&Zatwierdź".
class EdycjaTekstuSlownika : public FormularzStrony {
  Q_OBJECT
 public:
  EdycjaTekstuSlownika(const std::string& strona, db::DataSource* zrodlo, const std::string& pole,
                       QWidget* parent = nullptr);
  ui::DBEdit* Edit1 = nullptr;
};

// Insert or edit of the current row through an edit form: OK posts, anything else (and a
// failure) cancels. `blad` is shown when the form cannot be created.
void edytujWierszSlownika(db::DataSet& t, bool nowy, const std::function<int()>& formularz,
                          const std::string& blad);
