/*
 * Builds the dialog that takes a text fragment or an amount, a period and a criterion, and runs
 * the search across the months with them. The constructor creates and wires the controls, and the
 * first activation sets the starting choices. Clicks on the radio buttons show or hide the month
 * range and reset the text. Confirming turns the controls into a WarunkiSzukania through warunki
 * and hands it to szukajDokumentow, with a progress display open meanwhile. The radio button ids
 * are cast straight to the period and criterion enums, so the order of the captions must match the
 * order of the enum values.
 */
#include "ledger/xS_sSzuk.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "data/GBazy.h"
#include "data/stan.h"
#include "kits/postep_glowny.h"
#include "platform/core/numfmt.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/forms/confirm_row.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

using ui::qs;
using ui::ss;

namespace {

// The group and its grid go back through the two references. A caption's index in `napisy` becomes
// both its button id and its grid row.
QGroupBox* grupa(QWidget* rodzic, QButtonGroup*& przyciski, const std::vector<const char*>& napisy,
                 QGridLayout*& siatka) {
  auto* g = new QGroupBox(qs("  Szukaj . . . "), rodzic);
  siatka = new QGridLayout(g);
  przyciski = new QButtonGroup(g);
  for (int i = 0; i < static_cast<int>(napisy.size()); ++i) {
    auto* r = new QRadioButton(qs(napisy[i]), g);
    przyciski->addButton(r, i);
    siatka->addWidget(r, i, 0);
  }
  return g;
}

// Only digits pass after trimming: " 07 " gives 7, while "", "-1" and "1a" are refused and leave
// `m` as it was.
bool liczbaMiesiaca(const std::string& t, int& m) {
  const std::string s = core::trim(t);
  if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos) return false;
  m = static_cast<int>(core::strToIntDef(s, 0));
  return true;
}

}  // namespace

TSzukaj_DowolnegoDokumentu::TSzukaj_DowolnegoDokumentu(QWidget* parent) : ui::Form(parent) {
  setCaption(" Zdefiniuj warunki szukania : ");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* uklad = new QVBoxLayout(this);
  uklad->addWidget(new QLabel(qs(" Wprowadź szukany fragment tekstu lub kwotę : "), this));
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName("Edit1");
  Edit1->setMaxLength(13);
  uklad->addWidget(Edit1);
  QGridLayout* s1 = nullptr;
  RadioGroup1 = grupa(this, okres,
                      {"w bieżącym miesiącu ", "w całym roku ", "we wszystkich latach",
                       "w bieżącym roku od   m-ca              do m-ca"},
                      s1);
  Edit2 = new QLineEdit(RadioGroup1);
  Edit3 = new QLineEdit(RadioGroup1);
  for (QLineEdit* e : {Edit2, Edit3}) {
    e->setMaxLength(2);
    e->setFixedWidth(36);
    e->hide();
  }
  // The two month boxes stand in the text of the last period.
  auto* miesiace = new QHBoxLayout;
  miesiace->addSpacing(150);
  miesiace->addWidget(Edit2);
  miesiace->addSpacing(60);
  miesiace->addWidget(Edit3);
  miesiace->addStretch(1);
  // Row 3 already holds the fourth radio button. Both share the cell, and the spacings of 150 and
  // 60 push the boxes into the gaps of its caption.
  s1->addLayout(miesiace, 3, 0);
  uklad->addWidget(RadioGroup1);
  QGridLayout* s2 = nullptr;
  RadioGroup2 =
      grupa(this, kryterium,
            {"dowolny fragment numeru dokumentu", "dowolny fragment nazwy lub adresu kontrahenta",
             "dowolny fragment opisu zdarzenia gospodarczego",
             "dowolnej kwoty w ewidencji vat lub księdze",
             "dowolny fragment z rejestru do analizy dokumentów"},
            s2);
  uklad->addWidget(RadioGroup2);
  // KlawZatwierdz is null until this call sets it, so its object name can only be given
  // afterwards.
  uklad->addLayout(
      ui::confirmCancelRow(this, KlawZatwierdz, KlawRezygnuj, [this] { KlawZatwierdzClick(); }));
  KlawZatwierdz->setObjectName("KlawZatwierdz");
  resize(sizeHint());
  // idClicked comes from a click and not from setChecked, so the handlers can check the button
  // themselves without being called again.
  connect(okres, &QButtonGroup::idClicked, this, [this](int i) { RadioGroup1Click(i); });
  connect(kryterium, &QButtonGroup::idClicked, this, [this](int i) { RadioGroup2Click(i); });
  for (QLineEdit* e : {Edit1, Edit2, Edit3})
    connect(e, &QLineEdit::returnPressed, this, [this] { KlawZatwierdzClick(); });
}

