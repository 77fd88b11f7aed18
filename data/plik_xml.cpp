/*
 * Gathers the text of an XML file line by line in memory and writes it out in one go. Lines reach
 * the text through wiersz, which refuses forbidden characters before it appends, so a refused line
 * leaves the gathered text as it was. Element and attribute values are also checked beforehand in
 * their raw form, which lets the error name the field itself. Opening and closing tags are not
 * matched against each other: the caller keeps the nesting. The free functions shape amounts,
 * dates, names and folders for these files, and share one schema host held for the whole process.
 */
#include "data/plik_xml.h"

#include <optional>

#include "data/moduly.h"
#include "data/pomocnicze.h"
#include "data/znaki.h"
#include "platform/core/files.h"
#include "platform/core/text.h"

namespace {

// A function-local static is built on first use, so it is ready even for a call made while another
// unit's globals are being initialised.
std::string& serwer() {
  static std::string adres = "http://crd.gov.pl";
  return adres;
}

// The length of the well-formed UTF-8 sequence starting at `i`, 0 when the bytes there are
// not one (a stray continuation byte, an overlong form, a surrogate, a code above U+10FFFF or
// a sequence cut short).
std::size_t dlugoscZnakuUtf8(const std::string& tekst, std::size_t i) {
  // Past the end of the text this gives 0, which lies outside every continuation range, so a
  // sequence cut short fails the checks below without a length test of its own.
  const auto b = [&](std::size_t k) {
    return i + k < tekst.size() ? static_cast<unsigned char>(tekst[i + k]) : 0u;
  };
  const unsigned c = b(0);
  if (c < 0x80) return 1;
  std::size_t n = 0;
  unsigned od = 0x80, do_ = 0xBF;  // the allowed range of the second byte
  // C0 and C1 could only begin overlong two-byte forms, so the range starts at C2.
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    // After E0 a second byte below A0 would be an overlong form; after ED one above 9F would be a
    // surrogate.
    if (c == 0xE0) od = 0xA0;
    if (c == 0xED) do_ = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    // After F0 a second byte below 90 would be overlong; after F4 one above 8F would pass
    // U+10FFFF.
    if (c == 0xF0) od = 0x90;
    if (c == 0xF4) do_ = 0x8F;
  } else {
    return 0;
  }
  if (b(1) < od || b(1) > do_) return 0;
  for (std::size_t k = 2; k < n; ++k)
    if (b(k) < 0x80 || b(k) > 0xBF) return 0;
  return n;
}

// The first character of `tekst` that XML 1.0 does not allow: a control character other than
// tab, LF and CR, U+FFFE / U+FFFF, or a byte that is not part of well-formed UTF-8 (`bajt`).
struct Niedozwolony {
  std::size_t pozycja;
  unsigned kod;
  bool bajt;
};
std::optional<Niedozwolony> niedozwolonyZnak(const std::string& tekst) {
  for (std::size_t i = 0; i < tekst.size();) {
    const auto c = static_cast<unsigned char>(tekst[i]);
    const std::size_t n = dlugoscZnakuUtf8(tekst, i);
    if (n == 0) return Niedozwolony{i, c, true};
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return Niedozwolony{i, c, false};
    // The two codes are the bytes EF BF BE and EF BF BF: the mask matches both, and the lowest bit
    // then tells which one it was. Reading two bytes ahead stays in range because the sequence has
    // already been accepted as three bytes long.
    if (c == 0xEF && static_cast<unsigned char>(tekst[i + 1]) == 0xBF &&
        (static_cast<unsigned char>(tekst[i + 2]) & 0xFE) == 0xBE)
      return Niedozwolony{i, 0xFFFEu + (static_cast<unsigned char>(tekst[i + 2]) & 1), false};
    i += n;
  }
  return std::nullopt;
}

// Works on the value as the caller gave it, so a forbidden character at either edge is refused
// before trimming.
void sprawdz(const std::string& pole, const std::string& wartosc) {
  if (const auto z = niedozwolonyZnak(wartosc)) throw NiedozwolonyZnakXml(pole, z->kod, z->bajt);
}

// The name of the element whose content holds position `i` of a line: the last start tag
// before it ("" when none).
std::string elementPrzed(const std::string& linia, std::size_t i) {
  // Closing tags are skipped: for a character standing after "<a>x</a>" the search passes "</a>"
  // and answers "a".
  std::size_t otwarcie = linia.rfind('<', i);
  while (otwarcie != std::string::npos &&
         (otwarcie + 1 >= linia.size() || linia[otwarcie + 1] == '/')) {
    // Without this exit the next search position would wrap round to npos and start again from the
    // end of the line, without end.
    if (otwarcie == 0) return {};
    otwarcie = linia.rfind('<', otwarcie - 1);
  }
  if (otwarcie == std::string::npos) return {};
  const std::size_t koniec = linia.find_first_of(" />", otwarcie + 1);
  return linia.substr(otwarcie + 1,
                      (koniec == std::string::npos ? linia.size() : koniec) - otwarcie - 1);
}

