/*
 * Builds two printouts of the multi-year contracts. The first places one contract's text on a
 * single full-page band at fixed positions, with a second set of positions for letterhead paper.
 * The second lists contracts in columns and sums them while the rows print: beforePrint clears the
 * sums, afterPrint of the detail band adds each row, and the summary labels read the totals as
 * they print. The payout column and its sum share one formula, wyplataZestawienia. The list's
 * callbacks hold a pointer to the printout object, so it must stay in place until printing ends.
 */
#include "contracts/zK_dKilk.h"

#include "contracts/zU_dZest.h"
#include "contracts/zU_wUmow.h"
#include "data/pola_wiersza.h"
#include "data/pomocnicze.h"
#include "data/znaki.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/dbase/dataset.h"

namespace umowy {

// Only the product is rounded; the second pair comes as a finished amount. With rate 25.55, hours
// 10.25, second pair 100.00, premium 50.00 and no commission, 261.8875 becomes 261.89 and the
// payout is 411.89.
core::Currency wyplataZestawienia(core::Currency stawka, core::Currency godziny,
                                  core::Currency drugaPara, core::Currency premia,
                                  core::Currency prowizja) {
  return zaokraglijDoGroszy(core::ExactAmount::product(stawka, godziny)) + drugaPara + premia +
         prowizja;
}

}  // namespace umowy

namespace {

constexpr const char* kMaskaDKilk = "0.00";
constexpr double kSzerokoscDKilk = 718;  // A4 portrait between margins of 10 mm

std::string tekstDKilk(db::DataSet& d, const std::string& pole) {
  const db::Field* f = d.findField(pole);
  return f ? f->asString() : std::string();
}
std::string przycietyDKilk(db::DataSet& d, const std::string& pole) {
  return core::trim(tekstDKilk(d, pole));
}
// A null or missing date gives empty text, so the line is printed without it.
std::string dataDKilk(db::DataSet& d, const std::string& pole) {
  const db::Field* f = d.findField(pole);
  return f && !f->isNull() ? f->asDate().toString() : std::string();
}
// Pads to two digits to match the field names: 7 gives UmLinia07A and 12 gives UmLinia12A.
std::string liniaDKilk(int n) {
  return std::string("UmLinia") + (n < 10 ? "0" : "") + std::to_string(n) + "A";
}

rep::Font czcionkaDKilk(bool gruba = false, bool kursywa = false) {
  rep::Font f = rep::Font::pixels("Arial", 13);
  f.bold = gruba;
  f.italic = kursywa;
  return f;
}

// A field the rows do not have counts as zero, so the list still prints and the sums leave it out.
core::Currency kwotaW(rep::Rows& w, const char* pole) {
  return w.hasField(pole) ? w.currency(pole) : core::Currency();
}
std::string tekstW(rep::Rows& w, const char* pole) {
  return w.hasField(pole) ? core::trim(w.displayText(pole)) : std::string();
}
// Used for the payout column and for its sum, so the total agrees with the printed rows.
core::Currency wyplata(rep::Rows& w) {
  return umowy::wyplataZestawienia(kwotaW(w, "LISTA001M7"), kwotaW(w, "LISTA001M8"),
                                   kwotaW(w, "LISTA002M4"), kwotaW(w, "LISTA004M4"),
                                   kwotaW(w, "LISTA005M4"));
}

}  // namespace

