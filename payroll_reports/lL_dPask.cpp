/*
 * Prints one payslip per row of the payroll query: a grid of pay items, the net pay and a monthly
 * contribution report for the insured person. A single table of items drives both the creation of
 * the labels and their captions. The constructor builds the band once, in the plain or the address
 * form. The hook before the report then takes the variant and the period from the program state
 * and the captions from the payer table, and the labels' own hooks read the amounts row by row.
 * The variant must be known before the labels print, because the grid cells choose their content
 * by it.
 */
#include "payroll_reports/lL_dPask.h"

#include <vector>

#include "data/stan.h"
#include "payroll/komorki_listy.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/dbase/dataset.h"
#include "platform/reports/fonts.h"

namespace {

using rep::mm;

// How an amount cell of the grid is filled.
enum class Regula {
  Pierwsza,     // the first pay item: by variant, switched
  Przelaczana,  // empty unless the switch M3 is "T"
  Podstawowa,   // switched, and empty on additional lists and bills
  Zawsze,       // the amount whatever the switch (the caption follows the switch)
};

// One item of the grid: its settings stem, caption suffix, column and row (1-based), the
// rule and the name of its amount cell on the plain and on the address form.
struct Pozycja {
  // The stem is completed by a suffix: M1 and M2 are the two parts of the caption, M3 the switch
  // and M4 the amount. Lista002 is thus switched by Lista002M3 in the payer table and takes
  // Lista002M4 from the row.
  const char* rdzen;
  const char* koncowka;  // nullptr: the deduction's " +" or " -" by its M6
  int kolumna, wiersz;
  Regula regula;
  const char* komorka;
  // Differs from the plain name for Rozne013 and Rozne014: on the address form QRLabel68 is the
  // name of the leave cell, so the amount of Rozne013 goes by QRLabel74 there.
  const char* komorkaAdres;
};

// Each item has its own place in a grid of five columns and seven rows. Row 7 of columns 1, 2 and
// 4 and rows 6 and 7 of column 5 have no item, because the fixed cells built after the grid stand
// there; a new item must not take those places.
const std::vector<Pozycja>& pozycje() {
  using R = Regula;
  static const std::vector<Pozycja> p = {
      {"Lista001", " +", 1, 1, R::Pierwsza, "QRLabel30", "QRLabel30"},
      {"Lista002", " +", 1, 2, R::Podstawowa, "QRLabel93", "QRLabel93"},
      {"Lista003", " +", 1, 3, R::Podstawowa, "QRLabel105", "QRLabel105"},
      {"Lista004", " +", 1, 4, R::Podstawowa, "QRLabel31", "QRLabel31"},
      {"Lista005", " +", 1, 5, R::Podstawowa, "QRLabel94", "QRLabel94"},
      {"Lista006", " +", 1, 6, R::Podstawowa, "QRLabel106", "QRLabel106"},
      {"Lista007", " +", 2, 1, R::Podstawowa, "QRLabel32", "QRLabel32"},
      {"Lista008", " +", 2, 2, R::Podstawowa, "QRLabel95", "QRLabel95"},
      {"Lista009", " +", 2, 3, R::Podstawowa, "QRLabel107", "QRLabel107"},
      {"Lista010", " +", 2, 4, R::Podstawowa, "QRLabel33", "QRLabel33"},
      {"Lista011", " +", 2, 5, R::Podstawowa, "QRLabel96", "QRLabel96"},
      {"Lista012", " =", 2, 6, R::Podstawowa, "QRLabel108", "QRLabel108"},
      {"Rozne001", " +", 3, 1, R::Podstawowa, "QRLabel98", "QRLabel98"},
      {"Rozne003", " +", 3, 2, R::Podstawowa, "QRLabel110", "QRLabel110"},
      {"Rozne004", " +", 3, 3, R::Podstawowa, "QRLabel36", "QRLabel36"},
      {"Rozne005", " +", 3, 4, R::Podstawowa, "QRLabel100", "QRLabel100"},
      {"Rozne006", " +", 3, 5, R::Podstawowa, "QRLabel112", "QRLabel112"},
      {"Rozne013", " +", 3, 6, R::Podstawowa, "QRLabel68", "QRLabel74"},
      {"Rozne014", " +", 3, 7, R::Podstawowa, "QRLabel72", "QRLabel78"},
      {"Rozne007", " -", 4, 1, R::Zawsze, "QRLabel37", "QRLabel37"},
      {"Rozne008", " -", 4, 2, R::Przelaczana, "QRLabel99", "QRLabel99"},
      {"Rozne009", " +", 4, 3, R::Podstawowa, "QRLabel111", "QRLabel111"},
      {"Rozne010", " +", 4, 4, R::Podstawowa, "QRLabel38", "QRLabel38"},
      {"Rozne011", " +", 4, 5, R::Podstawowa, "QRLabel101", "QRLabel101"},
      {"Rozne012", " +", 4, 6, R::Podstawowa, "QRLabel113", "QRLabel113"},
      {"Potro001", nullptr, 5, 1, R::Przelaczana, "QRLabel39", "QRLabel39"},
      {"Potro002", nullptr, 5, 2, R::Przelaczana, "QRLabel102", "QRLabel102"},
      {"Potro003", nullptr, 5, 3, R::Przelaczana, "QRLabel114", "QRLabel114"},
      {"Potro004", nullptr, 5, 4, R::Przelaczana, "QRLabel40", "QRLabel40"},
      {"Potro005", nullptr, 5, 5, R::Podstawowa, "QRLabel103", "QRLabel103"},
  };
  return p;
}

// The caption cells that show the hours times the rate instead of their caption.
const char* komorkaGodzin(const std::string& rdzen) {
  // These three stems get special caption names; for any other stem the null result makes the name
  // fall back to the stem plus "Opis".
  if (rdzen == "Lista001") return "QRLabel4";
  if (rdzen == "Lista002") return "QRLabel7";
  if (rdzen == "Lista003") return "QRLabel10";
  return nullptr;
}

// The labels are created under this name and looked up again under it before printing, so both
// sides must go through this function: Lista002 gives "QRLabel7", Rozne007 gives "Rozne007Opis".
std::string nazwaOpisu(const Pozycja& p) {
  const char* g = komorkaGodzin(p.rdzen);
  return g ? std::string(g) : std::string(p.rdzen) + "Opis";
}

// The geometry of the two forms in millimetres from the band's edges.
struct Uklad {
  bool adres;
  // Columns run from 1 to 5 and rows from 1 to 7; the functions do not check this, and another
  // number would read outside the arrays.
  double xOpisu(int k) const {
    static const double x[5] = {0.5, 38.4, 76.2, 114.0, 151.9};
    return x[k - 1];
  }
  // Each amount starts 23.8 mm after its caption, which is the caption width used in the grid, so
  // the right-aligned caption ends where the amount box begins. The last amount box ends at 175.7
  // + 14.3 = 190 mm, the band width.
  double xKwoty(int k) const {
    static const double x[5] = {24.3, 62.2, 100.0, 137.8, 175.7};
    return x[k - 1];
  }
  double yOpisu(int w) const {
    static const double zwykly[7] = {6.3, 10.1, 13.8, 17.5, 21.2, 24.9, 28.6};
    static const double zAdresem[7] = {9.5, 13.2, 16.9, 20.6, 24.3, 28.0, 31.8};
    return (adres ? zAdresem : zwykly)[w - 1];
  }
  // Half a millimetre above the caption; the third column of the plain form has its own.
  double yKwoty(int w, int k) const {
    static const double trzecia[7] = {5.8, 9.0, 12.7, 16.4, 20.1, 24.3, 28.0};
    // Row 2 shows the difference: column 3 of the plain form uses 9.0 mm, while the other columns
    // get 10.1 - 0.5 = 9.6.
    return !adres && k == 3 ? trzecia[w - 1] : yOpisu(w) - 0.5;
  }
  // The heading lines move down on the address form.
  double naglowek() const { return adres ? 3.2 : 0; }
  // The RMUA part: heading, payer heading, payer line, insured's heading, lines 1 and 2,
  // payer's heading, payer's line, signatures, cutting line.
  double rmua() const { return adres ? 40.2 : 33.9; }
  double rmuaOsoba() const { return adres ? 40.2 : 35.5; }
  double platnikNaglowek() const { return adres ? 44.5 : 38.1; }
  double platnikLinia() const { return adres ? 47.9 : 41.0; }
  double ubezpNaglowek() const { return adres ? 52.4 : 45.5; }
  double ubezpLinia1() const { return adres ? 55.6 : 48.7; }
  double ubezpLinia2() const { return adres ? 59.8 : 52.1; }
  double platNaglowek() const { return adres ? 64.0 : 56.6; }
  double platLinia() const { return adres ? 67.2 : 59.8; }
  double podpisy() const { return adres ? 79.4 : 63.0; }
  double ciecie() const { return adres ? 185.2 : 66.7; }
  // The band height decides how many slips share a page. On an A4 sheet the margins leave 297 - 10
  // - 15 = 272 mm: four plain slips take 268.8 mm, while one address slip takes 270.9.
  double pasek() const { return adres ? 270.9 : 67.2; }
};

rep::Label& etykietaDPask(rep::Band& b, const std::string& nazwa, double x, double y, double w,
                          const std::string& tekst, const rep::Font& f,
                          rep::Alignment a = rep::Alignment::Left) {
  rep::Label& l = b.addLabel(nazwa, mm(x), mm(y), tekst, f, mm(w), a);
  // Grid rows are about 3.7 mm apart, so a height of 3.6 keeps neighbouring labels from
  // overlapping.
  l.height = mm(3.6);
  return l;
}

// Formats zero as a number, unlike the cells that take the configured zero sign. It serves the net
// pay, and cells whose zero has already been turned into an empty text.
std::string kwota(core::Currency v) {
  return core::trim(core::formatFloat(kMaskaKwotyListy, v));
}

std::string bezSpacji(rep::Rows& w, const char* pole) {
  return core::trim(w.text(pole));
}

}  // namespace

