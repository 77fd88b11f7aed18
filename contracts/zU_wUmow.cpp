/*
 * Lays out the printed contract, the bill, and the contract with its bill on an A4 sheet. A
 * printout's constructor first sets the page, then gathers rows of text into an Arkusz, and last
 * has rozlozArkusz() place them in one title band; the band's height is worked out from the
 * margins, so the page must be set first. The fixed wording comes from the numbered lines of the
 * template row, the particulars from the document, the contractor and the payer. The datasets are
 * read at their current rows and are not moved here. The part functions share the Arkusz, and the
 * order of their calls is the order on paper.
 */
#include "contracts/zU_wUmow.h"

#include <algorithm>

#include "data/pola_wiersza.h"
#include "data/znaki.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"

namespace umowy {

// An empty part still brings its separator: {"a", "", "b"} gives "a", four blanks and "b". A line
// made up of empty parts is therefore blanks, not an empty string.
std::string zlozLinie(const std::vector<std::string>& czesci) {
  std::string w;
  for (std::size_t i = 0; i < czesci.size(); ++i) {
    if (i > 0) w += "  ";
    w += core::trim(czesci[i]);
  }
  return w;
}

// Trimming removes the blanks the pattern may leave in front of a small amount; the 0 before the
// separator keeps a digit there for amounts below one.
std::string kwotaWydruku(core::Currency kwota) {
  return core::trim(core::formatFloat("### ### ##0.00", kwota)) + " zł";
}

}  // namespace umowy

namespace {

using rep::Alignment;

// 210 mm less two margins of 10 mm leaves 190 mm, which is 718 at 96 units to the inch. The x
// positions and widths below are in these units.
constexpr double kSzerokosc = 718;  // A4 portrait between margins of 10 mm
constexpr double kKoniec = 960;     // where the last closing line ends in every layout
constexpr double kSrodek = kSzerokosc / 2;

rep::Font czcionka(bool gruba = false, bool kursywa = false, bool podkreslona = false,
                   double piksele = 13) {
  rep::Font f = rep::Font::pixels("Arial", piksele);
  f.bold = gruba;
  f.italic = kursywa;
  f.underline = podkreslona;
  return f;
}

// A missing dataset or field reads as an empty text instead of failing, so a template without some
// line leaves a blank place on the sheet.
std::string tekst(db::DataSet* d, const std::string& pole) {
  if (!d) return {};
  const db::Field* f = d->findField(pole);
  return f ? f->asString() : std::string();
}
std::string przyciety(db::DataSet* d, const std::string& pole) {
  return core::trim(tekst(d, pole));
}
std::string data(db::DataSet& d, const std::string& pole) {
  const db::Field* f = d.findField(pole);
  return f ? f->asDate().toString() : std::string();
}
// Numbers below ten get a leading zero to match the field names: ("UmLinia", 7) gives "UmLinia07A"
// and ("UmLinia", 11) gives "UmLinia11A".
std::string nrLinii(const char* przedrostek, int n, const char* litera = "A") {
  return std::string(przedrostek) + (n < 10 ? "0" : "") + std::to_string(n) + litera;
}
// A setting counts as on for "T" alone; an empty or missing field means off.
bool wlaczony(db::DataSet& konfig, const char* pole) {
  return przyciety(&konfig, pole) == "T";
}

// The sheet as rows of items, laid out from the top once every row is known: the rows are set
// evenly between the first row's place and kKoniec, within the spacing of the layout.
class Arkusz {
 public:
  // One piece of text with its left edge and width. The height is left out, as it is known only
  // when rozloz() has the full number of rows.
  struct Pozycja {
    double x, w;
    std::string tekst;
    rep::Font font;
    Alignment a;
  };

