/*
 * Runs the dialog that copies one company between the program's side and a medium, in one of four
 * directions. The direction decides the captions, the names shown and which of the two path labels
 * holds the medium; wypelnij sets this up and fills the program's side, then DriveComboBox1Change
 * fills the other. Confirming reads both paths back from those labels, has the copy checked, asks
 * where needed and runs it with progress on the form's bar. The direction and the client's path
 * are kept as state between these steps, so wypelnij must run before a confirmation.
 */
#include "maintenance/xC_sCopy.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStorageInfo>
#include <QVBoxLayout>

#include "data/GBazy.h"
#include "data/moduly.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "maintenance/biuro.h"
#include "maintenance/konserwacja.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/forms/confirm_row.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

using ui::qs;
using ui::ss;

std::string folderSerwera(const std::string& pathBiuro) {
  return biuro::folderFirmy(pathBiuro);
}

// Leading slashes are dropped so that the firm's path hangs under the medium: "/mnt/usb" with
// "/firmy/abc" gives a path starting "/mnt/usb/firmy/abc". An empty firm path returns empty, as
// otherwise the root of the medium itself would come out as the firm's folder.
std::string folderNosnika(const std::string& naped, const std::string& pathBiuro) {
  std::string p = biuro::sciezkaFirmy(pathBiuro);
  if (p.empty()) return {};
  while (!p.empty() && p.front() == '/') p.erase(0, 1);
  return dodajUkosnik(dodajUkosnik(naped) + p);
}

namespace {

// Shows the progress of a copy on a bar that the form owns; the adapter holds only a pointer, so
// the bar must outlive it.
class PostepPaska : public Postep {
 public:
  explicit PostepPaska(QProgressBar* pasek) : pasek_(pasek) {}
  void pokaz(int maksimum, int pozycja) override {
    pasek_->setRange(0, maksimum);
    pasek_->setValue(pozycja);
    pasek_->show();
    // Paints at once, without waiting for the event loop, which does not run while the copy holds
    // this thread.
    pasek_->repaint();
  }
  void ustaw(int pozycja) override { pasek_->setValue(pozycja); }
  // Clamped because QProgressBar ignores a value outside its range: at 10 of 10 a further step
  // stays at 10.
  void krok() override { pasek_->setValue(std::min(pasek_->value() + 1, pasek_->maximum())); }
  void ukryj() override { pasek_->hide(); }

 private:
  QProgressBar* pasek_;
};

}  // namespace

TKopiujFirme_DyskNaped::TKopiujFirme_DyskNaped(QWidget* parent) : ui::Form(parent) {
  setCaption("Wybierz oznaczenie napędu :");
  setFixedSize(520, 266);
  auto* uklad = new QVBoxLayout(this);
  auto* siatka = new QGridLayout;
  auto* opisRoku = new QLabel(qs("Rok :"), this);
  Edit1 = new QLineEdit(qs("rok"), this);
  Edit1->setMaxLength(4);
  Edit1->setFixedWidth(60);
  DriveComboBox1 = new QComboBox(this);
  // Must stay editable: the folder button sets a path that need not be in the list, and
  // setCurrentText on a fixed list would ignore it.
  DriveComboBox1->setEditable(true);
  // The volume of the current directory goes in first, which makes it the initial choice; the loop
  // then skips it so it is not listed twice.
  const QStorageInfo biezacy(QDir::currentPath());
  DriveComboBox1->addItem(biezacy.rootPath());
  for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
    if (v.isValid() && v.isReady() && v.rootPath() != biezacy.rootPath())
      DriveComboBox1->addItem(v.rootPath());
  KlawFolder = new QPushButton(qs("..."), this);
  KlawFolder->setFixedWidth(32);
  KlawFolder->setToolTip(qs(" Wybór folderu na nośniku "));
  siatka->addWidget(opisRoku, 0, 0);
  siatka->addWidget(Edit1, 0, 1);
  siatka->addWidget(new QLabel(qs("Nośnik :"), this), 0, 2);
  siatka->addWidget(DriveComboBox1, 0, 3);
  siatka->addWidget(KlawFolder, 0, 4);
  siatka->setColumnStretch(3, 1);
  uklad->addLayout(siatka);
  for (QLabel** l : {&Label1, &Label2, &Label3, &Label4}) {
    *l = new QLabel(this);
    QFont f = (*l)->font();
    f.setBold(true);
    (*l)->setFont(f);
    uklad->addWidget(*l);
  }
  auto* foldery = new QGridLayout;
  Label5 = new QLabel(this);
  Label6 = new QLabel(this);
  Label7 = new QLabel(this);
  Label8 = new QLabel(this);
  for (QLabel* l : {Label6, Label8}) l->setWordWrap(true);
  foldery->addWidget(Label5, 0, 0);
  foldery->addWidget(Label6, 0, 1);
  foldery->addWidget(Label7, 1, 0);
  foldery->addWidget(Label8, 1, 1);
  foldery->setColumnStretch(1, 1);
  uklad->addLayout(foldery);
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->hide();
  uklad->addWidget(ProgressBar1);
  uklad->addStretch(1);
  uklad->addLayout(
      ui::confirmCancelRow(this, KlawZatwierdz, SpeedButton1, [this] { KlawZatwierdzClick(); }));
  // Connected after the list is filled, so adding the volumes does not trigger it. Typing,
  // choosing and the folder button all refresh the medium's path through this one signal.
  connect(DriveComboBox1, &QComboBox::currentTextChanged, this, [this] { DriveComboBox1Change(); });
  connect(KlawFolder, &QPushButton::clicked, this, [this] {
    const std::string folder = wybierzFolder("Wybierz folder nośnika");
    if (!folder.empty()) DriveComboBox1->setCurrentText(qs(folder));
  });
}

