/*
 * Shows the persons table with the hourly rates and hours of twelve months beside it, and issues
 * contracts from it with or without bills. Correcting a person puts the row in edit state and
 * locks the grid until the values are confirmed. Issuing takes several steps: an issue button
 * opens the configuration table exclusively and sets default dates in `ustawienia`, the panel lets
 * the user change them, and the start button passes them to umowy::wystawUmowyZListy.
 * KlawRezygnujClick ends the operation by posting and closing the configuration table and
 * unlocking the form.
 */
#include "contracts/lB_gList.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/xK_sKale.h"
#include "contracts/rachunek_w_tabeli.h"
#include "contracts/zU_gOpisy.h"
#include "contracts/zU_gUmow.h"
#include "data/GBazy.h"
#include "data/GBazyLis.h"
#include "data/GBazyUmo.h"
#include "data/pomocnicze.h"
#include "data/stan.h"
#include "data/wiersz_wazny.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/dbase/table.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_guard.h"
#include "platform/forms/wait_cursor.h"

using ui::qs;

namespace {

db::Table& osoby() {
  return BazyLista->bBiorca;
}

// The grid and the month fields use the same data source, so the panel on the side follows the row
// selected in the grid.
ui::GridFormDescription opis() {
  ui::GridFormDescription d;
  d.caption =
      " Wprowadź stawkę wynagrodzenia za godzinę oraz liczbę przepracowanych godzin w ramach "
      "miesiąca :";
  d.source = &BazyLista->dsBiorca;
  d.columns = {{"ZNAKPOMOC", " ", 18},
               {"NAZWISKO", "Nazwisko", 150},
               {"PIERWSZEIM", "Imię ", 90},
               {"NRPRACOWNI", "Numer", 50},
               {"BIORMIEJSC", "Miejscowość", 110}};
  d.searchCaption = " Wprowadź fragment nazwiska pracownika : ";
  d.searchFields = {"Nazwisko"};
  d.searchLength = 20;
  return d;
}

const char* const kMiesiace[] = {"Styczeń ",  "Luty ",        "Marzec ",   "Kwiecień ",
                                 "Maj ",      "Czerwiec ",    "Lipiec ",   "Sierpień ",
                                 "Wrzesień ", "Październik ", "Listopad ", "Grudzień "};

const char* const kNiedostepna = "  jest  niedostępna!    Powtórz  operację  za  chwilę  ...";

}  // namespace

TTabela_Pracownikow_ListaDoUmowy::TTabela_Pracownikow_ListaDoUmowy(QWidget* rodzic)
    : ui::GridForm(opis(), rodzic) {
  setObjectName("TTabela_Pracownikow_ListaDoUmowy");
  auto* bok = new QWidget(this);
  auto* pion = new QVBoxLayout(bok);
  pion->setContentsMargins(0, 0, 0, 0);
  pion->addWidget(panelMiesiecy());
  // Both buttons share one handler, and the object name passed to it decides between contract with
  // bill and contract alone. A renamed "KlawWystawianie" would be treated as contract alone.
  for (const auto& [nazwa, napis] : std::vector<std::pair<std::string, const char*>>{
           {"KlawWystawianie",
            "Wystawienie umów zlecenia dla zaznaczonych w tabeli osób  (umowa + rachunek)"},
           {"KlawWystawUmowy",
            "Wystawienie umów zlecenia dla zaznaczonych w tabeli osób     ( tylko umowa )"}}) {
    auto* b = new QPushButton(qs(napis), bok);
    b->setObjectName(qs(nazwa));
    // The lambda needs a copy of its own, because the list being walked is gone by the time the
    // button is clicked.
    const std::string n = nazwa;
    connect(b, &QPushButton::clicked, this, [this, n] { KlawWystawianieClick(n); });
    wystawianie_.push_back(b);
    pion->addWidget(b);
  }
  pion->addWidget(panelWystawiania());
  pion->addStretch();
  setDetailPanel(bok);
  addCommand(
      "KlawPopraw", "-Popraw", "", [this] { KlawPoprawClick(); }, Qt::Key_F5);
  addCommand("KlawZaznacz", "Zaznacz", "", [this] { KlawZaznaczClick(1); });
  addCommand("KlawOdznacz", "Odznacz", "", [this] { KlawZaznaczClick(0); });
  addCommand("KlawPojedynczo", " Zaznacz / & Odznacz pojedynczo", "",
             [this] { KlawPojedynczoClick(); });
  addExitCommand();
  grid()->addKey(Qt::Key_Escape, [this] { setModalResult(ui::mrCancel); });
}

