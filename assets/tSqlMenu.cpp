/*
 * Lays out three printouts of the asset register and runs the command that prepares and prints
 * them. The command opens the tables, calculates the year's plan from the register and the
 * depreciation table, then turns the given code into a criterion with a title, a condition and a
 * kind of printout. The plan and the inventory sheet read register rows through that condition,
 * while the group printout reads sums first written to a helper table. Each printout's constructor
 * builds a complete report over rows it does not own, so the rows must outlive it.
 */
#include "assets/tSqlMenu.h"

#include "assets/plan_amortyzacji.h"
#include "assets/wydruki_srodkow.h"
#include "data/GBazy.h"
#include "data/GBazySro.h"
#include "data/stan.h"
#include "kits/postep_glowny.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/dbase/table.h"
#include "platform/forms/messages.h"

namespace {

// Indexed 0..11 in step with polaMiesiecyPlanu(): entry m captions the field of the same index.
const char* const kRzymskie[] = {" I ",   " II ",   " III ", " IV ", " V ",  " VI ",
                                 " VII ", " VIII ", " IX ",  " X ",  " XI ", " XII "};

// The base of the other column helpers. An empty field name is used for columns filled by a text
// function or left blank.
rep::Column tekstTSqlMenu(const std::string& naglowek, const std::string& pole, double szerokosc) {
  rep::Column c;
  c.caption = naglowek;
  c.field = pole;
  c.width = szerokosc;
  return c;
}

// An amount bound to its field: "### ### ##0.00", 0 printed as 0,00.
rep::Column kwota(const std::string& naglowek, const std::string& pole, double szerokosc) {
  rep::Column c = tekstTSqlMenu(naglowek, pole, szerokosc);
  c.mask = "### ### ##0.00";
  c.alignment = rep::Alignment::Right;
  return c;
}

// An amount filled by a print event: 0 prints the zero-amount sign.
rep::Column kwotaZeZnakiem(const std::string& naglowek, const std::string& pole, double szerokosc,
                           const std::string& zero) {
  rep::Column c = kwota(naglowek, pole, szerokosc);
  c.zeroText = zero;
  return c;
}

// Serves amounts and plain texts such as NrEwidency alike, so it sets no mask.
rep::CellLine podKwota(const std::string& naglowek, const std::string& pole) {
  rep::CellLine l;
  l.caption = naglowek;
  l.field = pole;
  return l;
}

// A second line filled by a print event: the amount, or the zero sign for 0.
rep::CellLine zdarzenie(const std::string& naglowek, const std::string& pole,
                        const std::string& zero) {
  rep::CellLine l;
  l.caption = naglowek;
  // The field name and the zero sign are captured by copy, because the function runs during
  // printing, after the arguments here are gone.
  l.text = [pole, zero](rep::Rows& w) { return kwotaLubZnak(w.currency(pole), zero); };
  return l;
}

std::string data(rep::Rows& w, const char* pole) {
  return core::trim(w.displayText(pole));
}

// The year's rate: the January instalment's, else the card's.
std::string stawkaRoku(rep::Rows& w) {
  // WarKorekty 10 with Stawka_Amo 20 prints 10, while WarKorekty 0 prints 20. A January rate of 0
  // therefore means that the card's rate is used.
  const double styczen = w.number("WarKorekty");
  return core::formatFloat("### ### ##0.00", styczen != 0 ? styczen : w.number("Stawka_Amo"));
}

// Places the sum at the left edge of its column and 2 narrower than it. The column printout must
// be built first, since the position and width are read from it.
rep::Expression& suma(rep::Band& b, const rep::ColumnPrintout& k, std::size_t kolumna, double gora,
                      const std::string& pole) {
  rep::Expression& e =
      b.addExpression("SUMA_" + pole, k.columnLeft(kolumna), gora, k.columns()[kolumna].width - 2,
                      "SUM(" + pole + ")", k.style().amount);
  e.mask = "### ### ##0.00";
  return e;
}

// A column whose head has a second line and whose cell has none.
rep::Column dwaWiersze(rep::Column c, const std::string& drugi) {
  // Replaces a second line the column may already have. The text function returns an empty string,
  // so the second caption appears in the head and the cell's second line stays blank.
  c.under = rep::CellLine{drugi};
  c.under->text = [](rep::Rows&) { return std::string(); };
  return c;
}

// A head over columns `od` .. `od + ile - 1`, at the foot of the page header, ruled under.
void nadKolumnami(rep::Band& strona, const rep::ColumnPrintout& k, const char* napis,
                  std::size_t od, std::size_t ile) {
  // For od 6 and ile 2 the head runs from the left edge of column 6 to the right edge of column 7.
  // ile must be at least 1, or the last index would fall before od.
  const double lewa = k.columnLeft(od);
  const double prawa = k.columnLeft(od + ile - 1) + k.columns()[od + ile - 1].width;
  strona.addLabel({}, lewa, 44, napis, rep::Font::points("Arial", 7).withBold(), prawa - lewa,
                  rep::Alignment::Center);
  strona.addShape({}, rep::Shape::Kind::HorizontalLine, lewa, 56, prawa - lewa, 1);
}

}  // namespace

