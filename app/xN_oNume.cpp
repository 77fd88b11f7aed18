/*
 * Shows five rows, one for each kind of number, with an edit, a button and a result label. The
 * table kWiersze drives both the building of the rows and the test, and one row index links it
 * with the arrays edycje, przyciski and wyniki, so their order must agree. A button calls sprawdz
 * with its row, which hands the text, the digit count and the test function to wynikSprawdzenia. A
 * result is cleared when its edit gets the focus again, so an old answer does not stand beside a
 * number being changed.
 */
#include "app/xN_oNume.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/forms/icons.h"
#include "platform/forms/qt_text.h"

using ui::qs;
using ui::ss;

namespace {
// maks limits what can be typed, cyfry is the number of digits the test expects. They differ for
// NIP: 10 digits and 3 hyphens, as in 123-456-78-90, make 13 characters.
struct WierszONume {
  const char* etykieta;
  int maks;
  int cyfry;
  bool (*test)(const std::string&);
};
const WierszONume kWiersze[5] = {{"Pesel:", 11, 11, CheckPesel},
                                 {"NIP:", 13, 10, CheckNIP},
                                 {"Regon:", 9, 9, CheckREGON},
                                 {"Konto:", 8, 8, CheckKONTO},
                                 {"ISBN:", 10, 10, CheckISBN}};

class CzyszczeniePrzyWejsciu : public QObject {
 public:
  CzyszczeniePrzyWejsciu(QLabel* wynik, QObject* rodzic) : QObject(rodzic), wynik_(wynik) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::FocusIn) wynik_->clear();
    // False lets the focus event go on to the edit; true would swallow it.
    return false;
  }

 private:
  QLabel* wynik_;
};
}  // namespace

TSprawdzNumery::TSprawdzNumery(QWidget* parent) : ui::Form(parent) {
  setCaption("Sprawdź, czy odpowiednie numery są poprawne.");
  auto* siatka = new QGridLayout(this);
  // The window keeps its size: an edit holds its longest number with separators, a result
  // label its longest answer, so nothing moves when a result appears.
  siatka->setSizeConstraint(QLayout::SetFixedSize);
  const QFontMetrics miara(font());
  const int szerokoscWyniku =
      miara.horizontalAdvance(qs("Wprowadź poprawnie ...")) + miara.averageCharWidth() * 2;
  for (int i = 0; i < 5; ++i) {
    siatka->addWidget(new QLabel(qs(kWiersze[i].etykieta), this), i, 0);
    edycje[std::size_t(i)] = new QLineEdit(this);
    edycje[std::size_t(i)]->setMaxLength(kWiersze[i].maks);
    edycje[std::size_t(i)]->setMinimumWidth(miara.horizontalAdvance(QString(13, QLatin1Char('8'))) +
                                            miara.averageCharWidth() * 3);
    przyciski[std::size_t(i)] = new QPushButton(qs("Sprawdź ..."), this);
    wyniki[std::size_t(i)] = new QLabel(qs("Wynik ..."), this);
    wyniki[std::size_t(i)]->setFixedWidth(szerokoscWyniku);
    siatka->addWidget(edycje[std::size_t(i)], i, 1);
    siatka->addWidget(przyciski[std::size_t(i)], i, 2);
    siatka->addWidget(wyniki[std::size_t(i)], i, 3);
    // installEventFilter takes no ownership, so the filter is given the window as its parent and
    // is deleted with it.
    edycje[std::size_t(i)]->installEventFilter(
        new CzyszczeniePrzyWejsciu(wyniki[std::size_t(i)], this));
    // The row number is captured by value: a reference to i would dangle once the loop has ended.
    connect(przyciski[std::size_t(i)], &QPushButton::clicked, this, [this, i] { sprawdz(i); });
  }
  KlawExit = new QPushButton(qs(" Wyjście"), this);
  KlawExit->setIcon(ui::themeIcon(ui::icons::kExit));
  siatka->addWidget(KlawExit, 5, 3);
  connect(KlawExit, &QPushButton::clicked, this, [this] { setModalResult(ui::mrCancel); });
  setEnterMovesFocus(true);
}

void TSprawdzNumery::sprawdz(int wiersz) {
  const WierszONume& w = kWiersze[wiersz];
  wyniki[std::size_t(wiersz)]->setText(
      qs(wynikSprawdzenia(ss(edycje[std::size_t(wiersz)]->text()), w.cyfry, w.test)));
}

void TSprawdzNumery::formActivate() {
  // Clears the "Wynik ..." texts set in the constructor, and answers left from an earlier showing.
  for (QLabel* l : wyniki) l->clear();
}
