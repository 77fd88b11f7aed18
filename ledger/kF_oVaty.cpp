/*
 * Builds the table in which the VAT rates, their labels and flags are edited directly in the
 * configuration record. Field names are put together from a slot suffix, so one loop creates and
 * binds the controls of all eight slots. Activation puts the record into edit state and passes it
 * on for its second set of rates; the OK button checks the labels in the record and closes the
 * form if they pass.
 */
#include "ledger/kF_oVaty.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/klawisze.h"
#include "data/GBazy.h"
#include "ledger/konfiguracja_stawek.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/screenshot.h"

using ui::qs;

TKonfiguracja_StawekPodatkuVat::TKonfiguracja_StawekPodatkuVat(QWidget* parent) : ui::Form(parent) {
  setCaption(" Wprowadź niezbędne informacje o stawkach podatku Vat używanych w firmie :");
  setEnterMovesFocus(true);
  auto* uklad = new QVBoxLayout(this);
  auto* zakladki = new QTabWidget(this);
  auto* strona = new QWidget(zakladki);
  zakladki->addTab(strona, qs("  Moduł \"Rejestry VAT\"  "));
  auto* s = new QGridLayout(strona);
  auto* instrukcja = new QLabel(
      qs("W poszczególnych pozycjach tabeli należy wprowadzić :  stawkę podatku Vat w  [ % ],  "
         "oznaczenie podatku na wydrukach  ( 3 znaki ) oraz zaznaczyć, czy wskazana stawka\n"
         "ma być widoczna  w trakcie rejestracji dokumentów. "),
      strona);
  instrukcja->setWordWrap(true);
  s->addWidget(instrukcja, 0, 0, 1, 7);
  s->addWidget(new QLabel(qs("Obowiązuje do 31-12-2010"), strona), 1, 1, 1, 3);
  s->addWidget(new QLabel(qs("Obowiązuje od "), strona), 1, 4);
  db::DataSource* ds = &BazyKsiega->dsKonfig;
  DataNowe_1 = new ui::DBEdit(strona);
  DataNowe_1->bind(ds, "DATANOWE_1");
  DataNowe_1->setMaxLength(10);
  s->addWidget(DataNowe_1, 1, 5);
  const char* naglowki[] = {" Stawka ", " Symbol ", " Tak / Nie ", " Stawka ", " Symbol "};
  for (int i = 0; i < 5; ++i) s->addWidget(new QLabel(qs(naglowki[i]), strona), 2, 1 + i);
  struct Wiersz {
    const char *napis, *slot;
  };
  // slot is a field name suffix, not the rate itself: "22" gives STAWKA22, SYMBOL22, TAKNIE22 and,
  // for the second set, STAWKA22_1 and SYMBOL22_1. The order counts, because the first four rows
  // get an editable rate and a second set.
  const Wiersz wiersze[] = {
      {"Podstawowa stawka podatku ", "22"},
      {"Obniżona stawka podatku ", "7"},
      {"Pierwsza dodatkowa stawka (super obniżona)", "12"},
      {"Druga dodatkowa stawka", "2"},
      {"Stawka podatkowa 0% kraj ", "0K"},
      {"Stawka podatkowa 0% eksport ", "0E"},
      {"Stawka podatkowa zwolniona ", "ZW"},
      {"Nie podlega Ustawie o Vat (bez odliczeń - brutto) ", "BR"},
  };
  const auto pole = [&](const std::string& nazwa, bool edytowalne = true) {
    auto* e = new ui::DBEdit(strona);
    e->bind(ds, nazwa);
    e->setMaxLength(3);
    e->setFixedWidth(70);
    // A read-only box also refuses the focus, so moving through the table with the keyboard passes
    // over it.
    if (!edytowalne) {
      e->setFieldReadOnly(true);
      e->setFocusPolicy(Qt::NoFocus);
    }
    return e;
  };
  // Grid rows 0 to 2 hold the instruction, the dates and the headings, so slot i lies in row 3 +
  // i, the last one in row 10. Row 11 takes the remaining height.
  for (int i = 0; i < 8; ++i) {
    const std::string slot = wiersze[i].slot;
    s->addWidget(new QLabel(qs(wiersze[i].napis), strona), 3 + i, 0);
    Stawka[i] = pole("STAWKA" + slot, i < 4);
    Symbol[i] = pole("SYMBOL" + slot);
    TakNie[i] = new ui::DBCheckBox("", strona);
    TakNie[i]->bind(ds, "TAKNIE" + slot);
    s->addWidget(Stawka[i], 3 + i, 1);
    s->addWidget(Symbol[i], 3 + i, 2);
    s->addWidget(TakNie[i], 3 + i, 3, Qt::AlignCenter);
    // Stawka_1 and Symbol_1 have four elements, so a higher index must not get here.
    if (i < 4) {
      Stawka_1[i] = pole("STAWKA" + slot + "_1");
      Symbol_1[i] = pole("SYMBOL" + slot + "_1");
      s->addWidget(Stawka_1[i], 3 + i, 4);
      s->addWidget(Symbol_1[i], 3 + i, 5);
    }
  }
  s->setRowStretch(11, 1);
  uklad->addWidget(zakladki, 1);
  uklad->addLayout(klawiszeZatwierdzRezygnuj(
      this, KlawDobrze, KlawRezygnuj, [this] { KlawDobrzeClick(); }, "&Zatwierdź", "&Rezygnuj"));
  resize(900, 480);
}

void TKonfiguracja_StawekPodatkuVat::formActivate() {
  // If edit() throws, the second set is not touched, the message is shown and the form stays open.
  try {
    BazyKsiega->bKonfig.edit();
    uzupelnijDrugiZestawStawek(BazyKsiega->bKonfig);
  } catch (const std::exception& e) {
    ui::showFailure(e, "Błąd \"edit\"!  Wybierz konfigurację ponownie ...");
  }
  KlawDobrze->setFocus();
}

// The check reads the record, not the boxes. On a failure the modal result stays unset, so the
// form remains open for a correction.
void TKonfiguracja_StawekPodatkuVat::KlawDobrzeClick() {
  if (!symboleStawekPoprawne(BazyKsiega->bKonfig)) {
    ui::info(kBladSymboluStawki);
    return;
  }
  setModalResult(ui::mrOk);
}
