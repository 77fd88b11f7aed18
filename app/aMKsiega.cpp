/*
 * Runs the program's main window: menus, tool bars, the login box and the status bar. Each menu
 * item has a path of names, and a command registered under that path is what the item and the tool
 * buttons repeating it run. An operator logs in by number and then password; the rights string
 * read at login decides which elements are shown and enabled. Every change of rights goes through
 * `ustawWidocznosc`, which ends by refitting the bars and recomputing which submenus can open. The
 * window is fixed to the screen's work area, less the frame once that is known.
 */
#include "app/aMKsiega.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWindow>
#include <stdexcept>

#include "app/ekran.h"
#include "app/hasla.h"
#include "app/logowanie.h"
#include "app/uprawnienia.h"
#include "app/xM_hOkr.h"
#include "data/GBazy.h"
#include "data/moduly.h"
#include "data/otwarcie.h"
#include "data/pomocnicze.h"
#include "platform/core/files.h"
#include "platform/forms/form.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

using ui::qs;
using ui::ss;

namespace {

// Set by the constructor and cleared by the destructor, so `oknoGlowne` returns null before the
// window exists and after it is gone.
TMKsiega* biezaceOkno = nullptr;

// A control character that menu captions do not use, so joined path parts cannot run together:
// {"a", "bc"} and {"ab", "c"} give different keys.
const char* kSeparatorKlucza = "\x1f";

// Hints stay on screen for 20 seconds, for every widget of the program.
class PauzaPodpowiedzi : public QObject {
 public:
  using QObject::QObject;
  // Returning true keeps the widget's own tooltip handling from running and showing the hint again
  // with the default time. Widgets with no hint text of their own are passed on, so any that
  // answer the event themselves still can.
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
    if (zdarzenie->type() != QEvent::ToolTip || !obiekt->isWidgetType())
      return QObject::eventFilter(obiekt, zdarzenie);
    auto* w = static_cast<QWidget*>(obiekt);
    if (w->toolTip().isEmpty()) return QObject::eventFilter(obiekt, zdarzenie);
    QToolTip::showText(static_cast<QHelpEvent*>(zdarzenie)->globalPos(), w->toolTip(), w, {},
                       kCzasPodpowiedzi);
    przepuszczajKlikniecia();
    return true;
  }
  static constexpr int kCzasPodpowiedzi = 20000;

 private:
  // The hint lies below and beside its control, over the controls the mouse moves on to: a
  // click on it reaches the control beneath. Otherwise the click only closes the hint, and the
  // button under it needs a second click.
  static void przepuszczajKlikniecia() {
    // Qt keeps its hint label private, so it is found by object name among the top-level widgets.
    // This has to run after `showText`, as the label may not exist before it.
    for (QWidget* okno : QApplication::topLevelWidgets()) {
      if (okno->objectName() != QLatin1String("qtooltip_label") || !okno->isVisible()) continue;
      okno->setAttribute(Qt::WA_TransparentForMouseEvents);
      // The widget attribute works inside Qt only; the window flag asks the platform to pass the
      // input through as well.
      if (QWindow* w = okno->windowHandle()) w->setFlag(Qt::WindowTransparentForInput);
    }
  }
};

// Gives the path as readable text for error messages, for example "MOperacje" / "NWyborFirmy".
std::string tekstSciezki(const std::vector<std::string>& sciezka) {
  std::string t;
  for (const auto& s : sciezka) t += (t.empty() ? "" : " / ") + ("\"" + s + "\"");
  return t;
}

// A child widget does not paint its palette background by itself, so without the auto fill the
// colour would not show.
QFrame* ramka(QWidget* rodzic, const QString& kolor) {
  auto* f = new QFrame(rodzic);
  f->setAutoFillBackground(true);
  QPalette p = f->palette();
  p.setColor(QPalette::Window, QColor(kolor));
  f->setPalette(p);
  return f;
}

}  // namespace

TMKsiega* oknoGlowne() {
  return biezaceOkno;
}

// Turns a path into the key shared by the item, command and path maps. Parts are compared exactly,
// so a path must repeat the caption with its double spaces and punctuation.
std::string TMKsiega::klucz(const Sciezka& sciezka) {
  std::string k;
  for (const auto& s : sciezka) {
    if (!k.empty()) k += kSeparatorKlucza;
    k += s;
  }
  return k;
}

