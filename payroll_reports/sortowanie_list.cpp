#include "payroll_reports/sortowanie_list.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/tworzenie_place.h"
#include "kits/postep_glowny.h"
#include "platform/core/files.h"
#include "platform/dbase/append_batch.h"
#include "platform/dbase/collation.h"
#include "platform/dbase/table.h"
#include "platform/forms/messages.h"

namespace {

// Closes a table component and takes its exclusive mode off again, whatever happens.
struct Zamknij {
  db::Table& t;
  ~Zamknij() {
    try {
      if (t.active() && t.state() != db::DataSetState::Browse) t.cancel();
      t.close();
    } catch (...) {
      // Sound fallback: closing after a failure; the first failure is the one the user reads.
    }
    t.setExclusive(false);
    t.setIndexName("");
  }
};

void otworz(db::Table& t, const std::string& folder, const std::string& plik) {
  if (t.active()) t.close();
  t.setFolder(folder);
  t.setTableName(plik);
  t.setIndexName("");
  t.open();
}

// A row of the year's table with the two keys it is sorted by, as stored.
struct Miejsce {
  std::string lista, nazwisko;
  db::Bookmark zakladka;
};

// The rows in the order of the year's table after the sort: by list (`LpNrIndeks`), within a
// list by surname, and rows alike in both in their former order, as the index tags of the
// work tables order equal keys.
std::vector<Miejsce> kolejnoscWierszy(db::Table& rok) {
  const int lista = rok.fieldByName("LpNrIndeks").index();
  const int nazwisko = rok.fieldByName("Nazwisko").index();
  std::vector<Miejsce> wiersze;
  wiersze.reserve(static_cast<std::size_t>(rok.recordCount()));
  for (rok.first(); !rok.eof(); rok.next())
    wiersze.push_back({rok.rawField(lista), rok.rawField(nazwisko), rok.bookmark()});
  std::stable_sort(wiersze.begin(), wiersze.end(), [](const Miejsce& a, const Miejsce& b) {
    const int l = db::collation::compare(a.lista, b.lista);
    return l != 0 ? l < 0 : db::collation::compare(a.nazwisko, b.nazwisko) < 0;
  });
  return wiersze;
}

// Appends the row `rok` stands on to `nowa` field by field position, as the table-to-table
// copy does: the stored bytes where both fields are alike (`takieSame`), the value otherwise.
void przepiszWiersz(db::Table& rok, db::Table& nowa, const std::vector<bool>& takieSame) {
  nowa.append();
  for (int i = 0; i < static_cast<int>(takieSame.size()); ++i) {
    if (takieSame[i])
      nowa.setRawField(i, rok.storedField(i));
    else
      nowa.field(i).setValue(rok.field(i).asValue());
  }
  nowa.post();
}

}  // namespace

