/*
 * Lays out the sickness printouts in their constructors: each fills its `QuickRep1` with bands and
 * labels, and running the report is left to the caller. The card and the statement print a line
 * for each entry, and share the page frame and one column list that a flag adapts. The information
 * page has no rows of its own; it is a single band on which the lines are placed by a running
 * height `y`. Text and date fields go through helpers that give a blank for a closed dataset,
 * while amounts need an open one.
 */
#include "absences/lZ_dZasi.h"

#include "absences/podstawa_zasilku.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/reports/rows.h"

namespace {

// The common mask of the amount columns and the default of `kwotaPola`, so money looks the same on
// all three printouts.
const char* const kMaska = "### ### ##0.00";

// A closed dataset gives a blank instead of an error, so a printout can still be built without the
// person's data.
std::string poleDZasi(db::DataSet& d, const std::string& nazwa) {
  return d.active() ? core::trim(d.fieldByName(nazwa).asString()) : std::string();
}

// Goes through `asDate` and not the raw text, so the dates of the labels all have the form that
// `toString` gives.
std::string dataPolaDZasi(db::DataSet& d, const std::string& nazwa) {
  try {
    return d.active() ? d.fieldByName(nazwa).asDate().toString() : std::string();
  } catch (const std::exception&) {
    // Sound fallback: a date of the printout's text only, blank when unreadable.
    return {};
  }
}

// Unlike the two helpers above it does not ask whether the dataset is open, so the caller must
// pass an open one.
std::string kwotaPola(db::DataSet& d, const std::string& nazwa, const std::string& maska = kMaska) {
  return core::formatFloat(maska, d.fieldByName(nazwa).asCurrency());
}

rep::Band& ramka(rep::Report& r, const NaglowekWydrukuZasilkow& n) {
  rep::PageFrame f;
  f.companyLines = {" Użytkownik : " + core::trim(n.firmaDruk), core::trim(n.miastoDruk)};
  f.title = n.tytul;
  f.printDate = n.dataDruku;
  // The footer shows "Strona:" with the page number, without the count of pages.
  f.pageOfCount = false;
  f.pagePrefix = "Strona:";
  return rep::addPageFrame(r, f);
}

// The person's lines of the card and of the information.
double liniaOsoby(rep::Band& b, double y, db::DataSet& o) {
  const rep::Font f = rep::Font::points("Arial", 8), fb = rep::Font::points("Arial", 8).withBold();
  b.addLabel({}, 0, y, "Nazwisko i imię : ", f, 110);
  b.addLabel("NAZWISKO", 110, y, poleDZasi(o, "NAZWISKO") + " " + poleDZasi(o, "PIERWSZEIM"), fb,
             300);
  b.addLabel({}, 420, y, "PESEL : ", f, 50);
  b.addLabel("BIORCPESEL", 470, y, poleDZasi(o, "BIORCPESEL"), f, 100);
  b.addLabel({}, 580, y, "NIP : ", f, 40);
  b.addLabel("BIORCANIP", 620, y, poleDZasi(o, "BIORCANIP"), f, 110);
  y += 14;
  b.addLabel({}, 0, y, "Data urodzenia : ", f, 110);
  b.addLabel("DATAURODZE", 110, y, dataPolaDZasi(o, "DATAURODZE"), f, 90);
  y += 14;
  b.addLabel({}, 0, y, "Wym.zatrudniony - objęty ubezpieczeniem chorobowym od ", f, 330);
  b.addLabel("PRZYJECIE", 330, y, dataPolaDZasi(o, "PRZYJECIE"), f, 80);
  b.addLabel({}, 420, y, "zwolniony - wyłączony z ubezp.dn.", f, 200);
  b.addLabel("ZWOLNIENIE", 620, y, dataPolaDZasi(o, "ZWOLNIENIE"), f, 80);
  y += 14;
  b.addLabel({}, 0, y, "Uwagi : ", f, 60);
  // Four lines are printed, 14 apart, and 16 is left after the last, so the result is the start
  // plus 58: a start of 64 returns 122. The next label can be put at that height.
  return y + 16;
}

// `f` gives the text of the cell for the current row. `drugi` and `g` are an optional second line,
// of the heading and of the cell.
rep::Column tekstowa(std::string naglowek, double szer, std::function<std::string(rep::Rows&)> f,
                     std::string drugi = {}, std::function<std::string(rep::Rows&)> g = {}) {
  rep::Column c;
  c.caption = std::move(naglowek);
  c.width = szer;
  c.text = std::move(f);
  // One of the two is enough to create the second line. With neither, `c.under` stays unset and
  // the column has one line.
  if (!drugi.empty() || g) {
    rep::CellLine l;
    l.caption = std::move(drugi);
    l.text = std::move(g);
    c.under = l;
  }
  return c;
}

// Names the field instead of giving a function, so the report reads the number itself and can both
// format it and add it up.
rep::Column kwotowa(std::string naglowek, std::string drugi, const std::string& polePliku,
                    double szer = 62, bool sumowana = false) {
  rep::Column c;
  c.caption = std::move(naglowek);
  c.field = polePliku;
  c.width = szer;
  c.mask = kMaska;
  c.alignment = rep::Alignment::Right;
  c.summed = sumowana;
  // A zero amount is printed as an empty cell, which keeps the columns readable where an entry has
  // no such amount.
  c.zeroText = "";
  if (!drugi.empty()) {
    // The second line of the heading only; the cell prints nothing under the amount.
    rep::CellLine l;
    l.caption = std::move(drugi);
    l.text = [](rep::Rows&) { return std::string(); };
    c.under = l;
  }
  return c;
}

std::string dataWiersza(rep::Rows& w, const std::string& nazwa) {
  return core::trim(w.displayText(nazwa));
}

// The mask "0" drops decimals, so counts of days are printed as whole numbers.
std::string liczbaWiersza(rep::Rows& w, const std::string& nazwa) {
  return core::formatFloat("0", w.number(nazwa));
}

// The columns the card and the statement share, from the payroll month to the days paid;
// `karta` adds the tax at the scale rate, which the statement leaves out.
std::vector<rep::Column> kolumnyWpisow(bool karta) {
  // The order of the calls is the order on paper. The widths add up to 822 for the card and 808
  // for the statement, and both are set on landscape pages; a column made wider widens the whole
  // table.
  std::vector<rep::Column> k;
  k.push_back(tekstowa("Lista wypłat", 56, [](rep::Rows& w) {
    return core::trim(w.text("LpMiesiac")) + " " + core::trim(w.text("LpRok"));
  }));
  // The card puts the two dates under each other and takes 96 + 28 for dates and days. The
  // statement has them side by side and takes 130 + 36.
  if (karta) {
    k.push_back(tekstowa(
        "Okres niezdol.do pracy", 96, [](rep::Rows& w) { return dataWiersza(w, "DataOdDnia"); },
        "od   do", [](rep::Rows& w) { return dataWiersza(w, "DataDoDnia"); }));
    k.push_back(tekstowa("dni", 28, [](rep::Rows& w) { return liczbaWiersza(w, "DniZasilek"); }));
  } else {
    k.push_back(tekstowa("Okres niezdol.do pracy od .. do..", 130, [](rep::Rows& w) {
      return dataWiersza(w, "DataOdDnia") + "  " + dataWiersza(w, "DataDoDnia");
    }));
    k.push_back(tekstowa(
        "Liczba", 36, [](rep::Rows& w) { return liczbaWiersza(w, "DniZasilek"); }, "dni"));
  }
  // The last argument turns on summing. It is on for the statement alone, which is the one that
  // later calls `addTotals`.
  k.push_back(kwotowa("Dzienny ", "zasiłek ", "JedenDzien", 56, !karta));
  k.push_back(kwotowa("Zasiłek ", "(brutto) ", "KL4Wyplaty", 66, !karta));
  if (karta) k.push_back(kwotowa("Przypis ", "podatku ", "KL4Przypis", 56));
  k.push_back(kwotowa("Zaliczka ", "na podatek ", "KL4Podatek", 56, !karta));
  k.push_back(kwotowa("Zasiłek ", "(netto) ", "KL4Zasilek", 66, !karta));
  // The code and the percentage share a cell, with two spaces between them: the code, then for
  // instance "80.00".
  k.push_back(tekstowa(
      "Rodzaj i procent", 80,
      [](rep::Rows& w) {
        return core::trim(w.text("KodPrzerwy")) + "  " +
               core::formatFloat("0.00", w.currency("ProcentZas"));
      },
      "zasiłku"));
  k.push_back(tekstowa("Kod", 26, [](rep::Rows& w) { return core::trim(w.text("KodChoroby")); }));
  // The two dates bound the months from which the base was taken, the later one under the earlier.
  k.push_back(tekstowa(
      "Wynagrodzenie do obliczenia", 130, [](rep::Rows& w) { return dataWiersza(w, "DataOd6Mcy"); },
      "za miesiące", [](rep::Rows& w) { return dataWiersza(w, "DataDo6Mcy"); }));
  k.push_back(kwotowa("przeciętne", "", "LpSred6Mcy", 66));
  k.push_back(tekstowa(
      "wypłac.", 40, [](rep::Rows& w) { return liczbaWiersza(w, "DniZasWypl"); }, "za dni"));
  return k;
}

}  // namespace

