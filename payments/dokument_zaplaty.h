#pragma once
// A cash voucher KP / KW or a bank statement entry being typed, without its window: the
// defaults of a new document, the counterparty copied from the card, the open-item choice of
// the six payment slots, the total, the proposals of the bank archive, and the saving of the
// document together with its payments as one unit. No Qt.
#include <stdexcept>
#include <string>

#include "payments/rozrachunki.h"
#include "platform/core/date.h"
#include "platform/core/user_error.h"
#include "platform/dbase/dataset.h"
#include "platform/dbase/table.h"

// A new cash voucher on the row bKasa inserts: the issuer from the company's stamp lines,
// dated `data` (the suggested date of the working month), the kind's side and the proposed
// number and description from KONFIG.
void nowyDowodKasowy(db::DataSet& bKasa, db::DataSet& bKonfig, const std::string& rodzaj,
                     core::Date data);

// The proposals of the bank archive for its next entry: the suggested date, "1" and "/" at
// first; with USTAW_DATE "P" each saved entry's own date, number and description.
struct PropozycjeWyciagu {
  core::Date dataWyciagu;
  long long numerWyciagu = 1;
  std::string opisNumeruWyciagu = "/";
  bool powtorzDaneWyciagu = false;
};
// A new bank entry of `rodzaj` ("KP" money in, "KW" money out) on the row bKasa inserts, with
// the account's bank code.
void nowyWpisBankowy(db::DataSet& bKasa, const std::string& rodzaj, const PropozycjeWyciagu& p,
                     const std::string& kodBanku);
// After an entry was saved.
void zapamietajWpisBankowy(PropozycjeWyciagu& p, db::DataSet& bKasa);

// The counterparty picked on the card: name, address, bank; the slots and the total emptied.
void kopiujKontrahentaDokumentu(db::DataSet& bKasa, db::DataSet& kontrahenci);
// Empties slot k (1 .. 6).
void wyczyscPozycjeDokumentu(db::DataSet& bKasa, int k);
// ZAPLATA0 := ZAPLATA1 + ... + ZAPLATA6.
void obliczSumeDokumentu(db::DataSet& bKasa);

// Entering a chooser: filters the settlements table to the counterparty's items of the
// document's side, recomputes their marks (an item a slot of this document pays in full counts
// as settled) and leaves the unsettled ones. Returns the rows that could not be marked.
int przygotujWyborPozycji(db::DataSet& bRozrachunki, db::DataSet& bKasa, const std::string& rodzaj);
// Leaving a chooser: the filter off.
void zakonczWyborPozycji(db::DataSet& bRozrachunki);
// The item the settlements table stands on goes into slot k: its number, its document number
// with its date as the text, its whole open amount as the payment; the total follows.
void wybierzPozycjeDokumentu(db::DataSet& bKasa, int k, db::DataSet& bRozrachunki,
                             const std::string& rodzaj);

// The counter of KP / KW numbers in KONFIG could not be raised: the voucher was not saved.
class BladLicznikaKasowego : public core::UserError {
 public:
  BladLicznikaKasowego()
      : core::UserError(
            "Nie udało się zapisać numeru kolejnego dowodu w konfiguracji Systemu!  Dowód nie "
            "został zapamiętany.    Powtórz za chwilę  ...") {}
};

// The message of a failed save: the counter's, the settlements' (naming the items that could
// not be set back) or, for a failure of the cash and bank table, its own.
std::string komunikatZapisuDokumentu(const std::exception& e, const std::string& rodzaj,
                                     const db::Table& bKasa);

// Saves the document bKasa holds in insert or edit state with its payments, all or nothing
// (see zaplaty.h). The first save of a new document applies its slots (a cash voucher takes
// its number in the same unit, under the counter's lock; a bank entry is paid on its issue
// date); a correction applies the difference to the amounts stored before. A document saved
// once (the voucher printed from its form) and saved again applies the difference to what it
// stored. Failures are thrown; the document, the open items and the counter then stay as they
// were before the save (a voucher keeps the number typed or proposed).
class ZapisDokumentuZaplaty {
 public:
  enum class Tryb { NowyKasowy, NowyBankowy, Poprawa };
  // `bKonfig` (open on its row) only for a new cash voucher, with the number proposed.
  ZapisDokumentuZaplaty(Tryb tryb, db::Table& bKasa, db::Table& bRozrachunki,
                        const std::string& rodzaj, db::Table* bKonfig = nullptr,
                        long long zaproponowany = 0);
  void zapisz();
  // Stored at least once: a cancel keeps the stored document.
  bool zapisany() const { return zapisany_; }
  const std::string& rodzaj() const { return rodzaj_; }
  Tryb tryb() const { return tryb_; }

 private:
  void zapiszNowyDowod();

  Tryb tryb_;
  db::Table& bKasa_;
  db::Table& bRozrachunki_;
  std::string rodzaj_;
  db::Table* bKonfig_;
  long long zaproponowany_;
  bool zapisany_ = false;
  PozycjeZaplaty przed_{};
};
