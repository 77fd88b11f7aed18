#pragma once
// The person file LPBIORCA (TBiorca) without windows: the groups of persons the grid and the
// picker show, the checks of the person editor, the numbering of a new person, the
// duplicate-PESEL search, the split of the dictionary items of the editor's drop-downs, the
// amount texts of its pages, the Labour Fund / FGŚP exemption dates and the copy of a person.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/currency.h"
#include "platform/core/date.h"
#include "platform/dbase/dataset.h"
#include "platform/dbase/table.h"

// --- Groups of persons ---

// The caption of item `pozycja` of the group choice (0..7; the picker shows 0..5).
const char* nazwaGrupy(int pozycja);
// The filter of item `pozycja` of the grid's group choice (0..5); "" for item 1 (all) and for
// the items that leave the filter as it stands (6, 7).
std::string filtrGrupyTabeli(int pozycja);
// The same for the picker's six items: item 2 ("wszyscy zwolnieni") there ignores WidocznyLS.
std::string filtrGrupyWyboru(int pozycja);
// The picker's time-card mode: payroll persons with an individual time card.
inline constexpr const char* kFiltrKartyCzasu = "WIDOCZNYLP='X' and CZAS_PRACY='T'";
// Sets the filter of a group on the table (filtering off for an empty filter).
void ustawFiltrGrupy(db::DataSet& biorcy, const std::string& filtr);
// The criterion typed by the user taken as the engine's filter over the person table's fields:
// false (the filter left as it was) when the engine refuses the text.
bool ustawFiltrKryterium(db::DataSet& biorcy, const std::string& kryterium);

// --- Numbering and searches ---

// The highest NrPracowni of the whole file (every row, whatever the filter), 0 when empty.
int najwyzszyNumerPracownika(db::Table& biorcy);
// Whether some person's PESEL has the same digits as `pesel` (blanks and separators of
// either do not count); an empty digit string never matches. The cursor moves.
bool peselPowtorzony(db::DataSet& biorcy, const std::string& pesel);
// The first row, from the current one on (`odNastepnego`: from the row after it), whose
// surname contains the text (`zawieraTekst`) or whose number is the trimmed text; false at the
// end of the table (the cursor then stands there).
bool szukajPracownika(db::DataSet& biorcy, const std::string& tekst, bool odPierwszego);
// The picker's search: the first person whose Nazwisko0 begins with the key of the text
// (digits dropped, two-letter form), letter case ignored; false (cursor unmoved) when none.
bool szukajNazwiskaOdPoczatku(db::Table& biorcy, const std::string& tekst);

// --- Checks of the editor ---

// What the insurance-code parts of a person are checked against (the four ZUS dictionaries).
struct SprawdzenieKodu {
  // 0 all parts found, else the first part (1..4) not in its dictionary.
  int brakujacaCzesc = 0;
  // Some part is blank (the save asks before it goes on).
  bool pustaCzesc = false;
};
SprawdzenieKodu sprawdzKodUbezpieczenia(db::Table& kod01, db::Table& kod02, db::Table& kod03,
                                        db::Table& kod04, const std::string& czesc1,
                                        const std::string& czesc2, const std::string& czesc3,
                                        const std::string& czesc4);

// An item of the municipality drop-down ("name - code - county") split into its parts on
// its " - " separators from the right, so that a name with a hyphen stays whole; nothing for
// a text without a separator (a name typed by hand).
struct PozycjaGminy {
  std::string nazwa;
  std::string kod;
  std::string powiat;
};
std::optional<PozycjaGminy> rozbijPozycjeGminy(const std::string& tekst);
// A "code - name" item (positions, units, health-fund branches): the code before the first
// " - " and the name after it; nothing without a separator.
std::optional<std::pair<std::string, std::string>> rozbijPozycjeKodu(const std::string& tekst);

// --- Amount texts of the editor ---

// The short layout of rates, hours and percents (" 25,50"); a value that has more than three
// integer digits or more than two decimals is shown in full ("1234,5"), so what is shown can be
// stored again unchanged.
std::string tekstStawki(core::Currency wartosc);
// The long layout of amounts ("       1 234,50"), amounts of more than nine integer digits in
// full.
std::string tekstKwoty(core::Currency wartosc);
// The plain number of an entered box ("1234,5"; "" for 0).
std::string tekstEdycjiLiczby(const std::string& tekst);
// The value of a typed rate, hours, percent or amount box: an empty box gives 0; nothing when
// the text is not a number or the field (N 20.4) cannot hold it. Amounts are rounded to
// grosze, rates and hours kept as typed (to the field's four decimals).
std::optional<core::Currency> wartoscPola(const std::string& tekst, bool kwota);

// --- Exemption start dates (Labour Fund, FGŚP) ---

// The first day of the month after the one in which a woman ("K") turns 55 or anyone else 60,
// not before 1 July 2009 (one born on 29 February reaches the age on the last day of February);
// nothing without a birth date.
std::optional<core::Date> dataZwolnieniaFpFgsp(core::Date urodzenia, const std::string& plec);
// Walks the table from its first row, as filtered: every person with a one-character sex, a
// birth date and some visibility flag set gets the date in FP_OdKiedy and FG_OdKiedy where
// they are empty (dates present are kept). `brakDaty` hears the surname of each person whose
// date cannot be built; the walk goes on. A row that cannot be posted is cancelled.
void wstawDatyZwolnienia(db::DataSet& biorcy,
                         const std::function<void(const std::string& nazwisko)>& brakDaty);

// --- Copy and hiding ---

// The fields a copy of a person starts with empty (besides the number and ZnakPomoc).
bool poleBezKopii(const std::string& nazwa);
// Appends a copy of the current person with the next number (all rows counted) and posts it;
// the new row is current. Engine errors cancel the row and reach the caller.
int kopiujPracownika(db::Table& biorcy);
// The NFZ branch code of the payer record (LPDAWCA) in `folder`: a new person's branch is the
// payer's until typed otherwise. "" when the record holds none; an unreadable record throws.
std::string oddzialNfzPlatnika(const std::string& folder);
// Clears the three visibility flags of the current person and posts; a failure cancels the
// edit and reaches the caller.
void ukryjPracownika(db::DataSet& biorcy);
