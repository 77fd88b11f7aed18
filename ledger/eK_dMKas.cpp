/*
 * Prints the waiting cash-method documents as a table with running totals. The print command
 * checks that there are rows, opens the configuration, builds the report object from it and prints
 * it with the stored settings. The report object owns both the report and its column layout, so it
 * has to stay alive until printing has finished.
 */
#include "ledger/eK_dMKas.h"

#include "data/GBazy.h"
#include "data/stan.h"
#include "data/ustawienia_wydruku.h"
#include "platform/forms/messages.h"
#include "platform/forms/table_guard.h"
#include "platform/reports/printout.h"

namespace {

// A purchase counts against the running totals: its hidden second line takes the amount
// twice off, so the column sums sales minus purchases while each cell prints the amount.
rep::Column kwotaDMKas(const char* naglowek, const char* pole) {
  rep::Column c;
  c.caption = naglowek;
  c.field = pole;
  c.width = 90;
  c.alignment = rep::Alignment::Right;
  c.mask = "### ### ##0.00";
  c.summed = true;
  rep::CellLine znak;
  znak.visible = false;
  // A sale of 100 marked "X" adds 100 and then 0. A purchase of 40 adds 40 and then -80, a net
  // -40, so the total is 60. The field name is copied into a string, so the callback does not
  // depend on the caller's pointer.
  znak.amount = [pole = std::string(pole)](rep::Rows& w) {
    return w.text("REJESTR_SZ") == "X" ? core::Currency() : w.currency(pole) * -2;
  };
  c.under = znak;
  return c;
}

}  // namespace

TMetodaKasowa_Wydruk::TMetodaKasowa_Wydruk(db::DataSet& dokumenty, const std::string& firmaDruk,
                                           const std::string& miastoDruk,
                                           const std::string& dataWydruku) {
  rep::Report& r = QuickRep1;
  r.title = "MKasowa";
  r.printDate = dataWydruku;
  // The page height is overridden only when wydrukCP is "C"; otherwise the report keeps its
  // default.
  if (MKsiega().wydrukCP == "C") r.page.customHeight = 1152;
  r.setDataSet(dokumenty);
  rep::PageFrame ramka;
  ramka.companyLines = {" Użytkownik : " + firmaDruk, miastoDruk};
  ramka.title =
      "Ewidencja dokumentów, które nie spełniają warunków zaliczenia ich do Rejestrów Vat";
  ramka.printDate = dataWydruku;
  ramka.pageOfCount = false;
  ramka.titleFont = rep::Font::points("Arial", 8).withBold();  // the long title beside the user
  rep::addPageFrame(r, ramka);

  const auto kolumna = [](const char* naglowek, const char* pole, double szerokosc) {
    rep::Column c;
    c.caption = naglowek;
    c.field = pole;
    c.width = szerokosc;
    return c;
  };
  rep::Column wydanie = kolumna("Data", "MK_PODATKU", 58);
  // This second line has header text alone, while the one under the counterparty has an empty
  // header and a field, so there the address prints below the name in each row.
  wydanie.under = rep::CellLine{"wydania"};
  rep::Column obowiazek = kolumna("Obowiązek", "MK_ZAPLATY", 58);
  obowiazek.under = rep::CellLine{"podatkowy"};
  rep::Column kontrahent = kolumna("Kontrahent", "KONTRAHENT", 170);
  kontrahent.under = rep::CellLine{"", "ADRES"};
  rep::ColumnStyle styl;
  styl.zeroText = MKsiega().znakKwotyZero;
  // Built last because the column layout works on the report, which by now has its data set and
  // page frame.
  kolumny_ = std::make_unique<rep::ColumnPrintout>(
      r,
      std::vector<rep::Column>{rep::Column::lineNumber(), wydanie, obowiazek,
                               kolumna(" Numer dowodu", "NR_FAKTURY", 100), kontrahent,
                               kwotaDMKas("Podatek Vat ", "KWOTA_VATT"),
                               kwotaDMKas("Kwota brutto ", "KWOTA_BRUT"),
                               kwotaDMKas("Wpłacono brutto", "MK_KWBRUTO")},
      styl);
  // Just the running sum is requested, without separate page or carried-over sums.
  kolumny_->addPageSums({{rep::SumKind::Running, "Narastająco "}});
}

void drukujMetodeKasowa() {
  db::Table& dokumenty = BazyKsiega->bMetodaKasowa;
  // The active test comes first, so a closed table is not asked whether it is empty.
  if (!dokumenty.active() || dokumenty.isEmpty()) return;
  db::Table& konfig = BazyKsiega->bKonfig;
  // The guard lives until the function returns, which keeps KONFIG open while the report is built
  // and printed.
  ui::TableGuard tabele;
  if (!tabele.open(konfig,
                   "Błąd otwarcia:  " + ui::tableFileName(konfig) + "  Powtórz za chwilę  ..."))
    return;
  StanProgramu& stan = MKsiega();
  // A local copy that printing may alter; it is stored back only at the end.
  rep::UserPrintSettings ustawienia = ustawieniaWydruku(stan);
  const std::string blad = "Błąd w przygotowaniu wydruku!";
  std::unique_ptr<TMetodaKasowa_Wydruk> wydruk;
  // Building the report reads configuration fields and may throw. The failure is shown and nothing
  // is printed.
  try {
    wydruk = std::make_unique<TMetodaKasowa_Wydruk>(
        dokumenty, konfig.fieldByName("FIRMADRUK").asString(),
        konfig.fieldByName("MIASTODRUK").asString(), stan.dataPodpowiadana.toString());
  } catch (const std::exception& e) {
    ui::showFailure(e, blad);
    return;
  }
  // The printer is remembered only when printing reports success, so a failed or abandoned
  // printout does not change the stored choice.
  if (rep::printAsSettings(wydruk->QuickRep1, ustawienia, blad))
    zapamietajDrukarke(ustawienia, stan);
}
