/*
 * Prints the PIT-5 information sheet from a TDeklaracjaPit5 into a single report band. A small
 * helper class keeps a vertical position in millimetres, and the constructor works down the page
 * with it: heading, payer, income table, deductions and tax, then the separate business and rental
 * sources. Fields are looked up by name, and some names are put together from a line code and a
 * suffix, so the codes in the tables must match the declaration's field names.
 */
#include "income_tax/dP5_dPit.h"

#include "platform/core/numfmt.h"
#include "platform/core/text.h"

namespace {

// Positions are laid out in millimetres and placed in the report's units (1/96 inch).
constexpr double mm(double v) {
  // An inch has 25.4 mm, so mm(25.4) gives 96 units and mm(277) about 1047.
  return v * 96.0 / 25.4;
}

// These are left edges. With amounts 20 mm wide, the first column spans 104 to 124 and the next
// starts at 126, leaving a 2 mm gap; the last one ends at 190. Captions are limited to 100 mm so
// that they stop short of the first column.
constexpr double kKolumny[] = {104, 126, 148, 170};  // Przychody, Koszty, Dochód, Strata
constexpr double kSzerokoscKwoty = 20;
constexpr double kSzerokoscOpisu = 100;

rep::Font czcionka(double rozmiar, bool gruba = false, bool pochyla = false) {
  rep::Font f;
  f.size = rozmiar;
  f.bold = gruba;
  f.italic = pochyla;
  return f;
}

// Holds the drawing position. tekst, kwotaW and cztery draw at the current y without moving it, so
// several items can share a line; wiersz and regula move it on. The band and the declaration are
// kept as references and must outlive the object.
class Strona {
 public:
  Strona(rep::Band& b, const TDeklaracjaPit5& d) : b_(b), d_(d) {}
  double y = 0;

  void tekst(double x, const std::string& t, rep::Font f = czcionka(7), double szer = 0,
             rep::Alignment w = rep::Alignment::Left) {
    // A width of 0 leaves the label unwrapped. Left-aligned text with a width wraps, and it then
    // needs a height set to match its estimated number of lines.
    rep::Label& l = b_.addLabel({}, mm(x), mm(y), t, f, mm(szer), w);
    if (szer > 0 && w == rep::Alignment::Left) {
      l.wordWrap = true;
      l.height = mm(wysokosc(t));
    }
  }
  std::string kwota(const std::string& pole, const std::string& maska) const {
    // A field without a value prints as blank rather than as zero. The trim drops any padding left
    // by the mask, so right alignment works on the digits alone.
    if (!d_.maWartosc(pole)) return {};
    return core::trim(core::formatFloat(maska, d_.kwota(pole)));
  }
  void kwotaW(int kolumna, const std::string& pole, const std::string& maska = "### ### ##0.00",
              rep::Font f = czcionka(7)) {
    b_.addLabel({}, mm(kKolumny[kolumna]), mm(y), kwota(pole, maska), f, mm(kSzerokoscKwoty),
                rep::Alignment::Right);
  }
  // A line of part C or of sections K and M: the four amounts of the line.
  void cztery(const std::string& linia) {
    // The suffixes follow the order of kKolumny; for \"DC1\" the first amount is DC1_PRZYCH in
    // column 0 and the last DC1_STRATA in column 3.
    int k = 0;
    for (const char* p : {"_PRZYCH", "_KOSZTY", "_DOCHOD", "_STRATA"}) kwotaW(k++, linia + p);
  }
  // A line of parts D to J: its caption and the single amount in the loss column.
  void wiersz(const std::string& opis, const std::string& pole,
              const std::string& maska = "### ### ##0.00", rep::Font f = czcionka(7)) {
    tekst(0, opis, czcionka(6.5), kSzerokoscOpisu);
    kwotaW(3, pole, maska, f);
    // A short caption moves the position by 3.4 + 0.8 = 4.2 mm, one of more than 80 characters by
    // 6.6 + 0.8 = 7.4 mm.
    y += wysokosc(opis) + 0.8;
  }
  void regula() {
    // The rule is drawn 1 mm below the position, and the next text starts 2 mm under it.
    b_.addRule(mm(y + 1), 2);
    y += 3;
  }
  // Estimates the height from the length instead of measuring: over 80 characters counts as two
  // lines, exactly 80 still as one. The limit suits the 100 mm caption width and its small font,
  // so a change to either calls for a new limit.
  static double wysokosc(const std::string& t) { return core::length(t) > 80 ? 6.6 : 3.4; }
  std::string pole(const std::string& p) const { return d_.tekst(p); }

 private:
  rep::Band& b_;
  const TDeklaracjaPit5& d_;
};

}  // namespace

