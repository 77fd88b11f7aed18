/*
 * Edits sixteen operators: twenty rights spread over four tabs, and on a fifth tab the active flag
 * and the name. Names and rights sit in controls bound to the operator data source, while the
 * active flags are plain check boxes copied by hand from and to the P0_MarSpr text. Activation
 * opens both tables and puts the operator record into edit; confirming then posts that record,
 * writes the flags and last of all empties the passwords of inactive operators.
 */
#include "app/hO_Opera.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/hasla.h"
#include "app/uprawnienia.h"
#include "data/GBazy.h"
#include "data/tworzenie_ksiegowosc.h"
#include "platform/core/text.h"
#include "platform/forms/confirm_row.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

using ui::qs;

namespace {
// One tab of rights: its caption and the right numbers in column order, so on the second tab right
// 8 stands in the second column, between 4 and 5.
struct Zakladka {
  const char* napis;
  std::vector<int> prawa;
};
// The lists together hold each right from 1 to 20 exactly once. A right listed twice would get two
// boxes with just the later one kept in prawa_, and one without an entry in podpisyPraw would make
// at() throw.
const Zakladka kZakladki[4] = {{" Księga, Rejestry Vat ", {1, 2, 11, 20}},
                               {" Dodatkowe moduły ", {4, 8, 5, 6, 7}},
                               {" Płace i umowy zlecenia ", {12, 13, 14, 15, 16, 17, 18, 19}},
                               {" Ustawienia wspólne ", {3, 9, 10}}};
const std::map<int, const char*>& podpisyPraw() {
  static const std::map<int, const char*> p = {
      {1, "Rejestracja dokumentów, Informacja miesięczna, Sprawdzenie i wyszukiwanie dokumentów,"},
      {2, "Informacja o strukturze, o ryczałcie, Pozostałe rejestry,  Import dokumentów "},
      {3,
       "Wybór bieżącego miesiąca,  Zamknięcie miesiąca (roku),  Konfiguracja parametrów programu "},
      {4, "Wystawianie faktur, zestawienia "},
      {5, " Wystawianie dokumentów przelewów  ( kontrahenci, zus, urząd, własny )"},
      {6, "Ewidencja przebiegu i kosztów eksploatacji pojazdów"},
      {7, "Ewidencja środków trwałych"},
      {8, " Rozrachunki z kontrahentami, Raporty kasowy i bankowy "},
      {9, "Tabele  ( kontrahenci, konta bankowe, podatek dochodowy, składki zus )"},
      {10, "Odtworzenie z archiwum,  Aktualizacja struktur  "},
      {11, "Przeglądanie dokumentów sprzedaży, zakupów, księgi  przychodów "},
      {12, "Listy płac dla pracowników  ( podstawowe, dodatkowe, specjalne, ryczałtowe )"},
      {13, "Umowy zlecenia, o dzieło, autorskie, menedżerskie "},
      {14, "Kartoteki urlopów, zasiłków chorobowych, Kartoteka czasu pracy "},
      {15, "Zus, Transmisja do Płatnika"},
      {16, "Kartoteka pracownika, Umowa o pracę, Aneksy,  ... "},
      {17, "Informacja o wynagrodzeniu, Pit-4, Pit-11"},
      {18, "Analiza wynagrodzeń wg wypłaty"},
      {19, "Pracodawca , Tabele"},
      {20, "Informacja roczna, Sortowanie, Deklaracje podatkowe, Wydruki "}};
  return p;
}
// Pads one-digit numbers so that the column lines up: 7 gives " 7." and 12 gives "12.".
std::string numerWiersza(int n) {
  return (n < 10 ? " " : "") + std::to_string(n) + ".";
}
}  // namespace

