// The grid form and edit form kits: the New / Edit / View / Delete flows with posting,
// cancelling and their fixed failure messages, the flow's own tables, the preset mode of
// forms that start the row themselves, the begins-with search, and the edit form's rows,
// Enter / Esc and validation.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTabWidget>
#include <QToolButton>
#include <stdexcept>

#include "platform/dbase/error.h"
#include "platform/forms/focus_rules.h"
#include "platform/forms/gtest_driver.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "sample_forms.h"

namespace {

using sample::TKontrahent_Edycja;
using sample::TKontrahent_Tabela;

class KitTest : public ::testing::Test {
 protected:
  KitTest() : tables(3), form(tables) {}
  // Presses a command of the grid form while it runs, then closes it.
  void run(const std::function<void(TKontrahent_Tabela&)>& script) {
    driver.onForm<TKontrahent_Tabela>(
        [&](TKontrahent_Tabela& f) {
          script(f);
          ui::press(*f.command("KlawExit"));
        },
        1);
    EXPECT_EQ(form.showModal(), ui::mrCancel);
  }
  void press(const std::string& command) { ui::press(*form.command(command)); }

  ui::GTestDriver driver;
  sample::Tables tables;
  TKontrahent_Tabela form;
};

TEST_F(KitTest, NewPostsTheFilledAndNumberedRowOnOkAndCancelsOtherwise) {
  driver.onForm<TKontrahent_Edycja>(ui::mrCancel, 1);
  driver.onForm<TKontrahent_Edycja>(
      [&](TKontrahent_Edycja& e) {
        EXPECT_EQ(tables.kontrah.state(), db::DataSetState::Insert);
        EXPECT_TRUE(e.cbAktywny->isChecked());  // the filler's "T"
        ui::typeText(*e.eNazwa, "Nowa Spółka");
        ui::press(*e.KlawZatwierdz);
      },
      1);
  run([&](TKontrahent_Tabela&) {
    press("KlawNowy");
    EXPECT_EQ(tables.kontrah.state(), db::DataSetState::Browse);
    EXPECT_EQ(tables.kontrah.recordCount(), 3);
    ui::pressKey(*form.TabelaKontrahent, Qt::Key_F4);
    EXPECT_EQ(tables.kontrah.state(), db::DataSetState::Browse);
    EXPECT_EQ(form.TabelaKontrahent->model()->rowCount(), 4);
    EXPECT_EQ(form.focusWidget(), form.TabelaKontrahent);
  });
  EXPECT_EQ(tables.fileValue(4, "NAZWA"), "Nowa Spółka");
  EXPECT_EQ(tables.fileValue(4, "NUMER"), "4");
  EXPECT_EQ(tables.fileValue(4, "KRAJ"), "PL");
  EXPECT_EQ(tables.fileValue(4, "ZNACZNIK"), "X");
  EXPECT_EQ(form.nowyCount, 2);
  EXPECT_TRUE(driver.messages().empty());
}

TEST_F(KitTest, EditPostsTheCurrentRowOnOkOnly) {
  driver.onForm<TKontrahent_Edycja>(
      [](TKontrahent_Edycja& e) {
        e.eNazwa->clear();
        ui::typeText(*e.eNazwa, "Zmieniona");
        ui::press(*e.KlawRezygnuj);
      },
      1);
  driver.onForm<TKontrahent_Edycja>(
      [](TKontrahent_Edycja& e) {
        e.eNazwa->clear();
        ui::typeText(*e.eNazwa, "Poprawiona");
        ui::press(*e.KlawZatwierdz);
      },
      1);
  run([&](TKontrahent_Tabela&) {
    tables.kontrah.setRecNo(2);
    press("KlawPopraw");
    EXPECT_EQ(tables.fileValue(2, "NAZWA"), "Firma 002");
    // The activation after the edit form ran once the row was cancelled: it moved to the last
    // row of a table that holds no pending change.
    EXPECT_EQ(tables.kontrah.recNo(), 3);
    EXPECT_EQ(tables.kontrah.fieldByName("NAZWA").asString(), "Firma 003");
    tables.kontrah.setRecNo(2);
    ui::pressKey(*form.TabelaKontrahent, Qt::Key_F5);
    EXPECT_EQ(tables.kontrah.state(), db::DataSetState::Browse);
  });
  EXPECT_EQ(tables.fileValue(2, "NAZWA"), "Poprawiona");
  EXPECT_EQ(tables.fileValue(2, "NUMER"), "2");  // numbering is New's only
}

TEST_F(KitTest, ViewShowsTheFormWithNothingToChange) {
  driver.onForm<TKontrahent_Edycja>([](TKontrahent_Edycja& e) {
    EXPECT_TRUE(e.viewOnly());
    EXPECT_FALSE(e.eNazwa->isEnabled());
    EXPECT_FALSE(e.rgRodzaj->isEnabled());
    EXPECT_EQ(e.focusWidget(), e.KlawZatwierdz);
    ui::press(*e.KlawZatwierdz);
  });
  run([&](TKontrahent_Tabela&) {
    press("KlawPokaz");
    EXPECT_EQ(tables.kontrah.state(), db::DataSetState::Browse);
  });
  EXPECT_EQ(tables.kontrah.recordCount(), 3);
}

TEST_F(KitTest, FailuresGiveTheirFixedMessageAndLeaveTheTableBrowsing) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    std::function<void(TKontrahent_Tabela&)> act;
    std::string message;
  };
  auto pressing = [this](const char* name) {
    return [this, name](TKontrahent_Tabela&) { press(name); };
  };
  db::Table other("bKontrahInny");
  other.setFolder(tables.folder.path());
  other.setTableName("KONTRAH.DBF");
  ui::EditFlow failing;
  failing.makeForm = []() -> std::unique_ptr<ui::Form> { throw std::runtime_error("no form"); };
  failing.formFailureText = "Błąd: - poprawianie \"Kontrahenci\"";
  const std::string inUse =
      ui::errorText(db::Error("kontrah.dbf", "record in use", db::ErrorKind::RecordInUse));
  std::vector<Case> cases = {
      {"a write failing on post",
       [&] {
         tables.kontrah.beforePost = [](db::DataSet&) {
           throw db::Error("/x/kontrah.dbf", "disk full", db::ErrorKind::Write);
         };
         driver.onForm<TKontrahent_Edycja>(
             [](TKontrahent_Edycja& e) {
               ui::typeText(*e.eNazwa, "Nowa");
               ui::press(*e.KlawZatwierdz);
             },
             1);
       },
       pressing("KlawNowy"), "Błąd zapisu:  kontrah.dbf"},
      {"a record held elsewhere on delete",
       [&] {
         tables.kontrah.beforeDelete = [](db::DataSet&) {
           throw db::Error("kontrah.dbf", "record in use", db::ErrorKind::RecordInUse);
         };
         driver.onMessage("Czy usunąć", ui::mrYes, 1);
       },
       pressing("KlawUsun"), inUse},
      {"a record another component edits",
       [&] {
         other.open();
         other.first();
         other.edit();
       },
       [&](TKontrahent_Tabela&) {
         tables.kontrah.first();
         press("KlawPopraw");
         other.cancel();
         other.close();
       },
       "Informacje w tabeli  KONTRAH.DBF  są zmieniane przez innego operatora!\n"
       "Powtórz za chwilę  ..."},
      {"an edit form that fails", [] {},
       [&](TKontrahent_Tabela& f) { EXPECT_FALSE(f.runEdit(failing)); }, failing.formFailureText},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.arrange();
    driver.onMessage(c.message, ui::mrOk, 1);
    run([&](TKontrahent_Tabela& f) {
      c.act(f);
      EXPECT_EQ(tables.kontrah.state(), db::DataSetState::Browse);
      EXPECT_EQ(tables.kontrah.recordCount(), 3);
      EXPECT_EQ(form.focusWidget(), form.TabelaKontrahent);
    });
    ASSERT_FALSE(driver.messages().empty());
    EXPECT_EQ(driver.messages().back().text, c.message);
    tables.kontrah.beforePost = nullptr;
    tables.kontrah.beforeDelete = nullptr;
    driver.clearRecords();
  }
  EXPECT_EQ(tables.fileValue(1, "NAZWA"), "Firma 001");
}

