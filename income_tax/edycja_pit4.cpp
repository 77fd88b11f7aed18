#include "income_tax/edycja_pit4.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "data/GBazyLis.h"
#include "income_tax/deklaracja_pit4.h"
#include "platform/core/text.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "vat_declarations/pola_deklaracji.h"

namespace {

const char* const kMiesiace[] = {"Styczeń",  "Luty",     "Marzec",    "Kwiecień",
                                 "Maj",      "Czerwiec", "Lipiec",    "Sierpień",
                                 "Wrzesień", "Październik", "Listopad", "Grudzień"};

}  // namespace

EdycjaDekPit4::EdycjaDekPit4(const std::string& caption, bool zPobraniem, QWidget* parent)
    : ui::EditForm(caption, parent) {
  if (zPobraniem) {
    KlawPobierz = new QPushButton(ui::themeIcon(ui::icons::kFind), ui::qs(" &Pobierz"), this);
    KlawPobierz->setObjectName("KlawPobierz");
    KlawPobierz->setAutoDefault(false);
    connect(KlawPobierz, &QPushButton::clicked, this, [this] { KlawPobierzClick(); });
    addRowButton(KlawPobierz);
  }
  KlawOblicz = new QPushButton(ui::themeIcon(ui::icons::kEdit), ui::qs("&Oblicz"), this);
  KlawOblicz->setObjectName("KlawOblicz");
  KlawOblicz->setAutoDefault(false);
  connect(KlawOblicz, &QPushButton::clicked, this, [this] { KlawObliczClick(); });
  addRowButton(KlawOblicz);
  KlawZatwierdz->setText(ui::qs("&Zatwierdź"));
  KlawRezygnuj->setText(ui::qs("&Rezygnuj"));
}

db::Table& EdycjaDekPit4::tabela() const {
  return BazyLista->bDekPit4;
}

WierszDeklaracji EdycjaDekPit4::deklaracja() const {
  WierszDeklaracji d;
  d.wczytaj(tabela());
  return d;
}

void EdycjaDekPit4::zapisz(const WierszDeklaracji& d) {
  d.doWiersza(tabela());
}

ui::DBEdit* EdycjaDekPit4::pole(const std::string& nazwa, int szerokosc) {
  auto* e = new ui::DBEdit(this);
  e->setObjectName(ui::qs(nazwa));
  e->bind(&BazyLista->dsDekPit4, nazwa);
  if (szerokosc) e->setFixedWidth(szerokosc);
  return e;
}

ui::DBEdit* EdycjaDekPit4::tylkoOdczyt(ui::DBEdit* e) {
  e->setFieldReadOnly(true);
  e->setFocusPolicy(Qt::NoFocus);
  return e;
}

ui::DBEdit* EdycjaDekPit4::kwota(const std::string& nazwa, bool zmiany, bool odczyt,
                                 int szerokosc) {
  ui::DBEdit* e = pole(nazwa, szerokosc);
  e->setAlignment(Qt::AlignRight);
  if (odczyt) tylkoOdczyt(e);
  if (zmiany) {
    zmiany_.push_back(e);
    e->installEventFilter(this);
  }
  return e;
}

QWidget* EdycjaDekPit4::znak(const char* p, const char* napis) {
  auto* c = new ui::DBCheckBox(napis, this);
  c->setObjectName(p);
  c->setValues("X", " ");
  c->bind(&BazyLista->dsDekPit4, p);
  return c;
}

QWidget* EdycjaDekPit4::urzad() {
  auto* w = new QWidget(this);
  auto* l = new QHBoxLayout(w);
  l->setContentsMargins(0, 0, 0, 0);
  auto* szukaj = new QToolButton(w);
  szukaj->setObjectName("KlawSzukaj");
  szukaj->setIcon(ui::themeIcon(ui::icons::kFind));
  szukaj->setToolTip(ui::qs(" Lista urzędów skarbowych  "));
  connect(szukaj, &QToolButton::clicked, this, [this] { KlawSzukajClick(); });
  l->addWidget(pole("NazUrzedu", 440));
  l->addWidget(tylkoOdczyt(pole("US_NazwaNr", 50)));
  l->addWidget(szukaj);
  l->addStretch(1);
  return w;
}

