#pragma once
// The tax office of a declaration's row, picked from the ledger's card file of tax offices.
#include <functional>
#include <string>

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
