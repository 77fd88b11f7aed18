/*
 * Keeps a control in step with one field by listening to the data set behind its source. Changes
 * that concern the field reach refresh(), which runs the control's callback unless a write is
 * under way or the set has its controls disabled. Writes go the other way: edit state first, then
 * the caller's change. Each access looks the set up again, so a repointed source is followed.
 */
#include "platform/forms/field_link.h"

#include <stdexcept>

#include "platform/core/text.h"

namespace ui {

FieldLink::FieldLink(std::function<void()> refresh) : refresh_(std::move(refresh)) {}

FieldLink::~FieldLink() {
  attach(nullptr);
}

void FieldLink::bind(db::DataSource* source, const std::string& fieldName) {
  source_ = source;
  fieldName_ = fieldName;
  attach(source ? source->dataSet : nullptr);
  refresh();
}

void FieldLink::attach(db::DataSet* set) {
  if (set == attached_) return;
  if (attached_) attached_->removeListener(this);
  attached_ = set;
  if (attached_) attached_->addListener(this);
}

db::DataSet* FieldLink::dataSet() {
  attach(source_ ? source_->dataSet : nullptr);
  return attached_;
}

db::Field* FieldLink::field() {
  // A non-null set implies a non-null source_, which the next line dereferences.
  db::DataSet* set = dataSet();
  if (!set || !source_->enabled || !set->active() || fieldName_.empty()) return nullptr;
  return set->findField(fieldName_);
}

bool FieldLink::startEdit() {
  if (readOnly || !field()) return false;
  db::DataSet* set = dataSet();
  // A set already in Edit or Insert skips edit() and passes the final test.
  if (set->state() == db::DataSetState::Browse) {
    try {
      set->edit();
    } catch (const db::Error&) {
      return false;
    }
  }
  return set->state() == db::DataSetState::Edit || set->state() == db::DataSetState::Insert;
}

bool FieldLink::write(const std::function<void(db::Field&)>& change) {
  // Entering edit state notifies the controls; the writing one keeps what the user typed.
  writing_ = true;
  if (!startEdit()) {
    writing_ = false;
    return false;
  }
  db::Field* f = field();
  bool ok = true;
  try {
    change(*f);
  } catch (const db::Error&) {
    ok = false;
  } catch (const std::invalid_argument&) {
    // Half-typed numbers and dates: the field keeps its value until the text is whole.
    ok = false;
  }
  writing_ = false;
  return ok;
}

void FieldLink::refresh() {
  if (writing_) return;
  if (attached_ && attached_->controlsDisabled()) return;
  if (refresh_) refresh_();
}

void FieldLink::recordChanged(db::DataSet&, const db::Field* changed) {
  // With no field given the control refreshes too; "us_nazwa0" matches "US_NAZWA0".
  if (!changed || core::equalsIgnoreCase(changed->name(), fieldName_)) refresh();
}

void FieldLink::dataSetDestroyed(db::DataSet& set) {
  // Forgetting the dying set keeps a later attach() from calling removeListener on it.
  if (attached_ == &set) attached_ = nullptr;
  if (source_ && source_->dataSet == &set) source_ = nullptr;
}

}  // namespace ui
