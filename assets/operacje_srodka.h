#pragma once
// The register and depreciation table work of the fixed-asset forms, without a window: the
// asset of the register's current row and its operation rows read into the schedule of
// harmonogram, and every change written back as one unit of work together with the asset's
// own fields (whole or absent). The routines throw db::Error for a table failure and
// OdmowaAmortyzacji for a refused computation; the forms turn both into messages.
#include <functional>
#include <string>
#include <vector>

#include "assets/harmonogram.h"
#include "platform/dbase/table.h"

// The asset of the register's current row.
SrodekTrwaly czytajSrodek(db::DataSet& ewidencja);
// The asset's operation rows in table order. The operation table is either the register's
// detail (its rows are then the current asset's) or unlinked (the rows are picked by number).
std::vector<OperacjaSrodka> czytajOperacje(db::Table& amortyzacja, int systemSro);
// Brings the asset's rows from `przed` to `po`: rows that are gone are deleted, changed rows
// rewritten, rows without a record number appended (and given one). Runs inside the caller's
// unit of work.
void zapiszOperacje(db::Table& amortyzacja, const SrodekTrwaly& srodek,
                    const std::vector<OperacjaSrodka>& przed, std::vector<OperacjaSrodka>& po);

// --- Register (entering, correcting, deleting, repeating an asset) ---

// The largest asset number the field can hold.
constexpr int kNajwiekszyNumerSrodka = 65535;

// The asset being inserted on the register, after its card returned OK: month, year and
// status "Z" set, the next number taken under the register's lock above every number of both
// tables, the row posted and its opening row "Zakup/BO" written. Returns the number; 0 when
// no number is left (nothing is written and the row stays being inserted).
int dopiszSrodek(db::Table& ewidencja, db::Table& amortyzacja);
// The corrected asset being edited, after its card returned OK: month and year set again,
// the row posted and its opening row written again from it (added when missing).
void zapiszPoprawkeSrodka(db::Table& ewidencja, db::Table& amortyzacja);
// Deletes the current asset with its opening row, both or neither.
void usunSrodek(db::Table& ewidencja, db::Table& amortyzacja);
// A copy of the current asset entered as a new one (supplier, correction, liquidation and
// plan fields not copied). Returns the number, 0 when none is left (nothing written).
int powtorzSrodek(db::Table& ewidencja, db::Table& amortyzacja);

// --- Depreciation table ---

enum class WynikNaliczenia {
  Naliczono,     // instalments written, status "A"
  NieDozwolone,  // the asset is not in status "Z"
  BezRat,        // method "N" or unknown: nothing written
};
WynikNaliczenia naliczAmortyzacje(db::Table& ewidencja, db::Table& amortyzacja);

// The correction panel's modes, by the sixth character of the date caption.
enum class RodzajZmiany { Korekta = 'k', ZmianaStawki = 'z', Podzial = 'p', Sprzedaz = 's' };
// The panel confirmed: the asset record (in edit with the entered fields) is posted, then the
// change of the mode is computed from DatKorekty .. UmoKorekty and written with the asset's
// new status. `potwierdzPodzial` is asked when a split's sum differs from the instalment.
SkutekZmiany zatwierdzZmiane(db::Table& ewidencja, db::Table& amortyzacja, RodzajZmiany rodzaj,
                             const std::function<bool()>& potwierdzPodzial);

// Why a confirmation of mode `rodzaj` writes nothing, for the message that says so ("" when
// it would write).
std::string powodBezZapisu(db::Table& ewidencja, db::Table& amortyzacja, RodzajZmiany rodzaj);

// The warning before the one-off write-off of the register's current asset when the one-off
// write-offs of its year (assets above kWartoscNiskocenna, this one included) pass the year's
// limit; "" when they do not, for another method or a low-value asset. Reads both tables
// through copies of their own, whatever the link between them.
std::string ostrzezenieJednorazowej(db::Table& ewidencja, db::Table& amortyzacja);

// The question before a value correction of the register's current asset (the panel's entry
// in its fields) that is no improvement by its year's sum, as pytanieUlepszenia; "" otherwise.
std::string ostrzezenieUlepszenia(db::Table& ewidencja, db::Table& amortyzacja);

// The question before "Usuń naliczenie" when it would delete write-offs of the years before
// `rokRoboczy` (closed years, already posted): each year with its instalments and their sum;
// "" when no such row would go.
std::string ostrzezenieLatZamknietych(db::Table& ewidencja, db::Table& amortyzacja, int rokRoboczy);
// The question before "Popraw" or "Usuń" of the operation row `rekord` of the current asset when
// it would change write-offs of the years before `rokRoboczy`: an edited row of such a year
// is named with its year (its new amounts are entered afterwards); a deletion names each
// closed year whose write-offs it changes, with their sum after and before. "" otherwise.
std::string ostrzezenieWierszaLatZamknietych(db::Table& ewidencja, db::Table& amortyzacja,
                                             long long rekord, int rokRoboczy, bool usuniecie);
// Removes every row but the opening row; the asset returns to "Z" without liquidation.
void usunNaliczenieSrodka(db::Table& ewidencja, db::Table& amortyzacja);
// Deletes the operation row `rekord` of the current asset (never its opening row) and takes
// its changes back from the later rows; a liquidation row gives the asset its status back.
// Returns false when nothing was deleted.
bool usunOperacje(db::Table& ewidencja, db::Table& amortyzacja, long long rekord);
// After the row editor posted row `rekord` changed from the given previous changes: the
// running totals are carried forward and a last instalment takes what is left.
void zapiszPoprawkeOperacji(db::Table& ewidencja, db::Table& amortyzacja, long long rekord,
                            core::Currency poprzedniaZmWartosc, core::Currency poprzedniaZmUmorzen);
