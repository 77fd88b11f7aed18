#pragma once
// The counterparty catalogue KONTRAH.DBF as the ledger uses it: numbering a new counterparty,
// the check of the edit form, the pickers' prefix search and name filter, and the look-up by
// NIP or short name of the document editors. Plain routines over the table; the forms call them.
#include <stdexcept>
#include <string>

#include "platform/core/user_error.h"
#include "platform/dbase/dataset.h"
#include "platform/dbase/table.h"

// Index tags of KONTRAH.DBF and the fields their keys are.
inline const std::string kIndeksNazwa0 = "IndNazwa0";
inline const std::string kIndeksNrNip = "IndNrNip";

// The failure of numbering a new counterparty: the row was not saved.
class BladNumeruKontrahenta : public core::UserError {
 public:
  BladNumeruKontrahenta() : core::UserError("Błąd w nadaniu unikalnego numeru kontrahentowi!") {}
};

// The number the next new counterparty takes: the highest NRKONTRAH of the table + 1, the
// row in insert state counting with its 0. The cursor comes back to where it stood.
long long numerNowegoKontrahenta(db::Table& kontrahenci);

// Saves the accepted new counterparty the table holds in insert state, with its number (the
// highest + 1, taken under the table's lock as the row is written), so no row is ever saved
// with number 0.
// On any failure the insert is cancelled and BladNumeruKontrahenta thrown. The new row stays
// the current one.
void nadajNumerKontrahenta(db::Table& kontrahenci);

// What "&Zatwierdź" of the counterparty edit form decides.
struct OcenaKontrahenta {
  bool przyjety = false;
  // The message shown before the decision ("" for none).
  std::string komunikat;
  // The short name is missing (the focus stays where it was) or the NIP is refused (the focus
  // goes to the NIP box).
  bool brakNazwy = false;
};
OcenaKontrahenta ocenKontrahenta(const std::string& nazwaSkrocona, const std::string& kodKraju,
                                 const std::string& nip, bool platnikVat);

// Positions the table on the first row, in index order, whose `pole` begins with `tekst`,
// ignoring letter case; without a match the cursor stays. True on a match.
bool ustawNaPoczatkuTekstu(db::DataSet& tabela, const std::string& pole, const std::string& tekst);
// The picker's opening search: for k = 1 .. length of `tekst`, positions on the first k
// characters, so the table ends on the row matching the longest possible beginning.
void ustawNaNajdluzszymPoczatku(db::DataSet& tabela, const std::string& pole,
                                const std::string& tekst);

// The picker's name filter: marks every row ZNAKPOMOC "?" when `tekst` occurs in NAZWA1,
// NAZWA2, ADRES1 or ADRES2 (zawieraTekst), else " ", and filters the table on the marks.
// The table is left on its first row.
void filtrujKontrahentow(db::Table& kontrahenci, const std::string& tekst);
// Removes the name filter.
void usunFiltrKontrahentow(db::DataSet& kontrahenci);

// The catalogue's content search: whether `tekst` occurs in one of the fields a user searches
// (short and full names, address, NIP, telephone, e-mail, notes).
bool kontrahentZawiera(db::DataSet& kontrahenci, const std::string& tekst);

// The document editors' look-up (Enter in the NIP box): walks the counterparties in the order
// of their short names and stops on the first whose NIP has the digits of `wpisany` (when it
// has any) or whose short name is `wpisany` trimmed and in capitals. False when none is.
bool znajdzKontrahentaWgNipLubNazwy(db::Table& kontrahenci, const std::string& wpisany);
// The search text handed to the picker when the look-up found nothing: trimmed, capitals.
std::string tekstSzukaniaKontrahenta(const std::string& wpisany);

// What a document copies from the counterparty the table stands on.
struct DaneKontrahenta {
  long long numer = 0;
  std::string nip;
  std::string nazwa;           // NAZWA1 + " " + NAZWA2
  std::string adres;           // KODPOCZ + " " + ADRES2 + " " + ADRES1
  std::string nrFaktury;       // NR_FAKTURY
  bool kursorNaKoncu = false;  // JAK_KURSOR "K"
};
DaneKontrahenta daneKontrahenta(db::DataSet& kontrahenci);
