/*
 * Lets the user pick a taxpayer, a year and a month or quarter for a new declaration. Activation
 * fills the taxpayer list and selects its first line; a choice then moves the shared PODATNIK.DBF
 * cursor to that person, whose CZYLINIOWY decides whether the month or the quarter box shows.
 * Confirming repeats the lookup, checks the period and, when both pass, stores the results and
 * closes. CZYLINIOWY is read from the current row, so it has to follow a successful
 * znajdzPodatnika.
 */
#include "income_tax/dP5_oWyb.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/daty_dialogow.h"
#include "data/GBazy.h"
#include "data/stan.h"
#include "income_tax/dP5_deklaracja.h"
#include "platform/core/period.h"
#include "platform/core/text.h"
#include "platform/forms/confirm_row.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

using ui::qs;
using ui::ss;

namespace {

db::Table& podatnik() {
  return BazyKsiega->bPodatnik;
}

}  // namespace

TDeklaracja_Pit5_OknoWyboru::TDeklaracja_Pit5_OknoWyboru(QWidget* parent) : ui::Form(parent) {
  setObjectName("TDeklaracja_Pit5_OknoWyboru");
  setCaption(" Wprowadź kryterium definiowania  Deklaracji  PIT-5  ( PIT-5L ) : ");
  setWindowFlags(windowFlags() & ~(Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint));
  auto* uklad = new QVBoxLayout(this);
  auto* siatka = new QGridLayout;
  // `maks` caps what can be typed, since the boxes are editable: two characters for a month, one
  // for a quarter.
  auto lista = [this](int maks) {
    auto* c = new QComboBox(this);
    c->setEditable(true);
    c->lineEdit()->setMaxLength(maks);
    return c;
  };
  ComboBox1 = lista(32767);
  ComboBox1->setMaxVisibleItems(9);
  ComboBox1->setMinimumWidth(420);
  ComboBox2 = lista(2);
  for (int m = 1; m <= 12; ++m)
    ComboBox2->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
  ComboBox3 = lista(1);
  for (int k = 1; k <= 4; ++k) ComboBox3->addItem(QString::number(k));
  // The working year, and the year before for its last advance, due in January. Offered once:
  // a message box closing activates the window again and must not undo the year chosen.
  ComboBoxRok = new QComboBox(this);
  // With no working period the year list stays empty, and KlawZatwierdzClick then takes the year
  // from okresRoboczy itself.
  if (!MKsiega().okresRoboczy.isEmpty()) {
    const int rok = MKsiega().okresRoboczy.year();
    ComboBoxRok->addItem(QString::number(rok));
    ComboBoxRok->addItem(QString::number(rok - 1));
  }
  Label1 = new QLabel(qs("Miesiąc, za który wystawiana jest deklaracja :"), this);
  Label3 = new QLabel(qs("Kwartał, za który wystawiana jest deklaracja :"), this);
  siatka->addWidget(new QLabel(qs("Podatnik : "), this), 0, 0);
  siatka->addWidget(ComboBox1, 0, 1);
  siatka->addWidget(new QLabel(qs("Rok, za który wystawiana jest deklaracja :"), this), 1, 0);
  siatka->addWidget(ComboBoxRok, 1, 1, Qt::AlignLeft);
  siatka->addWidget(Label1, 2, 0);
  siatka->addWidget(ComboBox2, 2, 1, Qt::AlignLeft);
  siatka->addWidget(Label3, 3, 0);
  siatka->addWidget(ComboBox3, 3, 1, Qt::AlignLeft);
  uklad->addLayout(siatka);
  uklad->addLayout(
      ui::confirmCancelRow(this, KlawZatwierdz, KlawRezygnuj, [this] { KlawZatwierdzClick(); }));
  KlawZatwierdz->setText(qs(" &Zatwierdź"));
  KlawRezygnuj->setText(qs(" &Rezygnuj"));
  // Tab and Enter go down the window as it reads: taxpayer, year, then month or quarter.
  setTabOrder(ComboBox1, ComboBoxRok);
  setTabOrder(ComboBoxRok, ComboBox2);
  setTabOrder(ComboBox2, ComboBox3);
  connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
  // A starting layout for the time before a taxpayer is found; ustawOkres replaces it from the
  // card.
  coMaBycWidoczne("O");
}

