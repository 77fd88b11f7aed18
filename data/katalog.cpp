/*
 * Parses compact text layouts into field definitions, holds the assembled catalogue, relates its
 * entries to file names, and creates table files with their seed rows. The layouts are parsed when
 * the catalogue is first asked for, so a malformed item throws there and not when its table is
 * created. Lookups by key and by file name walk the same list in order, and the first match wins.
 * Creation writes an empty table from the entry, then appends the seed rows through the caller's
 * component and deletes the files if a row fails.
 */
#include "data/katalog.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"

#include "platform/core/date.h"
#include "platform/core/files.h"
#include "platform/core/text.h"

namespace {

// Splits at the first colon: "P_NIP:C13" gives the name P_NIP and a text field 13 wide. Name and
// type must both be non-empty, so typ[0] exists in the code below. A bare "C" has no width,
// reaches the switch as an unknown single letter and ends in the final throw.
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
    // The digits must run to the end of the item and give a positive int; "C0", "C13x" and an
    // overflowing width fall through to the throw.
    int szerokosc = 0;
    const auto wynik = std::from_chars(typ.data() + 1, typ.data() + typ.size(), szerokosc);
    if (wynik.ec == std::errc() && wynik.ptr == typ.data() + typ.size() && szerokosc > 0)
      return db::FieldDef::character(std::move(nazwa), szerokosc);
  }
  throw std::invalid_argument("bad field type: " + std::string(element));
}

// from_chars knows only the point as decimal separator, whatever the locale, hence the replacement
// of commas. The whole text must be consumed: "12,5" gives 12.5, while "1,234.5" becomes
// "1.234.5", stops at the second point and throws.
double liczbaZTekstu(const std::string& tekst) {
  std::string t = core::replaceAll(core::trim(tekst), ",", ".");
  double wartosc = 0;
  const auto wynik = std::from_chars(t.data(), t.data() + t.size(), wartosc);
  if (wynik.ec != std::errc() || wynik.ptr != t.data() + t.size())
    throw std::invalid_argument("not a number: " + tekst);
  return wartosc;
}

void ustawPole(db::Field& pole, const std::string& wartosc) {
  // Blank text is handled before the type is looked at, so it never reaches the number or date
  // parser, which would have nothing to parse.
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
      // Only the exact text "T" gives true; "t" or "T " is stored as false.
      pole.setAsBoolean(wartosc == "T");
      break;
    default:
      pole.setAsString(core::left(wartosc, static_cast<std::size_t>(pole.width())));
      break;
  }
}

// Deletes the table together with the .MDX file of the same base name in its folder, because the
// table was created with its index tags and both belong to the failed creation.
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
    // Trailing blanks leave j equal to i, so no empty item is parsed; generated lists may
    // therefore end in a blank.
    if (j > i) pola.push_back(poleZOpisu(opis.substr(i, j - i)));
    i = j;
  }
  return pola;
}

// The record length is stored as given, and `wiersze` stays empty for the caller to fill.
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
    // Values are paired with columns by position, so a shorter row would be read past its end and
    // a longer one would lose values.
    if (wartosci.size() != kolumny.size())
      throw std::invalid_argument("seed row does not match its columns: " + kolumny.front());
    WierszStartowy wiersz;
    for (std::size_t i = 0; i < kolumny.size(); ++i) wiersz.push_back({kolumny[i], wartosci[i]});
    wynik.push_back(std::move(wiersz));
  }
  return wynik;
}

