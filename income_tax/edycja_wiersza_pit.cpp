#include "income_tax/edycja_wiersza_pit.h"

#include <QEvent>
#include <algorithm>

#include "platform/dbase/table.h"
#include "platform/forms/icons.h"
#include "platform/forms/qt_text.h"

EdycjaWierszaPit::EdycjaWierszaPit(const std::string& caption, bool zPobraniem,
                                   const std::string& podpowiedzPobrania, QWidget* parent)
    : ui::EditForm(caption, parent) {
  if (zPobraniem) {
    KlawPobierz = new QPushButton(ui::themeIcon(ui::icons::kFind), ui::qs(" &Pobierz"), this);
    KlawPobierz->setObjectName("KlawPobierz");
    KlawPobierz->setAutoDefault(false);
    if (!podpowiedzPobrania.empty()) KlawPobierz->setToolTip(ui::qs(podpowiedzPobrania));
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

WierszDeklaracji EdycjaWierszaPit::deklaracja() const {
  WierszDeklaracji d;
  d.wczytaj(tabela());
  return d;
}

void EdycjaWierszaPit::zapisz(const WierszDeklaracji& d) {
  d.doWiersza(tabela());
}

ui::DBEdit* EdycjaWierszaPit::pole(const std::string& nazwa, int szerokosc) {
  auto* e = new ui::DBEdit(this);
  e->setObjectName(ui::qs(nazwa));
  e->bind(zrodlo(), nazwa);
  if (szerokosc) e->setFixedWidth(szerokosc);
  return e;
}

ui::DBEdit* EdycjaWierszaPit::tylkoOdczyt(ui::DBEdit* e) {
  e->setFieldReadOnly(true);
  e->setFocusPolicy(Qt::NoFocus);
  return e;
}

ui::DBEdit* EdycjaWierszaPit::kwota(const std::string& nazwa, bool zmiany, bool odczyt,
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

bool EdycjaWierszaPit::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  if (zdarzenie->type() == QEvent::FocusIn &&
      std::find(zmiany_.begin(), zmiany_.end(), obiekt) != zmiany_.end())
    KlawZatwierdz->setEnabled(false);
  return ui::EditForm::eventFilter(obiekt, zdarzenie);
}
