/*
 * Turns three typed texts into a due date, a payment date and an amount, and shows the interest on
 * them. The calculation uses the members termin_, zaplata_ and kwota_, not the texts, so each edit
 * is read into its member when the focus leaves it, and a wrong text leaves the member at its last
 * accepted value. obliczOdsetki does the arithmetic on the rates read from the data set. The kind
 * of interest comes from parametrOkna in the shared program state, which has to be set before the
 * form is used.
 */
#include "app/oK_iKalk.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <stdexcept>

#include "app/odsetki.h"
#include "app/xK_sKale.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

using ui::qs;
using ui::ss;

// The form keeps a reference to the rate data set, which must therefore outlive it.
TKalkulatorOdsetek::TKalkulatorOdsetek(db::DataSet& stopy, QWidget* parent)
    : ui::Form(parent), stopy_(stopy) {
  setWindowTitle(qs(" Kalkulator odsetek."));
  auto* siatka = new QGridLayout;
  MaskEdit2 = new QLineEdit;
  MaskEdit3 = new QLineEdit;
  MaskEdit1 = new QLineEdit;
  MaskEdit2->setMaxLength(10);
  MaskEdit3->setMaxLength(10);
  MaskEdit1->setMaxLength(15);
  PodpowiedzKalendarz1 = new QToolButton;
  PodpowiedzKalendarz2 = new QToolButton;
  for (QToolButton* b : {PodpowiedzKalendarz1, PodpowiedzKalendarz2}) {
    b->setIcon(ui::themeIcon(ui::icons::kCalendar));
    // This keeps the calendar buttons out of the Tab order, and a click on one does not by itself
    // take the focus from an edit and set off its check.
    b->setFocusPolicy(Qt::NoFocus);
  }
  siatka->addWidget(new QLabel(qs("Termin płatności :  ")), 0, 0, Qt::AlignRight);
  siatka->addWidget(MaskEdit2, 0, 1);
  siatka->addWidget(PodpowiedzKalendarz1, 0, 2);
  siatka->addWidget(new QLabel(qs("Dzień zapłaty :  ")), 1, 0, Qt::AlignRight);
  siatka->addWidget(MaskEdit3, 1, 1);
  siatka->addWidget(PodpowiedzKalendarz2, 1, 2);
  siatka->addWidget(new QLabel(qs("Kwota zapłaty : ")), 2, 0, Qt::AlignRight);
  siatka->addWidget(MaskEdit1, 2, 1);
  siatka->addWidget(new QLabel(qs(" zł ")), 2, 2);
  siatka->addWidget(new QLabel(qs("Kwota odsetek : ")), 3, 0, Qt::AlignRight);
  Label7 = new QLabel;
  QFont pogrubiona = Label7->font();
  pogrubiona.setBold(true);
  Label7->setFont(pogrubiona);
  siatka->addWidget(Label7, 3, 1);

  KlawOblicz = new QPushButton(qs(" Oblicz"));
  KlawRezygnuj = new QPushButton(qs(" Wyjście"));
  KlawRezygnuj->setToolTip(qs("  Wyjście do poprzedniej planszy programu  "));
  auto* przyciski = new QHBoxLayout;
  przyciski->addStretch();
  przyciski->addWidget(KlawOblicz);
  przyciski->addWidget(KlawRezygnuj);
  auto* uklad = new QVBoxLayout(this);
  // The widgets were created without a parent; adding their layouts to the form's own layout makes
  // the form their owner.
  uklad->addLayout(siatka);
  uklad->addSpacing(8);
  uklad->addLayout(przyciski);

  for (QLineEdit* e : {MaskEdit2, MaskEdit3, MaskEdit1}) e->installEventFilter(this);
  connect(KlawOblicz, &QPushButton::clicked, this, [this] { KlawObliczClick(); });
  connect(KlawRezygnuj, &QPushButton::clicked, this, [this] { setModalResult(ui::mrCancel); });
  connect(PodpowiedzKalendarz1, &QToolButton::clicked, this,
          [this] { kalendarz(MaskEdit2, termin_); });
  connect(PodpowiedzKalendarz2, &QToolButton::clicked, this,
          [this] { kalendarz(MaskEdit3, zaplata_); });
}

void TKalkulatorOdsetek::formActivate() {
  // The defaults are set on the first activation alone, so that a later one does not wipe what the
  // user has typed.
  if (pokazany_) return;
  pokazany_ = true;
  const StanProgramu& s = MKsiega();
  kwota_ = {};
  MaskEdit1->setText("0");
  // Both dates start equal, and obliczOdsetki refuses that until the payment date is made later
  // than the due date.
  termin_ = zaplata_ = s.dataPodpowiadana;
  MaskEdit2->setText(qs(termin_.toString()));
  MaskEdit3->setText(qs(zaplata_.toString()));
  pokazWynik({});
  setWindowTitle(qs(rodzajOdsetek(s.parametrOkna) == RodzajOdsetek::Ustawowe
                        ? "Kalkulator odsetek ustawowych "
                        : "Kalkulator odsetek budżetowych "));
  MaskEdit2->setFocus();
}

