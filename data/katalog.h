#pragma once
// The table catalogue: every table layout of the system written once, as data, and the one
// routine that creates a table from its entry.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/dbase/schema.h"
#include "platform/dbase/table.h"

enum class FolderTabeli { Programu, Firmy };

// A seed row or default record: field name and value as text (numbers with "," or ".",
// dates "dd-MM-yyyy", logical "T"/"F"). A field the row does not mention stays blank; a text
// longer than its field is stored cut to the field's width.
using WierszStartowy = std::vector<std::pair<std::string, std::string>>;

struct OpisTabeli {
  std::string nazwa;  // catalogue key, unique ("KONFIG", "MIESIAC", "FAKN", ...)
  std::string plik;   // file name, or a pattern when the caller names the file
  FolderTabeli folder = FolderTabeli::Firmy;
  std::vector<db::FieldDef> pola;
  std::vector<db::IndexDef> indeksy;
  std::vector<WierszStartowy> wiersze;
  int dlugoscRekordu = 0;  // record length the layout must give, 0 when none is stated
};

// In a file-name pattern these stand where the working year goes ("FAKN{rok}.DBF") and where
// the three letters of the working month go ("{mies}{rok}.dBF": "MAR2014.dBF").
inline constexpr std::string_view kZnacznikRoku = "{rok}";
inline constexpr std::string_view kZnacznikMiesiaca = "{mies}";

// How the files of an entry are named, as its file-name pattern says.
enum class NazewnictwoTabeli { Stale, Roczne, Miesieczne };
NazewnictwoTabeli nazewnictwoTabeli(const OpisTabeli& opis);
// The entry's file name for year `rok` and month `miesiac` (1..12); the same for a pattern.
std::string plikTabeli(const OpisTabeli& opis, const std::string& rok, int miesiac = 1);
std::string plikWgWzoru(const std::string& wzor, const std::string& rok, int miesiac = 1);
bool jestWzorem(const std::string& plik);
// True when `plik` is a file name of the pattern (letter case ignored; "{rok}" stands for four
// digits, "{mies}" for the three letters of a month).
bool pasujeDoWzoru(const std::string& wzor, const std::string& plik);
// The entry whose file name matches `plik`; nullptr when none does.
const OpisTabeli* opisDlaPliku(const std::string& plik);

// Every entry of the catalogue.
const std::vector<OpisTabeli>& katalogTabel();
// The entry by its key (case-insensitive); throws std::out_of_range when absent.
const OpisTabeli& opisTabeli(const std::string& nazwa);

// Creates the table `plik` in the folder of `komponent` (the component is closed and left
// pointed at `plik`) from the entry, replacing an existing file, then, when `zDanymi`, writes
// the seed rows and closes the table again. A creation that fails half-way removes the
// incomplete file and rethrows, so the next opening creates it again.
void utworzTabele(db::Table& komponent, const OpisTabeli& opis, const std::string& plik,
                  bool zDanymi = true);
// The same under the file name the component holds (the entry's file name when it holds none).
void utworzTabele(db::Table& komponent, const OpisTabeli& opis, bool zDanymi = true);

// A field list written compactly: "Name:Type" items separated by blanks, where the type is
// C<n> (text of n characters), W (Word), S (SmallInt), I (Integer), F (Float), Y (Currency),
// D (Date) or L (Boolean). Throws std::invalid_argument on a malformed item.
std::vector<db::FieldDef> polaTabeli(std::string_view opis);

// An entry from its parts, the fields written as for polaTabeli.
OpisTabeli nowyOpisTabeli(std::string nazwa, std::string plik, FolderTabeli folder,
                          std::string_view pola, int dlugoscRekordu,
                          std::vector<db::IndexDef> indeksy = {});
// Seed rows given as values in the order of `kolumny`.
std::vector<WierszStartowy> wierszeStartowe(const std::vector<std::string>& kolumny,
                                            const std::vector<std::vector<std::string>>& wiersze);

// The catalogue is assembled from these groups (each defined in its own units).
void dodajTabeleKsiegowosci(std::vector<OpisTabeli>& katalog);
void dodajTabelePlacIMajatku(std::vector<OpisTabeli>& katalog);