TWydruk_PaskowPracowniczych::TWydruk_PaskowPracowniczych(db::DataSet& wiersze, db::DataSet& bDawca)
    : TWydruk_PaskowPracowniczych(wiersze, bDawca, false) {}

TWydruk_PaskowPracowniczych::TWydruk_PaskowPracowniczych(db::DataSet& wiersze, db::DataSet& bDawca,
                                                         bool zAdresem)
    : dawca_(bDawca), zAdresem_(zAdresem) {
  // The address form's class adds its labels after this constructor returns, so the detail band
  // has to be complete here.
  QuickRep1.setDataSet(wiersze);
  zbuduj();
}

std::string TWydruk_PaskowPracowniczych::dawca(const std::string& pole) const {
  db::DataSet& d = dawca_;
  // A closed or empty payer table gives empty texts instead of an error. As every switch then
  // differs from "T", the switched captions vanish as well.
  if (!d.active() || d.isEmpty()) return {};
  // Reads the record the table stands on without moving it, and cuts blanks on the right side
  // only.
  return core::trimRight(d.fieldByName(pole).asString());
}

std::string TWydruk_PaskowPracowniczych::opisPrzelaczany(const std::string& rdzen,
                                                         const std::string& koncowka) const {
  // Any value of the switch other than "T" hides the caption. With "T", the parts "Premia" and
  // "uznaniowa" and the suffix " +" give "Premia uznaniowa +".
  if (dawca(rdzen + "M3") != "T") return {};
  return dawca(rdzen + "M1") + " " + dawca(rdzen + "M2") + koncowka;
}

