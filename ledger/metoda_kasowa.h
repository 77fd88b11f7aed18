#pragma once
// Documents settled by the cash method: the paid part of a waiting document split by rate
// slot, and its move into the working month's table and the year row.
#include <array>
#include <functional>
#include <string>

#include "platform/core/currency.h"
#include "platform/core/date.h"
#include "platform/core/period.h"
#include "platform/dbase/table.h"

// The amounts of a waiting document that the split uses.
struct KwotyDokumentuKasowego {
  std::array<core::Currency, 4> netto{}, podatek{};  // rate slots 1..4
  core::Currency netto0K, netto0E, nettoZW, nettoBR;
  core::Currency brutto;     // KWOTA_BRUT
  core::Currency zaplacono;  // MK_KWBRUTO: the gross of the payments moved before
};
KwotyDokumentuKasowego kwotyDokumentuKasowego(db::DataSet& bMetodaKasowa);

// Whether the company settles VAT by the cash method (KONFIG MaPodatnik "M"), read from the
// current row of an open KONFIG.
bool metodaKasowaFirmy(db::DataSet& bKonfig);

// The register kinds that stay outside the cash method, their tax point the general one whether
// they are paid or not: the intra-EU supply "D" (art. 21 ust. 6) and the intra-EU acquisition
// "N" with its own tax point (art. 20 ust. 5); the kinds whose tax the buyer owes, which the
// method of art. 21 ust. 1 (the tax point of the firm's own supplies) does not move: the import
// of services "U" (art. 17 ust. 1 pkt 4), the purchases taxed at the buyer "T" and "B" (art. 17
// ust. 1 pkt 7 and 8, due by art. 19a ust. 1) and the firm's supply taxed at its buyer "A",
// reported in P_31 and in the VAT-27 in the period of that same tax point.
bool rodzajPozaMetodaKasowa(const std::string& rejestrSZ);

// A waiting sale "X" wholly not taxed in the country (KWOTA_NBR alone) to a buyer whose card in
// `bKontrahent` names another EU state and his VAT number: a service of art. 28b ust. 1, taxed
// where the buyer has his seat. It owes no tax of the country for the method to defer (art. 21
// ust. 1), and the VAT-7 (P_11, P_12) and the VAT-UE report it for the period it was performed,
// from the month's register "D"; moved with its payment it would be a domestic sale of the
// payment's month. A card file that cannot be read tells nothing (false).
bool uslugaDlaPodatnikaUE(db::DataSet& bMetodaKasowa, db::Table& bKontrahent);
inline const std::string kKomunikatUslugaDlaPodatnikaUE =
    "Usługa dla podatnika z innego kraju Unii Europejskiej (art. 28b ustawy o VAT) nie jest "
    "rozliczana metodą kasową: nie ciąży na niej podatek należny w kraju, a deklaracja VAT-7 "
    "(poz. 11 i 12) i informacja VAT-UE wykazują ją za okres wykonania usługi.\nWprowadź "
    "dokument do ewidencji miesiąca wykonania usługi jako \"Dostawa wewnątrzwspólnotowa\".";

// The tax-obligation date of a sale not paid: the 180th day after the delivery.
core::Date obowiazekBezZaplaty(core::Date wydanie);

// The defaults of a new waiting document, set once when its row is made: a purchase, in the
// register of the period, without kinds, posted on `dataPodpowiadana`.
void ustawNowyDokumentKasowy(db::DataSet& bMetodaKasowa, core::Date dataPodpowiadana);

// The totals of a waiting document: net of the eight slots, VAT of the four, gross their sum.
void policzSumyKasowe(db::DataSet& bMetodaKasowa);

// Marks with "?" every waiting document whose tax obligation (MK_Zaplaty) falls in the working
// month, and clears the mark of the others; a row that cannot be written is left as it was.
// The first row is current afterwards.
void zaznaczDokumentyMiesiaca(db::Table& bMetodaKasowa, core::Period okresRoboczy);

// One paid part: each amount of the document as it stands (the net and VAT of each rate slot,
// the 0 %, exempt and not-taxed amounts) in the share of the gross that this payment brings the
// paid total to, less the share of the payments moved before (`zaplacono`), each share rounded
// to the grosz: the base and the tax are the invoice's (art. 29a ust. 1, art. 106e), so the parts
// add up to them and nothing is worked back from the gross at a rate. A document with no gross
// gives no split (all zero).
struct RozbicieZaplaty {
  std::array<core::Currency, 4> netto{}, podatek{};
  core::Currency czesc0K, czesc0E, czescZW, czescBR;  // 0 % home, 0 % export, exempt, not subject
  core::Currency sumaNetto() const;
  core::Currency sumaPodatku() const;
};
RozbicieZaplaty rozbijZaplate(const KwotyDokumentuKasowego& dokument, core::Currency kwota);

// Moves a paid part of the current waiting document in one unit of work: appends the month
// row, updates the working month's row of the year table (bRok stands on it) and records the
// payment on the waiting document (`calosc`: removes it, otherwise MK_KwBruto grows by the
// amount). A failure (or a kill, at the next opening of the company) undoes the whole move,
// leaves the waiting document as it was and reaches the caller as the engine's error.
void przeniesZaplate(db::Table& bMetodaKasowa, db::Table& bMiesiac, db::Table& bRok,
                     core::Date data, core::Currency kwota, bool calosc);
// The same, for a caller that gives the period's rates: the part does not use them.
inline void przeniesZaplate(db::Table& bMetodaKasowa, db::Table& bMiesiac, db::Table& bRok,
                            const std::array<double, 4>& /*stawki*/, core::Date data,
                            core::Currency kwota, bool calosc) {
  przeniesZaplate(bMetodaKasowa, bMiesiac, bRok, data, kwota, calosc);
}

// What the user answers and reads while a payment is accepted.
struct RozmowaZaplaty {
  std::function<bool(const std::string& pytanie)> zapytaj;  // Yes/No, No the default
  std::function<void(const std::string& tekst)> pokaz;
};

// The accept step of the payment panel: decides, by register kind, small-taxpayer status
// (KONFIG MaPodatnik "M") and the dates, what is asked and moved. A waiting sale moves whatever
// the status of today: it was made under the method (art. 21 ust. 2). bKonfig is closed; it is
// opened here for the settings. Every failure is shown; KONFIG that cannot be read stops the
// move.
void zatwierdzZaplate(db::Table& bMetodaKasowa, db::Table& bMiesiac, db::Table& bRok,
                      db::Table& bKonfig, core::Period okresRoboczy, core::Currency kwota,
                      core::Date data, const RozmowaZaplaty& rozmowa);
