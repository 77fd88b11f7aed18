#pragma once
// The VAT-UE period summary: the intra-EU supplies ("D") and acquisitions ("N") of a month or
// a quarter gathered from the month document tables per counterparty's VAT number and kind, kept in
// the work table VAT_UE.DBF, and copied into the positions of a statement.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/currency.h"
#include "platform/core/period.h"
#include "platform/dbase/table.h"
#include "vat_declarations/informacja_vatue.h"

// One row of VAT_UE.DBF.
struct TZestawienieVatUE {
  std::string rejestrSZ, kodKraju, nrNip;
  long long nrKontrah = 0;
  core::Currency kwotaNett;  // goods: the documents' net amounts less their services part
  core::Currency kwotaNbr;   // services: the documents' amounts "Nie podlega Vat"
  std::string nrKwartal, nrMiesiac, kontrahent, adres;
  // `Rejestr_SZ` + `KodKraju`: supplies before acquisitions, each by country code.
  std::string bazaIndex() const { return rejestrSZ + kodKraju; }
};

// What the summary takes of a counterparty card.
struct KartaKontrahentaUE {
  std::string kodKraju, nrNip;
};
using KartyKontrahentowUE = std::unordered_map<long long, KartaKontrahentaUE>;
// The VAT number of a card as the statement tells one buyer from another: its letters and
// digits in capitals, without the country prefix when the card repeats it; "" when the card
// gives none.
std::string numerVatUE(const KartaKontrahentaUE& karta);
// The word for a document of the intra-EU register left out because its card has no VAT number:
// no intra-EU supply at 0 % without the buyer's number (art. 42 ust. 1 pkt 1), no service the
// statement lists. The VAT-UE's summary and the VAT-7's fetch say the same.
std::string komunikatBezNumeruVatUE(const std::string& kontrahent, long long nrKontrah,
                                    const std::string& nrFaktury);
// Every card of KONTRAH.DBF (the component's folder and name set; opened with its filter
// cleared and closed again) by its number. A failure is thrown.
KartyKontrahentowUE wczytajKartyKontrahentowUE(db::Table& bKontrahent);

struct ZebraneZestawienieVatUE {
  std::vector<TZestawienieVatUE> wiersze;  // in the order they were created
  std::vector<std::string> komunikaty;     // a table not read, a document without a card
};

// Gathers the month or the quarter `okres` from the month tables, read in turn through `bMiesiac`
// (its folder the company's): the "N"
// documents of the month before the period, then every document of a quarter's first two months and
// the documents of the period's last month whose VAT falls in it ("A" or a blank period).
// `czytanyMiesiac` hears each month of a quarter as it is read.
ZebraneZestawienieVatUE zbierzZestawienieVatUE(
    db::Table& bMiesiac, core::Period okres, const KartyKontrahentowUE& karty,
    const std::function<void(int miesiac)>& czytanyMiesiac = {});

// Empties the open work table and appends the rows (a row that cannot be posted is cancelled
// and left out).
void zapiszZestawienieVatUE(db::Table& praca, const std::vector<TZestawienieVatUE>& wiersze);
// The rows of the open work table in the order of its index (supplies before acquisitions,
// each by country code, equal keys in the order they were added).
std::vector<TZestawienieVatUE> wczytajZestawienieVatUE(db::Table& praca);
// The same order for rows in memory.
void uporzadkujZestawienieVatUE(std::vector<TZestawienieVatUE>& wiersze);

// What the copy into a statement ended with.
struct WynikKopiowaniaVatUE {
  bool skopiowano = false;
  std::string komunikat;  // the refusal, or a warning after a copy; empty when all fits
};

// Copies the rows of the statement's period into its positions: each group is cleared first,
// a supply with goods takes a supply position, every acquisition an acquisition position and a
// supply with services a services position, amounts rounded to whole złoty. The rows were
// gathered for `rokZestawienia`; a statement of another year is refused. Rows that find no
// free position are counted in the warning.
WynikKopiowaniaVatUE kopiujZestawienieVatUE(TInformacjaVatUE& d,
                                            std::vector<TZestawienieVatUE> wiersze,
                                            int rokZestawienia);

constexpr const char* kBrakDanychVatUE = "Brak danych!  Sprawdź ...";
