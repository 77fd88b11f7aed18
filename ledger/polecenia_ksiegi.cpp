/*
 * Starts the main ledger windows: document registration, VAT rates, program settings and the
 * purchase classification. Each command fills a Polecenie with tables, messages and, where a
 * record is edited, that record, and passes it on with the code that shows the window. Two
 * commands need more than a plain window: one positions the year table first, the other stores the
 * settings and reloads them into the program state.
 */
#include "ledger/polecenia_ksiegi.h"

#include "app/aMKsiega.h"
#include "app/polecenie.h"
#include "data/GBazy.h"
#include "data/stan.h"
#include "ledger/eM_gMies.h"
#include "ledger/kF_oFirm.h"
#include "ledger/kF_oVaty.h"
#include "ledger/kP_gPomo.h"
#include "ledger/konfiguracja_stawek.h"
#include "platform/core/numfmt.h"
#include "platform/forms/messages.h"

void MRejestracjaDokumentowClick() {
  TBazyKsiega& k = *BazyKsiega;
  Polecenie p;
  p.tabele = {{&k.bRok}, {&k.bMiesiac}};
  p.bladPrzygotowania = "Błąd w przygotowaniu tabeli \"Rejestracja dokumentów\"!";
  wykonajPolecenie(p, [&k] {
    // The year table stands on the working month's row of sums.
    k.bRok.first();
    // Counts from the first row, so March moves 2 rows to the third. This relies on the year table
    // holding its rows in month order from January.
    k.bRok.moveBy(MKsiega().okresRoboczy.month() - 1);
    TBazaMiesiac_Tabela f;
    return f.showModal();
  });
}

void MKonfiguracjaRejestracjaClick() {
  Polecenie p;
  p.tabele = {{&BazyKsiega->bKonfig}};
  p.bladPrzygotowania = "Błąd w przygotowaniu tabeli \"Konfiguracja programu\"!";
  // The window edits this table's record; unlike in MParametryClick, no post is made here.
  p.edytowaneRekordy = {&BazyKsiega->bKonfig};
  wykonajPolecenie(p, formularz<TKonfiguracja_StawekPodatkuVat>());
}

void MParametryClick() {
  TBazyKsiega& k = *BazyKsiega;
  Polecenie p;
  // The messages name the table, so that the user can tell which of the two did not open.
  p.tabele = {{&k.bKonfig, "Błąd otwarcia:  " + k.bKonfig.tableName(), true},
              {&k.bKonfigDruki, "Błąd otwarcia:  " + k.bKonfigDruki.tableName(), true}};
  p.bladPrzygotowania =
      "Błąd przy wyświetlaniu ekranu do konfiguracji systemu !   Wykonaj :  Aktualizację "
      "struktur baz danych ...";
  p.edytowaneRekordy = {&k.bKonfig, &k.bKonfigDruki};
  wykonajPolecenie(p, [&k] {
    TKonfiguracja_NazwaFirmy f;
    const int wynik = f.showModal();
    // On any other result nothing is posted or reloaded here.
    if (wynik != ui::mrOk) return wynik;
    // Posted here, so the window's settings are read from what was stored.
    try {
      k.bKonfig.post();
      k.bKonfigDruki.post();
      wczytajUstawieniaWydruku(MKsiega(), k.bKonfig, k.bKonfigDruki);
      MKsiega().stanZmieniony();
    } catch (const db::Error& e) {
      // Only a table with a pending edit is cancelled. If the first post succeeded and the second
      // failed, bKonfig is already back in Browse and keeps its new values, while bKonfigDruki
      // drops its changes.
      for (db::Table* t : {&k.bKonfig, &k.bKonfigDruki})
        if (t->state() != db::DataSetState::Browse) t->cancel();
      ui::showError(e);
    }
    return wynik;
  });
}

void mTypyPomocyVATClick() {
  Polecenie p;
  p.tabele = {{&BazyKsiega->bPomocVat}};
  p.bladPrzygotowania = "Błąd w przygotowaniu tabeli \"Podatek VAT od zakupów\"!";
  wykonajPolecenie(p, formularz<TTabelaPomocyDoVat7>());
}

void podlaczPoleceniaKsiegi(TMKsiega& okno) {
  using S = TMKsiega::Sciezka;
  // The "&" inside a caption marks the menu's shortcut letter and is written as part of the path.
  okno.ustawPolecenie(S{"MRejestracja", "Rejestracja  &dokumentów w księdze i rejestrze Vat"},
                      [](int) { MRejestracjaDokumentowClick(); });
  okno.ustawPolecenie(S{"MKonfiguracja", "Konfiguracja stawek podatku Vat"},
                      [](int) { MKonfiguracjaRejestracjaClick(); });
  okno.ustawPolecenie(S{"MKonfiguracja", "&Konfiguracja  parametrów  programu"},
                      [](int) { MParametryClick(); });
  okno.ustawPolecenie(
      S{"MKonfiguracja", "Klasyfikacja dokumentów zakupu do rozliczenia podatku VAT"},
      [](int) { mTypyPomocyVATClick(); });
}
