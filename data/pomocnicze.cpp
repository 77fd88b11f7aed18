/*
 * Holds the small shared conversions of the data code: period names, number and amount texts,
 * folder paths, table copies, rounding and calendar dates. Amount calculations return an exact
 * DokladnaKwota, which the rounding functions then turn into Currency, so the steps before them
 * lose nothing. Messages and the folder choice go through two replaceable function objects, and an
 * empty one is tolerated. Unusable input is answered differently from function to function, by an
 * exception, a zero or an empty text, so check which one applies before relying on a result.
 */
#include "data/pomocnicze.h"

#include "platform/forms/dialogs.h"
#include "platform/forms/messages.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <stdexcept>

#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/core/user_error.h"
#include "platform/dbase/error.h"
#include "platform/dbase/table.h"

// A program-wide hook that can be replaced or cleared. Calling an empty std::function throws, so
// code that shows a message tests it first, as pokaz does.
std::function<void(const std::string& tekst)> oknoKomunikatu = [](const std::string& tekst) {
  ui::info(tekst);
};
// When this is cleared, wybierzFolder answers as if the user had chosen nothing.
std::function<std::string(const std::string& tytul)> oknoWyboruFolderu =
    [](const std::string& tytul) { return ui::chooseFolder(tytul); };

namespace {

void pokaz(const std::string& tekst) {
  if (oknoKomunikatu) oknoKomunikatu(tekst);
}

std::string krotki(const std::string& tekst) {
  if (tekst.size() <= kDlugoscKrotkiegoTekstu) return tekst;  // bytes >= characters
  return core::left(tekst, kDlugoscKrotkiegoTekstu);
}

bool cyfra(char c) {
  return c >= '0' && c <= '9';
}

struct Miesiac {
  const char* skrot;
  const char* nazwa;
};

// The order matters, as miesiacTabeli finds a row by its number less one. The thirteenth row
// stands for the whole year, so period 13 gets names of the same shape as a month.
constexpr std::array<Miesiac, 13> kMiesiace = {{
    {"STY", "STYCZEŃ"},
    {"LUT", "LUTY"},
    {"MAR", "MARZEC"},
    {"KWI", "KWIECIEŃ"},
    {"MAJ", "MAJ"},
    {"CZE", "CZERWIEC"},
    {"LIP", "LIPIEC"},
    {"SIE", "SIERPIEŃ"},
    {"WRZ", "WRZESIEŃ"},
    {"PAZ", "PAŹDZIERNIK"},
    {"LIS", "LISTOPAD"},
    {"GRU", "GRUDZIEŃ"},
    {"ROK", "ROK"},
}};

const Miesiac& miesiacTabeli(int miesiac) {
  if (miesiac < 1 || miesiac > 13) throw std::out_of_range("miesiąc poza tabelą");
  return kMiesiace[miesiac - 1];
}

// A whole number as the year texts hold it; anything else is a conversion error.
long long liczbaCalkowita(const std::string& tekst) {
  // Leading blanks and one sign are accepted, but a blank after the digits is refused like any
  // other character that is not a digit.
  std::size_t i = 0;
  while (i < tekst.size() && tekst[i] == ' ') ++i;
  bool minus = false;
  if (i < tekst.size() && (tekst[i] == '-' || tekst[i] == '+')) minus = tekst[i++] == '-';
  // Tested after the sign, so a lone "-" is refused as well as an empty text.
  if (i >= tekst.size()) throw std::invalid_argument("'" + tekst + "' nie jest liczbą");
  long long wynik = 0;
  for (; i < tekst.size(); ++i) {
    // The limit is tested before the multiplication, so the next step cannot overflow; a longer
    // number is reported as not being one.
    if (!cyfra(tekst[i]) || wynik > 100000000000LL)
      throw std::invalid_argument("'" + tekst + "' nie jest liczbą");
    wynik = wynik * 10 + (tekst[i] - '0');
  }
  return minus ? -wynik : wynik;
}

// Adds one unit to the last digit of a digit string.
void dodajJeden(std::string& cyfry) {
  // Carries through the nines from the right: "199" becomes "200", and "999" becomes "1000". The
  // text may thus grow by a digit, so a caller must place its decimal separator by counting from
  // the right afterwards.
  for (std::size_t i = cyfry.size(); i-- > 0;) {
    if (cyfry[i] != '9') {
      ++cyfry[i];
      return;
    }
    cyfry[i] = '0';
  }
  cyfry.insert(cyfry.begin(), '1');
}

}  // namespace

