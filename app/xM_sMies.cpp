/*
 * Lets the operator pick a year and a month and makes them the working period of the program. Keys
 * and clicks in the month list lead to wybierzMiesiac, which rates the choice with ocenOkres: an
 * open month is applied at once, one that needs the password shows the password row, and another
 * rating gives a message and leaves the dialog open. Edit1KeyPress applies the month after a
 * matching password. Both paths end in podstawNowyWybor, which writes the shared state and closes
 * the form. The choice is not stored here: wybor() reads it from the widgets at each call.
 */
#include "app/xM_sMies.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

#include "app/aMKsiega.h"
#include "app/daty_dialogow.h"
#include "app/hasla.h"
#include "app/okres.h"
#include "app/xM_hOkr.h"
#include "data/GBazy.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

using ui::qs;
using ui::ss;

namespace {
const char* kMiesiaceSMies[12] = {"STYCZEŃ",  "LUTY",        "MARZEC",   "KWIECIEŃ",
                                  "MAJ",      "CZERWIEC",    "LIPIEC",   "SIERPIEŃ",
                                  "WRZESIEŃ", "PAŹDZIERNIK", "LISTOPAD", "GRUDZIEŃ"};
}  // namespace

TBrWyborMiesiaca::TBrWyborMiesiaca(QWidget* parent) : ui::Form(parent) {
  setCaption("miesiąc,rok");
  auto* siatka = new QGridLayout(this);
  PoprzedniRok = new QToolButton(this);
  PoprzedniRok->setIcon(ui::themeIcon(ui::icons::kPrior));
  PoprzedniRok->setToolTip(qs("  Poprzedni rok  "));
  ComboBox1 = new QComboBox(this);
  ComboBox1->setEditable(true);
  for (int r = kPierwszyRokProgramu; r <= kOstatniRokProgramu; ++r)
    ComboBox1->addItem(QString::number(r));
  ComboBox1->setEditText(qs(MKsiega().okresRoboczy.yearText()));
  NastepnyRok = new QToolButton(this);
  NastepnyRok->setIcon(ui::themeIcon(ui::icons::kNext));
  NastepnyRok->setToolTip(qs("  Następny rok  "));
  siatka->addWidget(PoprzedniRok, 0, 0);
  siatka->addWidget(ComboBox1, 0, 1);
  siatka->addWidget(NastepnyRok, 0, 2);
  ListBox1 = new QListWidget(this);
  for (const char* m : kMiesiaceSMies) ListBox1->addItem(qs(m));
  // All twelve months stay in view, with or without the password row.
  ListBox1->setMinimumHeight(ListBox1->sizeHintForRow(0) * 12 + 2 * ListBox1->frameWidth() + 4);
  ListBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  siatka->addWidget(ListBox1, 1, 0, 1, 3);
  siatka->setSizeConstraint(QLayout::SetFixedSize);
  LabelHasla = new QLabel(qs(" Hasło :"), this);
  Edit1 = new QLineEdit(this);
  Edit1->setMaxLength(6);
  Edit1->setEchoMode(QLineEdit::Password);
  Edit1->setToolTip(qs("  [ Enter ] - rozpoczyna i kontynuuje wyszukiwanie  "));
  siatka->addWidget(LabelHasla, 2, 0);
  siatka->addWidget(Edit1, 2, 1, 1, 2);
  // The hidden password row keeps its place, so showing it moves nothing.
  for (QWidget* w : {static_cast<QWidget*>(LabelHasla), static_cast<QWidget*>(Edit1)}) {
    QSizePolicy p = w->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    w->setSizePolicy(p);
  }
  LabelHasla->hide();
  Edit1->hide();
  // Without an open company the folder stays empty, and ocenOkres is then given an empty text.
  if (BazyKsiega) katalogFirmy = BazyKsiega->bKonfig.folder();

  connect(NastepnyRok, &QToolButton::clicked, this, [this] { NastepnyRokClick(); });
  connect(PoprzedniRok, &QToolButton::clicked, this, [this] { PoprzedniRokClick(); });
  connect(ListBox1, &QListWidget::itemClicked, this, [this] { wybierzMiesiac(); });
  // The activated signal comes from the user's own choice in the list, not from setEditText, so
  // stepping the year with the arrow buttons does not run ComboBox1Exit and the selected month
  // stays.
  connect(ComboBox1, QOverload<int>::of(&QComboBox::activated), this, [this] { ComboBox1Exit(); });
  // Keys are shared out by the field that has the focus. The result is true for the keys dealt
  // with here and false for the rest, which are left to the normal handling.
  keyPreview = [this](QKeyEvent& e) {
    const bool enter = e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter;
    if (Edit1->hasFocus() && (enter || e.key() == Qt::Key_Escape)) {
      Edit1KeyPress(enter);
      return true;
    }
    if (ListBox1->hasFocus()) {
      ListBox1KeyPress(e.key(), ss(e.text()));
      // ListBox1KeyPress gets whatever key is pressed, but only those it acts on count as handled;
      // the arrow keys give false, so the list can still move its selection.
      return enter || e.key() == Qt::Key_Escape || e.text() == "1" || e.text() == "2";
    }
    if (ComboBox1->hasFocus() && enter) {
      ComboBox1Exit();
      return true;
    }
    if (ComboBox1->hasFocus() && e.key() == Qt::Key_Escape) {
      setModalResult(ui::mrCancel);
      return true;
    }
    return false;
  };
}