// Covers a window closed while the issuing panel is still open. Unposted changes of the
// configuration row are dropped here, whereas KlawRezygnujClick posts them. The flag keeps the
// form from closing a table that it did not open itself.
TTabela_Pracownikow_ListaDoUmowy::~TTabela_Pracownikow_ListaDoUmowy() {
  db::Table& k = BazyKsiega->bKonfig;
  if (konfigOtwarta_ && k.active()) {
    if (k.state() != db::DataSetState::Browse) k.cancel();
    k.close();
    k.setExclusive(false);
  }
}

// Builds one row per month with five fields, each bound to a column named by a prefix and the
// month's abbreviation. Row 0 holds the surname and row 1 the headings, so January is in row 2,
// December in row 13 and the confirming button in row 14.
QWidget* TTabela_Pracownikow_ListaDoUmowy::panelMiesiecy() {
  auto* panel = new QGroupBox(this);
  panel->setObjectName("PanelMiesiecy");
  auto* s = new QGridLayout(panel);
  s->setContentsMargins(4, 2, 4, 2);
  s->setVerticalSpacing(1);
  auto* nazwisko = new ui::DBLabel(panel);
  nazwisko->bind(&BazyLista->dsBiorca, "NAZWISKO");
  nazwisko->setStyleSheet("font-weight: bold;");
  s->addWidget(nazwisko, 0, 0, 1, 6);
  const char* const naglowki[] = {"Stawka\n[ zł/godz.]", "Liczba\ngodzin", "Stawka\n[ zł/godz.]",
                                  "Liczba\ngodzin", " Wynagrodzenie\n[ zł ]"};
  for (int i = 0; i < 5; ++i) s->addWidget(new QLabel(qs(naglowki[i]), panel), 1, i + 1);
  for (int m = 1; m <= 12; ++m) {
    s->addWidget(new QLabel(qs(kMiesiace[m - 1]), panel), m + 1, 0);
    const std::string skrot = umowy::skrotMiesiacaUmowy(m);
    int kolumna = 1;
    for (const char* przedrostek : {"UmowaK1", "UmowaG1", "UmowaK2", "UmowaG2", "UmowaK0"}) {
      auto* e = new ui::DBEdit(panel);
      const std::string pole = przedrostek + skrot;
      e->bind(&BazyLista->dsBiorca, pole);
      e->setObjectName(qs(pole));
      e->setFixedWidth(std::string(przedrostek) == "UmowaK0" ? 80 : 62);
      // The fields stay disabled until KlawPoprawClick has put the row in edit state.
      e->setEnabled(false);
      if (std::string(przedrostek) == "UmowaK0") {
        // The pay is a calculated value, so its field is read-only and is left out of `pola_`, the
        // list that KlawPoprawClick enables.
        e->setFieldReadOnly(true);
      } else {
        // The order matters: four fields for each month, January first. KlawPoprawClick computes
        // an index from it.
        pola_.push_back(e);
        // Leaving a field recalculates at once, so the pay shown keeps up with the rates and hours
        // typed.
        connect(e, &QLineEdit::editingFinished, this, [this] { ObliczWynagrodzenie(); });
      }
      s->addWidget(e, m + 1, kolumna++);
    }
  }
  KlawDobrze = new QPushButton(qs(" Zatwierdź"), panel);
  KlawDobrze->setObjectName("KlawDobrze");
  KlawDobrze->setVisible(false);
  connect(KlawDobrze, &QPushButton::clicked, this, [this] { KlawDobrzeClick(); });
  s->addWidget(KlawDobrze, 14, 3, 1, 3);
  return panel;
}

