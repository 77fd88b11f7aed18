/*
 * Shows the year's depreciation by month and asset kind, and starts the printouts and the ledger
 * posting that follow from it. The constructor builds the widgets and ends with `FormCreate`,
 * which computes `informacja_` and writes it into the grid. The yearly printout, the voucher and
 * the posting all take their amounts from `informacja_`, while the decree lists get just the month
 * and the grouping. Handlers that work on one month ask `wybranyMiesiac` first and stop when the
 * box holds no valid month.
 */
#include "assets/sI_iInfo.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "assets/dekrety_amortyzacyjne.h"
#include "assets/sI_dInfo.h"
#include "assets/tabela_miesiecy.h"
#include "data/GBazy.h"
#include "data/GBazySro.h"
#include "data/stan.h"
#include "kits/postep_glowny.h"
#include "ledger/tabele_dowodu_wewnetrznego.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_guard.h"

using ui::qs;

TSrodkiTrwale_Informacja::TSrodkiTrwale_Informacja(QWidget* rodzic) : ui::Form(rodzic) {
  setObjectName("TSrodkiTrwale_Informacja");
  setCaption(
      " Informacja o miesięcznym umorzeniu środków trwałych oraz pozostałych składników "
      "majątku.");
  auto* uklad = new QVBoxLayout(this);
  Label1 = tytulInformacji(this, uklad);

  // Four asset kinds come first, then the month's cost and its running total. The grid is filled
  // by position, so this order must match the six texts `tekstyInformacji` gives for a month.
  const std::array<const char*, 6> kolumny = {" Środki trwałe ",
                                              " Wyposażenie ",
                                              " Wartości \n niematerialne i prawne ",
                                              "Inwestycje w obcych\nśrodkach trwałych",
                                              "Koszty zaliczone \nmiesięcznie  ",
                                              "Koszty zaliczone \nnarastająco "};
  uklad->addWidget(siatkaMiesiecy(this, kolumny, 12, komorki));

  auto* dol = new QHBoxLayout;
  dol->addLayout(wyborMiesiaca(this,
                               "Wybierz miesiąc                         na koniec którego chcesz "
                               "wykonać :",
                               ComboBox1));

  auto* przyciski = new QGridLayout;
  const auto przycisk = [this](const char* nazwa, const std::string& napis) {
    return przyciskInformacji(this, nazwa, napis);
  };
  BitBtn3 = przycisk("BitBtn3", "wpisz dekret do \"Księgi przychodów\"");
  BitBtn2 = przycisk("BitBtn2", "wydruk dowodu wewnętrznego");
  BitBtn1 = przycisk("BitBtn1", "dekrety amortyzacyjne wg lokalizacji");
  BitBtn4 = przycisk("BitBtn4", "dekrety amortyzacyjne wg KŚT");
  KlawDruk = przycisk("KlawDruk", "wydruk informacji ");
  KlawDruk->setIcon(ui::themeIcon(ui::icons::kPrint));
  KlawExit = przyciskWyjsciaInformacji(this, " &Wyjście");
  przyciski->addWidget(BitBtn3, 0, 0);
  przyciski->addWidget(BitBtn2, 1, 0);
  przyciski->addWidget(BitBtn1, 0, 1);
  przyciski->addWidget(BitBtn4, 1, 1);
  przyciski->addWidget(KlawDruk, 0, 2);
  przyciski->addWidget(KlawExit, 1, 2);
  przyciski->setVerticalSpacing(8);
  dol->addLayout(przyciski, 1);
  dol->setAlignment(przyciski, Qt::AlignTop);
  uklad->addLayout(dol);
  uklad->addStretch(1);

  connect(BitBtn3, &QPushButton::clicked, this,
          [this] { ui::runHandler([this] { BitBtn3Click(); }); });
  connect(BitBtn2, &QPushButton::clicked, this,
          [this] { ui::runHandler([this] { BitBtn2Click(); }); });
  // This button and `BitBtn4` share one handler; the flag alone tells them apart, `false` for
  // location and `true` for the classification group.
  connect(BitBtn1, &QPushButton::clicked, this,
          [this] { ui::runHandler([this] { BitBtn1Click(false); }); });
  connect(BitBtn4, &QPushButton::clicked, this,
          [this] { ui::runHandler([this] { BitBtn1Click(true); }); });
  connect(KlawDruk, &QPushButton::clicked, this,
          [this] { ui::runHandler([this] { KlawDrukClick(); }); });
  connect(KlawExit, &QPushButton::clicked, this, [this] { setModalResult(ui::mrCancel); });
  zamykanieEscInformacji(*this);
  // This has to come last: `FormCreate` writes to `Label1`, `komorki` and `ComboBox1`, which are
  // null pointers until the code above has made them.
  FormCreate();
}

