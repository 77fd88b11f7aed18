/*
 * Prints a person's yearly payroll card of 41 item lines by twelve months and a year column. The
 * constructor builds the page with empty cells and hooks the calculation to the report's
 * `beforePrint`. At that point the work table is read, its rows are summed by payout month, and
 * the sums, running income and tax payment dates are written into the labels. Item l is described
 * by `kPozycje[l - 1]` and uses the same l in `linie_` and `sumy_`, so the order of the table ties
 * layout and sums together.
 */
#include "payroll_reports/lL_dKaLp.h"

#include "platform/core/text.h"
#include "platform/dbase/dataset.h"

namespace {

// One printed line: its top in mm, the work table field summed into it, and its caption.
struct PozycjaDKaLp {
  double gora;
  // Without a fixed caption this name also leads to the settings fields, so it must then end in
  // "M4".
  const char* pole;
  const char* opis;  // nullptr: the caption of the payer's settings
};

// The 41 items in printed order.
const PozycjaDKaLp kPozycje[TWydrukKartotekiPracownikaListy::kPozycji] = {
    {27.3, "Lista001M4", nullptr},
    {31.0, "Lista002M4", nullptr},
    {34.7, "Lista003M4", nullptr},
    {38.4, "Lista004M4", nullptr},
    {42.1, "Lista005M4", nullptr},
    {45.8, "Lista006M4", nullptr},
    {49.5, "Lista007M4", nullptr},
    {53.2, "Lista008M4", nullptr},
    {56.9, "Lista009M4", nullptr},
    {60.6, "Lista010M4", nullptr},
    {64.3, "Lista011M4", nullptr},
    {68.0, "Lista012M4", nullptr},
    {72.8, "Ubezp001M4", "Ubezpieczenie emerytalne "},
    {76.5, "Ubezp002M4", "Ubezpieczenie rentowe "},
    {80.2, "Ubezp003M4", "Ubezpieczenie chorobowe "},
    {87.0, "Rozne001M4", "Wynagrodzenie chorobowe "},
    {90.8, "Rozne003M4", "Zasiłek chorobowy "},
    {94.5, "Rozne004M4", nullptr},
    {98.2, "Rozne005M4", nullptr},
    {101.9, "Rozne006M4", nullptr},
    {105.6, "Rozne013M4", nullptr},
    {109.3, "Rozne014M4", nullptr},
    {113.0, "Rozne002M4", "Podst.składek na ub.zdrowotne "},
    {116.7, "Rozne007M4", "Ubezpieczenie zdrowotne "},
    {120.4, "PracZdrowo", "Ubezp.zdrowotne (do odliczenia) "},
    {125.1, "LpKoszty", "Koszty uzyskania przychodu "},
    {128.9, "LpPodstawa", "Dochód do opodatkowania "},
    {136.3, "LpUlga", "Ulga podatkowa "},
    {140.0, "LpPodatek", "Podatek dochodowy "},
    {143.7, "Rozne008M4", "Podatek dochodowy (do wpłaty) "},
    {148.4, "Rozne009M4", nullptr},
    {152.1, "Rozne010M4", nullptr},
    {155.8, "Rozne011M4", nullptr},
    {159.5, "Rozne012M4", nullptr},
    {163.2, "Potro001M4", nullptr},
    {167.0, "Potro002M4", nullptr},
    {170.7, "Potro003M4", nullptr},
    {174.4, "Potro004M4", nullptr},
    {178.1, "Potro005M4", nullptr},
    {182.8, "Wypla001M4", nullptr},
    {186.5, "Wypla002M4", nullptr},
};
// Counted from 1 in the table above: the "LpPodstawa" line. An item inserted before it shifts this
// number, and one inserted before the contribution lines shifts their fixed numbers 13 to 15 too.
constexpr int kDochod = 27;

std::string nazwaLinii(int l) {
  return "POZ" + std::string(l < 10 ? "0" : "") + std::to_string(l);
}

// A field the table does not have reads as empty text, so a missing setting just leaves a caption
// empty.
std::string tekstDKaLp(db::DataSet& t, const std::string& pole) {
  const db::Field* f = t.findField(pole);
  return f ? f->asString() : std::string();
}

// The caption of a settings line: M1 and M2 when M3 is exactly "T", empty otherwise.
std::string opisUstawien(db::DataSet& dawca, const std::string& poleM4) {
  if (!dawca.active() || dawca.isEmpty()) return {};
  // Dropping the last digit leaves the common stem: "Lista001M4" gives "Lista001M", from which the
  // names ending in M3, M1 and M2 are made.
  const std::string rdzen = poleM4.substr(0, poleM4.size() - 1);
  // Compared without trimming or case folding, so "t" or "T " leaves the caption empty; the line
  // and its amounts are printed all the same.
  if (tekstDKaLp(dawca, rdzen + "3") != "T") return {};
  return core::trim(tekstDKaLp(dawca, rdzen + "1")) + " " +
         core::trim(tekstDKaLp(dawca, rdzen + "2"));
}

}  // namespace

