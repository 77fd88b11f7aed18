// The data-aware grid and the shared grid-form pattern: cursor in step both ways, the marked
// index column, incremental search, paging, key hooks, commands and the delete question.
#include <gtest/gtest.h>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "platform/forms/gtest_driver.h"
#include "sample_forms.h"

namespace {

using sample::TKontrahent_Tabela;

// The driver serves the whole test while the tables are rebuilt by each run, so recorded messages
// add up over several runs but rows do not carry over.
class GridTest : public ::testing::Test {
 protected:
  // Runs the grid form over `rows` counterparties with the script, closing it afterwards.
  void run(int rows, const std::function<void(TKontrahent_Tabela&)>& script) {
    // Built before the form, which works on these tables, and kept in the fixture so that a test
    // can still read them once the form is gone.
    tables = std::make_unique<sample::Tables>(rows);
    TKontrahent_Tabela form(*tables);
    driver.onForm<TKontrahent_Tabela>([&](TKontrahent_Tabela& f) {
      script(f);
      // Closes the form for every script. An ASSERT that fails inside the script returns only from
      // that lambda, so the form is still closed and showModal returns.
      ui::press(*f.findChild<QPushButton*>("KlawExit"));
    });
    EXPECT_EQ(form.showModal(), ui::mrCancel);
  }
  // Rows count from 0 and record numbers from 1, so in natural order record 5 is row 4.
  int gridRow(TKontrahent_Tabela& f) { return f.TabelaKontrahent->currentIndex().row(); }

  ui::GTestDriver driver;
  std::unique_ptr<sample::Tables> tables;
};

TEST_F(GridTest, CurrentRowFollowsTheCursorBothWays) {
  run(5, [&](TKontrahent_Tabela& f) {
    auto& k = tables->kontrah;
    EXPECT_EQ(f.TabelaKontrahent->model()->rowCount(), 5);
    EXPECT_EQ(k.recNo(), 5);  // activation moves to the last row
    EXPECT_EQ(gridRow(f), 4);
    // These moves go through the table alone, with no call to the grid, which has to follow by
    // itself.
    k.first();
    EXPECT_EQ(gridRow(f), 0);
    k.next();
    k.next();
    EXPECT_EQ(gridRow(f), 2);
    // The user moves in the grid: the table follows.
    f.TabelaKontrahent->setCurrentIndex(f.TabelaKontrahent->model()->index(1, 1));
    EXPECT_EQ(k.fieldByName("NAZWA").asString(), "Firma 002");
    ui::pressKey(*f.TabelaKontrahent, Qt::Key_Down);
    EXPECT_EQ(k.recNo(), 3);
    // A row added and posted elsewhere shows up, and becomes current.
    k.append();
    k.fieldByName("NAZWA").setAsString("Nowa firma");
    k.post();
    EXPECT_EQ(f.TabelaKontrahent->model()->rowCount(), 6);
    // Looks up the row the grid holds as current instead of a fixed index, so this proves both
    // that the new row is visible and that it was selected.
    EXPECT_EQ(f.TabelaKontrahent->model()->index(gridRow(f), 1).data().toString().toStdString(),
              "Nowa firma");
  });
}

TEST_F(GridTest, RowsGoWithCloseAndComeBackWithOpen) {
  run(4, [&](TKontrahent_Tabela& f) {
    auto& k = tables->kontrah;
    int scrolls = 0;
    // The counter is local to the script while the table outlives it, so the hook has to be
    // removed before the script ends; closing the form could otherwise call it with a dead
    // reference.
    k.afterScroll = [&](db::DataSet&) { ++scrolls; };
    k.close();
    EXPECT_EQ(f.TabelaKontrahent->model()->rowCount(), 0);
    k.open();
    EXPECT_EQ(f.TabelaKontrahent->model()->rowCount(), 4);
    // Opening puts the cursor on the first record, unlike the form's activation, which goes to the
    // last.
    EXPECT_EQ(gridRow(f), 0);
    // Reading the rows is no scroll of the user's: only the open's own move was seen.
    EXPECT_EQ(scrolls, 1);
    k.afterScroll = nullptr;
  });
}

TEST_F(GridTest, ActiveIndexColumnTitleIsMarkedAndOrderFollows) {
  run(3, [&](TKontrahent_Tabela& f) {
    auto& k = tables->kontrah;
    // -1 means that no column is marked, the state before an index is chosen.
    EXPECT_EQ(f.TabelaKontrahent->markedColumn(), -1);
    EXPECT_EQ(f.TabelaKontrahent->columnTitle(1), "Nazwa kontrahenta");
    k.setIndexName("INAZWA");
    EXPECT_EQ(f.TabelaKontrahent->markedColumn(), 1);
    // The mark is part of the title text, so it also takes up width in the header.
    EXPECT_EQ(f.TabelaKontrahent->columnTitle(1), "Nazwa kontrahenta ▼");
    k.edit();
    // "Alfa" sorts before every "Firma ..." name, so whichever record is being edited, posting it
    // under the name index must bring it to row 0.
    k.fieldByName("NAZWA").setAsString("Alfa");
    k.post();
    EXPECT_EQ(f.TabelaKontrahent->model()->index(0, 1).data().toString().toStdString(), "Alfa");
    k.setIndexName("INUMER");
    EXPECT_EQ(f.TabelaKontrahent->markedColumn(), 0);
    EXPECT_EQ(f.TabelaKontrahent->columnTitle(1), "Nazwa kontrahenta");
  });
}

// Columns the form gives too narrow a width still show their whole title, also in bold with
// the order's mark once the grid is sorted by them.
TEST_F(GridTest, MarkedTitleReadsWholeInANarrowColumn) {
  run(3, [&](TKontrahent_Tabela& f) {
    ui::DBGrid& grid = *f.TabelaKontrahent;
    std::vector<ui::GridColumn> kolumny = grid.gridModel().columns();
    // Ten pixels is too narrow for the titles, so a passing check can come only from the grid
    // widening the columns itself.
    for (ui::GridColumn& k : kolumny) k.width = 10;
    grid.setColumns(kolumny);
    QHeaderView* header = grid.horizontalHeader();
    // Each pass moves the mark to another column, and all columns are checked again, including the
    // one that has just lost it.
    for (const char* indeks : {"INAZWA", "INUMER"}) {
      tables->kontrah.setIndexName(indeks);
      ASSERT_GE(grid.markedColumn(), 0) << indeks;
      for (int c = 0; c < int(kolumny.size()); ++c)
        EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c))
            << indeks << ": \"" << grid.columnTitle(c) << "\"";
    }
  });
}

