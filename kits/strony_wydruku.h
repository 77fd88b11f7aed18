#pragma once
// The output of a printout on the printer or as picture files of every page.
#include <functional>
#include <string>

#include "platform/reports/report.h"

class QWidget;

// The picture file of one page: the export folder + `przedrostek` + the page number + "_" +
// the date "dd-MM-yyyy" (without the extension).
std::string nazwaStronyWydruku(const std::string& path4, const std::string& przedrostek, int strona,
                               const std::string& data);

// Saves every prepared page p (1..n) as picture file nazwa(p, today "dd-MM-yyyy") + the
// extension of the user's picture format. Only after the last page is written does it show
// `komunikat` + the last name (without the extension) between double quotes on a new line;
// a failed write shows `blad` instead and keeps the pages written before it. Gives the last
// file written, "" when there was no page or a write failed.
std::string zapiszStronyWydruku(
    rep::Report& raport,
    const std::function<std::string(int strona, const std::string& data)>& nazwa,
    const std::string& komunikat, const std::string& blad);

// Prints the report as the user's settings say (the printer chosen in a preview is kept), or,
// with `plikGraficzny`, saves every page under nazwaStronyWydruku in the user's picture format
// and shows `komunikat` + the last page's file name (without the extension) between double
// quotes. A failure of the report shows `blad`. Returns the last picture file written.
std::string drukujLubZapiszStrony(rep::Report& raport, bool plikGraficzny, const std::string& path4,
                                  const std::string& przedrostek, const std::string& komunikat,
                                  const std::string& blad, QWidget* rodzic = nullptr);
