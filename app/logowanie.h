#pragma once
// The operator login without the window: the number check, the active flag, the password
// check against the hash store, and reading the operator's name and rights from
// OPERATOR.DBF (bringing a table of the older layout into the current one first).
#include <string>

#include "app/hasla.h"
#include "platform/dbase/table.h"

// 1..16 for the texts "1" .. "16" exactly (no spaces, no leading zeros), 0 otherwise.
int numerOperatora(const std::string& tekst);

// True when the text is an operator number and that operator's active flag (character n of
// P0_MarSpr in KONFDRUK.DBF) is "1". False also when KONFDRUK.DBF cannot be read; `blad`
// (when given) then gets the message to show ("Błąd otwarcia:  " and the table), otherwise
// it is emptied. The component is opened and closed here.
bool sprawdzOperatora(db::Table& bKonfigDruki, const std::string& tekst,
                      std::string* blad = nullptr);

struct DaneOperatora {
  std::string nazwa;
  std::string uprawnienia;  // 21 characters "T" / "N"
};

// When OPERATOR.DBF lacks the operator's field of right 11 (a table of the older layout with
// fewer rights), it is copied to "operator.dba", re-created in the current layout and every
// field of the old record is carried over by its name; the rights the old layout did not
// have keep the creator's defaults. Returns true when the table was brought over. On a
// failure the old file is put back and the db::Error (or std::exception) reaches the caller.
bool uaktualnijOperatorow(db::Table& bOperator, int operatorNr);

// The operator's name and 21 rights; throws when the table or a field cannot be read.
DaneOperatora wczytajOperatora(db::Table& bOperator, int operatorNr);

// The outcome of a login attempt: the password matched or not, and what was read.
struct WynikLogowania {
  bool hasloZgodne = false;
  bool udane = false;               // password matched and the operator's record was read
  bool tabelaPrzeniesiona = false;  // OPERATOR.DBF was brought to the current layout
  std::string komunikat;            // a failure text to show ("" when none)
  DaneOperatora operatorDane;
  ZapisHasla hasloZamknietychOkresow;
};

// The check made when the password field is left: the typed password against the operator's
// start-up password; on a match the record of OPERATOR.DBF is read.
WynikLogowania zaloguj(db::Table& bOperator, MagazynHasel& magazyn, int operatorNr,
                       const std::string& haslo);

// The text shown when OPERATOR.DBF was brought to the current layout.
std::string komunikatPrzeniesieniaOperatorow();