// --- Period names ---

std::string skrotMiesiaca(int miesiac) {
  return miesiacTabeli(miesiac).skrot;
}

// Kind 1 gives a table file name and kind 2 a caption; another value is added to the month as an
// offset. Kind -1 with month 1 of "2015" gives 0, which moves to row 12 of the year before:
// "GRU2014.dBF". The step back covers one year only, and a month still below 1 after adding 12
// throws.
std::string nazwaMiesiaca(int rodzaj, int miesiac, const std::string& rok) {
  if (rodzaj == 1) return std::string(miesiacTabeli(miesiac).skrot) + rok + ".dBF";
  if (rodzaj == 2) return std::string(miesiacTabeli(miesiac).nazwa) + " " + rok;
  int efektywny = miesiac + rodzaj;
  if (efektywny >= 1) return std::string(miesiacTabeli(efektywny).skrot) + rok + ".dBF";
  const Miesiac& m = miesiacTabeli(efektywny + 12);
  // Only this branch reads the year as a number, so a malformed year text throws here, while the
  // other branches copy it as it stands.
  return std::string(m.skrot) + std::to_string(liczbaCalkowita(rok) - 1) + ".dBF";
}

std::string nazwaMiesiaca(int rodzaj, core::Period miesiac) {
  return nazwaMiesiaca(rodzaj, miesiac.month(), miesiac.yearText());
}

namespace {
std::string tekstPominietegoMiesiaca(int miesiac, const std::string& analiza) {
  return "Błąd w dostępie do bazy z miesiąca " + std::to_string(miesiac) +
         ".  Baza została pominięta w " + analiza + ".";
}
}  // namespace

// The cause goes on a line of its own below the sentence about the month; a null pointer leaves
// that sentence alone.
std::string pominietyMiesiac(int miesiac, const std::exception* blad, const std::string& analiza) {
  const std::string t = tekstPominietegoMiesiaca(miesiac, analiza);
  return blad ? t + "\n" + ui::failureText(*blad, {}) : t;
}
// The same for a stored exception, which can be kept after its catch block has ended.
std::string pominietyMiesiac(int miesiac, const std::exception_ptr& blad,
                             const std::string& analiza) {
  const std::string t = tekstPominietegoMiesiaca(miesiac, analiza);
  return blad ? t + "\n" + ui::failureText(blad, {}) : t;
}

// --- Number texts ---

std::string liczbaZZerami(int liczba, int cyfry) {
  std::string s = std::to_string(liczba);
  // A number already wider than asked is kept whole: 12345 with four digits stays "12345".
  if (static_cast<int>(s.size()) < cyfry) s.insert(0, cyfry - s.size(), '0');
  return s;
}

// The filler is added once for each missing character of the width, so 7 with width 2 and "0"
// gives "07". A filler of several characters makes the text wider than szerokosc, and krotki sets
// the upper limit.
std::string dopelnijLiczbe(int liczba, int szerokosc, const std::string& wypelnienie) {
  std::string tekst = std::to_string(liczba);
  std::string wynik;
  for (int i = static_cast<int>(tekst.size()); i < szerokosc; ++i) wynik += wypelnienie;
  return krotki(wynik + tekst);
}

std::string tylkoCyfry(const std::string& tekst) {
  std::string wynik;
  for (char c : tekst)
    if (cyfra(c)) wynik += c;
  return wynik;
}

// The first point or comma becomes the decimal comma and later ones are dropped. A minus found
// anywhere moves to the front, so "1 234.50-" becomes "-1234,50".
std::string normalizujLiczbe(const std::string& tekst) {
  std::string wynik;
  bool przecinek = false, minus = false;
  for (char c : tekst) {
    if (cyfra(c)) {
      wynik += c;
    } else if ((c == '.' || c == ',') && !przecinek) {
      przecinek = true;
      wynik += ',';
    } else if (c == '-' && !minus) {
      minus = true;
      wynik.insert(wynik.begin(), '-');
    }
  }
  return wynik;
}

