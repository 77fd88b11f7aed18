/*
 * Prints the margin register. drukujRejestrMarzy checks that the register is open and has rows,
 * makes sure the configuration table is open, builds the report and hands it to preview or
 * printer. The report's constructor lays out the columns by the rate flags of the configuration,
 * adds the page sums, then walks the rows once for the closing totals. It works on the register's
 * own dataset, so the walk moves that dataset's cursor.
 */
#include "ledger/rM_Wydruk.h"

#include "data/GBazy.h"
#include "data/GBazyRej.h"
#include "data/stan.h"
#include "data/ustawienia_wydruku.h"
#include "ledger/dokument_rejestru_wydruk.h"
#include "ledger/marza.h"
#include "platform/core/numfmt.h"
#include "platform/forms/messages.h"
#include "platform/forms/table_guard.h"
#include "platform/reports/printout.h"

namespace {

const char* const kMaska = "### ### ##0.00";

// The second line depends on pole2 alone: "Kontrahent" passes an empty second caption and still
// gets ADRES below it, while a second caption without a field would be dropped.
rep::Column tekstWydruk(const char* naglowek, const char* pole, double szerokosc,
                        const char* naglowek2 = "", const char* pole2 = "") {
  rep::Column c;
  c.caption = naglowek;
  c.field = pole;
  c.width = szerokosc;
  if (*pole2) c.under = rep::CellLine{naglowek2, pole2};
  return c;
}

// An amount column switched off by its rate flag still enters the list, only hidden together with
// its sums. The number and order of the columns are therefore the same for every set of flags.
rep::Column kwotaWydruk(const std::string& naglowek, const char* pole, bool widoczna) {
  rep::Column c;
  c.caption = naglowek;
  c.field = pole;
  c.width = 70;
  c.alignment = rep::Alignment::Right;
  c.mask = kMaska;
  c.summed = true;
  c.visible = widoczna;
  c.sumsVisible = widoczna;
  return c;
}

}  // namespace

