// The program entry: the screen check, the start picture, the main window, the data modules,
// the shared dialogs, then the message loop until the main window closes.
#include <QApplication>
#include <QLineEdit>
#include <QScreen>

#include "app/aMKsiega.h"
#include "app/aOProgramie.h"
#include "app/ekran.h"
#include "app/tlumaczenie.h"
#include "app/xK_sKale.h"
#include "data/moduly.h"
#include "data/otwarcie.h"
#include "data/stan.h"
#include "ledger/kK_sKont.h"
#include "platform/forms/application.h"
#include "platform/forms/messages.h"
#include "platform/forms/polish_locale.h"
#include "program/polecenia_programu.h"

int main(int argc, char** argv) {
  ui::Application aplikacja(argc, argv);
  zaladujTlumaczenieQt(aplikacja);
  ui::usePolishLocale();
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
  podlaczWszystkiePolecenia(okno);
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
