/*
 * Registers a payer by writing its record as a text file of tagged, fixed-width records. The
 * command at the end settles the folder, takes the accident rate from the rate table, reads the
 * payer record and asks the user before it writes. Each table is reached through a guard, and a
 * guard that fails ends the command. The whole text is built in memory first and converted to the
 * file's code page only when written. Fields are found by position, so the helpers that format
 * them must keep their widths exact.
 */
#include "zus/plik_platnika.h"

#include <exception>
#include <filesystem>

#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "platform/core/codepage.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/forms/messages.h"
#include "platform/forms/table_guard.h"
#include "zus/plik_kedu.h"

namespace zus {

namespace {

const char* const kNiedostepna =
    "Baza  danych  (z informacjami o Płatniku Składek)  jest  niedostępna!    Powtórz  operację  "
    "za  chwilę  ...";

// ddmmyyyy, or 8 spaces for the empty date.
std::string dataPliku(core::Date d) {
  if (d.isEmpty()) return std::string(8, ' ');
  return czescDaty('D', d) + czescDaty('M', d) + czescDaty('R', d);
}

std::string flaga(const std::string& wartosc) {
  // One character either way, so the fields after it keep their columns. A lower-case "x" counts
  // as not set here, unlike in logicznaDoKedu.
  return core::trim(wartosc) == "X" ? "X" : " ";
}

}  // namespace

DanePlatnika danePlatnika(db::DataSet& d) {
  return {core::trim(d.fieldByName("SymbolPlat").asString()),
          core::trim(d.fieldByName("SciezkaPP").asString())};
}

std::string folderPlatnika(const std::string& sciezkaPP) {
  // Separators are unified before the drive test. "C:\PP" becomes "C:/PP", matches letter and
  // colon and gives an empty result, on which zakladaniePlatnikaSkladek stops without a message.
  std::string folder = core::replaceAll(core::trim(sciezkaPP), "\\", "/");
  // A Windows drive ("C:/...") names no folder of this system.
  if (folder.size() >= 2 && folder[1] == ':' &&
      ((folder[0] >= 'A' && folder[0] <= 'Z') || (folder[0] >= 'a' && folder[0] <= 'z')))
    return {};
  return folderEksportu(folder);
}

std::string dopelnijPole(const std::string& tekst, std::size_t szerokosc) {
  // Padding serves the short values and the cut the long ones: at width 5, " ab " becomes "ab" and
  // three spaces, while "abcdefg" becomes "abcde".
  return core::left(core::padRight(core::trim(tekst), szerokosc), szerokosc);
}

std::string trescPlikuPlatnika(db::DataSet& d, core::Currency stawka, core::Date dzien) {
  auto t = [&](const char* pole, std::size_t n) { return dopelnijPole(d.fieldByName(pole).asString(), n); };
  // The digits are picked out before the padding, so separators take up no width: "123-456-78-90"
  // at width 13 is ten digits and three spaces.
  auto cyfry = [&](const char* pole, std::size_t n) {
    return dopelnijPole(tylkoCyfry(d.fieldByName(pole).asString()), n);
  };
  auto data = [&](const char* pole) { return dataPliku(d.fieldByName(pole).asDate()); };
  // Only "F" selects the records DEPL and PPDB. Any other value, an empty one included, is written
  // as "P" with the single record DEPP.
  const bool fizyczna = core::trim(d.fieldByName("OsobaFizPr").asString()) == "F";
  std::string s;
  auto wiersz = [&](const std::string& w) { s += w + "\r\n"; };
  auto rekord = [&](const char* znacznik, const std::string& dane) {
    wiersz(std::string("<") + znacznik + ">");
    wiersz(dane);
    wiersz(std::string("</") + znacznik + ">");
  };
  wiersz("<!DOCTYPE BDPLAT SYSTEM 'BDPLAT.DTD'[");
  wiersz("<!ENTITY wersja '000.00'>");
  wiersz("<!ENTITY strona.kodowa 'ISO 8859-2'>]>");
  wiersz("<BDPLAT>");
  wiersz("<PLATNIK>");
  rekord("DOPL", std::string(fizyczna ? "F" : "P") + dataPliku(dzien) + dataPliku(dzien) +
                     t("JednostZus", 24));
  const std::string zero = " 0" + std::string(18, ' ');
  rekord("GDPZ", zero + zero + zero);
  rekord("ADIPL", cyfry("DawcaNIP", 13) + t("DawcaREGON", 14) + t("DawcaPESEL", 11) +
                      t("RodzajDoku", 1) + t("SeriaNumer", 9) + t("NazwaSkrot", 31) +
                      t("Nazwisko", 31) + t("PierwszeIm", 22) + data("DataUrodze"));
  if (fizyczna) {
    rekord("DEPL", t("DrugieImie", 22) + t("MiejsceUro", 26) + t("Obywatelst", 22));
    rekord("PPDB", t("KodUprawni", 2) + t("NrUprawni", 15) + t("NazUprawni", 72) +
                       data("DatUprawni") + data("Rozpocecie"));
  } else {
    rekord("DEPP", t("NazwaPelna", 62) + flaga(d.fieldByName("CzyBudzet").asString()) +
                       t("OrganZaloz", 31) + flaga(d.fieldByName("CzyRejestr").asString()) +
                       t("NrRejestr", 15) + data("DatRejestr") + t("NazRejestr", 72) +
                       data("Rozpocecie"));
  }
  // The rate in hundredths of a percent, as a whole number.
  const long long stawkaSetne =
      core::wholeSteps(stawka, core::kGrosz, core::Rounding::HalfAwayFromZero);
  rekord("IDPS", std::string(24, ' ') + std::to_string(stawkaSetne));
  rekord("ASPL", cyfry("DawcaKodPo", 5) + t("DawcMiejsc", 26) + t("DawcaGmina", 26) +
                     t("DawcaUlica", 30) + t("DawcNrDomu", 7) + t("DawcaLokal", 7) +
                     std::string(12 + 12 + 30, ' '));
  rekord("ASZP", std::string(155, ' '));
  rekord("ADKP", std::string(146, ' '));
  wiersz("</PLATNIK>");
  wiersz("</BDPLAT>");
  return s;
}

void zakladaniePlatnikaSkladek(const DanePlatnika& dane) {
  // The payer folder must exist or be made; without it nothing happens.
  const std::string folder = folderPlatnika(dane.sciezka);
  if (folder.empty()) return;
  std::error_code blad;
  // With an error code the call does not throw, and a folder that is already there is not an
  // error. The directory check that follows decides for both cases.
  std::filesystem::create_directory(folder, blad);  // a missing parent is not made
  if (!std::filesystem::is_directory(folder, blad)) return;

  core::Currency stawka;
  {
    // The inner block ends the guard on the rate table before the payer table is taken; only the
    // rate is carried out of it.
    db::Table& skala = BazyKsiega->bUbSkladki;
    ui::TableGuard tabela({ui::TableGuard::Entry{&skala, kNiedostepna}});
    if (!tabela) return;
    if (!skala.isEmpty()) {
      // The last row supplies the rate, whatever its start date. An empty table leaves the rate at
      // zero and the registration goes on.
      skala.last();
      stawka = skala.fieldByName("PlatWypadk").asCurrency();
    }
  }
  db::Table& dawca = BazyLista->bDawca;
  ui::TableGuard tabela({ui::TableGuard::Entry{&dawca, kNiedostepna, true}});
  if (!tabela) return;
  dawca.first();
  const bool fizyczna = core::trim(dawca.fieldByName("OsobaFizPr").asString()) == "F";
  const std::string nazwa = core::trim(dawca.fieldByName("NazwaPelna").asString()) +
                            (fizyczna ? " (Osoba Fizyczna)" : " (Osoba Prawna)");
  // The symbol names files in the payer folder: no separators, no parent folder.
  if (!bezpiecznaNazwaPliku(dane.symbol)) {
    ui::info(
        "Symbol Płatnika zawiera niedozwolne znaki np. /\\:*?\"<>| lub nie został wprowadzony!  "
        "Sprawdź ...");
    return;
  }
  if (!ui::askYes("Czy wprowadzić nowego Płatnika Składek  \"" + nazwa + "\" ?")) {
    ui::info("Płatnik  \"" + dane.symbol + "\"  nie został wprowadzony!");
    return;
  }
  const std::string plik = folder + "PLATNIK.REP";
  // The search ignores case, so an existing "platnik.rep" also brings up the question. Without
  // such a file the write follows directly.
  if (core::fileExistsIgnoreCase(folder, "PLATNIK.REP") &&
      !ui::askYes("Płatnik Składek  \"" + dane.symbol +
                  "\"  jest już założony!  Czy zniszczyć aktualne informacje i wprowadzić nowe?"))
    return;
  try {
    // Building the text, converting it and writing it share one handler, so an unreadable field
    // and a failed write end in the same message.
    core::writeFile(plik, core::fromUtf8(trescPlikuPlatnika(dawca, stawka, MKsiega().dataPodpowiadana),
                                         core::CodePage::Iso8859_2));
  } catch (const std::exception&) {
    ui::info("Płatnik  \"" + dane.symbol +
             "\"  nie został wprowadzony! " + kSprawdzDanePlatnika + " ...");
    return;
  }
  ui::info("Płatnik  \"" + dane.symbol + "\"  został poprawnie wprowadzony!");
}

}  // namespace zus