void TWydruk_PaskowPracowniczych::zbuduj() {
  const Uklad u{zAdresem_};
  rep::Report& r = QuickRep1;
  r.title = "Paski";
  r.caption = "Wydruk pasków pracowniczych";
  r.printIfEmpty = false;
  r.page.topMargin = 10;
  r.page.bottomMargin = 15;
  r.page.leftMargin = 10;
  r.page.rightMargin = 10;

  const rep::Font naglowek = rep::Font::points("Arial", 9).withUnderline();
  rep::Font osoba = rep::Font::points("Arial", 9);
  if (!zAdresem_) osoba.bold = true;
  const rep::Font arial9 = rep::Font::points("Arial", 9);
  const rep::Font arial7 = rep::Font::points("Arial", 7);
  const rep::Font arial7k = rep::Font::points("Arial", 7).withItalic();
  const rep::Font opis = rep::Font::points("Times New Roman", 7).withItalic();
  const rep::Font liczby = rep::Font::points("Times New Roman", 8);
  rep::Font liczbyGrube = liczby;
  liczbyGrube.bold = true;
  constexpr double kOpis = 23.8, kKwota = 14.3, kKwotaRmua = 13.8;
  const auto R = rep::Alignment::Right;

  rep::Band& det = r.addBand(rep::BandType::Detail, mm(u.pasek()));
  det.width = mm(190);
  // The row source is asked for on every call and not kept, so a label reads the row the report
  // stands on at that moment.
  auto wiersze = [this]() -> rep::Rows& { return *QuickRep1.rows(); };
  // Shared by the two lines that name the person, one in each part of the slip. The PESEL and its
  // caption are added only when the field is filled.
  auto osobaTekst = [this, wiersze](rep::Printable&, rep::PrintState& s) {
    rep::Rows& w = wiersze();
    s.text = bezSpacji(w, "Nazwisko") + "  " + bezSpacji(w, "PierwszeIm");
    const std::string pesel = bezSpacji(w, "BiorcPESEL");
    if (!pesel.empty()) s.text += (zAdresem_ ? "   PESEL " : "   Pesel ") + pesel;
    // A long name makes the line smaller rather than let the box's edge cut the PESEL.
    s.font = rep::fittingFont(s.font, s.text, s.box.width);
  };

  // The pay statement's heading.
  const double n = u.naglowek();
  etykietaDPask(det, {}, 0.5, 0.5 + n, 29, "Pasek pracowniczy ", naglowek);
  rep::Label& os1 = etykietaDPask(det, "QRLabel154", 30.2, 1.1 + n, 100, {}, osoba);
  os1.onPrint = osobaTekst;
  etykietaDPask(det, {}, 135.5, (zAdresem_ ? 4.2 : 1.1), 23.3, "Okres rozliczeniowy", arial7k, R);
  etykietaDPask(det, "QRLabelOkres1", 158.8, 0.5 + n, 30.7, {}, arial9, R);

  // The grid.
  for (const Pozycja& p : pozycje()) {
    rep::Label& o = etykietaDPask(det, nazwaOpisu(p), u.xOpisu(p.kolumna), u.yOpisu(p.wiersz),
                                  kOpis, {}, opis, R);
    if (komorkaGodzin(p.rdzen)) {
      const std::string rdzen = p.rdzen;
      // Turns the last digit of the stem into an index from 0: Lista002 gives 1, which selects
      // opisSkladnika2 below.
      const int i = rdzen.back() - '1';
      o.onPrint = [this, wiersze, rdzen, i](rep::Printable&, rep::PrintState& s) {
        rep::Rows& w = wiersze();
        // In variant 51, hours other than zero replace the caption by hours times rate, for
        // instance 160 hours at a rate of 25; with zero hours the caption saved before printing
        // returns. In variant 54 only the first cell may change, to the text of LpNrReczny when
        // there is one. Otherwise the label keeps the caption it was given.
        if (wariant_ == 51) {
          const double godziny = w.number(rdzen + "M8");
          if (godziny != 0)
            s.text = core::formatFloat("##0.00", godziny) + " x " +
                     core::formatFloat("##0.00", w.number(rdzen + "M7")) + " zł/godz.";
          else
            s.text = i == 0 ? opisSkladnika1 : i == 1 ? opisSkladnika2 : opisSkladnika3;
        } else if (wariant_ == 54 && i == 0) {
          const std::string opisListy = bezSpacji(w, "LpNrReczny");
          if (!opisListy.empty()) s.text = opisListy;
        }
      };
    }
    etykietaDPask(det, zAdresem_ ? p.komorkaAdres : p.komorka, u.xKwoty(p.kolumna),
                  u.yKwoty(p.wiersz, p.kolumna), kKwota, {}, liczby, R)
        .onPrint = [this, wiersze, p](rep::Printable&, rep::PrintState& s) {
      rep::Rows& w = wiersze();
      const std::string& zero = MKsiega().znakKwotyZero;
      const std::string rdzen = p.rdzen;
      // The row decides the amount and the payer table decides whether it shows; the rule of the
      // item says how the two combine in each variant.
      switch (p.regula) {
        case Regula::Pierwsza:
          // The first cell changes its source with the variant: 54 adds Dodat001M4 and Dodat001M9,
          // 58 takes KwotaBruto, and otherwise Lista001M4 is used. Each source has its own switch,
          // and the captions set before printing use the same stems.
          if (wariant_ == 54)
            s.text = komorkaListy(dawca("Dodat001M3"),
                                  w.currency("Dodat001M4") + w.currency("Dodat001M9"), zero);
          else if (wariant_ == 58)
            s.text = komorkaListy(dawca("Umowa001M3"), w.currency("KwotaBruto"), zero);
          else
            s.text = komorkaListy(dawca("Lista001M3"), w.currency("Lista001M4"), zero);
          break;
        case Regula::Podstawowa:
          // Outside variant 51 the row's field is not read at all, so rows of other documents need
          // not carry these columns.
          s.text = wariant_ == 51
                       ? komorkaListy(dawca(rdzen + "M3"), w.currency(rdzen + "M4"), zero)
                       : std::string();
          break;
        case Regula::Przelaczana:
          s.text = komorkaListy(dawca(rdzen + "M3"), w.currency(rdzen + "M4"), zero);
          break;
        case Regula::Zawsze:
          // The switch is not consulted here, so the amount of Rozne007 prints even when its
          // caption is hidden.
          s.text = tekstKwotyListy(w.currency(rdzen + "M4"), zero);
          break;
      }
    };
  }
  // The fixed cells: the employee's contributions, the net pay, the annual settlement.
  etykietaDPask(det, {}, u.xOpisu(2), u.yOpisu(7), kOpis, "Ubezpieczenia ZUS -", opis, R);
  // Adds the same three contributions that the monthly report below lists one by one, so the two
  // parts of a slip agree: 488.00, 75.00 and 122.50 show here as 685.50.
  etykietaDPask(det, "QRLabel35", u.xKwoty(2), u.yKwoty(7, 2), kKwota, {}, liczby, R).onPrint =
      [wiersze](rep::Printable&, rep::PrintState& s) {
        rep::Rows& w = wiersze();
        s.text = tekstKwotyListy(
            w.currency("Ubezp001M4") + w.currency("Ubezp002M4") + w.currency("Ubezp003M4"),
            MKsiega().znakKwotyZero);
      };
  etykietaDPask(det, "Wypla001Opis", u.xOpisu(5), u.yOpisu(6), kOpis, {}, opis, R);
  etykietaDPask(det, "QRLabel92", u.xKwoty(5), u.yKwoty(6, 5), kKwota, {}, liczbyGrube, R).onPrint =
      [wiersze](rep::Printable&, rep::PrintState& s) {
        s.text = kwota(wiersze().currency("Wypla001M4"));
      };
  etykietaDPask(det, "QRLabel28", u.xOpisu(5), u.yOpisu(7), kOpis, {}, opis, R).onPrint =
      [this, wiersze](rep::Printable&, rep::PrintState& s) {
        // The caption and the amount beside it test the same field, so a zero second payout makes
        // both disappear together.
        s.text = wiersze().currency("Wypla002M4").isZero()
                     ? std::string()
                     : dawca("Wypla002M1") + " " + dawca("Wypla002M2") + " =";
      };
  etykietaDPask(det, "QRLabel60", u.xKwoty(5), u.yKwoty(7, 5), kKwota, {}, liczbyGrube, R).onPrint =
      [wiersze](rep::Printable&, rep::PrintState& s) {
        const core::Currency v = wiersze().currency("Wypla002M4");
        s.text = v.isZero() ? std::string() : kwota(v);
      };
  // The rows of bills have no annual settlement: reading it fails, and the cell stays empty.
  auto roczne = [wiersze]() -> core::Currency {
    try {
      rep::Rows& w = wiersze();
      // The second amount less the first: 300 and 120 give 180, and the result can be negative.
      // Equal amounts give zero, which leaves the cell as empty as a failed read does.
      return w.currency("Rocny002M4") - w.currency("Rocny001M4");
    } catch (const std::exception&) {
      // Sound fallback: a list of a layout without the yearly columns has no yearly sum to
      // show on the slip; nothing is declared from it.
      return {};
    }
  };
  // Leave and sickness days: column 1 row 7 on the plain form, column 4 row 7 and below it on
  // the address form.
  const double xDni = zAdresem_ ? 127.5 : 0.5, szDni = zAdresem_ ? 23.9 : 37.8;
  const double yUrlop = zAdresem_ ? 31.8 : 28.6, yChoroba = zAdresem_ ? 34.9 : 30.7;
  // On the address form the days can move to column 4 because the settlement cells are not built
  // there. Both lines of days then end at the same right edge: 127.5 + 23.9 and 99.5 + 51.9 are
  // both 151.4 mm.
  etykietaDPask(det, zAdresem_ ? "QRLabel68" : "QRLabel62", xDni, yUrlop, szDni, {}, opis,
                zAdresem_ ? R : rep::Alignment::Left)
      .onPrint = [this, wiersze](rep::Printable&, rep::PrintState& s) {
    // The text is cleared first, so every early exit leaves the cell empty. Days belong to variant
    // 51 alone.
    s.text.clear();
    if (wariant_ != 51) return;
    // The conversion drops the fraction: 2.5 prints as 2, and a value below one counts as no days.
    const long long dni = static_cast<long long>(wiersze().number("Lista006M8"));
    if (dni != 0) s.text = "Urlop " + std::to_string(dni) + " dni";
  };
  rep::Label& choroba =
      etykietaDPask(det, zAdresem_ ? "QRLabel69" : "QRLabel63", zAdresem_ ? 99.5 : 0.5, yChoroba,
                    zAdresem_ ? 51.9 : 37.8, {}, opis, zAdresem_ ? R : rep::Alignment::Left);
  choroba.onPrint = [this, wiersze](rep::Printable&, rep::PrintState& s) {
    s.text.clear();
    if (wariant_ != 51) return;
    const long long dni = static_cast<long long>(wiersze().number("DniZasilek"));
    if (dni != 0)
      s.text = std::string(zAdresem_ ? "Choroba/opieka/macierz./wych. "
                                     : "Chor./opieka/macierz./wych. ") +
               std::to_string(dni) + " dni";
  };
  // Only the plain form has the settlement cells and the receipt line; on the address form the
  // leave days take the settlement's place.
  if (!zAdresem_) {
    etykietaDPask(det, "QRLabel81", u.xOpisu(4), u.yOpisu(7), kOpis, {}, opis, R).onPrint =
        [roczne](rep::Printable&, rep::PrintState& s) {
          s.text = roczne().isZero() ? std::string() : "Rozliczenie PIT-40 +";
        };
    etykietaDPask(det, "QRLabel80", u.xKwoty(4), u.yKwoty(7, 4), kKwota, {}, liczby, R).onPrint =
        [this, roczne](rep::Printable&, rep::PrintState& s) {
          const core::Currency v = wariant_ == 51 ? roczne() : core::Currency();
          s.text = v.isZero() ? std::string() : kwota(v);
        };
    etykietaDPask(
        det, "QRLabel75", 101.9, 32.3, 88,
        "Potwierdzam odbiór wynagrodzenia ( data, podpis ) :   . . . . . . . . . . . . . . . "
        ". . ",
        arial7)
        .onPrint = [wiersze](rep::Printable&, rep::PrintState& s) {
      // Set for every slip in both directions, so a slip without net pay hides the line for itself
      // and the next one can show it again.
      s.visible = !wiersze().currency("Wypla001M4").isZero();
    };
  }

  // The monthly report for the insured person.
  etykietaDPask(det, {}, 0.5, u.rmua(), 80, "ZUS RMUA Raport miesięczny dla osoby ubezpieczonej ",
                naglowek);
  // The same text as in the heading, but the box is 76 mm wide instead of 100, so a long name may
  // be set smaller here than above.
  etykietaDPask(det, "QRLabel153", 81.8, u.rmuaOsoba(), 76, {}, osoba).onPrint = osobaTekst;
  etykietaDPask(det, "QRLabelOkres2", 158.8, u.rmuaOsoba(), 30.7, {}, arial9, R);
  etykietaDPask(det, {}, 0.5, u.platnikNaglowek(), 80, "Dane identyfikacyjne płatnika składek",
                arial7);
  {
    const double y = u.platnikLinia(), yOpis = y + (zAdresem_ ? 0.5 : 0);
    // `xs` holds the left edges of the captions and `xw` those of the values; a caption is as wide
    // as the distance between them, 6.3 - 0.5 = 5.8 mm for the first.
    const double xs[4] = {0.5, 38.6, 78.8, 116.9}, xw[4] = {6.3, 47.1, 86.8, 136.5};
    const double sz[4] = {32, 31, 29, 53};
    const char* podpisy[4] = {"NIP ", "Regon ", "Pesel ", "Nazwa skrócona "};
    const char* pola[4] = {"DawcaNIP", "DawcaREGON", "DawcaPESEL", "NazwaSkrot"};
    for (int i = 0; i < 4; ++i) {
      etykietaDPask(det, {}, xs[i], yOpis, xw[i] - xs[i], podpisy[i], arial7k);
      // The label name is built from the field name, and the hook before printing finds the label
      // by that same name, so both must change together.
      etykietaDPask(det, std::string("QRLabel") + pola[i], xw[i], y, sz[i], {}, arial9);
    }
  }
  auto para = [&](int kolumna, double y, const char* podpis, const std::string& nazwa,
                  const char* pole) {
    etykietaDPask(det, {}, u.xOpisu(kolumna), y + (zAdresem_ ? 0.5 : 0), kOpis, podpis, opis, R);
    // The inner hook owns its copy of the field name, since it runs long after this function has
    // returned; the outer lambda borrows local variables and is called only while the band is
    // being built.
    etykietaDPask(det, nazwa, u.xKwoty(kolumna), y, kKwotaRmua, {}, liczby, R).onPrint =
        [wiersze, pole = std::string(pole)](rep::Printable&, rep::PrintState& s) {
          s.text = tekstKwotyListy(wiersze().currency(pole), MKsiega().znakKwotyZero);
        };
  };
  etykietaDPask(det, {}, 0.5, u.ubezpNaglowek(), 80,
                "Kwota składki finansowana przez ubezpieczonego", arial7);
  para(1, u.ubezpLinia1(), "Ubezp.emerytalne", "QRLabel24", "Ubezp001M4");
  para(2, u.ubezpLinia1(), "Ubezp.rentowe", "QRLabel26", "Ubezp002M4");
  para(3, u.ubezpLinia1(), "Ubezp.chorobowe", "QRLabel34", "Ubezp003M4");
  // The suffix keeps this name apart from QRLabel37, the grid cell that shows the same amount;
  // labels are looked up by name within the band.
  para(1, u.ubezpLinia2(), "Ubezp.zdrowotne", "QRLabel37Rmua", "Rozne007M4");
  etykietaDPask(det, {}, u.xOpisu(3), u.ubezpLinia2() + (zAdresem_ ? 0.5 : 0), kOpis,
                "Kod oddziału NFZ", opis, R);
  etykietaDPask(det, "QRLabel57", u.xKwoty(3), u.ubezpLinia2() - (zAdresem_ ? 0.3 : 0), kKwotaRmua,
                {}, arial9, R)
      .onPrint = [wiersze](rep::Printable&, rep::PrintState& s) {
    // The code is printed as it stands in the row, without trimming or the zero sign.
    s.text = wiersze().text("KodKasyNfz");
  };
  etykietaDPask(det, {}, 0.5, u.platNaglowek(), 80,
                "Kwota składki finansowana przez płatnika składek", arial7);
  para(1, u.platLinia(), "Ubezp.emerytalne", "QRLabel56", "PlatEmeryt");
  para(2, u.platLinia(), "Ubezp.rentowe", "QRLabel48", "PlatRentow");
  para(3, u.platLinia(), "Ubezp.wypadkowe", "QRLabel50", "PlatWypadk");
  etykietaDPask(det, {}, 114.8, u.podpisy(), 75,
                "Podpis płatnika oraz pieczątka adresowa / data i podpis pracownika", arial7);
  // On the plain form the line lies at 66.7 mm, half a millimetre above the band's end, and parts
  // one slip from the next. On the address form it lies at 185.2 mm, above the address block.
  det.addShape("QRShapeCiecie", rep::Shape::Kind::HorizontalLine, 0, mm(u.ciecie()), mm(190), 0)
      .penWidth = 0.5;

  r.beforePrint = [this](rep::Report&) { QuickRep1BeforePrint(); };
}

