#pragma once
// What the edit forms of the declarations (VAT-7, VAT-UE, VAT-27) do alike with their row: the
// tax office picked into two fields, the filling date taken from the calendar, the NIP checked.
#include <functional>
#include <string>

class QLineEdit;
class QWidget;
namespace db {
class Table;
}

// Opens the tax-office picker over its table; on a choice, writes the office's code and name
// into `poleKodu` and `poleNazwy` of `t` (put into edit first). `bladWyboru` is said when the
// picker cannot be prepared. `nazwa` composes the written name from the office's row (by
// default its name alone).
void wybierzUrzadDoDeklaracji(QWidget* rodzic, db::Table& t, const char* poleKodu,
                              const char* poleNazwy, const std::string& bladWyboru,
                              const std::function<std::string(db::Table&)>& nazwa = {});

// The calendar opened at the date of `pole`; the date chosen is written there while `t` is
// being edited.
void podpowiedzDateDeklaracji(QWidget* rodzic, db::Table& t, const char* pole);

// The NIP box left: empty or ten digits with a valid check digit pass; anything else says
// `komunikat` and keeps the focus in the box.
bool nipPolaPoprawny(QLineEdit* pole, const std::string& komunikat);

// The declaration cannot be accepted without the payer's NIP in `P_NIP`: says `komunikat`.
bool nipDeklaracjiWpisany(db::Table& t, const std::string& komunikat);
