/*
 * Turns the raw bytes of a file exported by another sales system into document records held in
 * memory, and refuses the file as soon as something in it does not fit. Each of the four readers
 * first has wierszeZrodla split the bytes into decoded lines, then walks those lines with an index
 * that only moves forward. Amounts, dates and quotes go through shared checks that throw
 * BladZrodla with a 1-based line number, so a refused source hands back no partial result. Index i
 * of the line list is line i + 1 of the file, and the line numbers in the messages rest on that.
 */
#include "maintenance/import_zrodla.h"

#include <cctype>
#include <cmath>

#include "data/pomocnicze.h"
#include "platform/core/codepage.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"

using core::copy;

namespace {

// A field of spaces alone counts as not given, the same as an empty one.
bool pusty(const std::string& t) {
  return core::trim(t).empty();
}

// `od` counts from 1, as in core::copy: with 2 the key is looked for after one leading tab, with 3
// after two. The keys passed are plain ASCII, so their byte size is also their letter count.
bool zaczynaOd(const std::string& tekst, std::size_t od, std::string_view klucz) {
  return copy(tekst, od, klucz.size()) == klucz;
}

// The value after the first "=" of the line ("" when there is none).
std::string poRowna(const std::string& wiersz) {
  // Only the first "=" separates, so a value may hold more of them: "kod =A=B" gives "A=B". Spaces
  // around the value are kept.
  const std::size_t p = wiersz.find('=');
  return p == std::string::npos ? std::string() : wiersz.substr(p + 1);
}

// The bytes without the single DOS end-of-file byte that may close them.
std::string_view bezZnakuKoncaZbioru(std::string_view bajty) {
  // Only one closing byte goes; a second one stays in the text and is refused by wierszeZrodla as
  // a control character.
  if (!bajty.empty() && bajty.back() == '\x1a') bajty.remove_suffix(1);
  return bajty;
}

// The length of the UTF-8 sequence starting at `i` (2 to 4), 0 when there is none.
std::size_t sekwencjaUtf8(std::string_view b, std::size_t i) {
  const unsigned char c = static_cast<unsigned char>(b[i]);
  // Lead bytes C0 and C1 could only start overlong forms, and those above F4 lie past the end of
  // Unicode, so none of them starts a sequence.
  const std::size_t n = c >= 0xC2 && c <= 0xDF   ? 2
                        : c >= 0xE0 && c <= 0xEF ? 3
                        : c >= 0xF0 && c <= 0xF4 ? 4
                                                 : 0;
  // A sequence cut off by the end of the bytes counts as none, and this test also keeps the loop
  // below within the view.
  if (n == 0 || i + n > b.size()) return 0;
  for (std::size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(b[i + k]) & 0xC0) != 0x80) return 0;
  return n;
}

// The 1-based line of the first multi-byte letter when the bytes are UTF-8 text with such
// letters, 0 otherwise. Text of a one-byte code page with Polish letters is practically never
// valid UTF-8 as a whole.
int wierszUtf8(std::string_view b) {
  // `pierwszy` stays 0 for pure ASCII, which reads the same in either encoding and is accepted. A
  // letter "ł" on the second line is C5 82 in UTF-8 and gives 2, while in Windows-1250 it is the
  // single byte B3, which starts no sequence, and gives 0.
  int pierwszy = 0, wiersz = 1;
  for (std::size_t i = 0; i < b.size();) {
    const unsigned char c = static_cast<unsigned char>(b[i]);
    if (c < 0x80) {
      if (c == '\n') ++wiersz;
      ++i;
      continue;
    }
    const std::size_t n = sekwencjaUtf8(b, i);
    // One byte that does not fit decides against UTF-8 for the whole file, whatever sequences were
    // found before it.
    if (n == 0) return 0;
    if (pierwszy == 0) pierwszy = wiersz;
    i += n;
  }
  return pierwszy;
}

}  // namespace

