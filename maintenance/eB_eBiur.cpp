/*
 * Edits one client firm in a dialog that serves three cases: a new office firm, a change to an
 * existing one, and the single company of its own installation. The constructor builds the whole
 * form, and formShow hides or fills panels once the case is known from nowy_ and trybBiura(). On
 * acceptance validate runs KlawDobrzeClick, which either updates the current BIURO row or prepares
 * the folder and registers the firm. Its result decides whether the input was accepted; on a
 * refusal it returns false, in several cases with the focus set to the field to correct.
 */
#include "maintenance/eB_eBiur.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "data/GBazy.h"
#include "data/moduly.h"
#include "data/otwarcie.h"
#include "data/stan.h"
#include "maintenance/biuro.h"
#include "platform/core/date.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

using ui::qs;
using ui::ss;

namespace {

// A szerokosc of 0 leaves the width to the layout.
QLineEdit* pole(QWidget* rodzic, int dlugosc, int szerokosc) {
  auto* e = new QLineEdit(rodzic);
  e->setMaxLength(dlugosc);
  if (szerokosc) e->setFixedWidth(szerokosc);
  return e;
}

}  // namespace

TTabelaKlientowBiura_Edycja::TTabelaKlientowBiura_Edycja(bool nowy, QWidget* parent)
    : ui::EditForm(nowy ? " Wprowadź informacje o nowej firmie :" : " Popraw informacje o firmie :",
                   parent),
      nowy_(nowy) {
  Panel4 = new QWidget(this);
  auto* p4 = new QHBoxLayout(Panel4);
  p4->setContentsMargins(0, 0, 0, 0);
  p4->addWidget(new QLabel(qs("Folder z dokumentami firmy : "), Panel4));
  Edit1 = pole(Panel4, 40, 320);
  p4->addWidget(Edit1);
  p4->addStretch(1);
  addWide(Panel4);
  const char* podpisy[] = {"Nazwa firmy : ", "Nazwa firmy c.d. : ", "Adres : ", "Adres c.d. : "};
  for (int i = 0; i < 4; ++i) {
    nazwy[i] = pole(this, 25, 260);
    auto* uwaga = new QLabel(qs("( od 3 do 25 znaków )"), this);
    addRow(podpisy[i], {nazwy[i], uwaga});
  }
  Panel7 = new QWidget(this);
  auto* p7 = new QHBoxLayout(Panel7);
  p7->setContentsMargins(0, 0, 0, 0);
  p7->addWidget(new QLabel(qs("Rok rozpoczęcia prowadzenia ksiąg : "), Panel7));
  ComboBox1 = new QComboBox(Panel7);
  ComboBox1->setEditable(true);
  // The list is only a help: the box is editable, so another year can be typed, and
  // KlawDobrzeClick checks just that it has four digits.
  for (int r = 2000; r <= 2030; ++r) ComboBox1->addItem(QString::number(r));
  ComboBox1->lineEdit()->setMaxLength(4);
  ComboBox1->setFixedWidth(90);
  p7->addWidget(ComboBox1);
  p7->addStretch(1);
  addWide(Panel7);
  Panel8 = new QWidget(this);
  auto* p8 = new QVBoxLayout(Panel8);
  p8->setContentsMargins(0, 0, 0, 0);
  CheckBox1 = new QCheckBox(Panel8);
  auto* opisUkrycia = new QLabel(
      qs("Zaznacz,  jeżeli firma ma być niewidoczna w tabeli klientów Biura rachunkowego,  "
         "odznacz,  jeżeli firma ma być widoczna. "),
      Panel8);
  opisUkrycia->setWordWrap(true);
  opisUkrycia->setBuddy(CheckBox1);
  auto* ukrycie = new QHBoxLayout;
  ukrycie->addWidget(CheckBox1, 0, Qt::AlignTop);
  ukrycie->addWidget(opisUkrycia, 1);
  p8->addLayout(ukrycie);
  auto* operatorzy = new QHBoxLayout;
  operatorzy->addWidget(new QLabel(qs("Numery operatorów, którzy widzą firmę : "), Panel8));
  // The loop variable is a reference to the pointer, so the assignment fills E itself; a plain
  // copy would leave the array null.
  for (QLineEdit*& e : E) {
    e = pole(Panel8, 2, 40);
    e->installEventFilter(this);
    operatorzy->addWidget(e);
  }
  operatorzy->addStretch(1);
  p8->addLayout(operatorzy);
  addWide(Panel8);
  // Stays hidden unless formShow finds the administrator editing an existing office firm.
  Panel8->hide();
  setFirstFocus(nazwy[0]);
  resize(640, 330);
}

