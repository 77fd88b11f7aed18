/*
 * Builds a KEDU document line by line in a single XML writer and turns amounts, dates and flags
 * into the text it holds. The constructor writes the header and leaves the root element open, so
 * documents and block II are appended inside it until zapisz closes it. Anything meant for the
 * file must therefore be added before the first zapisz. The payer's identification is read from
 * its record separately and handed over as plain strings.
 */
#include "zus/plik_kedu.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "data/pola_wiersza.h"
#include "data/pomocnicze.h"
#include "platform/core/text.h"

namespace zus {

std::string kwotaDoKedu(core::Currency kwota) {
  // Ten-thousandths to grosze, halves to the even grosz.
  const std::int64_t surowa = kwota.raw();
  const std::int64_t skala = core::Currency::kScale / 100;
  std::int64_t grosze = surowa / skala;
  // Division truncates toward zero, so this is the size of the part cut off, and znak moves the
  // result away from zero. With 100 units to a grosz, 12350 gives 123 and remainder 50; 123 is
  // odd, so the text is "1.24". 12450 gives the even 124 and stays "1.24", and -12350 gives
  // "-1.24".
  const std::int64_t reszta = std::llabs(surowa % skala);
  const int znak = surowa < 0 ? -1 : 1;
  if (reszta * 2 > skala || (reszta * 2 == skala && (std::llabs(grosze) % 2) == 1))
    grosze += znak;
  if (grosze == 0) return "0.00";
  const std::int64_t bez = std::llabs(grosze);
  std::string tekst = std::to_string(bez / 100) + "." + (bez % 100 < 10 ? "0" : "") +
                      std::to_string(bez % 100);
  return grosze < 0 ? "-" + tekst : tekst;
}

std::string dataKedu(core::Date data) {
  return czescDaty('R', data) + "-" + czescDaty('M', data) + "-" + czescDaty('D', data);
}

std::string logicznaDoKedu(const std::string& znacznik) {
  return core::upper(core::trim(znacznik)) == "X" ? "true" : "false";
}

std::string wymiarDoKedu(int liczba) {
  return dopelnijLiczbe(liczba, 3, "0");
}

bool bezpiecznaNazwaPliku(const std::string& nazwa) {
  if (core::trim(nazwa).empty() || nazwa.find("..") != std::string::npos) return false;
  // Read as unsigned, or the bytes of Polish letters in UTF-8 could be negative and fail the test
  // for control characters.
  for (unsigned char c : nazwa)
    if (c < 0x20 || std::string_view("\\/:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos)
      return false;
  return true;
}

IdentyfikacjaPlatnika identyfikacjaPlatnika(db::DataSet& d) {
  auto tekst = [&](const char* pole) { return tekstPrzyciety(d, pole); };
  IdentyfikacjaPlatnika id;
  id.p[0] = tylkoCyfry(tekst("DawcaNIP"));
  id.p[1] = tekst("DawcaREGON");
  id.p[2] = tekst("DawcaPESEL");
  id.p[3] = tekst("RodzajDoku");
  id.p[4] = tekst("SeriaNumer");
  id.p[5] = tekst("NazwaSkrot");
  id.p[6] = tekst("Nazwisko");
  id.p[7] = tekst("PierwszeIm");
  const core::Date urodzenia = d.fieldByName("DataUrodze").asDate();
  // An empty birth date leaves p[8] empty, and blokII then writes no p9.
  if (!urodzenia.isEmpty()) id.p[8] = dataKedu(urodzenia);
  return id;
}

PlikKedu::PlikKedu(core::Date utworzono) {
  xml_.otworz("KEDU", {{"wersja_schematu", "1"},
                       {"xmlns", kPrzestrzenKedu},
                       {"xmlns:xsi", kPrzestrzenXsi},
                       {"xsi:schemaLocation", std::string(kPrzestrzenKedu) + " kedu_4.xsd"}});
  xml_.otworz("naglowek.KEDU");
  xml_.otworz("program");
  xml_.element("producent", "Veltrano");
  xml_.element("symbol", "Płatnik");
  xml_.element("wersja", "1001001");
  xml_.zamknij("program");
  xml_.element("data_utworzenia_KEDU", dataKedu(utworzono));
  xml_.element("status_kontroli", "0");
  xml_.zamknij("naglowek.KEDU");
}

void PlikKedu::otworzDokument(const std::string& nazwa, int numer) {
  xml_.otworz(nazwa, {{"status_kontroli", "0"}, {"id_dokumentu", std::to_string(numer)}});
}

void PlikKedu::zamknijDokument(const std::string& nazwa) {
  xml_.zamknij(nazwa);
}

void PlikKedu::blokII(const IdentyfikacjaPlatnika& id) {
  xml_.otworz("II");
  // The number comes from the position, not from a running count: with p[1] empty, p1 is followed
  // by p3.
  for (size_t i = 0; i < id.p.size(); ++i)
    if (!id.p[i].empty()) xml_.element("p" + std::to_string(i + 1), id.p[i]);
  xml_.zamknij("II");
}

void PlikKedu::zapisz(const std::string& sciezka) {
  // A repeated save writes the same text again without a second end tag.
  if (!zamkniety_) {
    xml_.zamknij("KEDU");
    zamkniety_ = true;
  }
  xml_.zapisz(sciezka);
}

}  // namespace zus