// The order matters: the menus must exist before the tool buttons are checked against them, the
// bars before the panels that take them into their layout, and the status bar before the window is
// fitted to the screen, which sets its panel widths.
TMKsiega::TMKsiega(QWidget* parent) : QMainWindow(parent) {
  biezaceOkno = this;
  ustawStanProgramu(this);
  setWindowTitle(qs("  System  zarządzania  \" TOLMAR \" "));
  // A single border, the system menu and the minimise button: no maximising, no resizing.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  zbudujMenu();
  zbudujPaski();
  zbudujPanele();
  // A mistyped path in the button table stops the program at start instead of leaving a dead
  // button. Separators are not in this map, and a button with an empty path is passed over because
  // it repeats no menu item.
  for (const auto& [nazwa, s] : poleceniaPrzyciskow_)
    if (!s.empty() && !pozycja(s))
      throw std::logic_error("tool button " + nazwa + " repeats no menu item: " + tekstSciezki(s));
  // The date panel is a little wider than designed, so the bold date fits in it.
  PasekStanu = new ui::StatusPanels({220, 640, 96}, this);
  QFont f(QStringLiteral("Verdana"));
  f.setBold(true);
  PasekStanu->setFont(f);
  setStatusBar(PasekStanu);
  dataPodpowiadana = core::Date::today();
  // Nobody is logged in: the rights table's elements stay hidden as designed.
  ustawWidocznosc(widocznoscElementow(std::string(kLiczbaUprawnien, 'N'), trybBiura()));
  // These come after `ustawWidocznosc`, which sets the visibility of both rows itself and could
  // show them again.
  ToolBar13->setVisible(false);
  ToolBar14->setVisible(false);
  const bool biuro = trybBiura();
  for (const Sciezka& s : {Sciezka{"MOperacje", "Wybór firmy do rejestracji dokumentów"},
                           Sciezka{"MOperacje", "NWyborFirmy"}})
    if (auto* a = pozycja(s)) a->setVisible(biuro);
  BitBtn2->setVisible(biuro);
  for (const Sciezka& s : {Sciezka{"MOperacje", "Archiwizacja baz danych na zewnętrznym nośniku"}})
    if (auto* a = pozycja(s)) {
      // This item is the reverse of the company choice above: it is there only outside the office
      // mode, and enabled only once a command has been registered for it.
      a->setVisible(!biuro);
      a->setEnabled(!biuro && polecenia_.count(klucz(s)));
    }
  // Installed on the application, the filter sees the events of every widget, dialogs included.
  // The window owns it, so it goes when the window goes.
  qApp->installEventFilter(new PauzaPodpowiedzi(this));
  dopasujDoEkranu();
  ustawDostepnosc();
}

// The pointer is cleared only if it still names this window, so destroying an older window does
// not unset a newer one.
TMKsiega::~TMKsiega() {
  if (biezaceOkno == this) biezaceOkno = nullptr;
  ustawStanProgramu(nullptr);
}

// A QMainWindow has room for one menu bar, so two are stacked in a plain widget that takes its
// place. The native menu bar is switched off because a platform with a global menu would pull them
// out of the window.
void TMKsiega::zbudujMenu() {
  auto* gora = new QWidget(this);
  auto* uklad = new QVBoxLayout(gora);
  uklad->setContentsMargins(0, 0, 0, 0);
  uklad->setSpacing(0);
  rzad1_ = new QMenuBar(gora);
  rzad2_ = new QMenuBar(gora);
  rzad1_->setNativeMenuBar(false);
  rzad2_->setNativeMenuBar(false);
  uklad->addWidget(rzad1_);
  uklad->addWidget(rzad2_);
  for (auto [pasek, rzad] : {std::pair{rzad1_, &menuPierwszyRzad()}, {rzad2_, &menuDrugiRzad()}})
    for (const auto& m : *rzad) {
      QMenu* menu = pasek->addMenu(qs(m.napis));
      menu->setObjectName(qs(m.nazwa));
      menu_[m.nazwa] = menu;
      // A path starts with the menu's name, not its caption; the levels below add captions.
      for (const auto& p : m.pozycje) dodajPozycje(menu, p, {m.nazwa});
    }
  setMenuWidget(gora);
}

// Adds one item and, by recursion, its submenu. The path is taken by value, so each call extends
// its own copy and siblings do not see each other's parts. A separator joins the path and the maps
// only when it has a name, which lets the rights table hide it.
void TMKsiega::dodajPozycje(QMenu* menu, const PozycjaMenu& p, Sciezka sciezka) {
  ui::MenuItem* item = nullptr;
  if (p.separator) {
    item = new ui::MenuItem("", menu);
    item->setSeparator(true);
    if (!p.nazwa.empty()) sciezka.push_back(p.nazwa);
  } else {
    item = new ui::MenuItem(p.napis, menu, p.tag);
    sciezka.push_back(p.napis);
    if (!p.skrot.empty()) item->setShortcutText(p.skrot);
    if (!p.pozycje.empty()) {
      auto* pod = new QMenu(qs(p.napis), menu);
      item->setMenu(pod);
      for (const auto& c : p.pozycje) dodajPozycje(pod, c, sciezka);
    } else {
      // An item without a submenu stays disabled until `ustawPolecenie` gives it a command. The
      // handler holds the path, not the command, so a command registered or replaced later is
      // found at the click.
      item->setEnabled(false);
      item->onClick = [this, sciezka](ui::MenuItem&) { wykonaj(sciezka); };
    }
  }
  if (p.ukryta) item->setVisible(false);
  menu->addAction(item);
  if (!p.separator || !p.nazwa.empty()) {
    const std::string k = klucz(sciezka);
    // If two items share a path, `pozycja` keeps returning the first one, while `kluczeAkcji_`
    // still maps both actions to the key.
    if (!pozycje_.count(k)) pozycje_[k] = item;
    elementyPozycji_[k] = sciezka;
    kluczeAkcji_[item] = k;
  }
}

