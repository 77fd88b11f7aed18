#pragma once
// Operators' passwords: salted PBKDF2-HMAC-SHA-256 hashes kept in the program folder's table
// HASLA.DBF (one row per operator and kind), the take-over of the clear-text characters an
// earlier installation left in KONFDRUK.DBF, and the filler helpers of that old layout.
#include <stdexcept>
#include <string>
#include <vector>

#include "data/otwarta_tabela.h"
#include "platform/core/user_error.h"
#include "platform/dbase/table.h"

// PBKDF2 with HMAC-SHA-256: `dlugosc` bytes derived from the password and the salt.
std::vector<unsigned char> pbkdf2Sha256(const std::string& haslo, const std::string& sol,
                                        int iteracje, int dlugosc);
std::string naSzesnastkowy(const std::vector<unsigned char>& bajty);

// Work factor of new hashes (tests lower it); every stored hash keeps its own.
int liczbaIteracjiHasla();
void ustawLiczbeIteracjiHasla(int iteracje);

// One stored password: salt and hash in hex, with the work factor. An empty record stands
// for the empty password (an operator for whom nothing is stored).
struct ZapisHasla {
  int iteracje = 0;
  std::string sol;
  std::string skrot;
  bool pusty() const { return skrot.empty(); }
  // "iteracje$sol$skrot", the form the main window keeps in `hasloOperatora`.
  std::string tekst() const;
  static ZapisHasla zTekstu(const std::string& tekst);
};

// The salted hash of the password with its leading and trailing spaces removed.
ZapisHasla zabezpieczHaslo(const std::string& haslo);
// True when the typed text (trimmed) is the stored password; letter case matters.
bool zgodneHaslo(const ZapisHasla& zapis, const std::string& wpisane);

enum class RodzajHasla : char { Startowe = 'S', ZamknietychOkresow = 'Z' };

// The hash store: HASLA.DBF in a folder (the program folder). Each call opens and closes the
// table; failures of the table layer reach the caller as db::Error.
class MagazynHasel {
 public:
  explicit MagazynHasel(const std::string& folder);
  ZapisHasla odczytaj(int operatorNr, RodzajHasla rodzaj);
  void zapisz(int operatorNr, RodzajHasla rodzaj, const ZapisHasla& zapis);
  // Both passwords of the operator become the empty password.
  void usunHaslaOperatora(int operatorNr);
  // Opens and closes the store (creating it when it may be): false when it cannot be used.
  bool dostepny();
  // The store may be made when missing although the installation holds data: the take-over
  // of the earlier installation's passwords is about to fill it.
  void pozwolUtworzyc() { tworzenieDozwolone_ = true; }
  static constexpr const char* kPlik = "hasla.dbf";

 private:
  // The store open for the caller's scope. A missing one is made only for a new installation
  // (pierwszaInstalacja) or after pozwolUtworzyc; otherwise BrakMagazynuHasel is thrown.
  OtwartaTabela otworz();
  bool znajdz(int operatorNr, RodzajHasla rodzaj);
  db::Table tabela_{"bHasla"};
  bool tworzenieDozwolone_ = false;
};

// The store is missing in an installation that holds data: nobody logs in until it is
// restored from a backup. what() is the message for the user.
class BrakMagazynuHasel : public core::UserError {
 public:
  BrakMagazynuHasel();
};

// Old clear-text layout: a password padded with "$" to 6 characters, and read back.
std::string uzupelnijHaslo(const std::string& haslo);
std::string usunWypelnienieHasla(const std::string& tekst);

// The once-only take-over: when KONFDRUK.DBF still holds a password character in
// P1_MarSpr .. P6_MarSpr, stores the hash of every operator's two old passwords and then sets
// all 192 characters to "$". Returns true when something was taken over. `bKonfigDruki` is
// the closed component pointed at KONFDRUK.DBF; it is opened exclusively and closed again.
bool przejmijStareHasla(db::Table& bKonfigDruki, MagazynHasel& magazyn);
