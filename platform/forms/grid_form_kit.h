#pragma once
// The grid form kit: a grid form built from a description (data source, columns, search,
// commands) with the standard flows of the card-file forms:
// - New: opens the flow's tables, appends a row (filled by the flow's filler), shows the
//   edit form, posts on mrOk and cancels otherwise;
// - Edit: the same on the current row put into edit state;
// - View: the edit form with nothing to change;
// - Delete: the question, then the row is removed.
// Every failure is a message and leaves the data set browsing: a record held elsewhere gives
// ui::errorText of the engine's failure, a write that fails "Błąd zapisu:  " + file name, a
// table of the flow that cannot be opened its own text, an edit form that fails the flow's
// text. After each flow the table is refreshed and the grid has the focus.
#include <QPushButton>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/dbase/dataset.h"
#include "platform/forms/db_grid.h"
#include "platform/forms/form.h"
#include "platform/forms/grid_form.h"
#include "platform/forms/table_guard.h"

class QBoxLayout;

namespace ui {

enum class SearchKind {
  None,
  // Enter from the first row, Space from the next, a row where the text occurs in one of the
  // fields; " KONIEC TABELI" when none is left.
  Contains,
  // Pickers: every change of the text puts the cursor on the first row whose first field
  // begins with it, letter case ignored; no match leaves the cursor where it is. Enter in the
  // box moves to the grid; each activation empties the box and focuses it.
  StartsWith,
};

struct GridFormDescription {
  std::string caption = {};
  db::DataSource* source = nullptr;
  std::vector<GridColumn> columns = {};
  std::string searchCaption = {};
  std::vector<std::string> searchFields = {};
  SearchKind searchKind = SearchKind::Contains;
  int searchLength = 20;
  // Whether the text occurs in a field's value (default: letter case ignored). The system's
  // forms pass their own comparison (zawieraTekst).
  std::function<bool(const std::string& text, const std::string& value)> contains = {};
  // The form takes the whole work area of the screen.
  bool fullWorkArea = true;
  // The six navigation buttons beside the search box.
  bool navigation = true;
};

// What New, Edit and View do around their edit form.
struct EditFlow {
  // Builds the edit form (each time the flow runs; the form is freed afterwards).
  std::function<std::unique_ptr<Form>()> makeForm = {};
  // Tables opened for the edit form, in order, and closed after it in every case.
  std::vector<TableGuard::Entry> tables = {};
  // New: fills the appended row before the form is shown.
  std::function<void(db::DataSet&)> fillNewRow = {};
  // Before the post on mrOk (numbering, derived fields); a db::Error it throws cancels.
  std::function<void(db::DataSet&)> beforePost = {};
  // New: the field numbered by the engine as it posts the row (the largest number + 1, under
  // the table's lock, so two workstations never post one number).
  std::string numberField = {};
  // Replaces the post itself (a form that posts through a routine of its own).
  std::function<void(db::DataSet&)> post = {};
  // After a successful post.
  std::function<void(db::DataSet&)> afterPost = {};
  // Shown when building or running the edit form fails ("Błąd: - wprowadzanie ...").
  std::string formFailureText = {};
  // Shown instead of the engine's text when the row cannot be appended or put into edit.
  std::string startFailureText = {};
  // The opener's preset of the modal result (the forms that read their mode from it: 6 new,
  // 7 change) and whether the form itself appends or edits the row on activation.
  int presetResult = mrNone;
  bool formStartsRow = false;
};

class GridForm : public Form {
  Q_OBJECT
 public:
  explicit GridForm(GridFormDescription description, QWidget* parent = nullptr);

  DBGrid* grid() const { return grid_; }
  GridFormPattern& pattern() { return *pattern_; }
  db::DataSet& dataSet() const;
  const GridFormDescription& description() const { return description_; }

  // A command button on the command bar (in the order added); `key` presses it from the grid.
  QPushButton* addCommand(const std::string& name, const std::string& caption,
                          const std::string& icon, std::function<void()> action, int key = 0,
                          bool needsRow = true);
  // The standard commands: "- Nowy" (F4), "-Popraw" (F5), "- Pokaż" (F3), "Usuń", " Wyjście".
  QPushButton* addNewCommand(EditFlow flow, const std::string& caption = "- Nowy",
                             int key = Qt::Key_F4);
  QPushButton* addEditCommand(EditFlow flow, const std::string& caption = "-Popraw",
                              int key = Qt::Key_F5);
  QPushButton* addViewCommand(EditFlow flow, const std::string& caption = "- Pokaż",
                              int key = Qt::Key_F3);
  // The question names the current row ("Czy usunąć ... \"" + name + "\" ?").
  QPushButton* addDeleteCommand(std::function<std::string(db::DataSet&)> question,
                                const std::string& caption = "Usuń", int defaultButton = mrYes);
  QPushButton* addExitCommand(const std::string& caption = " Wyjście");
  // A picker's choice: closes the form with `result` while the table holds a row (on an empty
  // table the form stays open). The first choice also answers a double click and Enter in
  // the grid.
  QPushButton* addChooseCommand(const std::string& caption = " &Zatwierdź", int result = mrOk,
                                const std::string& name = "KlawZatwierdz");
  QPushButton* command(const std::string& name) const;

  // The flows themselves, for commands of a form's own; true when the row was posted or
  // deleted.
  bool runNew(const EditFlow& flow);
  bool runEdit(const EditFlow& flow);
  void runView(const EditFlow& flow);
  bool runDelete(const std::string& question, int defaultButton = mrYes);

  // After a successful deletion.
  std::function<void(db::DataSet&)> afterDelete;
  // Empties the search box after New and Edit.
  bool clearSearchAfterEdit = false;

  // A panel beside the grid (the current row's details).
  void setDetailPanel(QWidget* panel);
  // The row of the command bar, for a form that adds widgets of its own.
  QBoxLayout* commandRow() const;
  // A bar of the form's own above the command bar (below the search bar).
  void addBar(QWidget* bar);

 protected:
  // Activation gives the grid the focus (a picker's search box, emptied).
  void formActivate() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool runFlow(const EditFlow& flow, bool appending);
  bool startRow(const EditFlow& flow, bool appending);
  void finish();
  bool searchMatches(db::DataSet& set, const std::string& text) const;
  void seekPrefix(const QString& text);

  GridFormDescription description_;
  DBGrid* grid_;
  GridFormPattern* pattern_;
  QBoxLayout* top_;
  bool hasChoice_ = false;
};

// Shows the fixed message for a failure of the table layer on a row: a failed write gives
// "Błąd zapisu:  " + file name, every other failure ui::errorText.
void showRowError(const db::Error& error, const db::DataSet& set);

}  // namespace ui
