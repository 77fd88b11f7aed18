#pragma once
// An amount box left by the user: its field rounded to the grosz on the digits stored, never
// through a binary floating value (98 765 432 109 876,54 is 98765432109876.546875 as a double,
// and rounding that gives ,55).
#include "platform/core/currency.h"
#include "platform/dbase/dataset.h"

// The field's amount rounded to the grosz, half away from zero.
core::Currency kwotaPolaWGroszach(const db::Field& pole);
// The field set to that amount (an empty field becomes 0,00, as the forms always did).
void zaokraglijPoleDoGroszy(db::Field& pole);
// A percentage field (a rate of VAT, of tax, of depreciation) as an exact rate, read once on its
// stored digits; an empty field is 0 %.
core::Rate stawkaPola(const db::Field& pole);
