/*
 * Lets the user pick a counterparty from a grid by typing the beginning of the short name or NIP,
 * or by filtering on a fragment. The criterion ties together the radio button, the searched field
 * and the table index, and these are changed in one place. Showing the form sets a flag, and the
 * next activation uses it to set the criterion, drop the old filter and start the search, in that
 * order. The choice itself is the table's current row, with confirming and giving up left to the
 * selection helper.
 */
#include "ledger/kK_sKont.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "data/GBazy.h"
#include "data/stan.h"
#include "kits/kartoteki_formularze.h"
#include "ledger/kK_eKont.h"
#include "ledger/kontrahenci.h"
#include "platform/core/text.h"
#include "platform/forms/db_grid.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_guard.h"

using ui::qs;

TKontrahent_Szukaj* Kontrahent_Szukaj = nullptr;

namespace {

// Prefix that marks parametrOkna as a text to look for; what follows it is the text itself.
const std::string kRejestracja = "REJESTRACJA";

QPushButton* przycisk(QWidget* rodzic, const char* napis, const char* ikona) {
  auto* b = new QPushButton(qs(napis), rodzic);
  b->setIcon(ui::themeIcon(ikona));
  // In a dialog an auto-default button can be pressed by Enter, which the filter box uses for
  // itself.
  b->setAutoDefault(false);
  return b;
}

// The criterion KONFIG's INDEXKONTR sets: "S" short name, anything else NIP.
int kryteriumKonfiguracji() {
  db::Table& konfig = BazyKsiega->bKonfig;
  // Remembers whether the table was already open, so that a table opened by someone else is not
  // closed here.
  const bool otwarty = konfig.active();
  std::string wartosc;
  try {
    if (!otwarty) konfig.open();
    wartosc = konfig.fieldByName("INDEXKONTR").asString();
  } catch (const db::Error&) {
    // If the setting cannot be read, the picker still opens, searching by short name.
    wartosc = "S";
  }
  if (!otwarty) konfig.close();
  // The result matches the radio button ids: "S" gives 0, while "N" or an empty setting gives 1.
  return wartosc == "S" ? 0 : 1;
}

}  // namespace

TKontrahent_Szukaj::TKontrahent_Szukaj(QWidget* rodzic) : ui::Form(rodzic) {
  setCaption("   ::..  Tabela z informacjami o kontrahentach  ..:: ");
  auto* uklad = new QVBoxLayout(this);

  RadioGroup1 = new QGroupBox(qs("Szukaj według wybranego kryterium : "), this);
  auto* kryteria = new QHBoxLayout(RadioGroup1);
  KryteriumNazwa = new QRadioButton(qs("NAZWA SKRÓCONA"), RadioGroup1);
  KryteriumNip = new QRadioButton(qs("NUMER NIP"), RadioGroup1);
  grupa_ = new QButtonGroup(this);
  // The ids are the criterion numbers, so the clicked id can be passed on unchanged.
  grupa_->addButton(KryteriumNazwa, 0);
  grupa_->addButton(KryteriumNip, 1);
  kryteria->addWidget(KryteriumNazwa);
  kryteria->addWidget(KryteriumNip);
  kryteria->addStretch(1);
  // This signal comes from user clicks and not from setChecked, so ustawKryterium can tick a
  // button without calling itself again.
  connect(grupa_, &QButtonGroup::idClicked, this, [this](int id) { wybierzKryterium(id); });
  uklad->addWidget(RadioGroup1);

  DBGrid1 = new ui::DBGrid(this);
  DBGrid1->setDataSource(&BazyKsiega->dsKontrahent);
  DBGrid1->setColumns({{"NAZWA0", "Nazwa skrócona", 130},
                       {"NRNIP", "Numer NIP", 120},
                       {"KODKRAJU", "", 30},
                       {"NAZWA1", "Nazwa firmy", 260},
                       {"ADRES2", "Miejscowość", 140},
                       {"ADRES1", "Adres", 200}});
  uklad->addWidget(DBGrid1, 1);

  auto* pola = new QGridLayout;
  Edit1 = new QLineEdit(this);
  Edit1->setMaxLength(15);
  auto* l1 =
      new QLabel(qs(" Wprowadź początkowy fragment tekstu zgodnie z wybranym kryterium :"), this);
  l1->setBuddy(Edit1);
  Edit2 = new QLineEdit(this);
  Edit2->setMaxLength(10);
  auto* l2 = new QLabel(qs(" Wprowadź dowolny fragment nazwy lub adresu :"), this);
  l2->setBuddy(Edit2);
  KlawFiltr = przycisk(this, "  nowy &Filtr", ui::icons::kFind);
  pola->addWidget(l1, 0, 0);
  pola->addWidget(Edit1, 0, 1);
  pola->addWidget(l2, 1, 0);
  pola->addWidget(Edit2, 1, 1);
  pola->addWidget(KlawFiltr, 1, 2);
  pola->setColumnStretch(3, 1);
  uklad->addLayout(pola);

  auto* klawisze = new QHBoxLayout;
  KlawNowy = przycisk(this, " &Nowy", ui::icons::kNew);
  KlawPopraw = przycisk(this, " &Popraw", ui::icons::kEdit);
  KlawZatwierdz = przycisk(this, " &Zatwierdź", ui::icons::kOk);
  KlawRezygnuj = przycisk(this, " Rezygnuj", ui::icons::kCancel);
  KlawNowy->setToolTip(qs("F4"));
  KlawPopraw->setToolTip(qs("F5"));
  klawisze->addWidget(KlawNowy);
  klawisze->addWidget(KlawPopraw);
  klawisze->addStretch(1);
  klawisze->addWidget(KlawZatwierdz);
  klawisze->addWidget(KlawRezygnuj);
  uklad->addLayout(klawisze);

  // The field is read through this at each search, so a change of criterion takes effect without
  // creating the helper anew.
  wybor_ = new WzorWyboru(*this, *DBGrid1, Edit1, [this](db::DataSet& t, const std::string& tekst) {
    ustawNaPoczatkuTekstu(t, poleSzukania, tekst);
  });
  DBGrid1->addKey(Qt::Key_F4, [this] { KlawNowyClick(); });
  DBGrid1->addKey(Qt::Key_F5, [this] { KlawPoprawClick(); });
  connect(KlawZatwierdz, &QPushButton::clicked, this, [this] { wybor_->wybierz(); });
  connect(KlawRezygnuj, &QPushButton::clicked, this, [this] { wybor_->rezygnuj(); });
  connect(KlawNowy, &QPushButton::clicked, this, [this] { KlawNowyClick(); });
  connect(KlawPopraw, &QPushButton::clicked, this, [this] { KlawPoprawClick(); });
  connect(KlawFiltr, &QPushButton::clicked, this, [this] { KlawFiltrClick(); });
  connect(Edit2, &QLineEdit::returnPressed, this, [this] { KlawFiltrClick(); });
  setEscapeCloses(true);
  resize(900, 600);
}

