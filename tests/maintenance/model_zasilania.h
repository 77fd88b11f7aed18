#pragma once
// A model of the disk after a power failure for the tests of this folder: only what was
// flushed survives. While it runs, every flush (fdatasync, fsync) of a file of the watched
// company folder or of the folder itself keeps, as the next cut "ciecie-N/" in its place, the
// folder the disk would then hold: each name it had at the folder's last flush with the content
// its file had at its own last flush (a name whose content never reached the disk an empty
// file). The model watches the process that started it (a child forked for the run).
#include <string>

namespace testy {

// Starts watching `folder`, the disk as the folder is now; the model and its cuts are kept in
// the folder `miejsce`.
void zacznijModelZasilania(const std::string& folder, const std::string& miejsce);
void zakonczModelZasilania();

}  // namespace testy