void TKalkulatorOdsetek::pokazWynik(core::Currency odsetki) {
  Label7->setText(qs(core::currencyToStr(odsetki)));
}

bool TKalkulatorOdsetek::zmianaDaty(QLineEdit* edycja, core::Date& data) {
  const std::string tekst = core::trim(ss(edycja->text()));
  if (tekst.empty()) {
    // An empty edit stands for the suggested date; the edit itself stays empty.
    data = MKsiega().dataPodpowiadana;
    return true;
  }
  core::Date d;
  try {
    d = core::Date::parse(tekst);
  } catch (const std::exception&) {
    // A text that fails to parse and one that parses to an empty date end in the same message
    // below.
    d = {};
  }
  if (d.isEmpty()) {
    ui::info("Wprowadzony tekst  \"" + tekst + "\"  nie jest prawidłową datą!  Powtórz ...");
    // The old interest is cleared so that it does not stand beside a date it was not computed for.
    pokazWynik({});
    edycja->setFocus();
    return false;
  }
  data = d;
  return true;
}

bool TKalkulatorOdsetek::MaskEdit2Change() {
  return zmianaDaty(MaskEdit2, termin_);
}
bool TKalkulatorOdsetek::MaskEdit3Change() {
  return zmianaDaty(MaskEdit3, zaplata_);
}

bool TKalkulatorOdsetek::MaskEdit1Exit() {
  const std::string tekst = core::trim(ss(MaskEdit1->text()));
  bool dobrze = true;
  if (tekst.empty()) {
    kwota_ = {};
  } else {
    try {
      kwota_ = core::Currency::parse(tekst);
    } catch (const std::invalid_argument&) {
      ui::info("Wprowadzony tekst nie jest liczbą rzeczywistą!  Powtórz ...");
      dobrze = false;
    }
  }
  // The text is rewritten from kwota_ with two decimals, so after a wrong text the edit shows the
  // last accepted amount again.
  MaskEdit1->setText(qs(core::floatToStrF(kwota_.toDouble(), 2)));
  pokazWynik({});
  if (!dobrze) MaskEdit1->setFocus();
  return dobrze;
}

void TKalkulatorOdsetek::kalendarz(QLineEdit* edycja, core::Date& data) {
  if (!Szukaj_Kalendarz) return;
  Szukaj_Kalendarz->ustawDate(data);
  if (Szukaj_Kalendarz->showModal() != ui::mrOk) return;
  // Member and text are set together, as the calculation reads the one and the user sees the
  // other; a cancelled calendar changes neither.
  data = Szukaj_Kalendarz->podajDate();
  edycja->setText(qs(data.toString()));
}

void TKalkulatorOdsetek::KlawObliczClick() {
  // The rates are read anew on each click, so changes made in the table count at once; the reading
  // leaves the data set at its end.
  const WynikOdsetek w = obliczOdsetki(wczytajStopy(stopy_), rodzajOdsetek(MKsiega().parametrOkna),
                                       termin_, zaplata_, kwota_);
  if (!w.policzone) {
    ui::info(w.komunikat);
    return;
  }
  // A warning does not stop the calculation: the interest is still shown after it.
  if (!w.ostrzezenie.empty()) ui::info(w.ostrzezenie);
  pokazWynik(w.odsetki);
}

bool TKalkulatorOdsetek::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  if (zdarzenie->type() == QEvent::FocusOut) {
    if (obiekt == MaskEdit2) MaskEdit2Change();
    if (obiekt == MaskEdit3) MaskEdit3Change();
    if (obiekt == MaskEdit1) MaskEdit1Exit();
  } else if (zdarzenie->type() == QEvent::KeyPress) {
    const int klawisz = static_cast<QKeyEvent*>(zdarzenie)->key();
    // Enter leads through the three boxes; on a button it presses it, as in every form.
    const bool wPolu = obiekt == MaskEdit1 || obiekt == MaskEdit2 || obiekt == MaskEdit3;
    if ((klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) && wPolu) {
      // Moving the focus sends this edit a FocusOut, and that is what reads and checks its date.
      if (obiekt == MaskEdit2) MaskEdit3->setFocus();
      if (obiekt == MaskEdit3) MaskEdit1->setFocus();
      if (obiekt == MaskEdit1) {
        // Enter here moves no focus, so the amount has to be read explicitly before the
        // calculation.
        if (MaskEdit1Exit()) KlawObliczClick();
      }
      // The key is used up here, so the form's general handling of Enter does not act on it as
      // well.
      return true;
    }
  }
  return ui::Form::eventFilter(obiekt, zdarzenie);
}