TWydrukUmowy_UmowaKilkaLat::TWydrukUmowy_UmowaKilkaLat(db::DataSet& u, db::DataSet& b,
                                                       db::DataSet& k) {
  rep::Report& r = QuickRep1;
  r.title = "Umowa Zlecenie";
  r.caption = "Wydruk   Umowa Zlecenie ( tylko umowa kilkuletnia )";
  r.printIfEmpty = true;
  r.page.leftMargin = r.page.rightMargin = 10;
  const bool firmowy = przycietyDKilk(k, "Parametr_5") == "T";
  const bool osoba = przycietyDKilk(k, "Parametr_1") == "T";
  // One band takes the height of an A4 page between its margins, less 2 units, so the whole
  // contract stands on one page.
  const double wysokosc = rep::mm(297 - r.page.topMargin - r.page.bottomMargin) - 2;
  rep::Band& pas = r.addBand(rep::BandType::Title, wysokosc);
  int n = 0;
  // Empty texts get no label, and the names L1, L2 and so on count only the labels really added,
  // so the same name can belong to different texts in two printouts.
  auto napis = [&](double x, double y, const std::string& t, rep::Font f = czcionkaDKilk(),
                   double w = kSzerokoscDKilk, rep::Alignment a = rep::Alignment::Left) {
    if (!t.empty()) pas.addLabel("L" + std::to_string(++n), x, y, t, f, w, a);
  };
  // Picks the position for plain paper or for letterhead. Letterhead text starts at 180 instead of
  // 1 to leave the top of the page free, and its lines stand closer together to make up for it.
  auto y = [&](double normalny, double firmowe) { return firmowy ? firmowe : normalny; };
  const double srodek = kSzerokoscDKilk / 2;
  // The heading ends 4 units before the middle of the page (at 355 of 718), the number is
  // right-aligned in the 60 units after the middle, and its description starts at 421, so the
  // three read as one line.
  napis(0, y(1, 180), przycietyDKilk(u, "UmLinia01A"), czcionkaDKilk(true), srodek - 4,
        rep::Alignment::Right);
  napis(srodek, y(1, 180), przycietyDKilk(u, "UmNrUmowy"), czcionkaDKilk(true), 60,
        rep::Alignment::Right);
  napis(srodek + 62, y(1, 180), przycietyDKilk(u, "UmNrUmOpis"), czcionkaDKilk(true), 200);
  napis(0, y(33, 212),
        umowy::zlozLinie({tekstDKilk(u, "UmLinia02A"), dataDKilk(u, "DataUmowy"),
                          tekstDKilk(u, "UmLinia02B"), tekstDKilk(u, "UmLinia02C")}));
  napis(0, y(53, 228),
        umowy::zlozLinie({tekstDKilk(u, "UmLinia03A"), tekstDKilk(u, "UmLinia03B"),
                          tekstDKilk(u, "UmLinia03C")}));
  napis(0, y(73, 244), przycietyDKilk(u, "UmLinia04A"), czcionkaDKilk(), 420);
  napis(430, y(73, 244), przycietyDKilk(u, "NazwiskoIm"), czcionkaDKilk(true),
        kSzerokoscDKilk - 430);
  const std::string adres = umowy::zlozLinie(
      {tekstDKilk(u, "UmLinia05A"), tekstDKilk(u, "AdresMiesz"), tekstDKilk(u, "UmLinia05B")});
  // Four lines with the person's data, two without. They fill the positions from the top, so
  // without the data the address moves up to the first one. The position arrays hold four entries;
  // a fifth line would need a new entry in each.
  std::vector<std::string> linie47;
  if (osoba) {
    linie47 = {"data urodzenia : " + dataDKilk(b, "DataUrodze") +
                   "       kod tytułu ubezpieczenia : " + przycietyDKilk(u, "KodTytulu1") + " " +
                   przycietyDKilk(u, "KodTytulu2") + " " + przycietyDKilk(u, "KodTytulu3") + " " +
                   przycietyDKilk(u, "KodTytulu4"),
               "PESEL : " + przycietyDKilk(b, "BiorcPESEL") +
                   "     NIP : " + przycietyDKilk(b, "BiorcaNIP") +
                   "     nr dowodu : " + przycietyDKilk(b, "SeriaNumer"),
               adres, przycietyDKilk(u, "UmLinia06A")};
  } else {
    linie47 = {adres, przycietyDKilk(u, "UmLinia06A")};
  }
  const double normalne47[] = {93, 113, 133, 153}, firmowe47[] = {260, 276, 292, 308};
  for (std::size_t i = 0; i < linie47.size(); ++i)
    napis(0, y(normalne47[i], firmowe47[i]), linie47[i]);
  const core::Currency kw = kwotaPolaJesliJest(u, "KwotaUmowy");
  // Without an amount the lines down to the ninth move lower in the normal layout.
  const double przesun = kw.isZero() && !firmowy ? 18 : 0;
  napis(0, y(183, 328) + przesun, przycietyDKilk(u, "UmLinia07A"));
  const double opisN[] = {201, 217, 233, 249}, opisF[] = {346, 358, 370, 382};
  for (int i = 0; i < 4; ++i)
    napis(30, y(opisN[i], opisF[i]) + przesun,
          przycietyDKilk(u, "TrescOpis" + std::to_string(i + 1)), czcionkaDKilk(false, true),
          kSzerokoscDKilk - 30);
  napis(0, y(268, 400) + przesun,
        umowy::zlozLinie({tekstDKilk(u, "UmLinia08A"), dataDKilk(u, "Od_KiedyUM"),
                          tekstDKilk(u, "UmLinia08B"), dataDKilk(u, "Do_KiedyUM")}));
  napis(0, y(285, 414) + przesun, przycietyDKilk(u, "UmLinia09A"));
  // A zero amount prints neither the figure nor its words.
  if (!kw.isZero()) {
    napis(0, y(302, 428), core::formatFloat(kMaskaDKilk, kw) + " zł", czcionkaDKilk(true), 150,
          rep::Alignment::Right);
    napis(160, y(302, 428), "słownie : " + core::trim(kwotaSlownie("", "", kw.toDouble())),
          czcionkaDKilk(), kSzerokoscDKilk - 160);
  }
  // The 44 lines from 11 to 54 end at 1051 on plain paper and at 958 on letterhead. Only trailing
  // spaces are cut, so an indent typed into the wording is kept.
  for (int l = 11; l <= 54; ++l)
    napis(0, y(320 + 17.0 * (l - 11), 442 + 12.0 * (l - 11)),
          core::trimRight(tekstDKilk(u, liniaDKilk(l))));
}

