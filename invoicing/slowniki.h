#pragma once
// What the invoice dictionaries add to the ledger's shared dictionary grid (TabelaSlownika):
// the edit form of a single text and the insert-or-edit flow around it.
#include <functional>
#include <string>

#include "invoicing/formularze.h"
#include "ledger/wzor_slownika.h"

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
