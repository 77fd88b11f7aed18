#pragma once
// The sales structure from the month's purchases of goods, the yearly input-VAT coefficient
// from the VAT-7 declarations (with the recorded sales beside it) and the correction of the
// deducted input VAT by the new coefficient. No Qt.
#include <array>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "ledger_reports/korekta_srodkow.h"
#include "platform/core/currency.h"
#include "platform/core/period.h"
#include "platform/dbase/dataset.h"
#include "platform/dbase/table.h"

// --- Sales structure: seven rate rows 22, 7, D1, D2, 0K, 0E, ZW ---
struct ZakupySprzedazMiesiaca {
  std::array<core::Currency, 7> bruttoZakupu{};  // "Z" documents with Zakup1
  core::Currency bruttoSprzedazy;                // "S" documents
};
// Every row of the month table, whatever its VAT period and ledger membership.
ZakupySprzedazMiesiaca zbierzZakupySprzedaz(db::DataSet& miesiac,
                                            const std::function<void(int)>& krok = {});

struct StrukturaSprzedazy {
  core::Currency bruttoZakupuRazem;
  std::array<double, 7> udzial{};  // percent, not rounded
  double udzialRazem = 0;
  std::array<core::Currency, 7> brutto{}, netto{};
  std::array<core::Currency, 4> vat{};
  core::Currency nettoRazem, vatRazem, bruttoRazem;
};
// Each rate's share of the gross purchases applied to the gross sales, split into net and VAT
// by the rates of the four slots (percent); nothing when the purchases add up to 0.
std::optional<StrukturaSprzedazy> obliczStrukture(const std::array<core::Currency, 7>& bruttoZakupu,
                                                  core::Currency bruttoSprzedazy,
                                                  const std::array<double, 4>& stawki);

// --- Input-VAT coefficient ---
struct MiesiacWskaznika {
  core::Currency deklarowanaOpodatkowana, deklarowanaOgolem;
  core::Currency ewidencjaOpodatkowana, ewidencjaOgolem;
};
using MiesiaceWskaznika = std::array<MiesiacWskaznika, 13>;  // 1..12

// The declared sales of the declarations of the working month's year, the row read last for a
// period counting.
void czytajDeklaracjeWskaznika(db::DataSet& dekVat7, core::Period okresRoboczy,
                               MiesiaceWskaznika& m, const std::function<void(int)>& krok = {});
// The recorded sales "S", "D" and "A" (taxed at the buyer) of each month's VAT period of the
// working month's year (czytajOkresVat, read through `pomoc`): a sale due next month counted there,
// the previous December's such sales in January. A table that fails while read keeps what it added
// and the next one is read.
void czytajEwidencjeWskaznika(db::Table& pomoc, const std::string& folder,
                              core::Period okresRoboczy, MiesiaceWskaznika& m,
                              const std::function<void(int)>& krok = {});
// The proportion (T + K1) / (W + K1 + K2) × 100: exact to 0,01, and the coefficient it gives,
// rounded up to the whole percent (0 .. 100); nothing when the denominator is not above 0 (the
// declared year only corrected what an earlier year sold).
struct WspolczynnikStruktury {
  core::Currency proporcja, wspolczynnik;
};
std::optional<WspolczynnikStruktury> wspolczynnikStruktury(core::Currency t, core::Currency w,
                                                           core::Currency k1, core::Currency k2);

// --- Correction of the deducted input VAT ---
struct MiesiacKorekty {
  core::Currency dd31, dd32, md1;  // fixed assets: taxed, taxed and exempt, deducted
  core::Currency dd33, dd34, md2;  // other purchases
};
struct DeklaracjeKorekty {
  std::array<MiesiacKorekty, 13> miesiace{};  // 1..12
  core::Currency staryWspolczynnik;           // DD4_Netto of the last counted row
  int rok = 0;
  // The assets above the threshold near the year (czytajSrodkiKorekty).
  std::vector<SrodekKorekty> srodki;
};
// The declarations of the working month's year; in 2004 months 1 to 4 (quarter 1) are left out.
DeklaracjeKorekty czytajDeklaracjeKorekty(db::DataSet& dekVat7, core::Period okresRoboczy,
                                          const std::function<void(int)>& krok = {});
// An asset's part of the year's correction of fixed assets.
struct CzescKorektySrodka {
  std::string numer, nazwa;
  int rokOkresu = 0, lata = 0;  // the year of its period: 1 .. lata
  core::Currency podatek, kwota;
  std::set<std::int64_t> wspolczynnikiNabycia;  // of its deduction periods (raw percent)
};
struct KorektaNaliczonego {
  std::array<core::Currency, 13> srodkiTrwale{}, pozostale{};  // by the new coefficient
  core::Currency korektaSrodkow, korektaPozostalych;
  double wspolczynnik = 0;                 // the coefficient taken, whole percent
  std::vector<CzescKorektySrodka> czesci;  // included in korektaSrodkow
  std::vector<std::string> uwagi;          // the assets the correction leaves to the user
};
// The deduction of each month recomputed with the year's coefficient: a typed proportion with a
// fraction is taken rounded up to the whole percent (80,20 as 81). The tax of an asset above
// the threshold keeps, in its month, the coefficient it was deducted with; in each year of its
// period the asset adds its part instead (art. 91 ust. 2).
KorektaNaliczonego obliczKorekte(const DeklaracjeKorekty& d, double wspolczynnik);
