/*
 * Offers the administrator a window of bulk repairs on payroll, contract and time-card tables, one
 * button per repair. The handlers check the operator first, and those that change a table here
 * then ask for confirmation, open it and hand it to a function from naprawa_danych. A refused
 * question or a table that will not open ends the repair before anything is changed. The structure
 * update differs: it calls a function bound from outside the form.
 */
#include "payroll/pN_Narze.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <memory>

#include "data/GBazyLis.h"
#include "data/GBazyUmo.h"
#include "data/otwarta_tabela.h"
#include "data/stan.h"
#include "payroll/naprawa_danych.h"
#include "platform/core/text.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_guard.h"

std::function<void()> wymuszonaAktualizacjaStruktur;

bool operatorJestAdministratorem() {
  return MKsiega().operatorZalogowany == 16;
}

namespace {

// Opens the table for one function; a failure shows its message and gives null.
std::unique_ptr<OtwartaTabela> otworz(db::Table& t) {
  // The returned guard owns the opening, so a caller keeps it in a local variable for as long as
  // it works on the table. A caller must test for null, but need not show a message of its own.
  try {
    return std::make_unique<OtwartaTabela>(t);
  } catch (const std::exception& e) {
    ui::error(ui::failureText(e, "Błąd otwarcia:  " + ui::tableFileName(t)));
    return nullptr;
  }
}

bool potwierdz(const std::string& pytanie) {
  // Only an explicit yes lets a repair go on; any other result counts as a refusal.
  return ui::ask(pytanie, ui::mrNo, ui::kTitleConfirm) == ui::mrYes;
}

}  // namespace

