/*
 * Builds the text of a statement in memory, then writes it to a path worked out from the payer
 * row. zapiszPlikNfz drives the work in a fixed order: path, text, question about an existing
 * file, write; it gives up at the first step that fails. trescPlikuNfz walks the rows twice,
 * because the "#2" line holds the count and the sums yet stands before the "#3" lines. Lines are
 * put together by Rekord objects appending to one shared string, so the end of a Rekord's scope
 * decides where a line ends.
 */
#include "payroll_reports/plik_nfz.h"

#include "data/GBazyLis.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "platform/core/codepage.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/dbase/dataset.h"
#include "platform/forms/messages.h"

namespace {

const std::string kTytulPlikNfz = "System zarządzania \"TOLMAR\"";

// Expects a value from 0 up: 5 gives "05", 12 gives "12". A sign has to be taken off before the
// call.
std::string dwieCyfry(int n) {
  return (n < 10 ? "0" : "") + std::to_string(n);
}

// One line of the file: the fields joined by ";" and ended by CR LF.
class Rekord {
 public:
  Rekord(std::string& tekst, const std::string& znacznik) : tekst_(tekst) { tekst_ += znacznik; }
  ~Rekord() { tekst_ += "\r\n"; }
  Rekord& operator<<(const std::string& pole) {
    tekst_ += ";" + pole;
    return *this;
  }

 private:
  // Refers to the caller's string, which must outlive the record. Two records alive on one string
  // would mix their fields and line ends.
  std::string& tekst_;
};

// A text field of the file: without its trailing blanks, refused when it would break a field
// or a line.
std::string pole(db::DataSet& d, const char* nazwa, const std::string& kogo) {
  const std::string t = core::trimRight(d.fieldByName(nazwa).asString());
  if (t.find_first_of(";\r\n") != std::string::npos)
    throw NiedozwolonyZnakNfz("Pole \"" + std::string(nazwa) + "\" " + kogo +
                              " zawiera znak \";\" lub koniec wiersza!  Popraw je, plik "
                              "elektroniczny nie został zapisany.");
  return t;
}

}  // namespace

std::string kwotaPlikuNfz(core::Currency kwota) {
  // Rounded to whole grosze before the split, so both parts come from one integer: -50.005 becomes
  // -5001 and is written "-50,01".
  std::int64_t grosze = core::wholeSteps(kwota, core::kGrosz, core::Rounding::HalfAwayFromZero);
  // Tested after rounding, so -0.004 is written "0,00" without a minus.
  if (grosze == 0) return "0,00";
  // The sign is kept apart because -5 / 100 is 0 and would lose it; -5 grosze gives "-0,05".
  const bool minus = grosze < 0;
  if (minus) grosze = -grosze;
  return (minus ? "-" : "") + std::to_string(grosze / 100) + "," + dwieCyfry(grosze % 100);
}

std::string dataPlikuNfz(core::Date data) {
  // The blank form has the same ten characters as a full date.
  if (data.isEmpty()) return "    -  -  ";
  return std::to_string(data.year()) + "-" + dwieCyfry(data.month()) + "-" + dwieCyfry(data.day());
}

std::string sciezkaPlikuNfz(db::DataSet& d, core::Period okres) {
  const std::string folder = core::trim(d.fieldByName("SciezkaNFZ").asString());
  if (folder.empty()) return {};
  std::string nip;
  // Keeps digits and dashes, so "PL 123-45" adds "123-45" to the file name.
  for (char c : d.fieldByName("DawcaNIP").asString())
    if ((c >= '0' && c <= '9') || c == '-') nip += c;
  return dodajUkosnik(folder) + "1_" + nip + "_" + okres.yearText() + "_" + okres.monthText() +
         "_1.sko";
}