// Builds both rows from their tables and records every button in three maps at once: widget,
// action and path. Other methods rely on this when they take a name from one map and use the
// result of another without a null check.
void TMKsiega::zbudujPaski() {
  auto zbudujRzad = [this](const std::vector<PasekNarzedzi>& paski, std::vector<QToolBar*>& lista,
                           const char* nazwa) {
    auto* rzad = new QWidget(this);
    rzad->setObjectName(QString::fromLatin1(nazwa));
    auto* uklad = new QHBoxLayout(rzad);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    for (const auto& pasek : paski) {
      auto* tb = new QToolBar(qs(pasek.nazwa), rzad);
      tb->setObjectName(qs(pasek.nazwa));
      tb->setMovable(false);
      tb->setIconSize(QSize(24, 24));
      for (const auto& b : pasek.przyciski) {
        // An empty hint marks the table entry as a separator, which gets neither a command nor a
        // place in the button maps.
        if (b.podpowiedz.empty()) {
          separatoryPaskow_[b.nazwa] = tb->addSeparator();
          continue;
        }
        auto* przycisk = new ui::ToolButton(b.ikona, b.podpowiedz, tb);
        przycisk->setObjectName(qs(b.nazwa));
        przycisk->setAutoRaise(true);
        przycisk->setToolButtonStyle(Qt::ToolButtonIconOnly);
        const std::string nazwa = b.nazwa;
        przycisk->onClick = [this, nazwa](ui::ToolButton&) { kliknij(nazwa); };
        akcjePrzyciskow_[b.nazwa] = tb->addWidget(przycisk);
        przyciski_[b.nazwa] = przycisk;
        poleceniaPrzyciskow_[b.nazwa] = b.polecenie;
      }
      uklad->addWidget(tb);
      lista.push_back(tb);
    }
    uklad->addStretch(1);
    return rzad;
  };
  ToolBar13 = zbudujRzad(paskiPierwszyRzad(), paski1_, "ToolBar13");
  ToolBar14 = zbudujRzad(paskiDrugiRzad(), paski2_, "ToolBar14");
}

// Takes the two tool bar rows into its layout, so `zbudujPaski` must have run. The framed panels
// are outside any layout; `rozmiescPanele` places them whenever the filling panel is resized.
void TMKsiega::zbudujPanele() {
  auto* srodek = new QWidget(this);
  auto* uklad = new QVBoxLayout(srodek);
  uklad->setContentsMargins(0, 0, 0, 0);
  uklad->setSpacing(0);
  auto* Panel2 = new QWidget(srodek);
  auto* ukladPaskow = new QVBoxLayout(Panel2);
  ukladPaskow->setContentsMargins(0, 0, 0, 0);
  ukladPaskow->setSpacing(0);
  ukladPaskow->addWidget(ToolBar13);
  ukladPaskow->addWidget(ToolBar14);
  uklad->addWidget(Panel2);

  PanelWyplnieniaMKsiega = ramka(srodek, QStringLiteral("#D1E2EF"));
  PanelWyplnieniaMKsiega->installEventFilter(this);
  uklad->addWidget(PanelWyplnieniaMKsiega, 1);

  // Siblings created later are drawn on top, so the grey `P3` must come before `p2` to lie under
  // it as its shadow. `P4` and `p1` below follow the same rule.
  P3 = ramka(PanelWyplnieniaMKsiega, QStringLiteral("#808080"));
  p2 = ramka(PanelWyplnieniaMKsiega, QStringLiteral("#F4F8FB"));
  p2->setFrameShape(QFrame::Panel);
  QFont granat;
  granat.setBold(true);
  granat.setPointSize(12);
  auto etykieta = [&](QWidget* rodzic) {
    auto* l = new QLabel(rodzic);
    l->setFont(granat);
    l->setStyleSheet(QStringLiteral("color: navy"));
    return l;
  };
  Label4 = etykieta(p2);
  Label5 = etykieta(p2);
  Label6 = etykieta(p2);
  Label7 = etykieta(p2);
  BitBtn2 = new QToolButton(p2);
  BitBtn2->setIcon(ui::themeIcon("go-home"));
  BitBtn2->setToolTip(qs(" Wybór firmy do rejestracji dokumentów "));
  BitBtn1 = new QToolButton(p2);
  BitBtn1->setIcon(ui::themeIcon(ui::icons::kCalendar));
  BitBtn1->setToolTip(qs(" Wybór miesiąca, roku  do przeglądania dokumentów "));
  BitBtn1->setIconSize(QSize(32, 32));
  BitBtn2->setIconSize(QSize(32, 32));
  // The button goes through `wykonaj` with the menu item's path, so it gets the same rights check
  // and the same Tag as the menu.
  connect(BitBtn1, &QToolButton::clicked, this, [this] {
    wykonaj({"MRejestracja", "Wybór miesiąca, roku  do przeglądania dokumentów"});
  });
  connect(BitBtn2, &QToolButton::clicked, this, [this] {
    wykonaj({"MOperacje", "Wybór firmy do rejestracji dokumentów"});
  });

  P4 = ramka(PanelWyplnieniaMKsiega, QStringLiteral("#808080"));
  p1 = ramka(PanelWyplnieniaMKsiega, QStringLiteral("#F4F8FB"));
  p1->setFrameShape(QFrame::Panel);
  auto* produkt = new QVBoxLayout(p1);
  auto* nazwa = new QLabel(qs("System  zarządzania \"TOLMAR\" "), p1);
  QFont duzy;
  duzy.setBold(true);
  duzy.setPointSize(16);
  nazwa->setFont(duzy);
  nazwa->setStyleSheet(QStringLiteral("color: navy"));
  produkt->addWidget(nazwa);
  produkt->addWidget(new QLabel(qs("Producent : "), p1));

  Panel1 = new QFrame(PanelWyplnieniaMKsiega);
  auto* ukladDolu = new QHBoxLayout(Panel1);
  Bevel2 = new QFrame(Panel1);
  Bevel2->setFrameShape(QFrame::Box);
  auto* logowanie = new QHBoxLayout(Bevel2);
  auto* numer = new QLabel(qs("Wprowadź numer operatora : "), Bevel2);
  Edit1 = new QLineEdit(QStringLiteral("1"), Bevel2);
  Edit1->setMaxLength(2);
  Edit1->setFixedWidth(40);
  auto* haslo = new QLabel(qs("Hasło : "), Bevel2);
  Edit2 = new QLineEdit(Bevel2);
  Edit2->setMaxLength(6);
  Edit2->setEchoMode(QLineEdit::Password);
  Edit2->setFixedWidth(90);
  logowanie->addWidget(numer);
  logowanie->addWidget(Edit1);
  logowanie->addSpacing(20);
  logowanie->addWidget(haslo);
  logowanie->addWidget(Edit2);
  Edit1->installEventFilter(this);
  Edit2->installEventFilter(this);
  // The login box is shown and hidden as this one group, and the visibility of `Edit1` stands for
  // all of it in `grupaLogowaniaWidoczna`.
  grupaLogowania_ = {Bevel2, numer, Edit1, haslo, Edit2};
  ProgressBar0 = new ui::ProgressGroup(Panel1);
  ProgressBar0->setText("Proszę czekać . . .");
  ProgressBar0->setShown(false);
  ukladDolu->addWidget(Bevel2);
  ukladDolu->addStretch(1);
  ukladDolu->addWidget(ProgressBar0);

  ToolBar15 = new QWidget(srodek);
  ToolBar15->setFixedHeight(6);
  uklad->addWidget(ToolBar15);
  setCentralWidget(srodek);
}

