#include "income_tax/formularz_pit4.h"

#include "income_tax/deklaracja_pit4.h"
#include "platform/core/text.h"

namespace formularz_pit4 {

using namespace formularz_pit;
using F = FormularzUrzedowy;

void ramkaStrony4(F& f, const std::string& formularz, int strona) {
  f.tekst("POLTAX", 0, 0, "POLTAX", F::arial(9, true), 80);
  f.tekst("Formularz", 0, kWysokoscStrony - 20, formularz, F::arial(12, true), 200);
  f.tekst("Strona", kSzerokosc - 40, kWysokoscStrony - 20, std::to_string(strona) + "/4",
          F::arial(11, true), 40);
}

std::string liniaNazwy(const WierszDeklaracji& d) {
  if (core::length(d.tekst("D_Nazwa1")) <= 1) return {};
  return d.tekst("D_Nazwa1") + ", " + d.tekst("DawcaRegon");
}

std::string liniaOsoby(const WierszDeklaracji& d) {
  if (core::length(d.tekst("D_Nazwa2")) <= 1) return {};
  const core::Date u = d.data("P_URODZINY");
  return d.tekst("D_Nazwa2") + " " + d.tekst("P_IMIE1") + ", " +
         (u == core::Date{} ? std::string() : u.toString());
}

std::string komorkaMiesiaca(const WierszDeklaracji& d, const std::string& pole, const char* wzor) {
  if (!d.maWartosc(pole)) return {};
  return kwotaWgWzoru(wzor, d.kwota(pole));
}

double naglowek(F& f, const WierszDeklaracji& d, const std::string& nazwa, const std::string& tytul,
                const std::string& podstawa) {
  rep::Label& uwaga = f.tekst({}, 90, 0,
                              "POLA JASNE WYPEŁNIA PŁATNIK, POLA CIEMNE WYPEŁNIA URZĄD "
                              "SKARBOWY. WYPEŁNIAĆ DUŻYMI, DRUKOWANYMI LITERAMI.",
                              F::arial(7), 630);
  uwaga.wordWrap = true;
  f.pole(0, 20, 300, 46, "1. Numer podatkowy NIP płatnika");
  f.kratki("P_1_", 20, 40, 13, d.tekst("DawcaNIP"), F::arial(15, true));
  f.pole(300, 20, 230, 46, "2. Nr dokumentu", true);
  f.pole(530, 20, 196, 46, "3. Status", true);
  f.tekst("Nazwa", 0, 76, nazwa, F::arial(22, true), 110);
  f.tekst("Wariant", 0, 104, "(6)", F::arial(10, true), 100);
  rep::Label& t = f.tekst({}, 115, 72, tytul, F::arial(11, true), 430);
  t.wordWrap = true;
  t.height = 40;
  f.pole(560, 70, 166, 46, "4. Rok");
  f.kratki("P_4_", 600, 90, 4, d.tekst("LpRok"), F::arial(15, true));
  rep::Label& p = f.tekst({}, 0, 122, podstawa, F::arial(7), kSzerokosc);
  p.wordWrap = true;
  p.height = 24;
  sekcja(f, 150, "A. MIEJSCE I CEL SKŁADANIA DEKLARACJI");
  f.poleWartosci(5, "Urząd skarbowy, do którego adresowana jest deklaracja", 0, 166, kSzerokosc, 40,
                 d.tekst("NazUrzedu"));
  f.pole(0, 206, kSzerokosc, 30, "6. Cel złożenia formularza");
  f.znak("P_6_1", 250, 216, d.tekst("CelZlozeni"), "1. złożenie deklaracji");
  f.znak("P_6_2", 450, 216, d.tekst("CelKorekta"), "2. korekta deklaracji");
  sekcja(f, 240, "B. DANE IDENTYFIKACYJNE PŁATNIKA");
  f.pole(0, 256, kSzerokosc, 30, "7. Rodzaj płatnika");
  f.znak("P_7_1", 150, 266, d.tekst("D_Rodzaj1"), "1. płatnik niebędący osobą fizyczną");
  f.znak("P_7_2", 450, 266, d.tekst("D_Rodzaj2"), "2. osoba fizyczna");
  f.pole(0, 286, kSzerokosc, 70,
         "8. Nazwa pełna, REGON * / Nazwisko, pierwsze imię, data urodzenia **");
  f.tekst("P_8", 4, 302, liniaNazwy(d), F::times(13, false, true), kSzerokosc - 8);
  f.tekst("P_8_2", 4, 328, liniaOsoby(d), F::times(13, false, true), kSzerokosc - 8);
  return 360;
}

double wierszMiesiecy(F& f, double y, const std::string& opis,
                      const std::function<std::optional<int>(int)>& pozycja,
                      const std::function<std::string(int)>& wartosc) {
  rep::Label& o = f.tekst({}, 2, y, opis, F::arial(8, true), kSzerokosc - 4);
  o.wordWrap = true;
  o.height = 22;
  y += 22;
  const double w = kSzerokosc / 6;
  for (int polowa = 0; polowa < 2; ++polowa) {
    for (int i = 0; i < 6; ++i) {
      const int m = polowa * 6 + i + 1;
      const std::optional<int> n = pozycja(m);
      if (n)
        f.poleWartosci(*n, miesiacRzymski(m), w * i, y, w, 32, wartosc(m), true);
      else
        f.pole(w * i, y, w, 32, miesiacRzymski(m), true);
    }
    y += 32;
  }
  return y + 4;
}

double wierszPit4R(F& f, double y, const WierszDeklaracji& d, int w, const std::string& opis) {
  return wierszMiesiecy(
      f, y, opis, [w](int m) { return pozycjaPit4R(w, m); },
      [&d, w](int m) { return komorkaMiesiaca(d, nazwaPolaDeklaracji(w, m)); });
}

const char* miesiacRzymski(int m) {
  static const char* const kRzymskie[] = {"I",   "II",   "III", "IV", "V",  "VI",
                                          "VII", "VIII", "IX",  "X",  "XI", "XII"};
  return kRzymskie[m - 1];
}

}  // namespace formularz_pit4
