#pragma once
// TWydrukKartotekiPracownika: the short pay card, a columnar report over rows of the payroll-row
// layout: one line per row with twelve amounts computed from its pay fields, the income
// accumulated under each line and the column totals at the end. The pay card commands print it
// per payout month of one person with the person's block; the pay analyses print it over their
// groups (the form's Tag, the command code, chooses the first column) without that block.
#include <array>
#include <memory>
#include <string>

#include "platform/core/currency.h"
#include "platform/reports/report.h"

namespace db {
class DataSet;
}  // namespace db

class TWydrukKartotekiPracownika {
 public:
  static constexpr int kKolumn = 12;
  // `wiersze` the query over the work table; `biorca` on the person; `bKonfig` open.
  TWydrukKartotekiPracownika(db::DataSet& wiersze, db::DataSet& biorca, db::DataSet& bKonfig,
                             const std::string& tytul);
  rep::Report QuickRep1;
  // 0 for the pay card; 61..68 for the analyses.
  int Tag = 0;

  // The statements leave out the person's block.
  void usunPasekTytulowy();
  // The column totals of the last preparation (index 1..12).
  const std::array<core::Currency, kKolumn + 1>& sumyKolumn() const { return sumyKolumn_; }

 private:
  std::string pierwszaKolumna(rep::Rows& w) const;
  std::array<core::Currency, kKolumn + 1> kwotyWiersza_{};
  std::array<core::Currency, kKolumn + 1> sumyKolumn_{};
};