// Places the panels from the current size. With a width of 1024, `p2` starts at 16 and is 980
// wide, ending at 996, and its shadow reaches 1002; `p1` starts at 443 and ends at 983. The two
// buttons then sit at 864 and 921 inside `p2`, 48 wide with 9 between them.
void TMKsiega::rozmiescPanele() {
  const int szer = PanelWyplnieniaMKsiega->width();
  const int wys = PanelWyplnieniaMKsiega->height();
  const DopasowanieOkna d = dopasowanieOkna(width(), height());
  // The vertical step is at least 1. With 0 both panels would move to the top edge and cover each
  // other.
  const int h = d.h < 1 ? 1 : d.h;
  p2->setGeometry(16, h * 24, szer - 44, 96);
  P3->setGeometry(p2->x() + 6, p2->y() + 6, p2->width(), p2->height());
  Label4->setGeometry(16, 10, szer / 2 - 60, 36);
  Label5->setGeometry(szer / 2 - 30, 10, szer / 2 - 100, 36);
  Label6->setGeometry(16, 50, szer / 2 - 60, 36);
  Label7->setGeometry(szer / 2 - 30, 50, szer / 2 - 100, 36);
  BitBtn2->setGeometry(p2->width() - 116, 24, 48, 48);
  BitBtn1->setGeometry(p2->width() - 59, 24, 48, 48);
  p1->setGeometry(szer - 581, h * 200, 540, 110);
  P4->setGeometry(p1->x() + 6, p1->y() + 6, p1->width(), p1->height());
  Panel1->setGeometry(0, wys - 64, szer, 60);
}

bool TMKsiega::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  if (obiekt == PanelWyplnieniaMKsiega && zdarzenie->type() == QEvent::Resize) {
    rozmiescPanele();
  } else if ((obiekt == Edit1 || obiekt == Edit2) && zdarzenie->type() == QEvent::KeyPress) {
    // These keys are consumed, so the line edit does not see them. Every other key goes on to it
    // as usual.
    const int k = static_cast<QKeyEvent*>(zdarzenie)->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape) {
      if (obiekt == Edit1)
        Edit1KeyPress(k);
      else
        Edit2KeyPress(k);
      return true;
    }
  } else if ((obiekt == Edit1 || obiekt == Edit2) && zdarzenie->type() == QEvent::FocusOut &&
             !wOpuszczaniu_ && grupaLogowaniaWidoczna() &&
             static_cast<QFocusEvent*>(zdarzenie)->reason() != Qt::ActiveWindowFocusReason &&
             static_cast<QFocusEvent*>(zdarzenie)->reason() != Qt::PopupFocusReason) {
    // Leaving the field for another control of the window, not a message box taking focus.
    wOpuszczaniu_ = true;
    // The exit handlers move the focus and open message boxes, which sends further focus events.
    // The flag, set just before, keeps those from starting a second check inside the first.
    if (obiekt == Edit1)
      Edit1Exit();
    else
      Edit2Exit();
    wOpuszczaniu_ = false;
  }
  return QMainWindow::eventFilter(obiekt, zdarzenie);
}

void TMKsiega::showEvent(QShowEvent* zdarzenie) {
  QMainWindow::showEvent(zdarzenie);
  PasekStanu->setPanelText(2, dataPodpowiadana.toString());
  dopasujRamke();
}

void TMKsiega::moveEvent(QMoveEvent* zdarzenie) {
  QMainWindow::moveEvent(zdarzenie);
  // A window manager adds its frame after the window is shown: fit once it is known.
  if (isVisible() && !ramkaDopasowana_) dopasujRamke();
}

