/*
 * Lays out the simplified record as a report whose figures are computed while it prints. Each
 * row's revenue, costs and gross come from kwotyUproszczone, and `kit` adds them up per page and
 * in total. Before a run the totals of the earlier months are fetched into `poprzednie_`; the
 * summary band, printed after the rows, sets them beside the month's totals and adds the two.
 */
#include "ledger_reports/eW_dUpro.h"

#include "ledger_reports/wydruki_rejestrow.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"

namespace {

const char* const kMaska = "### ### ##0.00";

}  // namespace

// The settings are copied into `u_`, but `wiersze` is kept by reference in the column callbacks,
// so the data set must outlive the report's last run.
TWydrukUproszczonaEwidencja::TWydrukUproszczonaEwidencja(db::DataSet& wiersze,
                                                         const UstawieniaUproszczonej& u)
    : u_(u) {
  rep::Report& r = QuickRep1;
  r.title = u.tytul;
  r.caption = "Uproszczona ewidencja KPiR i VAT ( A4, Landscape )";
  r.printDate = u.dataWydruku;
  r.page.orientation = rep::Orientation::Landscape;
  r.setDataSet(wiersze);
  rep::PageFrame ramka;
  // The four company texts are printed as two lines of two.
  ramka.companyLines = {u.firma[0] + "  " + u.firma[1], u.firma[2] + "  " + u.firma[3]};
  ramka.title = u.tytul;
  ramka.printDate = u.dataWydruku;
  ramka.pageOfCount = false;
  rep::addPageFrame(r, ramka);

  // Costs are the same six columns in every cell and every sum: Wydatki5 takes no part.
  std::vector<rep::Column> k;
  // The number is the document's own SYSTEM_KPR, not a count of printed lines, so it may have
  // gaps. It is formatted without decimals.
  k.push_back({.caption = "Lp.", .text = [&wiersze](rep::Rows&) {
                 return core::formatFloat("0", wiersze.fieldByName("SYSTEM_KPR").asFloat());
               },
               .width = 40, .alignment = rep::Alignment::Right});
  k.push_back({.caption = "Dzień ", .field = "KSIEGOWANO", .width = 66});
  k.push_back({.caption = "Nr dowodu", .field = "NR_FAKTURY", .width = 120});
  k.push_back({.caption = "Kontrahent", .field = "KONTRAHENT",
               .under = rep::CellLine{"", "ADRES"}, .width = 240});
  k.push_back({.caption = "Opis zdarzenia", .field = "ZDARZENIE", .width = 170});
  // Revenue, costs and gross are columns 5, 6 and 7. The summary asks for them by these numbers,
  // so a column inserted earlier means changing the numbers there too.
  k.push_back({.caption = "Przychody ",
               .amount = [&wiersze](rep::Rows&) { return kwotyUproszczone(wiersze).przychody; },
               .width = 110, .alignment = rep::Alignment::Right, .mask = kMaska, .summed = true});
  k.push_back({.caption = "Koszty ",
               .amount = [&wiersze](rep::Rows&) { return kwotyUproszczone(wiersze).koszty; },
               .width = 110, .alignment = rep::Alignment::Right, .mask = kMaska, .summed = true});
  // Built as a separate variable because its zero text and print condition are set before it joins
  // the other columns.
  rep::Column brutto{.caption = "Uproszczona ",
                     .amount = [&wiersze](rep::Rows&) { return kwotyUproszczone(wiersze).brutto; },
                     // The header's second line only: nothing under the gross in the rows.
                     .under = rep::CellLine{"ewidencja do Vat ", {}, [](rep::Rows&) { return std::string(); }},
                     .width = 110, .alignment = rep::Alignment::Right, .mask = kMaska,
                     .summed = true};
  // A sale prints its gross, 0 included; any other row leaves the cell empty.
  brutto.zeroText = "";
  brutto.printedIf = [&wiersze](rep::Rows&) {
    // Trimmed so that blanks around the letter in the field do not hide a sale.
    return core::trim(wiersze.fieldByName("REJESTR_SZ").asString()) == "S";
  };
  k.push_back(brutto);
  rep::ColumnStyle styl;
  styl.zeroText = u.znakZero;
  kit = std::make_unique<rep::ColumnPrintout>(r, std::move(k), styl);
  kit->addPageSums({{rep::SumKind::Page, "Suma "},
                                        {rep::SumKind::Carried, "Przeniesienie "},
                                        {rep::SumKind::Running, "Razem "}});
  WydrukRejestru::dodajStopkeProduktu(r);

  rep::Band& podsum = r.addBand(rep::BandType::Summary, 60);
  const rep::Font f = rep::Font::points("Arial", 8).withBold();
  const char* wiersz[3] = {"Razem miesiąc ", "Za poprzednie miesiące ",
                           "Narastająco od początku roku "};
  // Labels are named by row and column: "S12" is row 1, the earlier months, and column 2, the
  // gross. Rows stand 18 apart, at 4, 22 and 40, within the band height of 60.
  for (int w = 0; w < 3; ++w) {
    podsum.addLabel("N" + std::to_string(w), kit->columnLeft(4), 4 + 18 * w, wiersz[w], f, 170);
    for (int c = 0; c < 3; ++c)
      podsum.addLabel("S" + std::to_string(w) + std::to_string(c), kit->columnLeft(5 + c),
                      4 + 18 * w, "", f, 106, rep::Alignment::Right);
  }
  podsum.beforePrint = [this, &podsum](rep::Band&, bool&) {
    // Both arrays must keep the same order, revenue, costs, gross, because they are added by
    // position.
    const core::Currency miesiac[3] = {kit->sum(rep::SumKind::Total, 5),
                                       kit->sum(rep::SumKind::Total, 6),
                                       kit->sum(rep::SumKind::Total, 7)};
    const core::Currency wczesniej[3] = {poprzednie_.przychody, poprzednie_.koszty,
                                         poprzednie_.brutto};
    for (int c = 0; c < 3; ++c) {
      podsum.get<rep::Label>("S0" + std::to_string(c)).caption =
          core::formatFloat(kMaska, miesiac[c]);
      podsum.get<rep::Label>("S1" + std::to_string(c)).caption =
          core::formatFloat(kMaska, wczesniej[c]);
      // The figure from the year's start is not read from anywhere: a month of 1000 after earlier
      // months of 4500 gives 5500.
      podsum.get<rep::Label>("S2" + std::to_string(c)).caption =
          core::formatFloat(kMaska, miesiac[c] + wczesniej[c]);
    }
  };
  // Fetched anew for each run, so a second printout takes in changes made to earlier months.
  // Without a callback the amounts are default ones, and the last row equals the month's.
  r.beforePrint = [this](rep::Report&) {
    poprzednie_ = u_.poprzednieMiesiace ? u_.poprzednieMiesiace() : KwotyUproszczone{};
  };
}