TEST_F(KitTest, DeleteRemovesTheRowTheQuestionNamed) {
  driver.onMessage("Czy usunąć kontrahenta \"Firma 002\" ?", ui::mrYes, 1);
  run([&](TKontrahent_Tabela&) {
    tables.kontrah.setRecNo(2);
    press("KlawUsun");
  });
  EXPECT_EQ(tables.kontrah.recordCount(), 2);
  for (tables.kontrah.first(); !tables.kontrah.eof(); tables.kontrah.next())
    EXPECT_NE(tables.kontrah.fieldByName("NAZWA").asString(), "Firma 002");
}

TEST_F(KitTest, FlowTablesOpenForTheFormAndCloseAfterIt) {
  db::Table slownik("bSlownik");
  slownik.setFolder(tables.folder.path());
  slownik.setTableName("KRAJE.DBF");
  db::Table brak("bBrak");
  brak.setFolder(tables.folder.path());
  brak.setTableName("BRAK.DBF");
  ui::EditFlow flow;
  flow.makeForm = [&] { return std::unique_ptr<ui::Form>(new TKontrahent_Edycja(tables)); };
  flow.tables = {{&slownik}};
  driver.onForm<TKontrahent_Edycja>(
      [&](TKontrahent_Edycja& e) {
        EXPECT_TRUE(slownik.active());
        ui::press(*e.KlawRezygnuj);
      },
      1);
  driver.onMessage("Brak pliku", ui::mrOk, 1);
  run([&](TKontrahent_Tabela& f) {
    EXPECT_FALSE(f.runNew(flow));
    EXPECT_FALSE(slownik.active());
    // A table that cannot be opened: named as missing (not the flow's retry text), no row and
    // no form.
    flow.tables = {{&slownik}, {&brak, ui::databaseUnavailableText("tabelą brakującą")}};
    EXPECT_FALSE(f.runNew(flow));
    EXPECT_FALSE(slownik.active());
    EXPECT_EQ(tables.kontrah.state(), db::DataSetState::Browse);
  });
  EXPECT_EQ(tables.kontrah.recordCount(), 3);
  EXPECT_EQ(driver.formsShown().size(), 2u);  // the grid and one edit form
  ASSERT_EQ(driver.messages().size(), 1u);
  EXPECT_EQ(driver.messages()[0].text,
            "Brak pliku  BRAK.DBF  w folderze danych.\nOdtwórz go z kopii bezpieczeństwa.");
}

