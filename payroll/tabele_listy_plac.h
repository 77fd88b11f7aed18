#pragma once
// The tables of the data modules that the payroll forms and commands give the list routines.
#include "payroll/tworzenie_listy.h"

// The payroll table, persons, payer, rates and the month's side tables of the data modules.
TabeleListyPlac tabeleListyPlac();
