#pragma once
// The health fund's electronic statement of reduced health contributions (the .sko file):
// record "#1", the payer with the totals in "#2", one "#3" per insured person, ";" between
// fields, CR LF after every line, Windows-1250. The text is built first and written aside and
// renamed when complete, so a failed write leaves an older file as it was.
#include <stdexcept>
#include <string>

#include "platform/core/currency.h"
#include "platform/core/date.h"
#include "platform/core/period.h"
#include "platform/core/user_error.h"

namespace db {
class DataSet;
}  // namespace db

// A text field that would break the file's fields or lines (";", CR or LF): the message names
// the person (or the payer) and the field.
class NiedozwolonyZnakNfz : public core::UserError {
 public:
  using core::UserError::UserError;
};

// An amount as the file writes it: two decimals, decimal comma, no grouping ("-50,00").
std::string kwotaPlikuNfz(core::Currency kwota);
// A date as the file writes it ("2012-03-31"); the empty date "    -  -  ".
std::string dataPlikuNfz(core::Date data);

// The file's name in the payer's `SciezkaNFZ`: "1_" + the NIP's digits and dashes + "_" + year
// + "_" + month + "_1.sko". Empty when `SciezkaNFZ` is blank.
std::string sciezkaPlikuNfz(db::DataSet& bDawca, core::Period okres);

// The file's text (UTF-8) over `wiersze` (LP_NFZ.DBF rows, walked from the first to the end)
// and the payer row. Throws NiedozwolonyZnakNfz, and std::invalid_argument when the branch
// code does not begin with a number.
std::string trescPlikuNfz(db::DataSet& wiersze, db::DataSet& bDawca, core::Period okres,
                          core::Date data);

// The command's writer over the open `TBazyLista.bQueryPomoc` and `bDawca`: asks before
// replacing a file, writes it, shows the closing message when the file was written, or the
// reason it was not. True when written.
bool zapiszPlikNfz();
