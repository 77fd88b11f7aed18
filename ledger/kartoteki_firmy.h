#pragma once
// Routines of the company card files that the forms call: the number checks of the bank
// accounts, tax offices and owners, the defaults of a new row, the next tax-office number,
// the owners' monthly shares and the copy of a chosen tax office into an owner's row.
#include <array>
#include <string>
#include <vector>

#include "platform/core/currency.h"
#include "platform/dbase/dataset.h"
#include "platform/dbase/table.h"

// --- Number boxes ---

inline const std::string kBladNumeruNip = "Numer  NIP  jest nieprawidłowy! Sprawdź ...";
inline const std::string kBladNumeruRegon = "Numer  REGON  jest nieprawidłowy! Sprawdź ...";
inline const std::string kBladNumeruPesel = "Numer  PESEL  jest nieprawidłowy! Sprawdź ...";
inline const std::string kBladNumeruBanku =
    "Numer banku, w numerze konta jest nieprawidłowy! Sprawdź ...";

enum class RodzajNumeru { Nip, Regon, Pesel, Bank };

// The message for a number box: only the digits of the text count; their count must be exact
// (10, 9, 11, 8) and the check must pass. "" when the number is right.
std::string bladNumeru(RodzajNumeru rodzaj, const std::string& tekst);
// The same, nothing for a box holding no characters but blanks.
std::string bladNumeruNiepustego(RodzajNumeru rodzaj, const std::string& tekst);

// --- Company bank accounts (BAZABANK) ---

// Items of the identifier-type lists; the first character is what the field stores.
const std::vector<std::string>& typyIdentyfikatoraPodatki();
const std::vector<std::string>& typyIdentyfikatoraZus();
// Items of the transfer-file format and Polish-letter coding lists, stored as their text.
const std::vector<std::string>& formatyPlikuPrzelewow();
const std::vector<std::string>& kodowaniaPlikuPrzelewow();

// The check of an additional identifier by its type: "N" NIP, "R" REGON, "P" PESEL (checked
// even when blank); any other type is not checked.
std::string bladIdentyfikatora(const std::string& typ, const std::string& tekst);
// A new account: transfer orders printed, the file path suggested in the company folder the
// table lies in ("przelew.txt" there; nothing when that path is longer than its field).
void nowyRachunekBankowy(db::Table& bBazaBank);
// The check of "Zatwierdź": the first holder line and the bank name must be given.
std::string bladRachunkuBankowego(db::DataSet& bBazaBank);

// --- Tax offices (URZAD) ---

// Results of the tax-office picker.
constexpr int kUrzadDlaDochodowego = 1;
constexpr int kUrzadDlaVat = 6;

// Posts the office being inserted with its number: the highest NRURZEDU in the list + 1 (1
// for an empty list), taken under a lock held only while the row is written. Returns it.
long long zapiszNowyUrzad(db::Table& bUrzad);
// The check of "Zatwierdź": name, then town.
std::string bladUrzedu(db::DataSet& bUrzad);
// Whether the search text occurs in the office's town or street.
bool urzadZawiera(db::DataSet& bUrzad, const std::string& tekst);
// The account of the current office a tax transfer order pays into: the income-tax account
// for the result kUrzadDlaDochodowego, the VAT account for kUrzadDlaVat (check digits, sort
// number, account number).
std::array<std::string, 3> kontoUrzedu(db::DataSet& bUrzad, int wynikWyboru);

// --- Owners (PODATNIK) ---

// The six income sources with a share mode and twelve monthly shares.
struct ZrodloUdzialow {
  const char* trybPole;     // "CZYUDZIALY", "DK2_UDZIAL", ...
  const char* przedrostek;  // "UDZIALY_", "DK2_UDZ_", ...
};
const std::array<ZrodloUdzialow, 6>& zrodlaUdzialow();
// Field name of a monthly share (month 1..12).
std::string poleUdzialu(const ZrodloUdzialow& zrodlo, int miesiac);

