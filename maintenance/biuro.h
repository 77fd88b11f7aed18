#pragma once
// The accounting office's client firms (BIURO.DBF of the program folder): which operator
// sees which firm, the folder of a firm, registering a new firm with its KONFIG.DBF, and
// opening a chosen firm.
#include <array>
#include <string>
#include <vector>

namespace db {
class Table;
}
struct StanProgramu;

namespace biuro {

// The code letter of an operator number "1".."16" (blanks and leading zeros ignored); ""
// for anything else, which sees no restricted firm.
std::string kodOperatora(const std::string& numer);
// The operator number of a code letter; "16" for a letter not in the table (the hidden marker
// "X" among them).
std::string numerOperatora(const std::string& litera);
// Whether the operator with code letter `kod` sees a firm with this visibility condition.
bool widoczna(const std::string& warunek, const std::string& kod);
// The printout's operators column: "1,2," for FG, "16,1,2,3" for XFGB.
std::string opisOperatorow(const std::string& warunek);

// The administrator's editor: the hidden marker and up to four operator numbers.
struct Dostep {
  bool ukryta = false;
  std::array<std::string, 4> numery;
};
Dostep rozbierzWarunek(const std::string& warunek);
std::string zlozWarunek(const Dostep& dostep);
// An operator box may hold nothing or an operator number 1..16.
bool poprawnyNumerWPolu(const std::string& tekst);

// A firm's PathBiuro as this program reads it: backslashes are folder separators, and a path
// that starts with one ("\Klienci Biura\F3", as the office installation stores it) lies under
// the program folder like a relative one ("Klienci Biura/F3"); a path starting with "/" is
// absolute. "" when it names no safe folder (empty, ".." segments, a drive letter, forbidden
// characters).
std::string sciezkaFirmy(const std::string& pathBiuro);
// The folder of a firm's row: an absolute path as it is, a relative one under the program
// folder, with its trailing "/"; "" as above.
std::string folderFirmy(const std::string& pathBiuro);

// The folder suggestion for a new firm: "F1" on an empty table, else "F" + (record number of
// the last row + 1); and the suggestion after `sugestia` ("F3" -> "F4").
std::string sugestiaFolderu(db::Table& bBiuro);
std::string nastepnaSugestia(const std::string& sugestia);

// Writes the view field of operator `numer` (1..16) into every row by the visibility rule
// (and the fragment, when not empty) and returns the filter that shows the visible rows.
std::string przeliczWidok(db::Table& bBiuro, int numer, const std::string& fragment = {});

// Appends the hidden marker to the current row's condition.
void ukryjFirme(db::Table& bBiuro);

// A new firm as the editor gives it.
struct NowaFirma {
  std::string folder;  // as typed (office) or the program folder (single company)
  std::array<std::string, 4> nazwy;
  std::string rokStartu;
  int operatorNr = 16;
  bool trybBiura = false;
};
// Checks and makes a new office firm's folder: "" when it may hold the new firm (created,
// or there already without a configuration table), else the message. `utworzony` tells
// whether the folder was made now.
std::string przygotujFolder(const std::string& folderTekst, bool& utworzony);
// Registers the firm: its BIURO row, then its KONFIG.DBF with the names and the start year
// (January). A failure removes the row again (and the folder when `folderUtworzony`) and is
// thrown. In the office layout the working period of the open firm is kept.
void zarejestrujFirme(db::Table& bBiuro, db::Table& bKonfig, const NowaFirma& firma,
                      bool folderUtworzony, StanProgramu& stan);

// Opens the firm of the current BIURO row with every data module; true when it is open.
// Otherwise the firm that was open stays open and `komunikat` holds the message to show
// (empty when the opening has reported its failure itself).
bool wybierzFirme(db::Table& bBiuro, StanProgramu& stan, std::string& komunikat);

}  // namespace biuro
