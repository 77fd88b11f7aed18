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
#include "platform/core/numfmt.h"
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
std::string& okresZHaslem() {
  static std::string okres;  // company folder "|" "yyyymm"
  return okres;
}
// The company folder with the month: another company's month of that name is another month.
std::string okres(const std::string& rok, int miesiac) {
  const std::string firma = BazyKsiega ? BazyKsiega->bKonfig.folder() : std::string();
  return firma + "|" + rok + (miesiac < 10 ? "0" : "") + std::to_string(miesiac);
}
}  // namespace

void zapamietajOkresZHaslem(const std::string& rok, int miesiac) {
  okresZHaslem() = okres(rok, miesiac);
}

void zapomnijOkresZHaslem() {
  okresZHaslem().clear();
}

bool okresRoboczyDoZapisu() {
  const StanProgramu& s = MKsiega();
  const int miesiac = static_cast<int>(core::strToIntDef(s.miesiacRoboczy, 0));
  const std::string katalogFirmy = BazyKsiega ? BazyKsiega->bKonfig.folder() : std::string();
  if (ocenOkres(s.rokRoboczy, miesiac, s.rokKonfiguracji, s.miesiacKonfiguracji, katalogFirmy) !=
      OcenaOkresu::WymagaHasla)
    return true;
  if (okresZHaslem() == okres(s.rokRoboczy, miesiac)) return true;
  TBrHasloOkresu f(nazwaMiesiaca(2, miesiac, s.rokRoboczy));
  if (f.showModal() != ui::mrOk) return false;
  zapamietajOkresZHaslem(s.rokRoboczy, miesiac);
  return true;
}
