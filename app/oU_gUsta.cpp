/*
 * Sets up the shared rate-table form for statutory rates; "USTAWA" is the exact text rodzajOdsetek
 * needs for statutory interest, and BazyKsiega must exist beforehand.
 */
#include "app/oU_gUsta.h"

#include "data/GBazy.h"

TTabela_UstawowychStopProcentowych::TTabela_UstawowychStopProcentowych()
    : TTabela_StopProcentowych({&BazyKsiega->dsStopyUstawowe,
                                " ::..  Zakres i wysokość ustawowych stóp procentowych  ..::",
                                " Wprowadź wysokość ustawowych stóp procentowych :", "USTAWA",
                                "  Kalkulator odsetek ustawowych  ",
                                "  Poprawianie pozycji zaznaczonej w tabeli  "}) {}
