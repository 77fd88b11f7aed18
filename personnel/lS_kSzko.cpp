/*
 * Maintains the dictionary of training codes and the training records of one person, each with its
 * own grid, editor and menu function. A record takes its name and kind as copies from the code
 * chosen in the editor, so a later change in the dictionary does not alter it here. The menu
 * function for the records opens bBiorca, lets the user choose a person, and filters bSzkolenia by
 * that person before opening it. The grid and the new-row filler then read the person from the
 * current row of bBiorca, which has to stay open and in place meanwhile.
 */
#include "personnel/lS_kSzko.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/xK_sKale.h"
#include "data/GBazyLis.h"
#include "data/stan.h"
#include "kits/wzor_slownika.h"
#include "personnel/lP_sPrac.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/forms/db_controls.h"
#include "platform/forms/db_grid.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/table_guard.h"

using ui::qs;

namespace {

db::Table& kody() {
  return BazyLista->bSzkoleniaKody;
}
db::Table& szkolenia() {
  return BazyLista->bSzkolenia;
}
// The position equals the button id in RG_Szkolenie, so this order has to match the captions in
// the constructor and the mapping used when a code is loaded: id 2 is "wewnętrzne" and is stored
// as "W".
const char* kRodzaje[4] = {"O", "Z", "W", "I"};

}  // namespace

// --- Training codes ---

TSzkoleniaKody_Edycja::TSzkoleniaKody_Edycja(bool nowy, QWidget* rodzic)
    : ui::EditForm(" Wprowadź unikalny kod oraz nazwę :", rodzic), nowy_(nowy) {
  addPage("  Szkolenie  ");
  PoleTypu = new QLineEdit(this);
  PoleTypu->setMaxLength(2);
  PoleTypu->setFixedWidth(40);
  PoleTypu->setToolTip(qs(" Unikalny symbol  ( 2 znaki)  szkolenia "));
  // textEdited reports only the user's typing, so the setText inside does not call the handler
  // again. setText would also move the cursor to the end, which is why its position is saved and
  // put back; otherwise correcting the first character would throw the cursor behind the second.
  connect(PoleTypu, &QLineEdit::textEdited, this, [this](const QString& t) {
    const int k = PoleTypu->cursorPosition();
    PoleTypu->setText(t.toUpper());
    PoleTypu->setCursorPosition(k);
  });
  addRow("Kod : ", PoleTypu);
  PoleOpisu = new QLineEdit(this);
  PoleOpisu->setMaxLength(28);
  PoleOpisu->setFixedWidth(260);
  addRow("Nazwa : ", PoleOpisu);
  auto* g = new QGroupBox(qs(" Rodzaj  szkolenia "), this);
  auto* u = new QGridLayout(g);
  RG_Szkolenie = new QButtonGroup(this);
  const char* nazwy[4] = {"obowiązkowe", "zewnętrzne", "wewnętrzne", "inne"};
  for (int i = 0; i < 4; ++i) {
    auto* r = new QRadioButton(qs(nazwy[i]), g);
    RG_Szkolenie->addButton(r, i);
    // Fills two rows of two: button 1 goes to row 0, column 1 and button 2 to row 1, column 0.
    u->addWidget(r, i / 2, i % 2);
  }
  addWide(g);
  db::Table& t = kody();
  int rodzaj = 0;
  if (!nowy && t.active() && !t.isEmpty()) {
    PoleTypu->setText(qs(t.fieldByName("KodSzkolen").asString()));
    // An existing code cannot be renamed: the field is locked, and validate does not write
    // KodSzkolen when correcting. Training records refer to the code by its text.
    PoleTypu->setEnabled(false);
    PoleOpisu->setText(qs(t.fieldByName("Nazwa").asString()));
    const std::string k = core::trim(t.fieldByName("TypSzkolen").asString());
    // Any other value, an empty one included, shows as "inne" and is stored as "I" at the next
    // save. A new code starts with "obowiązkowe".
    rodzaj = k == "O" ? 0 : k == "Z" ? 1 : k == "W" ? 2 : 3;
    setFirstFocus(PoleOpisu);
  } else {
    setFirstFocus(PoleTypu);
  }
  RG_Szkolenie->button(rodzaj)->setChecked(true);
  resize(460, 243);
}

