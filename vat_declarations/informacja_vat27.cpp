/*
 * Reads VAT-27 headers and rows, fetches part C, prepares new and correcting headers and divides
 * the rows into sheets. The fetch clears the amounts in the edit copy, sums the month documents
 * per buyer in memory, and only then writes the sums back. One buyer key serves both the rows and
 * the sums. The functions that walk a table move its cursor, so a caller needing its place must
 * keep it.
 */
#include "vat_declarations/informacja_vat27.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "data/okres_vat.h"
#include "data/pomocnicze.h"
#include "platform/core/date.h"
#include "platform/core/text.h"

using core::Currency;

bool TNaglowekVat27::korekta() const {
  // Anything but "1" counts as a correction, an empty purpose included.
  return core::trim(tekst("CEL_ZLOZEN")) != "1";
}

std::vector<TPozycjaVat27> wczytajPozycjeVat27(db::DataSet& t) {
  std::vector<TPozycjaVat27> w;
  for (t.first(); !t.eof(); t.next())
    w.push_back({t.fieldByName("NR_RELACJA").asInteger(), t.fieldByName("NR_KOLEJNY").asInteger(),
                 t.fieldByName("ZMIANADAN0").asString(), t.fieldByName("VAT_NRNIP0").asString(),
                 t.fieldByName("NAZWA_NAB0").asString(), t.fieldByName("KWOTA_TRA0").asCurrency()});
  return w;
}

core::Period TNaglowekVat27::okres() const {
  return kwartalna() ? core::Period::quarterFromTexts(tekst("VAT_ROK"), tekst("VAT_MIESIA"))
                     : core::Period::fromTexts(tekst("VAT_ROK"), tekst("VAT_MIESIA"));
}

core::Period okresVat27(db::DataSet& n) {
  const std::string rok = n.fieldByName("VAT_ROK").asString();
  const std::string numer = n.fieldByName("VAT_MIESIA").asString();
  return core::trim(n.fieldByName("MC_KWARTAL").asString()) == "K"
             ? core::Period::quarterFromTexts(rok, numer)
             : core::Period::fromTexts(rok, numer);
}

namespace {

// Gives -1 for an empty text, a non-digit or more than four digits; the length limit keeps `stoi`
// within range. " 3 " gives 3, "2a" gives -1.
int liczba(const std::string& tekst) {
  const std::string t = core::trim(tekst);
  if (t.empty() || t.size() > 4 || t.find_first_not_of("0123456789") != std::string::npos)
    return -1;
  return std::stoi(t);
}

// The buyers' sums in the order they first appear, each under the NIP his first document writes.
struct SumyInformacjaVat27 {
  // Maps the buyer's key to his position in `kwoty` and `nazwy`, which must grow together.
  std::unordered_map<std::string, std::size_t> indeks;
  std::vector<std::pair<std::string, Currency>> kwoty;
  std::vector<std::string> nazwy;
  void dodaj(const std::string& nip, const std::string& nazwa, Currency kwota) {
    // `kwoty.size()` is the position the new entry is about to take; for a known buyer `emplace`
    // changes nothing and returns his old position. "12-3" and then "PL123" both have the key
    // "123", so they share one sum under "12-3".
    auto [it, nowy] = indeks.emplace(kluczNabywcyVat27(nip), kwoty.size());
    if (nowy) {
      kwoty.push_back({nip, {}});
      nazwy.push_back(nazwa);
    }
    kwoty[it->second].second += kwota;
  }
};

}  // namespace

std::string kluczNabywcyVat27(const std::string& nip) {
  return tylkoCyfry(nip);
}

Currency sumaPozycjiVat27(db::DataSet& t) {
  Currency s;
  // Leaves the cursor at the end of the table.
  for (t.first(); !t.eof(); t.next()) s += t.fieldByName("KWOTA_TRA0").asCurrency();
  return s;
}

