/*
 * Edits one depreciation operation and carries its change into the later totals. The first
 * activation after showing keeps the row's bookmark and old amounts, then starts the edit.
 * validate posts the row and passes the old amounts on, since after the post the table holds just
 * the new ones.
 */
#include "assets/tA_eAmor.h"

#include <QToolButton>

#include "assets/operacje_srodka.h"
#include "data/GBazySro.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

TAmortyzacjaSrodkowTrwalych_Edycja::TAmortyzacjaSrodkowTrwalych_Edycja(QWidget* rodzic)
    : ui::EditForm(" Wprowadź poprawnie poniższe informacje :", rodzic) {
  db::DataSource* ds = &BazySrodki->dsSrTrAmortyzacja;
  addPage("  Podstawowe informacje o zmianie amortyzacji  ");
  DBEdit1 = addDate("Data operacji", ds, "DataOperac");
  DBEdit1->button()->setToolTip(ui::qs("Kalendarz"));
  DBEdit2 = addEdit("Stawka [%]", ds, "Stawka_Amo", 6);
  DBEdit3 = addEdit("Zmiana wartości", ds, "ZmWartosc", 15);
  DBEdit4 = addEdit("Zmiana umorzenia", ds, "ZmUmorzen", 15);
  DBEdit5 = addEdit("Opis operacji", ds, "OpisOperac");
  KlawZatwierdz->setToolTip(ui::qs("Zatwierdzenie nowego rekordu"));
  setEnterMovesFocus(true);
  setFirstFocus(DBEdit1->edit());
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  resize(1016, 300);
  move(0, 355);
}

void TAmortyzacjaSrodkowTrwalych_Edycja::formActivate() {
  // formShow sets the flag and the first activation clears it. Later activations, such as a return
  // from another window, must not overwrite the remembered amounts with half-edited ones.
  if (pokazany_) {
    pokazany_ = false;
    db::Table& a = BazySrodki->bSrTrAmortyzacja;
    rekord_ = a.bookmark();
    poprzedniaZmWartosc_ = a.fieldByName("ZmWartosc").asCurrency().raw();
    poprzedniaZmUmorzen_ = a.fieldByName("ZmUmorzen").asCurrency().raw();
    a.edit();
  }
  ui::EditForm::formActivate();
}

bool TAmortyzacjaSrodkowTrwalych_Edycja::validate() {
  db::Table& a = BazySrodki->bSrTrAmortyzacja;
  try {
    if (a.state() != db::DataSetState::Browse) a.post();
    // The bookmark tells which operation was changed, wherever the cursor stands after the post.
    zapiszPoprawkeOperacji(BazySrodki->bSrTrEwidencja, a, rekord_,
                           core::Currency::fromRaw(poprzedniaZmWartosc_),
                           core::Currency::fromRaw(poprzedniaZmUmorzen_));
    a.refresh();
    a.gotoBookmark(rekord_);
  } catch (const OdmowaAmortyzacji& o) {
    ui::info(o.what());
  } catch (const db::Error& e) {
    if (a.state() != db::DataSetState::Browse) a.cancel();
    ui::showError(e);
  }
  return true;
}