// A new owner's defaults (owner, joint settlement off, deadline code "2", general rates,
// general rules monthly, share modes "K").
void nowyPodatnik(db::DataSet& bPodatnik);
// After the January share was left: mode "K" empties all twelve months, "P" copies January to
// every month, "U" changes nothing.
void rozlozUdzialy(db::DataSet& bPodatnik, const ZrodloUdzialow& zrodlo);
// For each month the sum over all owners of business 1's share; the table is walked from the
// first row with its controls disabled and left on the row it stood on.
std::array<core::Currency, 12> sumyUdzialow(db::DataSet& bPodatnik);
// A month's sum as the share check shows it ("100,00%").
std::string tekstSumyUdzialu(core::Currency suma);
// When the pension, disability and sickness rates are all 0: the bases become 0 and the eight
// rates are copied from the last row of the contribution rates (UBSKALA), which is opened for
// the copy and closed again. True when the defaults were filled.
bool domyslneSkladkiPodatnika(db::DataSet& bPodatnik, db::Table& bUbSkladki);
// The chosen tax office (the current row of URZAD) copied into the owner's row, with the
// office's income-tax account whatever the office was chosen for.
void przepiszUrzadPodatnikowi(db::DataSet& bUrzad, db::DataSet& bPodatnik);
// A country chosen from the world codes: the code into P_KRAJ_NR, the name without its
// leading "- " into P_KRAJ.
void ustawKrajPodatnika(db::DataSet& bPodatnik, const std::string& kod, const std::string& nazwa);
// The filter of the second part of the insurance title code for the chosen first part.
std::string filtrKoduTytulu(const std::string& kodTytulu1);
// The caption of the owner's edit form.
std::string tytulEdycjiPodatnika(db::DataSet& bPodatnik);
// The check of "Zatwierdź": the surname must be given.
std::string bladPodatnika(db::DataSet& bPodatnik);

// --- What the owner card already knows, offered where it is asked again ---

// A target field and the field of another table that knows its value.
struct PolePrzepisania {
  const char* cel;
  const char* zrodlo;
};
// Copies each source field into its target where the target is blank (no text, an empty date,
// a zero number) and the source is not: an offer that never overwrites what was typed. The
// number of fields copied.
int przepiszPuste(db::DataSet& cel, db::DataSet& zrodlo, const std::vector<PolePrzepisania>& pola);
// The payer record (LPDAWCA) of a natural person from the owner card: identification, birth,
// identity document, home address and tax office.
const std::vector<PolePrzepisania>& polaPlatnikaZWlasciciela();
// The business run in this company on the owner's PIT-5 page from the payer record: NIP, REGON,
// full name and town.
const std::vector<PolePrzepisania>& polaDzialalnosciZPlatnika();
// The same from the owner's own identification (a sole owner's business has his NIP and REGON).
const std::vector<PolePrzepisania>& polaDzialalnosciZWlasciciela();
// Moves the owner table to its only owner (CZYWLASCIC "X"; cooperating persons do not count):
// false, and the table left where it stood, when it holds none or several.
bool naJedynymWlascicielu(db::DataSet& bPodatnik);
// A partnership's data typed on one partner's PIT-5 page, offered on another's: NIP, REGON, full
// name and town of the business.
const std::vector<PolePrzepisania>& polaDzialalnosciZeSpolki();
// The payer record (LPDAWCA) of a partnership from a partner's PIT-5 page: NIP, REGON, full
// name and town.
const std::vector<PolePrzepisania>& polaPlatnikaZeSpolki();
// Moves the owner table to the first owner whose business NIP is given and is not his own NIP
// (a partner's page holding the partnership's data), passing over record `pominRekord`: false,
// and the table left where it stood, when there is none.
bool naWspolnikuZDanymiSpolki(db::DataSet& bPodatnik, int pominRekord = 0);
// Whether the owner row's share of business 1 is typed as a part ("P" or "U"): a partner's.
bool udzialWspolnika(db::DataSet& bPodatnik);
