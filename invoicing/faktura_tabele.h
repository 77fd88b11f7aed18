#pragma once
// The working invoice in its tables (FAKNAG.DBF, FAKPOZ.DBF): its totals recomputed into the
// header, and what the posting and the printouts look up beside it.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "invoicing/faktura_sumy.h"
#include "platform/core/currency.h"
#include "platform/core/date.h"
#include "platform/dbase/value.h"

namespace db {
class DataSet;
class Table;
}  // namespace db

// One row of an invoice table as a value: its fields by name, in the table's order, holding
// what the engine reads from them (a text, an amount, a date; empty when blank). Amounts are
// kept as amounts, never as binary floating values. A field the row does not hold reads as
// blank, so a value made by hand names only what it fills.
struct WierszFaktury {
  std::vector<std::pair<std::string, db::Value>> pola;

  // The value of a field named without regard to letter case.
  const db::Value& pole(std::string_view nazwa) const;
  bool pusty(std::string_view nazwa) const;
  // As the table's field reads: a text without its trailing blanks, an amount, a whole number,
  // a date; a blank field gives "", 0 and the empty date.
  std::string tekst(std::string_view nazwa) const;
  core::Currency kwota(std::string_view nazwa) const;
  long long liczba(std::string_view nazwa) const;
  core::Date data(std::string_view nazwa) const;
  // Sets a field, adding it when the row has none of that name.
  void ustaw(std::string_view nazwa, db::Value wartosc);
};

// The current row of a data set.
WierszFaktury wierszFaktury(db::DataSet& tabela);

// An invoice as its form leaves it: the header and its lines in their order.
struct Faktura {
  WierszFaktury naglowek;
  std::vector<WierszFaktury> pozycje;
};

// The invoice of a header's current row (its edit buffer when in edit state) and of its lines,
// first to last, the lines' current row and controls left as they were.
Faktura fakturaZTabel(db::DataSet& naglowek, db::DataSet& pozycje);

// The lines of an invoice as the totals read them.
std::vector<PozycjaDoSumy> pozycjeDoSumy(const Faktura& faktura);

// The working invoice header FAKNAG.DBF opened exclusively: one workstation issues an invoice
// at a time. Another workstation's hold is waited for as the engine waits for a lock; a
// db::Error when it is still held, with the header left closed and shared again.
void otworzNaglowekFakturyWylacznie(db::Table& naglowek);

// The lines of a lines table, first to last, as the totals read them.
std::vector<PozycjaDoSumy> pozycjeDoSumy(db::DataSet& pozycje);
// The same, with the table's current line and its controls left as they were.
std::vector<PozycjaDoSumy> pozycjeDoSumyWMiejscu(db::DataSet& pozycje);
// The KONFIG symbols of the lines without a rate (KONFIG open).
SymboleBezStawki symboleBezStawki(db::Table& konfig);

// The totals of an invoice in its tables (header on its row, its lines, KONFIG open), without
// writing; the lines' current row stays where it was.
SumyFaktury sumyFaktury(db::DataSet& naglowek, db::DataSet& pozycje, db::Table& konfig);
// Writes the totals into a header row in edit state (working header or archive header).
void zapiszSumy(db::DataSet& naglowek, const SumyFaktury& sumy);
// Recomputes an invoice in its tables: the header's totals are written and posted, the header
// is put back into edit state, and the current line stays where it was. Returns the totals.
SumyFaktury obliczFaktura(db::Table& naglowek, db::DataSet& pozycje, db::Table& konfig);

// The one-letter code of the document kind whose description is `opisTypu` in DOKUMENT; the
// current row of DOKUMENT when none matches, "" when DOKUMENT is closed.
std::string literaRodzajuDokumentu(db::Table& dokument, const std::string& opisTypu);
// The kind letter from the text of an invoice's TypFaktury, by its beginning: "K" correction,
// "V" margin, "J", "I", "X", "Y" the English kinds, "R" a bill, "F" every other.
char literaRodzajuZOpisu(const std::string& typFaktury);
// The counterparty's short name Nazwa0 from the card file (opened for the look-up when closed),
// "" when the table cannot be opened or no row has the number.
std::string nazwaSkroconaKontrahenta(db::Table& kontrahenci, long long nrKontrah);

// The line dialogs' recomputation: the current line (in edit or insert state) is posted so
// the typed values are stored, put back into edit state and given its WartSprz, VatSprz and
// BruttoSprz from price, quantity, discount and rate.
void przeliczPozycje(db::DataSet& pozycje, bool brutto);
// The same values computed into the line as it stands in edit or insert state, nothing
// posted: the archive's line dialog, whose line the re-post writes with the books.
void przeliczWartosciPozycji(db::DataSet& pozycje, bool brutto);
// Whether the header's kind is a correction ("FAKTURA VAT KORYGUJĄCA", "INVOICE CORRECTION").
bool rodzajKorygujacy(const std::string& typFaktury);
// What a correction invoice's header lacks of the corrected invoice's number and date and of
// the reason of the correction: the captions of the empty boxes, "" when nothing is missing.
std::string brakiKorekty(db::DataSet& naglowek);
