/*
 * Gives three counterparty handlers of the editor form bodies that do nothing.
 */
#include "ledger/eM_eMies.h"
void TBazaMiesiac_Edycja::wezKontrahenta(bool) {}
void TBazaMiesiac_Edycja::DBEdit9Enter() {}
void TBazaMiesiac_Edycja::KlawSzukajClick() {}
