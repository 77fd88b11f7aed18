#pragma once
// The depreciation schedule of one asset: its operation rows (SrTrAmor) held in memory in
// table order, the instalment procedures of the six methods and the changes made after
// acquisition (correction, rate change, split, sale), the row deletion and the row edit with
// their running-total walks. No table and no window here: the routines of srodki_tabele read
// the rows, call these and write the result back as one unit of work.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/currency.h"
#include "platform/core/date.h"
#include "platform/core/user_error.h"

// One operation row of an asset.
struct OperacjaSrodka {
  // Record number in SrTrAmor; 0 for a row not yet written.
  int rekord = 0;
  core::Date dataOperac;
  std::string typOperac;
  double stawkaAmo = 0;
  core::Currency zmWartosc, zmUmorzen, aktWartosc, aktUmorzen, zmUmorzen0;
  std::string opisOperac;
  std::string status;
  // Month and year of the row as stored ("01".."12", "yyyy"); new rows take them from the
  // operation date.
  std::string miesiacSro, rokSro;

  bool operator==(const OperacjaSrodka&) const = default;
};

// The asset's register fields that the schedule reads.
struct SrodekTrwaly {
  int systemSro = 0;
  std::string nrEwidency, rodzajSro, nazwaSro;
  std::string numerKst;  // the symbol of its group in the classification (KŚT)
  core::Date datPrzyjec;
  std::string metodaAmo;
  double stawkaAmo = 0, stawkaKst = 0;
  core::Currency wartoscAmo;
  std::string status;
};

// A computation that would write endless zero instalments, or has nothing to start from, is
// refused with a message for the user; nothing is written then.
class OdmowaAmortyzacji : public core::UserError {
 public:
  using core::UserError::UserError;
};

// The rows of the instalment computation for an asset whose rows so far are `wiersze`
// (its opening row first). Methods "N" and unknown letters give no rows.
std::vector<OperacjaSrodka> naliczRaty(const SrodekTrwaly& srodek,
                                       const std::vector<OperacjaSrodka>& wiersze);

// The entry of the correction panel (the asset's DatKorekty .. UmoKorekty).
struct WpisKorekty {
  core::Date data;
  std::string dokument;
  core::Currency wartosc;    // value change; the new rate; the deductible part
  core::Currency umorzenie;  // write-off change; the non-deductible part
};

// What a change made, for the command to tell the user and to update the asset.
enum class SkutekZmiany {
  Brak,        // nothing written (empty or early date, rate out of range, method without one)
  Zapisano,    // rows written or rewritten
  Odstapiono,  // the user declined the question of a split whose sum differs
};

// Each routine takes the asset's rows in table order and changes them in place: rows removed
// from the vector are to be deleted, rows with rekord 0 appended, the others rewritten.
SkutekZmiany korektaWartosci(const SrodekTrwaly& srodek, const WpisKorekty& wpis,
                             std::vector<OperacjaSrodka>& wiersze);
SkutekZmiany zmianaStawki(const SrodekTrwaly& srodek, const WpisKorekty& wpis,
                          std::vector<OperacjaSrodka>& wiersze);
SkutekZmiany sprzedazLikwidacja(const SrodekTrwaly& srodek, const WpisKorekty& wpis,
                                std::vector<OperacjaSrodka>& wiersze);
// The split of the write-off from the instalment found on or after the month's end.
// Returns the index of the found row, or -1 when there is none.
int wierszPodzialu(const WpisKorekty& wpis, const std::vector<OperacjaSrodka>& wiersze);
SkutekZmiany podzialUmorzenia(const WpisKorekty& wpis, std::vector<OperacjaSrodka>& wiersze);

// Whether the rate of a linear asset may change from the month of `data`: the acceptance
// month or a January (a lower rate applies from the month of entry into the register or from
// the first month of a later tax year).
bool zmianaStawkiDozwolona(const SrodekTrwaly& srodek, core::Date data);

// Deletes row `indeks` and takes its changes back from every later row's running totals. The
// correction of a linear or declining-balance asset has the instalments after it computed
// again without it; that of a one-off asset goes with the instalment that wrote it off.
void usunWiersz(const SrodekTrwaly& srodek, std::vector<OperacjaSrodka>& wiersze, int indeks);
// After row `indeks` was edited from the previous changes to its present ones: its totals
// take the difference, the later rows are carried forward and a last instalment absorbs what
// is left of the value. An edited correction of a linear or declining-balance asset takes its
// place by its date and the instalments after it are computed again.
void poprawionoWiersz(const SrodekTrwaly& srodek, std::vector<OperacjaSrodka>& wiersze, int indeks,
                      core::Currency poprzedniaZmWartosc, core::Currency poprzedniaZmUmorzen);
// Leaves only the opening row.
void usunNaliczenie(std::vector<OperacjaSrodka>& wiersze);

// Assets of a value up to this are low-value assets, written off at once outside any limit.
inline constexpr core::Currency kWartoscNiskocenna = core::Currency::fromUnits(3500);
// The year's limit of the one-off write-offs of a small taxpayer (or one starting a
// business): 50 000 euro at the euro's average rate of the first working day of October of
// the year before, rounded to full thousands of zloty; none for a year without that rate.
std::optional<core::Currency> limitJednorazowych(int rok);
// The last year whose limit the program knows; a later year is checked against it, saying so.
inline constexpr int kOstatniRokLimituJednorazowych = 2016;

// Why the act does not allow the asset's method, "" when it does or a fixed asset carries no
// symbol of a group: land (group 0) is not depreciated; the one-off write-off of an asset above
// kWartoscNiskocenna is for fixed assets of groups 3-8 of the classification except passenger
// cars (KŚT 741), and so is the degressive method (machines of groups 3-6 and 8, means of
// transport but passenger cars); an intangible (kind "N") has neither, whatever its symbol.
std::string metodaNiedozwolona(const SrodekTrwaly& srodek);

// The question before a correction that raises the value when the raises of the value dated in
// its tax year (this one and the asset's corrections of that year) come to no more than
// kWartoscNiskocenna: such expenses are no improvement but a cost at once, unless the
// correction is one of the purchase price; "" otherwise.
std::string pytanieUlepszenia(const SrodekTrwaly& srodek, const WpisKorekty& wpis,
                              const std::vector<OperacjaSrodka>& wiersze);

// The question before computing methods "A" / "B" (30 % in the first year) for an asset
// accepted from 2007 on, when the act no longer has that write-off; "" otherwise.
std::string ostrzezenieMetody30(const SrodekTrwaly& srodek);

// "Amortyzacja " + the month caption, cut to the field's 30 characters.
std::string opisRaty(core::Date dataOperac, bool jednorazowa30);
