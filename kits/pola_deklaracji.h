#pragma once
// What the edit forms of the declarations (VAT-7, VAT-UE, VAT-27) do alike with their row: the
// filling date taken from the calendar, the NIP checked (the tax office is picked through
// ledger/urzad_deklaracji).
#include <string>

class QLineEdit;
class QWidget;
namespace db {
class Table;
}

// The calendar opened at the date of `pole`; the date chosen is written there while `t` is
// being edited.
void podpowiedzDateDeklaracji(QWidget* rodzic, db::Table& t, const char* pole);

// The NIP box left: empty or ten digits with a valid check digit pass; anything else says
// `komunikat` and keeps the focus in the box.
bool nipPolaPoprawny(QLineEdit* pole, const std::string& komunikat);

// The declaration cannot be accepted without the payer's NIP in `P_NIP`: says `komunikat`.
bool nipDeklaracjiWpisany(db::Table& t, const std::string& komunikat);