// Fits an amount into the boxes of a printed form. The whole part, with its sign, is right-aligned
// in 15 characters: layout '2' shows the last nine in groups of three, layout '5' only the last
// three. Another layout gives an empty text. A text without whole digits counts as 0.
std::string kwotaDoKratek(char uklad, const std::string& tekst) {
  std::string calosc, ulamek;
  bool przecinek = false, ujemna = false;
  for (char c : tekst) {
    if (cyfra(c))
      (przecinek ? ulamek : calosc) += c;
    else if (c == '.' || c == ',')
      przecinek = true;
    else if (c == '-')
      ujemna = true;
  }
  while (ulamek.size() < 12) ulamek += '0';
  if (calosc.empty()) calosc = "0";
  if (ujemna) calosc = "-" + calosc;
  calosc = core::padLeft(calosc, 15);
  // The fraction is cut, not rounded: "0.999" shows ",99".
  const std::string grosze = ulamek.substr(0, 2);
  if (uklad == '2')
    return " " + core::copy(calosc, 7, 3) + " " + core::copy(calosc, 10, 3) + " " +
           core::copy(calosc, 13, 3) + "," + grosze;
  if (uklad == '5') return core::copy(calosc, 13, 3) + "," + grosze;
  return "";
}

std::string formatujKwoteDeklaracji(char tryb, char uklad, const std::string& tekst) {
  auto konczySie = [](const std::string& s, const std::string& koniec) {
    return s.size() >= koniec.size() &&
           s.compare(s.size() - koniec.size(), koniec.size(), koniec) == 0;
  };
  switch (tryb) {
    case 'E': {
      std::string wynik = normalizujLiczbe(tekst);
      // A text shorter than four characters cannot hold a digit followed by ",00", so there is
      // nothing to strip.
      if (wynik.size() < 4) return wynik;
      // Zero is tested before the endings are cut; otherwise "0,00" would come out as "0" instead
      // of an empty text. An amount such as "1000,00" goes on and becomes "1000".
      if (wynik == "0,00" || wynik == "0,0000") return "";
      if (konczySie(wynik, ",0000")) return wynik.substr(0, wynik.size() - 5);
      if (konczySie(wynik, ",00")) return wynik.substr(0, wynik.size() - 3);
      return wynik;
    }
    case 'W':
      return kwotaDoKratek(uklad, tekst);
    case 'Z':
      // Here a blank text counts as zero, while mode 'E' leaves it empty.
      return core::trim(tekst).empty() ? "0" : normalizujLiczbe(tekst);
    default:
      return "";
  }
}

std::string przecinekNaKropke(const std::string& tekst) {
  std::string wynik = tekst;
  for (char& c : wynik)
    if (c == ',') c = '.';
  return wynik;
}

// Gives zero for a text that is not a number: no digit, a blank inside, a second separator or a
// whole part too large. A caller that must tell this from a real zero has to check the text
// itself. For "-12,34567" the whole part is 12, the four decimals 3456 are raised to 3457 by the
// next digit, and the raw value is -123457.
core::Currency tekstNaKwote(const std::string& tekst) {
  std::string t = core::trim(tekst);
  std::size_t i = 0;
  bool minus = false;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) minus = t[i++] == '-';
  std::int64_t calosc = 0;
  std::string ulamek;
  bool przecinek = false, jestCyfra = false;
  for (; i < t.size(); ++i) {
    char c = t[i];
    if (cyfra(c)) {
      jestCyfra = true;
      if (przecinek) {
        ulamek += c;
      } else {
        calosc = calosc * 10 + (c - '0');
        // Tested after each digit, so neither the next multiplication by ten nor the later one by
        // kScale can overflow.
        if (calosc > std::numeric_limits<std::int64_t>::max() / core::Currency::kScale) return {};
      }
    } else if ((c == '.' || c == ',') && !przecinek) {
      przecinek = true;
    } else {
      return {};
    }
  }
  if (!jestCyfra) return {};
  std::int64_t raw = calosc * core::Currency::kScale;
  std::int64_t dziesiatki = 0;
  for (std::size_t k = 0; k < 4; ++k)
    dziesiatki = dziesiatki * 10 + (k < ulamek.size() ? ulamek[k] - '0' : 0);
  // Raising 9999 gives 10000, which the sum below carries into the whole part: "0,99996" becomes
  // 1.
  if (ulamek.size() > 4 && ulamek[4] >= '5') ++dziesiatki;
  raw += dziesiatki;
  // The sign is put on after the rounding, so halves go away from zero on both sides.
  return core::Currency::fromRaw(minus ? -raw : raw);
}