// One panel serves both kinds of issuing. It is built hidden, and KlawWystawianieClick changes the
// captions of the last two dates and shows or hides the description part before it appears.
QWidget* TTabela_Pracownikow_ListaDoUmowy::panelWystawiania() {
  Panel1 = new QGroupBox(this);
  Panel1->setObjectName("Panel1");
  auto* s = new QGridLayout(Panel1);
  s->setContentsMargins(4, 2, 4, 2);
  s->setVerticalSpacing(2);
  const char* const podpisy[] = {
      "Data umowy : ", "Data wystawienia rachunku : ", "Data wypłaty rachunku : "};
  for (int i = 0; i < 3; ++i) {
    podpisy_[i] = new QLabel(qs(podpisy[i]), Panel1);
    daty_[i] = new QLabel(Panel1);
    daty_[i]->setObjectName(qs("Data" + std::to_string(i + 1)));
    daty_[i]->setFrameShape(QFrame::Box);
    daty_[i]->setMinimumWidth(90);
    auto* k = new QPushButton(qs("..."), Panel1);
    k->setObjectName(qs("Kalendarz" + std::to_string(i + 1)));
    k->setFixedWidth(28);
    // The calendar buttons are numbered from 1, as in their object names; KalendarzClick subtracts
    // the one again.
    connect(k, &QPushButton::clicked, this, [this, i] { KalendarzClick(i + 1); });
    s->addWidget(podpisy_[i], i, 0);
    s->addWidget(daty_[i], i, 1);
    s->addWidget(k, i, 2);
  }
  numer_ = new QWidget(Panel1);
  auto* n = new QHBoxLayout(numer_);
  n->setContentsMargins(0, 0, 0, 0);
  n->addWidget(new QLabel(qs("Nr pierwszej wystawianej Umowy : "), numer_));
  for (const char* pole : {"UMDOKUMENT", "UMOPISNR"}) {
    auto* e = new ui::DBEdit(numer_);
    // These fields write straight into the configuration row, which is why KlawWystawianieClick
    // puts it in edit state. What is typed is posted in KlawRezygnujClick.
    e->bind(&BazyKsiega->dsKonfig, pole);
    e->setObjectName(pole);
    e->setFixedWidth(std::string(pole) == "UMDOKUMENT" ? 60 : 110);
    n->addWidget(e);
  }
  n->addStretch();
  s->addWidget(numer_, 3, 0, 1, 3);
  opis_ = new QWidget(Panel1);
  auto* o = new QGridLayout(opis_);
  o->setContentsMargins(0, 0, 0, 0);
  auto* opisKlaw = new QPushButton(qs("&O"), opis_);
  opisKlaw->setObjectName("SpeedButton3");
  opisKlaw->setFixedWidth(28);
  connect(opisKlaw, &QPushButton::clicked, this, [this] { SpeedButton3Click(); });
  Edit2 = new QLineEdit(opis_);
  Edit2->setMaxLength(110);
  Edit3 = new QLineEdit(opis_);
  Edit3->setMaxLength(110);
  o->addWidget(opisKlaw, 0, 0);
  o->addWidget(Edit2, 0, 1);
  o->addWidget(Edit3, 1, 1);
  CheckBox1 = new QCheckBox(
      qs(" Zaznacz,  jeżeli nalicza się składkę na  Ubezpieczenia  Społeczne."), opis_);
  CheckBox2 = new QCheckBox(
      qs(" Zaznacz,  jeżeli nalicza się składkę na  Ubezpieczenia  Zdrowotne."), opis_);
  CheckBox3 =
      new QCheckBox(qs(" Zaznacz,  jeżeli od wynagrodzenia nalicza się podatek dochodowy."), opis_);
  o->addWidget(CheckBox1, 2, 0, 1, 2);
  o->addWidget(CheckBox2, 3, 0, 1, 2);
  o->addWidget(CheckBox3, 4, 0, 1, 2);
  s->addWidget(opis_, 4, 0, 1, 3);
  auto* rozpocznij = new QPushButton(qs("Rozpocznij wystawianie"), Panel1);
  rozpocznij->setObjectName("KlawRozpocznij");
  connect(rozpocznij, &QPushButton::clicked, this, [this] { KlawRozpocznijClick(); });
  auto* rezygnuj = new QPushButton(qs("Rezygnuj"), Panel1);
  rezygnuj->setObjectName("KlawRezygnuj");
  connect(rezygnuj, &QPushButton::clicked, this, [this] { KlawRezygnujClick(); });
  s->addWidget(rozpocznij, 5, 0);
  s->addWidget(rezygnuj, 5, 1, 1, 2);
  Panel1->setVisible(false);
  return Panel1;
}

