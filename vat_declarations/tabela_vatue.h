#pragma once
// The operations of the VAT-UE statements table DEKVATUE.dBF behind the buttons of its form:
// the kind of period a new statement asks for, a new statement (continuing the previous
// period's), a correction and the deletion question.
#include <string>

#include "platform/core/date.h"
#include "platform/core/period.h"
#include "platform/dbase/table.h"
#include "vat_declarations/informacja_vatue.h"

// "K" when the summary row has a quarter, else "M" when it has a month; without either "K"
// when the current statement is quarterly, else "M".
std::string rodzajNowejInformacjiVatUE(const std::string& nrKwartal, const std::string& nrMiesiac,
                                       const std::string& dKwartal);

// A new statement for `okres` (year + two-digit month, or year + quarter digit), with the
// taxpayer data of `poprzednia` and the date of filling when it continues one.
TInformacjaVatUE nowaInformacjaVatUE(core::Period okres, const TInformacjaVatUE* poprzednia,
                                     core::Date dataPodpowiadana);

// The correction of `z` (a statement or an earlier correction): the same period and taxpayer,
// "X", form number " 1" of " 1", the date of filling; no positions, notes or address.
TInformacjaVatUE korektaInformacjiVatUE(const TInformacjaVatUE& z, core::Date dataPodpowiadana);
// Appends the correction of the current row; a failure cancels the new row and is thrown.
void wprowadzKorekteInformacjiVatUE(db::Table& t, core::Date dataPodpowiadana);

// "Czy usunąć  \"Informację za okres  03 / 2015\" ?"
std::string pytanieUsunieciaVatUE(const TInformacjaVatUE& d);
// "Czy wprowadzić korektę deklaracji Vat-UEK na podstawie deklaracji za  03/2015 ?"
std::string pytanieKorektyVatUE(const TInformacjaVatUE& d);

constexpr const char* kInformacjaVatUEIstnieje =
    "Deklaracja VAT-UE za wprowadzony miesiąc (kwartał) istnieje!  Sprawdź ...";
constexpr const char* kBrakPoprzedniejInformacjiVatUE =
    "Brak wcześniejszych informacji VAT-UE!  Wprowadź poprawnie wszystkie dane o firmie ...";
