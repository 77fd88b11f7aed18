#pragma once
// The open item of a ledger document: created when an unpaid document is saved, brought in
// line when the document changes, neutralised (never deleted) when it stops being unpaid or
// is deleted. The item is found in the year's open-item table by the document's System_Nr.
#include <string>

#include "platform/core/currency.h"

#include "platform/dbase/dataset.h"
#include "platform/dbase/table.h"

struct WynikRozrachunku {
  enum class Blad {
    Brak,
    Rozrachunki,  // the open-item table could not be opened
    Zaplaty,      // the cash and bank table could not be opened
    Zapis,        // the open item could not be written
  };
  Blad blad = Blad::Brak;
  // An existing item changed its counterparty or side: its amounts were set afresh.
  bool zmienionyKontrahent = false;
  // Neutralising found the document's item (and wrote it, unless blad says otherwise).
  bool znaleziono = false;
  bool ok() const { return blad == Blad::Brak; }
};

// Brings the open item of the current month row in line with it: neutralises it when the
// row's Platnosc_T is not "P" (or when `neutralizuj` is set), otherwise creates or updates it,
// subtracting the payments the cash and bank table records against the document. Both tables
// are used with their filter off; one that is closed is opened shared and closed again in
// every case. The counterparty table must be open. Nothing is written when a table cannot be
// opened. With `przezIndeks` (the open-item table stays open across postings, so it keeps its
// tag of the documents' numbers "ISystemNr" built and current) the item is found through that
// tag, at a cost that does not grow with the table; otherwise the table is walked from its first
// row, as building the tag for one posting would read every row anyway.
WynikRozrachunku zapiszRozrachunki(db::DataSet& bMiesiac, db::Table& bRozrachunki, db::Table& bKasa,
                                   db::DataSet& bKontrahent, bool neutralizuj = false,
                                   bool przezIndeks = false);

// What the cash and bank table (open) records as paid against document `systemNr`: receipts
// and disbursements together.
core::Currency zaplatyDokumentu(db::DataSet& bKasa, long long systemNr);
// Why the document `systemNr` (numbered `numer` for the user) may not be deleted: "" when
// nothing is paid against it; otherwise the message naming the payments, which must be removed
// first, as the deletion would leave its open item below zero.
std::string przeszkodaUsunieciaDokumentu(db::DataSet& bKasa, long long systemNr,
                                         const std::string& numer);

// The message a user reads for a result ("" when there is none to show): the unavailable
// table, the failed write naming `plikRozrachunkow`, or the changed counterparty.
std::string komunikatBleduRozrachunku(const WynikRozrachunku& wynik,
                                      const std::string& plikRozrachunkow);
inline const std::string kZmienionyKontrahent =
    "Został zmieniony kontrahent lub symbol dokumentu! Sprawdź kwoty w module \"Płatności\" ...";