// Makes the outer frame, not just the contents, fill the work area. With borders of 1 at the sides
// and bottom and a title bar of 30, a work area of 1920 x 1040 leaves contents of 1918 x 1009.
void TMKsiega::dopasujRamke() {
  const QRect obszar = ui::workArea();
  const QRect zewnatrz = frameGeometry();
  const QRect wnetrze = geometry();
  const QMargins ramka(wnetrze.left() - zewnatrz.left(), wnetrze.top() - zewnatrz.top(),
                       zewnatrz.right() - wnetrze.right(), zewnatrz.bottom() - wnetrze.bottom());
  // Empty margins mean that the frame is not there yet. The flag then stays false and the next
  // move event tries again; once it is set, later moves no longer refit the window.
  if (!ramka.isNull()) ramkaDopasowana_ = true;
  const QSize rozmiar = obszar.marginsRemoved(ramka).size();
  // Size and position are changed only when they differ, because each change brings new events and
  // `moveEvent` calls this method again. The minimum and maximum are compared too, since
  // `setFixedSize` sets both.
  if (size() != rozmiar || minimumSize() != rozmiar || maximumSize() != rozmiar)
    setFixedSize(rozmiar);
  if (zewnatrz.topLeft() != obszar.topLeft()) move(obszar.topLeft());
}

void TMKsiega::resizeEvent(QResizeEvent* zdarzenie) {
  QMainWindow::resizeEvent(zdarzenie);
  const DopasowanieOkna d = dopasowanieOkna(width(), height());
  PasekStanu->setPanelWidth(0, d.szerokoscPanelu0);
  PasekStanu->setPanelWidth(1, d.szerokoscPanelu1);
}

// A first fit made before the window has a frame, so it takes the whole work area. `dopasujRamke`
// takes the frame off after the window is shown.
void TMKsiega::dopasujDoEkranu() {
  const QRect obszar = ui::workArea();
  setGeometry(obszar);
  setFixedSize(obszar.size());
  const DopasowanieOkna d = dopasowanieOkna(obszar.width(), obszar.height());
  PasekStanu->setPanelWidth(0, d.szerokoscPanelu0);
  PasekStanu->setPanelWidth(1, d.szerokoscPanelu1);
  dopasujPaski();
}

// Spreads the free width of a row evenly over its bars. With bars needing 300, 200 and 100 in a
// window of 900, at most (900 - 600) / 3 = 100 can be added to each, so a designed share of 120 is
// cut to 100 and the row fills exactly 900.
void TMKsiega::dopasujPaski() {
  const int szerokosc = ui::workArea().width();
  for (auto* lista : {&paski1_, &paski2_}) {
    // Each bar is as wide as the buttons the operator's rights show on it, so none of them
    // goes behind the bar's overflow button.
    std::vector<int> potrzebne;
    int suma = 0;
    for (QToolBar* tb : *lista) {
      // The widening of an earlier call and a cached layout size would both distort the
      // measurement after the buttons change, so they are dropped first.
      tb->setMinimumWidth(0);
      tb->layout()->invalidate();
      // `isVisibleTo` answers for the time when the window is shown, so it works in the
      // constructor too. It is false for a bar in a hidden row, which then counts as 0.
      potrzebne.push_back(tb->isVisibleTo(this) ? tb->layout()->sizeHint().width() : 0);
      suma += potrzebne.back();
    }
    // Widened by the designed share, but never beyond the window's width.
    int a = poszerzeniePaskow(szerokosc, suma);
    // The result is negative when the buttons alone are wider than the window; the bars then keep
    // just the width they need.
    const int naPasek = lista->empty() ? 0 : (szerokosc - suma) / int(lista->size());
    if (a > naPasek) a = naPasek;
    for (std::size_t i = 0; i < lista->size(); ++i)
      (*lista)[i]->setMinimumWidth(potrzebne[i] + (a > 0 ? a : 0));
  }
}

// Returns null for an unknown path. The constructor and `ustawPolecenie` use that to detect wrong
// paths.
ui::MenuItem* TMKsiega::pozycja(const Sciezka& sciezka) const {
  const auto it = pozycje_.find(klucz(sciezka));
  return it == pozycje_.end() ? nullptr : it->second;
}

QMenu* TMKsiega::menu(const std::string& nazwa) const {
  const auto it = menu_.find(nazwa);
  return it == menu_.end() ? nullptr : it->second;
}

ui::ToolButton* TMKsiega::przycisk(const std::string& nazwa) const {
  const auto it = przyciski_.find(nazwa);
  return it == przyciski_.end() ? nullptr : it->second;
}

QAction* TMKsiega::separatorPaska(const std::string& nazwa) const {
  const auto it = separatoryPaskow_.find(nazwa);
  return it == separatoryPaskow_.end() ? nullptr : it->second;
}

QWidget* TMKsiega::rzadPaskow(int rzad) const {
  return rzad == 1 ? ToolBar13 : ToolBar14;
}
QMenuBar* TMKsiega::pasekMenu(int rzad) const {
  return rzad == 1 ? rzad1_ : rzad2_;
}

// Registers the command of a menu item, replacing an earlier one. An unknown path, a submenu or a
// separator is refused with an exception, since none of them can run a command. The tool buttons
// repeating the item are enabled along with it, and `ustawDostepnosc` then opens the submenus
// above it.
void TMKsiega::ustawPolecenie(const Sciezka& sciezka, Obsluga obsluga) {
  ui::MenuItem* a = pozycja(sciezka);
  if (!a || a->menu() || a->isSeparator())
    throw std::invalid_argument("no menu item " + tekstSciezki(sciezka));
  polecenia_[klucz(sciezka)] = std::move(obsluga);
  a->setEnabled(a->isVisible() && dozwolone(sciezka));
  for (const auto& [nazwa, s] : poleceniaPrzyciskow_)
    if (s == sciezka)
      przycisk(nazwa)->setEnabled(akcjaPrzycisku(nazwa)->isVisible() && dozwolone({nazwa}) &&
                                  dozwolone(s));
  ustawDostepnosc();
}