// Checks the input and also writes the row, since these fields are plain widgets not bound to the
// table. A database error is not caught here; edytuj reports it and cancels the row.
bool TSzkoleniaKody_Edycja::validate() {
  db::Table& t = kody();
  const std::string kod = core::trim(PoleTypu->text().toStdString());
  // checkedId gives -1 when no button is checked; the lower bound turns that into 0, hence "O",
  // instead of reading before the array.
  const std::string rodzaj = kRodzaje[std::max(0, RG_Szkolenie->checkedId())];
  if (nowy_) {
    // One flag covers both reasons for refusal. A code of the wrong length sets it at once, so the
    // loop compares nothing; "AB" passes the length test and is then compared with each row until
    // a match or the end.
    bool powtorzony = core::length(kod) != 2;
    for (t.first(); !powtorzony && !t.eof(); t.next())
      powtorzony = core::trim(t.fieldByName("KodSzkolen").asString()) == kod;
    if (powtorzony)
      return refuse(
          "Unikalny symbol szkolenia został powtórzony lub jest nieprawidłowy!  Wprowadź "
          "poprawnie ...",
          PoleTypu);
    // The row is started only after the code has passed, so a refusal leaves no half-made row
    // behind.
    t.append();
    t.fieldByName("KodSzkolen").setAsString(kod);
  } else {
    t.edit();
  }
  t.fieldByName("Nazwa").setAsString(PoleOpisu->text().toStdString());
  t.fieldByName("TypSzkolen").setAsString(rodzaj);
  t.post();
  return true;
}

// The description comes from a lambda called on the spot because the base class needs it complete
// before this constructor's body runs.
TSzkoleniaKody_Tabela::TSzkoleniaKody_Tabela(QWidget* rodzic)
    : ui::GridForm(
          [] {
            ui::GridFormDescription d;
            d.caption = " ::..  Tabela z kodami szkoleń pracowników  ..::";
            d.source = &BazyLista->dsSzkoleniaKody;
            d.columns = {{"KODSZKOLEN", "Kod", 50},
                         {"NAZWA", " Nazwa szkolenia", 260},
                         {"TYPSZKOLEN", "Rodzaj", 60}};
            d.searchKind = ui::SearchKind::None;
            d.fullWorkArea = false;
            return d;
          }(),
          rodzic) {
  stronaWierszy(*this, 19);
  addCommand(
      "KlawNowy", "&Nowy", ui::icons::kNew, [this] { edytuj(true); }, 0, false);
  addCommand("KlawPopraw", "&Popraw", ui::icons::kEdit, [this] { edytuj(false); });
  addDeleteCommand([](db::DataSet&) { return std::string("Czy usunąć bieżący rekord?"); }, "&Usuń");
  addExitCommand(" Wyjście");
  resize(560, 480);
}

// Both outcomes share one dialog, and the row is written in its validate, so nothing is left to
// post here.
void TSzkoleniaKody_Tabela::edytuj(bool nowy) {
  try {
    TSzkoleniaKody_Edycja e(nowy);
    e.showModal();
  } catch (const db::Error& e) {
    ui::showRowError(e, kody());
  } catch (const std::exception&) {
    ui::info("Błąd edycji: \"Kody szkoleń\"");
  }
  // A post that failed after append or edit leaves the row pending; cancelling it returns the
  // table to Browse for the next command.
  if (kody().state() != db::DataSetState::Browse) kody().cancel();
  grid()->setFocus();
}

TSzkoleniaKody_Szukaj::TSzkoleniaKody_Szukaj(QWidget* rodzic)
    : ui::GridForm(
          [] {
            ui::GridFormDescription d;
            d.caption = "Wprowadź szukany kod szkolenia :";
            d.source = &BazyLista->dsSzkoleniaKody;
            d.columns = {{"KODSZKOLEN", "Kod", 50}, {"NAZWA", "Nazwa szkolenia", 260}};
            d.searchCaption = " Wprowadź początkowy fragment :";
            // Only the code is searched, by its beginning: typing "B" looks for codes that start
            // with B, and a training's name finds nothing.
            d.searchFields = {"KODSZKOLEN"};
            d.searchKind = ui::SearchKind::StartsWith;
            d.fullWorkArea = false;
            d.navigation = false;
            return d;
          }(),
          rodzic) {
  addChooseCommand(" Zatwierdź");
  addExitCommand(" Rezygnuj");
  resize(460, 420);
}

