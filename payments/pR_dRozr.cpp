/*
 * Builds the printed list of open settlement items: the constructor binds the report to the
 * caller's data set, describes six columns and hands them to a ColumnPrintout that lays them out.
 * The remaining amount is worked out row by row instead of being read from one field, and it is
 * the column that is summed. Two beforePrint hooks capture this object and reach the columns
 * through it, so the object has to stay alive until its report has been printed.
 */
#include "payments/pR_dRozr.h"

#include "payments/pK_dRaport.h"
#include "platform/reports/page.h"

namespace {
const char* const kMaska = "### ### ### ##0.00";
}

TRozrachunkiKontrahenci_Wydruk::TRozrachunkiKontrahenci_Wydruk(db::DataSet& rozrachunki,
                                                               const NaglowekWykazu& n,
                                                               bool numerZKsiegi) {
  using rep::mm;
  rep::Report& r = QuickRep1;
  r.title = "Rozrachunki";
  r.printIfEmpty = false;
  r.printDate = n.dataDruku;
  r.setDataSet(rozrachunki);
  naglowekWydrukuPlatnosci(r, n.firma, n.miasto,
                           "Wykaz nieuregulowanych dokumentów z  kontrahentami", n.dataDruku);

  rep::Column symbol;
  symbol.caption = "Kontrahent";
  symbol.field = "NAZWA0";
  symbol.width = 80;
  rep::Column nazwa;
  nazwa.field = "KONTRAHENT";
  nazwa.under = rep::CellLine{"", "ADRES"};
  nazwa.width = 250;
  rep::Column numer;
  numer.caption = "Nr dowodu";
  numer.field = "NR_FAKTURY";
  numer.under = rep::CellLine{"", "NR_WLASNY", {}, {}, numerZKsiegi};
  numer.width = 110;
  rep::Column kwota;
  kwota.caption = "Kwota na rachunku";
  kwota.field = "PLATNOSC_K";
  kwota.mask = kMaska;
  kwota.alignment = rep::Alignment::Right;
  kwota.width = 85;
  rep::Column termin;
  termin.caption = "Data płatności";
  termin.field = "PLATNOSC";
  termin.width = 65;
  rep::Column pozostalo;
  pozostalo.caption = "Kwota pozostała";
  pozostalo.under = rep::CellLine{"do zapłaty"};
  // An item open on the KWOTA_MA side counts as negative: 0.00 - 150.00 gives -150.00. The total
  // therefore nets the two sides: with another row of 200.00 in KWOTA_WN it shows 50.00.
  pozostalo.amount = [](rep::Rows& w) { return w.currency("KWOTA_WN") - w.currency("KWOTA_MA"); };
  pozostalo.mask = kMaska;
  pozostalo.alignment = rep::Alignment::Right;
  pozostalo.summed = true;
  pozostalo.sumsVisible = true;
  pozostalo.width = 90;
  rep::ColumnStyle styl;
  styl.sumMask = kMaska;
  styl.zeroText = n.znakZero;
  kolumny_ = std::make_unique<rep::ColumnPrintout>(
      r, std::vector<rep::Column>{symbol, nazwa, numer, kwota, termin, pozostalo}, styl);
  // "do zapłaty" is the header's second line only: the detail has none under the amount.
  auto drugaLinia = [this](bool widoczna) { kolumny_->columns()[5].under->visible = widoczna; };
  // drugaLinia finds the amount column by its position, 5, in the vector above, so a column added
  // before it needs a new index here. The header has to switch the line on again each time because
  // the detail rows printed before it left it off.
  kolumny_->columnHeader().beforePrint = [drugaLinia](rep::Band&, bool&) { drugaLinia(true); };
  kolumny_->detail().beforePrint = [drugaLinia](rep::Band&, bool&) { drugaLinia(false); };
  rep::Band& stopka = kolumny_->addPageSums({{rep::SumKind::Running, "Razem:"}});
  // The label is placed at the band's present height, that is under the sums; only then does the
  // band grow by 4 mm to make room for it. Growing first would move the label down.
  stopka.addLabel("QRLabelProdukt", 0, stopka.height, "System \"TOLMAR\"",
                  rep::Font::points("Arial", 6));
  stopka.height += mm(4);
}