// Gives a button a command of its own, which `kliknij` prefers to the menu item the button
// repeats. Only the right to the button's own name is tested here.
void TMKsiega::ustawPoleceniePrzycisku(const std::string& nazwa, Obsluga obsluga) {
  ui::ToolButton* b = przycisk(nazwa);
  if (!b) throw std::invalid_argument("no tool button " + nazwa);
  wlasnePoleceniaPrzyciskow_[nazwa] = std::move(obsluga);
  b->setEnabled(akcjaPrzycisku(nazwa)->isVisible() && dozwolone({nazwa}));
}

bool TMKsiega::maPolecenie(const Sciezka& sciezka) const {
  return polecenia_.count(klucz(sciezka)) > 0;
}

// True only for a command set with `ustawPoleceniePrzycisku`; a button that merely repeats a menu
// item gives false.
bool TMKsiega::przyciskMaPolecenie(const std::string& nazwa) const {
  return wlasnePoleceniaPrzyciskow_.count(nazwa) > 0;
}

QAction* TMKsiega::akcjaPrzycisku(const std::string& nazwa) const {
  const auto it = akcjePrzyciskow_.find(nazwa);
  return it == akcjePrzyciskow_.end() ? nullptr : it->second;
}

// Works from the innermost submenu outwards, since a submenu's state depends on its items. It must
// be called again after any change to an item's state, command or rights, or a submenu could stay
// closed over a working item.
void TMKsiega::ustawDostepnosc() {
  // A submenu opens only when one of its items would run.
  std::function<bool(QMenu*)> cosDziala = [&](QMenu* m) {
    bool dziala = false;
    for (QAction* a : m->actions()) {
      if (a->isSeparator() || !a->isVisible()) continue;
      if (a->menu()) {
        const auto k = kluczeAkcji_.find(a);
        const bool prawa = k == kluczeAkcji_.end() || dozwolone(elementyPozycji_[k->second]);
        // Computed before the rights are combined with it, so the nested submenus are updated even
        // when this one is not allowed.
        const bool wPodmenu = cosDziala(a->menu());
        a->setEnabled(prawa && wPodmenu);
      }
      dziala = dziala || a->isEnabled();
    }
    return dziala;
  };
  for (auto& [nazwa, m] : menu_) cosDziala(m);
  // Beyond the rights string, this item is closed to every operator except number 16. The line can
  // only disable: number 16 still needs the right itself.
  if (auto* a = pozycja({"MOperacje", element::kKonfiguracjaOperatorow}))
    if (operatorZalogowany != 16) a->setEnabled(false);
  // The two large buttons copy the state of their menu items, so this comes after the items are
  // settled.
  auto dziala = [this](const Sciezka& s) {
    const ui::MenuItem* a = pozycja(s);
    return a && a->isEnabled() && polecenia_.count(klucz(s)) > 0;
  };
  BitBtn1->setEnabled(dziala({"MRejestracja", "Wybór miesiąca, roku  do przeglądania dokumentów"}));
  BitBtn2->setEnabled(operatorZalogowany != 0 &&
                      dziala({"MOperacje", "Wybór firmy do rejestracji dokumentów"}));
}

bool TMKsiega::dozwolone(const Sciezka& sciezka) const {
  return elementDozwolony(sciezka, uprawnieniaOperatora, trybBiura());
}

// The rights are checked again at the moment of running, because tool buttons and the panel
// buttons call this too. A path without the right or without a command does nothing and gives no
// message.
void TMKsiega::wykonaj(const Sciezka& sciezka) {
  if (!dozwolone(sciezka)) return;
  const auto it = polecenia_.find(klucz(sciezka));
  if (it == polecenia_.end()) return;
  const ui::MenuItem* item = pozycja(sciezka);
  it->second(item ? item->Tag : 0);
  // The postings of killed programs that this command's postings rolled back on their way.
  pokazZapisyWycofaneWTrakciePracy();
}

// The button's own right is tested by its name first. A command of its own gets 0 as the Tag;
// otherwise `wykonaj` tests the right to the menu item as well, so both are needed.
void TMKsiega::kliknij(const std::string& nazwa) {
  if (!dozwolone({nazwa})) return;
  const auto wlasne = wlasnePoleceniaPrzyciskow_.find(nazwa);
  if (wlasne != wlasnePoleceniaPrzyciskow_.end()) {
    wlasne->second(0);
    pokazZapisyWycofaneWTrakciePracy();
    return;
  }
  const auto it = poleceniaPrzyciskow_.find(nazwa);
  // A button with a Tag passes nothing extra: the command gets its menu item's Tag.
  if (it != poleceniaPrzyciskow_.end() && !it->second.empty()) wykonaj(it->second);
}

void TMKsiega::czyWidocznyProgressBar(bool widoczny) {
  ProgressBar0->setShown(widoczny);
}

