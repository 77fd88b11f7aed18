#pragma once
// The maintenance routines of a company's tables: file helpers below the data modules, the
// structure update of every table, the re-indexing, and the one backup generation kept
// beside the tables with its restore. They work on files by folder and name, with every table
// of the data modules closed; the commands of the main window ask the questions and show the
// progress group around them.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/user_error.h"

namespace db {
class Table;
}

// How a long run reports where it is; the default shows nothing.
class Postep {
 public:
  virtual ~Postep() = default;
  virtual void pokaz(int /*maksimum*/, int /*pozycja*/) {}
  virtual void ustaw(int /*pozycja*/) {}
  virtual void krok() {}
  // The table being worked on (the progress label).
  virtual void napis(const std::string& /*tekst*/) {}
  virtual void ukryj() {}
};

// --- Table file helpers ---

// Shows or hides the rows carrying the deleted mark in the open table, with its data-aware
// controls held still; an engine refusal is shown in an information box and the table keeps
// its former setting. The table is refreshed in every case.
void ustawPokazUsuniete(db::Table& tabela, bool pokaz);
// Whether the current row carries the deleted mark (false with no current row).
bool czyRekordUsuniety(db::Table& tabela);
// Writes 0 into the production-index flag (byte 28) of a table file; an input/output failure
// throws std::runtime_error.
void wyczyscZnacznikMdx(const std::string& nazwaPliku);
// The file's modification date "dd-MM-yyyy", "" when the file does not exist.
std::string dataPliku(const std::string& nazwaPliku);

// --- Structure update ---

// Brings every listed table of the company in `folderFirmy` (ending with "/") and the three
// shared tables of the program folder to the layout of its creator, for every year from
// `rokRoboczy` back to 2002 (2003 for payroll lists, time cards and contracts). A short table
// (any table when `wymus`) is copied aside as ".dBA" (its .MDX as ".mdA"), built anew beside
// itself, filled from the copy and put in place by a rename under the update's mark (a year's
// month tables together), so that a kill leaves each table whole and the next opening
// finishes the renames. An update cut short is finished first; when it cannot be, the user is
// told and nothing is rebuilt. The caller holds the company alone (FirmaNaWylacznosc). The
// names of the tables whose rebuild failed, each left as it was.
std::vector<std::string> aktualizujStrukturyBaz(const std::string& folderFirmy,
                                                const std::string& rokRoboczy, bool wymus,
                                                Postep& postep);
// The record length a table file has now (deletion byte included); 0 when it cannot be
// opened.
int dlugoscRekordu(const std::string& folder, const std::string& plik);

// --- Re-indexing ---

// Opens each of the 23 indexed tables (year tables of `rokRoboczy`) exclusively and rebuilds
// its index tags from the data. A missing file is passed over. A failure of the year's open
// items or cash table is reported through `komunikat` (the structure update advised for a
// table of an older layout, else the failure named as for any table) and the run goes on; any
// other failure ends the run with its db::Error.
void indeksujBazy(const std::string& folderFirmy, const std::string& rokRoboczy, Postep& postep,
                  const std::function<void(const std::string&)>& komunikat);

// --- Backup set ---

enum class Folder { Firmy, Programu };
// One file of the backup set: its name (year tables for `rok`), whether it is a month or year
// table (copy name: first ten characters + "k"), an index file, and its folder.
struct PlikZestawu {
  std::string plik;
  Folder folder = Folder::Firmy;
  bool tabelaMiesiaca = false;
  bool indeks = false;
  bool duzeMdk = false;     // index copy ends in ".MDK"
  bool przywracany = true;  // restored by the local restore
  // 0: not in the company copy, 1: always, 2: only in directions 3 and 4
  int kopiaFirmy = 1;
};
// The backup set in its order for year `rok`: configuration, the thirteen month and year
// tables, then the other rows, each table followed by its index file, then every other table
// of the company (tabeleFirmy) with its index file.
std::vector<PlikZestawu> zestawKopii(const std::string& rok);
// The backup name of a file: ".dBF" -> ".dBK", ".MDX" -> ".mdk" (".MDK"), a month or year
// table -> its first ten characters + "k".
std::string nazwaKopii(const PlikZestawu& plik);

// The file beside the backup copies that names the year of the set and marks it whole: it
// says the set is begun before the first copy and whole, with each copy of the company folder
// and its size, after the last. A company copied to another folder carries the same mark as
// "KOPIA.ROK" there.
inline const char* const kPlikRokuArchiwum = "ARCHIWUM.ROK";

