/*
 * Shows one car's settlement for the working year and prints or posts the parts the user picks.
 * The constructor builds the widgets, computes the settlement from the trip and cost tables and
 * fills the twelve-by-six grid from it. The result stays in `rozliczenie_`, and the button
 * handlers work from that copy, so a later change in the tables does not reach an open window. The
 * handlers that need a month get it from `wybranyMiesiac` and do nothing when it returns none. The
 * car and the year come from the shared state behind `MKsiega()`.
 */
#include "assets/sI_iAuto.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "assets/sI_dAuto.h"
#include "assets/tabela_miesiecy.h"
#include "data/GBazyAut.h"
#include "data/stan.h"
#include "kits/postep_glowny.h"
#include "ledger/dowod_wewnetrzny.h"
#include "ledger/tabele_dowodu_wewnetrznego.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

using ui::qs;

namespace {}  // namespace

TOknoInformacjiAuto::TOknoInformacjiAuto(QWidget* rodzic) : ui::Form(rodzic) {
  setObjectName("TOknoInformacjiAuto");
  setCaption(
      "Informacja o zapisach  wprowadzonych do ewidencji przebiegu pojazdu oraz wydatków "
      "poniesionych w związku z jego używaniem.");
  auto* uklad = new QVBoxLayout(this);
  Label1 = tytulInformacji(this, uklad);
  LabelUwaga = new QLabel(this);
  LabelUwaga->setObjectName("LabelUwaga");
  LabelUwaga->setWordWrap(true);
  LabelUwaga->setStyleSheet("color: maroon;");
  uklad->addWidget(LabelUwaga);

  // The order is tied to `tekstyRozliczenia`: text `x` of a month lands in `komorki[m][x]`, under
  // heading `x`. A column moved here has to move there too.
  const std::array<const char*, 6> kolumny = {
      "Wartość przejazdów \nmiesięcznie ", "Wartość przejazdów \nnarastająco ",
      "Kwota wydatków \nmiesięcznie ",     "Kwota wydatków \nnarastająco ",
      "Koszty zaliczone \nmiesięcznie ",   "Koszty zaliczone \nnarastająco "};
  uklad->addWidget(siatkaMiesiecy(this, kolumny, 10, komorki));

  auto* dol = new QHBoxLayout;
  dol->addLayout(wyborMiesiaca(this,
                               "Wybierz miesiąc                         na koniec którego chcesz "
                               "wykonać : ",
                               ComboBox1));

  auto* przyciski = new QGridLayout;
  const auto przycisk = [this](const char* nazwa, const std::string& napis) {
    return przyciskInformacji(this, nazwa, napis);
  };
  KlawWpiszDekret = przycisk("KlawWpiszDekret", "wpisz dekret do \"Księgi przychodów\"");
  BitBtn2 = przycisk("BitBtn2", "wydruk dowodu wewnętrznego");
  BitBtn1 = przycisk("BitBtn1", "wydruk rozliczenia pojazdu  ");
  KlawDruk = przycisk("KlawDruk", "wydruk informacji ");
  KlawDruk->setIcon(ui::themeIcon(ui::icons::kPrint));
  KlawExit = przyciskWyjsciaInformacji(this, " Wyjście");
  przyciski->addWidget(KlawWpiszDekret, 0, 0);
  przyciski->addWidget(BitBtn2, 1, 0);
  przyciski->addWidget(BitBtn1, 0, 1);
  przyciski->addWidget(KlawDruk, 1, 1);
  przyciski->addWidget(KlawExit, 1, 2);
  przyciski->setVerticalSpacing(8);
  dol->addLayout(przyciski, 1);
  dol->setAlignment(przyciski, Qt::AlignTop);
  uklad->addLayout(dol);
  uklad->addStretch(1);

  connect(KlawWpiszDekret, &QPushButton::clicked, this,
          [this] { ui::runHandler([this] { KlawWpiszDekretClick(); }); });
  connect(BitBtn2, &QPushButton::clicked, this,
          [this] { ui::runHandler([this] { BitBtn2Click(); }); });
  connect(BitBtn1, &QPushButton::clicked, this,
          [this] { ui::runHandler([this] { BitBtn1Click(); }); });
  connect(KlawDruk, &QPushButton::clicked, this,
          [this] { ui::runHandler([this] { KlawDrukClick(); }); });
  connect(KlawExit, &QPushButton::clicked, this, [this] { setModalResult(ui::mrCancel); });
  zamykanieEscInformacji(*this);

  const StanProgramu& s = MKsiega();
  Label1->setText(qs("Aktualnie przeglądany rok podatkowy :  " + s.okresRoboczy.yearText()));
  // The trip values of a year past the newest rates rest on the rates of an earlier year.
  std::string uwaga;
  // Only `db::Error` is absorbed. `uwaga` then stays empty, which hides the label below, and the
  // table is still computed; another exception would leave the constructor.
  try {
    uwaga = ostrzezenieStawekRoku(BazyAuto->bRyczalt,
                                  rodzajPojazdu(BazyAuto->bRodzajPojazdu, s.parametrOkna),
                                  s.okresRoboczy.yearText());
  } catch (const db::Error&) {
    // Sound fallback: the kinds that cannot be read are said by the trip editor; the settlement
    // goes on.
  }
  LabelUwaga->setText(qs(uwaga));
  LabelUwaga->setVisible(!uwaga.empty());
  db::Table& p = BazyAuto->bAutoPrzejazdy;
  db::Table& k = BazyAuto->bAutoKoszty;
  {
    // The progress runs over the rows of both tables together: 120 trips and 30 costs make 150
    // steps. A table that is not active counts as 0, so its `recordCount` is not asked for. The
    // enclosing block ends the progress display before the grid is filled.
    PostepGlowny postep((p.active() ? p.recordCount() : 0) + (k.active() ? k.recordCount() : 0));
    rozliczenie_ = policzRozliczenie(p, k, postep.krokFn());
  }
  const auto teksty = tekstyRozliczenia(rozliczenie_);
  for (int m = 0; m < 12; ++m)
    for (int x = 0; x < 6; ++x) komorki[m][x]->setText(qs(teksty[m][x]));
  // The working month is put in as plain text, so the default goes through the same parsing as a
  // month typed by the user.
  ComboBox1->setEditText(qs(s.okresRoboczy.monthText()));
}