// Both limits are counted in bytes of the source, before decoding. A line over `najdluzszy` is
// refused, while one over `uciecDo` is only shortened, and 0 there turns the shortening off. Empty
// lines stay in the result, because dropping them would shift the line numbers of all later
// messages. A closing line end adds no empty line: "a\nb\n" and "a\nb" both give two lines.
std::vector<std::string> wierszeZrodla(std::string_view bajty, std::size_t najdluzszy,
                                       std::size_t uciecDo) {
  if (bajty.size() > kNajwiekszyZbiorImportu)
    throw BladZrodla(
        0, "zbiór jest większy niż " + std::to_string(kNajwiekszyZbiorImportu >> 20) + " MB");
  bajty = bezZnakuKoncaZbioru(bajty);
  // This must come before decoding: read as Windows-1250, the two bytes of one UTF-8 letter would
  // become two other characters and no later check would notice.
  if (const int w = wierszUtf8(bajty))
    throw BladZrodla(w,
                     "zbiór jest zapisany w kodowaniu UTF-8, a polskie litery zostałyby "
                     "odczytane błędnie; zapisz go w stronie kodowej, w której eksportuje go "
                     "system źródłowy");
  std::vector<std::string> wiersze;
  std::size_t start = 0;
  while (start < bajty.size()) {
    std::size_t koniec = bajty.find('\n', start);
    const bool ostatni = koniec == std::string_view::npos;
    if (ostatni) koniec = bajty.size();
    std::string_view w = bajty.substr(start, koniec - start);
    // Accepts both DOS and Unix line ends. A carriage return elsewhere in the line falls under the
    // control character check below.
    if (!w.empty() && w.back() == '\r') w.remove_suffix(1);
    const int numer = static_cast<int>(wiersze.size()) + 1;
    if (w.size() > najdluzszy)
      throw BladZrodla(numer, "wiersz dłuższy niż " + std::to_string(najdluzszy) + " znaków");
    // Looks at the whole line before it is shortened, so binary content past the cut still refuses
    // the file.
    for (unsigned char c : w)
      if (c < 0x20 && c != '\t') throw BladZrodla(numer, "znaki sterujące (zbiór binarny)");
    // The cut is made while one byte is still one letter; after the conversion to UTF-8 it could
    // split a letter in two.
    if (uciecDo > 0 && w.size() > uciecDo) w = w.substr(0, uciecDo);
    wiersze.push_back(core::toUtf8(w, core::CodePage::Windows1250));
    start = koniec + 1;
    if (ostatni) break;
  }
  return wiersze;
}

// Splits at commas outside quotes and drops the quotes themselves: 1,"A, B",2 gives the three
// fields 1, A, B with its comma kept, and 2. The result has at least one field, even for an empty
// record, and a comma at the end adds an empty last field.
std::vector<std::string> poleRekordu(const std::string& rekord, int /*linia*/) {
  std::vector<std::string> pola(1);
  bool cudzyslow = false;
  for (char c : rekord) {
    if (c == '"') {
      cudzyslow = !cudzyslow;
    } else if (c == ',' && !cudzyslow) {
      pola.emplace_back();
    } else {
      pola.back() += c;
    }
  }
  // An overlong field is shortened without a message; refusing overlong input is left to the line
  // and record limits.
  for (std::string& p : pola)
    if (p.size() > kNajdluzszePole) p = core::left(p, kNajdluzszePole);
  return pola;
}

// With an odd number of quotes poleRekordu would take every comma after the unpaired one as text
// and merge the remaining fields into one. The callers therefore run this check before they rely
// on the field count.
void sprawdzCudzyslowy(const std::string& rekord, int linia) {
  std::size_t cudzyslowow = 0;
  for (char c : rekord) cudzyslowow += c == '"';
  if (cudzyslowow % 2 != 0)
    throw BladZrodla(linia, "cudzysłów bez pary (pole ucięte, zbiór niepełny)");
}

// Trailing spaces do not count towards the limit, as fixed-width exports pad with them; leading
// ones do.
void sprawdzNumer(const std::string& numer, int linia) {
  const std::string n = core::trimRight(numer);
  if (core::length(n) > kDlugoscNumeru)
    throw BladZrodla(linia, "numer dokumentu \"" + n + "\" jest dłuższy niż " +
                                std::to_string(kDlugoscNumeru) + " znaków");
}

// A number that fits is returned exactly as written, separators included. Only an overlong one
// loses its spaces, dots and dashes, as "123-456-78-90" would become "1234567890", and it is
// refused if it is still too long.
std::string nipDoZapisu(const std::string& nip, int linia) {
  if (core::length(nip) <= kDlugoscNip) return nip;
  std::string zapis;
  for (char c : nip)
    if (c != ' ' && c != '.' && c != '-') zapis += c;
  if (core::length(zapis) > kDlugoscNip)
    throw BladZrodla(linia, "NIP \"" + core::trim(nip) + "\" jest dłuższy niż " +
                                std::to_string(kDlugoscNip) + " znaków");
  return zapis;
}

