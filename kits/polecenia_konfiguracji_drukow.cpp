/*
 * Opens the print margins form from the main window's menu with the tabs the chosen command shows.
 * Each command describes its work in a Polecenie, with the error messages, the table to open and
 * the record to edit, and hands it to wykonajPolecenie with a lambda that builds the form and
 * shows it modally.
 */
#include "kits/polecenia_konfiguracji_drukow.h"

#include "app/aMKsiega.h"
#include "app/polecenie.h"
#include "data/GBazy.h"
#include "kits/kF_oDekl.h"
#include "platform/forms/table_guard.h"

void KonfiguracjaPPClick() {
  // Without the shared BazyKsiega there is no table to work on, so the command ends silently.
  if (!BazyKsiega) return;
  db::Table& k = BazyKsiega->bKonfigDruki;
  Polecenie p = Polecenie::zKomunikatem("Błąd w przygotowaniu tabeli \"Konfiguracja przelewów\"!");
  p.tabele = {{&k, "Błąd otwarcia:  " + ui::tableFileName(k)}};
  p.edytowaneRekordy = {&k};
  wykonajPolecenie(p, [] {
    TKonfiguracja_DeklaracjiPodatkowych_Przelewow f;
    f.pokazZakladki({f.TabSheet3}, f.TabSheet3);
    return f.showModal();
  });
}

void konfiguracjaDeklaracji(
    const std::function<void(TKonfiguracja_DeklaracjiPodatkowych_Przelewow&)>& zakladki) {
  if (!BazyKsiega) return;
  db::Table& k = BazyKsiega->bKonfigDruki;
  Polecenie p = Polecenie::zKomunikatem("Błąd w przygotowaniu tabeli \"Konfiguracja deklaracji\"!");
  p.tabele = {{&k, "Błąd otwarcia:  " + ui::tableFileName(k)}};
  p.edytowaneRekordy = {&k};
  // The callback is captured by reference, so the lambda must run before this function returns. It
  // sets the tabs before showModal, so the form appears with them already chosen.
  wykonajPolecenie(p, [&zakladki] {
    TKonfiguracja_DeklaracjiPodatkowych_Przelewow f;
    zakladki(f);
    return f.showModal();
  });
}

void MKonfiguracjaPIT5Click() {
  konfiguracjaDeklaracji([](TKonfiguracja_DeklaracjiPodatkowych_Przelewow& f) {
    f.pokazZakladki({f.TabSheet1}, f.TabSheet1);
  });
}

void podlaczPoleceniaKonfiguracjiDrukow(TMKsiega& okno) {
  okno.ustawPolecenie(
      TMKsiega::Sciezka{"MWydruk", "Konfiguracja wydruku deklaracji  VAT-7,  VAT-UE"},
      [](int) { MKonfiguracjaPIT5Click(); });
  okno.ustawPolecenie(TMKsiega::Sciezka{"mPrzelewy", "Konfiguracja wydruku poleceń przelewu"},
                      [](int) { KonfiguracjaPPClick(); });
}
