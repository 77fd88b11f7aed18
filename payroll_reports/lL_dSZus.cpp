/*
 * Builds a statement of insurance contributions in portrait or landscape from one column table and
 * adds up what it prints. The constructor walks that table for the header captions, the row cells
 * and the total cells, skipping columns absent from the chosen form. While printing, detail rows
 * add their amounts to sumySkladek under the field name; the summary's column totals and its
 * breakdown by insured, payer and account come from those sums. The start callback must clear them
 * before the first row.
 */
#include "payroll_reports/lL_dSZus.h"

#include <vector>

#include "data/stan.h"
#include "payroll/komorki_listy.h"
#include "payroll/naglowek_wydrukow_plac.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/dbase/dataset.h"

namespace {

// One amount column: its field, cell and total cell, where it stands in each form (x < 0:
// not in that form), its header captions, and whether it is a landscape-only pay column.
struct Kolumna {
  // The name serves both as the row field to read and as the key of its sum.
  // SummaryBand1BeforePrint spells the same names out, so renaming one here means changing it
  // there too.
  const char* pole;
  const char* komorka;
  const char* suma;
  // Left edges for portrait and landscape in turn; the width is the same in both forms.
  double xPion, xPoz, w;
  const char* podpis1;
  const char* podpis2;
};

// Order matters: the constructor takes entries 2, 5, 7, 8 and 10 by index to place the group
// headings, and the last entry as the right edge. A column inserted in the middle shifts those
// headings unless the indexes follow.
const std::vector<Kolumna>& kolumny() {
  static const std::vector<Kolumna> k = {
      {"LISTA012M4", "QRLabel96", "QRLabel35", -1, 276, 72, "Wynagrodzenie", "bruttto"},
      {"ROZNE001M4", "QRLabel33", "QRLabel40", -1, 351, 72, "Wynagrodzenie", "chorobowe"},
      {"UBEZP001M4", "QRLabel31", "QRLabel116", 144, 457, 52, "", "emerytalne "},
      {"UBEZP002M4", "QRLabel34", "QRLabel117", 196, 509, 52, "", "rentowe "},
      {"UBEZP003M4", "QRLabel97", "QRLabel118", 248, 561, 52, "", "chorobowe "},
      {"ROZNE007M4", "QRLabel109", "QRLabel119", 300, 613, 52, "", "zdrowotne "},
      {"PRACZDROWO", "QRLabel98", "QRLabel120", 352, 665, 52, "Ub.zdrow. ", "(do odlicz.) "},
      {"LPROZNICA", "QRLabel36", "QRLabel121", 404, 717, 47, "Różnica w ", "u.zdrowot. "},
      {"PLATEMERYT", "QRLabel37", "QRLabel122", 456, 769, 52, "", "emerytalne "},
      {"PLATRENTOW", "QRLabel38", "QRLabel123", 508, 821, 52, "", "rentowe "},
      {"PLATWYPADK", "QRLabel39", "QRLabel124", 560, 873, 52, "", "wypadkowe "},
      {"PLATFUNPRA", "QRLabel6", "QRLabel16", 612, 925, 52, "Fundusz ", "pracy "},
      {"PLATFUNGSP", "QRLabel12", "QRLabel17", 664, 977, 52, "", "F.G.Ś.P. "},
  };
  return k;
}

rep::Label& etykietaDSZus(rep::Band& b, const std::string& nazwa, double x, double y, double w,
                          const std::string& tekst, rep::Font f,
                          rep::Alignment a = rep::Alignment::Left) {
  rep::Label& l = b.addLabel(nazwa, x, y, tekst, std::move(f), w, a);
  l.height = 14;
  return l;
}

// A passed value of 2 means the rows stand for organisational units: the name cell shows
// KOMORKAORG, and the first name and list type stay blank. It is asked anew for each cell, so the
// value must not change while the report prints.
bool jednostki() {
  return MKsiega().wartoscPrzekazana == core::Currency::fromUnits(2);
}

}  // namespace

