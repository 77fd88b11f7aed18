/*
 * Builds a landscape list of leaves, one line per row of `wpisy`, and closes it with a totals
 * line. The constructor sets up the page frame first, then collects the column descriptions from
 * left to right and hands them to a ColumnPrintout, which is kept as long as the report.
 */
#include "absences/lU_dZest.h"

#include "platform/core/text.h"
#include "platform/reports/rows.h"

namespace {

// A mask marks a column as numeric: it is aligned right and gets its own text for zero. Without a
// mask the column keeps the default alignment.
rep::Column kolumna(const char* naglowek, const char* pole, double szer,
                    const std::string& maska = {}) {
  rep::Column k;
  k.caption = naglowek;
  k.field = pole;
  k.width = szer;
  k.mask = maska;
  if (!maska.empty()) {
    k.alignment = rep::Alignment::Right;
    k.zeroText = std::string();
  }
  return k;
}

}  // namespace

TWydruk_UrlopoweZestawienie::TWydruk_UrlopoweZestawienie(db::DataSet& wpisy,
                                                         const NaglowekWydrukuUrlopow& n) {
  rep::Report& r = QuickRep1;
  r.title = "Wydruk urlopów   (zestawienie). ";
  r.caption = r.title;
  r.page.orientation = rep::Orientation::Landscape;
  r.setDataSet(wpisy);
  rep::PageFrame ramka;
  ramka.companyLines = {" Użytkownik : " + n.firma, n.miasto};
  ramka.title = n.tytul.empty() ? "KARTOTEKA  za okres . . ." : n.tytul;
  ramka.printDate = n.dataDruku;
  ramka.pageOfCount = false;
  rep::addPageFrame(r, ramka);
  const std::string kwota = "### ### ##0.00";
  std::vector<rep::Column> k;
  k.push_back(rep::textColumn("Numer, nazwisko i imię pracownika ", 280, [](rep::Rows& w) {
    return core::trim(w.text("NRPRACOWNI")) + "  " + core::trimRight(w.text("NAZWISKO")) + " " +
           core::trimRight(w.text("PIERWSZEIM"));
  }));
  // The heading of the period spans two columns: the caption stands over the first, the second has
  // none, and the lower lines tell them apart.
  rep::Column od = kolumna("Urlop  w okresie", "DATAODDNIA", 80);
  od.under = rep::CellLine{"od dnia"};
  rep::Column doDnia = kolumna("", "DATADODNIA", 80);
  doDnia.under = rep::CellLine{"do dnia"};
  rep::Column dni = kolumna("Liczba", "LISTA006M8", 50, "#0.##");
  dni.under = rep::CellLine{"dni"};
  rep::Column placa = kolumna("Wynagrodzenie ", "LISTA006M4", 100, kwota);
  placa.under = rep::CellLine{"za urlop "};
  // The only column marked for summing, so " Razem : " stands for the leave pay alone.
  placa.summed = true;
  rep::Column kod = kolumna("Kod", "KODURLOPU", 36);
  kod.alignment = rep::Alignment::Center;
  rep::Column suma = kolumna("Wynagrodzenie do średniej", "LPSUMA3MCE", 150, kwota);
  suma.under = rep::CellLine{"liczba roboczych  dni,  godzin "};
  rep::Column dniSr = kolumna("", "LPDNI3MCE", 50, "0");
  rep::Column godzSr = kolumna("", "LPGODZ3MCE", 50, "0");
  // The braces copy the columns, so every setting must be made before this line. The order here is
  // the order on paper.
  k.insert(k.end(), {od, doDnia, dni, placa, kod, suma, dniSr, godzSr});
  kolumny_ = std::make_unique<rep::ColumnPrintout>(r, k);
  kolumny_->addTotals(" Razem : ");
}