// The entries drive the rows, while the person comes from a separate dataset and is printed once,
// in the title band.
TWydrukKartyZasilkowej::TWydrukKartyZasilkowej(db::DataSet& wpisy, db::DataSet& osoba,
                                               const NaglowekWydrukuZasilkow& naglowek) {
  rep::Report& r = QuickRep1;
  r.title = "Karta zasiłkowa";
  r.caption = "Wydruk KARTY ZASIŁKOWEJ";
  r.printDate = naglowek.dataDruku;
  r.page.orientation = rep::Orientation::Landscape;
  r.setDataSet(wpisy);
  ramka(r, naglowek);
  // The person's lines start at 4 and end at 62, so they fit into the 76 of this band.
  rep::Band& tytul = r.addBand(rep::BandType::Title, 76);
  liniaOsoby(tytul, 4, osoba);
  // Kept in a member, so that the column layout lives on after the constructor, for as long as the
  // report that uses it.
  kolumny_ = std::make_unique<rep::ColumnPrintout>(r, kolumnyWpisow(true));
  rep::Band& podsumowanie = r.addBand(rep::BandType::Summary, 24);
  podsumowanie.addLabel("ZUS", 0, 8, "ZUS Z-17", rep::Font::points("Arial", 8).withBold(), 100);
}