void mTabelaKodowSzkolenClick() {
  if (!MKsiega().czyFirmaOtwarta) return;
  // Declared before the form, so the form is destroyed first and the codes stay open for as long
  // as its grid exists.
  ui::TableGuard t;
  if (!t.open(kody(), "Błąd otwarcia:  " + ui::tableFileName(kody()) + "  Powtórz za chwilę  ..."))
    return;
  try {
    TSzkoleniaKody_Tabela f;
    f.showModal();
  } catch (const std::exception& e) {
    ui::showFailure(e, "Błąd w przygotowaniu tabeli \"Kody szkoleń\"");
  }
}

// --- Training file of a person ---

TSzkoleniaKartoteka_Edycja::TSzkoleniaKartoteka_Edycja(QWidget* rodzic)
    : ui::EditForm(" Wprowadź podstawowe informacje o szkoleniu pracownika : ", rodzic) {
  // The fields below are bound to this source, so what the user enters goes to the current row of
  // bSzkolenia. The dialog keeps no copy of its own.
  db::DataSource* ds = &BazyLista->dsSzkolenia;
  addPage("  Szkolenie  ");
  // The list of choices comes from the dictionary table, which edytuj names in f.tables so that it
  // is open for this dialog.
  Kod = addLookup("Kod szkolenia ", ds, "KODSZKOLEN", &BazyLista->dsSzkoleniaKody, "KODSZKOLEN",
                  "NAZWA");
  Kod->setMaxVisibleItems(8);
  // activated fires only when the user picks an item. Opening an existing record therefore does
  // not overwrite its stored name and kind with those of the dictionary.
  connect(Kod, &QComboBox::activated, this, [this](int) { KodWybrany(); });
  addEdit("Nazwa szkolenia ", ds, "NAZWA")->setFixedWidth(560);
  // Captions and stored letters are paired by position and use the same letters as kRodzaje, since
  // KodWybrany copies TYPSZKOLEN straight from the dictionary.
  addRadio(" Rodzaj  szkolenia ", ds, "TYPSZKOLEN",
           {"obowiązkowe", "zewnętrzne", "wewnętrzne", "inne"}, {"O", "Z", "W", "I"}, 4);
  addEdit("Informacja o szkoleniu", ds, "INFORMACJA")->setFixedWidth(560);
  // Builds one date row: a bound field with a button that opens the calendar. The click handler
  // copies e and pole, because it runs after the constructor and its locals are gone.
  auto data = [&](const std::string& podpis, const std::string& pole) {
    auto* e = new ui::DBEdit(this);
    e->bind(ds, pole);
    e->setFixedWidth(100);
    auto* b = new QToolButton(this);
    b->setText(QStringLiteral("..."));
    connect(b, &QToolButton::clicked, this, [this, e, pole] {
      core::Date wybrana;
      // The calendar's date is written only after OK and only while the row is being edited;
      // otherwise the old value stays.
      if (pokazKalendarz(dataKalendarza(pole), wybrana, this) == ui::mrOk &&
          szkolenia().state() != db::DataSetState::Browse)
        szkolenia().fieldByName(pole).setAsDate(wybrana);
      e->setFocus();
    });
    addRow(podpis, {e, b});
    return e;
  };
  Plan = data("Planowana data rozpoczęcia szkolenia ", "DATA_PLAN");
  addNote("( do zestawień i wydruków )");
  Start = data("Data rozpoczęcia szkolenia ", "DATA_START");
  Koniec = data("Data zakończenia szkolenia ", "DATA_KONIE");
  addEdit("Ocena ze świadectwa ukończenia szkolenia ", ds, "OSWIADECTW");
  addEdit("Ocena szkolenia przez uczestnika ", ds, "OUCZESTNIK");
  addEdit("Ocena szkolenia przez przełożonego ", ds, "OPRZELOZON");
  Sciezka = new ui::DBEdit(this);
  Sciezka->bind(ds, "SCIEZKASKA");
  Sciezka->setFixedWidth(520);
  auto* plik = new QToolButton(this);
  plik->setText(QStringLiteral("..."));
  connect(plik, &QToolButton::clicked, this, [this] {
    const std::string p =
        ui::openFileName("Ścieżka do pliku graficznego w formacie JPG", core::currentFolder(),
                         "Pliki graficzne (*.jpg);;Wszystkie zbiory (*.*)");
    // Cancelling the file dialog gives an empty path, which must not erase the stored one. Only
    // the path is kept in the record, so the picture has to remain where it is for KlawSkanClick
    // to find it.
    if (!p.empty() && szkolenia().state() != db::DataSetState::Browse)
      szkolenia().fieldByName("SCIEZKASKA").setAsString(p);
  });
  addRow("Ścieżka do pliku graficznego w formacie JPG", {Sciezka, plik});
  setFirstFocus(Kod);
  resize(900, 560);
}

