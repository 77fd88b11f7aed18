/*
 * Builds the small widgets which the PIT tables place beside their grids and prints the current
 * row. The print path reads the row into a `WierszDeklaracji`, picks the settings for the kind of
 * form, calls the given `DrukWiersza` and then stores the printer.
 */
#include "income_tax/siatka_pit.h"

#include <QLabel>

#include "data/GBazy.h"
#include "data/stan.h"
#include "data/ustawienia_wydruku.h"
#include "kits/formularz_urzedowy.h"
#include "platform/core/text.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

QPushButton* przyciskPit(QWidget* rodzic, const char* nazwa, const std::string& napis,
                         const char* ikona, std::function<void()> akcja) {
  auto* b = new QPushButton(ui::themeIcon(ikona), ui::qs(napis), rodzic);
  b->setObjectName(nazwa);
  // Qt makes buttons in a dialog auto-default, so Enter in another field could otherwise press
  // this one.
  b->setAutoDefault(false);
  // The button is also the context object of the connection, so the action cannot be called once
  // the button is gone.
  QObject::connect(b, &QPushButton::clicked, b, [akcja = std::move(akcja)] { akcja(); });
  return b;
}

QVBoxLayout* ukladBoczny(QWidget* boczny) {
  auto* uklad = new QVBoxLayout(boczny);
  uklad->setContentsMargins(0, 0, 0, 0);
  uklad->setSpacing(2);
  return uklad;
}

QLineEdit* poleFolderuXml(QWidget* rodzic, QVBoxLayout* uklad, bool podpowiedz) {
  auto* pole = new QLineEdit(rodzic);
  pole->setObjectName("Edit2");
  pole->setMaxLength(60);
  if (podpowiedz)
    pole->setToolTip(
        ui::qs(" Nazwa folderu na pliki XML ( jeżeli pusty, to folder zgodny z lokalizacją "
               "wysyłanej firmy ).  Ustaw: Konfiguracja programu "));
  uklad->addWidget(new QLabel(ui::qs("Folder na pliki XML :"), rodzic));
  uklad->addWidget(pole);
  return pole;
}

void wczytajFolderXml(QLineEdit* pole) {
  try {
    // With the table closed or empty, `pole` keeps the text it had.
    db::Table& k = BazyKsiega->bKonfigDruki;
    if (k.active() && !k.isEmpty())
      pole->setText(ui::qs(core::trim(k.fieldByName("Path_PPUS").asString())));
  } catch (const db::Error&) {
    // Sound fallback: the folder's field stays empty for the user to fill.
  }
}

void drukujWierszPit(QWidget* okno, db::DataSet& t, UstawieniaDruku rodzaj, const std::string& blad,
                     const DrukWiersza& druk) {
  try {
    WierszDeklaracji d;
    d.wczytaj(t);
    rep::UserPrintSettings u =
        rodzaj == UstawieniaDruku::Zwykle ? ustawieniaWydruku(MKsiega()) : ustawieniaFormularzaUrzedowego();
    // Only the two-sided kind takes duplex from the main window's choice; the others keep what
    // their settings brought.
    if (rodzaj == UstawieniaDruku::UrzedoweDwustronne) u.duplex = MKsiega().wydrukDwustronny;
    if (druk) druk(d, u, blad, okno);
    // `druk` receives `u` by reference, so changes it makes there are what gets stored. An
    // exception while printing skips this step.
    zapamietajDrukarke(u, MKsiega());
  } catch (const std::exception&) {
    ui::info(blad);
  }
}
