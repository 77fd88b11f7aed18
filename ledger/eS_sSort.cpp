/*
 * Asks for the first entry number of the working month and then sorts and renumbers that month.
 * Showing the dialog proposes a number; confirming checks it, takes exclusive use of the firm's
 * data, points the month table at the working month and runs sortujMiesiac. A wrong or too high
 * number keeps the dialog open for another try, while a refused lock or a database error closes
 * it.
 */
#include "ledger/eS_sSort.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/GBazy.h"
#include "data/blokada_firmy.h"
#include "data/otwarta_tabela.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "kits/postep_glowny.h"
#include "ledger/sortowanie_miesiaca.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/forms/confirm_row.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

using ui::qs;
using ui::ss;

namespace {

// Accepts one to six digits with spaces around them: " 0012 " gives 12, while "-1", "1.5" and an
// empty text are refused. `numer` is written only on success, so a refused text leaves the earlier
// number in place.
bool naNumer(const std::string& tekst, std::uint16_t& numer) {
  const std::string t = core::trim(tekst);
  if (t.empty() || t.size() > 6 || t.find_first_not_of("0123456789") != std::string::npos)
    return false;
  const long long n = core::strToIntDef(t, -1);
  // The entry number field holds 0..65535: a larger start would wrap round.
  if (n < 0 || n > kNajwiekszyNumerKsiegi) return false;
  numer = static_cast<std::uint16_t>(n);
  return true;
}

}  // namespace

TSortowanieBazaMiesiac::TSortowanieBazaMiesiac(QWidget* parent) : ui::Form(parent) {
  // The kind of sort is derived from parametrOkna here for the caption and again in
  // KlawZatwierdzClick for the work, so the parameter must not change while the dialog is open.
  const bool zNumerem = rodzajSortowania(MKsiega().parametrOkna) == RodzajSortowania::DataINumer;
  setCaption(zNumerem ? "Sortowanie wg daty księgowania i numeru dokumentu :"
                      : " Sortowanie  według daty księgowania : ");
  // These flags leave a title bar without a close button or system menu.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* uklad = new QVBoxLayout(this);
  auto* s = new QGridLayout;
  s->addWidget(new QLabel(qs("Bieżący miesiąc do sortowania : "), this), 0, 0);
  Label3 = new QLabel(qs(nazwaMiesiaca(2, MKsiega().okresRoboczy)), this);
  Label3->setStyleSheet("font-weight: bold;");
  s->addWidget(Label3, 0, 1);
  s->addWidget(
      new QLabel(qs("Wprowadź numer porządkowy pierwszego dokumentu w bieżącym miesiącu : "), this),
      1, 0);
  MaskEdit1 = new QLineEdit(this);
  MaskEdit1->setObjectName("MaskEdit1");
  MaskEdit1->setMaxLength(6);
  MaskEdit1->setFixedWidth(80);
  s->addWidget(MaskEdit1, 1, 1);
  auto* uwaga = new QLabel(
      qs("(numer jest podpowiadany na podstawie zaksięgowanych dokumentów w poprzednim miesiącu) "),
      this);
  uwaga->setStyleSheet("font-style: italic;");
  s->addWidget(uwaga, 2, 0, 1, 2);
  uklad->addLayout(s);
  uklad->addLayout(
      ui::confirmCancelRow(this, KlawZatwierdz, KlawRezygnuj, [this] { KlawZatwierdzClick(); }));
  resize(sizeHint());
  connect(MaskEdit1, &QLineEdit::returnPressed, this, [this] { KlawZatwierdzClick(); });
}

void TSortowanieBazaMiesiac::formShow() {
  // The fallback is set first: if the proposal throws, the assignment does not happen and the box
  // offers 1. The message names the previous month, where the number is sought.
  numerPoczatkowy = 1;
  db::Table& m = BazyKsiega->bMiesiac;
  try {
    numerPoczatkowy = proponowanyNumerPoczatkowy(m, MKsiega().okresRoboczy);
  } catch (const db::Error& e) {
    ui::showFailure(e, "Błąd otwarcia  :" + nazwaMiesiaca(1, MKsiega().okresRoboczy.next(-1)));
  }
  MaskEdit1->setText(QString::number(numerPoczatkowy));
  MaskEdit1->setFocus();
  MaskEdit1->selectAll();
}

void TSortowanieBazaMiesiac::KlawZatwierdzClick() {
  if (!naNumer(ss(MaskEdit1->text()), numerPoczatkowy)) {
    ui::info("Wprowadzony ciąg znaków nie jest liczbą całkowitą!  Powtórz . . .");
    MaskEdit1->setFocus();
    return;
  }
  // Declared at method level so that it lasts through the whole sort, until the method returns.
  FirmaNaWylacznosc wylacznie(dodajUkosnik(BazyKsiega->bKonfig.folder()), "sortowanie dokumentów");
  if (!wylacznie.wzieta()) {
    // mrOk closes the dialog here as well as after a sort, so it does not prove that sorting was
    // done.
    setModalResult(ui::mrOk);
    ui::info(wylacznie.komunikat());
    return;
  }
  db::Table& m = BazyKsiega->bMiesiac;
  // formShow passed this same table to the search for a proposal, so it is closed and named for
  // the working month again before use.
  m.close();
  m.setTableName(nazwaMiesiaca(1, MKsiega().okresRoboczy));
  try {
    PostepGlowny postep;
    {
      // Opened only to count the rows for the progress; the block ends this use before
      // sortujMiesiac takes the table.
      OtwartaTabela licz(m);
      postep.ustawMaksimum(licz->recordCount());
    }
    sortujMiesiac(m, rodzajSortowania(MKsiega().parametrOkna), numerPoczatkowy, postep.krokFn());
  } catch (const NumeracjaPozaZakresem& e) {
    // No modal result is set, so the user can enter a lower start. For example, 300 documents
    // numbered from 65400 would end at 65699, above the limit. The progress object was declared
    // inside the try, so it is gone before the message appears.
    ui::info("Ostatni dokument w księdze otrzymałby numer " + std::to_string(e.ostatni) +
             ", większy niż " + std::to_string(kNajwiekszyNumerKsiegi) +
             "!  Sortowanie nie zostało wykonane.  Powtórz . . .");
    MaskEdit1->setFocus();
    return;
  } catch (const db::Error& e) {
    setModalResult(ui::mrOk);
    ui::showError(e);
    return;
  }
  setModalResult(ui::mrOk);
}
