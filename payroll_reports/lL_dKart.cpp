/*
 * Prints one line of twelve amounts per row of a query, with running income under each line and
 * column totals at the end. The constructor builds the whole layout and copies the heading and
 * personal texts at once, while amounts are read later through hooks. For each row the detail
 * band's hook computes the amounts and adds them to the totals, and the labels then only format
 * what the two arrays hold. The report's own hook clears both arrays first, so each preparation
 * starts from zero. The hooks keep a pointer to the object, which must therefore stay at its
 * address.
 */
#include "payroll_reports/lL_dKart.h"

#include <cstdlib>
#include <functional>
#include <vector>

#include "data/pola_wiersza.h"
#include "data/pomocnicze.h"
#include "payroll_reports/kartoteka_roczna.h"
#include "platform/core/period.h"
#include "platform/core/text.h"
#include "platform/dbase/dataset.h"

namespace {

// Adds the named fields of the current row; the sum starts from a zero amount.
core::Currency suma(rep::Rows& w, std::initializer_list<const char*> pola) {
  core::Currency s;
  for (const char* p : pola) s += w.currency(p);
  return s;
}

// One column: its heading and the names of its detail and summary labels. Its position plus one is
// the column number shared by the amounts, the positions and the totals.
struct KolumnaDKart {
  const char* gora;
  const char* dol;  // nullptr: one-line caption
  const char* komorka;
  const char* razem;
};

// Left to right; the amounts are computed in `kwoty` below.
const KolumnaDKart kKolumny[TWydrukKartotekiPracownika::kKolumn] = {
    {"Przychód ", nullptr, "QRLabel105", "QRLabel3"},
    {"Ubezpieczenia ", "społeczne ", "QRLabel107", "QRLabel19"},
    {"Podst.składek ", "na zdrowotne ", "QRLabel39", "QRLabel41"},
    {"Ubezpieczenie ", "zdrowotne ", "QRLabel109", "QRLabel31"},
    {"Ubezp.zdrowotne ", "do odliczenia ", "QRLabel110", "QRLabel33"},
    {"Koszty ", nullptr, "QRLabel106", "QRLabel18"},
    {"Dochód ", nullptr, "QRLabel108", "QRLabel29"},
    {"Podatek ", nullptr, "QRLabel112", "QRLabel34"},
    {"Podatek ", "do wpłaty ", "QRLabel111", "QRLabel35"},
    {"Do wypłaty ", nullptr, "QRLabel40", "QRLabel42"},
    {"Narzuty ", nullptr, "QRLabel43", "QRLabel45"},
    {"Koszt ", "pracodawcy ", "QRLabel44", "QRLabel46"},
};

// The twelve amounts of a line: income (7) after revenue (1), costs (6) and contributions (2).
void kwoty(rep::Rows& w, std::array<core::Currency, 13>& k) {
  // Indexes follow the printed columns from 1; index 0 is left untouched.
  k[1] = suma(w, {"Lista012M4", "Rozne001M4", "Rozne003M4", "Rozne004M4", "Rozne005M4",
                  "Rozne006M4", "Rozne013M4", "Rozne014M4"});
  k[6] = w.currency("LpKoszty");
  k[2] = suma(w, {"Ubezp001M4", "Ubezp002M4", "Ubezp003M4"});
  k[3] = w.currency("Rozne002M4");
  k[4] = w.currency("Rozne007M4");
  k[5] = w.currency("PracZdrowo");
  // Income is derived here, not read, so columns 1, 6 and 2 must be set first: revenue 5000, costs
  // 250 and contributions 600 give 4150.
  k[7] = k[1] - k[6] - k[2];
  k[8] = w.currency("LpPodatek");
  k[9] = w.currency("Rozne008M4");
  k[10] = suma(w, {"Wypla001M4", "Wypla002M4"});
  k[11] = suma(w, {"PlatEmeryt", "PlatRentow", "PlatWypadk", "PlatFunPra", "PlatFunGSP"});
  k[12] = w.currency("Pracodawca");
}

// Columns 1 to 10 stand 19.6 mm apart, so column 10 starts at 210.3 and ends at 229.9. Column 11
// starts at 232.3, which leaves a gap before the two employer columns.
double lewaKolumny(int c) {
  return c <= 10 ? rep::mm(33.9 + 19.6 * (c - 1)) : rep::mm(c == 11 ? 232.3 : 251.9);
}
// The last column is wider, so that 251.9 + 20.4 ends exactly at the band width of 272.3 mm.
double szerokosc(int c) {
  return rep::mm(c <= 10 ? 19.6 : c == 11 ? 19.6 : 20.4);
}

}  // namespace

