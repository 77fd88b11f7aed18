/*
 * Builds the sample data and windows that the form tests work on: two real DBF tables, an edit
 * form and a grid form over them, and a main window. Tables creates and fills the files and leaves
 * both cursors on the first record. The two forms reach the data through its dsKontrah and dsKraje
 * sources, so it must outlive them. The grid form creates a fresh edit form for each view, new or
 * edit command. The main window uses no table; its commands only write lastTag and runs, which
 * tests read back.
 */
#include "sample_forms.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "platform/core/date.h"
#include "platform/core/text.h"
#include "platform/dbase/schema.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"

namespace sample {

// The row values are computed from the row number alone, so a test can work out what any record
// holds. With rows equal to 0 the customer table stays empty, while the countries are still
// filled.
Tables::Tables(int rows) {
  db::createTable(folder.file("KONTRAH.DBF"),
                  {db::FieldDef::integer("NUMER"), db::FieldDef::character("NAZWA", 30),
                   db::FieldDef::character("ADRES", 30), db::FieldDef::character("AKTYWNY", 1),
                   db::FieldDef::character("ZNACZNIK", 1), db::FieldDef::boolean("PLATNIK"),
                   db::FieldDef::character("RODZAJ", 1), db::FieldDef::character("MIASTO", 20),
                   db::FieldDef::character("KRAJ", 2), db::FieldDef::character("UWAGI", 60),
                   db::FieldDef::date("DATA"), db::FieldDef::currency("KWOTA", 2)});
  db::createTable(folder.file("KRAJE.DBF"),
                  {db::FieldDef::character("KOD", 2), db::FieldDef::character("NAZWA", 26)});
  kraje.setFolder(folder.path());
  kraje.setTableName("KRAJE.DBF");
  kraje.open();
  // KOD is what the customer rows store in KRAJ, so the codes PL and DE used below must be in this
  // list.
  for (auto [kod, nazwa] : {std::pair{"PL", "Polska"}, {"DE", "Niemcy"}, {"CZ", "Czechy"}}) {
    kraje.append();
    kraje.fieldByName("KOD").setAsString(kod);
    kraje.fieldByName("NAZWA").setAsString(nazwa);
    kraje.post();
  }
  kraje.first();
  kontrah.setFolder(folder.path());
  // The file was created as KONTRAH.DBF, so opening it by this name relies on a lookup that
  // ignores case.
  kontrah.setTableName("kontrah.dbf");
  kontrah.setIndexDefs({{"INAZWA", "NAZWA"}, {"INUMER", "NUMER"}});
  kontrah.setFieldFormat("KWOTA", ",0.00;", "0.00");
  kontrah.open();
  const char* cities[] = {"Kraków", "Łódź", "Gdańsk"};
  for (int i = 1; i <= rows; ++i) {
    char name[32];
    // The padding to three digits makes the order by name equal the order by number up to 999:
    // "Firma 002" comes before "Firma 010".
    std::snprintf(name, sizeof name, "Firma %03d", i);
    kontrah.append();
    kontrah.fieldByName("NUMER").setAsInteger(i);
    kontrah.fieldByName("NAZWA").setAsString(name);
    kontrah.fieldByName("ADRES").setAsString("ul. Źródlana " + std::to_string(i * 12));
    // Odd and even rows differ in every two-valued field. Row 1 gets T, "_", false, S and PL; row
    // 2 gets N, X, true, Z and DE.
    kontrah.fieldByName("AKTYWNY").setAsString(i % 2 ? "T" : "N");
    kontrah.fieldByName("ZNACZNIK").setAsString(i % 2 ? "_" : "X");
    kontrah.fieldByName("PLATNIK").setAsBoolean(i % 2 == 0);
    kontrah.fieldByName("RODZAJ").setAsString(i % 2 ? "S" : "Z");
    // Row 1 gets Łódź, row 2 Gdańsk and row 3 Kraków, because the remainder of 1 picks the second
    // city.
    kontrah.fieldByName("MIASTO").setAsString(cities[i % 3]);
    kontrah.fieldByName("KRAJ").setAsString(i % 2 ? "PL" : "DE");
    // Keeps the day between 1 and 28: row 1 falls on 2 January, row 27 on the 28th and row 28 on
    // the 1st again.
    kontrah.fieldByName("DATA").setAsDate(core::Date::fromYmd(2024, 1, i % 28 + 1));
    // The LL suffix makes the product 64 bits wide; a 32-bit int would overflow from row 174 on.
    kontrah.fieldByName("KWOTA").setAsCurrency(core::Currency::fromRaw(12345600LL * i));
    kontrah.post();
  }
  kontrah.first();
}

// Opens the table a second time through its own reader, so the value comes from the file and the
// cursor of kontrah does not move. The text is copied out before the reader closes.
std::string Tables::fileValue(int recordNumber, const std::string& field) {
  db::Table reader;
  reader.setFolder(folder.path());
  reader.setTableName("KONTRAH.DBF");
  reader.open();
  reader.setRecNo(recordNumber);
  std::string value = reader.fieldByName(field).asString();
  reader.close();
  return value;
}

TKontrahent_Edycja::TKontrahent_Edycja(Tables& t) : ui::EditForm("Wprowadź :") {
  lNumer = addLabel("Numer :", &t.dsKontrah, "NUMER");
  eNazwa = addEdit("&Nazwa kontrahenta", &t.dsKontrah, "NAZWA");
  eKwota = addEdit("&Kwota", &t.dsKontrah, "KWOTA");
  deData = addDate("&Data wystawienia", &t.dsKontrah, "DATA");
  cbMiasto = addCombo("&Miejscowość", &t.dsKontrah, "MIASTO",
                      {"Kraków", "Łódź", "Gdańsk", "Żywiec"}, true);
  lcKraj = addLookup("K&raj", &t.dsKontrah, "KRAJ", &t.dsKraje, "KOD", "NAZWA");
  cbAktywny = new ui::DBCheckBox("&Aktywny", this);
  // The first value stands for checked, the second for unchecked, and both must match what Tables
  // writes. PLATNIK is a boolean field and needs no such pair.
  cbAktywny->setValues("T", "N");
  cbAktywny->bind(&t.dsKontrah, "AKTYWNY");
  cbZnacznik = new ui::DBCheckBox("&Zaznaczony", this);
  cbZnacznik->setValues("X", "_");
  cbZnacznik->bind(&t.dsKontrah, "ZNACZNIK");
  cbPlatnik = new ui::DBCheckBox("&Płatnik VAT", this);
  cbPlatnik->bind(&t.dsKontrah, "PLATNIK");
  addRow("", {cbAktywny, cbZnacznik, cbPlatnik});
  // Labels and stored values pair up by position: choosing "Zakup" writes Z. The two lists must
  // keep the same length and order.
  rgRodzaj = addRadio(" Rejestr ", &t.dsKontrah, "RODZAJ", {"Sprzedaż", "Zakup", "Żaden"},
                      {"S", "Z", "_"}, 3);
  mUwagi = addMemo("&Uwagi", &t.dsKontrah, "UWAGI");
  // A second name for the same button, not another one.
  KlawDobrze = KlawZatwierdz;
  // Runs later than the constructor and reads eNazwa through this, so it sees what the field holds
  // at that moment.
  validation = [this] {
    return refuseIfEmpty(eNazwa, "Nazwa kontrahenta nie została wprowadzona! Sprawdź ...");
  };
  resize(620, 440);
}

namespace {

ui::GridFormDescription opisTabeli(Tables& t) {
  ui::GridFormDescription d;
  d.caption = "Tabela kontrahentów";
  d.source = &t.dsKontrah;
  d.columns = {{"NUMER", "Numer", 60},    {"NAZWA", "Nazwa kontrahenta"},
               {"ADRES", "Adres"},        {"MIASTO", "Miejscowość"},
               {"DATA", "D.wystawienia"}, {"KWOTA", "Kwota brutto"}};
  // Names the same three fields as searchFields below; change the two together.
  d.searchCaption = " Wprowadź numer, nazwę lub adres kontrahenta :";
  d.searchFields = {"NUMER", "NAZWA", "ADRES"};
  d.fullWorkArea = false;
  return d;
}

}  // namespace

// The description is built from the parameter t, because the base is constructed before the member
// tables is set.
TKontrahent_Tabela::TKontrahent_Tabela(Tables& t) : ui::GridForm(opisTabeli(t)), tables(t) {
  TabelaKontrahent = grid();
  pattern = &GridForm::pattern();
  // Makes a new form at each call. The commands below keep copies of this lambda, since the local
  // one is gone when the constructor ends.
  auto edycja = [this] { return std::unique_ptr<ui::Form>(new TKontrahent_Edycja(tables)); };
  nowy.makeForm = [this, edycja] {
    ++nowyCount;
    return edycja();
  };
  // Starting values for a new row only; the edit command has no such step.
  nowy.fillNewRow = [](db::DataSet& set) {
    set.fieldByName("AKTYWNY").setAsString("T");
    set.fieldByName("KRAJ").setAsString("PL");
  };
  nowy.beforePost = [](db::DataSet& set) { set.fieldByName("ZNACZNIK").setAsString("X"); };
  nowy.numberField = "NUMER";
  nowy.formFailureText = "Błąd: - wprowadzanie \"Kontrahenci\"";
  popraw.makeForm = [this, edycja] {
    ++poprawCount;
    return edycja();
  };
  popraw.formFailureText = "Błąd: - poprawianie \"Kontrahenci\"";
  ui::EditFlow pokaz;
  // Takes the plain factory, so viewing a record changes neither nowyCount nor poprawCount.
  pokaz.makeForm = edycja;
  addViewCommand(pokaz);
  addNewCommand(nowy);
  addEditCommand(popraw);
  // The question is put together when the command runs, so it names the customer current at that
  // time.
  addDeleteCommand([](db::DataSet& set) {
    return "Czy usunąć kontrahenta \"" + set.fieldByName("NAZWA").asString() + "\" ?";
  });
  addCommand("KlawDruk", "wydruk", ui::icons::kPrint, [this] { ++drukCount; });
  addExitCommand();
}

// The base class does its own activation first; the move comes after it, so the form starts on the
// last record although Tables left the cursor on the first.
void TKontrahent_Tabela::formActivate() {
  GridForm::formActivate();
  tables.kontrah.last();
}

TGlowne::TGlowne() {
  setWindowTitle("  System  zarządzania  \" TOLMAR \" ");
  QMenu* menu = menuBar()->addMenu("  KsięgaP&rzychodów  ");
  MRejestracjaDokumentow =
      new ui::MenuItem("Rejestracja  &dokumentów w księdze i rejestrze Vat", this);
  MRejestracjaDokumentow->setShortcutText("Ctrl+R");
  MWariantA = new ui::MenuItem("bieżący miesiąc", this, 1);
  MWariantB = new ui::MenuItem("w całym roku", this, 2);
  MKoniec = new ui::MenuItem("Koniec  pracy  w  programie", this);
  MKoniec->setShortcutText("Ctrl+X");
  menu->addAction(MRejestracjaDokumentow);
  menu->addAction(MWariantA);
  menu->addAction(MWariantB);
  menu->addSeparator();
  menu->addAction(MKoniec);
  menuBar()->addMenu("  &Wydruki  ");
  menuBar()->addMenu("  Po&moc  ");
  // Takes the item as an argument, so one handler serves both variants and tells them apart by
  // Tag.
  auto command = [this](ui::MenuItem& item) {
    lastTag = item.Tag;
    ++runs;
  };
  MWariantA->onClick = command;
  MWariantB->onClick = command;
  QToolBar* bar = addToolBar("ToolBar1");
  SpeedButton1 = new ui::ToolButton(ui::icons::kNew, " Rejestracja dokumentów ", this);
  // Goes through the menu item, so the button shares its handler and its tag. The handler may be
  // set further down because it is looked up only at the click.
  SpeedButton1->onClick = [this](ui::ToolButton&) { MRejestracjaDokumentow->trigger(); };
  SpeedButton3 = new ui::ToolButton(ui::icons::kPrint, " Wydruk raportu kasowego ", this);
  bar->addWidget(SpeedButton1);
  bar->addWidget(SpeedButton3);
  MRejestracjaDokumentow->onClick = [this](ui::MenuItem& item) {
    lastTag = item.Tag;
    ++runs;
  };
  // Three widths make three panels, and the indexes 0 to 2 below rely on that.
  PasekStanu = new ui::StatusPanels({220, 640, 100}, this);
  setStatusBar(PasekStanu);
  PasekStanu->setPanelText(0, "Styczeń 2024");
  PasekStanu->setPanelText(1, "Operator: Zażółć Gęślą");
  PasekStanu->setPanelText(2, "15-01-2024");
  auto* centre = new QWidget(this);
  // A plain child widget does not paint its own background by default, so the colour set below
  // would not show without this.
  centre->setAutoFillBackground(true);
  QPalette palette = centre->palette();
  palette.setColor(QPalette::Window, QColor(209, 226, 239));
  centre->setPalette(palette);
  auto* layout = new QVBoxLayout(centre);
  // Takes up the free height above and so keeps the progress group at the bottom edge.
  layout->addStretch();
  postep = new ui::ProgressGroup(centre);
  postep->setFixedWidth(400);
  layout->addWidget(postep, 0, Qt::AlignHCenter);
  setCentralWidget(centre);
  resize(1024, 768);
}

}  // namespace sample