// Rounds twice on decimal digits: first to cyfryZnaczace significant ones, then half up to the
// wanted decimals. The first step removes the binary residue: 2.675 is stored slightly below its
// written value, but with 15 significant digits it reads 2.67500000000000, so two decimals give
// "2,68".
std::string tekstStaloprzecinkowy(double wartosc, int miejscaPoPrzecinku, int cyfryZnaczace) {
  if (!std::isfinite(wartosc)) return "0";
  if (cyfryZnaczace < 1) cyfryZnaczace = 1;
  // Keeps the exponent form, with its point and exponent, within the buffer below.
  if (cyfryZnaczace > 40) cyfryZnaczace = 40;
  if (miejscaPoPrzecinku < 0) miejscaPoPrzecinku = 0;
  char bufor[80];
  std::snprintf(bufor, sizeof bufor, "%.*e", cyfryZnaczace - 1, std::fabs(wartosc));
  // "d.ddde+XX": the significant digits and the power of ten of the first one.
  std::string znaczace;
  // Only digits are collected, so the decimal separator of the current locale does not matter.
  const char* p = bufor;
  for (; *p && *p != 'e'; ++p)
    if (cyfra(*p)) znaczace += *p;
  int wykladnik = *p == 'e' ? std::atoi(p + 1) : 0;
  // The value times 10^decimals, cut to whole units and rounded half up on the next digit.
  long long zachowane = static_cast<long long>(wykladnik) + miejscaPoPrzecinku + 1;
  std::string cyfry;
  bool wGore = false;
  // The count is how many significant digits stay. Below zero the value is under a tenth of the
  // last decimal unit and ends as zero. At exactly zero no digit stays, but the first one can
  // still round up: 0.006 with two decimals becomes "0,01".
  if (zachowane >= 0) {
    const auto dlugosc = static_cast<long long>(znaczace.size());
    cyfry = znaczace.substr(0, static_cast<std::size_t>(std::min(zachowane, dlugosc)));
    // Zeros fill the places beyond the significant digits: 1234567 with three of them and no
    // decimals gives "1230000".
    if (zachowane > dlugosc) cyfry.append(static_cast<std::size_t>(zachowane - dlugosc), '0');
    wGore = zachowane < dlugosc && znaczace[static_cast<std::size_t>(zachowane)] >= '5';
  }
  if (cyfry.empty()) cyfry = "0";
  if (wGore) dodajJeden(cyfry);
  const auto miejsca = static_cast<std::size_t>(miejscaPoPrzecinku);
  // Guarantees at least one digit before the comma, which the cut into whole part and decimals
  // below relies on.
  if (cyfry.size() < miejsca + 1) cyfry.insert(0, miejsca + 1 - cyfry.size(), '0');
  std::size_t start = 0;
  while (start + miejsca + 1 < cyfry.size() && cyfry[start] == '0') ++start;
  cyfry = cyfry.substr(start);
  std::string wynik = cyfry.substr(0, cyfry.size() - miejsca);
  if (miejsca > 0) wynik += "," + cyfry.substr(cyfry.size() - miejsca);
  bool zero = cyfry.find_first_not_of('0') == std::string::npos;
  // A value that rounds to zero loses its minus: -0.001 with two decimals is "0,00".
  return (wartosc < 0 && !zero) ? "-" + wynik : wynik;
}

// --- File and folder names ---

std::string dodajUkosnik(const std::string& sciezka) {
  // Bytes up to the blank are trimmed from both ends; the unsigned comparison keeps bytes of
  // Polish letters from counting as negative and being cut off. An empty path becomes "/", so
  // callers for whom empty means "no folder" must test it first, as folderEksportu and
  // wybierzFolder do.
  std::size_t poczatek = 0, koniec = sciezka.size();
  while (poczatek < koniec && static_cast<unsigned char>(sciezka[poczatek]) <= ' ') ++poczatek;
  while (koniec > poczatek && static_cast<unsigned char>(sciezka[koniec - 1]) <= ' ') --koniec;
  std::string wynik = sciezka.substr(poczatek, koniec - poczatek);
  if (wynik.empty() || wynik.back() != '/') wynik += '/';
  return wynik;
}

std::string folderEksportu(const std::string& path4) {
  std::string folder = core::trim(path4);
  if (folder.empty()) return {};
  // A folder written by the earlier installation ends with its backslash: that is the
  // separator before the file name, not a part of the folder's name.
  while (folder.size() > 1 && folder.back() == '\\') folder.pop_back();
  return dodajUkosnik(folder);
}