// Copies the name and kind of the chosen code into the record. It reads the code from the row, not
// from the combo box, so the bound field has to be updated before this runs. A code missing from
// the dictionary leaves both fields as they were.
void TSzkoleniaKartoteka_Edycja::KodWybrany() {
  db::Table& s = szkolenia();
  db::Table& k = kody();
  if (s.state() == db::DataSetState::Browse || !k.active()) return;
  const std::string kod = s.fieldByName("KODSZKOLEN").asString();
  if (!k.locate("KODSZKOLEN", {db::Value(kod)})) return;
  s.fieldByName("NAZWA").setAsString(k.fieldByName("NAZWA").asString());
  s.fieldByName("TYPSZKOLEN").setAsString(k.fieldByName("TYPSZKOLEN").asString());
}

// Picks the day on which the calendar opens: the field's own date if it has one, for an empty end
// date the start date, and for the other fields the first day of the working period. A training
// that starts on 4 March thus offers 4 March as its end.
core::Date TSzkoleniaKartoteka_Edycja::dataKalendarza(const std::string& pole) const {
  db::Table& s = szkolenia();
  const core::Date d = s.fieldByName(pole).asDate();
  if (!d.isEmpty()) return d;
  if (core::upper(pole) == "DATA_KONIE") return s.fieldByName("DATA_START").asDate();
  return MKsiega().okresRoboczy.firstDay();
}

// Requires a planned date and a code; the start and end dates may stay empty. The length of 10
// stands for a complete date, two digits for the day, two for the month, four for the year and two
// separators. Nothing is posted here, unlike in the code editor.
bool TSzkoleniaKartoteka_Edycja::validate() {
  db::Table& s = szkolenia();
  return core::length(core::trim(s.fieldByName("DATA_PLAN").asString())) == 10 &&
         core::length(core::trim(s.fieldByName("KODSZKOLEN").asString())) == 2;
}

TSzkoleniaKartoteka_Skan::TSzkoleniaKartoteka_Skan(QWidget* rodzic) : ui::Form(rodzic) {
  setWindowTitle(qs(" Oryginalny dokument"));
  auto* u = new QVBoxLayout(this);
  Obraz = new QLabel(this);
  // The picture is stretched to the label whatever its own proportions, so the window's shape
  // decides how it looks.
  Obraz->setScaledContents(true);
  u->addWidget(Obraz, 1);
  auto* k = new QPushButton(qs("&Rezygnuj"), this);
  connect(k, &QPushButton::clicked, this, [this] { setModalResult(ui::mrCancel); });
  u->addWidget(k, 0, Qt::AlignRight);
  // An A4 sheet's proportion, as high as the work area.
  const QRect obszar = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
  // Width is height times 210/297, and adding 148, half of 297, rounds to the nearest pixel. For a
  // height of 1080: 226800 + 148 = 226948, divided by 297 gives 764, where plain division would
  // give 763.
  setGeometry(obszar.left(), obszar.top(), (obszar.height() * 210 + 148) / 297, obszar.height());
}