// The report keeps a pointer to the rows, so the caller must hold them until printing ends. The
// column printout is kept in a member and lives as long as the form.
TWydrukSrodkiTrwale_PlanAmortyzacji::TWydrukSrodkiTrwale_PlanAmortyzacji(
    rep::Rows& wiersze, const NaglowekEwidencji& n) {
  rep::Report& r = QuickRep1;
  r.title = "Plan amortyzacji";
  r.page.orientation = rep::Orientation::Landscape;
  r.page.leftMargin = r.page.rightMargin = 8;
  r.setRows(&wiersze);
  // The header band is kept by reference because the group heads can be added to it only once the
  // columns have their positions.
  rep::Band& strona = naglowekWydrukuSrodkow(r, n.firma, n.miasto, n.tytul, n.dataDruku, 58);
  rep::Column lp = rep::Column::lineNumber("Lp.", 24);
  // The number, the documents and the symbol hold 20 characters: wider ones print smaller.
  rep::Column nazwa = tekstTSqlMenu("Nazwa środka trwałego", "Nazwa_Sro", 122);
  nazwa.fit = true;
  nazwa.under = podKwota("Nr ewidencyjny", "NrEwidency");
  nazwa.under->fit = true;
  rep::Column daty = tekstTSqlMenu("Data nabycia / przyjęcia ", {}, 154);
  daty.text = [](rep::Rows& w) { return data(w, "DatNabycia") + " / " + data(w, "DatPrzyjec"); };
  daty.under = rep::CellLine{"Data likwidacji / sprzedaży, nr dokumentu "};
  // Puts the disposal date and its document on the second line, under the purchase and acceptance
  // dates.
  daty.under->text = [](rep::Rows& w) {
    return data(w, "DatLikwida") + " " + core::trim(w.text("DokLikwida"));
  };
  daty.under->fit = true;
  rep::Column kst = tekstTSqlMenu("Symbol KŚT", "Numer_KST", 70);
  kst.fit = true;
  kst.under = podKwota("Dokument nabycia", "DokNabycia");
  kst.under->fit = true;
  rep::Column metoda = dwaWiersze(tekstTSqlMenu("Metoda,stawka", {}, 66), "umorzenia ");
  metoda.text = [](rep::Rows& w) {
    return core::trim(w.text("Metoda_Amo")) + " " + stawkaRoku(w) + "%";
  };
  rep::Column wartosc = dwaWiersze(kwota("Wartość", "WartoscAmo", 70), "początkowa ");
  rep::Column boW = kwota("Początek roku ", "BO_Wartosc", 66);
  boW.under = zdarzenie("Zakup / Korekta ", "KorWartosc", n.znakZera);
  rep::Column bzW = kwota("Koniec roku ", "BZ_Wartosc", 62);
  rep::Column boU = kwota("Początek roku ", "BO_Umorzen", 62);
  boU.under = zdarzenie("Korekta ", "KorUmorzen", n.znakZera);
  rep::Column rokU = kwota("Odpis za rok ", "RokUmorzen", 62);
  rokU.under = podKwota("Koniec roku ", "BZ_Umorzen");
  // The heads and sums below refer to these columns by index: boW is 6, bzW 7, boU 8 and rokU 9,
  // and the months follow from 10. Inserting or moving a column means changing those numbers too.
  std::vector<rep::Column> kolumny{lp, nazwa, daty, kst, metoda, wartosc, boW, bzW, boU, rokU};
  // The months: a month over the month half a year later.
  const auto& miesiace = polaMiesiecyPlanu();
  for (int m = 0; m < 6; ++m) {
    rep::Column c = kwotaZeZnakiem(kRzymskie[m], miesiace[m], 50, n.znakZera);
    c.under = podKwota(kRzymskie[m + 6], miesiace[m + 6]);
    kolumny.push_back(c);
  }
  rep::ColumnStyle styl;
  styl.ruleUnderRows = true;
  styl.header = rep::Font::points("Arial", 6);
  styl.small = rep::Font::points("Arial", 6);
  styl.cell = rep::Font::points("Arial", 7);
  styl.amount = rep::Font::points("Arial", 7);
  kolumny_ = std::make_unique<rep::ColumnPrintout>(r, kolumny, styl);
  // The heads over groups of columns.
  nadKolumnami(strona, *kolumny_, "Wartość ś.t.", 6, 2);
  nadKolumnami(strona, *kolumny_, "Umorzenie ś.t.", 8, 2);
  nadKolumnami(strona, *kolumny_, "Miesięczne umorzenie-amortyzacja", 10, 6);
  // The sums are placed one by one, each under the figure it adds: top 4 matches a cell's first
  // line and 18 its second. Column 6 thus totals BO_Wartosc above KorWartosc. The monthly columns
  // get no sum.
  rep::Band& podsumowanie = r.addBand(rep::BandType::Summary, 56);
  podsumowanie.addRule(0);
  podsumowanie.addLabel({}, 0, 4, "Razem : ", styl.sumCaption, 200);
  suma(podsumowanie, *kolumny_, 6, 4, "BO_Wartosc");
  suma(podsumowanie, *kolumny_, 6, 18, "KorWartosc");
  suma(podsumowanie, *kolumny_, 7, 4, "BZ_Wartosc");
  suma(podsumowanie, *kolumny_, 8, 4, "BO_Umorzen");
  suma(podsumowanie, *kolumny_, 8, 18, "KorUmorzen");
  suma(podsumowanie, *kolumny_, 9, 4, "RokUmorzen");
  suma(podsumowanie, *kolumny_, 9, 18, "BZ_Umorzen");
  podsumowanie.addLabel({}, 0, 38, "System zarządzania \"TOLMAR\"", rep::Font::points("Arial", 7));
}

