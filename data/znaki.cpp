/*
 * Turns texts and amounts into other written forms: letters recoded between code pages or escaped
 * for XML, keys for sorting and searching, and numbers spelled in words. Recoding looks characters
 * up in maps built from one letter table, with foreign bytes held as the Windows-1250 characters
 * of the same number. Searching compares keys made by the sort-key function. Spelling lays the
 * amount out in five fixed groups of three characters and walks them from milliards down to
 * grosze. Apart from the maps, which do not change once built, nothing is kept between calls.
 */
#include "data/znaki.h"

#include <array>
#include <cmath>
#include <unordered_map>

#include "data/pomocnicze.h"
#include "platform/core/codepage.h"
#include "platform/core/text.h"

namespace {

// One Polish letter by its Windows-1250 byte and its codes elsewhere; 0 where the code page
// keeps the Windows-1250 byte.
struct LiteraPolska {
  unsigned char w1250, mazovia, iso, cp852;
  char bezOgonka;
};

constexpr std::array<LiteraPolska, 18> kLitery = {{
    {0xB9, 0x86, 0xB1, 0xA5, 'a'},
    {0xE6, 0x8D, 0, 0x86, 'c'},
    {0xEA, 0x91, 0, 0xA9, 'e'},
    {0xB3, 0x92, 0, 0x88, 'l'},
    {0xF1, 0xA4, 0, 0xE4, 'n'},
    {0xF3, 0xA2, 0, 0xA2, 'o'},
    {0x9C, 0x9E, 0xB6, 0x98, 's'},
    {0xBF, 0xA7, 0, 0xBE, 'z'},
    {0x9F, 0xA6, 0xBC, 0xAB, 'z'},
    {0xA5, 0x8F, 0xA1, 0xA4, 'A'},
    {0xC6, 0x95, 0, 0x8F, 'C'},
    {0xCA, 0x90, 0, 0xA8, 'E'},
    {0xA3, 0x9C, 0, 0x9D, 'L'},
    {0xD1, 0xA5, 0, 0xE3, 'N'},
    {0xD3, 0xA3, 0, 0xE0, 'O'},
    {0x8C, 0x98, 0xA6, 0x97, 'S'},
    {0xAF, 0xA1, 0, 0xBD, 'Z'},
    {0x8F, 0xA0, 0xAC, 0x8D, 'Z'},
}};

// The character a byte stands for in the program's Windows-1250 view of single-byte texts.
char32_t znakBajtu(unsigned char bajt) {
  char32_t c = core::decodeByte(bajt, core::CodePage::Windows1250);
  // Mazovia has "Ę" at 90 and "Ś" at 98, bytes that Windows-1250 leaves empty. Without this
  // fallback both would become U+FFFD and mode 3 could not tell them apart.
  return c == U'\uFFFD' ? static_cast<char32_t>(bajt) : c;
}

using Zamiana = std::unordered_map<char32_t, char32_t>;

// Modes 3 and 7 swap the key and value of modes 2 and 6, so they turn the letters of the table
// back.
Zamiana zbudujZamiane(int tryb) {
  Zamiana z;
  for (const LiteraPolska& l : kLitery) {
    const char32_t litera = znakBajtu(l.w1250);
    switch (tryb) {
      case 2:
        z[litera] = znakBajtu(l.mazovia);
        break;
      case 3:
        z[znakBajtu(l.mazovia)] = litera;
        break;
      case 4:
        // A zero code means the letter keeps its byte; stored as a replacement it would turn the
        // letter into U+0000.
        if (l.iso) z[litera] = znakBajtu(l.iso);
        break;
      case 5:
        z[litera] = static_cast<char32_t>(l.bezOgonka);
        break;
      case 6:
        z[litera] = znakBajtu(l.cp852);
        break;
      case 7:
        z[znakBajtu(l.cp852)] = litera;
        break;
      default:
        break;
    }
  }
  return z;
}

// The maps are built on the first call, and slots 0 and 1 stay empty. The index is not checked
// here: the mode must be 2 to 7, which konwertujPolskieZnaki ensures before calling.
const Zamiana& zamiana(int tryb) {
  static const std::array<Zamiana, 8> kZamiany = [] {
    std::array<Zamiana, 8> z;
    for (int t = 2; t <= 7; ++t) z[t] = zbudujZamiane(t);
    return z;
  }();
  return kZamiany[tryb];
}

std::string doXml(const std::string& tekst) {
  std::string wynik;
  wynik.reserve(tekst.size());
  // Escapes go to a separate result, so the ampersand that starts one is not escaped again. An
  // ampersand already in the input is escaped even when it begins an escape.
  for (char32_t c : core::toU32(tekst)) {
    switch (c) {
      case U'&':
        wynik += "&amp;";
        break;
      case U'<':
        wynik += "&lt;";
        break;
      case U'>':
        wynik += "&gt;";
        break;
      case U'"':
        wynik += "&quot;";
        break;
      case U'\'':
        wynik += "&apos;";
        break;
      default:
        core::appendUtf8(wynik, c);
    }
  }
  return wynik;
}

// Polish letters of the search keys: base capital and the second letter of the two-letter form.
struct LiteraKlucza {
  char32_t mala, duza;
  // The second letter is small, and small letters have higher codes than capitals, so in a byte
  // comparison "Ła", with the key "LlA", falls after "LZ".
  char baza, druga;
};

constexpr std::array<LiteraKlucza, 9> kLiteryKlucza = {{
    {U'ą', U'Ą', 'A', 'a'},
    {U'ć', U'Ć', 'C', 'c'},
    {U'ę', U'Ę', 'E', 'e'},
    {U'ł', U'Ł', 'L', 'l'},
    {U'ń', U'Ń', 'N', 'n'},
    {U'ó', U'Ó', 'O', 'o'},
    {U'ś', U'Ś', 'S', 's'},
    {U'ż', U'Ż', 'Z', 'y'},
    {U'ź', U'Ź', 'Z', 'z'},
}};

// --- Amounts in words ---

struct Slowa {
  // The digit is the index, so slot 0 is empty. nascie goes by the unit digit (nascie[3] is
  // thirteen), while ten itself is dziesiatki[1].
  std::array<const char*, 10> jednosci, nascie, dziesiatki, setki;
  std::array<std::array<const char*, 3>, 3> grupy;  // milliards, millions, thousands
};

const Slowa kPolskie = {
    {"", "jeden", "dwa", "trzy", "cztery", "pięć", "sześć", "siedem", "osiem", "dziewięć"},
    {"", "jedenaście", "dwanaście", "trzynaście", "czternaście", "piętnaście", "szesnaście",
     "siedemnaście", "osiemnaście", "dziewiętnaście"},
    {"", "dziesięć", "dwadzieścia", "trzydzieści", "czterdzieści", "pięćdziesiąt", "sześćdziesiąt",
     "siedemdziesiąt", "osiemdziesiąt", "dziewięćdziesiąt"},
    {"", "sto", "dwieście", "trzysta", "czterysta", "pięćset", "sześćset", "siedemset", "osiemset",
     "dziewięćset"},
    {{{"miliard", "miliardy", "miliardów"},
      {"milion", "miliony", "milionów"},
      {"tysiąc", "tysiące", "tysięcy"}}},
};

const Slowa kAngielskie = {
    {"", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"},
    {"", "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen",
     "nineteen"},
    {"", "ten", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"},
    {"", "one hundred", "two hundred", "three hundred", "four hundred", "five hundred",
     "six hundred", "seven hundred", "eight hundred", "nine hundred"},
    {{{"milliard", "milliard", "milliard"},
      {"million", "million", "million"},
      {"thousand", "thousand", "thousand"}}},
};

// Digit value of a character of the amount text; the fill "!" and the comma count as
// below "0".
int wartosc(char c) {
  return c >= '0' && c <= '9' ? c - '0' : -1;
}

// The values are indexes into the word forms of grupy, zlote and grosze, so their order must match
// those arrays.
enum Forma { kPojedyncza = 0, kKilka = 1, kWiele = 2 };

}  // namespace

std::string konwertujPolskieZnaki(const std::string& tekst, int tryb) {
  if (tryb == 0) return tekst;
  if (tryb == 8) return doXml(tekst);
  if (tryb < 2 || tryb > 7) return "";
  const Zamiana& z = zamiana(tryb);
  std::u32string znaki = core::toU32(tekst);
  // The cut counts characters, not UTF-8 bytes, so no letter is split. Modes 0 and 8 have already
  // returned and stay uncut.
  if (znaki.size() > kDlugoscKrotkiegoTekstu) znaki.resize(kDlugoscKrotkiegoTekstu);
  for (char32_t& c : znaki) {
    // One lookup per character keeps replacements from chaining: in mode 2 "Ą" becomes the
    // character of byte 8F, which is "Ź", and that must not be replaced again as a "Ź" of the
    // text.
    auto it = z.find(c);
    if (it != z.end()) c = it->second;
  }
  return core::fromU32(znaki);
}

std::string kluczSortowania(const std::string& tekst, bool zCyframi, bool dwuliterowy) {
  std::string klucz;
  klucz.reserve(tekst.size());
  const auto dodaj = [&](char32_t c) {
    if (c >= U'a' && c <= U'z') {
      klucz += static_cast<char>(c - U'a' + 'A');
    } else if (c >= U'A' && c <= U'Z') {
      klucz += static_cast<char>(c);
    } else if (c >= U'0' && c <= U'9') {
      if (zCyframi) klucz += static_cast<char>(c);
    } else {
      for (const LiteraKlucza& l : kLiteryKlucza) {
        if (c == l.mala || c == l.duza) {
          klucz += l.baza;
          if (dwuliterowy) klucz += l.druga;
          break;
        }
      }
    }
  };
  // nextChar moves i past the character it reads, so the loop has no step of its own.
  for (std::size_t i = 0; i < tekst.size();) dodaj(core::nextChar(tekst, i));
  // The key holds only ASCII by now, so cutting it by bytes cannot break a character.
  if (klucz.size() > kDlugoscKrotkiegoTekstu) klucz.resize(kDlugoscKrotkiegoTekstu);
  return klucz;
}

bool zawieraTekst(const std::string& szukany, const std::string& tekst) {
  if (core::length(szukany) > core::length(tekst)) return false;
  // Case, blanks, punctuation and diacritics drop out in the keys: "lodz 5" becomes "LODZ5" and is
  // found in "ul. Łódź, 5a", whose key is "ULLODZ5A".
  const std::string kluczSzukany = kluczSortowania(szukany, true, false);
  const std::string kluczTekstu = kluczSortowania(tekst, true, false);
  if (kluczSzukany.size() > kluczTekstu.size()) return false;
  // A search text without letters or digits has an empty key, which find reports at position 0, so
  // it counts as contained.
  return kluczTekstu.find(kluczSzukany) != std::string::npos;
}

std::string kwotaSlownie(const std::string& waluta, const std::string& jezyk, double kwota) {
  if (kwota == 0) return "zero";
  if (!std::isfinite(kwota)) return "";
  const bool polski = jezyk != "A";
  const Slowa& slowa = polski ? kPolskie : kAngielskie;
  std::array<std::string, 3> zlote = {"złoty", "złote", "złotych"};
  std::array<std::string, 3> grosze = {"grosz", "grosze", "groszy"};
  if (core::length(core::trim(waluta)) == 3) {
    zlote.fill(" " + waluta + " ");
    // Only the noun goes; the grosz number is still spelled, so 5.20 in EUR gives five, the
    // currency and twenty.
    grosze.fill("");
  }

  std::string liczba = tekstStaloprzecinkowy(std::fabs(kwota), 2, 15);
  // Twelve integer digits are all the groups can hold; a longer amount is refused whole
  // rather than spelled without its leading digits.
  if (liczba.size() > 15) return "";
  // Left filling fixes the position of each group: 1234.50 becomes "!!!!!!!!1234,50", read as
  // "!!!", "!!!", "!!1", "234" and ",50". The comma takes the hundreds place of the grosz group
  // and is not spoken.
  liczba = std::string(15 - liczba.size(), '!') + liczba;

  std::string wynik;
  auto dopisz = [&wynik](const std::string& slowo) { wynik += slowo + " "; };
  bool wyzszeGrupy = false;  // some of milliards, millions, thousands said
  for (int g = 0; g < 5; ++g) {
    const int h = wartosc(liczba[g * 3]), t = wartosc(liczba[g * 3 + 1]),
              u = wartosc(liczba[g * 3 + 2]);
    if (h > 0) dopisz(slowa.setki[h]);
    // Eleven to nineteen are single words, so a tens digit of 1 is spoken here only for an exact
    // ten; 13 goes to nascie[3] and skips the unit word.
    if (t > 1 || (t == 1 && u == 0)) dopisz(slowa.dziesiatki[t]);
    if (t == 1 && u > 0) dopisz(slowa.nascie[u]);
    if (t != 1 && u > 0) dopisz(slowa.jednosci[u]);
    const bool niezerowa = h > 0 || t > 0 || u > 0;
    // A lone 1 takes the singular, and a final 2 to 4 the middle form unless the tens digit is 1:
    // 1 "tysiąc", 22 "tysiące", 12 and 21 "tysięcy".
    Forma forma = kWiele;
    if (h < 1 && t < 1 && u == 1)
      forma = kPojedyncza;
    else if (t != 1 && u >= 2 && u <= 4)
      forma = kKilka;
    if (g < 3) {
      if (niezerowa) dopisz(slowa.grupy[g][forma]);
      wyzszeGrupy = wyzszeGrupy || niezerowa;
    } else if (g == 3) {
      // The złoty word (Polish in both languages) agrees with the whole number, not with its
      // last group: "jeden tysiąc jeden złotych", and round thousands still name the currency.
      if (wyzszeGrupy && (forma == kPojedyncza || !niezerowa)) forma = kWiele;
      // For 0.50 neither condition holds, so the currency is not named and the text begins with
      // the grosze.
      if (niezerowa || wyzszeGrupy) dopisz(zlote[forma]);
    } else if (niezerowa) {
      dopisz(grosze[forma]);
    }
  }
  // An amount below half a grosz has no words, whatever its sign.
  if (wynik.empty()) return "";
  if (kwota < 0) wynik = "minus " + wynik;
  // The sign and the trailing blank count towards the length limit too.
  return core::left(wynik, kDlugoscKrotkiegoTekstu);
}
