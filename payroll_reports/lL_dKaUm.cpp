/*
 * Sums one person's contract rows into 35 lines by payout month and prints them as a one-page
 * card. A table of blocks fixes the caption, the fields and the number of each line; the
 * constructor walks it to create the labels, and the hook before printing walks it again to add up
 * the work table, so both use the same numbering. The hook then totals the year, writes the cells
 * and takes the deduction captions from the payer table. The work and payer tables are held by
 * reference and read when the report is prepared, so they must outlive the card.
 */
#include "payroll_reports/lL_dKaUm.h"

#include <vector>

#include "platform/core/text.h"
#include "platform/dbase/dataset.h"

namespace {

// A line of a block: its caption and the fields it adds.
struct Linia {
  // Null marks the four deduction lines, whose captions come from the payer table at print time.
  const char* opis;
  std::vector<const char*> pola;
};

const std::vector<Linia>& linieBloku1() {
  static const std::vector<Linia> v = {
      {"Wynagrodzenie z umowy ", {"Lista007M4", "Rozne001M4", "Rozne005M4", "Rozne010M4"}},
      {"Podst.składek na ub.społeczne", {"Lista007M4"}},
      {"Ubezpieczenia społeczne ", {"Ubezp001M4", "Ubezp002M4", "Ubezp003M4"}},
      {"Podst.składek na ub.zdrowotne ", {"Rozne002M4"}},
      {"Ubezpieczenie zdrowotne ", {"Rozne007M4"}},
      {"Ubezp.zdrowotne (do odliczenia) ", {"PracZdrowo"}},
      {"Koszty uzyskania przychodu ", {"LpKoszty"}},
      {"Dochód do opodatkowania ", {"LpPodstawa"}},
      {"Podatek dochodowy ", {"LpPodatek"}},
      {"Podatek dochodowy (do wpłaty) ", {"Rozne008M4"}},
      {"Do wypłaty", {"Wypla001M4", "Wypla002M4"}},
      {nullptr, {"Potro001M4"}},
      {nullptr, {"Potro002M4"}},
      {nullptr, {"Potro003M4"}},
      {nullptr, {"Potro004M4"}},
  };
  return v;
}

// Blocks 2 and 3: lines 1 and 3 to 11 of block 1, the last caption with a trailing blank.
std::vector<Linia> linieBlokuDalszego() {
  const std::vector<Linia>& p = linieBloku1();
  std::vector<Linia> v = {p[0]};
  // Entry 1, the base of the social contributions, is left out and the loop stops before the
  // deductions, which gives ten lines.
  for (int i = 2; i <= 10; ++i) v.push_back(p[i]);
  v.back().opis = "Do wypłaty ";
  return v;
}

struct Blok {
  const char* naglowek;
  double gora, pierwsza;
  std::vector<Linia> linie;
  // The line number is this plus the position in the block: the fourth line of block 2 is 16 + 3 =
  // 19. The ranges 1-15, 16-25 and 26-35 must not overlap or pass kLinii.
  int od;  // first line number on the card
};

const std::vector<Blok>& bloki() {
  static const std::vector<Blok> v = {
      {" Umowy zlecenia i o dzieło ", 32.8, 39.2, linieBloku1(), 1},
      {" Umowy autorskie ", 98.4, 104.8, linieBlokuDalszego(), 16},
      {" Umowy menedżerskie  lub  umowy o pracę nakładczą", 145.0, 151.3, linieBlokuDalszego(), 26},
  };
  return v;
}

std::string nazwaLiniiDKaUm(int l) {
  return "LIN" + std::string(l < 10 ? "0" : "") + std::to_string(l);
}
std::string nazwaDaty(int m) {
  return "DATA_" + std::string(m < 10 ? "0" : "") + std::to_string(m);
}

}  // namespace

// Codes are compared exactly; an unlisted one gives 0 and its row is skipped by the summing loop.
int TWydrukKartotekiPracownikaUmowy::blokRodzaju(const std::string& typ) {
  if (typ == "UZ" || typ == "UD" || typ == "R1" || typ == "R2") return 1;
  if (typ == "UA" || typ == "R3") return 2;
  if (typ == "UM" || typ == "R4" || typ == "UN" || typ == "R5") return 3;
  return 0;
}

