#pragma once
// The tables of a structure update put in place together. The update builds each table anew
// in the hidden folder ".aktualizacja" beside it, under the table's own name, and flushes it;
// the mark ".aktualizacja.w_toku" then lists by bare name, with its size, each table the step
// puts in place (one table, or the thirteen of a year's month family), and stands from before
// the first rename to after the last. A kill before the mark leaves every table as it was (the
// hidden folder is emptied by the next update); a kill during the renames leaves the mark, and
// the next opening or update finishes them. No table of the folder ever holds part of its
// rows, and a month family is never left in two layouts.
#include <string>
#include <vector>

inline constexpr const char* kFolderAktualizacji = ".aktualizacja";
inline constexpr const char* kZnacznikAktualizacji = ".aktualizacja.w_toku";

// The hidden folder of `folder` (ending with "/"), made when missing and emptied of what a run
// cut short before its mark left. Throws core::FileError when it cannot be made, or when the
// name is taken by anything but a folder of its own (a link is not followed).
std::string przygotujFolderAktualizacji(const std::string& folder);
// Puts the tables `tabele` (bare names, built in the hidden folder) in place of their namesakes
// in `folder`: the built files flushed, the mark, the renames, the mark removed. Throws
// core::FileError when a table cannot be flushed or the mark written: nothing is put in place.
// A rename that fails throws as well, leaving the mark for the next opening.
void wstawPrzebudowaneTabele(const std::string& folder, const std::vector<std::string>& tabele);

struct DokonczenieAktualizacji {
  bool znacznik = false;  // an update had been cut short
  bool dokonczone = false;
  std::string komunikat;  // what the user is told ("" without a mark)
};
// Finishes a structure update cut short in `folder`: each table the mark lists that is still
// in the hidden folder is renamed into place (the ones gone were in place already, as their
// size shows), then the mark goes. Only with the company alone (FirmaNaWylacznosc); while
// another workstation holds it the mark stays. The mark and what it names come from the
// folder, so they are judged first: a mark longer than any update writes, a line that is not
// a bare table name with its size, or a table in the hidden folder that is not a file of its
// own (a link), is refused by name and nothing is renamed. `wylacznieTrzymana`: the caller
// holds the company alone already (a second hold would give the caller's up at its end).
DokonczenieAktualizacji dokonczAktualizacje(const std::string& folder,
                                            bool wylacznieTrzymana = false);