// Applies a map of element names to visibility. An element missing from the map keeps its present
// state, except a top menu, which is shown. Items are looked up by the last part of their path, so
// one entry applies to every item with that caption, whichever menu it is in.
void TMKsiega::ustawWidocznosc(const std::map<std::string, bool>& widocznosc) {
  auto widoczny = [&](const std::string& e, bool dotad) {
    const auto it = widocznosc.find(e);
    return it == widocznosc.end() ? dotad : it->second;
  };
  for (auto& [nazwa, m] : menu_) m->menuAction()->setVisible(widoczny(nazwa, true));
  for (auto& [k, item] : pozycje_) {
    const Sciezka& s = elementyPozycji_[k];
    item->setVisible(widoczny(s.back(), item->isVisible()));
    // A submenu counts as having a command here; whether anything in it works is settled by
    // `ustawDostepnosc` at the end.
    const bool maPolecenie = item->menu() != nullptr || polecenia_.count(k) > 0;
    item->setEnabled(item->isVisible() && maPolecenie &&
                     elementDozwolony(s, uprawnieniaOperatora, trybBiura()));
  }
  for (auto& [nazwa, b] : przyciski_) {
    // A tool bar shows its widgets through their actions; hiding the button itself would be
    // undone by the tool bar's layout.
    QAction* akcja = akcjaPrzycisku(nazwa);
    const bool v = widoczny(nazwa, akcja->isVisible());
    akcja->setVisible(v);
    const Sciezka& s = poleceniaPrzyciskow_[nazwa];
    const bool maPolecenie =
        wlasnePoleceniaPrzyciskow_.count(nazwa) || (!s.empty() && polecenia_.count(klucz(s)));
    b->setEnabled(v && maPolecenie && (s.empty() || dozwolone(s)));
  }
  for (auto& [nazwa, a] : separatoryPaskow_) a->setVisible(widoczny(nazwa, a->isVisible()));
  // The rows are set before `dopasujPaski`, because the bars of a hidden row are measured as 0
  // wide.
  ToolBar13->setVisible(widoczny("ToolBar13", ToolBar13->isVisibleTo(this)));
  ToolBar14->setVisible(widoczny("ToolBar14", ToolBar14->isVisibleTo(this)));
  dopasujPaski();
  ustawDostepnosc();
}

// The string is stored first: `ustawWidocznosc` reads it through the rights checks when it enables
// items, and would otherwise use the previous operator's rights.
void TMKsiega::ustawUprawnieniaOperatora(const std::string& uprawnienia) {
  uprawnieniaOperatora = uprawnienia;
  ustawWidocznosc(widocznoscElementow(uprawnienia, trybBiura()));
}

// Tells whether the box itself has been hidden, even while the window is not on screen. The cast
// is needed only because Qt takes a non-const pointer.
bool TMKsiega::grupaLogowaniaWidoczna() const {
  return Edit1->isVisibleTo(const_cast<TMKsiega*>(this));
}

void TMKsiega::pokazGrupeLogowania(bool pokaz) {
  for (QWidget* w : grupaLogowania_) w->setVisible(pokaz);
}

void TMKsiega::Edit1KeyPress(int klawisz) {
  // Only a login under way ends the program with Esc: a hidden login box may still hold the
  // focus it had.
  if (!grupaLogowaniaWidoczna()) return;
  if (klawisz == Qt::Key_Escape) {
    close();
    return;
  }
  // The number parser gives 0 for text that is no operator number, so 0 never stands for an
  // operator. With a good number, moving the focus makes `eventFilter` call `Edit1Exit`, which
  // does the real check.
  if (numerOperatora(ss(Edit1->text())) == 0) {
    ui::info("Wprowadzony numer operatora jest nieprawidłowy. Wprowadź poprawnie ... ");
    return;
  }
  Edit2->setFocus();
}

// Checks the operator's number and returns whether it was accepted. The accepted number is kept in
// `operatorWLogowaniu_`, and without it `Edit2Exit` refuses any password. Without open databases
// nobody is accepted.
bool TMKsiega::Edit1Exit() {
  bool aktywny = false;
  if (BazyKsiega) {
    // The old clear-text passwords are taken over before the first check of the run.
    if (!przejecieHaselWykonane_) {
      try {
        MagazynHasel magazyn(katalogProgramu());
        przejmijStareHasla(BazyKsiega->bKonfigDruki, magazyn);
        przejecieHaselWykonane_ = true;
      } catch (const std::exception& e) {
        // Until the old passwords are stored as hashes nobody logs in: an operator with an
        // old password would otherwise pass with an empty one.
        const auto* b = dynamic_cast<const db::Error*>(&e);
        // The message names the file the database error refers to, or the configuration table when
        // the error names none or is of another type.
        const std::string plik = b && !b->file().empty() ? core::fileNameOf(b->file())
                                                         : BazyKsiega->bKonfigDruki.tableName();
        ui::info("Błąd otwarcia:  " + plik);
        operatorWLogowaniu_ = 0;
        Edit1->setFocus();
        return false;
      }
    }
    std::string blad;
    aktywny = sprawdzOperatora(BazyKsiega->bKonfigDruki, ss(Edit1->text()), &blad);
    if (!blad.empty()) ui::info(blad);
  }
  // A refused number resets this to 0, so an earlier accepted number cannot be used with a
  // password typed later.
  operatorWLogowaniu_ = aktywny ? numerOperatora(ss(Edit1->text())) : 0;
  if (aktywny)
    Edit2->setFocus();
  else
    Edit1->setFocus();
  return aktywny;
}

void TMKsiega::Edit2KeyPress(int klawisz) {
  if (!grupaLogowaniaWidoczna()) return;
  if (klawisz == Qt::Key_Escape) {
    close();
    return;
  }
  if (QWidget* dalej = przyciskPoLogowaniu()) {
    dalej->setFocus();
    return;
  }
  // Before the login that button takes no focus, so leaving the field checks the password here.
  if (wOpuszczaniu_) return;
  wOpuszczaniu_ = true;
  Edit2Exit();
  wOpuszczaniu_ = false;
}