// Runs once per preparation and sets everything that is the same for all slips. It must finish
// before the first row prints, because the labels' hooks use the variant and the saved captions.
void TWydruk_PaskowPracowniczych::QuickRep1BeforePrint() {
  StanProgramu& s = MKsiega();
  rep::Band& det = *QuickRep1.band(rep::BandType::Detail);
  // Dividing the scaled amount by its scale leaves the whole units, so a passed value of 54.00
  // becomes 54. Anything but 54 and 58 is then treated as 51.
  wariant_ = static_cast<int>(s.wartoscPrzekazana.raw() / core::Currency::kScale);
  if (wariant_ != 54 && wariant_ != 58) wariant_ = 51;
  det.get<rep::Label>("QRLabelOkres1").caption = s.parametrOkna;
  det.get<rep::Label>("QRLabelOkres2").caption = s.parametrOkna;
  // Cleared so that captions from an earlier run in variant 51 do not linger in another variant.
  opisSkladnika1.clear();
  opisSkladnika2.clear();
  opisSkladnika3.clear();
  for (const Pozycja& p : pozycje()) {
    const std::string rdzen = p.rdzen;
    // Items with a fixed suffix use it; for the deductions, the payer table's M6 decides, "T"
    // giving a plus and any other value a minus.
    const std::string koncowka = p.koncowka                   ? std::string(p.koncowka)
                                 : dawca(rdzen + "M6") == "T" ? std::string(" +")
                                                              : std::string(" -");
    std::string opis;
    // Variant 51 captions every item whose switch is on. In 54 and 58 the first item takes the
    // caption of its other source, the switched and unconditional items keep their own, and the
    // remaining ones stay empty, like their amounts.
    if (wariant_ == 51) {
      opis = opisPrzelaczany(rdzen, koncowka);
    } else if (p.regula == Regula::Pierwsza) {
      const std::string z = wariant_ == 54 ? "Dodat001" : "Umowa001";
      opis = dawca(z + "M1") + " " + dawca(z + "M2") + " +";
    } else if (p.regula != Regula::Podstawowa) {
      opis = opisPrzelaczany(rdzen, koncowka);
    }
    det.get<rep::Label>(nazwaOpisu(p)).caption = opis;
  }
  if (wariant_ == 51) {
    // Saved after the loop has set them, because the hooks of these three labels choose between
    // this caption and the hours with the rate for each row.
    opisSkladnika1 = det.get<rep::Label>("QRLabel4").caption;
    opisSkladnika2 = det.get<rep::Label>("QRLabel7").caption;
    opisSkladnika3 = det.get<rep::Label>("QRLabel10").caption;
  }
  // The net pay caption has no switch, so it is written in every variant.
  det.get<rep::Label>("Wypla001Opis").caption =
      dawca("Wypla001M1") + " " + dawca("Wypla001M2") + " =";
  det.get<rep::Label>("QRLabelDawcaNIP").caption = dawca("DawcaNIP");
  det.get<rep::Label>("QRLabelDawcaREGON").caption = dawca("DawcaREGON");
  det.get<rep::Label>("QRLabelDawcaPESEL").caption = dawca("DawcaPESEL");
  det.get<rep::Label>("QRLabelNazwaSkrot").caption = dawca("NazwaSkrot");
}