TWydrukSkladekZus::TWydrukSkladekZus(db::DataSet& wiersze, db::DataSet& bKonfig, bool pozioma)
    : pozioma_(pozioma) {
  rep::Report& r = QuickRep1;
  r.setDataSet(wiersze);
  r.title = "Skladki Zus";
  r.caption = "Zestawienie składek na ubezpieczenia ZUS";
  r.printIfEmpty = false;
  if (pozioma) {
    r.page.orientation = rep::Orientation::Landscape;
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
  // Both widths equal the right edge of the last column: 977 + 52 = 1029 in landscape and 664 + 52
  // = 716 in portrait.
  const double szerokosc = pozioma ? 1029 : 716;
  dodajNaglowekWydrukuPlac(r, bKonfig, szerokosc, szerokosc - 70);

  const rep::Font podpis = rep::Font::points("Arial", 7);
  const rep::Font tekst = rep::Font::points("Times New Roman", 8);
  rep::Font kursywa = tekst;
  kursywa.italic = true;
  // A negative result means the column is absent from this form, so loops over the table test for
  // it before placing anything.
  auto x = [pozioma](const Kolumna& k) { return pozioma ? k.xPoz : k.xPion; };
  const Kolumna& pierwszaPracownika = kolumny()[2];
  const Kolumna& ostatniaPracownika = kolumny()[7];
  const Kolumna& pierwszaPlatnika = kolumny()[8];
  const Kolumna& ostatniaUbezpPlatnika = kolumny()[10];
  const Kolumna& ostatnia = kolumny().back();
  // In portrait the insured person's group runs from 144 to 404 + 47 = 451 and the payer's from
  // 456 to 716; in landscape they run from 457 to 764 and from 769 to 1029.
  const double xPrac = x(pierwszaPracownika), xPlat = x(pierwszaPlatnika);
  const double koniecPrac = x(ostatniaPracownika) + ostatniaPracownika.w;
  const double koniec = x(ostatnia) + ostatnia.w;

  rep::Band& kol = r.addBand(rep::BandType::ColumnHeader, 50);
  kol.addRule(0);
  kol.addRule(49);
  etykietaDSZus(kol, {}, 26, 30, 100, "Nazwisko i imię ", rep::Font::points("Arial", 8));
  etykietaDSZus(kol, {}, xPrac, 2, koniecPrac - xPrac, "Pracownik ", podpis,
                rep::Alignment::Center);
  etykietaDSZus(kol, {}, xPlat, 2, koniec - xPlat, "Płatnik ", podpis, rep::Alignment::Center);
  kol.addShape({}, rep::Shape::Kind::HorizontalLine, xPrac, 15, koniec - xPrac, 0);
  kol.addShape({}, rep::Shape::Kind::VerticalLine, xPlat - 1, 1, 0, 48);
  // The inner "Ubezpieczenie" headings are narrower than the groups. In portrait they stop at 300
  // + 52 = 352 and 560 + 52 = 612, leaving out the deductible and difference columns on one side
  // and the two funds on the other.
  const double koniecUbezpPrac = x(kolumny()[5]) + kolumny()[5].w;
  const double koniecUbezpPlat = x(ostatniaUbezpPlatnika) + ostatniaUbezpPlatnika.w;
  etykietaDSZus(kol, {}, xPrac, 16, koniecUbezpPrac - xPrac, "Ubezpieczenie", podpis,
                rep::Alignment::Center);
  etykietaDSZus(kol, {}, xPlat, 16, koniecUbezpPlat - xPlat, "Ubezpieczenie", podpis,
                rep::Alignment::Center);
  kol.addShape({}, rep::Shape::Kind::HorizontalLine, xPrac, 29, koniecUbezpPrac - xPrac, 0);
  kol.addShape({}, rep::Shape::Kind::HorizontalLine, xPlat, 29, koniecUbezpPlat - xPlat, 0);
  for (const Kolumna& k : kolumny()) {
    if (x(k) < 0) continue;
    if (*k.podpis1) etykietaDSZus(kol, {}, x(k), 16, k.w, k.podpis1, podpis, rep::Alignment::Right);
    etykietaDSZus(kol, {}, x(k), 32, k.w, k.podpis2, podpis, rep::Alignment::Right);
  }

  rep::Band& det = r.addBand(rep::BandType::Detail, 30);
  det.beforePrint = [this](rep::Band&, bool&) { ++numer_; };
  det.afterPrint = [this](rep::Band&) { QRBand3AfterPrint(); };
  if (pozioma) det.addRule(0);
  etykietaDSZus(det, "QRLabelLp", 0, 2, 25, {}, rep::Font::points("Times New Roman", 7),
                rep::Alignment::Center)
      .onPrint = [this](rep::Printable&, rep::PrintState& s) { s.text = std::to_string(numer_); };
  // The name cell ends where the list type cell begins: 26 + 166 = 192 in landscape, 26 + 99 = 125
  // in portrait. Change these widths and positions together.
  etykietaDSZus(det, "QRLabel41", 26, 2, pozioma ? 166 : 99, {}, tekst).onPrint =
      [this](rep::Printable&, rep::PrintState& s) {
        s.text = core::trimRight(QuickRep1.rows()->text(jednostki() ? "KOMORKAORG" : "NAZWISKO"));
      };
  etykietaDSZus(det, "QRLabel42", 26, 15, pozioma ? 166 : 99, {}, tekst).onPrint =
      [this](rep::Printable&, rep::PrintState& s) {
        s.text =
            jednostki() ? std::string() : core::trimRight(QuickRep1.rows()->text("PIERWSZEIM"));
      };
  etykietaDSZus(det, pozioma ? "LP" : "QRLabel43", pozioma ? 192 : 125, 2, 18, {}, tekst).onPrint =
      [this](rep::Printable&, rep::PrintState& s) {
        s.text =
            jednostki() ? std::string() : core::trimRight(QuickRep1.rows()->text("LPTYPLISTY"));
      };
  for (const Kolumna& k : kolumny()) {
    if (x(k) < 0) continue;
    rep::Font f = tekst;
    // The larger type goes to the two pay columns that exist in landscape alone; in portrait the
    // test above has already skipped them.
    if (x(k) == k.xPoz && k.xPion < 0) f.size = 9;
    etykietaDSZus(det, k.komorka, x(k), 2, k.w, {}, f, rep::Alignment::Right).onPrint =
        [this, k](rep::Printable&, rep::PrintState& s) {
          s.text = tekstKwotyListy(QuickRep1.rows()->currency(k.pole), MKsiega().znakKwotyZero);
        };
  }
  det.addRule(29);

  rep::Band& sum = r.addBand(rep::BandType::Summary, 110);
  // The lower block is computed just before the summary prints, by which time the detail rows have
  // been added to the sums.
  sum.beforePrint = [this](rep::Band&, bool&) { SummaryBand1BeforePrint(); };
  sum.addRule(0);
  etykietaDSZus(sum, {}, 26, 4, 80, " Razem :", kursywa);
  for (const Kolumna& k : kolumny()) {
    if (x(k) < 0) continue;
    etykietaDSZus(sum, k.suma, x(k), 4, k.w, {}, tekst, rep::Alignment::Right).onPrint =
        [this, k](rep::Printable&, rep::PrintState& s) {
          s.text = tekstKwotyListy(sumySkladek[k.pole], MKsiega().znakKwotyZero);
        };
  }
  sum.addRule(22);
  const char* lewe[2] = {" Razem ubezpieczony : ", " Razem płatnik : "};
  const char* prawe[3] = {
      " U.społeczne (konto 51) : ", " U.zdrowotne (konto 52) : ", " Fundusze (konto 53) : "};
  for (int i = 0; i < 2; ++i) {
    etykietaDSZus(sum, {}, 26, 30 + 16.0 * i, 150, lewe[i], kursywa, rep::Alignment::Right);
    // SummaryBand1BeforePrint finds these labels by the names built here, QRLabelRazem1 and 2, and
    // below QRLabelKonto51 to 53.
    etykietaDSZus(sum, "QRLabelRazem" + std::to_string(i + 1), 176, 30 + 16.0 * i, 110, {}, tekst,
                  rep::Alignment::Right);
  }
  for (int i = 0; i < 3; ++i) {
    // This block hangs from the right edge in both forms: a caption 170 wide starting 290 before
    // the edge ends exactly where its 120-wide amount begins.
    etykietaDSZus(sum, {}, koniec - 290, 30 + 16.0 * i, 170, prawe[i], kursywa,
                  rep::Alignment::Right);
    etykietaDSZus(sum, "QRLabelKonto5" + std::to_string(i + 1), koniec - 120, 30 + 16.0 * i, 120,
                  {}, tekst, rep::Alignment::Right);
  }

  r.beforePrint = [this](rep::Report&) { QuickRep1BeforePrint(); };
}

// Clearing here lets the same object print repeatedly, for otherwise a second run would add its
// rows to the first run's sums. The heading text and date are also taken afresh from the program
// state.
void TWydrukSkladekZus::QuickRep1BeforePrint() {
  const StanProgramu& s = MKsiega();
  ustawNaglowekWydrukuPlac(QuickRep1, s.parametrOkna, s.dataPodpowiadana.toString());
  sumySkladek.clear();
  numer_ = 0;
}

void TWydrukSkladekZus::QRBand3AfterPrint() {
  rep::Rows& w = *QuickRep1.rows();
  // Uses the same test as the layout, so fields of columns left out of the form are neither read
  // nor summed; portrait rows need not supply LISTA012M4 or ROZNE001M4.
  for (const Kolumna& k : kolumny())
    if ((pozioma_ ? k.xPoz : k.xPion) >= 0) sumySkladek[k.pole] += w.currency(k.pole);
  // Portrait takes the amounts for accounts 51 and 53 ready-made from the row, so its query must
  // supply both fields. Landscape derives them from its columns.
  if (!pozioma_)
    for (const char* p : {"UBEZPZUS51", "UBEZPZUS53"}) sumySkladek[p] += w.currency(p);
}

void TWydrukSkladekZus::SummaryBand1BeforePrint() {
  auto& z = sumySkladek;
  rep::Band& sum = *QuickRep1.band(rep::BandType::Summary);
  // The insured person's total covers the three social contributions and the health one.
  // PRACZDROWO and LPROZNICA are printed in the same group but not added.
  const core::Currency ubezpieczony =
      z["UBEZP001M4"] + z["UBEZP002M4"] + z["UBEZP003M4"] + z["ROZNE007M4"];
  const core::Currency fundusze = z["PLATFUNPRA"] + z["PLATFUNGSP"];
  const core::Currency platnik = z["PLATEMERYT"] + z["PLATRENTOW"] + z["PLATWYPADK"] + fundusze;
  // In landscape the three accounts add up to the insured and payer totals together. With insured
  // 10 + 5 + 2 and health 8, payer 10 + 6 + 1 and funds 3, the totals are 25 and 20, and the
  // accounts 34, 8 and 3, both making 45. In portrait that match depends on the row's own fields.
  const core::Currency konto51 = pozioma_ ? z["UBEZP001M4"] + z["UBEZP002M4"] + z["UBEZP003M4"] +
                                                z["PLATEMERYT"] + z["PLATRENTOW"] + z["PLATWYPADK"]
                                          : z["UBEZPZUS51"];
  const core::Currency konto53 = pozioma_ ? fundusze : z["UBEZPZUS53"];
  sum.get<rep::Label>("QRLabelRazem1").caption = core::currencyToStr(ubezpieczony);
  sum.get<rep::Label>("QRLabelRazem2").caption = core::currencyToStr(platnik);
  sum.get<rep::Label>("QRLabelKonto51").caption = core::currencyToStr(konto51);
  sum.get<rep::Label>("QRLabelKonto52").caption = core::currencyToStr(z["ROZNE007M4"]);
  sum.get<rep::Label>("QRLabelKonto53").caption = core::currencyToStr(konto53);
}
