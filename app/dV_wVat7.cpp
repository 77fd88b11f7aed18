/*
 * Asks for the year and the month or quarter of a declaration. The constructor fills three
 * editable lists and shows the ones the mode calls for; formActivate then suggests the working
 * period held by MKsiega(). Confirming passes the raw texts to sprawdzOkresDeklaracji, which
 * yields either a period, stored before the dialog closes with ui::mrOk, or a message, after which
 * the suggestion is put back and the dialog stays open.
 */
#include "app/dV_wVat7.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "app/daty_dialogow.h"
#include "data/stan.h"
#include "platform/forms/confirm_row.h"
#include "platform/forms/focus_rules.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

using ui::qs;
using ui::ss;

TWybierzDeklaracje_Vat7_Pit4::TWybierzDeklaracje_Vat7_Pit4(std::string tryb, QWidget* parent)
    : ui::Form(parent), tryb_(std::move(tryb)) {
  setCaption(" Wprowadź kryterium definiowania ( przeglądania ) deklaracji  : ");
  auto* uklad = new QVBoxLayout(this);
  auto* siatka = new QGridLayout;
  // The boxes accept typed text as well as a listed choice, so the length limit only shortens
  // wrong input and the real check waits for KlawZatwierdzClick.
  auto lista = [this](int maks) {
    auto* c = new QComboBox(this);
    c->setEditable(true);
    c->lineEdit()->setMaxLength(maks);
    return c;
  };
  ComboBox1 = lista(4);
  for (int r = kPierwszyRokProgramu; r <= kOstatniRokProgramu; ++r)
    ComboBox1->addItem(QString::number(r));
  ComboBox1->setMaxVisibleItems(5);
  ComboBox2 = lista(2);
  for (int m = 1; m <= 12; ++m)
    ComboBox2->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
  ComboBox3 = lista(1);
  for (int k = 1; k <= 4; ++k) ComboBox3->addItem(QString::number(k));
  auto* Label1 = new QLabel(qs("Rok, za który wystawiana jest deklaracja :"), this);
  Label2 = new QLabel(qs("Miesiąc, za który wystawiana jest deklaracja :"), this);
  Label3 = new QLabel(qs("Kwartał, za który wystawiana jest deklaracja :"), this);
  siatka->addWidget(Label1, 0, 0);
  siatka->addWidget(ComboBox1, 0, 1);
  siatka->addWidget(Label2, 1, 0);
  siatka->addWidget(ComboBox2, 1, 1);
  siatka->addWidget(Label3, 2, 0);
  siatka->addWidget(ComboBox3, 2, 1);
  uklad->addLayout(siatka);
  uklad->addLayout(
      ui::confirmCancelRow(this, KlawZatwierdz, KlawRezygnuj, [this] { KlawZatwierdzClick(); }));
  const bool miesiac = tryb_ == "M";
  Label2->setVisible(miesiac);
  ComboBox2->setVisible(miesiac);
  Label3->setVisible(!miesiac && tryb_ == "K");
  ComboBox3->setVisible(!miesiac && tryb_ == "K");
  // Esc gives the choice up wherever the focus is, the year box included.
  setEscapeCloses(true);
  // Enter in the year goes on to the month or quarter; on a button it presses it.
  keyPreview = [this](QKeyEvent& e) {
    if (!ui::isPlainEnter(e) || !ComboBox1->hasFocus()) return false;
    (tryb_ == "M" ? ComboBox2 : ComboBox3)->setFocus();
    return true;
  };
}

void TWybierzDeklaracje_Vat7_Pit4::formActivate() {
  const StanProgramu& s = MKsiega();
  ComboBox1->setEditText(qs(s.okresRoboczy.yearText()));
  if (tryb_ == "M")
    ComboBox2->setEditText(qs(s.okresRoboczy.monthText()));
  else
    ComboBox3->setEditText(qs(
        s.okresRoboczy.isEmpty() ? std::string("1") : s.okresRoboczy.quarterPeriod().numberText()));
  ComboBox1->setFocus();
}

void TWybierzDeklaracje_Vat7_Pit4::KlawZatwierdzClick() {
  core::Period wynik;
  const std::string blad =
      sprawdzOkresDeklaracji(tryb_, ss(ComboBox1->currentText()), ss(ComboBox2->currentText()),
                             ss(ComboBox3->currentText()), wynik);
  if (!blad.empty()) {
    ui::info(blad);
    // The message box closing activates the dialog again, which suggests the period anew.
    formActivate();
    return;
  }
  // The check writes into a local, so wynik_ stays empty until a choice has passed.
  wynik_ = wynik;
  setModalResult(ui::mrOk);
}
