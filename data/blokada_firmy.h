#pragma once
// The hold of a workstation on the company it has open, and the exclusive hold of the
// maintenance commands that rewrite whole tables (restore, structure update, re-index, sort,
// year-end closing, company copy).
#include <string>

// Holds the company in `folder` shared (a read lock on the company's lock file) until another
// company is held or zwolnijFirme() is called; a company held alone elsewhere is waited for as
// briefly as FirmaNaWylacznosc waits. A folder where the lock file cannot be made (read-only)
// is held by nobody.
void trzymajFirme(const std::string& folder);
// Lets go of the held company.
void zwolnijFirme();

// The company in `folder` taken alone for one command: the workstation's shared hold is
// upgraded to a write lock (a short bounded wait), and set back to shared when the guard ends.
// Not taken while another workstation holds the company open; komunikat() then says so.
class FirmaNaWylacznosc {
 public:
  // `operacja` names the command in the refusal ("Odtworzenie danych z archiwum"). Without
  // `czekaj` the hold is tried once, for work that is simply left for a later opening.
  FirmaNaWylacznosc(const std::string& folder, const std::string& operacja, bool czekaj = true);
  ~FirmaNaWylacznosc();
  FirmaNaWylacznosc(const FirmaNaWylacznosc&) = delete;
  FirmaNaWylacznosc& operator=(const FirmaNaWylacznosc&) = delete;

  bool wzieta() const { return wzieta_; }
  const std::string& komunikat() const { return komunikat_; }

 private:
  int fd_ = -1;
  bool wlasny_ = false;
  bool wzieta_ = false;
  std::string komunikat_;
};