// On failure the label is left unchanged and the caller shows the message.
bool TSzkoleniaKartoteka_Skan::wczytaj(const std::string& plik) {
  QPixmap p;
  if (!p.load(qs(plik))) return false;
  Obraz->setPixmap(p);
  return true;
}

TSzkoleniaKartoteka_Tabela::TSzkoleniaKartoteka_Tabela(QWidget* rodzic)
    : ui::GridForm(
          [] {
            ui::GridFormDescription d;
            d.source = &BazyLista->dsSzkolenia;
            d.columns = {{"KODSZKOLEN", "Kod", 40},
                         {"NAZWA", "Nazwa szkolenia", 240},
                         {"TYPSZKOLEN", "Typ", 36},
                         {"DATA_PLAN", "D.planowana", 90},
                         {"INFORMACJA", "Informacja o szkoleniu", 220}};
            d.searchKind = ui::SearchKind::None;
            return d;
          }(),
          rodzic) {
  addCommand(
      "KlawNowy", "- Nowy", ui::icons::kNew, [this] { edytuj(true); }, Qt::Key_F4, false);
  addCommand(
      "KlawPopraw", "-Popraw", ui::icons::kEdit, [this] { edytuj(false); }, Qt::Key_F5);
  addCommand("KlawUsun", "Usuń", ui::icons::kDelete, [this] { KlawUsunClick(); });
  addCommand(
      "KlawSkan", "  Pokaż obraz w formacie JPG  ", ui::icons::kPrint, [this] { KlawSkanClick(); },
      0, false);
  addExitCommand(" Wyjście");
  grid()->addKey(Qt::Key_Escape, [this] { setModalResult(ui::mrCancel); });
  auto* prawy = new QWidget(this);
  prawy->setFixedWidth(240);
  auto* k = new QVBoxLayout(prawy);
  // Only the first entry spells out std::pair; the list takes its type from it, and the other
  // entries are converted to that type.
  for (auto [podpis, pole] : {std::pair{"Planowana data rozpoczęcia szkolenia ", "DATA_PLAN"},
                              {"Data rozpoczęcia szkolenia ", "DATA_START"},
                              {"Data zakończenia szkolenia ", "DATA_KONIE"}}) {
    k->addWidget(new QLabel(qs(podpis), prawy));
    auto* l = new ui::DBLabel(prawy);
    l->bind(&BazyLista->dsSzkolenia, pole);
    k->addWidget(l);
  }
  k->addStretch();
  setDetailPanel(prawy);
}

// The person is read when the form is shown, and a closed or empty bBiorca leaves the name out of
// the title. The grid starts on the last record in the table's order.
void TSzkoleniaKartoteka_Tabela::formShow() {
  db::Table& b = BazyLista->bBiorca;
  const std::string n = b.active() && !b.isEmpty()
                            ? core::trim(b.fieldByName("Nazwisko").asString()) + " " +
                                  core::trim(b.fieldByName("PierwszeIm").asString())
                            : std::string();
  setWindowTitle(qs(n + "   Tabela z informacjami o szkoleniach pracownika."));
  if (szkolenia().active()) szkolenia().last();
}

// Hands the editing to the base form's runNew or runEdit and supplies only the dialog, the extra
// table, the failure text and the values of a new row.
void TSzkoleniaKartoteka_Tabela::edytuj(bool nowy) {
  db::Table& s = szkolenia();
  if (!nowy && (!s.active() || s.isEmpty())) return;
  ui::EditFlow f;
  f.makeForm = [] { return std::make_unique<TSzkoleniaKartoteka_Edycja>(); };
  f.tables = {
      {&kody(), "Błąd otwarcia  :" + ui::tableFileName(kody()) + "  Spróbuj za chwilę ..."}};
  f.formFailureText = "Błąd edycji: \"Szkolenia\"";
  db::Table& b = BazyLista->bBiorca;
  const long long nr = b.fieldByName("NrPracowni").asInteger();
  const std::string nazwisko = b.fieldByName("Nazwisko").asString();
  const std::string imie = b.fieldByName("PierwszeIm").asString();
  // The values are captured by copy before the flow starts. NrPracowni is essential: the table is
  // filtered by it, so a row without it would vanish from this person's list. The names are stored
  // in the record as well.
  f.fillNewRow = [=](db::DataSet& w) {
    w.fieldByName("NrPracowni").setAsInteger(nr);
    w.fieldByName("Nazwisko").setAsString(nazwisko);
    w.fieldByName("PierwszeIm").setAsString(imie);
  };
  if (nowy) {
    s.last();
    runNew(f);
  } else {
    runEdit(f);
  }
}