// Blank text is zero. Otherwise the text may hold one leading sign, digits and a single dot or
// comma: "-12,5" passes, while "1,200.00" fails at its second separator and "1 200,00" at the
// space. Some callers discard the result and use the call only to refuse a bad amount while the
// file is being read.
core::Currency kwotaZrodla(const std::string& tekst, int linia, const char* co) {
  const std::string t = core::trim(tekst);
  if (t.empty()) return {};
  std::size_t i = 0, cyfr = 0, znakow = 0;
  if (t[0] == '-' || t[0] == '+') i = 1;
  for (; i < t.size(); ++i) {
    if (t[i] >= '0' && t[i] <= '9') {
      ++cyfr;
    } else if ((t[i] == '.' || t[i] == ',') && znakow == 0) {
      ++znakow;
    } else {
      // Clearing the digit count sends a bad character to the same refusal as a text with no
      // digits at all.
      cyfr = 0;
      break;
    }
  }
  // Eighteen digits keep the amount within the money type.
  if (cyfr == 0 || cyfr > 18)
    throw BladZrodla(
        linia, std::string("nieprawidłowa kwota (") + co + "): \"" + core::left(t, 40) + "\"");
  const core::Currency kwota = tekstNaKwote(t);
  // A well-formed number can still be out of range; the limit itself is accepted, with either
  // sign.
  const core::Currency granica = core::Currency::fromUnits(kNajwiekszaKwota);
  if (kwota > granica || kwota < -granica)
    throw BladZrodla(linia, std::string("kwota poza zakresem, zniekształcona (") + co + "): \"" +
                                core::left(t, 40) + "\"");
  return kwota;
}

// Three blank parts mean no date and give an empty one, but a partly filled date is refused. The
// parts are not trimmed, so a space beside a digit is an error as well.
core::Date dataZrodla(const std::string& rok, const std::string& miesiac, const std::string& dzien,
                      int linia, const char* co) {
  if (pusty(rok) && pusty(miesiac) && pusty(dzien)) return {};
  auto liczba = [](const std::string& t) {
    // At most four characters, so the sum below cannot overflow; -1 is below every valid part and
    // fails the range test.
    if (t.empty() || t.size() > 4) return -1;
    int n = 0;
    for (char c : t) {
      if (c < '0' || c > '9') return -1;
      n = n * 10 + (c - '0');
    }
    return n;
  };
  const int r = liczba(rok), m = liczba(miesiac), d = liczba(dzien);
  if (r < 1 || m < 1 || d < 1 || !core::Date::isValid(r, m, d))
    throw BladZrodla(linia, std::string("nieprawidłowa data (") + co + "): \"" + rok + "-" +
                                miesiac + "-" + dzien + "\"");
  return core::Date::fromYmd(r, m, d);
}

// Rounds to a hundredth, with an exact half going to the even neighbour: 0.125 gives 0.12 and
// 0.135 gives 0.14.
core::Currency doGroszyParzyscie(core::Currency kwota) {
  const std::int64_t krok = core::Currency::kScale / 100;
  std::int64_t q = kwota.raw() / krok, r = kwota.raw() % krok;
  // Division in C++ truncates towards zero, so a negative amount is moved to the step below with a
  // positive remainder. For -0.125 the quotient becomes -13 with half a step left; -13 is odd, so
  // it goes up to -12 and the result is -0.12.
  if (r < 0) {
    r += krok;
    --q;
  }
  if (2 * r > krok || (2 * r == krok && q % 2 != 0)) ++q;
  return core::Currency::fromRaw(q * krok);
}

// --- EDI++ ---

namespace {

const std::string kNiepelny = " \"}\" (zbiór niepełny)";

// The key is the three characters after the record's opening quote. A two-letter kind includes its
// closing quote, so that FS does not match a longer kind beginning with the same letters.
const char* const kRodzajeEdi[][2] = {{"FS\"", "FS"}, {"KFS", "KFS"}, {"PA\"", "PA"},
                                      {"ZW\"", "ZW"}, {"FZ\"", "FZ"}, {"KFZ", "KFZ"},
                                      {"VPZ", "VPZ"}};

std::string rodzajEdi(const std::string& rekord) {
  const std::string r = copy(rekord, 2, 3);
  for (const auto& k : kRodzajeEdi)
    if (r == k[0]) return k[1];
  // An empty kind makes czytajEdi pass over the document.
  return {};
}

// A date field of the header: yyyymmdd in its first eight characters, blank for none.
void sprawdzDateEdi(const DokumentEdi& d, std::size_t pole) {
  // Called for the refusal alone: "20050131" is tried as 2005, 01, 31 and the date is not kept.
  const std::string& t = poleEdi(d, pole);
  if (pusty(t)) return;
  dataZrodla(copy(t, 1, 4), copy(t, 5, 2), copy(t, 7, 2), d.linia,
             ("pole " + std::to_string(pole)).c_str());
}

}  // namespace

