/*
 * Connects the shell's menu entries to their actions and holds the longer actions as functions.
 * Entries that open a form mostly go through wykonajPolecenie, which checks for an open company,
 * shows the form and reports a failure. The others call the window or a function here directly, so
 * a check they need has to stand in their own code. The period, the company and the logged-in
 * operator are read from the shared StanProgramu at the moment of the click, not when the menu is
 * connected.
 */
#include "app/polecenia_powloki.h"

#include <QDesktopServices>
#include <QUrl>

#include "app/aMKsiega.h"
#include "app/aOProgramie.h"
#include "app/hO_Haslo.h"
#include "app/hO_Opera.h"
#include "app/hasla.h"
#include "app/okres.h"
#include "app/polecenie.h"
#include "app/xK_sKale.h"
#include "app/xM_sMies.h"
#include "app/xN_oNume.h"
#include "app/zamkniecie_miesiaca.h"
#include "data/GBazy.h"
#include "data/moduly.h"
#include "data/otwarcie.h"
#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "data/tworzenie_ksiegowosc.h"
#include "platform/core/files.h"
#include "platform/core/numfmt.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

namespace {

const char* kNotatkaBDE =
    "Znajdź w komputrze aplikację BDEADMIN.EXE i uruchom.\n\n"
    "Wybierz zakładkę: Configuration.\n"
    "Wybierz kolejno: Drivers, Native, DBASE.\n"
    "Ustaw LEVEL na wartość 5.\n\n"
    "Zapamiętaj zmiany w konfiguracji BDE.";

}  // namespace

// The order matters: the period is judged first, then entries without a number are counted, then
// the user is asked, and only then does zamknijMiesiac run. Each return before that call leaves
// the month open, so a new condition belongs above the question.
void MKoniecMiesiacaClick() {
  StanProgramu& s = MKsiega();
  if (!s.czyFirmaOtwarta || !BazyKsiega) return;
  // Zamkniety is the one result that goes on to the closing; the other three end the command,
  // BrakOkresu without a message.
  switch (ocenZamkniecieMiesiaca(s.okresRoboczy, s.okresKonfiguracji)) {
    case ZamkniecieMiesiaca::BrakOkresu:
      return;
    case ZamkniecieMiesiaca::InnyMiesiac:
      // Names the configured period, the one that can be closed, rather than the working period
      // the user is in.
      ui::info("Zakończyć można tylko otwarty miesiąc firmy :  " +
               nazwaMiesiaca(2, s.okresKonfiguracji));
      return;
    case ZamkniecieMiesiaca::Grudzien:
      ui::info("Grudzień kończy się poleceniem  \"Zakończenie  bieżącego  roku\".");
      return;
    case ZamkniecieMiesiaca::Zamkniety:
      break;
  }
  try {
    // A single entry without a number blocks the closing. A database error while counting blocks
    // it too, because the count is then unknown.
    if (const int ile = wpisyKsiegiBezNumeru(BazyKsiega->bMiesiac); ile > 0) {
      ui::info(komunikatWpisowBezNumeru(nazwaMiesiaca(2, s.okresRoboczy), ile));
      return;
    }
  } catch (const db::Error& e) {
    ui::showError(e);
    return;
  }
  if (!ui::askYes("Czy zakończyć miesiąc  " + nazwaMiesiaca(2, s.okresRoboczy) + " ?")) return;
  WynikZamkniecia wynik;
  try {
    wynik = zamknijMiesiac(BazyKsiega->bKonfig);
  } catch (const db::Error& e) {
    ui::showError(e);
    return;
  }
  // The closing can still be turned down after the user agreed. The message then reports the
  // period handed back in the result, and the state change is announced although przestawOkres is
  // skipped.
  if (!wynik.zamkniety) {
    ui::info(komunikatZamknieciaGdzieIndziej(wynik.okres));
    s.stanZmieniony();
    return;
  }
  przestawOkres(komponentyOkresu(), s.okresRoboczy);
  s.stanZmieniony();
}

void MZmianaDatyRejestracjiClick(TMKsiega& okno) {
  if (!okno.czyFirmaOtwarta) return;
  // The dialog fills a local date, so leaving it without OK keeps the previous suggestion. The
  // status bar is rewritten in both cases.
  core::Date wybrana;
  if (pokazKalendarz(okno.dataPodpowiadana, wybrana, &okno) == ui::mrOk)
    okno.dataPodpowiadana = wybrana;
  okno.PasekStanu->setPanelText(2, okno.dataPodpowiadana.toString());
}

