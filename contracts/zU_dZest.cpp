/*
 * Builds a portrait listing of bills with one line per row and totals at the end. The layout is
 * fixed in the constructor from the payer's switches and captions, while the amounts are read only
 * during printing. The totals depend on the order of events: beforePrint clears sumy_, the detail
 * band adds each row after printing it, and the summary labels read the sums last. Columns are
 * addressed by position through Kolumna, so that list and the order of building must agree.
 */
#include "contracts/zU_dZest.h"

#include <vector>

#include "data/pola_wiersza.h"
#include "data/znaki.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/dbase/dataset.h"

namespace {

constexpr const char* kMaska = "0.00";

// A field absent from the rows counts as zero, so a table without some item still prints and its
// total stays at zero.
core::Currency kwota(rep::Rows& w, const char* pole) {
  return w.hasField(pole) ? w.currency(pole) : core::Currency();
}

std::string tekstDZest(rep::Rows& w, const char* pole) {
  return w.hasField(pole) ? core::trim(w.displayText(pole)) : std::string();
}

// The payer's switches and caption lines of the printed items.
struct Dawca {
  // Only a reference to the payer's table is kept, and its current row is read. The constructor
  // therefore moves to the first row before asking, and the print handlers receive copied switches
  // instead of this object.
  db::DataSet& t;
  bool drukowany(const std::string& skladnik) const {
    // Only "T" switches an item on; for Ubezp001 the field asked is Ubezp001M3.
    return tekstPrzycietyJesliJest(t, skladnik + "M3") == "T";
  }
  // The column's two header lines; blank when the item is not printed.
  std::pair<std::string, std::string> podpis(const std::string& skladnik) const {
    if (!drukowany(skladnik)) return {};
    return {tekstPrzycietyJesliJest(t, skladnik + "M1"),
            tekstPrzycietyJesliJest(t, skladnik + "M2")};
  }
};

// A line under the first that prints nothing of its own (only its header caption).
rep::CellLine podpisDolny(const std::string& podpis) {
  rep::CellLine l;
  l.caption = podpis;
  l.text = [](rep::Rows&) { return std::string(); };
  return l;
}

// Joins two sources: the payer's row gives captions and visibility, the printed row gives the
// amount. For "Ubezp001" the header comes from Ubezp001M1 and Ubezp001M2, the switch from
// Ubezp001M3 and the money from UBEZP001M4. A switched-off column is still returned, so the
// positions of later columns do not shift.
rep::Column kolumnaKwoty(const Dawca& dawca, const std::string& skladnik, const char* pole,
                         double szerokosc, const std::string& zero) {
  rep::Column c;
  const auto [g, d] = dawca.podpis(skladnik);
  c.caption = g;
  c.field = pole;
  c.mask = kMaska;
  c.alignment = rep::Alignment::Right;
  c.width = szerokosc;
  c.visible = dawca.drukowany(skladnik);
  c.zeroText = zero;
  c.under = podpisDolny(d);
  return c;
}

// Used for both the column and its total, so the two cannot drift apart.
core::Currency potracenia(rep::Rows& w) {
  return kwota(w, "POTRO001M4") + kwota(w, "POTRO002M4") + kwota(w, "POTRO003M4") +
         kwota(w, "POTRO004M4");
}

// Positions of the columns in the printout.
enum Kolumna : std::size_t {
  // The order must equal the order in which the constructor adds the columns, because these values
  // index the column list and place the totals. A column inserted in one place only would put
  // totals under the wrong amounts.
  kLp,
  kOsoba,
  kBrutto,
  kEmerytalne,
  kRentowe,
  kChorobowe,
  kPodstawa,
  kZdrowotne,
  kPodatek,
  kDataRachunku,
  kDataWyplaty,
  kPotracenia,
  kWyplata,
  kPodpis
};

}  // namespace