std::string TBrWyborMiesiaca::rok() const {
  return ss(ComboBox1->currentText());
}
int TBrWyborMiesiaca::miesiac() const {
  // Rows count from 0 and months from 1, so MARZEC in row 2 gives 3. With no row selected
  // currentRow is -1 and the result is 0, which is no month.
  return ListBox1->currentRow() + 1;
}
core::Period TBrWyborMiesiaca::wybor() const {
  return core::Period::fromTexts(rok(), std::to_string(miesiac()));
}

void TBrWyborMiesiaca::pokazPodpis() {
  try {
    // The year is free text, so nazwaMiesiaca may throw on it; the caption then goes blank instead
    // of the exception leaving a key or click handler.
    setCaption("    " + nazwaMiesiaca(2, miesiac(), rok()));
  } catch (const std::exception&) {
    setCaption("    ");
  }
}

void TBrWyborMiesiaca::formActivate() {
  const int m = MKsiega().okresRoboczy.month();
  // A working period without a valid month selects the first row, so the list has a current row
  // from the start.
  ListBox1->setCurrentRow(m >= 1 && m <= 12 ? m - 1 : 0);
  pokazPodpis();
  ListBox1->setFocus();
}

void TBrWyborMiesiaca::wybierzMiesiac() {
  pokazPodpis();
  const StanProgramu& s = MKsiega();
  const OcenaOkresu ocena = ocenOkres(wybor(), s.okresKonfiguracji, katalogFirmy);
  switch (ocena) {
    case OcenaOkresu::Otwarty:
      podstawNowyWybor();
      break;
    case OcenaOkresu::WymagaHasla:
      LabelHasla->show();
      Edit1->show();
      Edit1->setFocus();
      break;
    default:
      ui::info(komunikatOkresu(ocena));
  }
}

void TBrWyborMiesiaca::Edit1KeyPress(bool enter) {
  if (!enter) {
    // Esc here only goes back to the month list; it takes a second Esc, in the list, to cancel the
    // dialog.
    Edit1->clear();
    ListBox1->setFocus();
    return;
  }
  if (zgodneHaslo(ZapisHasla::zTekstu(MKsiega().hasloOperatora), ss(Edit1->text()))) {
    LabelHasla->hide();
    Edit1->hide();
    // Remembered as opened with its password, so that okresRoboczyDoZapisu does not ask for it
    // again when a document is saved into this month.
    zapamietajOkresZHaslem(wybor());
    podstawNowyWybor();
  } else {
    Edit1->clear();
    Edit1->setFocus();
  }
}

void TBrWyborMiesiaca::ListBox1KeyPress(int klawisz, const std::string& tekst) {
  if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
    wybierzMiesiac();
  } else if (klawisz == Qt::Key_Escape) {
    setModalResult(ui::mrCancel);
  } else if (tekst == "1" || tekst == "2") {
    // Typing a year may start right in the month list. The digit replaces the old year and the
    // cursor goes behind it, so the keys 2, 0, 1, 4 give 2014.
    ComboBox1->setFocus();
    ComboBox1->setEditText(qs(tekst));
    ComboBox1->lineEdit()->setCursorPosition(1);
  }
}

void TBrWyborMiesiaca::ComboBox1Exit() {
  const StanProgramu& s = MKsiega();
  int m = 1;
  // The company's open year selects its open month, another year January. With March 2014 open,
  // 2014 selects row 2 and 2013 selects row 0.
  if (rok() == s.okresKonfiguracji.yearText()) m = s.okresKonfiguracji.month();
  ListBox1->setCurrentRow(m >= 1 && m <= 12 ? m - 1 : 0);
  pokazPodpis();
  // A password row shown for the former choice does not apply to the new year, so it goes until
  // wybierzMiesiac asks for it again.
  LabelHasla->hide();
  Edit1->hide();
  ListBox1->setFocus();
}

void TBrWyborMiesiaca::zmienRok(int oIle) {
  const int n = core::Period::yearFromText(rok());
  // A text that is no year gives 0 and is left as typed, so the buttons do not turn it into 1 or
  // -1.
  if (n == 0) return;
  ComboBox1->setEditText(QString::number(n + oIle));
  pokazPodpis();
}

void TBrWyborMiesiaca::NastepnyRokClick() {
  zmienRok(1);
}
void TBrWyborMiesiaca::PoprzedniRokClick() {
  zmienRok(-1);
}

void TBrWyborMiesiaca::podstawNowyWybor() {
  StanProgramu& s = MKsiega();
  // The state gets the new month first, because the calls below work from it: the components are
  // moved to it, the suggested date is fitted to it, and the main window is told once all that is
  // done.
  s.okresRoboczy = wybor();
  przestawOkres(komponentyOkresu(), s.okresRoboczy);
  dopasujDatePodpowiadana(s);
  if (TMKsiega* okno = oknoGlowne()) okno->stanZmieniony();
  setModalResult(ui::mrOk);
}