void MPomocClick() {
  const std::string plik = core::resolveFile(katalogProgramu(), "TOLMAR.HLP");
  if (!core::fileExists(plik)) {
    ui::info("Plik pomocy \"TOLMAR.HLP\" nie jest zainstalowany w folderze programu.");
    return;
  }
  QDesktopServices::openUrl(QUrl::fromLocalFile(ui::qs(plik)));
}

// The handlers keep a reference to the window, so it must outlive the commands registered on it.
void podlaczPoleceniaPowloki(TMKsiega& okno) {
  using S = TMKsiega::Sciezka;
  okno.ustawPolecenie(S{"MRejestracja", "Koniec  pracy  w  programie"},
                      [&okno](int) { okno.close(); });
  okno.ustawPolecenie(
      S{"MRejestracja", "Wybór miesiąca, roku  do przeglądania dokumentów"}, [](int) {
        wykonajPolecenie(Polecenie::zKomunikatem("Błąd w przygotowaniu tabeli \"Miesiąc\"!"),
                         formularz<TBrWyborMiesiaca>());
      });
  okno.ustawPolecenie(S{"MRejestracja", "Zmiana daty podpowiadanej w programie"},
                      [&okno](int) { MZmianaDatyRejestracjiClick(okno); });
  okno.ustawPolecenie(S{"MOperacje", "Zmiana aktywnego operatora"},
                      [&okno](int) { okno.MZmianaOperatoraClick(); });
  okno.ustawPolecenie(S{"MOperacje", "Zmiana hasła przez operatora"}, [](int) {
    if (!MKsiega().czyFirmaOtwarta) return;
    // The password store lives on the handler's stack and the form borrows it by reference. This
    // holds because wykonajPolecenie returns only after the modal form has closed.
    MagazynHasel magazyn(katalogProgramu());
    if (!magazyn.dostepny()) {
      ui::info(
          "Baza  danych  (do zmiany hasła użytkownika)  jest  niedostępna!    Powtórz za "
          "chwilę  ...");
      return;
    }
    wykonajPolecenie(Polecenie::zKomunikatem("Błąd w przygotowaniu tabeli \"Zmiana hasła\"!"),
                     [&magazyn] {
                       TOknoEdycjiHaslo f(magazyn);
                       return f.showModal();
                     });
  });
  okno.ustawPolecenie(S{"MOperacje", "Konfiguracja uprawnień operatorów"}, [](int) {
    // Any operator number other than 16 ends the command silently, before the password store is
    // created.
    if (MKsiega().operatorZalogowany != 16) return;
    MagazynHasel magazyn(katalogProgramu());
    wykonajPolecenie(Polecenie::zKomunikatem("Błąd w przygotowaniu tabeli \"Operator\"!"),
                     [&magazyn] {
                       TOknoEdycjiOperator f(magazyn);
                       return f.showModal();
                     });
  });
  okno.ustawPolecenie(S{"MOperacje", "Wybór drukarki w programie"}, [](int) {
    StanProgramu& s = MKsiega();
    // The printer dialog bypasses wykonajPolecenie, so the check for an open company is repeated
    // here.
    if (!s.czyFirmaOtwarta) return;
    ui::printerSetup(s.indeksDrukarki);
  });
  okno.ustawPolecenie(S{"MOperacje", "Zakończenie  bieżącego  miesiąca"},
                      [](int) { MKoniecMiesiacaClick(); });
  // The empty braces give a default Polecenie: no tables, no preparation text, but an open company
  // is still required.
  okno.ustawPolecenie(S{"Pomoc1", "Sprawdzenie numerów NIP, Pesel, ..."},
                      [](int) { wykonajPolecenie({}, formularz<TSprawdzNumery>()); });
  okno.ustawPolecenie(S{"Pomoc1", "Pomoc w pracy z programem "}, [](int) { MPomocClick(); });
  okno.ustawPolecenie(S{"Pomoc1", "Uwagi do konfiguracji BDE ( Borland Database Engine )"},
                      [](int) { ui::info(kNotatkaBDE); });
  // The false argument lifts the company requirement, so this window also opens before any company
  // does.
  okno.ustawPolecenie(S{"Pomoc1", "O programie"}, [](int) {
    wykonajPolecenie(Polecenie::zKomunikatem({}, false), formularz<TOProgramie>());
  });
  // The cash-report button has no command: a click does nothing.
  okno.ustawPoleceniePrzycisku("SpeedButton3", [](int) {});
}
