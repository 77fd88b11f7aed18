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
  for (auto [kod, nazwa] : {std::pair{"PL", "Polska"}, {"DE", "Niemcy"}, {"CZ", "Czechy"}}) {
    kraje.append();
    kraje.fieldByName("KOD").setAsString(kod);
    kraje.fieldByName("NAZWA").setAsString(nazwa);
    kraje.post();
  }
  kraje.first();
  kontrah.setFolder(folder.path());
  kontrah.setTableName("kontrah.dbf");
  kontrah.setIndexDefs({{"INAZWA", "NAZWA"}, {"INUMER", "NUMER"}});
  kontrah.setFieldFormat("KWOTA", ",0.00;", "0.00");
  kontrah.open();
  const char* cities[] = {"Kraków", "Łódź", "Gdańsk"};
  for (int i = 1; i <= rows; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "Firma %03d", i);
    kontrah.append();
    kontrah.fieldByName("NUMER").setAsInteger(i);
    kontrah.fieldByName("NAZWA").setAsString(name);
    kontrah.fieldByName("ADRES").setAsString("ul. Źródlana " + std::to_string(i * 12));
    kontrah.fieldByName("AKTYWNY").setAsString(i % 2 ? "T" : "N");
    kontrah.fieldByName("ZNACZNIK").setAsString(i % 2 ? "_" : "X");
    kontrah.fieldByName("PLATNIK").setAsBoolean(i % 2 == 0);
    kontrah.fieldByName("RODZAJ").setAsString(i % 2 ? "S" : "Z");
    kontrah.fieldByName("MIASTO").setAsString(cities[i % 3]);
    kontrah.fieldByName("KRAJ").setAsString(i % 2 ? "PL" : "DE");
    kontrah.fieldByName("DATA").setAsDate(core::Date::fromYmd(2024, 1, i % 28 + 1));
    kontrah.fieldByName("KWOTA").setAsCurrency(core::Currency::fromRaw(12345600LL * i));
    kontrah.post();
  }
  kontrah.first();
}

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

TKontrahent_Edycja::TKontrahent_Edycja(Tables& t) {
  setCaption("Wprowadź :");
  auto* layout = new QVBoxLayout(this);
  auto* fields = new QGridLayout;
  layout->addLayout(fields);
  int row = 0;
  auto add = [&](const char* caption, QWidget* control) {
    auto* label = new QLabel(QString::fromUtf8(caption), this);
    label->setBuddy(control);
    fields->addWidget(label, row, 0);
    fields->addWidget(control, row, 1);
    ++row;
  };
  lNumer = new ui::DBLabel(this);
  lNumer->bind(&t.dsKontrah, "NUMER");
  add("Numer :", lNumer);
  eNazwa = new ui::DBEdit(this);
  eNazwa->bind(&t.dsKontrah, "NAZWA");
  add("&Nazwa kontrahenta", eNazwa);
  eKwota = new ui::DBEdit(this);
  eKwota->bind(&t.dsKontrah, "KWOTA");
  add("&Kwota", eKwota);
  deData = new ui::DBDateEdit(this);
  deData->bind(&t.dsKontrah, "DATA");
  add("&Data wystawienia", deData);
  cbMiasto = new ui::DBComboBox(this, true);
  cbMiasto->setItems({"Kraków", "Łódź", "Gdańsk", "Żywiec"});
  cbMiasto->bind(&t.dsKontrah, "MIASTO");
  add("&Miejscowość", cbMiasto);
  lcKraj = new ui::DBLookupComboBox(this);
  lcKraj->setListSource(&t.dsKraje, "KOD", "NAZWA");
  lcKraj->bind(&t.dsKontrah, "KRAJ");
  add("K&raj", lcKraj);
  auto* flags = new QHBoxLayout;
  cbAktywny = new ui::DBCheckBox("&Aktywny", this);
  cbAktywny->setValues("T", "N");
  cbAktywny->bind(&t.dsKontrah, "AKTYWNY");
  cbZnacznik = new ui::DBCheckBox("&Zaznaczony", this);
  cbZnacznik->setValues("X", "_");
  cbZnacznik->bind(&t.dsKontrah, "ZNACZNIK");
  cbPlatnik = new ui::DBCheckBox("&Płatnik VAT", this);
  cbPlatnik->bind(&t.dsKontrah, "PLATNIK");
  flags->addWidget(cbAktywny);
  flags->addWidget(cbZnacznik);
  flags->addWidget(cbPlatnik);
  flags->addStretch();
  fields->addLayout(flags, row++, 1);
  rgRodzaj = new ui::DBRadioGroup(" Rejestr ", this);
  rgRodzaj->setItems({"Sprzedaż", "Zakup", "Żaden"}, {"S", "Z", "_"}, 3);
  rgRodzaj->bind(&t.dsKontrah, "RODZAJ");
  fields->addWidget(rgRodzaj, row++, 1);
  mUwagi = new ui::DBMemo(this);
  mUwagi->bind(&t.dsKontrah, "UWAGI");
  mUwagi->setMaximumHeight(70);
  add("&Uwagi", mUwagi);
  auto* buttons = new QHBoxLayout;
  KlawDobrze = new QPushButton(ui::themeIcon(ui::icons::kOk), "&Zatwierdź", this);
  KlawRezygnuj = new QPushButton(ui::themeIcon(ui::icons::kCancel), "&Rezygnuj", this);
  KlawDobrze->setToolTip("Zatwierdzenie wprowadzonych informacji ");
  buttons->addStretch();
  buttons->addWidget(KlawDobrze);
  buttons->addWidget(KlawRezygnuj);
  layout->addStretch();
  layout->addLayout(buttons);
  QObject::connect(KlawDobrze, &QPushButton::clicked, [this] { setModalResult(ui::mrOk); });
  QObject::connect(KlawRezygnuj, &QPushButton::clicked, [this] { setModalResult(ui::mrCancel); });
  setEnterMovesFocus(true);
  setEscapeCloses(true);
  resize(620, 440);
}

