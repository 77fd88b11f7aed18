/*
 * Builds two windows with fixed content: an about dialog that closes with ui::mrOk from its button
 * or on Esc, and a start picture that sizes and centres itself in the work area when built and
 * cuts its outline to an ellipse on each resize.
 */
#include "app/aOProgramie.h"

#include <QLabel>
#include <QPushButton>
#include <QRegion>
#include <QVBoxLayout>

#include "platform/forms/form.h"
#include "platform/forms/icons.h"
#include "platform/forms/qt_text.h"

using ui::qs;

TOProgramie::TOProgramie(QWidget* parent) : ui::Form(parent) {
  setCaption("  O programie  . . .");
  auto* uklad = new QVBoxLayout(this);
  auto* nazwa = new QLabel(qs("System zarządzania  \" TOLMAR \""), this);
  QFont f = nazwa->font();
  f.setBold(true);
  f.setPointSize(16);
  nazwa->setFont(f);
  uklad->addWidget(nazwa, 0, Qt::AlignHCenter);
  uklad->addWidget(new QLabel(qs("wersja  4.06"), this), 0, Qt::AlignHCenter);
  auto* uwaga = new QLabel(qs("Program jest chroniony prawem autorskim. Kopiowanie i "
                              "rozpowszechnianie programu bez zgody producenta jest zabronione."),
                           this);
  uwaga->setWordWrap(true);
  uklad->addWidget(uwaga);
  uklad->addWidget(new QLabel(qs("Producent : "), this));
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setIcon(ui::themeIcon(ui::icons::kOk));
  uklad->addWidget(ok, 0, Qt::AlignHCenter);
  connect(ok, &QPushButton::clicked, this, [this] { setModalResult(ui::mrOk); });
  setEscapeCloses(true);
}

TStartEkran::TStartEkran(QWidget* parent)
    : ui::StartPicture("System zarządzania \"TOLMAR\"", parent) {
  setWindowTitle(qs("Rysunek przy starcie programu"));
  resize(520, 241);
  const QRect obszar = ui::workArea();
  // Half the size, 260 and 120 pixels, comes off the centre to give the top left corner, so the
  // resize must come first.
  move(obszar.center() - QPoint(width() / 2, height() / 2));
}

void TStartEkran::resizeEvent(QResizeEvent* event) {
  ui::StartPicture::resizeEvent(event);
  // These fixed pixels fit the 520 x 241 set in the constructor; a new size there needs new
  // numbers here.
  setMask(QRegion(2, 2, 516, 236, QRegion::Ellipse));
}