// Computes and displays in one go, with no widget created, so it can be called again on a built
// window to refresh the figures. Such a call also puts the month box back to the working month.
void TSrodkiTrwale_Informacja::FormCreate() {
  const StanProgramu& s = MKsiega();
  Label1->setText(qs("Aktualnie przeglądany rok podatkowy :  " + s.okresRoboczy.yearText()));
  db::Table& amortyzacja = BazySrodki->bSrTrAmortyzacja;
  if (amortyzacja.active()) {
    // The progress is sized by the table's row count and lives just for this branch, so it is gone
    // before the texts are written.
    PostepGlowny postep(amortyzacja.recordCount());
    informacja_ =
        policzInformacjeMiesieczna(amortyzacja, s.okresRoboczy.yearText(), postep.krokFn());
  } else {
    // Without an open depreciation table the result is reset to its default value, so figures of
    // an earlier call cannot linger in the grid or reach a printout.
    informacja_ = {};
  }
  const auto teksty = tekstyInformacji(informacja_);
  for (int m = 0; m < 12; ++m)
    for (int k = 0; k < 6; ++k) komorki[m][k]->setText(qs(teksty[m][k]));
  ComboBox1->setEditText(qs(s.okresRoboczy.monthText()));
}

// Reads the box at each call and reports a bad text itself, so callers only need to return on an
// empty result.
std::optional<int> TSrodkiTrwale_Informacja::wybranyMiesiac() {
  const std::string tekst = ui::ss(ComboBox1->currentText());
  const std::optional<int> m = miesiacZPola(tekst);
  if (!m) ui::info(komunikatZlegoMiesiaca(tekst));
  return m;
}

void TSrodkiTrwale_Informacja::KlawDrukClick() {
  drukujInformacjeRoczna(informacja_);
}

void TSrodkiTrwale_Informacja::BitBtn2Click() {
  if (const auto m = wybranyMiesiac()) drukujDowodWewnetrzny(informacja_, *m);
}

// Runs in a fixed order: month, header lines, posting. A refused month or an unavailable KONFIG
// ends it before the ledger is touched.
void TSrodkiTrwale_Informacja::BitBtn3Click() {
  const auto m = wybranyMiesiac();
  if (!m) return;
  const StanProgramu& s = MKsiega();
  // Declared outside the block because the lines are needed after the guard, and with it the hold
  // on KONFIG, has ended.
  std::array<std::string, 4> naglowek;
  {
    // The header lines are read before the posting opens KONFIG exclusively.
    ui::TableGuard konfig;
    if (!konfig.open(BazyKsiega->bKonfig,
                     "Baza  danych  (z konfiguracją Systemu)  jest  niedostępna!    Powtórz  "
                     "operację  za  chwilę  ..."))
      return;
    // The header is read from the first row, so the cursor is placed there explicitly instead of
    // relying on where it was left.
    BazyKsiega->bKonfig.first();
    naglowek = naglowekFirmy(BazyKsiega->bKonfig);
  }
  // The voucher carries the month's own amount and not the running total: with 100 in January and
  // 100 in February, February is posted with 100, not 200.
  wpiszDowodDoKsiegi(tabeleDowoduWewnetrznego(),
                     dowodAmortyzacji(*m, s.okresRoboczy, naglowek,
                                      informacja_.wartosc(*m, InformacjaMiesieczna::kMiesiecznie)));
}

// `informacja_` plays no part here; the lists are produced from the month and the grouping alone.
void TSrodkiTrwale_Informacja::BitBtn1Click(bool wgKst) {
  if (const auto m = wybranyMiesiac()) drukujDekretyAmortyzacyjne(*m, wgKst);
}
