/*
 * Links a search box and a grid into a picker: typing moves the grid's table, while Enter or a
 * double click accepts the row and Escape in the grid gives up. The outcome reaches the form as
 * its modal result.
 */
#include "ledger/wzor_wyboru.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "ledger/kontrahenci.h"
#include "platform/forms/db_grid.h"
#include "platform/forms/form.h"
#include "platform/forms/qt_text.h"

WzorWyboru::WzorWyboru(ui::Form& formularz, ui::DBGrid& siatka, QLineEdit& szukaj,
                       std::function<std::string()> poleSzukania)
    : QObject(&formularz),
      formularz_(formularz),
      siatka_(siatka),
      szukaj_(szukaj),
      poleSzukania_(std::move(poleSzukania)) {
  connect(&szukaj_, &QLineEdit::textChanged, this, [this] {
    if (!cicho_) this->szukaj();
  });
  szukaj_.installEventFilter(this);
  siatka_.onEnter = [this] { zatwierdz(); };
  siatka_.onDeleteCharacter = [this] { usunOstatniZnak(); };
  siatka_.addKey(Qt::Key_Escape, [this] { rezygnuj(); });
  connect(&siatka_, &QAbstractItemView::doubleClicked, this, [this] {
    zatwierdz();
    formularz_.closeIfRequested();
  });
}

// With no open table or no rows the result stays unset, so mrOk means that there is a row to read.
void WzorWyboru::zatwierdz() {
  db::DataSet* t = siatka_.dataSet();
  if (!t || !t->active() || t->isEmpty()) return;
  formularz_.setModalResult(ui::mrOk);
}

void WzorWyboru::rezygnuj() {
  formularz_.setModalResult(ui::mrCancel);
}

void WzorWyboru::szukaj() {
  db::DataSet* t = siatka_.dataSet();
  if (!t || !t->active()) return;
  ustawNaPoczatkuTekstu(*t, poleSzukania_(), ui::ss(szukaj_.text()));
}

void WzorWyboru::usunOstatniZnak() {
  // setText fires textChanged, so the search runs again with the shorter text.
  QString tekst = szukaj_.text();
  tekst.chop(1);
  szukaj_.setText(tekst);
  szukaj_.setFocus();
  szukaj_.end(false);
}

void WzorWyboru::wyczysc() {
  // Mutes the search while the box is cleared, so the table keeps its current row.
  cicho_ = true;
  szukaj_.clear();
  cicho_ = false;
  szukaj_.setFocus();
}

bool WzorWyboru::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  if (obiekt == &szukaj_ && zdarzenie->type() == QEvent::KeyPress) {
    const int klawisz = static_cast<QKeyEvent*>(zdarzenie)->key();
    if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
      // Enter in the box only moves to the grid and is consumed; a second Enter there accepts.
      siatka_.setFocus();
      return true;
    }
  }
  return QObject::eventFilter(obiekt, zdarzenie);
}
