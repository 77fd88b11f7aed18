/*
 * Builds a grid form from a description and runs the new, edit, view and delete flows on the data
 * set behind it. The constructor joins the grid, the GridFormPattern bars and one of two search
 * modes: a matcher called by the pattern, or a prefix seek on each text change. The command
 * methods store a flow in a button's handler. runNew() and runEdit() share runFlow(), which opens
 * the flow's tables, starts the row, shows the form and then posts or cancels. A db::Error on the
 * way cancels the pending row and becomes a message.
 */
#include "platform/forms/grid_form_kit.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/core/text.h"
#include "platform/dbase/error.h"
#include "platform/dbase/table.h"
#include "platform/forms/edit_form.h"
#include "platform/forms/focus_rules.h"
#include "platform/forms/icons.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

namespace ui {

namespace {

// Says once per showing of its picker that the picker's table is empty.
class EmptyListNotice : public QObject {
 public:
  // The picker is the QObject parent, so the notice is freed with it and the reference stays
  // valid.
  EmptyListNotice(GridForm& picker, std::string text)
      : QObject(&picker), picker_(picker), text_(std::move(text)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Only a picker the user opens: the screenshot tool shows forms without running them.
    if (watched == &picker_ && event->type() == QEvent::Show && picker_.isRunning()) {
      db::DataSet& set = picker_.dataSet();
      if (set.active() && set.isEmpty()) info(text_);
    }
    // The event is only observed; the picker still handles its own Show.
    return false;
  }

