#pragma once
// The working invoice in its tables (FAKNAG.DBF, FAKPOZ.DBF): its totals recomputed into the
// header, and what the posting and the printouts look up beside it.
#include <string>

#include "invoicing/faktura_sumy.h"

namespace db {
class DataSet;
}

// The working invoice header FAKNAG.DBF opened exclusively: one workstation issues an invoice
// at a time. Another workstation's hold is waited for as the engine waits for a lock; a
// db::Error when it is still held, with the header left closed and shared again.
void otworzNaglowekFakturyWylacznie();

// The lines of a lines table, first to last, as the totals read them.
std::vector<PozycjaDoSumy> pozycjeDoSumy(db::DataSet& pozycje);
// The same, with the table's current line and its controls left as they were.
std::vector<PozycjaDoSumy> pozycjeDoSumyWMiejscu(db::DataSet& pozycje);
// The KONFIG symbols of the lines without a rate (KONFIG open).
SymboleBezStawki symboleBezStawki();

// The totals of the working invoice (header, lines and KONFIG open), without writing.
SumyFaktury sumyFakturyRoboczej();
// Writes the totals into a header row in edit state (working header or archive header).
void zapiszSumy(db::DataSet& naglowek, const SumyFaktury& sumy);
// Recomputes the working invoice: the header's totals are written and posted, the header is
// put back into edit state, and the current line stays where it was. Returns the totals.
SumyFaktury obliczFaktura();

// The one-letter code of the document kind whose description is `opisTypu` (DOKUMENT open);
// the current row of DOKUMENT when none matches.
std::string literaRodzajuDokumentu(const std::string& opisTypu);
// The counterparty's short name Nazwa0, "" when the table cannot be opened or no row has the
// number.
std::string nazwaSkroconaKontrahenta(long long nrKontrah);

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
