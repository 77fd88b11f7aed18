#include "app/zamkniecie_roku.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <unordered_set>

#include "data/kalendarz.h"
#include "data/katalog.h"
#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "platform/core/files.h"
#include "platform/core/numfmt.h"
#include "platform/core/period.h"
#include "platform/core/text.h"
#include "platform/dbase/append_batch.h"
#include "platform/dbase/flush_batch.h"
#include "platform/dbase/schema.h"
#include "platform/forms/messages.h"

namespace {

// Carried rows, each its fields' stored bytes one after another in the widths of its table,
// all held in one string.
class Wiersze {
 public:
  // Room for `ile` rows of `szerokosc` bytes, so that a table's rows are copied in once.
  void zarezerwuj(std::size_t ile, std::size_t szerokosc) {
    bajty_.reserve(ile * szerokosc);
    wiersze_.reserve(ile);
  }
  void dodaj(std::string_view wiersz) {
    wiersze_.push_back({bajty_.size(), wiersz.size()});
    bajty_ += wiersz;
  }
  // Only the rows numbered in `wybrane` stay, in that order; their bytes stay where they are.
  void zostaw(const std::vector<std::size_t>& wybrane) {
    std::vector<Wiersz> w;
    w.reserve(wybrane.size());
    for (std::size_t i : wybrane) w.push_back(wiersze_[i]);
    wiersze_ = std::move(w);
  }
  std::size_t ile() const { return wiersze_.size(); }
  std::string_view operator[](std::size_t i) const {
    return std::string_view(bajty_).substr(wiersze_[i].od, wiersze_[i].dlugosc);
  }

