/*
 * Builds the printout once, in the constructor, and fills it anew at every run. The constructor
 * lays out the bands and hangs callbacks on the labels that depend on the current row. At the
 * start of a run QuickRep1BeforePrint clears the totals and reads the row kind, captions and font
 * size; each detail band then prints a row and adds it to sumyListy, and the summary band shows
 * those sums. The table in kolumny() ties the bands together, as the captions, cell and total of
 * an item take their place and names from one entry.
 */
#include "payroll/lD_dList.h"

#include <vector>

#include "data/stan.h"
#include "data/znaki.h"
#include "payroll/komorki_listy.h"
#include "payroll/naglowek_wydrukow_plac.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/dbase/dataset.h"

namespace {

// One item of the columns: its settings stem, its amount field, where it stands, its cell
// and total cell.
struct Kolumna {
  // The stem picks the settings (captions M1 and M2, switch M3), while the amount comes from the
  // separate field below, because the two need not match: Dodat002 shows DODAT001M9.
  const char* rdzen;
  const char* pole;
  // Left edge and width. The columns adjoin, so 108 + 58 gives the 166 of the next one, and a
  // changed width has to move everything to its right.
  double x, w;
  // A lower item shares x and width with the upper item before it in the table, as Rozne008 does
  // with Rozne007.
  bool dolny;
  const char* komorka;
  const char* suma;
};

const std::vector<Kolumna>& kolumny() {
  static const std::vector<Kolumna> k = {
      {"Dodat001", "DODAT001M4", 108, 58, false, "QRLabel31", "QRLabel116"},
      {"Dodat002", "DODAT001M9", 166, 50, false, "QRLabel6", "QRLabel9"},
      {"Ubezp001", "UBEZP001M4", 216, 52, false, "QRLabel34", "QRLabel117"},
      {"Ubezp002", "UBEZP002M4", 268, 52, false, "QRLabel97", "QRLabel118"},
      {"Ubezp003", "UBEZP003M4", 320, 52, false, "QRLabel109", "QRLabel119"},
      {"Rozne002", "ROZNE002M4", 372, 58, false, "QRLabel98", "QRLabel120"},
      {"Rozne007", "ROZNE007M4", 430, 52, false, "QRLabel36", "QRLabel121"},
      {"Rozne008", "ROZNE008M4", 430, 52, true, "QRLabel37", "QRLabel122"},
      {"Potro001", "POTRO001M4", 482, 48, false, "QRLabel10", "QRLabel17"},
      {"Potro002", "POTRO002M4", 482, 48, true, "QRLabel11", "QRLabel18"},
      {"Potro003", "POTRO003M4", 530, 48, false, "QRLabel12", "QRLabel19"},
      {"Potro004", "POTRO004M4", 530, 48, true, "QRLabel16", "QRLabel20"},
      {"Wypla002", "WYPLA002M4", 578, 58, false, "QRLabel38", "QRLabel123"},
      {"Wypla001", "WYPLA001M4", 578, 58, true, "QRLabel39", "QRLabel124"},
  };
  return k;
}

// The fixed height of 14 lets two lines fit a detail row: at y 2 and 16 they end at 30, just above
// the rule at 31.
rep::Label& etykietaDList(rep::Band& b, const std::string& nazwa, double x, double y, double w,
                          const std::string& tekst, rep::Font f,
                          rep::Alignment a = rep::Alignment::Left) {
  rep::Label& l = b.addLabel(nazwa, x, y, tekst, std::move(f), w, a);
  l.height = 14;
  return l;
}

std::string pole(rep::Rows& w, const char* nazwa) {
  return core::trimRight(w.text(nazwa));
}

// The signature column, 76 wide from 642, ends exactly here.
constexpr double kSzerokosc = 718;

}  // namespace

