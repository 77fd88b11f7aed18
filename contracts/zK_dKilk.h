#pragma once
// The printouts of the multi-year contracts: TWydrukUmowy_UmowaKilkaLat, the text of one
// contract from its own wording and fields, and TUmowyZleceniaDzielo_WydrukZestawienia, the
// list of the active contracts with their amounts, rates, premiums, commissions and sums.
#include <memory>
#include <string>

#include "platform/core/currency.h"
#include "platform/reports/columns.h"
#include "platform/reports/report.h"

namespace db {
class DataSet;
}  // namespace db

class TWydrukUmowy_UmowaKilkaLat {
 public:
  // `umowa` the contract row, `biorca` its contractor's person row, `konfig` the company's
  // settings (letterhead room and the extra person lines).
  TWydrukUmowy_UmowaKilkaLat(db::DataSet& umowa, db::DataSet& biorca, db::DataSet& konfig);
  rep::Report QuickRep1;
};

class TUmowyZleceniaDzielo_WydrukZestawienia {
 public:
  // `umowy` the active contracts in the grid's order; `tytul` the grid's caption.
  TUmowyZleceniaDzielo_WydrukZestawienia(db::DataSet& umowy, db::DataSet& bKonfig,
                                         db::DataSet& bDawca, const std::string& tytul,
                                         const std::string& dataWydruku,
                                         const std::string& znakKwotyZero);
  rep::Report QuickRep1;

  struct Sumy {
    core::Currency kwota, premia, prowizja, wyplata;
  };
  const Sumy& sumy() const { return sumy_; }

 private:
  std::unique_ptr<rep::ColumnPrintout> kolumny_;
  Sumy sumy_;
};

namespace umowy {
// The list's payout of one contract: first rate x hours + the second pair's amount + premium +
// commission.
core::Currency wyplataZestawienia(core::Currency stawka, core::Currency godziny,
                                  core::Currency drugaPara, core::Currency premia,
                                  core::Currency prowizja);
}  // namespace umowy