TWydrukKartotekiPracownikaUmowy::TWydrukKartotekiPracownikaUmowy(
    db::DataSet& pomoc, db::DataSet& biorca, db::DataSet& bKonfig, db::DataSet& bDawca,
    const std::string& tytul, const std::string& znakKwotyZero)
    : pomoc_(pomoc), dawca_(bDawca), zero_(znakKwotyZero) {
  kartoteka::Uklad u{0.5, 2.9, 4.8, 9.3, 12.2, 15.9, 19.6, 25.4, 26.5, 30.2, 95.8, 271.0};
  rep::Band& b = kartoteka::zbudujStrone(QuickRep1, "Kartoteka UM", bKonfig, biorca, tytul, u);
  int n = 0;
  for (const Blok& k : bloki()) {
    b.addLabel("BLOK" + std::to_string(++n), rep::mm(0.8), rep::mm(k.gora), k.naglowek,
               rep::Font::points("Arial", 9).withUnderline());
    double gora = k.pierwsza;
    for (std::size_t i = 0; i < k.linie.size(); ++i) {
      const int l = k.od + static_cast<int>(i);
      linie_[l] = kartoteka::dodajLinie(b, nazwaLiniiDKaUm(l), gora,
                                        k.linie[i].opis ? k.linie[i].opis : "");
      gora += (n == 1 && i == 0) ? 4.2 : 3.7;
    }
  }
  b.addRule(rep::mm(191.0));
  b.addRule(rep::mm(197.4));
  const rep::Font a7 = rep::Font::points("Arial", 7);
  b.addLabel("DATA_OPIS", rep::mm(0.8), rep::mm(192.6), "Data wpłaty pod.dochodowego ", a7);
  for (int m = 1; m <= kartoteka::kMiesiecy; ++m)
    daty_[m] = &b.addLabel(nazwaDaty(m), kartoteka::lewaKolumny(m), rep::mm(192.6), {}, a7,
                           kartoteka::szerokoscKolumny(), rep::Alignment::Right);
  QuickRep1.beforePrint = [this](rep::Report&) { QuickRep1BeforePrint(); };
}

void TWydrukKartotekiPracownikaUmowy::QuickRep1BeforePrint() {
  // Sums and dates start from nothing, so preparing the report a second time does not double them.
  for (auto& w : sumy_) w.fill({});
  for (auto& d : datyWplatyPodatku_) d.clear();
  db::DataSet& t = pomoc_;
  for (t.first(); !t.eof(); t.next()) {
    const int m = kartoteka::miesiacWyplaty(t);
    const int blok = blokRodzaju(t.fieldByName("LpTypListy").asString());
    // A row without a payout month or a block adds no amounts and offers no tax date either.
    if (m == 0 || blok == 0) continue;
    const Blok& k = bloki()[blok - 1];
    for (std::size_t i = 0; i < k.linie.size(); ++i)
      for (const char* pole : k.linie[i].pola)
        sumy_[k.od + i][m] += t.fieldByName(pole).asCurrency();
    // The first non-empty date of a month wins; a row with an empty date leaves the place open for
    // a later row.
    if (core::trim(datyWplatyPodatku_[m]).empty()) {
      const core::Date d = t.fieldByName("DatPodatek").asDate();
      datyWplatyPodatku_[m] = d.isEmpty() ? std::string() : d.toString();
    }
  }
  for (int l = 1; l <= kLinii; ++l) {
    // The year is derived from the twelve months, and it must be ready before the deduction
    // captions are chosen below.
    sumy_[l][kartoteka::kRok] = {};
    for (int m = 1; m <= kartoteka::kMiesiecy; ++m) sumy_[l][kartoteka::kRok] += sumy_[l][m];
    kartoteka::ustawLinie(linie_[l], sumy_[l], zero_);
  }
  for (int m = 1; m <= kartoteka::kMiesiecy; ++m) daty_[m]->caption = datyWplatyPodatku_[m];
  // The deduction captions, only for a deduction with a year total; a payer table that cannot
  // be read leaves them empty.
  std::array<std::string, 4> opisy;
  try {
    if (!dawca_.active()) dawca_.open();
    dawca_.first();
    for (int i = 0; i < 4; ++i) {
      if (sumy_[12 + i][kartoteka::kRok].isZero() || dawca_.isEmpty()) continue;
      const std::string p = "Potro00" + std::to_string(i + 1);
      opisy[i] = core::trim(dawca_.fieldByName(p + "M1").asString()) + " " +
                 core::trim(dawca_.fieldByName(p + "M2").asString());
    }
  } catch (const std::exception&) {
    // Sound fallback: only the captions of the four deduction rows; their amounts stand.
    opisy = {};
  }
  try {
    // The table is closed even when the caller had it open, so a caller that goes on using it must
    // open it again.
    dawca_.close();
  } catch (const std::exception&) {
    // Sound fallback: the card prints without the captions all the same.
  }
  for (int i = 0; i < 4; ++i) linie_[12 + i][0]->caption = opisy[i];
}