// A restore or a copy over a company refused because its set is not whole (or not of the year
// asked); what() is the message for the user. Nothing of the company has been changed.
class NiekompletnyZestaw : public core::UserError {
 public:
  using core::UserError::UserError;
};
// A backup or a company copy refused before it changed anything (the company is open on
// another workstation, a safety copy or a copy beside the tables could not be made); what()
// is the message for the user.
class OdmowaKopii : public core::UserError {
 public:
  using core::UserError::UserError;
};

// Copies every file of the set (working year `rok`) that exists beside itself under its
// backup name, and records the year of the set; the set is marked whole when every file was
// copied. The company is held alone meanwhile: while another workstation has it open,
// OdmowaKopii is thrown and nothing is copied. The number of files copied.
int archiwizujBazy(const std::string& folderFirmy, const std::string& rok, Postep& postep);
// The date of the backup ("" when there is none), its year (the working year when the
// backup does not say) and, when the set is not whole, why it cannot be restored.
struct StanArchiwum {
  std::string data;
  std::string rok;
  std::string blad;
};
StanArchiwum stanArchiwum(const std::string& folderFirmy, const std::string& rokRoboczy);
// "" when the backup set of year `rok` beside the tables is whole, else the message saying
// why it cannot be restored. A set of an earlier version, which did not mark its end, is
// taken as whole when each table copy of the company folder holds what its header counts.
std::string bladArchiwum(const std::string& folderFirmy, const std::string& rok);
// Copies back every backup copy of the set of year `rok` that exists (of the company folder,
// only the copies a whole set lists), except the client-firm table, the print settings (put
// back only when the set lists their copy: the safety copies of an external restore) and
// the operators; every copy is made beside its table first and
// the tables are then replaced together. The number of files replaced. A set that is not
// whole throws NiekompletnyZestaw before anything is written, a copy that cannot be made
// beside its table OdmowaKopii, nothing replaced.
int odtworzBazy(const std::string& folderFirmy, const std::string& rok, Postep& postep);

// --- Company copy ---

// The copy of one company between its folder and another folder; `kierunek` 1 send a client
// firm, 2 fetch it, 3 external archive, 4 external restore. Folders end with "/".
struct KopiaFirmy {
  int kierunek = 3;
  std::string zrodlo;
  std::string cel;
  std::string rok;
};
// Checks the input in order; "" when the copy may start, else the message to show (directions
// 2 and 4 also refuse a source whose copy is not whole or whose mark names another year than
// `rok`, as kopiujFirme does). When the target must be made, it is created (the whole path)
// and proved writable; `ostrzezenie` is set when an existing folder without a configuration
// table will be overwritten, `pytanie` (when given) to the question to ask before a send or an
// external archive writes over a folder that holds a firm, naming it, and before a fetch or an
// external restore replaces a firm with a copy whose configuration names another firm, naming
// both ("" otherwise).
std::string przygotujKopieFirmy(const KopiaFirmy& kopia, bool& ostrzezenie,
                                std::string* pytanie = nullptr);
// The copy itself: safety copies in the receiving folder (directions 2 and 4), then the files
// of the set; the company read (1, 3) or written over (all four: a folder sent into may hold a
// firm too) is held alone, else OdmowaKopii.
// Directions 1 and 3 pass over a link (named in the result) and mark the copy whole at its
// end, with each file and its size, when nothing was passed over. Directions 2 and 4 take the firm
// whole or not at all: NiekompletnyZestaw, changing nothing, for a source that is not whole or
// was made for another year than the copy's (its mark says the year), lacks
// a table the receiving folder has or holds a link in place of a table; OdmowaKopii when a safety
// copy or a copy beside the tables fails; the receiving tables are replaced together once every
// file is copied beside them. The least progress maximum of the direction; a firm with more tables
// gets a bar of as many steps as the copy takes.
int maksimumKopiiFirmy(int kierunek);
// The files copied and those passed over (links), by name.
struct WynikKopiiFirmy {
  std::vector<std::string> skopiowane;
  std::vector<std::string> pominiete;
};
WynikKopiiFirmy kopiujFirme(const KopiaFirmy& kopia, Postep& postep);
// What the user is told at the end of a copy.
std::string opisKopiiFirmy(const WynikKopiiFirmy& wynik);