std::string trescPlikuNfz(db::DataSet& w, db::DataSet& d, core::Period okres, core::Date data) {
  int ile = 0;
  core::Currency pobrane, roznica;
  // First walk: the count and the two sums for the "#2" line. The sums stay unrounded until
  // kwotaPlikuNfz writes them.
  for (w.first(); !w.eof(); w.next()) {
    ++ile;
    const core::Currency p = w.fieldByName("Rozne007M4").asCurrency();
    pobrane += p;
    roznica += w.fieldByName("PracZdrZus").asCurrency() - p;
  }
  const std::string kasa = core::left(d.fieldByName("KodKasyNfz").asString(), 2);
  std::size_t uzyte = 0;
  const int oddzial = std::stoi(kasa, &uzyte);
  // stoi stops at the first character that is not a digit, so "7A" would pass as 7; comparing the
  // length used refuses it. "07" is accepted and written as "7".
  if (uzyte != kasa.size()) throw std::invalid_argument("KodKasyNfz");

  std::string t = "#1;1\r\n";
  const std::string platnik = "płatnika";
  {
    // The inner block ends this record, and with it the line, before the first "#3" is appended.
    Rekord r(t, "#2");
    r << std::to_string(oddzial) << pole(d, "DawcaNIP", platnik) << pole(d, "DawcaREGON", platnik)
      << pole(d, "NazwaPelna", platnik) << pole(d, "DawcaUlica", platnik)
      << pole(d, "DawcNrDomu", platnik) << pole(d, "DawcaLokal", platnik)
      << tylkoCyfry(d.fieldByName("DawcaKodPo").asString()) << pole(d, "DawcMiejsc", platnik)
      << pole(d, "KodGminy", platnik) << okres.yearText() << std::to_string(okres.month()) << "1"
      << dataPlikuNfz(data) << std::to_string(ile) << kwotaPlikuNfz(pobrane)
      << kwotaPlikuNfz(roznica);
  }
  // Second walk, which needs first() again as the summing loop left the rows at their end.
  for (w.first(); !w.eof(); w.next()) {
    const std::string kto = "osoby " + core::trimRight(w.fieldByName("Nazwisko").asString()) + " " +
                            core::trimRight(w.fieldByName("PierwszeIm").asString());
    const core::Currency p = w.fieldByName("Rozne007M4").asCurrency();
    // When a field is refused halfway, the destructor still adds CR LF, but the text is dropped
    // with the exception.
    Rekord r(t, "#3");
    r << pole(w, "BiorcPESEL", kto) << pole(w, "BiorcaNIP", kto) << pole(w, "RodzajDoku", kto)
      << pole(w, "SeriaNumer", kto) << pole(w, "Nazwisko", kto) << pole(w, "PierwszeIm", kto)
      << dataPlikuNfz(w.fieldByName("DataUrodze").asDate()) << pole(w, "BiorcaPlec", kto)
      << pole(w, "BiorcUlica", kto) << pole(w, "BiorNrDomu", kto) << pole(w, "BiorcLokal", kto)
      << tylkoCyfry(w.fieldByName("BiorKodPoc").asString()) << pole(w, "BiorMiejsc", kto)
      << pole(w, "KodGminy", kto) << kwotaPlikuNfz(p)
      << kwotaPlikuNfz(w.fieldByName("PracZdrZus").asCurrency() - p);
  }
  return t;
}

bool zapiszPlikNfz() {
  StanProgramu& s = MKsiega();
  TBazyLista& bl = *BazyLista;
  const std::string sciezka = sciezkaPlikuNfz(bl.bDawca, s.okresRoboczy);
  if (sciezka.empty()) {
    ui::info(
        "Nie podano katalogu pliku elektronicznego!  Wpisz go w funkcji \"Informacja o firmie, "
        "Konfiguracja NFZ\" ...");
    return false;
  }
  std::string tresc;
  try {
    // Built before the question below, so the user is not asked to replace a file with a text that
    // cannot be made.
    tresc = trescPlikuNfz(bl.bQueryPomoc, bl.bDawca, s.okresRoboczy, s.dataPodpowiadana);
  } catch (const NiedozwolonyZnakNfz& e) {
    ui::info(e.what());
    return false;
  } catch (const std::exception&) {
    ui::info("Błędnie wprowadzona ścieżka do katalogu z plikiem elektronicznym !  Sprawdź ...");
    return false;
  }
  const std::string C = nazwaMiesiaca(2, s.okresRoboczy);
  if (core::fileExists(sciezka) &&
      ui::ask("Na dysku istnieje plik z \"Zestawieniem obniżonych składek zdrowotnych\" za " + C +
                  "\"!\rCzy zniszczyć istniejący zbiór i utworzyć nowy ?",
              ui::mrYes, kTytulPlikNfz) != ui::mrYes)
    return false;
  try {
    // The conversion is an argument, so it is finished before writeFile starts; a failure in it
    // leaves the disk untouched.
    core::writeFile(sciezka, core::fromUtf8(tresc, core::CodePage::Windows1250));
  } catch (const std::exception&) {
    ui::info("Błędnie wprowadzona ścieżka do katalogu z plikiem elektronicznym !  Sprawdź ...");
    return false;
  }
  ui::info(
      "Przygotowanie pliku elektronicznego z \"Zestawieniem obniżonych składek zdrowotnych\" "
      "zostało zakończone !");
  return true;
}
