/*
 * Lays out a list of document rows, two printed lines for each. The constructor binds the report
 * to the caller's data set, adds the page frame, then describes the columns and hands them over to
 * a ColumnPrintout built on the same report. The cells are functions that read their fields from
 * the row set they are given, so the constructor itself extracts no row values.
 */
#include "personnel/lS_dSwia.h"

#include "personnel/dokumenty_kadr.h"
#include "platform/core/text.h"
#include "platform/dbase/dataset.h"

namespace {

std::string pDSwia(rep::Rows& w, const char* nazwa) {
  return core::trim(w.text(nazwa));
}

}  // namespace

TSwiadectwoUmowyAneksy_Wydruk::TSwiadectwoUmowyAneksy_Wydruk(db::DataSet& dokumenty,
                                                             const std::string& firmaDruk,
                                                             const std::string& miastoDruk,
                                                             const std::string& dataWydruku) {
  rep::Report& r = QuickRep1;
  r.title = "Pracownicy";
  r.caption = "Katalog pracowników.";
  r.printIfEmpty = false;
  r.printDate = dataWydruku;
  r.setDataSet(dokumenty);
  rep::PageFrame ramka;
  ramka.companyLines = {" Użytkownik : " + core::trim(firmaDruk), core::trim(miastoDruk)};
  ramka.title = "Wydruk dokumentów pracowniczych";
  ramka.printDate = dataWydruku;
  ramka.pageOfCount = false;
  ramka.pagePrefix = "  Str.:";
  rep::addPageFrame(r, ramka);
  std::vector<rep::Column> k;
  k.push_back(rep::Column::lineNumber("", 24));
  // The first function gives the upper line of the cell, the second the lower one: the person
  // above, the document's kind in words below.
  k.push_back(rep::textColumn(
      "Nazwisko, imiona, adres ", 230,
      [](rep::Rows& w) { return pDSwia(w, "NAZWISKO") + " " + pDSwia(w, "PIERWSZEIM"); },
      [](rep::Rows& w) { return rodzajSlownie(w.text("SYMBOLDRUK")); }));
  k.push_back(
      rep::textColumn("Data druku", 70, [](rep::Rows& w) { return pDSwia(w, "DATADRUKU"); }));
  k.push_back(rep::textColumn(
      "Data umowy, aneksu", 90, [](rep::Rows& w) { return pDSwia(w, "DATAUMOWA"); },
      [](rep::Rows& w) { return pDSwia(w, "DATAPRACA"); }));
  k.push_back(rep::textColumn(
      "", 300, [](rep::Rows& w) { return pDSwia(w, "OKRESWYMIA"); },
      [](rep::Rows& w) { return pDSwia(w, "LINIANR001"); }));
  rep::ColumnStyle styl;
  styl.ruleUnderRows = true;
  // The printout works on QuickRep1, which is declared before kolumny_ and therefore outlives it
  // when the object is destroyed.
  kolumny_ = std::make_unique<rep::ColumnPrintout>(r, std::move(k), styl);
}