// Draws the page header across the given width. The right-hand items are placed by subtracting
// their width from `szerokosc`, so the place and date, 220 wide, end exactly at the right edge.
void naglowekZestawieniaUmow(rep::Report& r, db::DataSet& bKonfig, const std::string& tytul,
                             const std::string& dataWydruku, double szerokosc) {
  const rep::Font maly = rep::Font::points("Arial", 8);
  rep::Band& naglowek = r.addBand(rep::BandType::PageHeader, 64);
  naglowek.addLabel("UZYTKOWNIK", 0, 0,
                    " Użytkownik : " + tekstPrzycietyJesliJest(bKonfig, "FIRMADRUK"), maly);
  naglowek.addLabel("MIEJSCE", szerokosc - 220, 0,
                    tekstPrzycietyJesliJest(bKonfig, "MIASTODRUK") + "  " + dataWydruku, maly, 220,
                    rep::Alignment::Right);
  rep::Label& t = naglowek.addLabel("TYTUL", 0, 20, tytul, rep::Font::points("Arial", 9).withBold(),
                                    szerokosc, rep::Alignment::Center);
  t.wordWrap = true;
  naglowek.addSystemData("STRONA", szerokosc - 80, 46, rep::SystemData::Kind::PageNumber,
                         "Strona:", maly);
}