  // A row left without items still takes one step of height, which the layouts use for deliberate
  // gaps.
  void wiersz() { wiersze_.emplace_back(); }
  // The next row starts a new part of the sheet: the room the rows leave above kKoniec is
  // shared among these breaks.
  void przerwa(double najmniej = 0) { przerwy_.push_back({wiersze_.size(), najmniej}); }
  // Adds to the latest row, so callers start the row with wiersz() first; on an empty sheet the
  // first row is started here.
  void obok(double x, double w, const std::string& t, rep::Font f = czcionka(),
            Alignment a = Alignment::Left) {
    if (wiersze_.empty()) wiersz();
    wiersze_.back().push_back({x, w, t, f, a});
  }
  void linia(const std::string& t, rep::Font f = czcionka(), double x = 0) {
    wiersz();
    obok(x, kSzerokosc - x, t, f);
  }

  // First the step between rows is found, then the room left over goes to the breaks. Take a line
  // height of 15, a start at 0, limits 14 and 19, and one break of 8. With 64 rows the step is
  // (960 - 15 - 8) / 63, about 14.9, and nothing is left over. With 41 rows 937 / 40 is cut to 19,
  // leaving 177, of which the break takes at most three steps, 57.
  void rozloz(rep::Band& b, double poczatek, double najmniej, double najwiecej) const {
    const double wysokosc = rep::lineHeight(czcionka());
    double stale = 0;
    for (const auto& [wiersz, najmniejsza] : przerwy_) stale += najmniejsza;
    // Counts the gaps between rows. The maximum with 1 keeps the unsigned subtraction from
    // wrapping round on an empty sheet; with no gaps the division below is skipped.
    const double rzedow = static_cast<double>(std::max<std::size_t>(wiersze_.size(), 1) - 1);
    double krok = najwiecej;
    if (rzedow > 0)
      krok = std::clamp((kKoniec - poczatek - wysokosc - stale) / rzedow, najmniej, najwiecej);
    double przerwa = 0;
    if (!przerwy_.empty()) {
      const double zostaje = kKoniec - poczatek - wysokosc - stale - krok * rzedow;
      // When the step was raised to its lower limit the remainder is negative; the clamp makes it
      // 0, so the breaks keep their least height and the rows run on past kKoniec.
      przerwa = std::clamp(zostaje / static_cast<double>(przerwy_.size()), 0.0, 3 * krok);
    }
    double y = poczatek;
    int n = 0;
    for (std::size_t i = 0; i < wiersze_.size(); ++i) {
      const auto& w = wiersze_[i];
      // A break holds the index of the row it stands before, and several breaks before one row add
      // up.
      for (const auto& [wiersz, najmniejsza] : przerwy_)
        if (wiersz == i) y += najmniejsza + przerwa;
      for (const Pozycja& p : w) {
        // An empty text gets no label, but its row still moves y on, so missing text does not pull
        // the following rows up.
        if (p.tekst.empty()) continue;
        b.addLabel("L" + std::to_string(++n), p.x, y, p.tekst, p.font, p.w, p.a);
      }
      y += krok;
    }
  }