TEST_F(GridTest, IncrementalSearchFindsContinuesAndReportsTheEnd) {
  run(12, [&](TKontrahent_Tabela& f) {
    auto& k = tables->kontrah;
    QLineEdit* box = f.pattern->searchBox();
    // Starts true and is and-ed on every matcher call, so a single row examined with painting or
    // data controls still enabled turns it false for good.
    bool suspendedWhileSearching = true;
    auto matcher = [&](db::DataSet& set, const std::string& text) {
      suspendedWhileSearching &= !f.TabelaKontrahent->updatesEnabled() && set.controlsDisabled();
      return set.fieldByName("NAZWA").asString().find(text) != std::string::npos;
    };
    f.pattern->setMatcher(matcher);
    // Among "Firma 001" to "Firma 012" the text "1" occurs in records 1, 10, 11 and 12, which are
    // the stops checked below.
    box->setText("1");
    // Activation left the cursor on record 12, so landing on record 1 shows that Enter in the box
    // starts over from the top.
    ui::pressKey(*box, Qt::Key_Return);  // from the first row
    EXPECT_EQ(k.recNo(), 1);
    EXPECT_EQ(gridRow(f), 0);
    EXPECT_EQ(f.focusWidget(), f.TabelaKontrahent);
    box->setText("1");
    ui::pressKey(*box, Qt::Key_Space, Qt::NoModifier, " ");  // from the next row on
    EXPECT_EQ(k.recNo(), 10);
    EXPECT_EQ(box->text().toStdString(), "1");  // the space searches, it is not typed
    ui::pressKey(*box, Qt::Key_Space, Qt::NoModifier, " ");
    EXPECT_EQ(k.recNo(), 11);
    ui::pressKey(*box, Qt::Key_Space, Qt::NoModifier, " ");
    EXPECT_EQ(k.recNo(), 12);
    // Record 12 is the last match, so this search runs off the end and the box shows the end
    // notice in place of the pattern.
    ui::pressKey(*box, Qt::Key_Space, Qt::NoModifier, " ");
    EXPECT_EQ(box->text().toStdString(), " KONIEC TABELI");
    EXPECT_TRUE(suspendedWhileSearching);
    EXPECT_TRUE(f.TabelaKontrahent->updatesEnabled());
    // Blanks only: nothing happens.
    k.first();
    box->setText("   ");
    ui::pressKey(*box, Qt::Key_Return);
    EXPECT_EQ(k.recNo(), 1);
  });
}