// A form that reads its mode from the preset result and starts the row itself (6 new,
// 7 change), as the typical-entries form does.
class TrybowaEdycja : public ui::EditForm {
 public:
  explicit TrybowaEdycja(sample::Tables& t) : tables(t) {
    eNazwa = addEdit("&Nazwa :", &t.dsKontrah, "NAZWA");
  }
  int trybEdycji = 0;
  ui::DBEdit* eNazwa;
  sample::Tables& tables;

 protected:
  void formActivate() override {
    if (trybEdycji == 0) {
      trybEdycji = modalResult();
      setModalResult(ui::mrNone);
      if (trybEdycji == 6) {
        tables.kontrah.append();
      } else {
        tables.kontrah.edit();
      }
    }
    EditForm::formActivate();
  }
};

TEST_F(KitTest, PresetModeLetsTheFormStartTheRow) {
  ui::EditFlow flow;
  flow.makeForm = [&] { return std::unique_ptr<ui::Form>(new TrybowaEdycja(tables)); };
  flow.presetResult = 6;
  flow.formStartsRow = true;
  driver.onForm<TrybowaEdycja>(
      [](TrybowaEdycja& e) {
        EXPECT_EQ(e.trybEdycji, 6);
        ui::typeText(*e.eNazwa, "Z trybu");
        ui::press(*e.KlawZatwierdz);
      },
      1);
  run([&](TKontrahent_Tabela& f) { EXPECT_TRUE(f.runNew(flow)); });
  EXPECT_EQ(tables.fileValue(4, "NAZWA"), "Z trybu");
}

