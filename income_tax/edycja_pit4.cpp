#include "income_tax/edycja_pit4.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "data/GBazyLis.h"
#include "data/pola_wiersza.h"
#include "income_tax/deklaracja_pit4.h"
#include "kits/pola_deklaracji.h"
#include "ledger/urzad_deklaracji.h"
#include "platform/core/text.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

namespace {

const char* const kMiesiaceEdycjaPit4[] = {"Styczeń",  "Luty",        "Marzec",   "Kwiecień",
                                           "Maj",      "Czerwiec",    "Lipiec",   "Sierpień",
                                           "Wrzesień", "Październik", "Listopad", "Grudzień"};

}  // namespace

EdycjaDekPit4::EdycjaDekPit4(const std::string& caption, bool zPobraniem, QWidget* parent)
    : EdycjaWierszaPit(caption, zPobraniem, {}, parent) {}

db::Table& EdycjaDekPit4::tabela() const {
  return BazyLista->bDekPit4;
}

db::DataSource* EdycjaDekPit4::zrodlo() const {
  return &BazyLista->dsDekPit4;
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
    auto* n = new QLabel(ui::qs(kMiesiaceEdycjaPit4[m - 1]), w);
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
  wybierzUrzadDoDeklaracji(
      this, tabela(), "US_NazwaNr", "NazUrzedu", "Błąd przygotowania tabeli:  \"urzędy\"",
      [](db::Table& u) {
        auto p = [&](const char* f) { return tekstPrzycietyZPrawej(u, f); };
        return core::left(p("US_Nazwa0") + "," + p("US_KodPocz") + " " + p("US_Miejsco") + " " +
                              p("US_Ulica") + " " + p("US_NrDomu"),
                          60);
      });
}