TWydrukKartotekiPracownika::TWydrukKartotekiPracownika(db::DataSet& wiersze, db::DataSet& biorca,
                                                       db::DataSet& bKonfig,
                                                       const std::string& tytul) {
  rep::Report& r = QuickRep1;
  r.title = "Kartoteka";
  r.page.orientation = rep::Orientation::Landscape;
  r.page.topMargin = 5;
  r.page.bottomMargin = 5;
  r.page.leftMargin = 10;
  r.page.rightMargin = 15;
  // A query without rows prints no card at all, rather than a page of zero totals.
  r.printIfEmpty = false;
  r.setDataSet(wiersze);
  const double szer = rep::mm(272.3);
  const rep::Font a8 = rep::Font::points("Arial", 8);

  rep::Band& g = r.addBand(rep::BandType::PageHeader, rep::mm(10.1));
  g.width = szer;
  // These texts and the personal ones below are copied during construction; moving or editing the
  // tables afterwards does not change this report.
  g.addLabel("NaDokKpKw1", 0, rep::mm(0.5), tekstWidokuPola(bKonfig, "NaDokKpKw1"), a8);
  g.addLabel("NaDokKpKw2", rep::mm(73.3), rep::mm(0.5), tekstWidokuPola(bKonfig, "NaDokKpKw2"), a8);
  g.addLabel("NaDokKpKw3", 0, rep::mm(4.2), tekstWidokuPola(bKonfig, "NaDokKpKw3"), a8);
  g.addLabel("NaDokKpKw4", rep::mm(73.3), rep::mm(4.2), tekstWidokuPola(bKonfig, "NaDokKpKw4"), a8);
  g.addLabel("QRLabel1", rep::mm(110.1), rep::mm(4.5), tytul, rep::Font::points("Arial", 9),
             rep::mm(271.2 - 110.1), rep::Alignment::Right);

  rep::Band& t = r.addBand(rep::BandType::Title, rep::mm(23.3));
  t.width = szer;
  t.addRule(0);
  const rep::Font podpis = rep::Font::points("Times New Roman", 8).withItalic();
  const rep::Font wartosc = rep::Font::points("Times New Roman", 8);
  auto para = [&](const char* nazwa, double x, double gora, const std::string& opis,
                  const std::string& tekst, const rep::Font& f) {
    // `x` is where the value starts; the caption box of 31 mm ends there. For x = 32.3 the caption
    // runs from 1.3 to 32.3 mm.
    const double w = rep::mm(31);
    t.addLabel(std::string(nazwa) + "_OPIS", rep::mm(x) - w, rep::mm(gora), opis, podpis, w,
               rep::Alignment::Right);
    t.addLabel(nazwa, rep::mm(x), rep::mm(gora), tekst, f, rep::mm(50));
  };
  const rep::Font duzy = rep::Font::points("Times New Roman", 9);
  para("Nazwisko", 32.3, 1.1, " Nazwisko pracownika :", tekstWidokuPola(biorca, "Nazwisko"), duzy);
  para("PierwszeIm", 114.8, 1.1, "Imię pierwsze : ", tekstWidokuPola(biorca, "PierwszeIm"), duzy);
  para("ImieOjca", 188.6, 1.1, "Imię ojca : ", tekstWidokuPola(biorca, "ImieOjca"), wartosc);
  para("ImieMatki", 246.9, 1.1, "Imię matki : ", tekstWidokuPola(biorca, "ImieMatki"), wartosc);
  para("DataUrodze", 32.3, 5.6, "Data urodzenia : ", tekstWidokuPola(biorca, "DataUrodze"),
       wartosc);
  para("BiorcPESEL", 114.8, 5.6, "PESEL pracownika : ", tekstWidokuPola(biorca, "BiorcPESEL"),
       wartosc);
  para("BiorcaNIP", 188.6, 5.6, "NIP pracownika : ", tekstWidokuPola(biorca, "BiorcaNIP"), wartosc);
  para("QRLabel21", 32.3, 10.1, "Adres pracownika : ", kartoteka::adresPracownika(biorca), wartosc);
  para("NazUrzedu", 32.3, 14.3, "Urząd Skarbowy : ", tekstWidokuPola(biorca, "NazUrzedu"), wartosc);
  para("Przyjecie", 32.3, 18.5, "Okres zatrudnienia od : ", tekstWidokuPola(biorca, "Przyjecie"),
       wartosc);
  t.addLabel("Zwolnienie_OPIS", rep::mm(55.0), rep::mm(18.5), "do : ", podpis);
  t.addLabel("Zwolnienie", rep::mm(61.9), rep::mm(18.5), tekstWidokuPola(biorca, "Zwolnienie"),
             wartosc);

  // Each rule is drawn in two pieces, to 229.7 mm and from 232.3 mm, to keep the gap between
  // columns 10 and 11 open.
  auto reguly = [&](rep::Band& b, double gora) {
    b.addShape({}, rep::Shape::Kind::HorizontalLine, 0, rep::mm(gora), rep::mm(229.7), 1);
    b.addShape({}, rep::Shape::Kind::HorizontalLine, rep::mm(232.3), rep::mm(gora),
               rep::mm(272.0 - 232.3), 1);
  };
  rep::Band& n = r.addBand(rep::BandType::ColumnHeader, rep::mm(9.0));
  n.width = szer;
  reguly(n, 0);
  reguly(n, 8.5);
  const rep::Font glowka = rep::Font::points("Times New Roman", 7).withItalic();
  for (int c = 1; c <= kKolumn; ++c) {
    const KolumnaDKart& k = kKolumny[c - 1];
    const double x = lewaKolumny(c), w = szerokosc(c) - rep::mm(1);
    // A two-line heading takes the heights 1.3 and 4.5 mm; a single line sits between them at 2.6.
    if (k.dol) {
      n.addLabel("GLOWKA" + std::to_string(c), x, rep::mm(1.3), k.gora, glowka, w,
                 rep::Alignment::Right);
      n.addLabel("GLOWKA" + std::to_string(c) + "_2", x, rep::mm(4.5), k.dol, glowka, w,
                 rep::Alignment::Right);
    } else {
      n.addLabel("GLOWKA" + std::to_string(c), x, rep::mm(2.6), k.gora, glowka, w,
                 rep::Alignment::Right);
    }
  }

  const rep::Font kom = rep::Font::points("Times New Roman", 8);
  rep::Band& d = r.addBand(rep::BandType::Detail, rep::mm(10.6));
  d.width = szer;
  rep::Label& pierwsza = d.addLabel("QRLabel4", 0, rep::mm(1.6), {}, kom, rep::mm(33.9));
  // The first column is worked out at print time, so Tag may still be set after construction.
  pierwsza.onPrint = [this](rep::Printable&, rep::PrintState& st) {
    st.text = pierwszaKolumna(*QuickRep1.rows());
  };
  for (int c = 1; c <= kKolumn; ++c) {
    rep::Label& l = d.addLabel(kKolumny[c - 1].komorka, lewaKolumny(c), rep::mm(1.6), {}, kom,
                               szerokosc(c) - rep::mm(1), rep::Alignment::Right);
    // The column number is captured by value because the loop variable is gone when the label
    // prints.
    l.onPrint = [this, c](rep::Printable&, rep::PrintState& st) {
      st.text = kartoteka::kwota(kwotyWiersza_[c]);
    };
  }
  // A short rule parts the row's income from the accumulated income below it: column 7 starts at
  // 151.5 mm, so the rule runs from 155.5 to 170.5.
  d.addShape({}, rep::Shape::Kind::HorizontalLine, lewaKolumny(7) + rep::mm(4), rep::mm(5.3),
             rep::mm(15), 1);
  rep::Label& narastajaco = d.addLabel("QRLabel29_2", lewaKolumny(7), rep::mm(6.3), {}, kom,
                                       szerokosc(7) - rep::mm(1), rep::Alignment::Right);
  // The band's hook has already added the current row, so the figure includes it: incomes of 4150
  // and 3900 show 8050 under the second line.
  narastajaco.onPrint = [this](rep::Printable&, rep::PrintState& st) {
    st.text = kartoteka::kwota(sumyKolumn_[7]);
  };
  reguly(d, 9.8);
  // The amounts must be computed before they are added, and the hook must run once per row, or the
  // totals would count a row twice.
  d.beforePrint = [this](rep::Band&, bool&) {
    kwoty(*QuickRep1.rows(), kwotyWiersza_);
    for (int c = 1; c <= kKolumn; ++c) sumyKolumn_[c] += kwotyWiersza_[c];
  };

  rep::Band& s = r.addBand(rep::BandType::Summary, rep::mm(8.7));
  s.width = szer;
  reguly(s, 0.3);
  reguly(s, 7.7);
  s.addLabel("RAZEM", rep::mm(13.8), rep::mm(1.6), " Razem : ", glowka, rep::mm(20.1),
             rep::Alignment::Right);
  for (int c = 1; c <= kKolumn; ++c) {
    rep::Label& l = s.addLabel(kKolumny[c - 1].razem, lewaKolumny(c), rep::mm(1.6), {}, kom,
                               szerokosc(c) - rep::mm(1), rep::Alignment::Right);
    // The summary reads the totals after the last detail row, when they are complete.
    l.onPrint = [this, c](rep::Printable&, rep::PrintState& st) {
      st.text = kartoteka::kwota(sumyKolumn_[c]);
    };
  }
  // Without this reset, a preview followed by a print would carry the first run's totals into the
  // second.
  r.beforePrint = [this](rep::Report&) {
    kwotyWiersza_.fill({});
    sumyKolumn_.fill({});
  };
}

