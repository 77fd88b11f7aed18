/*
 * Carries out the three menu commands for transfer orders and ties them to their menu entries.
 * Each command first checks that the shared table modules exist. The archive and the wage
 * transfers then hand their tables and form to wykonajPolecenie, while the append command opens
 * its two tables itself and leaves the rows to dolaczPoleceniaPrzelewu.
 */
#include "payments/polecenia_przelewow.h"

#include "app/aMKsiega.h"
#include "app/polecenie.h"
#include "data/GBazy.h"
#include "data/GBazyPla.h"
#include "data/otwarta_tabela.h"
#include "data/stan.h"
#include "data/tworzenie_ksiegowosc.h"
#include "payments/pP_gLpUm.h"
#include "payments/pP_gPrze.h"
#include "payments/polecenia_przelewu.h"
#include "platform/core/files.h"
#include "platform/dbase/error.h"
#include "platform/forms/main_window_parts.h"
#include "platform/forms/messages.h"

void ArchiwumPrzelewowClick() {
  if (!BazyKsiega || !BazyPlatnosci) return;
  const std::string blad =
      "Baza  danych  (z konfiguracją lub archiwum przelewów)  jest  niedostępna!   Powtórz za "
      "chwilę  ...";
  Polecenie p = Polecenie::zKomunikatem("Błąd w przygotowaniu tabeli \"Archiwum przelewów\"!");
  p.tabele = {{&BazyKsiega->bKonfigDruki, blad}, {&BazyPlatnosci->bPrzelewy, blad}};
  wykonajPolecenie(p, formularz<TTabelaPrzelewu_Archiwum>());
}

void MDolaczaniePrzelewowClick() {
  if (!BazyKsiega || !BazyPlatnosci || !MKsiega().czyFirmaOtwarta) return;
  if (ui::ask("Czy wykonać dołączenie dokumentów polecenia przelewu z pomocniczej bazy danych ?",
              ui::mrNo) != ui::mrYes)
    return;
  const std::string folder = BazyKsiega->bKonfig.folder();
  // Without the file the command ends without a word, before the progress bar is shown, so there
  // is nothing to put back.
  if (!core::fileExistsIgnoreCase(folder, "przelewy.dbf")) return;
  db::Table& prz = BazyPlatnosci->bPrzelewy;
  db::Table& zrodlo = BazyKsiega->bBazaPomoc;
  TMKsiega* okno = oknoGlowne();
  if (okno) {
    okno->czyWidocznyProgressBar(true);
    okno->ProgressBar0->setPosition(0);
  }
  // The text is collected here and shown only after both tables have left their scope and the bar
  // is hidden. It stays empty when the append has nothing to report.
  std::string komunikat;
  try {
    OtwartaTabela t(prz);
    // The inner try covers the source table and the outer one the order table, so the message
    // names the table that failed.
    try {
      // bBazaPomoc is a shared helper table that may still be open on another file. It is closed
      // before its folder and name change, and the index name is emptied so that a setting from
      // earlier use does not stay with przelewy.dbf.
      if (zrodlo.active()) zrodlo.close();
      zrodlo.setFolder(folder);
      zrodlo.setTableName(core::fileNameOf(core::resolveFile(folder, "przelewy.dbf")));
      zrodlo.setIndexName("");
      OtwartaTabela z(zrodlo);
      komunikat = dolaczPoleceniaPrzelewu(prz, zrodlo, [okno](int n, int ile) {
        if (!okno) return;
        okno->ProgressBar0->setMaximum(ile);
        okno->ProgressBar0->setPosition(n);
      });
    } catch (const db::Error& e) {
      komunikat = ui::failureText(
          e, "Błąd otwarcia:  " + zrodlo.tableName() + "  Powtórz operację za chwilę  ...");
    }
  } catch (const db::Error& e) {
    komunikat = ui::failureText(
        e, "Błąd otwarcia:  " + ui::tableFileName(prz) + "  Powtórz operację za chwilę  ...");
  }
  if (okno) okno->czyWidocznyProgressBar(false);
  if (!komunikat.empty()) ui::info(komunikat);
}

void mPrzelewyListaUmowyClick() {
  if (!BazyKsiega || !BazyPlatnosci || !MKsiega().czyFirmaOtwarta) return;
  const std::string blad =
      "Baza  danych  (z bankami)  jest  niedostępna!    Powtórz za chwilę  ...";
  db::Table& lp = BazyPlatnosci->bLpPrzelew;
  try {
    // The table is closed and prepared anew before the form gets it. A failure ends the command
    // here, so the form never opens on a table that was not prepared.
    if (lp.active()) lp.close();
    utworzLpPrzelew(lp);
  } catch (const std::exception& e) {
    ui::showFailure(e, blad);
    return;
  }
  Polecenie p = Polecenie::zKomunikatem("Błąd w przygotowaniu tabeli \"Przelewy\"");
  p.tabele = {{&lp, blad}, {&BazyKsiega->bBazaBank, blad}};
  wykonajPolecenie(p, formularz<TDefinicjaPrzelewu_ListyPlacUmowy>());
}

void podlaczPoleceniaPrzelewow(TMKsiega& okno) {
  using S = TMKsiega::Sciezka;
  // Keep the captions letter for letter, double spaces included: they are the path that picks the
  // menu entry.
  okno.ustawPolecenie(S{"mPrzelewy", "Wystawianie, drukowanie  poleceń przelewu"},
                      [](int) { ArchiwumPrzelewowClick(); });
  okno.ustawPolecenie(S{"mPrzelewy", "Dołączanie poleceń przelewu"},
                      [](int) { MDolaczaniePrzelewowClick(); });
  okno.ustawPolecenie(S{"mPrzelewy", "Przelewy z Listy płac i Umów zlecenia"},
                      [](int) { mPrzelewyListaUmowyClick(); });
}
