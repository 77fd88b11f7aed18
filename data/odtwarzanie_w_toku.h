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

// Writes the mark into `folderFirmy`, listing `kopie`, and makes it durable (the file and the
// folder flushed). Throws core::FileError when it cannot be written.
void zapiszZnacznikOdtwarzania(const std::string& folderFirmy, const KopieOdtwarzania& kopie);
// Removes the mark once every copy is in place (the folder flushed).
void usunZnacznikOdtwarzania(const std::string& folderFirmy);
// The copies the mark of `folderFirmy` lists (none without a mark): the clean-up of
// leftovers keeps them while the mark stands.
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
DokonczenieOdtwarzania dokonczOdtwarzanie(const std::string& folderFirmy);
