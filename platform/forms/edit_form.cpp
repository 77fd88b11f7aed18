#include "platform/forms/edit_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/core/text.h"
#include "platform/forms/confirm_row.h"
#include "platform/forms/messages.h"
#include "platform/forms/qt_text.h"

namespace ui {

namespace {

QGridLayout* newRows() {
  auto* rows = new QGridLayout;
  rows->setColumnStretch(1, 1);
  rows->setHorizontalSpacing(8);
  return rows;
}

}  // namespace

EditForm::EditForm(const std::string& caption, QWidget* parent) : Form(parent) {
  setCaption(caption);
  layout_ = new QVBoxLayout(this);
  current_ = newRows();
  column_ = new QVBoxLayout;
  column_->addLayout(current_);
  layout_->addLayout(column_);
  layout_->addStretch(1);
  confirmRow_ = confirmCancelRow(this, KlawZatwierdz, KlawRezygnuj, [this] { confirm(); });
  layout_->addLayout(confirmRow_);
  KlawZatwierdz->setObjectName("KlawZatwierdz");
  KlawRezygnuj->setObjectName("KlawRezygnuj");
  KlawZatwierdz->setToolTip("Zatwierdzenie wprowadzonych informacji ");
  setEnterMovesFocus(true);
  setEscapeCloses(true);
}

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
  int row = rows->rowCount();
  if (label) {
    rows->addWidget(label, row, 0);
    rows->addWidget(control, row, 1);
  } else {
    rows->addWidget(control, row, 0, 1, 2);
  }
  controls_.push_back(control);
}

QLabel* EditForm::addRow(const std::string& caption, QWidget* control) {
  auto* label = new QLabel(qs(caption), this);
  label->setBuddy(control);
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

QLabel* EditForm::addNote(const std::string& text) {
  auto* note = new QLabel(qs(text), this);
  QGridLayout* rows = current_;
  rows->addWidget(note, rows->rowCount(), 0, 1, 2);
  return note;
}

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
  controls_.pop_back();  // a label takes no focus
  return label;
}

DBDateEdit* EditForm::addDate(const std::string& caption, db::DataSource* source,
                              const std::string& field) {
  auto* date = new DBDateEdit(this);
  date->bind(source, field);
  QLabel* label = addRow(caption, date);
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

bool EditForm::refuse(const std::string& message, QWidget* focus) {
  info(message);
  if (QWidget* target = focus ? focus : firstFocus_) target->setFocus();
  return false;
}

bool EditForm::refuseIfEmpty(QLineEdit* edit, const std::string& message, QWidget* focus) {
  if (!core::trim(ss(edit->text())).empty()) return true;
  return refuse(message, focus ? focus : edit);
}

bool EditForm::validate() {
  return !validation || validation();
}

void EditForm::confirm() {
  if (viewOnly_ || validate()) setModalResult(mrOk);
}

void EditForm::setViewOnly(bool on) {
  viewOnly_ = on;
  for (QWidget* control : controls_) control->setEnabled(!on);
  if (pages_) pages_->setEnabled(true);
}

void EditForm::formActivate() {
  if (viewOnly_) {
    KlawZatwierdz->setFocus();
    return;
  }
  QWidget* target = firstFocus_;
  for (auto it = controls_.begin(); !target && it != controls_.end(); ++it)
    if ((*it)->isEnabled() && (*it)->focusPolicy() != Qt::NoFocus) target = *it;
  if (target) target->setFocus();
}

void EditForm::addRowButton(QPushButton* button) {
  button->setParent(this);
  button->setAutoDefault(false);
  confirmRow_->insertWidget(rowButtons_++, button);
}

}  // namespace ui
