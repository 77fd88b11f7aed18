#pragma once
// The mark of a restore in progress in a company folder. A restore (and a company copy over a
// company's tables) first copies every file beside its target under a hidden name and then
// renames the copies into place one after the other; the mark lists them and stands from
// before the first rename to after the last, so an opening after a kill finishes the renames
// instead of working on a mix of restored and current tables.
#include <string>
#include <utility>
#include <vector>

// The file of the mark in the company folder.
inline constexpr const char* kZnacznikOdtwarzania = ".odtworzenie.w_toku";

// (hidden copy, target) paths.
using KopieOdtwarzania = std::vector<std::pair<std::string, std::string>>;

// The hidden copy put beside the target `cel` (a path) before it is renamed over it.
std::string kopiaOdtwarzania(const std::string& cel);

// Writes the mark into `folderFirmy`, listing `kopie`, and makes it durable (the file and the
// folder flushed). Throws core::FileError when it cannot be written.
void zapiszZnacznikOdtwarzania(const std::string& folderFirmy, const KopieOdtwarzania& kopie);
// Removes the mark once every copy is in place (the folder flushed).
void usunZnacznikOdtwarzania(const std::string& folderFirmy);
// The copies the mark of `folderFirmy` lists (none without a mark, or with one that is refused):
// the clean-up of leftovers keeps them while the mark stands.
KopieOdtwarzania kopieZnacznikaOdtwarzania(const std::string& folderFirmy);

struct DokonczenieOdtwarzania {
  bool znacznik = false;  // a restore had been interrupted
  bool dokonczone = false;
  std::string komunikat;  // what the user is told ("" without a mark)
};
// Finishes an interrupted restore of `folderFirmy`: every copy still there is renamed over its
// target (the ones gone were in place already), then the mark goes. Only with the company
// alone (FirmaNaWylacznosc); when another workstation holds it, or a copy cannot be put in
// place, the mark stays and the message says that the company's tables are mixed.
// The mark is a file of the folder like any other, so it is judged whole before anything is
// renamed: each line must name what a restore of that folder renames, a table of the company
// (or its index) by its bare name and its copy by the hidden name kopiaOdtwarzania gives it,
// both regular files of one link where they are. The program folder's shared tables that a
// restore or a company copy puts back (never the operators nor the client-firm list) by their
// bare names where the company folder is the program folder, by their full path in the program
// folder only outside the office layout: never from a client firm's folder. A mark that names
// anything else (another folder, a path with "..", another firm's table, a file that is no
// table, a copy or a table under a link or with a second link), and a mark that is no regular
// file of one link or is larger than a restore writes, is refused and named: nothing is renamed.
DokonczenieOdtwarzania dokonczOdtwarzanie(const std::string& folderFirmy);