TTabela_RozneFunkcje::TTabela_RozneFunkcje(QWidget* rodzic) : ui::Form(rodzic) {
  setCaption("Tabela_RozneFunkcje");
  auto* uklad = new QVBoxLayout(this);
  auto* siatka = new QGridLayout;
  siatka->setColumnStretch(0, 1);
  siatka->setVerticalSpacing(14);
  siatka->setHorizontalSpacing(16);
  uklad->addLayout(siatka);
  // Shared by reference with funkcja, which raises it after each row, so the order of the calls
  // below is the order of the rows on screen.
  int wiersz = 0;
  auto etykieta = [this](const char* tekst) {
    auto* l = new QLabel(ui::qs(tekst), this);
    l->setWordWrap(true);
    return l;
  };
  auto pole = [this](const char* nazwa, const char* tekst, int szerokosc) {
    auto* e = new QLineEdit(ui::qs(tekst), this);
    e->setObjectName(nazwa);
    e->setFixedWidth(szerokosc);
    return e;
  };
  // One function's row: its description (with its boxes) and its "Wykonaj".
  auto funkcja = [&](const char* nazwa, const char* opis, QLineEdit* a = nullptr,
                     const char* srodek = nullptr, QLineEdit* b = nullptr) {
    auto* przycisk = new QPushButton(ui::qs("Wykonaj"), this);
    przycisk->setObjectName(nazwa);
    przycisk->setMinimumWidth(110);
    // With a first box given, the row reads description, box, middle text, box. srodek and b must
    // then be given too, as they are used without a test. Without it, the row is a single wrapping
    // label.
    if (a) {
      auto* opisZPolami = new QHBoxLayout;
      opisZPolami->setSpacing(10);
      auto* l = new QLabel(ui::qs(opis), this);
      opisZPolami->addWidget(l);
      opisZPolami->addWidget(a);
      opisZPolami->addWidget(new QLabel(ui::qs(srodek), this));
      opisZPolami->addWidget(b);
      opisZPolami->addStretch();
      siatka->addLayout(opisZPolami, wiersz, 0);
    } else {
      siatka->addWidget(etykieta(opis), wiersz, 0);
    }
    siatka->addWidget(przycisk, wiersz, 1);
    ++wiersz;
    return przycisk;
  };
  // The boxes start with sample values: the first repair goes from LISTA007M4 to LISTA009M4 and
  // the second the opposite way. The handlers read the texts at the moment of the click, so what
  // the user has typed by then is what counts.
  Edit1 = pole("Edit1", "LISTA007M4", 110);
  Edit2 = pole("Edit2", "LISTA009M4", 110);
  Edit3 = pole("Edit3", "LISTA009M4", 110);
  Edit4 = pole("Edit4", "LISTA007M4", 110);
  Edit5 = pole("Edit5", "04", 50);
  Edit6 = pole("Edit6", "1,88", 80);
  BitBtn1 =
      funkcja("BitBtn1", "LISTA PŁAC (podstawowa): Funkcja umożliwia przeniesienie kwoty z  pola ",
              Edit1, "do pola :", Edit2);
  BitBtn2 =
      funkcja("BitBtn2", "LISTA DODATKOWA: Funkcja umożliwia przeniesienie kwoty z  pola : ", Edit3,
              "do pola :", Edit4);
  BitBtn3 = funkcja("BitBtn3",
                    "Nadanie wszystkim \"Umowom zlecenia\"  unikalnego numeru w polu  "
                    "'LpNrReczny'   ( dla przeglądanego roku ) ");
  BitBtn4 = funkcja("BitBtn4",
                    "Uzupełnienie KODU KOMÓRKI na wypłatach w ramach przeglądanego roku  ( umowy "
                    ", listy )");
  BitBtn5 = funkcja("BitBtn5",
                    "Uzupełnienie STANOWISKA W FIRMIE na wypłatach w ramach przeglądanego roku  "
                    "( umowy , listy )");
  BitBtn6 = funkcja("BitBtn6",
                    "ZMIANA struktury wszystkich baz danych, które były kiedyklowiek zmieniane ");
  BitBtn7 = funkcja("BitBtn7",
                    "LISTA PŁAC (podstawowa): wypełnienie pola LISTA001M0 ( pełna kwota podstawy "
                    "wynagrodzenia w chwili liczenia wynagrodzenia ) ");
  BitBtn8 = funkcja("BitBtn8", "KARTA CZASU PRACY   w miesiącu", Edit5,
                    "wpisz kwotę jako stawkę za \" GODZINY NOCNE \" ", Edit6);
  // The buttons are wired after all the rows exist; each handler repeats the operator check
  // itself, since the buttons are not disabled for other operators.
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
  connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
  connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
  connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
  connect(BitBtn6, &QPushButton::clicked, this, [this] { BitBtn6Click(); });
  connect(BitBtn7, &QPushButton::clicked, this, [this] { BitBtn7Click(); });
  connect(BitBtn8, &QPushButton::clicked, this, [this] { BitBtn8Click(); });
  auto* dol = new QHBoxLayout;
  dol->addStretch();
  KlawExit = new QPushButton(ui::themeIcon(ui::icons::kExit), ui::qs(" &Wyjście"), this);
  KlawExit->setObjectName("KlawExit");
  connect(KlawExit, &QPushButton::clicked, this, [this] { KlawExitClick(); });
  dol->addWidget(KlawExit);
  uklad->addStretch();
  uklad->addLayout(dol);
  setMinimumWidth(940);
}

void TTabela_RozneFunkcje::KlawExitClick() {
  closeForm();
}

// Common path of the two amount transfers. typ is "LP" or "LD"; it appears in the question and is
// passed on to przeniesKwote with the two field names. Both transfers work on the same table,
// bListaPlac.
void TTabela_RozneFunkcje::przeniesienie(QPushButton* przycisk, QLineEdit* z, QLineEdit* na,
                                         const std::string& typ) {
  if (!operatorJestAdministratorem()) return;
  // Spaces around the names are cut before the check, so " LISTA007M4 " is taken as LISTA007M4,
  // and the question shows the names exactly as they will be used.
  const std::string F = core::trim(ui::ss(z->text()));
  const std::string T = core::trim(ui::ss(na->text()));
  // An empty answer from the check means the pair of fields is accepted; otherwise the answer is
  // the text for the user and no table is opened.
  if (const std::string blad = sprawdzPolaPrzeniesienia(F, T); !blad.empty()) {
    ui::info(blad);
    return;
  }
  if (!potwierdz("Czy wykonać funkcję przeniesienia kwot ( " + typ + " ) z pola  \"" + F +
                 "\" do pola \"" + T + "\" ?"))
    return;
  auto lista = otworz(BazyLista->bListaPlac);
  if (!lista) return;
  // The first star reaches the guard held by the pointer, the second the table inside the guard.
  przeniesKwote(**lista, typ, F, T);
  // The caption changes after the repair has returned, so a button still reading "Wykonaj" has not
  // completed its work in this window. The button stays active, and another click starts the
  // repair again.
  przycisk->setText(ui::qs("Wykonano"));
}