TEST_F(GridTest, KeysInTheGridFeedTheSearchBoxAndTheCommands) {
  run(12, [&](TKontrahent_Tabela& f) {
    auto& k = tables->kontrah;
    QLineEdit* box = f.pattern->searchBox();
    auto* grid = f.TabelaKontrahent;
    // The letter is typed in the grid but lands in the box as a capital. The cursor stands after
    // it, so that further typing continues the pattern.
    ui::pressKey(*grid, Qt::Key_Z, Qt::NoModifier, "ź");
    EXPECT_EQ(box->text().toStdString(), "Ź");
    EXPECT_EQ(f.focusWidget(), box);
    EXPECT_EQ(box->cursorPosition(), 1);
    // A character typed in the grid starts a new pattern: "7" replaces the earlier letter and is
    // not added to it.
    ui::pressKey(*grid, Qt::Key_7, Qt::NoModifier, "7");
    EXPECT_EQ(box->text().toStdString(), "7");
    box->setText("Firma 01");
    ui::pressKey(*grid, Qt::Key_Backspace);
    EXPECT_EQ(box->text().toStdString(), "Firma 0");
    // Delete in the grid shortens the pattern from its end just as Backspace does: "Firma 0"
    // becomes "Firma " with the blank kept.
    ui::pressKey(*grid, Qt::Key_Delete);
    EXPECT_EQ(box->text().toStdString(), "Firma ");
    EXPECT_EQ(f.focusWidget(), box);
    // Enter in the grid continues the search from the next row.
    box->setText("Firma 01");
    k.first();
    ui::pressKey(*grid, Qt::Key_Return);
    EXPECT_EQ(k.recNo(), 10);
    // Registered without a count because two edit forms follow, one for F4 and one for F5.
    driver.onForm<sample::TKontrahent_Edycja>(ui::mrCancel);
    ui::pressKey(*grid, Qt::Key_F4);
    ui::pressKey(*grid, Qt::Key_F5);
    EXPECT_EQ(f.nowyCount, 1);
    EXPECT_EQ(f.poprawCount, 1);
  });
}

TEST_F(GridTest, CommandsNeedingARowDoNothingOnAnEmptyTable) {
  // Only the New command should use this answer. The counters in the script show that the other
  // commands stopped before doing their work.
  driver.onForm<sample::TKontrahent_Edycja>(ui::mrCancel);
  run(0, [&](TKontrahent_Tabela& f) {
    ui::press(*f.findChild<QPushButton*>("KlawPopraw"));
    ui::press(*f.findChild<QPushButton*>("KlawDruk"));
    ui::press(*f.findChild<QPushButton*>("KlawUsun"));  // no question either
    ui::press(*f.findChild<QPushButton*>("KlawNowy"));
    EXPECT_EQ(f.poprawCount, 0);
    EXPECT_EQ(f.drukCount, 0);
    EXPECT_EQ(f.nowyCount, 1);
  });
  EXPECT_TRUE(driver.messages().empty());
}