// Called with false while a person is corrected or a run is prepared, so that the selected row and
// the running operation cannot be changed from the grid or its commands. Each such call needs a
// matching call with true when the operation ends.
void TTabela_Pracownikow_ListaDoUmowy::pokazLubUkryjKlawisze(bool flaga) {
  grid()->setEnabled(flaga);
  for (const char* n : {"KlawPopraw", "KlawZaznacz", "KlawOdznacz", "KlawPojedynczo", "KlawExit"})
    if (QPushButton* b = command(n)) b->setEnabled(flaga);
  for (QPushButton* b : wystawianie_) b->setEnabled(flaga);
}

void TTabela_Pracownikow_ListaDoUmowy::ObliczWynagrodzenie() {
  db::Table& b = osoby();
  // editingFinished can also arrive when the row is not being edited, and a row in browse state
  // must not be written to.
  if (b.state() == db::DataSetState::Browse) return;
  try {
    umowy::ObliczWynagrodzenie(b);
  } catch (const db::Error& e) {
    ui::showError(e);
  }
}

void TTabela_Pracownikow_ListaDoUmowy::KlawPoprawClick() {
  db::Table& b = osoby();
  if (b.isEmpty()) return;
  try {
    // The row is put in edit state before the form changes, so if that fails the grid and the
    // buttons stay as they were.
    b.edit();
  } catch (const db::Error& e) {
    ui::showFailure(e, "Dane pracownika są niedostępne!    Powtórz za chwilę  ...");
    return;
  }
  pokazLubUkryjKlawisze(false);
  KlawDobrze->setVisible(true);
  for (ui::DBEdit* e : pola_) {
    e->setEnabled(true);
    e->setStyleSheet("background: white;");
  }
  ObliczWynagrodzenie();
  const int m = std::clamp(MKsiega().okresRoboczy.month(), 1, 12);
  // Puts the cursor in the first rate of the working month: June gives (6 - 1) * 4 = 20. The clamp
  // keeps the index between 0 and 44, within the 48 fields of `pola_`.
  pola_[static_cast<std::size_t>(m - 1) * 4]->setFocus();
}

void TTabela_Pracownikow_ListaDoUmowy::KlawDobrzeClick() {
  db::Table& b = osoby();
  try {
    // Calculates once more before posting, so that the stored pay matches the last values typed.
    // If the post fails, the fields stay open and the form stays locked, and the user can correct
    // the row.
    ObliczWynagrodzenie();
    if (b.state() != db::DataSetState::Browse) b.post();
  } catch (const db::Error& e) {
    ui::showRowError(e, b);
    return;
  }
  pokazLubUkryjKlawisze(true);
  KlawDobrze->setVisible(false);
  for (ui::DBEdit* e : pola_) {
    e->setEnabled(false);
    e->setStyleSheet({});
  }
  grid()->setFocus();
}