 private:
  struct Wiersz {
    std::size_t od, dlugosc;
  };
  std::string bajty_;
  std::vector<Wiersz> wiersze_;
};

// The documents of the old year, by number.
using Dokumenty = std::unordered_set<long long>;
// Walks the open old-year table, noting the document of every row (`dokumenty`) and of every
// row it carries (`przeniesione`), and gives the rows to carry, each as its stored field
// bytes.
using Wybor = std::function<Wiersze(db::Table&, Dokumenty& dokumenty, Dokumenty& przeniesione)>;

const std::string kBladZamkniecia = "Błąd zamknięcia roku:  ";

// A table's line of the result with what failed under it: a full disk, damage and a lock
// each read as such.
std::string zPrzyczyna(const std::string& blad, const std::exception& e) {
  return blad + "\n" + ui::failureText(e, {});
}
std::string zPrzyczyna(const std::string& blad, const std::exception_ptr& e) {
  return blad + "\n" + ui::failureText(e, {});
}

// Makes room in `w` for every row of `t` (of its fields' widths together).
void miejsceNaWiersze(Wiersze& w, db::Table& t) {
  std::size_t szerokosc = 0;
  for (int i = 0; i < t.fieldCount(); ++i)
    szerokosc += static_cast<std::size_t>(t.field(i).width());
  w.zarezerwuj(static_cast<std::size_t>(t.recordCount()), szerokosc);
}

// Adds the current row of `t` to `w`: its fields' stored bytes in one piece, copied out of the
// file and checked (a row another program cut meanwhile fails naming the table).
void dodajWiersz(Wiersze& w, const db::Table& t) {
  w.dodaj(t.storedFields());
}

// Every row of the carried tables belongs to a document, found by its number: an open item is
// the document's one, a correction document's rows are its own and its payments'.
long long numerDokumentu(db::Table& t) {
  return t.fieldByName("System_Nr").asInteger();
}

std::string nazwaPliku(const std::string& folder, const std::string& nazwa) {
  return core::fileExistsIgnoreCase(folder, nazwa)
             ? core::fileNameOf(core::resolveFile(folder, nazwa))
             : nazwa;
}

struct Przeniesienie {
  std::string tabela;  // catalogue key of the layout
  std::string zrodlo;  // old-year file name
  std::string cel;     // new-year file name
  bool kopiaZrodla;    // a ".DBA" copy of the source first
  std::string indeks;  // source order ("" file order)
  Wybor wybierz;
  std::string czyszczonePole;  // emptied in every carried row ("" none)
  // A mark the new year's browsing sets on a carried row (the choice of the month's waiting
  // documents), which says nothing of the document: left out when rows are compared.
  std::string znacznik;
};

// A table to carry, as found before anything was copied.
struct Krok {
  const Przeniesienie* p;
  std::string plikZrodla, plikCelu, blad;
  // The documents of the old year as a former run of the closing found them: its safety copy
  // of the source, taken before it carried anything. A row it carried for a document deleted
  // since then goes too, not only the rows of the documents still there.
  Dokumenty dokumentyStaregoRoku;
  std::size_t kopieOd, kopieDo;  // its safety copies in the closing's batch of copies
  bool nowyCel;                  // the new-year table is not there yet
};

// A new-year table carried into, held open until its flush is waited for.
struct Cel {
  db::Table tabela{"cel"};
  std::optional<OtwartaTabela> otwarta;
  std::string blad;
};

// The rows of a table, each with its document and its fields' stored bytes (the field
// `czyszczone` blanked, as a carried row has it), and the widths of its fields.
struct WierszeTabeli {
  std::vector<int> szerokosci;
  std::vector<std::pair<long long, std::string>> wiersze;
};

WierszeTabeli czytajWiersze(const std::string& folder, const std::string& plik,
                            const std::string& czyszczone) {
  WierszeTabeli w;
  db::Table t("bBazaPomoc");
  t.setFolder(folder);
  t.setTableName(plik);
  t.setReadOnly(true);
  OtwartaTabela otwarta(t);
  const int pominiete =
      !czyszczone.empty() && t.fieldExists(czyszczone) ? t.fieldByName(czyszczone).index() : -1;
  for (int i = 0; i < t.fieldCount(); ++i) w.szerokosci.push_back(t.field(i).width());
  for (t.first(); !t.eof(); t.next()) {
    std::string bajty;
    for (int i = 0; i < t.fieldCount(); ++i)
      bajty += i == pominiete ? std::string(std::size_t(w.szerokosci[std::size_t(i)]), ' ')
                              : t.rawField(i);
    w.wiersze.emplace_back(numerDokumentu(t), std::move(bajty));
  }
  return w;
}

// What the new year did to the documents a former run carried, which a rerun would undo (a
// backup of December restored after the closing): in the new-year table, a row of a document
// of the old year that is no row of the former run's copy of the source nor of the source now
// was entered or changed in the new year (a payment of January in a correction register, a
// part payment of a waiting cash-method document); a document the former run carried of which
// the table holds no row any more went in the new year (a waiting document paid in full). Each
// is named with its document; a table of another layout than its sources is not judged.
void wierszeNowegoRoku(const std::string& folder, const Krok& k, const WierszeTabeli& poprzednie,
                       const Dokumenty& przeniesionePoprzednio, WynikZamknieciaRoku& wynik) {
  const Przeniesienie& p = *k.p;
  const WierszeTabeli zrodlo = czytajWiersze(folder, k.plikZrodla, p.znacznik);
  const WierszeTabeli cel = czytajWiersze(folder, k.plikCelu, p.znacznik);
  if (cel.szerokosci != poprzednie.szerokosci || cel.szerokosci != zrodlo.szerokosci) return;
  std::unordered_set<std::string> przeniesione;
  Dokumenty dokumenty;
  for (const WierszeTabeli* w : {&poprzednie, &zrodlo})
    for (const auto& [numer, bajty] : w->wiersze) {
      przeniesione.insert(bajty);
      dokumenty.insert(numer);
    }
  std::set<long long> nazwane;
  Dokumenty wCelu;
  for (const auto& [numer, bajty] : cel.wiersze) {
    wCelu.insert(numer);
    if (dokumenty.count(numer) && !przeniesione.count(bajty)) nazwane.insert(numer);
  }
  for (long long numer : przeniesionePoprzednio)
    if (!wCelu.count(numer)) nazwane.insert(numer);
  for (long long numer : nazwane)
    wynik.wierszeNowegoRoku.push_back(k.plikCelu + "  dokument nr " + std::to_string(numer));
}

// The documents a run carried from the old-year table `plik` (a former run's safety copy).
Dokumenty przeniesioneZ(const std::string& folder, const std::string& plik,
                        const Przeniesienie& p) {
  db::Table t("bBazaPomoc");
  t.setFolder(folder);
  t.setTableName(plik);
  t.setReadOnly(true);
  OtwartaTabela otwarta(t);
  Dokumenty dokumenty, przeniesione;
  p.wybierz(t, dokumenty, przeniesione);
  return przeniesione;
}

// The step of `p` with the safety copies it needs added to `kopie`; none when its source is
// not there (nothing to carry) or a former run's copy cannot be read.
std::optional<Krok> przygotuj(const std::string& folder, const Przeniesienie& p,
                              std::vector<std::pair<std::string, std::string>>& kopie,
                              WynikZamknieciaRoku& wynik) {
  if (!core::fileExistsIgnoreCase(folder, p.zrodlo)) return std::nullopt;
  Krok k{&p,
         nazwaPliku(folder, p.zrodlo),
         nazwaPliku(folder, p.cel),
         "",
         {},
         kopie.size(),
         0,
         !core::fileExistsIgnoreCase(folder, p.cel)};
  k.blad = kBladZamkniecia + folder + k.plikCelu;
  try {
    const std::string kopiaZrodla = core::changeExtension(k.plikZrodla, ".DBA");
    if (p.kopiaZrodla && core::fileExistsIgnoreCase(folder, kopiaZrodla)) {
      const std::string kopia = nazwaPliku(folder, kopiaZrodla);
      const WierszeTabeli poprzednie = czytajWiersze(folder, kopia, p.znacznik);
      for (const auto& [numer, bajty] : poprzednie.wiersze) k.dokumentyStaregoRoku.insert(numer);
      if (!k.nowyCel)
        wierszeNowegoRoku(folder, k, poprzednie, przeniesioneZ(folder, kopia, p), wynik);
    }
  } catch (const std::exception& e) {
    wynik.bledy.push_back(zPrzyczyna(k.blad, e));
    return std::nullopt;
  }
  if (p.kopiaZrodla)
    kopie.emplace_back(folder + k.plikZrodla, core::changeExtension(folder + k.plikZrodla, ".DBA"));
  // Rows of the new year stay: the table is appended to, after a copy of what it holds now (a
  // copy made by a former run of the closing is kept as the older one).
  const std::string kopiaCelu = core::changeExtension(k.plikCelu, ".DBA");
  if (!k.nowyCel && !core::fileExistsIgnoreCase(folder, kopiaCelu))
    kopie.emplace_back(folder + k.plikCelu, folder + kopiaCelu);
  k.kopieDo = kopie.size();
  return k;
}

// Carries the rows of step `k` into its new-year table, there by now, which `c` holds open
// afterwards with its flush in `splukanie`.
void przenies(const std::string& folder, Krok& k, Cel& c, db::FlushBatch& splukanie,
              WynikZamknieciaRoku& wynik) {
  const Przeniesienie& p = *k.p;
  c.blad = k.blad;
  try {
    Wiersze doPrzeniesienia;
    std::vector<int> szerokosci;  // of the source's fields, which the rows are cut by
    {
      db::Table zrodlo("bBazaPomoc");
      zrodlo.setFolder(folder);
      zrodlo.setTableName(k.plikZrodla);
      zrodlo.setIndexDefs(opisTabeli(p.tabela).indeksy);
      if (!p.indeks.empty()) zrodlo.setIndexName(p.indeks);
      OtwartaTabela otwarte(zrodlo);
      Dokumenty przeniesione;
      doPrzeniesienia = p.wybierz(zrodlo, k.dokumentyStaregoRoku, przeniesione);
      for (int i = 0; i < zrodlo.fieldCount(); ++i) szerokosci.push_back(zrodlo.field(i).width());
    }
    db::Table& cel = c.tabela;
    cel.setFolder(folder);
    cel.setTableName(nazwaPliku(folder, p.cel));
    if (!k.nowyCel)
      wynik.dopisane.push_back(folder + k.plikCelu + "  (kopia:  " + folder +
                               nazwaPliku(folder, core::changeExtension(k.plikCelu, ".DBA")) + ")");
    c.otwarta.emplace(cel);
    const int pominiete = p.czyszczonePole.empty() ? -1 : cel.fieldByName(p.czyszczonePole).index();
    // What a former run carried for a document of the old year gives way to the document's
    // rows as they stand now (paid off or deleted meanwhile: none); the new year's own rows
    // stay. The rows now are appended first and the former ones removed after them, so that a
    // kill between the two leaves a document twice, which the next run puts right, never
    // without its rows, which it would take for the new year's work.
    std::vector<int> zastapione;
    for (cel.first(); !cel.eof(); cel.next())
      if (k.dokumentyStaregoRoku.count(numerDokumentu(cel))) zastapione.push_back(cel.recNo());
    const int pola = std::min(cel.fieldCount(), static_cast<int>(szerokosci.size()));
    // A row of a source laid out as the table is set in one piece.
    bool takiUklad = pola == cel.fieldCount() && pola == static_cast<int>(szerokosci.size());
    for (int i = 0; takiUklad && i < pola; ++i)
      takiUklad = cel.field(i).width() == szerokosci[std::size_t(i)];
    // One batch: the rows in large writes and the header once; a kill before its end leaves
    // the table as it was, and the next run carries them again.
    db::AppendBatch partia(cel);
    for (std::size_t nr = 0; nr < doPrzeniesienia.ile(); ++nr) {
      const std::string_view w = doPrzeniesienia[nr];
      cel.append();
      if (takiUklad) {
        cel.setRawFields(w);
        if (pominiete >= 0) cel.setRawField(pominiete, {});
      } else {
        const std::string_view bajty(w);
        std::size_t od = 0;
        for (int i = 0; i < pola; ++i) {
          const auto szerokosc = static_cast<std::size_t>(szerokosci[std::size_t(i)]);
          if (i != pominiete)
            cel.setRawField(i, bajty.substr(std::min(od, bajty.size()), szerokosc));
          od += szerokosc;
        }
      }
      cel.post();
    }
    partia.end();
    for (int nr : zastapione) {
      cel.setRecNo(nr);
      cel.remove();
    }
    // On disk before the open period moves: a power failure after the move must not find the
    // new year without the rows it carried. The writes start now, beside the next table's
    // work; the closing waits for them with the calendar's.
    cel.flushIn(splukanie);
    splukanie.start();
  } catch (const std::exception& e) {
    c.otwarta.reset();
    wynik.bledy.push_back(zPrzyczyna(k.blad, e));
  }
}

Wiersze otwarteRozrachunki(db::Table& t, Dokumenty& dokumenty, Dokumenty& przeniesione) {
  Wiersze w;
  miejsceNaWiersze(w, t);
  db::Field& nr = t.fieldByName("System_Nr");
  db::Field& wn = t.fieldByName("Kwota_WN");
  db::Field& ma = t.fieldByName("Kwota_MA");
  for (t.first(); !t.eof(); t.next()) {
    dokumenty.insert(nr.asInteger());
    if (wn.asCurrency().isZero() && ma.asCurrency().isZero()) continue;
    przeniesione.insert(nr.asInteger());
    dodajWiersz(w, t);
  }
  return w;
}

// The documents whose payments do not cover them, each with the rows of its number that
// follow it (its payments), in the order of the numbers (rows of one number in the table's
// order: a table read in file order gives what its walk by `Ind_SYSTEM` gives).
Wiersze niezaplaconeDokumenty(db::Table& t, Dokumenty& dokumenty, Dokumenty& przeniesione) {
  struct Pozycja {
    long long numer;
    std::string rodzaj;
    core::Currency kwota;
  };
  std::vector<Pozycja> p;
  Wiersze wiersze;  // the rows of p, in turn
  miejsceNaWiersze(wiersze, t);
  db::Field& nr = t.fieldByName("SYSTEM_NR");
  db::Field& rodzaj = t.fieldByName("DokZaplata");
  db::Field& kwota = t.fieldByName("Platnosc_K");
  for (t.first(); !t.eof(); t.next()) {
    p.push_back({nr.asInteger(), core::trim(rodzaj.asString()), kwota.asCurrency()});
    dodajWiersz(wiersze, t);
    dokumenty.insert(p.back().numer);
  }
  std::vector<std::size_t> kolejnosc(p.size());
  for (std::size_t i = 0; i < p.size(); ++i) kolejnosc[i] = i;
  std::stable_sort(kolejnosc.begin(), kolejnosc.end(),
                   [&](std::size_t a, std::size_t b) { return p[a].numer < p[b].numer; });
  std::vector<std::size_t> niezaplacone;
  for (std::size_t i = 0; i < kolejnosc.size(); ++i) {
    const Pozycja& dokument = p[kolejnosc[i]];
    if (dokument.rodzaj != "DOKUMENT") continue;
    core::Currency zaplacono;
    std::size_t koniec = i;
    for (; koniec < kolejnosc.size() && p[kolejnosc[koniec]].numer == dokument.numer; ++koniec)
      if (p[kolejnosc[koniec]].rodzaj == "ZAPŁATA") zaplacono += p[kolejnosc[koniec]].kwota;
    if (zaplacono == dokument.kwota) continue;
    przeniesione.insert(dokument.numer);
    for (std::size_t j = i; j < koniec; ++j) niezaplacone.push_back(kolejnosc[j]);
  }
  wiersze.zostaw(niezaplacone);
  return wiersze;
}

Wiersze wszystkie(db::Table& t, Dokumenty& dokumenty, Dokumenty& przeniesione) {
  Wiersze w;
  miejsceNaWiersze(w, t);
  db::Field& nr = t.fieldByName("System_Nr");
  for (t.first(); !t.eof(); t.next()) {
    dokumenty.insert(nr.asInteger());
    przeniesione.insert(nr.asInteger());
    dodajWiersz(w, t);
  }
  return w;
}

}  // namespace