void TTabela_RozneFunkcje::BitBtn1Click() {
  przeniesienie(BitBtn1, Edit1, Edit2, "LP");
}

void TTabela_RozneFunkcje::BitBtn2Click() {
  przeniesienie(BitBtn2, Edit3, Edit4, "LD");
}

void TTabela_RozneFunkcje::BitBtn3Click() {
  if (!operatorJestAdministratorem()) return;
  if (!potwierdz("Czy wykonać nadanie numerów dla przeglądanego roku ?")) return;
  auto umowy = otworz(BazyUmowy->bUmowy);
  if (!umowy) return;
  ponumerujUmowy(**umowy);
  BitBtn3->setText(ui::qs("Wykonano"));
}

// Fills one field, named by pole, on the contracts and then on the payroll rows, taking the values
// from the persons' table. That table is the source for both passes, so it is opened first and
// stays open until the end; without it neither pass starts.
void TTabela_RozneFunkcje::zKartotekiOsob(QPushButton* przycisk, const std::string& pole,
                                          const std::string& pytanie) {
  if (!operatorJestAdministratorem()) return;
  if (!potwierdz(pytanie)) return;
  auto biorcy = otworz(BazyLista->bBiorca);
  if (!biorcy) return;
  przycisk->setText(ui::qs("Umowy"));
  // Each pass opens its own table. If the contracts cannot be opened, the user sees the message
  // and the payroll rows are still processed. The guard ends with the if statement, before the
  // payroll table is opened.
  if (auto umowy = otworz(BazyUmowy->bUmowy)) uzupelnijZKartotekiOsob(**umowy, **biorcy, pole);
  przycisk->setText(ui::qs("Listy"));
  if (auto lista = otworz(BazyLista->bListaPlac)) uzupelnijZKartotekiOsob(**lista, **biorcy, pole);
  przycisk->setText(ui::qs("Wykonano"));
}

void TTabela_RozneFunkcje::BitBtn4Click() {
  zKartotekiOsob(BitBtn4, "KomorkaOrg",
                 "Czy wykonać uzupełnienie KODU KOMÓRKI w \"Listach płac\" i \"Umowach\" dla "
                 "przeglądanego roku ?");
}

void TTabela_RozneFunkcje::BitBtn5Click() {
  zKartotekiOsob(BitBtn5, "Kod_Stanow",
                 "Czy wykonać uzupełnienie STANOWISKA W FIRMIE w \"Listach płac\" i \"Umowach\" "
                 "dla przeglądanego roku ?");
}

void TTabela_RozneFunkcje::BitBtn6Click() {
  if (!operatorJestAdministratorem()) return;
  // Calling an empty std::function throws std::bad_function_call, hence the test. This handler
  // asks no question and leaves the caption alone, so both are up to the bound function.
  if (wymuszonaAktualizacjaStruktur) wymuszonaAktualizacjaStruktur();
}

void TTabela_RozneFunkcje::BitBtn7Click() {
  if (!operatorJestAdministratorem()) return;
  if (!potwierdz("Czy wykonać funkcję uzupełnienia kwoty w polu \"LISTA001M0\" ?")) return;
  auto lista = otworz(BazyLista->bListaPlac);
  if (!lista) return;
  uzupelnijPodstaweWynagrodzenia(**lista);
  BitBtn7->setText(ui::qs("Wykonano"));
}

void TTabela_RozneFunkcje::BitBtn8Click() {
  if (!operatorJestAdministratorem()) return;
  // The rate is worked out from the text before the question is shown, while the month is passed
  // on as the text in its box, such as the initial "04".
  const core::Currency stawka = stawkaGodzinNocnych(ui::ss(Edit6->text()));
  if (!potwierdz("Czy wykonać dla KARTY CZASU PRACY zmianę kwoty w polu \"GODZINY NOCNE\" ?"))
    return;
  auto karty = otworz(BazyLista->bCzasPracy);
  if (!karty) return;
  ustawStawkeGodzinNocnych(**karty, ui::ss(Edit5->text()), stawka);
  BitBtn8->setText(ui::qs("Wykonano"));
}