 private:
  GridForm& picker_;
  std::string text_;
};

}  // namespace

// Call it once per picker: each call installs another notice with a message of its own.
void setEmptyListText(GridForm& picker, const std::string& text) {
  picker.installEventFilter(new EmptyListNotice(picker, text));
}

namespace {

// Both sides are upper-cased first, so "wars" is found in "Warszawa". An empty text matches any
// value; the pattern's search() stops on a blank box before it gets here.
bool containsIgnoringCase(const std::string& text, const std::string& value) {
  return core::upper(value).find(core::upper(text)) != std::string::npos;
}

bool changing(const db::DataSet& set) {
  return set.state() == db::DataSetState::Edit || set.state() == db::DataSetState::Insert;
}

// Gives up a pending append or edit; a cancel that fails leaves nothing to undo.
void cancelRow(db::DataSet& set) {
  // With nothing pending this does nothing, so error paths can call it without checking the state,
  // even twice.
  if (!changing(set)) return;
  try {
    set.cancel();
  } catch (const db::Error&) {
  }
}

const char* const kFormFailed = "Błąd w przygotowaniu formularza";

// The flow's own post routine comes first, then the numbered post, then the plain one. Numbering
// applies only to a row being appended to a db::Table with numberField set, so editing a row keeps
// its number.
void postRow(const EditFlow& flow, db::DataSet& set, bool appending) {
  if (flow.post) {
    flow.post(set);
    return;
  }
  auto* table = dynamic_cast<db::Table*>(&set);
  if (appending && table && !flow.numberField.empty() && set.state() == db::DataSetState::Insert) {
    table->postWithNextNumber(flow.numberField);
    return;
  }
  set.post();
}

}  // namespace

void showRowError(const db::Error& error, const db::DataSet& set) {
  if (error.kind() == db::ErrorKind::Write) {
    showWriteFailed(tableFileName(set));
  } else {
    showError(error);
  }
}

GridForm::GridForm(GridFormDescription description, QWidget* parent)
    : Form(parent), description_(std::move(description)) {
  setCaption(description_.caption);
  // Set before any search can run, so searchMatches() can call it without a null check.
  if (!description_.contains) description_.contains = containsIgnoringCase;
  grid_ = new DBGrid(this);
  grid_->setObjectName("Tabela");
  grid_->setDataSource(description_.source);
  grid_->setColumns(description_.columns);
  // Its constructor installs the grid's callbacks; addChooseCommand() may later replace the one
  // for Enter.
  pattern_ = new GridFormPattern(*this, *grid_);

  auto* layout = new QVBoxLayout(this);
  top_ = new QHBoxLayout;
  // The stretch of 1 gives the grid the spare width; a detail panel added later goes to its right
  // without stretch.
  top_->addWidget(grid_, 1);
  layout->addLayout(top_, 1);
  auto* bars = new QHBoxLayout;
  if (description_.navigation) {
    bars->addWidget(pattern_->navigationBar());
    bars->addSpacing(12);
  }
  if (description_.searchKind != SearchKind::None) {
    bars->addWidget(pattern_->searchBar(description_.searchCaption, description_.searchLength), 1);
  } else {
    bars->addStretch(1);
  }
  layout->addLayout(bars);
  layout->addWidget(pattern_->commandBar());

  if (description_.searchKind == SearchKind::Contains) {
    pattern_->setMatcher(
        [this](db::DataSet& set, const std::string& text) { return searchMatches(set, text); });
  } else if (description_.searchKind == SearchKind::StartsWith) {
    // A prefix search sets no matcher. The pattern's event filter therefore lets Space through as
    // text, and its search() does nothing.
    connect(pattern_->searchBox(), &QLineEdit::textChanged, this,
            [this](const QString& text) { seekPrefix(text); });
  }
  setEscapeCloses(true);
  if (description_.fullWorkArea) {
    fitToWorkArea();
  } else {
    resize(900, 600);
  }
}

// Dereferences the source and its data set, so both must be set before a command, search or flow
// uses the form.
db::DataSet& GridForm::dataSet() const {
  return *description_.source->dataSet;
}

// One matching field is enough, and the fields are tried in the order of the description. With no
// search fields, no row matches.
bool GridForm::searchMatches(db::DataSet& set, const std::string& text) const {
  std::string wanted = core::trim(text);
  for (const auto& field : description_.searchFields)
    if (description_.contains(wanted, set.fieldByName(field).asString())) return true;
  return false;
}

void GridForm::seekPrefix(const QString& text) {
  db::DataSet& set = dataSet();
  if (!set.active() || description_.searchFields.empty()) return;
  std::string wanted = core::upper(ss(text));
  // An emptied box leaves the cursor alone, so clearing the search on activation doesn't move it.
  if (wanted.empty()) return;
  const std::string& field = description_.searchFields.front();
  // The scan moves the real cursor, so the starting row is remembered for the case of no match.
  db::Bookmark start = set.bookmark();
  bool found = false;
  {
    GridUpdateSuspender suspended(*grid_);
    for (set.first(); !set.eof(); set.next()) {
      // A match must begin at position 0: "wa" finds "Warszawa" but not "Nowa". Rows are read one
      // by one from the first, so the first match in the table's current order wins.
      if (core::upper(set.fieldByName(field).asString()).rfind(wanted, 0) == 0) {
        found = true;
        break;
      }
    }
    // Still inside the suspender's scope, so the cursor is back on its row before grid updates
    // resume.
    if (!found) set.gotoBookmark(start);
  }
}

QPushButton* GridForm::addCommand(const std::string& name, const std::string& caption,
                                  const std::string& icon, std::function<void()> action, int key,
                                  bool needsRow) {
  return pattern_->addCommand(name, caption, icon, std::move(action), key, needsRow);
}

QPushButton* GridForm::addNewCommand(EditFlow flow, const std::string& caption, int key) {
  // The last argument, needsRow = false, keeps the command working on an empty table.
  return addCommand(
      "KlawNowy", caption, icons::kNew, [this, flow = std::move(flow)] { runNew(flow); }, key,
      false);
}

QPushButton* GridForm::addEditCommand(EditFlow flow, const std::string& caption, int key) {
  return addCommand(
      "KlawPopraw", caption, icons::kEdit, [this, flow = std::move(flow)] { runEdit(flow); }, key);
}

QPushButton* GridForm::addViewCommand(EditFlow flow, const std::string& caption, int key) {
  return addCommand(
      "KlawPokaz", caption, icons::kView, [this, flow = std::move(flow)] { runView(flow); }, key);
}

QPushButton* GridForm::addDeleteCommand(std::function<std::string(db::DataSet&)> question,
                                        const std::string& caption, int defaultButton) {
  // The question is built when the button is pressed, from the row current then. The default
  // needsRow keeps it from being asked about an empty table.
  return addCommand("KlawUsun", caption, icons::kDelete,
                    [this, question = std::move(question), defaultButton] {
                      runDelete(question(dataSet()), defaultButton);
                    });
}

QPushButton* GridForm::addExitCommand(const std::string& caption) {
  QPushButton* exit = addCommand(
      "KlawExit", caption, icons::kExit, [this] { setModalResult(mrCancel); }, 0, false);
  exit->setToolTip("Esc");
  return exit;
}

QPushButton* GridForm::command(const std::string& name) const {
  // Searches all descendants by object name, which addCommand() sets; null when there is no such
  // button.
  return findChild<QPushButton*>(qs(name));
}

QBoxLayout* GridForm::commandRow() const {
  return static_cast<QBoxLayout*>(pattern_->commandBar()->layout());
}

void GridForm::addBar(QWidget* bar) {
  bar->setParent(this);
  auto* column = static_cast<QBoxLayout*>(layout());
  // Inserting at the command bar's index puts each new bar directly above it. The first goes to
  // index 2, after the grid and search rows, and pushes the command bar to 3; the next goes to 3,
  // so bars appear in the order added.
  column->insertWidget(column->indexOf(pattern_->commandBar()), bar);
}

void GridForm::setDetailPanel(QWidget* panel) {
  panel->setParent(this);
  top_->addWidget(panel);
}

void GridForm::formActivate() {
  if (description_.searchKind == SearchKind::StartsWith) {
    pattern_->clearSearch();
    pattern_->searchBox()->setFocus();
    return;
  }
  grid_->setFocus();
}

bool GridForm::eventFilter(QObject* watched, QEvent* event) {
  // A picker's box: Enter moves to the grid and, where Enter on a row chooses it, chooses the
  // row the search stands on (the grid form's box searches instead).
  if (description_.searchKind == SearchKind::StartsWith && watched == pattern_->searchBox() &&
      event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      grid_->setFocus();
      // enterChooses is tested because onEnter is set even without a choice: the pattern's handler
      // would send the focus straight back to the search box.
      if (grid_->enterChooses && grid_->onEnter) grid_->onEnter();
      return true;
    }
  }
  return Form::eventFilter(watched, event);
}

