/*
 * Prints the PCC documents issued in the working month. drukujRejestrPcc narrows the register's
 * own table with a filter, and the report reads its rows through that filter, so the filter has to
 * last until the printing is over. The report's constructor sets up the columns, adds a strip of
 * column numbers under the headers and then the page sums.
 */
#include "ledger/rP_Wydruk.h"

#include "data/GBazy.h"
#include "data/GBazyRej.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/ustawienia_wydruku.h"
#include "ledger/dokument_rejestru_wydruk.h"
#include "platform/core/numfmt.h"
#include "platform/dbase/value.h"
#include "platform/forms/messages.h"
#include "platform/forms/table_guard.h"
#include "platform/reports/printout.h"

namespace {

// Either a second caption or a second field is enough for a lower line. With a caption alone, the
// cell gets a function returning an empty text, so the lower line shows in the header but stays
// blank in the rows.
rep::Column kolumna(const char* naglowek, const char* pole, double szerokosc,
                    const char* naglowek2 = "", const char* pole2 = "") {
  rep::Column c;
  c.caption = naglowek;
  c.field = pole;
  c.width = szerokosc;
  if (*naglowek2 || *pole2)
    c.under = rep::CellLine{naglowek2, pole2,
                            *pole2 ? std::function<std::string(rep::Rows&)>{}
                                   : [](rep::Rows&) { return std::string(); }};
  return c;
}

}  // namespace

TPodatekCC_Wydruk::TPodatekCC_Wydruk(db::DataSet& d, db::DataSet& k, const std::string& tytul,
                                     const std::string& dataWydruku) {
  rep::Report& r = QuickRep1;
  ustawStroneRejestru(r, "Rejestr PCC", d, k, tytul, dataWydruku);

  rep::Column kwota = kolumna("K W O T A ", "ZAKUP1", 90, "należności ");
  kwota.alignment = rep::Alignment::Right;
  kwota.mask = "### ### ##0.00";
  kwota.summed = true;
  rep::Column podatek = kolumna("kwota ", "KWOTAPCC", 80, "podatku PCC");
  podatek.alignment = rep::Alignment::Right;
  podatek.mask = "### ### ##0.00";
  podatek.summed = true;
  // The rate has no field of its own here: its text is built for each row, so 2 prints as "2.00 %"
  // with the decimal sign of the formatter. It is not summed, since a total of percentages means
  // nothing.
  rep::Column stawka = kolumna("stawka ", "", 50, "podatku PCC");
  stawka.alignment = rep::Alignment::Right;
  stawka.text = [](rep::Rows& w) {
    return core::formatFloat("0.00", w.currency("STAWKAPCC")) + " %";
  };
  rep::ColumnStyle styl;
  styl.zeroText = MKsiega().znakKwotyZero;
  // The order counts: with the line number at 0, the amount is column 4 and the tax column 6, and
  // the loop below addresses them by these indexes.
  kolumny_ = std::make_unique<rep::ColumnPrintout>(
      r,
      std::vector<rep::Column>{
          rep::Column::lineNumber(),
          kolumna("Data wpisu dokumentu", "WYSTAWIONO", 110, "stwierdzającego czynność"),
          kolumna(" z dnia ", "KSIEGOWANO", 72, "D O K U M E N T "),
          kolumna(" numer ", "NR_FAKTURY", 100, "D O K U M E N T "), kwota, stawka, podatek,
          kolumna("Pozycja", "POZYCKWITU", 60, "kwitu"),
          kolumna(" Imię i nazwisko ( nazwa lub firma )", "KONTRAHENT", 220,
                  " Miejsce zamieszkania ( siedziba )", "ADRES"),
          kolumna(" Nr NIP ", "NRNIP", 90), kolumna(" Uwagi ", "UWAGI", 130)},
      styl);
  // The amount columns' second header line, without a second line in their cells.
  for (std::size_t i : {std::size_t{4}, std::size_t{6}}) tylkoNaglowekDrugiejLinii(*kolumny_, i);
  // The row of column numbers under the headers (the name and the address share one).
  rep::Band& naglowek = kolumny_->columnHeader();
  // The old height is kept as the top of the new strip before the header grows by 12, so the
  // numbers sit just below the captions.
  const double gora = naglowek.height, wysokosc = 12;
  naglowek.height += wysokosc;
  // One text per column, eleven in all. A column added above needs an entry here too, or the loop
  // would read past the end of the array. Index 8, the name with the address below it, carries " 9
  // , 10 ".
  const char* numery[] = {" 1 ", " 2 ", " 3 ",      " 4 ",  " 5 ", " 6 ",
                          " 7 ", " 8 ", " 9 , 10 ", " 11 ", " 12 "};
  for (std::size_t i = 0; i < kolumny_->columns().size(); ++i) {
    const double x = kolumny_->columnLeft(i), w = kolumny_->columns()[i].width;
    const std::string n = std::to_string(i + 1);
    naglowek.addShape("NR_RAMKA_" + n, rep::Shape::Kind::Rectangle, x, gora, w, wysokosc);
    naglowek.addLabel("NR_" + n, x, gora + 1, numery[i], rep::Font::points("Arial", 6), w,
                      rep::Alignment::Center);
  }
  dodajSumyStronRejestru(*kolumny_);
}

void drukujRejestrPcc() {
  db::Table& d = BazyRejestr->bRejPcc;
  if (!d.active()) return;
  const StanProgramu& stan = MKsiega();
  const core::Date od = stan.okresRoboczy.firstDay();
  // Its destructor removes the filter on every way out, including the early returns and
  // exceptions. Being declared first, it is destroyed last, after the report and the table guard.
  struct Filtr {
    db::Table& t;
    ~Filtr() {
      t.setFilter("");
      t.setFiltered(false);
    }
  } filtr{d};
  // The month is judged by the issue date, with both its first and last day included; the entry
  // date plays no part.
  d.setFilter("KSIEGOWANO>=" + db::quoteDate(od) +
              " and KSIEGOWANO<=" + db::quoteDate(stan.okresRoboczy.lastDay()));
  d.setFiltered(true);
  // Tested after filtering, so a month without documents prints nothing even when the register
  // holds others.
  if (d.isEmpty()) return;
  db::Table& konfig = BazyKsiega->bKonfig;
  ui::TableGuard tabele;
  if (!konfig.active() && !tabele.open(konfig)) return;
  StanProgramu& s = MKsiega();
  s.parametrOkna =
      "Rejestr podatku od czynności cywilnoprawnych za " + nazwaMiesiaca(2, stan.okresRoboczy);
  rep::UserPrintSettings ustawienia = ustawieniaWydruku(s);
  const std::string blad = "Błąd w przygotowaniu wydruku \"Rejestr PCC\"";
  try {
    TPodatekCC_Wydruk wydruk(d, konfig, s.parametrOkna, s.dataPodpowiadana.toString());
    if (rep::printAsSettings(wydruk.QuickRep1, ustawienia, blad)) zapamietajDrukarke(ustawienia, s);
  } catch (const std::exception& e) {
    ui::showFailure(e, blad);
  }
}
