/*
 * Prints the income-tax correction register in four variants chosen by the name of the pressed
 * button. drukujKorektePD opens KONFIG, sets the period and filter on the grid's own register,
 * builds the report over that same table and sends it to the printer or preview. The report has no
 * copy of the rows, so the filter has to stay in place until printing ends, and the grid is reset
 * only afterwards.
 */
#include "vat_declarations/korekta_pd_wydruk.h"

#include "data/GBazy.h"
#include "data/stan.h"
#include "data/ustawienia_wydruku.h"
#include "kits/urzadzenia_wydruku.h"
#include "platform/dbase/value.h"
#include "platform/forms/messages.h"
#include "platform/forms/table_guard.h"
#include "platform/reports/printout.h"
#include "vat_declarations/konfiguracja_korekt.h"
#include "vat_declarations/korekta_wydruk.h"
#include "vat_declarations/korekty.h"
#include "vat_declarations/tabela_korekty.h"

namespace {

// The value function is copied into the column, because the report calls it for its rows long
// after this function has returned. kwotaKorektyZeZnakiem applies the sign, and since the column
// is summed, payments offset documents in the total.
rep::Column kwotaKorektaPd(const std::string& naglowek,
                           std::function<core::Currency(rep::Rows&)> wartosc) {
  rep::Column c;
  c.caption = naglowek;
  c.amount = [wartosc](rep::Rows& w) { return kwotaKorektyZeZnakiem(w, wartosc(w)); };
  c.width = 84;
  c.alignment = rep::Alignment::Right;
  c.mask = "### ### ##0.00";
  c.summed = true;
  return c;
}

}  // namespace

// The two lists of unpaid documents and the goods list ignore okres. The last title is also the
// answer for an unknown mode; with okres "3" and rok "2012" it ends in "3 / 2012".
std::string tytulKorektyPD(const std::string& tryb, const std::string& okres,
                           const std::string& rok) {
  if (tryb == "KlawNieDruk") return "Zestawienie niezapłaconych dokumentów korygujących";
  if (tryb == "KlawDrukTowary")
    return "Zestawienie dokumentów korygujących zakup towarów handlowych w " + rok + "r.";
  if (tryb == "KlawNieDrukTowary")
    return "Zestawienie niezapłaconych dokumentów zakupu towarów handlowych w " + rok + "r.";
  return "Zestawienie dokumentów korygujących \"DEKLARACJĘ PIT-5\" za okres  " + okres + " / " +
         rok;
}

// kolumny_ is built over QuickRep1, so the object has to outlive the printing. The columns appear
// on paper in the order of the vector passed to ColumnPrintout.
TKorektaPodatkuDochodowego_Wydruk::TKorektaPodatkuDochodowego_Wydruk(
    db::DataSet& rejestr, const std::string& tryb, const std::string& tytul,
    const std::string& firmaDruk, const std::string& miastoDruk, const std::string& dataWydruku) {
  rep::Report& r = QuickRep1;
  r.title = "Korekta PD";
  r.printDate = dataWydruku;
  r.setDataSet(rejestr);
  rep::PageFrame ramka;
  ramka.companyLines = {" Użytkownik : ", firmaDruk, miastoDruk};
  ramka.title = tytul;
  ramka.printDate = dataWydruku;
  ramka.titleFont = rep::Font::points("Arial", 8).withBold();
  rep::addPageFrame(r, ramka);

  const auto kolumna = [](const std::string& naglowek, const std::string& pole, double szer) {
    rep::Column c;
    c.caption = naglowek;
    c.field = pole;
    c.width = szer;
    return c;
  };
  rep::Column data;
  data.caption = "Data";
  data.width = 62;
  // A payment row shows the day of payment, a document row the day it was entered in the ledger.
  data.text = [](rep::Rows& w) {
    return w.displayText(wierszZaplatyKorekty(w) ? "PLATNOSC" : "KSIEGOWANO");
  };
  data.under = rep::CellLine{"wystawienia", "DOKZAPLATA"};
  rep::Column zaplaty;
  zaplaty.caption = "Nr dok.zapłaty ";
  zaplaty.width = 84;
  // The payment document's number is printed for payment rows; a document row leaves the cell
  // blank.
  zaplaty.text = [](rep::Rows& w) {
    return wierszZaplatyKorekty(w) ? w.text("NR_WLASNY") : std::string();
  };
  rep::Column kontrahent = kolumna("Kontrahent  ( firma, adres )", "KONTRAHENT", 206);
  kontrahent.under = rep::CellLine{"", "ADRES"};
  rep::Column korekta = kolumna("Data", "DATAKOR_PD", 58);
  korekta.under = rep::CellLine{"korekty PD"};
  // The goods lists replace gross and net with the two purchase amounts, ZAKUP1 and ZAKUP2.
  const bool towary = tryb == "KlawDrukTowary" || tryb == "KlawNieDrukTowary";
  rep::Column brutto, netto;
  if (towary) {
    brutto = kwotaKorektaPd("Zakup towarów", [](rep::Rows& w) { return w.currency("ZAKUP1"); });
    netto = kwotaKorektaPd("Koszt zak.tow.", [](rep::Rows& w) { return w.currency("ZAKUP2"); });
  } else {
    brutto = kwotaKorektaPd("Kwota brutto ", [](rep::Rows& w) { return w.currency("PLATNOSC_K"); });
    netto = kwotaKorektaPd("Kwota netto ", [](rep::Rows& w) {
      core::Currency s;
      // The net is added up from the cost columns named by kolumnyKosztowPD, not read from a
      // stored total. Costs of 100.00, 20.00 and 30.00 give 150.00, which a document prints as
      // -150.00.
      for (const std::string& k : kolumnyKosztowPD()) s += w.currency(k);
      return s;
    });
  }
  rep::ColumnStyle styl;
  kolumny_ = std::make_unique<rep::ColumnPrintout>(
      r,
      std::vector<rep::Column>{kolumna("Numer", "SYSTEM_KPR", 40), data,
                               kolumna("Nr dokumentu", "NR_FAKTURY", 90), zaplaty, kontrahent,
                               korekta, brutto, netto},
      styl);
  const bool nieZaplacone = tryb == "KlawNieDruk" || tryb == "KlawNieDrukTowary";
  dodajSumyKorektyZPodpisem(*kolumny_, nieZaplacone);
}