void TTabela_Pracownikow_ListaDoUmowy::KlawZaznaczClick(int tag) {
  try {
    // The wait cursor lives inside the try block, so it is already gone when the handler shows an
    // error.
    const ui::WaitCursor czekaj;
    umowy::zaznaczWszystkieOsoby(osoby(), tag == 1);
  } catch (const db::Error& e) {
    ui::showError(e);
    return;
  }
  grid()->setFocus();
}

void TTabela_Pracownikow_ListaDoUmowy::KlawPojedynczoClick() {
  umowy::przelaczZnak(osoby());
  grid()->setFocus();
}

// The labels do not follow `ustawienia` by themselves, so this has to be called after each change
// of the dates.
void TTabela_Pracownikow_ListaDoUmowy::pokazDaty() {
  const core::Date d[] = {ustawienia.data1, ustawienia.data2, ustawienia.data3};
  for (int i = 0; i < 3; ++i) daty_[i]->setText(qs(d[i].toString()));
}

// Prepares a run without issuing anything yet. The configuration table stays open and exclusive
// from here until KlawRezygnujClick or the destructor closes it.
void TTabela_Pracownikow_ListaDoUmowy::KlawWystawianieClick(const std::string& nazwaPrzycisku) {
  db::Table& k = BazyKsiega->bKonfig;
  try {
    // The table may already be open in shared mode, and the exclusive setting has to be made
    // before it is opened.
    if (k.active()) k.close();
    k.setExclusive(true);
    k.open();
    konfigOtwarta_ = true;
    // KlawRozpocznijClick tests for this edit state before it uses the row as a counter. An empty
    // table has no row to edit, so the run then goes without one.
    if (!k.isEmpty()) k.edit();
  } catch (const db::Error& e) {
    // Undoes a partial opening, so that the next user of the table does not find it exclusive and
    // the flag does not claim it.
    if (k.active()) k.close();
    k.setExclusive(false);
    konfigOtwarta_ = false;
    ui::showFailure(
        e, "Baza  danych  (z konfiguracją Systemu)  jest  niedostępna!    Powtórz za chwilę  ...");
    return;
  }
  // With "T" the number fields are hidden, and the same test in KlawRozpocznijClick keeps the
  // counter from being passed on.
  numer_->setVisible(core::trim(k.fieldByName("Parametr_0").asString()) != "T");
  pokazLubUkryjKlawisze(false);
  // Clears what an earlier run left behind, such as the code of a chosen description.
  ustawienia = {};
  ustawienia.zRachunkiem = nazwaPrzycisku == "KlawWystawianie";
  ustawienia.data1 = MKsiega().okresRoboczy.firstDay();
  opis_->setVisible(!ustawienia.zRachunkiem);
  // For a working month of June 2015 the first date is 1 June. With a bill, the issue and payment
  // dates both become 30 June; for a contract alone, the period runs from 1 June to 30 June.
  if (ustawienia.zRachunkiem) {
    podpisy_[1]->setText(qs("Data wystawienia rachunku : "));
    podpisy_[2]->setText(qs("Data wypłaty rachunku : "));
    ustawienia.data2 = ostatniDzienMiesiaca(ustawienia.data1);
    ustawienia.data3 = ustawienia.data2;
  } else {
    podpisy_[1]->setText(qs("Data początku obowiązywania umowy : "));
    podpisy_[2]->setText(qs("Data końca obowiązywania umowy : "));
    ustawienia.data2 = ustawienia.data1;
    ustawienia.data3 = ostatniDzienMiesiaca(ustawienia.data2);
    for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3}) c->setChecked(true);
    Edit2->clear();
    Edit3->clear();
  }
  pokazDaty();
  Panel1->setVisible(true);
}

