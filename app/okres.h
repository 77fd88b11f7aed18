#pragma once
// The working period choice without the dialog: which month and year may be chosen, and the
// repointing of every month- and year-named table component of the data modules.
#include <string>
#include <utility>
#include <vector>

#include "platform/core/period.h"
#include "platform/dbase/table.h"

enum class OcenaOkresu {
  ZamknieteLata,      // a year after the open year
  ZamknieteMiesiace,  // a month after the open month of the open year
  BrakBazy,           // the month table is missing in the company folder
  Otwarty,            // the open month itself: chosen at once
  WymagaHasla,        // a closed month: the closed-period password is asked
};

// `wybrany` the month chosen (empty when what was typed names no month), `otwarty` the
// company's open month; `katalogFirmy` the company folder.
OcenaOkresu ocenOkres(core::Period wybrany, core::Period otwarty, const std::string& katalogFirmy);

// The message of a refused choice ("" for Otwarty and WymagaHasla).
std::string komunikatOkresu(OcenaOkresu ocena);

// A component named by the period: its file is the catalogue pattern `przedrostek` filled in
// ("FAKN{rok}.DBF", "{mies}{rok}.dBF"); a prefix that holds no pattern is followed by the year
// and ".dBF"; with an empty prefix, the month table or the year table.
struct KomponentOkresu {
  db::Table* komponent;
  std::string przedrostek;
  enum Rodzaj { Roczny, Miesieczny, RokZbiorczy } rodzaj = Roczny;
};

// Every month- and year-named component of the data modules that exist, as their declarations
// and the catalogue name them.
std::vector<KomponentOkresu> komponentyOkresu();

// Points each component (keeping its folder) at the tables of the month `okres`.
void przestawOkres(const std::vector<KomponentOkresu>& komponenty, core::Period okres);