// The columns are the group at 0, seven balances at 1..7 and twelve months at 8..19, and the heads
// below rely on these indexes. As in the plan, the rows must outlive the report.
TWydrukSrodkiTrwale_GrupyAmortyzacji::TWydrukSrodkiTrwale_GrupyAmortyzacji(
    rep::Rows& wiersze, const NaglowekEwidencji& n) {
  rep::Report& r = QuickRep1;
  r.title = "Plan wg grup";
  r.page.orientation = rep::Orientation::Landscape;
  r.page.leftMargin = r.page.rightMargin = 8;
  r.setRows(&wiersze);
  rep::Band& strona = naglowekWydrukuSrodkow(r, n.firma, n.miasto, n.tytul, n.dataDruku, 58);
  rep::Column grupa = dwaWiersze(tekstTSqlMenu("Grupa", "Jaka_Grupa", 40), "KŚT");
  grupa.alignment = rep::Alignment::Center;
  std::vector<rep::Column> kolumny{grupa};
  struct Saldo {
    const char* naglowek;
    const char* drugi;
    const char* pole;
  };
  // The order carries meaning: the first three balances stand under the value head and the last
  // four under the depreciation head.
  const Saldo salda[] = {
      {"Początek roku ", "", "BO_Wartosc"},     {"Zakup / Korekta ", "zakupu ", "KorWartosc"},
      {"Koniec roku ", "", "BZ_Wartosc"},       {"Początek roku ", "", "BO_Umorzen"},
      {"Korekta ", "umorzenia ", "KorUmorzen"}, {"Odpis za rok ", "", "RokUmorzen"},
      {"Koniec roku ", "", "BZ_Umorzen"}};
  for (const Saldo& x : salda) {
    // Held as a string so that the comparisons look at the text and not at pointers. The two
    // correction balances print the zero sign, the others a formatted zero.
    const std::string p = x.pole;
    rep::Column c = p == "KorWartosc" || p == "KorUmorzen"
                        ? kwotaZeZnakiem(x.naglowek, x.pole, 66, n.znakZera)
                        : kwota(x.naglowek, x.pole, 66);
    c.summed = true;
    kolumny.push_back(dwaWiersze(c, x.drugi));
  }
  const auto& miesiace = polaMiesiecyPlanu();
  // Here each month has its own column, unlike the plan, which stacks them in pairs.
  for (int m = 0; m < 12; ++m) {
    rep::Column c = kwotaZeZnakiem(kRzymskie[m], miesiace[m], 46, n.znakZera);
    c.summed = true;
    kolumny.push_back(c);
  }
  rep::ColumnStyle styl;
  styl.cell = rep::Font::points("Arial", 6);
  styl.amount = rep::Font::points("Arial", 6);
  styl.header = rep::Font::points("Arial", 6);
  styl.small = rep::Font::points("Arial", 6);
  styl.ruleUnderRows = true;
  kolumny_ = std::make_unique<rep::ColumnPrintout>(r, kolumny, styl);
  nadKolumnami(strona, *kolumny_, "  Wartość ś.t.            ", 1, 3);
  nadKolumnami(strona, *kolumny_, "  Umorzenie ś.t.         ", 4, 4);
  nadKolumnami(strona, *kolumny_,
               "                     Miesięczne  umorzenie - amortyzacja                    ", 8,
               12);
  // The totals cover the columns marked as summed above: the seven balances and the twelve months.
  kolumny_->addTotals("Razem : ");
  stopkaWydrukuSrodkow(r);
}