void drukujKorektePD(TabelaKorekty& tabela, const std::string& tryb) {
  db::Table& rejestr = tabela.rejestr();
  db::Table& konfig = BazyKsiega->bKonfig;
  // The guard must live until the end of the function, because the company name and town are read
  // from KONFIG further down.
  ui::TableGuard tabele;
  if (!tabele.open(konfig, "Baza konfiguracyjna jest niedostępna!   Powtórz za chwilę  ...")) {
    tabela.ustawOkres(0);
    return;
  }
  StanProgramu& s = MKsiega();
  // This has to be read before ustawOkres(0) below, which resets the choice the text comes from.
  const std::string okres = tabela.tekstOkresu().empty() ? "1-12" : tabela.tekstOkresu();
  try {
    // "KlawDruk" keeps the declaration month chosen in the grid; the other three lists cover the
    // whole year.
    if (tryb != "KlawDruk") tabela.ustawOkres(0);
    if (tryb == "KlawNieDruk" || tryb == "KlawNieDrukTowary") {
      // Marking comes before filtering, since the filter selects on STATUS_NR2 = 'A', the mark of
      // the rows to print. The second argument limits the marking to the goods variant.
      oznaczNiezaplaconeDoWydruku(rejestr, tryb == "KlawNieDrukTowary");
      rejestr.setFilter("(STATUS_NR2=" + db::quote("A") + ")");
      rejestr.setFiltered(true);
    }
    konfig.first();
    TKorektaPodatkuDochodowego_Wydruk wydruk(
        rejestr, tryb,
        tytulKorektyPD(tryb, tryb == "KlawDruk" ? okres : "1-12", s.okresRoboczy.yearText()),
        konfig.fieldByName("FIRMADRUK").asString(), konfig.fieldByName("MIASTODRUK").asString(),
        s.dataPodpowiadana.toString());
    rep::UserPrintSettings ustawienia = ustawieniaWydruku(s);
    // The printer is remembered only when printAsSettings returns true.
    if (rep::printAsSettings(wydruk.QuickRep1, ustawienia, "Błąd wydruku  \"Korekta PD\"!", nullptr,
                             urzadzeniaWydruku()))
      zapamietajDrukarke(ustawienia, s);
  } catch (const std::exception&) {
    ui::info("Błąd wydruku  \"Korekta PD\"!");
  }
  // Outside the try block, so the grid gets its rows and months back after a failed printout too.
  rejestr.first();
  tabela.ustawOkres(0);
}
