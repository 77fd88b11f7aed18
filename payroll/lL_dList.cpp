/*
 * Prints the payroll list in two forms with one body of code: `pozioma_` decides wherever
 * geometry, label names or printing rules differ, and Uklad holds the column and row coordinates.
 * zbuduj lays out the bands once and attaches callbacks that read the current row while printing.
 * At the start of a run QuickRep1BeforePrint resets the counter and totals and loads the settings;
 * QRBand3AfterPrint then adds each printed block to sumyListy, which the summary reads. The table
 * from pozycjeListyPlac drives captions, cells, sums and totals alike, so they stay in step.
 */
#include "payroll/lL_dList.h"

#include "data/stan.h"
#include "data/znaki.h"
#include "payroll/naglowek_wydrukow_plac.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/dbase/dataset.h"

namespace {

constexpr double kWysokoscLinii = 14;

// The geometry of the two forms (designer's pixels at 96 dpi).
struct Uklad {
  bool pozioma;
  double szerokosc() const { return pozioma ? 1029 : 718; }
  // Columns count from 1. In portrait column 12 starts at 92 + 52 * 11 = 664 and ends at 716 of
  // 718. In landscape the widths to the left are added up: nine of 72 put column 10 at 828, two of
  // 64 put column 12 at 956, and it ends at 1028 of 1029.
  double xKolumny(int k) const {
    if (!pozioma) return 92 + 52.0 * (k - 1);
    double x = 180;
    for (int i = 1; i < k; ++i) x += szerKolumny(i);
    return x;
  }
  // xKolumny adds up these widths in landscape, so changing one shifts every column to its right.
  double szerKolumny(int k) const {
    if (!pozioma) return 52;
    return k == 10 || k == 11 ? 64 : 72;
  }
  // Rows 1 to 3 stand at 2, 16 and 30. The step equals kWysokoscLinii, so the lines touch without
  // overlapping.
  double yWiersza(int w) const { return 2 + 14.0 * (w - 1); }
  // Landscape keeps the first 18 units free for the running block number.
  double xNazwy() const { return pozioma ? 18 : 0; }
  double szerNazwy() const { return pozioma ? 86 : 90; }
};

rep::Label& etykieta(rep::Band& b, const std::string& nazwa, double x, double y, double w,
                     const std::string& tekst, rep::Font f,
                     rep::Alignment a = rep::Alignment::Left) {
  rep::Label& l = b.addLabel(nazwa, x, y, tekst, std::move(f), w, a);
  l.height = kWysokoscLinii;
  return l;
}

rep::Shape& linia(rep::Band& b, double x, double y, double w, double gruba = 1) {
  rep::Shape& s = b.addShape({}, rep::Shape::Kind::HorizontalLine, x, y, w, 0);
  s.penWidth = gruba;
  return s;
}

// blokNazwyListy expects its fields without blanks at the right; this is where they are cut.
std::string polePrzyciete(rep::Rows& w, const std::string& pole) {
  return core::trimRight(w.text(pole));
}

}  // namespace

TWydruk_ListyPlac::TWydruk_ListyPlac(db::DataSet& wiersze, db::DataSet& bKonfig,
                                     db::DataSet& bDawca)
    : TWydruk_ListyPlac(wiersze, bKonfig, bDawca, false) {}

// `pozioma_` has to be set before zbuduj runs, because the whole layout and the label names depend
// on it. The landscape class differs only in passing true.
TWydruk_ListyPlac::TWydruk_ListyPlac(db::DataSet& wiersze, db::DataSet& bKonfig,
                                     db::DataSet& bDawca, bool pozioma)
    : konfig_(bKonfig), dawca_(bDawca), pozioma_(pozioma) {
  QuickRep1.setDataSet(wiersze);
  zbuduj();
}

// Reads one setting of an item: by default its switch M3, with another ending its captions M1 and
// M2 or the gross switch M6. With LPDAWCA closed or without a record the result is empty, which
// counts as switched off.
std::string TWydruk_ListyPlac::przelacznik(const std::string& rdzen, const char* koncowka) const {
  db::DataSet& d = dawca_;
  if (!d.active() || d.isEmpty()) return {};
  return d.fieldByName(rdzen + koncowka).asString();
}