// A portrait sheet to be completed by hand, so it builds its own page header with dotted lines for
// the committee and the dates. The columns add up to 26 + 250 + 128 + 90 + 90 + 122 = 706, within
// the 718 used as the page width.
TWydrukSrodkiTrwale_ArkuszSpisuZNatury::TWydrukSrodkiTrwale_ArkuszSpisuZNatury(
    rep::Rows& wiersze, const NaglowekEwidencji& n) {
  rep::Report& r = QuickRep1;
  r.title = "Arkusz spisu z natury";
  r.page.orientation = rep::Orientation::Portrait;
  r.setRows(&wiersze);
  const rep::Font zwykly = rep::Font::points("Arial", 8);
  const double szer = 718;
  rep::Band& g = r.addBand(rep::BandType::PageHeader, 150);
  g.addLabel("TYTUL", 0, 0, n.tytul, rep::Font::points("Arial", 11).withBold(), szer,
             rep::Alignment::Center);
  rep::SystemData& strona = g.addSystemData("STRONA", szer - 100, 0,
                                            rep::SystemData::Kind::PageNumber, "Strona: ", zwykly);
  strona.width = 100;
  strona.alignment = rep::Alignment::Right;
  const std::string kropki(70, '.');
  g.addLabel({}, 0, 30, "KOMISJA W SKŁADZIE", rep::Font::points("Arial", 8).withBold(), 300);
  g.addLabel({}, 0, 48, "Przewodniczący:  " + kropki, zwykly, 400);
  g.addLabel({}, 0, 64, "Członkowie:  " + kropki + "   " + kropki, zwykly, szer);
  g.addLabel({}, 0, 80, "Osoba materialnie odpowiedzialna:  " + kropki, zwykly, 500);
  g.addLabel(
      {}, 0, 104,
      "Spis rozpoczęto dnia:  " + std::string(30, '.') + ",  zakończono  " + std::string(30, '.'),
      zwykly, szer);
  rep::Column lp = rep::Column::lineNumber("Lp.", 26);
  rep::Column nazwa = tekstTSqlMenu("Nazwa przedmiotu spisu z natury", "Nazwa_Sro", 250);
  nazwa.fit = true;
  nazwa.under = podKwota("Nr ewidencyjny", "NrEwidency");
  nazwa.under->fit = true;
  // Both whole dates side by side: "dd-MM-yyyy / dd-MM-yyyy".
  rep::Column daty = tekstTSqlMenu("Data nabycia / przyjęcia ", {}, 128);
  daty.text = [](rep::Rows& w) { return data(w, "DatNabycia") + " / " + data(w, "DatPrzyjec"); };
  rep::Column kst = tekstTSqlMenu("Symbol KŚT", "Numer_KST", 90);
  kst.fit = true;
  kst.under = podKwota("Dokument nabycia", "DokNabycia");
  kst.under->fit = true;
  // The value listed is BZ_Wartosc, the figure that the plan prints as the end of the year.
  rep::Column wartosc = kwota("Wartość", "BZ_Wartosc", 90);
  wartosc.summed = true;
  // Has neither a field nor a text function, so the remarks stay blank for handwriting.
  rep::Column uwagi = tekstTSqlMenu("Uwagi", {}, 122);
  rep::ColumnStyle styl;
  styl.ruleUnderRows = true;
  kolumny_ = std::make_unique<rep::ColumnPrintout>(
      r, std::vector<rep::Column>{lp, nazwa, daty, kst, wartosc, uwagi}, styl);
  rep::Band& s = kolumny_->addTotals("Razem : ");
  // The signatures go into the totals band, which is made taller for them. Their top is taken from
  // the old height first: a band 20 high gives 30 and grows to 180. The fifth line starts 90 below
  // that top, inside the added 150.
  const double gora = s.height + 10;
  s.height = gora + 150;
  s.addLabel({}, 0, gora, "Podpisy komisji:", zwykly, 200);
  for (int i = 0; i < 5; ++i)
    s.addLabel({}, 0, gora + 18 + i * 18, std::to_string(i + 1) + ".  " + kropki, zwykly, 400);
  s.addLabel({}, 420, gora, "Podpis osoby materialnie odpowiedzialnej:", zwykly, 298);
  s.addLabel({}, 420, gora + 36, kropki, zwykly, 298);
  stopkaWydrukuSrodkow(r);
}

