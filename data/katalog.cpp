#include "data/katalog.h"

#include <charconv>
#include <stdexcept>

#include "platform/core/date.h"
#include "platform/core/files.h"
#include "platform/core/text.h"

namespace {

db::FieldDef poleZOpisu(std::string_view element) {
  const auto dwukropek = element.find(':');
  if (dwukropek == std::string_view::npos || dwukropek == 0 || dwukropek + 1 >= element.size())
    throw std::invalid_argument("field item without a type: " + std::string(element));
  std::string nazwa(element.substr(0, dwukropek));
  const std::string_view typ = element.substr(dwukropek + 1);
  if (typ.size() == 1) {
    switch (typ[0]) {
      case 'W':
        return db::FieldDef::word(std::move(nazwa));
      case 'S':
        return db::FieldDef::smallInt(std::move(nazwa));
      case 'I':
        return db::FieldDef::integer(std::move(nazwa));
      case 'F':
        return db::FieldDef::floating(std::move(nazwa));
      case 'Y':
        return db::FieldDef::currency(std::move(nazwa));
      case 'D':
        return db::FieldDef::date(std::move(nazwa));
      case 'L':
        return db::FieldDef::boolean(std::move(nazwa));
      default:
        break;
    }
  } else if (typ[0] == 'C') {
    int szerokosc = 0;
    const auto wynik = std::from_chars(typ.data() + 1, typ.data() + typ.size(), szerokosc);
    if (wynik.ec == std::errc() && wynik.ptr == typ.data() + typ.size() && szerokosc > 0)
      return db::FieldDef::character(std::move(nazwa), szerokosc);
  }
  throw std::invalid_argument("bad field type: " + std::string(element));
}

double liczbaZTekstu(const std::string& tekst) {
  std::string t = core::replaceAll(core::trim(tekst), ",", ".");
  double wartosc = 0;
  const auto wynik = std::from_chars(t.data(), t.data() + t.size(), wartosc);
  if (wynik.ec != std::errc() || wynik.ptr != t.data() + t.size())
    throw std::invalid_argument("not a number: " + tekst);
  return wartosc;
}

void ustawPole(db::Field& pole, const std::string& wartosc) {
  if (core::trim(wartosc).empty()) {
    pole.clear();
    return;
  }
  switch (pole.type()) {
    case db::FieldType::Numeric:
    case db::FieldType::Float:
      pole.setAsFloat(liczbaZTekstu(wartosc));
      break;
    case db::FieldType::Date:
      pole.setAsDate(core::Date::parse(wartosc));
      break;
    case db::FieldType::Logical:
      pole.setAsBoolean(wartosc == "T");
      break;
    default:
      pole.setAsString(core::left(wartosc, static_cast<std::size_t>(pole.width())));
      break;
  }
}

void usunNiepelnaTabele(const std::string& sciezka) {
  const std::string folder = core::folderOf(sciezka);
  core::removeFile(sciezka);
  core::removeFile(
      core::resolveFile(folder, core::fileNameOf(core::changeExtension(sciezka, ".MDX"))));
}

}  // namespace

std::vector<db::FieldDef> polaTabeli(std::string_view opis) {
  std::vector<db::FieldDef> pola;
  std::size_t i = 0;
  while (i < opis.size()) {
    while (i < opis.size() && (opis[i] == ' ' || opis[i] == '\n' || opis[i] == '\t')) ++i;
    std::size_t j = i;
    while (j < opis.size() && opis[j] != ' ' && opis[j] != '\n' && opis[j] != '\t') ++j;
    if (j > i) pola.push_back(poleZOpisu(opis.substr(i, j - i)));
    i = j;
  }
  return pola;
}

OpisTabeli nowyOpisTabeli(std::string nazwa, std::string plik, FolderTabeli folder,
                          std::string_view pola, int dlugoscRekordu,
                          std::vector<db::IndexDef> indeksy) {
  OpisTabeli opis;
  opis.nazwa = std::move(nazwa);
  opis.plik = std::move(plik);
  opis.folder = folder;
  opis.pola = polaTabeli(pola);
  opis.indeksy = std::move(indeksy);
  opis.dlugoscRekordu = dlugoscRekordu;
  return opis;
}

std::vector<WierszStartowy> wierszeStartowe(const std::vector<std::string>& kolumny,
                                            const std::vector<std::vector<std::string>>& wiersze) {
  std::vector<WierszStartowy> wynik;
  for (const std::vector<std::string>& wartosci : wiersze) {
    if (wartosci.size() != kolumny.size())
      throw std::invalid_argument("seed row does not match its columns: " + kolumny.front());
    WierszStartowy wiersz;
    for (std::size_t i = 0; i < kolumny.size(); ++i) wiersz.push_back({kolumny[i], wartosci[i]});
    wynik.push_back(std::move(wiersz));
  }
  return wynik;
}

const std::vector<OpisTabeli>& katalogTabel() {
  static const std::vector<OpisTabeli> katalog = [] {
    std::vector<OpisTabeli> k;
    dodajTabeleKsiegowosci(k);
    dodajTabelePlacIMajatku(k);
    return k;
  }();
  return katalog;
}

const OpisTabeli& opisTabeli(const std::string& nazwa) {
  for (const OpisTabeli& opis : katalogTabel())
    if (core::equalsIgnoreCase(opis.nazwa, nazwa)) return opis;
  throw std::out_of_range("no table in the catalogue: " + nazwa);
}

void utworzTabele(db::Table& komponent, const OpisTabeli& opis, const std::string& plik,
                  bool zDanymi) {
  komponent.close();
  komponent.setTableName(plik);
  const std::string sciezka = komponent.path();
  db::createTable(sciezka, opis.pola, opis.indeksy);
  // The component goes on with the tags of the table it created.
  komponent.setIndexDefs(opis.indeksy);
  if (!zDanymi || opis.wiersze.empty()) return;
  // From here on the file exists: a row that cannot be written must not leave a table behind
  // that the next opening would take as complete. The rows go in in record order.
  const std::string indeks = komponent.indexName();
  komponent.setIndexName("");
  try {
    komponent.open();
    for (const WierszStartowy& wiersz : opis.wiersze) {
      komponent.append();
      for (const auto& [pole, wartosc] : wiersz) ustawPole(komponent.fieldByName(pole), wartosc);
      komponent.post();
    }
    komponent.close();
  } catch (...) {
    // The file goes anyway; the first failure is the one to report.
    try {
      if (komponent.active()) komponent.cancel();
    } catch (...) {
    }
    try {
      komponent.close();
    } catch (...) {
    }
    komponent.setIndexName(indeks);
    usunNiepelnaTabele(sciezka);
    throw;
  }
  komponent.setIndexName(indeks);
}

void utworzTabele(db::Table& komponent, const OpisTabeli& opis, bool zDanymi) {
  const std::string plik = komponent.tableName().empty() ? opis.plik : komponent.tableName();
  utworzTabele(komponent, opis, plik, zDanymi);
}