// Judges a whole path, so slashes and colons are allowed here, unlike in usunZnakiPliku. An empty
// path passes.
bool poprawnaNazwaFolderu(const std::string& sciezka) {
  return sciezka.find_first_of("\\*?\"<>|") == std::string::npos;
}

// Forbidden characters are dropped, not replaced, so two different texts may give the same name:
// "A/B" and "AB" both become "AB".
std::string usunZnakiPliku(const std::string& tekst) {
  std::string wynik;
  for (char c : tekst)
    if (std::string_view("\\:/*?\"<>|").find(c) == std::string_view::npos) wynik += c;
  return krotki(wynik);
}

std::string wybierzFolder(const std::string& tytul) {
  if (!oknoWyboruFolderu) return "";
  std::string folder = oknoWyboruFolderu(tytul);
  return folder.empty() ? "" : dodajUkosnik(folder);
}

// --- Table file copy ---

namespace {
std::string bladZrodlaKopii(const std::string& zrodlo) {
  return "Baza  danych  \"" + zrodlo + "\"  jest niedostępna do kopiowania";
}
std::string bladCeluKopii(const std::string& cel) {
  return "Baza danych \"" + cel + "\"  jest niedostępna do kopiowania";
}

// Whether the copy of `zrodlo` may be made: the source there and readable, and the target's
// file system with room for it (a message shown when not).
bool moznaKopiowac(const std::string& zrodlo, const std::string& cel) {
  // A missing source ends the copying without a message, unlike one that exists but cannot be
  // read.
  if (!core::fileExists(zrodlo)) return false;
  // This value stands when the free space cannot be read, so a source of 2^30 bytes or more is
  // refused in that case.
  std::uintmax_t wolne = 1073741824;
  try {
    wolne = core::freeSpace(cel);
  } catch (const std::exception&) {
    // Sound fallback: a target whose room cannot be told is tried; a copy that does not fit
    // fails by name in kopiujBazy.
  }
  std::uintmax_t rozmiar = 0;
  {
    std::ifstream plik(zrodlo, std::ios::binary);
    if (!plik) {
      pokaz(bladZrodlaKopii(zrodlo));
      return false;
    }
    plik.seekg(0, std::ios::end);
    const auto koniec = plik.tellg();
    // A failed position query gives -1, which must be caught before the conversion to an unsigned
    // size turns it into a huge number.
    if (!plik || koniec < 0) {
      pokaz(bladZrodlaKopii(zrodlo));
      return false;
    }
    rozmiar = static_cast<std::uintmax_t>(koniec);
  }
  // A source exactly as large as the free space is refused too.
  if (rozmiar >= wolne) {
    pokaz("Zbyt mało miejsca na kopię bazy danych \"" + zrodlo + "\" !");
    return false;
  }
  return true;
}
}  // namespace

// Checks every pair before copying the first, so one unusable source stops the whole set while no
// target has been touched yet. Compare the result with the number of pairs to learn whether all
// were made.
std::size_t kopiujBazy(const std::vector<std::pair<std::string, std::string>>& kopie) {
  for (const auto& [zrodlo, cel] : kopie)
    if (!moznaKopiowac(zrodlo, cel)) return 0;
  std::size_t gotowe = 0;
  try {
    // The count is passed by pointer so that it is still known when the call ends with an
    // exception.
    core::copyFiles(kopie, &gotowe);
  } catch (const core::FileError& e) {
    bool zrodlo = false;
    // The path in the error is compared with the sources to choose between the message for a
    // source and the one for a target.
    for (const auto& k : kopie) zrodlo = zrodlo || e.path() == k.first;
    pokaz(zrodlo ? bladZrodlaKopii(e.path()) : bladCeluKopii(e.path()));
  } catch (const std::exception&) {
    // Reported: the copy that failed is named to the user; the count says how many stand.
    pokaz(bladCeluKopii(gotowe < kopie.size() ? kopie[gotowe].second : ""));
  }
  return gotowe;
}

bool kopiujBaze(const std::string& zrodlo, const std::string& cel) {
  return kopiujBazy({{zrodlo, cel}}) == 1;
}

// --- Money rounding ---