 private:
  // Outer index: rows from the top; inner: the items of a row in the order they were added.
  std::vector<std::vector<Pozycja>> wiersze_;
  // Pairs of the index of the row after the break and the break's least height.
  std::vector<std::pair<std::size_t, double>> przerwy_;
};

void ustawStrone(rep::Report& r, const std::string& tytul, double marginesPion) {
  r.title = tytul;
  r.caption = tytul;
  // No dataset is attached to the report here; the sheet consists of its title band, which has to
  // print regardless.
  r.printIfEmpty = true;
  r.page.topMargin = r.page.bottomMargin = marginesPion;
  r.page.leftMargin = r.page.rightMargin = 10;
}

rep::Band& pasTytulu(rep::Report& r) {
  // 297 mm is the height of A4. Margins of 7 mm leave 283 mm and margins of 10 mm leave 277 mm;
  // the 2 units taken off keep the band slightly lower than that space.
  const double wysokosc = rep::mm(297 - r.page.topMargin - r.page.bottomMargin) - 2;
  return r.addBand(rep::BandType::Title, wysokosc);
}

void rozlozArkusz(rep::Report& r, const Arkusz& a, db::DataSet& konfig, double poczatekPapieru) {
  // With room kept for the company's letterhead the text starts lower, at poczatekPapieru, and the
  // limits of the row step shrink to 12 and 16 so that the same rows fit above kKoniec.
  const bool papierFirmowy = wlaczony(konfig, "Parametr_5");
  a.rozloz(pasTytulu(r), papierFirmowy ? poczatekPapieru : 0, papierFirmowy ? 12 : 14,
           papierFirmowy ? 16 : 19);
}

// --- The contract's part ---

void tytulUmowy(Arkusz& a, db::DataSet& d, db::DataSet& w) {
  a.wiersz();
  // The heading ends just left of the centre and the number starts at it, with the number's
  // description following, so three separate labels read as one title.
  a.obok(0, kSrodek - 4, przyciety(&w, "UmLinia01A"), czcionka(true, false, false, 15),
         Alignment::Right);
  a.obok(kSrodek, 60, przyciety(&d, "UmNrUmowy"), czcionka(true, false, true, 15),
         Alignment::Right);
  a.obok(kSrodek + 62, 200, przyciety(&d, "UmNrUmOpis"), czcionka(true, false, true, 15));
}

void stronyUmowy(Arkusz& a, db::DataSet& d, db::DataSet& w) {
  a.przerwa(8);
  a.linia(umowy::zlozLinie({tekst(&w, "UmLinia02A"), data(d, "DataUmowy"), tekst(&w, "UmLinia02B"),
                            tekst(&w, "UmLinia02C")}));
  a.linia(umowy::zlozLinie(
      {tekst(&w, "UmLinia03A"), tekst(&w, "UmLinia03B"), tekst(&w, "UmLinia03C")}));
  a.wiersz();
  a.obok(0, 420, przyciety(&w, "UmLinia04A"));
  a.obok(430, kSzerokosc - 430, przyciety(&d, "NazwiskoIm"), czcionka(true));
}

std::string liniaAdresu(db::DataSet& d, db::DataSet& w) {
  return umowy::zlozLinie(
      {tekst(&w, "UmLinia05A"), tekst(&d, "AdresMiesz"), tekst(&w, "UmLinia05B")});
}

void trescUmowy(Arkusz& a, db::DataSet& d, db::DataSet& w) {
  a.przerwa();
  a.linia(przyciety(&w, "UmLinia07A"));
  // All eight rows are added even when descriptions are blank, so the length of the description
  // does not change the number of rows.
  for (int n = 1; n <= 8; ++n)
    a.linia(przyciety(&d, "TrescOpis" + std::to_string(n)), czcionka(false, true), 30);
  a.linia(umowy::zlozLinie({tekst(&w, "UmLinia08A"), data(d, "Od_KiedyUM"), tekst(&w, "UmLinia08B"),
                            data(d, "Do_KiedyUM")}));
  a.linia(przyciety(&w, "UmLinia09A"));
  // The row is started before the amount is tested, so a contract without an amount keeps an empty
  // row in its place.
  a.wiersz();
  const core::Currency k = kwotaPolaJesliJest(d, "KwotaUmowy");
  if (!(k == core::Currency{})) {
    a.obok(0, 150, core::currencyToStr(k), czcionka(true), Alignment::Right);
    a.obok(160, kSzerokosc - 160, "słownie : " + core::trim(kwotaSlownie("", "", k.toDouble())));
  }
}

void wolneLinie(Arkusz& a, db::DataSet& w, int ostatnia) {
  // Free lines are printed as stored: their blanks place the signatures.
  a.przerwa();
  for (int n = 11; n <= ostatnia; ++n) a.linia(core::trimRight(tekst(&w, nrLinii("UmLinia", n))));
}

// --- The bill's part ---

struct CzesciRachunku {
  // The defaults describe the bill printed on its own sheet; the contract with bill switches parts
  // off to save rows.
  bool opisy = true;  // the description lines and RaLinia31A .. RaLinia34A
  bool potracenia = true;
  bool zamkniecieDalsze = true;  // RaLinia21A .. RaLinia26A
  bool dataObok = false;         // the payout date beside the payout amount
};

void rachunek(Arkusz& a, const umowy::DaneWydrukuUmowy& dane, db::DataSet& wzorUmowy,
              const CzesciRachunku& czesci) {
  db::DataSet& d = dane.dokument;
  db::DataSet& w = dane.wzor;
  db::DataSet& o = dane.biorca;
  // The UmLinia texts are taken from wzorUmowy and the RaLinia texts from dane.wzor, since a bill
  // on its own can have the contract's template in a separate dataset.
  a.wiersz();
  a.obok(0, kSrodek - 64, przyciety(&w, "RaLinia01A"), czcionka(true, false, false, 15),
         Alignment::Right);
  a.obok(kSrodek - 60, 150, przyciety(&d, "UmNrRachun") + przyciety(&d, "UmNrRaOpis"),
         czcionka(true, false, true, 15));
  a.obok(kSrodek + 95, kSzerokosc - kSrodek - 95,
         umowy::zlozLinie({tekst(&w, "RaLinia01B"), data(d, "DataRachun")}),
         czcionka(true, false, false, 15));
  a.przerwa(8);
  a.wiersz();
  a.obok(0, 60, przyciety(&w, "RaLinia02A"));
  a.obok(60, kSzerokosc - 60, przyciety(&wzorUmowy, "UmLinia02C"), czcionka(true));
  a.wiersz();
  a.obok(60, kSzerokosc - 60, przyciety(&wzorUmowy, "UmLinia03B"));
  a.wiersz();
  a.obok(0, 60, przyciety(&w, "RaLinia03A"));
  a.obok(60, kSzerokosc - 60, przyciety(&d, "NazwiskoIm"), czcionka(true));
  a.wiersz();
  a.obok(60, kSzerokosc - 60, przyciety(&d, "AdresMiesz"));

  const rep::Font podpis = czcionka(false, true);
  a.przerwa();
  a.wiersz();
  a.obok(60, 130, "Imiona rodziców", podpis);
  std::string rodzice = przyciety(&o, "ImieOjca");
  // The comma is put in only when both names are present; a single name stands alone.
  if (!przyciety(&o, "ImieMatki").empty())
    rodzice += (rodzice.empty() ? "" : ", ") + przyciety(&o, "ImieMatki");
  a.obok(190, 300, rodzice);
  a.wiersz();
  a.obok(60, 130, "Data urodzenia", podpis);
  a.obok(190, 300, data(o, "DataUrodze"));
  a.wiersz();
  a.obok(60, 130, "Numer PESEL", podpis);
  a.obok(190, 160, przyciety(&o, "BiorcPESEL"));
  a.obok(kSrodek + 20, 100, "Numer NIP", podpis);
  a.obok(kSrodek + 120, 200, przyciety(&o, "BiorcaNIP"));

  a.przerwa();
  a.wiersz();
  a.obok(0, kSrodek,
         umowy::zlozLinie(
             {tekst(&w, "RaLinia04A"), przyciety(&d, "UmNrUmowy") + przyciety(&d, "UmNrUmOpis")}));
  a.obok(kSrodek, kSrodek, umowy::zlozLinie({tekst(&w, "RaLinia04B"), data(d, "DataUmowy")}));
  if (czesci.opisy) {
    for (int n = 1; n <= 8; ++n)
      a.linia(przyciety(&d, "TrescOpis" + std::to_string(n)), czcionka(false, true), 30);
    for (int n = 31; n <= 34; ++n) a.linia(przyciety(&w, nrLinii("RaLinia", n)));
  }

  // The amounts in two columns.
  constexpr double kL = 0, kLK = 230, kP = 370, kPK = 600, kKw = 118;
  // Both helpers write into the row started last, so wiersz() must precede them. The left amounts
  // span 230 to 348 and the right ones 600 to 718, the right edge of the sheet.
  auto lewa = [&](const std::string& napis, core::Currency k, bool gruba = false) {
    a.obok(kL, kLK - kL, core::trim(napis));
    a.obok(kLK, kKw, umowy::kwotaWydruku(k), czcionka(gruba), Alignment::Right);
  };
  auto prawa = [&](const std::string& napis, core::Currency k) {
    a.obok(kP, kPK - kP, core::trim(napis));
    a.obok(kPK, kKw, umowy::kwotaWydruku(k), czcionka(), Alignment::Right);
  };
  // Each entry holds the caption and amount fields of the left column, then those of the right
  // column.
  const char* const pary[][4] = {{"RaLinia05A", "KwotaBruto", "RaLinia05B", "LpPodstawa"},
                                 {"RaLinia06A", "Ubezp001M4", "RaLinia06B", "LpPodatek"},
                                 {"RaLinia07A", "Ubezp002M4", "RaLinia07B", "Rozne007M4"},
                                 {"RaLinia08A", "Ubezp003M4", "RaLinia08B", "PracZdrowo"},
                                 {"RaLinia09A", "Rozne002M4", "RaLinia09B", "Rozne008M4"}};
  a.przerwa();
  for (const auto& p : pary) {
    a.wiersz();
    lewa(tekst(&w, p[0]), kwotaPolaJesliJest(d, p[1]));
    prawa(tekst(&w, p[2]), kwotaPolaJesliJest(d, p[3]));
  }
  const core::Currency zero{};
  a.wiersz();
  lewa("Zasiłek chorobowy ", kwotaPolaJesliJest(d, "Rozne003M4"));
  // The left half of this row is printed even at zero, the right half only when its amount differs
  // from zero; the next row treats its right half the same way.
  if (!(kwotaPolaJesliJest(d, "Rozne012M4") == zero))
    prawa(tekst(&w, "RaLinia18A"), kwotaPolaJesliJest(d, "Rozne012M4"));
  a.wiersz();
  lewa(tekst(&w, "RaLinia10A"), kwotaPolaJesliJest(d, "LpKoszty"));
  if (!(kwotaPolaJesliJest(d, "Lista011M4") == zero))
    prawa("Talony ", kwotaPolaJesliJest(d, "Lista011M4"));
  if (czesci.potracenia)
    for (int n = 1; n <= 4; ++n) {
      // For n = 1 the amount is the document's Potro001M4, and the caption joins Potro001M1 and
      // Potro001M2 of the payer's row. A zero deduction adds no row.
      const std::string s = "Potro00" + std::to_string(n);
      const core::Currency k = kwotaPolaJesliJest(d, s + "M4");
      if (k == zero) continue;
      a.wiersz();
      lewa(core::trim(przyciety(&dane.dawca, s + "M1") + " " + przyciety(&dane.dawca, s + "M2")),
           k);
    }
  const bool dataWyplaty = wlaczony(dane.konfig, "Parametr_2");
  a.przerwa();
  a.wiersz();
  lewa(tekst(&w, "RaLinia10B"), kwotaPolaJesliJest(d, "Wypla001M4"), true);
  // Still the row of the payout amount, whose right half is free. The later test on dataObok is
  // the opposite one, so the date is printed in one place or the other.
  if (dataWyplaty && czesci.dataObok) {
    a.obok(kP, kPK - kP, "Data wypłaty ");
    a.obok(kPK, kKw, data(d, "DataWypla"), czcionka(), Alignment::Right);
  }
  a.linia(umowy::zlozLinie({tekst(&wzorUmowy, "UmLinia10A"),
                            kwotaSlownie("", "", kwotaPolaJesliJest(d, "Wypla001M4").toDouble())}));
  a.przerwa();
  if (dataWyplaty && !czesci.dataObok) {
    a.wiersz();
    a.obok(kL, kLK - kL, "Data wypłaty ");
    a.obok(kLK, kKw, data(d, "DataWypla"), czcionka(), Alignment::Right);
  }
  for (int n : {11, 12, 13, 14, 15, 16, 17, 19, 20})
    a.linia(core::trimRight(tekst(&w, nrLinii("RaLinia", n))));
  if (czesci.zamkniecieDalsze)
    for (int n = 21; n <= 26; ++n) a.linia(core::trimRight(tekst(&w, nrLinii("RaLinia", n))));
}

}  // namespace