void TTabela_Pracownikow_ListaDoUmowy::KalendarzClick(int ktora) {
  // The array points into `ustawienia`, so a chosen date is stored there directly. Closing the
  // calendar without OK leaves the old date.
  core::Date* d[] = {&ustawienia.data1, &ustawienia.data2, &ustawienia.data3};
  core::Date wybrana;
  if (pokazKalendarz(*d[ktora - 1], wybrana, this) == ui::mrOk) *d[ktora - 1] = wybrana;
  pokazDaty();
}

void TTabela_Pracownikow_ListaDoUmowy::SpeedButton3Click() {
  // The dialog leaves the table on the chosen description and the fields are read from that row
  // afterwards, so the table is closed only at the end.
  db::Table& o = BazyUmowy->bKodTresc;
  try {
    o.open();
  } catch (const db::Error& e) {
    ui::showFailure(e, "Błąd otwarcia:  " + o.tableName() + "   Powtórz za chwilę  ...");
    return;
  }
  try {
    TOpisyDoUmowyZleceniaDzielo_Szukaj wybor;
    if (wybor.showModal() == ui::mrOk && !o.isEmpty()) {
      ustawienia.kodUmTresc = core::trim(o.fieldByName("KodUmTresc").asString());
      Edit2->setText(qs(core::trim(o.fieldByName("TrescOpis1").asString())));
      Edit3->setText(qs(core::trim(o.fieldByName("TrescOpis2").asString())));
    }
  } catch (const db::Error& e) {
    ui::showError(e);
  }
  o.close();
}

