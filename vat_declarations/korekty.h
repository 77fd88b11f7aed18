#pragma once
// The income-tax and VAT correction registers for unpaid documents: the share a row carries,
// the fetch of documents due for correction from the month tables, payments against a
// document, taking a document out of analysis, the income-tax correcting ledger entry and the
// marking of documents not fully paid for the printouts. No Qt: the forms call these.
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/currency.h"
#include "platform/core/date.h"
#include "platform/core/period.h"
#include "platform/dbase/table.h"

enum class RodzajKorekty { PodatekDochodowy, PodatekVat };

inline constexpr const char* kDokument = "DOKUMENT";
inline constexpr const char* kZaplata = "ZAPŁATA";

// --- The share of a row --------------------------------------------------------------

// 100 % in ten-thousandths of a per cent.
inline constexpr std::int64_t kCalyProcent = 1000000;
// The share of `czesc` in `calosc` in ten-thousandths of a per cent: 1 000 000 × part / whole
// rounded to the grosz (half away from zero), then to a whole number (ties to even). Nothing
// when the whole is 0.
std::optional<std::int64_t> procentDoKorekty(core::Currency czesc, core::Currency calosc);
// The amount in that share, rounded to the grosz (half away from zero).
core::Currency kwotaWProcencie(core::Currency kwota, std::int64_t procent);

// The four ledger columns of an income-tax register row and the fifteen amounts of a VAT
// register row (the twelve register amounts, then the three totals).
const std::vector<std::string>& kolumnyKosztowPD();
const std::vector<std::string>& kwotyRejestruVat();
// The amounts a row of the register kind takes over from its document.
const std::vector<std::string>& kwotyKorekty(RodzajKorekty rodzaj);

// The correction register's file name of a year: "K_PD2012.dBF", "KVAT2012.dBF".
std::string plikKorekty(RodzajKorekty rodzaj, int rok);

// --- Fetching documents -----------------------------------------------------------------

struct ParametryPobrania {
  std::string folder;  // the company folder, ending with "/"
  core::Period okres;  // the working month
  core::Date od, doDnia;
  // VAT register: the company files quarterly (rows get the working month's quarter).
  bool kwartalny = false;
  // Each month before it is read: its caption ("MAJ 2012").
  std::function<void(const std::string& miesiac)> postep;
};

struct WynikPobrania {
  int dodane = 0;
  // Rows taken that could not be posted (each cancelled).
  int niezapisane = 0;
  // VAT register: document rows dropped again because the income-tax register shows them paid.
  int usuniete = 0;
  // File names of the tables that could not be opened (the fetch went on without them).
  std::vector<std::string> nieotwarte;
};

// Scans the month tables of the year before and the working year for unpaid documents
// ("A") whose correction date lies in the range (both ends included) and appends one
// document row per document not yet in the open register. The income-tax register takes
// only documents with costs in Zakup1, Zakup2, Wydatki2 or Wydatki3. The VAT register then
// drops the period's document rows that the income-tax registers of both years show paid.
WynikPobrania pobierzDokumenty(db::Table& rejestr, RodzajKorekty rodzaj,
                               const ParametryPobrania& p);

// The proposed range of a fetch: the working month, or for a quarterly VAT filer its quarter.
std::pair<core::Date, core::Date> zakresPobrania(core::Period okres, bool kwartalny);

// --- Payments ----------------------------------------------------------------------------

// The document a new payment row settles.
struct DokumentZaplaty {
  core::Currency doZaplaty;           // its Platnosc_K
  std::vector<core::Currency> kwoty;  // its amounts, in the order of kwotyKorekty
};

// On a document row: appends a payment row (left in insert state for the editor) for the
// rest still unpaid, with the document's amounts in that share, the payment date the working
// month's last day and the working period as its declaration (a quarterly VAT filer's
// quarter). Nothing on an empty register or a payment row.
std::optional<DokumentZaplaty> dodajZaplate(db::Table& rejestr, RodzajKorekty rodzaj,
                                            core::Period okres, bool kwartalny);

// The payment editor's rescaling when the amount is left: every amount becomes the document's
// amount in the share the typed amount has in the document's (all of it when they are equal,
// none when the document has nothing to pay); the VAT totals are added up again.
void przeskalujZaplate(db::DataSet& wiersz, RodzajKorekty rodzaj, core::Currency wpisana,
                       const DokumentZaplaty& dokument);

// The VAT editor's totals: net of the eight net amounts, VAT of the four VAT amounts, gross.
void zsumujKwotyVat(db::DataSet& wiersz);

// --- Taking a document out of analysis -------------------------------------------------

// Marks the document of the current row "N" (paid after its term, not analysed) in its month
// table (DokumentMC, DokumentRK in `folder`) and deletes the row from `lista`, as one unit of
// work. False when the month table does not hold the document (nothing changes); throws
// db::Error when a table cannot be opened or written.
bool wylaczZAnalizy(db::Table& lista, const std::string& folder);

// --- The income-tax correcting ledger entry ---------------------------------------------

// The document number of the month's entry: "KOREKTA PD 05/2012".
std::string numerDekretu(core::Period okres);

struct SumyDekretu {
  core::Currency zakup1, zakup2, wydatki2, wydatki3;
};
// Payments of the month's declaration add their four amounts, documents take them off.
SumyDekretu sumyDekretu(db::Table& rejestr, core::Period okres);

enum class WynikDekretu { Zapisany, Istnieje };
struct TabeleDekretu {
  db::Table& rejestr;  // open
  db::Table& bKonfig;  // the three are opened exclusively here and closed again
  db::Table& bRok;
  db::Table& bMiesiac;
};
// Posts the working month's correcting entry: refused when the month already holds it;
// otherwise the month row, its amounts in the year row and the raised counter are one unit of
// work, and only then are the month's register rows marked "B". `nieoznaczone` counts the
// rows whose mark could not be written. Throws db::Error (nothing written, nothing marked)
// when a table cannot be opened or the unit fails, std::invalid_argument (nothing opened) when
// `okres` is not a month.
WynikDekretu wpiszDekretKorygujacy(const TabeleDekretu& t, core::Period okres, int& nieoznaczone);

// --- Marking for the unpaid printouts ---------------------------------------------------

// Walks the visible rows by document (consecutive rows of one SYSTEM_NR) and writes
// Status_nr2 "A" on each row of a document not fully paid, empty on a settled one; the goods
// variant also counts a document whose goods amounts are settled as settled. Returns how many
// rows could not be written.
int oznaczNiezaplacone(db::Table& rejestr, bool towary);

// --- Unpaid documents analysis -----------------------------------------------------------

struct ParametryAnalizy {
  std::string folder;
  core::Period okres;        // the working month: the documents of its year are analysed
  long long kontrahent = 0;  // 0: all counterparties
};
struct WynikAnalizy {
  int niezapisane = 0;
  bool rejestrNieczytelny = false;
  std::vector<std::string> nieotwarte;
};
// Fills the open work table K_PLATNO: the documents of the working year's income-tax and VAT
// registers with their balance, then the month tables' unpaid documents that no register of
// this or last year holds; leaves it filtered to the documents still to pay, on its first row.
WynikAnalizy zbudujAnalize(db::Table& lista, const ParametryAnalizy& p);

// A register kind counted with receivables (sales): "S", "D" and "X".
bool jestNaleznoscia(const std::string& rejestrSZ);
struct SumyAnalizy {
  core::Currency naleznosci, zobowiazania;
};
SumyAnalizy sumyAnalizy(db::DataSet& lista);