// Switches the field and the index together, as a search by beginning relies on rows sorted by the
// searched field. The table goes to its first row and the search is cleared, because a fragment of
// a name means nothing as a NIP.
void TKontrahent_Szukaj::ustawKryterium(int kryterium) {
  kryterium_ = kryterium;
  (kryterium == 0 ? KryteriumNazwa : KryteriumNip)->setChecked(true);
  poleSzukania = kryterium == 0 ? "NAZWA0" : "NRNIP";
  db::Table& k = BazyKsiega->bKontrahent;
  k.setIndexName(kryterium == 0 ? kIndeksNazwa0 : kIndeksNrNip);
  if (k.active()) k.first();
  wybor_->wyczysc();
}

void TKontrahent_Szukaj::wybierzKryterium(int kryterium) {
  // Clicking the criterion already chosen keeps the row and the typed text. The stored value
  // starts at -1, so the first call with 0 or 1 always goes through.
  if (kryterium == kryterium_) return;
  ustawKryterium(kryterium);
}

void TKontrahent_Szukaj::formActivate() {
  // Activation also happens when a window opened from here closes; the flag set in formShow makes
  // the steps below run once per showing.
  if (!pokazany_) return;
  pokazany_ = false;
  // Has to come before the text is set, since changing the criterion clears the search and decides
  // which field is searched.
  wybierzKryterium(kryteriumKonfiguracji());
  db::Table& k = BazyKsiega->bKontrahent;
  usunFiltrKontrahentow(k);
  std::string& parametr = MKsiega().parametrOkna;
  // True only when the parameter begins with the prefix: "REJESTRACJA123" leaves "123" to search
  // for.
  if (parametr.rfind(kRejestracja, 0) == 0) {
    const std::string tekst = parametr.substr(kRejestracja.size());
    // Setting the text searches for all of it; the walk then settles on the longest match.
    Edit1->setText(qs(tekst));
    // Uses the whole text from the parameter, while the box holds no more than 15 characters of
    // it.
    if (k.active()) ustawNaNajdluzszymPoczatku(k, poleSzukania, tekst);
  } else {
    wybor_->wyczysc();
  }
  Edit1->setFocus();
  // Puts the cursor after the text without selecting it, so further typing adds to it.
  Edit1->end(false);
}

void TKontrahent_Szukaj::KlawFiltrClick() {
  db::Table& k = BazyKsiega->bKontrahent;
  const std::string tekst = ui::ss(Edit2->text());
  try {
    // The old filter is removed first, so a new one searches the whole table and does not narrow
    // the previous result.
    usunFiltrKontrahentow(k);
    // Blank text means showing everything: the filter is already gone, and the focus stays in the
    // box for a new fragment.
    if (core::trim(tekst).empty()) {
      Edit2->setFocus();
      k.refresh();
      return;
    }
    filtrujKontrahentow(k, tekst);
  } catch (const db::Error& e) {
    ui::showError(e);
    return;
  }
  // Reached only after success; after an error the text remains for another try. With the box now
  // empty, the next use of the button shows all rows again.
  Edit2->clear();
  DBGrid1->setFocus();
  k.refresh();
}

void TKontrahent_Szukaj::KlawNowyClick() {
  dodajKontrahenta("Błąd w czasie dodawania nowego kontrahenta!\nPowtórz za chwilę  ...");
  DBGrid1->setFocus();
}

void TKontrahent_Szukaj::KlawPoprawClick() {
  poprawKontrahenta("Błąd w przygotowaniu edycji \"Kontrahenci\"");
  DBGrid1->setFocus();
}

void utworzKontrahent_Szukaj(QWidget* rodzic) {
  if (!Kontrahent_Szukaj) Kontrahent_Szukaj = new TKontrahent_Szukaj(rodzic);
}

void zwolnijKontrahent_Szukaj() {
  delete Kontrahent_Szukaj;
  // Resetting the pointer lets the picker be created again and makes a second release harmless.
  Kontrahent_Szukaj = nullptr;
}
