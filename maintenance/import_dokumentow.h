#pragma once
// Documents exported by other vendors' sales systems registered in the working month: the
// importer of the chosen system reads and checks its whole source first, then registers the
// documents with new system numbers, their counterparty cards and the month's year row, all
// of one run as one unit of work (a refused source or a failure part way changes nothing).
// No windows: the questions and notices go through Rozmowa.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/period.h"
#include "platform/core/user_error.h"

#include "maintenance/konserwacja.h"

// What an import asks the user and tells him on the way.
class Rozmowa {
 public:
  virtual ~Rozmowa() = default;
  // A Yes/No question titled "Potwierdzenie" with Yes as the default; true for Yes.
  virtual bool pytaj(const std::string& /*pytanie*/) { return true; }
  virtual void komunikat(const std::string& /*tekst*/) {}
};

// A run refused or ended by a failure: the text is the importer's message for the user.
class BladImportu : public core::UserError {
 public:
  using core::UserError::UserError;
};

struct WynikImportu {
  int znalezione = 0;  // what the importer found in its source
  int dolaczone = 0;   // the import counter
  // Documents of the source dated in another month, not taken: the number (a day row of
  // receipts by its own number) and the issue date, each once.
  std::vector<std::string> pozaMiesiacem;
  // Purchases of an earlier month already booked in an earlier month of the year, not taken
  // again: the number and that month, each once.
  std::vector<std::string> wczesniej;
};

// The dBase and text importers' messages.
std::string brakZbioruDbf(const std::string& nazwa);
std::string bladZbioruDbf(const std::string& nazwa);
std::string brakZbioruTekstowego(const std::string& path1);
std::string bladZbioruTekstowego();

// The folder of a company whose KONFIG, working month table, year table and KONTRAH.DBF the
// import writes, and its working month.
struct FirmaImportu {
  std::string folder;
  core::Period okres;
};

// Runs the importer of `jakiSystem` ("K", "S", "F", "C", "A", "M"; any other letter runs
// none and finds nothing) over the source `path1`. A missing source is told through
// `rozmowa` and finds nothing; a refused source or a failure throws BladImportu (or the
// engine's db::Error for a company table that cannot be opened) with nothing changed.
WynikImportu importujDokumenty(const FirmaImportu& firma, const std::string& jakiSystem,
                               const std::string& path1, Rozmowa& rozmowa, Postep& postep);

// The summary shown after a run.
std::string komunikatImportu(const WynikImportu& wynik);

// The longest source path KONFIG's Path1 holds.
inline constexpr int kDlugoscPath1 = 30;
// The browse dialog's choice: refused ("" and the message in `blad`) when longer than Path1.
std::string sciezkaDoPath1(const std::string& wybrana, std::string& blad);
