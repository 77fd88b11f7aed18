#include "data/plik_xml.h"

#include "data/moduly.h"
#include "data/pomocnicze.h"
#include "data/znaki.h"
#include "platform/core/files.h"
#include "platform/core/text.h"

namespace {

std::string& serwer() {
  static std::string adres = "http://crd.gov.pl";
  return adres;
}

// The position of the first character of UTF-8 `tekst` that XML 1.0 does not allow: a control
// character other than tab, LF and CR, or U+FFFE / U+FFFF; npos when there is none.
std::size_t niedozwolonyZnak(const std::string& tekst) {
  for (std::size_t i = 0; i < tekst.size(); ++i) {
    const auto c = static_cast<unsigned char>(tekst[i]);
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return i;
    if (c == 0xEF && i + 2 < tekst.size() && static_cast<unsigned char>(tekst[i + 1]) == 0xBF &&
        (static_cast<unsigned char>(tekst[i + 2]) & 0xFE) == 0xBE)
      return i;
  }
  return std::string::npos;
}

unsigned kodZnaku(const std::string& tekst, std::size_t i) {
  const auto c = static_cast<unsigned char>(tekst[i]);
  return c < 0x80 ? c : 0xFFFE + (static_cast<unsigned char>(tekst[i + 2]) & 1);
}

void sprawdz(const std::string& pole, const std::string& wartosc) {
  const std::size_t i = niedozwolonyZnak(wartosc);
  if (i != std::string::npos) throw NiedozwolonyZnakXml(pole, kodZnaku(wartosc, i));
}

// The name of the element whose content holds position `i` of a line: the last start tag
// before it ("" when none).
std::string elementPrzed(const std::string& linia, std::size_t i) {
  std::size_t otwarcie = linia.rfind('<', i);
  while (otwarcie != std::string::npos &&
         (otwarcie + 1 >= linia.size() || linia[otwarcie + 1] == '/')) {
    if (otwarcie == 0) return {};
    otwarcie = linia.rfind('<', otwarcie - 1);
  }
  if (otwarcie == std::string::npos) return {};
  const std::size_t koniec = linia.find_first_of(" />", otwarcie + 1);
  return linia.substr(otwarcie + 1,
                      (koniec == std::string::npos ? linia.size() : koniec) - otwarcie - 1);
}

std::string atrybuty(const AtrybutyXml& a) {
  std::string s;
  for (const auto& [nazwa, wartosc] : a) {
    sprawdz(nazwa, wartosc);
    s += " " + nazwa + "=\"" + konwertujPolskieZnaki(wartosc, 8) + "\"";
  }
  return s;
}

}  // namespace

NiedozwolonyZnakXml::NiedozwolonyZnakXml(const std::string& p, unsigned kod)
    : std::runtime_error("character not allowed in XML: " + p),
      pole(p),
      komunikat("Pole  \"" + p + "\"  zawiera niedozwolony znak (kod " + std::to_string(kod) +
                ")!  Plik nie został zapisany, popraw dane ...") {}

PlikXml::PlikXml() {
  wiersz("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
}

void PlikXml::wiersz(const std::string& tekst) {
  const std::size_t i = niedozwolonyZnak(tekst);
  if (i != std::string::npos) throw NiedozwolonyZnakXml(elementPrzed(tekst, i), kodZnaku(tekst, i));
  tresc_ += tekst;
  tresc_ += "\r\n";
}

void PlikXml::otworz(const std::string& znacznik, const AtrybutyXml& a) {
  wiersz("<" + znacznik + atrybuty(a) + ">");
}

void PlikXml::zamknij(const std::string& znacznik) {
  wiersz("</" + znacznik + ">");
}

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

void ustawSerwerSchematow(const std::string& adres) {
  serwer() = adres;
}

std::string adresSchematu(const std::string& sciezka) {
  std::string host = serwer();
  while (!host.empty() && host.back() == '/') host.pop_back();
  return host + sciezka;
}

std::string kwotaXml(core::Currency kwota) {
  std::int64_t r = kwota.raw();
  const bool ujemna = r < 0;
  const std::uint64_t a =
      ujemna ? 0 - static_cast<std::uint64_t>(r) : static_cast<std::uint64_t>(r);
  std::string s = std::to_string(a / core::Currency::kScale);
  std::string ulamek = std::to_string(a % core::Currency::kScale);
  ulamek = std::string(4 - ulamek.size(), '0') + ulamek;
  while (!ulamek.empty() && ulamek.back() == '0') ulamek.pop_back();
  if (!ulamek.empty()) s += "." + ulamek;
  return (ujemna ? "-" : "") + s;
}

std::string dataXml(core::Date data) {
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

std::string folderPlikowXml(const std::string& podfolderBiura) {
  if (trybBiura()) return folderGlownyPlikowXml() + podfolderBiura + "/";
  return folderGlownyPlikowXml();
}