TEST(GridKit, BeginsWithSearchFollowsEveryChangeIgnoringCase) {
  sample::Tables t(12);
  ui::GridFormDescription d;
  d.caption = "Wybór";
  d.source = &t.dsKontrah;
  d.columns = {{"NAZWA", "Nazwa"}};
  d.searchCaption = " Wprowadź początkowy fragment :";
  d.searchFields = {"NAZWA"};
  d.searchKind = ui::SearchKind::StartsWith;
  d.fullWorkArea = false;
  d.navigation = false;
  ui::GridForm picker(d);
  QLineEdit* box = picker.pattern().searchBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(picker.findChild<QLabel*>()->text().toStdString(), " Wprowadź początkowy fragment :");
  ui::typeText(*box, "firma 01");
  EXPECT_EQ(t.kontrah.recNo(), 10);
  ui::typeText(*box, "1");
  EXPECT_EQ(t.kontrah.recNo(), 11);
  ui::typeText(*box, "9");  // "firma 0119": none, the cursor stays
  EXPECT_EQ(t.kontrah.recNo(), 11);
  EXPECT_EQ(box->text().toStdString(), "firma 0119");
}

TEST(GridKit, PickerChoosesOnlyARowWithTheResultOfItsButton) {
  sample::Tables t(0);
  ui::GridFormDescription d;
  d.caption = " Wprowadź początkowy fragment miejscowości : ";
  d.source = &t.dsKontrah;
  d.columns = {{"NAZWA", "Nazwa"}};
  d.searchCaption = " Wprowadź początkowy fragment :";
  d.searchFields = {"NAZWA"};
  d.searchKind = ui::SearchKind::StartsWith;
  d.fullWorkArea = false;
  ui::GridForm picker(d);
  picker.addChooseCommand(" Zatwierdź ( p.dochodowy )");
  picker.addChooseCommand(" Zatwierdź ( p.Vat )", ui::mrYes, "KlawZatwierdzVat");
  picker.addCommand(
      "KlawRezygnuj", " Rezygnuj", ui::icons::kCancel, [&] { picker.setModalResult(ui::mrCancel); },
      0, false);
  ui::GTestDriver driver;
  QLineEdit* box = picker.pattern().searchBox();
  driver.onForm<ui::GridForm>(
      [&](ui::GridForm& f) {
        ui::press(*f.command("KlawZatwierdz"));  // an empty table: the picker stays open
        EXPECT_TRUE(f.isRunning());
        EXPECT_EQ(f.modalResult(), ui::mrNone);
        ui::press(*f.command("KlawRezygnuj"));
      },
      1);
  EXPECT_EQ(picker.showModal(), ui::mrCancel);

  for (int i = 1; i <= 3; ++i) {
    t.kontrah.append();
    t.kontrah.fieldByName("NAZWA").setAsString("Firma 00" + std::to_string(i));
    t.kontrah.post();
  }
  driver.onForm<ui::GridForm>(
      [&](ui::GridForm& f) {
        EXPECT_EQ(f.focusWidget(), box);  // activation empties the box and focuses it
        EXPECT_TRUE(box->text().isEmpty());
        ui::typeText(*box, "firma 002");
        EXPECT_EQ(t.kontrah.recNo(), 2);
        ui::press(*f.command("KlawZatwierdzVat"));
      },
      1);
  box->setText("Firma");
  EXPECT_EQ(picker.showModal(), ui::mrYes);
  EXPECT_EQ(t.kontrah.fieldByName("NAZWA").asString(), "Firma 002");
  // Enter in the box chooses the row the search stands on at once, as the first choice.
  int poEnter = ui::mrNone;
  driver.onForm<ui::GridForm>(
      [&](ui::GridForm& f) {
        ui::typeText(*box, "firma 003");
        ui::pressKey(*box, Qt::Key_Return);
        poEnter = f.modalResult();
      },
      1);
  EXPECT_EQ(picker.showModal(), ui::mrOk);
  EXPECT_EQ(poEnter, ui::mrOk);
  EXPECT_EQ(t.kontrah.fieldByName("NAZWA").asString(), "Firma 003");
  driver.onForm<ui::GridForm>(
      [&](ui::GridForm& f) {
        t.kontrah.first();
        ui::pressKey(*f.grid(), Qt::Key_Return);  // Enter in the grid is the first choice
      },
      1);
  EXPECT_EQ(picker.showModal(), ui::mrOk);
  EXPECT_EQ(t.kontrah.recNo(), 1);
}

