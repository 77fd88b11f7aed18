#pragma once
// Applying a cash or bank document to the open items it names: after it is saved the slots
// reduce the open amounts, a correction applies the difference, a deletion the exact reverse.
// Each is one unit with the document's own post or delete: every item is found and checked
// first, then all are written and the document last; when any write fails, the writes already
// made are set back, so the open amounts and the document stay as they were.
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

// A failed unit whose writes could not all be set back: the open amounts named in `pozycje`
// may differ from the stored documents and must be checked by hand.
class NiespojneRozrachunki : public std::runtime_error {
 public:
  NiespojneRozrachunki(const std::string& przyczyna, std::vector<long long> pozycje);
  const std::vector<long long>& pozycje() const { return pozycje_; }

 private:
  std::vector<long long> pozycje_;
};

// Adds `zmiana` of each entry to `pole` of its open item (found by SYSTEM_NR, the first such row;
// entries with number 0 or naming no item are skipped), then runs `dokument` (the document's post
// or delete). All or nothing: the first failure sets back what was written and is rethrown
// (db::Error), or NiespojneRozrachunki when setting back failed too. The settlements table is
// open with its filter off.
void zmienRozrachunki(db::Table& bRozrachunki, const std::string& pole,
                      const std::vector<PozycjaZaplaty>& zmiany,
                      const std::function<void()>& dokument);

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