TOknoEdycjiOperator::TOknoEdycjiOperator(MagazynHasel& magazyn, QWidget* parent)
    : ui::Form(parent), magazyn_(magazyn) {
  setCaption(
      "Wprowadź, którzy operatorzy są aktywni, ich nazwisko oraz uprawnienia do "
      "poszczególnych funkcji w programie :");
  auto* uklad = new QVBoxLayout(this);
  zakladki = new QTabWidget(this);
  // Without the data module the controls are still built but stay unbound, so the form can exist
  // with nothing behind it.
  db::DataSource* ds = BazyKsiega ? &BazyKsiega->dsOperator : nullptr;
  for (const auto& z : kZakladki) {
    auto* strona = new QWidget(zakladki);
    auto* siatka = new QGridLayout(strona);
    for (std::size_t c = 0; c < z.prawa.size(); ++c) {
      auto* podpis = new QLabel(qs(podpisyPraw().at(z.prawa[c])), strona);
      podpis->setWordWrap(true);
      // Column 0 belongs to the row numbers and row 0 to the captions, hence the shift by one here
      // and the operators starting in row 1.
      siatka->addWidget(podpis, 0, int(c) + 1);
    }
    for (int n = 1; n <= 16; ++n) {
      siatka->addWidget(new QLabel(qs(numerWiersza(n)), strona), n, 0);
      for (std::size_t c = 0; c < z.prawa.size(); ++c) {
        auto* cb = new ui::DBCheckBox("", strona);
        cb->setValues("T", "N");
        // Rights count from 1 but nazwaPolaOperatora is called with an index from 0: right 20 of
        // an operator is its field 19.
        if (ds) cb->bind(ds, nazwaPolaOperatora(n, z.prawa[c] - 1));
        prawa_[{n, z.prawa[c]}] = cb;
        siatka->addWidget(cb, n, int(c) + 1, Qt::AlignCenter);
      }
    }
    zakladki->addTab(strona, qs(z.napis));
  }
  auto* aktywni = new QWidget(zakladki);
  auto* siatka = new QGridLayout(aktywni);
  siatka->addWidget(new QLabel(qs("Operator "), aktywni), 0, 0);
  siatka->addWidget(new QLabel(qs("Imię i nazwisko"), aktywni), 0, 1);
  for (int n = 1; n <= 16; ++n) {
    const std::string napis =
        n < 10 ? "  Nr  " + std::to_string(n) + "." : "  Nr " + std::to_string(n) + ".";
    CheckBox[std::size_t(n - 1)] = new QCheckBox(qs(napis), aktywni);
    nazwiska[std::size_t(n - 1)] = new ui::DBEdit(aktywni);
    // The name field shares the first eight characters of the operator's field names and ends in
    // "_N"; KlawDobrzeClick builds the "_A" field from the same prefix.
    if (ds) nazwiska[std::size_t(n - 1)]->bind(ds, nazwaPolaOperatora(n, 0).substr(0, 8) + "_N");
    siatka->addWidget(CheckBox[std::size_t(n - 1)], n, 0);
    siatka->addWidget(nazwiska[std::size_t(n - 1)], n, 1);
  }
  zakladki->addTab(aktywni, qs("  Wybór aktywnego operatora  "));
  zakladki->setCurrentIndex(0);
  // All five tabs show their whole captions: the form is at least as wide as the tab row.
  zakladki->setUsesScrollButtons(false);
  zakladki->setElideMode(Qt::ElideNone);
  zakladki->setMinimumWidth(zakladki->tabBar()->sizeHint().width() + 24);
  uklad->addWidget(zakladki);
  uklad->addWidget(new QLabel(qs("Uwaga!   Zatwierdzenie,  że operator jest nieaktywny w Systemie "
                                 "\"TOLMAR\" powoduje  usunięcie jego hasła."),
                              this));
  uklad->addLayout(ui::confirmCancelRow(
      this, KlawDobrze, KlawRezygnuj, [this] { KlawDobrzeClick(); }, "&Zatwierdź", "&Rezygnuj"));
  setEnterMovesFocus(true);
}

// Covers a form destroyed without formClose having run; closing twice does no harm, as resetting
// an empty optional does nothing.
TOknoEdycjiOperator::~TOknoEdycjiOperator() {
  zamknijTabele();
}

// Gives nullptr for a pair outside 1..16 and 1..20, so callers with computed numbers have to test
// the result.
ui::DBCheckBox* TOknoEdycjiOperator::prawo(int n, int k) const {
  const auto it = prawa_.find({n, k});
  return it == prawa_.end() ? nullptr : it->second;
}