TEST(EditKit, RowsCarryMnemonicsEnterMovesOnAndEscCancels) {
  sample::Tables t(1);
  TKontrahent_Edycja form(t);
  ui::GTestDriver driver;
  driver.onForm<TKontrahent_Edycja>([](TKontrahent_Edycja& e) {
    // The caption's "&" focuses its control.
    QLabel* nazwa = nullptr;
    for (QLabel* label : e.findChildren<QLabel*>())
      if (label->text() == "&Nazwa kontrahenta") nazwa = label;
    ASSERT_NE(nazwa, nullptr);
    EXPECT_EQ(nazwa->buddy(), e.eNazwa);
    EXPECT_EQ(e.focusWidget(), e.eNazwa);  // the first control that takes the focus
    ui::pressKey(*e.eNazwa, Qt::Key_Return);
    EXPECT_EQ(e.focusWidget(), e.eKwota);
    ui::pressKey(*e.eKwota, Qt::Key_Escape);
  });
  EXPECT_EQ(form.showModal(), ui::mrCancel);
  EXPECT_EQ(form.KlawZatwierdz->text().toStdString(), " &Zatwierdź");
  EXPECT_EQ(form.KlawRezygnuj->text().toStdString(), " &Rezygnuj");
}

// Enter hands the focus on from every control, check boxes and radio buttons included; a radio
// group is one stop that Tab enters at its selected item, and arrows select within it.
TEST(EditKit, EnterLeavesEveryControlAndArrowsSelectInARadioGroup) {
  sample::Tables t(1);
  TKontrahent_Edycja form(t);
  ui::GTestDriver driver;
  driver.onForm<TKontrahent_Edycja>([&](TKontrahent_Edycja& e) {
    QAbstractButton* sprzedaz = e.rgRodzaj->item(0);  // the row's "S"
    ASSERT_TRUE(sprzedaz->isChecked());
    const std::pair<QWidget*, QWidget*> enter[] = {{e.cbAktywny, e.cbZnacznik},
                                                   {e.cbZnacznik, e.cbPlatnik},
                                                   {e.cbPlatnik, sprzedaz},
                                                   {e.rgRodzaj->item(1), e.mUwagi},
                                                   {sprzedaz, e.mUwagi}};
    const bool platnik = e.cbPlatnik->isChecked();
    for (auto [od, dokad] : enter) {
      ui::pressKey(*od, Qt::Key_Return);
      EXPECT_EQ(e.focusWidget(), dokad) << od->objectName().toStdString();
    }
    EXPECT_EQ(e.cbPlatnik->isChecked(), platnik);  // Enter toggles nothing
    EXPECT_TRUE(sprzedaz->isChecked());

    sprzedaz->setFocus();
    for (const char* wartosc : {"Z", "_", "S"}) {  // round the group
      ui::pressKey(*e.focusWidget(), Qt::Key_Down);
      EXPECT_EQ(t.kontrah.fieldByName("RODZAJ").asString(), wartosc);
    }
    ui::pressKey(*sprzedaz, Qt::Key_Up);
    EXPECT_EQ(e.focusWidget(), e.rgRodzaj->item(2));
    EXPECT_TRUE(e.rgRodzaj->item(2)->isChecked());
    EXPECT_EQ(t.kontrah.fieldByName("RODZAJ").asString(), "_");

    ui::pressKey(*e.cbPlatnik, Qt::Key_Tab);
    EXPECT_EQ(e.focusWidget(), e.rgRodzaj->item(2));
    ui::pressKey(*e.rgRodzaj->item(2), Qt::Key_Tab);
    EXPECT_EQ(e.focusWidget(), e.mUwagi);
    ui::press(*e.KlawRezygnuj);
  });
  form.showModal();
}

