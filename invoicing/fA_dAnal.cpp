/*
 * Builds the printed sales analysis: the constructor sets up the page, frame and title of
 * QuickRep1, then gives the column list to a ColumnPrintout made on that same report. Tag 2 keeps
 * the column list but hides the invoice number, the date and the quantity total.
 */
#include "invoicing/fA_dAnal.h"

TArchiwumFaktur_WydrukAnalizy::TArchiwumFaktur_WydrukAnalizy(db::DataSet& analiza, int tag,
                                                             const Ustawienia& u)
    : Tag(tag) {
  rep::Report& r = QuickRep1;
  r.title = "Analiza sprzedazy";
  r.printDate = u.dataWydruku;
  if (u.wysokosc1152) r.page.customHeight = 1152;
  r.setDataSet(analiza);

  rep::PageFrame ramka;
  ramka.companyLines = {" Użytkownik : " + u.firmaDruk, u.miastoDruk};
  ramka.printDate = u.dataWydruku;
  ramka.pageOfCount = false;
  rep::Band& naglowek = rep::addPageFrame(r, ramka);
  // Both side margins come off the paper width, so the title is centred over the printed area, not
  // over the sheet.
  const double szerokosc = r.paperWidthUnits(r.page.orientation) - rep::mm(r.page.leftMargin) -
                           rep::mm(r.page.rightMargin);
  naglowek.addLabel("QRLabelTytul", 0, naglowek.height, u.tytul, ramka.titleFont, szerokosc,
                    rep::Alignment::Center);
  // The title was placed at the old band height, so the band may grow only after the label is
  // added.
  naglowek.height += rep::lineHeight(ramka.titleFont) + 6;

  // All items: no invoice number or date, and quantities of different items are not added up.
  const bool wszystkie = tag == 2;
  const auto kolumna = [](const char* napis, const char* pole, double szer) {
    rep::Column c;
    c.caption = napis;
    c.field = pole;
    c.width = szer;
    return c;
  };
  rep::Column nr = kolumna(" Nr faktury", "NR_FAKTURY", 96);
  rep::Column dzien = kolumna("Dzień", "WYSTAWIONO", 66);
  // Hidden columns still go into the list below, so it has the same order for both tags.
  nr.visible = dzien.visible = !wszystkie;
  rep::Column nazwa = kolumna(wszystkie ? "Nazwa towaru" : "Kontrahent", "NAZWA", 330);
  nazwa.under = rep::CellLine{"", "ADRES"};
  rep::Column jednostka = kolumna("", "JEDNOSTKA", 36);
  rep::Column ilosc = kolumna("Ilość towaru", "ILOSCTOWAR", 90);
  rep::Column netto = kolumna("Kwota netto", "WARTSPRZ", 100);
  for (rep::Column* c : {&ilosc, &netto}) {
    c->alignment = rep::Alignment::Right;
    c->mask = "### ### ##0.00";
    c->summed = true;
  }
  ilosc.sumsVisible = !wszystkie;
  kolumny_ = std::make_unique<rep::ColumnPrintout>(
      r, std::vector<rep::Column>{nr, dzien, nazwa, jednostka, ilosc, netto});
  kolumny_->addTotals("");
}
