#pragma once
// Saving, changing and deleting a document of the month as one unit of work: the month row,
// the System_Nr taken from KONFIG, the month's row of the year table and the open item are
// written whole or not at all, also when the program is killed on the way. The records it
// changes are waited for (bounded) when another workstation is posting them.
#include <functional>
#include <string>

#include "ledger/rozrachunek_dokumentu.h"
#include "ledger/sumy_roku.h"
#include "platform/dbase/table.h"

// The tables of a document posting. The month table, the year table (on the working month's
// row), KONFIG and the counterparties are open; the open-item and cash tables are opened
// (shared) for the posting when closed and closed again after it.
struct TabeleDokumentu {
  db::Table& bMiesiac;
  db::Table& bRok;
  db::Table& bKonfig;
  db::Table& bRozrachunki;
  db::Table& bKasa;
  db::DataSet& bKontrahent;
};

enum class ZapisDokumentu {
  Nowy,       // the month row being inserted (a new or a repeated document) gets its number
  Zmiana,     // the month row being edited
  Usuniecie,  // the current month row goes, its open item neutralised
};

// Posts the document with its year row and open item (an unpaid document gets or keeps its
// item, any other has it neutralised). `roznica` holds minus the row before a change or a
// deletion (mode 1) and is completed here. On any failure nothing of the posting stays: the
// month row is cancelled or put back, and the exception reaches the caller: db::Error naming
// the table that failed, LicznikWyczerpany when the document counter is exhausted.
// Returns the open item's result (its note on a changed counterparty).
WynikRozrachunku zapiszDokument(const TabeleDokumentu& t, ZapisDokumentu rodzaj,
                                RoznicaSumMiesiaca& roznica);

// A new document (the month row being inserted) posted as above after a check made under the
// posting's locks (the month's year row and KONFIG held, nothing written yet), so that no
// other workstation posts into the month between the check and the save: when `warunek`
// returns false nothing is posted, the month row is cancelled and false is returned.
bool zapiszNowyDokumentPodWarunkiem(const TabeleDokumentu& t, RoznicaSumMiesiaca& roznica,
                                    const std::function<bool()>& warunek);

// The posting as the user is told of it when it was undone ("zapis dokumentu numer ...").
std::string opisZapisuDokumentu(ZapisDokumentu rodzaj, const std::string& numer);
