#pragma once
// TWydruk_PaskowPracowniczych: the payslips with the ZUS RMUA part, one slip a row of the
// caller's query, four slips to an A4 page with a cutting line under each. The upper part is
// the pay statement (a grid of 5 columns x 7 rows of captioned amounts, the leave and sickness
// days, the receipt line), the lower part the monthly report for the insured person. The
// variant in `wartoscPrzekazana` says what the rows are: 51 basic lists, 54 additional and
// special lists, 58 contract bills; `parametrOkna` holds the period text. Every run of the
// report prepares the captions afresh from LPDAWCA.
// The twin with the person's address, one slip a page, is TWydruk_PaskowPracowniczychAdres
// (lL_dPase).
#include <string>

#include "platform/reports/report.h"

namespace db {
class DataSet;
}  // namespace db

class TWydruk_PaskowPracowniczych {
 public:
  TWydruk_PaskowPracowniczych(db::DataSet& wiersze, db::DataSet& bDawca);
  virtual ~TWydruk_PaskowPracowniczych() = default;
  TWydruk_PaskowPracowniczych(const TWydruk_PaskowPracowniczych&) = delete;
  TWydruk_PaskowPracowniczych& operator=(const TWydruk_PaskowPracowniczych&) = delete;

  rep::Report QuickRep1;
  // The captions kept for the first three cells (variant 51), shown when a row has no hours.
  std::string opisSkladnika1, opisSkladnika2, opisSkladnika3;

 protected:
  TWydruk_PaskowPracowniczych(db::DataSet& wiersze, db::DataSet& bDawca, bool zAdresem);

 private:
  void zbuduj();
  void QuickRep1BeforePrint();
  std::string dawca(const std::string& pole) const;
  std::string opisPrzelaczany(const std::string& rdzen, const std::string& koncowka) const;

  db::DataSet& dawca_;
  bool zAdresem_;
  int wariant_ = 51;
};
