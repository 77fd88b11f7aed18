/*
 * Decides whether a document may go into the working month and asks for the closed-period password
 * when ocenOkres rates the month as needing it. okresRoboczyDoZapisu compares the month with the
 * one remembered pair of company folder and month first, and shows the dialog only when they
 * differ. A password accepted there is remembered, so the next save into that month passes without
 * a question. The pair lives in one static value shared by the functions below.
 */
#include "app/xM_hOkr.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "app/hasla.h"
#include "app/okres.h"
#include "data/GBazy.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "platform/forms/qt_text.h"

using ui::qs;
using ui::ss;

TBrHasloOkresu::TBrHasloOkresu(const std::string& nazwaMiesiaca, QWidget* parent)
    : ui::Form(parent) {
  setCaption("miesiąc,rok");
  auto* siatka = new QGridLayout(this);
  siatka->addWidget(new QLabel(qs(" " + nazwaMiesiaca + "  jest miesiącem zamkniętym."), this), 0,
                    0, 1, 2);
  LabelHasla = new QLabel(qs(" Hasło :"), this);
  Edit1 = new QLineEdit(this);
  Edit1->setMaxLength(6);
  Edit1->setEchoMode(QLineEdit::Password);
  siatka->addWidget(LabelHasla, 1, 0);
  siatka->addWidget(Edit1, 1, 1);
  siatka->setSizeConstraint(QLayout::SetFixedSize);
  Edit1->setFocus();
}

void TBrHasloOkresu::Edit1KeyPress(bool enter) {
  if (!enter) {
    setModalResult(ui::mrCancel);
    return;
  }
  if (zgodneHaslo(ZapisHasla::zTekstu(MKsiega().hasloOperatora), ss(Edit1->text()))) {
    setModalResult(ui::mrOk);
  } else {
    Edit1->clear();
    Edit1->setFocus();
  }
}

void TBrHasloOkresu::keyPressEvent(QKeyEvent* event) {
  // The main Enter key arrives as Key_Return and the keypad one as Key_Enter. Both, like Esc, end
  // here and do not reach the base form.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    Edit1KeyPress(true);
    return;
  }
  if (event->key() == Qt::Key_Escape) {
    Edit1KeyPress(false);
    return;
  }
  ui::Form::keyPressEvent(event);
}

namespace {
// The closed month whose password was given last, with its company's folder: another
// company's month of that name is another month.
struct OkresZHaslem {
  std::string firma;
  core::Period okres;
  bool operator==(const OkresZHaslem&) const = default;
};
OkresZHaslem& okresZHaslem() {
  static OkresZHaslem okres;
  return okres;
}
OkresZHaslem okresFirmy(core::Period okres) {
  return {BazyKsiega ? BazyKsiega->bKonfig.folder() : std::string(), okres};
}
}  // namespace

void zapamietajOkresZHaslem(core::Period okres) {
  // The new pair replaces the former one: after March and then February are opened with the
  // password, a save into March asks again.
  okresZHaslem() = okresFirmy(okres);
}

void zapomnijOkresZHaslem() {
  okresZHaslem() = {};
}

bool okresRoboczyDoZapisu() {
  const StanProgramu& s = MKsiega();
  const std::string katalogFirmy = BazyKsiega ? BazyKsiega->bKonfig.folder() : std::string();
  if (ocenOkres(s.okresRoboczy, s.okresKonfiguracji, katalogFirmy) != OcenaOkresu::WymagaHasla)
    return true;
  // After zapomnijOkresZHaslem the pair holds the empty period, which no real month equals, so the
  // password is asked anew.
  if (okresZHaslem() == okresFirmy(s.okresRoboczy)) return true;
  TBrHasloOkresu f(nazwaMiesiaca(2, s.okresRoboczy));
  if (f.showModal() != ui::mrOk) return false;
  zapamietajOkresZHaslem(s.okresRoboczy);
  return true;
}
