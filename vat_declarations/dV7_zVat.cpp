/*
 * Lays out the yearly list of declarations. The constructor prepares QuickRep1 completely, and the
 * caller then prints it, so the data set passed in must already be limited to the wanted year and
 * must outlive the printing.
 */
#include "vat_declarations/dV7_zVat.h"

#include "kits/naglowek_wydruku.h"
#include "platform/core/text.h"

namespace {

rep::Column kwotaDV7ZVat(const char* tytul, const char* pole, bool sumowana) {
  rep::Column c;
  c.caption = tytul;
  c.field = pole;
  c.width = 100;
  c.alignment = rep::Alignment::Right;
  c.mask = "### ### ##0.00";
  c.summed = sumowana;
  const std::string p = pole;
  // The lambda keeps its own copy of the field name, since it runs during printing, long after
  // this function has returned.
  c.amount = [p](rep::Rows& w) { return w.currency(p); };
  return c;
}

}  // namespace

TDeklaracja_Vat7_Zestawienie::TDeklaracja_Vat7_Zestawienie(db::DataSet& deklaracje,
                                                           const std::string& firmaDruk,
                                                           const std::string& miastoDruk,
                                                           const std::string& dataDruku) {
  rep::Report& r = QuickRep1;
  r.title = "Zestawienie deklaracji Vat7";
  r.caption = "Zestawienie deklaracji Vat-7.";
  r.page.leftMargin = r.page.topMargin = r.page.rightMargin = 10;
  r.page.bottomMargin = 15;
  r.printIfEmpty = false;
  r.printDate = dataDruku;
  r.setDataSet(deklaracje);
  naglowekWydrukuPlatnosci(r, firmaDruk, miastoDruk, "Zestawienie deklaracji VAT", dataDruku);

  rep::Column okres;
  okres.caption = "Miesiąc/Kwartał";
  // One of the two fields is blank, so trimming leaves the other: "03" and " " give "03", "  " and
  // "1" give "1".
  okres.text = [](rep::Rows& w) {
    return core::trim(w.text("D_MIESIAC") + " " + w.text("D_KWARTAL"));
  };
  okres.width = 90;
  rep::Column korekta;
  korekta.caption = "Korekta";
  korekta.field = "CELKOREKTA";
  korekta.width = 50;
  korekta.alignment = rep::Alignment::Center;
  rep::ColumnStyle styl;
  styl.ruleUnderRows = false;
  // The two carried amounts are not summed: DE9_VAT of one period becomes DD11_PRZEN of the next,
  // so a total would count the same money repeatedly.
  kolumny_ = std::make_unique<rep::ColumnPrintout>(
      r,
      std::vector<rep::Column>{okres, korekta, kwotaDV7ZVat("Kwota do wpłaty ", "DE4_VAT", true),
                               kwotaDV7ZVat("Vat należny ", "DC9_VAT", true),
                               kwotaDV7ZVat("Poprzedni m-c ", "DD11_PRZEN", false),
                               kwotaDV7ZVat("Vat naliczony ", "DD43_VAT", true),
                               kwotaDV7ZVat("Następny m-c ", "DE9_VAT", false)},
      styl);
  kolumny_->addTotals("Suma");
}
