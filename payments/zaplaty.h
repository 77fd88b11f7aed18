#pragma once
// Applying a cash or bank document to the open items it names: after it is saved the slots
// reduce the open amounts, a correction applies the difference, a deletion the exact reverse.
// Each is one unit of work of the engine with the document's own post or delete (and the
// voucher's number): the rows it changes are record-locked together, waiting a bounded time
// for another workstation, each open amount is changed from its value under the lock, and a
// failure or a kill leaves the open amounts, the document and the counter as they were.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "payments/rozrachunki.h"
#include "platform/dbase/table.h"

// The open-amount field a document works on: "KWOTA_WN" for a receipt ("KP"), else "KWOTA_MA".
std::string poleKwotyRodzaju(const std::string& rodzaj);
// The same chosen by the document's REJESTR_SZ: "S" receipt, anything else payment out.
std::string poleKwotyDokumentu(const std::string& rejestrSZ);
// "KP" for a document whose REJESTR_SZ is not "Z", else "KW".
std::string rodzajDokumentu(const std::string& rejestrSZ);

// A failed unit whose writes could not be set back at once: the open amounts named in
// `pozycje` may differ from the stored documents until the next opening of the company rolls
// the unit back, and are to be checked.
class NiespojneRozrachunki : public std::runtime_error {
 public:
  NiespojneRozrachunki(const std::string& przyczyna, std::vector<long long> pozycje);
  const std::vector<long long>& pozycje() const { return pozycje_; }

 private:
  std::vector<long long> pozycje_;
};

// What the unit of a payment holds besides its open items.
struct UdzialZaplaty {
  // The document, enlisted in the unit; a stored row (edited or deleted) is locked with the
  // open items before anything is written.
  db::Table* bKasa = nullptr;
  // KONFIG on its row, locked with them when the document takes its number inside the unit.
  db::Table* bKonfig = nullptr;
  // The posting in the user's words, told when an interrupted unit is rolled back.
  std::string opis = "zapis dokumentu kasowego";
};

// Adds `zmiana` of each entry to `pole` of its open item (found by SYSTEM_NR, the first such row;
// entries with number 0 or naming no item are skipped), then runs `dokument` (the document's post
// or delete), all in one unit whose journal lies in the settlements table's folder. All or
// nothing: a failure rolls the unit back and is rethrown (db::Error; RecordInUse when a row
// stayed held by another workstation past the bounded wait), or NiespojneRozrachunki when the
// rollback failed too. The settlements table is open with its filter off.
void zmienRozrachunki(db::Table& bRozrachunki, const std::string& pole,
                      const std::vector<PozycjaZaplaty>& zmiany,
                      const std::function<void()>& dokument, const UdzialZaplaty& udzial = {});

// The posting of the current document of bKasa as the user reads it after an interruption:
// `co` ("zapis", "poprawa", "usunięcie") with the kind, date and amount.
std::string opisZaplaty(db::DataSet& bKasa, const std::string& co);

// A new document being inserted in bKasa: posts it and lowers the items by its slots.
void zapiszNowyDokument(db::Table& bKasa, db::Table& bRozrachunki, const std::string& rodzaj);
// A stored document being edited in bKasa: PLATNOSC := WYSTAWIONO, posts it and applies the
// difference between the amounts it had (`przed`) and those it has now.
void zapiszPoprawioneDokumenty(db::Table& bKasa, db::Table& bRozrachunki,
                               const PozycjeZaplaty& przed);
// Deletes the current document of bKasa, giving its amounts back to the items.
void usunDokumentZaplaty(db::Table& bKasa, db::Table& bRozrachunki);

// The message of a failed unit for the user.
std::string komunikatZaplaty(const std::exception& e);