// The values are read here, while the page is being built, from the row on which `w` stands.
// Moving the cursor later does not change the page, but `w` must be open and on the right entry
// now.
TWydrukKartyZasilkowejInformacja::TWydrukKartyZasilkowejInformacja(
    db::DataSet& w, db::DataSet& osoba, const NaglowekWydrukuZasilkow& naglowek) {
  rep::Report& r = QuickRep1;
  r.title = "Informacja do karty zasiłkowej";
  r.caption = "Wydruk informacji do KARTY ZASIŁKOWEJ";
  r.printDate = naglowek.dataDruku;
  const rep::Font f = rep::Font::points("Arial", 8), fb = rep::Font::points("Arial", 9).withBold();
  // One band holds the whole page. With the present lines `y` ends at 467, so there is room for
  // more before 760 is reached.
  rep::Band& b = r.addBand(rep::BandType::Title, 760);
  b.addLabel({}, 0, 0, " Użytkownik : " + core::trim(naglowek.firmaDruk), f, 400);
  b.addLabel({}, 0, 12, core::trim(naglowek.miastoDruk), f, 400);
  b.addLabel({}, 560, 0, "Data druku", f, 60);
  b.addLabel("DataDruku", 620, 0, naglowek.dataDruku, f, 80);
  b.addLabel("Tytul", 0, 36,
             "Informacja o składnikach wynagrodzenia wziętych do wyliczenia zasiłku chorobowego.",
             fb, 700, rep::Alignment::Center);
  double y = liniaOsoby(b, 64, osoba);
  b.addLabel("Okres", 0, y,
             "Okres niezdolności do pracy na podstawie zaświadczenia lekarskiego od dnia " +
                 dataPolaDZasi(w, "DataOdDnia") + " do dnia " + dataPolaDZasi(w, "DataDoDnia") +
                 " , czyli " + poleDZasi(w, "DniZasilek") + " dni.",
             f, 700);
  y += 14;
  b.addLabel({}, 0, y, "Kod choroby : ", f, 90);
  b.addLabel("KodChoroby", 90, y, poleDZasi(w, "KodChoroby"), f, 40);
  b.addLabel({}, 160, y, "Kod świadczenia / przerwy : ", f, 150);
  b.addLabel("KodPrzerwy", 310, y, poleDZasi(w, "KodPrzerwy"), f, 40);
  y += 22;
  // Left edges of the table's columns. Amounts are right-aligned in a width of 160, so they end at
  // 440 and 610.
  const double kol[] = {0, 110, 280, 450, 620};
  b.addShape({}, rep::Shape::Kind::HorizontalLine, 0, y - 2, 620, 0);
  b.addLabel({}, kol[0], y, "Lista wypłat", f, 100);
  b.addLabel({}, kol[1], y, "Dni przepracowane / robocze ", f, 160);
  b.addLabel({}, kol[2], y, "Wynagrodzenie LP (netto)", f, 160, rep::Alignment::Right);
  b.addLabel({}, kol[3], y, "Wynagrodzenie UZ (netto)", f, 160, rep::Alignment::Right);
  y += 14;
  b.addShape({}, rep::Shape::Kind::HorizontalLine, 0, y - 2, 620, 0);
  // The entry keeps its twelve months in twelve groups of fields, whose names differ only by the
  // sign that `znakSlotuZasilku` returns. Labels are named after the same groups.
  for (int s = 1; s <= 12; ++s) {
    const std::string z = std::string("Zas") + znakSlotuZasilku(s);
    b.addLabel(z + "_Miesiac", kol[0], y,
               poleDZasi(w, z + "_McUtw") + " " + poleDZasi(w, z + "_RkUtw"), f, 100);
    // A slot with neither year nor month counts as empty. Without this test its days cell would
    // show a lone " / ". The amounts are printed for empty slots as well.
    const bool pusty = poleDZasi(w, z + "_RkUtw").empty() && poleDZasi(w, z + "_McUtw").empty();
    b.addLabel(
        z + "_Dni", kol[1], y,
        pusty ? std::string() : poleDZasi(w, z + "_DnRob") + " / " + poleDZasi(w, z + "_Robcz"), f,
        160);
    b.addLabel(z + "_Kwota", kol[2], y, kwotaPola(w, z + "_Kwota"), f, 160, rep::Alignment::Right);
    b.addLabel(z + "_Umowy", kol[3], y, kwotaPola(w, z + "_Umowy"), f, 160, rep::Alignment::Right);
    y += 13;
  }
  b.addShape({}, rep::Shape::Kind::HorizontalLine, 0, y, 620, 0);
  y += 3;
  // The sums are fields stored in the entry and are not added up here, so they show what was saved
  // with it.
  b.addLabel("LpSuma6Mcy", kol[2], y, kwotaPola(w, "LpSuma6Mcy"), fb, 160, rep::Alignment::Right);
  b.addLabel("UZSuma6Mcy", kol[3], y, kwotaPola(w, "UZSuma6Mcy"), fb, 160, rep::Alignment::Right);
  y += 24;
  // Each pair is the text of a line and the field whose value stands beside it; the order here is
  // the order on the page.
  const std::pair<const char*, const char*> linie[] = {
      {"Premia kwartalna ( do średniej: suma premii / miesiące okresu )", "ZasKwartal"},
      {"Premia półroczna ( do średniej: suma premii / miesiące okresu )", "ZasPolrocz"},
      {"Premia roczna ( do średniej: suma premii / miesiące okresu )", "ZasCalyRok"},
      {"Kwota średniego wyngrodzenia przyjęta do dalszych obliczeń", "LpSred6Mcy"},
      {"Procent wynagrodzenia / zasiłku chorobowego", "ProcentZas"},
      {"Wynagrodzenie za jeden dzień zasiłku ", "JedenDzien"},
      {"Kwota wynagrodzenia za cały okres zasiłku ", "KL4Wyplaty"},
  };
  for (const auto& [napis, nazwa] : linie) {
    b.addLabel({}, 0, y, napis, f, 440);
    // The percentage needs its own mask. The name is wrapped in `std::string` because comparing
    // two `const char*` would compare addresses and not letters.
    const std::string wartosc =
        std::string(nazwa) == "ProcentZas" ? kwotaPola(w, nazwa, "0.00 %") : kwotaPola(w, nazwa);
    b.addLabel(nazwa, kol[3], y, wartosc, f, 160, rep::Alignment::Right);
    y += 16;
  }
}