// Runs once per object. The names given to labels here are the keys by which QuickRep1BeforePrint
// finds them again, so a renamed label must be renamed there too.
void TWydruk_ListyPlac::zbuduj() {
  const Uklad u{pozioma_};
  rep::Report& r = QuickRep1;
  r.title = "Lista płac";
  r.printIfEmpty = false;
  r.page.orientation = pozioma_ ? rep::Orientation::Landscape : rep::Orientation::Portrait;
  if (pozioma_) {
    r.page.topMargin = 5;
    r.page.bottomMargin = 5;
    r.page.leftMargin = 10;
    r.page.rightMargin = 15;
  } else {
    r.page.topMargin = 10;
    r.page.bottomMargin = 15;
    r.page.leftMargin = 10;
    r.page.rightMargin = 10;
  }
  const double W = u.szerokosc();
  dodajNaglowekWydrukuPlac(r, konfig_, W, pozioma_ ? 945 : 649);

  const rep::Font podpis = rep::Font::points("Arial", 7);
  const rep::Font kwoty = rep::Font::points("Times New Roman", pozioma_ ? 9 : 8);
  const rep::Font nazwa = rep::Font::points("Times New Roman", 8);
  rep::Font kursywa = rep::Font::points("Times New Roman", pozioma_ ? 9 : 8);
  kursywa.italic = true;

  // Column header: the captions of every item, three rows of two lines.
  rep::Band& kol = r.addBand(rep::BandType::ColumnHeader, 97);
  kol.addRule(0);
  kol.addRule(94, 3);
  linia(kol, pozioma_ ? 96 : 88, 32, W - (pozioma_ ? 96 : 88));
  linia(kol, pozioma_ ? 164 : 88, 64, W - (pozioma_ ? 164 : 88));
  etykieta(kol, "QRLabelNazwisko", u.xNazwy(), 40, 90, "Nazwisko i imię ",
           rep::Font::points("Arial", 8));
  {
    const double xs[3] = {pozioma_ ? 0.0 : 2.0, pozioma_ ? 37.0 : 32.0, pozioma_ ? 74.0 : 62.0};
    const double ws[3] = {pozioma_ ? 37.0 : 30.0, pozioma_ ? 37.0 : 30.0, 30};
    const char* t[3] = {"Koszty", "Ulga", "R.zdr."};
    for (int i = 0; i < 3; ++i)
      etykieta(kol, {}, xs[i], 81, ws[i], t[i], podpis, rep::Alignment::Right);
  }
  if (pozioma_) {
    etykieta(kol, "QRLabelGodziny1", 104, 3, 76, "Liczba godzin x", podpis, rep::Alignment::Right);
    etykieta(kol, "QRLabelGodziny2", 104, 17, 76, "stawka [zł/godz]", podpis,
             rep::Alignment::Right);
  }
  for (const PozycjaListy& p : pozycjeListyPlac()) {
    const double x = u.xKolumny(p.kolumna), w = u.szerKolumny(p.kolumna);
    // The caption pairs start at y 3, 35 and 67, one under each horizontal line of the header.
    const double y = 3 + 32.0 * (p.wiersz - 1);
    etykieta(kol, p.rdzen + "M1", x, y, w, {}, podpis, rep::Alignment::Right);
    etykieta(kol, p.rdzen + "M2", x, y + 14, w, {}, podpis, rep::Alignment::Right);
  }

  // Detail: one block of three amount rows per row.
  rep::Band& det = r.addBand(rep::BandType::Detail, 64);
  // The counter runs in both forms, though only landscape prints it. It goes up before the band
  // prints, so the first block gets number 1.
  det.beforePrint = [this](rep::Band&, bool&) { ++numerBloku_; };
  det.afterPrint = [this](rep::Band&) { QRBand3AfterPrint(); };
  // Holds the row by reference only for the duration of the call. The label callbacks keep their
  // own copy of this lambda, because the local variable is gone by the time they run, and
  // `rodzaj_` is read at that moment.
  auto blok = [this](rep::Rows& w) {
    return blokNazwyListy(rodzaj_,
                          [&w](const std::string& pole) { return polePrzyciete(w, pole); });
  };
  etykieta(det, "QRLabel154", u.xNazwy(), 10, u.szerNazwy(), {}, nazwa).onPrint =
      [this, blok](rep::Printable&, rep::PrintState& s) {
        s.text = blok(*QuickRep1.rows()).linia1;
      };
  etykieta(det, "QRLabel155", u.xNazwy(), 24, u.szerNazwy(), {}, nazwa).onPrint =
      [this, blok](rep::Printable&, rep::PrintState& s) {
        s.text = blok(*QuickRep1.rows()).linia2;
      };
  if (pozioma_)
    etykieta(det, "QRLabelLp", 0, 24, 18, {}, rep::Font::points("Times New Roman", 7)).onPrint =
        [this](rep::Printable&, rep::PrintState& s) { s.text = std::to_string(numerBloku_); };
  {
    const double xs[3] = {pozioma_ ? 0.0 : 2.0, pozioma_ ? 40.0 : 32.0, pozioma_ ? 74.0 : 62.0};
    const double ws[3] = {pozioma_ ? 40.0 : 30.0, pozioma_ ? 34.0 : 30.0, 30};
    const char* pola[3] = {"LPKOSZTY", "LPULGA", "LPROZNICA"};
    // These three are plain data fields of the row: no switch hides them, and the font size
    // setting does not touch them.
    for (int i = 0; i < 3; ++i) {
      rep::DataText& t =
          det.addField(pola[i], xs[i], 47, ws[i], pola[i], rep::Font::points("Times New Roman", 7),
                       rep::Alignment::Right);
      t.height = kWysokoscLinii;
    }
  }
  if (pozioma_) {
    const char* komorki[3] = {"QRLabel161", "QRLabel162", "QRLabel163"};
    for (int i = 0; i < 3; ++i) {
      // Gives the stems Lista001 to Lista003, one for each amount row of the block.
      const std::string rdzen = "Lista00" + std::to_string(i + 1);
      etykieta(det, komorki[i], 104, u.yWiersza(i + 1), 76, {}, kwoty, rep::Alignment::Right)
          .onPrint = [this, rdzen](rep::Printable&, rep::PrintState& s) {
        rep::Rows& w = *QuickRep1.rows();
        const double godziny = w.number(rdzen + "M8");
        // Zero hours leave the cell blank, whatever the rate; otherwise it shows M8, an "x" and
        // M7, both with two decimals.
        s.text = godziny == 0 ? std::string()
                              : core::formatFloat("##0.00", godziny) + "x" +
                                    core::formatFloat("##0.00", w.number(rdzen + "M7"));
      };
    }
  }
  for (const PozycjaListy& p : pozycjeListyPlac()) {
    const std::string nazwaKomorki = pozioma_ ? p.komorkaPozioma : p.komorka;
    // The callback takes a copy of `p`, so it does not depend on the loop variable. The cell name
    // must be the one for the current form, as QuickRep1BeforePrint looks it up the same way.
    etykieta(det, nazwaKomorki, u.xKolumny(p.kolumna), u.yWiersza(p.wiersz),
             u.szerKolumny(p.kolumna), {}, kwoty, rep::Alignment::Right)
        .onPrint = [this, p](rep::Printable&, rep::PrintState& s) {
      rep::Rows& w = *QuickRep1.rows();
      const std::string& zero = MKsiega().znakKwotyZero;
      // Deduction 5 is shown together with the annual settlement and without regard to its switch:
      // 100 with ROCNY002M4 at 30 and ROCNY001M4 at 50 prints 80. A result of zero, such as 20 + 0
      // - 20, leaves the cell blank instead of showing the zero sign.
      if (p.rdzen == "Potro005") {
        const core::Currency v =
            w.currency("POTRO005M4") + w.currency("ROCNY002M4") - w.currency("ROCNY001M4");
        s.text = v.isZero() ? std::string() : tekstKwotyListy(v, zero);
        return;
      }
      // In portrait Lista002 appears only on rows whose LPTYPLISTY is "LP". This affects the cell
      // alone, as QRBand3AfterPrint adds the amount in either case.
      if (!pozioma_ && p.rdzen == "Lista002" && core::trim(w.text("LPTYPLISTY")) != "LP") {
        s.text.clear();
        return;
      }
      s.text = komorkaListy(przelacznik(p.rdzen), w.currency(p.rdzen + "M4"), zero);
    };
  }
  // The line lies at the lower edge of the third amount row, 30 + 14 = 44, leaving the space
  // beneath it for the signature caption.
  linia(det, pozioma_ ? 752 : 504, 44, W - (pozioma_ ? 752 : 504));
  etykieta(det, {}, pozioma_ ? 754 : 506, 46, 80, "Data i podpis", podpis);
  det.addRule(61, 3);

  // Summary: the column totals and the payout lines.
  rep::Band& sum = r.addBand(rep::BandType::Summary, 126);
  sum.beforePrint = [this](rep::Band&, bool&) { SummaryBand1BeforePrint(); };
  sum.addRule(0);
  etykieta(sum, {}, pozioma_ ? 114 : 42, 12, 50, " Razem :", kursywa);
  for (const PozycjaListy& p : pozycjeListyPlac()) {
    etykieta(sum, pozioma_ ? p.sumaPozioma : p.suma, u.xKolumny(p.kolumna), u.yWiersza(p.wiersz),
             u.szerKolumny(p.kolumna), {}, kwoty, rep::Alignment::Right)
        .onPrint = [this, p](rep::Printable&, rep::PrintState& s) {
      const std::string& zero = MKsiega().znakKwotyZero;
      // Portrait totals go without digit grouping, which keeps large sums shorter in columns only
      // 52 wide; landscape groups them like the cells.
      const char* maska = pozioma_ ? kMaskaKwotyListy : "0.00";
      if (p.rdzen == "Potro005")
        s.text = tekstKwotyListy(sumyListy["Potro005"] + sumyListy.roczne, zero, maska);
      else
        s.text = komorkaListy(przelacznik(p.rdzen), sumyListy[p.rdzen], zero, maska);
    };
  }
  linia(sum, 0, 46, W);
  const double xPodpisu = pozioma_ ? 0 : 2, szPodpisu = pozioma_ ? 152 : 143;
  const double xWartosci = pozioma_ ? 152 : 144, szWartosci = pozioma_ ? 129 : 160;
  const char* podpisy[4] = {"Kwota do wypłaty (gotówka) : ", "Słownie : ",
                            "Wynagrodzenie brutto : ", "Narzut na wynagrodzenia : "};
  const char* wartosci[4] = {"QRLabelGotowka", "QRLabelSlownie", "QRLabelBrutto", "QRLabelNarzut"};
  // The lines stand at y 48, 64, 80 and 96. The second holds the amount in words, so it is much
  // wider and uses the name font, which keeps its size when the amounts are resized.
  for (int i = 0; i < 4; ++i) {
    etykieta(sum, {}, xPodpisu, 48 + 16.0 * i, szPodpisu, podpisy[i], kursywa,
             rep::Alignment::Right);
    rep::Label& l =
        etykieta(sum, wartosci[i], xWartosci, 48 + 16.0 * i,
                 i == 1 ? (pozioma_ ? 700 : 500) : szWartosci, {}, i == 1 ? nazwa : kwoty);
    if (i == 1) l.alignment = rep::Alignment::Left;
  }
  etykieta(sum, {}, pozioma_ ? 890 : 570, 48, pozioma_ ? 78 : 86, "Data wypłaty : ", kursywa,
           rep::Alignment::Right);
  etykieta(sum, "QRLabelDataWyplaty", pozioma_ ? 968 : 656, 48, 60, {}, nazwa,
           rep::Alignment::Right);
  const double kropki[2][2] = {{pozioma_ ? 624.0 : 312.0, pozioma_ ? 810.0 : 498.0},
                               {pozioma_ ? 822.0 : 510.0, pozioma_ ? 1022.0 : 710.0}};
  for (const auto& k : kropki) {
    rep::Label& l = etykieta(sum, {}, k[0], 88, k[1] - k[0], std::string(80, '.'), nazwa);
    l.alignment = rep::Alignment::Left;
  }
  etykieta(sum, {}, pozioma_ ? 752 : 360, 110, 80, "Sporządził ", podpis);
  etykieta(sum, {}, pozioma_ ? 912 : 570, 110, 110, "Zatwierdził do wypłaty", podpis);

  r.beforePrint = [this](rep::Report&) { QuickRep1BeforePrint(); };
}