// Declining the question ends the command before a table is touched. After that each stage that
// fails shows a message and returns, and the tables are closed on the way out.
void drukujEwidencjeWgKryterium(int kod) {
  if (!ui::askYes(
          "Czy wydrukować  \"Ewidencję środków trwałych z planem amortyzacji (lub arkusz spisu z "
          "natury)\" ?\nUwaga!\nUporządkowanie wydruku jest zgodne z indeksem ustawionym w "
          "ramach funkcji  \"Ewidencja ...\"  lub  \"Naliczanie amortyzacji ...\"",
          ui::mrNo, "System zarządzania \"TOLMAR\""))
    return;
  const StanProgramu& s = MKsiega();
  db::Table& ewidencja = BazySrodki->bSrTrEwidencja;
  db::Table& amortyzacja = BazySrodki->bSrTrAmortyzacja;
  db::Table& konfig = BazyKsiega->bKonfig;
  db::Table& pomoc = BazyKsiega->bBazaPomoc;
  // Everything opened here is closed again in every case.
  struct Zamknij {
    std::vector<db::Table*> tabele;
    // Closes whichever of the four tables is active, even one that was open before the call, so
    // callers cannot count on it staying open. Each table has its own try, so one failure does not
    // stop the rest and no standard exception leaves the destructor. Rows and reports declared
    // later are destroyed before this runs.
    ~Zamknij() {
      for (db::Table* t : tabele) {
        try {
          if (t->active() && t->state() != db::DataSetState::Browse) t->cancel();
          if (t->active()) t->close();
        } catch (const std::exception&) {
          // Sound fallback: closing the tables after the command; what was written stands.
        }
      }
    }
  } zamknij{{&pomoc, &konfig, &amortyzacja, &ewidencja}};
  const auto niedostepna = [](const std::exception& e, const std::string& co) {
    ui::showFailure(e, "Baza  danych  (z " + co +
                           ")  jest  niedostępna!    Powtórz  operację  za  chwilę  ...");
  };
  try {
    ewidencja.open();
  } catch (const std::exception& e) {
    niedostepna(e, "ewidencją środków trwałych");
    return;
  }
  try {
    // A master link would hold the table to one asset's instalments, while the plan is calculated
    // for the whole register, so the link is removed before opening.
    amortyzacja.clearMasterSource();
    amortyzacja.open();
  } catch (const std::exception& e) {
    niedostepna(e, "amortyzacją środków trwałych");
    return;
  }
  std::optional<KryteriumEwidencji> kryterium;
  try {
    // The configuration stays open after this block, because the printout's heading and the folder
    // for the group sums are read from it later.
    konfig.open();
    konfig.first();
    PostepGlowny postep(ewidencja.recordCount());
    obliczPlanAmortyzacji(ewidencja, amortyzacja, s.okresRoboczy.yearText(), postep.krokFn());
    // The plan has been calculated by now, and the rest of the command does not read the
    // instalments.
    amortyzacja.close();
    kryterium = kryteriumEwidencji(kod, s.okresRoboczy.yearText());
    // An unknown code is thrown to the handler just below, which ends the command before the empty
    // criterion could be dereferenced.
    if (!kryterium) throw std::invalid_argument("unknown criterion");
  } catch (const std::exception& e) {
    niedostepna(e, "konfiguracją Systemu");
    return;
  }
  MKsiega().parametrOkna = kryterium->tytul;
  NaglowekEwidencji n;
  n.firma = konfig.fieldByName("FIRMADRUK").asString();
  n.miasto = konfig.fieldByName("MIASTODRUK").asString();
  n.tytul = kryterium->tytul;
  n.dataDruku = s.dataPodpowiadana.toString();
  n.znakZera = s.znakKwotyZero;
  const std::string blad = "Błąd przygotowania wydruku ...";
  if (kryterium->wydruk == RodzajWydrukuEwidencji::Grupy) {
    std::vector<std::string> odrzucone;
    // First characters that name no group are collected instead of stopping the sums; each is
    // reported in its own message and the printout then goes on.
    const auto sumy = sumujGrupy(ewidencja, kryterium->warunek, odrzucone);
    for (const std::string& typ : odrzucone)
      ui::info("Pierwszy znak numeru KŚT \"" + typ +
               "\" nie oznacza numeru grupy!   Sprawdź ewidencję środków trwałych ...");
    try {
      zapiszSumyGrup(pomoc, konfig.folder(), sumy);
    } catch (const std::exception& e) {
      ui::showFailure(e, "Błąd otwarcia:  SrTrGrup.dBF   Spróbuj ponownie ...");
      return;
    }
    // Declared before the report so that the rows are destroyed after it.
    auto wiersze = rep::rowsOf(pomoc);
    std::unique_ptr<TWydrukSrodkiTrwale_GrupyAmortyzacji> w;
    try {
      w = std::make_unique<TWydrukSrodkiTrwale_GrupyAmortyzacji>(*wiersze, n);
    } catch (const std::exception&) {
      ui::info(blad);
      return;
    }
    // Reached only when the report was built; the error text is passed along for the printing
    // step.
    drukujWgUstawien(w->QuickRep1, blad);
    return;
  }
  // The condition is applied by this wrapper over the register's rows, and both remaining
  // printouts read through it.
  WierszeZWarunkiem wiersze(ewidencja, kryterium->warunek);
  try {
    if (kryterium->wydruk == RodzajWydrukuEwidencji::ArkuszSpisu) {
      TWydrukSrodkiTrwale_ArkuszSpisuZNatury w(wiersze, n);
      drukujWgUstawien(w.QuickRep1, blad);
    } else {
      TWydrukSrodkiTrwale_PlanAmortyzacji w(wiersze, n);
      drukujWgUstawien(w.QuickRep1, blad);
    }
  } catch (const std::exception&) {
    ui::info(blad);
  }
}