TEST_F(GridTest, NavigationButtonsMoveByRowsAndPages) {
  // A page is the grid's height / 20, rounded half to even.
  struct Case {
    int height;
    int page;
  } cases[] = {{200, 10}, {210, 10}, {230, 12}, {219, 11}, {5, 0}};
  // Worked pages: 210 / 20 = 10.5 goes to the even 10, 230 / 20 = 11.5 to the even 12, 219 / 20 =
  // 10.95 to 11, and 5 / 20 = 0.25 to 0, where paging does not move at all.
  for (const auto& c : cases) {
    run(40, [&](TKontrahent_Tabela& f) {
      auto& k = tables->kontrah;
      f.TabelaKontrahent->setFixedHeight(c.height);
      // Lets the layout apply the new height before it is read; the ASSERT below stops the script
      // if the grid did not take it, since the page size depends on it.
      QApplication::processEvents();
      ASSERT_EQ(f.TabelaKontrahent->height(), c.height);
      EXPECT_EQ(f.pattern->pageRows(), c.page) << c.height;
      auto click = [&](ui::Navigation n) { ui::press(*f.pattern->navigationButton(n)); };
      click(ui::Navigation::First);
      EXPECT_EQ(k.recNo(), 1);
      click(ui::Navigation::PageForward);
      EXPECT_EQ(k.recNo(), 1 + c.page);
      click(ui::Navigation::Next);
      EXPECT_EQ(k.recNo(), 2 + c.page);
      // Undoes the single step so that paging back covers exactly the distance paged forward: with
      // a page of 12 the cursor goes 1, 13, 14, 13, 1.
      click(ui::Navigation::Prior);
      click(ui::Navigation::PageBack);
      EXPECT_EQ(k.recNo(), 1);
      click(ui::Navigation::Last);
      EXPECT_EQ(k.recNo(), 40);
      EXPECT_EQ(gridRow(f), 39);
      EXPECT_EQ(f.focusWidget(), f.TabelaKontrahent);
    });
  }
}

TEST_F(GridTest, DeleteAsksFirst) {
  run(3, [&](TKontrahent_Tabela& f) {
    auto& k = tables->kontrah;
    k.first();
    // Each answer is good for one question, so the first press is refused and the second accepted
    // on the same record.
    driver.onMessage("Czy usunąć", ui::mrNo, 1);
    ui::press(*f.findChild<QPushButton*>("KlawUsun"));
    EXPECT_EQ(k.recordCount(), 3);
    driver.onMessage("Czy usunąć", ui::mrYes, 1);
    ui::press(*f.findChild<QPushButton*>("KlawUsun"));
    EXPECT_EQ(k.recordCount(), 2);
    EXPECT_EQ(f.TabelaKontrahent->model()->rowCount(), 2);
  });
  // Guards the index below: with fewer messages, driver.messages()[0] could read past the end.
  ASSERT_EQ(driver.messages().size(), 2u);
  const auto& m = driver.messages()[0];
  EXPECT_EQ(m.text, "Czy usunąć kontrahenta \"Firma 001\" ?");
  EXPECT_EQ(m.title, "Potwierdzenie");
  EXPECT_EQ(m.buttons, ui::Buttons::YesNo);
  EXPECT_EQ(m.defaultButton, ui::mrYes);
  EXPECT_EQ(m.answer, ui::mrNo);
}

TEST_F(GridTest, EditableGridWritesTheBufferAndPostsWhenLeavingTheRow) {
  run(3, [&](TKontrahent_Tabela& f) {
    auto& k = tables->kontrah;
    auto* grid = f.TabelaKontrahent;
    grid->setGridReadOnly(false);
    // The fourth value makes the number column read-only even though the grid as a whole is now
    // editable; the name column leaves it at its default.
    grid->setColumns({{"NUMER", "Numer", 60, true}, {"NAZWA", "Nazwa kontrahenta"}});
    k.first();
    auto* model = grid->model();
    EXPECT_FALSE(model->setData(model->index(0, 0), "77"));  // read-only column
    // Writing a cell puts the table into Edit and changes only the record buffer: the grid shows
    // the new name while the file still holds "Firma 001".
    EXPECT_TRUE(model->setData(model->index(0, 1), "Zmieniona"));
    EXPECT_EQ(k.state(), db::DataSetState::Edit);
    EXPECT_EQ(tables->fileValue(1, "NAZWA"), "Firma 001");
    EXPECT_EQ(model->index(0, 1).data().toString().toStdString(), "Zmieniona");
    // Leaving the row is what posts the edit. Record 1 is written first and the cursor then stands
    // on record 3, with no explicit call to post.
    grid->setCurrentIndex(model->index(2, 1));
    EXPECT_EQ(k.recNo(), 3);
    EXPECT_EQ(tables->fileValue(1, "NAZWA"), "Zmieniona");
  });
}

}  // namespace