TWydrukUmowy_Umowa::TWydrukUmowy_Umowa(const umowy::DaneWydrukuUmowy& dane) {
  ustawStrone(QuickRep1, "Umowa Zlecenie", 7);
  db::DataSet& d = dane.dokument;
  db::DataSet& w = dane.wzor;
  db::DataSet& o = dane.biorca;
  Arkusz a;
  tytulUmowy(a, d, w);
  stronyUmowy(a, d, w);
  // Both branches add four rows: the personal data take two, and without them two empty rows make
  // up the count, so the rest of the contract has the same room either way.
  if (wlaczony(dane.konfig, "Parametr_1")) {
    a.linia("data urodzenia : " + data(o, "DataUrodze") + "       kod tytułu ubezpieczenia : " +
            tekst(&d, "KodTytulu1") + " " + tekst(&d, "KodTytulu2") + " " +
            tekst(&d, "KodTytulu3") + " " + tekst(&d, "KodTytulu4"));
    a.linia("PESEL : " + tekst(&o, "BiorcPESEL") + "     NIP : " + tekst(&o, "BiorcaNIP") +
            "     nr dowodu : " + tekst(&o, "SeriaNumer"));
    a.linia(liniaAdresu(d, w));
    a.linia(przyciety(&w, "UmLinia06A"));
  } else {
    a.linia(liniaAdresu(d, w));
    a.linia(przyciety(&w, "UmLinia06A"));
    a.wiersz();
    a.wiersz();
  }
  trescUmowy(a, d, w);
  wolneLinie(a, w, 54);
  rozlozArkusz(QuickRep1, a, dane.konfig, 156);
}

