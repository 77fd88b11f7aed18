/*
 * Builds and runs the printed list of client firms. drukujKlientowBiura lays the report over the
 * shared BIURO table, so it follows the filter in force, and prints it by the user's settings. The
 * constructor joins the columns to QuickRep1; the name and operator texts are worked out row by
 * row from the table's fields.
 */
#include "maintenance/eB_dBiur.h"

#include "data/GBazy.h"
#include "data/stan.h"
#include "data/ustawienia_wydruku.h"
#include "maintenance/biuro.h"
#include "platform/core/text.h"
#include "platform/dbase/dataset.h"
#include "platform/forms/messages.h"
#include "platform/reports/printout.h"

TTabelaKlientowBiura_Wydruk::TTabelaKlientowBiura_Wydruk(db::DataSet& bBiuro) {
  rep::Report& r = QuickRep1;
  r.title = "Tabela klientów biura";
  r.page.orientation = rep::Orientation::Portrait;
  r.setDataSet(bBiuro);
  rep::PageFrame ramka;
  ramka.title = "Tabela klientów biura rachunkowego";
  ramka.printDate = MKsiega().dataPodpowiadana.toString();
  ramka.pageOfCount = false;
  rep::addPageFrame(r, ramka);

  rep::Column lp = rep::Column::lineNumber("", 30);
  rep::Column nazwa;
  nazwa.caption = "Nazwisko, imię";
  nazwa.width = 380;
  nazwa.text = [](rep::Rows& w) {
    return w.text("KLIENT1") + " " + w.text("KLIENT2") + " " + w.text("KLIENT3") + " " +
           w.text("KLIENT4");
  };
  rep::Column folder;
  folder.caption = "Folder z danymi klienta";
  folder.field = "PATHBIURO";
  folder.width = 230;
  rep::Column operatorzy;
  operatorzy.caption = "Operatorzy ";
  operatorzy.width = 90;
  operatorzy.text = [](rep::Rows& w) { return biuro::opisOperatorow(w.text("WARUNEK")); };
  kolumny_ = std::make_unique<rep::ColumnPrintout>(
      r, std::vector<rep::Column>{lp, nazwa, folder, operatorzy});
}

void drukujKlientowBiura() {
  db::Table& b = BazyKsiega->bBiuro;
  if (!b.active() || b.isEmpty()) return;
  StanProgramu& stan = MKsiega();
  rep::UserPrintSettings ustawienia = ustawieniaWydruku(stan);
  const std::string blad = "Błąd w przygotowaniu wydruku \"Klienci\"!";
  std::unique_ptr<TTabelaKlientowBiura_Wydruk> wydruk;
  try {
    wydruk = std::make_unique<TTabelaKlientowBiura_Wydruk>(b);
  } catch (const std::exception& e) {
    ui::showFailure(e, blad);
    return;
  }
  // The report reads the same table the grid shows, so the current row is noted here and restored
  // after printing.
  const db::Bookmark miejsce = b.bookmark();
  // The printer choice is stored only when printAsSettings returns true.
  if (rep::printAsSettings(wydruk->QuickRep1, ustawienia, blad))
    zapamietajDrukarke(ustawienia, stan);
  // If the row cannot be found again, the failure is ignored, as the printing step is already
  // over.
  try {
    b.gotoBookmark(miejsce);
  } catch (const std::exception&) {
  }
}
