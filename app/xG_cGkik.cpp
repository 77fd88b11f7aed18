/*
 * Shows the five-in-a-row board and passes clicks to gra_, which holds the game itself. A click is
 * decoded from the button's object name into column and row and offered to gra_; when the move is
 * accepted, pokazPlansze redraws every field from the game's state. The window keeps no copy of
 * the board, so what is displayed follows gra_ after each redraw. The grid lines are painted on
 * the form behind the buttons.
 */
#include "app/xG_cGkik.h"

#include <QPainter>
#include <QPlainTextEdit>

#include "platform/forms/qt_text.h"

using ui::qs;

namespace {
// Pads to two digits, 7 becoming "07", because WybranoPrzycisk cuts the numbers out of the name at
// fixed positions.
QString dwieCyfryCGkik(int n) {
  return QString::number(n).rightJustified(2, QLatin1Char('0'));
}
}  // namespace

TKolkoKrzyzyk::TKolkoKrzyzyk(QWidget* parent) : ui::Form(parent) {
  setWindowTitle(qs(" \" Kółko i krzyżyk \""));
  setWindowFlags(windowFlags() & ~Qt::WindowSystemMenuHint & ~Qt::WindowCloseButtonHint);
  setFixedSize(800, 500);
  QFont pogrubiona("Arial");
  pogrubiona.setBold(true);
  for (int y = 1; y <= GraPiecWRzedzie::kRozmiar; ++y) {
    for (int x = 1; x <= GraPiecWRzedzie::kRozmiar; ++x) {
      auto* b = new QToolButton(this);
      b->setObjectName("S" + dwieCyfryCGkik(y) + "B" + dwieCyfryCGkik(x));
      b->setAutoRaise(true);
      b->setFont(pogrubiona);
      // Fields are 16 pixels wide at a pitch of 19, which leaves room for the lines of paintEvent:
      // column 3 starts at 32 + 38 = 70, its left line is at 30 + 38 = 68. Change both places
      // together.
      b->setGeometry(32 + 19 * (x - 1), 7 + 19 * (y - 1), 16, 16);
      // Clicking or tabbing never moves the keyboard focus onto a field.
      b->setFocusPolicy(Qt::NoFocus);
      connect(b, &QToolButton::clicked, this, [this, b] { WybranoPrzycisk(b); });
      pola_[std::size_t(y - 1)][std::size_t(x - 1)] = b;
    }
  }
  Label2 = new QLabel(this);
  QFont duza = font();
  duza.setPointSize(14);
  duza.setBold(true);
  Label2->setFont(duza);
  Label2->setGeometry(420, 300, 360, 40);
  KlawZatwierdz = new QPushButton(qs("&Nowa gra"), this);
  KlawZatwierdz->setGeometry(440, 420, 150, 36);
  SpeedButton1 = new QPushButton(qs("&Rezygnuj"), this);
  SpeedButton1->setGeometry(610, 420, 150, 36);
  auto* Memo1 = new QPlainTextEdit(this);
  Memo1->setPlainText(
      qs("     Zapraszam  do  starej  japońskiej  gry,  znanej  w  Polsce  jako  \n"
         "\"Kółko  i  krzyżyk\".\n"
         "     Gra  polega  na  ustawieniu  5-ciu  identycznych  symboli \n"
         " obok  siebie  (poziomo,  pionowo  lub  ukośnie).\n"
         "     Twoim  przeciwnikiem  jest  komputer.  Pierwszy  ruch  należy  \n"
         "zawsze  do   Ciebie  i  oznaczony  jest  krzyżykiem.\n" +
         std::string(81, ' ') + "Powodzenia ! \n"));
  QFont mala = Memo1->font();
  mala.setPointSize(7);
  Memo1->setFont(mala);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setEnabled(false);
  Memo1->setGeometry(410, 10, 380, 270);
  connect(KlawZatwierdz, &QPushButton::clicked, this, [this] { nowaGraClick(); });
  connect(SpeedButton1, &QPushButton::clicked, this, [this] { setModalResult(ui::mrCancel); });
}

// Removes the result text of a finished game when the window is activated; the board stays as it
// is.
void TKolkoKrzyzyk::formActivate() {
  if (gra_.koniecGry()) Label2->clear();
}

void TKolkoKrzyzyk::paintEvent(QPaintEvent* zdarzenie) {
  ui::Form::paintEvent(zdarzenie);
  // No grid is drawn until the first new game sets siatka_.
  if (!siatka_) return;
  QPainter p(this);
  p.setPen(Qt::gray);
  for (int i = 0; i < 20; ++i) {
    p.drawLine(26, 5 + 19 * i, 392, 5 + 19 * i);
    p.drawLine(30 + 19 * i, 2, 30 + 19 * i, 367);
  }
}

void TKolkoKrzyzyk::PrzyciskCaption(int x, int y, const QColor& kolor, const QString& tekst) {
  QToolButton* b = przyciskPola(x, y);
  QPalette paleta = b->palette();
  paleta.setColor(QPalette::ButtonText, kolor);
  b->setPalette(paleta);
  b->setText(tekst);
}

void TKolkoKrzyzyk::nowaGraClick() {
  siatka_ = true;
  gra_.nowaGra();
  // pokazPlansze leaves the label alone while a game is running, so the previous result has to be
  // cleared here.
  Label2->clear();
  pokazPlansze();
  update();
}

void TKolkoKrzyzyk::pokazPlansze() {
  for (int x = 1; x <= GraPiecWRzedzie::kRozmiar; ++x)
    for (int y = 1; y <= GraPiecWRzedzie::kRozmiar; ++y) {
      const int p = gra_.pole(x, y);
      PrzyciskCaption(x, y, Qt::black, p == 1 ? "X" : p == 2 ? "0" : "");
    }
  // Runs after the full pass, which has just painted these fields black. A winning row of the
  // player turns blue, one of the computer red.
  for (const auto& [x, y] : gra_.wygrywajace())
    PrzyciskCaption(x, y, gra_.pole(x, y) == 1 ? Qt::blue : Qt::red,
                    gra_.pole(x, y) == 1 ? "X" : "0");
  switch (gra_.stan()) {
    case GraPiecWRzedzie::Stan::WygralGracz:
      Label2->setText(qs("Brawo! Wygrałeś."));
      break;
    case GraPiecWRzedzie::Stan::WygralKomputer:
      Label2->setText(qs("Wygrałem! Dziękuję za grę."));
      break;
    case GraPiecWRzedzie::Stan::Remis:
      Label2->setText(qs("Remis! Plansza jest zapełniona."));
      break;
    case GraPiecWRzedzie::Stan::Trwa:
      break;
  }
}

void TKolkoKrzyzyk::WybranoPrzycisk(QToolButton* przycisk) {
  const QString nazwa = przycisk->objectName();
  // In "S03B15" the row is at position 1 and the column at position 4, giving y = 3 and x = 15. A
  // move that gra_ rejects leaves the display unchanged.
  const int x = nazwa.mid(4, 2).toInt();
  const int y = nazwa.mid(1, 2).toInt();
  if (gra_.ruchGracza(x, y)) pokazPlansze();
}