const std::vector<OpisTabeli>& katalogTabel() {
  // Built once, on the first call. If a group throws, the static stays uninitialised and the next
  // call builds it again. Later calls return the same vector, so references and pointers to its
  // entries stay valid.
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

NazewnictwoTabeli nazewnictwoTabeli(const OpisTabeli& opis) {
  // The month is tested first because a monthly pattern such as "{mies}{rok}.dBF" holds the year
  // marker too and would otherwise count as yearly.
  if (opis.plik.find(kZnacznikMiesiaca) != std::string::npos) return NazewnictwoTabeli::Miesieczne;
  if (opis.plik.find(kZnacznikRoku) != std::string::npos) return NazewnictwoTabeli::Roczne;
  return NazewnictwoTabeli::Stale;
}

std::string plikWgWzoru(const std::string& wzor, const std::string& rok, int miesiac) {
  std::string plik = core::replaceAll(wzor, std::string(kZnacznikRoku), rok);
  if (plik.find(kZnacznikMiesiaca) != std::string::npos)
    plik = core::replaceAll(plik, std::string(kZnacznikMiesiaca), skrotMiesiaca(miesiac));
  return plik;
}

std::string plikTabeli(const OpisTabeli& opis, const std::string& rok, int miesiac) {
  return plikWgWzoru(opis.plik, rok, miesiac);
}

bool jestWzorem(const std::string& plik) {
  return plik.find(kZnacznikRoku) != std::string::npos ||
         plik.find(kZnacznikMiesiaca) != std::string::npos;
}

// Walks pattern and name with separate positions, since a marker is longer than what it stands
// for. For "PIT5{rok}.dBF" and "pit52024.dbf" the marker moves i from 4 to 9 but j from 4 to 8,
// and both then end together.
bool pasujeDoWzoru(const std::string& wzor, const std::string& plik) {
  // Both sides in upper case, the markers too.
  const std::string w = core::upper(wzor);
  const std::string p = core::upper(plik);
  const std::string rok = core::upper(std::string(kZnacznikRoku));
  const std::string miesiac = core::upper(std::string(kZnacznikMiesiaca));
  auto cyfry = [&](std::size_t j) {
    return j + 4 <= p.size() && std::all_of(p.begin() + j, p.begin() + j + 4,
                                            [](unsigned char c) { return std::isdigit(c); });
  };
  // j never passes the end of p, as it advances only over matched characters; at the end compare
  // sees an empty piece and no month matches.
  auto skrot = [&](std::size_t j) {
    for (int m = 1; m <= 12; ++m)
      if (p.compare(j, 3, skrotMiesiaca(m)) == 0) return true;
    return false;
  };
  std::size_t i = 0, j = 0;
  while (i < w.size()) {
    if (w.compare(i, rok.size(), rok) == 0) {
      if (!cyfry(j)) return false;
      i += rok.size();
      j += 4;
    } else if (w.compare(i, miesiac.size(), miesiac) == 0) {
      if (!skrot(j)) return false;
      i += miesiac.size();
      j += 3;
    } else {
      if (j >= p.size() || p[j] != w[i]) return false;
      ++i;
      ++j;
    }
  }
  return j == p.size();
}

const OpisTabeli* opisDlaPliku(const std::string& plik) {
  for (const OpisTabeli& opis : katalogTabel())
    if (!opis.plik.empty() && pasujeDoWzoru(opis.plik, plik)) return &opis;
  return nullptr;
}

void utworzTabele(db::Table& komponent, const OpisTabeli& opis, const std::string& plik,
                  bool zDanymi) {
  komponent.close();
  komponent.setTableName(plik);
  // Read after the name is set, so the path joins the component's folder with the new file name.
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
    // Declared inside the try so that on an exception it is destroyed before the handler deletes
    // the files.
    OtwartaTabela tabela(komponent);
    for (const WierszStartowy& wiersz : opis.wiersze) {
      komponent.append();
      for (const auto& [pole, wartosc] : wiersz) ustawPole(komponent.fieldByName(pole), wartosc);
      tabela.zapisz();
    }
    // Closed explicitly within the try, so a failure while closing also removes the table.
    tabela.zamknij();
  } catch (...) {
    // The file goes anyway; the first failure is the one to report.
    komponent.setIndexName(indeks);
    usunNiepelnaTabele(sciezka);
    throw;
  }
  komponent.setIndexName(indeks);
}

void utworzTabele(db::Table& komponent, const OpisTabeli& opis, bool zDanymi) {
  // A pattern is not filled in here: for a yearly or monthly entry the component must already hold
  // the finished file name.
  const std::string plik = komponent.tableName().empty() ? opis.plik : komponent.tableName();
  utworzTabele(komponent, opis, plik, zDanymi);
}