// Fields are numbered from 1, and a number outside the record gives an empty text. That text is
// static because the function returns a reference, which must outlive the call.
const std::string& poleEdi(const DokumentEdi& d, std::size_t n) {
  static const std::string brak;
  return n >= 1 && n <= d.pola.size() ? d.pola[n - 1] : brak;
}

// A document is a "[NAGLOWEK]" line, a header record that may run over several lines, a
// "[ZAWARTOSC]" line and then the VAT rate lines. Lines outside this pattern are skipped by the
// search at the top of the loop.
ZrodloEdi czytajEdi(std::string_view bajty) {
  const std::vector<std::string> w = wierszeZrodla(bajty);
  ZrodloEdi z;
  // This only records what the second line declares; the lines have already been decoded as
  // Windows-1250.
  if (w.size() >= 2) z.kodowanie852 = copy(w[1], 10, 3) == "852";
  std::size_t i = 2;
  while (i < w.size()) {
    if (w[i] != "[NAGLOWEK]") {
      ++i;
      continue;
    }
    DokumentEdi d;
    d.linia = static_cast<int>(i) + 1;
    ++i;
    if (i >= w.size()) throw BladZrodla(d.linia, "nagłówek bez rekordu (zbiór niepełny)");
    std::string rekord = w[i++];
    // The kind is read from the record's first line, before the continuation lines are joined to
    // it.
    d.rodzaj = rodzajEdi(rekord);
    while (i < w.size() && w[i] != "[ZAWARTOSC]") {
      // Continuation lines are joined with nothing between them, so a field broken across two
      // lines comes back whole.
      if (!pusty(w[i])) rekord += w[i];
      if (rekord.size() > kNajdluzszyRekord)
        throw BladZrodla(
            static_cast<int>(i) + 1,
            "rekord nagłówka dłuższy niż " + std::to_string(kNajdluzszyRekord) + " znaków");
      ++i;
    }
    if (i >= w.size()) throw BladZrodla(d.linia, "nagłówek bez \"[ZAWARTOSC]\" (zbiór niepełny)");
    ++i;  // "[ZAWARTOSC]"
    // Skipped only after the header has been closed, so an unfinished header refuses the file even
    // for a kind that is not imported. The skipped document's own lines are then passed over by
    // the search for the next header.
    if (d.rodzaj.empty()) continue;
    sprawdzCudzyslowy(rekord, d.linia + 1);
    d.pola = poleRekordu(rekord, d.linia + 1);
    if (d.pola.size() < kPolNaglowkaEdi)
      throw BladZrodla(d.linia + 1, "nagłówek ma " + std::to_string(d.pola.size()) +
                                        " pól, a potrzebnych jest " +
                                        std::to_string(kPolNaglowkaEdi) + " (zbiór niepełny)");
    for (std::size_t pole : {22u, 23u, 35u}) sprawdzDateEdi(d, pole);
    kwotaZrodla(poleEdi(d, 28), d.linia + 1, "pole 28");
    core::Currency nettoStawek;
    // The rate table ends at a blank line, at a line opening a new section or at the end of the
    // file. The blank test has to come first, since front() needs a non-empty line.
    while (i < w.size() && !pusty(w[i]) && w[i].front() != '[') {
      const std::vector<std::string> p = core::split(w[i], ',');
      const int linia = static_cast<int>(i) + 1;
      if (p.size() < 4)
        throw BladZrodla(linia, "wiersz stawki VAT bez kwot netto i VAT (zbiór niepełny)");
      nettoStawek += kwotaZrodla(p[2], linia, "netto");
      kwotaZrodla(p[3], linia, "VAT");
      d.stawki.push_back(w[i]);
      // Kept in step with `stawki`, so entry k of both lists describes the same rate line.
      d.linieStawek.push_back(linia);
      ++i;
    }
    // A file cut at a line end inside a document's VAT table loses its last rates: the rates'
    // nets must make the net value of the header (when it gives one).
    if (!pusty(poleEdi(d, 28))) {
      const core::Currency naglowek = kwotaZrodla(poleEdi(d, 28), d.linia + 1, "pole 28");
      // With 100.00 in the header and rates of 80.00 and 20.00 the sums agree; if the file breaks
      // off before the second rate, 80.00 is left and the document is refused.
      if (nettoStawek != naglowek)
        throw BladZrodla(d.linia + 1, "suma netto stawek VAT dokumentu (" +
                                          core::formatFloat(",0.00", nettoStawek) +
                                          ") różni się od wartości netto w nagłówku (" +
                                          core::formatFloat(",0.00", naglowek) +
                                          ") (zbiór niepełny)");
    }
    z.dokumenty.push_back(std::move(d));
  }
  return z;
}