// Collects the input, checks it, opens the tables and then issues. A failed check or opening
// mostly returns with the panel still open, so the user can correct the data or try again without
// entering it anew.
void TTabela_Pracownikow_ListaDoUmowy::KlawRozpocznijClick() {
  // The first description serves every contract with bill of the run.
  {
    db::Table& o = BazyUmowy->bKodTresc;
    try {
      o.open();
      o.first();
      // An empty table of descriptions is accepted and gives an empty code and text.
      ustawienia.kodPierwszy = o.isEmpty() ? "" : o.fieldByName("KodUmTresc").asString();
      ustawienia.opisPierwszy = o.isEmpty() ? "" : o.fieldByName("TrescOpis1").asString();
      o.close();
    } catch (const db::Error& e) {
      // The error may come after a successful open(), while reading a field, so the table may
      // still need closing.
      if (o.active()) o.close();
      ui::showFailure(e, "Błąd otwarcia:  " + o.tableName() + "   Powtórz za chwilę  ...");
      return;
    }
  }
  // The texts are read here and not when a description is picked, so changes typed by hand
  // afterwards are included.
  ustawienia.trescOpis1 = Edit2->text().toStdString();
  ustawienia.trescOpis2 = Edit3->text().toStdString();
  ustawienia.spoleczne = CheckBox1->isChecked();
  ustawienia.zdrowotne = CheckBox2->isChecked();
  ustawienia.podatek = CheckBox3->isChecked();
  const std::string bladDat = umowy::bladDatWystawienia(ustawienia);
  if (!bladDat.empty()) {
    // The dates stay in the panel to be put right.
    ui::info(bladDat);
    return;
  }
  db::Table& u = BazyUmowy->bUmowy;
  db::Table& konfig = BazyKsiega->bKonfig;
  // The configuration row serves as the number counter when it is in edit state and Parametr_0 is
  // not "T"; otherwise a null pointer is passed.
  db::DataSet* licznik = konfig.active() && konfig.state() == db::DataSetState::Edit &&
                                 core::trim(konfig.fieldByName("Parametr_0").asString()) != "T"
                             ? &konfig
                             : nullptr;
  {
    u.setIndexName("");
    // The guard's block ends before the call of KlawRezygnujClick below, so the contracts and rate
    // tables are released before the configuration table is posted and closed.
    ui::TableGuard tabele({{&u, "Baza  danych  (z umowami zlecenia)" + std::string(kNiedostepna)}});
    if (!tabele) return;
    // Stays empty for a contract without a bill, where no tax or insurance rates are opened.
    umowy::TabeleStawek stawki;
    db::Table& poddoch = BazyKsiega->bDochodowy;
    db::Table& skala = BazyKsiega->bUbSkladki;
    db::Table& minima = BazyLista->bMinimalna;
    if (ustawienia.zRachunkiem) {
      // Rates are taken for the third date, the day the bill is paid, and not for the contract
      // date. A contract of December paid in January uses the tables of the new year.
      const core::Date d = ustawienia.data3;
      if (!tabele.open(poddoch,
                       "Baza  danych  (z tabelą stawek podatkowych)" + std::string(kNiedostepna)))
        return;
      if (!umowy::ustawRokPodatkowy(poddoch, d.year())) {
        ui::info("Brak tabeli z podatkiem dochodowym !");
        // Unlike the other refusals, a missing tax year ends the whole operation and closes the
        // panel.
        KlawRezygnujClick();
        return;
      }
      const std::pair<db::Table*, const char*> tabeleStawek[] = {
          {&skala, "Baza  danych  (ze stawkami ubezpieczeniowymi)"},
          {&minima, "Baza  danych  (z tabelą kwot minimalnego wynagrodzenia)"}};
      for (const auto& [t, tekst] : tabeleStawek) {
        if (!tabele.open(*t, tekst + std::string(kNiedostepna))) return;
        std::string ostrzezenie;
        // Two answers come back: a returned text is a refusal and stops the run, while a text in
        // `ostrzezenie` is shown and the run goes on.
        const std::string odmowa = wierszStawekNaDzien(*t, t->tableName(), d, ostrzezenie);
        if (!odmowa.empty()) {
          ui::info(odmowa);
          return;
        }
        if (!ostrzezenie.empty()) ui::info(ostrzezenie);
      }
      stawki = {&poddoch, &skala, &minima, &BazyLista->bDawca};
    }
    try {
      const umowy::WynikWystawiania w =
          umowy::wystawUmowyZListy(osoby(), u, licznik, ustawienia, stawki, u.folder());
      // Persons for whom issuing failed are listed by name, one per line, in a single message
      // after the run.
      if (!w.pozostawione.empty()) {
        std::string t = "Nie udało się wystawić dokumentu dla (pozostają zaznaczeni) :";
        for (const std::string& n : w.pozostawione) t += "\n" + n;
        ui::info(t);
      }
      const std::string doPrzeliczenia =
          umowy::komunikatRachunkowDoPrzeliczenia(w.doPrzeliczenia, ustawienia.data3.year());
      if (!doPrzeliczenia.empty()) ui::info(doPrzeliczenia);
    } catch (const db::Error& e) {
      ui::showError(e);
    }
  }
  // Reached after a completed run and also after a database error reported above, so the
  // configuration table does not stay exclusive in either case.
  KlawRezygnujClick();
}

// Ends the operation for the cancel button as well as for a finished run. In both cases a
// configuration row still being edited is posted, which keeps the contract number typed or counted
// up.
void TTabela_Pracownikow_ListaDoUmowy::KlawRezygnujClick() {
  db::Table& k = BazyKsiega->bKonfig;
  if (konfigOtwarta_) {
    try {
      if (k.active() && k.state() != db::DataSetState::Browse) k.post();
    } catch (const db::Error& e) {
      // A row that could not be posted is given up, so that the table can be closed in browse
      // state.
      if (k.state() != db::DataSetState::Browse) k.cancel();
      ui::showError(e);
    }
    if (k.active()) k.close();
    // The exclusive setting is removed after closing, so the next opening of the table is shared
    // again.
    k.setExclusive(false);
    konfigOtwarta_ = false;
  }
  pokazLubUkryjKlawisze(true);
  Panel1->setVisible(false);
  grid()->setFocus();
}