// Brings everything that can differ between runs up to date, since the labels and counters survive
// from one run to the next.
void TWydruk_ListyPlac::QuickRep1BeforePrint() {
  StanProgramu& s = MKsiega();
  rep::Report& r = QuickRep1;
  ustawNaglowekWydrukuPlac(r, s.parametrOkna, s.dataPodpowiadana.toString());
  rozmiarCzcionkiKwot = czytajRozmiarCzcionkiKwot(konfig_, pozioma_);
  // Without this reset a second run would print the totals of both.
  sumyListy.wyczysc();
  numerBloku_ = 0;
  // The passed value is a scaled amount; dividing by kScale leaves the whole units, so 2 gives
  // kind 2 and any fraction is dropped.
  rodzaj_ = static_cast<int>(s.wartoscPrzekazana.raw() / core::Currency::kScale);
  // Landscape turns a kind outside 0..3 into 0, so 7 becomes 0; portrait hands it on unchanged to
  // blokNazwyListy.
  if (pozioma_ && (rodzaj_ < 0 || rodzaj_ > 3)) rodzaj_ = 0;
  rep::Band& kol = *r.band(rep::BandType::ColumnHeader);
  for (const PozycjaListy& p : pozycjeListyPlac()) {
    // Only an exact "T" switches an item on. The empty caption is set explicitly, because the
    // label may still carry the text of an earlier run.
    const bool wlaczony = przelacznik(p.rdzen) == "T";
    kol.get<rep::Label>(p.rdzen + "M1").caption =
        wlaczony ? core::trim(przelacznik(p.rdzen, "M1")) : std::string();
    kol.get<rep::Label>(p.rdzen + "M2").caption =
        wlaczony ? core::trim(przelacznik(p.rdzen, "M2")) : std::string();
  }
  rep::Band& det = *r.band(rep::BandType::Detail);
  rep::Band& sum = *r.band(rep::BandType::Summary);
  for (const PozycjaListy& p : pozycjeListyPlac()) {
    det.get<rep::Label>(pozioma_ ? p.komorkaPozioma : p.komorka).font.size = rozmiarCzcionkiKwot;
    sum.get<rep::Label>(pozioma_ ? p.sumaPozioma : p.suma).font.size = rozmiarCzcionkiKwot;
  }
  // The hours cells exist only in landscape, so portrait must not look them up.
  if (pozioma_)
    for (const char* n : {"QRLabel161", "QRLabel162", "QRLabel163"})
      det.get<rep::Label>(n).font.size = rozmiarCzcionkiKwot;
  // The amount in words and the payout date are left out and keep the size from zbuduj.
  for (const char* n : {"QRLabelGotowka", "QRLabelBrutto", "QRLabelNarzut"})
    sum.get<rep::Label>(n).font.size = rozmiarCzcionkiKwot;
}

