#pragma once
// drukujLubZapiszObraz: the one-page printouts of the information forms, printed as the
// user's settings say or saved as a picture of their first page in the export folder.
#include <functional>
#include <array>
#include <memory>
#include <ostream>
#include <string>

#include "platform/dbase/dataset.h"
#include "platform/reports/report.h"

// A report form of one page, built from what its information form shows.
class WydrukInformacji {
 public:
  virtual ~WydrukInformacji() = default;
  rep::Report QuickRep1;
};

// Shown when the prepared report has no page to save.
extern const char* const kBrakStronyWydruku;

// Opens KONFIG (its failure: "Błąd otwarcia:  " + file name + `powtorz`),
// builds the report with `zbuduj` (KONFIG open and passed to it), then either prints it as the
// settings say (`plikGraficzny` false) or saves its first page as `nazwa` (joined to the export
// folder Path4) + ".bmp", ".jpg" or ".wmf" by formatPlikuGraficznego and shows `komunikat`, a
// line break and the name between double quotes. Any failure shows `blad`; KONFIG is closed
// again. Returns the picture file written ("" when none, or when printed).
std::string drukujLubZapiszObraz(
    const std::function<std::unique_ptr<WydrukInformacji>(db::DataSet& bKonfig)>& zbuduj,
    bool plikGraficzny, const std::string& nazwa, const std::string& komunikat,
    const std::string& blad, const std::string& powtorz = "  Powtórz za chwilę  ...");

// The spreadsheet dump of an information form: asks `pytanie`, opens KONFIG, writes the file
// `nazwa` + "_" + date and time + ".xls" in the export folder with `tresc` (KONFIG open and
// passed to it) between the prologue and the end record, and shows `tytul` + " została
// zapisana w pliku:" with the file name; any failure "Błąd otwarcia:  " + the file name.
// Returns the file written ("" when none).
std::string zrzutDoArkusza(const std::string& pytanie, const std::string& nazwa,
                           const std::string& tytul,
                           const std::function<void(std::ostream&, db::DataSet& bKonfig)>& tresc);

// The four company lines NaDokKpKw1..4 of the open KONFIG, trimmed.
std::array<std::string, 4> liniePieczeci(db::DataSet& bKonfig);
