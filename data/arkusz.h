#pragma once
// The writer of binary spreadsheet files (BIFF3, one worksheet). A file is written in one
// order: xlsNaglowek once, then column widths and cells in any order, then xlsKoniec once.
// Rows and columns count from 1. Each record goes straight to the stream; a failed write
// throws core::FileError and leaves what was written so far.
#include <cstdint>
#include <ostream>
#include <string>

#include "platform/core/date.h"

// The fixed prologue: code pages, fonts, formats, cell formats, default widths (1583 bytes).
void xlsNaglowek(std::ostream& plik);
// The end record.
void xlsKoniec(std::ostream& plik);
// A text cell; the text (at most 255 characters) is stored in Windows-1250.
void xlsTekst(std::ostream& plik, int wiersz, int kolumna, const std::string& tekst);
// A text cell of `znak` (its first character) repeated `ile` times (0..255): rule lines.
void xlsZnakPowtorzony(std::ostream& plik, int wiersz, int kolumna, const std::string& znak,
                       int ile);
// The width of columns `pierwsza`..`ostatnia` in characters.
void xlsSzerokoscKolumny(std::ostream& plik, int pierwsza, int ostatnia, int szerokosc);
// A whole number in the "General" format.
void xlsLiczbaCalkowita(std::ostream& plik, int wiersz, int kolumna, std::int32_t wartosc);
// A number: style 0 "General", style 2 "0.00" (amounts, hours, days), any other "0.000".
// Money is passed in whole units (the currency's toDouble()).
void xlsLiczba(std::ostream& plik, int wiersz, int kolumna, double wartosc, int styl);

// The file of an export: the export folder, the export's name, "_", the date "dd-MM-yyyy",
// "_", hour "-" minute without leading zeros, ".xls" ("Szkolenia_14-03-2009_9-5.xls").
std::string nazwaPlikuXls(const std::string& folder, const std::string& nazwa,
                          const core::DateTime& chwila);
