#pragma once
// Contracts concluded for longer than a tax year (UM_KILKA): a new contract with its own copy of
// the kind's wording, its repetition for another contractor, the marks, and the bills issued in
// one run to the marked contracts, with the gross found from the net hourly amount.
#include <optional>
#include <string>
#include <vector>

#include "contracts/obliczanie_rachunku.h"
#include "platform/core/currency.h"
#include "platform/core/date.h"

namespace db {
class DataSet;
class Table;
}  // namespace db

namespace umowy {

// The bill kind of a multi-year contract's kind (U1 R1, D1 R2, A1 R3, M1 R4, B1 R6); "" for the
// kinds that have no multi-year contracts.
std::string rodzajRachunkuKilkaLat(const std::string& rodzajUmowy);

// --- The gross of a bill whose payout is agreed net ---

// Percentages of the gross-up: the employee's social contributions s, the health contribution
// zz and its deductible part zo, the costs k and the tax t.
struct StawkiNetto {
  double s = 0, zz = 0, zo = 0, k = 0, t = 0;
};
// The share of the gross (in percent) that is paid out: D of G = N x 100 / D.
double dzielnikBrutto(const StawkiNetto& st);
// The rates of the positioned UBSKALA and PODDOCH rows, by the bill's switches and kind.
StawkiNetto stawkiNetto(db::DataSet& ubskala, db::DataSet& poddoch, const std::string& rodzaj,
                        const std::string& czySpolecz, const std::string& czyZdrowot);
// The bill's gross placed into its one income column by the switches (`rachunek`'s other
// income columns are emptied); the gross is also its KwotaBruto.
void umiescKwoteBrutto(Rachunek& rachunek, core::Currency brutto);

// The most one-grosz steps the correction takes from the first estimate.
constexpr int kLimitKrokowBrutto = 2000;

// The gross whose computed payout (Wypla001M4 + Wypla002M4) equals `netto`: the estimate
// N x 100 / D, then corrected by one grosz at a time. When no gross gives exactly `netto`, the
// first gross past it in the direction of the steps. Nothing when D is not positive or the
// steps run past `limitKrokow`.
std::optional<core::Currency> bruttoDlaWyplaty(const Rachunek& wzor, const DaneDoRachunku& dane,
                                               core::Currency netto, const StawkiNetto& stawki,
                                               int limitKrokow = kLimitKrokowBrutto);

// --- Contracts ---

// A new contract of `rodzaj` for the contractor's person row (in insert state): identity, name,
// address, insurance title, `dataUmowy`, the flags (U1 by the person's insurance, the others
// without contributions), active, unmarked.
void wypelnijNowaUmoweKilkaLat(db::DataSet& wiersz, const std::string& rodzaj, db::DataSet& biorca,
                               core::Date dataUmowy);
// The wording fragments of the kind's contract-alone template copied once into the contract's
// own fields. The template file is opened read-only for the copy and closed again, so no
// template is ever written. False when the kind has no template or its template is empty; a
// template that cannot be opened or read is thrown (db::Error), so that its cause is named.
bool kopiujTrescWzoru(db::DataSet& wiersz, const std::string& rodzaj);

// "Zaznacz / & Odznacz ": an active contract's mark toggles, an inactive one is unmarked.
void przelaczZnakKilkaLat(db::DataSet& kilka);
// "Zaznacz" / "Odznacz": every active contract marked or unmarked; inactive ones keep their
// mark. The table ends on its first row.
void zaznaczAktywne(db::DataSet& kilka, bool zaznacz);

// Rate entry: the box of `pole` left (one of Lista001M7, Lista001M8, Lista002M7, Lista002M8,
// Lista004M4, Lista005M4): its value rounded to the grosz, and for a rate or hours box the
// pair's amount = rate x hours, rounded.
void przeliczStawkeKilkaLat(db::DataSet& kilka, const std::string& pole);

// "Powtórz": a copy of the current contract for the person `biorca` stands on. Its number
// comes from the counter of `konfig` (open) under automatic numbering; nullptr or a counter
// that cannot be raised leaves it without one (`bladLicznika` then set). The amounts, rates and
// mark start empty. Returns false (nothing added) when the row cannot be inserted or posted.
struct WynikPowtorzenia {
  bool dodana = false;
  bool bladLicznika = false;
};
WynikPowtorzenia powtorzUmoweKilkaLat(db::Table& kilka, db::DataSet& biorca, db::Table* konfig);

// --- Bills to the marked contracts ---

// The rate rows of the run, positioned by the caller: PODDOCH at the payout year, UBSKALA and
// LPMINIMA at the payout date; the payer row and the person table open.
struct TabeleRachunkow {
  db::DataSet& poddoch;
  db::DataSet& ubskala;
  db::DataSet& minima;
  db::Table& biorca;
  db::DataSet& dawca;
};

struct WynikRachunkow {
  int wystawione = 0;
  std::vector<std::string> komunikaty;    // in the order they arose
  std::vector<std::string> pozostawione;  // contracts left marked: their names
};

// Issues a bill into `umowy` for every contract of `kilka` marked "#", in its current order:
// the contractor located among the persons (missing: a message, the contract stays marked),
// the gross from the hourly net or the agreed amount, premium and commission added, the
// computation, the next serial, the contract unmarked. A bill that cannot be computed or
// posted is cancelled and its contract stays marked; the run goes on.
WynikRachunkow wystawRachunkiKilkaLat(db::Table& kilka, db::Table& umowy, TabeleRachunkow tabele,
                                      core::Date dataRachunku, core::Date dataWyplaty,
                                      const std::string& folderFirmy);

// The message naming the contracts a run left marked ("" when none).
std::string komunikatPozostawionych(const std::vector<std::string>& nazwy);

}  // namespace umowy