TEST(EditKit, ValidationKeepsTheFormOpenWithTheMessage) {
  sample::Tables t(1);
  TKontrahent_Edycja form(t);
  ui::GTestDriver driver;
  driver.onMessage("nie została wprowadzona", ui::mrOk, 1);
  driver.onForm<TKontrahent_Edycja>([&](TKontrahent_Edycja& e) {
    e.eNazwa->clear();
    ui::typeText(*e.eNazwa, "   ");
    ui::pressKey(*e.eNazwa, Qt::Key_Return);
    ui::press(*e.KlawZatwierdz);
    EXPECT_TRUE(e.isRunning());
    EXPECT_EQ(e.modalResult(), ui::mrNone);
    EXPECT_EQ(e.focusWidget(), e.eNazwa);  // the refusal puts the focus back
    ui::typeText(*e.eNazwa, "Alfa");
    ui::press(*e.KlawZatwierdz);
  });
  EXPECT_EQ(form.showModal(), ui::mrOk);
  ASSERT_EQ(driver.messages().size(), 1u);
  EXPECT_EQ(driver.messages()[0].text, "Nazwa kontrahenta nie została wprowadzona! Sprawdź ...");
}

// A box's leave check runs when the form is confirmed with the focus still in the box, as when
// the focus leaves it: its correction is what is stored, and its refusal keeps the form open.
TEST(EditKit, ConfirmRunsTheLeaveCheckOfTheFocusedBox) {
  ui::EditForm form("Wprowadź informacje :");
  auto* kod = new QLineEdit(&form);
  form.addRow("Kod", kod);
  int sprawdzen = 0;
  ui::onLeave(kod, [&] {
    ++sprawdzen;
    kod->setText(kod->text().toUpper());
    if (kod->text() != "K" && kod->text() != "M") {
      ui::refuseLeave(kod);
      kod->setFocus();
    }
  });
  ui::GTestDriver driver;
  driver.onForm<ui::EditForm>([&](ui::EditForm& f) {
    kod->setFocus();
    kod->setText("x");
    f.confirm();
    EXPECT_EQ(f.modalResult(), ui::mrNone);
    EXPECT_EQ(sprawdzen, 1);
    kod->setText("m");
    f.confirm();
  });
  EXPECT_EQ(form.showModal(), ui::mrOk);
  EXPECT_EQ(kod->text(), "M");
}

TEST(EditKit, PagesHoldTheirOwnRows) {
  sample::Tables t(1);
  ui::EditForm form("Wprowadź informacje :");
  auto* nazwa = form.addEdit("Nazwa : ", &t.dsKontrah, "NAZWA");
  form.addPage("  Podstawowe  ");
  auto* adres = form.addEdit("Adres : ", &t.dsKontrah, "ADRES");
  form.addPage("  Inne  ");
  auto* uwagi = form.addMemo("Uwagi : ", &t.dsKontrah, "UWAGI");
  ASSERT_NE(form.pages(), nullptr);
  EXPECT_EQ(form.pages()->count(), 2);
  EXPECT_FALSE(form.pages()->isAncestorOf(nazwa));
  EXPECT_TRUE(form.pages()->widget(0)->isAncestorOf(adres));
  EXPECT_TRUE(form.pages()->widget(1)->isAncestorOf(uwagi));
  EXPECT_EQ(adres->text().toStdString(), "ul. Źródlana 12");
}