// One letter or digit is enough to pass, so the check tells a missing number from a given one and
// does not judge its form. A text of spaces and dashes is refused.
void sprawdzNumerVatNabywcyUE(const std::string& nip, int linia) {
  for (char c : nip)
    if (std::isalnum(static_cast<unsigned char>(c))) return;
  throw BladZrodla(linia,
                   "dostawa wewnątrzwspólnotowa bez numeru identyfikacyjnego VAT nabywcy; stawka "
                   "0 % wymaga tego numeru (art. 42 ust. 1 pkt 1 ustawy o VAT)");
}

// Gives the number with its country letters and without separators, or "" when it has no such
// letters or they are PL. For example "123-456" with country "de" becomes "DE123456".
std::string numerVatUE(const std::string& nip, const std::string& kodKraju) {
  std::string n;
  for (char c : nip)
    if (std::isalnum(static_cast<unsigned char>(c)))
      n += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const std::string kraj = core::upper(core::trim(kodKraju));
  // The country is added only when the number does not already start with it, so "DE 123456" with
  // "DE" is not prefixed twice.
  if (kraj.size() == 2 && n.compare(0, 2, kraj) != 0) n = kraj + n;
  // Something must follow the two letters: an empty number given only its country prefix still
  // ends as "".
  const bool zKrajem = n.size() > 2 && std::isalpha(static_cast<unsigned char>(n[0])) &&
                       std::isalpha(static_cast<unsigned char>(n[1]));
  return zKrajem && n.compare(0, 2, "PL") != 0 ? n : std::string();
}

// --- Symfonia ---

std::vector<DokumentSymfonia> czytajSymfonie(std::string_view bajty) {
  // Nesting is told by the leading tabs: a document closes with a bare "}", an item in it with a
  // tab and "}". The exact comparison keeps an item's end from closing the document.
  const std::vector<std::string> w = wierszeZrodla(bajty, kNajdluzszyWiersz, kNajdluzszePole);
  std::vector<DokumentSymfonia> dokumenty;
  std::size_t i = 0;
  while (i < w.size()) {
    if (w[i++] != "Dokument{") continue;
    DokumentSymfonia d;
    // The index has already moved past the opening line, so it equals that line's 1-based number.
    d.linia = static_cast<int>(i);
    std::string netto, vat, stawka;
    while (i < w.size() && w[i] != "}") {
      const std::string& l = w[i];
      const int linia = static_cast<int>(++i);
      if (zaczynaOd(l, 2, "Pozycja dokumentu{")) {
        while (i < w.size() && w[i] != "\t}") {
          const std::string& p = w[i++];
          // The two amount keys are compared without regard to letter case, unlike the other keys.
          if (core::lower(copy(p, 3, 11)) == "wartnetto =")
            netto = poRowna(p);
          else if (core::lower(copy(p, 3, 9)) == "wartvat =")
            vat = poRowna(p);
          else if (zaczynaOd(p, 3, "stawkaVAT ="))
            stawka = poRowna(p);
        }
        if (i >= w.size()) throw BladZrodla(linia, "pozycja dokumentu bez zamknięcia" + kNiepelny);
        ++i;
        // Amounts are brought to whole hundredths here, and a bad one is reported at the item's
        // opening line.
        d.pozycje.push_back({doGroszyParzyscie(kwotaZrodla(netto, linia, "wartnetto")),
                             doGroszyParzyscie(kwotaZrodla(vat, linia, "wartvat")), stawka, linia});
      } else if (zaczynaOd(l, 2, "kod =")) {
        d.kod = poRowna(l);
      } else if (zaczynaOd(l, 2, "data =")) {
        // Fixed positions after the tab and "data =": the year at 8, the month at 13 and the day
        // at 16, as in 2005-01-31. The characters between them are not looked at.
        d.data = dataZrodla(copy(l, 8, 4), copy(l, 13, 2), copy(l, 16, 2), linia, "data");
      } else if (zaczynaOd(l, 2, "datasp =")) {
        d.datasp = dataZrodla(copy(l, 10, 4), copy(l, 15, 2), copy(l, 18, 2), linia, "datasp");
      } else if (zaczynaOd(l, 2, "typ_dk =")) {
        d.typ = poRowna(l);
      } else if (zaczynaOd(l, 2, "khnazwa =")) {
        d.khnazwa = poRowna(l);
      } else if (zaczynaOd(l, 2, "khadres =")) {
        // This assigns while the house and flat lines append, so the street has to come first:
        // "Polna", "5" and "12" make "Polna 5/12".
        d.ulica = poRowna(l);
      } else if (zaczynaOd(l, 2, "khdom =")) {
        d.ulica += " " + poRowna(l);
      } else if (zaczynaOd(l, 2, "khlokal =")) {
        const std::string v = poRowna(l);
        if (core::length(core::trim(v)) >= 2) d.ulica += "/" + v;
      } else if (zaczynaOd(l, 2, "khmiasto =")) {
        d.khmiasto = poRowna(l);
      } else if (zaczynaOd(l, 2, "khkodpocz =")) {
        d.khkodpocz = poRowna(l);
      } else if (zaczynaOd(l, 2, "khnip =")) {
        d.khnip = poRowna(l);
      } else if (zaczynaOd(l, 2, "kod_obcy =")) {
        d.kodObcy = poRowna(l);
      }
    }
    if (i >= w.size()) throw BladZrodla(d.linia, "blok \"Dokument{\" bez zamknięcia" + kNiepelny);
    ++i;  // "}"
    dokumenty.push_back(std::move(d));
  }
  return dokumenty;
}

