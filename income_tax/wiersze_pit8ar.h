#pragma once
// A form row of section C of the PIT-8AR printout: its caption and its twelve numbered boxes
// filled from the row's month group.
#include "vat_declarations/formularz_urzedowy.h"
#include "vat_declarations/wiersz_deklaracji.h"

double wierszPit8AR(FormularzUrzedowy& f, double y, const WierszDeklaracji& d, int wiersz);
