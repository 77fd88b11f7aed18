/*
 * A dialog for choosing a person: the typed text moves the grid to a surname, and the group
 * buttons filter it. The choice is handed over as mrOk together with the current row of the shared
 * person table, so the caller reads the person from there. The group, the mode in Tag and the
 * enabling of the mark button have to be set before showing, because formShow acts on them. Marks
 * are kept in the table itself, in ZnakPomoc.
 */
#include "personnel/lP_sPrac.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "data/GBazyLis.h"
#include "personnel/pracownicy.h"
#include "platform/dbase/error.h"
#include "platform/forms/db_grid.h"
#include "platform/forms/grid_form_kit.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

using ui::qs;
using ui::ss;

namespace {

db::Table& biorcySPrac() {
  return BazyLista->bBiorca;
}

}  // namespace

TSzukaj_Pracownikow::TSzukaj_Pracownikow(QWidget* rodzic) : ui::Form(rodzic) {
  setWindowTitle(qs("Wprowadź początkowy fragment nazwiska pracownika :"));
  auto* uklad = new QVBoxLayout(this);
  auto* gora = new QHBoxLayout;
  auto* lewa = new QVBoxLayout;
  lewa->addWidget(new QLabel(qs("Wprowadź fragment nazwiska :"), this));
  TekstDoSzukania = new QLineEdit(this);
  TekstDoSzukania->setMaxLength(10);
  TekstDoSzukania->installEventFilter(this);
  lewa->addWidget(TekstDoSzukania);
  lewa->addStretch();
  gora->addLayout(lewa, 1);
  RamkaGrupy = new QGroupBox(qs("Zaznacz, jaka grupa osób ma być widoczna w tabeli : "), this);
  auto* grupy = new QGridLayout(RamkaGrupy);
  grupy->setVerticalSpacing(0);
  RadioGroup1 = new QButtonGroup(RamkaGrupy);
  for (int i = 0; i < 6; ++i) {
    auto* r = new QRadioButton(qs(nazwaGrupy(i)), RamkaGrupy);
    RadioGroup1->addButton(r, i);
    // The six buttons fill two columns downwards: item 4 goes to row 1, column 1.
    grupy->addWidget(r, i % 3, i / 3);
  }
  connect(RadioGroup1, &QButtonGroup::idClicked, this, [this](int i) { wybierzGrupe(i); });
  gora->addWidget(RamkaGrupy, 2);
  uklad->addLayout(gora);
  TabelaDokument = new ui::DBGrid(this);
  TabelaDokument->setDataSource(&BazyLista->dsBiorca);
  TabelaDokument->setColumns({{"ZNAKPOMOC", "", 20},
                              {"NAZWISKO", "Nazwisko", 170},
                              {"PIERWSZEIM", "Imię", 110},
                              {"NRPRACOWNI", "Numer", 50},
                              {"BIORMIEJSC", "Miejscowość", 140},
                              {"BIORCULICA", "Ulica", 160},
                              {"BIORNRDOMU", "", 50},
                              {"BIORCLOKAL", "", 50}});
  TabelaDokument->installEventFilter(this);
  TabelaDokument->onEnter = [this] { KlawZatwierdzClick(); };
  // Typing over the grid edits the search box, and the change of its text starts szukaj through
  // textChanged. The box cuts the text at ten characters, so further ones have no effect.
  TabelaDokument->onCharacter = [this](const std::string& znak) {
    TekstDoSzukania->setText(TekstDoSzukania->text() + qs(znak));
  };
  TabelaDokument->onDeleteCharacter = [this] {
    QString t = TekstDoSzukania->text();
    // Chopping an empty text leaves it empty, so no check is needed.
    t.chop(1);
    TekstDoSzukania->setText(t);
  };
  connect(TabelaDokument, &QAbstractItemView::doubleClicked, this,
          [this] { KlawZatwierdzClick(); });
  uklad->addWidget(TabelaDokument, 1);
  auto* dol = new QHBoxLayout;
  KlawZaznacz = new QPushButton(qs("zaznacz / &  odznacz "), this);
  // Off unless enabled before the form is shown; formShow takes an enabled button as the sign that
  // persons are to be marked.
  KlawZaznacz->setEnabled(false);
  connect(KlawZaznacz, &QPushButton::clicked, this, [this] { KlawZaznaczClick(); });
  KlawZatwierdz = new QPushButton(ui::themeIcon(ui::icons::kOk), qs(" Zatwierdź"), this);
  connect(KlawZatwierdz, &QPushButton::clicked, this, [this] { KlawZatwierdzClick(); });
  KlawRezygnuj = new QPushButton(ui::themeIcon(ui::icons::kCancel), qs(" Rezygnuj"), this);
  connect(KlawRezygnuj, &QPushButton::clicked, this, [this] { setModalResult(ui::mrCancel); });
  dol->addWidget(KlawZaznacz);
  dol->addStretch();
  dol->addWidget(KlawZatwierdz);
  dol->addWidget(KlawRezygnuj);
  uklad->addLayout(dol);
  connect(TekstDoSzukania, &QLineEdit::textChanged, this, [this] { szukaj(); });
  // Esc gives up the choice from the search box as from the grid.
  setEscapeCloses(true);
  resize(820, 560);
}

