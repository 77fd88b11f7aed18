#include "payroll_reports/sortowanie_list.h"

#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/tworzenie_place.h"
#include "ledger/postep_glowny.h"
#include "platform/core/files.h"
#include "platform/dbase/table.h"
#include "platform/forms/messages.h"

namespace {

// Closes a table component and takes its exclusive mode off again, whatever happens.
struct Zamknij {
  db::Table& t;
  ~Zamknij() {
    try {
      t.close();
    } catch (...) {
      // Closing after a failure: the first failure is the one the user reads.
    }
    t.setExclusive(false);
    t.setIndexName("");
  }
};

void otworz(db::Table& t, const std::string& folder, const std::string& plik,
            const std::string& indeks) {
  if (t.active()) t.close();
  t.setFolder(folder);
  t.setTableName(plik);
  t.setIndexName(indeks);
  t.open();
}

}  // namespace

WynikSortowania posortujListyPlac(const std::string& folder, const std::string& rok) {
  TBazyLista& bl = *BazyLista;
  const std::string rokPlik = "LPMC" + rok + ".DBF";
  if (!core::fileExistsIgnoreCase(folder, rokPlik)) return WynikSortowania::BrakTabeli;
  db::Table& lista = bl.bListaPlac;
  Zamknij zamknijListe{lista};
  // The rewrite needs the table alone: another user's rows would be lost in it.
  try {
    if (lista.active()) lista.close();
    lista.setExclusive(true);
    otworz(lista, folder, rokPlik, "");
  } catch (const std::exception&) {
    return WynikSortowania::WUzyciu;
  }
  const std::string sciezka = core::resolveFile(folder, rokPlik);
  const std::string kopia = core::changeExtension(sciezka, ".DBA");
  if (!kopiujBaze(sciezka, kopia)) return WynikSortowania::BrakTabeli;

  PostepGlowny postep(7);
  postep.krok();
  db::Table& nazwisko = bl.bBazaPomoc;
  db::Table pomoc;
  {
    Zamknij zamknijNazwisko{nazwisko};
    Zamknij zamknijPomoc{pomoc};
    try {
      if (nazwisko.active()) nazwisko.close();
      nazwisko.setFolder(folder);
      nazwisko.setTableName("NAZWISKO.DBF");
      utworzListePlac(nazwisko, "NAZWISKO.DBF");
      postep.krok();
      otworz(nazwisko, folder, "NAZWISKO.DBF", "INazwisko");
      db::batchMoveAppend(lista, nazwisko);
      postep.krok();
      pomoc.setFolder(folder);
      pomoc.setTableName("LP_POMOC.DBF");
      utworzListePlac(pomoc, "LP_POMOC.DBF");
      postep.krok();
      otworz(pomoc, folder, "LP_POMOC.DBF", "INrIndeks");
      db::batchMoveAppend(nazwisko, pomoc);
    } catch (const std::exception&) {
      return WynikSortowania::BladPomocniczych;
    }
    postep.krok();
    try {
      // Emptied and refilled in place, so the table stays held until its last row is written.
      lista.emptyTable();
      postep.krok();
      db::batchMoveAppend(pomoc, lista);
      lista.close();
      postep.krok();
      return WynikSortowania::Posortowano;
    } catch (const std::exception&) {
    }
  }
  try {
    if (lista.active() && lista.state() != db::DataSetState::Browse) lista.cancel();
    lista.close();
  } catch (const std::exception&) {
  }
  return kopiujBaze(kopia, sciezka) ? WynikSortowania::BladPrzywrocono
                                    : WynikSortowania::BladNiePrzywrocono;
}

bool sortujListyPlac() {
  const StanProgramu& s = MKsiega();
  if (ui::ask("Czy wykonać funkcję uporządkowania List Płac w bieżącym roku według nazwiska oraz "
              "miesiąca ich utworzenia ?",
              ui::mrYes, "System zarządzania \"TOLMAR\"") != ui::mrYes)
    return true;
  const std::string folder = dodajUkosnik(BazyKsiega->bKonfig.folder());
  switch (posortujListyPlac(folder, s.rokRoboczy)) {
    case WynikSortowania::WUzyciu:
      ui::info("Listy płac roku " + s.rokRoboczy +
               " są używane na innym stanowisku!  Sortowanie wymaga wyłącznego dostępu, powtórz "
               "je, gdy nikt inny z nich nie korzysta ...");
      break;
    case WynikSortowania::BladPomocniczych:
      ui::info("Błąd w trakcie przygotowywania pomocniczych baz danych do sortowania!");
      break;
    case WynikSortowania::BladPrzywrocono:
      ui::info("Błąd w trakcie procesu sortowania!  Przywrócono poprzednią wersję baz danych!");
      break;
    case WynikSortowania::BladNiePrzywrocono:
      ui::info(
          "Błąd w trakcie procesu sortowania!  Nie udało się przywrócić poprzedniej wersji "
          "baz danych, jej kopia została w pliku LPMC" +
          s.rokRoboczy + ".DBA !");
      break;
    default:
      break;
  }
  return true;
}