TWydrukUmowy_ZestawienieZleceniaDzielo::TWydrukUmowy_ZestawienieZleceniaDzielo(
    db::DataSet& wiersze, db::DataSet& bKonfig, db::DataSet& bDawca, const std::string& tytul,
    const std::string& dataWydruku, const std::string& znakKwotyZero) {
  rep::Report& r = QuickRep1;
  r.title = "Zestawienie umów";
  r.page.orientation = rep::Orientation::Portrait;
  r.page.leftMargin = 8;
  r.page.rightMargin = 8;
  r.printIfEmpty = false;
  r.printDate = dataWydruku;
  r.setDataSet(wiersze);
  // The switches are read from the current row, so the payer's first row is selected before any
  // column is built.
  if (bDawca.active()) bDawca.first();
  const Dawca dawca{bDawca};

  // Needs the margins set above: the usable width is the paper less 8 + 8 = 16 mm, converted to
  // report units.
  const double szerokosc = r.paperWidthUnits(rep::Orientation::Portrait) -
                           rep::mm(r.page.leftMargin + r.page.rightMargin);
  naglowekZestawieniaUmow(r, bKonfig, tytul, dataWydruku, szerokosc);

  std::vector<rep::Column> k;
  k.push_back(rep::Column::lineNumber("", 20));
  k.push_back(rep::textColumn(
      "Nazwisko i imię ", 92, [](rep::Rows& w) { return tekstDZest(w, "NAZWISKO"); },
      [](rep::Rows& w) { return tekstDZest(w, "PIERWSZEIM"); }));
  rep::Column brutto = kolumnaKwoty(dawca, "Umowa001", "KWOTABRUTO", 56, znakKwotyZero);
  // The allowance below the gross prints whenever it is not zero.
  brutto.under->text = [](rep::Rows& w) {
    const core::Currency v = kwota(w, "LISTA011M4");
    return v.isZero() ? std::string() : core::formatFloat(kMaska, v);
  };
  k.push_back(brutto);
  k.push_back(kolumnaKwoty(dawca, "Ubezp001", "UBEZP001M4", 48, znakKwotyZero));
  k.push_back(kolumnaKwoty(dawca, "Ubezp002", "UBEZP002M4", 48, znakKwotyZero));
  k.push_back(kolumnaKwoty(dawca, "Ubezp003", "UBEZP003M4", 48, znakKwotyZero));
  k.push_back(kolumnaKwoty(dawca, "Rozne002", "ROZNE002M4", 54, znakKwotyZero));
  k.push_back(kolumnaKwoty(dawca, "Rozne007", "ROZNE007M4", 48, znakKwotyZero));
  k.push_back(kolumnaKwoty(dawca, "Rozne008", "ROZNE008M4", 44, znakKwotyZero));
  k.push_back(rep::textColumn(
      "D.rachunku", 58, [](rep::Rows& w) { return tekstDZest(w, "DATARACHUN"); },
      [](rep::Rows& w) {
        if (!w.hasField("UMNRUMOWY")) return std::string();
        // The number and its description are joined without a space: "7" and "/2024" print as
        // "7/2024".
        return tekstDZest(w, "UMNRUMOWY") + tekstDZest(w, "UMNRUMOPIS");
      }));
  // Valid only after the date column has been added, since it reaches into the list by position.
  k[kDataRachunku].under->caption = "Numer umowy";
  k.push_back(
      rep::textColumn("D.wypłaty", 54, [](rep::Rows& w) { return tekstDZest(w, "DATAWYPLA"); }));
  rep::Column potr;
  potr.caption = "Potrącenia";
  // The amount is calculated from four fields, so the column has a function here where the others
  // have a field name.
  potr.amount = potracenia;
  potr.mask = kMaska;
  potr.alignment = rep::Alignment::Right;
  potr.width = 50;
  potr.zeroText = znakKwotyZero;
  // These two keep their own captions; their amounts follow the payer's switches.
  const bool zPotraceniami = dawca.drukowany("Potro001") || dawca.drukowany("Potro002") ||
                             dawca.drukowany("Potro003") || dawca.drukowany("Potro004");
  potr.printedIf = [zPotraceniami](rep::Rows&) { return zPotraceniami; };
  k.push_back(potr);
  rep::Column wyplata = kolumnaKwoty(dawca, "Wypla001", "WYPLA001M4", 56, znakKwotyZero);
  wyplata.caption = "Do wyplaty";
  wyplata.under.reset();
  // Overrides the visibility set by kolumnaKwoty: the column keeps its place and caption even when
  // the payer switches the item off, and printedIf then leaves out just the amount.
  wyplata.visible = true;
  const bool zWyplata = dawca.drukowany("Wypla001");
  wyplata.printedIf = [zWyplata](rep::Rows&) { return zWyplata; };
  k.push_back(wyplata);
  k.push_back(rep::textColumn("Data i podpis", 56, [](rep::Rows&) { return std::string(); }));

  rep::ColumnStyle styl;
  styl.header = rep::Font::points("Arial", 7);
  styl.cell = rep::Font::points("Arial", 7);
  styl.amount = rep::Font::points("Arial", 7);
  styl.rowHeight = 18;
  styl.ruleUnderRows = true;
  styl.zeroText = znakKwotyZero;
  // The list is moved away here, so later code must ask kolumny_ for the columns and their
  // positions.
  kolumny_ = std::make_unique<rep::ColumnPrintout>(r, std::move(k), styl);

  // Without this, preparing the same report twice would add the second pass to the first and
  // double the totals. The handlers hold `this`, so the object must stay where it was built for as
  // long as it prints.
  r.beforePrint = [this](rep::Report&) { sumy_ = {}; };
  // Adds up every printed row, including items whose columns are switched off, because the summary
  // lines below need some of the sums regardless of the columns.
  kolumny_->detail().afterPrint = [this](rep::Band&) {
    rep::Rows& w = *QuickRep1.rows();
    sumy_.brutto += kwota(w, "KWOTABRUTO");
    sumy_.emerytalne += kwota(w, "UBEZP001M4");
    sumy_.rentowe += kwota(w, "UBEZP002M4");
    sumy_.chorobowe += kwota(w, "UBEZP003M4");
    sumy_.podstawaZdrowotnej += kwota(w, "ROZNE002M4");
    sumy_.zdrowotne += kwota(w, "ROZNE007M4");
    sumy_.podatek += kwota(w, "ROZNE008M4");
    sumy_.wyplata += kwota(w, "WYPLA001M4");
    // The five fields of the employer's part have no column of their own; their sum appears only
    // in the NARZUT line.
    sumy_.pracodawca += kwota(w, "PLATEMERYT") + kwota(w, "PLATRENTOW") + kwota(w, "PLATWYPADK") +
                        kwota(w, "PLATFUNPRA") + kwota(w, "PLATFUNGSP");
    sumy_.potracenia += potracenia(w);
    sumy_.lista011 += kwota(w, "LISTA011M4");
  };

  // The totals under the columns, with the detail's switch and zero rules.
  rep::Band& razem = r.addBand(rep::BandType::Summary, 112);
  const rep::Font pogrubiony = rep::Font::points("Arial", 7).withBold();
  razem.addLabel("RAZEM", kolumny_->columnLeft(kOsoba) + 2, 4, " Razem :", pogrubiony);
  // Places a total under its column with a 2-unit inset on each side. `pole` is a pointer to a
  // member of the sums, so the label can be created now and read its value when printed.
  auto suma = [&](const char* nazwa, std::size_t kolumna, double gora, core::Currency Sumy::*pole,
                  bool zZerem) {
    const rep::Column& c = kolumny_->columns()[kolumna];
    rep::Label& l = razem.addLabel(nazwa, kolumny_->columnLeft(kolumna) + 2, gora, {}, styl.amount,
                                   c.width - 4, rep::Alignment::Right);
    // For deductions and payout the column's own visibility is not the switch, so the copied flags
    // decide; otherwise a total could print under blank amounts.
    const bool widoczna = kolumna == kPotracenia ? zPotraceniami
                          : kolumna == kWyplata  ? zWyplata
                                                 : c.visible;
    l.onPrint = [this, pole, zZerem, widoczna, znakKwotyZero](rep::Printable&,
                                                              rep::PrintState& st) {
      // With `zZerem` a zero total prints as the zero sign, or as 0.00 when no sign is set;
      // without it a zero total disappears, as with the deductions.
      const core::Currency v = sumy_.*pole;
      st.visible = widoczna && (zZerem || !v.isZero());
      st.text = v.isZero() && zZerem && !znakKwotyZero.empty() ? znakKwotyZero
                                                               : core::formatFloat(kMaska, v);
    };
  };
  suma("S_BRUTTO", kBrutto, 4, &Sumy::brutto, true);
  suma("S_EMERYTALNE", kEmerytalne, 4, &Sumy::emerytalne, true);
  suma("S_RENTOWE", kRentowe, 4, &Sumy::rentowe, true);
  suma("S_CHOROBOWE", kChorobowe, 4, &Sumy::chorobowe, true);
  suma("S_PODSTAWA", kPodstawa, 4, &Sumy::podstawaZdrowotnej, true);
  suma("S_ZDROWOTNE", kZdrowotne, 4, &Sumy::zdrowotne, true);
  suma("S_PODATEK", kPodatek, 4, &Sumy::podatek, true);
  suma("S_POTRACENIA", kPotracenia, 4, &Sumy::potracenia, false);
  suma("S_WYPLATA", kWyplata, 4, &Sumy::wyplata, true);
  {
    rep::Label& l =
        razem.addLabel("S_LISTA011", kolumny_->columnLeft(kBrutto) + 2, 16, {}, styl.small,
                       kolumny_->columns()[kBrutto].width - 4, rep::Alignment::Right);
    // Follows the rule of the lower line in the gross column: it depends on the amount alone and
    // not on the payer's switch.
    l.onPrint = [this](rep::Printable&, rep::PrintState& st) {
      st.visible = !sumy_.lista011.isZero();
      st.text = core::formatFloat(kMaska, sumy_.lista011);
    };
  }
  const rep::Font opis = rep::Font::points("Arial", 8);
  const rep::Font opisGruby = rep::Font::points("Arial", 8).withBold();
  // Adds a caption and its value as a pair. `wartosc` is called at print time, because the sums
  // are still empty while the layout is being built.
  auto wiersz = [&](const char* nazwa, double gora, const std::string& podpis,
                    std::function<std::string(const Sumy&)> wartosc) {
    razem.addLabel(std::string(nazwa) + "_OPIS", 10, gora, podpis, opis);
    rep::Label& l = razem.addLabel(nazwa, 160, gora, {}, opisGruby, szerokosc - 170);
    l.onPrint = [this, wartosc](rep::Printable&, rep::PrintState& st) { st.text = wartosc(sumy_); };
  };
  wiersz("DO_WYPLATY", 36,
         " Kwota do wyplaty : ", [](const Sumy& s) { return core::currencyToStr(s.wyplata); });
  // Spells out the same payout total that the line above prints in figures, so the two must keep
  // using one field.
  wiersz("SLOWNIE", 52,
         " Słownie : ", [](const Sumy& s) { return kwotaSlownie("", "", s.wyplata.toDouble()); });
  wiersz("BRUTTO", 68,
         "Wynagrodzenie brutto : ", [](const Sumy& s) { return core::currencyToStr(s.brutto); });
  wiersz("NARZUT", 84, "Narzut na wynagrodzenia : ", [](const Sumy& s) {
    return core::currencyToStr(s.pracodawca);
  });
}