void TSzukaj_DowolnegoDokumentu::formActivate() {
  // A form can be activated again, for instance after a message box closes; without this flag the
  // user's choices would go back to the defaults.
  if (ustawione_) return;
  ustawione_ = true;
  okres->button(1)->setChecked(true);
  kryterium->button(1)->setChecked(true);
  Edit1->setFocus();
}

void TSzukaj_DowolnegoDokumentu::RadioGroup1Click(int pozycja) {
  okres->button(pozycja)->setChecked(true);
  const bool zakres = pozycja == 3;
  // Each click on the range option fills both months anew, from 01 to the working month, over
  // whatever was typed there.
  if (zakres) {
    Edit2->setText("01");
    Edit3->setText(qs(MKsiega().okresRoboczy.monthText()));
  }
  Edit2->setVisible(zakres);
  Edit3->setVisible(zakres);
  Edit1->setFocus();
}

void TSzukaj_DowolnegoDokumentu::RadioGroup2Click(int pozycja) {
  kryterium->button(pozycja)->setChecked(true);
  Edit1->clear();
  Edit1->setFocus();
}

bool TSzukaj_DowolnegoDokumentu::warunki(WarunkiSzukania& w) {
  // checkedId gives -1 when no button is checked; max turns that into 0, the first option.
  w.okres = static_cast<OkresSzukania>(std::max(0, okres->checkedId()));
  w.kryterium = static_cast<KryteriumSzukania>(std::max(0, kryterium->checkedId()));
  w.tekst = ss(Edit1->text());
  if (w.kryterium == KryteriumSzukania::Kwota) {
    // An empty result means the text is no amount. `w.kwota` is filled for this criterion only,
    // and a refusal leaves `w` partly filled.
    const auto grosze = kwotaWGroszach(w.tekst);
    if (!grosze) {
      ui::info("Wprowadzony tekst nie jest liczbą rzeczywistą!  Powtórz ...");
      Edit1->setFocus();
      return false;
    }
    w.kwota = *grosze;
  }
  if (w.okres == OkresSzukania::ZakresMiesiecy &&
      (!liczbaMiesiaca(ss(Edit2->text()), w.odMiesiaca) ||
       !liczbaMiesiaca(ss(Edit3->text()), w.doMiesiaca)))
    return false;
  return true;
}

void TSzukaj_DowolnegoDokumentu::KlawZatwierdzClick() {
  WarunkiSzukania w;
  if (!warunki(w)) return;
  const StanProgramu& s = MKsiega();
  const int rokKonfiguracji = s.okresKonfiguracji.year();
  TBazyKsiega& k = *BazyKsiega;
  WynikSkanu wynik;
  {
    // miesiaceSzukania gets the same period and years as the search, so its size is the number of
    // steps to show. The enclosing block ends the progress display before the messages about
    // unopened files.
    PostepGlowny postep(
        static_cast<int>(miesiaceSzukania(w, s.okresRoboczy, rokKonfiguracji).size()));
    try {
      wynik = szukajDokumentow(k.bMiesiac, k.bBazaPomoc, w, s.okresRoboczy, rokKonfiguracji,
                               postep.krokFn());
    } catch (const db::Error&) {
      // The search may have stopped with the result table still open. `wynik` was not assigned
      // then, so the loop below has nothing to report.
      k.bBazaPomoc.close();
      ui::info("Błąd stworzenia bazy:  MIEPOMOC.DBF");
    }
  }
  for (const std::string& plik : wynik.nieotwarte) ui::info("Błąd otwarcia:  " + plik);
  setModalResult(ui::mrOk);
}
