/*
 * Sets up the shared rate-table form for tax-arrears rates; rodzajOdsetek takes "BUDZET" as tax
 * arrears, and BazyKsiega must exist before the form is built.
 */
#include "app/oB_gBudz.h"

#include "data/GBazy.h"

TTabela_BudzetowychStopProcentowych::TTabela_BudzetowychStopProcentowych()
    : TTabela_StopProcentowych({&BazyKsiega->dsStopyBudzetowe,
                                " ::..  Zakres i wysokość podatkowych stóp procentowych  ..::",
                                " Wprowadź wysokość budżetowych stóp procentowych :", "BUDZET",
                                "  Kalkulator odsetek podatkowych  ",
                                "  Wyświetlenie pozycji zaznaczonej w tabeli  "}) {}