// --- CDN Klasyka ---

const std::string& poleCdn(const DokumentCdn& d, std::size_t n) {
  // The empty answer for a field beyond the end lets czytajCdn test field 2 before it has checked
  // how many fields the line has.
  static const std::string brak;
  return n >= 1 && n <= d.pola.size() ? d.pola[n - 1] : brak;
}

namespace {

// `od` counts from 0 here, unlike in core::copy.
bool cyfry(const std::string& t, std::size_t od, std::size_t ile) {
  if (t.size() < od + ile) return false;
  for (std::size_t i = od; i < od + ile; ++i)
    if (!std::isdigit(static_cast<unsigned char>(t[i]))) return false;
  return true;
}

// An amount with a thousands separator outside quotes, split over two read amount fields:
// field `n` holds one to three digits with no decimals ("1" of "1,200.00"), the next three
// digits and its decimals ("200.00"). An exempt or 0 % amount has no tax its net could be
// checked against, so the split is told by its shape.
bool tysiaceBezCudzyslowu(const DokumentCdn& d, std::size_t n) {
  const std::string a = core::trim(poleCdn(d, n));
  const std::size_t znak = !a.empty() && a[0] == '-' ? 1 : 0;
  // The sign is left out of the count, so "-1" still looks like the front part of a split amount,
  // while "1200.00" is too long to be one.
  if (a.size() <= znak || a.size() - znak > 3 || !cyfry(a, znak, a.size() - znak)) return false;
  const std::string b = core::trim(poleCdn(d, n + 1));
  // Five characters are the least that hold three digits, a separator and one decimal: "200.00"
  // after "1" is a split, "0.00" after it is not.
  return b.size() >= 5 && cyfry(b, 0, 3) && (b[3] == '.' || b[3] == ',') &&
         cyfry(b, 4, b.size() - 4);
}

}  // namespace