// Checks the password and, on success, sets up the operator's session. Each failure returns false,
// puts the focus back on a field and leaves `operatorZalogowany` as it was.
bool TMKsiega::Edit2Exit() {
  // The number must have been accepted (and the operator found active) first.
  const int n = numerOperatora(ss(Edit1->text()));
  // The number is compared with the accepted one because the text in `Edit1` may have been changed
  // since: accepting 3 and then typing 4 sends the focus back to the number.
  if (n == 0 || n != operatorWLogowaniu_ || !BazyKsiega) {
    Edit1->setFocus();
    return false;
  }
  MagazynHasel magazyn(katalogProgramu());
  const WynikLogowania w = zaloguj(BazyKsiega->bOperator, magazyn, n, ss(Edit2->text()));
  if (!w.hasloZgodne) {
    if (!w.komunikat.empty()) ui::info(w.komunikat);
    Edit2->setFocus();
    return false;
  }
  if (!w.udane) {
    // The operator's record could not be read: no rights are granted on a guess.
    ui::info(w.komunikat);
    Edit2->setFocus();
    return false;
  }
  if (w.tabelaPrzeniesiona) ui::info(komunikatPrzeniesieniaOperatorow());
  // Once the box is hidden, the loss of focus it causes is ignored by `eventFilter`, so the
  // finished login does not start another password check.
  pokazGrupeLogowania(false);
  Edit2->clear();
  operatorZalogowany = n;
  hasloOperatora = w.hasloZamknietychOkresow.tekst();
  // In the office mode the company open before the change of operator is taken up again. Otherwise
  // the flag is set only if the configuration file exists and the company is ready.
  if (trybBiura()) {
    czyFirmaOtwarta = firmaPrzedZmiana_;
  } else {
    const bool jestKonfig = core::fileExistsIgnoreCase(katalogProgramu(), "konfig.dbf");
    if (jestKonfig && czyFirmaGotowa()) {
      czyFirmaOtwarta = true;
      pokazOkres();
    } else if (jestKonfig) {
      // The company exists but its opening failed: the installation would do nothing, so
      // the table that failed is named instead.
      const std::string blad = tekstBleduBazy();
      ui::info(blad.empty() ? ui::openFailedText("KONFIG.dBF") : blad);
    } else {
      ui::info("Wykonaj instalację  \"Systemu TOLMAR\"  (w punkcie menu  OPERACJE)!");
    }
  }
  PasekStanu->setPanelText(1, w.operatorDane.nazwa);
  // This must follow the setting of `operatorZalogowany`, which `ustawDostepnosc` reads for the
  // company button and for the item reserved for number 16. It must also precede the choice of
  // focus below, which depends on the buttons it enables.
  ustawUprawnieniaOperatora(w.operatorDane.uprawnienia);
  stanZmieniony();
  // The focus leaves the hidden login boxes: to the company or period choice the rights
  // allow, else to the window itself.
  if (QWidget* dalej = przyciskPoLogowaniu())
    dalej->setFocus();
  else
    setFocus();
  return true;
}

// Returns the button that leads on after the login, or null when it is disabled or not visible.
// `Edit2KeyPress` takes null as the sign that the password still has to be checked.
QWidget* TMKsiega::przyciskPoLogowaniu() const {
  QWidget* dalej = trybBiura() ? BitBtn2 : BitBtn1;
  return dalej->isEnabled() && dalej->isVisible() ? dalej : nullptr;
}

void TMKsiega::MZmianaOperatoraClick() {
  // Until the next login succeeds nobody holds the previous operator's standing.
  firmaPrzedZmiana_ = czyFirmaOtwarta;
  // The number is cleared before the rights are applied below, so the buttons that depend on it
  // are disabled in the same pass.
  operatorZalogowany = 0;
  operatorWLogowaniu_ = 0;
  hasloOperatora.clear();
  zapomnijOkresZHaslem();
  czyFirmaOtwarta = false;
  // A string of "N" for every right takes the elements away through the usual path. The stored
  // string is emptied only afterwards, because the pass reads it.
  ustawUprawnieniaOperatora(std::string(kLiczbaUprawnien, 'N'));
  uprawnieniaOperatora.clear();
  // Hidden after the rights pass, as in the constructor, because that pass sets the rows too.
  ToolBar13->setVisible(false);
  ToolBar14->setVisible(false);
  PasekStanu->setPanelText(1, "");
  // The box is shown before `Edit1` gets the focus at the end, since a hidden field could not take
  // it at once.
  pokazGrupeLogowania(true);
  Edit2->clear();
  Edit1->setFocus();
}

// A period that cannot be turned into a month name empties the panel instead of breaking off the
// login or the refresh that called this.
void TMKsiega::pokazOkres() {
  try {
    PasekStanu->setPanelText(0, nazwaMiesiaca(2, okresRoboczy));
  } catch (const std::exception&) {
    PasekStanu->setPanelText(0, "");
  }
}

// Copies the shared company, period and date values to the window, which does not follow them by
// itself, so code that changes them has to call this. While no company is open, the period panel
// keeps its text.
void TMKsiega::stanZmieniony() {
  Label4->setText(qs(nazwaFirmy[0]));
  Label5->setText(qs(nazwaFirmy[1]));
  Label6->setText(qs(nazwaFirmy[2]));
  Label7->setText(qs(nazwaFirmy[3]));
  if (czyFirmaOtwarta) pokazOkres();
  PasekStanu->setPanelText(2, dataPodpowiadana.toString());
}