TWydrukKartyZasilkowejZestawienie::TWydrukKartyZasilkowejZestawienie(
    db::DataSet& wpisy, const NaglowekWydrukuZasilkow& naglowek) {
  rep::Report& r = QuickRep1;
  r.title = "Zestawienie zasiłków";
  r.caption = "Wydruk KARTY ZASIŁKOWEJ  (zestawienie). ";
  r.printDate = naglowek.dataDruku;
  r.page.orientation = rep::Orientation::Landscape;
  r.setDataSet(wpisy);
  ramka(r, naglowek);
  kolumny_ = std::make_unique<rep::ColumnPrintout>(r, kolumnyWpisow(false));
  // Each entry gets a line with its person above its own line.
  rep::Band& osoba = kolumny_->addGroup(
      [](rep::Rows& w) {
        // The key of the group. A new person line is printed when any part changes, so two
        // neighbouring entries share a line only if the person, both dates, the benefit code and
        // the payroll month all agree.
        return w.text("NRPRACOWNI") + "|" + w.text("DataOdDnia") + "|" + w.text("DataDoDnia") +
               "|" + w.text("KodZasilku") + "|" + w.text("LpRok") + w.text("LpMiesiac");
      },
      "", 14);
  // The group serves for its heading line only, so its footer is switched off when there is one.
  if (osoba.footer) osoba.footer->enabled = false;
  // The caption is left empty here, because the person is known only when a row is being printed.
  rep::Label& linia =
      osoba.addLabel("Osoba", 0, 1, "", rep::Font::points("Arial", 8).withBold(), 500);
  // Runs before each heading of the group and takes the person from the current row. It holds
  // references to the report and its label, so the printout object must stay where it was built.
  osoba.beforePrint = [&r, &linia](rep::Band&, bool&) {
    rep::Rows* w = r.rows();
    if (!w) return;
    linia.caption = core::trim(w->text("NAZWISKO")) + "   " + core::trim(w->text("PIERWSZEIM")) +
                    "  (" + core::trim(w->text("NRPRACOWNI")) + ")";
  };
  // Adds up the columns marked as summed, which in the statement are the daily rate, the gross
  // amount, the tax advance and the net amount.
  kolumny_->addTotals(" Razem : ");
}