// The callbacks capture `this`, so the object has to stay in place while the report is in use.
// KONFIG and LPDAWCA are held by reference and must outlive it.
TWydruk_Dodatkowej_ListyPlac::TWydruk_Dodatkowej_ListyPlac(db::DataSet& wiersze,
                                                           db::DataSet& bKonfig,
                                                           db::DataSet& bDawca)
    : konfig_(bKonfig), dawca_(bDawca) {
  rep::Report& r = QuickRep1;
  r.setDataSet(wiersze);
  r.title = "DLista";
  r.caption = "Wydruk dodatkowej listy płac";
  r.printIfEmpty = false;
  r.page.topMargin = 10;
  r.page.bottomMargin = 15;
  r.page.leftMargin = 10;
  r.page.rightMargin = 10;
  dodajNaglowekWydrukuPlac(r, konfig_, kSzerokosc, 649);

  const rep::Font podpis = rep::Font::points("Arial", 7);
  const rep::Font tekst = rep::Font::points("Times New Roman", 8);
  rep::Font kursywa = tekst;
  kursywa.italic = true;

  rep::Band& kol = r.addBand(rep::BandType::ColumnHeader, 66);
  kol.addRule(0);
  kol.addShape({}, rep::Shape::Kind::HorizontalLine, 108, 32, kSzerokosc - 108, 0);
  kol.addRule(64);
  etykietaDList(kol, {}, 18, 24, 90, "Nazwisko i imię ", rep::Font::points("Arial", 8));
  etykietaDList(kol, {}, 642, 44, 76, "Data i podpis", podpis, rep::Alignment::Center);
  for (const Kolumna& k : kolumny()) {
    const double y = k.dolny ? 35 : 3;
    // The captions stay empty until a run starts. QuickRep1BeforePrint finds these labels by stem
    // + "M1" and stem + "M2", so both places must form the names alike.
    etykietaDList(kol, std::string(k.rdzen) + "M1", k.x, y, k.w, {}, podpis, rep::Alignment::Right);
    etykietaDList(kol, std::string(k.rdzen) + "M2", k.x, y + 14, k.w, {}, podpis,
                  rep::Alignment::Right);
  }

  rep::Band& det = r.addBand(rep::BandType::Detail, 32);
  // Counting before the band prints gives the first row number 1, since each run starts from 0.
  det.beforePrint = [this](rep::Band&, bool&) { ++numer_; };
  det.afterPrint = [this](rep::Band&) { QRBand3AfterPrint(); };
  etykietaDList(det, "QRLabelLp", 0, 2, 18, {}, rep::Font::points("Times New Roman", 7)).onPrint =
      [this](rep::Printable&, rep::PrintState& s) { s.text = std::to_string(numer_); };
  etykietaDList(det, "QRLabel154", 18, 2, 90, {}, tekst).onPrint = [this](rep::Printable&,
                                                                          rep::PrintState& s) {
    rep::Rows& w = *QuickRep1.rows();
    // The kind is looked up while printing, not while building, so one object can serve runs of
    // different kinds.
    s.text = rodzaj_ == 0   ? pole(w, "LPNRSYSTEM")
             : rodzaj_ == 1 ? pole(w, "KOMORKAORG")
                            : pole(w, "NAZWISKO");
  };
  etykietaDList(det, "QRLabel155", 18, 16, 90, {}, tekst).onPrint = [this](rep::Printable&,
                                                                           rep::PrintState& s) {
    s.text = rodzaj_ == 0 || rodzaj_ == 1 ? std::string() : pole(*QuickRep1.rows(), "PIERWSZEIM");
  };
  // The text ends at 108 + 300 = 408, short of the first lower amount cell at 430, with which it
  // shares the second line.
  rep::Label& numery = etykietaDList(det, "QRLabel21", 108, 16, 300, {}, tekst);
  numery.onPrint = [this](rep::Printable&, rep::PrintState& s) {
    rep::Rows& w = *QuickRep1.rows();
    s.text = rodzaj_ == 0 || rodzaj_ == 1
                 ? std::string()
                 : pole(w, "LPMIESIAC") + "/" + pole(w, "LPROK") + "/" + pole(w, "LPNRSYSTEM") +
                       " - " + pole(w, "LPNRRECZNY");
  };
  for (const Kolumna& k : kolumny())
    etykietaDList(det, k.komorka, k.x, k.dolny ? 16 : 2, k.w, {}, tekst, rep::Alignment::Right)
        .onPrint = [this, k](rep::Printable&, rep::PrintState& s) {
      // The switch is tested first, so the zero sign appears only in switched-on columns; a
      // switched-off one stays blank.
      s.text = komorkaListy(dawca(std::string(k.rdzen) + "M3"), QuickRep1.rows()->currency(k.pole),
                            MKsiega().znakKwotyZero);
    };
  det.addRule(31);

  rep::Band& sum = r.addBand(rep::BandType::Summary, 130);
  sum.beforePrint = [this](rep::Band&, bool&) { SummaryBand1BeforePrint(); };
  etykietaDList(sum, {}, 18, 9, 60, " Razem :", kursywa);
  for (const Kolumna& k : kolumny())
    etykietaDList(sum, k.suma, k.x, k.dolny ? 16 : 2, k.w, {}, tekst, rep::Alignment::Right)
        .onPrint = [this, k](rep::Printable&, rep::PrintState& s) {
      // The total obeys the same switch as its cells, but the sum behind it grows for switched-off
      // items too.
      s.text = komorkaListy(dawca(std::string(k.rdzen) + "M3"), sumyListy[k.pole],
                            MKsiega().znakKwotyZero);
    };
  sum.addRule(32);
  const char* podpisy[4] = {"Kwota do wypłaty (gotówka) : ", "Słownie : ",
                            "Przychód brutto pracownika : ", "Narzut na wynagrodzenia : "};
  const char* wartosci[4] = {"QRLabelGotowka", "QRLabelSlownie", "QRLabelBrutto", "QRLabelNarzut"};
  // The lines stand at y 36, 52, 68 and 84. The second value is 520 wide instead of 160, as it
  // takes the amount in words.
  for (int i = 0; i < 4; ++i) {
    etykietaDList(sum, {}, 2, 36 + 16.0 * i, 150, podpisy[i], kursywa, rep::Alignment::Right);
    etykietaDList(sum, wartosci[i], 152, 36 + 16.0 * i, i == 1 ? 520 : 160, {}, tekst);
  }
  etykietaDList(sum, {}, 570, 36, 86, "Data wypłaty : ", kursywa, rep::Alignment::Right);
  etykietaDList(sum, "QRLabelDataWyplaty", 656, 36, 60, {}, tekst, rep::Alignment::Right);
  for (double x : {312.0, 510.0}) etykietaDList(sum, {}, x, 100, 190, std::string(80, '.'), tekst);
  etykietaDList(sum, {}, 360, 114, 80, "Sporządził ", podpis);
  etykietaDList(sum, {}, 570, 114, 110, "Zatwierdził do wypłaty", podpis);

  r.beforePrint = [this](rep::Report&) { QuickRep1BeforePrint(); };
}