TUmowyZleceniaDzielo_WydrukZestawienia::TUmowyZleceniaDzielo_WydrukZestawienia(
    db::DataSet& umowy, db::DataSet& bKonfig, db::DataSet& bDawca, const std::string& tytul,
    const std::string& dataWydruku, const std::string& znakKwotyZero) {
  rep::Report& r = QuickRep1;
  r.title = "Zestawienie umów";
  r.caption = "Wydruk przeglądania UMÓW.";
  r.page.orientation = rep::Orientation::Portrait;
  r.page.leftMargin = r.page.rightMargin = 10;
  r.printIfEmpty = false;
  r.printDate = dataWydruku;
  r.setDataSet(umowy);
  // The column heading below is read from the payer's current row, so the table is put on its
  // first row before that.
  if (bDawca.active()) bDawca.first();
  const double szerokosc = r.paperWidthUnits(rep::Orientation::Portrait) -
                           rep::mm(r.page.leftMargin + r.page.rightMargin);
  naglowekZestawieniaUmow(r, bKonfig, tytul, dataWydruku, szerokosc);

  // Makes an amount column with a two-line heading. The second line exists only for its caption
  // and prints nothing in the rows.
  auto kolumna = [&](const std::string& g, const std::string& d, const char* pole, double w) {
    rep::Column c;
    c.caption = g;
    c.field = pole;
    c.mask = kMaskaDKilk;
    c.alignment = rep::Alignment::Right;
    c.width = w;
    c.zeroText = znakKwotyZero;
    rep::CellLine l;
    l.caption = d;
    l.text = [](rep::Rows&) { return std::string(); };
    c.under = l;
    return c;
  };
  // The amount column is headed by the payer's own two texts only when this switch is "T";
  // otherwise its heading stays empty.
  const bool zPodpisem = przycietyDKilk(bDawca, "Umowa001M3") == "T";
  std::vector<rep::Column> k;
  k.push_back(rep::Column::lineNumber("", 24));
  k.push_back(rep::textColumn(
      "Nazwisko i imię ", 180, [](rep::Rows& w) { return tekstW(w, "NAZWISKO"); },
      [](rep::Rows& w) { return tekstW(w, "PIERWSZEIM"); }));
  k.push_back(kolumna(zPodpisem ? przycietyDKilk(bDawca, "Umowa001M1") : "",
                      zPodpisem ? przycietyDKilk(bDawca, "Umowa001M2") : "", "KWOTAUMOWY", 80));
  k.push_back(kolumna("Stawka ", "[ zł / godz. ] ", "LISTA001M7", 80));
  rep::Column godziny = kolumna("Liczba ", "godzin ", "LISTA001M8", 60);
  k.push_back(godziny);
  k.push_back(kolumna("Premia ", "kwotowa ", "LISTA004M4", 80));
  k.push_back(kolumna("Prowizja ", "", "LISTA005M4", 80));
  rep::Column doWyplaty = kolumna("Do wyplaty", "( brutto )", "", 90);
  doWyplaty.field.clear();
  // This column has no field; its value is computed for each row from the rate, hours, second
  // pair, premium and commission.
  doWyplaty.amount = wyplata;
  // The payout is always written as a number.
  doWyplaty.zeroText = "";
  k.push_back(doWyplaty);

  rep::ColumnStyle styl;
  styl.rowHeight = 20;
  styl.ruleUnderRows = true;
  styl.zeroText = znakKwotyZero;
  // The columns are moved into the printout here; k must not be used afterwards, and the sums
  // below read the widths from kolumny_.
  kolumny_ = std::make_unique<rep::ColumnPrintout>(r, std::move(k), styl);
  // Without this reset a second printing of the same report, such as a print after a preview,
  // would add to the sums of the first.
  r.beforePrint = [this](rep::Report&) { sumy_ = {}; };
  kolumny_->detail().afterPrint = [this](rep::Band&) {
    rep::Rows& w = *QuickRep1.rows();
    sumy_.kwota += kwotaW(w, "KWOTAUMOWY");
    sumy_.premia += kwotaW(w, "LISTA004M4");
    sumy_.prowizja += kwotaW(w, "LISTA005M4");
    sumy_.wyplata += wyplata(w);
  };
  rep::Band& razem = r.addBand(rep::BandType::Summary, 24);
  const rep::Font gruby = rep::Font::points("Arial", 8).withBold();
  razem.addLabel("RAZEM", kolumny_->columnLeft(1) + 2, 4, " Razem :", gruby);
  auto suma = [&](const char* nazwa, std::size_t kol, core::Currency Sumy::*pole) {
    const rep::Column& c = kolumny_->columns()[kol];
    rep::Label& l = razem.addLabel(nazwa, kolumny_->columnLeft(kol) + 2, 4, {}, gruby, c.width - 4,
                                   rep::Alignment::Right);
    // The text is set at print time because the sums are still empty while the report is being
    // built. The zero sign is captured by value, since the constructor's argument is gone by then.
    l.onPrint = [this, pole, znakKwotyZero](rep::Printable&, rep::PrintState& st) {
      const core::Currency v = sumy_.*pole;
      st.text =
          v.isZero() && !znakKwotyZero.empty() ? znakKwotyZero : core::formatFloat(kMaskaDKilk, v);
    };
  };
  // The numbers are column positions counted from 0, where 0 is the line number and 1 the name.
  // Adding or moving a column above means changing them, or the sums print under the wrong
  // headings.
  suma("S_KWOTA", 2, &Sumy::kwota);
  suma("S_PREMIA", 5, &Sumy::premia);
  suma("S_PROWIZJA", 6, &Sumy::prowizja);
  suma("S_WYPLATA", 7, &Sumy::wyplata);
}
