#pragma once
// What the invoice dictionaries add to the ledger's shared dictionary grid (TabelaSlownika):
// the edit form of a single text; the grid appends or edits the row and posts it on OK.
#include <functional>
#include <string>

#include "kits/wzor_slownika.h"
#include "platform/forms/edit_form.h"

// The edit form of one text of at most 20 characters; Enter moves to "&Zatwierdź".
class EdycjaTekstuSlownika : public ui::EditForm {
  Q_OBJECT
 public:
  EdycjaTekstuSlownika(const std::string& strona, db::DataSource* zrodlo, const std::string& pole,
                       QWidget* parent = nullptr);
  ui::DBEdit* Edit1 = nullptr;
};
