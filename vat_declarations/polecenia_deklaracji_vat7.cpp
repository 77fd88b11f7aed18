/*
 * Opens the list of VAT-7 declarations from the main menu. The command names the three tables it
 * needs, with one message for all of them, and hands them to wykonajPolecenie together with the
 * code that shows the form.
 */
#include "vat_declarations/polecenia_deklaracji_vat7.h"

#include "app/aMKsiega.h"
#include "app/polecenie.h"
#include "data/GBazy.h"
#include "data/GBazyRej.h"
#include "vat_declarations/dV7_gVat.h"

void MDeklaracjaVAT7Click() {
  if (!BazyKsiega || !BazyRejestr) return;
  const std::string niedostepna =
      "Baza danych z deklaracjami VAT-7 jest niedostępna!  Powtórz za chwilę ...";
  Polecenie p = Polecenie::zKomunikatem("Błąd w przygotowaniu deklaracji \"VAT-7\"!");
  p.tabele = {{&BazyKsiega->bKodSwiat, niedostepna},
              {&BazyKsiega->bKonfigDruki, niedostepna},
              {&BazyRejestr->bDekVat7, niedostepna}};
  wykonajPolecenie(p, [] {
    // Moved before the form is built, so the list starts at the last declaration.
    BazyRejestr->bDekVat7.last();
    TDeklaracja_Vat7_Tabela f;
    return f.showModal();
  });
}

void podlaczPoleceniaDeklaracjiVat7(TMKsiega& okno) {
  okno.ustawPolecenie(
      TMKsiega::Sciezka{"MWydruk", "VAT-7 (K)   Deklaracja dla podatku od towarów i usług "},
      [](int) { MDeklaracjaVAT7Click(); });
}