// With LPDAWCA closed or without a record every setting reads as empty. No switch then equals "T",
// so the item captions, cells and totals print blank.
std::string TWydruk_Dodatkowej_ListyPlac::dawca(const std::string& nazwa) const {
  db::DataSet& d = dawca_;
  if (!d.active() || d.isEmpty()) return {};
  return d.fieldByName(nazwa).asString();
}

void TWydruk_Dodatkowej_ListyPlac::QuickRep1BeforePrint() {
  StanProgramu& s = MKsiega();
  rep::Report& r = QuickRep1;
  ustawNaglowekWydrukuPlac(r, s.parametrOkna, s.dataPodpowiadana.toString());
  rozmiarCzcionkiKwot = czytajRozmiarCzcionkiKwot(konfig_, false);
  // Totals and numbering restart here; otherwise a second run of the same object would go on
  // adding to the first.
  sumyListy.clear();
  numer_ = 0;
  // Dividing the scaled raw value by kScale gives whole units: a passed value of 1 has kScale as
  // its raw value and yields kind 1. A fraction is dropped.
  rodzaj_ = static_cast<int>(s.wartoscPrzekazana.raw() / core::Currency::kScale);
  rep::Band& kol = *r.band(rep::BandType::ColumnHeader);
  rep::Band& det = *r.band(rep::BandType::Detail);
  rep::Band& sum = *r.band(rep::BandType::Summary);
  for (const Kolumna& k : kolumny()) {
    const std::string rdzen = k.rdzen;
    const bool wlaczony = dawca(rdzen + "M3") == "T";
    // The empty text is assigned on purpose, as the label may still hold the caption of an earlier
    // run in which the item was switched on.
    kol.get<rep::Label>(rdzen + "M1").caption = wlaczony ? core::trim(dawca(rdzen + "M1")) : "";
    kol.get<rep::Label>(rdzen + "M2").caption = wlaczony ? core::trim(dawca(rdzen + "M2")) : "";
    // The size set in the constructor is only a start value; cells and totals get the same size
    // from the setting at each run.
    det.get<rep::Label>(k.komorka).font.size = rozmiarCzcionkiKwot;
    sum.get<rep::Label>(k.suma).font.size = rozmiarCzcionkiKwot;
  }
  for (const char* n : {"QRLabelGotowka", "QRLabelBrutto", "QRLabelNarzut"})
    sum.get<rep::Label>(n).font.size = rozmiarCzcionkiKwot;
}

// Adds the row just printed and relies on the report still standing on it. The amounts are summed
// whatever their M3 switch says, because the payout summary needs some of them even when their
// columns are hidden. A key used for the first time starts at zero.
void TWydruk_Dodatkowej_ListyPlac::QRBand3AfterPrint() {
  rep::Rows& w = *QuickRep1.rows();
  for (const Kolumna& k : kolumny()) sumyListy[k.pole] += w.currency(k.pole);
  for (const char* p : {"PLATEMERYT", "PLATRENTOW", "PLATWYPADK", "PLATFUNPRA", "PLATFUNGSP"})
    sumyListy["NARZUT"] += w.currency(p);
}

// The gross figure is DODAT001M4 + DODAT001M9, so totals of 1000 and 200 give 1200. The sums are
// complete only after the last detail row, which is why they are handed over here and not earlier.
void TWydruk_Dodatkowej_ListyPlac::SummaryBand1BeforePrint() {
  rep::Band& sum = *QuickRep1.band(rep::BandType::Summary);
  ustawPodsumowanieWyplaty(sum, sumyListy["WYPLA001M4"],
                           sumyListy["DODAT001M4"] + sumyListy["DODAT001M9"], sumyListy["NARZUT"],
                           QuickRep1.rows()->displayText("DATAWYPLA"));
}