// An error here names the attribute, not its element. Values are escaped but, unlike element
// values, not trimmed.
std::string atrybuty(const AtrybutyXml& a) {
  std::string s;
  for (const auto& [nazwa, wartosc] : a) {
    sprawdz(nazwa, wartosc);
    s += " " + nazwa + "=\"" + konwertujPolskieZnaki(wartosc, 8) + "\"";
  }
  return s;
}

}  // namespace

// The code is printed in decimal, so the byte 0x9C is shown to the user as 156.
NiedozwolonyZnakXml::NiedozwolonyZnakXml(const std::string& p, unsigned kod, bool bajt)
    : std::runtime_error("character not allowed in XML: " + p),
      pole(p),
      komunikat("Pole  \"" + p + "\"  zawiera " +
                (bajt ? "bajt, który nie jest znakiem UTF-8" : "niedozwolony znak") + " (kod " +
                std::to_string(kod) + ")!  Plik nie został zapisany, popraw dane ...") {}

PlikXml::PlikXml() {
  wiersz("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
}

void PlikXml::wiersz(const std::string& tekst) {
  if (const auto z = niedozwolonyZnak(tekst))
    throw NiedozwolonyZnakXml(elementPrzed(tekst, z->pozycja), z->kod, z->bajt);
  tresc_ += tekst;
  tresc_ += "\r\n";
}

void PlikXml::otworz(const std::string& znacznik, const AtrybutyXml& a) {
  wiersz("<" + znacznik + atrybuty(a) + ">");
}

void PlikXml::zamknij(const std::string& znacznik) {
  wiersz("</" + znacznik + ">");
}

// An empty value has no case of its own: the opening and closing pair is written just the same.
void PlikXml::element(const std::string& znacznik, const std::string& wartosc,
                      const AtrybutyXml& a) {
  sprawdz(znacznik, wartosc);
  wiersz("<" + znacznik + atrybuty(a) + ">" + konwertujPolskieZnaki(core::trim(wartosc), 8) + "</" +
         znacznik + ">");
}

void PlikXml::zapisz(const std::string& sciezka) const {
  core::writeFile(sciezka, tresc_);
}

void PlikXml::elementWBloku(const std::string& blok, const std::string& znacznik,
                            const std::string& wartosc) {
  sprawdz(znacznik, wartosc);
  wiersz("<" + blok + "><" + znacznik + ">" + konwertujPolskieZnaki(core::trim(wartosc), 8) +
         "</" + znacznik + "></" + blok + ">");
}

const std::string& serwerSchematow() {
  return serwer();
}

// The host is read each time an address is composed, so a change affects only the addresses made
// after it.
void ustawSerwerSchematow(const std::string& adres) {
  serwer() = adres;
}

std::string adresSchematu(const std::string& sciezka) {
  // Slashes at the end of the host are dropped because the path brings its own; a path without a
  // leading slash would run straight into the host name.
  std::string host = serwer();
  while (!host.empty() && host.back() == '/') host.pop_back();
  return host + sciezka;
}

std::string kwotaXml(core::Currency kwota) {
  std::int64_t r = kwota.raw();
  const bool ujemna = r < 0;
  // The magnitude is taken in unsigned arithmetic because the lowest 64-bit value has no positive
  // counterpart in the signed type.
  const std::uint64_t a =
      ujemna ? 0 - static_cast<std::uint64_t>(r) : static_cast<std::uint64_t>(r);
  std::string s = std::to_string(a / core::Currency::kScale);
  std::string ulamek = std::to_string(a % core::Currency::kScale);
  // The zeros in front keep the digits in their decimal places: a raw value of 1 gives "0001" and
  // so "0.0001", while -125000 gives "5000", cut to "5", and so "-12.5".
  ulamek = std::string(4 - ulamek.size(), '0') + ulamek;
  while (!ulamek.empty() && ulamek.back() == '0') ulamek.pop_back();
  if (!ulamek.empty()) s += "." + ulamek;
  return (ujemna ? "-" : "") + s;
}

std::string dataXml(core::Date data) {
  // Without this case czescDaty would give blanks for each part and the result would be blanks
  // joined by hyphens.
  if (data == core::Date{}) return {};
  return czescDaty('R', data) + "-" + czescDaty('M', data) + "-" + czescDaty('D', data);
}

std::string kluczNazwyPlikuXml(const std::string& nazwa, std::size_t znakow) {
  return core::left(kluczSortowania(nazwa, true, false), znakow);
}

std::string folderGlownyPlikowXml() {
  const std::string program = dodajUkosnik(katalogProgramu());
  return program + (trybBiura() ? "Klienci Biura roboczy/" : "PlikiXML/");
}

// Outside the office layout podfolderBiura is ignored.
std::string folderPlikowXml(const std::string& podfolderBiura) {
  if (trybBiura()) return folderGlownyPlikowXml() + podfolderBiura + "/";
  return folderGlownyPlikowXml();
}
