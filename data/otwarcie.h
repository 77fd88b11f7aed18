#pragma once
// Creating the nine data modules at start-up and opening a company with all of them.
#include <string>
#include <vector>

// Creates the nine data modules in start-up order and runs their creation events: the main
// module first (program-folder tables, and in the single-company layout the company in the
// program folder); the other eight only while dostepBazDanych is 1. An opening that fails
// part-way is reported and undone: no component stays pointed at a half-opened company.
void utworzModulyDanych();
// Frees the nine modules (the end of the program; tests start afresh with it).
void zwolnijModulyDanych();

// Opens the company in `folder` (ending with "/"): otworzFirme, then the eight folder setters
// in their fixed order. False when the folder holds no KONFIG.DBF, when KONFIG.DBF cannot be
// opened (dostepBazDanych is then 0) or when a table cannot be created; a failure is reported
// (except a missing KONFIG.DBF, which the caller handles) and every component and the working
// period are left as they were before the call.
bool otworzFirmeWFolderze(const std::string& folder);

// Rolls back the postings a program killed on the way left half-written in the company
// folder (those of programs still at work are left alone); returns what the user is told of
// each. otworzFirmeWFolderze shows these messages.
std::vector<std::string> wycofajPrzerwaneZapisy(const std::string& folder);

// The postings of programs killed on the way that this program's own postings rolled back
// while at work (a posting does so before it writes a row such a posting left half-written),
// in the same words, each returned once. pokazZapisyWycofaneWTrakciePracy shows them; the
// main window does after each command, and the opening of a company before its own.
std::vector<std::string> zapisyWycofaneWTrakciePracy();
void pokazZapisyWycofaneWTrakciePracy();

// Removes what writers that are gone left behind in the company folder: the safety copies of
// an invoice registration ("*.rejestracja") and the hidden temporary files ("." ... ".tmp")
// a file is written under before it takes its name, except the copies of a restore whose
// mark still stands; and the hidden temporary files of the declaration folders (in the
// office layout, shared by the client firms, only those unchanged for ten minutes). Only
// while no other workstation has the company open (its writer may be at work); the files are
// then left for a later opening. The names removed (those of the declaration folders with
// their subfolder). otworzFirmeWFolderze calls it once the company is held.
std::vector<std::string> usunPozostawionePliki(const std::string& folder);

// True when the last opening of a company completed, so the company may be marked open.
bool czyFirmaGotowa();

// True when the main module's tables (program folder, the single company's KONFIG.DBF) could
// be used at start-up; otherwise the program ends. A VAT-27 table that could not be created
// clears dostepBazDanych later without ending it: the opening goes on.
bool bazyGlowneDostepne();