// The refusal is shown here, so callers just stop on an empty result and must not add a message of
// their own. The box is read anew at each call; no chosen month is remembered.
std::optional<int> TOknoInformacjiAuto::wybranyMiesiac() {
  const std::string tekst = ui::ss(ComboBox1->currentText());
  const std::optional<int> m = miesiacZPola(tekst);
  if (!m) ui::info(komunikatZlegoMiesiaca(tekst));
  return m;
}

// The texts are made again from `rozliczenie_`, the source of the grid as well, so paper and
// screen agree. This print covers the whole year and needs no month.
void TOknoInformacjiAuto::KlawDrukClick() {
  drukujInformacjeAuta(tekstyRozliczenia(rozliczenie_));
}

void TOknoInformacjiAuto::BitBtn1Click() {
  if (const auto m = wybranyMiesiac()) drukujRozliczenieAuta(rozliczenie_, *m);
}

void TOknoInformacjiAuto::BitBtn2Click() {
  if (const auto m = wybranyMiesiac()) drukujDowodAuta(rozliczenie_, *m);
}

// The month is checked before anything is read or posted. The owner's name and address come from
// the current row of `bPojazd`; nothing here moves that cursor, so it has to stand on the car
// named by `parametrOkna` already.
void TOknoInformacjiAuto::KlawWpiszDekretClick() {
  const auto m = wybranyMiesiac();
  if (!m) return;
  const StanProgramu& s = MKsiega();
  db::Table& pojazd = BazyAuto->bPojazd;
  wpiszDowodDoKsiegi(
      tabeleDowoduWewnetrznego(),
      dowodPojazdu(*m, s.parametrOkna, s.okresRoboczy, s.dataPodpowiadana,
                   pojazd.fieldByName("WLASCICIEL").asString(),
                   pojazd.fieldByName("ADRESWLASC").asString(), rozliczenie_.zaliczone[*m]));
}
