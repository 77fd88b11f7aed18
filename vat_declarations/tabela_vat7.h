#pragma once
// The operations of the VAT-7 declarations table DEKVAT7.dBF behind the buttons of its form:
// the checks of a new declaration, the correction cut-off, filing a correction and the
// re-sort by period.
#include <functional>
#include <string>

#include "platform/core/date.h"
#include "platform/core/period.h"
#include "platform/dbase/table.h"

// The period of the current row as the checks compare it: its month (D_ROK, D_MIESIAC) for
// "M", its quarter (D_ROK, D_KWARTAL) otherwise; empty when the row names no such period.
core::Period okresWiersza(db::DataSet& t, const std::string& rodzaj);

// Where a new declaration for `okres` starts.
enum class NowaDeklaracja { Istnieje, BezPoprzedniej, ZPoprzedniej };
// Reads the whole table: a row of the period already there gives Istnieje; otherwise the
// table is left on the previous period's row nearest the end (ZPoprzedniej), if any. Rows are
// of the kind of `okres`: months or quarters.
NowaDeklaracja sprawdzNowaDeklaracje(db::DataSet& t, core::Period okres);
// The same for a table whose rows name their period otherwise (`okresWiersza` of the current
// row, compared with `okres` and the period before it).
NowaDeklaracja sprawdzNowaDeklaracje(db::DataSet& t, core::Period okres,
                                     const std::function<core::Period(db::DataSet&)>& okresWiersza);

// The period of the other kind that ends just before `okres`, for a firm that changed from the
// month to the quarter or back: the third quarter of 2015 gives June 2015, July 2015 the second
// quarter, January 2015 the fourth quarter of 2014; empty for a month that does not open a
// quarter.
core::Period okresPoprzedniInnegoRodzaju(core::Period okres);
// sprawdzNowaDeklaracje of the VAT-7: without a previous period of the same kind, the table is
// left on the declaration of the other kind that ends just before, so that its excess to carry
// (art. 87 ust. 1 of the VAT act), its coefficient and its header go on.
NowaDeklaracja sprawdzNowaDeklaracjeVat7(db::DataSet& t, core::Period okres);

// Rows before May 2004 (the second quarter of 2004) are not corrected in place.
bool moznaPoprawicWiersz(db::DataSet& t, const std::string& rodzaj);

// Appends a copy of the current row filed as its correction: the completion date given,
// the correction mark set, the notes empty. A failure cancels the new row and is thrown.
void wprowadzKorekteDeklaracji(db::Table& t, core::Date dataPodpowiadana);

// Orders the table (closed, its folder and name set) by year, then by the month of a monthly
// or the quarter of a quarterly declaration; rows of one period keep their order, so a
// correction stays after what it corrects. Rows outside 2000 .. `rokKonfiguracji` or
// without a readable period keep their order after the others. The rows are written into a
// new table that replaces the old one only when complete; a failure removes it and leaves the
// old file byte for byte (the error is thrown). The old file is first copied to
// "DEKVAT7.dba" beside it. A configuration year before 2000 leaves the table as it is.
// `postep` hears each written row (number, count).
void uporzadkujDeklaracjeVat7(db::Table& t, int rokKonfiguracji,
                              const std::function<void(int, int)>& postep = {});
