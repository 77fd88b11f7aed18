/*
 * Lays out the counterparty catalogue as a report and runs it from the settings to the printer.
 * The constructor puts a page frame and five columns over the dataset it is given, and two of the
 * columns are composed from several fields as rows are printed. The free function first opens the
 * configuration table, because the header texts come from it, then builds the report and hands it
 * to printing with the user's settings.
 */
#include "ledger/kK_dKont.h"

#include "data/GBazy.h"
#include "data/stan.h"
#include "data/ustawienia_wydruku.h"
#include "platform/dbase/dataset.h"
#include "platform/forms/messages.h"
#include "platform/forms/table_guard.h"
#include "platform/reports/printout.h"

namespace {

std::string poleDKont(rep::Rows& wiersze, const char* nazwa) {
  return wiersze.text(nazwa);
}

}  // namespace

TKontrahent_Wydruk::TKontrahent_Wydruk(db::DataSet& kontrahenci, const std::string& firmaDruk,
                                       const std::string& miastoDruk,
                                       const std::string& dataWydruku) {
  rep::Report& r = QuickRep1;
  r.title = "Wydruk katalogu kontrahentów.";
  r.page.orientation = rep::Orientation::Landscape;
  r.printDate = dataWydruku;
  r.setDataSet(kontrahenci);
  rep::PageFrame ramka;
  ramka.companyLines = {" Użytkownik : " + firmaDruk, miastoDruk};
  ramka.title = "Wydruk katalogu kontrahentów";
  ramka.printDate = dataWydruku;
  ramka.pageOfCount = false;
  rep::addPageFrame(r, ramka);

  const auto kolumna = [](const char* naglowek, double szerokosc) {
    rep::Column c;
    c.caption = naglowek;
    c.width = szerokosc;
    return c;
  };
  rep::Column lp = rep::Column::lineNumber("", 30);
  rep::Column skrot = kolumna("Kontrahent", 110);
  skrot.field = "NAZWA0";
  rep::Column nazwa = kolumna("", 390);
  // The space is added even when NAZWA2 is empty, so the text then ends in a blank.
  nazwa.text = [](rep::Rows& w) { return poleDKont(w, "NAZWA1") + " " + poleDKont(w, "NAZWA2"); };
  rep::Column adres = kolumna("Adres", 380);
  adres.text = [](rep::Rows& w) {
    return poleDKont(w, "KODPOCZ") + " " + poleDKont(w, "ADRES2") + " " + poleDKont(w, "ADRES1");
  };
  rep::Column nip = kolumna("Nr NIP", 130);
  nip.field = "NRNIP";
  // Declared after QuickRep1 in the class, so it is destroyed before the report it was given.
  kolumny_ = std::make_unique<rep::ColumnPrintout>(
      r, std::vector<rep::Column>{lp, skrot, nazwa, adres, nip});
}

void drukujKatalogKontrahentow() {
  db::Table& konfig = BazyKsiega->bKonfig;
  ui::TableGuard tabele;
  if (!tabele.open(konfig, "Błąd otwarcia:  " + ui::tableFileName(konfig))) return;
  StanProgramu& stan = MKsiega();
  rep::UserPrintSettings ustawienia = ustawieniaWydruku(stan);
  // Declared outside the try block because the report must still exist when it is printed below.
  std::unique_ptr<TKontrahent_Wydruk> wydruk;
  const std::string blad = "Błąd w przygotowaniu wydruku \"Kontrahenci\"!";
  try {
    wydruk = std::make_unique<TKontrahent_Wydruk>(
        BazyKsiega->bKontrahent, konfig.fieldByName("FIRMADRUK").asString(),
        konfig.fieldByName("MIASTODRUK").asString(), stan.dataPodpowiadana.toString());
  } catch (const std::exception& e) {
    ui::showFailure(e, blad);
    return;
  }
  // The printer choice is remembered only when printing returns true; after a false result the
  // stored one stays.
  if (rep::printAsSettings(wydruk->QuickRep1, ustawienia, blad))
    zapamietajDrukarke(ustawienia, stan);
}
