#pragma once
// The gathering of one payroll row or one contract bill into a work table of the company
// folder (NAZWISKO.DBF, LP_POMOC.DBF, LP_NFZ.DBF, NAZWISK2.DBF): a new work row started from
// the source row ("NOWY") or the source row added into the work row the caller stands on
// ("DODAJ"), posted. Fields are matched by name; the source keeps its position.
#include <string>

namespace db {
class DataSet;
class Table;
}  // namespace db

// A payroll row (`TWierszListyPlac`) into `pomoc`, open and, for "DODAJ", standing on the row
// to add into. Into LP_NFZ.DBF the person's identity and address come from the persons' table
// `biorcy` (LPBIORCA, closed again in every case); without it a row into LP_NFZ.DBF throws. Any
// other mode changes nothing. A field the source or the work table lacks, or a failed post,
// throws; the pending work row is cancelled then. Always true otherwise.
bool sumujWierszListyDoBazyPomoc(const std::string& tryb, db::DataSet& zrodlo, db::Table& pomoc);
bool sumujWierszListyDoBazyPomoc(const std::string& tryb, db::DataSet& zrodlo, db::Table& pomoc,
                                 db::Table& biorcy);
// The same for a contract or bill row (`TWierszUmowy`): also `KwotaBruto` into `KWOTABRUTO`;
// the contract-only identity fields and `Rozne013M4` / `Rozne014M4` only where both tables
// have them.
bool sumujWierszUmowyDoBazyPomoc(const std::string& tryb, db::DataSet& zrodlo, db::Table& pomoc);
