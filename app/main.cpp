// The program entry: the screen check, the start picture, the main window, the data modules,
// the shared dialogs, then the message loop until the main window closes.
#include <QApplication>
#include <QLineEdit>
#include <QScreen>

#include "app/aMKsiega.h"
#include "app/aOProgramie.h"
#include "app/ekran.h"
#include "app/polecenia_narzedzi.h"
#include "app/polecenia_powloki.h"
#include "app/tlumaczenie.h"
#include "invoicing/polecenia_archiwum_faktur.h"
#include "invoicing/polecenia_faktur.h"
#include "app/xK_sKale.h"
#include "data/moduly.h"
#include "data/otwarcie.h"
#include "data/stan.h"
#include "ledger/kK_sKont.h"
#include "ledger/polecenia_kartotek.h"
#include "ledger/polecenia_ksiegi.h"
#include "ledger/polecenia_przegladu.h"
#include "ledger/polecenia_kartotek_firmy.h"
#include "ledger_reports/polecenia_rejestrow.h"
#include "maintenance/polecenia_konserwacji.h"
#include "payments/polecenia_rozrachunkow.h"
#include "ledger/polecenia_rejestrow_dodatkowych.h"
#include "payments/polecenia_przelewow.h"
#include "vat_declarations/polecenia_konfiguracji_drukow.h"
#include "platform/forms/messages.h"

int main(int argc, char** argv) {
  QApplication aplikacja(argc, argv);
  zaladujTlumaczenieQt(aplikacja);
  if (!ekranWystarczajacy(QGuiApplication::primaryScreen()->geometry().width())) {
    ui::messageBox(kKomunikatRozdzielczosci, ui::kTitleNotice, ui::Buttons::Ok);
    return 0;
  }
  auto* start = new TStartEkran;
  start->show();
  start->repaint();
  QApplication::processEvents();

  ui::setApplicationTitle(ui::kApplicationTitle);
  QApplication::setApplicationName(QString::fromUtf8(ui::kApplicationTitle.c_str()));
  QApplication::setQuitOnLastWindowClosed(true);

  // "--biuro" (scripts/run --biuro) records the accounting-office installation.
  if (QApplication::arguments().contains(QStringLiteral("--biuro"))) ustawTrybBiura(true);
  TMKsiega okno;
  podlaczPoleceniaPowloki(okno);
  podlaczPoleceniaKsiegi(okno);
  podlaczPoleceniaKartotek(okno);
  podlaczPoleceniaFaktur(okno);
  podlaczPoleceniaArchiwumFaktur(okno);
  podlaczPoleceniaKartotekFirmy(okno);
  podlaczPoleceniaNarzedzi(okno);
  podlaczPoleceniaRejestrow(okno);
  podlaczPoleceniaRejestrowDodatkowych(okno);
  podlaczPoleceniaKonserwacji(okno);
  podlaczPoleceniaRozrachunkow(okno);
  podlaczPoleceniaPrzegladu(okno);
  podlaczPoleceniaPrzelewow(okno);
  podlaczPoleceniaKonfiguracjiDrukow(okno);
  utworzModulyDanych();
  if (!bazyGlowneDostepne()) {
    delete start;
    // Our own table engine is always present; what failed is a table of the program or
    // company folder, and the message names it.
    std::string tekst = tekstBleduBazy();
    if (tekst.empty()) tekst = "Błąd otwarcia:  " + katalogProgramu();
    ui::messageBox(tekst, ui::kTitleNotice, ui::Buttons::Ok);
    zwolnijModulyDanych();
    return 0;
  }
  utworzKontrahent_Szukaj(&okno);
  Szukaj_Kalendarz = new TSzukaj_Kalendarz(&okno);
  // The single company's name lines, read by the opening, fill the company panel at once.
  okno.stanZmieniony();
  start->hide();
  delete start;
  okno.show();
  okno.Edit1->setFocus();
  const int wynik = QApplication::exec();
  delete Szukaj_Kalendarz;
  Szukaj_Kalendarz = nullptr;
  zwolnijKontrahent_Szukaj();
  zwolnijModulyDanych();
  return wynik;
}