std::string TKopiujFirme_DyskNaped::naped() const {
  return dodajUkosnik(ss(DriveComboBox1->currentText()));
}

void TKopiujFirme_DyskNaped::formShow() {
  wypelnij();
}

void TKopiujFirme_DyskNaped::wypelnij() {
  const StanProgramu& s = MKsiega();
  kierunek_ = static_cast<int>(s.wartoscPrzekazana.toDouble());
  // A value outside 1 to 4 becomes 3, which also keeps the index into teksty valid: 0 turns into 3
  // and picks teksty[2].
  if (kierunek_ < 1 || kierunek_ > 4) kierunek_ = 3;
  Edit1->setText(qs(s.okresRoboczy.yearText()));
  struct Teksty {
    const char *podpis, *zrodlo, *cel;
  };
  // The order of the rows follows the direction numbers, 1 first.
  const Teksty teksty[] = {
      {" WYSYŁANIE DANYCH  Z SERWERA  NA ZEWNĘTRZNY NOŚNIK.   Wprowadź:", "Z  SERWERA",
       "NA  NOŚNIK"},
      {" POBIERANIE DANYCH  Z ZEWNĘTRZNEGO NOŚNIKA  NA SERWER.   Wprowadź:", "Z  NOŚNIKA",
       "NA  SERWER"},
      {" WYSYŁANIE DANYCH  Z \"SYSTEMU TOLMAR\"  NA ZEWNĘTRZNY NOŚNIK.   Wprowadź:",
       "Z  \"TOLMAR\"", "NA  NOŚNIK"},
      {" POBIERANIE DANYCH  Z ZEWNĘTRZNEGO NOŚNIKA  DO \"SYSTEMU TOLMAR\".   Wprowadź:",
       "Z  NOŚNIKA", "DO \"TOLMAR\""},
  };
  const Teksty& t = teksty[kierunek_ - 1];
  setCaption(t.podpis);
  Label5->setText(qs(t.zrodlo));
  Label7->setText(qs(t.cel));
  QLabel* nazwy[] = {Label1, Label2, Label3, Label4};
  // Cleared first, so a client's path from an earlier filling cannot remain when no client row is
  // read.
  pathBiuro_.clear();
  if (kierunek_ <= 2 && BazyKsiega && BazyKsiega->bBiuro.active() &&
      !BazyKsiega->bBiuro.isEmpty()) {
    pathBiuro_ = BazyKsiega->bBiuro.fieldByName("PATHBIURO").asString();
    for (int i = 0; i < 4; ++i)
      nazwy[i]->setText(
          qs(BazyKsiega->bBiuro.fieldByName("KLIENT" + std::to_string(i + 1)).asString()));
  } else {
    for (int i = 0; i < 4; ++i) nazwy[i]->setText(qs(s.nazwaFirmy[i]));
  }
  const std::string serwer = folderSerwera(pathBiuro_);
  if (kierunek_ == 1) Label6->setText(qs(serwer));
  if (kierunek_ == 2) Label8->setText(qs(serwer));
  if (kierunek_ == 3) Label6->setText(qs(katalogProgramu()));
  if (kierunek_ == 4) Label8->setText(qs(katalogProgramu()));
  DriveComboBox1Change();
}

// Label6 is the source and Label8 the target, so the medium goes to Label8 when sending (1, 3) and
// to Label6 when fetching (2, 4).
void TKopiujFirme_DyskNaped::DriveComboBox1Change() {
  const std::string nosnik =
      kierunek_ <= 2 ? folderNosnika(naped(), pathBiuro_) : naped() + kKopiaSystemu + "/";
  (kierunek_ == 1 || kierunek_ == 3 ? Label8 : Label6)->setText(qs(nosnik));
}

void TKopiujFirme_DyskNaped::KlawZatwierdzClick() {
  if (kierunek_ <= 2 && folderSerwera(pathBiuro_).empty()) {
    ui::info("Nieprawidłowa nazwa folderu  " + core::trim(pathBiuro_) + "  !  Sprawdź ...");
    return;
  }
  KopiaFirmy kopia;
  kopia.kierunek = kierunek_;
  // The paths come from the labels, so the copy uses just what the user sees; changing how the
  // labels are formatted would change the folders.
  kopia.zrodlo = ss(Label6->text());
  kopia.cel = ss(Label8->text());
  kopia.rok = ss(Edit1->text());
  bool ostrzezenie = false;
  std::string pytanie;
  const std::string blad = przygotujKopieFirmy(kopia, ostrzezenie, &pytanie);
  if (!blad.empty()) {
    ui::info(blad);
    return;
  }
  // No is the default, and any answer but Yes leaves the form open with the copy not started.
  if (!pytanie.empty() && ui::ask(pytanie, ui::mrNo) != ui::mrYes) return;
  if (ostrzezenie) ui::info("Katalog ze starą kopią baz danych zostanie zniszczony!");
  PostepPaska postep(ProgressBar1);
  try {
    const WynikKopiiFirmy wynik = kopiujFirme(kopia, postep);
    // Reached only when the copy did not throw; after a UserError the result stays unset and the
    // user can correct the choice.
    setModalResult(ui::mrOk);
    ui::info(opisKopiiFirmy(wynik));
  } catch (const core::UserError& e) {
    ui::info(e.what());
  }
}
