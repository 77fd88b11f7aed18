#pragma once
// What the printouts of both correction registers share: the sign of a row's amounts, the
// totals band with the signature line, and the marking of the rows not fully paid.
#include "platform/dbase/table.h"
#include "platform/reports/columns.h"
#include "platform/reports/rows.h"

// Whether the row is a payment against a document rather than the document itself.
bool wierszZaplatyKorekty(rep::Rows& w);
// A document's amount negative, a payment's positive.
core::Currency kwotaKorektyZeZnakiem(rep::Rows& w, core::Currency kwota);
// The totals band ("Kwota do zapłaty : " on the lists of unpaid documents) with the line for
// the signature of the person who drew up the list under it.
void dodajSumyKorektyZPodpisem(rep::ColumnPrintout& kolumny, bool nieZaplacone);
// Marks the rows not fully paid for the unpaid lists; says how many could not be marked, since
// the list may then lack them.
void oznaczNiezaplaconeDoWydruku(db::Table& rejestr, bool towary);