void TSzkoleniaKartoteka_Tabela::KlawUsunClick() {
  db::Table& s = szkolenia();
  if (!s.active() || s.isEmpty()) return;
  ActivationHold hold(*this);
  if (ui::ask("Czy usunąć bieżący rekord?", ui::mrYes) == ui::mrYes) {
    try {
      s.remove();
    } catch (const db::Error&) {
      // A failed removal may leave the table in another state, which would block later commands
      // that expect Browse.
      if (s.state() != db::DataSetState::Browse) s.cancel();
      ui::info("Błąd usunięcia pozycji z tabeli!  Sprawdź ...");
    }
  }
  grid()->setFocus();
}

// The conditions run in order: a path is stored, the file exists, the picture loads. If any of
// them fails, the same message appears with the path, so it also covers a file that exists but
// cannot be read as a picture.
void TSzkoleniaKartoteka_Tabela::KlawSkanClick() {
  db::Table& s = szkolenia();
  const std::string sciezka = s.active() && !s.isEmpty()
                                  ? core::trim(s.fieldByName("SCIEZKASKA").asString())
                                  : std::string();
  try {
    TSzkoleniaKartoteka_Skan skan;
    if (!sciezka.empty() && core::fileExists(sciezka) && skan.wczytaj(sciezka))
      skan.showModal();
    else
      ui::info("Brak zdjęcia:  " + sciezka);
  } catch (const std::exception&) {
    ui::info("Błąd: \"Skan JPG\"!");
  }
  grid()->setFocus();
}

// The training table's guard ends before its filter is removed, and the person table's guard ends
// before the last two lines clear its filter.
void mKartotekaSzkolenPracownikowClick() {
  if (!MKsiega().czyFirmaOtwarta) return;
  TBazyLista& b = *BazyLista;
  {
    ui::TableGuard osoby;
    if (!osoby.open(b.bBiorca,
                    "Błąd otwarcia:  " + ui::tableFileName(b.bBiorca) + "  Powtórz za chwilę  ..."))
      return;
    // Stays false when the search throws, is refused or ends on an empty list, and then the
    // training table is not touched at all.
    bool wybrany = false;
    try {
      TSzukaj_Pracownikow p;
      p.RadioGroup1Tag = 0;
      wybrany = p.showModal() == ui::mrOk && !b.bBiorca.isEmpty();
    } catch (const std::exception& e) {
      ui::showFailure(e, "Błąd w przygotowaniu tabeli \"Szukaj pracownika\"");
    }
    if (wybrany) {
      db::Table& s = szkolenia();
      // Set before the table is opened, so the grid shows one person's records from the start:
      // number 17 gives "NRPRACOWNI=17".
      s.setFilter("NRPRACOWNI=" + std::to_string(b.bBiorca.fieldByName("NrPracowni").asInteger()));
      s.setFiltered(true);
      {
        ui::TableGuard t;
        if (t.open(s, "Błąd otwarcia:  ( szkolenia )!   Powtórz za chwilę  ...")) {
          try {
            TSzkoleniaKartoteka_Tabela f;
            f.showModal();
          } catch (const std::exception& e) {
            ui::showFailure(e, "Błąd w przygotowaniu kartoteki \"Szkolenia\"");
          }
        }
      }
      // Runs also after a failed opening or an exception in the form, so the next user of this
      // shared table sees all its rows.
      s.setFiltered(false);
      s.setFilter({});
    }
  }
  b.bBiorca.setFiltered(false);
  b.bBiorca.setFilter({});
}
