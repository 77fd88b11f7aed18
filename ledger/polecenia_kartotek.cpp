/*
 * Runs the menu commands that open a card file in its own window. Each command describes the table
 * it needs and the error text in a Polecenie, then hands it to wykonajPolecenie with a factory for
 * the window. The last function ties the commands to menu paths and has to be called with the main
 * window before the menu can reach them.
 */
#include "ledger/polecenia_kartotek.h"

#include "app/aMKsiega.h"
#include "app/polecenie.h"
#include "data/GBazy.h"
#include "ledger/kD_Doku.h"
#include "ledger/kK_gKont.h"
#include "ledger/kR_Rejs.h"
#include "ledger/kW_Wewn.h"
#include "ledger/kZ_gZdar.h"
#include "ledger/kontrahenci.h"

namespace {

// Describes a command over a single table: blad is the message of the command as a whole,
// bladOtwarcia the one attached to the table, empty unless the caller has its own text.
Polecenie polecenie(db::Table& tabela, const std::string& blad,
                    const std::string& bladOtwarcia = {}) {
  Polecenie p = Polecenie::zKomunikatem(blad);
  p.tabele = {{&tabela, bladOtwarcia}};
  return p;
}

}  // namespace

void MenuKontrahentClick() {
  // Checked here because the filter is removed before wykonajPolecenie takes over.
  if (!MKsiega().czyFirmaOtwarta) return;
  // Another function may have left the picker's name filter on: the catalogue shows all.
  usunFiltrKontrahentow(BazyKsiega->bKontrahent);
  wykonajPolecenie(polecenie(BazyKsiega->bKontrahent,
                             "Błąd w przygotowaniu tabeli \"Informacja o kontrahentach\"!"),
                   formularz<TKontrahent_Tabela>());
}

void MZdarzeniaClick() {
  wykonajPolecenie(
      polecenie(BazyKsiega->bZdarzenia, "Błąd w przygotowaniu tabeli \"Zdarzenia gospodarcze\"!"),
      formularz<TTabela_ZdarzenGospodarczych>());
}

void mTypyDokumentowClick() {
  wykonajPolecenie(
      polecenie(BazyKsiega->bDokument, "Błąd w przygotowaniu tabeli \"Nazwy dokumentów\"!"),
      formularz<TTypyDokumentow_Tabela>());
}

void mTabelaDoAnalizyClick() {
  wykonajPolecenie(polecenie(BazyKsiega->bRejestr,
                             "Błąd w przygotowaniu tabeli \"Nazwy rejestrów do analizy\"!"),
                   formularz<TRejestryDoAnalizy_Tabela>());
}

void mWewnetrzneClick() {
  // The one command here that gives the table a message of its own.
  wykonajPolecenie(
      polecenie(BazyKsiega->bWewDowod, "Błąd w przygotowaniu tabeli \"Wewnętrzne\"",
                "Baza  danych  (z tabelą dowodów wewnętrznych)  jest  niedostępna!    Powtórz za "
                "chwilę  ..."),
      formularz<TDowodWewnetrzny_Tabela>());
}

void podlaczPoleceniaKartotek(TMKsiega& okno) {
  using S = TMKsiega::Sciezka;
  // A path is the menu name followed by the item's caption. The handler's int is ignored, since
  // these commands have no variants.
  okno.ustawPolecenie(S{"MTabela", "Tabela  kontrahentów"}, [](int) { MenuKontrahentClick(); });
  okno.ustawPolecenie(S{"MRejestracja", "Tabela  podpowiedzi  zdarzeń gospodarczych"},
                      [](int) { MZdarzeniaClick(); });
  okno.ustawPolecenie(S{"MKonfiguracja", "Definiowanie nazw wystawianych dokumentów sprzedaży"},
                      [](int) { mTypyDokumentowClick(); });
  okno.ustawPolecenie(
      S{"MKonfiguracja", "Kryteria analizy firmy wg sprzedaży, zakupów, księgi przychodów"},
      [](int) { mTabelaDoAnalizyClick(); });
  okno.ustawPolecenie(S{"MKonfiguracja", "Tabela z przykładami dowodów wewnętrznych"},
                      [](int) { mWewnetrzneClick(); });
}
