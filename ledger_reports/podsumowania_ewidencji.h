#pragma once
// The sums behind the flat-rate revenue register and the simplified record: the flat-rate tax
// and the shares of the five rates, a document's revenue, costs and gross for VAT, and the
// totals of the year's earlier months. No Qt.
#include <array>
#include <string>

#include "platform/core/currency.h"
#include "platform/core/period.h"
#include "platform/dbase/dataset.h"
#include "platform/dbase/table.h"

struct PodsumowanieRyczaltu {
  std::array<core::Currency, 5> podatki{};
  std::array<core::Currency, 5> udzialy{};  // percent, to 0,01
  core::Currency sumaPodatku;
};
// Tax n = total n × rate n / 100 and share n = total n × 100 / grand total, each to 0,01
// (shares 0 when the grand total is 0); the tax sum is not rounded again.
PodsumowanieRyczaltu podsumujRyczalt(const std::array<core::Currency, 5>& razem,
                                     const std::array<double, 5>& stawki);
// The rate group (0..4) of a document's TypFaktury: "2".."5" the groups 2 to 5, any other 1.
int grupaRyczaltu(const std::string& typFaktury);
// The five column amounts of a row of the register work table: a month line of the year
// ("&") its five sums, any other row its revenue in its group's column.
std::array<core::Currency, 5> kwotyRyczaltu(db::DataSet& wiersz);

// The simplified record's amounts of a document: revenue Przychod1 + Przychod2, costs
// Zakup1 + Zakup2 + Wydatki1..4 (Wydatki5 takes no part), gross Kwota_BRUT of a sale "S".
struct KwotyUproszczone {
  core::Currency przychody, koszty, brutto;
};
KwotyUproszczone kwotyUproszczone(db::DataSet& wiersz);
// The totals of the months of the year in `folder` before the working month `okresRoboczy`,
// read through `pomoc` (no index); missing tables are skipped, one that cannot be read throws.
KwotyUproszczone sumyPoprzednichMiesiecy(db::Table& pomoc, const std::string& folder,
                                         core::Period okresRoboczy);
