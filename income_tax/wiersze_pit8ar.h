#pragma once
// A form row of section C of the PIT-8AR printout: its caption and its twelve numbered boxes
// filled from the row's month group.
#include "kits/formularz_urzedowy.h"
#include "kits/wiersz_deklaracji.h"

double wierszPit8AR(FormularzUrzedowy& f, double y, const WierszDeklaracji& d, int wiersz);