void TOknoEdycjiOperator::formActivate() {
  // Also activated again when the failure message below closes: by then it is closing.
  if (oper_ || !BazyKsiega || modalResult() != ui::mrNone) return;
  db::Table& druk = BazyKsiega->bKonfigDruki;
  db::Table& oper = BazyKsiega->bOperator;
  // The message names the table that failed.
  const db::Table* otwierana = &druk;
  try {
    druk_.emplace(druk);
    // Character n-1 is the flag of operator n. With "1011" the boxes 1, 3 and 4 are ticked, 2 is
    // not, and 5 to 16 stay clear because the text is too short for them. The conversion to U32
    // makes the index count characters instead of bytes.
    const std::u32string flagi = core::toU32(druk.fieldByName("P0_MarSpr").asString());
    for (int n = 1; n <= 16; ++n)
      CheckBox[std::size_t(n - 1)]->setChecked(flagi.size() >= std::size_t(n) &&
                                               flagi[std::size_t(n - 1)] != U'0');
    otwierana = &oper;
    oper_.emplace(oper);
    // The record stays in edit while the form is shown, until KlawDobrzeClick posts it.
    oper.edit();
  } catch (const std::exception& e) {
    zamknijTabele();
    // Set before the message appears: the activation that follows the message finds a result and
    // returns at the guard above instead of opening the tables again.
    setModalResult(ui::mrCancel);
    ui::showFailure(e, ui::openFailedText(otwierana->tableName()));
  }
}

void TOknoEdycjiOperator::KlawDobrzeClick() {
  // oper_ is empty when activation opened nothing or failed, and then there is no record to post.
  if (!oper_) return;
  db::Table& druk = BazyKsiega->bKonfigDruki;
  db::Table& oper = BazyKsiega->bOperator;
  // An empty text means the change is accepted. The check looks at the administrator's own active
  // flag and right to configure operators, and it runs before anything is written, so a refusal
  // leaves both tables as they were.
  const std::string odmowa =
      sprawdzZmianeOperatorow(CheckBox[kAdministrator - 1]->isChecked(),
                              prawo(kAdministrator, kPrawoKonfiguracjiOperatorow)->isChecked());
  if (!odmowa.empty()) {
    ui::info(odmowa);
    return;
  }
  // Names and rights first: a failure there leaves the active flags and passwords untouched.
  try {
    for (int n = 1; n <= 16; ++n)
      oper.fieldByName(nazwaPolaOperatora(n, 0).substr(0, 8) + "_A")
          .setAsString(CheckBox[std::size_t(n - 1)]->isChecked() ? "1" : "0");
    oper.post();
  } catch (const std::exception&) {
    ui::showWriteFailed(oper.tableName());
    return;
  }
  try {
    std::u32string flagi = core::toU32(druk.fieldByName("P0_MarSpr").asString());
    // Padding to 32 keeps the loop within range when the stored text is short. Characters 17 to 32
    // are carried over unchanged, and trimRight takes off the added blanks: a text of 16 flags
    // grows to 32 and is written back as 16.
    flagi.resize(32, U' ');
    for (int n = 1; n <= 16; ++n)
      flagi[std::size_t(n - 1)] = CheckBox[std::size_t(n - 1)]->isChecked() ? U'1' : U'0';
    druk.edit();
    druk.fieldByName("P0_MarSpr").setAsString(core::trimRight(core::fromU32(flagi)));
    druk.post();
  } catch (const std::exception&) {
    // edit() itself may be what failed, so cancel is called just when the table has really left
    // the Browse state.
    if (druk.state() != db::DataSetState::Browse) druk.cancel();
    ui::showWriteFailed(druk.tableName());
    return;
  }
  // A failure here is reported, yet the form still closes with mrOk, since names, rights and flags
  // are already stored.
  try {
    for (int n = 1; n <= 16; ++n)
      if (!CheckBox[std::size_t(n - 1)]->isChecked()) magazyn_.usunHaslaOperatora(n);
  } catch (const std::exception&) {
    ui::showWriteFailed(MagazynHasel::kPlik);
  }
  setModalResult(ui::mrOk);
}

void TOknoEdycjiOperator::zamknijTabele() {
  oper_.reset();
  druk_.reset();
}

void TOknoEdycjiOperator::formClose() {
  zamknijTabele();
}
