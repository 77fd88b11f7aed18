/*
 * Connects the PIT-5 menu item to the declarations window, handing wykonajPolecenie the two tables
 * the window needs together with the message for each.
 */
#include "income_tax/dP5_polecenie.h"

#include "app/aMKsiega.h"
#include "app/polecenie.h"
#include "data/GBazy.h"
#include "data/GBazyRej.h"
#include "income_tax/dP5_gPit.h"

void MDeklaracjaPIT5Click() {
  // Without both data modules the command ends silently, since their tables are addressed below.
  if (!BazyKsiega || !BazyRejestr) return;
  const std::string niedostepna =
      "Baza danych z deklaracjami PIT-5 jest niedostępna!  Powtórz za chwilę ...";
  Polecenie p = Polecenie::zKomunikatem("Błąd w przygotowaniu deklaracji \"PIT-5\"!");
  p.tabele = {{&BazyKsiega->bKonfigDruki, niedostepna}, {&BazyRejestr->bDekPit5, niedostepna}};
  wykonajPolecenie(p, [] {
    // Moves to the last declaration before the window is built.
    BazyRejestr->bDekPit5.last();
    TDeklaracja_Pit5_Tabela f;
    return f.showModal();
  });
}

void podlaczPoleceniaPit5(TMKsiega& okno) {
  okno.ustawPolecenie(
      TMKsiega::Sciezka{"MWydruk", "PIT-5 ,  PIT-5L   Deklaracja na podatek dochodowy "},
      [](int) { MDeklaracjaPIT5Click(); });
}
