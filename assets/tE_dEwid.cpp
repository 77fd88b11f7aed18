/*
 * Prints the asset register, either as the grid shows it or narrowed to one person or one
 * location. The narrowed variants first run a dictionary picker in drukujWgSlownika, clear the
 * register's filter and pass a condition on the chosen code; the full one passes an empty
 * condition. Both end in drukujDEwid, which wraps the register in a conditional row source, builds
 * the report on it and puts the register back on its row. The row source is held by pointer in the
 * report, so it has to outlive the printing.
 */
#include "assets/tE_dEwid.h"

#include "assets/tL_sLoka.h"
#include "assets/tU_sUzyt.h"
#include "assets/wydruki_srodkow.h"
#include "data/GBazy.h"
#include "data/GBazySro.h"
#include "data/stan.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/dbase/table.h"
#include "platform/forms/messages.h"
#include "platform/forms/table_guard.h"

namespace {

const char* const kPytanie = "Czy wydrukować \"Ewidencję Środków Trwałych\" ?";
const char* const kBlad = "Błąd w przygotowaniu wydruku \"Ewidencja ŚT\"!";

std::string dataPola(rep::Rows& w, const char* pole) {
  return core::trim(w.displayText(pole));
}

// Prints the register rows that pass `warunek` (none: every row the grid shows).
void drukujDEwid(const std::function<bool(db::DataSet&)>& warunek) {
  db::Table& konfig = BazyKsiega->bKonfig;
  db::Table& e = BazySrodki->bSrTrEwidencja;
  ui::TableGuard tabele;
  if (!tabele.open(konfig)) return;
  // Printing walks through the same table object the grid uses, so the current row is remembered
  // before and restored after it.
  const db::Bookmark miejsce = e.bookmark();
  try {
    konfig.first();
    // Declared before the report and so destroyed after it: the report keeps only the address of
    // these rows.
    WierszeZWarunkiem wiersze(e, warunek);
    TEwidencjaSrodkowTrwalych_Wydruk w(wiersze, konfig.fieldByName("FIRMADRUK").asString(),
                                       konfig.fieldByName("MIASTODRUK").asString(),
                                       MKsiega().dataPodpowiadana.toString());
    drukujWgUstawien(w.QuickRep1, kBlad);
  } catch (const std::exception& e) {
    ui::showFailure(e, kBlad);
  }
  // Reached after a failure too, so the grid returns to its row in both cases. The check skips the
  // jump when the table is no longer open; here e is the table again, not the exception of the
  // catch block.
  if (e.active()) e.gotoBookmark(miejsce);
}

// The picker of a dictionary, then the printout of the assets with the chosen code.
template <class Wybor>
void drukujWgSlownika(db::Table& slownik, const std::string& nazwa, const char* pole) {
  db::Table& e = BazySrodki->bSrTrEwidencja;
  // The guard lives until the end of the function, so the dictionary stays open while the picker
  // runs and while the chosen code is read from it below.
  ui::TableGuard otwarta;
  if (!otwarta.open(slownik, "Błąd otwarcia:  " + ui::tableFileName(slownik) +
                                 "  Powtórz operację za chwilę  ..."))
    return;
  try {
    Wybor w;
    // Anything but OK ends here, before the register's filter is touched.
    if (w.showModal() != ui::mrOk) return;
  } catch (const std::exception& e) {
    ui::showFailure(e, "Błąd w przygotowaniu szukania \"" + nazwa + "\"!");
    return;
  }
  if (!ui::askYes(kPytanie, ui::mrNo)) return;
  // The picker leaves the dictionary on the chosen row, and the code is taken from there. Trailing
  // blanks are cut, as they are on both sides of the later comparison.
  const std::string kod = core::trimRight(slownik.fieldByName(pole).asString());
  MKsiega().parametrOkna = kod;
  const std::string nazwaPola = pole;
  // The register's kind filter gives way to the code: every kind of the person or location.
  e.setFiltered(false);
  // Filtering is switched off first and the text cleared after it. This happens only once the user
  // has confirmed, so a refused printout leaves the grid as it was.
  e.setFilter("");
  drukujDEwid(warunekKoduSrodka(nazwaPola, kod));
}

}  // namespace

std::function<bool(db::DataSet&)> warunekKoduSrodka(const std::string& pole,
                                                    const std::string& kod) {
  const std::string szukany = core::trimRight(kod);
  // Both strings are captured by value, because the returned function is used after the arguments
  // are gone. For the code "A1 " the comparison runs on "A1", so a field padded to its width still
  // matches; without the test for an empty code, every asset with no code would match an empty
  // choice.
  return [pole, szukany](db::DataSet& s) {
    return !szukany.empty() && core::trimRight(s.fieldByName(pole).asString()) == szukany;
  };
}