void TTabelaKlientowBiura_Edycja::formShow() {
  const StanProgramu& s = MKsiega();
  // The books of a new firm start, as a rule, in the year being worked on.
  ComboBox1->setCurrentText(s.okresRoboczy.isEmpty() ? QString::number(core::Date::today().year())
                                                     : qs(s.okresRoboczy.yearText()));
  // The local has the name of the namespace. Before :: only namespaces, types and templates are
  // looked up, so biuro::rozbierzWarunek below still resolves.
  const bool biuro = trybBiura();
  db::Table& b = BazyKsiega->bBiuro;
  if (!biuro) {
    Panel4->hide();
    Edit1->setText(qs(katalogProgramu()));
  } else if (nowy_) {
    // parametrOkna carries the suggestion set by the table form; with "F4" the box shows "Klienci
    // Biura/F4".
    Edit1->setText(qs("Klienci Biura/" + s.parametrOkna));
  } else {
    Panel4->hide();
    Panel7->hide();
    for (int i = 0; i < 4; ++i)
      nazwy[i]->setText(qs(b.fieldByName("KLIENT" + std::to_string(i + 1)).asString()));
    if (s.operatorZalogowany == 16) {
      Panel8->show();
      const biuro::Dostep d = biuro::rozbierzWarunek(b.fieldByName("WARUNEK").asString());
      CheckBox1->setChecked(d.ukryta);
      for (int i = 0; i < 4; ++i) E[i]->setText(qs(d.numery[i]));
    }
  }
  nazwy[0]->setFocus();
}

bool TTabelaKlientowBiura_Edycja::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  if (zdarzenie->type() == QEvent::FocusOut)
    for (QLineEdit* e : E)
      if (obiekt == e && !biuro::poprawnyNumerWPolu(ss(e->text())))
        QTimer::singleShot(0, e, [e] { e->setFocus(); });
  return ui::EditForm::eventFilter(obiekt, zdarzenie);
}

bool TTabelaKlientowBiura_Edycja::validate() {
  const QCursor klepsydra(Qt::WaitCursor);
  KlawZatwierdz->setCursor(klepsydra);
  const bool ok = KlawDobrzeClick();
  KlawZatwierdz->unsetCursor();
  return ok;
}

bool TTabelaKlientowBiura_Edycja::KlawDobrzeClick() {
  // Refuses without a message. Only the first name line has a minimum length; the other three may
  // stay empty.
  if (core::length(core::trim(ss(nazwy[0]->text()))) < 3) return false;
  StanProgramu& s = MKsiega();
  db::Table& b = BazyKsiega->bBiuro;
  const bool biuro = trybBiura();
  std::array<std::string, 4> teksty;
  for (int i = 0; i < 4; ++i) teksty[i] = ss(nazwy[i]->text());
  if (biuro && !nowy_) {
    // Checked again here because the form can be accepted before a wrong box has lost the focus.
    // For other operators the boxes are empty and pass.
    for (QLineEdit* e : E)
      if (!biuro::poprawnyNumerWPolu(ss(e->text()))) {
        ui::info("Numer operatora  \"" + core::trim(ss(e->text())) +
                 "\"  jest nieprawidłowy!  Wprowadź numer od 1 do 16 lub pozostaw pole puste ...");
        e->setFocus();
        return false;
      }
    try {
      b.edit();
      for (int i = 0; i < 4; ++i)
        b.fieldByName("KLIENT" + std::to_string(i + 1)).setAsString(teksty[i]);
      // For anyone else Panel8 was not filled from the row, so writing its boxes back would wipe
      // the firm's WARUNEK.
      if (s.operatorZalogowany == 16) {
        biuro::Dostep d;
        d.ukryta = CheckBox1->isChecked();
        for (int i = 0; i < 4; ++i) d.numery[i] = ss(E[i]->text());
        b.fieldByName("WARUNEK").setAsString(biuro::zlozWarunek(d));
      }
      b.post();
      return true;
    } catch (const db::Error& e) {
      // Leaves the edit state, so the shared table can be used again while the form stays open for
      // another try.
      if (b.state() != db::DataSetState::Browse) b.cancel();
      ui::showError(e);
      return false;
    }
  }
  const std::string rok = core::trim(ss(ComboBox1->currentText()));
  if (rok.size() != 4 || rok.find_first_not_of("0123456789") != std::string::npos) {
    ComboBox1->setFocus();
    return false;
  }
  bool folderUtworzony = false;
  if (biuro) {
    // The folder comes before the row. folderUtworzony goes on to zarejestrujFirme, which deletes
    // the folder on failure only if it was made here.
    const std::string blad = biuro::przygotujFolder(ss(Edit1->text()), folderUtworzony);
    if (!blad.empty()) {
      ui::info(blad);
      Edit1->setFocus();
      return false;
    }
  }
  biuro::NowaFirma firma;
  firma.folder = biuro ? ss(Edit1->text()) : katalogProgramu();
  firma.nazwy = teksty;
  firma.rokStartu = rok;
  firma.operatorNr = s.operatorZalogowany;
  firma.trybBiura = biuro;
  try {
    biuro::zarejestrujFirme(b, BazyKsiega->bKonfig, firma, folderUtworzony, s);
  } catch (const db::Error& e) {
    ui::showError(e);
    return false;
  } catch (const std::exception&) {
    ui::info("Błąd w trakcie zakładania folderu  " + firma.folder + " na dokumenty!  Sprawdź ...");
    return false;
  }
  if (biuro) {
    // Moves the suggestion on, for example from "F4" to "F5", for the next new firm.
    s.parametrOkna = biuro::nastepnaSugestia(s.parametrOkna);
    return true;
  }
  // The single company is opened at once, in the program folder.
  if (otworzFirmeWFolderze(katalogProgramu()) && czyFirmaGotowa()) {
    if (s.operatorZalogowany != 0) s.czyFirmaOtwarta = true;
    s.nazwaFirmy = teksty;
  }
  // The firm is registered by now, so the form reports success even when the opening above did not
  // succeed.
  s.stanZmieniony();
  return true;
}
