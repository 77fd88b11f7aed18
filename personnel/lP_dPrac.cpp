/*
 * Builds and prints the person catalogue as a landscape table with two text lines in most cells.
 * The constructor sets up the page, attaches the person table and describes the columns; a column
 * gets its text from a small function run on the current row, or from a field name with a mask.
 * drukujPracownikow takes the user's name and town from the configuration row, runs the report
 * with the user's settings and stores the printer afterwards.
 */
#include "personnel/lP_dPrac.h"

#include "data/GBazyLis.h"
#include "data/stan.h"
#include "data/ustawienia_wydruku.h"
#include "platform/core/text.h"
#include "platform/dbase/dataset.h"
#include "platform/reports/printout.h"

namespace {

std::string p(rep::Rows& w, const char* nazwa) {
  // Trailing blanks of the fixed-width fields are cut so that the joined parts stand one separator
  // apart.
  return core::trimRight(w.text(nazwa));
}

// An amount column of two lines: `gorne` above, `dolne` under it.
rep::Column kwoty(const char* naglowek, const char* gorne, const char* dolne) {
  rep::Column c;
  c.caption = naglowek;
  c.width = 61;
  c.field = gorne;
  c.mask = "### ### ##0.00";
  c.alignment = rep::Alignment::Right;
  rep::CellLine l;
  l.field = dolne;
  c.under = l;
  return c;
}

}  // namespace

TWydruk_Pracownikow::TWydruk_Pracownikow(db::DataSet& biorcy, const std::string& firmaDruk,
                                         const std::string& miastoDruk,
                                         const std::string& dataWydruku) {
  rep::Report& r = QuickRep1;
  r.title = "Katalog pracowników.";
  r.page.orientation = rep::Orientation::Landscape;
  r.page.topMargin = 15;
  r.page.bottomMargin = 5;
  r.page.leftMargin = 5;
  r.page.rightMargin = 10;
  r.printDate = dataWydruku;
  r.setDataSet(biorcy);
  rep::PageFrame ramka;
  ramka.companyLines = {" Użytkownik : " + core::trim(firmaDruk), core::trim(miastoDruk)};
  ramka.title = "Wydruk katalogu pracowników";
  ramka.printDate = dataWydruku;
  ramka.pageOfCount = false;
  ramka.pagePrefix = "Str.:";
  rep::addPageFrame(r, ramka);

  std::vector<rep::Column> k;
  k.push_back(rep::Column::lineNumber("", 22));
  k.push_back(rep::textColumn(
      "Nazwisko, imiona, adres ", 180,
      [](rep::Rows& w) {
        return p(w, "NAZWISKO") + " " + p(w, "PIERWSZEIM") + ", " + p(w, "DRUGIEIMIE");
      },
      [](rep::Rows& w) {
        // The separators are printed whatever the parts hold: house 12 without a flat number gives
        // "12/".
        return p(w, "BIORKODPOC") + " " + p(w, "BIORMIEJSC") + ", " + p(w, "BIORCULICA") + " " +
               p(w, "BIORNRDOMU") + "/" + p(w, "BIORCLOKAL");
      }));
  k.push_back(rep::textColumn(
      "NIP / PESEL", 74, [](rep::Rows& w) { return p(w, "BIORCANIP"); },
      [](rep::Rows& w) { return p(w, "BIORCPESEL"); }));
  k.push_back(rep::textColumn(
      "Urodz./Dow.os.", 72, [](rep::Rows& w) { return p(w, "DATAURODZE"); },
      [](rep::Rows& w) { return p(w, "SERIANUMER"); }));
  // A blank part keeps its place, so the parts stay in their columns.
  k.push_back(rep::textColumn("Kod Zus", 46, [](rep::Rows& w) {
    // The parts are padded to 2 + 2 + 1 + 1 characters: "01", a blank, "0" and a blank give "01  0
    // ".
    return core::padRight(w.text("KODTYTULU1"), 2) + core::padRight(w.text("KODTYTULU2"), 2) +
           core::padRight(w.text("KODTYTULU3"), 1) + core::padRight(w.text("KODTYTULU4"), 1);
  }));
  k.push_back(rep::textColumn(
      "Przyjęty/Zwolniony", 82, [](rep::Rows& w) { return p(w, "PRZYJECIE"); },
      [](rep::Rows& w) { return p(w, "ZWOLNIENIE"); }));
  k.push_back(rep::textColumn(
      "Parametry", 70,
      [](rep::Rows& w) {
        return p(w, "WIDOCZNYLP") + "  " + p(w, "WIDOCZNYUZ") + "  " + p(w, "GODZINETAT") + "  (" +
               p(w, "WYMPRACYC1") + "/" + p(w, "WYMPRACYC2") + ")";
      },
      [](rep::Rows& w) { return p(w, "KOSZTYPRZY") + "  " + p(w, "ULGATAKNIE"); }));
  k.push_back(rep::textColumn("", 26, [](rep::Rows& w) { return p(w, "KOMORKAORG"); }));
  // The lower line is the component's M7 field, which the edit form labels as the rate per hour.
  k.push_back(kwoty("Podstawa", "LISTA001M4", "LISTA001M7"));
  k.push_back(kwoty("Premia", "LISTA004M4", "LISTA005M4"));
  // The components run on from cell to cell, so a heading also covers the cells with an empty
  // caption to its right. The five additions take 007 over 008, 009 over 010 and the upper line of
  // the next cell; its lower line, ROZNE009, already begins the following group.
  k.push_back(kwoty("Dodatki (zus+pd) 1,2,3,4,5  ", "LISTA007M4", "LISTA008M4"));
  k.push_back(kwoty("", "LISTA009M4", "LISTA010M4"));
  k.push_back(kwoty("", "LISTA011M4", "ROZNE009M4"));
  k.push_back(kwoty("Dodatki 1,2", "ROZNE010M4", "POTRO001M4"));
  k.push_back(kwoty("Potrącenia 1,2,3,4,5", "POTRO002M4", "POTRO003M4"));
  k.push_back(kwoty("", "POTRO004M4", "POTRO005M4"));
  rep::ColumnStyle styl;
  styl.ruleUnderRows = true;
  // The columns are moved into an object kept as a member, so it lives as long as the report. It
  // is declared after QuickRep1 and is therefore destroyed before it.
  kolumny_ = std::make_unique<rep::ColumnPrintout>(r, std::move(k), styl);
}

void drukujPracownikow(db::DataSet& konfig) {
  StanProgramu& stan = MKsiega();
  rep::UserPrintSettings ustawienia = ustawieniaWydruku(stan);
  TWydruk_Pracownikow wydruk(BazyLista->bBiorca, konfig.fieldByName("FIRMADRUK").asString(),
                             konfig.fieldByName("MIASTODRUK").asString(),
                             stan.dataPodpowiadana.toString());
  // The printer is remembered only when the print call reports success.
  if (rep::printAsSettings(wydruk.QuickRep1, ustawienia,
                           "Błąd w przygotowaniu wydruku \"Pracownicy\"!"))
    zapamietajDrukarke(ustawienia, stan);
}
