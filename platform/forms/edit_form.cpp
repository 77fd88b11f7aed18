/*
 * Builds data-entry forms row by row, binds their controls to data set fields, and governs focus,
 * page turning and confirmation. New rows go into the grid `current_`, which sits in `column_`;
 * addPage and addSection redirect these, so the order of calls decides where a row lands. Controls
 * meant for input are also listed in `controls_`, which setViewOnly disables and formActivate
 * searches for the opening focus. Confirming runs the focused box's leave checks, then validate(),
 * and sets mrOk only if both pass.
 */
#include "platform/forms/edit_form.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/core/text.h"
#include "platform/forms/confirm_row.h"
#include "platform/forms/focus_rules.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

namespace ui {

namespace {

// Only column 1, the controls, stretches; the captions in column 0 keep their natural width. The
// caller must add the grid to a layout, which then owns it.
QGridLayout* newRows() {
  auto* rows = new QGridLayout;
  rows->setColumnStretch(1, 1);
  rows->setHorizontalSpacing(8);
  return rows;
}

// Shows the next page (`step` 1) or the previous one (-1) of the form's pages, with the focus
// in the page's first box.
void turnPage(EditForm& form, int step) {
  QTabWidget* pages = form.pages();
  if (!pages || pages->count() < 2) return;
  const int count = pages->count();
  int index = pages->currentIndex();
  // Adding `count` keeps the index from going negative: with 3 pages, step -1 from page 0 gives (0
  // - 1 + 3) % 3 = 2. Disabled and hidden pages are passed over. After `count` steps the index is
  // back at its start, so the loop ends even when no other page can be shown.
  for (int i = 0; i < count; ++i) {
    index = (index + step + count) % count;
    if (pages->isTabEnabled(index) && pages->isTabVisible(index)) break;
  }
  pages->setCurrentIndex(index);
  QWidget* page = pages->currentWidget();
  // The focus chain is a ring through the whole window, so widgets outside the page are skipped
  // and the walk ends on coming back to the page.
  for (QWidget* w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain()) {
    if (!page->isAncestorOf(w)) continue;
    if (w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && isBox(w)) {
      w->setFocus(Qt::TabFocusReason);
      return;
    }
  }
  pages->setFocus();
}

}  // namespace

EditForm::EditForm(const std::string& caption, QWidget* parent) : Form(parent) {
  setCaption(caption);
  layout_ = new QVBoxLayout(this);
  current_ = newRows();
  column_ = new QVBoxLayout;
  column_->addLayout(current_);
  // Item 0 of the form's layout; addPage inserts the pages at index 1 and relies on this order.
  layout_->addLayout(column_);
  layout_->addStretch(1);
  confirmRow_ = confirmCancelRow(this, KlawZatwierdz, KlawRezygnuj, [this] { confirm(); });
  layout_->addLayout(confirmRow_);
  KlawZatwierdz->setObjectName("KlawZatwierdz");
  KlawRezygnuj->setObjectName("KlawRezygnuj");
  KlawZatwierdz->setToolTip("Zatwierdzenie wprowadzonych informacji ");
  setEnterMovesFocus(true);
  setEscapeCloses(true);
  // The pages turn from any control of the form, also one above the pages.
  addKey(Qt::Key_Tab, [this] { turnPage(*this, 1); }, Qt::ControlModifier);
  addKey(Qt::Key_PageDown, [this] { turnPage(*this, 1); }, Qt::ControlModifier);
  // Qt reports Shift+Tab as Key_Backtab, so the backward turn is registered under that key.
  addKey(
      Qt::Key_Backtab, [this] { turnPage(*this, -1); }, Qt::ControlModifier | Qt::ShiftModifier);
  addKey(Qt::Key_PageUp, [this] { turnPage(*this, -1); }, Qt::ControlModifier);
}


// The first call creates the tab widget, and rows added before it stay above the tabs. Later rows
// go to the newest page.
QWidget* EditForm::addPage(const std::string& caption) {
  if (!pages_) {
    pages_ = new QTabWidget(this);
    // Above the stretch and the confirm row.
    layout_->insertWidget(1, pages_, 4);
  }
  auto* page = new QWidget(pages_);
  column_ = new QVBoxLayout(page);
  current_ = newRows();
  column_->addLayout(current_);
  column_->addStretch(1);
  pages_->addTab(page, qs(caption));
  return page;
}

void EditForm::place(QLabel* label, QWidget* control) {
  QGridLayout* rows = current_;
  // A fresh QGridLayout already counts one row, so the first control lands in row 1 and row 0
  // stays empty.
  int row = rows->rowCount();
  if (label) {
    rows->addWidget(label, row, 0);
    rows->addWidget(control, row, 1);
  } else {
    rows->addWidget(control, row, 0, 1, 2);
  }
  // The order of this list is the order in which formActivate tries the controls.
  controls_.push_back(control);
}

QLabel* EditForm::addRow(const std::string& caption, QWidget* control) {
  auto* label = new QLabel(qs(caption), this);
  label->setBuddy(control);
  // This parent may be provisional: adding the control to a page's grid moves it under that page,
  // and formActivate's test for the shown page depends on that.
  if (control->parent() != this && !control->parent()) control->setParent(this);
  place(label, control);
  return label;
}

QLabel* EditForm::addRow(const std::string& caption, std::initializer_list<QWidget*> controls) {
  auto* holder = new QWidget(this);
  auto* line = new QHBoxLayout(holder);
  line->setContentsMargins(0, 0, 0, 0);
  for (QWidget* control : controls) {
    line->addWidget(control);
    // Each control is listed rather than the holder, so each can be disabled or given the focus by
    // itself.
    controls_.push_back(control);
  }
  line->addStretch(1);
  auto* label = new QLabel(qs(caption), this);
  if (controls.size() > 0) label->setBuddy(*controls.begin());
  QGridLayout* rows = current_;
  int row = rows->rowCount();
  rows->addWidget(label, row, 0);
  rows->addWidget(holder, row, 1);
  return label;
}

void EditForm::addWide(QWidget* control) {
  if (!control->parent()) control->setParent(this);
  place(nullptr, control);
}

// Notes stay out of controls_, so setViewOnly does not grey them.
QLabel* EditForm::addNote(const std::string& text) {
  auto* note = new QLabel(qs(text), this);
  QGridLayout* rows = current_;
  rows->addWidget(note, rows->rowCount(), 0, 1, 2);
  return note;
}

// The labels come back in one flat list, column after column: {{a, b}, {c}} gives a, b, c at 0, 1,
// 2.
std::vector<QLabel*> EditForm::addNoteColumns(
    const std::vector<std::vector<std::string>>& columns) {
  auto* panel = new QWidget(this);
  auto* side = new QHBoxLayout(panel);
  side->setContentsMargins(0, 0, 0, 0);
  side->setSpacing(24);
  std::vector<QLabel*> notes;
  for (const auto& lines : columns) {
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    for (const std::string& text : lines) {
      notes.push_back(new QLabel(qs(text), panel));
      column->addWidget(notes.back());
    }
    column->addStretch(1);
    side->addLayout(column);
  }
  side->addStretch(1);
  QGridLayout* rows = current_;
  rows->addWidget(panel, rows->rowCount(), 0, 1, 2);
  return notes;
}

// The new grid sizes its caption column independently of the rows above. It goes in right after
// the current one, so on a page it stays above the closing stretch: with the grid at 0 and the
// stretch at 1, it is inserted at 1.
void EditForm::addSection() {
  QGridLayout* next = newRows();
  column_->insertLayout(column_->indexOf(current_) + 1, next);
  current_ = next;
}

DBEdit* EditForm::addEdit(const std::string& caption, db::DataSource* source,
                          const std::string& field, int maxLength) {
  auto* edit = new DBEdit(this);
  edit->bind(source, field);
  if (maxLength > 0) edit->setMaxLength(maxLength);
  addRow(caption, edit);
  return edit;
}

DBLabel* EditForm::addLabel(const std::string& caption, db::DataSource* source,
                            const std::string& field) {
  auto* label = new DBLabel(this);
  label->bind(source, field);
  addRow(caption, label);
  // Must directly follow addRow, which has just put the label last in the list.
  controls_.pop_back();  // a label takes no focus
  return label;
}

DBDateEdit* EditForm::addDate(const std::string& caption, db::DataSource* source,
                              const std::string& field) {
  auto* date = new DBDateEdit(this);
  date->bind(source, field);
  QLabel* label = addRow(caption, date);
  // addRow made the whole date control the buddy; the caption should lead to its inner edit
  // instead.
  label->setBuddy(date->edit());
  return date;
}

DBMemo* EditForm::addMemo(const std::string& caption, db::DataSource* source,
                          const std::string& field, int height) {
  auto* memo = new DBMemo(this);
  memo->bind(source, field);
  memo->setMaximumHeight(height);
  addRow(caption, memo);
  return memo;
}

DBComboBox* EditForm::addCombo(const std::string& caption, db::DataSource* source,
                               const std::string& field, const std::vector<std::string>& items,
                               bool editableText) {
  auto* combo = new DBComboBox(this, editableText);
  combo->setItems(items);
  combo->bind(source, field);
  addRow(caption, combo);
  return combo;
}

DBLookupComboBox* EditForm::addLookup(const std::string& caption, db::DataSource* source,
                                      const std::string& field, db::DataSource* listSource,
                                      const std::string& keyField, const std::string& listField) {
  auto* lookup = new DBLookupComboBox(this);
  lookup->setListSource(listSource, keyField, listField);
  lookup->bind(source, field);
  addRow(caption, lookup);
  return lookup;
}

DBCheckBox* EditForm::addCheck(const std::string& caption, db::DataSource* source,
                               const std::string& field, const std::string& checked,
                               const std::string& unchecked) {
  auto* box = new DBCheckBox(caption, this);
  box->setValues(checked, unchecked);
  box->bind(source, field);
  addWide(box);
  return box;
}

DBRadioGroup* EditForm::addRadio(const std::string& caption, db::DataSource* source,
                                 const std::string& field, const std::vector<std::string>& items,
                                 const std::vector<std::string>& values, int columns) {
  auto* group = new DBRadioGroup(caption, this);
  group->setItems(items, values, columns);
  group->bind(source, field);
  addWide(group);
  return group;
}

// Returns false in every case, so a validation can end with `return refuse(...)`. With neither
// `focus` nor firstFocus_ set, only the message is shown.
bool EditForm::refuse(const std::string& message, QWidget* focus) {
  info(message);
  // The box refused gets the focus with its text selected, so typing replaces it.
  if (QWidget* target = focus ? focus : firstFocus_) {
    target->setFocus();
    // A composite control passes its focus to a proxy, so the text box is looked for there; an
    // editable combo box gives its own line edit. Other controls get the focus without a
    // selection.
    auto* box = qobject_cast<QLineEdit*>(target->focusProxy() ? target->focusProxy() : target);
    if (auto* list = qobject_cast<QComboBox*>(target); list && list->isEditable())
      box = list->lineEdit();
    if (box) box->selectAll();
  }
  return false;
}

// Returns true when the box has text, so validation may go on. Text of blanks only counts as
// empty.
bool EditForm::refuseIfEmpty(QLineEdit* edit, const std::string& message, QWidget* focus) {
  if (!core::trim(ss(edit->text())).empty()) return true;
  return refuse(message, focus ? focus : edit);
}

bool EditForm::validate() {
  return !validation || validation();
}

namespace {

// The refusal travels as a dynamic property on the box, since refuseLeave knows only the widget
// and not its LeaveCheck.
constexpr const char* kLeaveRefused = "tolmarLeaveRefused";

// Runs a check when its box loses the focus, and again on demand from runLeaveChecks. On a focus
// change the refusal stops nothing here, as the event passes on; only runLeaveChecks acts on the
// result.
class LeaveCheck : public QObject {
 public:
  LeaveCheck(QWidget* box, std::function<void()> check)
      : QObject(box), box_(box), check_(std::move(check)) {
    box->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::FocusOut) return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // Switching windows or opening a popup, such as a context menu, does not count as leaving the
    // box.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
    run();
    return false;
  }
  // False when the check refused.
  bool run() {
    // A check that shows a message or moves the focus can make the box lose focus again; the
    // nested call returns at once instead of repeating the check.
    if (running_) return true;
    running_ = true;
    // Clears an earlier refusal, which would otherwise block a value since corrected.
    box_->setProperty(kLeaveRefused, false);
    check_();
    running_ = false;
    return !box_->property(kLeaveRefused).toBool();
  }

