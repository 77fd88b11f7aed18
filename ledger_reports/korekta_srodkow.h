#pragma once
// The yearly correction of the input tax of fixed assets (art. 91 ust. 2 of the VAT act): an
// asset or intangible of an initial value above 15 000 zł is corrected in each year of its
// period, counted from the year it was put to use, by one fifth (real estate: one tenth) of the
// input tax of its purchase; the others are corrected once, by the whole difference. The assets
// come from the fixed-asset register, their tax and the coefficient it was deducted with from
// the purchase rows of the month tables and the VAT-7 declarations. No Qt.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/currency.h"
#include "platform/core/date.h"
#include "platform/core/period.h"
#include "platform/dbase/dataset.h"
#include "platform/dbase/table.h"

// The initial value above which the correction is made in parts.
inline constexpr core::Currency kProgKorektyCzesciami = core::Currency::fromUnits(15000);

// Real estate by its classification group: 0 land, 1 buildings and premises, 2 structures.
bool nieruchomoscWgKst(const std::string& numerKst);

// A part of an asset's input tax deducted in one period (a cash-method purchase is deducted
// with each payment): the year and the declaration month (the quarter's last month for a
// quarterly payer) of the period, and the coefficient the period deducted it with.
struct OdliczenieSrodka {
  int rok = 0, miesiac = 0;
  core::Currency podatek, wspolczynnik;
};

// One asset above the threshold, near the working year, as the register and the purchase
// register give it.
struct SrodekKorekty {
  std::string numer, nazwa;  // NrEwidency, Nazwa_Sro
  int rokPrzyjecia = 0;
  int lata = 5;               // 10 for real estate
  core::Date sprzedaz;        // the sale or liquidation (empty while in use)
  bool bezDokumentu = false;  // the card names no purchase document
  bool dokumentZnaleziony = false;
  // A purchase row of it used for taxed and exempt sales is in the group of other purchases.
  bool zakupPozostaly = false;
  // The input tax of its purchase rows used for taxed and exempt sales, by the period it was
  // deducted in; a part deducted in a period without a declaration is not among them.
  std::vector<OdliczenieSrodka> odliczenia;
  bool okresBezDeklaracji = false;

  bool wOkresieKorekty(int rok) const { return rok >= rokPrzyjecia && rok < rokPrzyjecia + lata; }
};

// The period of the current declaration row; the empty period for a row without any; throws
// core::UserError naming the row's texts when its period is wrong ("3a", a fifth quarter).
core::Period okresDeklaracjiSprawdzony(db::DataSet& deklaracja);

// The period of a declaration that holds the VAT of (year, month): its month in the year's
// table of the correction (the quarter's last month for "K") and its coefficient DD4_Netto;
// the declaration read last for a period counts.
struct OkresOdliczenia {
  int miesiac = 0;
  core::Currency wspolczynnik;
};
using OkresyOdliczenia = std::map<std::pair<int, int>, OkresOdliczenia>;
// A declaration whose period is not one (and is not empty) is refused by name: core::UserError.
OkresyOdliczenia czytajOkresyOdliczenia(db::DataSet& dekVat7);

// The assets of kinds "S", "N" and "O" above the threshold put to use from nine years before
// `rok` to the year after it (an asset bought in `rok` may be put to use later), matched with
// their purchase rows by the document number and the supplier's NIP in the month tables of
// `folder` of the years of their purchase and use, read through `pomoc`. On the cash method a
// document waiting for its payment is deducted with its payments, the rows of the VAT
// correction registers of those years up to `rok`.
std::vector<SrodekKorekty> czytajSrodkiKorekty(db::DataSet& ewidencja, db::Table& pomoc,
                                               const std::string& folder, int rok,
                                               const OkresyOdliczenia& okresy, bool metodaKasowa);

// The year's part: podatek × (wspolczynnikRoku − wspolczynnikNabycia) / 100 / lata, to the
// grosz.
core::Currency czescKorektySrodka(core::Currency podatek, core::Currency wspolczynnikNabycia,
                                  core::Currency wspolczynnikRoku, int lata);
