/*
 * Connects the fixed asset items of the main menu to their windows and printouts. Dictionary
 * commands pass one table without a leftover filter to wykonajPolecenie. The register and
 * depreciation commands add a local object whose destructor undoes the filter or the master link
 * when the window is gone, because the tables are shared through BazySrodki and would carry that
 * state into the next command. The printout items all lead to one handler that tells them apart by
 * tag.
 */
#include "assets/polecenia_srodkow.h"

#include <utility>
#include <vector>

#include "app/aMKsiega.h"
#include "app/polecenie.h"
#include "assets/sI_iInfo.h"
#include "assets/tA_gAmor.h"
#include "assets/tE_gEwid.h"
#include "assets/tK_gKart.h"
#include "assets/tL_gLoka.h"
#include "assets/tSqlMenu.h"
#include "assets/tU_gUzyt.h"
#include "data/GBazySro.h"

namespace {

// A picker leaves its filter by mark on the table: the dictionary's grid shows every entry.
Polecenie polecenieSrodkow(db::Table& tabela, const std::string& blad) {
  // An open table keeps its filter, because another window may be showing it; only a closed one is
  // reset.
  if (!tabela.active()) {
    tabela.setFiltered(false);
    tabela.setFilter("");
  }
  Polecenie p = Polecenie::zKomunikatem(blad);
  p.tabele = {{&tabela}};
  return p;
}

}  // namespace

void MKartotekaSrTrClick() {
  wykonajPolecenie(
      polecenieSrodkow(BazySrodki->bSrTrKartoteka, "Błąd w przygotowaniu tabeli \"Kartoteka ŚT\"!"),
      formularz<TKlasyfikacjaSrodkowTrwalych_Tabela>());
}

void mLokalizacjaSrTrClick() {
  wykonajPolecenie(polecenieSrodkow(BazySrodki->bSrTrLokalizacja,
                                    "Błąd w przygotowaniu tabeli \"Lokalizacja ŚT\"!"),
                   formularz<TLokalizacjaSrodkowTrwalych_Tabela>());
}

void mUzytkownikSrTrClick() {
  wykonajPolecenie(polecenieSrodkow(BazySrodki->bSrTrUzytkownik,
                                    "Błąd w przygotowaniu tabeli \"Użytkownicy ŚT\"!"),
                   formularz<TUzytkownikSrodkowTrwalych_Tabela>());
}

void MEwidencjaSrTrClick() {
  // Checked before the register is touched, so without an open company neither its filter nor its
  // state changes.
  if (!MKsiega().czyFirmaOtwarta) return;
  db::Table& e = BazySrodki->bSrTrEwidencja;
  struct BezFiltra {
    db::Table& t;
    // Drops whatever filter the register has after the window closes. If the table is still open
    // by then, its rows are left as they are.
    ~BezFiltra() {
      if (!t.active()) {
        t.setFiltered(false);
        t.setFilter("");
      }
    }
  } poZamknieciu{e};
  wykonajPolecenie(polecenieSrodkow(e, "Błąd w przygotowaniu tabeli \"Ewidencja ŚT\"!"),
                   formularz<TEwidencjaSrodkowTrwalych_Tabela>());
}

void MAmortyzacjaSrTrClick() {
  if (!MKsiega().czyFirmaOtwarta) return;
  db::Table& e = BazySrodki->bSrTrEwidencja;
  db::Table& a = BazySrodki->bSrTrAmortyzacja;
  // The operation rows follow the asset current above; the link goes when the form closes.
  struct Powiazanie {
    db::Table& a;
    // The detail table is closed before the link is cut; cutting it while open would make the rows
    // of all assets visible for a moment.
    ~Powiazanie() {
      if (a.active()) a.close();
      a.clearMasterSource();
    }
  } powiazanie{a};
  // The index is chosen only while the register is closed; an open one keeps the order it already
  // has.
  if (!e.active()) e.setIndexName("IDataPrzy");
  // SYSTEM_SRO is the key on both sides: when the register moves to another asset, the operations
  // shown change with it.
  a.setMasterSource(&BazySrodki->dsSrTrEwidencja, "SYSTEM_SRO", "SYSTEM_SRO");
  Polecenie p = Polecenie::zKomunikatem("Błąd w przygotowaniu tabeli \"Amortyzacja ŚT\"!");
  // Both tables belong to the command, since the operations have no current asset to follow
  // without the register.
  p.tabele = {{&e}, {&a}};
  wykonajPolecenie(p, formularz<TAmortyzacjaSrodkowTrwalych_Tabela>());
}