TKontrahent_Tabela::TKontrahent_Tabela(Tables& t) : tables(t) {
  setCaption("Tabela kontrahentów");
  TabelaKontrahent = new ui::DBGrid(this);
  TabelaKontrahent->setDataSource(&t.dsKontrah);
  TabelaKontrahent->setColumns({{"NUMER", "Numer", 60},
                                {"NAZWA", "Nazwa kontrahenta"},
                                {"ADRES", "Adres"},
                                {"MIASTO", "Miejscowość"},
                                {"DATA", "D.wystawienia"},
                                {"KWOTA", "Kwota brutto"}});
  pattern = new ui::GridFormPattern(*this, *TabelaKontrahent);
  pattern->setMatcher([](db::DataSet& set, const std::string& text) {
    std::string key = core::upper(core::trim(text));
    for (const char* field : {"NUMER", "NAZWA", "ADRES"})
      if (core::pos(key, core::upper(set.fieldByName(field).asString())) > 0) return true;
    return false;
  });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(TabelaKontrahent, 1);
  auto* bars = new QHBoxLayout;
  bars->addWidget(pattern->navigationBar());
  bars->addSpacing(12);
  bars->addWidget(pattern->searchBar(" Wprowadź numer, nazwę lub adres kontrahenta :"), 1);
  layout->addLayout(bars);
  pattern->addCommand(
      "KlawPokaz", "- Pokaż", ui::icons::kView, [] {}, Qt::Key_F3);
  pattern->addCommand(
      "KlawNowy", "- Nowy", ui::icons::kNew, [this] { ++nowyCount; }, Qt::Key_F4, false);
  pattern->addCommand(
      "KlawPopraw", "-Popraw", ui::icons::kEdit, [this] { ++poprawCount; }, Qt::Key_F5);
  pattern->addCommand("KlawUsun", "Usuń", ui::icons::kDelete, [this] {
    auto& k = tables.kontrah;
    if (!pattern->confirmDelete(
            "Czy usunąć kontrahenta \"" + k.fieldByName("NAZWA").asString() + "\" ?", ui::mrYes))
      return;
    k.remove();
  });
  pattern->addCommand("KlawDruk", "wydruk", ui::icons::kPrint, [this] { ++drukCount; });
  auto* exit = pattern->addCommand(
      "KlawExit", " Wyjście", ui::icons::kExit, [this] { setModalResult(ui::mrCancel); }, 0, false);
  exit->setToolTip("Esc");
  layout->addWidget(pattern->commandBar());
  setEscapeCloses(true);
  resize(900, 600);
}

void TKontrahent_Tabela::formActivate() {
  TabelaKontrahent->setFocus();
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
  auto command = [this](ui::MenuItem& item) {
    lastTag = item.Tag;
    ++runs;
  };
  MWariantA->onClick = command;
  MWariantB->onClick = command;
  QToolBar* bar = addToolBar("ToolBar1");
  SpeedButton1 = new ui::ToolButton(ui::icons::kNew, " Rejestracja dokumentów ", this);
  SpeedButton1->onClick = [this](ui::ToolButton&) { MRejestracjaDokumentow->trigger(); };
  SpeedButton3 = new ui::ToolButton(ui::icons::kPrint, " Wydruk raportu kasowego ", this);
  bar->addWidget(SpeedButton1);
  bar->addWidget(SpeedButton3);
  MRejestracjaDokumentow->onClick = [this](ui::MenuItem& item) {
    lastTag = item.Tag;
    ++runs;
  };
  PasekStanu = new ui::StatusPanels({220, 640, 100}, this);
  setStatusBar(PasekStanu);
  PasekStanu->setPanelText(0, "Styczeń 2024");
  PasekStanu->setPanelText(1, "Operator: Zażółć Gęślą");
  PasekStanu->setPanelText(2, "15-01-2024");
  auto* centre = new QWidget(this);
  centre->setAutoFillBackground(true);
  QPalette palette = centre->palette();
  palette.setColor(QPalette::Window, QColor(209, 226, 239));
  centre->setPalette(palette);
  auto* layout = new QVBoxLayout(centre);
  layout->addStretch();
  postep = new ui::ProgressGroup(centre);
  postep->setFixedWidth(400);
  layout->addWidget(postep, 0, Qt::AlignHCenter);
  setCentralWidget(centre);
  resize(1024, 768);
}

}  // namespace sample