ZrodloCdn czytajCdn(std::string_view bajty) {
  const std::vector<std::string> w = wierszeZrodla(bajty);
  ZrodloCdn z;
  z.wierszy = static_cast<int>(w.size());
  // Looks at the raw bytes again, because wierszeZrodla returns the same lines with or without the
  // closing line end. In a format with no closing marks, that line end is the sign that the last
  // record was written out whole.
  const std::string_view tresc = bezZnakuKoncaZbioru(bajty);
  if (!tresc.empty() && tresc.back() != '\n')
    throw BladZrodla(z.wierszy, "ostatni wiersz bez znaku końca wiersza (zbiór niepełny)");
  // The field count of the first document line: the record's full count is not known here,
  // so a file may carry fields after the last one read, but every document line the same.
  std::size_t polPierwszego = 0;
  int liniaPierwszego = 0;
  for (std::size_t i = 0; i < w.size(); ++i) {
    DokumentCdn d;
    d.linia = static_cast<int>(i) + 1;
    d.pola = poleRekordu(w[i], d.linia);
    // A line with a blank second field is not taken as a document and passes without any of the
    // checks below, though it still counts in `wierszy`.
    if (pusty(poleCdn(d, 2))) continue;
    sprawdzCudzyslowy(w[i], d.linia);
    // A field cut off leaves the last fields read missing; a field more or fewer than the
    // other lines (a decimal comma outside quotes) moves every later field of the line.
    if (d.pola.size() < kPolCdn)
      throw BladZrodla(d.linia, std::string(d.linia == 1 ? "pierwszy wiersz zbioru" : "wiersz") +
                                    " ma " + std::to_string(d.pola.size()) +
                                    " pól, a dokument w standardzie COMMA ma ich co najmniej " +
                                    std::to_string(kPolCdn));
    if (polPierwszego == 0) {
      polPierwszego = d.pola.size();
      liniaPierwszego = d.linia;
    } else if (d.pola.size() != polPierwszego) {
      throw BladZrodla(d.linia, "wiersz ma " + std::to_string(d.pola.size()) +
                                    " pól, a pierwszy wiersz dokumentu (wiersz nr " +
                                    std::to_string(liniaPierwszego) + ") ma ich " +
                                    std::to_string(polPierwszego));
    }
    // Each amount must be readable on its own before the next loop compares neighbours by their
    // shape.
    for (std::size_t n : {26u, 27u, 28u, 29u, 31u, 32u, 50u, 51u, 52u, 53u})
      kwotaZrodla(poleCdn(d, n), d.linia, ("pole " + std::to_string(n)).c_str());
    // Pairs of read amounts side by side: a split of the first moves its rest into the second.
    for (std::size_t n : {26u, 27u, 28u, 31u, 50u, 51u, 52u})
      if (tysiaceBezCudzyslowu(d, n))
        throw BladZrodla(d.linia, "kwota z separatorem tysięcy zapisana bez cudzysłowu (pole " +
                                      std::to_string(n) + " \"" + core::trim(poleCdn(d, n)) +
                                      "\", pole " + std::to_string(n + 1) + " \"" +
                                      core::trim(poleCdn(d, n + 1)) +
                                      "\") przesuwa dalsze pola wiersza; zapisz kwoty bez "
                                      "separatora tysięcy albo w cudzysłowie");
    auto data = [&](std::size_t n) {
      const std::string& t = poleCdn(d, n);
      if (pusty(t)) return core::Date();
      // The year has two digits and is placed in the 2000s: "05-01-31" is read as 2005, 01, 31.
      return dataZrodla("20" + copy(t, 1, 2), copy(t, 4, 2), copy(t, 7, 2), d.linia,
                        ("pole " + std::to_string(n)).c_str());
    };
    d.wystawiono = data(3);
    d.sprzedano = data(4);
    z.dokumenty.push_back(std::move(d));
  }
  return z;
}

void sprawdzPodatekCdn(const DokumentCdn& d, const std::array<double, 4>& stawki) {
  // Each row holds a net field and its tax field, and row i goes with stawki[i], so the caller
  // must pass the rates in this order.
  static constexpr std::size_t kPola[4][2] = {{29, 32}, {28, 31}, {50, 52}, {51, 53}};
  for (std::size_t i = 0; i < stawki.size(); ++i) {
    const auto [poleNetto, polePodatku] = kPola[i];
    const core::Currency netto = kwotaZrodla(poleCdn(d, poleNetto), d.linia, "netto");
    const core::Currency podatek = kwotaZrodla(poleCdn(d, polePodatku), d.linia, "VAT");
    // Computed in the money type's raw units with the rate in percent: a net of 100.00 at 20
    // expects 20.00. When both fields are blank, 0 is compared with 0 and passes.
    const double wyliczony = static_cast<double>(netto.raw()) * stawki[i] / 100;
    // The extra half of a raw unit keeps the fraction left by the multiplication from refusing a
    // tax that lies right at the tolerance.
    if (std::abs(static_cast<double>(podatek.raw()) - wyliczony) <=
        static_cast<double>(kOdchylkaPodatku.raw()) + 0.5)
      continue;
    throw BladZrodla(d.linia, "VAT " + core::formatFloat(",0.00", podatek) + " (pole " +
                                  std::to_string(polePodatku) + ") nie zgadza się z kwotą netto " +
                                  core::formatFloat(",0.00", netto) + " (pole " +
                                  std::to_string(poleNetto) + ") przy stawce " +
                                  core::floatToStr(stawki[i]) +
                                  " %; kwota z separatorem tysięcy zapisana bez cudzysłowu "
                                  "przesuwa dalsze pola wiersza");
  }
}

