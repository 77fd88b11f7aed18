#pragma once
// The views of the document browse: for each variant the condition it asks for, its WHERE line
// with parameters and its title; the view's SQL over a month table or the work table MIEPOMOC.
// No Qt: the browse window asks the condition and hands it in.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/date.h"
#include "platform/core/period.h"
#include "platform/dbase/query.h"
#include "platform/dbase/value.h"

// What a variant asks the user before its view can be built.
enum class WarunekWariantu {
  Brak,             // fixed condition
  Kontrahent,       // the counterparty picker: NRKONTRAH
  ZakresDat,        // the date-range dialog
  Rejestr,          // analysis register (REJESTR.DBF)
  RodzajDokumentu,  // document kind (DOKUMENT.DBF)
  OpisVat,          // VAT purchase description (POMOCVAT.DBF)
  OpisVatIKolumna,  // VAT description and a ledger purchase column (variant 213)
  KolumnaKsiegi,    // ledger column (variant 35)
  Zdarzenie,        // typical entry (ZDARZEN.DBF)
  Szukanie,         // the search dialog fills MIEPOMOC (41)
  Podwojne,         // the duplicate check fills MIEPOMOC (42, 43)
  Korekta,          // date range, MIEPOMOC filled with documents for the VAT correction (45)
  Nieznany
};
WarunekWariantu warunekWariantu(int wariant);

// The user's answer to the variant's condition.
struct OdpowiedzWarunku {
  long long nrKontrahenta = 0;
  core::Date od, doDnia;
  std::string tekst;    // register, kind, VAT description or typical-entry text
  std::string kolumna;  // the ledger column combo's text ("10   zakupy handlowe")
};

struct ZapytaniePrzegladu {
  std::string sciezka;  // table file the view reads
  std::string where;    // "" for the whole table
  std::vector<db::Value> parametry;
  std::string tytul;
};

// The view of a variant over the working month `okresRoboczy` (folder ends with "/"); nullopt
// for a variant
// this window does not serve. Variant 213 with a column number that is not a number, or with
// a column outside 10..14 and a description other than "T", throws std::invalid_argument.
// Variants 41..45 read MIEPOMOC.DBF; 45's title names the two dates.
std::optional<ZapytaniePrzegladu> zapytaniePrzegladu(int wariant, const OdpowiedzWarunku& odp,
                                                     const std::string& folder,
                                                     core::Period okresRoboczy);

// "Select * from '<path>'" with the path quoted by the engine, then the WHERE line and the
// parameters by position. The query is left closed.
void ustawZapytaniePrzegladu(db::Query& q, const ZapytaniePrzegladu& z);