QPushButton* GridForm::addChooseCommand(const std::string& caption, int result,
                                        const std::string& name) {
  auto choose = [this, result] {
    // The empty check sits in the closure itself, since Enter and a double click call it without
    // going through the command's row check.
    if (!dataSet().isEmpty()) setModalResult(result);
  };
  QPushButton* button = addCommand(name, caption, icons::kOk, choose, 0, false);
  // Only the first choice takes over Enter and the double click; further ones answer just their
  // own buttons.
  if (!hasChoice_) {
    hasChoice_ = true;
    grid_->onEnter = choose;
    grid_->enterChooses = true;
    connect(grid_, &QAbstractItemView::doubleClicked, this, choose);
  }
  return button;
}

bool GridForm::runNew(const EditFlow& flow) {
  return runFlow(flow, true);
}

bool GridForm::runEdit(const EditFlow& flow) {
  // Repeats the button's row check for callers that run the flow directly.
  if (dataSet().isEmpty()) return false;
  return runFlow(flow, false);
}

void GridForm::runView(const EditFlow& flow) {
  db::DataSet& set = dataSet();
  if (set.isEmpty()) return;
  ActivationHold hold(*this);
  {
    // The guard lives only in this block, so the flow's tables are released before the grid gets
    // the focus.
    TableGuard guard;
    for (const auto& entry : flow.tables)
      if (!guard.open(*entry.table, entry.failureText, entry.exclusive)) break;
    if (guard.ok()) {
      try {
        std::unique_ptr<Form> form = flow.makeForm();
        // Only forms derived from EditForm are switched to viewing; another kind is shown as it
        // was built.
        if (auto* edit = dynamic_cast<EditForm*>(form.get())) edit->setViewOnly(true);
        form->showModal();
      } catch (const db::Error& e) {
        showRowError(e, set);
      } catch (const std::exception&) {
        info(flow.formFailureText.empty() ? kFormFailed : flow.formFailureText);
      }
      // Drops an append or edit that the form itself may have started.
      cancelRow(set);
    }
  }
  grid_->setFocus();
}