bool moznaZamknacRok(core::Period okresRoboczy, core::Period okresKonfiguracji) {
  return okresKonfiguracji.isMonth() && okresRoboczy == okresKonfiguracji &&
         okresKonfiguracji.month() == 12;
}

namespace {
bool otwartyGrudzien(db::Table& konfig, const std::string& rok) {
  const core::Period otwarty =
      core::Period::fromTexts(core::trim(konfig.fieldByName("ROK").asString()),
                              core::trim(konfig.fieldByName("MIESIAC").asString()));
  return otwarty.isMonth() && otwarty.yearText() == rok && otwarty.month() == 12;
}
}  // namespace

WynikZamknieciaRoku zamknijRok(db::Table& bKonfig, const std::string& folder,
                               const std::string& rok) {
  WynikZamknieciaRoku wynik;
  // A year another workstation has closed meanwhile is not carried over again.
  try {
    OtwartaTabela konfig(bKonfig);
    if (!otwartyGrudzien(bKonfig, rok)) {
      wynik.bladKonfiguracji = true;
      return wynik;
    }
  } catch (const std::exception&) {
    wynik.bladKonfiguracji = true;
    wynik.przyczynaKonfiguracji = std::current_exception();
    return wynik;
  }
  wynik.nowyRok = std::to_string(core::Period::yearFromText(rok) + 1);
  const std::string& nowy = wynik.nowyRok;
  const Przeniesienie kroki[] = {
      {"ROZ", "ROZ" + rok + ".DBF", "ROZ" + nowy + ".DBF", true, "", otwarteRozrachunki,
       "ZnakWyboru", "ZnakWyboru"},
      {"K_PD", "K_PD" + rok + ".DBF", "K_PD" + nowy + ".dBF", true, "Ind_SYSTEM",
       niezaplaconeDokumenty, "", ""},
      {"KVAT", "KVAT" + rok + ".DBF", "KVAT" + nowy + ".dBF", true, "Ind_SYSTEM",
       niezaplaconeDokumenty, "", ""},
      // The cash-method register is copied aside too: what the new year did to a carried
      // waiting document (paid in full or in part) is known only against what was carried.
      {"MKAS", "MKas" + rok + ".dbf", "MKas" + nowy + ".dbf", true, "", wszystkie, "",
       "ZnakWyboru"},
  };
  // The safety copies first, all of them whole on disk before any table changes.
  std::vector<std::pair<std::string, std::string>> kopie;
  std::vector<Krok> doPrzeniesienia;
  for (const Przeniesienie& p : kroki)
    if (auto k = przygotuj(folder, p, kopie, wynik)) doPrzeniesienia.push_back(std::move(*k));
  // Rows of the new year that a rerun would take away: nothing is changed.
  if (!wynik.wierszeNowegoRoku.empty()) return wynik;
  const std::size_t gotowe = kopie.empty() ? 0 : kopiujBazy(kopie);
  std::erase_if(doPrzeniesienia, [&](const Krok& k) {
    const bool bezKopii = k.kopieDo > k.kopieOd && k.kopieDo > gotowe;
    if (bezKopii)
      wynik.bledy.push_back(k.blad + "\nKopia bezpieczeństwa tabeli (.DBA) nie została zapisana.");
    return bezKopii;
  });
  // The new year's tables that are not there yet, the calendar among them, are made in one
  // batch, each empty and whole under its name before rows go into any of them.
  const OpisTabeli& opisKalendarza = opisTabeli("LPDNIROB");
  std::vector<db::NewTable> nowe;
  for (const Krok& k : doPrzeniesienia)
    if (k.nowyCel) {
      const OpisTabeli& opis = opisTabeli(k.p->tabela);
      nowe.push_back({folder + k.p->cel, opis.pola, opis.indeksy});
    }
  if (!core::fileExistsIgnoreCase(folder, opisKalendarza.plik))
    nowe.push_back({folder + opisKalendarza.plik, opisKalendarza.pola, opisKalendarza.indeksy});
  std::exception_ptr bladNowych;
  try {
    if (!nowe.empty()) db::createTables(nowe);
  } catch (const std::exception&) {
    // Reported: a table that did not take its name is not carried into and its line below
    // names this failure; those made stay for a rerun.
    bladNowych = std::current_exception();
  }
  std::deque<Cel> cele;
  db::FlushBatch splukanie;
  for (Krok& k : doPrzeniesienia) {
    if (core::fileExistsIgnoreCase(folder, k.p->cel))
      przenies(folder, k, cele.emplace_back(), splukanie, wynik);
    else
      wynik.bledy.push_back(bladNowych ? zPrzyczyna(k.blad, bladNowych) : k.blad);
  }
  try {
    db::Table kalendarz("bRobocze");
    kalendarz.setFolder(folder);
    wynik.dniWolneZaSwieta = utworzKalendarzDniRoboczych(kalendarz, nowy, true);
  } catch (const std::exception& e) {
    wynik.bledy.push_back(
        zPrzyczyna(kBladZamkniecia + folder + nazwaPliku(folder, opisKalendarza.plik), e));
  }
  // Every carried table on disk, with the calendar, before the open period moves.
  try {
    splukanie.wait();
  } catch (const db::Error& e) {
    bool nazwany = false;
    for (Cel& c : cele)
      if (c.otwarta && c.tabela.path() == e.file()) {
        wynik.bledy.push_back(zPrzyczyna(c.blad, e));
        nazwany = true;
      }
    if (!nazwany) wynik.bledy.push_back(zPrzyczyna(kBladZamkniecia + e.file(), e));
  }
  cele.clear();
  if (!wynik.bledy.empty()) return wynik;

  // Last of all the open period moves, and only from December of this year.
  try {
    OtwartaTabela konfig(bKonfig, Dostep::Wylaczny);
    if (!otwartyGrudzien(*konfig, rok)) {
      wynik.bladKonfiguracji = true;
      return wynik;
    }
    konfig->edit();
    konfig->fieldByName("MIESIAC").setAsString("01");
    konfig->fieldByName("ROK").setAsString(nowy);
    konfig.zapisz();
    // The closing is reported done only once the new open period is on the disk.
    konfig->flush();
    wynik.zamkniety = true;
  } catch (const std::exception&) {
    wynik.bladKonfiguracji = true;
    wynik.przyczynaKonfiguracji = std::current_exception();
  }
  return wynik;
}