void TSzukaj_Pracownikow::formShow() {
  db::Table& t = biorcySPrac();
  if (KlawZaznacz->isEnabled()) {
    // The marks of an earlier use go.
    if (t.active()) {
      // The grid is detached so that it does not follow the walk over every row. The handler below
      // does not rethrow, so the controls come back on after an error as well.
      t.disableControls();
      try {
        for (t.first(); !t.eof(); t.next())
          if (t.fieldByName("ZnakPomoc").asString() == "#") {
            t.edit();
            t.fieldByName("ZnakPomoc").setAsString(" ");
            t.post();
          }
      } catch (const db::Error& e) {
        // Leaves no half-made edit behind before wybierzGrupe changes the filter.
        if (t.state() != db::DataSetState::Browse) t.cancel();
        ui::showError(e);
      }
      t.enableControls();
      t.first();
    }
  } else {
    KlawZaznacz->setText({});
  }
  if (Tag == kTrybKartyCzasu) RamkaGrupy->hide();
  // A number outside 0 to 5 falls back to group 0, so -1 and 7 both give 0 while 3 stays 3. There
  // is no button for other ids, and wybierzGrupe would use a null pointer.
  wybierzGrupe(RadioGroup1Tag < 0 || RadioGroup1Tag > 5 ? 0 : RadioGroup1Tag);
}

void TSzukaj_Pracownikow::wybierzGrupe(int i) {
  RadioGroup1->button(i)->setChecked(true);
  db::Table& t = biorcySPrac();
  try {
    // In the kTrybKartyCzasu mode the filter is fixed and `i` only marks a button, which is hidden
    // together with its frame.
    ustawFiltrGrupy(t,
                    Tag == kTrybKartyCzasu ? std::string(kFiltrKartyCzasu) : filtrGrupyWyboru(i));
    if (t.active()) t.first();
  } catch (const db::Error& e) {
    ui::showError(e);
  }
  // Clearing a box that held text fires textChanged, so szukaj runs once more with an empty text
  // after the move to the first row.
  TekstDoSzukania->clear();
  TekstDoSzukania->setFocus();
}

// Runs at each change of the text, typed or set by code. Errors are caught here because an
// exception must not travel through Qt's signal handling.
void TSzukaj_Pracownikow::szukaj() {
  try {
    szukajNazwiskaOdPoczatku(biorcySPrac(), ss(TekstDoSzukania->text()));
  } catch (const db::Error& e) {
    ui::showError(e);
  }
}

// With the table closed or nothing visible there is no person to hand over, so the dialog stays
// open.
void TSzukaj_Pracownikow::KlawZatwierdzClick() {
  db::Table& t = biorcySPrac();
  if (t.active() && !t.isEmpty()) setModalResult(ui::mrOk);
}

void TSzukaj_Pracownikow::KlawZaznaczClick() {
  db::Table& t = biorcySPrac();
  TabelaDokument->setFocus();
  if (!t.active() || t.isEmpty()) return;
  try {
    // Flips the mark of the current row: "#" becomes a blank and anything else becomes "#". The
    // mark is posted at once, and a failed post is cancelled so the row does not stay in edit
    // state.
    const bool zaznaczony = t.fieldByName("ZnakPomoc").asString() == "#";
    t.edit();
    t.fieldByName("ZnakPomoc").setAsString(zaznaczony ? " " : "#");
    t.post();
  } catch (const db::Error& e) {
    if (t.state() != db::DataSetState::Browse) t.cancel();
    ui::showError(e);
  }
}

// Enter in the search box is consumed by returning true, so neither the box nor the dialog handles
// it a second time. Other events go on to the base form.
bool TSzukaj_Pracownikow::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  if (obiekt == TekstDoSzukania && zdarzenie->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(zdarzenie);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      // The person the search stands on is chosen at once, as Enter on the row chooses him.
      TabelaDokument->setFocus();
      KlawZatwierdzClick();
      return true;
    }
  }
  return ui::Form::eventFilter(obiekt, zdarzenie);
}