// --- Super Apteka 2000 ---

std::vector<BlokApteki> czytajApteke(std::string_view bajty) {
  // Counterparty and document blocks go into one list in the order of the file. Values start right
  // after the key, so each copy position is the key's position plus its length and must change
  // together with the key.
  const std::vector<std::string> w = wierszeZrodla(bajty, kNajdluzszyWiersz, kNajdluzszePole);
  std::vector<BlokApteki> bloki;
  std::size_t i = 0;
  while (i < w.size()) {
    const std::size_t poczatek = ++i;
    const std::string& otwarcie = w[i - 1];
    if (otwarcie == "kontrahent{") {
      BlokApteki b;
      // The flag tells which half of the block is filled: `k` for a counterparty, `d` for a
      // document.
      b.kontrahent = true;
      while (i < w.size() && w[i] != "}") {
        const std::string& l = w[i++];
        if (zaczynaOd(l, 2, "nazwa="))
          b.k.nazwa = copy(l, 8);
        else if (zaczynaOd(l, 2, "miejscowosc="))
          b.k.miejscowosc = copy(l, 14);
        else if (zaczynaOd(l, 2, "nip="))
          b.k.nip = copy(l, 6);
        else if (zaczynaOd(l, 2, "kodpocz="))
          b.k.kodpocz = copy(l, 10);
        else if (zaczynaOd(l, 2, "ulica="))
          b.k.ulica = copy(l, 8);
      }
      if (i >= w.size())
        throw BladZrodla(static_cast<int>(poczatek),
                         "blok \"kontrahent{\" bez zamknięcia" + kNiepelny);
      ++i;
      bloki.push_back(std::move(b));
    } else if (otwarcie == "Dokument{") {
      BlokApteki b;
      DokumentApteki& d = b.d;
      d.linia = static_cast<int>(i);
      // The block's first line is not read (a closing line there still ends the block).
      if (i < w.size() && w[i] != "}") ++i;
      std::string netto, vat, stawka;
      while (i < w.size() && w[i] != "}") {
        const std::string& l = w[i];
        const int linia = static_cast<int>(++i);
        if (zaczynaOd(l, 2, "Rejestr{")) {
          while (i < w.size() && w[i] != "\t}") {
            const std::string& p = w[i++];
            if (zaczynaOd(p, 3, "sumanetto="))
              netto = copy(p, 13);
            else if (zaczynaOd(p, 3, "sumavat="))
              vat = copy(p, 11);
            else if (zaczynaOd(p, 3, "stawka="))
              stawka = copy(p, 10);
          }
          if (i >= w.size())
            throw BladZrodla(linia, "blok \"Rejestr{\" bez zamknięcia" + kNiepelny);
          ++i;
          // The register's amounts are stored as read, without the rounding that the Symfonia
          // reader applies.
          d.rejestry.push_back({kwotaZrodla(netto, linia, "sumanetto"),
                                kwotaZrodla(vat, linia, "sumavat"), stawka, linia});
        } else if (zaczynaOd(l, 2, "symbol FK=")) {
          d.symbol = copy(l, 12);
        } else if (zaczynaOd(l, 2, "FK Nazwa=")) {
          d.nazwa = copy(l, 11);
        } else if (zaczynaOd(l, 2, "opis FK=")) {
          d.opis = copy(l, 10);
        } else if (zaczynaOd(l, 2, "dataWystawienia=")) {
          d.wystawiono =
              dataZrodla(copy(l, 18, 4), copy(l, 23, 2), copy(l, 26, 2), linia, "dataWystawienia");
        } else if (zaczynaOd(l, 2, "dataSprzedazy=")) {
          d.sprzedano =
              dataZrodla(copy(l, 16, 4), copy(l, 21, 2), copy(l, 24, 2), linia, "dataSprzedazy");
        } else if (zaczynaOd(l, 2, "terminPlatnosci=")) {
          d.termin =
              dataZrodla(copy(l, 18, 4), copy(l, 23, 2), copy(l, 26, 2), linia, "terminPlatnosci");
        } else if (zaczynaOd(l, 3, "khkod=")) {
          d.khkod = copy(l, 9);
        }
      }
      // Reaching the end of the lines means the closing "}" never came, so the block is refused
      // rather than taken half read.
      if (i >= w.size()) throw BladZrodla(d.linia, "blok \"Dokument{\" bez zamknięcia" + kNiepelny);
      ++i;
      bloki.push_back(std::move(b));
    }
  }
  return bloki;
}