WynikPobraniaVat27 pobierzCzescCVat27(db::Table& kopia, const TNaglowekVat27& n,
                                      db::Table& bMiesiac,
                                      const std::function<void(int)>& czytanyMiesiac) {
  WynikPobraniaVat27 w;
  // Every row starts at 0; rows are found again by their record number.
  std::unordered_map<std::string, int> wiersze;
  // Clearing comes before the period is checked, so an unreadable period leaves every amount at 0
  // and returns a message.
  for (kopia.first(); !kopia.eof(); kopia.next()) {
    kopia.edit();
    kopia.fieldByName("KWOTA_TRA0").setAsCurrency({});
    kopia.post();
    // `emplace` keeps the first row of a buyer; further rows with the same key stay at 0, so his
    // sum is not entered twice.
    wiersze.emplace(kluczNabywcyVat27(kopia.fieldByName("VAT_NRNIP0").asString()), kopia.recNo());
  }
  const core::Period okres = n.okres();
  SumyInformacjaVat27 s;
  if (okres.isEmpty()) {
    w.komunikaty.push_back("Błąd daty ...");
  } else {
    CzytanieOkresuVat c;
    // The "A" documents of the period, each at the value the VAT-7 shows among the supplies
    // taxed at the buyer: its amount outside the tax and its amount in the exempt slot.
    c.wiersze = [&s](db::Table& m) -> std::function<void()> {
      // The fields are looked up once for a table, and the returned function reuses them for its
      // rows.
      db::Field* sz = &m.fieldByName("Rejestr_SZ");
      db::Field* nip = &m.fieldByName("NrNip");
      db::Field* kontrahent = &m.fieldByName("Kontrahent");
      db::Field* nbr = &m.fieldByName("Kwota_NBR");
      db::Field* nzw = &m.fieldByName("Kwota_NZW");
      return [&s, sz, nip, kontrahent, nbr, nzw] {
        if (sz->asString() == "A")
          s.dodaj(nip->asString(), kontrahent->asString(), nbr->asCurrency() + nzw->asCurrency());
      };
    };
    c.czytanyMiesiac = czytanyMiesiac;
    // The month before the period is read without a word when it cannot be.
    c.odczytany = [&w](const MiesiacOkresuVat& m, OdczytMiesiacaVat odczyt) {
      if (odczyt == OdczytMiesiacaVat::BrakPliku && m.wiersze != WierszeOkresuVat::Przeniesione)
        w.komunikaty.push_back(pominietyMiesiac(m.miesiac));
    };
    c.blad = [&w](const MiesiacOkresuVat& m, const std::exception& e) {
      if (m.wiersze != WierszeOkresuVat::Przeniesione)
        w.komunikaty.push_back(pominietyMiesiac(m.miesiac, &e));
    };
    // The callbacks hold references to `s` and `w`; the sums must be complete before the loop
    // below writes them.
    czytajOkresVat(bMiesiac, bMiesiac.folder(), okres, c);
  }
  for (std::size_t i = 0; i < s.kwoty.size(); ++i) {
    const auto& [nip, kwota] = s.kwoty[i];
    try {
      // Each buyer occurs once in the sums, so appended rows need not be added to `wiersze`.
      if (auto it = wiersze.find(kluczNabywcyVat27(nip)); it != wiersze.end()) {
        kopia.setRecNo(it->second);
        kopia.edit();
      } else {
        kopia.append();
        kopia.fieldByName("NR_RELACJA").setAsInteger(0);
        kopia.fieldByName("NR_KOLEJNY").setAsInteger(0);
        kopia.fieldByName("VAT_NRNIP0").setAsString(nip);
        kopia.fieldByName("ZMIANADAN0").setAsString("");
        kopia.fieldByName("NAZWA_NAB0").setAsString(s.nazwy[i]);
      }
      kopia.fieldByName("KWOTA_TRA0").setAsCurrency(kwota);
      kopia.post();
    } catch (const std::exception&) {
      // The unfinished row is dropped before the error goes on; rows already posted stay.
      if (kopia.state() != db::DataSetState::Browse) kopia.cancel();
      throw;
    }
  }
  if (!okres.isEmpty()) w.razem = sumaPozycjiVat27(kopia);
  kopia.first();
  return w;
}

TNaglowekVat27 nowyNaglowekVat27(core::Period okres, const TNaglowekVat27* poprzedni,
                                 core::Date dataPodpowiadana) {
  TNaglowekVat27 n;
  if (poprzedni) {
    // Only fields that have a value are copied, so missing ones stay missing in the new header.
    for (const char* p : {"VAT_NR_NIP", "NAZWAURZAD", "KOD_URZAD", "PODATNIK", "PELNANAZWA",
                          "NAZWISKO", "IMIE", "H_IMIE", "H_NAZWISKO", "H_TELEFON"})
      if (poprzedni->maWartosc(p)) n.ustawTekst(p, poprzedni->tekst(p));
    n.ustawDate("WYPELNIONO", dataPodpowiadana);
  }
  n.ustawTekst("CEL_ZLOZEN", "1");
  n.ustawTekst("VAT_ROK", okres.yearText());
  n.ustawTekst("VAT_MIESIA", okres.numberText());
  n.ustawTekst("MC_KWARTAL", okres.isQuarter() ? "K" : "M");
  return n;
}