TMarza_Rejestr_Wydruk::TMarza_Rejestr_Wydruk(db::DataSet& d, db::DataSet& k,
                                             const std::string& tytul,
                                             const std::string& dataWydruku) {
  rep::Report& r = QuickRep1;
  ustawStroneRejestru(r, "- A4 - Rejestr Vat Marża", d, k, tytul, dataWydruku);

  // The labels follow the working period. Here etykiety[0] goes with the N22/V22 columns, [1] with
  // N7/V7, [2] with N12/V12 and [3] with N2/V2.
  const StawkiMarzy s = stawkiMarzy(k, MKsiega().okresRoboczy);
  auto wlaczona = [&](const char* flaga) { return k.fieldByName(flaga).asBoolean(); };
  const bool w22 = wlaczona("TAKNIE22"), w7 = wlaczona("TAKNIE7"), w12 = wlaczona("TAKNIE12"),
             w2 = wlaczona("TAKNIE2"), w0 = wlaczona("TAKNIE0K");
  // Two rates share one column, 12 on the upper line and 2 on the lower, each shown by its own
  // flag. kwotaWydruk ties the sums to w12 alone, so they are set again below; otherwise a month
  // with only w2 on would show amounts without sums.
  rep::Column n12 = kwotaWydruk(w12 ? "Kwota " + s.etykiety[2] : "", "KWOTA_N12", w12);
  n12.under = rep::CellLine{w2 ? "Kwota " + s.etykiety[3] : "", "KWOTA_N2", {}, {}, w2};
  n12.sumsVisible = w12 || w2;
  rep::Column v12 = kwotaWydruk(w12 ? "Vat " + s.etykiety[2] : "", "KWOTA_V12", w12);
  v12.under = rep::CellLine{w2 ? "Vat " + s.etykiety[3] : "", "KWOTA_V2", {}, {}, w2};
  v12.sumsVisible = w12 || w2;
  rep::Column rodzaj;
  rodzaj.width = 76;
  rodzaj.text = [](rep::Rows& w) {
    return std::string(w.text("REJESTR_SZ") == "S" ? "Sprzedaż" : "Zakup") + " (" +
           w.text("RODZ_MARZA") + ")";
  };
  // This must stay the last column: the header adjustment below and the position of the summary's
  // NiePodlega label both find it as size() - 1.
  rep::Column nbr = kwotaWydruk("Nie podlega", "KWOTA_NBR", true);
  nbr.under = rep::CellLine{"ustawie o Vat"};
  rep::ColumnStyle styl;
  styl.zeroText = MKsiega().znakKwotyZero;
  kolumny_ = std::make_unique<rep::ColumnPrintout>(
      r,
      std::vector<rep::Column>{
          rep::Column::lineNumber(),
          tekstWydruk("D.księgowania", "KSIEGOWANO", 62, "D.wystawienia", "WYSTAWIONO"),
          tekstWydruk("Nr dowodu", "NR_FAKTURY", 80),
          tekstWydruk("Kontrahent", "KONTRAHENT", 140, "", "ADRES"),
          tekstWydruk("Numer NIP", "NRNIP", 100, "Opis zdarzenia", "ZDARZENIE"),
          kwotaWydruk("Kwota " + s.etykiety[0], "KWOTA_N22", w22),
          kwotaWydruk("Vat " + s.etykiety[0], "KWOTA_V22", w22),
          kwotaWydruk("Kwota " + s.etykiety[1], "KWOTA_N7", w7),
          kwotaWydruk("Vat " + s.etykiety[1], "KWOTA_V7", w7), n12, v12,
          kwotaWydruk("Kwota 0%Kraj", "KWOTA_N0K", w0), rodzaj, nbr},
      styl);
  // The second header line of the amount outside VAT, without a second line in its cells.
  tylkoNaglowekDrugiejLinii(*kolumny_, kolumny_->columns().size() - 1);
  dodajSumyStronRejestru(*kolumny_);

  // The summary: net and VAT of every row; the amount outside VAT signed in registration mode
  // (a purchase takes its amount off, the sale adds it).
  const bool rejestracja = tytul.size() > 1 && tytul[1] == 'R';
  // The totals take in all the listed rate fields of each row, including those whose column is
  // hidden.
  core::Currency netto, vat;
  for (d.first(); !d.eof(); d.next()) {
    for (const char* pole : {"KWOTA_N22", "KWOTA_N7", "KWOTA_N12", "KWOTA_N2", "KWOTA_N0K"})
      netto += d.fieldByName(pole).asCurrency();
    for (const char* pole : {"KWOTA_V22", "KWOTA_V7", "KWOTA_V12", "KWOTA_V2"})
      vat += d.fieldByName(pole).asCurrency();
    const core::Currency n = d.fieldByName("KWOTA_NBR").asCurrency();
    // With a sale of 500.00 and a purchase of 300.00 the result is 200.00 in registration mode and
    // 800.00 otherwise.
    niePodlega_ += rejestracja && d.fieldByName("REJESTR_SZ").asString() != "S" ? -n : n;
  }
  // The walk above ends past the last row, so the dataset is put back at its start.
  d.first();
  rep::Band& p = r.addBand(rep::BandType::Summary, 40);
  const rep::Font f = rep::Font::points("Arial", 8).withBold();
  p.addLabel("LNetto", 0, 6, " Razem kwota netto : ", f);
  p.addLabel("Netto", 120, 6, core::formatFloat(kMaska, netto), f, 90, rep::Alignment::Right);
  p.addLabel("LVat", 0, 22, " Razem kwota Vat : ", f);
  p.addLabel("Vat", 120, 22, core::formatFloat(kMaska, vat), f, 90, rep::Alignment::Right);
  const std::size_t ostatnia = kolumny_->columns().size() - 1;
  p.addLabel("NiePodlega", kolumny_->columnLeft(ostatnia), 6,
             core::formatFloat(kMaska, niePodlega_), f, kolumny_->columns()[ostatnia].width,
             rep::Alignment::Right);
}

void drukujRejestrMarzy(const std::string& tytul) {
  db::Table& dokumenty = BazyRejestr->bMarzaRejestr;
  if (!dokumenty.active() || dokumenty.isEmpty()) return;
  db::Table& konfig = BazyKsiega->bKonfig;
  ui::TableGuard tabele;
  if (!konfig.active() && !tabele.open(konfig, "Błąd otwarcia:  " + ui::tableFileName(konfig) +
                                                   "  Powtórz operację za chwilę  ..."))
    return;
  StanProgramu& stan = MKsiega();
  stan.parametrOkna = tytul;
  rep::UserPrintSettings ustawienia = ustawieniaWydruku(stan);
  const std::string blad = "Błąd w przygotowaniu wydruku!";
  std::unique_ptr<TMarza_Rejestr_Wydruk> wydruk;
  // Only the building of the report is caught here. The pointer is declared outside the block so
  // that the report lives on for the printing, which gets the error text as an argument.
  try {
    wydruk = std::make_unique<TMarza_Rejestr_Wydruk>(dokumenty, konfig, tytul,
                                                     stan.dataPodpowiadana.toString());
  } catch (const std::exception& e) {
    ui::showFailure(e, blad);
    return;
  }
  // The printer choice is stored only when printAsSettings returns true.
  if (rep::printAsSettings(wydruk->QuickRep1, ustawienia, blad))
    zapamietajDrukarke(ustawienia, stan);
}