WynikSortowania posortujListyPlac(db::Table& lista, const std::string& folder,
                                  const std::string& rok) {
  const std::string rokPlik = "LPMC" + rok + ".DBF";
  if (!core::fileExistsIgnoreCase(folder, rokPlik)) return WynikSortowania::BrakTabeli;
  const std::string sciezka = core::resolveFile(folder, rokPlik);
  Zamknij zamknijListe{lista};
  // The year's table is read through a component of its own and held alone until the sorted
  // table has taken its place: another user's rows would be lost in the rewrite.
  db::Table tabelaRoku("bListaPlacRoku");
  Zamknij zamknijRok{tabelaRoku};
  try {
    if (lista.active()) lista.close();
    tabelaRoku.setExclusive(true);
    otworz(tabelaRoku, folder, core::fileNameOf(sciezka));
  } catch (const std::exception&) {
    // Reported: the command says the table is in use.
    lista.setFolder(folder);
    lista.setTableName(rokPlik);
    return WynikSortowania::WUzyciu;
  }
  const std::string kopia = core::changeExtension(sciezka, ".DBA");
  if (!kopiujBaze(sciezka, kopia)) return WynikSortowania::BrakTabeli;

  PostepGlowny postep(7);
  postep.krok();
  // The work tables of the sort are made afresh and left in the folder as ever; the rows are
  // ordered in memory and written once, into the new table.
  try {
    for (const char* plik : {"NAZWISKO.DBF", "LP_POMOC.DBF"}) {
      db::Table pomocnicza;
      pomocnicza.setFolder(folder);
      utworzListePlac(pomocnicza, plik);
      postep.krok();
    }
  } catch (const std::exception&) {
    // Reported: the command says the work tables failed; the list is untouched.
    lista.setFolder(folder);
    lista.setTableName(rokPlik);
    return WynikSortowania::BladPomocniczych;
  }
  std::vector<Miejsce> wiersze;
  try {
    wiersze = kolejnoscWierszy(tabelaRoku);
  } catch (const std::exception&) {
    // Reported: the command says the work tables failed; the list is untouched.
    lista.setFolder(folder);
    lista.setTableName(rokPlik);
    return WynikSortowania::BladPomocniczych;
  }
  postep.krok();

  // The sorted table is written beside the year's one ("~" + its name, which the opening of
  // the company clears away when a program ended half-way left it) and renamed over it only
  // when complete: a failure or a kill leaves the year's table as it was.
  const std::string nazwaObok = "~" + core::fileNameOf(sciezka);
  const std::string sciezkaObok = core::joinPath(folder, nazwaObok);
  try {
    lista.setFolder(folder);
    utworzListePlac(lista, nazwaObok);
    postep.krok();
    lista.setExclusive(true);
    otworz(lista, folder, nazwaObok);
    std::vector<bool> takieSame(std::min(tabelaRoku.fieldCount(), lista.fieldCount()));
    for (std::size_t i = 0; i < takieSame.size(); ++i) {
      const db::FieldDef& z = tabelaRoku.field(static_cast<int>(i)).def();
      const db::FieldDef& c = lista.field(static_cast<int>(i)).def();
      takieSame[i] = z.type == c.type && z.width == c.width && z.decimals == c.decimals;
    }
    // The new table is the sort's alone: its rows go in large writes, the header once.
    db::AppendBatch partia(lista);
    for (const Miejsce& w : wiersze) {
      tabelaRoku.gotoBookmark(w.zakladka);
      przepiszWiersz(tabelaRoku, lista, takieSame);
    }
    partia.end();
    lista.flush();
    lista.close();
    lista.setExclusive(false);
    postep.krok();
    core::renameFile(sciezkaObok, sciezka);
    postep.krok();
  } catch (const std::exception&) {
    // Reported: the command says the list was put back as it was.
    try {
      if (lista.active() && lista.state() != db::DataSetState::Browse) lista.cancel();
      lista.close();
    } catch (const std::exception&) {
      // Sound fallback: closing after a failure that is itself reported.
    }
    lista.setExclusive(false);
    lista.setFolder(folder);
    lista.setTableName(rokPlik);
    try {
      core::removeFile(sciezkaObok);
    } catch (const std::exception&) {
      // Sound fallback: left for the next opening of the company to clear away.
    }
    return WynikSortowania::BladPrzywrocono;
  }
  lista.setTableName(rokPlik);
  return WynikSortowania::Posortowano;
}

bool sortujListyPlac() {
  const StanProgramu& s = MKsiega();
  if (ui::ask("Czy wykonać funkcję uporządkowania List Płac w bieżącym roku według nazwiska oraz "
              "miesiąca ich utworzenia ?",
              ui::mrYes, "System zarządzania \"TOLMAR\"") != ui::mrYes)
    return true;
  const std::string folder = dodajUkosnik(BazyKsiega->bKonfig.folder());
  switch (posortujListyPlac(BazyLista->bListaPlac, folder, s.okresRoboczy.yearText())) {
    case WynikSortowania::WUzyciu:
      ui::info("Listy płac roku " + s.okresRoboczy.yearText() +
               " są używane na innym stanowisku!  Sortowanie wymaga wyłącznego dostępu, powtórz "
               "je, gdy nikt inny z nich nie korzysta ...");
      break;
    case WynikSortowania::BladPomocniczych:
      ui::info("Błąd w trakcie przygotowywania pomocniczych baz danych do sortowania!");
      break;
    case WynikSortowania::BladPrzywrocono:
      ui::info("Błąd w trakcie procesu sortowania!  Przywrócono poprzednią wersję baz danych!");
      break;
    default:
      break;
  }
  return true;
}