// The focus rules of the kit: the form opens with the focus in its first box (past a check
// box and a button the form named), the text of a box the focus is put or moved into is
// selected, and Enter passes calendar and search buttons by.
TEST(EditKit, FocusOpensInTheFirstBoxAndEnterPassesPickerButtons) {
  sample::Tables t(1);
  ui::EditForm form("Wprowadź informacje :");
  form.addCheck("Aktywny", &t.dsKontrah, "AKTYWNY");
  auto* nazwa = form.addEdit("Nazwa : ", &t.dsKontrah, "NAZWA");
  auto* kropki = new QPushButton("...");
  form.addRow("Kontrahent : ", kropki);
  auto* data = new QLineEdit("31-12-2014");
  auto* kalendarz = new QToolButton;
  kalendarz->setText("...");
  form.addRow("Data : ", {data, kalendarz});
  auto* adres = form.addEdit("Adres : ", &t.dsKontrah, "ADRES");
  auto* szukaj = new QPushButton("&Szukaj");
  ui::markPickerButton(szukaj);
  form.addRow("Urząd : ", szukaj);
  form.setFirstFocus(form.KlawZatwierdz);
  ui::GTestDriver driver;
  driver.onForm<ui::EditForm>([&](ui::EditForm& f) {
    EXPECT_EQ(f.focusWidget(), nazwa);
    EXPECT_EQ(nazwa->selectedText(), nazwa->text());
    const std::vector<std::pair<QWidget*, QWidget*>> enter = {
        {nazwa, data}, {data, adres}, {adres, f.KlawZatwierdz}};
    for (auto [od, dokad] : enter) {
      ui::pressKey(*od, Qt::Key_Return);
      EXPECT_EQ(f.focusWidget(), dokad) << ui::className(typeid(*od));
      if (auto* box = qobject_cast<QLineEdit*>(dokad)) {
        EXPECT_FALSE(box->text().isEmpty());
        EXPECT_EQ(box->selectedText(), box->text());
      }
    }
    // Typing into a box the program focused replaces its text (in the active window).
    f.activateWindow();
    QApplication::processEvents();
    data->deselect();
    nazwa->setFocus();
    data->setFocus();
    EXPECT_EQ(data->selectedText(), "31-12-2014");
    // Tab still reaches the picker buttons.
    EXPECT_TRUE(ui::isPickerButton(kropki));
    EXPECT_TRUE(ui::isPickerButton(kalendarz));
    EXPECT_TRUE(ui::isPickerButton(szukaj));
    EXPECT_FALSE(ui::isPickerButton(f.KlawZatwierdz));
    ui::pressKey(*adres, Qt::Key_Escape);
  });
  EXPECT_EQ(form.showModal(), ui::mrCancel);
}

// Ctrl+Tab and Ctrl+PgDn show the next page, Ctrl+Shift+Tab and Ctrl+PgUp the previous one,
// from any control (also one above the pages), with the focus in the page's first box.
TEST(EditKit, CtrlTabAndCtrlPageTurnThePages) {
  sample::Tables t(1);
  ui::EditForm form("Wprowadź informacje :");
  auto* nazwa = form.addEdit("Nazwa : ", &t.dsKontrah, "NAZWA");
  form.addPage("  Podstawowe  ");
  auto* adres = form.addEdit("Adres : ", &t.dsKontrah, "ADRES");
  form.addPage("  Inne  ");
  auto* uwagi = form.addMemo("Uwagi : ", &t.dsKontrah, "UWAGI");
  ui::GTestDriver driver;
  driver.onForm<ui::EditForm>([&](ui::EditForm& f) {
    struct Klawisz {
      QWidget* w;
      int key;
      Qt::KeyboardModifiers mods;
      int strona;
      QWidget* fokus;
    };
    const Klawisz klawisze[] = {
        {nazwa, Qt::Key_Tab, Qt::ControlModifier, 1, uwagi},
        {uwagi, Qt::Key_PageDown, Qt::ControlModifier, 0, adres},
        {adres, Qt::Key_PageUp, Qt::ControlModifier, 1, uwagi},
        {uwagi, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 0, adres},
    };
    for (const Klawisz& k : klawisze) {
      ui::pressKey(*k.w, k.key, k.mods);
      EXPECT_EQ(f.pages()->currentIndex(), k.strona) << k.key;
      EXPECT_EQ(f.focusWidget(), k.fokus) << k.key;
    }
    ui::pressKey(*adres, Qt::Key_Escape);
  });
  EXPECT_EQ(form.showModal(), ui::mrCancel);
}