TEwidencjaSrodkowTrwalych_Wydruk::TEwidencjaSrodkowTrwalych_Wydruk(rep::Rows& wiersze,
                                                                   const std::string& firma,
                                                                   const std::string& miasto,
                                                                   const std::string& dataDruku) {
  rep::Report& r = QuickRep1;
  r.title = "Ewidencja ŚT";
  r.page.orientation = rep::Orientation::Portrait;
  r.setRows(&wiersze);
  const rep::Font maly = rep::Font::points("Arial", 8);
  // The usable width in report units. The columns below take 24 + 250 + 130 + 100 + 210 = 714 of
  // it, so widening one leaves only 4 units to spare.
  const double szer = 718;
  rep::Band& g = r.addBand(rep::BandType::PageHeader, 40);
  g.addLabel("UZYTKOWNIK", 0, 0, " Użytkownik : " + core::trim(firma), maly, 420);
  g.addLabel("DATADRUKU", szer - 290, 0, core::trim(miasto) + "  " + dataDruku, maly, 290,
             rep::Alignment::Right);
  g.addLabel("TYTUL", 0, 18, "Tabela ewidencji środków trwałych - wszystko",
             rep::Font::points("Arial", 10).withBold(), szer, rep::Alignment::Center);
  rep::SystemData& strona = g.addSystemData("STRONA", szer - 100, 20,
                                            rep::SystemData::Kind::PageNumber, "Strona: ", maly);
  strona.width = 100;
  strona.alignment = rep::Alignment::Right;

  const auto kolumna = [](const std::string& naglowek, const char* pole, double szerokosc) {
    rep::Column c;
    c.caption = naglowek;
    c.field = pole;
    c.width = szerokosc;
    return c;
  };
  rep::Column lp = rep::Column::lineNumber("Lp.", 24);
  rep::Column nazwa = kolumna("Nazwa środka trwałego", "Nazwa_Sro", 250);
  // fit lets a long name print smaller instead of being cut at the column's width.
  nazwa.fit = true;
  nazwa.under = rep::CellLine{"Data nabycia / przyjęcia "};
  nazwa.under->text = [](rep::Rows& w) {
    return dataPola(w, "DatNabycia") + " / " + dataPola(w, "DatPrzyjec");
  };
  // The number, the document and the symbol hold 20 characters: wider ones print smaller.
  rep::Column nr = kolumna("Nr ewidencyjny", "NrEwidency", 130);
  nr.fit = true;
  nr.under = rep::CellLine{"Dokument nabycia", "DokNabycia"};
  nr.under->fit = true;
  rep::Column kst = kolumna("Symbol KŚT", "Numer_KST", 100);
  kst.fit = true;
  kst.under = rep::CellLine{"Wartość początkowa "};
  kst.under->text = [](rep::Rows& w) {
    return core::formatFloat("### ### ##0.00", w.currency("WartoscAmo"));
  };
  rep::Column metoda = kolumna("Metoda,stawka umorzenia ", "", 210);
  // The column has no field of its own: method and rate are joined for each row, and a rate of 20
  // ends as "20.00%" or with the decimal sign formatFloat uses.
  metoda.text = [](rep::Rows& w) {
    return core::trim(w.text("Metoda_Amo")) + "  " +
           core::formatFloat("0.00", w.number("Stawka_Amo")) + "%";
  };
  metoda.under = rep::CellLine{"Data likwidacji / sprzedaży, nr dokumentu "};
  metoda.under->text = [](rep::Rows& w) {
    return dataPola(w, "DatLikwida") + "  " + core::trim(w.text("DokLikwida"));
  };
  metoda.under->fit = true;
  rep::ColumnStyle styl;
  styl.ruleUnderRows = true;
  // Kept in a member because the column printout has to live as long as the report that prints
  // through it.
  kolumny_ = std::make_unique<rep::ColumnPrintout>(
      r, std::vector<rep::Column>{lp, nazwa, nr, kst, metoda}, styl);
  rep::Band& s = r.addBand(rep::BandType::Summary, 24);
  s.addLabel({}, 250, 6, "Wartość początkowa : ", styl.sumCaption, 150, rep::Alignment::Right);
  // The sum starts at 404, which is 24 + 250 + 130, the left edge of the column that carries the
  // initial value.
  rep::Expression& suma = s.addExpression("SUMA_WARTOSCAMO", 404, 6, 120, "SUM(WartoscAmo)",
                                          styl.amount, rep::Alignment::Left);
  suma.mask = "### ### ##0.00";
  stopkaWydrukuSrodkow(r);
}

void drukujEwidencjeSrodkow() {
  if (!ui::askYes(kPytanie, ui::mrNo)) return;
  // An empty function means no condition, so the grid's own filter alone decides which rows print.
  drukujDEwid({});
}

void drukujEwidencjeUzytkownika() {
  drukujWgSlownika<TUzytkownikSrodkowTrwalych_Szukaj>(BazySrodki->bSrTrUzytkownik, "Użytkownicy ŚT",
                                                      "Kod_Uzytko");
}

void drukujEwidencjeLokalizacji() {
  drukujWgSlownika<TLokalizacjaSrodkowTrwalych_Szukaj>(BazySrodki->bSrTrLokalizacja,
                                                       "Lokalizacja ŚT", "Kod_Lokali");
}
