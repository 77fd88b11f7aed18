/*
 * Sets up a portrait list with one line for each row of a data set: a line number, the person's
 * names and unit, and one amount whose field the caller picks. The constructor prepares the report
 * and its page frame from the configuration row, then describes the columns and hands them to a
 * ColumnPrintout, which also gets the totals line.
 */
#include "payroll/pL_dKryt.h"

#include <vector>

#include "platform/core/text.h"
#include "platform/dbase/dataset.h"
#include "platform/reports/printout.h"

namespace {

constexpr const char* kMaska = "### ### ##0.00";

std::string p(rep::Rows& w, const char* nazwa) {
  return core::trimRight(w.text(nazwa));
}

rep::PageFrame ramka(db::DataSet& bKonfig, const std::string& tytul, const std::string& data) {
  rep::PageFrame r;
  r.companyLines = {" Użytkownik : " + core::trim(bKonfig.fieldByName("FIRMADRUK").asString()),
                    core::trim(bKonfig.fieldByName("MIASTODRUK").asString())};
  r.title = tytul;
  r.printDate = data;
  r.pageOfCount = false;
  r.pagePrefix = "Strona:";
  return r;
}

}  // namespace

TWydruk_ListyPlac_Kryterium::TWydruk_ListyPlac_Kryterium(db::DataSet& wiersze, db::DataSet& bKonfig,
                                                         const std::string& tytul,
                                                         const std::string& pole,
                                                         const std::string& dataWydruku) {
  rep::Report& r = QuickRep1;
  r.title = "Skladki Zus";
  r.page.orientation = rep::Orientation::Portrait;
  r.printDate = dataWydruku;
  r.setDataSet(wiersze);
  rep::addPageFrame(r, ramka(bKonfig, tytul, dataWydruku));
  std::vector<rep::Column> k;
  k.push_back(rep::Column::lineNumber("", 30));
  rep::Column osoba;
  osoba.caption = "Nazwisko i imię ";
  osoba.width = 330;
  // Trailing blanks are cut from each field, so exactly one blank stands between the names and
  // three before the unit, whatever the stored width.
  osoba.text = [](rep::Rows& w) {
    return p(w, "NAZWISKO") + " " + p(w, "PIERWSZEIM") + "   " + p(w, "KOMORKAORG");
  };
  k.push_back(osoba);
  rep::Column kwota;
  kwota.caption = "Kwota dla wybranego kryterium";
  kwota.field = pole;
  kwota.width = 160;
  kwota.mask = kMaska;
  kwota.alignment = rep::Alignment::Right;
  kwota.summed = true;
  kwota.zeroText = "";
  k.push_back(kwota);
  // The columns are moved out of k here, so each of them must be complete and added before this
  // line.
  kolumny_ = std::make_unique<rep::ColumnPrintout>(r, std::move(k));
  kolumny_->addTotals(" Razem :");
}