std::optional<TNaglowekVat27> korektaVat27(const TNaglowekVat27& ostatni, long long nrRelacja,
                                           core::Date dzisiaj) {
  // An unreadable purpose gives -1 and is followed by "2", as is "1"; "8" gives "9", and "9" gives
  // no correction.
  const int cel = liczba(ostatni.tekst("CEL_ZLOZEN"));
  if (cel >= 9) return std::nullopt;
  TNaglowekVat27 k;
  for (const char* p :
       {"MC_KWARTAL", "FORMULARZ",  "VAT_NR_NIP", "NAZWAURZAD", "KOD_URZAD",  "PODATNIK",
        "PELNANAZWA", "NUMERREGON", "NAZWISKO",   "IMIE",       "DATAURODZE", "NUMERPESEL",
        "KODKRAJU",   "NAZWAKRAJU", "WOJEWODZTW", "POWIAT",     "GMINA",      "ULICA",
        "NRDOMU",     "NRLOKALU",   "MIEJSCOWOS", "KODPOCZTOW", "POCZTA",     "H_IMIE",
        "H_NAZWISKO", "H_TELEFON"}) {
    if (!ostatni.maWartosc(p)) continue;
    if (std::string(p) == "DATAURODZE")
      k.ustawDate(p, ostatni.data(p));
    else
      k.ustawTekst(p, ostatni.tekst(p));
  }
  // Year and period are taken over as text, so the index is built from the same characters:
  // "2024", "05" and "2" give "2024052".
  const std::string rok = ostatni.tekst("VAT_ROK"), okres = ostatni.tekst("VAT_MIESIA");
  k.ustawTekst("VAT_ROK", rok);
  k.ustawTekst("VAT_MIESIA", okres);
  const std::string nowy = cel < 1 ? "2" : std::to_string(cel + 1);
  k.ustawTekst("CEL_ZLOZEN", nowy);
  k.ustawTekst("VAT_INDEKS", rok + okres + nowy);
  k.ustawLiczbe("NR_RELACJA", nrRelacja);
  k.ustawDate("WYPELNIONO", dzisiaj);
  return k;
}

void przejdzDoOstatniegoZlozeniaVat27(db::DataSet& t) {
  if (t.isEmpty()) return;
  const core::Period okres = okresVat27(t);
  db::Bookmark najlepszy = t.bookmark();
  // Starts below the -1 of an unreadable purpose, so such a row can still be chosen; among equal
  // purposes the first one read wins.
  int cel = -2;
  for (t.first(); !t.eof(); t.next()) {
    if (okresVat27(t) != okres) continue;
    const int c = liczba(t.fieldByName("CEL_ZLOZEN").asString());
    if (c > cel) {
      cel = c;
      najlepszy = t.bookmark();
    }
  }
  t.gotoBookmark(najlepszy);
}

std::vector<ArkuszVat27> arkuszeVat27(const std::vector<TPozycjaVat27>& c,
                                      const std::vector<TPozycjaVat27>& d) {
  // Both divisions round up, and there is at least one sheet even without rows. With 31 rows in C
  // and 5 in D there are two sheets: the second holds row 31 of C and none of D.
  const std::size_t arkuszy = std::max<std::size_t>({1, (c.size() + 29) / 30, (d.size() + 9) / 10});
  std::vector<ArkuszVat27> a(arkuszy);
  for (std::size_t i = 0; i < arkuszy; ++i) {
    a[i].numer = static_cast<int>(i + 1);
    a[i].arkuszy = static_cast<int>(arkuszy);
    // The sheets point into `c` and `d`, which must outlive them unchanged. A part that has run
    // out starts past its end and adds nothing.
    for (std::size_t j = 30 * i; j < std::min(c.size(), 30 * (i + 1)); ++j) a[i].c.push_back(&c[j]);
    for (std::size_t j = 10 * i; j < std::min(d.size(), 10 * (i + 1)); ++j) a[i].d.push_back(&d[j]);
  }
  a.back().zSumami = true;
  return a;
}