TDeklaracja_Pit5_Wydruk0::TDeklaracja_Pit5_Wydruk0(const TDeklaracjaPit5& d) {
  rep::Report& r = QuickRep1;
  r.title = "PIT5, informacja";
  r.caption = "Informacja do DEKLARACJI   PIT-5 ";
  r.page.leftMargin = r.page.topMargin = r.page.rightMargin = r.page.bottomMargin = 10;
  // The sheet consists of one title band with fixed labels and has no data rows, so the report
  // must print even when empty.
  r.printIfEmpty = true;
  // The band is as high as a 297 mm sheet between its two 10 mm margins. What is drawn has to fit
  // into these 277 mm, as no second band follows.
  rep::Band& b = r.addBand(rep::BandType::Title, mm(277));
  Strona s(b, d);
  s.tekst(0, "INFORMACJA DO DEKLARACJI   PIT-5,5L  NA ZALICZKĘ  NA PODATEK DOCHODOWY ",
          czcionka(10, true));
  s.y += 6;
  s.tekst(0, s.pole("P_NIP"), czcionka(9, true));
  // The period caption follows the declaration: a quarter is one character.
  const bool kwartal = core::length(s.pole("D_MIESIAC")) == 1;
  s.tekst(60, kwartal ? " ZA KWARTAŁ : " : " ZA MIESIĄC : ", czcionka(9, true));
  s.tekst(90, s.pole("D_MIESIAC"), czcionka(9, true));
  s.tekst(97, " / ", czcionka(9, true));
  s.tekst(103, s.pole("D_ROK"), czcionka(9, true));
  s.y += 4;
  s.regula();
  s.tekst(0, "MIEJSCE SKŁADANIA DEKLARACJI");
  s.tekst(60, s.pole("US_NAZWA0"), czcionka(8, false, true));
  s.y += 4.5;
  s.tekst(0, "DANE PŁATNIKA");
  s.tekst(60, s.pole("P_NAZWIS") + "  " + s.pole("P_IMIE1"), czcionka(8, false, true));
  s.y += 4.5;
  std::string adres = s.pole("P_KODPOCZ") + "  " + s.pole("P_MIEJSCOW") + ",  " +
                      s.pole("P_ULICA") + "  " + s.pole("P_NRDOMU");
  // The separator and flat number are added just when there is one, so an address without it does
  // not end in a slash.
  if (!s.pole("P_NRMIESZ").empty()) adres += " / " + s.pole("P_NRMIESZ");
  s.tekst(60, adres, czcionka(8, false, true));
  s.y += 4;
  s.regula();

  s.tekst(0, "USTALENIE DOCHODU / STRATY", czcionka(7, true));
  int k = 0;
  for (const char* n : {"Przychody", "Koszty", "Dochód", "Strata"})
    s.tekst(kKolumny[k++], n, czcionka(7, true), kSzerokoscKwoty, rep::Alignment::Right);
  s.y += 4;
  const std::pair<const char*, const char*> czescC[] = {
      {"Pozarolnicza działalność gospodarcza", "DC1"},
      {"Najem, podnajem lub dzierżawa ", "DC2"},
      {"RAZEM ", "DC3"}};
  for (const auto& [opis, linia] : czescC) {
    s.tekst(0, opis);
    s.cztery(linia);
    s.y += 3.8;
  }
  s.y += 1;
  // The masks differ in their decimals: 00 for ordinary amounts, ## for the advances and the
  // amounts to pay further down.
  const std::string zl = "### ### ##0.00", zaliczki = "### ### ##0.##";
  const std::pair<const char*, const char*> czesciDJ[] = {
      {"Dochód zwolniony od podatku - na podstawie art.21 ust.1 pkt 63a ustawy", "DD1DOCHOD2"},
      {"Straty z lat ubiegłych zgodnie z art.9 ust.3 i 3a ustawy z uwzględnieniem art.3 ustawy z "
       "dnia 11 sierpnia 2001 r.",
       "DD1DOCHOD3"},
      {"DOCHÓD PO ODLICZENIU DOCHODU ZWOLNIONEGO I STRAT", "DD1DOCHOD4"},
      {"SKŁADKI NA UBEZPIECZENIA SPOŁECZNE - na podstawie art.26 ust.1 pkt 2 lit.a, z "
       "zastrzeżeniem ust.13a ustawy",
       "DE1SKLADKI"},
      {"Odliczenia od dochodu - na podstawie art.26 ust.1 pkt 5-6a i 9 ustawy", "DE1_ODLICZ"},
      {"Wydatki mieszkaniowe", "DE3_WYDAT2"},
      {"Inne odliczenia", "DE5_WYDAT2"},
      {"ODLICZENIE Z TYTUŁU WYDATKÓW INWESTYCYJNYCH", "DF1_WYDAT1"},
      {"DOCHÓD ZWOLNIONY OD PODATKU ", "DG1_DOCHOD"},
      {"DOCHÓD PO ODLICZENIACH ", "DH1_DOCHOD"},
      {"Kwoty zwiększające podstawę opodatkowania/zmniejszające stratę z tytułu utraty prawa do: "
       "zwolnienia, ulg inwestycyjnych",
       "DI1_PODST1"}};
  for (const auto& [opis, pole] : czesciDJ) s.wiersz(opis, pole, zl);
  // The tax base stands outside the table above because its mask has no decimal places.
  s.wiersz("PODSTAWA OBLICZENIA PODATKU", "DI1_PODST2", "### ### ##0");
  const std::pair<const char*, const char*> czescJ[] = {
      {"PODATEK OD PODSTAWY, obliczony według skali określonej w art.27 ustawy", "DJ1PODATEK"},
      {"SKŁADKA NA UBEZPIECZENIE ZDROWOTNE, o której mowa w art.27b ust.1 pkt 1 ustawy, z "
       "zastrzeżeniem art.27b ust.2",
       "DJ2ZDROWOT"},
      {"Ulgi inwestycyjne przyznane przed dniem 1 stycznia 1992 r. i niewykorzystane w latach "
       "ubiegłych",
       "DJ2ULGIINW"},
      {"Ulgi za wyszkolenie uczniów lub z tytułu zatrudnienia pracowników w celu przygotowania "
       "zawodowego ",
       "DJ2ULGISZK"},
      {"Inne odliczenia", "DJ2_INNEKW"},
      {"PODATEK po odliczeniach od początku roku", "DJ4PODATEK"}};
  for (const auto& [opis, pole] : czescJ) s.wiersz(opis, pole, zl);
  const std::pair<const char*, const char*> zaliczkiJ[] = {
      {"Suma należnych zaliczek za poprzednie miesiące", "DJ4ZALPOPR"},
      {"Należna zaliczka za miesiąc", "DJ4ZALMIES"},
      {"Suma należnych zaliczek od początku roku", "DJ4ZALSUMA"},
      {"Kwota do zrealizowania w niniejszej deklaracji", "DJ3_KWDEC"},
      {"Należny zryczałtowany podatek dochodowy od dochodu z remanentu likwidacyjnego",
       "DJ5REMLIKW"}};
  for (const auto& [opis, pole] : zaliczkiJ) s.wiersz(opis, pole, zaliczki);
  rep::Font zaplata = czcionka(8, true);
  zaplata.underline = true;
  // The bold underlined font applies to the amount; wiersz draws the caption in its usual size.
  s.wiersz("KWOTA DO ZAPŁATY ", "DJ5PODATEK", zaliczki, zaplata);
  s.wiersz(
      "Kwota odsetek naliczonych od dnia zaliczenia do kosztów uzyskania przychodów "
      "wydatków ",
      "DJ5ODSETKI", zaliczki);
  s.regula();

  // Prints one block per line code, building the field names from it: \"DK1\" gives DK1_Nazwa,
  // DK1Miejsce (without an underscore), DK1_UDZIAL and the four amounts. A block takes 3 + 3.4 =
  // 6.4 mm even if its fields are empty, so the four K entries occupy 25.6 mm.
  auto linie = [&s](const char* tytul, std::initializer_list<const char*> kody) {
    s.tekst(0, tytul, czcionka(7, true));
    s.y += 4;
    for (const char* l : kody) {
      // The code is turned into a std::string because two C strings cannot be joined with +.
      const std::string p = l;
      s.tekst(0, s.pole(p + "_Nazwa"), czcionka(6));
      s.cztery(p);
      s.y += 3;
      s.tekst(0, s.pole(p + "Miejsce"), czcionka(6));
      // The owner's share the amounts above were taken at.
      if (const std::string u = s.kwota(p + "_UDZIAL", "##0.00"); !u.empty())
        s.tekst(kKolumny[0] - 22, "udział  " + u + " %", czcionka(6), 20, rep::Alignment::Right);
      s.y += 3.4;
    }
  };
  linie("K. POZAROLNICZA DZIAŁALNOŚĆ GOSPODARCZA", {"DK1", "DK2", "DK3", "DK4"});
  s.regula();
  linie("M. NAJEM, PODNAJEM, DZIERŻAWA ORAZ INNE UMOWY O PODOBNYM CHARAKTERZE ", {"DM1", "DM2"});
  s.regula();
  s.y += 6;
  // Centred in a 50 mm field from 140 to 190, which ends flush with the loss column.
  s.tekst(140, "Podpis podatnika", czcionka(7), 50, rep::Alignment::Center);
}