std::optional<core::Currency> wspolczynnikProporcji(core::Currency licznik,
                                                    core::Currency mianownik) {
  // A percentage held as an amount and rounded up to a whole unit: 1 of 3 is 33.33 and gives 34. A
  // zero divisor has no answer, which differs from an answer of zero.
  if (mianownik.isZero()) return std::nullopt;
  return core::ExactAmount::ratio(licznik, 100 * core::Currency::kScale, mianownik.raw())
      .round(core::kZloty, core::Rounding::Ceiling);
}

std::optional<core::Currency> wspolczynnikObrotu(core::Currency zPrawem, core::Currency ogolem) {
  // The order of the tests bounds the result to 0 to 100: without a positive total there is no
  // coefficient, a share of zero or less gives 0, and a share reaching the total gives 100. Only
  // what lies between is divided.
  if (ogolem <= core::Currency{}) return std::nullopt;
  if (zPrawem <= core::Currency{}) return core::Currency{};
  if (zPrawem >= ogolem) return core::Currency::fromUnits(100);
  return wspolczynnikProporcji(zPrawem, ogolem);
}

std::int64_t stawkaDokladna(core::Rate procent) {
  return procent.raw();
}

DokladnaKwota kwotaRazy(core::Currency kwota, std::int64_t licznik, std::int64_t mianownik) {
  return core::ExactAmount::ratio(kwota, licznik, mianownik);
}

// Both raw values carry the same scale, so it cancels out in the ratio. As the divisor, calosc
// must not be zero.
DokladnaKwota czescKwoty(core::Currency kwota, core::Currency czesc, core::Currency calosc) {
  return kwotaRazy(kwota, czesc.raw(), calosc.raw());
}

DokladnaKwota procentKwoty(core::Currency kwota, core::Rate procent) {
  return procent.of(kwota);
}

// The gross amount is 100 + rate percent of the net one, so the net is gross x 100 / (100 + rate):
// 123 at 23 percent gives 100.
DokladnaKwota nettoZBrutto(core::Currency brutto, core::Rate procent) {
  constexpr std::int64_t sto = 100 * core::Rate::kScale;
  return kwotaRazy(brutto, sto, procent.raw() + sto);
}

// The tax part of the same split: 123 at 23 percent gives 123 x 23 / 123 = 23. Before rounding,
// this and nettoZBrutto add up to the gross amount.
DokladnaKwota podatekZBrutto(core::Currency brutto, core::Rate procent) {
  const std::int64_t s = procent.raw();
  return kwotaRazy(brutto, s, s + 100 * core::Rate::kScale);
}

namespace {

// The exact value rounded to five decimals, half away from zero, then to `krok` by the mode.
core::Currency zaokraglijNaPiatymMiejscu(const DokladnaKwota& kwota, std::int64_t krok,
                                         core::Rounding tryb) {
  try {
    // The first rounding can change the second: 1.004996 becomes 1.00500 and then 1.01 to the
    // grosz, where rounding at once would give 1.00.
    return kwota.rounded(1, core::Rounding::HalfAwayFromZero, 10).round(krok, tryb);
  } catch (const core::AmountOutOfRange&) {
    // An amount too large for Currency becomes an error with a text meant for the user.
    throw core::UserError(kKwotaPozaZakresem);
  }
}

}  // namespace

core::Currency zaokraglijDoGroszy(const DokladnaKwota& kwota) {
  return zaokraglijNaPiatymMiejscu(kwota, core::kGrosz, core::Rounding::HalfAwayFromZero);
}

core::Currency zaokraglijDoDziesiatekGroszy(const DokladnaKwota& kwota) {
  return zaokraglijNaPiatymMiejscu(kwota, core::kTenGrosze, core::Rounding::HalfAwayFromZero);
}

core::Currency zaokraglijDoZlotych(const DokladnaKwota& kwota) {
  return zaokraglijNaPiatymMiejscu(kwota, core::kZloty, core::Rounding::HalfAwayFromZero);
}

// Drops the grosze of either sign, so -1.99 gives -1. The fifth-decimal rounding still comes
// first: 1.999996 becomes 2.00000 and stays 2.
core::Currency obetnijDoZlotych(const DokladnaKwota& kwota) {
  return zaokraglijNaPiatymMiejscu(kwota, core::kZloty, core::Rounding::TowardZero);
}

// --- Dates ---

