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

std::string atrybuty(const AtrybutyXml& a) {
  std::string s;
  for (const auto& [nazwa, wartosc] : a)
    s += " " + nazwa + "=\"" + konwertujPolskieZnaki(wartosc, 8) + "\"";
  return s;
}

}  // namespace

PlikXml::PlikXml() {
  wiersz("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
}

void PlikXml::wiersz(const std::string& tekst) {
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
  wiersz("<" + znacznik + atrybuty(a) + ">" + konwertujPolskieZnaki(core::trim(wartosc), 8) + "</" +
         znacznik + ">");
}

void PlikXml::zapisz(const std::string& sciezka) const {
  core::writeFile(sciezka, tresc_);
}

void PlikXml::elementWBloku(const std::string& blok, const std::string& znacznik,
                            const std::string& wartosc) {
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
