#pragma once
// What the payroll list printouts share: the page header (" Użytkownik : " with the company
// name for printouts, the town and the print date at the right, the title centred on the
// second line and "Strona:" with the page number), the font size setting of the amounts and
// the payout lines of the summary.
#include <string>

#include "platform/core/currency.h"
#include "platform/reports/report.h"

namespace db {
class DataSet;
}  // namespace db

// Adds the page header band (36 high) to a report of band width `szerokosc`; the title is
// centred over 1..`prawaTytulu`. The company name and town are read from `bKonfig` at every
// run.
void dodajNaglowekWydrukuPlac(rep::Report& raport, db::DataSet& bKonfig, double szerokosc,
                              double prawaTytulu);
// Sets the title and the print date (at the start of a run).
void ustawNaglowekWydrukuPlac(rep::Report& raport, const std::string& tytul,
                              const std::string& dataWydruku);

// The KONFIG font size of the amounts (`WyFont_A3P`, landscape `WyFont_A3L`); an unreadable
// or out-of-range setting gives the default.
int czytajRozmiarCzcionkiKwot(db::DataSet& bKonfig, bool pozioma);

// The summary's payout lines: cash in figures and in words, gross, the employer's charges in
// the currency format, and the payout date text; the band holds the labels "QRLabelGotowka",
// "QRLabelSlownie", "QRLabelBrutto", "QRLabelNarzut" and "QRLabelDataWyplaty".
void ustawPodsumowanieWyplaty(rep::Band& podsumowanie, core::Currency gotowka,
                              core::Currency brutto, core::Currency narzut,
                              const std::string& dataWyplaty);