// The person, company and settings tables are read here, while `pomoc` is read at print time and
// must still be open then.
TWydrukKartotekiPracownikaListy::TWydrukKartotekiPracownikaListy(
    db::DataSet& pomoc, db::DataSet& biorca, db::DataSet& bKonfig, db::DataSet& bDawca,
    const std::string& tytul, const std::string& znakKwotyZero)
    : pomoc_(pomoc), zero_(znakKwotyZero) {
  // Tops in mm in the field order of `Uklad`, then the title's left and right edge. The last rule
  // at 26.5 lies just above the first item at 27.3.
  kartoteka::Uklad u{0.3, 2.6, 4.5, 8.7, 9.5, 13.8, 17.5, 21.7, 22.8, 26.5, 97.9, 271.2};
  rep::Band& b = kartoteka::zbudujStrone(QuickRep1, "Kartoteka LP", bKonfig, u, osoba_);
  kartoteka::ustawOsobe(osoba_, biorca, tytul);
  // The captions are taken from the first settings row, wherever the table stood before.
  if (bDawca.active() && !bDawca.isEmpty()) bDawca.first();
  for (int l = 1; l <= kPozycji; ++l) {
    const PozycjaDKaLp& p = kPozycje[l - 1];
    linie_[l] = kartoteka::dodajLinie(b, nazwaLinii(l), p.gora,
                                      p.opis ? p.opis : opisUstawien(bDawca, p.pole));
  }
  // The contribution lines' year cells stand closer than their lines, the total under them.
  const double rok[] = {72.8, 75.9, 79.1};
  for (int i = 0; i < 3; ++i) linie_[13 + i][kartoteka::kRok]->top = rep::mm(rok[i]);
  linie_[15][kartoteka::kRok]->font.underline = true;
  skladkiRazem_ = &b.addLabel("SKLADKI_RAZEM", kartoteka::lewaKolumny(13), rep::mm(82.3), {},
                              rep::Font::points("Arial", 7), kartoteka::szerokoscKolumny(),
                              rep::Alignment::Right);
  // Stands between the income line at 128.9 and the next item at 136.3. It has no year cell, as a
  // running total is not summed over the year.
  narastajaco_ = kartoteka::dodajLinie(b, "NARASTAJACO", 132.6, "Dochód narastająco ", false);
  b.addRule(rep::mm(190.8));
  b.addRule(rep::mm(196.1));
  const rep::Font a7 = rep::Font::points("Arial", 7);
  b.addLabel("DATA_OPIS", rep::mm(0.8), rep::mm(191.8), "Data wpłaty pod.dochodowego ", a7);
  for (int m = 1; m <= kartoteka::kMiesiecy; ++m)
    daty_[m] = &b.addLabel("DATA_" + std::string(m < 10 ? "0" : "") + std::to_string(m),
                           kartoteka::lewaKolumny(m), rep::mm(191.8), {}, a7,
                           kartoteka::szerokoscKolumny(), rep::Alignment::Right);
  // The hook holds `this`, so the object must stay at its address while the report can still be
  // printed.
  QuickRep1.beforePrint = [this](rep::Report&) { QuickRep1BeforePrint(); };
}

// Changes just the title and person; the amounts follow from what the work table holds at the next
// printing.
void TWydrukKartotekiPracownikaListy::ustawOsobe(db::DataSet& biorca, const std::string& tytul) {
  kartoteka::ustawOsobe(osoba_, biorca, tytul);
}

void TWydrukKartotekiPracownikaListy::QuickRep1BeforePrint() {
  // Sums and dates are cleared first, so a second printing does not add to the first.
  for (auto& w : sumy_) w.fill({});
  for (auto& d : datyWplatyPodatku_) d.clear();
  db::DataSet& t = pomoc_;
  std::array<db::Field*, kPozycji + 1> pola{};
  db::Field* dataPodatku = nullptr;
  for (t.first(); !t.eof(); t.next()) {
    const int m = kartoteka::miesiacWyplaty(t);
    // A row without a valid month counts in neither a month nor the year.
    if (m == 0) continue;
    if (!dataPodatku) {
      // The fields are looked up once a printing, at its first row of a month.
      for (int l = 1; l <= kPozycji; ++l) pola[l] = &t.fieldByName(kPozycje[l - 1].pole);
      dataPodatku = &t.fieldByName("DatPodatek");
    }
    for (int l = 1; l <= kPozycji; ++l) sumy_[l][m] += pola[l]->asCurrency();
    // The first date found in a month is kept. If March has two rows and just the second carries a
    // date, that one is shown.
    if (core::trim(datyWplatyPodatku_[m]).empty()) {
      const core::Date d = dataPodatku->asDate();
      datyWplatyPodatku_[m] = d.isEmpty() ? std::string() : d.toString();
    }
  }
  // The year is the sum of the twelve months, so it always agrees with the cells printed beside
  // it.
  for (auto& w : sumy_) {
    w[kartoteka::kRok] = {};
    for (int m = 1; m <= kartoteka::kMiesiecy; ++m) w[kartoteka::kRok] += w[m];
  }
  for (int l = 1; l <= kPozycji; ++l) kartoteka::ustawLinie(linie_[l], sumy_[l], zero_);
  skladkiRazem_->caption = kartoteka::kwota(
      sumy_[13][kartoteka::kRok] + sumy_[14][kartoteka::kRok] + sumy_[15][kartoteka::kRok], "0,00");
  kartoteka::Wiersz narastajaco{};
  core::Currency suma;
  for (int m = 1; m <= kartoteka::kMiesiecy; ++m) {
    // Incomes of 1000, 0 and 500 give 1000, the zero sign and 1500. The test is on the month's
    // sum, so rows that cancel out also show the zero sign.
    suma += sumy_[kDochod][m];
    // A month without income of its own shows the zero sign, whatever came before.
    narastajaco[m] = sumy_[kDochod][m].isZero() ? core::Currency() : suma;
  }
  kartoteka::ustawLinie(narastajaco_, narastajaco, zero_);
  // A month without any payment date gets an empty caption, which also removes a date left from an
  // earlier printing.
  for (int m = 1; m <= kartoteka::kMiesiecy; ++m) daty_[m]->caption = datyWplatyPodatku_[m];
}