void EdycjaDekPit4::siatka(const std::vector<WierszSiatki>& wiersze, int szerokoscOpisu) {
  auto* w = new QWidget(this);
  auto* g = new QGridLayout(w);
  g->setContentsMargins(0, 0, 0, 0);
  g->setHorizontalSpacing(2);
  g->setVerticalSpacing(1);
  QFont maly = w->font();
  maly.setPointSizeF(maly.pointSizeF() * 0.8);
  for (int m = 1; m <= 12; ++m) {
    auto* n = new QLabel(ui::qs(kMiesiace[m - 1]), w);
    n->setFont(maly);
    n->setAlignment(Qt::AlignCenter);
    g->addWidget(n, 0, m);
  }
  int r = 1;
  for (const WierszSiatki& ws : wiersze) {
    auto* opis = new QLabel(ui::qs(ws.opis), w);
    opis->setWordWrap(true);
    opis->setFont(maly);
    opis->setFixedWidth(szerokoscOpisu);
    g->addWidget(opis, r, 0);
    for (int m = 1; m <= 12; ++m) {
      const bool odczyt = ws.odczyt || (ws.odczytOd > 0 && m >= ws.odczytOd);
      ui::DBEdit* e = kwota(nazwaPolaDeklaracji(ws.grupa, m), ws.zmiany, odczyt, 56);
      e->setFont(maly);
      g->addWidget(e, r, m);
    }
    ++r;
  }
  addWide(w);
}

std::vector<std::string> EdycjaDekPit4::pobierz(WierszDeklaracji&) {
  return {};
}

void EdycjaDekPit4::formActivate() {
  ui::EditForm::formActivate();
  if (!aktywowany_) {
    aktywowany_ = true;
    if (trybOtwarcia == 0) trybOtwarcia = modalResult();
    setModalResult(ui::mrNone);
    db::Table& t = tabela();
    if (trybOtwarcia == ui::mrYes) {
      WierszDeklaracji d;
      const std::vector<std::string> komunikaty = nowyRekord(d);
      t.append();
      zapisz(d);
      for (const std::string& k : komunikaty) ui::info(k);
    } else if (trybOtwarcia == ui::mrNo) {
      t.edit();
    }
    KlawZatwierdz->setEnabled(false);
    if (viewOnly() || (trybOtwarcia != ui::mrYes && trybOtwarcia != ui::mrNo)) {
      KlawOblicz->setEnabled(false);
      if (KlawPobierz) KlawPobierz->setEnabled(false);
    }
  }
  if (stronaPierwsza) pages()->setCurrentWidget(stronaPierwsza);
}

void EdycjaDekPit4::KlawPobierzClick() {
  KlawPobierz->setCursor(Qt::WaitCursor);
  WierszDeklaracji d = deklaracja();
  const std::vector<std::string> komunikaty = pobierz(d);
  zapisz(d);
  KlawPobierz->unsetCursor();
  for (const std::string& k : komunikaty) ui::info(k);
  if (stronaPoObliczeniu) pages()->setCurrentWidget(stronaPoObliczeniu);
  KlawZatwierdz->setEnabled(true);
}

void EdycjaDekPit4::KlawObliczClick() {
  WierszDeklaracji d = deklaracja();
  const std::vector<std::string> ostrzezenia = oblicz(d);
  zapisz(d);
  if (stronaPoObliczeniu) pages()->setCurrentWidget(stronaPoObliczeniu);
  KlawZatwierdz->setEnabled(true);
  for (const std::string& o : ostrzezenia) ui::warning(o);
}

bool EdycjaDekPit4::validate() {
  if (akceptuj(deklaracja())) return true;
  ui::warning(ostrzezenieAkceptacji());
  return false;
}

void EdycjaDekPit4::KlawSzukajClick() {
  wybierzUrzadDoDeklaracji(this, tabela(), "US_NazwaNr", "NazUrzedu",
                           "Błąd przygotowania tabeli:  \"urzędy\"", [](db::Table& u) {
                             auto p = [&](const char* f) {
                               return core::trimRight(u.fieldByName(f).asString());
                             };
                             return core::left(p("US_Nazwa0") + "," + p("US_KodPocz") + " " +
                                                   p("US_Miejsco") + " " + p("US_Ulica") + " " +
                                                   p("US_NrDomu"),
                                               60);
                           });
}

bool EdycjaDekPit4::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  if (zdarzenie->type() == QEvent::FocusIn &&
      std::find(zmiany_.begin(), zmiany_.end(), obiekt) != zmiany_.end())
    KlawZatwierdz->setEnabled(false);
  return ui::EditForm::eventFilter(obiekt, zdarzenie);
}
