#include "invoicing/formularze.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/forms/qt_text.h"

QPushButton* przycisk(QWidget* rodzic, const std::string& napis, std::function<void()> akcja) {
  auto* b = new QPushButton(ui::qs(napis), rodzic);
  b->setAutoDefault(false);
  QObject::connect(b, &QPushButton::clicked, b, [akcja = std::move(akcja)] { akcja(); });
  return b;
}

FormularzStrony::FormularzStrony(const std::string& tytul, const std::string& strona,
                                 QWidget* parent)
    : ui::Form(parent) {
  setCaption(tytul);
  setEnterMovesFocus(true);
  setEscapeCloses(true);
  auto* glowny = new QVBoxLayout(this);
  PageControl1 = new QTabWidget(this);
  TabSheet1 = new QWidget(PageControl1);
  PageControl1->addTab(TabSheet1, ui::qs(strona));
  uklad = new QGridLayout(TabSheet1);
  glowny->addWidget(PageControl1);
  auto* rzad = new QHBoxLayout;
  rzad->addStretch();
  KlawZatwierdz = przycisk(this, "&Zatwierdź", [this] { KlawZatwierdzClick(); });
  KlawRezygnuj = przycisk(this, "&Rezygnuj", [this] { setModalResult(ui::mrCancel); });
  rzad->addWidget(KlawZatwierdz);
  rzad->addWidget(KlawRezygnuj);
  glowny->addLayout(rzad);
}

ui::DBEdit* FormularzStrony::wiersz(const std::string& napis, db::DataSource* zrodlo,
                                    const std::string& pole, int max) {
  auto* e = new ui::DBEdit(TabSheet1);
  e->bind(zrodlo, pole);
  if (max > 0) e->setMaxLength(max);
  wiersz(napis, e);
  return e;
}

void FormularzStrony::wiersz(const std::string& napis, QWidget* kontrolka) {
  // An empty grid already counts one row.
  const int r = uklad->count() == 0 ? 0 : uklad->rowCount();
  uklad->addWidget(new QLabel(ui::qs(napis), TabSheet1), r, 0);
  uklad->addWidget(kontrolka, r, 1);
}

void FormularzStrony::KlawZatwierdzClick() {
  if (zatwierdz()) setModalResult(ui::mrOk);
}