bool GridForm::startRow(const EditFlow& flow, bool appending) {
  db::DataSet& set = dataSet();
  try {
    if (appending) {
      set.append();
      // Inside the try, so a db::Error while filling cancels the row just appended.
      if (flow.fillNewRow) flow.fillNewRow(set);
    } else {
      set.edit();
    }
    return true;
  } catch (const db::Error& e) {
    // Cancels before the message, so the row isn't left pending while the user reads it.
    cancelRow(set);
    if (flow.startFailureText.empty()) {
      showRowError(e, set);
    } else {
      info(flow.startFailureText);
    }
    return false;
  }
}

bool GridForm::runFlow(const EditFlow& flow, bool appending) {
  db::DataSet& set = dataSet();
  ActivationHold hold(*this);
  bool posted = false;
  {
    TableGuard guard;
    // Stops at the first table that fails to open; guard.ok() then keeps both the row and the form
    // from starting.
    for (const auto& entry : flow.tables)
      if (!guard.open(*entry.table, entry.failureText, entry.exclusive)) break;
    // With formStartsRow the form appends or edits by itself, so startRow() is skipped.
    if (guard.ok() && (flow.formStartsRow || startRow(flow, appending))) {
      int result = mrNone;
      try {
        std::unique_ptr<Form> form = flow.makeForm();
        // Must come before showModal(), as the form reads its mode from this value.
        if (flow.presetResult != mrNone) form->setModalResult(flow.presetResult);
        result = form->showModal();
      } catch (const db::Error& e) {
        cancelRow(set);
        showRowError(e, set);
      } catch (const std::exception&) {
        cancelRow(set);
        info(flow.formFailureText.empty() ? kFormFailed : flow.formFailureText);
      }
      // After an exception result is still mrNone, so nothing is posted. The state check covers a
      // form that returned mrOk with no row pending: there is nothing to post, and the flow
      // returns false.
      if (result == mrOk && changing(set)) {
        try {
          // Shares the try with the post, so a db::Error thrown here cancels the row and nothing
          // is written.
          if (flow.beforePost) flow.beforePost(set);
          postRow(flow, set, appending);
          posted = true;
        } catch (const db::Error& e) {
          cancelRow(set);
          showRowError(e, set);
        }
      } else {
        cancelRow(set);
      }
    }
  }
  // Runs after the guard's block, with the flow's tables already released. An error here is shown,
  // but the result stays true because the row is already posted.
  if (posted && flow.afterPost) {
    try {
      flow.afterPost(set);
    } catch (const db::Error& e) {
      showRowError(e, set);
    }
  }
  // Applies after a cancelled or failed flow as well.
  if (clearSearchAfterEdit) pattern_->clearSearch();
  finish();
  return posted;
}

bool GridForm::runDelete(const std::string& question, int defaultButton) {
  db::DataSet& set = dataSet();
  if (set.isEmpty()) return false;
  ActivationHold hold(*this);
  // A refusal skips finish(), as confirmDelete() has already focused the grid.
  if (!pattern_->confirmDelete(question, defaultButton)) return false;
  bool removed = false;
  try {
    set.remove();
    // Set before afterDelete, so an error in that callback is shown but the deletion still counts
    // as done.
    removed = true;
    if (afterDelete) afterDelete(set);
  } catch (const db::Error& e) {
    cancelRow(set);
    showRowError(e, set);
  }
  finish();
  return removed;
}

void GridForm::finish() {
  grid_->setFocus();
}

}  // namespace ui