// Adds the block just printed and relies on the report still standing on its row. Switches play no
// part: a hidden item still has its sum, and the payout and gross pay are worked out from these
// sums.
void TWydruk_ListyPlac::QRBand3AfterPrint() {
  rep::Rows& w = *QuickRep1.rows();
  for (const PozycjaListy& p : pozycjeListyPlac())
    sumyListy.pozycje[p.rdzen] += w.currency(p.rdzen + "M4");
  // Kept apart from the item sums because it is needed separately: the total of Potro005 always
  // includes it, while the gross pay counts it in portrait only.
  sumyListy.roczne += w.currency("ROCNY002M4") - w.currency("ROCNY001M4");
  for (const char* pole : {"PLATEMERYT", "PLATRENTOW", "PLATWYPADK", "PLATFUNPRA", "PLATFUNGSP"})
    sumyListy.narzut += w.currency(pole);
}

// Runs when the detail rows are done, so the sums are final. The gross pay depends on the M6
// switches, fetched through the callback, and on the form; the payout is the sum of Wypla001 even
// if that column is switched off.
void TWydruk_ListyPlac::SummaryBand1BeforePrint() {
  rep::Band& sum = *QuickRep1.band(rep::BandType::Summary);
  ustawPodsumowanieWyplaty(
      sum, sumyListy["Wypla001"],
      bruttoListy(
          sumyListy, [this](const std::string& r) { return przelacznik(r, "M6"); }, pozioma_),
      sumyListy.narzut, QuickRep1.rows()->displayText("DATAWYPLA"));
}
