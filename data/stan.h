#pragma once
// The running program's state: the main window `TMKsiega` is its single holder; the windows and
// commands below it reach the same object through `MKsiega()`. A routine on the way to a
// declaration does not open this header: it is handed the state (data/stan_programu.h) or the
// values it needs.
#include "data/stan_programu.h"

// The state of the running program: the main window once it exists, a default state before.
StanProgramu& MKsiega();
// The main window registers itself here when created (nullptr when it goes).
void ustawStanProgramu(StanProgramu* stan);
