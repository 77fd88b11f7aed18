/*
 * Hooks two menu entries of the main window to their forms. podlaczPoleceniaFK registers the
 * handlers; a click fills a Polecenie with the tables, edited rows and error texts the form needs
 * and hands it to wykonajPolecenie with the form's factory.
 */
#include "payroll/polecenia_fk.h"

#include "app/aMKsiega.h"
#include "app/polecenie.h"
#include "data/GBazy.h"
#include "data/stan.h"
#include "payroll/pN_Narze.h"
#include "payroll/pT_DoFK.h"
#include "platform/forms/messages.h"

void mTransmisjaDoFKClick() {
  Polecenie p;
  db::Table& konfig = BazyKsiega->bKonfig;
  p.tabele = {
      {&konfig, "Błąd otwarcia:  " + ui::tableFileName(konfig) + "  Powtórz za chwilę  ..."}};
  p.bladPrzygotowania = "Błąd w przygotowaniu tabeli \"Konfiguracja programu\"!";
  p.edytowaneRekordy = {&konfig};
  wykonajPolecenie(p, formularz<TTransmisjaDokumentow_DoFK>());
}

void mNarzedziaClick() {
  // Both conditions are tested before a command is built, so a refused click ends silently.
  if (!MKsiega().czyFirmaOtwarta || !operatorJestAdministratorem()) return;
  wykonajPolecenie(Polecenie::zKomunikatem("Błąd w przygotowaniu tabeli \"Narzędzia\"!"),
                   formularz<TTabela_RozneFunkcje>());
}

void podlaczPoleceniaFK(TMKsiega& okno) {
  using S = TMKsiega::Sciezka;
  okno.ustawPolecenie(S{"mInformacjaDeklaracje", "Transmisja dokumentów do \" F-K \""},
                      [](int) { mTransmisjaDoFKClick(); });
  okno.ustawPolecenie(S{"Pomoc1", "Narzędzia"}, [](int) { mNarzedziaClick(); });
}