void MRozlicznieSrTrClick() {
  if (!MKsiega().czyFirmaOtwarta) return;
  // parametrOkna is shared program state that the car commands read as well, so a value left there
  // would still be set when this window opens.
  MKsiega().parametrOkna.clear();
  Polecenie p = Polecenie::zKomunikatem("Błąd w przygotowaniu tabeli \"Informacja ŚT\"!");
  // Opened without a master link, so operations of all assets can be read. This relies on
  // MAmortyzacjaSrTrClick having removed its link; one left behind would limit the rows to a
  // single asset.
  p.tabele = {{&BazySrodki->bSrTrAmortyzacja}};
  wykonajPolecenie(p, formularz<TSrodkiTrwale_Informacja>());
}

void mPrzegladanieSrodkowTrwalychWgKryterium(int kod) {
  if (!MKsiega().czyFirmaOtwarta) return;
  // Keeps the low byte of the tag: 20 stays 20, while 256 becomes 0.
  drukujEwidencjeWgKryterium(kod & 0xFF);
}

void podlaczPoleceniaSrodkow(TMKsiega& okno) {
  using S = TMKsiega::Sciezka;
  okno.ustawPolecenie(S{"MSrodki", "Naliczanie amortyzacji środków trwałych"},
                      [](int) { MAmortyzacjaSrTrClick(); });
  okno.ustawPolecenie(S{"MSrodki", "Ewidencja środków trwałych"},
                      [](int) { MEwidencjaSrTrClick(); });
  okno.ustawPolecenie(S{"MSrodki", "Klasyfikacja środków trwałych"},
                      [](int) { MKartotekaSrTrClick(); });
  okno.ustawPolecenie(S{"MSrodki", "Tabela z lokalizacjami środka trwałego"},
                      [](int) { mLokalizacjaSrTrClick(); });
  okno.ustawPolecenie(S{"MSrodki", "Osoby odpowiedzialne za środki trwałe"},
                      [](int) { mUzytkownikSrTrClick(); });
  okno.ustawPolecenie(S{"MSrodki", "Informacja - rozliczenie miesięczne"},
                      [](int) { MRozlicznieSrTrClick(); });
  // Every item of the three printout submenus passes its tag as the criterion.
  const std::pair<const char*, std::vector<const char*>> podmenu[] = {
      {"Wydruk ewidencji z planem amortyzacji ",
       {" wszystko razem ",
        " tylko amortyzowane",
        "wszystko minus zlikwidowane",
        "zlikwidowane / sprzedane",
        " środki trwałe ",
        " wyposażenie ",
        " war.niemat.i prawne ",
        " inwest.w obcych ś.t.",
        "inwestycje w toku",
        "grupa  0",
        "grupa  1",
        "grupa  2",
        "grupa  1, 2",
        "grupa  3",
        "grupa  4",
        "grupa  5",
        "grupa  6",
        "grupa  3,4,5,6",
        "grupa  7",
        "grupa  8"}},
      {"Wydruk amortyzacji w podziale na grupy", {" środki trwałe "}},
      {"Wydruk arkusza spisu z natury",
       {"środki trwałe", "wyposażenie", " war.niemat.i prawne ", " inwest.w obcych ś.t.",
        " inwestycje w toku "}}};
  // Binds 26 items (20, 1 and 5) to one handler. Some captions, such as the one for fixed assets,
  // repeat between submenus, so the submenu name has to be in the path. The criterion comes from
  // the item's tag at click time, not from its position in these lists, so reordering the lists
  // changes nothing.
  for (const auto& [nazwa, pozycje] : podmenu)
    for (const char* pozycja : pozycje)
      okno.ustawPolecenie(S{"MSrodki", nazwa, pozycja},
                          [](int tag) { mPrzegladanieSrodkowTrwalychWgKryterium(tag); });
  // The button ignores the argument it receives and always asks for criterion 0.
  okno.ustawPoleceniePrzycisku("SpeedButton46",
                               [](int) { mPrzegladanieSrodkowTrwalychWgKryterium(0); });
}