void TWydrukKartotekiPracownika::usunPasekTytulowy() {
  // The band stays in the report and is only switched off; a report without a title band is left
  // as it is.
  if (rep::Band* t = QuickRep1.band(rep::BandType::Title)) t->enabled = false;
}

std::string TWydrukKartotekiPracownika::pierwszaKolumna(rep::Rows& w) const {
  // A field that the query does not supply must not stop the report, so a failed read gives "0" as
  // the caption.
  try {
    // Codes come in pairs that share a caption: 63 and 64 the person, 65 and 66 KomorkaOrg, 67 and
    // 68 Kod_Stanow. The pay card's 0, and 61 and 62 as well, fall through to the payout month.
    switch (Tag) {
      case 63:
      case 64:
        return core::trim(w.text("Nazwisko")) + " " + core::trim(w.text("PierwszeIm"));
      case 65:
      case 66:
        return core::trim(w.text("KomorkaOrg"));
      case 67:
      case 68:
        return core::trim(w.text("Kod_Stanow"));
      default: {
        const int m = core::Period::monthFromText(w.text("LpMcWypla"));
        // A text from which no month can be read shows "0" instead of a month name.
        if (m == 0) return "0";
        return nazwaMiesiaca(2, m, core::trim(w.text("LpRkWypla")));
      }
    }
  } catch (const std::exception&) {
    // Sound fallback: the group's caption only; the sums under it are read apart.
    return "0";
  }
}
