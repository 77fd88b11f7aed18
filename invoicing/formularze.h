#pragma once
// What the invoicing forms share: buttons, and date boxes whose calendar button opens the
// program's one calendar dialog.
#include <QPushButton>
#include <functional>
#include <string>

#include "platform/forms/db_controls.h"

namespace db {
class DataSet;
}

// A push button with a caption that runs `akcja` when clicked.
QPushButton* przycisk(QWidget* rodzic, const std::string& napis, std::function<void()> akcja);

// The box's calendar button shows the shared calendar dialog TSzukaj_Kalendarz preset with
// the field's date; a date chosen there (result OK) goes into the field of `tabela`.
void kalendarzWspolny(ui::DBDateEdit* data, db::DataSet& tabela, const std::string& pole);
// The same as one call: the dialog preset with the field's date, the chosen date written.
// True when a date was chosen.
bool wybierzDateKalendarzem(db::DataSet& tabela, const std::string& pole);