TWydrukUmowy_Rachunek::TWydrukUmowy_Rachunek(const umowy::DaneWydrukuUmowy& dane) {
  ustawStrone(QuickRep1, "Rachunek do umowy", 10);
  Arkusz a;
  // Without a separate contract template the bill's own template row stands in for it; the empty
  // braces select the defaults, that is the full bill.
  rachunek(a, dane, dane.wzorUmowy ? *dane.wzorUmowy : dane.wzor, {});
  rozlozArkusz(QuickRep1, a, dane.konfig, 180);
}

TWydrukUmowy_UmowaZRachunkiem::TWydrukUmowy_UmowaZRachunkiem(const umowy::DaneWydrukuUmowy& dane) {
  ustawStrone(QuickRep1, "UmowaRachunek", 10);
  db::DataSet& d = dane.dokument;
  db::DataSet& w = dane.wzor;
  Arkusz a;
  tytulUmowy(a, d, w);
  stronyUmowy(a, d, w);
  a.linia(liniaAdresu(d, w));
  a.linia(przyciety(&w, "UmLinia06A"));
  trescUmowy(a, d, w);
  wolneLinie(a, w, 21);
  a.wiersz();
  CzesciRachunku czesci;
  // The description was already printed in the contract part, so the bill does not repeat it; the
  // deductions and the last closing lines are dropped as well.
  czesci.opisy = czesci.potracenia = czesci.zamkniecieDalsze = false;
  czesci.dataObok = true;
  rachunek(a, dane, w, czesci);
  rozlozArkusz(QuickRep1, a, dane.konfig, 156);
}

namespace umowy {

// The class letter must match exactly; for another value the result is null, which the caller has
// to test before using it.
std::unique_ptr<TWydrukUmowy> wydrukUmowy(const std::string& klasa, const DaneWydrukuUmowy& dane) {
  if (klasa == "S") return std::make_unique<TWydrukUmowy_UmowaZRachunkiem>(dane);
  if (klasa == "U") return std::make_unique<TWydrukUmowy_Umowa>(dane);
  if (klasa == "R") return std::make_unique<TWydrukUmowy_Rachunek>(dane);
  return nullptr;
}

}  // namespace umowy