 private:
  QWidget* box_;
  std::function<void()> check_;
  bool running_ = false;
};

}  // namespace

// The box owns the new object as its child: it is deleted with the box, and runLeaveChecks finds
// it among the box's children.
void onLeave(QWidget* box, std::function<void()> check) {
  new LeaveCheck(box, std::move(check));
}

void refuseLeave(QWidget* box) {
  box->setProperty(kLeaveRefused, true);
}

// Confirming by a key can leave the focus in the box, so its check has not run yet. The walk goes
// from the focused widget up to the form because the check may hang on a composite control around
// the inner edit. The first refusal stops it. LeaveCheck has no Q_OBJECT, hence dynamic_cast.
bool EditForm::runLeaveChecks() {
  QWidget* focused = focusWidget();
  if (!focused || !isAncestorOf(focused)) return true;
  for (QWidget* w = focused; w && w != this; w = w->parentWidget())
    for (QObject* o : w->children())
      if (auto* c = dynamic_cast<LeaveCheck*>(o); c && !c->run()) return false;
  return true;
}

void EditForm::confirm() {
  if (viewOnly_) {
    setModalResult(mrOk);
    return;
  }
  if (runLeaveChecks() && validate()) setModalResult(mrOk);
}

// Reaches only controls already listed, so call it after the rows are added.
void EditForm::setViewOnly(bool on) {
  viewOnly_ = on;
  for (QWidget* control : controls_) control->setEnabled(!on);
  // The tabs must stay enabled, or the other pages could not be opened for reading.
  if (pages_) pages_->setEnabled(true);
}