// The box text begins with the NIP, so its first 13 characters are the search key. The scan stops
// on the first match and leaves the cursor there for the caller to read.
bool TDeklaracja_Pit5_OknoWyboru::znajdzPodatnika() {
  db::Table& p = podatnik();
  const std::string szukany = core::left(ss(ComboBox1->currentText()), 13);
  if (!p.active()) return false;
  for (p.first(); !p.eof(); p.next())
    if (tenSamNipPit5(p.fieldByName("P_NIP").asString(), szukany)) return true;
  return false;
}

// The two pairs are switched oppositely, so one of month and quarter is shown at a time;
// ustawOkres picks the box to fill by this.
void TDeklaracja_Pit5_OknoWyboru::coMaBycWidoczne(const std::string& czyLiniowy) {
  const bool kwartal = kwartalnaForma(czyLiniowy);
  Label3->setVisible(kwartal);
  ComboBox3->setVisible(kwartal);
  Label1->setVisible(!kwartal);
  ComboBox2->setVisible(!kwartal);
}

void TDeklaracja_Pit5_OknoWyboru::ustawOkres() {
  if (znajdzPodatnika()) coMaBycWidoczne(podatnik().fieldByName("CZYLINIOWY").asString());
  const core::Period roboczy = MKsiega().okresRoboczy;
  // isVisibleTo is asked because isVisible would be false for both boxes while the window itself
  // is not yet shown.
  if (ComboBox2->isVisibleTo(this))
    ComboBox2->setEditText(qs(roboczy.monthText()));
  else
    ComboBox3->setEditText(
        qs(roboczy.isEmpty() ? std::string("1") : roboczy.quarterPeriod().numberText()));
}

void TDeklaracja_Pit5_OknoWyboru::formActivate() {
  // Activation can happen repeatedly; without clearing, the taxpayers would be listed twice.
  ComboBox1->clear();
  db::Table& p = podatnik();
  if (p.active())
    for (p.first(); !p.eof(); p.next())
      ComboBox1->addItem(qs(nipOknaPit5(p.fieldByName("P_NIP").asString()) + " " +
                            p.fieldByName("P_NAZWIS").asString() + " " +
                            p.fieldByName("P_IMIE1").asString()));
  if (ComboBox1->count() > 0) ComboBox1->setCurrentIndex(0);
  // Called directly because `activated` is emitted for a user's choice, not for setCurrentIndex.
  ustawOkres();
  ComboBox1->setFocus();
}

void TDeklaracja_Pit5_OknoWyboru::ComboBox1Change() {
  ustawOkres();
  // On to the year, the next box down, as Tab goes.
  ComboBoxRok->setFocus();
}

void TDeklaracja_Pit5_OknoWyboru::KlawZatwierdzClick() {
  // Searched again, as the text may have been edited without choosing a line.
  if (!znajdzPodatnika()) {
    ui::info(kBrakPodatnikaOkna);
    return;
  }
  const bool kwartal = kwartalnaForma(podatnik().fieldByName("CZYLINIOWY").asString());
  core::Period okres;
  const int rok = ComboBoxRok->count() > 0
                      ? core::Period::yearFromText(ss(ComboBoxRok->currentText()))
                      : MKsiega().okresRoboczy.year();
  // The period goes into a local first, so a refused one leaves `okres_` as it was.
  const std::string blad =
      sprawdzOkresPit5(kwartal, rok, ss((kwartal ? ComboBox3 : ComboBox2)->currentText()), okres);
  if (!blad.empty()) {
    ui::info(blad);
    return;
  }
  nip_ = core::left(ss(ComboBox1->currentText()), 13);
  okres_ = okres;
  setModalResult(ui::mrOk);
}