// A paged form shown on another page than the one of the box it named first opens with the
// focus in the first box of the page shown, its text selected.
TEST(EditKit, FocusOpensInTheFirstBoxOfThePageShown) {
  sample::Tables t(1);
  ui::EditForm form("Wprowadź informacje :");
  form.addPage("  Podstawowe  ");
  auto* nazwa = form.addEdit("Nazwa : ", &t.dsKontrah, "NAZWA");
  form.addPage("  Inne  ");
  form.addCheck("Aktywny", &t.dsKontrah, "AKTYWNY");
  auto* adres = form.addEdit("Adres : ", &t.dsKontrah, "ADRES");
  form.setFirstFocus(nazwa);
  form.pages()->setCurrentIndex(1);
  ui::GTestDriver driver;
  driver.onForm<ui::EditForm>([&](ui::EditForm& f) {
    EXPECT_EQ(f.pages()->currentIndex(), 1);
    EXPECT_EQ(f.focusWidget(), adres);
    EXPECT_FALSE(adres->text().isEmpty());
    EXPECT_EQ(adres->selectedText().toStdString(), adres->text().toStdString());
    ui::pressKey(*adres, Qt::Key_Escape);
  });
  EXPECT_EQ(form.showModal(), ui::mrCancel);
}

// A column narrower than its title is widened to show the title whole.
TEST(GridKit, ColumnTitleIsNeverCut) {
  sample::Tables t(1);
  ui::DBGrid grid;
  grid.setDataSource(&t.dsKontrah);
  grid.setColumns({{"NAZWA", "Umorzenie k.u.p.", 20}, {"ADRES", " ", 24}});
  const QFontMetrics header(grid.horizontalHeader()->font());
  EXPECT_GT(grid.columnWidth(0), header.horizontalAdvance("Umorzenie k.u.p."));
  EXPECT_EQ(grid.columnWidth(1), std::max(24, grid.horizontalHeader()->minimumSectionSize()));
}

// A picker over an empty dictionary says where the list is filled, and stays open.
TEST(GridKit, EmptyPickerSaysWhereToFillTheList) {
  sample::Tables t(0);
  ui::GridForm picker({.caption = "Wybierz :",
                       .source = &t.dsKontrah,
                       .columns = {{"NAZWA", "Nazwa", 200}},
                       .searchCaption = " Wprowadź początkowy fragment : ",
                       .searchFields = {"NAZWA"},
                       .searchKind = ui::SearchKind::StartsWith});
  ui::setEmptyListText(picker, "Tabela kontrahentów jest pusta.");
  ui::GTestDriver driver;
  driver.onMessage("Tabela kontrahentów jest pusta.", ui::mrOk, 1);
  driver.onForm<ui::GridForm>(ui::mrCancel);
  EXPECT_EQ(picker.showModal(), ui::mrCancel);
  EXPECT_EQ(driver.messageTexts(), std::vector<std::string>{"Tabela kontrahentów jest pusta."});
  // A table with rows says nothing.
  sample::Tables pelna(2);
  ui::GridForm drugi({.caption = "Wybierz :", .source = &pelna.dsKontrah,
                      .columns = {{"NAZWA", "Nazwa", 200}}});
  ui::setEmptyListText(drugi, "Tabela kontrahentów jest pusta.");
  drugi.showModal();
  EXPECT_EQ(driver.messageTexts().size(), 1u);
}

}  // namespace