// Picks the opening focus in falling preference: the named first box, listed boxes, boxes found
// along the Tab chain, then any focusable control. Each later step runs only while `target` is
// still null; if all fail, the focus stays as it is.
void EditForm::formActivate() {
  if (viewOnly_) {
    KlawZatwierdz->setFocus();
    return;
  }
  // On return from another window, the focus stays where the user left it if that control is still
  // usable.
  if (QWidget* left = focusWidget();
      reactivating() && left && isAncestorOf(left) && left->isVisibleTo(this) && left->isEnabled())
    return;
  // The form opens with the focus in a box: a button focused first would take the first typed
  // space as a press, and the rest of the typing would go past the form.
  const auto takesFocus = [](QWidget* w) {
    return w && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
  };
  const auto takesTyping = [&](QWidget* w) {
    const QWidget* box = w && w->focusProxy() ? w->focusProxy() : w;
    auto* line = qobject_cast<const QLineEdit*>(box);
    return takesFocus(w) && isBox(w) && !(line && line->isReadOnly());
  };
  const auto onPageShown = [this](QWidget* w) {
    // Controls outside the tab widget count as shown whichever page is open.
    return !pages_ || !pages_->isAncestorOf(w) || pages_->currentWidget()->isAncestorOf(w);
  };
  // The first box of the page shown: a box the form named on another page would take the
  // focus out of sight (Qt then gives it to the page's first control, a check box as well).
  QWidget* target = takesTyping(firstFocus_) && onPageShown(firstFocus_) ? firstFocus_ : nullptr;
  for (auto it = controls_.begin(); !target && it != controls_.end(); ++it)
    if (takesTyping(*it) && onPageShown(*it)) target = *it;
  // A box the form placed by its own layout, in the order Tab reaches it.
  for (QWidget* w = nextInFocusChain(); !target && w && w != this; w = w->nextInFocusChain())
    if (isAncestorOf(w) && w->isVisible() && takesTyping(w)) target = w;
  // Nothing here takes typing, so a check box or a read-only box will do.
  if (!target && takesFocus(firstFocus_) && onPageShown(firstFocus_)) target = firstFocus_;
  for (auto it = controls_.begin(); !target && it != controls_.end(); ++it)
    if (takesFocus(*it) && onPageShown(*it)) target = *it;
  if (target) target->setFocus();
}

// Looks through the focus proxy, so a composite control counts by its inner edit. A combo box
// counts even when not editable; null gives false.
bool isBox(const QWidget* control) {
  const QWidget* w = control && control->focusProxy() ? control->focusProxy() : control;
  return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
         qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
         qobject_cast<const QTextEdit*>(w);
}

void EditForm::addRowButton(QPushButton* button) {
  button->setParent(this);
  // With autoDefault on, a button in a dialog could take Enter as its own press.
  button->setAutoDefault(false);
  // The counter moves on with each button, so they stand in the order they were added.
  confirmRow_->insertWidget(rowButtons_++, button);
}

}  // namespace ui