core::Date ostatniDzienMiesiaca(core::Date data) {
  static constexpr int kDni[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int rok, miesiac, dzien;
  data.decode(rok, miesiac, dzien);
  int dni = kDni[miesiac - 1];
  // Century years are leap only when divisible by 400: 2000 has 29 days in February, 1900 has 28.
  if (miesiac == 2 && ((rok % 4 == 0 && rok % 100 != 0) || rok % 400 == 0)) dni = 29;
  return core::Date::fromYmd(rok, miesiac, dni);
}

core::Date terminDo20Dnia(core::Date data) {
  // Going through the last day of the month carries December into January of the next year. For a
  // date in May 2015 the 20th of June is a Saturday, so the loop below moves the result to Monday
  // the 22nd.
  core::Date nastepny = ostatniDzienMiesiaca(data).addDays(1);
  core::Date termin = core::Date::fromYmd(nastepny.year(), nastepny.month(), 20);
  while (termin.dayOfWeek() == 1 || termin.dayOfWeek() == 7) termin = termin.addDays(1);
  return termin;
}

// Reads only the first six characters; the rest of the number and its check digit are not
// examined. The century is coded in the month: "022708" has month code 27, which means July of
// 20xx, so the result is 8 July 2002. A code outside the four shifted ranges is used as the month
// unchanged, with a year of 19xx.
core::Date dataUrodzeniaZPesel(const std::string& pesel) {
  if (pesel.size() < 6) throw std::invalid_argument("'" + pesel + "' nie jest liczbą");
  auto dwieCyfry = [&](std::size_t od) {
    if (!cyfra(pesel[od]) || !cyfra(pesel[od + 1]))
      throw std::invalid_argument("'" + pesel.substr(od, 2) + "' nie jest liczbą");
    return (pesel[od] - '0') * 10 + (pesel[od + 1] - '0');
  };
  const int rr = dwieCyfry(0), kod = dwieCyfry(2), dd = dwieCyfry(4);
  int miesiac = kod, rok = 1900 + rr;
  if (kod >= 21 && kod <= 32) {
    miesiac = kod - 20;
    rok = 2000 + rr;
  } else if (kod >= 41 && kod <= 52) {
    miesiac = kod - 40;
    rok = 2100 + rr;
  } else if (kod >= 61 && kod <= 72) {
    miesiac = kod - 60;
    rok = 2200 + rr;
  } else if (kod >= 81 && kod <= 92) {
    miesiac = kod - 80;
    rok = 1800 + rr;
  }
  return core::Date::fromYmd(rok, miesiac, dd);
}

// The year is corrected once, so ileWstecz may run from 0 to 12. Two months back from January 2015
// gives -1, then 11 of 2014: "112014".
std::string okresWstecz(int ileWstecz, core::Date data) {
  int miesiac = data.month() - ileWstecz, rok = data.year();
  if (miesiac <= 0) {
    miesiac += 12;
    --rok;
  }
  return dopelnijLiczbe(miesiac, 2, "0") + dopelnijLiczbe(rok, 4, "0");
}

std::string skrotDniaTygodnia(core::Date data) {
  static const char* const kSkroty[7] = {"Nd", "Pn", "Wt", "Śr", "Cz", "Pt", "So"};
  // Days count from 1 for Sunday, so the table must begin with Sunday; terminDo20Dnia relies on
  // the same numbering.
  return kSkroty[data.dayOfWeek() - 1];
}

std::string nazwaDniaTygodnia(core::Date data) {
  static const char* const kNazwy[7] = {"Niedziela", "Poniedziałek", "Wtorek", "Środa",
                                        "Czwartek",  "Piątek",       "Sobota"};
  return kNazwy[data.dayOfWeek() - 1];
}

// For an empty date the single parts give as many blanks as they have digits, so fixed-width texts
// keep their columns. Kind 'X', year and month together as in "201503", gives an empty text
// instead.
std::string czescDaty(char rodzaj, core::Date data) {
  const bool pusta = data.isEmpty();
  switch (rodzaj) {
    case 'D':
      return pusta ? "  " : dopelnijLiczbe(data.day(), 2, "0");
    case 'M':
      return pusta ? "  " : dopelnijLiczbe(data.month(), 2, "0");
    case 'R':
      return pusta ? "    " : dopelnijLiczbe(data.year(), 4, "0");
    case 'X':
      return pusta ? ""
                   : dopelnijLiczbe(data.year(), 4, "0") + dopelnijLiczbe(data.month(), 2, "0");
    default:
      return "";
  }
}
